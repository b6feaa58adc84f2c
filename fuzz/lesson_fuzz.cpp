// Lessons as a page takes them from an address: the input is a lesson's
// text, checked as --lesson checks it, and when it passes, run line by
// line into a context that keeps its input, which is recorded again.
//
// What must hold: a refused lesson names its line; a lesson that passes
// only gives input (no line quits, shoots or writes), every line of it
// runs, and the recording of its input is itself a lesson that passes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/lesson.h"
#include "host/record.h"
#include "host/replay.h"

namespace {

void check(bool ok, const char* what, const std::string& text) {
  if (ok) return;
  std::fprintf(stderr, "lesson_fuzz: %s in the lesson \"%s\"\n", what, text.c_str());
  std::abort();
}

class Collector : public host::replay::Context {
 public:
  void Input(const host::InputEvent& event) override { events.push_back(event); }
  std::ostream& Out() override { return out; }
  bool Shot(const host::RECT&, const std::string&) override {
    shot = true;
    return true;
  }

  std::vector<host::InputEvent> events;
  std::ostringstream out;
  bool shot = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (!host::replay::CheckLesson(text, &error)) {
    check(error.rfind("line ", 0) == 0, "a refusal names no line", text);
    return 0;
  }
  check(error.empty(), "a lesson that passes has an error", text);
  Collector context;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    bool quit = false;
    std::string lineError;
    check(host::replay::RunLine(line, context, &quit, &lineError), "a line that passed does not run", line);
    check(!quit, "a lesson quits", line);
  }
  check(!context.shot, "a lesson took a shot", text);
  check(context.out.str().empty(), "a lesson wrote output", text);

  std::string recorded;
  host::replay::Recorder recorder([&](const std::string& line) { recorded += line + "\n"; });
  recorder.Header("vektra fuzz", 320, 240, 1);
  for (const host::InputEvent& e : context.events) recorder.Take(e);
  recorder.Finish();
  std::string again;
  check(host::replay::CheckLesson(recorded, &again), "its recording is no lesson", recorded + again);
  return 0;
}
