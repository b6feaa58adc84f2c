// Per-window values: words and longs (styles, ids, extra bytes), text,
// scroll positions and the menu.
#include <algorithm>
#include <cstring>

#include "host/window/state.h"

namespace host::window {
namespace {

// Copies a T out of the extra bytes, or returns false and leaves *out alone, which is why callers
// set it to 0 first. The whole value has to fit: with 30 extra bytes, a two-byte value may start
// at 28 but not at 29. memcpy is used because index need not be aligned for T.
template <typename T>
bool ReadExtra(const Window& w, int index, T* out) {
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > w.extra.size()) return false;
  std::memcpy(out, w.extra.data() + index, sizeof(T));
  return true;
}

// Same bounds rule as ReadExtra; a value that does not fit is not written even in part.
template <typename T>
bool WriteExtra(Window& w, int index, T value) {
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > w.extra.size()) return false;
  std::memcpy(w.extra.data() + index, &value, sizeof(T));
  return true;
}

// Styles change what is drawn and where the client area lies.
LONG SetStyle(Window* w, DWORD style) {
  DWORD old = w->style;
  if (old == style) return static_cast<LONG>(old);
  // Both rectangles must be taken before the style changes, because the client area is computed
  // from the current style and SendMoveAndSize needs the old geometry to compare with.
  RECT oldRect = w->rect;
  RECT oldClient = ClientLocalRect(*w);
  {
    // The inner block ends the exposure scope before the move and size messages run window
    // procedures.
    ExposureScope scope;
    w->style = style;
    MarkFrameDirty(w);
  }
  SendMoveAndSize(w, oldRect, oldClient);
  return static_cast<LONG>(old);
}

}  // namespace
}  // namespace host::window

namespace host {

using namespace window;

// Named indexes come from the window's fields and others from its extra bytes. An unknown negative
// index fails the bounds check in ReadExtra and so gives 0, as does a missing window.
WORD GetWindowWord(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  switch (index) {
    case GWW_HINSTANCE: return w->instance;
    case GWW_ID: return w->id;
    case GWW_HWNDPARENT: return GetParent(hwnd);
  }
  WORD value = 0;
  ReadExtra(*w, index, &value);
  return value;
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  // Read before anything is written, since the previous value is the result. A result of 0 can
  // therefore mean either an old value of 0 or a failure.
  WORD old = GetWindowWord(hwnd, index);
  switch (index) {
    case GWW_HINSTANCE: w->instance = value; return old;
    case GWW_ID: w->id = value; return old;
    case GWW_HWNDPARENT:
      // Only a top-level window has its owner replaced. For a child the value is ignored and its
      // parent's handle is still returned.
      if (IsTopLevel(*w)) w->owner = value;
      return old;
  }
  return WriteExtra(*w, index, value) ? old : 0;
}

LONG GetWindowLong(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
  }
  // Negative indexes other than the two styles are word-sized, so GetWindowWord answers them and
  // the result is widened.
  if (index < 0) return GetWindowWord(hwnd, index);
  LONG value = 0;
  ReadExtra(*w, index, &value);
  return value;
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  switch (index) {
    case GWL_STYLE: return SetStyle(w, static_cast<DWORD>(value));
    // Unlike GWL_STYLE, an extended style change only marks the frame dirty and sends no move or
    // size messages.
    case GWL_EXSTYLE: {
      LONG old = static_cast<LONG>(w->exStyle);
      w->exStyle = static_cast<DWORD>(value);
      MarkFrameDirty(w);
      return old;
    }
  }
  // Word-sized fields keep only the low 16 bits of value.
  if (index < 0) return SetWindowWord(hwnd, index, static_cast<WORD>(value));
  LONG old = 0;
  ReadExtra(*w, index, &old);
  return WriteExtra(*w, index, value) ? old : 0;
}

// The window procedure is available only through the Ptr pair, since a pointer may not fit in a
// LONG. Other negative indexes fall through to the long and then the word version; extra bytes are
// read at full pointer width.
std::intptr_t GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  if (index == GWL_WNDPROC) return reinterpret_cast<std::intptr_t>(w->proc);
  if (index < 0) return GetWindowLong(hwnd, index);
  std::intptr_t value = 0;
  ReadExtra(*w, index, &value);
  return value;
}

std::intptr_t SetWindowLongPtr(HWND hwnd, int index, std::intptr_t value) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  if (index == GWL_WNDPROC) {
    auto old = reinterpret_cast<std::intptr_t>(w->proc);
    // A zero value leaves the current procedure in place, so it can be used just to read it.
    if (value != 0) w->proc = reinterpret_cast<WNDPROC>(value);
    return old;
  }
  if (index < 0) return SetWindowLong(hwnd, index, static_cast<LONG>(value));
  std::intptr_t old = 0;
  ReadExtra(*w, index, &old);
  return WriteExtra(*w, index, value) ? old : 0;
}

int GetWindowText(HWND hwnd, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // Terminated up front so that the caller has an empty string even when the window does not
  // exist.
  buffer[0] = '\0';
  if (Find(hwnd) == nullptr) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetWindowText(HWND hwnd, const char* text) {
  if (Find(hwnd) == nullptr) return FALSE;
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : "")) ? TRUE : FALSE;
}

int GetScrollPos(HWND hwnd, int bar) {
  Window* w = Find(hwnd);
  // bar indexes the scroll array directly, so values outside SB_HORZ to SB_CTL are turned away
  // first.
  if (w == nullptr || bar < SB_HORZ || bar > SB_CTL) return 0;
  return w->scroll[bar];
}

HMENU GetMenu(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr || !IsTopLevel(*w)) return 0;
  return w->menu;
}

// Swaps the menu of a top-level window. The previous menu is not destroyed here, so it stays with
// the caller; Unlink destroys only the menu attached when the window goes.
BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* w = Find(hwnd);
  if (w == nullptr || !IsTopLevel(*w)) return FALSE;
  if (w->menu == menu) return TRUE;
  // Taken before the swap, because the menu bar is part of what determines the client area.
  RECT oldRect = w->rect;
  RECT oldClient = ClientLocalRect(*w);
  {
    ExposureScope scope;
    w->menu = menu;
    MarkFrameDirty(w);
  }
  // The client area shrank or grew under the bar: paint it all again.
  InvalidateClient(w, Region(ClientLocalRect(*w)), true);
  SendMoveAndSize(w, oldRect, oldClient);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr || !IsTopLevel(*w) || w->menu == 0) return FALSE;
  MarkFrameDirty(w);
  return TRUE;
}

}  // namespace host
