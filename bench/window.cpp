// The program in a real window against the same program headless, both in
// this process at 1024x768: the real one on a virtual X display of the
// benchmark's own (Xvfb, no GPU, zoom 1). Each row runs from its cause to
// the presented screen (for the window: the pixels handed to the display
// and the display done with them):
//
// - move: one mouse move over the source picture with a box being placed
//   (the cube tool, two points, the first one clicked): the rubber band
//   drawn anew, a few small rectangles presented;
// - repaint: the grid switched on or off, which repaints both pictures
//   with their figures and axes: both picture windows presented.
//
// Each run starts the program afresh on its screen, so that the rows can
// be interleaved at random.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/program_driver.h"
#include "common/side_by_side.h"
#include "common/xvfb_display.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"

namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

host::HWND source() { return windowOfIndex(windowSet(), SOURCE_WINDOW_SLOT); }

void command(host::HWND window, int id) {
  host::SendMessage(window, host::WM_COMMAND, static_cast<host::WPARAM>(id), 0);
}

host::POINT sourceCentre() {
  host::RECT r;
  host::GetClientRect(source(), &r);
  host::POINT p{r.right / 2, r.bottom / 2};
  host::ClientToScreen(source(), &p);
  return p;
}

void mouse(host::replay::Context& context, host::InputEvent::Type type, host::POINT p) {
  context.Input(host::MouseEvent(type, p.x, p.y));
}

// A few figures in both pictures, so that a repaint has lines to draw.
void buildScene(ProgramDriver& program) {
  program.step([](host::replay::Context& context) {
    command(appState().toolbarDialog, CMD_CUBE);
    const host::POINT c = sourceCentre();
    for (int i = 0; i < 3; ++i) {
      const host::POINT p{c.x - 60 + 50 * i, c.y - 30 + 25 * i};
      mouse(context, host::InputEvent::Type::MouseMove, p);
      mouse(context, host::InputEvent::Type::MouseDown, p);
      mouse(context, host::InputEvent::Type::MouseUp, p);
    }
  });
  program.step([](host::replay::Context&) { command(appState().toolbarDialog, CMD_MAP); });
}

void startBox(ProgramDriver& program) {
  program.step([](host::replay::Context& context) {
    command(appState().toolbarDialog, CMD_TWO_POINTS);
    const host::POINT c = sourceCentre();
    mouse(context, host::InputEvent::Type::MouseMove, c);
    mouse(context, host::InputEvent::Type::MouseDown, c);
    mouse(context, host::InputEvent::Type::MouseUp, c);
  });
}

void move(benchmark::State& state, bool headless) {
  ProgramDriver program(WIDTH, HEIGHT, headless);
  buildScene(program);
  startBox(program);
  int i = 0;
  for (auto _ : state) {
    const double seconds = program.step([&i](host::replay::Context& context) {
      const host::POINT c = sourceCentre();
      mouse(context, host::InputEvent::Type::MouseMove, host::POINT{c.x + 40 + 7 * (i % 5), c.y + 30 + 5 * (i % 3)});
    });
    ++i;
    state.SetIterationTime(seconds);
  }
  if (!program.running()) state.SkipWithError("the program ended");
}

void repaint(benchmark::State& state, bool headless) {
  ProgramDriver program(WIDTH, HEIGHT, headless);
  buildScene(program);
  for (auto _ : state) {
    state.SetIterationTime(program.step([](host::replay::Context&) { command(appState().mainDialog, CMD_GRID); }));
  }
  if (!program.running()) state.SkipWithError("the program ended");
}

void add(const std::string& name, void (*run)(benchmark::State&, bool), bool headless) {
  benchmark::RegisterBenchmark(name.c_str(), [run, headless](benchmark::State& s) { run(s, headless); })
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  const XvfbDisplay display("1024x768");
  if (display.name().empty()) {
    std::fprintf(stderr, "vektra-bench-window: skipped, Xvfb did not start (scripts/deps.sh installs it)\n");
    return 77;
  }
  setenv("DISPLAY", display.name().c_str(), 1);
  add("window_move/ours", move, false);
  add("window_move/headless", move, true);
  add("window_repaint/ours", repaint, false);
  add("window_repaint/headless", repaint, true);
  return runSideBySide(
      argc, argv,
      {"window_move, window_repaint: ours is the program in a real 1024x768 window at zoom 1 on an Xvfb display (no "
       "GPU), headless the same program on the headless screen; from the mouse move (the rubber band of a box being "
       "placed) or the grid switch (both pictures repainted) to the presented screen; ratio below 1: the window "
       "costs more"});
}
