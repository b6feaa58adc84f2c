// The pictures of the system's cursors and of its application icon.
#pragma once

#include <cstdint>
#include <vector>

namespace host::window {

struct Shape {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<std::uint32_t> pixels;  // 0xFF000000 marks transparent pixels
};

// id: one of the IDC_*_ID values; false for an unknown one.
bool SystemCursorShape(std::uintptr_t id, Shape* out);
Shape ApplicationIconShape();

}  // namespace host::window
