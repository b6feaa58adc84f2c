// Reading UTF-8 text one code point at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace host::gdi {

// The code point at text[at], advancing at past it. A malformed sequence
// reads as U+FFFD and consumes one byte, so every byte is visited.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace host::gdi
