// Whether anything grows after the warm-up. Handle counts are compared
// within one state of the screen (the same windows open), as the maxima
// seen in it before and after the warm-up: a count may only stay within
// what the warm-up saw in that state. Memory may grow by allocator noise
// only: the heap in use and the resident set after the warm-up stay within
// a stated margin of their maxima in the warm-up. The resident set keeps
// pages that malloc has freed but not given back, so its margin is wider
// (the largest screen alone is 7.3 MiB).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/soak/measure.h"

namespace soak {

// The allowed growth of memory over the warm-up's maximum: the larger of
// a fixed amount and a share of that maximum.
struct MemoryMargin {
  long kib;
  int percent;
};
inline constexpr MemoryMargin HEAP_MARGIN{512, 5};
inline constexpr MemoryMargin RSS_MARGIN{16384, 25};

class Growth {
 public:
  void sample(const std::string& state, const Snapshot& s, bool afterWarmup);
  // One line for everything that grew; memory only when judgeMemory.
  std::vector<std::string> findings(bool judgeMemory) const;
  // The states seen, one line each with the maxima of its counts.
  std::vector<std::string> stateLines() const;
  // The warm-up's and the later maxima of memory, for the report.
  std::string memorySummary() const;

 private:
  struct Maxima {
    std::vector<int> before, after;
  };
  std::map<std::string, Maxima> states_;
  long rssBefore_ = 0, rssAfter_ = 0, heapBefore_ = 0, heapAfter_ = 0;
};

}  // namespace soak
