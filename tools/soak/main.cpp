// vektra-soak: the whole program under a long stream of pseudo-random user
// input (see tools/drive), restarted whenever it ends itself. It reports
// memory, the host's live handles and the figures at the start, after the
// warm-up and at the end, and fails (status 1) when anything grows after
// the warm-up, a run does not start or end clean, or the closing mapping
// check goes wrong; status 3 when the program stops answering.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "tools/drive/run.h"
#include "tools/soak/check.h"
#include "tools/soak/growth.h"
#include "tools/soak/measure.h"
#include "tools/soak/options.h"
#include "tools/soak/screen_state.h"
#include "tools/soak/watchdog.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UNDER_ASAN = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UNDER_ASAN = true;
#else
constexpr bool UNDER_ASAN = false;
#endif
#else
constexpr bool UNDER_ASAN = false;
#endif

// How often the counts are taken, in waits for input.
constexpr int SAMPLE_EVERY = 16;
// A modal dialog, message box or menu that no input closes in this many
// actions has taken the program's input for good.
constexpr long LONGEST_MODAL_STRETCH = 20000;

class Soak {
 public:
  explicit Soak(const soak::Options& options)
      : options_(options), bytes_(options.seed), watchdog_(options.hangSeconds) {}

  int run() {
    const auto started = std::chrono::steady_clock::now();
    std::printf("vektra-soak: %ld actions from seed %llu, warm-up %ld\n", options_.events,
                static_cast<unsigned long long>(options_.seed), options_.warmup);
    report("start", soak::takeSnapshot());
    while (done_ < options_.events && failures_.empty()) runOnce();
    report("end", last_);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%ld actions in %.1f s (%.0f a second), %d runs, %d restarts, %d refused program starts\n", done_,
                seconds, done_ / seconds, runs_, restarts_, refusedStarts_);
    std::printf("most figures %d, longest modal stretch %ld actions\n%s\n", mostFigures_, longestModal_,
                growth_.memorySummary().c_str());
    std::printf("states of the screen, with their most handles after the warm-up:\n");
    for (const std::string& line : growth_.stateLines()) std::printf("  %s\n", line.c_str());
    if (UNDER_ASAN)
      std::printf(
          "memory not judged: AddressSanitizer keeps freed memory in its quarantine, and malloc's figures"
          " do not see its heap\n");
    for (const std::string& line : growth_.findings(!UNDER_ASAN)) failures_.push_back(line);
    checkMapping();
    for (const std::string& line : failures_) std::printf("FAIL: %s\n", line.c_str());
    std::printf("%s\n", failures_.empty() ? "PASS" : "FAIL");
    return failures_.empty() ? 0 : 1;
  }

 private:
  void runOnce() {
    waits_ = 0;
    drive::RunHooks hooks;
    hooks.idle = [this](host::replay::Context&) { return atWait(); };
    hooks.acted = [this](const drive::Action& a) {
      ++done_;
      lastScript_ = a.script;
    };
    const drive::RunResult result = drive::runProgram(bytes_, options_.events - done_, hooks);
    ++runs_;
    if (result.ended) ++restarts_;
    refusedStarts_ += result.refusedProgramStarts;
    if (result.status != 0)
      failures_.push_back("run " + std::to_string(runs_) + " ended with status " + std::to_string(result.status));
    checkNothingLeft();
  }

  drive::Turn atWait() {
    watchdog_.beat(done_, lastScript_);
    if (waits_++ == 0) checkStart();
    followModal();
    if (!failures_.empty()) return drive::Turn::End;
    if (waits_ % SAMPLE_EVERY == 0 || (!warmedUp_ && done_ >= options_.warmup)) sample();
    return drive::Turn::Decode;
  }

  void sample() {
    last_ = soak::takeSnapshot();
    const bool after = done_ >= options_.warmup;
    if (after && !warmedUp_) {
      warmedUp_ = true;
      report("after warm-up", last_);
    }
    growth_.sample(soak::screenState(), last_, after);
    mostFigures_ = std::max(mostFigures_, last_.figures);
  }

  // Every run starts with the same windows and objects as the first.
  void checkStart() {
    const std::vector<soak::NamedCount> counts = soak::handleCounts(soak::takeSnapshot());
    if (startCounts_.empty()) {
      startCounts_ = counts;
      startState_ = soak::screenState();
      return;
    }
    if (soak::takeSnapshot().figures != 0) fail("run " + std::to_string(runs_ + 1) + " started with figures");
    const std::string state = soak::screenState();
    if (state != startState_) fail("run " + std::to_string(runs_ + 1) + " started with the windows " + state);
    for (std::size_t i = 0; i < counts.size(); ++i) {
      if (counts[i].value == startCounts_[i].value) continue;
      fail("run " + std::to_string(runs_ + 1) + " started with " + std::to_string(counts[i].value) + " " +
           counts[i].name + ", the first with " + std::to_string(startCounts_[i].value));
    }
  }

  // A run that ended leaves no window, graphics object or cursor behind.
  void checkNothingLeft() {
    for (const soak::NamedCount& c : soak::handleCounts(soak::takeSnapshot())) {
      if (c.value != 0) fail("run " + std::to_string(runs_) + " left " + std::to_string(c.value) + " " + c.name);
    }
  }

  // The program answers as long as some input can reach its main dialog:
  // once only its own windows are open the dialog takes input again, and
  // a modal window does not keep it for ever.
  void followModal() {
    const bool enabled = soak::mainDialogEnabled();
    if (!enabled && soak::onlyProgramWindows()) fail("the main dialog takes no input with no dialog open");
    if (enabled) {
      modalSince_ = -1;
      return;
    }
    if (modalSince_ < 0) modalSince_ = done_;
    longestModal_ = std::max(longestModal_, done_ - modalSince_);
    if (done_ - modalSince_ > LONGEST_MODAL_STRETCH)
      fail("the program stopped answering: the windows " + soak::screenState() + " kept its input for " +
           std::to_string(done_ - modalSince_) + " actions");
  }

  void checkMapping() {
    const std::vector<std::string> faults = soak::runMappingCheck();
    for (const std::string& f : faults) failures_.push_back("mapping check: " + f);
    std::printf("mapping check: %s\n", faults.empty() ? "PASS" : "FAIL");
  }

  void fail(const std::string& line) {
    if (failures_.empty()) failures_.push_back(line + " (at action " + std::to_string(done_) + ")");
  }

  void report(const char* when, const soak::Snapshot& s) const {
    std::printf("%-14s %s\n", (std::string(when) + ":").c_str(), soak::describe(s).c_str());
  }

  const soak::Options options_;
  drive::RandomBytes bytes_;
  soak::Watchdog watchdog_;
  soak::Growth growth_;
  soak::Snapshot last_;
  std::vector<soak::NamedCount> startCounts_;
  std::string startState_;
  std::string lastScript_;
  std::vector<std::string> failures_;
  long done_ = 0;
  long waits_ = 0;
  long modalSince_ = -1;
  long longestModal_ = 0;
  int runs_ = 0;
  int restarts_ = 0;
  int refusedStarts_ = 0;
  int mostFigures_ = 0;
  bool warmedUp_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  soak::Options options;
  std::string error;
  if (!soak::parseOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "vektra-soak: %s\nOptions:\n%s", error.c_str(), soak::usage());
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return Soak(options).run();
}
