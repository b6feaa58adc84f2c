#include "host/dialog/dialog_units.h"

#include <gtest/gtest.h>

namespace host::dialog {
namespace {

TEST(DialogUnits, ToolbarHeightAndRoundingToNearest) {
  EXPECT_EQ(DialogUnitsToPixelsY(48), 78);
  struct Case {
    int units, x, y;
  };
  // x * 6 / 4 and y * 13 / 8, halves rounded away from zero like MulDiv.
  for (const Case c :
       {Case{0, 0, 0}, {1, 2, 2}, {3, 5, 5}, {5, 8, 8}, {20, 30, 33}, {-1, -2, -2}, {-221, -332, -359}}) {
    EXPECT_EQ(DialogUnitsToPixelsX(c.units), c.x) << c.units;
    EXPECT_EQ(DialogUnitsToPixelsY(c.units), c.y) << c.units;
  }
}

TEST(DialogUnits, MapsEveryEdgeOfARect) {
  RECT r{5, 17, 25, 28};  // a coefficient cell: x 5, y 17, 20 x 11 units
  MapDialogUnits(&r);
  EXPECT_EQ(r, (RECT{8, 28, 38, 46}));
}

TEST(DialogUnits, MulDivEdgeCases) {
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
  EXPECT_EQ(MulDiv(7, 1, -2), -4);            // -3.5 rounds away from zero
  EXPECT_EQ(MulDiv(1 << 30, 4, 8), 1 << 29);  // no overflow in the product
}

}  // namespace
}  // namespace host::dialog
