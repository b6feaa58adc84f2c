#include "host/gdi/line_walk.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace host::gdi {
namespace {

using Wide = __int128;

Wide FloorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

Wide CeilDiv(Wide a, Wide b) { return -FloorDiv(-a, b); }

// A line in canonical form: u is the major axis, walked upwards from u0;
// at step i (0..n) the minor coordinate is v0 + floor((n + 2 i d) / 2n),
// the nearest pixel with halves rounded up. Because the form depends only
// on the two end points and not on their order, both directions choose the
// same pixels.
struct Line {
  bool xMajor = true;
  std::int64_t u0 = 0, v0 = 0;
  std::int64_t n = 0;                        // > 0
  std::int64_t d = 0;                        // |d| <= n
  std::int64_t firstStep = 0, lastStep = 0;  // the steps drawn, end pixel left out
};

// Canonical, Start and the walks are inlined into their callers, so that
// the Line and the Walk stay in registers. Passed through memory, a struct
// just stored and read back in other widths cannot be forwarded from the
// stores; the read then waits until every pixel store before it has
// reached the cache, a wait for memory on every line once the picture no
// longer fits the cache.
[[gnu::always_inline]] inline Line Canonical(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  Line line;
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  line.xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  std::int64_t u0 = line.xMajor ? x0 : y0, v0 = line.xMajor ? y0 : x0;
  std::int64_t u1 = line.xMajor ? x1 : y1, v1 = line.xMajor ? y1 : x1;
  const bool swapped = u1 < u0;
  if (swapped) {
    std::swap(u0, u1);
    std::swap(v0, v1);
  }
  line.u0 = u0;
  line.v0 = v0;
  line.n = u1 - u0;
  line.d = v1 - v0;
  // The true end pixel is step n, or step 0 when the ends were swapped.
  line.firstStep = swapped ? 1 : 0;
  line.lastStep = swapped ? line.n : line.n - 1;
  return line;
}

// Narrows [first, last] to the steps whose minor coordinate lies in
// [vMin, vMax]; the minor coordinate is monotonic in the step, so the
// bounds are solved for directly.
void ClipMinor(const Line& line, std::int64_t vMin, std::int64_t vMax, Wide& first, Wide& last) {
  const Wide n = line.n;
  const Wide k = static_cast<Wide>(vMin) - line.v0;
  const Wide m = static_cast<Wide>(vMax) - line.v0;
  // minor offset >= k  <=>  2 i d >= 2nk - n;  minor offset <= m  <=>  2 i d <= 2n(m+1) - n - 1
  const Wide low = 2 * n * k - n;
  const Wide high = 2 * n * (m + 1) - n - 1;
  const Wide twoD = 2 * static_cast<Wide>(line.d);
  if (line.d == 0) {
    if (k > 0 || m < 0) last = first - 1;
    return;
  }
  if (line.d > 0) {
    first = std::max(first, CeilDiv(low, twoD));
    last = std::min(last, FloorDiv(high, twoD));
    return;
  }
  first = std::max(first, CeilDiv(high, twoD));
  last = std::min(last, FloorDiv(low, twoD));
}

struct Walk {
  std::int64_t first = 0, count = 0;  // steps to draw
  std::int64_t u = 0, v = 0;          // the first pixel
  std::int64_t acc = 0;               // error term, in [0, 2n)
  std::int64_t twoN = 0, twoAbsD = 0;
  int vSign = 1;
};

// floor(num / den) and the remainder in [0, den), den > 0.
template <typename Int>
void DivideFloor(Int num, Int den, Int& quotient, Int& remainder) {
  quotient = num / den;
  remainder = num % den;
  if (remainder < 0) {
    --quotient;
    remainder += den;
  }
}

[[gnu::always_inline]] inline Walk Start(const Line& line, Wide first, Wide last) {
  Walk w;
  w.first = static_cast<std::int64_t>(first);
  w.count = static_cast<std::int64_t>(last - first + 1);
  std::int64_t q = 0, rem = 0;
  // 64 bits suffice while first * d stays below 2^62; lines on screen and
  // lines clipped near their start never need more. A line that starts at
  // step 0 or 1 (every unclipped one) needs no division at all: with
  // |d| <= n the numerator lies in [-n, 3n], so the quotient is -1, 0 or 1.
  if (w.first <= 1) {
    const std::int64_t num = line.n + 2 * w.first * line.d, den = 2 * line.n;
    q = num < 0 ? -1 : num >= den ? 1 : 0;
    rem = num - q * den;
  } else if (w.first < (std::int64_t{1} << 28)) {
    DivideFloor<std::int64_t>(line.n + 2 * w.first * line.d, 2 * line.n, q, rem);
  } else {
    Wide wq = 0, wrem = 0;
    DivideFloor<Wide>(static_cast<Wide>(line.n) + 2 * first * line.d, 2 * static_cast<Wide>(line.n), wq, wrem);
    q = static_cast<std::int64_t>(wq);
    rem = static_cast<std::int64_t>(wrem);
  }
  w.u = line.u0 + w.first;
  w.v = line.v0 + q;
  w.twoN = 2 * line.n;
  w.vSign = line.d < 0 ? -1 : 1;
  w.twoAbsD = 2 * (line.d < 0 ? -line.d : line.d);
  // Downward lines count their error the other way round so that one
  // comparison serves both signs.
  w.acc = line.d < 0 ? w.twoN - 1 - rem : rem;
  return w;
}

// The count pixels from p on, step apart. A row (step 1) gets a loop of its
// own over consecutive memory, which the compiler can widen.
template <Rop2 op>
void Straight(std::uint32_t* p, std::ptrdiff_t step, std::int64_t count, std::uint32_t pixel) {
  if (step == 1) {
    for (std::int64_t i = 0; i < count; ++i) p[i] = ApplyRop2(op, p[i], pixel);
    return;
  }
  for (std::int64_t i = 0; i < count; ++i, p += step) *p = ApplyRop2(op, *p, pixel);
}

// Pixel by pixel, for short lines and for lines that change their minor
// coordinate on most steps, where runs would be one or two pixels long.
template <Rop2 op>
void WalkSteps(std::uint32_t* p, std::ptrdiff_t uStep, std::ptrdiff_t vStep, Walk w, std::uint32_t pixel) {
  // Steps only between pixels, so the pointer never leaves the picture.
  for (std::int64_t i = 1;; ++i) {
    *p = ApplyRop2(op, *p, pixel);
    if (i == w.count) return;
    w.acc += w.twoAbsD;
    const bool over = w.acc >= w.twoN;
    w.acc -= over ? w.twoN : 0;
    p += over ? uStep + vStep : uStep;
  }
}

// Run by run: the pixels between two changes of the minor coordinate go
// in one straight stretch. With 2n = q * 2|d| + r, every run after the
// first is q or q + 1 pixels long, and the error term at its start alone
// says which; this follows the same error term as WalkSteps, pixel for
// pixel.
template <Rop2 op>
void WalkRuns(std::uint32_t* p, std::ptrdiff_t uStep, std::ptrdiff_t vStep, const Walk& w, std::uint32_t pixel) {
  const std::int64_t a = w.twoAbsD;
  const std::int64_t q = w.twoN / a, r = w.twoN % a;
  // The first run is the rest of the start pixel's row or column.
  std::int64_t run = 1 + (w.twoN - 1 - w.acc) / a;
  std::int64_t acc = w.acc + run * a - w.twoN;
  for (std::int64_t left = w.count;;) {
    if (run >= left) return Straight<op>(p, uStep, left, pixel);
    Straight<op>(p, uStep, run, pixel);
    left -= run;
    p += run * uStep + vStep;
    const bool longer = acc < r;
    run = longer ? q + 1 : q;
    acc += longer ? a - r : -r;
  }
}

// Runs pay two divisions at the start and a little on every run: lines of
// fewer than RUNS_FROM pixels, and lines whose runs would be shorter than
// SHORTEST_RUN pixels, go step by step.
constexpr std::int64_t RUNS_FROM = 16;
constexpr std::int64_t SHORTEST_RUN = 2;

template <Rop2 op>
[[gnu::always_inline]] inline void WalkFast(detail::Framebuffer& target, const Line& line, const Walk& w,
                                            std::uint32_t pixel) {
  const std::ptrdiff_t stride = target.width;
  const std::ptrdiff_t uStep = line.xMajor ? 1 : stride;
  const std::ptrdiff_t vStep = line.xMajor ? stride * w.vSign : w.vSign;
  const std::int64_t x = line.xMajor ? w.u : w.v;
  const std::int64_t y = line.xMajor ? w.v : w.u;
  std::uint32_t* p = target.row(static_cast<int>(y)) + x;
  if (w.twoAbsD == 0) return Straight<op>(p, uStep, w.count, pixel);
  // An exact diagonal changes its minor coordinate on every step.
  if (w.twoAbsD == w.twoN) return Straight<op>(p, uStep + vStep, w.count, pixel);
  if (w.count >= RUNS_FROM && w.twoN >= SHORTEST_RUN * w.twoAbsD) return WalkRuns<op>(p, uStep, vStep, w, pixel);
  WalkSteps<op>(p, uStep, vStep, w, pixel);
}

[[gnu::always_inline]] inline void WalkFastAny(detail::Framebuffer& target, const Line& line, const Walk& w,
                                               std::uint32_t pixel, Rop2 op) {
  switch (op) {
    case Rop2::Black: return WalkFast<Rop2::Black>(target, line, w, pixel);
    case Rop2::Not: return WalkFast<Rop2::Not>(target, line, w, pixel);
    case Rop2::XorPen: return WalkFast<Rop2::XorPen>(target, line, w, pixel);
    case Rop2::Nop: return;
    case Rop2::CopyPen: return WalkFast<Rop2::CopyPen>(target, line, w, pixel);
    case Rop2::White: return WalkFast<Rop2::White>(target, line, w, pixel);
  }
}

// The steps of line inside box (target coordinates, not empty).
void DrawInBox(detail::Framebuffer& target, const Line& line, const RECT& box, std::uint32_t pixel, Rop2 op) {
  const std::int64_t uMin = line.xMajor ? box.left : box.top;
  const std::int64_t uMax = (line.xMajor ? box.right : box.bottom) - 1;
  const std::int64_t vMin = line.xMajor ? box.top : box.left;
  const std::int64_t vMax = (line.xMajor ? box.bottom : box.right) - 1;
  const std::int64_t u1 = line.u0 + line.n, v1 = line.v0 + line.d;
  const std::int64_t vLow = std::min(line.v0, v1), vHigh = std::max(line.v0, v1);
  const bool inside = line.u0 >= uMin && u1 <= uMax && vLow >= vMin && vHigh <= vMax;
  Wide first = line.firstStep, last = line.lastStep;
  if (!inside) {
    if (u1 < uMin || line.u0 > uMax || vHigh < vMin || vLow > vMax) return;
    first = std::max<Wide>(first, static_cast<Wide>(uMin) - line.u0);
    last = std::min<Wide>(last, static_cast<Wide>(uMax) - line.u0);
    if (first > last) return;
    ClipMinor(line, vMin, vMax, first, last);
    if (first > last) return;
  }
  const Walk walk = Start(line, first, last);
  assert(walk.u >= uMin && walk.u + walk.count - 1 <= uMax && "the walk stays inside the clip box");
  WalkFastAny(target, line, walk, pixel, op);
}

template <Rop2 op>
void PolylineInBox(detail::Framebuffer& target, const RECT& box, const POINT* points, int count, POINT origin,
                   std::uint32_t pixel) {
  auto inside = [&box](std::int64_t x, std::int64_t y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
  };
  const std::int64_t ox = origin.x, oy = origin.y;
  std::int64_t x0 = points[0].x + ox, y0 = points[0].y + oy;
  // The walk of a line inside the box is inlined here with the operation
  // known, as DrawLineInBox inlines the one-step line: most lines of a
  // curve are a few pixels long.
  for (int i = 1; i < count; ++i) {
    const std::int64_t x1 = points[i].x + ox, y1 = points[i].y + oy;
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    const bool oneStep = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
    if (oneStep && inside(x0, y0)) {
      if (dx != 0 || dy != 0) {
        std::uint32_t* p = target.row(static_cast<int>(y0)) + x0;
        *p = ApplyRop2(op, *p, pixel);
      }
    } else if (inside(x0, y0) && inside(x1, y1)) {
      const Line line = Canonical(x0, y0, x1, y1);
      WalkFast<op>(target, line, Start(line, line.firstStep, line.lastStep), pixel);
    } else {
      DrawLongerInBox(target, box, x0, y0, x1, y1, pixel, op);
    }
    x0 = x1;
    y0 = y1;
  }
}

// A line with both ends in one rectangle of the clip has all its pixels
// there, and the rectangles do not overlap: it is drawn as on a clip of
// that rectangle alone. Consecutive lines of a curve mostly share one.
template <Rop2 op>
void PolylineInRegion(detail::Framebuffer& target, const detail::Region& clip, const POINT* points, int count,
                      POINT origin, std::uint32_t pixel) {
  const RECT picture{0, 0, target.width, target.height};
  auto holds = [](const RECT& box, std::int64_t x, std::int64_t y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
  };
  RECT box{};  // the part that held the line before
  const std::int64_t ox = origin.x, oy = origin.y;
  std::int64_t x0 = points[0].x + ox, y0 = points[0].y + oy;
  for (int i = 1; i < count; ++i) {
    const std::int64_t x1 = points[i].x + ox, y1 = points[i].y + oy;
    bool inOne = holds(box, x0, y0) && holds(box, x1, y1);
    for (std::size_t k = 0; !inOne && k < clip.rects().size(); ++k) {
      const RECT part = detail::IntersectRects(clip.rects()[k], picture);
      inOne = holds(part, x0, y0) && holds(part, x1, y1);
      if (inOne) box = part;
    }
    if (inOne) {
      DrawLineInBox(target, box, x0, y0, x1, y1, pixel, op);
    } else {
      DrawLine(target, clip, x0, y0, x1, y1, pixel, op);
    }
    x0 = x1;
    y0 = y1;
  }
}

}  // namespace

