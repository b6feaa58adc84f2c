// The text of a single-line edit control with its caret and selection,
// apart from any window: what each editing key, the mouse and the clipboard
// commands do to it. Positions count code points of the UTF-8 text.
//
// The selection runs between an anchor (where it started) and the caret
// (where it ends and where the caret is drawn); they are equal when nothing
// is selected.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace host::dialog {

// Decides whether a text would still fit the control; the edit control
// without automatic scrolling refuses text wider than its field.
using EditFitCheck = std::function<bool(const std::string& candidate)>;

struct EditChange {
  bool changed = false;  // the text is different now
  bool refused = false;  // some or all of the input did not fit (limit or width): beep
};

class EditModel {
 public:
  // The host's default limit of a single-line edit; EM_LIMITTEXT 0 sets the largest.
  static constexpr std::size_t kDefaultLimit = 30000;
  static constexpr std::size_t kLargestLimit = 0x7FFFFFFE;

  const std::string& text() const { return text_; }
  std::size_t length() const { return length_; }

  // WM_SETTEXT: the whole text is taken even when it is longer than the
  // limit (the limit bounds what the user enters), and the caret goes to
  // the start with nothing selected.
  void setText(std::string_view text);

  std::size_t limit() const { return limit_; }
  // EM_LIMITTEXT: 0 means the largest limit. The text already there stays.
  void setLimit(std::size_t limit);

  std::size_t anchor() const { return anchor_; }
  std::size_t caret() const { return caret_; }
  std::size_t selectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  std::size_t selectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
  bool hasSelection() const { return anchor_ != caret_; }
  std::string selectedText() const;

  // EM_SETSEL: start -1 removes the selection (the caret stays where it
  // is); end -1, or any position past the text, means the end of the text.
  // The caret goes to end, which may lie before start.
  void setSelection(long start, long end);

  // Keys. extend: Shift is down, the anchor stays and the caret moves.
  // Without extend, Left and Right with a selection drop it at its left or
  // right edge.
  void moveLeft(bool extend);
  void moveRight(bool extend);
  void moveHome(bool extend);
  void moveEnd(bool extend);
  EditChange backspace();
  EditChange deleteForward();

  // Typing and pasting replace the selection. Line breaks end a pasted text
  // (a single line takes only the first line), other control characters are
  // dropped. Text beyond the limit, or that fit refuses, is cut off.
  EditChange insert(std::string_view text, const EditFitCheck& fits = {});
  EditChange typeChar(char32_t c, const EditFitCheck& fits = {});

  // Clipboard commands; the caller moves the text to and from the clipboard.
  std::string copy() const { return selectedText(); }
  EditChange cut(std::string* taken);
  EditChange paste(std::string_view clipboard, const EditFitCheck& fits = {}) { return insert(clipboard, fits); }

  // Mouse: a press puts the caret (or, with extend, moves the caret and
  // keeps the anchor); dragging with the button held moves the caret.
  void pressAt(std::size_t position, bool extend);
  void dragTo(std::size_t position);

 private:
  std::size_t byteOffset(std::size_t position) const;
  void replaceSelection(const std::string& piece);
  void collapseTo(std::size_t position);
  void moveCaret(std::size_t position, bool extend);

  std::string text_;
  std::size_t length_ = 0;
  std::size_t limit_ = kDefaultLimit;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
};

}  // namespace host::dialog
