// Window classes. Names are compared without regard to ASCII case, and
// one name names one class whatever instance registered it.
#include <algorithm>
#include <cstring>

#include "host/window/state.h"

namespace host::window {
namespace {

bool SameName(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only the ASCII letters are folded. The bytes of a letter such as ä in UTF-8 must match
    // exactly, so "Ä" and "ä" name two classes.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<WindowClass> FindClass(const char* name) {
  // A name that is a number in disguise has no text behind it, so it must be turned away before
  // SameName reads it.
  if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
  for (const auto& cls : sys().classes) {
    if (SameName(cls->name, name)) return cls;
  }
  return nullptr;
}

void DropAllClasses() { sys().classes.clear(); }

}  // namespace host::window

namespace host {

using namespace window;

WORD RegisterClass(const WNDCLASS* wc) {
  EnsureRunning();
  if (wc == nullptr || wc->lpfnWndProc == nullptr || wc->lpszClassName == nullptr) return 0;
  if (IS_INTRESOURCE(wc->lpszClassName) || wc->lpszClassName[0] == '\0') return 0;
  if (wc->cbWndExtra < 0 || wc->cbClsExtra < 0) return 0;
  if (FindClass(wc->lpszClassName) != nullptr) return 0;
  auto cls = std::make_shared<WindowClass>();
  cls->name = wc->lpszClassName;
  cls->wc = *wc;
  // The struct copied above still points at the caller's text, which may go away after the call.
  // The pointers must be turned to the class's own strings after that copy, or it would overwrite
  // them. A numeric menu name has no text to keep and stays as copied.
  cls->wc.lpszClassName = cls->name.c_str();
  if (wc->lpszMenuName != nullptr && !IS_INTRESOURCE(wc->lpszMenuName)) {
    cls->menuName = wc->lpszMenuName;
    cls->hasMenuName = true;
    cls->wc.lpszMenuName = cls->menuName.c_str();
  }
  cls->atom = sys().nextAtom++;
  // 0 is the answer of a failed registration, so a counter that has wrapped to 0 starts again at
  // 0xC000.
  if (sys().nextAtom == 0) sys().nextAtom = 0xC000;
  sys().classes.push_back(cls);
  if (wc->hIcon != 0) ChooseHostIcon(wc->hIcon);
  return cls->atom;
}

BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* out) {
  (void)instance;
  auto cls = FindClass(className);
  if (cls == nullptr) return FALSE;
  // The name pointers handed out point into the class's own strings and last only as long as the
  // class.
  if (out != nullptr) *out = cls->wc;
  return TRUE;
}

BOOL UnregisterClass(const char* className, HINSTANCE instance) {
  (void)instance;
  auto cls = FindClass(className);
  // A class whose window count is above 0 stays registered.
  if (cls == nullptr || cls->windows > 0) return FALSE;
  auto& classes = sys().classes;
  classes.erase(std::find(classes.begin(), classes.end(), cls));
  return TRUE;
}

int GetClassName(HWND hwnd, char* buffer, int size) {
  Window* w = Find(hwnd);
  if (w == nullptr || buffer == nullptr || size <= 0) return 0;
  // One byte is kept for the end mark: with size 4 the name "Button" comes out as "But" and 3 is
  // returned.
  int n = std::min<int>(size - 1, static_cast<int>(w->cls->name.size()));
  std::memcpy(buffer, w->cls->name.data(), n);
  buffer[n] = '\0';
  return n;
}

}  // namespace host
