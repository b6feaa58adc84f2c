/*
 * Draws lines between projected points, with the surface's position in whole pixels and the view's
 * last point unrounded. moveToPoint sets both, and the next line starts from the unrounded one. A
 * line with an end outside the 16-bit range goes through drawClipped. LineRun holds the last point
 * itself and hands it back to the view when it ends.
 */
#include <cmath>

#include "host/gdi.h"
#include "view/clip.h"
#include "view/projection.h"
#include "view/trace.h"

namespace {

constexpr double PIXEL_MIN = -32768.0;
constexpr double PIXEL_MAX = 32767.0;

bool insideRange(double v) { return v >= PIXEL_MIN && v <= PIXEL_MAX; }

void record(cMuunnettuIkkuna& view, bool isLine, const Vector& local, const Vector& device) {
  if (!view.trace) return;
  view.trace->steps.push_back(DrawStep{isLine, local, device});
}

// A segment reaching beyond the pixel range is cut in double precision, so
// the part that is visible keeps its true direction.
void drawClipped(cMuunnettuIkkuna& view, Segment s) {
  const bool finite = std::isfinite(s.x0) && std::isfinite(s.y0) && std::isfinite(s.x1) && std::isfinite(s.y1);
  if (!finite || !clipToBox(s, PIXEL_MIN, PIXEL_MAX)) {
    // Nothing is drawn, but the position still moves; roundToPixel turns NaN into 0 and saturates
    // infinities.
    host::MoveToEx(view.surface, roundToPixel(s.x1), roundToPixel(s.y1), nullptr);
    return;
  }
  host::MoveToEx(view.surface, roundToPixel(s.x0), roundToPixel(s.y0), nullptr);
  host::LineTo(view.surface, roundToPixel(s.x1), roundToPixel(s.y1));
}

}  // namespace

void moveToPoint(cMuunnettuIkkuna& view, const Vector& p) {
  const Vector v = projectToDevice(view, p);
  record(view, false, p, v);
  // Kept unrounded: a move to x = 40000 puts the surface at 32767, yet the next line is still cut
  // along its direction from 40000.
  view.lastPixelX = v[0];
  view.lastPixelY = v[1];
  host::MoveToEx(view.surface, roundToPixel(v[0]), roundToPixel(v[1]), nullptr);
}

void lineToTraced(cMuunnettuIkkuna& view, const Vector& p) {
  const Vector v = projectToDevice(view, p);
  record(view, true, p, v);
  const Segment s{view.lastPixelX, view.lastPixelY, v[0], v[1]};
  view.lastPixelX = v[0];
  view.lastPixelY = v[1];
  if (insideRange(s.x0) && insideRange(s.y0) && insideRange(s.x1) && insideRange(s.y1)) {
    host::LineTo(view.surface, roundToPixel(v[0]), roundToPixel(v[1]));
    return;
  }
  drawClipped(view, s);
}

void lineToFar(cMuunnettuIkkuna& view, double x0, double y0, double x1, double y1) {
  drawClipped(view, Segment{x0, y0, x1, y1});
}

LineRun::LineRun(cMuunnettuIkkuna& view)
    : view_(view),
      product_(keptProduct(view)),
      traced_(view.trace != nullptr),
      lastInRange_(inPixelRange(view.lastPixelX) && inPixelRange(view.lastPixelY)),
      lastX_(view.lastPixelX),
      lastY_(view.lastPixelY) {
  host::GetCurrentPositionEx(view.surface, &points_[0]);
}

LineRun::~LineRun() {
  // lineToTraced has already updated the view's last point; writing back lastX_ and lastY_ would
  // restore the one from before the run.
  if (traced_) return;
  flush();
  view_.lastPixelX = lastX_;
  view_.lastPixelY = lastY_;
}

// Draws the points gathered and leaves the current position at the last.
void LineRun::flush() {
  if (count_ < 2) return;
  host::Polyline(view_.surface, points_, count_);
  // The last point starts the next batch, so a full 128 points draw 127 lines and the following
  // line joins on. Polyline leaves the current position alone, hence the move.
  points_[0] = points_[count_ - 1];
  count_ = 1;
  host::MoveToEx(view_.surface, points_[0].x, points_[0].y, nullptr);
}

void LineRun::far(double x0, double y0, double x1, double y1) {
  // Gathered lines go out first, because points_[0] is then replaced by the position the cut line
  // left.
  flush();
  lineToFar(view_, x0, y0, x1, y1);
  host::GetCurrentPositionEx(view_.surface, &points_[0]);
}

void selectPen(cMuunnettuIkkuna& view, host::HPEN pen) { view.savedPen = host::SelectObject(view.surface, pen); }

void restorePen(cMuunnettuIkkuna& view) { view.releasedPen = host::SelectObject(view.surface, view.savedPen); }
