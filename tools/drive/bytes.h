// Where the driver's decoder takes its bytes from: a fuzz input, or a
// seeded generator for long runs. The same bytes always decode to the same
// input, so a finding replays from its bytes alone.
#pragma once

#include <cstddef>
#include <cstdint>

namespace drive {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte; 0 once none is left.
  virtual std::uint8_t next() = 0;
  virtual bool empty() const = 0;
};

// The bytes of a buffer the caller keeps alive.
class SpanBytes : public ByteSource {
 public:
  SpanBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t next() override { return at_ < size_ ? data_[at_++] : 0; }
  bool empty() const override { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// An endless stream from a seed (splitmix64: every seed, even 0, gives a
// good stream).
class RandomBytes : public ByteSource {
 public:
  explicit RandomBytes(std::uint64_t seed) : state_(seed) {}
  std::uint8_t next() override {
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
  bool empty() const override { return false; }

 private:
  std::uint64_t state_;
  std::uint64_t word_ = 0;
  int left_ = 0;  // bytes of word_ not handed out yet
};

}  // namespace drive
