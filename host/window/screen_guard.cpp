/*
 * Wraps another presenter and steers it with two flags. While held_ is set, Present and Poll do
 * nothing; LetGo clears it and sets showAll_, which widens the next Present to the whole screen,
 * once. Events from Poll and Wait pass the recorder, if there is one, before the caller gets them.
 */
#include "host/window/screen_guard.h"

#include "host/window/state.h"

namespace host::window {

ScreenGuard::ScreenGuard(std::unique_ptr<Presenter> inner, replay::Recorder* recorder)
    : inner_(std::move(inner)), recorder_(recorder) {}

void ScreenGuard::Hold() { held_ = true; }

void ScreenGuard::LetGo() {
  if (!held_) return;
  held_ = false;
  showAll_ = true;
  // Something to present, even if the last line changed nothing.
  System& s = sys();
  s.dirty.push_back(RECT{0, 0, s.screen.width, s.screen.height});
}

bool ScreenGuard::Open(const ScreenRequest& request, ScreenShape* opened, std::string* error) {
  return inner_->Open(request, opened, error);
}

void ScreenGuard::Present(const detail::Framebuffer& screen, const std::vector<RECT>& changed) {
  // The changed areas are dropped here; the full present after LetGo makes up for them.
  if (held_) return;
  if (!showAll_) {
    inner_->Present(screen, changed);
    return;
  }
  showAll_ = false;
  inner_->Present(screen, {RECT{0, 0, screen.width, screen.height}});
}

bool ScreenGuard::Poll(InputEvent* out) {
  if (held_ || !inner_->Poll(out)) return false;
  if (recorder_ != nullptr) recorder_->Take(*out);
  return true;
}

bool ScreenGuard::Wait(InputEvent* out) {
  if (!inner_->Wait(out)) return false;
  if (recorder_ != nullptr) recorder_->Take(*out);
  return true;
}

}  // namespace host::window
