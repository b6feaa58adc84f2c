// A record of the points the drawing primitives hand to the surface, for
// checking the geometry of a drawing point by point. A view carries a
// pointer to one only while something watches it; copies of the view made
// for drawing figures carry the same pointer.
#pragma once

#include <vector>

#include "core/linear.h"

struct DrawStep {
  bool isLine = false;  // lineToPoint, else moveToPoint
  Vector local;         // the point as the caller gave it
  Vector device;        // after all matrices and the division by w
};

struct DrawTrace {
  std::vector<DrawStep> steps;
  int lineCount() const {
    int n = 0;
    for (const DrawStep& s : steps) n += s.isLine ? 1 : 0;
    return n;
  }
};
