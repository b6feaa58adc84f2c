/*
 * Returns a reference, not a copy, so callers' changes persist between calls.
 */
#include "core/app_state.h"

ApplicationState& appState() {
  static ApplicationState state;
  return state;
}
