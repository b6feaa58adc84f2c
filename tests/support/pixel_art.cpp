/*
 * Compares small pictures with ASCII art and explains the differences, and also turns art into
 * pictures. The MatchesArt overloads settle which pixels and which area are meant and hand over to
 * Compare, which checks the shape first, then every pixel, and on a mismatch builds the text and
 * tries to save a PNG. The legend links characters and colours in both directions. MemoryCanvas
 * holds a DC with a bitmap selected into it and reads the pixels through the bitmap handle, so its
 * checks see what was drawn on the DC.
 */
#include "support/pixel_art.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "host/detail/surface_dc.h"

namespace testsupport {
namespace {

using host::detail::Framebuffer;

// Limits the listing only; Compare goes on counting, so the total in the message is exact.
constexpr int kMaxListedDifferences = 8;

// The longest result, (255,255,255), takes 13 characters and a terminator, well within the buffer.
std::string RgbText(std::uint32_t pixel) {
  char text[32];
  std::snprintf(text, sizeof text, "(%u,%u,%u)", (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  return text;
}

// The legend is an ordered map, so when two characters share a colour the lower one is returned.
// The top byte of the pixel is ignored.
char CharOf(std::uint32_t pixel, const Legend& legend) {
  for (const auto& [c, colour] : legend) {
    if (ToPixel(colour) == (pixel & 0xFFFFFF)) return c;
  }
  return '?';
}

// The right and bottom edges are exclusive, as in the loops of Compare.
std::string AreaText(const host::RECT& a) {
  std::ostringstream out;
  out << "(" << a.left << "," << a.top << ")-(" << a.right << "," << a.bottom << ")";
  return out.str();
}

// A file name that tells which test failed; a second failure in the same
// test gets its own number.
std::string FailurePngPath() {
  const char* dir = std::getenv("VEKTRA_BINARY_DIR");
  // An empty path tells Compare to save no picture.
  if (dir == nullptr || *dir == '\0') return {};
  std::string name = "unknown";
  // There is no current test when a comparison runs outside one; the name then stays "unknown".
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name = std::string(info->test_suite_name()) + "." + info->name();
  }
  // Parameterised tests have slashes in their names, which would be taken for folders:
  // Sizes/Grid.Draws/0 becomes Sizes_Grid.Draws_0.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '/' || c == ' '; }, '_');
  std::filesystem::path folder = std::filesystem::path(dir) / "test-failures";
  // A failure to make the folder is not reported here; Compare reports whether the picture itself
  // could be written.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // Takes the first free number. Files left by earlier runs count too, so an old -1 file makes the
  // next failure of that test -2.
  for (int n = 1;; ++n) {
    std::filesystem::path path = folder / (name + "-" + std::to_string(n) + ".png");
    if (!std::filesystem::exists(path)) return path.string();
  }
}

// Copies without a bounds check, so the area must lie inside the picture; Compare calls this only
// after CheckShape has passed.
Framebuffer Crop(const Framebuffer& picture, const host::RECT& area) {
  Framebuffer out(area.right - area.left, area.bottom - area.top);
  for (int y = 0; y < out.height; ++y) {
    std::copy_n(picture.row(area.top + y) + area.left, out.width, out.row(y));
  }
  return out;
}

std::string SideBySide(const Art& expected, const Art& actual) {
  // The column is at least as wide as the heading "expected", which has 8 letters. For art 4 wide,
  // the heading is followed by 3 spaces and each row by 8 - 4 + 3 = 7, so both right-hand columns
  // line up.
  size_t width = 8;
  for (const auto& line : expected) width = std::max(width, line.size());
  std::ostringstream out;
  out << "expected" << std::string(width - 8 + 3, ' ') << "actual\n";
  size_t rows = std::max(expected.size(), actual.size());
  for (size_t y = 0; y < rows; ++y) {
    // The shorter picture is continued with empty rows, which keeps the index within both.
    std::string left = y < expected.size() ? expected[y] : "";
    std::string right = y < actual.size() ? actual[y] : "";
    out << left << std::string(width - left.size() + 3, ' ') << right << "\n";
  }
  return out.str();
}

::testing::AssertionResult CheckShape(const Framebuffer& picture, const host::RECT& area, const Art& expected,
                                      const Legend& legend) {
  // Checked first so that the width and height below cannot be negative. An empty area, with left
  // equal to right, is accepted.
  if (area.left < 0 || area.top < 0 || area.right > picture.width || area.bottom > picture.height ||
      area.left > area.right || area.top > area.bottom) {
    return ::testing::AssertionFailure() << "area " << AreaText(area) << " is not inside the " << picture.width << "x"
                                         << picture.height << " picture";
  }
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  if (static_cast<int>(expected.size()) != h) {
    return ::testing::AssertionFailure() << "the expected art has " << expected.size() << " rows, the area " << h;
  }
  // Every row is measured, not just the first, because Compare indexes each one by the column of
  // the area.
  for (size_t y = 0; y < expected.size(); ++y) {
    if (static_cast<int>(expected[y].size()) != w) {
      return ::testing::AssertionFailure() << "row " << y << " of the expected art has " << expected[y].size()
                                           << " characters, the area is " << w << " wide";
    }
    for (char c : expected[y]) {
      // Compare looks characters up with legend.at, which throws for an unknown one; catching it
      // here gives a readable failure instead.
      if (!legend.contains(c)) {
        return ::testing::AssertionFailure() << "the expected art uses '" << c << "', which the legend lacks";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Compare(const Framebuffer& picture, const host::RECT& area, const Art& expected,
                                   const Legend& legend, const std::string& what) {
  // Must come before the loops, which index the picture, the art and the legend without further
  // checks.
  if (auto shape = CheckShape(picture, area, expected, legend); !shape) {
    return ::testing::AssertionFailure() << what << ": " << shape.message();
  }
  std::ostringstream differences;
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const std::uint32_t got = picture.row(y)[x] & 0xFFFFFF;
      // Art is indexed relative to the area: with area.left at 10, pixel x 12 is compared with
      // column 2.
      const char want = expected[y - area.top][x - area.left];
      // Colours are compared, not characters, so two legend characters with the same colour are
      // interchangeable in the expected art.
      if (ToPixel(legend.at(want)) == got) continue;
      if (++count <= kMaxListedDifferences) {
        differences << "  (" << x << "," << y << "): expected '" << want << "' " << RgbText(ToPixel(legend.at(want)))
                    << ", got " << RgbText(got) << "\n";
      }
    }
  }
  // An empty area with art of the same shape also ends here, since there was nothing to differ.
  if (count == 0) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << what << ", area " << AreaText(area) << ": " << count << " pixel(s) differ\n"
          << SideBySide(expected, ToArt(picture, area, legend)) << differences.str();
  if (count > kMaxListedDifferences) failure << "  ...\n";
  const std::string path = FailurePngPath();
  if (!path.empty()) {
    // Only the compared area is saved, so the PNG has the same size as the art. A failed write
    // adds a line to the message and does not hide the mismatch.
    if (host::detail::WriteFramebufferPng(Crop(picture, area), path)) {
      failure << "actual picture written to " << path << "\n";
    } else {
      failure << "could not write " << path << "\n";
    }
  }
  return failure;
}

std::string BitmapText(host::HBITMAP bitmap, const Framebuffer& picture) {
  std::ostringstream out;
  out << "bitmap " << bitmap << " (" << picture.width << "x" << picture.height << ")";
  return out.str();
}

host::RECT Whole(const Framebuffer& picture) { return {0, 0, picture.width, picture.height}; }

}  // namespace

const Legend& DefaultLegend() {
  // Built on first use and kept until the program ends, so the reference may serve as a default
  // argument anywhere, even during static initialisation.
  static const Legend legend = {
      {'.', host::RGB(0, 0, 0)},     {'#', host::RGB(255, 255, 255)}, {'g', host::RGB(0, 255, 0)},
      {'r', host::RGB(255, 0, 0)},   {'b', host::RGB(0, 0, 255)},     {'y', host::RGB(255, 255, 0)},
      {'m', host::RGB(255, 0, 255)}, {'c', host::RGB(0, 255, 255)},   {'t', host::RGB(0, 255, 128)},
      {'d', host::RGB(64, 64, 64)},  {'G', host::RGB(128, 128, 128)}, {'l', host::RGB(192, 192, 192)},
      {':', host::RGB(80, 80, 80)},
  };
  return legend;
}

// Red and blue change places between the two forms: RGB(255,128,0) is the COLORREF 0x000080FF and
// becomes the pixel 0x00FF8000.
std::uint32_t ToPixel(host::COLORREF colour) {
  return static_cast<std::uint32_t>(host::GetRValue(colour) << 16 | host::GetGValue(colour) << 8 |
                                    host::GetBValue(colour));
}

// The inverse of ToPixel; whatever is in the pixel's top byte is dropped.
host::COLORREF ToColour(std::uint32_t pixel) {
  return host::RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

::testing::AssertionResult MatchesArt(const Framebuffer& picture, const Art& expected, const Legend& legend) {
  return Compare(picture, Whole(picture), expected, legend, "framebuffer");
}

::testing::AssertionResult MatchesArt(const Framebuffer& picture, const host::RECT& area, const Art& expected,
                                      const Legend& legend) {
  return Compare(picture, area, expected, legend, "framebuffer");
}

::testing::AssertionResult MatchesArt(host::HBITMAP bitmap, const Art& expected, const Legend& legend) {
  const Framebuffer* picture = host::detail::BitmapPixels(bitmap);
  // A null picture becomes a failed assertion with the handle in it, so a wrong handle does not
  // stop the test program.
  if (picture == nullptr) return ::testing::AssertionFailure() << bitmap << " is not a bitmap handle";
  return Compare(*picture, Whole(*picture), expected, legend, BitmapText(bitmap, *picture));
}

::testing::AssertionResult MatchesArt(host::HBITMAP bitmap, const host::RECT& area, const Art& expected,
                                      const Legend& legend) {
  const Framebuffer* picture = host::detail::BitmapPixels(bitmap);
  if (picture == nullptr) return ::testing::AssertionFailure() << bitmap << " is not a bitmap handle";
  return Compare(*picture, area, expected, legend, BitmapText(bitmap, *picture));
}

// The area is not checked here and must lie inside the picture. An empty area gives no rows, or
// rows without characters.
Art ToArt(const Framebuffer& picture, const host::RECT& area, const Legend& legend) {
  Art art;
  for (int y = area.top; y < area.bottom; ++y) {
    std::string line;
    for (int x = area.left; x < area.right; ++x) line += CharOf(picture.row(y)[x], legend);
    art.push_back(line);
  }
  return art;
}

Framebuffer FramebufferFromArt(const Art& art, const Legend& legend) {
  const int h = static_cast<int>(art.size());
  // The first row sets the width, and art without rows gives a 0 x 0 picture.
  const int w = h == 0 ? 0 : static_cast<int>(art[0].size());
  Framebuffer picture(w, h);
  for (int y = 0; y < h; ++y) {
    assert(static_cast<int>(art[y].size()) == w && "every row of the art must be equally wide");
    // A character missing from the legend makes at throw std::out_of_range.
    for (int x = 0; x < w; ++x) picture.row(y)[x] = ToPixel(legend.at(art[y][x]));
  }
  return picture;
}

// The handle is not kept here, so deleting the bitmap is up to the caller.
host::HBITMAP BitmapFromArt(const Art& art, const Legend& legend) {
  Framebuffer picture = FramebufferFromArt(art, legend);
  return host::CreateBitmapFromPixels(picture.width, picture.height, picture.pixels.data());
}

MemoryCanvas::MemoryCanvas(int width, int height, host::COLORREF fill) : width_(width), height_(height) {
  dc_ = host::CreateCompatibleDC(0);
  bitmap_ = host::CreateCompatibleBitmap(dc_, width, height);
  assert(dc_ != 0 && bitmap_ != 0 && "a test canvas needs a DC and a bitmap");
  // The object selected before is remembered because the destructor has to put it back.
  previous_ = host::SelectObject(dc_, bitmap_);
  Fill(fill);
}

MemoryCanvas::~MemoryCanvas() {
  // The order matters: a bitmap must not be deleted while it is selected into a DC, so it is
  // deselected first.
  host::SelectObject(dc_, previous_);
  host::DeleteDC(dc_);
  host::DeleteObject(bitmap_);
}

host::COLORREF MemoryCanvas::At(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "the pixel must be on the canvas");
  return ToColour(pixels().row(y)[x]);
}

// The pixels are looked up by handle on each call, so no pointer to them is stored in the canvas.
const Framebuffer& MemoryCanvas::pixels() const { return *host::detail::BitmapPixels(bitmap_); }

Framebuffer& MemoryCanvas::pixels() { return *host::detail::BitmapPixels(bitmap_); }

void MemoryCanvas::Fill(host::COLORREF colour) {
  auto& p = pixels().pixels;
  std::fill(p.begin(), p.end(), ToPixel(colour));
}

::testing::AssertionResult MemoryCanvas::Matches(const Art& expected, const Legend& legend) const {
  return MatchesArt(bitmap_, expected, legend);
}

}  // namespace testsupport
