// Checks pixels of a picture: a PNG (the replay's shots) or an X window
// dump (xwd, the real window's screen).
//
//   vektra-imgcheck FILE [--at DX DY] X Y RRGGBB [X Y RRGGBB ...]
//   vektra-imgcheck FILE [--at DX DY] --same OTHER
//   vektra-imgcheck FILE --not-only RRGGBB [RRGGBB ...]
//   vektra-imgcheck FILE --blocks SCREEN ZOOM [--at DX DY]
//
// --at shifts every point (where the program's screen lies in the dump).
// --same compares every pixel of OTHER with the area of FILE it covers.
// --not-only holds when some pixel has none of the colours given.
// --blocks checks that every pixel of the picture SCREEN (the program's
// screen, as a shot writes it) shows in FILE as an exact ZOOM x ZOOM block.
// Exit status 0 when every pixel has its colour, 1 when one has not, 2 when
// a picture cannot be read.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};

bool ReadPng(const std::string& path, Picture* out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->pixels.resize(static_cast<size_t>(out->width) * out->height);
  for (size_t i = 0; i < out->pixels.size(); ++i) {
    out->pixels[i] = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
  }
  return true;
}

std::uint32_t Big32(const std::vector<unsigned char>& d, size_t at) {
  // Header words are big-endian whatever order the pixels have.
  return (std::uint32_t{d[at]} << 24) | (d[at + 1] << 16) | (d[at + 2] << 8) | d[at + 3];
}

int Shift(std::uint32_t mask) {
  int s = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

// XWD: a header of 25 big-endian words, the window's name, a colour map of
// 12-byte entries, then rows of bytes_per_line bytes, each pixel taking
// bits_per_pixel / 8 bytes (4, or 3 once a program changed the screen's
// visual).
bool ReadXwd(const std::string& path, Picture* out) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 100) return false;
  std::uint32_t headerSize = Big32(d, 0), width = Big32(d, 16), height = Big32(d, 20), byteOrder = Big32(d, 28);
  std::uint32_t bitsPerPixel = Big32(d, 44), bytesPerLine = Big32(d, 48);
  std::uint32_t red = Big32(d, 56), green = Big32(d, 60), blue = Big32(d, 64), colours = Big32(d, 76);
  size_t data = headerSize + static_cast<size_t>(colours) * 12;
  std::uint32_t bytes = bitsPerPixel / 8;
  if ((bytes != 3 && bytes != 4) || bytesPerLine < width * bytes) return false;
  if (d.size() < data + static_cast<size_t>(bytesPerLine) * height) return false;
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->pixels.resize(static_cast<size_t>(width) * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      size_t at = data + static_cast<size_t>(y) * bytesPerLine + x * bytes;
      std::uint32_t p = 0;
      for (std::uint32_t k = 0; k < bytes; ++k) {
        std::uint32_t byte = d[at + (byteOrder == 1 ? k : bytes - 1 - k)];
        p = (p << 8) | byte;
      }
      std::uint32_t r = (p & red) >> Shift(red), g = (p & green) >> Shift(green), b = (p & blue) >> Shift(blue);
      out->pixels[static_cast<size_t>(y) * width + x] = (r << 16) | (g << 8) | b;
    }
  }
  return true;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool Read(const std::string& path, Picture* out) {
  if (EndsWith(path, ".xwd") ? ReadXwd(path, out) : ReadPng(path, out)) return true;
  std::fprintf(stderr, "cannot read the picture %s\n", path.c_str());
  return false;
}

