// A replay script read a line at a time, except that the text of a `type`
// line comes in pieces: a line of any length then costs little memory.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace host::replay {

class ScriptLines {
 public:
  enum class Kind { Line, TypedText, End };

  explicit ScriptLines(std::istream* in) : in_(in) {}

  // The next line (without its line break; a byte-order mark before the
  // first is dropped), or the next piece of a `type` line's text: whole
  // code points, the line's final "\r" left out. A `type` line with no text
  // is a Line, for the command to refuse.
  Kind next(std::string* out);
  int lineNumber() const { return lineNumber_; }
  bool typing() const { return typing_; }  // within a `type` line's text
  bool bad() const { return in_->bad(); }

  static constexpr std::size_t kPiece = 64 * 1024;  // bytes of typed text at a time

 private:
  Kind nextPiece(std::string* out);

  std::istream* in_;
  int lineNumber_ = 0;
  bool typing_ = false;
  std::string carried_;  // the start of a code point, or a "\r", for the next piece
};

}  // namespace host::replay
