// The colours tests read back from the screen, as its pixels hold them
// (0x00RRGGBB; a COLORREF is 0x00BBGGRR): the classic desktop's colours the
// host paints with, and the program's first pen.
#pragma once

#include <cstdint>

namespace testsupport::colours {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0;  // button faces, frames
inline constexpr std::uint32_t kGrey = 0x808080;       // shadows, the grey brush, an inactive title bar
inline constexpr std::uint32_t kDesktop = 0x008080;
inline constexpr std::uint32_t kNavy = 0x000080;   // an active title bar, a selection
inline constexpr std::uint32_t kGreen = 0x00FF00;  // the program's pen 0: previews
// The rubber band inverts what it crosses: on black it shows this.
inline constexpr std::uint32_t kInvertedBlack = 0xFFFFFF;

}  // namespace testsupport::colours
