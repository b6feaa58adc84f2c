// Hooks for tests: watch the message boxes and beeps the program makes
// without a person there to answer them.
#pragma once

#include <functional>
#include <string>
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

// Every message box asked for (shown or observed), oldest first.
const std::vector<MessageBoxCall>& MessageBoxCalls();
void ClearMessageBoxCalls();

// MessageBeep calls so far.
int BeepCount();

}  // namespace host::testing