void DrawPolyline(detail::Framebuffer& target, const detail::Region& clip, const POINT* points, int count, POINT origin,
                  std::uint32_t pixel, Rop2 op) {
  switch (op) {
    case Rop2::Black: return PolylineInRegion<Rop2::Black>(target, clip, points, count, origin, pixel);
    case Rop2::Not: return PolylineInRegion<Rop2::Not>(target, clip, points, count, origin, pixel);
    case Rop2::XorPen: return PolylineInRegion<Rop2::XorPen>(target, clip, points, count, origin, pixel);
    case Rop2::Nop: return;
    case Rop2::CopyPen: return PolylineInRegion<Rop2::CopyPen>(target, clip, points, count, origin, pixel);
    case Rop2::White: return PolylineInRegion<Rop2::White>(target, clip, points, count, origin, pixel);
  }
}

void DrawPolylineInBox(detail::Framebuffer& target, const RECT& box, const POINT* points, int count, POINT origin,
                       std::uint32_t pixel, Rop2 op) {
  switch (op) {
    case Rop2::Black: return PolylineInBox<Rop2::Black>(target, box, points, count, origin, pixel);
    case Rop2::Not: return PolylineInBox<Rop2::Not>(target, box, points, count, origin, pixel);
    case Rop2::XorPen: return PolylineInBox<Rop2::XorPen>(target, box, points, count, origin, pixel);
    case Rop2::Nop: return;
    case Rop2::CopyPen: return PolylineInBox<Rop2::CopyPen>(target, box, points, count, origin, pixel);
    case Rop2::White: return PolylineInBox<Rop2::White>(target, box, points, count, origin, pixel);
  }
}

