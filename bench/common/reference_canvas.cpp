/*
 * Draws areas and segments with plain loops into an array of 32-bit pixels, stored row by row. All
 * drawing ends in fill or line, which leave out whatever lies outside the picture. Pixels are
 * written during the call itself, so finish has nothing to wait for.
 */
#include "common/reference_canvas.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class ReferenceCanvas : public Canvas {
 public:
  ReferenceCanvas(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  void clear(std::uint32_t colour) override { fill(Area{0, 0, width_, height_, colour}); }

  void drawLines(const std::vector<Segment>& lines) override {
    for (const Segment& s : lines) line(s);
  }

  void draw(const Drawing& drawing) override {
    for (const Area& a : drawing.fills) fill(a);
    for (const Segment& s : drawing.lines) line(s);
  }

  void finish() override {}

  // x and y must lie inside the picture, as they index the array directly.
  std::uint32_t pixel(int x, int y) override { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

 private:
  void fill(const Area& a) {
    const int left = a.left < 0 ? 0 : a.left, right = a.right > width_ ? width_ : a.right;
    const int top = a.top < 0 ? 0 : a.top, bottom = a.bottom > height_ ? height_ : a.bottom;
    // A negative width would become a huge size in memset; an empty height just skips the loop.
    if (left >= right) return;
    const std::uint32_t c = a.colour;
    // memset can only repeat one byte: 0 passes, but 0x00FFFFFF does not, since 0xFF repeated is
    // 0xFFFFFFFF.
    const bool bytesAlike = (c & 0xFF) * 0x01010101u == c;
    for (int y = top; y < bottom; ++y) {
      std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_ + left;
      if (bytesAlike) {
        std::memset(row, static_cast<int>(c & 0xFF), static_cast<std::size_t>(right - left) * 4);
        continue;
      }
      for (int x = 0; x < right - left; ++x) row[x] = c;
    }
  }

  // From (x0, y0) up to, not including, (x1, y1), as the host draws.
  void line(const Segment& s) {
    int x = s.x0, y = s.y0;
    const int dx = std::abs(s.x1 - s.x0), dy = -std::abs(s.y1 - s.y0);
    const int sx = s.x0 < s.x1 ? 1 : -1, sy = s.y0 < s.y1 ? 1 : -1;
    // The error term decides after each pixel whether x, y or both step. From (0, 0) to (3, 1) it
    // starts at 3 - 1 = 2 and the line sets (0, 0), (1, 0) and (2, 1). Equal ends set nothing.
    int error = dx + dy;
    while (x != s.x1 || y != s.y1) {
      if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        std::uint32_t& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
        // Inverting flips the 24 colour bits, so the same line drawn twice restores the picture.
        p = s.invert ? p ^ 0xFFFFFF : s.colour;
      }
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x += sx;
      }
      if (twice <= dx) {
        error += dx;
        y += sy;
      }
    }
  }

  int width_, height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace

std::unique_ptr<Canvas> makeReferenceCanvas(int width, int height) {
  return std::make_unique<ReferenceCanvas>(width, height);
}
