// After windows move, appear, vanish or change their order, whatever the
// change uncovered must be painted again. Rather than reason about each
// kind of change, compare what every window showed before with what it
// shows after.
#include <unordered_map>

#include "host/window/state.h"

namespace host::window {

struct ExposureScope::Seen {
  HWND hwnd = 0;
  RECT screen;
  Region own;
};

ExposureScope::ExposureScope() : seen_(new std::vector<Seen>) {
  System& s = sys();
  if (s.desktop == nullptr) return;
  VisitBottomUp(s.desktop, [this](Window* w) {
    if (!IsShown(*w)) return;
    seen_->push_back({w->handle, WindowScreenRect(*w), OwnPixels(*w)});
  });
}

namespace {

void InvalidateExposed(Window* w, const Region& exposed) {
  RECT client = ClientScreenRect(*w);
  Region frame(WindowScreenRect(*w));
  frame.subtract(client);
  frame.intersect(exposed);
  if (!frame.empty()) MarkFrameDirty(w);
  Region inside = exposed;
  inside.intersect(client);
  inside.offset(-client.left, -client.top);
  if (!inside.empty()) InvalidateClient(w, inside, true);
}

}  // namespace

ExposureScope::~ExposureScope() {
  std::unique_ptr<std::vector<Seen>> seen(seen_);
  System& s = sys();
  if (s.desktop == nullptr) return;
  std::unordered_map<HWND, const Seen*> before;
  for (const Seen& entry : *seen) before[entry.hwnd] = &entry;
  VisitBottomUp(s.desktop, [&](Window* w) {
    if (!IsShown(*w)) return;
    auto it = before.find(w->handle);
    RECT screen = WindowScreenRect(*w);
    if (it == before.end() || !(it->second->screen == screen)) {
      MarkFrameDirty(w);
      InvalidateClient(w, Region(ClientLocalRect(*w)), true);
      return;
    }
    Region exposed = OwnPixels(*w);
    for (const RECT& r : it->second->own.rects()) exposed.subtract(r);
    if (!exposed.empty()) InvalidateExposed(w, exposed);
  });
  RefreshDCs();
}

}  // namespace host::window
