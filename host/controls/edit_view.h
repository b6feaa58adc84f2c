// How an edit field measures and draws its text: the x of every caret
// position in the dialog font, and the field painted with its selection
// and caret.
#pragma once

#include <vector>

#include "host/controls/edit_model.h"
#include "host/types.h"

namespace host::dialog {

std::vector<int> MeasureCaretPositions(const std::string& text);

struct EditPaint {
  const EditModel* model = nullptr;
  std::vector<int> caretX;
  int origin = 0;
  bool focused = false;
  bool enabled = true;
};
void PaintEdit(HDC dc, const RECT& client, const EditPaint& p);

}  // namespace host::dialog
