// The shared parts of the figures' drawing: the terms their formulas use,
// and the sampling of the curve figures: from t0, step by step until the
// parameter has passed the end, so a curve runs up to one step beyond it.
#pragma once

#include <cmath>
#include <vector>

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

// One point of a curve's parameter: t, and the cosine and sine of
// factor * t, as std::cos and std::sin give them.
struct CurveSample {
  double t, c, s;
};

// The parameters a curve walks, from t0 step by step until t has passed
// end (t accumulates by repeated addition), each with its cosine and sine.
// They depend only on the figure's kind, never on the figure, so each kind
// of curve takes them once, and a repaint of many figures reads them.
std::vector<CurveSample> sampleCurve(double t0, double step, double end, double factor);

inline FigureTerms figureTerms(const cSateellinen& figure) {
  return {figure.position.x(), figure.position.y(), figure.position.z(), figure.radius, figure.stretch};
}

template <typename PointAt>
void drawSampled(cMuunnettuIkkuna& view, double t0, double step, double end, PointAt pointAt) {
  double t = t0;
  moveToPoint(view, pointAt(t));
  LineRun run(view);
  // The test comes before the step, and t accumulates by repeated addition.
  // Written as t <= end so that a NaN bound ends the loop at once.
  while (t <= end) {
    t += step;
    run.to(pointAt(t));
  }
}

// The same walk over samples taken beforehand.
template <typename PointAt>
void drawSamples(cMuunnettuIkkuna& view, const std::vector<CurveSample>& samples, PointAt pointAt) {
  if (samples.empty()) return;
  moveToPoint(view, pointAt(samples[0]));
  LineRun run(view);
  for (std::size_t i = 1; i < samples.size(); ++i) run.to(pointAt(samples[i]));
}

// A figure that is one sampled curve, drawn through its placement matrix;
// the view gets its own mapping back afterwards.
template <typename PointAt>
void drawCurve(cMuunnettuIkkuna& view, const Matrix& placement, double t0, double step, double end, PointAt pointAt) {
  const Matrix kept = pushFigureMatrix(view, placement);
  drawSampled(view, t0, step, end, pointAt);
  setMappingMatrix(view, kept);
}
