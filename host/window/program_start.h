// Starting another program by name, the way WinExec does it here: no
// shell, the name is the program's only argument, and the call returns at
// once. The name "calc" stands for the desktop's calculator.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "host/detail/program_names.h"
#include "host/types.h"

namespace host::dialog {

using detail::kExecBadFormat;
using detail::kExecFileNotFound;
using detail::kExecOutOfResources;
using detail::kExecPathRefused;
using detail::kExecStarted;

// The calculators tried for "calc", in order, after the setting.
inline constexpr const char* kCalculatorSetting = "VEKTRA_CALCULATOR";
inline constexpr const char* kCommonCalculators[] = {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk",
                                                     "xcalc"};

using detail::IsBareProgramName;
// What the calculator setting may hold: a bare name or an absolute path
// whose every part is such a name.
bool IsAcceptableProgramSetting(std::string_view value);

// Where the lookup gets its facts; the defaults read the real environment
// and file system.
struct ProgramEnvironment {
  std::function<std::optional<std::string>(const char* name)> variable;
  std::function<bool(const std::string& path)> isExecutable;
  // Tells the user why a setting was passed over (one line, on the terminal).
  std::function<void(const std::string& line)> report = [](const std::string&) {};
};
ProgramEnvironment RealProgramEnvironment();

// The first executable file called name in the folders of a PATH value.
std::optional<std::string> FindOnPath(std::string_view name, std::string_view path, const ProgramEnvironment& env);

// The absolute path of the program to start for a WinExec name: "calc" is
// the setting when it names an executable program, else the first common
// calculator found on PATH (a refused setting is reported); any other bare
// name is looked up on PATH. Nothing for a refused name or a missing
// program.
std::optional<std::string> ResolveProgram(std::string_view name, const ProgramEnvironment& env);

struct SpawnResult {
  UINT code = kExecOutOfResources;
  pid_t pid = -1;
};
// Starts program (an absolute path; anything else is refused) with itself
// as its only argument. A thread of the host waits for its end, so it never stays
// behind as a zombie.
SpawnResult SpawnDetached(const std::string& program);

// The whole of WinExec: check, resolve, start.
UINT StartProgram(std::string_view command, const ProgramEnvironment& env);

}  // namespace host::dialog
