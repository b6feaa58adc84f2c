// The host's window system: classes and windows, messages and the queue,
// painting, input, focus and cursors, menus, dialogs and controls,
// accelerators, message boxes, help and starting programs.
#pragma once

#include <string>
#include <vector>

#include "host/messages.h"
#include "host/types.h"

namespace host {

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
// Dialog procedures answer TRUE for a handled message.
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using FARPROC = void*;

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = 0;
  HICON hIcon = 0;
  HCURSOR hCursor = 0;
  HBRUSH hbrBackground = 0;
  const char* lpszMenuName = nullptr;
  const char* lpszClassName = nullptr;
};

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance = 0;
  HMENU hMenu = 0;
  HWND hwndParent = 0;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

struct PAINTSTRUCT {
  HDC hdc = 0;
  BOOL fErase = FALSE;
  RECT rcPaint;
};

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = 0;
  HDC hDC = 0;
  RECT rcItem;
  std::uintptr_t itemData = 0;
};

// ---- Classes and windows ----
// RegisterClass returns 0 when the class name is already registered.
WORD RegisterClass(const WNDCLASS* wc);
BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* out);
BOOL UnregisterClass(const char* className, HINSTANCE instance);
// hMenu is a menu handle for top-level windows and the control id for children.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);  // returns whether it was visible before
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);  // minimised: shown as an icon at the bottom of the screen (or its parent)
BOOL IsZoomed(HWND hwnd);  // maximised
// The time of the message GetMessage or PeekMessage took last, in
// milliseconds of a clock that only goes forward.
DWORD GetMessageTime();
// Two presses at most this many milliseconds apart make a double-click.
UINT GetDoubleClickTime();
BOOL EnableWindow(HWND hwnd, BOOL enable);  // returns whether it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND hwnd, RECT* out);  // left and top are 0
BOOL GetWindowRect(HWND hwnd, RECT* out);  // screen coordinates
BOOL ClientToScreen(HWND hwnd, POINT* p);
BOOL ScreenToClient(HWND hwnd, POINT* p);
int GetWindowText(HWND hwnd, char* buffer, int size);  // UTF-8, NUL-terminated, returns the length copied
int GetWindowTextLength(HWND hwnd);
BOOL SetWindowText(HWND hwnd, const char* text);
HWND GetParent(HWND hwnd);  // parent of a child, owner of a popup
HWND GetDesktopWindow();
HWND WindowFromPoint(POINT screen);
int GetClassName(HWND hwnd, char* buffer, int size);
WORD GetWindowWord(HWND hwnd, int index);
WORD SetWindowWord(HWND hwnd, int index, WORD value);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
// Pointer-sized extra data (dialog procedures live here).
std::intptr_t GetWindowLongPtr(HWND hwnd, int index);
std::intptr_t SetWindowLongPtr(HWND hwnd, int index, std::intptr_t value);
int GetSystemMetrics(int index);

// ---- Messages ----
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Waits for input when nothing is queued. Returns 0 for WM_QUIT.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Painting ----
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);  // hwnd 0: every window
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);
BOOL GetUpdateRect(HWND hwnd, RECT* out, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);  // client area, clipped to the visible part
int ReleaseDC(HWND hwnd, HDC dc);

// ---- Focus, activation, capture, cursors ----
HWND SetFocus(HWND hwnd);  // returns the window that had the focus
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
// instance 0 with IDC_ARROW / IDC_UPARROW / ...: a system cursor.
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
HCURSOR SetCursor(HCURSOR cursor);  // returns the previous cursor
BOOL DestroyCursor(HCURSOR cursor);
HICON LoadIcon(HINSTANCE instance, const char* name);
BOOL DestroyIcon(HICON icon);
short GetKeyState(int virtualKey);  // high bit set while the key is down

// ---- Scroll bars (only what message cracking reads) ----
int GetScrollPos(HWND hwnd, int bar);

// ---- Menus ----
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
// flags MF_POPUP: idOrPopup is a popup menu handle. MF_SEPARATOR: no text.
BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrPopup, const char* text);
// Both return the previous state of the item, or MENU_ITEM_NOT_FOUND.
// MF_BYCOMMAND searches popups too.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // 0xFFFFFFFF for a popup
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags);
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
BOOL DrawMenuBar(HWND hwnd);

// ---- Resources ----
// The program's resources are tables linked into it (see resources.h). The
// instance handle names the program; 0 names the system's own resources.
inline constexpr std::uintptr_t RT_CURSOR = 1;
inline constexpr std::uintptr_t RT_BITMAP = 2;
inline constexpr std::uintptr_t RT_ICON = 3;
inline constexpr std::uintptr_t RT_MENU = 4;
inline constexpr std::uintptr_t RT_DIALOG = 5;
inline constexpr std::uintptr_t RT_ACCELERATOR = 9;
HRSRC FindResource(HINSTANCE instance, const char* name, const char* type);
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
const void* LockResource(HGLOBAL resource);  // points at the resource's own structure
BOOL GlobalUnlock(HGLOBAL resource);
BOOL FreeResource(HGLOBAL resource);
HMENU LoadMenu(HINSTANCE instance, const char* name);
HACCEL LoadAccelerators(HINSTANCE instance, const char* name);
HBITMAP LoadBitmap(HINSTANCE instance, const char* name);
// The handle of the running program's instance.
HINSTANCE GetProgramInstance();

// Callable instances of procedures; here the procedure itself.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance);
void FreeProcInstance(FARPROC proc);

// ---- Dialogs (templates are structures of resources.h) ----
struct DialogTemplate;
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                               LPARAM initParam);
// Runs a modal loop with its owner disabled; returns the value given to EndDialog.
int DialogBoxIndirectParam(HINSTANCE instance, HGLOBAL tmpl, HWND parent, DLGPROC proc, LPARAM initParam);
BOOL EndDialog(HWND dialog, int result);
LRESULT DefDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsDialogMessage(HWND dialog, MSG* msg);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
int GetDlgItemText(HWND dialog, int id, char* buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, int value, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
BOOL MapDialogRect(HWND dialog, RECT* rect);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// ---- Accelerators ----
struct ACCEL {
  BYTE fVirt = 0;  // FVIRTKEY, FSHIFT, FCONTROL, FALT
  WORD key = 0;    // a virtual key with FVIRTKEY, else a character (Unicode code point)
  WORD cmd = 0;
};
int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);

// ---- Message boxes, sounds, help, programs ----
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
BOOL MessageBeep(UINT type);
BOOL WinHelp(HWND hwnd, const char* helpFile, UINT command, DWORD data);
// Starts a program by name, without a shell; returns > 31 on success.
UINT WinExec(const char* command, int show);

// ---- Clipboard text (the desktop's clipboard in a real window) ----
std::string GetClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace host
