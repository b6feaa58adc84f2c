// The program itself, run in this process on a headless screen: a full
// repaint of both picture windows holding 99 figures, with the program
// filling 1920 x 1080 and, in the "_4k" groups, 3840 x 2160 of the screen,
// and one mouse move with a box preview at 1920 x 1080; each from its cause
// (InvalidateRect, the mouse event) through the program's message loop to
// the presented screen. The peers draw the same lines, recorded from the
// program once, into a surface of the same size. So that drawing is also
// compared with drawing, the "_draw" groups have the host's graphics draw
// those recorded lines too, into a memory DC, without the program around
// them. The engine "c_loop" is no peer but the floor: a plain C loop of
// memset and Bresenham over the same fills and lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "common/canvas.h"
#include "common/line_recorder.h"
#include "common/program_driver.h"
#include "common/reference_canvas.h"
#include "common/side_by_side.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/factory.h"
#include "figures/figure_list.h"
#include "host/messages.h"
#include "host/user.h"
#include "peers/cairo_canvas.h"
#include "peers/sdl_canvas.h"
#include "view/window_set.h"
#include "windows/placement.h"

namespace {

constexpr int FIGURES = 99;

// The sizes the program fills, on a screen that holds the largest. The
// figures are placed once, at the first size; at the larger one the same
// scene shows with the pictures' windows four times the area.
struct Scene {
  const char* suffix;
  int width, height;
};
constexpr Scene SCENES[] = {{"", 1920, 1080}, {"_4k", 3840, 2160}};
constexpr int SCREEN_WIDTH = 3840;
constexpr int SCREEN_HEIGHT = 2160;
const Scene* shownScene = &SCENES[0];

ProgramDriver* program = nullptr;

host::HWND source() { return windowOfIndex(windowSet(), SOURCE_WINDOW_SLOT); }
host::HWND image() { return windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT); }

void command(host::HWND window, int id) {
  host::SendMessage(window, host::WM_COMMAND, static_cast<host::WPARAM>(id), 0);
}

host::POINT clientOrigin(host::HWND window) {
  host::POINT p{0, 0};
  host::ClientToScreen(window, &p);
  return p;
}

Area clientArea(host::HWND window) {
  host::RECT r;
  host::GetClientRect(window, &r);
  const host::POINT o = clientOrigin(window);
  return Area{o.x, o.y, o.x + r.right, o.y + r.bottom, 0};
}

// A mix of every figure, ellipses, spirals and cottages most, placed as
// clicks on a grid over the source window would place them, in turn in
// every colour.
void placeFigures() {
  const int tools[] = {CMD_ELLIPSE, CMD_Z_SPIRAL, CMD_COTTAGE,  CMD_ELLIPSE, CMD_Y_SPIRAL,
                       CMD_COTTAGE, CMD_CUBE,     CMD_TRIANGLE, CMD_PARABOLA};
  const cMuunnettuIkkuna* view = findView(windowSet(), source());
  if (view == nullptr) return;
  host::RECT client;
  host::GetClientRect(source(), &client);
  constexpr int columns = 11, rows = 9;
  for (int i = 0; i < FIGURES; ++i) {
    command(appState().mainDialog, CMD_FIRST_COLOUR + i % (CMD_LAST_COLOUR - CMD_FIRST_COLOUR + 1));
    const int x = client.right * (2 * (i % columns) + 1) / (2 * columns);
    const int y = client.bottom * (2 * (i / columns) + 1) / (2 * rows);
    Matrix placement = Matrix::identity();
    placeOnePoint(host::MAKEPOINTLPARAM(x, y), *view, placement);
    createFigure(static_cast<std::int16_t>(tools[i % std::size(tools)]), placement);
  }
}

// A mapping that turns, stretches and shears, entered into the cells and
// applied with the map command.
void mapFigures() {
  const char* cells[4][4] = {
      {"0.8", "-0.5", "0.2", "0"}, {"0.5", "0.9", "0", "0"}, {"0.1", "0.3", "1", "0"}, {"0", "0", "0", "1"}};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      host::SetDlgItemText(appState().coefficientDialog, cellId(row, column), cells[row][column]);
    }
  }
  command(appState().toolbarDialog, CMD_MAP);
}

