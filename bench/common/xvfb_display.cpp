/*
 * Xvfb is started as a child process that holds the write end of a pipe, and the constructor waits
 * for the display number to arrive there. If nothing arrives, name_ stays empty. pid_ is set as
 * soon as the spawn succeeds, so the destructor stops and reaps the child even when no number
 * came.
 */
#include "common/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

XvfbDisplay::XvfbDisplay(const std::string& size) {
  int fds[2];
  if (pipe(fds) != 0) return;
  // Xvfb takes the first free display and writes its number to the pipe,
  // so that benchmarks running beside tests never fight over one.
  const std::string fd = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", size + "x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held its own write end, a child that died early would never cause end of file
  // in the read loop.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return;
  }
  pid_ = pid;
  std::string number;
  // The ten-second limit applies to each byte, not to the whole number.
  pollfd watched{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&watched, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
  // kill() with -1 would signal every process it may reach, so an object without a child must stop
  // here.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
