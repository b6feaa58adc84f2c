// A 32-bit RGB picture in memory: the pixels of a bitmap or of the screen,
// as the presenters show them and the tests read them.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

// Pixels are 0x00RRGGBB, row by row from the top; stride is width.
struct Framebuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Framebuffer() = default;
  Framebuffer(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void resize(int w, int h, std::uint32_t fill = 0) {
    width = w;
    height = h;
    const size_t count = static_cast<size_t>(w) * h;
    // A screen of another size takes just its own memory: assign would
    // keep the largest screen's for good.
    if (count != pixels.capacity()) {
      std::vector<std::uint32_t>(count, fill).swap(pixels);
      return;
    }
    pixels.assign(count, fill);
  }
  std::uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const std::uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

}  // namespace host

// The host's own code names it as before it was public.
namespace host::detail {
using host::Framebuffer;
}  // namespace host::detail
