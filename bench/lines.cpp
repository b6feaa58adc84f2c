// One-pixel lines of mixed slopes and lengths into a 1920 x 1080 picture,
// in copy and in inverting mode: the host's graphics against Cairo's image
// surface and SDL2's software renderer. The figure is pixels per second,
// each engine's pixels counted as it draws them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "common/canvas.h"
#include "common/side_by_side.h"
#include "peers/cairo_canvas.h"
#include "peers/sdl_canvas.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int LINE_COUNT = 2100;

std::vector<Segment> lineSet(bool invert) {
  std::vector<Segment> lines = mixedLines(WIDTH, HEIGHT, LINE_COUNT);
  for (Segment& s : lines) {
    s.invert = invert;
    s.colour = 0x00FF00;
  }
  return lines;
}

std::int64_t pixelsOf(CanvasMaker maker, bool invert) {
  static std::map<std::pair<CanvasMaker, bool>, std::int64_t> counted;
  const auto key = std::make_pair(maker, invert);
  const auto found = counted.find(key);
  if (found != counted.end()) return found->second;
  return counted[key] = countPixels(maker, WIDTH, HEIGHT, lineSet(invert));
}

// The host's lines cover their start pixel and not their end pixel, and
// the set lies inside the picture: its count is known beforehand, and a
// count that differs means the counting or the drawing went wrong.
std::int64_t expectedOwnPixels(const std::vector<Segment>& lines) {
  std::int64_t n = 0;
  for (const Segment& s : lines) n += std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0));
  return n;
}

void drawLines(benchmark::State& state, CanvasMaker maker, bool invert) {
  const std::vector<Segment> lines = lineSet(invert);
  const std::int64_t pixels = pixelsOf(maker, invert);
  if (maker == makeOurCanvas && pixels != expectedOwnPixels(lines)) {
    state.SkipWithError("the host drew another number of pixels than its lines have");
    return;
  }
  std::unique_ptr<Canvas> canvas = maker(WIDTH, HEIGHT);
  canvas->clear(0);
  for (auto _ : state) {
    canvas->drawLines(lines);
    canvas->finish();
  }
  state.counters["pixels_per_s"] = benchmark::Counter(
      static_cast<double>(pixels) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pixels"] = static_cast<double>(pixels);
  state.counters["lines"] = static_cast<double>(lines.size());
}

void registerMode(const char* group, bool invert) {
  const std::pair<const char*, CanvasMaker> engines[] = {
      {"ours", makeOurCanvas}, {"cairo", makeCairoCanvas}, {"sdl", makeSdlCanvas}};
  for (const auto& [engine, maker] : engines) {
    const CanvasMaker m = maker;
    benchmark::RegisterBenchmark((std::string(group) + "/" + engine).c_str(), [m, invert](benchmark::State& state) {
      drawLines(state, m, invert);
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerMode("lines_copy", false);
  registerMode("lines_invert", true);
  return runSideBySide(
      argc, argv,
      {"lines: " + std::to_string(LINE_COUNT) +
           " lines of seven kinds (short, long, horizontal, vertical, diagonal, steep, shallow)",
       "Cairo inverts with CAIRO_OPERATOR_DIFFERENCE and white", "SDL inverts with " + sdlInvertMode()});
}
