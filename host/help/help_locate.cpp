/*
 * Finds and reads a help file in two steps: HelpFileCandidates turns a name into an ordered list
 * of paths without touching the disk, and ReadHelpFile tries them until one gives its text.
 * ReadOne handles a single path and answers with either a text or a problem. The size limit is
 * tested twice, on the size the system reports and on the bytes that were read.
 */
#include "host/help/help_locate.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host::dialog {
namespace {

struct OneFile {
  std::optional<std::string> text;
  HelpFileProblem problem = HelpFileProblem::None;
};

OneFile ReadOne(const std::string& path, std::size_t limit) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return {std::nullopt,
            errno == ENOENT || errno == ENOTDIR ? HelpFileProblem::NotFound : HelpFileProblem::Unreadable};
  OneFile result;
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the one that is read.
  if (fstat(fd, &st) != 0) {
    result.problem = HelpFileProblem::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    result.problem = HelpFileProblem::NotRegular;
  } else if (static_cast<unsigned long long>(st.st_size) > limit) {
    result.problem = HelpFileProblem::TooLarge;
  } else {
    // The file may grow while it is read: one byte past the limit tells.
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
      // The buffer must have room before each read: a read of 0 bytes returns 0 and would look
      // like the end of the file. A steady file of 100 bytes starts with 101, so its end is seen
      // without growing.
      if (have == text.size()) {
        if (text.size() > limit) break;
        text.resize(std::min(limit + 1, text.size() * 2));
      }
      const ssize_t n = read(fd, text.data() + have, text.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.problem = HelpFileProblem::Unreadable;
        break;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    if (result.problem == HelpFileProblem::None && have > limit) result.problem = HelpFileProblem::TooLarge;
    if (result.problem == HelpFileProblem::None) {
      text.resize(have);
      result.text = std::move(text);
    }
  }
  close(fd);
  return result;
}

}  // namespace

std::vector<std::string> HelpFileCandidates(std::string_view name, std::string_view programDirectory) {
  if (name.empty()) return {};
  if (name.front() == '/') return {std::string(name)};
  if (programDirectory.empty()) return {};
  std::string path(programDirectory);
  if (path.back() != '/') path.push_back('/');
  std::vector<std::string> candidates{path + std::string(name)};
  const std::string installed = InstalledHelpFile(name, programDirectory);
  if (!installed.empty()) candidates.push_back(installed);
  return candidates;
}

std::string InstalledHelpFile(std::string_view name, std::string_view programDirectory) {
  if (name.empty() || name.front() == '/' || programDirectory.empty()) return {};
  const std::size_t slash = name.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // Without a dot the whole file name is the folder. "docs/vektra.hlp" gives the folder "vektra"
  // but keeps "docs/" in the path below it; ".hlp" leaves no folder and so no path.
  const std::string_view folder = file.substr(0, file.rfind('.'));
  if (folder.empty()) return {};
  std::string path(programDirectory);
  if (path.back() != '/') path.push_back('/');
  return path + "../share/" + std::string(folder) + "/" + std::string(name);
}

HelpFileRead ReadHelpFile(const std::vector<std::string>& candidates, std::size_t limit) {
  HelpFileRead result;
  for (const std::string& candidate : candidates) {
    OneFile one = ReadOne(candidate, limit);
    if (one.text) return {std::move(one.text), HelpFileProblem::None, candidate};
    // The first problem other than NotFound sticks, yet the search goes on, as a later candidate
    // may still be readable.
    if (one.problem == HelpFileProblem::NotFound || result.problem != HelpFileProblem::NotFound) continue;
    result.problem = one.problem;
    result.path = candidate;
  }
  return result;
}

}  // namespace host::dialog
