// The host's own side of its pictures.
#pragma once

#include <string>

#include "host/framebuffer.h"

namespace host::detail {

using host::Framebuffer;

// Writes the picture as an 8-bit RGB PNG file; false when it cannot.
bool WriteFramebufferPng(const Framebuffer& picture, const std::string& path);

}  // namespace host::detail
