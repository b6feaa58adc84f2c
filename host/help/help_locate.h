// Finding the help file WinHelp names: an absolute name is taken as it is;
// a bare one is looked for next to the running program, then where an
// installed program keeps its data. The folder the user stands in is never
// searched: any file there would stand in for the program's own help.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::dialog {

// The longest help file read: many times what the program's own needs, and
// a bound on what a wrong file can cost.
inline constexpr std::size_t kHelpFileLimit = std::size_t{4} << 20;

// Where to look for a help file, in order.
std::vector<std::string> HelpFileCandidates(std::string_view name, std::string_view programDirectory);

// Where an installed program keeps a help file: for "vektra.hlp" and the
// program in /usr/bin, "/usr/bin/../share/vektra/vektra.hlp" (the folder is
// named after the file). "" for an absolute name or an unknown directory.
std::string InstalledHelpFile(std::string_view name, std::string_view programDirectory);

enum class HelpFileProblem { None, NotFound, NotRegular, TooLarge, Unreadable };

struct HelpFileRead {
  std::optional<std::string> text;
  HelpFileProblem problem = HelpFileProblem::NotFound;
  std::string path;  // the file read, or the first one found that could not be
};

// The text of the first candidate that is a regular file of at most limit
// bytes. Opening never waits (a FIFO is refused, not read). When none can
// be read, the problem of the first one that exists, or NotFound.
HelpFileRead ReadHelpFile(const std::vector<std::string>& candidates, std::size_t limit = kHelpFileLimit);

}  // namespace host::dialog
