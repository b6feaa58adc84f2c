#include "app/cell_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// "%lg" also accepts inf, nan and magnitudes beyond a double; those would
// carry infinities into the mapping, so they count as no number at all.
std::optional<double> scanned(const char* text, const char* format) {
  double value = 0.0;
  if (std::sscanf(text, format, &value) != 1) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string formatNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lg", value);
  return text;
}

std::optional<double> parseCellText(const char* text) {
  std::string s(text);
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  std::replace(s.begin(), s.end(), ',', '.');
  return scanned(s.c_str(), "%lg");
}

std::optional<double> parseFieldText(const char* text) { return scanned(text, "%lf"); }
