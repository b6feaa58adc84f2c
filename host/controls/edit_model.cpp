/*
 * Edits a UTF-8 string through an anchor and a caret that count code points, converting to byte
 * offsets only where the string is cut or joined. Deleting, cutting and inserting all end in
 * replaceSelection, which splices the bytes, recounts the length and collapses the selection
 * behind the new piece. Insertion first filters the input, then trims it to the length limit and
 * to the optional width check. Anchor and caret stay within 0 and length_, which the movement and
 * selection code ensures by clamping.
 */
#include "host/controls/edit_model.h"

#include <algorithm>
#include <vector>

#include "host/detail/utf8.h"

namespace host::dialog {
namespace {

// What a single line accepts from typed or pasted text.
std::string SingleLinePiece(std::string_view text) {
  std::string piece;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto [c, n] = detail::DecodeUtf8(text, at);
    // A line break ends the piece even at the very start, so "ab\r\ncd" gives "ab" and "\nab"
    // gives nothing. A tab is skipped, so "a\tb" becomes "ab".
    if (c == U'\r' || c == U'\n') break;
    if (c >= 0x20 && c != 0x7F) piece.append(text.substr(at, n));
    at += n;
  }
  return piece;
}

}  // namespace

void EditModel::setText(std::string_view text) {
  text_.assign(text);
  length_ = detail::CountCodePoints(text_);
  anchor_ = caret_ = 0;
}

void EditModel::setLimit(std::size_t limit) { limit_ = limit == 0 ? kLargestLimit : limit; }

// The offsets are computed anew on each call, so a result is stale once text_ changes. The entry
// at length_ is the end of the text.
std::size_t EditModel::byteOffset(std::size_t position) const {
  return detail::CodePointOffsets(text_)[std::min(position, length_)];
}

std::string EditModel::selectedText() const {
  const std::size_t from = byteOffset(selectionStart());
  return text_.substr(from, byteOffset(selectionEnd()) - from);
}

void EditModel::setSelection(long start, long end) {
  if (start < 0) {
    anchor_ = caret_;
    return;
  }
  // On a text of six code points, (0, -1) selects everything, and (4, 1) puts the anchor at 4 and
  // the caret at 1, selecting 1 to 4.
  const auto clamp = [this](long p) { return p < 0 ? length_ : std::min(static_cast<std::size_t>(p), length_); };
  anchor_ = clamp(start);
  caret_ = clamp(end);
}

void EditModel::collapseTo(std::size_t position) { anchor_ = caret_ = position; }

void EditModel::moveCaret(std::size_t position, bool extend) {
  caret_ = std::min(position, length_);
  if (!extend) anchor_ = caret_;
}

void EditModel::moveLeft(bool extend) {
  if (!extend && hasSelection()) return collapseTo(selectionStart());
  // Positions are unsigned, so 0 must not be decremented. moveRight needs no such test because
  // moveCaret clamps to the length.
  moveCaret(caret_ == 0 ? 0 : caret_ - 1, extend);
}

void EditModel::moveRight(bool extend) {
  if (!extend && hasSelection()) return collapseTo(selectionEnd());
  moveCaret(caret_ + 1, extend);
}

void EditModel::moveHome(bool extend) { moveCaret(0, extend); }
void EditModel::moveEnd(bool extend) { moveCaret(length_, extend); }

void EditModel::replaceSelection(const std::string& piece) {
  // The start and both byte offsets must be taken before the text changes, since they describe the
  // old string.
  const std::size_t start = selectionStart();
  const std::size_t from = byteOffset(start);
  text_.replace(from, byteOffset(selectionEnd()) - from, piece);
  length_ = detail::CountCodePoints(text_);
  collapseTo(start + detail::CountCodePoints(piece));
}

EditChange EditModel::backspace() {
  if (!hasSelection()) {
    if (caret_ == 0) return {};
    // With nothing selected, the anchor steps over one code point to make a selection for
    // replaceSelection to remove: caret 3 selects 2 to 3. deleteForward does the same to the
    // right.
    anchor_ = caret_ - 1;
  }
  replaceSelection({});
  return {true, false};
}

EditChange EditModel::deleteForward() {
  if (!hasSelection()) {
    if (caret_ == length_) return {};
    anchor_ = caret_ + 1;
  }
  replaceSelection({});
  return {true, false};
}

EditChange EditModel::insert(std::string_view text, const EditFitCheck& fits) {
  std::string piece = SingleLinePiece(text);
  if (piece.empty()) return {};
  const std::size_t wanted = detail::CountCodePoints(piece);
  // The selection is about to go, so it does not count against the limit. With limit 10, length 8
  // and 3 selected, 5 are kept and 5 may enter; a paste of 7 is cut to 5 and marked refused. A
  // text set beyond the limit leaves no room rather than wrapping below zero.
  const std::size_t kept = length_ - (selectionEnd() - selectionStart());
  const std::size_t room = limit_ > kept ? limit_ - kept : 0;
  bool refused = wanted > room;
  const std::vector<std::size_t> offsets = detail::CodePointOffsets(piece);
  std::size_t count = std::min(wanted, room);
  if (fits && count > 0) {
    const std::size_t from = byteOffset(selectionStart());
    const std::size_t to = byteOffset(selectionEnd());
    const auto fitsWith = [&](std::size_t n) {
      std::string candidate = text_.substr(0, from);
      candidate.append(piece, 0, offsets[n]);
      candidate.append(text_, to);
      return fits(candidate);
    };
    // Text wider by a code point is never narrower, so the longest start of
    // the piece that fits is searched for: first by doubling from the
    // shortest, then by halving the gap, so that a long paste into a narrow
    // field measures only texts about as long as what fits.
    if (!fitsWith(count)) {
      refused = true;
      // Throughout the search good code points fit and bad do not. If 5 of 10 fit, doubling tries
      // 1, 3 and 7, then halving tries 5 and 6 and stops at 5.
      std::size_t good = 0, bad = count;
      for (std::size_t step = 1; good + step < bad; step *= 2) {
        if (!fitsWith(good + step)) {
          bad = good + step;
          break;
        }
        good += step;
      }
      while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        (fitsWith(middle) ? good : bad) = middle;
      }
      count = good;
    }
  }
  piece.resize(offsets[count]);
  // Nothing could enter, so the selected text is left in place instead of being deleted for no
  // gain.
  if (piece.empty()) return {false, true};
  const std::string before = text_;
  replaceSelection(piece);
  // Replacing a selection with identical text counts as no change, although the caret still moves
  // behind it.
  return {text_ != before, refused};
}

EditChange EditModel::typeChar(char32_t c, const EditFitCheck& fits) { return insert(detail::EncodeUtf8(c), fits); }

EditChange EditModel::cut(std::string* taken) {
  // The text is saved before the removal; without a selection the caller receives an empty string.
  if (taken) *taken = selectedText();
  if (!hasSelection()) return {};
  replaceSelection({});
  return {true, false};
}

void EditModel::pressAt(std::size_t position, bool extend) { moveCaret(position, extend); }
void EditModel::dragTo(std::size_t position) { moveCaret(position, true); }

}  // namespace host::dialog
