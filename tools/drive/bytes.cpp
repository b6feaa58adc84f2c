/*
 * Turns a seed into a byte stream, handing out each mixed 64-bit word lowest byte first before
 * making the next.
 */
#include "tools/drive/bytes.h"

namespace drive {

std::uint8_t RandomBytes::next() {
  if (left_ == 0) {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word_ = z ^ (z >> 31);
    left_ = 8;
  }
  const auto byte = static_cast<std::uint8_t>(word_);
  word_ >>= 8;
  --left_;
  return byte;
}

}  // namespace drive
