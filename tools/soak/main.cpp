// vektra-soak: the whole program under a long stream of pseudo-random user
// input (see tools/drive) that leaves out whatever would end it, so that one
// session lasts the whole run; it is ended on purpose every so many actions
// when asked to, and restarted whenever it ends. It reports
// memory, the host's live handles and the figures at the start, after the
// warm-up and at the end, and fails (status 1) when anything grows after
// the warm-up, a run does not start or end clean, or the closing mapping
// check goes wrong; status 3 when the program stops answering.
#include <malloc.h>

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
#include "tools/soak/quit.h"
#include "tools/soak/screen_state.h"
#include "tools/soak/watchdog.h"

namespace {

constexpr int SOAK_LARGEST_SCREEN = 1600;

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
// A window that keeps the mouse this long with no button held has taken it
// for good.
constexpr long LONGEST_STRAY_CAPTURE = 100;
// A quit asked for this many times in a row that has not ended the program.
constexpr long MOST_QUIT_TRIES = 100;
// Ends of the program that no quit on purpose asked for, shown with the
// action before them.
constexpr std::size_t ENDS_SHOWN = 5;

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
    std::printf(
        "%ld actions in %.1f s (%.0f a second), %d runs, %d restarts (%d on purpose), %d refused program"
        " starts, %ld actions left out\n",
        done_, seconds, done_ / seconds, runs_, restarts_, plannedRestarts_, refusedStarts_, leftOut_);
    std::printf("longest session %ld actions, most figures %d, the figure limit's message box %d times\n",
                longestSession_, mostFigures_, limitBoxes_);
    std::printf("longest modal stretch %ld actions\n%s\n", longestModal_, growth_.memorySummary().c_str());
    for (const std::string& end : unplannedEnds_) std::printf("ended by input: %s\n", end.c_str());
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
    sessionStart_ = done_;
    quitTries_ = 0;
    drive::RunHooks hooks;
    hooks.idle = [this](host::replay::Context& context) { return atWait(context); };
    hooks.leaveOut = &drive::programInput();
    // Windows made on a large screen keep their size, and their memory,
    // after it shrinks: with screens up to 8192 a side that memory would
    // depend on the order of the sizes, not on growth. The fuzzer gives
    // the largest screens.
    hooks.largestScreen = SOAK_LARGEST_SCREEN;
    hooks.acted = [this](const drive::Action& a) {
      ++done_;
      lastScript_ = a.script;
    };
    const drive::RunResult result = drive::runProgram(bytes_, options_.events - done_, hooks);
    ++runs_;
    longestSession_ = std::max(longestSession_, done_ - sessionStart_);
    leftOut_ += result.leftOut;
    if (result.ended) noteEnd();
    refusedStarts_ += result.refusedProgramStarts;
    if (result.status != 0)
      failures_.push_back("run " + std::to_string(runs_) + " ended with status " + std::to_string(result.status));
    checkNothingLeft();
  }

  void noteEnd() {
    ++restarts_;
    if (quitTries_ > 0) {
      ++plannedRestarts_;
      return;
    }
    if (unplannedEnds_.size() < ENDS_SHOWN)
      unplannedEnds_.push_back("after action " + std::to_string(done_) + ": " + lastScript_);
  }

  drive::Turn atWait(host::replay::Context& context) {
    watchdog_.beat(done_, lastScript_);
    if (waits_++ == 0) checkStart();
    followModal();
    followCapture();
    const soak::BoxCalls boxes = soak::takeMessageBoxCalls();
    limitBoxes_ += boxes.figureLimit;
    if (boxes.any) newestBox_ = boxes.newest;
    mostFigures_ = std::max(mostFigures_, soak::figureCount());
    if (!failures_.empty()) return drive::Turn::End;
    if (waits_ % SAMPLE_EVERY == 0 || (!warmedUp_ && done_ >= options_.warmup)) sample();
    return quitDue() ? quit(context) : drive::Turn::Decode;
  }

  // Only while nothing else holds the input: the quit is to take the path
  // a user's would, not to find a dialog in the way.
  bool quitDue() const {
    return options_.restartEvery > 0 && done_ - sessionStart_ >= options_.restartEvery && soak::mainDialogEnabled() &&
           soak::onlyProgramWindows();
  }

  drive::Turn quit(host::replay::Context& context) {
    if (quitTries_ >= MOST_QUIT_TRIES) {
      fail("the quit asked for " + std::to_string(quitTries_) + " times did not end the program, with the windows " +
           soak::screenState(newestBox_) + ", " + soak::inputPlace());
      return drive::Turn::End;
    }
    soak::queueQuit(context, quitTries_++);
    return drive::Turn::Queued;
  }

  void sample() {
    last_ = soak::takeSnapshot();
    const bool after = done_ >= options_.warmup;
    if (after && !warmedUp_) {
      warmedUp_ = true;
      report("after warm-up", last_);
    }
    growth_.sample(soak::screenState(newestBox_), last_, after);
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
      fail("the program stopped answering: the windows " + soak::screenState(newestBox_) + " kept its input for " +
           std::to_string(done_ - modalSince_) + " actions");
  }

  void followCapture() {
    if (!soak::strayCapture()) {
      strayCaptureSince_ = -1;
      return;
    }
    if (strayCaptureSince_ < 0) strayCaptureSince_ = done_;
    if (done_ - strayCaptureSince_ > LONGEST_STRAY_CAPTURE)
      fail("a window kept the mouse with no button held for " + std::to_string(done_ - strayCaptureSince_) +
           " actions, with the windows " + soak::screenState(newestBox_));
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
  std::vector<std::string> unplannedEnds_;
  host::testing::MessageBoxCall newestBox_;
  long done_ = 0;
  long waits_ = 0;
  long sessionStart_ = 0;
  long longestSession_ = 0;
  long quitTries_ = 0;
  long leftOut_ = 0;
  long modalSince_ = -1;
  long strayCaptureSince_ = -1;
  long longestModal_ = 0;
  int runs_ = 0;
  int restarts_ = 0;
  int plannedRestarts_ = 0;
  int limitBoxes_ = 0;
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
  // A screen's pixels, and every other block of a megabyte or more, go
  // back to the system when freed: otherwise malloc raises its threshold
  // after the first such free and keeps later ones in its heap, where the
  // resident set would count a large screen long after it is gone.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  return Soak(options).run();
}
