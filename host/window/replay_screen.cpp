// What a replay reads back from the screen: pictures and the window list.
#include <locale>
#include <ostream>
#include <sstream>
#include <vector>

#include "host/gdi.h"
#include "host/replay.h"
#include "host/window/replay_internal.h"
#include "host/window/state.h"

namespace host::replay {
namespace {

using window::Window;

const char* Bool(bool b) { return b ? "true" : "false"; }

void WriteOne(std::ostream& out, Window* w) {
  HWND h = w->handle;
  std::vector<char> text(static_cast<size_t>(GetWindowTextLength(h)) + 1);
  GetWindowText(h, text.data(), static_cast<int>(text.size()));
  // As in Win32, asking for the text can send the window a message, and its handler may destroy
  // it. The pointer is therefore looked up again by handle, and a window that is gone gets no
  // line.
  w = window::Find(h);
  if (w == nullptr) return;
  out << "{\"handle\":" << h << ",\"parent\":" << (window::IsTopLevel(*w) ? 0 : w->parent->handle)
      << ",\"owner\":" << w->owner << ",\"id\":" << w->id << ",\"class\":";
  WriteJsonString(out, w->cls->name);
  out << ",\"text\":";
  WriteJsonString(out, text.data());
  out << ",\"rect\":";
  WriteJsonRect(out, window::WindowScreenRect(*w));
  out << ",\"client\":";
  WriteJsonRect(out, window::ClientScreenRect(*w));
  out << ",\"visible\":" << Bool(IsWindowVisible(h)) << ",\"enabled\":" << Bool(IsWindowEnabled(h))
      << ",\"focused\":" << Bool(GetFocus() == h) << ",\"active\":" << Bool(GetActiveWindow() == h) << "}\n";
}

void WriteTree(std::ostream& out, HWND h) {
  Window* w = window::Find(h);
  if (w == nullptr) return;
  WriteOne(out, w);
  // WriteOne may have outlived the window, so the old pointer cannot be used for the children.
  w = window::Find(h);
  if (w == nullptr) return;
  std::vector<HWND> children;
  // Handles are copied first because the list of children may change while they are written; a
  // stale handle is simply not found.
  for (Window* c : w->children) children.push_back(c->handle);
  for (HWND c : children) WriteTree(out, c);
}

}  // namespace

void WriteJsonString(std::ostream& out, const std::string& text) {
  static const char* hex = "0123456789abcdef";
  out << '"';
  for (char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // without this cast.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out << '\\' << ch;
    } else if (c < 0x20) {
      out << "\\u00" << hex[c >> 4] << hex[c & 0xF];
    } else {
      out << ch;
    }
  }
  out << '"';
}

// Writes the four edges, not a width and height.
void WriteJsonRect(std::ostream& out, const RECT& r) {
  out << '[' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ']';
}

// The area must lie on the screen, since rows are copied without a check; ShotCommand tests this
// beforehand.
bool WriteScreenPng(const RECT& area, const std::string& path) {
  const detail::Framebuffer& screen = window::sys().screen;
  int width = area.right - area.left;
  int height = area.bottom - area.top;
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * height);
  for (int y = area.top; y < area.bottom; ++y) {
    pixels.insert(pixels.end(), screen.row(y) + area.left, screen.row(y) + area.right);
  }
  HBITMAP bitmap = CreateBitmapFromPixels(width, height, pixels.data());
  if (bitmap == 0) return false;
  BOOL written = WriteBitmapPng(bitmap, path);
  // Deleted whether or not the writing succeeded, so a failed shot leaks no bitmap.
  DeleteObject(bitmap);
  return written != FALSE;
}

void WriteWindowList(std::ostream& out) {
  Window* desktop = window::sys().desktop;
  if (desktop == nullptr) return;
  // What the user sees first: the screen's size in program pixels and how
  // many display pixels show one.
  std::ostringstream zoom;
  // JSON needs a point in 1.5, whatever the global locale uses.
  zoom.imbue(std::locale::classic());
  zoom << window::sys().zoom;
  out << "{\"screen\":[" << window::sys().screen.width << "," << window::sys().screen.height
      << "],\"zoom\":" << zoom.str() << "}\n";
  std::vector<HWND> tops;
  for (Window* top : desktop->children) tops.push_back(top->handle);
  for (HWND h : tops) WriteTree(out, h);
}

}  // namespace host::replay
