// The SDL presenter's wait for input and its ways to end. Internal to the
// SDL presenter.
#pragma once

struct SDL_Window;

namespace host::sdl {

// What a blocked wait for input listens to: the display's connection and
// the signals that ask the program to end (SIGINT, SIGTERM). While it
// watches a display, a broken connection to it ends the process at once,
// and a window the desktop makes larger than the largest screen is given
// back that size before SDL draws at the size asked for: X allows 32767
// pixels a side, and SDL's window picture of that size overflows.
class Waiter {
 public:
  static constexpr int kSignalCount = 2;

  Waiter() = default;
  ~Waiter() { Close(); }
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;

  // Before SDL_Init: takes SIGINT and SIGTERM over from SDL.
  void Open();
  // Once the window exists: watches its display's connection, and keeps
  // the window at most largestSide pixels a side.
  void Watch(SDL_Window* window, int largestSide);
  void Close();  // before SDL itself is shut down

  // Returns when input may have come or a signal asked the program to end;
  // the caller then looks at SDL's queue and EndRequested again.
  void Wait();
  bool EndRequested() const;

 private:
  int pipe_[2] = {-1, -1};  // the signals write to it
  int display_ = -1;        // the display connection's descriptor
  int largestSide_ = 0;     // window pixels
  bool filtering_ = false;
  bool caught_[kSignalCount] = {};
  bool handlerSet_ = false;
  void (*previousHandler_)() = nullptr;  // the X library's, as it was
};

}  // namespace host::sdl
