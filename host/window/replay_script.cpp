// A replay script as the program's input: one line whenever the program
// waits for input with nothing else to do.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "host/replay.h"
#include "host/window/replay_internal.h"
#include "host/window/state.h"

namespace host::replay {
namespace {

class ScriptSource : public Script, public window::InputSource, public Context {
 public:
  ScriptSource(std::unique_ptr<std::istream> owned, std::istream* in) : owned_(std::move(owned)), in_(in) {}

  bool Produce() override {
    if (ended_) return false;
    for (std::string line; std::getline(*in_, line);) {
      ++lineNumber_;
      produced_ = false;
      bool quit = false;
      std::string error;
      if (!RunLine(line, *this, &quit, &error)) {
        std::fprintf(stderr, "replay: line %d: %s\n", lineNumber_, error.c_str());
        failed_ = true;
        ended_ = true;
        return false;
      }
      if (quit) break;
      if (produced_) return true;
    }
    ended_ = true;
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
    int first = lineNumber_ + 1;
    for (std::string line; std::getline(*in_, line);) {
      size_t start = line.find_first_not_of(" \t\r");
      if (start == std::string::npos || line[start] == '#') continue;
      std::fprintf(stderr, "replay: the program ended before the script; lines from %d on are ignored\n", first);
      return;
    }
  }

 private:
  std::unique_ptr<std::istream> owned_;
  std::istream* in_;
  int lineNumber_ = 0;
  bool produced_ = false;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<Script> OpenScript(const std::string& path, std::string* error) {
  if (path == "-") return std::make_unique<ScriptSource>(nullptr, &std::cin);
  auto file = std::make_unique<std::ifstream>(path);
  if (!*file) {
    *error = "cannot read the script \"" + path + "\"";
    return nullptr;
  }
  std::istream* in = file.get();
  return std::make_unique<ScriptSource>(std::move(file), in);
}

window::InputSource* AsInputSource(Script* script) { return dynamic_cast<window::InputSource*>(script); }

}  // namespace host::replay
