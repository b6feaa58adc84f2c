#include "tools/soak/screen_state.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "host/messages.h"
#include "host/testing.h"
#include "host/user.h"
#include "tools/drive/targets.h"

namespace soak {

namespace {

// Message boxes share their caption (and one shown from a mouse handler
// holds that handler's DC while it is open), so a box is named by its text
// too: the newest box asked for is the one open, as no box opens another.
std::string boxText(host::HWND window, const std::string& caption, const host::testing::MessageBoxCall& newestBox) {
  char className[16] = {};
  host::GetClassName(window, className, sizeof className);
  if (std::string_view(className) != "#32770" || caption != newestBox.caption) return "";
  std::string text = newestBox.text;
  std::replace(text.begin(), text.end(), '\n', ' ');
  return " \"" + text + "\"";
}

}  // namespace

std::string screenState(const host::testing::MessageBoxCall& newestBox) {
  std::vector<std::string> names;
  for (host::HWND window : drive::visibleTopLevelWindows()) {
    char className[64] = {};
    char caption[128] = {};
    host::GetClassName(window, className, sizeof className);
    host::GetWindowText(window, caption, sizeof caption);
    names.push_back(std::string(className) + ":" + caption + boxText(window, caption, newestBox));
  }
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : " | ") + name;
  return "[" + out + "]";
}

bool onlyProgramWindows() {
  const ApplicationState& state = appState();
  for (host::HWND window : drive::visibleTopLevelWindows()) {
    if (window != state.mainDialog && window != state.coefficientDialog) return false;
  }
  return true;
}

bool strayCapture() {
  if (host::GetCapture() == 0 || host::GetKeyState(host::VK_LBUTTON) < 0 || host::GetKeyState(host::VK_RBUTTON) < 0)
    return false;
  return !host::testing::MenuOpen();
}

bool mainDialogEnabled() {
  const host::HWND main = appState().mainDialog;
  return host::IsWindow(main) && host::IsWindowEnabled(main);
}

}  // namespace soak
