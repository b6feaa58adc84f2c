/*
 * Keeps only the largest values seen, apart for the warm-up and the time after it, and turns them
 * into report lines. Each sample raises the handle maxima of its own screen state and the memory
 * maxima, which all states share. A short peak after the warm-up therefore counts as growth even
 * if the value falls back.
 */
#include "tools/soak/growth.h"

#include <algorithm>

namespace soak {
namespace {

void raise(std::vector<int>& maxima, const std::vector<NamedCount>& counts) {
  // An empty list means nothing was sampled on this side yet. Later calls must bring the counts in
  // the same number and order, since they are matched by index.
  if (maxima.empty()) maxima.assign(counts.size(), 0);
  for (std::size_t i = 0; i < counts.size(); ++i) maxima[i] = std::max(maxima[i], counts[i].value);
}

// With HEAP_MARGIN, 4000 KiB allows 4512, as 5 percent is only 200; 20000 KiB allows 21000.
long allowed(long reference, MemoryMargin margin) {
  return reference + std::max(margin.kib, reference * margin.percent / 100);
}

std::string memoryLine(const char* what, long before, long after, MemoryMargin margin) {
  return std::string(what) + " grew from at most " + std::to_string(before) + " KiB in the warm-up to " +
         std::to_string(after) + " KiB (allowed " + std::to_string(allowed(before, margin)) + " KiB)";
}

}  // namespace

void Growth::sample(const std::string& state, const Snapshot& s, bool afterWarmup) {
  Maxima& m = states_[state];
  raise(afterWarmup ? m.after : m.before, handleCounts(s));
  long& rss = afterWarmup ? rssAfter_ : rssBefore_;
  long& heap = afterWarmup ? heapAfter_ : heapBefore_;
  rss = std::max(rss, s.rssKiB);
  heap = std::max(heap, s.heapKiB);
}

std::vector<std::string> Growth::findings(bool judgeMemory) const {
  std::vector<std::string> out;
  // Only the names are used; the empty snapshot's values are not.
  const std::vector<NamedCount> names = handleCounts(Snapshot{});
  for (const auto& [state, m] : states_) {
    // A state first seen after the warm-up has nothing to be compared with.
    if (m.before.empty() || m.after.empty()) continue;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Handles have no margin: one more than the warm-up's maximum is a finding.
      if (m.after[i] <= m.before[i]) continue;
      out.push_back(std::string(names[i].name) + " grew from " + std::to_string(m.before[i]) + " to " +
                    std::to_string(m.after[i]) + " with the windows " + state);
    }
  }
  if (!judgeMemory) return out;
  if (heapAfter_ > allowed(heapBefore_, HEAP_MARGIN))
    out.push_back(memoryLine("the heap", heapBefore_, heapAfter_, HEAP_MARGIN));
  if (rssAfter_ > allowed(rssBefore_, RSS_MARGIN))
    out.push_back(memoryLine("the RSS", rssBefore_, rssAfter_, RSS_MARGIN));
  return out;
}

std::vector<std::string> Growth::stateLines() const {
  std::vector<std::string> out;
  const std::vector<NamedCount> names = handleCounts(Snapshot{});
  for (const auto& [state, m] : states_) {
    // At least one side is filled, because sample raises one as soon as it creates a state.
    const std::vector<int>& most = m.after.empty() ? m.before : m.after;
    std::string line = state;
    for (std::size_t i = 0; i < names.size(); ++i)
      line += " " + std::string(names[i].name) + " " + std::to_string(most[i]);
    if (m.before.empty()) line += " (first seen after the warm-up)";
    out.push_back(line);
  }
  return out;
}

std::string Growth::memorySummary() const {
  return "heap at most " + std::to_string(heapBefore_) + " KiB in the warm-up, " + std::to_string(heapAfter_) +
         " KiB after it; RSS at most " + std::to_string(rssBefore_) + " KiB, then " + std::to_string(rssAfter_) +
         " KiB";
}

}  // namespace soak
