// Basic types of the host system: handles, geometry, message parameters.
//
// The program was written for a 16-bit windowed system. Handles stay 16 bits
// wide so that they pack into message parameters the way the program's
// message cracking expects (a control window in the low word of lParam, a
// notification code in the high word). Message parameters themselves are
// pointer sized, because some messages carry pointers (WM_DRAWITEM,
// WM_INITDIALOG's init parameter, WM_GETTEXT's buffer).
#pragma once

#include <cstdint>

namespace host {

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;

using WPARAM = std::uintptr_t;
// 64 bits on every target, pointers or not: a key message carries the
// character its key typed above the low 32 bits.
using LPARAM = std::int64_t;
static_assert(sizeof(LPARAM) >= sizeof(void*), "a message can carry a pointer in its LPARAM");
using LRESULT = std::intptr_t;

// Every handle is a 16-bit value from one shared table (see handles.h);
// 0 is never a valid handle.
using HANDLE = std::uint16_t;
using HWND = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HPEN = HANDLE;
using HBRUSH = HANDLE;
using HBITMAP = HANDLE;
using HFONT = HANDLE;
using HMENU = HANDLE;
using HCURSOR = HANDLE;
using HICON = HANDLE;
using HINSTANCE = HANDLE;
using HACCEL = HANDLE;
using HRSRC = HANDLE;
using HGLOBAL = HANDLE;

using COLORREF = std::uint32_t;  // 0x00BBGGRR

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Rectangles are half-open: left and top are inside, right and bottom are not.
struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
  int x = 0;
  int y = 0;
  friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
};

constexpr WORD LOWORD(LPARAM v) { return static_cast<WORD>(static_cast<std::uintptr_t>(v) & 0xFFFF); }
constexpr WORD HIWORD(LPARAM v) { return static_cast<WORD>((static_cast<std::uintptr_t>(v) >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  return static_cast<LPARAM>(static_cast<std::uint32_t>(lo) | (static_cast<std::uint32_t>(hi) << 16));
}
constexpr LPARAM MAKELONG(WORD lo, WORD hi) { return MAKELPARAM(lo, hi); }
// Mouse positions: signed 16-bit x in the low word, signed 16-bit y in the high word.
constexpr int GET_X_LPARAM(LPARAM v) { return static_cast<std::int16_t>(LOWORD(v)); }
constexpr int GET_Y_LPARAM(LPARAM v) { return static_cast<std::int16_t>(HIWORD(v)); }
constexpr LPARAM MAKEPOINTLPARAM(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(static_cast<std::int16_t>(x)), static_cast<WORD>(static_cast<std::int16_t>(y)));
}

}  // namespace host
