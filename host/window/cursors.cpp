// Cursors and icons: the system's own (shared, never destroyed by the
// program) and those loaded from a program's resources.
#include <map>

#include "host/detail/handles.h"
#include "host/platform.h"
#include "host/resources.h"
#include "host/window/cursor_shapes.h"
#include "host/window/state.h"

namespace host::window {
namespace {

// Keeps cursors and icons in one table, each reached through a handle of its own kind. An instance
// of 0 asks for a system picture, which is made on first use and then handed out again; any other
// instance makes a new object from a resource at each successful call. SetCursor records the
// current handle in the shared System state, and ShowCursorShape passes its picture to the
// presenter.
struct CursorObject {
  Shape shape;
  std::uint64_t serial = 0;
  bool system = false;
  detail::HandleKind kind = detail::HandleKind::Cursor;
};

struct Cursors {
  // Owns the objects. The handle table is given only the raw pointer, so a handle is freed before
  // its entry here is erased.
  std::map<HANDLE, std::unique_ptr<CursorObject>> objects;
  std::map<std::uintptr_t, HCURSOR> systemCursors;
  HICON systemIcon = 0;
  // FreeCursors leaves this alone, so a picture made later never repeats a serial the presenter
  // was given earlier.
  std::uint64_t nextSerial = 1;
};

Cursors& cursors() {
  static Cursors c;
  return c;
}

HANDLE Make(Shape shape, detail::HandleKind kind, bool system) {
  auto object = std::make_unique<CursorObject>();
  object->shape = std::move(shape);
  object->serial = cursors().nextSerial++;
  object->system = system;
  object->kind = kind;
  HANDLE h = detail::AllocHandle(kind, object.get());
  // Without a handle the object dies here with its unique_ptr; its serial stays used up.
  if (h == 0) return 0;
  cursors().objects[h] = std::move(object);
  return h;
}

CursorObject* Lookup(HANDLE h) {
  auto* object = detail::Lookup<CursorObject>(h, detail::HandleKind::Cursor);
  if (object == nullptr) object = detail::Lookup<CursorObject>(h, detail::HandleKind::Icon);
  return object;
}

// The image borrows the object's pixels instead of copying them, so it is good only while the
// object lives.
CursorImage ImageOf(const CursorObject& c) {
  CursorImage image;
  image.serial = c.serial;
  image.width = c.shape.width;
  image.height = c.shape.height;
  image.hotX = c.shape.hotX;
  image.hotY = c.shape.hotY;
  image.pixels = c.shape.pixels.data();
  return image;
}

Shape FromTemplate(const CursorTemplate& t) {
  Shape s;
  s.width = t.width;
  s.height = t.height;
  s.hotX = t.hotX;
  s.hotY = t.hotY;
  s.pixels = t.pixels;
  // Makes the pixel count match the size: a 32 by 32 template with 1000 pixels gets 24 transparent
  // ones added, and surplus pixels are cut off.
  s.pixels.resize(static_cast<size_t>(std::max(0, t.width)) * std::max(0, t.height), CURSOR_TRANSPARENT);
  return s;
}

HANDLE LoadFromResources(HINSTANCE instance, const char* name, std::uintptr_t type, detail::HandleKind kind) {
  HRSRC found = FindResource(instance, name, MAKEINTRESOURCE(type));
  HGLOBAL loaded = LoadResource(instance, found);
  const auto* t = static_cast<const CursorTemplate*>(LockResource(loaded));
  // FromTemplate copies the pixels, so the new object no longer needs the resource once it is
  // unlocked and freed below.
  HANDLE h = t != nullptr ? Make(FromTemplate(*t), kind, false) : 0;
  GlobalUnlock(loaded);
  FreeResource(loaded);
  return h;
}

BOOL Destroy(HANDLE h, detail::HandleKind kind) {
  auto* object = detail::Lookup<CursorObject>(h, kind);
  // System objects are refused because LoadCursor and LoadIcon give the same handle to every
  // caller.
  if (object == nullptr || object->system) return FALSE;
  System& s = sys();
  if (s.presenter) s.presenter->ForgetCursor(object->serial);
  // The arrow takes over while the old handle is still valid, so the current cursor never names a
  // freed one.
  if (s.cursor == h) {
    s.cursor = LoadCursor(0, IDC_ARROW);
    ShowCursorShape(s.cursor);
  }
  detail::FreeHandle(h);
  cursors().objects.erase(h);
  return TRUE;
}

}  // namespace

void ShowCursorShape(HCURSOR cursor) {
  System& s = sys();
  if (!s.presenter) return;
  CursorObject* c = Lookup(cursor);
  // A handle that finds no object sends an empty image.
  s.presenter->SetCursor(c != nullptr ? ImageOf(*c) : CursorImage{});
}

void ChooseHostIcon(HICON icon) {
  System& s = sys();
  if (s.iconChosen) return;
  CursorObject* c = Lookup(icon);
  if (c == nullptr || !s.presenter) return;
  // Set only once there is both a picture and a presenter, so a failed try leaves the choice open;
  // after that, later icons are ignored.
  s.iconChosen = true;
  s.presenter->SetIcon(ImageOf(*c));
}

bool IconImage(const Window& w, CursorImage* out) {
  CursorObject* c = w.cls != nullptr ? Lookup(w.cls->wc.hIcon) : nullptr;
  // A window without a class, or whose class icon finds no object, shows the application icon.
  if (c == nullptr) c = Lookup(LoadIcon(0, IDI_APPLICATION));
  if (c == nullptr) return false;
  *out = ImageOf(*c);
  return true;
}

void FreeCursors() {
  Cursors& c = cursors();
  for (const auto& [h, object] : c.objects) detail::FreeHandle(h);
  c.objects.clear();
  // The remembered system handles must go with the objects, or LoadCursor would return ones
  // already freed.
  c.systemCursors.clear();
  c.systemIcon = 0;
}

int LoadedCursorCount() {
  int n = 0;
  for (const auto& [h, object] : cursors().objects) n += object->system ? 0 : 1;
  return n;
}

}  // namespace host::window

