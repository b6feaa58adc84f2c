/*
 * Turns the command line into a HostOptions, or into one message saying what is wrong with it.
 * ParseHostOptions walks the arguments from left to right and stops at the first bad one; options
 * read before it stay stored in out, so out may be half filled after a false return. The helpers
 * for a size and a zoom check the whole text before they store anything there.
 */
#include <charconv>
#include <cstring>
#include <string>

#include "host/platform.h"
#include "host/present/screen_fit.h"

namespace host {
namespace {

using present::kMaxScreen;
using present::kMinScreen;
constexpr double kMinZoom = 1;
constexpr double kMaxZoom = 8;

// from_chars skips no blanks and accepts no plus sign, and the test of end refuses leftovers:
// "640px" stops at the p and fails. Empty text and numbers too big for an int fail through ec.
bool Int(const std::string& text, int* out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  *out = value;
  return true;
}

bool ScreenSize(const std::string& text, HostOptions* out, std::string* error) {
  size_t x = text.find_first_of("xX");
  int width = 0, height = 0;
  // The npos test must come first: x + 1 would wrap to 0 and read the whole text as the height.
  // "800x600x2" leaves "600x2" for the height, which Int refuses.
  if (x == std::string::npos || !Int(text.substr(0, x), &width) || !Int(text.substr(x + 1), &height) ||
      width < kMinScreen || height < kMinScreen || width > kMaxScreen || height > kMaxScreen) {
    *error = "--screen takes WIDTHxHEIGHT, each from 64 to 8192, not \"" + text + "\"";
    return false;
  }
  out->width = width;
  out->height = height;
  return true;
}

// Digits with at most one decimal point among or after them: 2, 1.5, 1.25.
// Read by hand: the decimal point must not follow the user's locale.
bool Decimal(const std::string& text, double* out) {
  // The digits as one whole number, divided once: 1.75 is 175 / 100.
  long long digits = 0, scale = 1;
  bool point = false, any = false;
  // Twelve characters keep digits below 10^12 and scale at 10^10 or less, so neither can overflow.
  if (text.size() > 12) return false;
  for (char c : text) {
    // A point before the first digit, or a second point, falls through to the digit test and is
    // refused: .5 and 1.2.3 both fail.
    if (c == '.' && !point && any) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    any = true;
    digits = digits * 10 + (c - '0');
    if (point) scale *= 10;
  }
  *out = static_cast<double>(digits) / static_cast<double>(scale);
  // Testing any first keeps back() off an empty string. A trailing point, as in "2.", is refused.
  return any && text.back() != '.';
}

// Whole zooms are exact; others (such as 1.5) are drawn slightly soft.
bool Zoom(const std::string& text, HostOptions* out, std::string* error) {
  double zoom = 0;
  if (!Decimal(text, &zoom) || !(zoom >= kMinZoom && zoom <= kMaxZoom)) {
    *error = "--zoom takes a number from 1 to 8 (such as 2 or 1.5), not \"" + text + "\"";
    return false;
  }
  out->zoom = zoom;
  return true;
}

}  // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions* out, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasValue = false;
    // Only the first = splits, so --replay=a=b gives the value a=b.
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasValue = true;
    }
    if (arg == "--headless" && !hasValue) {
      out->headless = true;
      continue;
    }
    bool takesValue =
        arg == "--screen" || arg == "--zoom" || arg == "--replay" || arg == "--lesson" || arg == "--record";
    if (!takesValue) {
      *error = "unknown option \"" + std::string(argv[i]) + "\"";
      return false;
    }
    // "--zoom=" counts as having a value, though an empty one, so it does not take the next
    // argument.
    if (!hasValue) {
      if (i + 1 >= argc) {
        *error = arg + " needs a value";
        return false;
      }
      value = argv[++i];
    }
    if (arg == "--screen" && !ScreenSize(value, out, error)) return false;
    if (arg == "--zoom" && !Zoom(value, out, error)) return false;
    if (arg == "--replay") {
      if (value.empty()) {
        *error = "--replay needs a file name (or - for standard input)";
        return false;
      }
      out->replay = value;
    }
    if ((arg == "--lesson" || arg == "--record") && value.empty()) {
      *error = arg + " needs a value";
      return false;
    }
    if (arg == "--lesson") out->lesson = value;
    if (arg == "--record") out->record = value;
  }
  // Tested after the loop, so the order of the two options does not matter. An empty string means
  // not given.
  if (!out->record.empty() && !out->replay.empty()) {
    *error = "--record writes down your own input: it cannot go with --replay";
    return false;
  }
  return true;
}

const char* HostOptionsUsage() {
  return "  --headless       run without a window (nothing is shown)\n"
         "  --screen WxH     the size of the screen (unless given: as the display allows,\n"
         "                   1024x768 with --headless)\n"
         "  --zoom N         show every pixel N times as large, such as 2 or 1.5 (unless\n"
         "                   given: as large as the display allows)\n"
         "  --replay FILE    play the input written in FILE (- reads standard input)\n"
         "  --lesson NAME    set up the scene of a lesson (--lessons lists them; a\n"
         "                   path names a lesson file), then go on with your input\n"
         "                   or a --replay\n"
         "  --record FILE    write your input to FILE as a script to replay or share\n";
}

}  // namespace host
