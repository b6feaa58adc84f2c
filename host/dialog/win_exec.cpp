// WinExec of the host: see program_start.h.
#include "host/dialog/program_start.h"
#include "host/user.h"

namespace host {

UINT WinExec(const char* command, int /*show: the started program opens its own window as it likes*/) {
  if (!command) return dialog::kExecPathRefused;
  return dialog::StartProgram(command, dialog::RealProgramEnvironment());
}

}  // namespace host
