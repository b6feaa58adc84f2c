#include "host/dialog/program_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include <unistd.h>

#include "host/testing.h"
#include "host/user.h"

namespace host::dialog {
namespace {

// An environment of made-up variables and executables.
struct FakeEnvironment {
  std::map<std::string, std::string> variables;
  std::set<std::string> executables;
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
  for (const char* bad : {"", "/bin/true", "../calc", "a/b", "calc;rm", "calc x", "$(x)", "a|b", "`x`", "-x", ".x",
                          "calc\n", "a>b", "ä"}) {
    EXPECT_FALSE(IsBareProgramName(bad)) << bad;
    EXPECT_EQ(StartProgram(bad, FakeEnvironment{}.port()), kExecPathRefused) << bad;
  }
  for (const char* good : {"calc", "gnome-calculator", "qalculate-gtk", "x_1.2+b"})
    EXPECT_TRUE(IsBareProgramName(good));
  EXPECT_TRUE(IsAcceptableProgramSetting("/usr/bin/true"));
  EXPECT_TRUE(IsAcceptableProgramSetting("kcalc"));
  for (const char* bad : {"/usr/../bin/sh", "/usr//bin", "/usr/bin/", "bin/true", "/a b", ""})
    EXPECT_FALSE(IsAcceptableProgramSetting(bad)) << bad;
}

TEST(ProgramStart, CalcIsTheSettingOrTheFirstInstalledCalculator) {
  FakeEnvironment env;
  env.variables["PATH"] = "relative:/usr/local/bin::/usr/bin";
  env.executables = {"/usr/bin/xcalc", "/usr/bin/galculator", "/usr/local/bin/kcalc", "relative/gnome-calculator",
                     "/opt/mycalc"};
  EXPECT_EQ(ResolveProgram("calc", env.port()), "kcalc");  // gnome-calculator only in a relative folder
  env.variables["VEKTRA_CALCULATOR"] = "/opt/mycalc";
  EXPECT_EQ(ResolveProgram("calc", env.port()), "/opt/mycalc");
  env.variables["VEKTRA_CALCULATOR"] = "xcalc";
  EXPECT_EQ(ResolveProgram("calc", env.port()), "xcalc");
  // A setting that names nothing runnable, or that could smuggle a shell in, is passed over.
  for (const char* unusable : {"/opt/missing", "xcalc; rm -rf ~", "nosuchcalc"}) {
    env.variables["VEKTRA_CALCULATOR"] = unusable;
    EXPECT_EQ(ResolveProgram("calc", env.port()), "kcalc") << unusable;
  }
  env.executables.clear();
  EXPECT_EQ(ResolveProgram("calc", env.port()), std::nullopt);
  EXPECT_EQ(StartProgram("calc", env.port()), kExecFileNotFound);
  EXPECT_EQ(ResolveProgram("notepad", env.port()), "notepad");  // other names are looked up when started
}

// Whether pid is gone from the process table. A zombie keeps its entry
// until it is reaped, and looking does not reap it.
bool Reaped(pid_t pid) {
  const std::string entry = "/proc/" + std::to_string(pid);
  for (int i = 0; i < 500; ++i) {
    if (access(entry.c_str(), F_OK) != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(ProgramStart, StartsAProgramAndLeavesNoZombie) {
  const SpawnResult started = SpawnDetached("true");
  ASSERT_GT(started.code, 31u);
  ASSERT_GT(started.pid, 0);
  EXPECT_TRUE(Reaped(started.pid));
  EXPECT_EQ(SpawnDetached("vektra-no-such-program").code, kExecFileNotFound);
}

TEST(ProgramStart, WinExecStartsTheCalculatorOfTheSetting) {
  const char* before = std::getenv(kCalculatorSetting);
  const std::string saved = before ? before : "";
  setenv(kCalculatorSetting, "true", 1);
  EXPECT_GT(WinExec("calc", SW_SHOW), 31u);
  EXPECT_LE(WinExec("calc;true", SW_SHOW), 31u);
  EXPECT_LE(WinExec(nullptr, SW_SHOW), 31u);
  before ? setenv(kCalculatorSetting, saved.c_str(), 1) : unsetenv(kCalculatorSetting);
}

// A test or a fuzzer that watches program starts starts nothing: the
// observer's answer is WinExec's, even for a command that would start.
TEST(ProgramStart, AnObservedWinExecStartsNothing) {
  std::vector<std::string> asked;
  testing::SetProgramStartObserver([&](const std::string& command) {
    asked.push_back(command);
    return UINT{kExecFileNotFound};
  });
  EXPECT_EQ(WinExec("calc", SW_SHOW), kExecFileNotFound);
  EXPECT_EQ(WinExec("true", SW_SHOW), kExecFileNotFound);
  EXPECT_EQ(WinExec(nullptr, SW_SHOW), kExecPathRefused);
  testing::SetProgramStartObserver(nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"calc", "true"}));
  EXPECT_GT(WinExec("true", SW_SHOW), 31u);
}

}  // namespace
}  // namespace host::dialog
