/*
 * Parses a line-based help text into pages of headings, paragraphs, list items and links.
 * Parser::run cuts the text into lines, and take picks the kind of each from its first characters.
 * Links are only noted on the way and matched to page titles once all pages are known, so they may
 * point forwards. Bad input does not stop the parse: each problem is recorded with its line number
 * and the document stays usable.
 */
#include "host/help/help_file.h"

#include <map>

namespace host::dialog {
namespace {

// The carriage return is stripped only at the end, which is where CRLF files leave it once the
// text is cut at the newline.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Indices, not pointers: the page and block vectors may reallocate as parsing goes on.
struct PendingLink {
  std::size_t page;
  std::size_t block;
  int line;
};

class Parser {
 public:
  HelpDocument run(std::string_view text) {
    // Left in place, the byte order mark would hide the marker that begins the first line.
    if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      // On a last line without a newline end is npos, and substr then takes all the rest.
      const std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      take(Trim(line), ++number);
    }
    resolveLinks();
    // This empties doc_, so a Parser serves for one run only.
    return std::move(doc_);
  }

 private:
  void take(std::string_view line, int number) {
    if (line.empty()) return endParagraph();
    // A comment line does not end the paragraph: the text before and after it is joined.
    if (line.front() == '#') return;
    // "==" must be tested before "=", or "== Name" would start a page titled "= Name".
    if (StartsWith(line, "==")) return addBlock(HelpBlockKind::Heading, Trim(line.substr(2)), number);
    if (line.front() == '=') return startPage(Trim(line.substr(1)), number);
    if (StartsWith(line, "->")) return addBlock(HelpBlockKind::Link, Trim(line.substr(2)), number);
    if (line.front() == '>') return addBlock(HelpBlockKind::Link, Trim(line.substr(1)), number);
    if (StartsWith(line, "- ")) return startListItem(Trim(line.substr(2)), number);
    addText(line, number);
  }

  HelpPage& page(int number) {
    // Reported once, since the untitled page made here then takes the text that follows. It is not
    // entered in titles_, so no link can reach it.
    if (doc_.pages.empty()) {
      doc_.pages.emplace_back();
      doc_.problems.push_back("line " + std::to_string(number) + ": text before the first page title");
    }
    return doc_.pages.back();
  }

  void startPage(std::string_view title, int number) {
    endParagraph();
    if (titles_.count(std::string(title))) {
      doc_.problems.push_back("line " + std::to_string(number) + ": a second page titled \"" + std::string(title) +
                              "\"; links lead to the first");
    }
    // emplace leaves an existing title alone, so the first page keeps it. The size is taken before
    // the push and is thus the new page's index.
    titles_.emplace(std::string(title), doc_.pages.size());
    doc_.pages.push_back({std::string(title), {}});
  }

  void addBlock(HelpBlockKind kind, std::string_view text, int number) {
    endParagraph();
    HelpPage& p = page(number);
    p.blocks.push_back({kind, std::string(text), kNoPage});
    if (kind == HelpBlockKind::Link) links_.push_back({doc_.pages.size() - 1, p.blocks.size() - 1, number});
  }

  // A list item is a paragraph of its own that the next lines continue.
  void startListItem(std::string_view text, int number) {
    endParagraph();
    page(number).blocks.push_back({HelpBlockKind::ListItem, std::string(text), kNoPage});
    inParagraph_ = true;
  }

  void addText(std::string_view text, int number) {
    HelpPage& p = page(number);
    if (!inParagraph_) {
      p.blocks.push_back({HelpBlockKind::Paragraph, {}, kNoPage});
      inParagraph_ = true;
    } else {
      // Lines of one paragraph are joined by a space. The last block is the open one, because the
      // functions that add other blocks or pages call endParagraph first.
      p.blocks.back().text.push_back(' ');
    }
    p.blocks.back().text.append(text);
  }

  void endParagraph() { inParagraph_ = false; }

  void resolveLinks() {
    for (const PendingLink& link : links_) {
      HelpBlock& block = doc_.pages[link.page].blocks[link.block];
      const auto found = titles_.find(block.text);
      if (found != titles_.end()) {
        block.target = found->second;
        continue;
      }
      // A link to nowhere stays readable as plain text, with its target still kNoPage.
      block.kind = HelpBlockKind::Paragraph;
      doc_.problems.push_back("line " + std::to_string(link.line) + ": no page titled \"" + block.text + "\"");
    }
  }

  HelpDocument doc_;
  std::map<std::string, std::size_t> titles_;  // the first page of each title
  std::vector<PendingLink> links_;
  bool inParagraph_ = false;
};

}  // namespace

std::size_t HelpDocument::findPage(std::string_view title) const {
  // The first match wins, as it does for links when two pages share a title.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].title == title) return i;
  }
  return kNoPage;
}

HelpDocument ParseHelpFile(std::string_view text) { return Parser().run(text); }

}  // namespace host::dialog
