/*
 * Works out in plain integers where the text starts and which caret position a point means. Both
 * functions share one coordinate system: position i is drawn at origin + caretX[i].
 */
#include "host/controls/edit_layout.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "host/messages.h"

namespace host::dialog {
namespace {

int AlignedOrigin(int textWidth, int width, DWORD style) {
  // In a width of 100, a text of 40 starts at 59, which leaves pixel 99 for the caret at its end;
  // centred it starts at 30.
  if (style & ES_RIGHT) return width - 1 - textWidth;
  if (style & ES_CENTER) return (width - textWidth) / 2;
  return 0;
}

}  // namespace

int EditTextOrigin(const std::vector<int>& caretX, std::size_t caret, int width, DWORD style, int previousOrigin) {
  assert(!caretX.empty() && "caretX has an entry for position 0");
  const int textWidth = caretX.back();
  // The caret after the last character needs a pixel of its own.
  if (textWidth + 1 <= width) return AlignedOrigin(textWidth, width, style);
  // The text is too wide here, so lowest is negative and the clamp range is valid. With width 100
  // and text 250 it is -151. From origin 0, a caret at 180 moves the origin to -81; a caret then
  // put at 50 moves it to -50.
  const int lowest = width - 1 - textWidth;
  int origin = std::clamp(previousOrigin, lowest, 0);
  const int x = caretX[std::min(caret, caretX.size() - 1)];
  if (origin + x < 0) origin = -x;
  if (origin + x > width - 1) origin = width - 1 - x;
  return origin;
}

std::size_t EditHitTest(const std::vector<int>& caretX, int origin, int x) {
  assert(!caretX.empty() && "caretX has an entry for position 0");
  std::size_t best = 0;
  for (std::size_t i = 1; i < caretX.size(); ++i) {
    // The strict comparison gives a tie to the earlier position: with offsets 0, 10, 20 and origin
    // 0, x 15 yields position 1. Points beyond either end yield the first or last position.
    if (std::abs(origin + caretX[i] - x) < std::abs(origin + caretX[best] - x)) best = i;
  }
  return best;
}

}  // namespace host::dialog
