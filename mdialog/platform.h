// The window-system operations the framework calls, as one replaceable
// table. The program runs with the host's own functions; tests put a stub
// in their place to drive the dispatcher and the registry without windows.
// Graphics (memory DCs, block copies) and message boxes are called directly:
// they work without the window system.
#pragma once

#include "host/resources.h"
#include "host/types.h"
#include "host/user.h"

namespace mdialog {

struct Platform {
  // Dispatch.
  int (*GetDlgCtrlID)(host::HWND);
  int (*GetScrollPos)(host::HWND, int);
  host::HDC (*BeginPaint)(host::HWND, host::PAINTSTRUCT*);
  host::BOOL (*EndPaint)(host::HWND, const host::PAINTSTRUCT*);
  host::HDC (*GetDC)(host::HWND);
  int (*ReleaseDC)(host::HWND, host::HDC);
  host::LRESULT (*DefWindowProc)(host::HWND, host::UINT, host::WPARAM, host::LPARAM);
  // Backgrounds.
  host::BOOL (*GetClientRect)(host::HWND, host::RECT*);
  host::WORD (*GetWindowWord)(host::HWND, int);
  host::HBITMAP (*LoadBitmap)(host::HINSTANCE, const char*);
  // Templates and dialogs.
  host::HRSRC (*FindResource)(host::HINSTANCE, const char*, const char*);
  host::HGLOBAL (*LoadResource)(host::HINSTANCE, host::HRSRC);
  const void* (*LockResource)(host::HGLOBAL);
  host::BOOL (*GlobalUnlock)(host::HGLOBAL);
  host::BOOL (*FreeResource)(host::HGLOBAL);
  host::FARPROC (*MakeProcInstance)(host::FARPROC, host::HINSTANCE);
  void (*FreeProcInstance)(host::FARPROC);
  host::HWND (*CreateDialogIndirectParam)(host::HINSTANCE, const host::DialogTemplate*, host::HWND, host::DLGPROC,
                                          host::LPARAM);
  int (*DialogBoxIndirectParam)(host::HINSTANCE, host::HGLOBAL, host::HWND, host::DLGPROC, host::LPARAM);
  host::BOOL (*EndDialog)(host::HWND, int);
  host::BOOL (*ShowWindow)(host::HWND, int);
  host::HWND (*SetFocus)(host::HWND);
  host::BOOL (*DestroyWindow)(host::HWND);
  host::HWND (*GetDlgItem)(host::HWND, int);
  host::BOOL (*SetWindowText)(host::HWND, const char*);
  // Classes and windows.
  host::BOOL (*GetClassInfo)(host::HINSTANCE, const char*, host::WNDCLASS*);
  host::WORD (*RegisterClass)(const host::WNDCLASS*);
  host::HICON (*LoadIcon)(host::HINSTANCE, const char*);
  host::HCURSOR (*LoadCursor)(host::HINSTANCE, const char*);
  host::HWND (*CreateWindowEx)(host::DWORD, const char*, const char*, host::DWORD, int, int, int, int, host::HWND,
                               host::HMENU, host::HINSTANCE, void*);
  // Accelerators and the loop.
  host::HACCEL (*LoadAccelerators)(host::HINSTANCE, const char*);
  host::BOOL (*GetMessage)(host::MSG*, host::HWND, host::UINT, host::UINT);
  host::HWND (*GetActiveWindow)();
  int (*TranslateAccelerator)(host::HWND, host::HACCEL, host::MSG*);
  host::BOOL (*IsDialogMessage)(host::HWND, host::MSG*);
  host::BOOL (*TranslateMessage)(const host::MSG*);
  host::LRESULT (*DispatchMessage)(const host::MSG*);
  void (*PostQuitMessage)(int);
};

// The host's own functions.
const Platform& hostPlatform();
// The table in use.
const Platform& platform();
// Puts a table in use; returns the one it replaces.
Platform setPlatform(const Platform& table);

}  // namespace mdialog