namespace host {

using namespace window;

HCURSOR LoadCursor(HINSTANCE instance, const char* name) {
  EnsureRunning();
  if (instance != 0) return LoadFromResources(instance, name, RT_CURSOR, detail::HandleKind::Cursor);
  // System cursors are known by number only, so a real string finds none.
  if (!IS_INTRESOURCE(name)) return 0;
  auto id = reinterpret_cast<std::uintptr_t>(name);
  Cursors& c = cursors();
  auto it = c.systemCursors.find(id);
  if (it != c.systemCursors.end()) return it->second;
  Shape shape;
  if (!SystemCursorShape(id, &shape)) return 0;
  HCURSOR h = Make(std::move(shape), detail::HandleKind::Cursor, true);
  c.systemCursors[id] = h;
  return h;
}

HICON LoadIcon(HINSTANCE instance, const char* name) {
  EnsureRunning();
  if (instance != 0) return LoadFromResources(instance, name, RT_ICON, detail::HandleKind::Icon);
  if (name != IDI_APPLICATION) return 0;
  Cursors& c = cursors();
  if (c.systemIcon == 0) c.systemIcon = Make(ApplicationIconShape(), detail::HandleKind::Icon, true);
  return c.systemIcon;
}

HCURSOR SetCursor(HCURSOR cursor) {
  System& s = sys();
  HCURSOR previous = s.cursor;
  if (cursor == previous) return previous;
  // An icon's handle or a dead one changes nothing, while 0 is accepted and clears the current
  // cursor.
  if (cursor != 0 && detail::Lookup<CursorObject>(cursor, detail::HandleKind::Cursor) == nullptr) return previous;
  s.cursor = cursor;
  ShowCursorShape(cursor);
  return previous;
}

BOOL DestroyCursor(HCURSOR cursor) { return Destroy(cursor, detail::HandleKind::Cursor); }

BOOL DestroyIcon(HICON icon) { return Destroy(icon, detail::HandleKind::Icon); }

UserCounts GetUserCounts() {
  UserCounts counts;
  counts.windows = sys().liveWindows;
  counts.classes = static_cast<int>(sys().classes.size());
  counts.cursors = LoadedCursorCount();
  return counts;
}

}  // namespace host
