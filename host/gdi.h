// The host's graphics interface: device contexts, pens, brushes, fonts,
// lines with raster operations, text, bitmaps and block copies, all on
// 32-bit RGB framebuffers.
//
// Every function checks its handles: a stale or foreign handle makes the
// call fail (FALSE, 0 or CLR_INVALID) without touching anything.
#pragma once

#include <string>

#include "host/types.h"

namespace host {

// Pen styles (only solid pens are drawn; PS_NULL draws nothing).
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;

// Binary raster operations (SetROP2).
inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOT = 6;  // invert the destination
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_WHITE = 16;

// Ternary raster operations for block copies.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// GetObject on a bitmap.
struct BITMAP {
  int bmType = 0;
  int bmWidth = 0;
  int bmHeight = 0;
  int bmWidthBytes = 0;
  int bmPlanes = 1;
  int bmBitsPixel = 32;
};

// Pens, brushes, fonts, generic objects.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HGDIOBJ GetStockObject(int which);
// Returns the object of the same kind that was selected before, or 0 when
// either handle is invalid. Selecting a bitmap works on memory DCs only.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Refused (FALSE) for an unknown handle, a stock object, or an object that
// is selected into any device context.
BOOL DeleteObject(HGDIOBJ object);
// Only bitmaps are described: fills a BITMAP and returns sizeof(BITMAP).
int GetObject(HGDIOBJ object, int size, void* out);

// Device contexts.
HDC CreateCompatibleDC(HDC dc);  // dc may be 0: a memory DC with a 1x1 bitmap
BOOL DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A bitmap from 0x00RRGGBB pixels, row by row from the top (width*height of them).
HBITMAP CreateBitmapFromPixels(int width, int height, const std::uint32_t* pixels);

// Lines. A line covers its start pixel and not its end pixel, and picks the
// same pixels whichever way it is drawn.
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
// The lines from points[0] through points[count - 1], pixel for pixel as
// MoveToEx to the first and LineTo to each of the others would draw them;
// the current position is neither used nor changed. FALSE for fewer than
// two points.
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL GetCurrentPositionEx(HDC dc, POINT* out);
int SetROP2(HDC dc, int mode);  // returns the previous mode, 0 on failure
int GetROP2(HDC dc);

// Areas.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);  // with the selected brush
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC dc, int x, int y);

// Text, UTF-8. TextOut's (x, y) is the top-left corner of the text box.
COLORREF SetTextColor(HDC dc, COLORREF colour);  // returns the previous colour
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* out);
// The dialog font (DejaVu Sans at the pixel size of an 8-point dialog font)
// and its bold variant for captions.
HFONT GetDialogFont();
HFONT GetDialogBoldFont();
struct TEXTMETRIC {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmAveCharWidth = 0;
};
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* out);

// DrawText formats (the subset the controls need).
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_NOCLIP = 0x0100;    // may draw outside rect
inline constexpr UINT DT_CALCRECT = 0x0400;  // draws nothing: sets rect's right and bottom to the text's extent
// Draws text into rect (clipped to it); "&x" underlines x unless
// DT_NOPREFIX and "&&" is a literal "&"; lines break at "\n", and with
// DT_WORDBREAK also between words to fit rect's width. Returns the height
// of the text.
int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format);

// Block copies. StretchBlt samples the nearest source pixel.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, int swidth, int sheight,
                DWORD rop);

// Clipping of a DC in its own coordinates (intersected with what the DC may
// draw on at all). Returns FALSE on a bad handle.
BOOL IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
BOOL GetClipBox(HDC dc, RECT* out);

// Reads a bitmap's pixels (0x00RRGGBB), for tests and screenshots.
BOOL GetBitmapPixels(HBITMAP bitmap, std::uint32_t* out, int count);
// Writes a bitmap as a PNG file. Returns FALSE when the file cannot be written.
BOOL WriteBitmapPng(HBITMAP bitmap, const std::string& path);

// Counts of live objects, for leak checks and the soak run.
struct GdiCounts {
  int dcs = 0;
  int pens = 0;
  int brushes = 0;
  int bitmaps = 0;
  int fonts = 0;
};
GdiCounts GetGdiCounts();

}  // namespace host
