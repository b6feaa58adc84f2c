// Drawing shared by the controls, the menus, the message box and the help
// viewer: the classic desktop's colours, flat and bevelled frames, the
// dotted focus rectangle and the background a control shows of its parent.
#pragma once

#include "host/types.h"

namespace host::dialog::paint {

inline constexpr COLORREF kFace = RGB(192, 192, 192);
inline constexpr COLORREF kShadow = RGB(128, 128, 128);
inline constexpr COLORREF kHighlight = RGB(255, 255, 255);
inline constexpr COLORREF kFrame = RGB(0, 0, 0);
inline constexpr COLORREF kWindow = RGB(255, 255, 255);
inline constexpr COLORREF kText = RGB(0, 0, 0);
inline constexpr COLORREF kGrayText = RGB(128, 128, 128);
inline constexpr COLORREF kSelection = RGB(0, 0, 128);
inline constexpr COLORREF kSelectedText = RGB(255, 255, 255);

RECT Inset(const RECT& r, int by);
RECT Offset(const RECT& r, int dx, int dy);

void Fill(HDC dc, const RECT& r, COLORREF colour);
// A one-pixel ring just inside r.
void Frame(HDC dc, const RECT& r, COLORREF colour);
// Light top and left edges, dark bottom and right ones (raised, the dark
// edge two pixels deep), or a one-pixel dark top and left (sunken).
void Bevel(HDC dc, const RECT& r, bool raised);
// Every other pixel of the ring inside r, inverted.
void FocusRect(HDC dc, const RECT& r);
// A filled circle of diameter size with its box's top-left corner at (x, y).
void Disc(HDC dc, int x, int y, int size, COLORREF colour);

// What shows behind a control's own drawing: its parent's class brush, or
// the face colour when the parent has none.
void ParentBackground(HWND control, HDC dc, const RECT& r);

// Text with its "&" mark underlined, in the dialog font; returns its height.
int Text(HDC dc, const char* text, RECT r, unsigned format, COLORREF colour);
// The size text takes with that format inside a box `width` wide.
SIZE TextSize(HDC dc, const char* text, int width, unsigned format);

}  // namespace host::dialog::paint
