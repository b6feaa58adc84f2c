// The nine pens all drawing uses, made once at start and released at the
// end, and the rule that turns the checked colour item into a pen.
#pragma once

#include <cstdint>

#include "core/command_ids.h"
#include "host/types.h"

inline constexpr int PEN_COUNT = 9;
inline constexpr std::int16_t PEN_GREEN = 0;  // previews and a cottage's parts
inline constexpr std::int16_t PEN_WHITE = 6;  // the coordinate axes
inline constexpr std::int16_t PEN_BLACK = 8;  // made with the others, never selected

// The colour menu's items CMD_FIRST_COLOUR..CMD_LAST_COLOUR name pens 0..7.
inline constexpr unsigned FIRST_COLOUR_ITEM = CMD_FIRST_COLOUR;
inline constexpr unsigned LAST_COLOUR_ITEM = CMD_LAST_COLOUR;

class cVarit {
 public:
  // Solid pens of width 1, in index order.
  void makePens();
  // In index order; the table is empty afterwards.
  void deletePens();
  // The pen of 0..8, else the pen of index 0.
  host::HPEN penAt(std::int16_t index) const;

 private:
  host::HPEN pens_[PEN_COUNT] = {};
};

// The program's pen table.
cVarit& penTable();

// Index 0..7 of the first colour item of the menu whose state is exactly
// "checked"; 0 when there is none.
std::int16_t ColourIndex(host::HMENU menu);
