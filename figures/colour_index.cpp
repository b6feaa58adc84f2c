/*
 * Turns the first colour item whose whole menu state equals MF_CHECKED into a zero-based index, or
 * 0 when none matches.
 */
#include "figures/pens.h"
#include "host/messages.h"
#include "host/user.h"

std::int16_t ColourIndex(host::HMENU menu) {
  for (unsigned item = FIRST_COLOUR_ITEM; item <= LAST_COLOUR_ITEM; ++item) {
    if (host::GetMenuState(menu, item, host::MF_BYCOMMAND) == host::MF_CHECKED) {
      return static_cast<std::int16_t>(item - FIRST_COLOUR_ITEM);
    }
  }
  return 0;
}
