/*
 * Makes the system cursors and a default application icon as pixel arrays, computed afresh at each
 * call with nothing kept between calls. Pointers with an uneven outline are written as text
 * pictures and turned into pixels by FromArt. The cross and the sizing arrows are drawn as lines
 * on a Canvas, which records only black dots until Outlined adds the white rim and the transparent
 * rest. SystemCursorShape chooses between the two ways by cursor id.
 */
#include "host/window/cursor_shapes.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/messages.h"
#include "host/resources.h"

namespace host::window {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// 'X' black, '.' white, anything else transparent.
Shape FromArt(const std::vector<std::string>& art, int hotX, int hotY) {
  Shape s;
  s.height = static_cast<int>(art.size());
  // The longest row sets the width. Shorter rows stay transparent on their right, so the art can
  // leave out trailing spaces.
  for (const auto& row : art) s.width = std::max(s.width, static_cast<int>(row.size()));
  s.hotX = hotX;
  s.hotY = hotY;
  s.pixels.assign(static_cast<size_t>(s.width) * s.height, CURSOR_TRANSPARENT);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < static_cast<int>(art[y].size()); ++x) {
      char c = art[y][x];
      if (c == 'X') s.pixels[y * s.width + x] = kBlack;
      if (c == '.') s.pixels[y * s.width + x] = kWhite;
    }
  }
  return s;
}

// A black line picture on a square canvas, outlined in white so that it
// shows on dark and light backgrounds alike.
class Canvas {
 public:
  explicit Canvas(int size) : size_(size), black_(static_cast<size_t>(size) * size, false) {}
  void Dot(int x, int y) {
    if (x >= 0 && y >= 0 && x < size_ && y < size_) black_[y * size_ + x] = true;
  }
  void Line(int x0, int y0, int x1, int y1) {
    // Steps along the longer extent, so the line has no gaps: (0, 0) to (4, 2) takes 4 steps and
    // gives y 0, 0, 1, 1, 2. Equal end points give one dot, and the zero test keeps that case from
    // dividing by 0.
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
      Dot(x0 + (steps == 0 ? 0 : (x1 - x0) * i / steps), y0 + (steps == 0 ? 0 : (y1 - y0) * i / steps));
    }
  }
  Shape Outlined() const {
    Shape s;
    s.width = s.height = size_;
    // On the 21-pixel canvas this is (10, 10), where the lines of the cross meet.
    s.hotX = s.hotY = size_ / 2;
    s.pixels.assign(black_.size(), CURSOR_TRANSPARENT);
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        if (black_[y * size_ + x]) {
          s.pixels[y * size_ + x] = kBlack;
          continue;
        }
        if (NearBlack(x, y)) s.pixels[y * size_ + x] = kWhite;
      }
    }
    return s;
  }

 private:
  bool NearBlack(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        int nx = x + dx, ny = y + dy;
        // The bounds test on nx keeps a pixel at the left or right edge from reading the end of a
        // neighbouring row.
        if (nx >= 0 && ny >= 0 && nx < size_ && ny < size_ && black_[ny * size_ + nx]) return true;
      }
    }
    return false;
  }
  int size_;
  std::vector<bool> black_;
};

// A double-headed arrow from (x0, y0) to (x1, y1) on a 21-pixel canvas;
// (hx, hy) is the direction of the heads' sides.
void DoubleArrow(Canvas& c, int x0, int y0, int x1, int y1) {
  c.Line(x0, y0, x1, y1);
  // The sign of each extent, -1, 0 or 1, so that an arrow may run in any of the eight directions:
  // (17, 3) to (3, 17) gives dx -1 and dy 1.
  int dx = (x1 > x0) - (x1 < x0);
  int dy = (y1 > y0) - (y1 < y0);
  // Each line lies i steps in from its tip and reaches i steps to both sides, so the head widens
  // away from the tip. For the arrow from (10, 1) to (10, 19), i = 1 draws (9, 2) to (11, 2) and i
  // = 4 draws (6, 5) to (14, 5).
  for (int i = 1; i <= 4; ++i) {
    // Each head is a small triangle: lines across the shaft near its tips.
    c.Line(x0 + dx * i - dy * i, y0 + dy * i + dx * i, x0 + dx * i + dy * i, y0 + dy * i - dx * i);
    c.Line(x1 - dx * i - dy * i, y1 - dy * i + dx * i, x1 - dx * i + dy * i, y1 - dy * i - dx * i);
  }
}

