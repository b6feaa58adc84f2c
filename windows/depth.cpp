#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/resources/commands.h"
#include "core/app_state.h"
#include "host/user.h"
#include "windows/placement.h"

namespace {

constexpr int DEPTH_FIELD_CHARACTERS = 39;

DepthSource& currentSource() {
  static DepthSource source = readZCoordinate;
  return source;
}

// Blanks dropped and a decimal comma taken as a point, as users type it.
std::string normalised(const char* text) {
  std::string s(text);
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

}  // namespace

double readZCoordinate() {
  const host::HWND toolbar = appState().toolbarDialog;
  char text[DEPTH_FIELD_CHARACTERS + 1] = {};
  host::GetDlgItemText(toolbar, ID_Z_COORDINATE, text, sizeof text);
  double depth = 0.0;
  // An infinite or undefined depth would put the figure nowhere visible.
  if (std::sscanf(normalised(text).c_str(), "%lg", &depth) == 1 && std::isfinite(depth)) return depth;
  host::SetDlgItemInt(toolbar, ID_Z_COORDINATE, 0, host::TRUE);
  return 0.0;
}

DepthSource setDepthSource(DepthSource source) {
  const DepthSource previous = currentSource();
  currentSource() = source != nullptr ? source : readZCoordinate;
  return previous;
}

double placementDepth() { return currentSource()(); }
