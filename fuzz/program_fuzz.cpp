// The whole program under any stream of user input: each input is one run
// of the program on a headless screen, fed with clicks, drags, keys and
// typed text decoded from the bytes (tools/drive), over every window on
// the screen. A run ends when the bytes or 2,000 actions run out, or when
// the program ends itself.
//
// What must hold besides the sanitizers' checks: the run leaves no window,
// graphics object or cursor behind, so the next run starts as the first.
//
// VEKTRA_FUZZ_SCRIPT=1 writes each action to standard error as replay
// lines, to turn a finding into a script for the program.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "host/gdi.h"
#include "host/platform.h"
#include "tools/drive/run.h"

namespace {

constexpr long MAX_ACTIONS = 2000;

bool writeScript() {
  static const bool wanted = std::getenv("VEKTRA_FUZZ_SCRIPT") != nullptr;
  return wanted;
}

void checkNothingLeft() {
  const host::GdiCounts g = host::GetGdiCounts();
  const host::UserCounts u = host::GetUserCounts();
  if (g.dcs == 0 && g.pens == 0 && g.brushes == 0 && g.bitmaps == 0 && g.fonts == 0 && u.windows == 0 && u.cursors == 0)
    return;
  std::fprintf(stderr,
               "program_fuzz: the run left DCs %d, pens %d, brushes %d, bitmaps %d, fonts %d, windows %d, "
               "cursors %d\n",
               g.dcs, g.pens, g.brushes, g.bitmaps, g.fonts, u.windows, u.cursors);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  drive::SpanBytes bytes(data, size);
  drive::RunHooks hooks;
  if (writeScript()) hooks.acted = [](const drive::Action& a) { std::fprintf(stderr, "%s\n", a.script.c_str()); };
  drive::runProgram(bytes, MAX_ACTIONS, hooks);
  checkNothingLeft();
  return 0;
}
