#include "host/window/lesson_source.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "host/replay.h"

namespace host::window {
namespace {

class Lesson : public InputSource, public replay::Context {
 public:
  Lesson(const std::string& text, ScreenGuard* guard, InputSource* next, int width, int height)
      : guard_(guard), next_(next), width_(width), height_(height) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    guard_->Hold();
  }

  bool Produce() override {
    while (at_ < lines_.size()) {
      produced_ = false;
      bool quit = false;
      std::string error;
      // The lesson was checked before the run: a line fails only when the
      // screen it was written for is not there (a place beyond its edge).
      if (!RunLine(lines_[at_], *this, &quit, &error)) {
        std::fprintf(stderr, "lesson: line %zu: %s\n", at_ + 1, error.c_str());
        at_ = lines_.size();
        break;
      }
      ++at_;
      if (produced_) return true;
    }
    // The scene is set: on the run's own screen, whatever comes next takes
    // over, on a shown screen.
    System& s = sys();
    const bool resize = s.screen.width != width_ || s.screen.height != height_;
    if (resize) {
      s.input.push_back(ResizeEvent(width_, height_));
    }
    guard_->LetGo();
    s.source = next_;
    return resize || WaitForInput();
  }

  void Input(const InputEvent& event) override {
    sys().input.push_back(event);
    produced_ = true;
  }

  std::ostream& Out() override { return sink_; }
  bool Shot(const RECT&, const std::string&) override { return false; }

 private:
  ScreenGuard* guard_;
  InputSource* next_;
  int width_, height_;
  std::vector<std::string> lines_;
  size_t at_ = 0;
  bool produced_ = false;
  std::ostringstream sink_;
};

}  // namespace

std::unique_ptr<InputSource> LessonSource(const std::string& text, ScreenGuard* guard, InputSource* next, int width,
                                          int height) {
  return std::make_unique<Lesson>(text, guard, next, width, height);
}

}  // namespace host::window
