// Whole-process start-up to the first painted screen, with peak memory:
// the program headless with a replay that quits at once (the replay takes
// its first line only once the screen is painted), against a minimal SDL2
// program that opens a window and presents one frame and a minimal Cairo
// program that paints one 1024x768 frame. Each is spawned afresh; the time
// runs from the spawn to its end, and the peak resident size is wait4's.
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

extern char** environ;

namespace {

struct Ended {
  bool ok = false;
  double seconds = 0;
  long peakKiB = 0;
};

Ended spawnAndWait(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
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

void startUp(benchmark::State& state, const std::vector<std::string>& command) {
  long peak = 0;
  for (auto _ : state) {
    const Ended ended = spawnAndWait(command);
    if (!ended.ok) {
      state.SkipWithError(("could not run " + command[0]).c_str());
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

}  // namespace

int main(int argc, char** argv) {
  const std::string script = quitScript();
  if (script.empty()) {
    std::fprintf(stderr, "cannot write the replay script\n");
    return 1;
  }
  // The peers stay off any real display, as the program does.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::vector<std::string> ours = {VEKTRA_PROGRAM, "--headless", "--replay", script};
  const std::vector<std::string> sdl = {PEER_SDL_START};
  const std::vector<std::string> cairo = {PEER_CAIRO_START};
  benchmark::RegisterBenchmark("startup/ours", [&](benchmark::State& s) { startUp(s, ours); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("startup/sdl_window", [&](benchmark::State& s) { startUp(s, sdl); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("startup/cairo_frame", [&](benchmark::State& s) { startUp(s, cairo); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  const int status = runSideBySide(
      argc, argv,
      {"startup: spawn to exit, the program headless at 1024x768 quitting at its first idle; sdl_window opens a "
       "1024x768 window with SDL's offscreen driver and presents one frame; cairo_frame paints one 1024x768 frame; "
       "peak is the largest ru_maxrss"});
  unlink(script.c_str());
  return status;
}
