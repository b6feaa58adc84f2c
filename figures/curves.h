// The shared parts of the figures' drawing: the terms their formulas use,
// and the sampling of the curve figures: from t0, step by step until the
// parameter has passed the end, so a curve runs up to one step beyond it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/linear.h"
#include "figures/figure.h"
#include "view/projection.h"
#include "view/view_state.h"

// A figure's anchor, size and second-axis factor by the names its formulas
// use. Kept whole (f.x0) rather than unpacked: clang before 16, which the
// fuzz build uses, lets no lambda use a structured binding.
struct FigureTerms {
  double x0, y0, z0, r, k;
};

// std::cos and std::sin of t, remembered: every ellipse and every spiral
// walks the same parameters, and a repaint of many of them would otherwise
// spend much of its time here. The same t gives the same bits as the two
// calls would.
struct CosSin {
  double c, s;
};

inline CosSin cosSin(double t) {
  struct Slot {
    std::uint64_t bits = 0;
    CosSin value{};
    bool used = false;
  };
  constexpr int slotBits = 12;
  thread_local Slot slots[1 << slotBits];
  std::uint64_t bits = 0;
  std::memcpy(&bits, &t, sizeof bits);
  Slot& slot = slots[(bits * 0x9E3779B97F4A7C15ull) >> (64 - slotBits)];
  if (slot.used && slot.bits == bits) return slot.value;
  slot.bits = bits;
  slot.value = CosSin{std::cos(t), std::sin(t)};
  slot.used = true;
  return slot.value;
}

inline FigureTerms figureTerms(const cSateellinen& figure) {
  return {figure.position.x(), figure.position.y(), figure.position.z(), figure.radius, figure.stretch};
}

template <typename PointAt>
void drawSampled(cMuunnettuIkkuna& view, double t0, double step, double end, PointAt pointAt) {
  double t = t0;
  moveToPoint(view, pointAt(t));
  // The test comes before the step, and t accumulates by repeated addition.
  // Written as t <= end so that a NaN bound ends the loop at once.
  while (t <= end) {
    t += step;
    lineToPoint(view, pointAt(t));
  }
}

// A figure that is one sampled curve, drawn through its placement matrix;
// the view gets its own mapping back afterwards.
template <typename PointAt>
void drawCurve(cMuunnettuIkkuna& view, const Matrix& placement, double t0, double step, double end, PointAt pointAt) {
  const Matrix kept = pushFigureMatrix(view, placement);
  drawSampled(view, t0, step, end, pointAt);
  setMappingMatrix(view, kept);
}
