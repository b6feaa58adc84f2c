/*
 * Turns a help page into a flat list of placed lines, and holds the arithmetic for scrolling, link
 * hits and page history that goes with it. PageLayout sends the title and then the blocks through
 * a fresh Wrapper each, and stacks the returned lines downwards by advancing y_. Text sizes come
 * from the HelpFonts callbacks, so nothing here needs a window. Positions are in page coordinates,
 * before scrolling: a caller adds the scroll position to a click's y before HelpLinkAt, and lays
 * out again when the width changes.
 */
#include "host/help/help_layout.h"

#include <algorithm>
#include <cassert>

#include "host/detail/utf8.h"

namespace host::dialog {
namespace {

HelpLineKind LineKindOf(HelpBlockKind kind) {
  switch (kind) {
    case HelpBlockKind::Heading: return HelpLineKind::Heading;
    case HelpBlockKind::Paragraph:
    case HelpBlockKind::ListItem: return HelpLineKind::Text;
    case HelpBlockKind::Link: return HelpLineKind::Link;
  }
  return HelpLineKind::Text;
}

// The words are views into text and live no longer than it does. Runs of blanks give no empty
// words; a tab is not a blank here and stays inside its word.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

class Wrapper {
 public:
  Wrapper(HelpLineKind kind, int width, const HelpFonts& fonts) : kind_(kind), width_(width), fonts_(fonts) {}

  // Good for one call, since lines_ is moved out. An empty text still gives one empty line, so an
  // untitled page keeps the height of its title row.
  std::vector<std::string> wrap(std::string_view text) {
    for (std::string_view word : Words(text)) addWord(word);
    if (!line_.empty() || lines_.empty()) lines_.push_back(line_);
    return std::move(lines_);
  }

 private:
  int measure(std::string_view s) const { return fonts_.width(kind_, s); }

  void addWord(std::string_view word) {
    const std::string joined = line_.empty() ? std::string(word) : line_ + " " + std::string(word);
    if (measure(joined) <= width_) {
      line_ = joined;
      return;
    }
    if (!line_.empty()) lines_.push_back(std::move(line_));
    // A moved-from string has no certain content, so it is emptied before the word is tried on a
    // line of its own.
    line_.clear();
    if (measure(word) <= width_) {
      line_ = std::string(word);
      return;
    }
    breakWord(word);
  }

  // Cuts a word that is wider than a whole line; each piece holds at least one code point.
  void breakWord(std::string_view word) {
    const std::vector<std::size_t> offsets = detail::CodePointOffsets(word);
    std::size_t start = 0;
    for (std::size_t i = 1; i < offsets.size(); ++i) {
      const std::string_view piece = word.substr(offsets[start], offsets[i] - offsets[start]);
      // A single code point stands even when it is too wide; cutting before it would add an empty
      // line and leave start where it was. With width 30 and code points 10 wide, i = 4 measures
      // 40, so three are cut off and start becomes 3.
      if (measure(piece) <= width_ || i == start + 1) continue;
      lines_.emplace_back(word.substr(offsets[start], offsets[i - 1] - offsets[start]));
      start = i - 1;
    }
    // The remainder stays open in line_, so the next word can still join it.
    line_ = std::string(word.substr(offsets[start]));
  }

  HelpLineKind kind_;
  int width_;
  const HelpFonts& fonts_;
  std::vector<std::string> lines_;
  std::string line_;
};

class PageLayout {
 public:
  PageLayout(int width, const HelpFonts& fonts) : width_(std::max(1, width - 2 * kHelpMargin)), fonts_(fonts) {}

  HelpLayout run(const HelpPage& page) {
    add(HelpLineKind::Title, page.title, kNoPage, false);
    const HelpBlock* previous = nullptr;
    for (const HelpBlock& block : page.blocks) {
      const HelpLineKind kind = LineKindOf(block.kind);
      y_ += gapBefore(block, previous);
      add(kind, block.text, block.target, block.kind == HelpBlockKind::ListItem);
      previous = &block;
    }
    layout_.height = y_ + kHelpMargin;
    return std::move(layout_);
  }

 private:
  // With a text line of 16, a heading gets 16, an item after another item 4, and the rest 8, the
  // first item of a list included.
  int gapBefore(const HelpBlock& block, const HelpBlock* previous) const {
    const int line = fonts_.lineHeight(HelpLineKind::Text);
    if (block.kind == HelpBlockKind::Heading) return line;
    const bool inList = previous != nullptr && previous->kind == HelpBlockKind::ListItem;
    if (block.kind == HelpBlockKind::ListItem && inList) return line / 4;
    return line / 2;
  }

  void add(HelpLineKind kind, std::string_view text, std::size_t target, bool listItem) {
    const int height = fonts_.lineHeight(kind);
    const int indent = listItem ? kHelpListIndent : 0;
    bool first = true;
    // Items wrap to a narrower width so that, once indented, they end at the same right edge: for
    // a page width of 300, 284 for plain text and 270 for items.
    for (std::string& line : Wrapper(kind, std::max(1, width_ - indent), fonts_).wrap(text)) {
      // Measured before the text is moved into the layout. HelpLinkAt tests this width, so a click
      // to the right of a short link misses.
      const int w = fonts_.width(kind, line);
      layout_.lines.push_back({kind, std::move(line), kHelpMargin + indent, y_, w, height, target, listItem && first});
      first = false;
      y_ += height;
    }
  }

  int width_;
  const HelpFonts& fonts_;
  HelpLayout layout_;
  int y_ = kHelpMargin;
};

}  // namespace

HelpLayout LayoutHelpPage(const HelpPage& page, int width, const HelpFonts& fonts) {
  assert(fonts.width && fonts.lineHeight && "the layout measures with the viewer's fonts");
  return PageLayout(width, fonts).run(page);
}

int ClampHelpScroll(int scroll, int contentHeight, int viewHeight) {
  // The inner max keeps the upper bound from going below 0 when the page fits. Content 500 in a
  // view of 400 scrolls 0 to 100; content 300 stays at 0.
  return std::clamp(scroll, 0, std::max(0, contentHeight - viewHeight));
}

std::size_t HelpLinkAt(const HelpLayout& layout, int x, int y) {
  for (const HelpLine& line : layout.lines) {
    if (line.kind != HelpLineKind::Link) continue;
    if (x >= line.x && x < line.x + line.width && y >= line.y && y < line.y + line.height) return line.target;
  }
  return kNoPage;
}

void HelpNavigation::showContents() {
  // At the top of the contents page nothing is remembered, or going back would lead to the same
  // place.
  if (page_ != 0 || scroll_ != 0) history_.push_back({page_, scroll_});
  page_ = 0;
  scroll_ = 0;
}

void HelpNavigation::follow(std::size_t page) {
  history_.push_back({page_, scroll_});
  page_ = page;
  scroll_ = 0;
}

void HelpNavigation::back() {
  if (history_.empty()) return;
  page_ = history_.back().page;
  scroll_ = history_.back().scroll;
  history_.pop_back();
}

void HelpNavigation::scrollTo(int scroll, int contentHeight, int viewHeight) {
  scroll_ = ClampHelpScroll(scroll, contentHeight, viewHeight);
}

}  // namespace host::dialog
