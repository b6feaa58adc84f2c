// DrawText: the formatted text of buttons, statics, edit fields, captions
// and the help viewer.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/detail/utf8.h"
#include "host/gdi.h"
#include "host/gdi/area_fill.h"
#include "host/gdi/text_run.h"

namespace host {
namespace {

// Lays out a string in a rectangle, then either measures it or draws it. DrawText strips prefix
// marks and carriage returns, cuts the remaining text into lines, and sizes the rectangle or draws
// line by line. Lines and underline marks are both byte offsets into the same stripped string, so
// no bytes may be inserted or removed once the marks are taken.
struct Shown {
  std::string text;                 // without the prefix marks
  std::vector<std::size_t> marked;  // byte offsets of the underlined characters
};

// An ampersand is dropped and the next character marked at its offset in the output; a doubled one
// yields one unmarked ampersand, and one at the very end vanishes. "&Cut && Go" becomes "Cut & Go"
// with mark 0.
Shown StripPrefixes(std::string_view text, bool prefixes) {
  Shown out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') continue;
    if (prefixes && text[i] == '&') {
      if (i + 1 == text.size()) break;
      if (text[i + 1] != '&') out.marked.push_back(out.text.size());
      ++i;
    }
    out.text += text[i];
  }
  return out;
}

// Half-open: end is one past the last byte, and begin == end is an empty line that still takes up
// a line's height.
struct Span {
  std::size_t begin = 0, end = 0;
};

class LineBreaker {
 public:
  LineBreaker(const gdi::FontFace& face, const std::string& text, int width)
      : face_(face), text_(text), width_(width) {}

  // Greedy: as many whole words as fit; a word wider than the line gets a
  // line of its own. The blanks at a break are dropped.
  void Paragraph(std::size_t begin, std::size_t end, std::vector<Span>& lines) const {
    std::size_t lineBegin = begin, lineEnd = begin;
    bool hasWord = false;
    std::size_t at = begin;
    while (at < end) {
      std::size_t wordBegin = at;
      while (wordBegin < end && text_[wordBegin] == ' ') ++wordBegin;
      if (wordBegin == end) break;
      std::size_t wordEnd = wordBegin;
      while (wordEnd < end && text_[wordEnd] != ' ') ++wordEnd;
      // Measured from the line's start, so blanks between words count. Without hasWord, an
      // overwide first word would put an empty line ahead of itself. With room for "aa bb", the
      // text "aa bb cc" gives {0, 5} and {6, 8}.
      if (hasWord && Width(lineBegin, wordEnd) > width_) {
        lines.push_back({lineBegin, lineEnd});
        lineBegin = wordBegin;
      }
      lineEnd = wordEnd;
      hasWord = true;
      at = wordEnd;
    }
    // Reached for an empty paragraph too, which keeps blank lines; one made only of blanks keeps
    // them.
    lines.push_back({lineBegin, hasWord ? lineEnd : end});
  }

 private:
  int Width(std::size_t begin, std::size_t end) const {
    return gdi::MeasureText(face_, std::string_view(text_).substr(begin, end - begin));
  }
  const gdi::FontFace& face_;
  const std::string& text_;
  int width_;
};

std::vector<Span> BreakLines(const gdi::FontFace& face, const Shown& shown, const RECT& rect, UINT format) {
  std::vector<Span> lines;
  const std::string& text = shown.text;
  if (format & DT_SINGLELINE) {
    lines.push_back({0, text.size()});
    return lines;
  }
  const LineBreaker breaker(face, text, rect.right - rect.left);
  std::size_t begin = 0;
  while (true) {
    // With no newline left, find gives npos, the largest size_t, and min turns it into the text's
    // end. A final newline adds an empty last line.
    const std::size_t newline = std::min(text.find('\n', begin), text.size());
    if (format & DT_WORDBREAK) {
      breaker.Paragraph(begin, newline, lines);
    } else {
      lines.push_back({begin, newline});
    }
    if (newline == text.size()) return lines;
    begin = newline + 1;
  }
}

std::string_view Part(const std::string& text, Span s) {
  return std::string_view(text).substr(s.begin, s.end - s.begin);
}

// Replaces byte for byte, so the marked offsets stay valid.
std::string WithoutNewlines(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

void DrawLineOfText(gdi::DCObject& dc, const gdi::FontFace& face, const Shown& shown, Span line, long long x,
                    long long y, const RECT& limit) {
  const std::string& text = shown.text;
  gdi::DrawTextRun(dc, face, x, y, Part(text, line), limit);
  for (std::size_t mark : shown.marked) {
    if (mark < line.begin || mark >= line.end) continue;
    // The mark is a character's first byte; the decoded length makes the underline span all its
    // bytes.
    const std::size_t next = mark + detail::DecodeUtf8(text, mark).length;
    const int offset = gdi::MeasureText(face, Part(text, {line.begin, mark}));
    const int width = gdi::MeasureText(face, Part(text, {mark, next}));
    gdi::DrawUnderline(dc, face, x + offset, y, width, limit);
  }
}

// DT_CENTER wins over DT_RIGHT. For edges 10 and 110 and width 41, centring gives 10 + 59 / 2 =
// 39; text wider than the rectangle starts left of it.
long long LineLeft(const RECT& rect, int width, UINT format) {
  if (format & DT_CENTER) return rect.left + (static_cast<long long>(rect.right) - rect.left - width) / 2;
  if (format & DT_RIGHT) return static_cast<long long>(rect.right) - width;
  return rect.left;
}

}  // namespace

int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr || text == nullptr || rect == nullptr) return 0;
  const gdi::FontFace* face = gdi::FaceOf(*object);
  if (face == nullptr) return 0;
  const std::string_view whole = length < 0 ? std::string_view(text) : std::string_view(text, length);
  Shown shown = StripPrefixes(whole, (format & DT_NOPREFIX) == 0);
  if (format & DT_SINGLELINE) shown.text = WithoutNewlines(std::move(shown.text));
  const std::vector<Span> lines = BreakLines(*face, shown, *rect, format);
  const int lineHeight = face->metrics().height;
  const int height = lineHeight * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (Span line : lines) widest = std::max(widest, gdi::MeasureText(*face, Part(shown.text, line)));
    // Wrapped text only widens the rectangle, when a word does not fit; otherwise the right edge
    // moves to the widest line, inwards too.
    rect->right = (format & DT_WORDBREAK) ? std::max(rect->right, rect->left + widest) : rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  long long top = rect->top;
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) {
    top += (static_cast<long long>(rect->bottom) - rect->top - lineHeight) / 2;
  }
  // The limit is in target coordinates, which is why the origin is added to each line's position
  // below.
  const RECT limit = (format & DT_NOCLIP) ? RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}
                                          : gdi::ToTarget(*object, rect->left, rect->top, rect->right, rect->bottom);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int width = gdi::MeasureText(*face, Part(shown.text, lines[i]));
    DrawLineOfText(*object, *face, shown, lines[i], LineLeft(*rect, width, format) + object->origin.x,
                   top + static_cast<long long>(i) * lineHeight + object->origin.y, limit);
  }
  return height;
}

}  // namespace host
