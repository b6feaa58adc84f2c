/*
 * A thread looks at the beat count once per period and ends the process when it has not moved;
 * mutex_ guards all that beat and the thread share.
 */
#include "tools/soak/watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace soak {

Watchdog::Watchdog(int seconds) : seconds_(seconds), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  thread_.join();
}

void Watchdog::beat(long action, const std::string& script) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++beats_;
  action_ = action;
  script_ = script;
}

void Watchdog::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  // No count equals -1, so the first look passes even before any beat.
  long seen = -1;
  while (!stopping_) {
    if (beats_ == seen) {
      std::printf("FAIL: the program stopped answering: no wait for input in %d s after action %ld:\n%s\n", seconds_,
                  action_, script_.c_str());
      std::fflush(stdout);
      std::_Exit(3);
    }
    seen = beats_;
    // Only stopping_ cuts the wait short, so with 60 s a hang shows 60 to 120 s after the last
    // beat.
    stopped_.wait_for(lock, std::chrono::seconds(seconds_), [this] { return stopping_; });
  }
}

}  // namespace soak
