#include "host/detail/program_directory.h"

#include <limits.h>
#include <unistd.h>

namespace host::detail {

std::string ProgramDirectory() {
#if defined(__EMSCRIPTEN__)
  // The page's file system holds the program's files at its root.
  return "/";
#else
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string file(path, static_cast<std::size_t>(n));
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return {};
  return file.substr(0, slash == 0 ? 1 : slash);
#endif
}

}  // namespace host::detail
