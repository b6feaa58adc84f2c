// Finding the help file WinHelp names: an absolute name is taken as it is;
// a bare one is looked for next to the running program, then in the
// current directory, and last where an installed program keeps its data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::dialog {

// The folder of the running program's file, "" when it cannot be told.
std::string ProgramDirectory();

// Where to look for a help file, in order.
std::vector<std::string> HelpFileCandidates(std::string_view name, std::string_view programDirectory);

// Where an installed program keeps a help file: for "vektra.hlp" and the
// program in /usr/bin, "/usr/bin/../share/vektra/vektra.hlp" (the folder is
// named after the file). "" for an absolute name or an unknown directory.
std::string InstalledHelpFile(std::string_view name, std::string_view programDirectory);

// The text of the first candidate that can be read.
std::optional<std::string> ReadFirstFile(const std::vector<std::string>& candidates);

}  // namespace host::dialog
