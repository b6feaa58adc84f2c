// The SDL presenter's wait for input and its ways to end. Internal to the
// SDL presenter.
#pragma once

struct SDL_Window;

namespace host::sdl {

// What a blocked wait for input listens to: the display's connection and
// the signals that ask the program to end (SIGINT, SIGTERM). While it
// watches a display, a broken connection to it ends the process at once.
class Waiter {
 public:
  static constexpr int kSignalCount = 2;

  Waiter() = default;
  ~Waiter() { Close(); }
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;

  // Before SDL_Init: takes SIGINT and SIGTERM over from SDL.
  void Open();
  // Once the window exists: watches its display's connection.
  void Watch(SDL_Window* window);
  void Close();  // before SDL itself is shut down

  // Returns when input may have come or a signal asked the program to end;
  // the caller then looks at SDL's queue and EndRequested again.
  void Wait();
  bool EndRequested() const;

 private:
  int pipe_[2] = {-1, -1};  // the signals write to it
  int display_ = -1;        // the display connection's descriptor
  bool caught_[kSignalCount] = {};
  bool handlerSet_ = false;
  void (*previousHandler_)() = nullptr;  // the X library's, as it was
};

}  // namespace host::sdl
