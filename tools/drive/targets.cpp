#include "tools/drive/targets.h"

#include "host/detail/window_hooks.h"
#include "host/user.h"

namespace drive {
namespace {

void addVisibleDescendants(host::HWND window, std::vector<host::HWND>* out) {
  for (host::HWND child : host::detail::ChildWindows(window)) {
    if (!host::IsWindowVisible(child)) continue;
    out->push_back(child);
    addVisibleDescendants(child, out);
  }
}

}  // namespace

std::vector<host::HWND> visibleTopLevelWindows() {
  std::vector<host::HWND> out;
  for (host::HWND top : host::detail::ChildWindows(host::GetDesktopWindow())) {
    if (host::IsWindowVisible(top)) out.push_back(top);
  }
  return out;
}

std::vector<host::HWND> visibleParts(host::HWND window) {
  std::vector<host::HWND> out{window};
  addVisibleDescendants(window, &out);
  return out;
}

}  // namespace drive
