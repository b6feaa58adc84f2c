/*
 * Checks how a message box's style bits become a button list, an icon and an answer to Esc, and
 * how its text is cut into lines, all without opening a window.
 */
#include "host/dialog/message_box_model.h"

#include <gtest/gtest.h>

#include "host/messages.h"

namespace host::dialog {
namespace {

TEST(MessageBoxModel, ButtonsIconsAndEscape) {
  const auto ok = MessageBoxButtons(MB_OK | MB_ICONHAND);
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_EQ(ok[0].id, IDOK);
  const auto yesNo = MessageBoxButtons(MB_YESNO | MB_ICONQUESTION);
  ASSERT_EQ(yesNo.size(), 2u);
  EXPECT_EQ(yesNo[0].id, IDYES);
  EXPECT_EQ(yesNo[1].id, IDNO);
  EXPECT_EQ(MessageBoxButtons(MB_OKCANCEL).at(1).id, IDCANCEL);
  EXPECT_EQ(MessageBoxIconOf(MB_OK | MB_ICONHAND), MessageBoxIcon::Stop);
  EXPECT_EQ(MessageBoxIconOf(MB_YESNO | MB_ICONEXCLAMATION), MessageBoxIcon::Exclamation);
  EXPECT_EQ(MessageBoxIconOf(MB_OKCANCEL), MessageBoxIcon::None);
  EXPECT_EQ(MessageBoxEscapeAnswer(MB_OK | MB_ICONASTERISK), IDOK);
  EXPECT_EQ(MessageBoxEscapeAnswer(MB_OKCANCEL), IDCANCEL);
  // Yes/No has no button that cancels, so Esc has no answer and 0 says so.
  EXPECT_EQ(MessageBoxEscapeAnswer(MB_YESNO), 0);
}

TEST(MessageBoxModel, TextLines) {
  EXPECT_EQ(SplitMessageLines("Ohjelma.\r\n\r\n1996"), (std::vector<std::string>{"Ohjelma.", "", "1996"}));
  // A break separates lines and does not end them: empty text still gives one empty line, and
  // "a\n" gives two.
  EXPECT_EQ(SplitMessageLines(""), (std::vector<std::string>{""}));
  EXPECT_EQ(SplitMessageLines("a\n"), (std::vector<std::string>{"a", ""}));
}

}  // namespace
}  // namespace host::dialog
