// The help viewer's page layout: the page title, headings, wrapped
// paragraphs and links placed line by line for a given width, the
// scrolling range, which link a click hits, and the viewer's way through
// the pages (contents, links, back).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/help/help_file.h"

namespace host::dialog {

enum class HelpLineKind { Title, Heading, Text, Link };

// The viewer measures text with its fonts: one per kind of line.
struct HelpFonts {
  std::function<int(HelpLineKind, std::string_view)> width;
  std::function<int(HelpLineKind)> lineHeight;
};

struct HelpLine {
  HelpLineKind kind = HelpLineKind::Text;
  std::string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::size_t target = kNoPage;  // for a link line
  bool bullet = false;           // the first line of a list item: a bullet goes left of x
};

struct HelpLayout {
  std::vector<HelpLine> lines;
  int height = 0;  // of the whole page, margins included
};

inline constexpr int kHelpMargin = 8;
inline constexpr int kHelpListIndent = 14;  // list items' text, right of their bullets

// Lays out page for a text area `width` pixels wide. Words wrap at blanks;
// a word wider than the line is broken between code points. Blocks are
// separated by half a line, the items of one list by a quarter, and a
// heading has a whole line above it. List items are indented, their first
// line marked as bulleted.
HelpLayout LayoutHelpPage(const HelpPage& page, int width, const HelpFonts& fonts);

// A scroll position the view can show: 0 .. content height - view height.
int ClampHelpScroll(int scroll, int contentHeight, int viewHeight);

// The page a click at (x, y) in page coordinates leads to, or kNoPage.
std::size_t HelpLinkAt(const HelpLayout& layout, int x, int y);

// Where the viewer is: the page shown, its scroll position, and the pages
// to go back to.
class HelpNavigation {
 public:
  std::size_t page() const { return page_; }
  int scroll() const { return scroll_; }
  bool canGoBack() const { return !history_.empty(); }

  void showContents();            // the contents page from its top, history kept
  void follow(std::size_t page);  // a link: remember where we were
  void back();
  void scrollTo(int scroll, int contentHeight, int viewHeight);

 private:
  struct Place {
    std::size_t page;
    int scroll;
  };
  std::size_t page_ = 0;
  int scroll_ = 0;
  std::vector<Place> history_;
};

}  // namespace host::dialog
