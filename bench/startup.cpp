// Whole-process start-up to the first painted screen, with peak memory,
// each process spawned afresh; the time runs from the spawn to its end,
// and the peak resident size is wait4's.
//
// startup: the program headless with a replay that quits at once (the
// replay takes its first line only once the screen is painted), against a
// minimal SDL2 program that opens a window on SDL's dummy video driver and
// presents one frame, and a minimal Cairo program that paints one
// 1024x768 frame.
//
// startup_window: the program in a real 1024x768 window on a virtual X
// display of its own (Xvfb, no GPU), quitting at its first idle, against
// the same minimal SDL2 program opening its window on the same display
// with SDL's X driver. Both show their window's surface: the peer is told,
// as the program tells SDL itself, not to probe OpenGL for it first.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/side_by_side.h"
#include "common/xvfb_display.h"

extern char** environ;

namespace {

struct Ended {
  bool ok = false;
  double seconds = 0;
  long peakKiB = 0;
};

// A command and the environment variables it runs with besides this
// process's own (NAME=VALUE, each taking the place of one of the same name).
struct Command {
  std::vector<std::string> argv;
  std::vector<std::string> environment;
};

std::vector<std::string> environmentOf(const Command& command) {
  std::vector<std::string> out = command.environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& given : command.environment) replaced |= given.compare(0, name.size() + 1, name + "=") == 0;
    if (!replaced) out.push_back(entry);
  }
  return out;
}

Ended spawnAndWait(const Command& command) {
  std::vector<char*> argv;
  argv.reserve(command.argv.size() + 1);
  for (const std::string& a : command.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment = environmentOf(command);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  Ended ended;
  if (spawned != 0) return ended;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return ended;
  ended.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ended.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  ended.peakKiB = usage.ru_maxrss;
  return ended;
}

void startUp(benchmark::State& state, const Command& command) {
  long peak = 0;
  for (auto _ : state) {
    const Ended ended = spawnAndWait(command);
    if (!ended.ok) {
      state.SkipWithError(("could not run " + command.argv[0]).c_str());
      return;
    }
    state.SetIterationTime(ended.seconds);
    peak = std::max(peak, ended.peakKiB);
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

std::string quitScript() {
  const std::string pattern = (std::filesystem::temp_directory_path() / "vektra-bench-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return {};
  const char line[] = "quit\n";
  if (write(fd, line, sizeof line - 1) != static_cast<ssize_t>(sizeof line - 1)) std::perror("write");
  close(fd);
  return name.data();
}

void add(const char* name, const Command& command) {
  benchmark::RegisterBenchmark(name, [command](benchmark::State& s) { startUp(s, command); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string script = quitScript();
  if (script.empty()) {
    std::fprintf(stderr, "cannot write the replay script\n");
    return 1;
  }
  add("startup/ours", {{VEKTRA_PROGRAM, "--headless", "--replay", script}, {}});
  add("startup/sdl_dummy", {{PEER_SDL_START}, {"SDL_VIDEODRIVER=dummy"}});
  add("startup/cairo_frame", {{PEER_CAIRO_START}, {}});
  std::vector<std::string> notes = {
      "startup: spawn to exit, the program headless at 1024x768 quitting at its first idle; sdl_dummy opens a "
      "1024x768 window with SDL's dummy video driver and presents one frame; cairo_frame paints one 1024x768 frame; "
      "peak is the largest ru_maxrss"};
  const XvfbDisplay display("1024x768");
  if (!display.name().empty()) {
    const std::string shown = "DISPLAY=" + display.name();
    add("startup_window/ours", {{VEKTRA_PROGRAM, "--screen", "1024x768", "--replay", script}, {shown}});
    add("startup_window/sdl_window",
        {{PEER_SDL_START}, {shown, "SDL_VIDEODRIVER=x11", "SDL_FRAMEBUFFER_ACCELERATION=0"}});
    notes.push_back(
        "startup_window: spawn to exit on a 1024x768 Xvfb display of the benchmark's own, no GPU: the program in a "
        "1024x768 window at zoom 1 quitting at its first idle; sdl_window opens a 1024x768 window there with SDL's X "
        "driver and presents one frame of its window surface");
  } else {
    notes.push_back("startup_window: left out, Xvfb did not start (scripts/deps.sh installs it)");
  }
  const int status = runSideBySide(argc, argv, notes);
  unlink(script.c_str());
  return status;
}