Shape Arrow() {
  return FromArt(
      {"X", "XX", "X.X", "X..X", "X...X", "X....X", "X.....X", "X......X", "X.......X", "X........X", "X.....XXXXX",
       "X..X..X", "X.X X..X", "XX  X..X", "X    X..X", "     X..X", "      X..X", "      X..X", "       XX"},
      0, 0);
}

Shape UpArrow() {
  return FromArt({"     X", "    X.X", "   X...X", "  X.....X", " X.......X", "XXXX...XXXX", "   X...X", "   X...X",
                  "   X...X", "   X...X", "   X...X", "   X...X", "   X...X", "   XXXXX"},
                 5, 0);
}

Shape IBeam() {
  // The hot spot is on the stem, in column 3, about halfway down.
  return FromArt({"XXX XXX", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X",
                  "   X", "   X", "   X", "XXX XXX"},
                 3, 8);
}

Shape Hourglass() {
  return FromArt({"XXXXXXXXXXX", "X.........X", " X.......X", " X.XXXXX.X", "  X.XXX.X", "   X.X.X", "    X.X",
                  "    X.X", "   X...X", "  X..X..X", " X..XXX..X", " X.XXXXX.X", "X.........X", "XXXXXXXXXXX"},
                 5, 7);
}

// Keep these cases in step with the list in SystemCursorShape: an id passed on from there without
// a case here would come out as a wholly transparent cursor.
Shape Drawn(std::uintptr_t id) {
  Canvas c(21);
  switch (id) {
    case IDC_CROSS_ID:
      c.Line(10, 0, 10, 20);
      c.Line(0, 10, 20, 10);
      break;
    // The tips stay one pixel inside the canvas, which leaves room for the white rim around them.
    case IDC_SIZENS_ID: DoubleArrow(c, 10, 1, 10, 19); break;
    case IDC_SIZEWE_ID: DoubleArrow(c, 1, 10, 19, 10); break;
    case IDC_SIZENWSE_ID: DoubleArrow(c, 3, 3, 17, 17); break;
    case IDC_SIZENESW_ID: DoubleArrow(c, 17, 3, 3, 17); break;
    case IDC_SIZEALL_ID:
      DoubleArrow(c, 10, 1, 10, 19);
      DoubleArrow(c, 1, 10, 19, 10);
      break;
  }
  return c.Outlined();
}

}  // namespace

bool SystemCursorShape(std::uintptr_t id, Shape* out) {
  switch (id) {
    case IDC_ARROW_ID: *out = Arrow(); return true;
    case IDC_UPARROW_ID: *out = UpArrow(); return true;
    case IDC_IBEAM_ID: *out = IBeam(); return true;
    case IDC_WAIT_ID: *out = Hourglass(); return true;
    case IDC_CROSS_ID:
    case IDC_SIZENS_ID:
    case IDC_SIZEWE_ID:
    case IDC_SIZENWSE_ID:
    case IDC_SIZENESW_ID:
    case IDC_SIZEALL_ID: *out = Drawn(id); return true;
  }
  // For an unknown id, out is left as it was.
  return false;
}

Shape ApplicationIconShape() {
  // A little window: black frame, navy caption, white client.
  Shape s;
  s.width = s.height = 32;
  s.pixels.assign(32 * 32, CURSOR_TRANSPARENT);
  for (int y = 2; y < 30; ++y) {
    for (int x = 2; x < 30; ++x) {
      bool edge = x == 2 || y == 2 || x == 29 || y == 29;
      bool caption = y < 9;
      // The frame is tested first and so wins over the caption: row 2 is black, and navy fills
      // rows 3 to 8 between the side edges. The two outermost pixels on each side of the icon stay
      // transparent.
      s.pixels[y * 32 + x] = edge ? kBlack : caption ? 0x000080 : kWhite;
    }
  }
  return s;
}

}  // namespace host::window
