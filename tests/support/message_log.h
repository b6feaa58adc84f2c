// What a test's window or dialog procedure got, one message at a time.
#pragma once

#include <vector>

#include "host/types.h"

namespace testsupport {

struct LoggedMessage {
  host::HWND hwnd = 0;
  host::UINT message = 0;
  host::WPARAM wParam = 0;
  host::LPARAM lParam = 0;
};

// The messages of one kind in the log, oldest first; only those of hwnd
// unless it is 0.
inline std::vector<LoggedMessage> MessagesOf(const std::vector<LoggedMessage>& log, host::UINT message,
                                             host::HWND hwnd = 0) {
  std::vector<LoggedMessage> out;
  for (const LoggedMessage& m : log) {
    if (m.message == message && (hwnd == 0 || m.hwnd == hwnd)) out.push_back(m);
  }
  return out;
}

}  // namespace testsupport
