#include "figures/curves.h"

std::vector<CurveSample> sampleCurve(double t0, double step, double end, double factor) {
  std::vector<CurveSample> samples;
  auto take = [&](double t) { samples.push_back(CurveSample{t, std::cos(factor * t), std::sin(factor * t)}); };
  double t = t0;
  take(t);
  // The same walk as drawSampled's, test before step.
  while (t <= end) {
    t += step;
    take(t);
  }
  return samples;
}
