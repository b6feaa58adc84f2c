// The toolbar TYOKALUT at the top of the main dialog: bitmap buttons for
// the figure types, the point modes, the view and the colour, push buttons
// for the actions. It keeps the current tool and point mode and passes
// every other command on to the window that carries it out.
#pragma once

#include <cstdint>

#include "core/command_ids.h"
#include "host/types.h"
#include "mdialog/mdialog.h"

extern const MDialogEntry toolbarMap[];

host::BOOL TKDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

// One record per command CMD_FIRST_TOOL..CMD_IDENTITY (index = command -
// CMD_FIRST_TOOL). Commands that
// are no bitmap button name no resource and keep both handles 0.
struct ButtonBitmaps {
  const char* upName;
  const char* downName;
  host::HBITMAP up;
  host::HBITMAP down;
};
inline constexpr int FIRST_BUTTON_COMMAND = CMD_FIRST_TOOL;
inline constexpr int BUTTON_RECORDS = CMD_IDENTITY - FIRST_BUTTON_COMMAND + 1;

// The colour button's picture of each colour index 0..7.
struct ColourBitmap {
  const char* name;
  host::HBITMAP bitmap;
};
inline constexpr int COLOUR_RECORDS = 8;

ButtonBitmaps* buttonBitmaps();  // BUTTON_RECORDS records
ColourBitmap* colourBitmaps();   // COLOUR_RECORDS records

void loadToolbarBitmaps(host::HINSTANCE instance);
// The main dialog's close releases them; every handle is 0 afterwards.
void deleteToolbarBitmaps();

// WM_DRAWITEM: draws one owner-drawn button (lParam is its DRAWITEMSTRUCT).
std::int32_t drawToolbarItem(MDialogContext* context);
