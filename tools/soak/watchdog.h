// Ends the soak run when the program stops answering: when it has not
// waited for input again within the given time, it is stuck in a loop of
// its own (or blocked), and the run stops with a message and status 3.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace soak {

class Watchdog {
 public:
  explicit Watchdog(int seconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // The program waits for input now; action is the count of actions so far
  // and script the last one, named in the message.
  void beat(long action, const std::string& script);

 private:
  void watch();

  const int seconds_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  long beats_ = 0;
  long action_ = 0;
  std::string script_;
  std::thread thread_;
};

}  // namespace soak
