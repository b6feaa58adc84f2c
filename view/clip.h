// Clipping of a segment in double precision, for lines whose ends project
// beyond what a 16-bit pixel holds.
#pragma once

struct Segment {
  double x0, y0, x1, y1;
};

// Cuts the segment to the box [lo, hi] x [lo, hi]; false when nothing of it
// lies inside. Both ends must be finite.
bool clipToBox(Segment& s, double lo, double hi);
