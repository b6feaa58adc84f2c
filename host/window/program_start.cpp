/*
 * Turns a bare program name into an absolute path and starts it as a separate process.
 * StartProgram checks the name, ResolveProgram finds the file, and SpawnDetached runs it; the
 * result is a code, and a name with no file behind it starts nothing. Environment variables, file
 * checks and messages go through ProgramEnvironment, so the lookup works on whatever functions the
 * caller supplies, while the spawn itself uses the real system. Names are resolved here rather
 * than by the spawn call, which gets an absolute path.
 */
#include "host/window/program_start.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/detail/utf8.h"

extern char** environ;

namespace host::dialog {
namespace {

// A folder usually has execute permission as well, so the regular-file test is needed; stat
// follows links, so a link to a program passes.
bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The absolute path of a bare name on PATH, or of an absolute path that is
// executable itself.
std::optional<std::string> FindProgram(const std::string& name, const ProgramEnvironment& env) {
  if (name.front() == '/') return env.isExecutable(name) ? std::optional<std::string>(name) : std::nullopt;
  const auto path = env.variable("PATH");
  if (!path) return std::nullopt;
  return FindOnPath(name, *path, env);
}

std::optional<std::string> FindCalculator(const ProgramEnvironment& env) {
  const auto setting = env.variable(kCalculatorSetting);
  if (setting) {
    if (!IsAcceptableProgramSetting(*setting)) {
      env.report(std::string(kCalculatorSetting) + " \"" + detail::PrintableOnTerminal(*setting) +
                 "\" is refused: it must be a program name or an absolute path with no \"..\", blank or shell "
                 "character");
    } else if (auto found = FindProgram(*setting, env)) {
      return found;
    } else {
      env.report(std::string(kCalculatorSetting) + " \"" + *setting + "\" is refused: " +
                 (setting->front() == '/' ? "it is no executable file" : "no executable file of that name on PATH"));
    }
  }
  // Reached after a refused setting too, so a bad value does not by itself leave "calc" without a
  // calculator.
  for (const char* name : kCommonCalculators) {
    if (auto found = FindProgram(name, env)) return found;
  }
  return std::nullopt;
}

UINT CodeOfSpawnError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return kExecFileNotFound;
    case EACCES:
    case ENOEXEC: return kExecBadFormat;
  }
  return kExecOutOfResources;
}

}  // namespace

bool IsAcceptableProgramSetting(std::string_view value) {
  if (value.empty() || value.front() != '/') return IsBareProgramName(value);
  value.remove_prefix(1);
  while (true) {
    const std::size_t slash = value.find('/');
    // "/usr/bin/kcalc" is tested as "usr", "bin" and "kcalc"; for the last part slash is npos and
    // substr takes the rest.
    if (!IsBareProgramName(value.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    value.remove_prefix(slash + 1);
  }
}

ProgramEnvironment RealProgramEnvironment() {
  ProgramEnvironment env;
  env.variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
  };
  env.isExecutable = IsExecutableFile;
  env.report = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  return env;
}

std::optional<std::string> FindOnPath(std::string_view name, std::string_view path, const ProgramEnvironment& env) {
  while (!path.empty()) {
    const std::size_t colon = path.find(':');
    const std::string_view folder = path.substr(0, colon);
    // Moved on before the skip below, or a skipped entry would be read again forever. With
    // "/usr/bin::bin:/opt" the folders searched are /usr/bin and /opt.
    path = colon == std::string_view::npos ? std::string_view{} : path.substr(colon + 1);
    // An empty entry would mean the working folder; a program is not taken from there.
    if (folder.empty() || folder.front() != '/') continue;
    std::string candidate(folder);
    if (candidate.back() != '/') candidate.push_back('/');
    candidate.append(name);
    if (env.isExecutable(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> ResolveProgram(std::string_view name, const ProgramEnvironment& env) {
  if (!IsBareProgramName(name)) return std::nullopt;
  if (name == "calc") return FindCalculator(env);
  return FindProgram(std::string(name), env);
}

SpawnResult SpawnDetached(const std::string& program) {
  // A name would be looked up on PATH once more, the working folder
  // included when PATH has an empty or relative entry.
  if (program.empty() || program.front() != '/') return {kExecPathRefused, -1};
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) return {CodeOfSpawnError(error), -1};
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait before the child ends; EINTR therefore means wait again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return {kExecStarted, pid};
}

UINT StartProgram(std::string_view command, const ProgramEnvironment& env) {
  // ResolveProgram makes the same test but answers with nothing; asked here first, a refused name
  // gets its own code and is not taken for a missing file.
  if (!IsBareProgramName(command)) return kExecPathRefused;
  const auto program = ResolveProgram(command, env);
  if (!program) return kExecFileNotFound;
  return SpawnDetached(*program).code;
}

}  // namespace host::dialog