void DrawLine(detail::Framebuffer& target, const detail::Region& clip, std::int64_t x0, std::int64_t y0,
              std::int64_t x1, std::int64_t y1, std::uint32_t pixel, Rop2 op) {
  if (x0 == x1 && y0 == y1) return;
  const Line line = Canonical(x0, y0, x1, y1);
  const RECT picture{0, 0, target.width, target.height};
  // The rectangles of a region do not overlap, so walking the line once in
  // each of them draws every visible pixel once, as one walk would.
  for (const RECT& part : clip.rects()) {
    const RECT box = detail::IntersectRects(part, picture);
    if (!detail::IsEmptyRect(box)) DrawInBox(target, line, box, pixel, op);
  }
}

void DrawLongerInBox(detail::Framebuffer& target, const RECT& box, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                     std::int64_t y1, std::uint32_t pixel, Rop2 op) {
  if (x0 == x1 && y0 == y1) return;
  const bool inside = x0 >= box.left && x0 < box.right && y0 >= box.top && y0 < box.bottom && x1 >= box.left &&
                      x1 < box.right && y1 >= box.top && y1 < box.bottom;
  if (!inside) {
    if (!detail::IsEmptyRect(box)) DrawInBox(target, Canonical(x0, y0, x1, y1), box, pixel, op);
    return;
  }
  const Line line = Canonical(x0, y0, x1, y1);
  WalkFastAny(target, line, Start(line, line.firstStep, line.lastStep), pixel, op);
}

}  // namespace host::gdi
