// Starting a program on the host: the command-line options of the host,
// and the run itself (open the screen, run the program, close the screen).
#pragma once

#include <string>

#include "host/types.h"

namespace host {

struct HostOptions {
  bool headless = false;
  int width = 1024;
  int height = 768;
  int zoom = 1;
  std::string replay;   // a script of input to play; "-" reads standard input
  std::string lesson;   // a shipped lesson's name, or a lesson file, to set up the scene first
  std::string record;   // a file to write the user's input to, as a replay script
  std::string program;  // the program and its version, for a recording's first line
};

// Reads --headless, --screen WxH, --zoom N, --replay FILE, --lesson NAME|FILE
// and --record FILE. On a bad or unknown argument returns false with a
// one-line reason in error.
bool ParseHostOptions(int argc, const char* const* argv, HostOptions* out, std::string* error);
// The options' usage, one option a line.
const char* HostOptionsUsage();

using HostProgram = int (*)(HINSTANCE instance, int showCommand);

// Opens the screen (a real window, or a headless one), runs the program
// (which registers its classes, makes its windows and runs its own message
// loop) and returns its exit status. A screen that cannot be opened, or a
// recording that cannot be written, gives 1 after one line on stderr; a
// replay script or lesson error gives 2.
int RunHost(const HostOptions& options, HostProgram program);

// The usual main of a host program: parse, run, report a bad option.
// programVersion ("name version") heads a recording.
int HostMain(int argc, const char* const* argv, HostProgram program, const char* programVersion = "");

// Live objects of the window system, for leak checks (GetGdiCounts has the
// graphics objects).
struct UserCounts {
  int windows = 0;
  int classes = 0;
  int cursors = 0;  // cursors and icons loaded from resources, not the system's
};
UserCounts GetUserCounts();

}  // namespace host
