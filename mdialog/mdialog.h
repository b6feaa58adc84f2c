// MDIALOG, the dialog framework: table-driven message dispatch, dialogs and
// windows created from templates, the registry of open dialogs, the
// accelerator list and the message loop, and background bitmaps.
//
// Every window of the program owns a constant message map (an array of
// MDialogEntry ended by an entry whose message is 0); its procedure hands
// each message with the map to MDialogDispatch and converts the status with
// MDialogDialogProc or MDialogWindowProc.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/resources.h"
#include "host/types.h"
#include "host/user.h"

// ---- Status codes of handlers, hooks and the dispatcher ----
inline constexpr std::int32_t MD_NOT_HANDLED = 0x1234FFFF;
// Only between a handler and the dispatcher: go on searching the map.
inline constexpr std::int32_t MD_CONTINUE = 0x1234FFFE;
inline constexpr std::int32_t MD_VETOED = -1;

// ---- Match keys of an entry ----
inline constexpr std::uint16_t MD_ANY = 0x7FFF;                 // message, id or (as 0x00007FFF) code
inline constexpr std::uint16_t MD_SCROLL = 0x086E;              // message: WM_HSCROLL or WM_VSCROLL
inline constexpr std::uint16_t MD_SUBMAP = 0x7FFE;              // message: the entry names a nested map
inline constexpr std::uint16_t MD_RANGE = 0x7FFE;               // id: lo <= key <= hi
inline constexpr std::uint16_t MD_LIST = 0x7FFD;                // id: the key is in the id list at lo
inline constexpr std::int32_t MD_PARAM_ID = 0x12347FFF;         // param: the matched key
inline constexpr std::int32_t MD_PARAM_LISTVALUE = 0x12347FFD;  // param: the id list's value

// What a handler and its hooks see of one message.
struct MDialogContext {
  host::HWND hwnd = 0;
  host::UINT message = 0;
  host::WPARAM wParam = 0;
  host::LPARAM lParam = 0;
  host::HDC hdc = 0;  // only for entries with needsDC
  std::int32_t param = 0;
  host::HWND control = 0;      // command-like and scroll messages
  std::uint16_t id = 0;        // the key; 0 for plain messages
  std::uint16_t code = 0;      // low word of the code; 0 for plain messages
  std::int16_t scrollPos = 0;  // scroll messages only
  std::int16_t scrollBar = 0;  // SB_HORZ, SB_VERT or SB_CTL; scroll messages only
};

using MDialogHandler = std::int32_t (*)(MDialogContext*);

// A pre-hook's nonzero answer vetoes the entry; a post-hook's answer is ignored.
struct MDialogHooks {
  MDialogHandler pre = nullptr;
  MDialogHandler post = nullptr;
};

// One record of an id list; a list ends with the record whose id is MD_ANY.
// A value of MD_PARAM_ID stands for the id itself.
struct MDialogIdList {
  std::uint16_t id = 0;
  std::int32_t value = 0;
};

struct MDialogEntry;

// The handler field of an entry: a handler, or for an MD_SUBMAP entry the
// nested map. Either converts implicitly, so a table entry names a handler
// function or a map array in the same place.
struct MDialogTarget {
  MDialogHandler handler = nullptr;
  const MDialogEntry* submap = nullptr;
  constexpr MDialogTarget() = default;
  constexpr MDialogTarget(std::nullptr_t) {}
  constexpr MDialogTarget(MDialogHandler h) : handler(h) {}
  constexpr MDialogTarget(const MDialogEntry* map) : submap(map) {}
};

// The lo field of an entry: the lower bound of MD_RANGE, or the id list of
// MD_LIST.
struct MDialogBound {
  std::int32_t value = 0;
  const MDialogIdList* list = nullptr;
  constexpr MDialogBound() = default;
  constexpr MDialogBound(std::int32_t v) : value(v) {}
  constexpr MDialogBound(const MDialogIdList* l) : list(l) {}
};

