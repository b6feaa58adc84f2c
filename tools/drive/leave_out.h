// Input a long run leaves out: whatever would end the program, so that one
// session lasts as long as the run and shows whether it grows; and most of
// what deletes the figures, so that they fill up to their limit as well as
// being deleted. What does it is data (the commands, the keys, the window
// whose close ends the program); one check applies it to every decoded
// action against the screen as it is when the action is decoded, so the
// same bytes still give the same input.
#pragma once

#include <string>
#include <vector>

#include "host/types.h"
#include "tools/drive/bytes.h"
#include "tools/drive/decoder.h"

namespace drive {

// What reaches some commands.
struct Targets {
  // A control with such an id is not pressed or released on, nor given
  // pressKeys while it has the focus; a menu item with it is not pressed
  // or released on, nor given chooseKeys while it is highlighted; and the
  // mouse does not come onto a bar item whose popup holds one, since the
  // popup opens under the held button and a release on the item chooses.
  std::vector<host::UINT> commands;
  // Never given: the commands' accelerators and mnemonics as keys, and
  // typed text with any of the accelerators' characters.
  std::vector<std::string> keys;
  std::string characters;
  std::vector<std::string> pressKeys;
  std::vector<std::string> chooseKeys;
  // A window whose close gives the commands: not pressed or released on in
  // its close box, nor given closeKeys while it is the active window.
  host::HWND (*closingWindow)() = nullptr;
  std::vector<std::string> closeKeys;
};

struct LeaveOut {
  Targets ending;  // always left out
  Targets rare;    // given one time in rareOneIn
  int rareOneIn = 1;
};

// The program's own: "&Lopeta" on the toolbar and in the menu, its key
// "l", the main dialog's close box and Alt+F4 end it; "Po&ista" and its
// key "i" delete every figure.
const LeaveOut& programInput();

// Whether any event of the action would reach the targets now.
bool reaches(const Action& action, const Targets& targets);

// Whether the action is not given: it ends the program, or it is rare and
// a byte drawn from bytes says so.
bool leftOut(const Action& action, const LeaveOut& leaveOut, ByteSource& bytes);

}  // namespace drive
