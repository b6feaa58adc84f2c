/*
 * Keeps windows and views in two parallel arrays, where one index names a window and its view.
 * addPictureWindow fills the slots in order and raises count last; the searches stop at count. A
 * slot may hold a window without a view, so the code that reads views tests for null. The active
 * window is recorded in its view's isActive, and markActiveWindow sets that flag and the caption
 * together.
 */
#include "view/window_set.h"

#include <cstring>
#include <new>

#include "core/app_state.h"
#include "host/gdi.h"
#include "host/messages.h"
#include "mdialog/mdialog.h"

namespace {

constexpr host::DWORD PICTURE_WINDOW_STYLE =
    host::WS_CHILD | host::WS_CLIPSIBLINGS | host::WS_CAPTION | host::WS_THICKFRAME;

// Figures and axes are drawn on black, and each window sets its cursor on
// every mouse move itself.
void pictureWindowClass(host::WNDCLASS* wc) {
  wc->hbrBackground = host::GetStockObject(host::BLACK_BRUSH);
  wc->hCursor = 0;
}

cMuunnettuIkkuna* makeView(host::HWND window, std::int16_t active, std::int16_t index) {
  cMuunnettuIkkuna* view = new (std::nothrow) cMuunnettuIkkuna();
  if (view == nullptr) return nullptr;
  view->window = window;
  view->isActive = active;
  view->scale = DEFAULT_SCALE;
  view->aspect = 1.0;
  view->surface = 0;
  view->windowIndex = index;
  // Comes after window, scale and aspect are set, since it reads all three.
  fitToClient(*view);
  return view;
}

}  // namespace

cKahvat& windowSet() {
  // The set holds plain pointers and does not delete its views itself, so the Owner's destructor
  // does it through clearWindowSet.
  static struct Owner {
    cKahvat set;
    ~Owner() { clearWindowSet(set); }
  } owner;
  return owner.set;
}

std::int16_t addPictureWindow(cKahvat& set, std::int16_t active, host::HWND parent, host::HINSTANCE instance,
                              std::int16_t index, const char* caption, const char* className, host::WNDPROC procedure) {
  if (set.count >= WINDOW_SET_LIMIT) return 1;
  // Slots are taken in order, so the slot after the last one stays empty.
  if (index != set.count) return 1;
  const host::HWND window = MDialogCreateWindow(instance, className, nullptr, parent, caption, procedure,
                                                PICTURE_WINDOW_STYLE, host::SW_SHOW, pictureWindowClass);
  set.windows[index] = window;
  placePictureWindow(parent, window, index);
  // Made after the window is placed, so that the view is fitted to its final client area. Until
  // count goes up, findView does not find this window.
  set.views[index] = makeView(window, active, index);
  ++set.count;
  // count is at most 4 here, so this stays inside the five slots.
  set.views[set.count] = nullptr;
  return 0;
}

void placePictureWindow(host::HWND parent, host::HWND window, std::int16_t index) {
  host::InvalidateRect(parent, nullptr, host::TRUE);
  host::RECT r;
  host::GetClientRect(parent, &r);
  // Integer halves: a client area 801 wide and 600 high gives two windows 400 wide and 522 high,
  // leaving one column at the right. Other slots get no position here, but the toolbar and the
  // coefficient dialog are still moved.
  const int half = r.right / 2;
  const int height = r.bottom - TOOLBAR_HEIGHT;
  if (index == SOURCE_WINDOW_SLOT) host::MoveWindow(window, r.left, r.top + TOOLBAR_HEIGHT, half, height, host::TRUE);
  if (index == IMAGE_WINDOW_SLOT) {
    host::MoveWindow(window, half + r.left, r.top + TOOLBAR_HEIGHT, half, height, host::TRUE);
  }
  const ApplicationState& state = appState();
  host::MoveWindow(state.toolbarDialog, r.left, r.top, r.right, TOOLBAR_HEIGHT, host::TRUE);
  const int d = state.currentDimension;
  host::MoveWindow(state.coefficientDialog, r.right + 30, 30, (state.cellRect.right + 10) * d,
                   (state.cellRect.bottom + 5) * d + 30, host::TRUE);
}

void placeAllPictureWindows(cKahvat& set, host::HWND parent) {
  for (std::int16_t i = 0; i < set.count; ++i) placePictureWindow(parent, set.windows[i], i);
}

cMuunnettuIkkuna* findView(const cKahvat& set, host::HWND window) {
  for (int i = 0; i < set.count; ++i) {
    if (set.views[i] != nullptr && set.views[i]->window == window) return set.views[i];
  }
  return nullptr;
}

host::HWND windowOfIndex(const cKahvat& set, std::int16_t index) {
  // In an empty set this is 0, as slot 0 then holds no window.
  if (index < 0 || index >= set.count) return set.windows[0];
  return set.windows[index];
}

void markActiveWindow(cKahvat& set, host::HWND window) {
  for (int i = 0; i < set.count; ++i) {
    char caption[CAPTION_LENGTH + 1] = {};
    host::GetWindowText(set.windows[i], caption, sizeof caption);
    const bool active = set.windows[i] == window;
    // The marker replaces the first character rather than being put before it, so captions need a
    // leading character to spare.
    caption[0] = active ? 'x' : ' ';
    if (set.views[i] != nullptr) set.views[i]->isActive = active ? 1 : 0;
    host::SetWindowText(set.windows[i], caption);
  }
}

host::HWND activeWindow(const cKahvat& set) {
  for (int i = 0; i < set.count; ++i) {
    if (set.views[i] != nullptr && set.views[i]->isActive) return set.windows[i];
  }
  return 0;
}

// Deletes the views but only forgets the window handles. A second call finds count at 0 and does
// nothing.
void clearWindowSet(cKahvat& set) {
  for (int i = 0; i < set.count; ++i) {
    delete set.views[i];
    set.views[i] = nullptr;
    set.windows[i] = 0;
  }
  set.count = 0;
}
