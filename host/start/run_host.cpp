#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/lesson.h"
#include "host/platform.h"
#include "host/presenter.h"
#include "host/record.h"
#include "host/start/system_start.h"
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

Presenter* leftToTheEnd = nullptr;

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
  ScreenRequest request;
  request.width = options.width;
  request.height = options.height;
  request.zoom = options.zoom;
  request.layoutWidth = options.layoutWidth;
  request.layoutHeight = options.layoutHeight;
  ScreenShape shape;
  if (!guard->Open(request, &shape, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // A lesson's clicks were written for the screen it was made on: the
  // program starts on that screen, and the screen becomes this one's once
  // the scene is set, as if the user had resized the window.
  int startWidth = shape.width, startHeight = shape.height;
  if (!options.lesson.empty()) replay::LessonScreen(lesson, &startWidth, &startHeight);
  if (recording) {
    // The recording starts where the program does: on the lesson's screen,
    // with the lesson's lines, then the resize to this run's screen.
    recording->recorder.Header(options.program.empty() ? "recorded input" : options.program, startWidth, startHeight,
                               shape.zoom);
    recording->recorder.Script(lesson);
    if (startWidth != shape.width || startHeight != shape.height) {
      recording->recorder.Script("screen " + std::to_string(shape.width) + " " + std::to_string(shape.height));
    }
    CurrentRecording() = recording.get();
  }
  window::InputSource* replaySource = script != nullptr ? replay::AsInputSource(script.get()) : nullptr;
  std::unique_ptr<window::InputSource> lessonSource;
  if (!options.lesson.empty())
    lessonSource = window::LessonSource(lesson, guard, replaySource, shape.width, shape.height);
  StartSystem(std::move(guarded), startWidth, startHeight);
  window::sys().zoom = shape.zoom;
  window::sys().source = lessonSource ? lessonSource.get() : replaySource;
  int status = program(GetProgramInstance(), SW_SHOWNORMAL);
  window::sys().source = nullptr;
  if (script != nullptr && script->Failed()) status = 2;
  if (script != nullptr && !script->Failed()) script->WarnIfUnfinished();
  // Taking the window and SDL down costs round trips to the display (about
  // 1.7 ms), which the display server does without by taking down all of
  // a client's window, pointer shapes and shared memory when its
  // connection closes. Kept where it stays reachable.
  if (options.processEnds) leftToTheEnd = window::sys().presenter.release();
  window::Stop();
  if (recording) recording->recorder.Finish();
  CurrentRecording() = nullptr;
  return status;
}

int HostMain(int argc, const char* const* argv, HostProgram program, const char* programVersion, int layoutWidth,
             int layoutHeight) {
  HostOptions options;
  options.program = programVersion;
#if !defined(__EMSCRIPTEN__)
  // In the browser the page lives on, and is told that the program ended.
  options.processEnds = true;
#endif
  options.layoutWidth = layoutWidth;
  options.layoutHeight = layoutHeight;
  std::string error;
  if (!ParseHostOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "%s\nOptions:\n%s", error.c_str(), HostOptionsUsage());
    return 2;
  }
  return RunHost(options, program);
}

}  // namespace host
