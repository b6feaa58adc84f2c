// Drawing figures in tests: the pen table made for the length of a test,
// the dimension put back afterwards, and a figure's draw either traced
// point by point or drawn on a canvas.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/app_state.h"
#include "figures/figure.h"
#include "figures/pens.h"
#include "view/projection.h"
#include "view/trace.h"
#include "view/view_state.h"

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    penTable().makePens();
    dimension_ = appState().currentDimension;
  }
  void TearDown() override {
    appState().currentDimension = dimension_;
    penTable().deletePens();
  }

  static void setDimension(int d) { appState().currentDimension = static_cast<std::int16_t>(d); }

  // With the view's device matrix left the identity, the traced device
  // points are world points.
  static DrawTrace traceOf(cPiirrettava_objekti& figure, cMuunnettuIkkuna view = cMuunnettuIkkuna()) {
    DrawTrace trace;
    view.trace = &trace;
    figure.draw(view);
    return trace;
  }

  // As the painting does it: the pen selected around the figure's draw.
  static void drawOn(host::HDC dc, cPiirrettava_objekti& figure, cMuunnettuIkkuna view) {
    view.surface = dc;
    selectPen(view, figure.pen);
    figure.draw(view);
    restorePen(view);
  }

 private:
  std::int16_t dimension_ = 2;
};

inline ::testing::AssertionResult near(const Vector& actual, const Vector& expected, double tolerance = 1e-9) {
  for (int i = 0; i < 4; ++i) {
    if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
      return ::testing::AssertionFailure()
             << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3] << ") is not ("
             << expected[0] << ", " << expected[1] << ", " << expected[2] << ", " << expected[3] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}
