#include <algorithm>
#include <cstdlib>

#include "common/canvas.h"

namespace {

// Every engine draws a one-pixel line within a pixel of the true line, so
// the pixels it sets lie in a band a few pixels wide around it, and a few
// pixels beyond either end at most.
constexpr int BAND = 3;

std::int64_t countAround(Canvas& canvas, const Segment& s, int width, int height) {
  const int dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int length = xMajor ? std::abs(dx) : std::abs(dy);
  const int uStart = xMajor ? std::min(s.x0, s.x1) : std::min(s.y0, s.y1);
  const int uLimit = xMajor ? width : height;
  const int vLimit = xMajor ? height : width;
  std::int64_t n = 0;
  for (int u = std::max(0, uStart - BAND); u <= std::min(uLimit - 1, uStart + length + BAND); ++u) {
    // The true line's minor coordinate at u, clamped to the line's ends.
    const int along = std::clamp(u - (xMajor ? std::min(s.x0, s.x1) : std::min(s.y0, s.y1)), 0, length);
    const bool fromFirst = xMajor ? s.x0 <= s.x1 : s.y0 <= s.y1;
    const int v0 = xMajor ? (fromFirst ? s.y0 : s.y1) : (fromFirst ? s.x0 : s.x1);
    const int dv = xMajor ? (fromFirst ? dy : -dy) : (fromFirst ? dx : -dx);
    const int v = length == 0 ? v0 : v0 + static_cast<int>(static_cast<long long>(dv) * along / length);
    for (int w = std::max(0, v - BAND); w <= std::min(vLimit - 1, v + BAND); ++w) {
      const std::uint32_t p = xMajor ? canvas.pixel(u, w) : canvas.pixel(w, u);
      n += (p & 0xFFFFFF) != 0 ? 1 : 0;
    }
  }
  return n;
}

}  // namespace

std::int64_t countPixels(CanvasMaker maker, int width, int height, const std::vector<Segment>& lines) {
  std::unique_ptr<Canvas> canvas = maker(width, height);
  canvas->clear(0);
  std::int64_t total = 0;
  for (const Segment& s : lines) {
    Segment shown = s;
    if (!shown.invert) shown.colour = 0xFFFFFF;
    canvas->drawLines({shown});
    canvas->finish();
    total += countAround(*canvas, s, width, height);
    // Black again around it; drawing it once more would not do for a peer
    // whose stand-in for inverting does not undo itself.
    Drawing clear;
    clear.fills.push_back(Area{std::max(0, std::min(s.x0, s.x1) - BAND), std::max(0, std::min(s.y0, s.y1) - BAND),
                               std::min(width, std::max(s.x0, s.x1) + BAND + 1),
                               std::min(height, std::max(s.y0, s.y1) + BAND + 1), 0});
    canvas->draw(clear);
    canvas->finish();
  }
  return total;
}
