// The text pixel art of bitmaps/, cursors/ and icons/, copied into the
// program by the build (embed_art.cmake writes the definition).
#pragma once

#include <vector>

enum class ArtKind { Bitmap, Cursor, Icon };

struct ArtSource {
  ArtKind kind;
  const char* file;  // file name, for messages
  const char* text;
};

// Every art file, sorted by kind and file name.
const std::vector<ArtSource>& embeddedArt();