// Every pixel of other against picture at (dx, dy): the count that differ,
// the first few of them named.
int CompareAll(const Picture& picture, const Picture& other, int dx, int dy) {
  if (dx < 0 || dy < 0 || dx + other.width > picture.width || dy + other.height > picture.height) {
    std::printf("the %dx%d picture at %d,%d does not lie inside the %dx%d one\n", other.width, other.height, dx, dy,
                picture.width, picture.height);
    return 1;
  }
  int wrong = 0;
  for (int y = 0; y < other.height; ++y) {
    for (int x = 0; x < other.width; ++x) {
      const std::uint32_t want = other.pixels[static_cast<size_t>(y) * other.width + x];
      const std::uint32_t found = picture.pixels[static_cast<size_t>(y + dy) * picture.width + x + dx];
      if (want == found) continue;
      if (++wrong <= 10) std::printf("%d,%d: expected %06x, found %06x\n", x, y, want, found);
    }
  }
  if (wrong > 0) std::printf("%d pixels differ\n", wrong);
  return wrong;
}

// Tells the first few pixels that differ and how many do.
int Blocks(const Picture& shown, const Picture& screen, int zoom, int dx, int dy) {
  long wrong = 0;
  if (dx + screen.width * zoom > shown.width || dy + screen.height * zoom > shown.height) {
    std::printf("the %dx%d screen at zoom %d does not fit in the %dx%d picture\n", screen.width, screen.height, zoom,
                shown.width, shown.height);
    return 1;
  }
  for (int y = 0; y < screen.height * zoom; ++y) {
    for (int x = 0; x < screen.width * zoom; ++x) {
      const std::uint32_t expected = screen.pixels[static_cast<size_t>(y / zoom) * screen.width + x / zoom];
      const std::uint32_t found = shown.pixels[static_cast<size_t>(y + dy) * shown.width + x + dx];
      if (found == expected) continue;
      if (++wrong <= 5) std::printf("%d,%d: expected %06x, found %06x\n", x + dx, y + dy, expected, found);
    }
  }
  if (wrong > 0) std::printf("%ld pixels differ\n", wrong);
  return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE [--at DX DY] X Y RRGGBB ... | --same OTHER\n", argv[0]);
    return 2;
  }
  Picture picture;
  if (!Read(argv[1], &picture)) return 2;
  if (argc >= 5 && std::string(argv[2]) == "--blocks") {
    Picture screen;
    if (!Read(argv[3], &screen)) return 2;
    const int zoom = std::atoi(argv[4]);
    const bool at = argc >= 8 && std::string(argv[5]) == "--at";
    return Blocks(picture, screen, zoom < 1 ? 1 : zoom, at ? std::atoi(argv[6]) : 0, at ? std::atoi(argv[7]) : 0);
  }
  int i = 2, dx = 0, dy = 0;
  if (i + 2 < argc && std::string(argv[i]) == "--at") {
    dx = std::atoi(argv[i + 1]);
    dy = std::atoi(argv[i + 2]);
    i += 3;
  }
  if (i < argc && std::string(argv[i]) == "--not-only") {
    std::vector<std::uint32_t> only;
    for (++i; i < argc; ++i) only.push_back(static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 16)));
    for (std::uint32_t p : picture.pixels) {
      if (std::find(only.begin(), only.end(), p) == only.end()) return 0;
    }
    std::printf("every pixel has one of the %zu colours given\n", only.size());
    return 1;
  }
  if (i + 1 < argc && std::string(argv[i]) == "--same") {
    Picture other;
    if (!Read(argv[i + 1], &other)) return 2;
    return CompareAll(picture, other, dx, dy) == 0 ? 0 : 1;
  }
  int wrong = 0;
  for (; i + 2 < argc; i += 3) {
    int x = std::atoi(argv[i]) + dx, y = std::atoi(argv[i + 1]) + dy;
    auto expected = static_cast<std::uint32_t>(std::strtoul(argv[i + 2], nullptr, 16));
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
      std::printf("%d,%d lies outside the %dx%d picture\n", x, y, picture.width, picture.height);
      ++wrong;
      continue;
    }
    std::uint32_t found = picture.pixels[static_cast<size_t>(y) * picture.width + x];
    if (found == expected) continue;
    std::printf("%d,%d: expected %06x, found %06x\n", x, y, expected, found);
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
