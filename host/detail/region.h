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
  RECT bounds() const;  // {0,0,0,0} when empty
  bool contains(int x, int y) const;
  const std::vector<RECT>& rects() const { return rects_; }

  void unite(const RECT& r);
  void subtract(const RECT& r);
  void intersect(const RECT& r);
  void intersect(const Region& other);
  void offset(int dx, int dy);

 private:
  std::vector<RECT> rects_;
};

bool IsEmptyRect(const RECT& r);
RECT IntersectRects(const RECT& a, const RECT& b);  // empty result is {0,0,0,0}
RECT UnionRects(const RECT& a, const RECT& b);      // bounding box; an empty operand is ignored

}  // namespace host::detail
