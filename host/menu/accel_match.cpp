/*
 * Tries the entries in table order, sending each to the virtual-key or the character test by its
 * FVIRTKEY flag, and returns the command of the first that accepts the message.
 */
#include "host/menu/accel_match.h"

#include "host/messages.h"

namespace host::dialog {
namespace {

bool MatchesVirtualKey(const ACCEL& a, UINT message, WPARAM key, KeyModifiers m) {
  if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return false;
  if (a.key != key) return false;
  return ((a.fVirt & FSHIFT) != 0) == m.shift && ((a.fVirt & FCONTROL) != 0) == m.control &&
         ((a.fVirt & FALT) != 0) == m.alt;
}

bool MatchesCharacter(const ACCEL& a, UINT message, WPARAM c) {
  // FSHIFT and FCONTROL are not looked at here, because the character already reflects those keys.
  // Without FALT an entry never matches a WM_SYSCHAR.
  const UINT wanted = (a.fVirt & FALT) ? WM_SYSCHAR : WM_CHAR;
  return message == wanted && a.key == c;
}

}  // namespace

std::optional<WORD> MatchAccelerator(const std::vector<ACCEL>& table, UINT message, WPARAM wParam,
                                     KeyModifiers modifiers) {
  for (const ACCEL& a : table) {
    const bool match =
        (a.fVirt & FVIRTKEY) ? MatchesVirtualKey(a, message, wParam, modifiers) : MatchesCharacter(a, message, wParam);
    if (match) return a.cmd;
  }
  return std::nullopt;
}

}  // namespace host::dialog
