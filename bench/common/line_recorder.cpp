#include "common/line_recorder.h"

#include <utility>

#include "host/gdi.h"

// The linker sends every call of host::LineTo and host::Polyline (mangled
// as below) to the wrappers, and the wrappers' calls of the "real" names to
// the originals; the linker chooses these reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" host::BOOL __real__ZN4host6LineToEtii(host::HDC dc, int x, int y);
extern "C" host::BOOL __wrap__ZN4host6LineToEtii(host::HDC dc, int x, int y);
extern "C" host::BOOL __real__ZN4host8PolylineEtPKNS_5POINTEi(host::HDC dc, const host::POINT* points, int count);
extern "C" host::BOOL __wrap__ZN4host8PolylineEtPKNS_5POINTEi(host::HDC dc, const host::POINT* points, int count);
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// Read on every line the program draws: a plain flag, no guarded static.
bool recordingOn = false;

struct Recording {
  host::POINT origin;
  std::vector<Segment> lines;
  std::uint32_t colour = 0xFFFFFF;
};

Recording& recording() {
  static Recording r;
  return r;
}

void record(host::HDC dc, const host::POINT& from, int x, int y) {
  Recording& r = recording();
  Segment s{from.x + r.origin.x, from.y + r.origin.y, x + r.origin.x, y + r.origin.y};
  s.invert = host::GetROP2(dc) == host::R2_NOT;
  // A line covers its start pixel: in copy mode that pixel shows the pen's
  // colour, unless it lies outside the clip.
  const host::COLORREF c = host::GetPixel(dc, from.x, from.y);
  if (!s.invert && c != host::CLR_INVALID) {
    r.colour = (static_cast<std::uint32_t>(host::GetRValue(c)) << 16) |
               (static_cast<std::uint32_t>(host::GetGValue(c)) << 8) | static_cast<std::uint32_t>(host::GetBValue(c));
  }
  s.colour = r.colour;
  r.lines.push_back(s);
}

}  // namespace

extern "C" host::BOOL __wrap__ZN4host6LineToEtii(host::HDC dc, int x, int y) {
  if (!recordingOn) return __real__ZN4host6LineToEtii(dc, x, y);
  host::POINT from;
  host::GetCurrentPositionEx(dc, &from);
  const host::BOOL drawn = __real__ZN4host6LineToEtii(dc, x, y);
  if (drawn && (from.x != x || from.y != y)) record(dc, from, x, y);
  return drawn;
}

extern "C" host::BOOL __wrap__ZN4host8PolylineEtPKNS_5POINTEi(host::HDC dc, const host::POINT* points, int count) {
  const host::BOOL drawn = __real__ZN4host8PolylineEtPKNS_5POINTEi(dc, points, count);
  if (!recordingOn || !drawn) return drawn;
  for (int i = 1; i < count; ++i) {
    if (points[i - 1] != points[i]) record(dc, points[i - 1], points[i].x, points[i].y);
  }
  return drawn;
}

namespace lineRecorder {

void start(host::POINT origin) {
  Recording& r = recording();
  recordingOn = true;
  r.origin = origin;
  r.lines.clear();
}

std::vector<Segment> stop() {
  recordingOn = false;
  return std::move(recording().lines);
}

}  // namespace lineRecorder
