// Background bitmaps per window, with a default for windows without one,
// and the ready-made message map that paints and removes them.
#include "host/gdi.h"
#include "host/messages.h"
#include "mdialog/detail.h"
#include "mdialog/mdialog.h"
#include "mdialog/platform.h"

namespace {

// Records 0 to count - 1 are in use without gaps. A record whose window is 0 is the default, and
// instance is the last one that instanceFor settled on.
struct Backgrounds {
  MDialogBackground records[MD_MAX_BACKGROUNDS];
  int count = 0;
  host::HINSTANCE instance = 0;
};

Backgrounds& backgrounds() {
  static Backgrounds b;
  return b;
}

int ownIndex(host::HWND window) {
  const Backgrounds& b = backgrounds();
  for (int i = 0; i < b.count; ++i) {
    if (b.records[i].window == window) return i;
  }
  return -1;
}

// The window's own record, else the first default record.
const MDialogBackground* lookup(host::HWND window) {
  int own = ownIndex(window);
  if (own >= 0) return &backgrounds().records[own];
  int fallback = ownIndex(0);
  if (fallback >= 0) return &backgrounds().records[fallback];
  return nullptr;
}

// Tries the given instance, then the remembered one, then the window's own. Whatever is found is
// remembered for later calls, so one call with an instance serves those that pass 0.
host::HINSTANCE instanceFor(host::HINSTANCE given, host::HWND window) {
  Backgrounds& b = backgrounds();
  host::HINSTANCE instance = given;
  if (instance == 0) instance = b.instance;
  if (instance == 0) instance = mdialog::platform().GetWindowWord(window, host::GWW_HINSTANCE);
  if (instance != 0) b.instance = instance;
  return instance;
}

std::int32_t eraseBackground(MDialogContext* c) {
  return MDialogPaintBackground(c->hwnd, static_cast<host::HDC>(c->wParam));
}

// MD_CONTINUE lets the map walk go on, so later entries can still handle WM_DESTROY.
std::int32_t forgetBackground(MDialogContext* c) {
  MDialogRemoveBackground(c->hwnd);
  return MD_CONTINUE;
}

}  // namespace

const MDialogEntry MDialogBackgroundMap[] = {
    onMessage(host::WM_ERASEBKGND, eraseBackground),
    onMessage(host::WM_DESTROY, forgetBackground),
    {},
};

namespace mdialog::detail {
void resetBackgrounds() {
  Backgrounds& b = backgrounds();
  for (int i = 0; i < b.count; ++i) {
    // Each record owns its bitmap, so the handles are released before the assignment below forgets
    // them.
    if (b.records[i].bitmap != 0) host::DeleteObject(b.records[i].bitmap);
  }
  b = Backgrounds{};
}
}  // namespace mdialog::detail

// Replaces the window's background; 0 means success. Without a bitmap the record is still stored
// and 1 returned, and that record then hides the default, since lookup prefers the window's own.
int MDialogSetBackground(host::HINSTANCE instance, host::HWND window, const char* bitmapName, std::int16_t mode) {
  host::HINSTANCE used = instanceFor(instance, window);
  if (used == 0) return 1;
  host::HBITMAP bitmap = bitmapName != nullptr ? mdialog::platform().LoadBitmap(used, bitmapName) : 0;
  // Removing the old record before the capacity check lets a window replace its background even
  // when the table is full.
  MDialogRemoveBackground(window);
  Backgrounds& b = backgrounds();
  if (b.count >= MD_MAX_BACKGROUNDS) {
    // Nobody would own the bitmap.
    if (bitmap != 0) host::DeleteObject(bitmap);
    return 1;
  }
  b.records[b.count++] = MDialogBackground{mode, window, bitmap};
  return bitmap == 0 ? 1 : 0;
}

int MDialogPaintBackground(host::HWND window, host::HDC dc) {
  const MDialogBackground* found = lookup(window);
  // Returning 1 says that nothing was painted.
  if (found == nullptr || found->bitmap == 0) return 1;
  if (found->mode == MD_BG_STRETCH) return MDialogStretch(window, dc, found->bitmap);
  if (found->mode == MD_BG_TILE) return MDialogTile(window, dc, found->bitmap);
  return MDialogBlit(dc, found->bitmap, 0, 0);
}

int MDialogRemoveBackground(host::HWND window) {
  int index = ownIndex(window);
  if (index < 0) return 1;
  Backgrounds& b = backgrounds();
  if (b.records[index].bitmap != 0) host::DeleteObject(b.records[index].bitmap);
  // Closes the gap while keeping the order: removing index 0 of 3 moves records 1 and 2 down. Slot
  // 2 is then cleared so that no second copy of a bitmap handle remains. Pointers obtained from
  // lookup do not survive this.
  for (int i = index; i + 1 < b.count; ++i) b.records[i] = b.records[i + 1];
  --b.count;
  b.records[b.count] = MDialogBackground{};
  return 0;
}
