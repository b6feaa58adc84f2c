// WinExec in the browser: a page cannot start a desktop program, so the
// request is told in the page's status line and nothing else happens.
#include <string>

#include "host/detail/program_names.h"
#include "host/user.h"
#include "host/web/page.h"

namespace host {

UINT WinExec(const char* command, int /*show*/) {
  if (!command || !detail::IsBareProgramName(command)) return detail::kExecPathRefused;
  const std::string name = command;
  const std::string line =
      name == "calc" ? "Laskinta ei ole selaimessa." : "Ohjelmaa \"" + name + "\" ei voi käynnistää selaimessa.";
  vektra_web_status(line.c_str());
  return detail::kExecFileNotFound;
}

}  // namespace host
