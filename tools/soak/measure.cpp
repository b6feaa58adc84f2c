#include "tools/soak/measure.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "figures/figure_list.h"
#include "host/testing.h"
#include "host/user.h"

namespace soak {
namespace {

long residentKiB() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  long size = 0, resident = 0;
  const int read = std::fscanf(f, "%ld %ld", &size, &resident);
  std::fclose(f);
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace

Snapshot takeSnapshot() {
  Snapshot s;
  // The input gives the screen other sizes: what its pixels take beyond
  // the start's 1024x768 is not counted, so that a large screen now is not
  // taken for growth.
  // Asking for the screen's size starts the window system: only while a
  // program has windows.
  s.gdi = host::GetGdiCounts();
  s.user = host::GetUserCounts();
  const long screenKiB = s.user.windows == 0 ? 0
                                             : static_cast<long>(host::GetSystemMetrics(host::SM_CXSCREEN)) *
                                                   host::GetSystemMetrics(host::SM_CYSCREEN) * 4 / 1024;
  const long beyondStart = std::max(0L, screenKiB - 1024L * 768 * 4 / 1024);
  // Nor the clipboard's text, which a paste leaves there at any length up
  // to half a megabyte.
  const long clipboardKiB = s.user.windows == 0 ? 0 : static_cast<long>(host::GetClipboardText().size() / 1024);
  s.rssKiB = residentKiB() - beyondStart - clipboardKiB;
  const struct mallinfo2 info = mallinfo2();
  s.heapKiB = static_cast<long>((info.uordblks + info.hblkhd) / 1024) - beyondStart - clipboardKiB;
  s.figures = figureList().count();
  return s;
}

std::vector<NamedCount> handleCounts(const Snapshot& s) {
  return {{"windows", s.user.windows}, {"classes", s.user.classes}, {"cursors", s.user.cursors},
          {"DCs", s.gdi.dcs},          {"pens", s.gdi.pens},        {"brushes", s.gdi.brushes},
          {"bitmaps", s.gdi.bitmaps},  {"fonts", s.gdi.fonts}};
}

BoxCalls takeMessageBoxCalls() {
  BoxCalls out;
  for (const host::testing::MessageBoxCall& call : host::testing::MessageBoxCalls()) {
    if (call.text.rfind("Ei mahdu", 0) == 0) ++out.figureLimit;
    out.any = true;
    out.newest = call;
  }
  host::testing::ClearMessageBoxCalls();
  return out;
}

int figureCount() { return figureList().count(); }

std::string describe(const Snapshot& s) {
  std::string out = "RSS " + std::to_string(s.rssKiB) + " KiB, heap " + std::to_string(s.heapKiB) + " KiB";
  for (const NamedCount& c : handleCounts(s)) out += ", " + std::string(c.name) + " " + std::to_string(c.value);
  return out + ", figures " + std::to_string(s.figures);
}

}  // namespace soak
