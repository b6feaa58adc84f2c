#include "tools/drive/run.h"

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/program.h"
#include "host/platform.h"
#include "host/testing.h"
#include "host/user.h"

namespace drive {
namespace {

struct Running {
  ByteSource* bytes = nullptr;
  long maxActions = 0;
  const RunHooks* hooks = nullptr;
  RunResult result;
  bool inputOver = false;
  bool programReturned = false;
};

Running* running = nullptr;

// Left-out actions are decoded over from the next bytes; a screen where
// everything would end the program gets a harmless move instead.
constexpr int MOST_TRIES = 1000;

Action nextAction(Running& r) {
  if (r.hooks->leaveOut == nullptr) return decodeAction(*r.bytes, r.hooks->largestScreen);
  for (int i = 0; i < MOST_TRIES && !r.bytes->empty(); ++i) {
    Action action = decodeAction(*r.bytes, r.hooks->largestScreen);
    if (!leftOut(action, *r.hooks->leaveOut, *r.bytes)) return action;
    ++r.result.leftOut;
  }
  Action still;
  still.events.push_back(host::InputEvent{});
  still.script = "move 0 0";
  return still;
}

bool decodeNext(Running& r, host::replay::Context& context) {
  if (r.result.actions >= r.maxActions || r.bytes->empty()) return false;
  const Action action = nextAction(r);
  if (action.clipboard) host::SetClipboardText(*action.clipboard);
  for (const host::InputEvent& e : action.events) context.Input(e);
  ++r.result.actions;
  if (r.hooks->acted) r.hooks->acted(action);
  return true;
}

// The one line of the script, run at every wait of the program.
bool driveCommand(const std::vector<std::string>&, const std::string&, host::replay::Context& context,
                  std::string* error) {
  if (running == nullptr) {
    *error = "no program is being driven";
    return false;
  }
  Running& r = *running;
  const Turn turn = r.hooks->idle ? r.hooks->idle(context) : Turn::Decode;
  if (turn == Turn::Queued) return true;
  if (turn == Turn::End || !decodeNext(r, context)) r.inputOver = true;
  return true;
}

// The script: "drive" again and again for as long as input is to come, and
// nothing once the program has returned, so that the host finds no lines
// left over.
class DriveLines : public std::streambuf {
 protected:
  int_type underflow() override {
    if (running == nullptr || running->inputOver || running->programReturned) return traits_type::eof();
    setg(line_, line_, line_ + sizeof line_ - 1);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  char line_[7] = "drive\n";
};

int drivenProgram(host::HINSTANCE instance, int showCommand) {
  const int status = vektraProgram(instance, showCommand);
  running->programReturned = true;
  return status;
}

}  // namespace

RunResult runProgram(ByteSource& bytes, long maxActions, const RunHooks& hooks) {
  static const bool registered = [] {
    host::replay::RegisterCommand("drive", driveCommand);
    return true;
  }();
  (void)registered;
  Running r;
  r.bytes = &bytes;
  r.maxActions = maxActions;
  r.hooks = &hooks;
  running = &r;
  host::testing::SetProgramStartObserver([&r](const std::string&) {
    ++r.result.refusedProgramStarts;
    return host::UINT{2};  // as where no calculator is installed
  });
  DriveLines lines;
  std::streambuf* const saved = std::cin.rdbuf(&lines);
  std::cin.clear();
  host::HostOptions options;
  options.headless = true;
  options.width = SCREEN_WIDTH;
  options.height = SCREEN_HEIGHT;
  options.replay = "-";
  r.result.status = host::RunHost(options, drivenProgram);
  std::cin.rdbuf(saved);
  std::cin.clear();
  host::testing::SetProgramStartObserver(nullptr);
  running = nullptr;
  r.result.ended = !r.inputOver;
  return r.result;
}

}  // namespace drive
