#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/lesson.h"
#include "host/platform.h"
#include "host/presenter.h"
#include "host/record.h"
#include "host/window/lesson_source.h"
#include "host/window/replay_internal.h"
#include "host/window/screen_guard.h"
#include "host/window/state.h"

namespace host {
namespace {

std::unique_ptr<Presenter> RealScreen() {
#if defined(__EMSCRIPTEN__)
  return CreateWebPresenter();
#else
  return CreateSdlPresenter();
#endif
}

// Where the input of this run is written down: a file the user named,
// each line on disk as soon as it is known; in the browser, the page's
// memory, from which the page makes a link.
class RecordingSink {
 public:
  ~RecordingSink() {
    if (file_ != nullptr) std::fclose(file_);
  }

  bool OpenFile(const std::string& path, std::string* error) {
    file_ = std::fopen(path.c_str(), "w");
    if (file_ != nullptr) return true;
    *error = "record: cannot write \"" + path + "\": " + std::strerror(errno);
    return false;
  }

  void Line(const std::string& line) {
    if (file_ == nullptr) {
      memory_ += line;
      memory_ += '\n';
      return;
    }
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
  }

  const std::string& Memory() const { return memory_; }

 private:
  std::FILE* file_ = nullptr;
  std::string memory_;
};

struct Recording {
  RecordingSink sink;
  replay::Recorder recorder{[this](const std::string& line) { sink.Line(line); }};
};

Recording*& CurrentRecording() {
  static Recording* current = nullptr;
  return current;
}

}  // namespace

namespace replay {

std::string RecordedSoFar() {
  Recording* r = CurrentRecording();
  if (r == nullptr) return {};
  std::string pending = r->recorder.Pending();
  return pending.empty() ? r->sink.Memory() : r->sink.Memory() + pending + "\n";
}

}  // namespace replay

int RunHost(const HostOptions& options, HostProgram program) {
  std::string error;
  std::string lesson;
  if (!options.lesson.empty()) {
    if (!replay::LoadLesson(options.lesson, &lesson, &error) || !replay::CheckLesson(lesson, &error)) {
      std::fprintf(stderr, "lesson: %s\n", error.c_str());
      return 2;
    }
  }
  std::unique_ptr<Recording> recording;
#if defined(__EMSCRIPTEN__)
  // The page can always make a link of what was done so far.
  recording = std::make_unique<Recording>();
#endif
  if (!options.record.empty()) {
    recording = std::make_unique<Recording>();
    if (!recording->sink.OpenFile(options.record, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  std::unique_ptr<replay::Script> script;
  if (!options.replay.empty()) {
    script = replay::OpenScript(options.replay, &error);
    if (script == nullptr) {
      std::fprintf(stderr, "replay: %s\n", error.c_str());
      return 2;
    }
  }
  std::unique_ptr<Presenter> screen = options.headless ? CreateHeadlessPresenter() : RealScreen();
  auto guarded = std::make_unique<window::ScreenGuard>(std::move(screen), recording ? &recording->recorder : nullptr);
  window::ScreenGuard* guard = guarded.get();
  if (!guard->Open(options.width, options.height, options.zoom, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (recording) {
    recording->recorder.Header(options.program.empty() ? "recorded input" : options.program, options.width,
                               options.height, options.zoom);
    recording->recorder.Script(lesson);
    CurrentRecording() = recording.get();
  }
  window::InputSource* replaySource = script != nullptr ? replay::AsInputSource(script.get()) : nullptr;
  std::unique_ptr<window::InputSource> lessonSource;
  if (!options.lesson.empty()) lessonSource = window::LessonSource(lesson, guard, replaySource);
  window::Start(std::move(guarded), options.width, options.height);
  window::sys().source = lessonSource ? lessonSource.get() : replaySource;
  int status = program(GetProgramInstance(), SW_SHOWNORMAL);
  window::sys().source = nullptr;
  if (script != nullptr && script->Failed()) status = 2;
  if (script != nullptr && !script->Failed()) script->WarnIfUnfinished();
  window::Stop();
  if (recording) recording->recorder.Finish();
  CurrentRecording() = nullptr;
  return status;
}

int HostMain(int argc, const char* const* argv, HostProgram program, const char* programVersion) {
  HostOptions options;
  options.program = programVersion;
  std::string error;
  if (!ParseHostOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "%s\nOptions:\n%s", error.c_str(), HostOptionsUsage());
    return 2;
  }
  return RunHost(options, program);
}

}  // namespace host
