// A lesson as the program's input: its lines one at a time whenever the
// program waits, with the screen held; then the screen is let go and the
// input comes from what follows (a replay script, or the user).
#pragma once

#include <memory>
#include <string>

#include "host/window/screen_guard.h"
#include "host/window/state.h"

namespace host::window {

// text has passed replay::CheckLesson. next may be null (the user's input).
// Once the scene is set the screen becomes width x height, the screen the
// run was opened with.
std::unique_ptr<InputSource> LessonSource(const std::string& text, ScreenGuard* guard, InputSource* next, int width,
                                          int height);

}  // namespace host::window
