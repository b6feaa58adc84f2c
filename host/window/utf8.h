// UTF-8, as far as the window system needs it.
#pragma once

#include <string>

namespace host::window {

// Code points of text; a broken sequence gives U+FFFD for its first byte.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(char32_t codePoint);
// The longest prefix of text of at most maxBytes that does not cut a
// character in two.
size_t Utf8Prefix(const std::string& text, size_t maxBytes);

}  // namespace host::window
