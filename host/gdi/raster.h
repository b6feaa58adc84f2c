// The binary raster operations a pen can draw with.
#pragma once

#include <cstdint>
#include <optional>

namespace host::gdi {

// Values are the host's R2_ numbers.
enum class Rop2 : int {
  Black = 1,
  Not = 6,
  XorPen = 7,
  Nop = 11,
  CopyPen = 13,
  White = 16,
};

std::optional<Rop2> Rop2FromMode(int mode);

// dst and pen are 0x00RRGGBB.
inline std::uint32_t ApplyRop2(Rop2 op, std::uint32_t dst, std::uint32_t pen) {
  switch (op) {
    case Rop2::Black: return 0;
    case Rop2::Not: return ~dst & 0xFFFFFF;
    case Rop2::XorPen: return dst ^ pen;
    case Rop2::Nop: return dst;
    case Rop2::CopyPen: return pen;
    case Rop2::White: return 0xFFFFFF;
  }
  return dst;
}

}  // namespace host::gdi
