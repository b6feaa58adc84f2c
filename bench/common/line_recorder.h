// Records the lines the program draws through host::LineTo and
// host::Polyline, in screen pixels, so that the peers can draw the very
// same lines. The programs that use it link with the linker's --wrap of
// both (see bench/CMakeLists.txt); while nothing records, the wrappers only
// pass the call on.
#pragma once

#include <vector>

#include "common/segments.h"
#include "host/types.h"

namespace lineRecorder {

// Records lines drawn on device contexts whose (0, 0) lies at origin on
// the screen (a window's client DC or paint DC).
void start(host::POINT origin);
std::vector<Segment> stop();

}  // namespace lineRecorder
