#include <charconv>
#include <cstring>
#include <string>

#include "host/platform.h"

namespace host {
namespace {

constexpr int kMinScreen = 64;
constexpr int kMaxScreen = 8192;
constexpr int kMaxZoom = 8;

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
  if (x == std::string::npos || !Int(text.substr(0, x), &width) || !Int(text.substr(x + 1), &height) ||
      width < kMinScreen || height < kMinScreen || width > kMaxScreen || height > kMaxScreen) {
    *error = "--screen takes WIDTHxHEIGHT, each from 64 to 8192, not \"" + text + "\"";
    return false;
  }
  out->width = width;
  out->height = height;
  return true;
}

bool Zoom(const std::string& text, HostOptions* out, std::string* error) {
  int zoom = 0;
  if (!Int(text, &zoom) || zoom < 1 || zoom > kMaxZoom) {
    *error = "--zoom takes a whole number from 1 to 8, not \"" + text + "\"";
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
  if (!out->record.empty() && !out->replay.empty()) {
    *error = "--record writes down your own input: it cannot go with --replay";
    return false;
  }
  return true;
}

const char* HostOptionsUsage() {
  return "  --headless       run without a window (nothing is shown)\n"
         "  --screen WxH     the size of the screen (1024x768 unless given)\n"
         "  --zoom N         show every pixel N times as large\n"
         "  --replay FILE    play the input written in FILE (- reads standard input)\n"
         "  --lesson NAME    set up the scene of a lesson (--lessons lists them; a\n"
         "                   path names a lesson file), then go on with your input\n"
         "                   or a --replay\n"
         "  --record FILE    write your input to FILE as a script to replay or share\n";
}

}  // namespace host