struct MDialogEntry {
  std::uint16_t message = 0;  // 0 ends the map
  std::uint16_t id = 0;
  std::uint32_t code = 0;
  MDialogTarget handler;
  std::uint8_t needsDC = 0;
  std::int32_t param = 0;
  MDialogBound lo;
  std::int32_t hi = 0;
  const MDialogHooks* hooks = nullptr;
};

// The rows of a message map, named by what they match, for example
//   onCommand(CMD_GRID, switchGrid)
//   onCommands(CMD_FIRST_TOOL, CMD_LAST_TOOL, chooseFigure)
//   onMessage(host::WM_SIZE, placeWindows)
//   withDC(onMessage(host::WM_PAINT, paintPictureWindow))
// A map ends with {}. Rows these do not cover name the fields:
//   MDialogEntry{.message = ..., .id = MD_LIST, .lo = ids, ...}.
constexpr MDialogEntry onMessage(std::uint16_t message, MDialogTarget handler) {
  MDialogEntry row;
  row.message = message;
  row.id = MD_ANY;
  row.code = MD_ANY;
  row.handler = handler;
  return row;
}

// WM_COMMAND from one control, menu item or accelerator.
constexpr MDialogEntry onCommand(std::int32_t id, MDialogTarget handler) {
  MDialogEntry row = onMessage(host::WM_COMMAND, handler);
  row.id = static_cast<std::uint16_t>(id);
  return row;
}

// WM_COMMAND from any of first..last.
constexpr MDialogEntry onCommands(std::int32_t first, std::int32_t last, MDialogTarget handler) {
  MDialogEntry row = onMessage(host::WM_COMMAND, handler);
  row.id = MD_RANGE;
  row.lo = first;
  row.hi = last;
  return row;
}

// The handler gets a device context of the window in the context.
constexpr MDialogEntry withDC(MDialogEntry row) {
  row.needsDC = 1;
  return row;
}

// The routine that ends painting; procedures pass host::EndPaint.
using MDialogPaintEnd = host::BOOL (*)(host::HWND, const host::PAINTSTRUCT*);

std::int32_t MDialogDispatch(const MDialogEntry* map, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                             host::LPARAM lParam, MDialogPaintEnd paintEnd);

// What an exported procedure does: dispatch with the platform's EndPaint and
// convert the status. A dialog procedure answers FALSE only for
// MD_NOT_HANDLED; a window procedure falls back to DefWindowProc then and
// otherwise answers the status itself.
host::BOOL MDialogDialogResult(std::int32_t status);
host::LRESULT MDialogWindowResult(std::int32_t status, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                                  host::LPARAM lParam);
host::BOOL MDialogDialogProc(const MDialogEntry* map, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                             host::LPARAM lParam);
host::LRESULT MDialogWindowProc(const MDialogEntry* map, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                                host::LPARAM lParam);

// ---- Registered dialogs ----
inline constexpr std::int16_t MD_REUSABLE = 0;          // closing hides; showing by name brings it back
inline constexpr std::int16_t MD_DESTROY_ON_CLOSE = 1;  // closing destroys

inline constexpr int MD_MAX_DIALOGS = 10;
inline constexpr int MD_MAX_ACCELERATORS = 30;
inline constexpr int MD_NAME_LENGTH = 19;

struct MDialogRecord {
  char name[MD_NAME_LENGTH + 1] = {};
  std::int16_t shown = 0;
  host::HWND hwnd = 0;  // 0 while the dialog is being created
  host::FARPROC procInstance = nullptr;
  std::int16_t kind = MD_REUSABLE;
  std::uint32_t serial = 0;  // tells a record from a later one in the same slot
};

// A dialog template while a dialog is being made from it.
struct MDialogTemplate {
  host::HGLOBAL resource = 0;
  const host::DialogTemplate* locked = nullptr;  // null once unlocked
  bool loadedHere = false;                       // the resource must be freed
};

// May replace the template (set locked, or resource and no locked pointer).
using MDialogTemplateHook = void (*)(MDialogTemplate*);
// May change any field of a class before it is registered.
using MDialogClassHook = void (*)(host::WNDCLASS*);

