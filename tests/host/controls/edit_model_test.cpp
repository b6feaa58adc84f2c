#include "host/controls/edit_model.h"

#include <gtest/gtest.h>

#include "host/controls/edit_keys.h"
#include "host/controls/edit_layout.h"
#include "host/messages.h"

namespace host::dialog {
namespace {

// A model holding text with the selection from anchor to caret.
EditModel Model(const char* text, long anchor, long caret) {
  EditModel m;
  m.setText(text);
  m.setSelection(anchor, caret);
  return m;
}

struct FakeClipboard {
  std::string text;
  int sets = 0;
  EditClipboard port() {
    return {[this] { return text; },
            [this](const std::string& t) {
              text = t;
              ++sets;
            }};
  }
};

TEST(EditModel, SetTextTakesItAllAndPutsTheCaretAtTheStart) {
  EditModel m = Model("old", 1, 3);
  m.setLimit(3);
  m.setText("longer than three");
  EXPECT_EQ(m.text(), "longer than three");
  EXPECT_EQ(m.caret(), 0u);
  EXPECT_FALSE(m.hasSelection());
}

TEST(EditModel, SetSelectionClampsAndHandlesMinusOne) {
  EditModel m = Model("Kääntö", 0, -1);  // all selected
  EXPECT_EQ(m.selectionStart(), 0u);
  EXPECT_EQ(m.selectionEnd(), 6u);  // code points, not bytes
  EXPECT_EQ(m.selectedText(), "Kääntö");
  m.setSelection(5, 2);  // backwards: the caret is at 2
  EXPECT_EQ(m.caret(), 2u);
  EXPECT_EQ(m.selectedText(), "änt");
  m.setSelection(-1, 0);  // deselect, the caret stays
  EXPECT_FALSE(m.hasSelection());
  EXPECT_EQ(m.caret(), 2u);
  m.setSelection(1, 99);
  EXPECT_EQ(m.selectionEnd(), 6u);
}

TEST(EditModel, MovingWithAndWithoutShift) {
  EditModel m = Model("abcd", 2, 2);
  m.moveRight(true);
  m.moveRight(true);
  EXPECT_EQ(m.selectedText(), "cd");
  m.moveRight(true);  // at the end: stays
  EXPECT_EQ(m.caret(), 4u);
  m.moveHome(true);  // the anchor stays at 2
  EXPECT_EQ(m.selectedText(), "ab");
  m.moveRight(false);  // drops the selection at its right edge
  EXPECT_EQ(m.caret(), 2u);
  EXPECT_FALSE(m.hasSelection());
  m.setSelection(1, 3);
  m.moveLeft(false);  // and at its left edge
  EXPECT_EQ(m.caret(), 1u);
  m.moveEnd(false);
  m.moveLeft(true);
  EXPECT_EQ(m.selectedText(), "d");
  m.moveHome(false);
  m.moveLeft(false);
  EXPECT_EQ(m.caret(), 0u);
}

TEST(EditModel, BackspaceAndDeleteRemoveCodePointsOrTheSelection) {
  EditModel m = Model("1äb", 2, 2);
  EXPECT_TRUE(m.backspace().changed);
  EXPECT_EQ(m.text(), "1b");
  EXPECT_EQ(m.caret(), 1u);
  EXPECT_TRUE(m.deleteForward().changed);
  EXPECT_EQ(m.text(), "1");
  EXPECT_FALSE(m.deleteForward().changed);  // at the end
  m.moveHome(false);
  EXPECT_FALSE(m.backspace().changed);  // at the start
  m = Model("abcdef", 4, 1);
  EXPECT_TRUE(m.deleteForward().changed);
  EXPECT_EQ(m.text(), "aef");
  EXPECT_EQ(m.caret(), 1u);
}

TEST(EditModel, TypingReplacesTheSelectionWithinTheLimit) {
  EditModel m = Model("1.5", 0, -1);
  EXPECT_TRUE(m.typeChar(U'ö').changed);
  EXPECT_EQ(m.text(), "ö");
  EXPECT_EQ(m.caret(), 1u);
  m.setLimit(3);
  m.insert("12345");  // cut to what the limit leaves
  EXPECT_EQ(m.text(), "ö12");
  const EditChange full = m.typeChar(U'x');
  EXPECT_FALSE(full.changed);
  EXPECT_TRUE(full.refused);
  m.setSelection(0, 1);  // a selection makes room again
  EXPECT_TRUE(m.typeChar(U'x').changed);
  EXPECT_EQ(m.text(), "x12");
  m.setLimit(0);  // the largest limit
  EXPECT_EQ(m.limit(), EditModel::kLargestLimit);
}

TEST(EditModel, PastedTextKeepsOnlyItsFirstLineAndNoControlCharacters) {
  EditModel m = Model("[]", 1, 1);
  m.paste("a\tb\r\nsecond line");
  EXPECT_EQ(m.text(), "[ab]");
  EXPECT_EQ(m.caret(), 3u);
  m.setSelection(0, -1);
  EXPECT_FALSE(m.typeChar(U'\b').changed);  // a control character does not wipe the selection
  EXPECT_EQ(m.text(), "[ab]");
}

TEST(EditModel, FitCheckCutsInputThatWouldNotFitTheField) {
  const EditFitCheck fourAtMost = [](const std::string& s) { return s.size() <= 4; };
  EditModel m = Model("ab", 2, 2);
  const EditChange change = m.insert("cdef", fourAtMost);
  EXPECT_EQ(m.text(), "abcd");
  EXPECT_TRUE(change.changed);
  EXPECT_TRUE(change.refused);
  EXPECT_FALSE(m.typeChar(U'g', fourAtMost).changed);
}

TEST(EditModel, MousePressAndDragSelect) {
  EditModel m = Model("abcdef", 0, 0);
  m.pressAt(4, false);
  m.dragTo(1);
  EXPECT_EQ(m.selectedText(), "bcd");
  EXPECT_EQ(m.caret(), 1u);
  m.pressAt(5, true);  // shift-click extends from the anchor
  EXPECT_EQ(m.selectedText(), "e");
  m.pressAt(99, false);
  EXPECT_EQ(m.caret(), 6u);
}

TEST(EditKeys, EditingKeysReachTheModel) {
  FakeClipboard clip;
  EditModel m = Model("abc", 3, 3);
  EXPECT_TRUE(EditKeyDown(m, VK_HOME, true, false, clip.port()).handled);
  EXPECT_EQ(m.selectedText(), "abc");
  EXPECT_TRUE(EditKeyDown(m, VK_END, false, false, clip.port()).handled);
  EXPECT_TRUE(EditKeyDown(m, VK_LEFT, true, false, clip.port()).handled);
  EXPECT_EQ(m.selectedText(), "c");
  EXPECT_TRUE(EditKeyDown(m, VK_BACK, false, false, clip.port()).change.changed);
  EXPECT_EQ(m.text(), "ab");
  EXPECT_FALSE(EditKeyDown(m, VK_TAB, false, false, clip.port()).handled);
  EXPECT_FALSE(EditKeyDown(m, VK_RETURN, false, false, clip.port()).handled);
  EXPECT_EQ(EditCharInput(m, 8, {}).changed, false);  // the character made of Backspace is not typed again
  EXPECT_EQ(m.text(), "ab");
  EXPECT_TRUE(EditCharInput(m, U'5').changed);
  EXPECT_EQ(m.text(), "ab5");
}

TEST(EditKeys, ClipboardKeysCopyCutAndPaste) {
  FakeClipboard clip;
  EditModel m = Model("12,5", 0, 2);
  EditKeyDown(m, 'C', false, true, clip.port());
  EXPECT_EQ(clip.text, "12");
  EXPECT_EQ(m.text(), "12,5");
  EditKeyDown(m, 'X', false, true, clip.port());
  EXPECT_EQ(m.text(), ",5");
  m.moveEnd(false);
  EXPECT_TRUE(EditKeyDown(m, 'V', false, true, clip.port()).change.changed);
  EXPECT_EQ(m.text(), ",512");
  // Copy and cut with nothing selected leave the clipboard alone.
  const int sets = clip.sets;
  EditKeyDown(m, 'C', false, true, clip.port());
  EditKeyDown(m, 'X', false, true, clip.port());
  EXPECT_EQ(clip.sets, sets);
  // The older keys: Shift+Delete cuts, Ctrl+Insert copies, Shift+Insert pastes.
  m.setSelection(0, 1);
  EditKeyDown(m, VK_DELETE, true, false, clip.port());
  EXPECT_EQ(clip.text, ",");
  EXPECT_EQ(m.text(), "512");
  EditKeyDown(m, VK_INSERT, true, false, clip.port());
  EXPECT_EQ(m.text(), ",512");
}

TEST(EditLayout, AlignmentScrollingAndHitTest) {
  const std::vector<int> five = {0, 5, 10, 15, 20, 25};  // five 5-pixel characters
  EXPECT_EQ(EditTextOrigin(five, 0, 40, ES_LEFT, 0), 0);
  EXPECT_EQ(EditTextOrigin(five, 0, 40, ES_RIGHT, 0), 14);  // the caret after the end keeps a pixel
  EXPECT_EQ(EditTextOrigin(five, 0, 40, ES_CENTER, 0), 7);
  // A field narrower than the text scrolls just enough to show the caret.
  EXPECT_EQ(EditTextOrigin(five, 5, 16, ES_LEFT | ES_AUTOHSCROLL, 0), -10);
  EXPECT_EQ(EditTextOrigin(five, 3, 16, ES_LEFT | ES_AUTOHSCROLL, -10), -10);  // still in view: no jump
  EXPECT_EQ(EditTextOrigin(five, 1, 16, ES_LEFT | ES_AUTOHSCROLL, -10), -5);
  EXPECT_EQ(EditTextOrigin(five, 0, 16, ES_RIGHT | ES_AUTOHSCROLL, -99), 0);  // never past the ends
  // Clicks go to the nearer edge of a character.
  EXPECT_EQ(EditHitTest(five, 0, 7), 1u);
  EXPECT_EQ(EditHitTest(five, 0, 8), 2u);
  EXPECT_EQ(EditHitTest(five, -10, 0), 2u);
  EXPECT_EQ(EditHitTest(five, 0, -30), 0u);
  EXPECT_EQ(EditHitTest(five, 0, 300), 5u);
}

}  // namespace
}  // namespace host::dialog
