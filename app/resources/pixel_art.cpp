// Reader of the text pixel art described in pixel_art.h.
#include "app/resources/pixel_art.h"

#include <array>
#include <charconv>
#include <optional>

#include "host/resources.h"

namespace {

// Art larger than this is a mistake in a file, not a picture.
constexpr int kMaxSide = 1024;

// Parses one art text in a single pass. Reader takes the header, then the palette, then the rows,
// and all three draw from the same Lines cursor, so each step starts where the one before stopped.
// The order is fixed: rows can be checked only once the size and the palette are known. The first
// problem ends the reading with a message that names the art and the line, and the caller then
// gets empty art instead of a half-filled picture.
struct Lines {
  std::string_view text;
  int number = 0;  // of the line last taken, from 1

  // A newline at the very end adds no empty line: "a\nb\n" yields "a" and "b". At the end of the
  // text the number stays put, so an error about something missing names the last line there was.
  bool next(std::string_view& line) {
    if (text.empty()) return false;
    size_t end = text.find('\n');
    line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    return true;
  }
};

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (true) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) return out;
    size_t end = line.find_first_of(" \t", pos);
    if (end == std::string_view::npos) end = line.size();
    out.push_back(line.substr(pos, end - pos));
    pos = end;
  }
}

// The whole word must be a number: "12x" stops before the end and gives none, as do "+5" and a
// value too large for int. A minus sign is read, so callers check the range themselves.
std::optional<int> number(std::string_view word) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

class Reader {
 public:
  explicit Reader(std::string_view text) { lines_.text = text; }

  // Stops at the first step that fails. The results are moved out, so a Reader serves for one run.
  PixelArtResult run() {
    if (readHeader() && readPalette() && readRows()) return {std::move(art_), ""};
    return {PixelArt{}, std::move(error_)};
  }

 private:
  bool fail(const std::string& why) {
    std::string where = art_.name.empty() ? std::string("pixel art") : art_.name;
    error_ = where + ", line " + std::to_string(lines_.number) + ": " + why;
    return false;
  }

  // For the header and palette only. A comment must start in the first column; readRows bypasses
  // this function because "//" could be two pixels there.
  bool nextContentLine(std::string_view& line) {
    while (lines_.next(line)) {
      if (isBlank(line) || line.starts_with("//")) continue;
      return true;
    }
    return false;
  }

  bool readHeader() {
    std::string_view line;
    if (!nextContentLine(line)) return fail("no header line \"NAME WIDTH HEIGHT\"");
    auto w = words(line);
    if (w.size() != 3 && w.size() != 6) return fail("header must be \"NAME WIDTH HEIGHT [hotspot X Y]\"");
    // Set before the size is checked, so that fail can name the art in the messages that follow.
    art_.name = std::string(w[0]);
    auto width = number(w[1]);
    auto height = number(w[2]);
    if (!width || !height || *width <= 0 || *height <= 0 || *width > kMaxSide || *height > kMaxSide)
      return fail("width and height must be whole numbers from 1 to " + std::to_string(kMaxSide));
    art_.width = *width;
    art_.height = *height;
    if (w.size() == 3) return true;
    auto hotX = number(w[4]);
    auto hotY = number(w[5]);
    if (w[3] != "hotspot" || !hotX || !hotY) return fail("header must be \"NAME WIDTH HEIGHT [hotspot X Y]\"");
    // Hot spots count from 0: with a width of 32 the last valid X is 31.
    if (*hotX < 0 || *hotY < 0 || *hotX >= art_.width || *hotY >= art_.height)
      return fail("hot spot lies outside the picture");
    art_.hasHotSpot = true;
    art_.hotX = *hotX;
    art_.hotY = *hotY;
    return true;
  }

  bool readPalette() {
    std::string_view line;
    while (nextContentLine(line)) {
      // An exact match: with a trailing space the line would be taken for a palette entry and
      // refused.
      if (line == "---") return true;
      if (!readPaletteEntry(line)) return false;
    }
    return fail("no line \"---\" before the rows");
  }

  bool readPaletteEntry(std::string_view line) {
    auto w = words(line);
    if (w.size() < 3 || w[1] != "=" || w[0].size() != 1)
      return fail("palette entry must be \"KEY = R G B\" or \"KEY = none\"");
    // Without the cast a byte above 127 could become a negative index where char is signed.
    unsigned char key = static_cast<unsigned char>(w[0][0]);
    if (key <= ' ' || key >= 0x7F) return fail("palette key must be one printable ASCII character");
    if (palette_[key]) return fail(std::string("palette key '") + w[0][0] + "' given twice");
    if (w.size() == 3 && w[2] == "none") {
      palette_[key] = host::CURSOR_TRANSPARENT;
      return true;
    }
    if (w.size() != 5) return fail("palette entry must be \"KEY = R G B\" or \"KEY = none\"");
    std::uint32_t pixel = 0;
    for (int i = 2; i < 5; ++i) {
      auto c = number(w[i]);
      if (!c || *c < 0 || *c > 255) return fail("colour parts must be whole numbers from 0 to 255");
      // Each part pushes the earlier ones up by eight bits: 255 128 0 grows from 0xFF to 0xFF80 to
      // 0xFF8000. The range check keeps a part from spilling into its neighbour.
      pixel = (pixel << 8) | static_cast<std::uint32_t>(*c);
    }
    palette_[key] = pixel;
    return true;
  }

  bool readRows() {
    art_.pixels.reserve(static_cast<size_t>(art_.width) * art_.height);
    std::string_view line;
    for (int row = 0; row < art_.height; ++row) {
      // Rows are taken raw, so a blank line among them counts as a row and fails on its length.
      if (!lines_.next(line))
        return fail("picture has " + std::to_string(row) + " rows, expected " + std::to_string(art_.height));
      if (!readRow(line)) return false;
    }
    // After the last row only blank lines may follow; even a comment is refused.
    while (lines_.next(line)) {
      if (!isBlank(line)) return fail("more rows than the height " + std::to_string(art_.height));
    }
    return true;
  }

  bool readRow(std::string_view line) {
    if (line.size() != static_cast<size_t>(art_.width))
      return fail("row has " + std::to_string(line.size()) + " pixels, expected " + std::to_string(art_.width));
    for (size_t column = 0; column < line.size(); ++column) {
      unsigned char key = static_cast<unsigned char>(line[column]);
      if (!palette_[key])
        return fail("column " + std::to_string(column + 1) + ": unknown palette key '" + line[column] + "'");
      art_.pixels.push_back(*palette_[key]);
    }
    return true;
  }

  Lines lines_;
  PixelArt art_;
  std::string error_;
  // One slot for each byte value. An empty slot means the key was not defined, which a plain 0
  // could not say, since 0 is black.
  std::array<std::optional<std::uint32_t>, 256> palette_{};
};

}  // namespace

PixelArtResult parsePixelArt(std::string_view text) { return Reader(text).run(); }
