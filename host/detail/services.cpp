/*
 * Passes message boxes and beeps on to whatever is installed and records them for tests. A box
 * goes to the observer if one is set, otherwise to the installed service, and is answered with
 * IDOK when there is neither. All functions share one State, made on first use.
 */
#include "host/detail/services.h"

#include <utility>

#include "host/messages.h"
#include "host/testing.h"
#include "host/user.h"

namespace host {
namespace {

struct State {
  detail::UserServices services;
  testing::MessageBoxObserver observer;
  std::vector<testing::MessageBoxCall> calls;
  int beeps = 0;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

namespace detail {
void InstallUserServices(const UserServices& services) {
  if (services.messageBox) state().services.messageBox = services.messageBox;
  if (services.beep) state().services.beep = services.beep;
}
}  // namespace detail

namespace testing {
void SetMessageBoxObserver(MessageBoxObserver observer) { state().observer = std::move(observer); }
const std::vector<MessageBoxCall>& MessageBoxCalls() { return state().calls; }
void ClearMessageBoxCalls() { state().calls.clear(); }
int BeepCount() { return state().beeps; }
}  // namespace testing

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  State& s = state();
  // Makes room before adding, so the list stays within its limit and the newest call is at the
  // back for the observer.
  if (s.calls.size() >= testing::MESSAGE_BOX_CALLS_KEPT) s.calls.erase(s.calls.begin());
  // Null texts are recorded as empty ones; the service below gets the pointers as they came.
  s.calls.push_back({owner, text ? text : "", caption ? caption : "", type});
  if (s.observer) return s.observer(s.calls.back());
  if (s.services.messageBox) return s.services.messageBox(owner, text, caption, type);
  // No window system and nobody watching: there is no one to ask.
  return IDOK;
}

BOOL MessageBeep(UINT type) {
  State& s = state();
  ++s.beeps;
  if (s.services.beep) s.services.beep(type);
  return TRUE;
}

}  // namespace host
