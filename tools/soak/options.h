// The soak run's command line.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

struct Options {
  long events = 1000000;  // decoded user actions in all
  std::uint64_t seed = 1;
  long warmup = -1;       // actions before the figures are taken as the reference; -1: a tenth, at most 100,000
  int hangSeconds = 60;   // a program that takes longer than this to wait for input again has stopped answering
  long restartEvery = 0;  // end the program through its quit key or button after this many actions; 0: never
};

// False with a one-line reason in error for a bad or unknown argument.
bool parseOptions(int argc, const char* const* argv, Options* out, std::string* error);
const char* usage();

}  // namespace soak