// The program filling the screen, in 4x4, with its figures mapped and both
// views turned so that the depth of the figures shows.
void buildScene() {
  program->step([](host::replay::Context&) {
    host::MoveWindow(appState().mainDialog, 0, 0, SCENES[0].width, SCENES[0].height, host::TRUE);
    command(appState().mainDialog, CMD_DIMENSION_4);
  });
  program->step([](host::replay::Context&) {
    placeFigures();
    mapFigures();
    for (host::HWND window : {source(), image()}) {
      for (int i = 0; i < 4; ++i) command(window, CMD_ROTATE_X);
      for (int i = 0; i < 3; ++i) command(window, CMD_ROTATE_Y);
    }
  });
}

// The program takes that size; nothing else of the scene changes.
void show(const Scene& scene) {
  if (shownScene == &scene) return;
  program->step([&scene](host::replay::Context&) {
    host::MoveWindow(appState().mainDialog, 0, 0, scene.width, scene.height, host::TRUE);
  });
  shownScene = &scene;
}

void repaintBoth(host::replay::Context&) {
  host::InvalidateRect(source(), nullptr, host::TRUE);
  host::InvalidateRect(image(), nullptr, host::TRUE);
}

// What one repaint draws: the two client areas cleared, then every line.
Drawing recordRepaint() {
  Drawing drawing;
  for (host::HWND window : {source(), image()}) {
    drawing.fills.push_back(clientArea(window));
    lineRecorder::start(clientOrigin(window));
    program->step([window](host::replay::Context&) { host::InvalidateRect(window, nullptr, host::TRUE); });
    const std::vector<Segment> lines = lineRecorder::stop();
    drawing.lines.insert(drawing.lines.end(), lines.begin(), lines.end());
  }
  return drawing;
}

template <int SCENE>
const Drawing& repaintDrawing() {
  static const Drawing drawing = [] {
    show(SCENES[SCENE]);
    return recordRepaint();
  }();
  return drawing;
}

// The mouse over the source window: a box tool with two-point placement,
// one click taken, the box following the mouse through a few places.
host::POINT movePlace(int i) {
  const Area a = clientArea(source());
  const int cx = (a.left + a.right) / 2, cy = (a.top + a.bottom) / 2;
  return host::POINT{cx + 60 + 17 * (i % 5), cy + 40 + 11 * (i % 3)};
}

void moveMouse(host::replay::Context& context, host::POINT p) {
  context.Input(host::MouseEvent(host::InputEvent::Type::MouseMove, p.x, p.y));
}

int moves = 0;

Drawing startPreview() {
  program->step([](host::replay::Context&) {
    command(appState().toolbarDialog, CMD_CUBE);
    command(appState().toolbarDialog, CMD_TWO_POINTS);
  });
  program->step([](host::replay::Context& context) {
    const Area a = clientArea(source());
    for (auto type :
         {host::InputEvent::Type::MouseMove, host::InputEvent::Type::MouseDown, host::InputEvent::Type::MouseUp}) {
      context.Input(host::MouseEvent(type, (a.left + a.right) / 2, (a.top + a.bottom) / 2));
    }
  });
  program->step([](host::replay::Context& context) { moveMouse(context, movePlace(moves++)); });
  Drawing drawing;
  lineRecorder::start(clientOrigin(source()));
  program->step([](host::replay::Context& context) { moveMouse(context, movePlace(moves++)); });
  drawing.lines = lineRecorder::stop();
  return drawing;
}

const Drawing& previewDrawing() {
  static const Drawing drawing = [] {
    show(SCENES[0]);
    return startPreview();
  }();
  return drawing;
}

// How big the drawing is: its lines, and their pixels as the host counts
// them (the longer side of each, the end pixel left out).
void describe(benchmark::State& state, const Drawing& drawing) {
  double pixels = 0;
  for (const Segment& s : drawing.lines) pixels += std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0));
  state.counters["lines"] = static_cast<double>(drawing.lines.size());
  state.counters["line_pixels"] = pixels;
}

void runProgram(benchmark::State& state, const Scene& scene, const Drawing& drawing, const ProgramDriver::Task& task) {
  show(scene);
  for (auto _ : state) state.SetIterationTime(program->step(task));
  if (!program->running()) state.SkipWithError("the program ended");
  describe(state, drawing);
}

