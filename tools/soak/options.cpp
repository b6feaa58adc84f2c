/*
 * Reads the command line strictly as pairs of a name and a value into an Options. Each value
 * passes through number, which converts it and checks its lower bound; the first failure ends the
 * parse with a reason. The warm-up is compared with the run length only after the last pair, so
 * the order of the options does not matter.
 */
#include "tools/soak/options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace soak {
namespace {

// The whole text must be a number of at least min: "12x", an empty text and a value too large for
// T are refused, leaving out untouched.
template <typename T>
bool number(std::string_view text, T min, T* out) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min) return false;
  *out = value;
  return true;
}

}  // namespace

bool parseOptions(int argc, const char* const* argv, Options* out, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) {
      *error = "missing value after " + std::string(name);
      return false;
    }
    const std::string_view value = argv[++i];
    bool ok = false;
    if (name == "--events") {
      ok = number(value, 1L, &out->events);
    } else if (name == "--seed") {
      ok = number(value, std::uint64_t{0}, &out->seed);
    } else if (name == "--warmup") {
      ok = number(value, 0L, &out->warmup);
    } else if (name == "--restart-every") {
      ok = number(value, 0L, &out->restartEvery);
    } else if (name == "--hang-seconds") {
      ok = number(value, 1, &out->hangSeconds);
    } else {
      *error = "unknown option " + std::string(name);
      return false;
    }
    if (!ok) {
      *error = "bad value \"" + std::string(value) + "\" for " + std::string(name);
      return false;
    }
  }
  // Still negative means no --warmup was given, as number refuses negatives there: 5000 events get
  // 500, 3000000 get 100000.
  if (out->warmup < 0) out->warmup = std::min(out->events / 10, 100000L);
  if (out->warmup >= out->events) {
    *error = "the warm-up must be shorter than the run";
    return false;
  }
  return true;
}

const char* usage() {
  return "  --events N        user actions in all (1000000)\n"
         "  --seed S          seed of the actions (1)\n"
         "  --warmup W        actions before the reference figures (a tenth of N, at most 100000)\n"
         "  --hang-seconds T  longest wait for the program to take input again (60)\n"
         "  --restart-every R end the program through its own quit after R actions of a run (0: never)\n";
}

}  // namespace soak
