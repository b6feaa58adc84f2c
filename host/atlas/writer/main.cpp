// vektra-fontatlas OUT.cpp: writes the dialog fonts, as this build draws
// them, into a C++ source for builds that have no FreeType.
#include <cstdio>
#include <fstream>
#include <string>

#include "host/atlas/writer/atlas_writer.h"
#include "host/atlas/writer/code_points.h"
#include "host/gdi/font_face.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "vektra-fontatlas: %s\n", why.c_str());
  return 1;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the fonts, the packing or the writing fails, and 0
// on success.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vektra-fontatlas OUT.cpp\n");
    return 2;
  }
  const host::gdi::FontFace* regular = host::gdi::DialogFace(false);
  const host::gdi::FontFace* bold = host::gdi::DialogFace(true);
  if (regular == nullptr || bold == nullptr) return Fail("the dialog fonts cannot be loaded");
  const std::vector<char32_t> codePoints = fontatlas::AtlasCodePoints();
  std::string error;
  // The whole text is built before the output is opened, so a font that cannot be packed leaves an
  // existing file as it was.
  const auto atlas = fontatlas::WriteAtlas(*regular, *bold, codePoints, error);
  if (!atlas) return Fail(error);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << atlas->text;
  out.close();
  // Tested after close, which flushes what is still buffered: a failed open, a failed write and a
  // failed flush all end up here.
  if (!out) return Fail(std::string("cannot write ") + argv[1]);
  const fontatlas::AtlasSummary& s = atlas->summary;
  std::printf("vektra-fontatlas: %zu code points asked, %d regular and %d bold glyphs, %zu bytes\n", codePoints.size(),
              s.regularGlyphs, s.boldGlyphs, s.bytes);
  return 0;
}
