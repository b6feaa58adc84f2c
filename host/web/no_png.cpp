// The browser build writes no picture files: the page shows the screen
// itself, and the replay's `shot` has nowhere to put one.
#include "host/detail/framebuffer.h"

namespace host::detail {

bool WriteFramebufferPng(const Framebuffer& picture, const std::string& path) {
  (void)picture;
  (void)path;
  return false;
}

}  // namespace host::detail
