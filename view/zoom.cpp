/*
 * Changes only the scale; the device matrix and grid extent follow at the next fitToClient.
 */
#include <algorithm>
#include <limits>

#include "host/messages.h"
#include "host/user.h"
#include "view/view_state.h"

void zoomView(cMuunnettuIkkuna& view, std::int16_t step) {
  const int wanted = view.scale + step;
  // Scale 2 with step -2 lands here; step 0 does not while the scale is positive.
  if (wanted <= 0) {
    view.scale = DEFAULT_SCALE;
    host::MessageBox(view.window, "Jakovälin pituus meni nollaksi!", "Vizorurarudidu", host::MB_OK);
    return;
  }
  if (step == 0) {
    view.scale = DEFAULT_SCALE;
    return;
  }
  // Zooming in stops at the largest scale the 16-bit field holds.
  view.scale = static_cast<std::int16_t>(std::min(wanted, int{std::numeric_limits<std::int16_t>::max()}));
}
