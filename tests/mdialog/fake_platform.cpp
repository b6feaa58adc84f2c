/*
 * Stands in for the window system: the free functions answer from the current FakePlatform and,
 * apart from getClientRect, getMessage and getActiveWindow, log each call as a line of text.
 * fakeTable gathers them into the function table that mdialog calls through. A FakeScope creates
 * the state, puts the table in place and undoes both at its end, so the functions may run only
 * while a scope is alive. Tests set fields such as paintDC or createFails before a call and read
 * the log, the records and the counters after it.
 */
#include "fake_platform.h"

#include <sstream>

#include "host/gdi.h"
#include "host/messages.h"
#include "mdialog/testing.h"

namespace mdtest {
namespace {

// Set and deleted by FakeScope. It is null outside a scope, and fake() dereferences it without
// asking.
FakePlatform* current = nullptr;

// Joins the name and the arguments with single spaces. Integers come out in decimal, so GetDC on
// window 0x21 is logged as "GetDC 33", and the tests compare these lines exactly.
template <typename... Args>
void note(const char* name, const Args&... args) {
  std::ostringstream line;
  line << name;
  ((line << ' ' << args), ...);
  fake().log.push_back(line.str());
}

std::string textOf(const char* name) {
  if (name == nullptr) return "(null)";
  // An integer resource is a small number in a pointer's place and must not be read as text; 32512
  // becomes "#32512". Null is tested first because it would pass this check as number 0.
  if (host::IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return name;
}

// Dispatch.
int getDlgCtrlID(host::HWND hwnd) {
  note("GetDlgCtrlID", hwnd);
  auto it = fake().controlIds.find(hwnd);
  // A window that no test has listed has id 0, which the dispatcher's tests use as a control
  // without an id.
  return it == fake().controlIds.end() ? 0 : it->second;
}
int getScrollPos(host::HWND hwnd, int bar) {
  note("GetScrollPos", hwnd, bar);
  return fake().scrollPos;
}
host::HDC beginPaint(host::HWND hwnd, host::PAINTSTRUCT* ps) {
  note("BeginPaint", hwnd);
  // The structure and the return value carry the same context, as with the real BeginPaint, so it
  // does not matter which one the caller reads.
  ps->hdc = fake().paintDC;
  return fake().paintDC;
}
host::BOOL endPaint(host::HWND hwnd, const host::PAINTSTRUCT* ps) {
  note("EndPaint", hwnd, ps ? "ps" : "null");
  return host::TRUE;
}
host::HDC getDC(host::HWND hwnd) {
  note("GetDC", hwnd);
  return fake().windowDC;
}
int releaseDC(host::HWND hwnd, host::HDC dc) {
  note("ReleaseDC", hwnd, dc);
  return 1;
}
host::LRESULT defWindowProc(host::HWND hwnd, host::UINT message, host::WPARAM, host::LPARAM) {
  note("DefWindowProc", hwnd, message);
  return fake().defWindowProcResult;
}

// Backgrounds.
host::BOOL getClientRect(host::HWND hwnd, host::RECT* out) {
  auto it = fake().clientRects.find(hwnd);
  // For an unknown window `out` is left untouched, so the caller has to look at the result first.
  if (it == fake().clientRects.end()) return host::FALSE;
  *out = it->second;
  return host::TRUE;
}
host::WORD getWindowWord(host::HWND hwnd, int index) {
  note("GetWindowWord", hwnd, index);
  if (hwnd == 0 || index != host::GWW_HINSTANCE) return 0;
  return fake().instance;
}
host::HBITMAP loadBitmap(host::HINSTANCE instance, const char* name) {
  note("LoadBitmap", instance, textOf(name));
  auto it = fake().bitmaps.find(textOf(name));
  if (it == fake().bitmaps.end()) return 0;
  const FakePlatform::Picture& p = it->second;
  // Each call makes a new bitmap, and the fake keeps no handle to it.
  return host::CreateBitmapFromPixels(p.width, p.height, p.pixels.data());
}

// Templates and dialogs. A resource's handles are its index among the
// templates, plus 0x200 for the found resource and 0x300 for the loaded one.
host::HRSRC findResource(host::HINSTANCE instance, const char* name, const char* type) {
  note("FindResource", instance, textOf(name), reinterpret_cast<std::uintptr_t>(type));
  int index = 0;
  for (const auto& [key, tmpl] : fake().templates) {
    // The handle encodes the template's position in iteration order, so templates must not be
    // added or removed between finding and locking one.
    if (key == textOf(name)) return static_cast<host::HRSRC>(0x200 + index);
    ++index;
  }
  return 0;
}
host::HGLOBAL loadResource(host::HINSTANCE instance, host::HRSRC found) {
  note("LoadResource", instance, found);
  return static_cast<host::HGLOBAL>(found + 0x100);
}
const void* lockResource(host::HGLOBAL resource) {
  note("LockResource", resource);
  // Undoes both offsets: found 0x201 is loaded as 0x301 and gives index 1, the second template. A
  // handle of 0 starts below zero and counts further away, so the loop ends without a match and
  // the result is null.
  int index = resource - 0x300;
  for (const auto& [key, tmpl] : fake().templates) {
    if (index-- != 0) continue;
    // Counted only when a template is really returned. GlobalUnlock counts down, so a balanced
    // caller leaves 0.
    ++fake().locks;
    return tmpl;
  }
  return nullptr;
}
host::BOOL globalUnlock(host::HGLOBAL resource) {
  note("GlobalUnlock", resource);
  --fake().locks;
  return host::TRUE;
}
host::BOOL freeResource(host::HGLOBAL resource) {
  note("FreeResource", resource);
  ++fake().freedResources;
  return host::TRUE;
}
host::FARPROC makeProcInstance(host::FARPROC proc, host::HINSTANCE instance) {
  note("MakeProcInstance", instance);
  ++fake().procInstances;
  // The procedure itself is returned, with no thunk around it; the counter alone shows whether
  // each instance is freed again.
  return proc;
}
void freeProcInstance(host::FARPROC) {
  note("FreeProcInstance");
  --fake().procInstances;
}
host::HWND createDialogIndirectParam(host::HINSTANCE instance, const host::DialogTemplate* tmpl, host::HWND parent,
                                     host::DLGPROC proc, host::LPARAM initParam) {
  note("CreateDialog", instance, textOf(tmpl ? tmpl->caption : nullptr), parent, initParam);
  // Comes before any window is made, so a failing creation delivers no WM_INITDIALOG.
  if (fake().createFails) return 0;
  host::HWND hwnd = fake().newWindow();
  // Sent from inside the creation, as Windows does, so the dialog procedure runs before the caller
  // knows the handle.
  proc(hwnd, host::WM_INITDIALOG, 0, initParam);
  // Lets a test act at the point where the dialog exists but its creator has not yet got the
  // handle back.
  if (fake().duringCreate) fake().duringCreate(hwnd);
  return hwnd;
}
// Runs no message loop: the dialog gets WM_INITDIALOG and the test's duringCreate, and is then
// gone. EndDialog has to be called within those two, otherwise the result is -1. createFails has
// no effect here.
int dialogBoxIndirectParam(host::HINSTANCE instance, host::HGLOBAL resource, host::HWND parent, host::DLGPROC proc,
                           host::LPARAM initParam) {
  note("DialogBox", instance, resource, parent, initParam);
  host::HWND hwnd = fake().newWindow();
  proc(hwnd, host::WM_INITDIALOG, 0, initParam);
  if (fake().duringCreate) fake().duringCreate(hwnd);
  fake().liveWindows.erase(hwnd);
  auto it = fake().endedWith.find(hwnd);
  return it == fake().endedWith.end() ? -1 : it->second;
}
host::BOOL endDialog(host::HWND dialog, int result) {
  note("EndDialog", dialog, result);
  // Only stores the result; the window stays among the live ones until dialogBoxIndirectParam
  // removes it.
  fake().endedWith[dialog] = result;
  return host::TRUE;
}
host::BOOL showWindow(host::HWND hwnd, int command) {
  note("ShowWindow", hwnd, command);
  return host::FALSE;
}
host::HWND setFocus(host::HWND hwnd) {
  note("SetFocus", hwnd);
  return 0;
}
host::BOOL destroyWindow(host::HWND hwnd) {
  note("DestroyWindow", hwnd);
  // Destroying a window twice answers FALSE the second time. No WM_DESTROY is sent to the window.
  return fake().liveWindows.erase(hwnd) != 0 ? host::TRUE : host::FALSE;
}
host::HWND getDlgItem(host::HWND dialog, int id) {
  note("GetDlgItem", dialog, id);
  // Made up from the id without any lookup: item 5 is always 0x4005, in whatever dialog.
  return static_cast<host::HWND>(0x4000 + id);
}
host::BOOL setWindowText(host::HWND hwnd, const char* text) {
  note("SetWindowText", hwnd, textOf(text));
  return host::TRUE;
}

// Classes and windows.
host::BOOL getClassInfo(host::HINSTANCE instance, const char* name, host::WNDCLASS*) {
  note("GetClassInfo", instance, textOf(name));
  // Answers only whether the name is known; the WNDCLASS is not filled in.
  return fake().classes.count(textOf(name)) != 0 ? host::TRUE : host::FALSE;
}
host::WORD registerClass(const host::WNDCLASS* wc) {
  note("RegisterClass", textOf(wc->lpszClassName));
  // Stored before the duplicate check, so refused attempts are listed too. The copy holds the
  // caller's string pointers, which must still be valid when a test reads them.
  fake().registered.push_back(*wc);
  if (!fake().classes.insert(textOf(wc->lpszClassName)).second) return 0;
  // The name is already in the set here, so the first class gets 0xC001 and 0 is left to mean
  // refusal.
  return static_cast<host::WORD>(0xC000 + fake().classes.size());
}
host::HICON loadIcon(host::HINSTANCE instance, const char* name) {
  note("LoadIcon", instance, textOf(name));
  return 0x0A1;
}
host::HCURSOR loadCursor(host::HINSTANCE instance, const char* name) {
  note("LoadCursor", instance, textOf(name));
  return 0x0C1;
}
host::HWND createWindowEx(host::DWORD, const char* className, const char* title, host::DWORD style, int x, int y,
                          int width, int height, host::HWND parent, host::HMENU, host::HINSTANCE instance, void*) {
  note("CreateWindowEx", textOf(className));
  // Recorded before createFails is looked at, so a failed attempt can be inspected as well. The
  // class need not be registered, and its window procedure is not called.
  fake().created.push_back({textOf(className), textOf(title), style, x, y, width, height, parent, instance});
  if (fake().createFails) return 0;
  return fake().newWindow();
}

// Accelerators and the loop.
host::HACCEL loadAccelerators(host::HINSTANCE instance, const char* name) {
  note("LoadAccelerators", instance, textOf(name));
  // Only names listed by the test exist. Asking for the same one again gives the same handle, so
  // tests can compare handles.
  if (fake().accelTables.count(textOf(name)) == 0) return 0;
  auto& handles = fake().accelHandles;
  auto it = handles.find(textOf(name));
  if (it != handles.end()) return it->second;
  // Numbered by how many were handed out before: the first is 0x600, the next 0x601.
  host::HACCEL h = static_cast<host::HACCEL>(0x600 + handles.size());
  handles[textOf(name)] = h;
  return h;
}
host::BOOL getMessage(host::MSG* msg, host::HWND, host::UINT, host::UINT) {
  auto& q = fake().queue;
  // An empty queue counts as WM_QUIT, so a message loop under test ends instead of waiting for
  // ever.
  if (q.empty()) {
    *msg = host::MSG{};
    msg->message = host::WM_QUIT;
    return host::FALSE;
  }
  *msg = q.front();
  q.erase(q.begin());
  // WM_QUIT is taken off the queue like any other message, and only the result tells the loop to
  // stop. The window and range filters are ignored.
  return msg->message == host::WM_QUIT ? host::FALSE : host::TRUE;
}
host::HWND getActiveWindow() { return fake().active; }
int translateAccelerator(host::HWND hwnd, host::HACCEL table, host::MSG* msg) {
  note("TranslateAccelerator", hwnd, table, msg->wParam);
  // Logged first, so tests see that the table was tried even for messages that are not key
  // presses.
  if (msg->message != host::WM_KEYDOWN) return 0;
  return fake().accelKeys[table].count(msg->wParam) != 0 ? 1 : 0;
}
host::BOOL isDialogMessage(host::HWND dialog, host::MSG* msg) {
  note("IsDialogMessage", dialog, msg->wParam);
  // Only messages addressed to the dialog itself count; one for a control inside it is not
  // recognised.
  return msg->hwnd == dialog ? host::TRUE : host::FALSE;
}
host::BOOL translateMessage(const host::MSG* msg) {
  note("TranslateMessage", msg->wParam);
  return host::TRUE;
}
host::LRESULT dispatchMessage(const host::MSG* msg) {
  note("DispatchMessage", msg->wParam);
  return 0;
}
void postQuitMessage(int code) { note("PostQuitMessage", code); }

mdialog::Platform fakeTable() {
  // Starts from an empty table, so a function that mdialog begins to call needs its own line here
  // before a test can reach it.
  mdialog::Platform p{};
  p.GetDlgCtrlID = getDlgCtrlID;
  p.GetScrollPos = getScrollPos;
  p.BeginPaint = beginPaint;
  p.EndPaint = endPaint;
  p.GetDC = getDC;
  p.ReleaseDC = releaseDC;
  p.DefWindowProc = defWindowProc;
  p.GetClientRect = getClientRect;
  p.GetWindowWord = getWindowWord;
  p.LoadBitmap = loadBitmap;
  p.FindResource = findResource;
  p.LoadResource = loadResource;
  p.LockResource = lockResource;
  p.GlobalUnlock = globalUnlock;
  p.FreeResource = freeResource;
  p.MakeProcInstance = makeProcInstance;
  p.FreeProcInstance = freeProcInstance;
  p.CreateDialogIndirectParam = createDialogIndirectParam;
  p.DialogBoxIndirectParam = dialogBoxIndirectParam;
  p.EndDialog = endDialog;
  p.ShowWindow = showWindow;
  p.SetFocus = setFocus;
  p.DestroyWindow = destroyWindow;
  p.GetDlgItem = getDlgItem;
  p.SetWindowText = setWindowText;
  p.GetClassInfo = getClassInfo;
  p.RegisterClass = registerClass;
  p.LoadIcon = loadIcon;
  p.LoadCursor = loadCursor;
  p.CreateWindowEx = createWindowEx;
  p.LoadAccelerators = loadAccelerators;
  p.GetMessage = getMessage;
  p.GetActiveWindow = getActiveWindow;
  p.TranslateAccelerator = translateAccelerator;
  p.IsDialogMessage = isDialogMessage;
  p.TranslateMessage = translateMessage;
  p.DispatchMessage = dispatchMessage;
  p.PostQuitMessage = postQuitMessage;
  return p;
}

}  // namespace

host::HWND FakePlatform::newWindow() {
  // Handles are not reused within a scope, so a result kept in endedWith cannot be mistaken for
  // that of a later window.
  host::HWND hwnd = nextWindow++;
  liveWindows.insert(hwnd);
  return hwnd;
}

FakePlatform& fake() { return *current; }

// mdialog's own state is reset first, so nothing is carried over from before. The state must exist
// before the table is installed, because the functions in it use fake() at once. The table that
// was in place is kept for the destructor.
FakeScope::FakeScope() {
  mdialog::testing::reset();
  current = new FakePlatform;
  previous_ = mdialog::setPlatform(fakeTable());
}

FakeScope::~FakeScope() {
  // Runs while the fake and its table are still in place, so a platform call made during the reset
  // would find both. The old table is put back before the state is deleted, so that the table in
  // use does not point at functions without a state.
  mdialog::testing::reset();
  mdialog::setPlatform(previous_);
  delete current;
  current = nullptr;
}

std::vector<std::string> callsOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : fake().log) {
    // Matches the start of the line, not a whole word: "GetDlg" would find both GetDlgItem and
    // GetDlgCtrlID. The order of the log is kept.
    if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
  }
  return out;
}

}  // namespace mdtest
