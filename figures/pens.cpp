/*
 * One shared table holds the pens between makePens and deletePens; ColourIndex turns the menu's
 * check mark into an index, which penAt turns into a pen.
 */
#include "figures/pens.h"

#include "host/gdi.h"
#include "host/messages.h"
#include "host/user.h"

namespace {

constexpr host::COLORREF COLOURS[PEN_COUNT] = {
    host::RGB(0, 255, 0),     host::RGB(255, 0, 0),   host::RGB(255, 0, 255),
    host::RGB(255, 255, 0),   host::RGB(0, 0, 255),   host::RGB(0, 255, 255),
    host::RGB(255, 255, 255), host::RGB(0, 255, 128), host::RGB(0, 0, 0),
};

}  // namespace

void cVarit::makePens() {
  for (int i = 0; i < PEN_COUNT; ++i) pens_[i] = host::CreatePen(host::PS_SOLID, 1, COLOURS[i]);
}

void cVarit::deletePens() {
  for (int i = 0; i < PEN_COUNT; ++i) {
    host::DeleteObject(pens_[i]);
    // Cleared so that penAt afterwards gives 0 rather than a deleted handle.
    pens_[i] = 0;
  }
}

host::HPEN cVarit::penAt(std::int16_t index) const {
  if (index < 0 || index >= PEN_COUNT) return pens_[0];
  return pens_[index];
}

cVarit& penTable() {
  static cVarit table;
  return table;
}

std::int16_t ColourIndex(host::HMENU menu) {
  for (unsigned item = FIRST_COLOUR_ITEM; item <= LAST_COLOUR_ITEM; ++item) {
    // Equality, not a bit test: a checked item with a further state bit set is passed over. With
    // only the third item checked the result is 2, the magenta pen.
    if (host::GetMenuState(menu, item, host::MF_BYCOMMAND) == host::MF_CHECKED) {
      return static_cast<std::int16_t>(item - FIRST_COLOUR_ITEM);
    }
  }
  return 0;
}
