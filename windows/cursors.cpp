/*
 * Keeps a cursor handle for each figure kind that names one, loading a name once and sharing its
 * handle between kinds. loadFigureCursors has to run before cursorOfTool can give out a figure's
 * cursor. destroyFigureCursors repeats the sharing test, so a shared handle is destroyed once.
 */
#include <cstring>

#include "core/app_state.h"
#include "figures/factory.h"
#include "host/messages.h"
#include "host/user.h"
#include "windows/picture_window.h"

namespace {

// The slot of an earlier kind that names the same cursor, else -1.
int sharedSlot(int slot) {
  // The slot's own cursor name must not be null, as strcmp reads it; both callers check that
  // first.
  for (int earlier = 0; earlier < slot; ++earlier) {
    const char* name = figureKinds[earlier].cursor;
    if (name != nullptr && std::strcmp(name, figureKinds[slot].cursor) == 0) return earlier;
  }
  return -1;
}

}  // namespace

void loadFigureCursors(host::HINSTANCE instance) {
  ApplicationState& state = appState();
  for (int slot = 0; slot < FIGURE_KIND_COUNT; ++slot) {
    if (figureKinds[slot].cursor == nullptr) continue;
    const int shared = sharedSlot(slot);
    // A shared slot is always an earlier one, so its handle is already loaded.
    state.figureCursors[slot] =
        shared >= 0 ? state.figureCursors[shared] : host::LoadCursor(instance, figureKinds[slot].cursor);
  }
}

void destroyFigureCursors() {
  ApplicationState& state = appState();
  for (int slot = 0; slot < FIGURE_KIND_COUNT; ++slot) {
    if (figureKinds[slot].cursor != nullptr && sharedSlot(slot) < 0) host::DestroyCursor(state.figureCursors[slot]);
  }
  for (host::HCURSOR& cursor : state.figureCursors) cursor = 0;
}

host::HCURSOR cursorOfTool(std::int16_t tool) {
  const FigureKind* kind = figureKindOf(tool);
  if (kind == nullptr) return host::LoadCursor(0, host::IDC_ARROW);
  if (kind->cursor == nullptr) return host::LoadCursor(0, host::IDC_UPARROW);
  return appState().figureCursors[tool - CMD_FIRST_TOOL];
}
