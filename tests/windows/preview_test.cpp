/*
 * Checks drawPreview by the pixels it changes and by the steps it leaves in a trace. The fixture
 * makes the pens and sets the viewport before a test runs; the test then points the shared view at
 * its own canvas or trace and draws a figure. The pixel tests look for an inversion that a second
 * drawing undoes, while the trace tests tell a collapsed figure's single line from a regular
 * figure's own shape.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "figures/pens.h"
#include "figures/shapes.h"
#include "host/gdi.h"
#include "support/pixel_art.h"
#include "view/projection.h"
#include "view/trace.h"
#include "windows/preview_screen.h"

namespace {

using testsupport::MemoryCanvas;

class Preview : public testing::Test {
 protected:
  void SetUp() override {
    penTable().makePens();
    dimension_ = appState().currentDimension;
    // Four pixels to the unit, with the origin at column 1, row 6 and y upwards: the unit box's
    // corner (1, 1) lands at column 5, row 2.
    setViewport(view_.deviceMatrix, 4, 1, 6, 1.0);
  }
  void TearDown() override {
    // The dimension is global state, so a test's change would otherwise reach the tests that run
    // after it.
    appState().currentDimension = dimension_;
    penTable().deletePens();
  }

  cMuunnettuIkkuna view_;
  std::int16_t dimension_ = 2;
};

TEST_F(Preview, TwiceLeavesPixelsPenAndModeAsTheyWere) {
  appState().currentDimension = 4;
  MemoryCanvas canvas(9, 8);
  // Something already on the picture, under and beside the preview.
  const host::HPEN white = penTable().penAt(PEN_WHITE);
  host::HGDIOBJ original = host::SelectObject(canvas.dc(), white);
  host::MoveToEx(canvas.dc(), 0, 4, nullptr);
  host::LineTo(canvas.dc(), 9, 4);
  host::SelectObject(canvas.dc(), original);
  const std::vector<std::uint32_t> before = canvas.pixels().pixels;
  const int mode = host::SetROP2(canvas.dc(), host::R2_COPYPEN);

  cKuutio cube(Vector(), penTable().penAt(PEN_GREEN), Matrix::identity());
  cube.matrix(0, 2) = 0.5;  // depth shows, so the box's edges cross one another
  view_.surface = canvas.dc();
  drawPreview(cube, view_);
  // Without this check the comparison after the second drawing would also pass if nothing were
  // drawn.
  EXPECT_NE(canvas.pixels().pixels, before);
  EXPECT_EQ(host::GetROP2(canvas.dc()), host::R2_COPYPEN);
  drawPreview(cube, view_);
  EXPECT_EQ(canvas.pixels().pixels, before);
  EXPECT_EQ(host::GetROP2(canvas.dc()), host::R2_COPYPEN);
  EXPECT_EQ(host::SelectObject(canvas.dc(), original), original) << "the DC's own pen is selected again";
  host::SetROP2(canvas.dc(), mode);
}

TEST_F(Preview, InvertsWhatLiesUnderIt) {
  MemoryCanvas canvas(9, 7);
  cKuutio cube(Vector(), penTable().penAt(PEN_GREEN), Matrix::identity());
  view_.surface = canvas.dc();
  drawPreview(cube, view_);
  EXPECT_TRUE(
      canvas.Matches({".........", ".........", ".#####...", ".#...#...", ".#...#...", ".#...#...", ".#####..."}))
      << "black inverted is white, whatever the pen";
}

TEST_F(Preview, CollapsedFigureIsOneLineToItsReferencePoint) {
  // A box dragged out from (1, 1) to a mouse at the same height, (3, 1):
  // its matrix has a zero row, so a line from the first point to the
  // mouse stands in for it.
  cKuutio cube(Vector(), penTable().penAt(PEN_GREEN), Matrix::identity());
  setTranslation(cube.matrix, 1, 1, 0);
  cube.setSecondPoint(Vector(3, 1, 0, 1));
  ASSERT_FALSE(isInvertible3x3(cube.matrix));

  DrawTrace trace;
  view_.trace = &trace;
  // With the device matrix at identity the steps hold mapped coordinates: the cube's own matrix
  // takes (1, 1, 1) to (3, 1, 1), and the mapping doubles that to (6, 2, 2).
  view_.deviceMatrix.setIdentity();
  setScaling(view_.mappingMatrix, 2, 2, 2);
  drawPreview(cube, view_);
  ASSERT_EQ(trace.steps.size(), 2u);
  EXPECT_EQ(trace.steps[0].device, Vector(2, 2, 0, 1));
  EXPECT_EQ(trace.steps[1].device, Vector(6, 2, 2, 1)) << "through the window's mapping, not twice through the cube's";

  cViiva line(Vector(1, 1, 0, 1), penTable().penAt(PEN_GREEN), Matrix::identity(), 1.0, Vector(4, 2, 0, 1));
  // The zero on the diagonal makes this matrix singular too; the line's end (4, 2) doubled is (8,
  // 4).
  line.matrix(2, 2) = 0;
  trace.steps.clear();
  drawPreview(line, view_);
  ASSERT_EQ(trace.steps.size(), 2u);
  EXPECT_EQ(trace.steps[1].device, Vector(8, 4, 0, 1));
}

TEST_F(Preview, RegularFigureDrawsItsShape) {
  DrawTrace trace;
  view_.trace = &trace;
  cKolmio triangle(Vector(), penTable().penAt(PEN_GREEN), Matrix::identity());
  drawPreview(triangle, view_);
  EXPECT_EQ(trace.lineCount(), 3);
}

}  // namespace