void runCanvas(benchmark::State& state, const Scene& scene, const Drawing& drawing, CanvasMaker maker) {
  std::unique_ptr<Canvas> canvas = maker(scene.width, scene.height);
  canvas->clear(0);
  for (auto _ : state) {
    canvas->draw(drawing);
    canvas->finish();
  }
  describe(state, drawing);
}

using DrawingOf = const Drawing& (*)();

// The recorded lines on each engine's canvas, the host's own among them
// when withOurs, the plain C loop when withFloor.
void registerCanvases(const std::string& group, const Scene& scene, DrawingOf drawing, bool withOurs, bool withFloor) {
  const std::pair<const char*, CanvasMaker> engines[] = {
      {"ours", makeOurCanvas}, {"cairo", makeCairoCanvas}, {"sdl", makeSdlCanvas}, {"c_loop", makeReferenceCanvas}};
  for (const auto& [name, maker] : engines) {
    if (!withOurs && maker == makeOurCanvas) continue;
    if (!withFloor && maker == makeReferenceCanvas) continue;
    const CanvasMaker m = maker;
    const Scene* at = &scene;
    benchmark::RegisterBenchmark((group + "/" + name).c_str(), [at, drawing, m](benchmark::State& state) {
      runCanvas(state, *at, drawing(), m);
    })->Unit(benchmark::kMicrosecond);
  }
}

// group/ours: the program from cause to presented screen; the other
// engines: the recorded lines drawn by the peers and the C loop.
void registerProgram(const std::string& group, const Scene& scene, DrawingOf drawing, const ProgramDriver::Task& task,
                     bool withFloor) {
  const Scene* at = &scene;
  benchmark::RegisterBenchmark(
      (group + "/ours").c_str(),
      [at, drawing, task](benchmark::State& state) { runProgram(state, *at, drawing(), task); })
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  registerCanvases(group, scene, drawing, false, withFloor);
}

// --shot=FILE.png saves the screen with the scene built, to see what is timed.
std::string takeShotOption(int& argc, char** argv) {
  std::string path;
  int kept = 0;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strncmp(argv[i], "--shot=", 7) == 0) {
      path = argv[i] + 7;
      continue;
    }
    argv[kept++] = argv[i];
  }
  argc = kept;
  return path;
}

void shot(const std::string& path) {
  program->step([path](host::replay::Context& context) {
    bool quit = false;
    std::string error;
    if (!host::replay::RunLine("shot " + path, context, &quit, &error))
      std::fprintf(stderr, "shot: %s\n", error.c_str());
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string shotPath = takeShotOption(argc, argv);
  ProgramDriver driver(SCREEN_WIDTH, SCREEN_HEIGHT);
  program = &driver;
  buildScene();
  // Between steps the program waits, and its state may be read here.
  if (!driver.running() || figureList().count() != FIGURES || appState().currentDimension != 4) {
    std::fprintf(stderr, "the scene was not built: %d figures\n", static_cast<int>(figureList().count()));
    return 1;
  }
  if (!shotPath.empty()) shot(shotPath);
  const DrawingOf repaints[] = {repaintDrawing<0>, repaintDrawing<1>};
  for (int i = 0; i < 2; ++i) {
    registerProgram(std::string("repaint") + SCENES[i].suffix, SCENES[i], repaints[i], repaintBoth, true);
    registerCanvases(std::string("repaint_draw") + SCENES[i].suffix, SCENES[i], repaints[i], true, true);
  }
  registerProgram(
      "mouse_move", SCENES[0], previewDrawing,
      [](host::replay::Context& context) { moveMouse(context, movePlace(moves++)); }, false);
  registerCanvases("mouse_move_draw", SCENES[0], previewDrawing, true, false);

  const int status = runSideBySide(
      argc, argv,
      {"repaint: both picture windows of a program filling 1920x1080 of the screen (repaint_4k: 3840x2160), 99 "
       "figures in 4x4, mapped and turned; the peers clear the two client areas and draw the recorded lines, without "
       "the text of the axes; c_loop: memset and Bresenham over the same, the floor",
       "mouse_move: one move of a box preview (erase and draw in inverting mode); the peers only draw its lines",
       "repaint_draw, mouse_move_draw: the same recorded fills and lines on every engine, ours through a memory DC on "
       "a bitmap of the scene's size (FillRect, MoveToEx, LineTo, SetROP2), without projection, dispatch or "
       "presenting"});
  program = nullptr;
  return status;
}
