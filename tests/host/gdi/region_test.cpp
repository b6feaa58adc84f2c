/*
 * Compares Region, a set of pixels stored as rectangles, with simple per-pixel references. One
 * test runs random operations on a region and a boolean grid side by side, and the others work
 * through a window scene and the empty cases. The shared checker also demands that the stored
 * rectangles neither overlap nor are empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "host/detail/region.h"

namespace {

using host::RECT;
using host::detail::Region;

constexpr int kGrid = 12;

// Left and top belong to the rectangle, right and bottom do not, so {0,0,2,2} holds 4 pixels and
// {3,3,3,9} none.
bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// A region must hold exactly the pixels the reference says, with no pixel
// in two of its rectangles.
void ExpectSame(const Region& region, const std::function<bool(int, int)>& reference) {
  // The scan goes one pixel beyond the grid on every side, to catch rectangles that spill over its
  // edge.
  for (int y = -1; y <= kGrid; ++y) {
    for (int x = -1; x <= kGrid; ++x) {
      int covering = 0;
      for (const RECT& r : region.rects()) covering += Inside(r, x, y);
      ASSERT_LE(covering, 1) << "rectangles overlap at " << x << "," << y;
      ASSERT_EQ(region.contains(x, y), reference(x, y)) << x << "," << y;
      // Membership is tested twice, through contains() and through the rectangle list, so the two
      // cannot drift apart.
      ASSERT_EQ(covering == 1, reference(x, y)) << x << "," << y;
    }
  }
  // An empty rectangle covers no pixel, so the scan above cannot notice one.
  for (const RECT& r : region.rects()) ASSERT_FALSE(host::detail::IsEmptyRect(r));
}

RECT RandomRect(std::mt19937& random) {
  std::uniform_int_distribution<int> c(0, kGrid);
  // Sorting the coordinates rules out inverted rectangles, but two equal values still give an
  // empty one, so empty operands are exercised too. The value 12 is allowed because it can be an
  // exclusive edge.
  int a = c(random), b = c(random), d = c(random), e = c(random);
  return {std::min(a, b), std::min(d, e), std::max(a, b), std::max(d, e)};
}

// Random sequences of unite/subtract/intersect against a pixel set.
TEST(Region, OperationsAgreeWithAPixelSet) {
  // The fixed seed makes a failure repeatable.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    Region region;
    std::vector<std::vector<bool>> set(kGrid, std::vector<bool>(kGrid, false));
    for (int step = 0; step < 8; ++step) {
      const RECT r = RandomRect(random);
      const int op = static_cast<int>(random() % 3);
      if (op == 0) region.unite(r);
      if (op == 1) region.subtract(r);
      if (op == 2) region.intersect(r);
      for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
          const bool in = Inside(r, x, y);
          set[y][x] = op == 0 ? (set[y][x] || in) : op == 1 ? (set[y][x] && !in) : (set[y][x] && in);
        }
      }
      // The checker also asks about -1 and 12, which would index outside the grid, so the bounds
      // are tested first.
      ExpectSame(region, [&](int x, int y) { return x >= 0 && y >= 0 && x < kGrid && y < kGrid && set[y][x]; });
      // A fatal assertion only leaves ExpectSame, so the test has to stop itself here.
      if (HasFatalFailure()) return;
    }
  }
}

TEST(Region, WindowMinusTheWindowsAboveIt) {
  Region visible(RECT{0, 0, 10, 8});
  visible.subtract({2, 2, 5, 5});    // a window inside
  visible.subtract({8, -3, 20, 3});  // one over the top-right corner
  Region other(RECT{4, 0, 12, 12});
  visible.intersect(other);
  visible.offset(1, -1);
  ExpectSame(visible, [](int x, int y) {
    // Undoes the offset, so the shape can be described in the coordinates used before the move.
    const int ox = x - 1, oy = y + 1;
    const bool window = ox >= 4 && ox < 10 && oy >= 0 && oy < 8;
    const bool hole = (ox >= 2 && ox < 5 && oy >= 2 && oy < 5) || (ox >= 8 && oy < 3);
    return window && !hole;
  });
  // The intersection leaves x 4 to 10 and y 0 to 8, and the offset (1,-1) turns that into 5 to 11
  // and -1 to 7. The holes do not reach across a whole side, so they do not shrink the bounds.
  EXPECT_EQ(visible.bounds(), (RECT{5, -1, 11, 7}));
}

TEST(Region, EmptyRectanglesAndEmptyRegions) {
  Region region(RECT{3, 3, 3, 9});
  EXPECT_TRUE(region.empty());
  EXPECT_EQ(region.bounds(), (RECT{0, 0, 0, 0}));
  // Right 4 is less than left 5, and an inverted rectangle counts as empty.
  region.unite({5, 5, 4, 9});
  EXPECT_TRUE(region.empty());
  region.unite({0, 0, 2, 2});
  region.subtract({0, 0, 2, 2});
  EXPECT_TRUE(region.empty());
  EXPECT_EQ(host::detail::IntersectRects({0, 0, 2, 2}, {2, 0, 4, 2}), (RECT{0, 0, 0, 0}))
      << "touching is not overlapping";
  // The empty operand is ignored; taking its corner into account would give {0,0,2,2}.
  EXPECT_EQ(host::detail::UnionRects({0, 0, 0, 0}, {1, 1, 2, 2}), (RECT{1, 1, 2, 2}));
}

}  // namespace
