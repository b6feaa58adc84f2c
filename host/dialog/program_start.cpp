/*
 * Starts a program by bare name and reports the outcome as a code. StartProgram checks the name,
 * ResolveProgram turns "calc" into a calculator that is present, and SpawnDetached launches the
 * result without waiting for it to end. Lookups of variables and files go through
 * ProgramEnvironment, so the resolving steps do not depend on the real system.
 */
#include "host/dialog/program_start.h"

#include <cerrno>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace host::dialog {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  // Directories can carry execute permission too, hence the test for a regular file.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool IsExecutableSetting(const std::string& value, const ProgramEnvironment& env) {
  // front() needs a non-empty value; RealProgramEnvironment ensures this by reporting an empty
  // variable as unset.
  if (value.front() == '/') return env.isExecutable(value);
  const auto path = env.variable("PATH");
  return path && FindOnPath(value, *path, env).has_value();
}

std::optional<std::string> FindCalculator(const ProgramEnvironment& env) {
  const auto setting = env.variable(kCalculatorSetting);
  // A setting that fails either test is passed over, and the search goes on with the common names
  // in their listed order.
  if (setting && IsAcceptableProgramSetting(*setting) && IsExecutableSetting(*setting, env)) return setting;
  const auto path = env.variable("PATH");
  if (!path) return std::nullopt;
  for (const char* name : kCommonCalculators) {
    if (FindOnPath(name, *path, env)) return std::string(name);
  }
  return std::nullopt;
}

// Groups spawn errors into the codes callers know: a missing path, a file that cannot be run, and
// everything else as lack of resources.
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
  // An absolute path is checked piece by piece: "/usr/bin/xcalc" passes when "usr", "bin" and
  // "xcalc" are each bare names.
  value.remove_prefix(1);
  while (true) {
    const std::size_t slash = value.find('/');
    if (!IsBareProgramName(value.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    value.remove_prefix(slash + 1);
  }
}

ProgramEnvironment RealProgramEnvironment() {
  ProgramEnvironment env;
  env.variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
  };
  env.isExecutable = IsExecutableFile;
  return env;
}

std::optional<std::string> FindOnPath(std::string_view name, std::string_view path, const ProgramEnvironment& env) {
  while (!path.empty()) {
    const std::size_t colon = path.find(':');
    const std::string_view folder = path.substr(0, colon);
    // path moves on before the skip below, so a skipped entry cannot hold up the loop.
    // "/usr/bin:bin:/opt" tries /usr/bin and /opt.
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
  // Other names are not looked up here; a missing one shows up as a spawn error.
  return std::string(name);
}

SpawnResult SpawnDetached(const std::string& program) {
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) return {CodeOfSpawnError(error), -1};
  // Someone must collect the child's exit status or it stays behind as a zombie. The thread copies
  // pid because it outlives this call, and it repeats a wait that a signal interrupts.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return {kExecStarted, pid};
}

UINT StartProgram(std::string_view command, const ProgramEnvironment& env) {
  if (!IsBareProgramName(command)) return kExecPathRefused;
  const auto program = ResolveProgram(command, env);
  if (!program) return kExecFileNotFound;
  return SpawnDetached(*program).code;
}

}  // namespace host::dialog
