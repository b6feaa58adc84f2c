// The picture windows and their views, held by one program-wide set: it
// makes the windows with their views, lays them out in the main dialog
// beside the toolbar and the coefficient dialog, finds the view of a window
// and keeps track of the active window, the one the toolbar's view commands
// go to.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "host/user.h"
#include "view/view_state.h"

inline constexpr int WINDOW_SET_SLOTS = 5;
// The slot after the last window always stays empty.
inline constexpr int WINDOW_SET_LIMIT = WINDOW_SET_SLOTS - 1;

inline constexpr std::int16_t SOURCE_WINDOW_SLOT = 0;
inline constexpr std::int16_t IMAGE_WINDOW_SLOT = 1;

// Height of the toolbar strip above the picture windows.
inline constexpr int TOOLBAR_HEIGHT = 78;
// How many characters of a caption the activity marker is written into.
inline constexpr int CAPTION_LENGTH = 12;

struct cKahvat {
  cMuunnettuIkkuna* views[WINDOW_SET_SLOTS] = {};  // owned
  host::HWND windows[WINDOW_SET_SLOTS] = {};
  std::int16_t count = 0;
};

// The program's window set; emptied in the static clean-up at exit.
cKahvat& windowSet();

// 0 when added, 1 when refused (the set is full, or index is not the next
// free slot).
// The view starts unrotated and unzoomed, fitted to the new window; if it
// cannot be made the window still takes its slot, without a view.
std::int16_t addPictureWindow(cKahvat& set, std::int16_t active, host::HWND parent, host::HINSTANCE instance,
                              std::int16_t index, const char* caption, const char* className, host::WNDPROC procedure);
// Slots 0 and 1 share the client area below the toolbar; the toolbar and
// the coefficient dialog move along with them.
void placePictureWindow(host::HWND parent, host::HWND window, std::int16_t index);
void placeAllPictureWindows(cKahvat& set, host::HWND parent);

cMuunnettuIkkuna* findView(const cKahvat& set, host::HWND window);
// The window of a slot; the source-picture window for a slot not in use.
host::HWND windowOfIndex(const cKahvat& set, std::int16_t index);
// The window's caption starts with "x" and the others' with a blank.
void markActiveWindow(cKahvat& set, host::HWND window);
// 0 when no window is active.
host::HWND activeWindow(const cKahvat& set);
void clearWindowSet(cKahvat& set);
