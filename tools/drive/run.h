// The whole program in this process, on a headless screen, driven by
// actions decoded from bytes. Each action is queued when the program waits
// for input with nothing left to do or paint, through a replay command, so
// it takes the program's real input path: accelerators, dialog keys,
// menus, dispatch and painting. Nothing leaves the process: WinExec starts
// no program (the call is counted), and message boxes and the help viewer
// are windows of the screen like any other.
#pragma once

#include <cstdint>
#include <functional>

#include "host/replay.h"
#include "tools/drive/bytes.h"
#include "tools/drive/decoder.h"
#include "tools/drive/leave_out.h"

namespace drive {

// What the idle hook wants done at this wait.
enum class Turn : std::uint8_t {
  Decode,  // queue the next action from the bytes
  Queued,  // the hook queued input itself
  End,     // no more input: the program is asked to end, as at a replay's end
};

struct RunHooks {
  // Each time the program waits for input, before an action is decoded.
  std::function<Turn(host::replay::Context&)> idle;
  // After each decoded action was queued.
  std::function<void(const Action&)> acted;
  // Actions the decoder does not give (decoding goes on from the next
  // bytes instead); none when null, as the fuzzer decodes.
  const LeaveOut* leaveOut = nullptr;
  // The largest side of the screens of any size the decoder gives.
  int largestScreen = LARGEST_SCREEN;
};

struct RunResult {
  int status = 0;
  long actions = 0;
  // The program ended itself (its quit command, the close box, Alt+F4)
  // while input was still to come.
  bool ended = false;
  int refusedProgramStarts = 0;
  // Decoded actions not given because leaveOut left them out.
  long leftOut = 0;
};

inline constexpr int SCREEN_WIDTH = 1024;
inline constexpr int SCREEN_HEIGHT = 768;

// Runs the program once until it ends, maxActions actions were queued or
// the bytes ran out.
RunResult runProgram(ByteSource& bytes, long maxActions, const RunHooks& hooks = {});

}  // namespace drive
