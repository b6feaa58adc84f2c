// The shared parts of the figures' drawing: the terms their formulas use,
// and the sampling of the curve figures: from t0, step by step until the
// parameter has passed the end, so a curve runs up to one step beyond it.
#pragma once

#include "core/linear.h"
#include "figures/figure.h"
#include "view/projection.h"
#include "view/view_state.h"

// A figure's anchor, size and second-axis factor by the names its formulas
// use.
struct FigureTerms {
  double x0, y0, z0, r, k;
};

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
