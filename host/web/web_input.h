// The page's input events to the host's, as the desktop build turns SDL's:
// mouse in screen pixels, keys as virtual keys with the character they
// type, characters of keys that have no virtual key as text. Internal to
// host/web/.
#pragma once

#include <deque>

#include "host/presenter.h"
#include "host/web/page.h"

namespace host::web {

// Appends what e means to out (nothing for keys the host does not know).
void TranslatePageEvent(const PageEvent& e, std::deque<InputEvent>* out);

}  // namespace host::web
