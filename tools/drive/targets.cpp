/*
 * Walks the host's window tree afresh on every call and leaves out hidden windows, so a result
 * describes the screen only at the moment of the call.
 */
#include "tools/drive/targets.h"

#include "host/testing_screen.h"
#include "host/user.h"

namespace drive {
namespace {

void addVisibleDescendants(host::HWND window, std::vector<host::HWND>* out) {
  for (host::HWND child : host::testing::ChildWindows(window)) {
    // A hidden child takes its whole subtree with it, since the walk does not go below it.
    if (!host::IsWindowVisible(child)) continue;
    out->push_back(child);
    addVisibleDescendants(child, out);
  }
}

}  // namespace

std::vector<host::HWND> visibleTopLevelWindows() {
  std::vector<host::HWND> out;
  for (host::HWND top : host::testing::ChildWindows(host::GetDesktopWindow())) {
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
