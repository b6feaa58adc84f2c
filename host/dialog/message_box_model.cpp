/*
 * Reads a box's buttons, escape answer and icon from two separate bit fields of its type, and
 * splits text into lines. MessageBoxButtons and MessageBoxEscapeAnswer switch on the same field,
 * so a new button type needs a case in both.
 */
#include "host/dialog/message_box_model.h"

#include "host/messages.h"

namespace host::dialog {
namespace {

constexpr UINT kButtonMask = 0x000F;
constexpr UINT kIconMask = 0x00F0;

}  // namespace

std::vector<MessageBoxButton> MessageBoxButtons(UINT type) {
  switch (type & kButtonMask) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Peruuta"}};
    case MB_YESNO: return {{IDYES, "&Kyllä"}, {IDNO, "&Ei"}};
  }
  return {{IDOK, "OK"}};
}

MessageBoxIcon MessageBoxIconOf(UINT type) {
  switch (type & kIconMask) {
    case MB_ICONHAND: return MessageBoxIcon::Stop;
    case MB_ICONQUESTION: return MessageBoxIcon::Question;
    case MB_ICONEXCLAMATION: return MessageBoxIcon::Exclamation;
    case MB_ICONASTERISK: return MessageBoxIcon::Information;
  }
  return MessageBoxIcon::None;
}

int MessageBoxEscapeAnswer(UINT type) {
  switch (type & kButtonMask) {
    case MB_OKCANCEL: return IDCANCEL;
    case MB_YESNO: return 0;
  }
  return IDOK;
}

std::vector<std::string> SplitMessageLines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    // Without a further newline, end is npos and the rest is taken. "a\r\nb\n" gives "a", "b" and
    // "", as a final break opens one more line.
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace host::dialog
