// SDL events to the host's input events. Internal to the SDL presenter.
#pragma once

#include <deque>

#include "host/presenter.h"

union SDL_Event;

namespace host::sdl {

// The largest screen, each side, as --screen and the replay's screen allow.
inline constexpr int kLargestScreen = 8192;

// Appends what e means to out (nothing for events the host does not use).
// A key press takes the text event that follows it from SDL's queue, so
// that the character it types travels with the key.
void TranslateEvent(const SDL_Event& e, int zoom, std::deque<InputEvent>* out);

// A short tone for MessageBeep; silent when there is no sound device.
class Tone {
 public:
  Tone() = default;
  ~Tone();
  Tone(const Tone&) = delete;
  Tone& operator=(const Tone&) = delete;
  void Play();
  void Close();  // before SDL itself is shut down

 private:
  unsigned device_ = 0;
  bool failed_ = false;
};

}  // namespace host::sdl
