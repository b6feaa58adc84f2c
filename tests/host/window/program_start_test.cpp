/*
 * Follows a program name on its way to a running process: it is checked, resolved to an absolute
 * path by a setting or PATH, and then started detached. The tests of naming and resolving use
 * FakeEnvironment, which answers from memory, so the machine's own programs do not matter there.
 * The later tests use real files, processes and environment variables. Variables and the working
 * folder are shared by the whole process, so the tests that change them also restore them. An
 * observer can stand in for the start itself, and must be removed again.
 */
#include "host/window/program_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "host/testing.h"
#include "host/user.h"

namespace host::dialog {
namespace {

// An environment of made-up variables and executables.
struct FakeEnvironment {
  std::map<std::string, std::string> variables;
  std::set<std::string> executables;
  // Both functions hold this object's address, so the FakeEnvironment must outlive the port. In
  // return, later changes to the variables and executables are seen through a port made earlier.
  ProgramEnvironment port() const {
    return {[this](const char* name) -> std::optional<std::string> {
              const auto found = variables.find(name);
              if (found == variables.end()) return std::nullopt;
              return found->second;
            },
            [this](const std::string& path) { return executables.count(path) > 0; }};
  }
};

TEST(ProgramStart, NamesWithPathsOrShellCharactersAreRefused) {
  // A dash or a dot is refused only at the start of a name, as the good names below contain both.
  // Letters outside ASCII, a space and a line end are refused too.
  for (const char* bad : {"", "/bin/true", "../calc", "a/b", "calc;rm", "calc x", "$(x)", "a|b", "`x`", "-x", ".x",
                          "calc\n", "a>b", "ä"}) {
    EXPECT_FALSE(IsBareProgramName(bad)) << bad;
    // A bad name is refused for its form, with kExecPathRefused, and not reported as a file that
    // was not found.
    EXPECT_EQ(StartProgram(bad, FakeEnvironment{}.port()), kExecPathRefused) << bad;
  }
  for (const char* good : {"calc", "gnome-calculator", "qalculate-gtk", "x_1.2+b"})
    EXPECT_TRUE(IsBareProgramName(good));
  EXPECT_TRUE(IsAcceptableProgramSetting("/usr/bin/true"));
  EXPECT_TRUE(IsAcceptableProgramSetting("kcalc"));
  // A setting may be an absolute path, but not one with "..", an empty part or a slash at its end.
  // A relative path with a slash fails as well.
  for (const char* bad : {"/usr/../bin/sh", "/usr//bin", "/usr/bin/", "bin/true", "/a b", ""})
    EXPECT_FALSE(IsAcceptableProgramSetting(bad)) << bad;
}

TEST(ProgramStart, CalcIsTheSettingOrTheFirstInstalledCalculatorByItsAbsolutePath) {
  FakeEnvironment env;
  std::vector<std::string> reports;
  // The relative and the empty entry of PATH must be skipped; only the two absolute folders are
  // searched.
  env.variables["PATH"] = "relative:/usr/local/bin::/usr/bin";
  env.executables = {
      "/usr/bin/xcalc", "/usr/bin/galculator", "/usr/local/bin/kcalc", "relative/gnome-calculator", "/opt/mycalc",
      "notepad",        "/usr/bin/notepad"};
  ProgramEnvironment port = env.port();
  // The reports are caught by this port alone, which is why it is a copy kept in a variable.
  port.report = [&](const std::string& line) { reports.push_back(line); };
  EXPECT_EQ(ResolveProgram("calc", port), "/usr/local/bin/kcalc");  // gnome-calculator only in a relative folder
  env.variables["VEKTRA_CALCULATOR"] = "/opt/mycalc";
  EXPECT_EQ(ResolveProgram("calc", port), "/opt/mycalc");
  env.variables["VEKTRA_CALCULATOR"] = "xcalc";
  EXPECT_EQ(ResolveProgram("calc", port), "/usr/bin/xcalc");
  // A setting that works, or none at all, gives no report.
  EXPECT_TRUE(reports.empty());
  // A setting that names nothing runnable, or that could smuggle a shell in,
  // is passed over, and the user is told why.
  const std::pair<const char*, const char*> unusable[] = {
      {"/opt/missing", "it is no executable file"},
      {"nosuchcalc", "no executable file of that name on PATH"},
      {"xcalc; rm -rf ~", "must be a program name or an absolute path"},
      {"../calc\x1b[2J", "\"../calc\\x1B[2J\" is refused"},
  };
  // Each unusable setting falls back to the search and gives exactly one report. The escape
  // character appears in it as the text \x1B, so a raw control byte never reaches the user's
  // terminal.
  for (const auto& [setting, reason] : unusable) {
    reports.clear();
    env.variables["VEKTRA_CALCULATOR"] = setting;
    EXPECT_EQ(ResolveProgram("calc", port), "/usr/local/bin/kcalc") << setting;
    ASSERT_EQ(reports.size(), 1u) << setting;
    EXPECT_NE(reports[0].find(reason), std::string::npos) << reports[0];
    EXPECT_EQ(reports[0].find('\x1b'), std::string::npos) << reports[0];
  }
  env.executables.erase("/usr/local/bin/kcalc");
  env.variables.erase("VEKTRA_CALCULATOR");
  // Both remaining calculators are in /usr/bin, so the choice of galculator over xcalc comes from
  // the order of the known names, not from PATH.
  EXPECT_EQ(ResolveProgram("calc", port), "/usr/bin/galculator");
  env.executables.clear();
  EXPECT_EQ(ResolveProgram("calc", port), std::nullopt);
  EXPECT_EQ(StartProgram("calc", port), kExecFileNotFound);
  // The entry without a folder stands for a file in the working folder. It is ignored here in
  // favour of the absolute one, and below it is not enough by itself.
  env.executables = {"notepad", "/usr/bin/notepad"};
  EXPECT_EQ(ResolveProgram("notepad", port), "/usr/bin/notepad");
  env.executables = {"notepad"};
  EXPECT_EQ(ResolveProgram("notepad", port), std::nullopt);  // never from the working folder
}

// An executable calculator in the working folder, which PATH names with an
// empty entry, is not started: neither for "calc" nor for a bare setting.
TEST(ProgramStart, NothingIsStartedFromTheWorkingFolder) {
  // mkdtemp writes the final name over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char folder[] = "/tmp/vektra-exec-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder;
  const std::string marker = dir + "/started";
  for (const char* name : {"xcalc", "mycalc"}) {
    const std::string program = dir + "/" + name;
    FILE* f = std::fopen(program.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Each script creates the marker file when it runs, so even a start that WinExec did not
    // report would leave a trace.
    std::fprintf(f, "#!/bin/sh\ntouch '%s'\n", marker.c_str());
    std::fclose(f);
    chmod(program.c_str(), 0755);
  }
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(folder), 0);
  // The value is copied into a string, because the pointer from getenv may not survive a later
  // setenv. An unset variable stays distinct from an empty one, so it can be unset again
  // afterwards.
  const auto saved = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto path = saved("PATH");
  const auto setting = saved(kCalculatorSetting);
  // An empty entry and "." both name the working folder, which now holds the two scripts.
  setenv("PATH", ":.:/nonexistent", 1);
  unsetenv(kCalculatorSetting);
  EXPECT_EQ(WinExec("calc", SW_SHOW), kExecFileNotFound);
  setenv(kCalculatorSetting, "mycalc", 1);
  EXPECT_EQ(WinExec("calc", SW_SHOW), kExecFileNotFound);
  EXPECT_EQ(WinExec("xcalc", SW_SHOW), kExecFileNotFound);
  // A started program runs on its own, so it is given time to write the marker before its absence
  // counts as proof.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_NE(access(marker.c_str(), F_OK), 0) << "a program of the working folder ran";
  path ? setenv("PATH", path->c_str(), 1) : unsetenv("PATH");
  setting ? setenv(kCalculatorSetting, setting->c_str(), 1) : unsetenv(kCalculatorSetting);
  ASSERT_EQ(chdir(previous), 0);
  for (const char* name : {"xcalc", "mycalc", "started"}) unlink((dir + "/" + name).c_str());
  rmdir(folder);
}

// Whether pid is gone from the process table. A zombie keeps its entry
// until it is reaped, and looking does not reap it.
bool Reaped(pid_t pid) {
  const std::string entry = "/proc/" + std::to_string(pid);
  // Waits at most 500 times 10 milliseconds, about 5 seconds, and returns as soon as the entry is
  // gone.
  for (int i = 0; i < 500; ++i) {
    if (access(entry.c_str(), F_OK) != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(ProgramStart, StartsAProgramAndLeavesNoZombie) {
  const auto program = ResolveProgram("true", RealProgramEnvironment());
  ASSERT_TRUE(program.has_value());
  const SpawnResult started = SpawnDetached(*program);
  // As with WinExec, a code above 31 means that the program was started; 31 and below are errors.
  ASSERT_GT(started.code, 31u);
  ASSERT_GT(started.pid, 0);
  EXPECT_TRUE(Reaped(started.pid));
  EXPECT_EQ(SpawnDetached("/nonexistent/vektra-no-such-program").code, kExecFileNotFound);
  EXPECT_EQ(SpawnDetached("true").code, kExecPathRefused);  // a name would be searched for again
}

TEST(ProgramStart, WinExecStartsTheCalculatorOfTheSetting) {
  const char* before = std::getenv(kCalculatorSetting);
  // The text is copied before setenv can replace it. The pointer is used afterwards only to tell
  // whether the variable was set at all.
  const std::string saved = before ? before : "";
  setenv(kCalculatorSetting, "true", 1);
  EXPECT_GT(WinExec("calc", SW_SHOW), 31u);
  // The whole command is taken as one program name, so the ";" makes it unacceptable and no part
  // of it is run.
  EXPECT_LE(WinExec("calc;true", SW_SHOW), 31u);
  EXPECT_LE(WinExec(nullptr, SW_SHOW), 31u);
  before ? setenv(kCalculatorSetting, saved.c_str(), 1) : unsetenv(kCalculatorSetting);
}

// A test or a fuzzer that watches program starts starts nothing: the
// observer's answer is WinExec's, even for a command that would start.
TEST(ProgramStart, AnObservedWinExecStartsNothing) {
  std::vector<std::string> asked;
  // The observer holds a reference to the local list, so it must be removed before this test
  // returns.
  testing::SetProgramStartObserver([&](const std::string& command) {
    asked.push_back(command);
    return UINT{kExecFileNotFound};
  });
  EXPECT_EQ(WinExec("calc", SW_SHOW), kExecFileNotFound);
  EXPECT_EQ(WinExec("true", SW_SHOW), kExecFileNotFound);
  // A null command is refused before the observer is asked: the answer differs from the
  // observer's, and the list holds only two commands.
  EXPECT_EQ(WinExec(nullptr, SW_SHOW), kExecPathRefused);
  testing::SetProgramStartObserver(nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"calc", "true"}));
  // With the observer gone, the same command that was only recorded above really starts.
  EXPECT_GT(WinExec("true", SW_SHOW), 31u);
}

}  // namespace
}  // namespace host::dialog
