/*
 * Measures the view's window and fits the view to it.
 */
#include "host/user.h"
#include "view/view_state.h"

void fitToClient(cMuunnettuIkkuna& view) {
  host::RECT client;
  host::GetClientRect(view.window, &client);
  fitToClient(view, client);
}
