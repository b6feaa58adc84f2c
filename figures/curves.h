// The sampling of the curve figures: from t0, step by step until the
// parameter has passed the end, so a curve runs up to one step beyond it.
#pragma once

#include "core/linear.h"
#include "view/projection.h"
#include "view/view_state.h"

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
