// The whole program in the benchmark's process, on a thread of its own and
// a headless screen (or a real window), driven one step at a time through its replay input.
// A step runs on the program's thread while the program waits for input
// with nothing left to do; it may queue input or ask for painting. The
// program then goes round its own message loop (accelerators, dialog keys,
// dispatch, WM_PAINT), presents the screen and waits again, which ends the
// step. Only one of the two threads runs at any time.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "host/replay.h"

class ProgramDriver {
 public:
  using Task = std::function<void(host::replay::Context&)>;

  // Starts the program on a width x height screen and returns once it
  // waits for input the first time, its screen painted. Not headless: in
  // a real window at zoom 1 on the display DISPLAY names.
  ProgramDriver(int width, int height, bool headless = true);
  // Ends the program as its replay's `quit` does.
  ~ProgramDriver();
  ProgramDriver(const ProgramDriver&) = delete;
  ProgramDriver& operator=(const ProgramDriver&) = delete;

  // Runs task as one step; seconds from the start of the task to the
  // program waiting again after presenting what it drew. A task that
  // queues no input still sends the program round its loop once.
  double step(const Task& task);
  // False once the program has ended (it should not before the driver does).
  bool running() const { return !ended_.load(); }

 private:
  friend struct DriverCommands;
  void send(const char* lines);
  void waitFor(unsigned count);

  int pipe_[2] = {-1, -1};
  std::thread thread_;
  Task task_;
  std::atomic<unsigned> done_{0};
  std::atomic<bool> ended_{false};
  double started_ = 0, finished_ = 0;
  int status_ = 0;
};
