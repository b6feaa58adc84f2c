#include "tools/soak/measure.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "figures/figure_list.h"
#include "host/testing.h"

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
  s.rssKiB = residentKiB();
  const struct mallinfo2 info = mallinfo2();
  s.heapKiB = static_cast<long>((info.uordblks + info.hblkhd) / 1024);
  s.gdi = host::GetGdiCounts();
  s.user = host::GetUserCounts();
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