host::HINSTANCE MDialogInstance(host::HWND window);

host::HWND MDialogShow(host::HWND parent, const char* name, host::DLGPROC dialogProc, host::LPARAM initParam,
                       MDialogTemplateHook templateHook);
host::HWND MDialogCreate(host::HWND parent, const char* name, host::DLGPROC dialogProc, host::LPARAM initParam,
                         MDialogTemplateHook templateHook);
int MDialogModal(host::HWND parent, const char* name, host::DLGPROC dialogProc, host::LPARAM initParam,
                 MDialogTemplateHook templateHook);
int MDialogClose(host::HWND dialog, int result);
void MDialogCloseAll();
// The returned record stays valid until the registry changes.
MDialogRecord* MDialogFind(host::HWND window);
MDialogRecord* MDialogFindByName(const char* name);
MDialogTemplate MDialogLoadTemplate(host::HINSTANCE instance, const char* name, MDialogTemplateHook templateHook);
void MDialogFreeTemplate(MDialogTemplate* loaded);

// ---- Classes, windows, accelerators, the loop ----
int MDialogRegisterClass(host::HINSTANCE instance, const char* className, const char* iconName, host::WNDPROC classProc,
                         MDialogClassHook classHook);
// The one hook of the start serves both the class and the template; here it
// comes as the two typed hooks.
host::HWND MDialogStartApp(host::HINSTANCE instance, const char* className, const char* iconName, host::HWND parent,
                           const char* templateName, host::WNDPROC classProc, host::DLGPROC dialogProc,
                           host::LPARAM initParam, int showCommand, MDialogClassHook classHook,
                           MDialogTemplateHook templateHook = nullptr);
host::HWND MDialogCreateWindow(host::HINSTANCE instance, const char* className, const char* iconName, host::HWND parent,
                               const char* title, host::WNDPROC windowProc, host::DWORD style, int showCommand,
                               MDialogClassHook classHook);
int MDialogAddAccelerators(host::HWND window, const char* tableName, bool global);
// Runs the message loop until WM_QUIT; then closes every registered dialog
// and forgets every accelerator table.
int MDialogRun();
// What MDialogRun does with a message before dispatching it, for a loop of
// its own that takes messages while it works (the painting): true when an
// accelerator or a shown dialog took it; otherwise the caller translates
// and dispatches it. A program key then acts as a command there too, and
// never reaches the control with the focus as a character.
bool MDialogPreTranslate(host::MSG* msg);

// The framework's own dialog procedures.
struct MDialogAboutText {
  std::uint16_t id = 0;
  const char* text = nullptr;
};
// lParam of WM_INITDIALOG: an MDialogAboutText* or 0.
host::BOOL MDIALOGABOUT(host::HWND dialog, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);
host::BOOL MDIALOGNOCLASS(host::HWND dialog, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

// ---- Backgrounds and bitmap copies ----
inline constexpr std::int16_t MD_BG_AT_ORIGIN = 0;
inline constexpr std::int16_t MD_BG_STRETCH = 1;
inline constexpr std::int16_t MD_BG_TILE = 2;
inline constexpr int MD_MAX_BACKGROUNDS = 10;

struct MDialogBackground {
  std::int16_t mode = MD_BG_AT_ORIGIN;
  host::HWND window = 0;     // 0: the default of every window without its own
  host::HBITMAP bitmap = 0;  // owned
};

int MDialogSetBackground(host::HINSTANCE instance, host::HWND window, const char* bitmapName, std::int16_t mode);
int MDialogPaintBackground(host::HWND window, host::HDC dc);
int MDialogRemoveBackground(host::HWND window);
int MDialogTile(host::HWND window, host::HDC dc, host::HBITMAP bitmap);
int MDialogStretch(host::HWND window, host::HDC dc, host::HBITMAP bitmap);
int MDialogBlit(host::HDC dc, host::HBITMAP bitmap, int x, int y);

// WM_ERASEBKGND paints the window's background; WM_DESTROY removes it and
// lets the platform default see the message too.
extern const MDialogEntry MDialogBackgroundMap[];
