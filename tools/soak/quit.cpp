#include "tools/soak/quit.h"

#include <vector>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/testing.h"
#include "host/user.h"
#include "tools/drive/decoder.h"

namespace soak {
namespace {

void key(host::replay::Context& context, const char* name) {
  std::vector<host::InputEvent> events;
  host::replay::KeyEvents(name, &events);
  for (const host::InputEvent& e : events) context.Input(e);
}

bool menuOpen() { return host::testing::MenuOpen(); }

void click(host::replay::Context& context, host::POINT p) {
  for (const host::InputEvent& e : drive::clickEvents(p)) context.Input(e);
}

bool quitButton(host::replay::Context& context) {
  const host::HWND button = host::GetDlgItem(appState().toolbarDialog, CMD_QUIT);
  host::RECT r;
  if (button == 0 || !host::GetWindowRect(button, &r)) return false;
  const host::POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  if (host::WindowFromPoint(p) != button) return false;
  click(context, p);
  return true;
}

// A click on the main dialog's caption or bare background, wherever one
// shows, makes it the active window.
bool activateMainDialog(host::replay::Context& context) {
  const host::HWND main = appState().mainDialog;
  host::RECT r;
  if (!host::GetWindowRect(main, &r)) return false;
  for (int y = r.top; y < r.bottom; y += 4) {
    for (int x = r.left; x < r.right; x += 4) {
      if (host::WindowFromPoint({x, y}) != main) continue;
      const host::LRESULT hit = host::SendMessage(main, host::WM_NCHITTEST, 0, host::MAKEPOINTLPARAM(x, y));
      if (hit != host::HTCAPTION && hit != host::HTCLIENT) continue;
      click(context, {x, y});
      return true;
    }
  }
  return false;
}

}  // namespace

std::string inputPlace() {
  const host::HWND focus = host::GetFocus();
  char className[64] = {};
  host::GetClassName(focus, className, sizeof className);
  host::RECT m{};
  host::GetWindowRect(appState().mainDialog, &m);
  return "the main dialog at " + std::to_string(m.left) + "," + std::to_string(m.top) + "-" + std::to_string(m.right) +
         "," + std::to_string(m.bottom) + " on a screen of " +
         std::to_string(host::GetSystemMetrics(host::SM_CXSCREEN)) + "x" +
         std::to_string(host::GetSystemMetrics(host::SM_CYSCREEN)) + ", the focus on " +
         std::string(focus == 0 ? "nothing" : className) + " " + std::to_string(host::GetDlgCtrlID(focus)) +
         (menuOpen() ? ", a menu open" : "") + ", the active window " +
         (host::GetActiveWindow() == appState().mainDialog ? "the main dialog" : "another");
}

// The key quits only while the main dialog is active (typed into a cell it
// is a letter), so the attempt first takes the input there as a user would:
// Esc closes a menu, a click on the main dialog activates it.
void queueQuit(host::replay::Context& context, long attempt) {
  if (menuOpen()) return key(context, "Esc");
  if (attempt % 2 == 1 && quitButton(context)) return;
  if (host::GetActiveWindow() != appState().mainDialog && activateMainDialog(context)) return;
  key(context, "L");
}

}  // namespace soak
