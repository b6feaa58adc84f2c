// The presenter the window system talks to when a run records the user's
// input or starts with a lesson: it hands every real input event to the
// recorder as it enters, and while a lesson sets up its scene it shows
// nothing and takes no input, so that the user sees the finished scene and
// cannot slip input in between the lesson's lines.
#pragma once

#include <memory>

#include "host/presenter.h"
#include "host/record.h"

namespace host::window {

class ScreenGuard : public Presenter {
 public:
  ScreenGuard(std::unique_ptr<Presenter> inner, replay::Recorder* recorder);

  // Held: nothing is shown and no input is taken. Letting go shows the
  // whole screen at the next present.
  void Hold();
  void LetGo();

  bool Open(const ScreenRequest& request, ScreenShape* opened, std::string* error) override;
  void Present(const detail::Framebuffer& screen, const std::vector<RECT>& changed) override;
  bool Poll(InputEvent* out) override;
  bool Wait(InputEvent* out) override;
  bool EndRequested() override { return inner_->EndRequested(); }
  void SetCursor(const CursorImage& cursor) override { inner_->SetCursor(cursor); }
  void ForgetCursor(std::uint64_t serial) override { inner_->ForgetCursor(serial); }
  void SetIcon(const CursorImage& icon) override { inner_->SetIcon(icon); }
  void Beep() override { inner_->Beep(); }
  std::string ClipboardText() override { return inner_->ClipboardText(); }
  void SetClipboardText(const std::string& text) override { inner_->SetClipboardText(text); }

 private:
  std::unique_ptr<Presenter> inner_;
  replay::Recorder* recorder_;
  bool held_ = false;
  bool showAll_ = false;
};

}  // namespace host::window
