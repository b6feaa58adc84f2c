// Where an edit control draws its text: the horizontal origin of the text
// in the field, kept so that the caret stays in view, and which caret
// position a mouse click means.
//
// caretX holds the x offset of every caret position from the start of the
// text (caretX[0] == 0, one more entry than the text has code points); the
// control measures it with the dialog font.
#pragma once

#include <cstddef>
#include <vector>

#include "host/types.h"

namespace host::dialog {

// The x at which the text starts inside a field `width` pixels wide.
// A text that fits is placed by its alignment (ES_LEFT, ES_CENTER,
// ES_RIGHT) and never scrolls. A longer text keeps the previous origin as
// far as it can, moving just enough to show the caret (one pixel wide) and
// never leaving empty room after the text's end.
int EditTextOrigin(const std::vector<int>& caretX, std::size_t caret, int width, DWORD style, int previousOrigin);

// The caret position nearest to x (field coordinates) for a text drawn from origin.
std::size_t EditHitTest(const std::vector<int>& caretX, int origin, int x);

}  // namespace host::dialog
