// The code points the atlas holds: what the program's texts use and what a
// user in a Finnish or European setting can type.
#pragma once

#include <vector>

namespace fontatlas {

// Ascending, each once.
std::vector<char32_t> AtlasCodePoints();

}  // namespace fontatlas
