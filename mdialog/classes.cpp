// Window classes for dialogs with a private class, plain windows, and the
// start of the application.
#include "host/gdi.h"
#include "host/messages.h"
#include "mdialog/detail.h"
#include "mdialog/mdialog.h"
#include "mdialog/platform.h"

namespace {

// What a dialog with a private class needs beyond its class's own bytes.
constexpr int DIALOG_WINDOW_EXTRA = 30;

// Without a name the stock application icon is used, which is loaded with instance 0 because it
// belongs to the system.
host::HICON iconOf(host::HINSTANCE instance, const char* iconName) {
  if (iconName != nullptr) return mdialog::platform().LoadIcon(instance, iconName);
  return mdialog::platform().LoadIcon(0, host::IDI_APPLICATION);
}

// Fills in what both kinds of class share. cbWndExtra and hbrBackground are left to the callers,
// which must set them before registering. The strings are only pointed to, so className has to
// outlive the registration call.
host::WNDCLASS classOf(host::HINSTANCE instance, const char* className, const char* iconName, host::WNDPROC proc) {
  host::WNDCLASS wc;
  wc.style = 0;
  wc.lpfnWndProc = proc;
  wc.cbClsExtra = 0;
  wc.hInstance = instance;
  wc.hIcon = iconOf(instance, iconName);
  wc.hCursor = mdialog::platform().LoadCursor(0, host::IDC_ARROW);
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = className;
  return wc;
}

// Any bit of WS_CAPTION counts as a frame and leaves the style alone; a style of 0 becomes
// WS_OVERLAPPEDWINDOW.
host::DWORD withFrame(host::DWORD style) {
  if ((style & host::WS_CAPTION) != 0) return style;
  return style | host::WS_OVERLAPPEDWINDOW;
}

}  // namespace

int MDialogRegisterClass(host::HINSTANCE instance, const char* className, const char* iconName, host::WNDPROC classProc,
                         MDialogClassHook classHook) {
  host::WNDCLASS existing;
  // A class that is already known is left as it is, and the hook is not called for it.
  if (mdialog::platform().GetClassInfo(0, className, &existing)) return 0;
  host::WNDCLASS wc = classOf(instance, className, iconName, classProc);
  wc.cbWndExtra = DIALOG_WINDOW_EXTRA;
  wc.hbrBackground = host::GetStockObject(host::GRAY_BRUSH);
  // The hook runs last, just before registration, so it can override every default set above.
  if (classHook) classHook(&wc);
  mdialog::platform().RegisterClass(&wc);
  return 0;
}

// Starts an application whose main window is a dialog. The class is registered before the dialog
// is created, because its template may name that class. Returns 0, with nothing shown, if the
// dialog could not be created.
host::HWND MDialogStartApp(host::HINSTANCE instance, const char* className, const char* iconName, host::HWND parent,
                           const char* templateName, host::WNDPROC classProc, host::DLGPROC dialogProc,
                           host::LPARAM initParam, int showCommand, MDialogClassHook classHook,
                           MDialogTemplateHook templateHook) {
  // Done first, so that the instance is already remembered when MDialogInstance is asked on the
  // next line.
  mdialog::detail::rememberInstance(instance);
  MDialogRegisterClass(MDialogInstance(parent), className, iconName, classProc, classHook);
  host::HWND window = MDialogCreate(parent, templateName, dialogProc, initParam, templateHook);
  if (window != 0) mdialog::platform().ShowWindow(window, showCommand);
  return window;
}

// Registers a class for a plain window, then creates and shows one. Unlike MDialogRegisterClass,
// it runs the hook on every call, even when the class already exists.
host::HWND MDialogCreateWindow(host::HINSTANCE instance, const char* className, const char* iconName, host::HWND parent,
                               const char* title, host::WNDPROC windowProc, host::DWORD style, int showCommand,
                               MDialogClassHook classHook) {
  const mdialog::Platform& p = mdialog::platform();
  host::WNDCLASS wc = classOf(instance, className, iconName, windowProc);
  wc.cbWndExtra = 0;
  wc.hbrBackground = host::GetStockObject(host::WHITE_BRUSH);
  // The creation call below passes no menu handle, so the window takes its menu from the class; a
  // hook can clear or replace this name.
  wc.lpszMenuName = "menu";
  if (classHook) classHook(&wc);
  // A class registered before stays as it was.
  p.RegisterClass(&wc);
  // The class is looked up by className, not wc.lpszClassName, so a hook that renames the class
  // does not redirect this call.
  host::HWND window = p.CreateWindowEx(0, className, title, withFrame(style), host::CW_USEDEFAULT, host::CW_USEDEFAULT,
                                       host::CW_USEDEFAULT, host::CW_USEDEFAULT, parent, 0, instance, nullptr);
  if (window == 0) return 0;
  p.ShowWindow(window, showCommand);
  return window;
}
