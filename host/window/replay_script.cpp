// A replay script as the program's input: one line whenever the program
// waits for input with nothing else to do.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <sys/stat.h>

#include "host/detail/utf8.h"
#include "host/replay.h"
#include "host/window/replay_internal.h"
#include "host/window/replay_lines.h"
#include "host/window/state.h"

namespace host::replay {
namespace {

using detail::PrintableOnTerminal;

// A signal that asks the program to end stops the script as well; only a
// waiting presenter would look at it otherwise.
bool EndRequested() {
  const auto& presenter = window::sys().presenter;
  return presenter != nullptr && presenter->EndRequested();
}

class ScriptSource : public Script, public window::InputSource, public Context {
 public:
  ScriptSource(std::unique_ptr<std::istream> owned, std::istream* in) : owned_(std::move(owned)), in_(in), lines_(in) {}

  bool Produce() override {
    if (ended_) return false;
    for (std::string line; !EndRequested();) {
      const ScriptLines::Kind kind = lines_.next(&line);
      if (kind == ScriptLines::Kind::End) break;
      lineNumber_ = lines_.lineNumber();
      if (kind == ScriptLines::Kind::TypedText) {
        window::sys().input.push_back(TextEvent(std::move(line)));
        return true;
      }
      produced_ = false;
      bool quit = false;
      std::string error;
      if (!RunLine(line, *this, &quit, &error)) {
        std::fprintf(stderr, "replay: line %d: %s\n", lineNumber_, PrintableOnTerminal(error).c_str());
        failed_ = true;
        ended_ = true;
        return false;
      }
      if (quit) break;
      if (produced_) return true;
    }
    ended_ = true;
    if (in_->bad()) {
      std::fprintf(stderr, "replay: cannot read the script after line %d\n", lineNumber_);
      failed_ = true;
    } else if (EndRequested()) {
      std::fprintf(stderr, "replay: asked to end after line %d; the rest of the script is ignored\n", lineNumber_);
    }
    return false;
  }

  void Input(const InputEvent& event) override {
    window::sys().input.push_back(event);
    produced_ = true;
  }

  std::ostream& Out() override { return std::cout; }

  bool Failed() const override { return failed_; }

  void WarnIfUnfinished() override {
    if (ended_) return;
    int first = lines_.typing() ? lineNumber_ : lineNumber_ + 1;
    for (std::string line;;) {
      const ScriptLines::Kind kind = lines_.next(&line);
      if (kind == ScriptLines::Kind::End) return;
      size_t start = line.find_first_not_of(" \t\r");
      if (kind == ScriptLines::Kind::Line && (start == std::string::npos || line[start] == '#')) continue;
      std::fprintf(stderr, "replay: the program ended before the script; lines from %d on are ignored\n", first);
      return;
    }
  }

 private:
  std::unique_ptr<std::istream> owned_;
  std::istream* in_;
  ScriptLines lines_;
  int lineNumber_ = 0;
  bool produced_ = false;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<Script> OpenScript(const std::string& path, std::string* error) {
  if (path == "-") return std::make_unique<ScriptSource>(nullptr, &std::cin);
  // A folder opens as a file would, and a file such as /proc/self/mem
  // only fails on reading: the first byte tells. A pipe is not asked,
  // since its first line may come only once the program is on screen.
  struct stat st {};
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || !*file ||
      (S_ISREG(st.st_mode) && (file->peek(), file->bad()))) {
    *error = "cannot read the script \"" + PrintableOnTerminal(path) + "\"";
    return nullptr;
  }
  std::istream* in = file.get();
  return std::make_unique<ScriptSource>(std::move(file), in);
}

window::InputSource* AsInputSource(Script* script) { return dynamic_cast<window::InputSource*>(script); }

}  // namespace host::replay
