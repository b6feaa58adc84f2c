#include "host/atlas/writer/code_points.h"

#include <algorithm>

namespace fontatlas {
namespace {

struct Range {
  char32_t first, last;
};

constexpr Range kRanges[] = {
    // Controls can stand in any text, and the font may map them to glyphs
    // of their own; the ones it does not map cost nothing in the atlas.
    {0x0000, 0x001F},
    {0x007F, 0x009F},
    // ASCII, Latin-1 and Latin Extended-A: every Western, Nordic and
    // Central European letter.
    {0x0020, 0x007E},
    {0x00A0, 0x017F},
    // The rest of the Windows Western and Central European code pages, and
    // the Romanian letters with a comma below.
    {0x0192, 0x0192},
    {0x0218, 0x021B},
    {0x02C6, 0x02C7},
    {0x02D8, 0x02DD},
    {0x2122, 0x2122},
    // Dashes, quotes, bullets and the ellipsis; per mille, primes and
    // angle quotes.
    {0x2010, 0x2027},
    {0x2030, 0x203A},
    {0x20AC, 0x20AC},
    {0x2190, 0x2193},
    {0x2212, 0x2212},
    // What a broken UTF-8 text decodes to.
    {0xFFFD, 0xFFFD},
};

}  // namespace

std::vector<char32_t> AtlasCodePoints() {
  std::vector<char32_t> out;
  for (const Range& r : kRanges) {
    for (char32_t c = r.first; c <= r.last; ++c) out.push_back(c);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace fontatlas
