// Where the running program's file lies: the help file and the lessons that
// come with the program are looked for beside it, and among an installed
// program's data next to it.
#pragma once

#include <string>

namespace host::detail {

// The folder of the running program's file, "" when it cannot be told.
std::string ProgramDirectory();

}  // namespace host::detail
