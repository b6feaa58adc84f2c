#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/user.h"
#include "windows/placement.h"

namespace {

DepthSource& currentSource() {
  static DepthSource source = readZCoordinate;
  return source;
}

// Blanks dropped and a decimal comma taken as a point, as users type it.
std::string normalised(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

// The whole text: the first characters of a longer one alone would read
// as another number.
std::string fieldText(host::HWND dialog, int id) {
  const host::HWND field = host::GetDlgItem(dialog, id);
  std::string text(static_cast<std::size_t>(host::GetWindowTextLength(field)) + 1, '\0');
  text.resize(static_cast<std::size_t>(host::GetWindowText(field, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

double readZCoordinate() {
  const host::HWND toolbar = appState().toolbarDialog;
  const std::string text = normalised(fieldText(toolbar, ID_Z_COORDINATE));
  double depth = 0.0;
  // An infinite or undefined depth would put the figure nowhere visible.
  if (std::sscanf(text.c_str(), "%lg", &depth) == 1 && std::isfinite(depth)) return depth;
  host::SetDlgItemInt(toolbar, ID_Z_COORDINATE, 0, host::TRUE);
  return 0.0;
}

DepthSource setDepthSource(DepthSource source) {
  const DepthSource previous = currentSource();
  currentSource() = source != nullptr ? source : readZCoordinate;
  return previous;
}

double placementDepth() { return currentSource()(); }
