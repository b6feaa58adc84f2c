// The driver of the fuzzer and the soak run: the program under input
// decoded from bytes. The same bytes must give the same input, so that a
// finding replays; the program must start nothing outside the process;
// and a run tells a program that ended itself from input that ran out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resources/commands.h"
#include "core/app_state.h"
#include "host/replay.h"
#include "host/user.h"
#include "tools/drive/run.h"

namespace {

std::vector<std::uint8_t> someBytes(std::uint64_t seed, std::size_t size) {
  drive::RandomBytes random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& b : bytes) b = random.next();
  return bytes;
}

// The actions of a run, as replay lines.
std::string scriptOf(const std::vector<std::uint8_t>& bytes, drive::RunResult* result = nullptr) {
  std::string script;
  drive::RunHooks hooks;
  hooks.acted = [&](const drive::Action& a) { script += a.script + "\n"; };
  drive::SpanBytes source(bytes.data(), bytes.size());
  const drive::RunResult r = drive::runProgram(source, 2000, hooks);
  if (result != nullptr) *result = r;
  return script;
}

TEST(Drive, TheSameBytesGiveTheSameInput) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    const std::vector<std::uint8_t> bytes = someBytes(seed, 600);
    drive::RunResult first;
    const std::string script = scriptOf(bytes, &first);
    EXPECT_GT(first.actions, 0) << seed;
    EXPECT_EQ(scriptOf(bytes), script) << seed;
  }
}

TEST(Drive, EveryKeyOfTheTableIsAKey) {
  for (const std::string& name : drive::keyNames()) {
    std::vector<host::InputEvent> events;
    EXPECT_TRUE(host::replay::KeyEvents(name, &events)) << name;
  }
}

// A run whose input is queued by its idle hook: each step at one wait.
drive::RunResult runSteps(const std::vector<std::function<void(host::replay::Context&)>>& steps) {
  std::size_t next = 0;
  drive::RunHooks hooks;
  hooks.idle = [&](host::replay::Context& context) {
    if (next == steps.size()) return drive::Turn::End;
    steps[next++](context);
    return drive::Turn::Queued;
  };
  drive::SpanBytes none(nullptr, 0);
  return drive::runProgram(none, 0, hooks);
}

void click(host::replay::Context& context, host::HWND dialog, int id) {
  host::RECT r;
  ASSERT_TRUE(host::GetWindowRect(host::GetDlgItem(dialog, id), &r));
  for (const auto type :
       {host::InputEvent::Type::MouseMove, host::InputEvent::Type::MouseDown, host::InputEvent::Type::MouseUp}) {
    host::InputEvent e;
    e.type = type;
    e.x = (r.left + r.right) / 2;
    e.y = (r.top + r.bottom) / 2;
    context.Input(e);
  }
}

TEST(Drive, TheCalculatorButtonStartsNothing) {
  const drive::RunResult r =
      runSteps({[](host::replay::Context& c) { click(c, appState().toolbarDialog, CMD_CALCULATOR); }});
  EXPECT_EQ(r.refusedProgramStarts, 1);
  EXPECT_FALSE(r.ended);  // the input ran out
}

TEST(Drive, TheQuitButtonEndsTheRun) {
  const drive::RunResult r = runSteps({[](host::replay::Context& c) { click(c, appState().toolbarDialog, CMD_QUIT); },
                                       [](host::replay::Context&) { ADD_FAILURE() << "the program went on"; }});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.status, 0);
}

}  // namespace
