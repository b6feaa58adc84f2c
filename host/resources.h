// Resources linked into a program: dialog templates, menus, accelerator
// tables, bitmaps, cursors and icons, found by name at run time.
//
// A program describes its resources as constant structures and registers
// them once with RegisterResources; FindResource / LoadResource /
// LockResource then hand back pointers to those structures.
#pragma once

#include <cstdint>
#include <vector>

#include "host/messages.h"
#include "host/types.h"
#include "host/user.h"

namespace host {

// Well-known control classes of dialog templates.
inline constexpr const char* CLASS_BUTTON = "BUTTON";
inline constexpr const char* CLASS_EDIT = "EDIT";
inline constexpr const char* CLASS_STATIC = "STATIC";

struct DialogControl {
  const char* className = CLASS_STATIC;
  const char* text = "";
  int id = -1;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;                   // WS_CHILD | WS_VISIBLE are added when the dialog is built
};

struct DialogTemplate {
  DWORD style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  const char* caption = nullptr;     // nullptr: no caption text
  const char* menuName = nullptr;    // a menu resource to load, or nullptr
  const char* className = nullptr;   // a private window class, or nullptr for the dialog class
  int pointSize = 8;
  const char* faceName = "MS Sans Serif";  // shown with the host's dialog font whatever it names
  std::vector<DialogControl> controls;
};

struct MenuItemTemplate {
  UINT flags = MF_STRING;  // MF_CHECKED, MF_GRAYED, MF_SEPARATOR, MF_HELP ...
  UINT id = 0;
  const char* text = "";
  std::vector<MenuItemTemplate> items;  // non-empty (or MF_POPUP in flags): a popup
};

struct MenuTemplate {
  std::vector<MenuItemTemplate> items;
};

struct AcceleratorTemplate {
  std::vector<ACCEL> entries;
};

// Pixels are 0x00RRGGBB, row by row from the top.
struct BitmapTemplate {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Monochrome cursor (or a colour icon) with its hot spot; pixels are
// 0x00RRGGBB with 0xFF000000 marking transparent ones.
inline constexpr std::uint32_t CURSOR_TRANSPARENT = 0xFF000000;
struct CursorTemplate {
  int width = 32;
  int height = 32;
  int hotX = 0;
  int hotY = 0;
  std::vector<std::uint32_t> pixels;
};
using IconTemplate = CursorTemplate;

struct ResourceEntry {
  std::uintptr_t type = 0;  // RT_DIALOG, RT_MENU, ...
  const char* name = "";
  const void* data = nullptr;  // DialogTemplate*, MenuTemplate*, AcceleratorTemplate*, BitmapTemplate*, CursorTemplate*
};

// Registers a program's resources and returns its instance handle. The
// entries must outlive every use (static storage).
HINSTANCE RegisterResources(const std::vector<ResourceEntry>* entries);

}  // namespace host
