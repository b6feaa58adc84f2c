// What part of the screen a window may draw on: its rectangle, cut by the
// client area of every ancestor and by the siblings above it at each level
// where siblings clip (always between top-level windows, between children
// only with WS_CLIPSIBLINGS).
#include "host/window/state.h"

namespace host::window {
namespace {

bool ClipByAncestry(const Window& w, Region* r) {
  for (const Window* a = &w; a != nullptr && !a->isDesktop; a = a->parent) {
    if ((a->style & WS_VISIBLE) == 0) return false;
    const Window* p = a->parent;
    r->intersect(ClientScreenRect(*p));
    bool clipSiblings = IsTopLevel(*a) || (a->style & WS_CLIPSIBLINGS) != 0;
    if (clipSiblings) {
      for (const Window* sibling : p->children) {
        if (sibling == a) break;
        if (sibling->style & WS_VISIBLE) r->subtract(WindowScreenRect(*sibling));
      }
    }
    if (r->empty()) return false;
  }
  return true;
}

void SubtractChildren(const Window& w, Region* r) {
  for (const Window* child : w.children) {
    if (child->style & WS_VISIBLE) r->subtract(WindowScreenRect(*child));
  }
}

}  // namespace

Region VisibleWindowRegion(const Window& w) {
  Region r(WindowScreenRect(w));
  if (!ClipByAncestry(w, &r)) return Region();
  return r;
}

Region VisibleClientRegion(const Window& w, bool excludeChildren) {
  Region r(ClientScreenRect(w));
  if (!ClipByAncestry(w, &r)) return Region();
  if (excludeChildren) SubtractChildren(w, &r);
  return r;
}

Region OwnPixels(const Window& w) {
  Region r = VisibleWindowRegion(w);
  SubtractChildren(w, &r);
  return r;
}

}  // namespace host::window
