// From points of the scene to pixels of a picture window and back, and the
// primitives every drawing goes through.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/linear.h"
#include "host/gdi.h"
#include "host/types.h"
#include "view/view_state.h"

struct Pixel {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Half away from zero, then truncated; saturates to the 16-bit range and
// maps NaN to 0, so no coordinate ever converts out of range. Inline: every
// point drawn comes here twice.
inline std::int16_t roundToPixel(double value) {
  if (value != value) return 0;  // NaN
  const double shifted = value >= 0.0 ? value + 0.5 : value - 0.5;
  // trunc(shifted) > 32767 exactly when shifted >= 32768, and < -32768
  // exactly when shifted <= -32769; in between the conversion truncates.
  if (shifted >= 32768.0) return 32767;
  if (shifted <= -32769.0) return -32768;
  return static_cast<std::int16_t>(static_cast<int>(shifted));
}

// D * V * M of the view. It is kept in the view (view.kept) with the
// stamps of the three matrices it was taken from, and taken again, as
// (D * V) * M, only when one of the stamps differs, which any write to one
// of the matrices makes it do. A figure's placement joins M once per
// figure (pushFigureMatrix), so the product with it is taken once per
// figure, not once per point; a copy of the view starts without one. Every
// point gets the very bits the product taken afresh would give it.
const Matrix& keptProduct(const cMuunnettuIkkuna& view);
void retakeProduct(const cMuunnettuIkkuna& view);

inline const Matrix& keptProduct(const cMuunnettuIkkuna& view) {
  const KeptProduct& k = view.kept;
  if (k.mapping != view.mappingMatrix.stamp() || k.view != view.viewMatrix.stamp() ||
      k.device != view.deviceMatrix.stamp()) {
    retakeProduct(view);
  }
  return *k.product;
}

// D * V * M * p divided by its w; a point whose w is within 0.00001 of 0
// goes to (100, 100, 100, 1). Inline: every point drawn comes here.
inline Vector projectToDevice(const cMuunnettuIkkuna& view, const Vector& p) {
  Vector v = keptProduct(view) * p;
  const double w = v[3];
  // A point at or near infinity still lands somewhere the figure can go on from.
  if (-0.00001 < w && w < 0.00001) return Vector(100.0, 100.0, 100.0, 1.0);
  if (w == 1.0) return v;
  for (int i = 0; i < 4; ++i) v[i] /= w;
  return v;
}

// x and y of projectToDevice, to the same bits, without z: all that a line
// to the point needs.
struct DevicePoint {
  double x, y;
};
inline DevicePoint projectWith(const Matrix& m, const Vector& p) {
  const double x = dot(m[0], p), y = dot(m[1], p), w = dot(m[3], p);
  if (-0.00001 < w && w < 0.00001) return DevicePoint{100.0, 100.0};
  if (w == 1.0) return DevicePoint{x, y};
  return DevicePoint{x / w, y / w};
}
inline DevicePoint projectToPlane(const cMuunnettuIkkuna& view, const Vector& p) {
  return projectWith(keptProduct(view), p);
}

inline bool inPixelRange(double c) { return c >= -32768.0 && c <= 32767.0; }
// roundToPixel for a value in range, which is neither NaN nor in need of
// saturating: half away from zero, then truncated.
inline int nearestPixel(double c) { return static_cast<int>(c >= 0.0 ? c + 0.5 : c - 0.5); }

Pixel projectPoint(const cMuunnettuIkkuna& view, const Vector& p);

void moveToPoint(cMuunnettuIkkuna& view, const Vector& p);
void lineToPoint(cMuunnettuIkkuna& view, const Vector& p);
// The parts of lineToPoint that few points take: a trace watching, or a
// line with an end beyond the 16-bit pixel range, which is cut first.
void lineToTraced(cMuunnettuIkkuna& view, const Vector& p);
void lineToFar(cMuunnettuIkkuna& view, double x0, double y0, double x1, double y1);

// Inline, so that the point a figure computes goes on in registers rather
// than through memory.
inline void lineToPoint(cMuunnettuIkkuna& view, const Vector& p) {
  if (view.trace != nullptr) return lineToTraced(view, p);
  const DevicePoint v = projectToPlane(view, p);
  const double x0 = view.lastPixelX, y0 = view.lastPixelY;
  view.lastPixelX = v.x;
  view.lastPixelY = v.y;
  if (!(inPixelRange(x0) && inPixelRange(y0) && inPixelRange(v.x) && inPixelRange(v.y))) {
    return lineToFar(view, x0, y0, v.x, v.y);
  }
  host::LineTo(view.surface, nearestPixel(v.x), nearestPixel(v.y));
}

// lineToPoint for many points in a row, pixel for pixel the same lines and
// the same current position afterwards, at a fraction of the cost per point:
// the product is read once, and the pixels go to the surface in batches
// (Polyline), which look up the DC, its pen and its clip once a batch. The
// lines reach the surface at the latest when the run ends, so while it is
// open nothing else may draw on the view's surface, move its current
// position or change the view's matrices.
class LineRun {
 public:
  explicit LineRun(cMuunnettuIkkuna& view);
  ~LineRun();
  LineRun(const LineRun&) = delete;
  LineRun& operator=(const LineRun&) = delete;

  void to(const Vector& p) {
    if (traced_) return lineToTraced(view_, p);
    const DevicePoint v = projectWith(product_, p);
    const double x0 = lastX_, y0 = lastY_;
    lastX_ = v.x;
    lastY_ = v.y;
    // The start was in range when it was the end of the line before.
    const bool fromInRange = lastInRange_;
    lastInRange_ = inPixelRange(v.x) && inPixelRange(v.y);
    if (!(fromInRange && lastInRange_)) return far(x0, y0, v.x, v.y);
    points_[count_++] = host::POINT{nearestPixel(v.x), nearestPixel(v.y)};
    if (count_ == CAPACITY) flush();
  }

 private:
  static constexpr int CAPACITY = 128;
  void flush();
  void far(double x0, double y0, double x1, double y1);

  cMuunnettuIkkuna& view_;
  const Matrix& product_;
  bool traced_;
  bool lastInRange_;
  double lastX_, lastY_;
  int count_ = 1;  // points_[0] is the surface's current position
  host::POINT points_[CAPACITY];
};

// White text on a black box, its top-left corner at the point's pixel.
void drawLabel(cMuunnettuIkkuna& view, const Vector& p, std::string_view text);

// Used in pairs around one drawing step; they do not nest.
void selectPen(cMuunnettuIkkuna& view, host::HPEN pen);
void restorePen(cMuunnettuIkkuna& view);

// Undoes the device matrix only, not the view rotation or the mapping.
Vector pixelToWorld(const cMuunnettuIkkuna& view, const Vector& pixel);
