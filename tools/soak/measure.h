// What the soak run watches: the process's memory, the host's live handles
// and the program's figures.
#pragma once

#include <string>
#include <vector>

#include "host/gdi.h"
#include "host/platform.h"
#include "host/testing.h"

namespace soak {

struct Snapshot {
  long rssKiB = 0;   // resident set, from /proc/self/statm
  long heapKiB = 0;  // in use by malloc (mallinfo2)
  host::GdiCounts gdi;
  host::UserCounts user;
  int figures = 0;
};

Snapshot takeSnapshot();
std::string describe(const Snapshot& s);

// Handle counts by name, in the order describe lists them.
struct NamedCount {
  const char* name;
  int value;
};
std::vector<NamedCount> handleCounts(const Snapshot& s);

// The message boxes asked for since the last call: how many told that no
// more figures fit, and the newest. The host's record of boxes is emptied,
// so each is counted once.
struct BoxCalls {
  int figureLimit = 0;
  bool any = false;
  host::testing::MessageBoxCall newest;
};
BoxCalls takeMessageBoxCalls();
int figureCount();

}  // namespace soak
