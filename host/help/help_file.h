// The help viewer's file format: plain UTF-8 text, one line at a time.
//
//   = Title        starts a page; the first page is the contents page
//   == Heading     a heading inside the page
//   -> Title       a link to the page with that title, on a line of its own
//                  ("> Title" says the same)
//   - text         a list item, shown with a bullet; the lines that follow
//                  it without a blank line between belong to it
//   # ...          a comment line, not shown
//   other text     paragraphs: lines next to each other join into one
//                  paragraph, an empty line ends it; the viewer wraps them
//
// A link to a title that no page has is shown as plain text. Text before
// the first page title goes to an untitled contents page of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host::dialog {

inline constexpr std::size_t kNoPage = static_cast<std::size_t>(-1);

enum class HelpBlockKind { Heading, Paragraph, ListItem, Link };

struct HelpBlock {
  HelpBlockKind kind = HelpBlockKind::Paragraph;
  std::string text;
  std::size_t target = kNoPage;  // the page a link leads to
};

struct HelpPage {
  std::string title;
  std::vector<HelpBlock> blocks;
};

struct HelpDocument {
  std::vector<HelpPage> pages;        // pages[0] is the contents page
  std::vector<std::string> problems;  // "line N: ..." for a writer of help files
  std::size_t findPage(std::string_view title) const;
};

HelpDocument ParseHelpFile(std::string_view text);

}  // namespace host::dialog
