/*
 * Builds the paths where a help file may lie and reads the first one that opens; the path builders
 * work on strings alone and leave the disk to ReadFirstFile.
 */
#include "host/dialog/help_locate.h"

#include <fstream>
#include <sstream>

#include <limits.h>
#include <unistd.h>

namespace host::dialog {

std::string ProgramDirectory() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so the string below is built from the returned count.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string file(path, static_cast<std::size_t>(n));
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return {};
  // A program directly in the root yields "/", since "" means unknown.
  return file.substr(0, slash == 0 ? 1 : slash);
}

std::vector<std::string> HelpFileCandidates(std::string_view name, std::string_view programDirectory) {
  if (name.empty()) return {};
  if (name.front() == '/') return {std::string(name)};
  std::vector<std::string> candidates;
  if (!programDirectory.empty()) {
    std::string path(programDirectory);
    if (path.back() != '/') path.push_back('/');
    candidates.push_back(path + std::string(name));
  }
  candidates.emplace_back(name);
  return candidates;
}

std::string InstalledHelpFile(std::string_view name, std::string_view programDirectory) {
  if (name.empty() || name.front() == '/' || programDirectory.empty()) return {};
  const std::size_t slash = name.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // Without a dot, rfind gives npos and the whole file name becomes the folder; ".hlp" leaves
  // nothing and is refused.
  const std::string_view folder = file.substr(0, file.rfind('.'));
  if (folder.empty()) return {};
  std::string path(programDirectory);
  if (path.back() != '/') path.push_back('/');
  return path + "../share/" + std::string(folder) + "/" + std::string(name);
}

std::optional<std::string> ReadFirstFile(const std::vector<std::string>& candidates) {
  for (const std::string& candidate : candidates) {
    std::ifstream in(candidate, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    // An empty file still counts as found and gives an empty string, not nullopt.
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

}  // namespace host::dialog
