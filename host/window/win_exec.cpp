// WinExec of the host: see program_start.h.
#include <utility>

#include "host/testing.h"
#include "host/user.h"
#include "host/window/program_start.h"

namespace host {
namespace {

testing::ProgramStartObserver& observer() {
  static testing::ProgramStartObserver o;
  return o;
}

}  // namespace

namespace testing {
void SetProgramStartObserver(ProgramStartObserver o) { observer() = std::move(o); }
}  // namespace testing

UINT WinExec(const char* command, int /*show: the started program opens its own window as it likes*/) {
  if (!command) return dialog::kExecPathRefused;
  if (observer()) return observer()(command);
  return dialog::StartProgram(command, dialog::RealProgramEnvironment());
}

}  // namespace host
