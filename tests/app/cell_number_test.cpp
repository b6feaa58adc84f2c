// The numbers of the cells and of the ready-made dialogs' fields: how a
// cell's text reads (blanks dropped, comma as point), how a field's text
// reads (as typed), and that nothing infinite or undefined gets through.
#include "app/cell_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Reading {
  const char* text;
  std::optional<double> cell;
  std::optional<double> field;
};

TEST(CellNumber, ReadsCellsAndFieldsTheirOwnWay) {
  const Reading cases[] = {
      {"1 , 5", 1.5, 1.0},
      {"0,5", 0.5, 0.0},
      {"1.5abc", 1.5, 1.5},
      {"  -2", -2.0, -2.0},
      {"- 2", -2.0, std::nullopt},
      {"1E-5", 1e-5, 1e-5},
      {"1e+06", 1e6, 1e6},
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"-infinity", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt},
      {"-1e999", std::nullopt, std::nullopt},
  };
  for (const Reading& r : cases) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(parseCellText(r.text), r.cell);
    EXPECT_EQ(parseFieldText(r.text), r.field);
  }
}

TEST(CellNumber, WritesSixSignificantDigits) {
  EXPECT_EQ(formatNumber(0.123456789), "0.123457");
  EXPECT_EQ(formatNumber(1.5), "1.5");
  EXPECT_EQ(formatNumber(-1.0), "-1");
  EXPECT_EQ(formatNumber(0.00001), "1e-05");
  EXPECT_EQ(formatNumber(1e6), "1e+06");
  EXPECT_EQ(formatNumber(6.123233995736766e-17), "6.12323e-17");
}

}  // namespace
