/*
 * Makes a repeatable set of line segments of mixed direction and length, taking the seven kinds in
 * turn. For each segment mixedLines gets a direction and then a start that keeps both ends inside
 * the picture. Both come from one generator with a fixed seed, so the same width, height and count
 * give the same lines, and an extra draw anywhere changes the numbers that follow it.
 */
#include <algorithm>
#include <cstdlib>

#include "common/segments.h"

namespace {

// splitmix64: the standard library's distributions may differ between
// implementations, and the set must not.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // in [low, high]
  int between(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1)); }
  int sign() { return (next() & 1) != 0 ? 1 : -1; }

 private:
  std::uint64_t state_;
};

// Count is the number of kinds and not a kind itself; the remainder in mixedLines never reaches
// it.
enum class Kind { Short, Long, Horizontal, Vertical, Diagonal, Steep, Shallow, Count };

// A direction (dx, dy) of the kind, not yet fitted into the picture.
void direction(Kind kind, Random& r, int width, int height, int& dx, int& dy) {
  // A diagonal goes equally far both ways, so the shorter side limits it.
  const int longest = std::min(width, height) - 1;
  switch (kind) {
    case Kind::Short:
      dx = r.between(-12, 12);
      dy = r.between(-12, 12);
      return;
    case Kind::Long:
      dx = r.sign() * r.between(width / 3, width - 1);
      dy = r.sign() * r.between(0, height - 1);
      return;
    case Kind::Horizontal:
      dx = r.sign() * r.between(1, width - 1);
      dy = 0;
      return;
    case Kind::Vertical:
      dx = 0;
      dy = r.sign() * r.between(1, height - 1);
      return;
    case Kind::Diagonal: {
      const int n = r.between(1, longest);
      dx = r.sign() * n;
      dy = r.sign() * n;
      return;
    }
    case Kind::Steep:
      // dy comes first because it limits dx: with dy = -90, dx lies between -30 and 30.
      dy = r.sign() * r.between(height / 4, height - 1);
      dx = r.sign() * r.between(0, std::abs(dy) / 3);
      return;
    case Kind::Shallow:
      dx = r.sign() * r.between(width / 4, width - 1);
      dy = r.sign() * r.between(0, std::abs(dx) / 3);
      return;
    case Kind::Count: break;
  }
  dx = dy = 1;
}

}  // namespace

std::vector<Segment> mixedLines(int width, int height, int count) {
  Random r(0x5EEDu);
  std::vector<Segment> lines;
  lines.reserve(static_cast<std::size_t>(count));
  const int kinds = static_cast<int>(Kind::Count);
  for (int i = 0; i < count; ++i) {
    int dx = 0, dy = 0;
    direction(static_cast<Kind>(i % kinds), r, width, height, dx, dy);
    // A short direction can come out as (0, 0), which would be no line at all.
    if (dx == 0 && dy == 0) dx = 1;
    // The start is chosen so that the whole line lies inside the picture.
    Segment s;
    // With width 100 and dx = -30 the start lies in 30..99 and the end in 0..69; with dx = 30 it
    // is the other way round.
    s.x0 = r.between(std::max(0, -dx), std::min(width - 1, width - 1 - dx));
    s.y0 = r.between(std::max(0, -dy), std::min(height - 1, height - 1 - dy));
    s.x1 = s.x0 + dx;
    s.y1 = s.y0 + dy;
    lines.push_back(s);
  }
  return lines;
}
