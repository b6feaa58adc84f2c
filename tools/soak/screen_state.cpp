#include "tools/soak/screen_state.h"

#include <algorithm>
#include <vector>

#include "core/app_state.h"
#include "host/user.h"
#include "tools/drive/targets.h"

namespace soak {

std::string screenState() {
  std::vector<std::string> names;
  for (host::HWND window : drive::visibleTopLevelWindows()) {
    char className[64] = {};
    char caption[128] = {};
    host::GetClassName(window, className, sizeof className);
    host::GetWindowText(window, caption, sizeof caption);
    names.push_back(std::string(className) + ":" + caption);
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

bool mainDialogEnabled() {
  const host::HWND main = appState().mainDialog;
  return host::IsWindow(main) && host::IsWindowEnabled(main);
}

}  // namespace soak
