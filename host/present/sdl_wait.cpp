// How the real window waits for input, and how it ends when it must.
//
// SDL_WaitEvent is not used on X: while it waits, SDL wakes itself by
// sending an event to the window through a second connection to the
// display. When the window is destroyed before the display has handled that
// event, the display answers the second connection with an error, and the X
// library's default handler ends the process with status 1 when SDL closes
// that connection at shutdown. Waiting on the display's connection directly
// sends nothing, so closing is clean.
//
// SIGINT and SIGTERM end the program: they write to a pipe the wait also
// watches, so that a blocked wait wakes at once. A broken display
// connection ends the process at once: exit() would run teardown that can
// call into SDL or X again and hang there, deaf to any further signal.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>

#include "host/present/sdl_wait.h"

namespace host::sdl {
namespace {

// Without a display connection or a signal pipe to watch, a wait looks at
// the signals' flag this often.
constexpr int kSignalCheckMs = 100;

constexpr int kSignals[] = {SIGINT, SIGTERM};
static_assert(std::size(kSignals) == Waiter::kSignalCount, "one flag for each signal taken over");

// Shared with the signal handler, which may run on any thread.
volatile sig_atomic_t signalPipe = -1;  // write end; -1 while nobody listens
volatile sig_atomic_t endRequested = 0;

void OnEndSignal(int) {
  int saved = errno;
  endRequested = 1;
  if (signalPipe >= 0 && write(signalPipe, "!", 1) < 0) {
    // A full pipe already wakes the wait.
  }
  errno = saved;
}

// Takes the signal over unless whoever started the program ignores it.
bool Catch(int number) {
  struct sigaction current {};
  if (sigaction(number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return false;
  struct sigaction mine {};
  mine.sa_handler = OnEndSignal;
  sigemptyset(&mine.sa_mask);
  // A second signal, while the program is still ending, ends it at once.
  mine.sa_flags = SA_RESETHAND;
  return sigaction(number, &mine, nullptr) == 0;
}

#if defined(SDL_VIDEO_DRIVER_X11)
using DisplayLostHandler = int (*)(Display*);
using SetDisplayLostHandler = DisplayLostHandler (*)(DisplayLostHandler);

int OnDisplayLost(Display*) {
  static const char kMessage[] = "The connection to the display was lost.\n";
  if (write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) {
    // Nothing more to say it with.
  }
  _exit(1);
}

// Looked up at run time: the X library comes with SDL, and the program
// links none of its own.
SetDisplayLostHandler HandlerSetter() {
  return reinterpret_cast<SetDisplayLostHandler>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"));
}

int DisplayConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}
#endif

// SDL's event filter runs before its renderers see a window event, and the
// software renderer makes its window picture at once at the new size. An
// oversized window is made smaller there, and the event dropped: the
// smaller size comes as an event of its own.
int KeepWithinLargest(void* userdata, SDL_Event* e) {
  if (e->type != SDL_WINDOWEVENT) return 1;
  if (e->window.event != SDL_WINDOWEVENT_SIZE_CHANGED && e->window.event != SDL_WINDOWEVENT_RESIZED) return 1;
  const int largest = *static_cast<const int*>(userdata);
  if (e->window.data1 <= largest && e->window.data2 <= largest) return 1;
  SDL_Window* window = SDL_GetWindowFromID(e->window.windowID);
  if (window == nullptr) return 1;
  SDL_SetWindowMaximumSize(window, largest, largest);
  SDL_SetWindowSize(window, std::min(e->window.data1, largest), std::min(e->window.data2, largest));
  return 0;
}

}  // namespace

void Waiter::Open() {
  Close();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  endRequested = 0;
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) pipe_[0] = pipe_[1] = -1;
  signalPipe = pipe_[1];
  for (size_t i = 0; i < std::size(kSignals); ++i) caught_[i] = Catch(kSignals[i]);
}

void Waiter::Watch(SDL_Window* window, int largestSide) {
  largestSide_ = largestSide;
  if (window != nullptr && largestSide_ > 0) {
    SDL_SetWindowMaximumSize(window, largestSide_, largestSide_);
    SDL_SetEventFilter(KeepWithinLargest, &largestSide_);
    filtering_ = true;
  }
#if defined(SDL_VIDEO_DRIVER_X11)
  display_ = DisplayConnection(window);
  if (display_ >= 0 && HandlerSetter() != nullptr) {
    previousHandler_ = reinterpret_cast<void (*)()>(HandlerSetter()(OnDisplayLost));
    handlerSet_ = true;
  }
#else
  (void)window;
#endif
}

void Waiter::Close() {
  if (filtering_) SDL_SetEventFilter(nullptr, nullptr);
  filtering_ = false;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (handlerSet_) HandlerSetter()(reinterpret_cast<DisplayLostHandler>(previousHandler_));
#endif
  handlerSet_ = false;
  previousHandler_ = nullptr;
  display_ = -1;
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    if (caught_[i]) signal(kSignals[i], SIG_DFL);
    caught_[i] = false;
  }
  signalPipe = -1;
  for (int& fd : pipe_) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

bool Waiter::EndRequested() const { return endRequested != 0; }

void Waiter::Wait() {
  if (EndRequested()) return;
  if (display_ < 0) {
    SDL_WaitEventTimeout(nullptr, kSignalCheckMs);
    return;
  }
  bool piped = pipe_[0] >= 0;
  pollfd watched[2] = {{display_, POLLIN, 0}, {pipe_[0], POLLIN, 0}};
  // Interrupted or not, the caller looks at SDL's queue and the flag again.
  if (poll(watched, piped ? 2 : 1, piped ? -1 : kSignalCheckMs) <= 0) return;
  if (!piped || (watched[1].revents & POLLIN) == 0) return;
  char drained[16];
  while (read(pipe_[0], drained, sizeof drained) > 0) {
  }
}

}  // namespace host::sdl
