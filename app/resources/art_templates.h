// The embedded pixel art turned into the host's bitmap, cursor and icon
// templates, built once on first use and kept for the whole run.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/resources/art_sources.h"
#include "app/resources/pixel_art.h"
#include "host/resources.h"

struct ArtResources {
  ArtResources() = default;
  // A copy would point into its original; a move keeps the elements where they are.
  ArtResources(const ArtResources&) = delete;
  ArtResources& operator=(const ArtResources&) = delete;
  ArtResources(ArtResources&&) = default;
  ArtResources& operator=(ArtResources&&) = default;

  // Deques, so that the entries' pointers stay valid while the tables grow.
  std::deque<host::BitmapTemplate> bitmaps;
  std::deque<host::CursorTemplate> cursors;  // cursors and icons
  std::deque<std::string> names;
  std::vector<host::ResourceEntry> entries;
  // One message per art file that could not be used; such a file registers nothing.
  std::vector<std::string> errors;
};

ArtResources buildArtResources(const std::vector<ArtSource>& sources);

// buildArtResources(embeddedArt()), made once.
const ArtResources& artResources();
