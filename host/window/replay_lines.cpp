/*
 * Splits a script stream into lines, but hands out the text after `type` in pieces of about kPiece
 * bytes. next() reads the first word byte by byte; if it is `type` and text follows, typing_ is
 * set and nextPiece() takes over, also on later calls, until the line ends. Bytes held back from
 * one piece wait in carried_ and open the next.
 */
#include "host/window/replay_lines.h"

#include <vector>

namespace host::replay {
namespace {

bool Blank(int c) { return c == ' ' || c == '\t'; }

// How many bytes at the end of text begin a code point that lacks bytes.
std::size_t UnfinishedCodePoint(const std::string& text) {
  // Walks back over continuation bytes to the lead byte. For a final E2 82, back is 2 and length
  // is 3, so 2 bytes are held back; a complete code point gives 0.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto c = static_cast<unsigned char>(text[text.size() - back]);
    if ((c & 0xC0) == 0x80) continue;
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

}  // namespace

ScriptLines::Kind ScriptLines::next(std::string* out) {
  out->clear();
  if (typing_) return nextPiece(out);
  // Blanks and the first word, and the blank after it.
  int c = in_->get();
  if (c == std::char_traits<char>::eof()) return Kind::End;
  ++lineNumber_;
  if (lineNumber_ == 1 && c == 0xEF && in_->peek() == 0xBB) {
    in_->get();
    if (in_->peek() == 0xBF) {
      in_->get();
      c = in_->get();
    } else {
      out->append("\xEF\xBB");
      c = in_->get();
    }
  }
  while (Blank(c)) {
    out->push_back(static_cast<char>(c));
    c = in_->get();
  }
  const std::size_t wordStart = out->size();
  while (c != std::char_traits<char>::eof() && c != '\n' && !Blank(c)) {
    out->push_back(static_cast<char>(c));
    c = in_->get();
  }
  if (c == std::char_traits<char>::eof() || c == '\n') return Kind::Line;
  const bool type = out->compare(wordStart, std::string::npos, "type") == 0;
  out->push_back(static_cast<char>(c));
  if (type) {
    while (Blank(in_->peek())) in_->get();
    const int first = in_->peek();
    if (first != '\n' && first != '\r' && first != std::char_traits<char>::eof()) {
      typing_ = true;
      return nextPiece(out);
    }
  }
  std::string rest;
  std::getline(*in_, rest);
  out->append(rest);
  return Kind::Line;
}

ScriptLines::Kind ScriptLines::nextPiece(std::string* out) {
  out->clear();
  out->swap(carried_);
  const std::size_t had = out->size();
  out->resize(had + kPiece);
  // get() stores at most kPiece bytes and a closing null, which at the furthest falls on the
  // string's own terminator.
  in_->get(out->data() + had, static_cast<std::streamsize>(kPiece + 1), '\n');
  out->resize(had + static_cast<std::size_t>(in_->gcount()));
  // Nothing read before the line break (or the end) is no error.
  if (!in_->bad() && in_->fail()) in_->clear(in_->rdstate() & ~std::ios::failbit);
  const int after = in_->peek();
  if (after == '\n' || after == std::char_traits<char>::eof() || in_->bad()) {
    if (after == '\n') in_->get();
    typing_ = false;
    if (!out->empty() && out->back() == '\r') out->pop_back();
  } else {
    std::size_t keep = !out->empty() && out->back() == '\r' ? 1 : UnfinishedCodePoint(*out);
    carried_.assign(*out, out->size() - keep, keep);
    out->resize(out->size() - keep);
  }
  // An empty piece, such as one that held only the final "\r", is skipped, so TypedText always
  // brings some bytes.
  if (out->empty()) return typing_ ? nextPiece(out) : next(out);
  return Kind::TypedText;
}

}  // namespace host::replay
