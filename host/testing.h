// Hooks for tests: watch the message boxes, beeps and program starts the
// program makes without a person there to answer them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

namespace host::testing {

struct MessageBoxCall {
  HWND owner = 0;
  std::string text;
  std::string caption;
  UINT type = 0;
};

// While an observer is set, MessageBox records the call, asks the observer
// for the answer and shows nothing. Pass nullptr to show real boxes again.
using MessageBoxObserver = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxObserver(MessageBoxObserver observer);

// The message boxes asked for (shown or observed), oldest first: the
// newest MESSAGE_BOX_CALLS_KEPT of them, so that a program that runs for
// long does not grow by every box it ever showed.
inline constexpr std::size_t MESSAGE_BOX_CALLS_KEPT = 100;
const std::vector<MessageBoxCall>& MessageBoxCalls();
void ClearMessageBoxCalls();

// MessageBeep calls so far.
int BeepCount();

// While an observer is set, WinExec hands it the command, answers what it
// answers and starts nothing. Pass nullptr to start programs again.
using ProgramStartObserver = std::function<UINT(const std::string& command)>;
void SetProgramStartObserver(ProgramStartObserver observer);

// The characters of UTF-8 text as the host's text controls count them
// (a byte that starts no valid sequence counts as one).
std::size_t CountCodePoints(std::string_view text);

}  // namespace host::testing
