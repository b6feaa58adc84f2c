// Starting a program on the host: the command-line options of the host,
// and the run itself (open the screen, run the program, close the screen).
#pragma once

#include <string>

#include "host/types.h"

namespace host {

struct HostOptions {
  bool headless = false;
  // 0 where not given: a headless screen is then 1024x768 at zoom 1, and a
  // real window fits the display (the zoom at which `layout` fits, the
  // screen as large as the display allows at that zoom).
  int width = 0;
  int height = 0;
  double zoom = 0;
  std::string replay;   // a script of input to play; "-" reads standard input
  std::string lesson;   // a shipped lesson's name, or a lesson file, to set up the scene first
  std::string record;   // a file to write the user's input to, as a replay script
  std::string program;  // the program and its version, for a recording's first line
  // What the program shows at start, from the screen's corner (0: 1024x768).
  int layoutWidth = 0, layoutHeight = 0;
  // The process ends when the program does (HostMain sets it outside the
  // browser): its screen is then left for the process's end to take down.
  bool processEnds = false;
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
// programVersion ("name version") heads a recording. The layout is
// HostOptions' (0 x 0: 1024x768).
int HostMain(int argc, const char* const* argv, HostProgram program, const char* programVersion = "",
             int layoutWidth = 0, int layoutHeight = 0);

// Live objects of the window system, for leak checks (GetGdiCounts has the
// graphics objects).
struct UserCounts {
  int windows = 0;
  int classes = 0;
  int cursors = 0;  // cursors and icons loaded from resources, not the system's
};
UserCounts GetUserCounts();

}  // namespace host
