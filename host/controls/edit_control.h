// The EDIT class: a single-line edit field over EditModel. The caret sits
// where the user clicks or moves it, a selection is shown highlighted while
// the field has the focus, the text is aligned by ES_LEFT / ES_CENTER /
// ES_RIGHT and scrolls sideways with ES_AUTOHSCROLL (without it the field
// takes no more text than it can show). A WS_BORDER field takes the style off
// its window and draws the border inside its client area, as the platform's
// field does.
//
// EM_SETSEL takes the start in wParam and the end in lParam (-1: the end of
// the text; a start of -1 only drops the selection); EM_GETSEL answers both
// packed in a LONG, and stores them at wParam and lParam when those point
// at DWORDs. Positions count code points. EN_CHANGE follows the user's
// edits (typing, deleting, the clipboard keys), not WM_SETTEXT.
#pragma once

namespace host::dialog {

inline constexpr const char* kEditClassName = "EDIT";
inline constexpr int kEditMargin = 2;  // between the field's edge and its text

void RegisterEditClass();

}  // namespace host::dialog
