// Ending the program on purpose, as a user does, so that a run with long
// sessions still checks that the program ends clean and starts again: its
// quit key, or a click on its "Lopeta" button.
#pragma once

#include <string>

#include "host/replay.h"

namespace soak {

// Queues the attempt-th step towards quitting: the key and the button take
// turns, the key standing in while the button is covered or off the screen.
void queueQuit(host::replay::Context& context, long attempt);
// Where the input goes now, for the message when a quit does not end the
// program: the focus's class and id, and whether a menu takes the keys.
std::string inputPlace();

}  // namespace soak
