// A screen nobody looks at: the window system draws it all the same, and
// input comes only from what the host queues itself (tests, replays).
#include "host/presenter.h"

namespace host {
namespace {

class HeadlessPresenter : public Presenter {
 public:
  // With nothing to fit, the screen is the one of old: 1024x768.
  bool Open(const ScreenRequest& request, ScreenShape* opened, std::string* error) override {
    (void)error;
    opened->width = request.width > 0 ? request.width : 1024;
    opened->height = request.height > 0 ? request.height : 768;
    opened->zoom = request.zoom > 0 ? request.zoom : 1;
    return true;
  }
  void Present(const detail::Framebuffer& screen, const std::vector<RECT>& changed) override {
    (void)screen;
    (void)changed;
  }
  bool Poll(InputEvent* out) override {
    (void)out;
    return false;
  }
  bool Wait(InputEvent* out) override {
    (void)out;
    return false;
  }
  void SetCursor(const CursorImage& cursor) override { (void)cursor; }
  void ForgetCursor(std::uint64_t serial) override { (void)serial; }
  void SetIcon(const CursorImage& icon) override { (void)icon; }
  void Beep() override {}
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }

 private:
  std::string clipboard_;
};

}  // namespace

std::unique_ptr<Presenter> CreateHeadlessPresenter() { return std::make_unique<HeadlessPresenter>(); }

}  // namespace host
