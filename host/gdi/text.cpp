// Text output, measuring, and the DC's text attributes.
#include <cstring>
#include <string_view>

#include "host/gdi.h"
#include "host/gdi/text_run.h"

namespace host {
namespace {

// Lengths are in bytes of UTF-8; a negative length means up to the NUL.
std::string_view TextOf(const char* text, int length) {
  if (text == nullptr) return {};
  // Only a negative length needs a terminating NUL. Otherwise the count is taken as given, NUL
  // bytes included, and must not exceed the buffer.
  if (length < 0) return std::string_view(text);
  return std::string_view(text, static_cast<std::size_t>(length));
}

// The widest RECT there is: as a limit it cuts nothing, which leaves the text's own box and the
// DC's clip to bound TextOut.
constexpr RECT kEverywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return CLR_INVALID;
  const COLORREF previous = object->textColour;
  // The top byte is dropped, so a stored colour, handed back later as the previous one, cannot be
  // mistaken for CLR_INVALID.
  object->textColour = colour & 0xFFFFFF;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return CLR_INVALID;
  const COLORREF previous = object->bkColour;
  object->bkColour = colour & 0xFFFFFF;
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  // An unknown mode is refused with 0 and the old mode stays, so DrawTextRun only has to test for
  // OPAQUE.
  if (object == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = object->bkMode;
  object->bkMode = mode;
  return previous;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int length) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr || text == nullptr) return FALSE;
  const gdi::FontFace* face = gdi::FaceOf(*object);
  if (face == nullptr) return FALSE;
  // The origin is added in 64 bits, so far-off text cannot overflow into view. The DC's current
  // position is neither used nor moved.
  gdi::DrawTextRun(*object, *face, static_cast<long long>(x) + object->origin.x,
                   static_cast<long long>(y) + object->origin.y, TextOf(text, length), kEverywhere);
  return TRUE;
}

// Needs a font but no target, so text can be measured on a DC that has nothing to draw on. The
// height is the font's own, even for an empty string.
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* out) {
  const gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr || text == nullptr || out == nullptr) return FALSE;
  const gdi::FontFace* face = gdi::FaceOf(*object);
  if (face == nullptr) return FALSE;
  *out = SIZE{gdi::MeasureText(*face, TextOf(text, length)), face->metrics().height};
  return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* out) {
  const gdi::DCObject* object = gdi::LookupDC(dc);
  // On failure out is left untouched.
  if (object == nullptr || out == nullptr) return FALSE;
  const gdi::FontFace* face = gdi::FaceOf(*object);
  if (face == nullptr) return FALSE;
  const gdi::FontMetrics& m = face->metrics();
  *out = TEXTMETRIC{m.height, m.ascent, m.descent, m.aveCharWidth};
  return TRUE;
}

}  // namespace host
