/*
 * Forwards to three resets in detail: registry, accelerators, then backgrounds.
 */
#include "mdialog/testing.h"

#include "mdialog/detail.h"

namespace mdialog::testing {

void reset() {
  detail::resetRegistry();
  detail::resetAccelerators();
  detail::resetBackgrounds();
}

}  // namespace mdialog::testing
