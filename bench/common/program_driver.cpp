/*
 * Runs the program on a second thread and times one task at a time, with replay commands sent
 * through a pipe. step stores the task, writes both commands and waits on done_; the program's
 * thread runs the task, notes the time and raises done_. The task and the two times are plain
 * fields, so they depend on this strict taking of turns. The commands are static functions and
 * find their driver through current.
 */
#include "common/program_driver.h"

#include <unistd.h>

#include <cassert>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/program.h"
#include "host/platform.h"
#include "host/testing.h"
#include "host/user.h"

namespace {

ProgramDriver* current = nullptr;

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Passes a task's input on and notes whether there was any.
class Counting : public host::replay::Context {
 public:
  explicit Counting(host::replay::Context& inner) : inner_(inner) {}
  void Input(const host::InputEvent& event) override {
    inner_.Input(event);
    ++inputs;
  }
  std::ostream& Out() override { return inner_.Out(); }
  int inputs = 0;

 private:
  host::replay::Context& inner_;
};

}  // namespace

// The two replay commands of a step: "bench-step" runs the task, and
// "bench-done", read at once when the program waits again, ends the step.
struct DriverCommands {
  static bool runTask(const std::vector<std::string>&, const std::string&, host::replay::Context& context,
                      std::string* error) {
    if (current == nullptr) {
      *error = "no benchmark drives the program";
      return false;
    }
    current->started_ = now();
    Counting counting(context);
    if (current->task_) current->task_(counting);
    // A step needs at least one input to send the program round its loop; a task that queued its
    // own has seen to that.
    if (counting.inputs > 0) return true;
    // Typed text with no characters: input that makes no message.
    context.Input(host::TextEvent(""));
    return true;
  }

  static bool endTask(const std::vector<std::string>&, const std::string&, host::replay::Context&, std::string*) {
    if (current == nullptr) return true;
    current->finished_ = now();
    // finished_ must be set before this: the release here and the acquire in waitFor make the time
    // visible to step.
    current->done_.fetch_add(1, std::memory_order_release);
    current->done_.notify_all();
    return true;
  }
};

ProgramDriver::ProgramDriver(int width, int height, bool headless) {
  assert(current == nullptr && "one program runs at a time");
  // The commands are registered once per process, so a later driver does not register them again.
  static const bool registered = [] {
    host::replay::RegisterCommand("bench-step", DriverCommands::runTask);
    host::replay::RegisterCommand("bench-done", DriverCommands::endTask);
    return true;
  }();
  (void)registered;
  // Set before the thread starts, because the commands look here for their driver.
  current = this;
  if (pipe(pipe_) != 0) {
    std::perror("pipe");
    // Without a pipe no thread is started, and every step returns 0 at once.
    ended_ = true;
    return;
  }
  host::HostOptions options;
  options.headless = headless;
  options.width = width;
  options.height = height;
  options.zoom = 1;
  // The path names the pipe's read end, so the program reads commands as they are written.
  options.replay = "/dev/fd/" + std::to_string(pipe_[0]);
  // Nobody is there to answer a message box.
  host::testing::SetMessageBoxObserver([](const host::testing::MessageBoxCall&) { return host::IDOK; });
  thread_ = std::thread([this, options] {
    status_ = host::RunHost(options, vektraProgram);
    ended_ = true;
    // Raising done_ here also wakes a step still waiting when the program ends; nothing else
    // would.
    done_.fetch_add(1, std::memory_order_release);
    done_.notify_all();
  });
  // An empty first step holds the constructor back until the program is up and waiting.
  step(nullptr);
}

ProgramDriver::~ProgramDriver() {
  if (pipe_[1] >= 0) {
    // The program must be told to quit before the join, which waits for its thread. The read end
    // stays open until that thread is done.
    send("quit\n");
    close(pipe_[1]);
  }
  if (thread_.joinable()) thread_.join();
  if (pipe_[0] >= 0) close(pipe_[0]);
  host::testing::SetMessageBoxObserver(nullptr);
  if (status_ != 0) std::fprintf(stderr, "the program ended with status %d\n", status_);
  current = nullptr;
}

void ProgramDriver::send(const char* lines) {
  const std::size_t length = std::strlen(lines);
  for (std::size_t written = 0; written < length;) {
    const ssize_t n = write(pipe_[1], lines + written, length - written);
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

void ProgramDriver::waitFor(unsigned count) {
  for (;;) {
    const unsigned seen = done_.load(std::memory_order_acquire);
    if (seen >= count || ended_.load()) return;
    // wait returns at once if done_ no longer equals seen, so a raise between the load and the
    // wait is not lost.
    done_.wait(seen, std::memory_order_acquire);
  }
}

double ProgramDriver::step(const Task& task) {
  if (!running()) return 0;
  task_ = task;
  // Read before sending: afterwards the step might already have ended, and the wait would be for
  // one more.
  const unsigned before = done_.load(std::memory_order_acquire);
  send("bench-step\nbench-done\n");
  waitFor(before + 1);
  return finished_ - started_;
}
