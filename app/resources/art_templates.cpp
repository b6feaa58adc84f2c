// Turns art files into resource entries, checking what each kind needs.
#include "app/resources/art_templates.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string_view>

using namespace host;

namespace {

// Converts art texts into templates the host can look up by name. buildArtResources parses a
// source, checks its name against the file name without folder and ending, lets kindProblem apply
// the rules of its kind, and has add store the pixels and a resource entry. A source that fails a
// step leaves a message in errors and the loop goes on, so one bad file does not cost the others.
// artResources does this once and keeps the result, which the entries point into.
std::string fileStem(std::string_view file) {
  size_t slash = file.find_last_of('/');
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  return std::string(file.substr(0, file.find('.')));
}

bool hasTransparent(const PixelArt& art) {
  return std::find(art.pixels.begin(), art.pixels.end(), CURSOR_TRANSPARENT) != art.pixels.end();
}

// Empty when the art suits its kind; otherwise why not.
std::string kindProblem(ArtKind kind, const PixelArt& art) {
  switch (kind) {
    case ArtKind::Bitmap:
      if (art.hasHotSpot) return "a bitmap has no hot spot";
      if (hasTransparent(art)) return "a bitmap has no transparent pixels";
      return "";
    case ArtKind::Cursor:
      if (!art.hasHotSpot) return "a cursor needs \"hotspot X Y\" in its header";
      return "";
    case ArtKind::Icon: return "";
  }
  return "unknown kind of art";
}

void add(ArtResources& out, const ArtSource& source, PixelArt art) {
  out.names.push_back(art.name);
  // The entry keeps this pointer, so it is taken from the stored string and not from art.name,
  // which ends with this call.
  const char* name = out.names.back().c_str();
  if (source.kind == ArtKind::Bitmap) {
    out.bitmaps.push_back({art.width, art.height, std::move(art.pixels)});
    out.entries.push_back({RT_BITMAP, name, &out.bitmaps.back()});
    return;
  }
  out.cursors.push_back({art.width, art.height, art.hotX, art.hotY, std::move(art.pixels)});
  out.entries.push_back({source.kind == ArtKind::Cursor ? RT_CURSOR : RT_ICON, name, &out.cursors.back()});
}

}  // namespace

ArtResources buildArtResources(const std::vector<ArtSource>& sources) {
  ArtResources out;
  for (const ArtSource& source : sources) {
    PixelArtResult parsed = parsePixelArt(source.text);
    std::string problem = parsed.error;
    // Compared only after a successful parse, since a failed one returns art without a name. For
    // "cursors/pen.txt" the name must be "pen".
    if (problem.empty() && parsed.art.name != fileStem(source.file))
      problem = "the name " + parsed.art.name + " differs from the file name";
    if (problem.empty()) problem = kindProblem(source.kind, parsed.art);
    if (!problem.empty()) {
      out.errors.push_back(std::string(source.file) + ": " + problem);
      continue;
    }
    add(out, source, std::move(parsed.art));
  }
  return out;
}

const ArtResources& artResources() {
  static const ArtResources resources = [] {
    ArtResources built = buildArtResources(embeddedArt());
    for (const std::string& error : built.errors) std::fprintf(stderr, "vektra: art not used: %s\n", error.c_str());
    // With NDEBUG the assert is gone and the program runs on without the failed art; the messages
    // on stderr remain.
    assert(built.errors.empty() && "every art file of the program must be readable");
    return built;
  }();
  return resources;
}
