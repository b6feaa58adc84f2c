// Recording: the user's own input written down as a replay script while
// the program runs, so that `--replay` (or `--lesson`) gives the same
// input again. Only input that reached the program from the screen is
// written; what a script gave it is not.
#pragma once

#include <functional>
#include <string>

#include "host/presenter.h"

namespace host::replay {

// Turns input events into script lines, one call of write per finished
// line. Moves with no button held are kept back until the next other
// event, so that a wandering pointer costs one line; the last one is
// written before that event (or by Finish), since a preview that follows
// the pointer shows where it stopped.
class Recorder {
 public:
  explicit Recorder(std::function<void(const std::string& line)> write);

  // "# <program>: screen WxH, zoom Z", the first line of a recording.
  void Header(const std::string& program, int width, int height, double zoom);
  // The command lines of a script the program ran first (a lesson), so
  // that the recording starts from the same scene. Comments are left out.
  void Script(const std::string& text);
  void Take(const InputEvent& e);
  // Writes a move kept back.
  void Finish();
  // The move kept back as its line, or "".
  std::string Pending() const;

 private:
  void Write(const std::string& line);
  void FlushMove();
  void KeyDown(const InputEvent& e);

  std::function<void(const std::string&)> write_;
  bool movePending_ = false;
  int moveX_ = 0, moveY_ = 0;
  unsigned buttons_ = 0;   // held mouse buttons, a bit per MouseButton
  bool altAlone_ = false;  // Alt is down and nothing else came since
};

// The script line a key press is written as, "" when the script language
// cannot give that press again. A press whose character is not what the
// named key types (a layout's own symbol, Caps Lock) is written as the text
// it typed.
std::string KeyLine(WORD key, char32_t character, unsigned modifiers);

// What the running program has recorded so far (with a move kept back),
// "" when nothing records. The browser build always records, for a link.
std::string RecordedSoFar();

}  // namespace host::replay
