/*
 * Keeps an area as a list of rectangles and edits it one rectangle at a time. Subtracting splits
 * each rectangle around the cut, and uniting first subtracts the newcomer and then appends it
 * whole, which keeps the list free of overlaps. Empty rectangles are not stored, so an empty list
 * means an empty area. Neighbouring pieces are not merged again, so the list can grow with
 * repeated edits.
 */
#include "host/detail/region.h"

#include <algorithm>

namespace host::detail {
namespace {

// The parts of r outside cut, as at most four non-overlapping bands: above,
// below, and left and right within cut's rows.
void AppendDifference(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
  const RECT inner = IntersectRects(r, cut);
  if (IsEmptyRect(inner)) {
    out.push_back(r);
    return;
  }
  // Cutting {2,2,4,4} out of {0,0,6,6} gives {0,0,6,2} above, {0,4,6,6} below, {0,2,2,4} on the
  // left and {4,2,6,4} on the right.
  if (r.top < inner.top) out.push_back({r.left, r.top, r.right, inner.top});
  if (inner.bottom < r.bottom) out.push_back({r.left, inner.bottom, r.right, r.bottom});
  if (r.left < inner.left) out.push_back({r.left, inner.top, inner.left, inner.bottom});
  if (inner.right < r.right) out.push_back({inner.right, inner.top, r.right, inner.bottom});
}

}  // namespace

RECT UnionRects(const RECT& a, const RECT& b) {
  if (IsEmptyRect(a)) return IsEmptyRect(b) ? RECT{} : b;
  if (IsEmptyRect(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Region::Region(const RECT& r) {
  if (!IsEmptyRect(r)) rects_.push_back(r);
}

RECT Region::BoundsOfAll() const {
  // UnionRects ignores this empty start value, so it does not pull the bounds towards (0, 0).
  RECT box{};
  for (const RECT& r : rects_) box = UnionRects(box, r);
  return box;
}

bool Region::contains(int x, int y) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

void Region::unite(const RECT& r) {
  if (IsEmptyRect(r)) return;
  subtract(r);
  rects_.push_back(r);
}

void Region::subtract(const RECT& r) {
  if (IsEmptyRect(r)) return;
  std::vector<RECT> kept;
  kept.reserve(rects_.size() + 4);
  for (const RECT& own : rects_) AppendDifference(own, r, kept);
  rects_ = std::move(kept);
}

// An empty r empties the region here, whereas for unite and subtract it changes nothing.
void Region::intersect(const RECT& r) {
  std::vector<RECT> kept;
  for (const RECT& own : rects_) {
    const RECT part = IntersectRects(own, r);
    if (!IsEmptyRect(part)) kept.push_back(part);
  }
  rects_ = std::move(kept);
}

void Region::intersect(const Region& other) {
  // Pieces of two sets of disjoint rectangles are disjoint as well.
  std::vector<RECT> kept;
  for (const RECT& own : rects_) {
    for (const RECT& theirs : other.rects_) {
      const RECT part = IntersectRects(own, theirs);
      if (!IsEmptyRect(part)) kept.push_back(part);
    }
  }
  rects_ = std::move(kept);
}

void Region::offset(int dx, int dy) {
  for (RECT& r : rects_) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
}

}  // namespace host::detail
