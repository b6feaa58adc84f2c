// What a key types when a desktop or a page does not send it as text: the
// control characters of the keys that edit and move between controls.
#pragma once

#include "host/messages.h"

namespace host::detail {

inline char32_t ControlCharacter(WORD key) {
  switch (key) {
    case VK_RETURN: return U'\r';
    case VK_TAB: return U'\t';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 0x08;
  }
  return 0;
}

}  // namespace host::detail
