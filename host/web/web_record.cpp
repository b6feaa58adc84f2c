// The page's way to the input recorded so far: its "link" control turns
// it into an address that starts the same scene.
#include <emscripten/emscripten.h>

#include <string>

#include "host/record.h"

extern "C" {

// UTF-8, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vektra_web_recorded_script() {
  static std::string script;
  script = host::replay::RecordedSoFar();
  return script.c_str();
}
}
