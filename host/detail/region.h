// A set of pixels made of non-overlapping half-open rectangles: the visible
// part of a window, the area a device context may draw on.
#pragma once

#include <vector>

#include "host/types.h"

namespace host::detail {

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& r);

  bool empty() const { return rects_.empty(); }
  RECT bounds() const { return rects_.size() == 1 ? rects_[0] : BoundsOfAll(); }  // {0,0,0,0} when empty
  bool contains(int x, int y) const;
  const std::vector<RECT>& rects() const { return rects_; }

  void unite(const RECT& r);
  void subtract(const RECT& r);
  void intersect(const RECT& r);
  void intersect(const Region& other);
  void offset(int dx, int dy);

 private:
  RECT BoundsOfAll() const;
  std::vector<RECT> rects_;
};

// Inline: every line and every fill asks them.
inline bool IsEmptyRect(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }
// An empty result is {0,0,0,0}.
inline RECT IntersectRects(const RECT& a, const RECT& b) {
  const RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
               a.bottom < b.bottom ? a.bottom : b.bottom};
  if (IsEmptyRect(r)) return {};
  return r;
}
RECT UnionRects(const RECT& a, const RECT& b);  // bounding box; an empty operand is ignored

}  // namespace host::detail
