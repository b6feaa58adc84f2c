/*
 * Takes a program from its command line to its exit status. HostMain parses the arguments into
 * options for RunHost, which opens a presenter, loads the replay script if one is named, starts
 * the window system and calls the program on it. Status 1 means the screen did not open, 2 that
 * the options or the replay failed; otherwise the program's own result is returned.
 */
#include <cstdio>

#include "host/platform.h"
#include "host/presenter.h"
#include "host/window/replay_internal.h"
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

}  // namespace

int RunHost(const HostOptions& options, HostProgram program) {
  std::unique_ptr<Presenter> presenter = options.headless ? CreateHeadlessPresenter() : RealScreen();
  std::string error;
  ScreenRequest request;
  request.width = options.width;
  request.height = options.height;
  request.zoom = options.zoom;
  request.layoutWidth = options.layoutWidth;
  request.layoutHeight = options.layoutHeight;
  ScreenShape shape;
  if (!presenter->Open(request, &shape, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<replay::Script> script;
  if (!options.replay.empty()) {
    script = replay::OpenScript(options.replay, &error);
    if (script == nullptr) {
      std::fprintf(stderr, "replay: %s\n", error.c_str());
      return 2;
    }
  }
  window::Start(std::move(presenter), shape.width, shape.height);
  // Start begins with a Stop, which resets zoom and source if a system was running, so both are
  // set only after it.
  window::sys().zoom = shape.zoom;
  window::sys().source = script != nullptr ? replay::AsInputSource(script.get()) : nullptr;
  int status = program(GetProgramInstance(), SW_SHOWNORMAL);
  window::sys().source = nullptr;
  // A failed script replaces whatever the program returned, even 0.
  if (script != nullptr && script->Failed()) status = 2;
  if (script != nullptr && !script->Failed()) script->WarnIfUnfinished();
  window::Stop();
  return status;
}

int HostMain(int argc, const char* const* argv, HostProgram program, int layoutWidth, int layoutHeight) {
  HostOptions options;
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
