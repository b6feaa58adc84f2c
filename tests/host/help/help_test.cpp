/*
 * Follows a help text from disk to screen: candidate paths are built and read under a size limit,
 * the text is parsed into pages of blocks whose links hold page indices, and a page is laid out as
 * placed lines that can be hit-tested. Parsing and layout run on literal strings and a font of
 * fixed measures, so the expected numbers can be worked out by hand. The reading test makes real
 * files in a temporary folder, and one test parses the program's own help file, found through
 * VEKTRA_SOURCE_DIR.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "host/help/help_file.h"
#include "host/help/help_layout.h"

namespace host::dialog {
namespace {

// Starts with a byte order mark and mixes CRLF with LF. A mark left in place would keep the first
// line from being a comment, and a kept CR would end up in the first title.
const char* const kFile =
    "\xEF\xBB\xBF# a comment\r\n"
    "= Sisällys\r\n"
    "-> Kuvaus\n"
    "> Puuttuva sivu\n"
    "\n"
    "= Kuvaus\n"
    "== Matriisi\n"
    "Kertoimet kirjoitetaan\n"
    "  soluihin.\n"
    "\n"
    "Toinen kappale.\n"
    "= Kuvaus\n"
    "second page of the same title\n";

TEST(HelpFile, PagesHeadingsParagraphsAndLinks) {
  const HelpDocument doc = ParseHelpFile(kFile);
  // A repeated title still makes a page of its own, hence three pages.
  ASSERT_EQ(doc.pages.size(), 3u);
  EXPECT_EQ(doc.pages[0].title, "Sisällys");
  const auto& contents = doc.pages[0].blocks;
  ASSERT_EQ(contents.size(), 2u);
  EXPECT_EQ(contents[0].kind, HelpBlockKind::Link);
  // The link stands before the page it names, so targets can be settled only once the later titles
  // are known.
  EXPECT_EQ(contents[0].target, 1u);                      // the first page of that title
  EXPECT_EQ(contents[1].kind, HelpBlockKind::Paragraph);  // no such page: plain text
  EXPECT_EQ(contents[1].text, "Puuttuva sivu");
  const auto& page = doc.pages[1].blocks;
  ASSERT_EQ(page.size(), 3u);
  EXPECT_EQ(page[0].kind, HelpBlockKind::Heading);
  EXPECT_EQ(page[0].text, "Matriisi");
  // The two source lines are joined by one space and the indent of the second is dropped.
  EXPECT_EQ(page[1].text, "Kertoimet kirjoitetaan soluihin.");
  EXPECT_EQ(page[2].text, "Toinen kappale.");
  EXPECT_EQ(doc.findPage("Kuvaus"), 1u);
  EXPECT_EQ(doc.findPage("nothing"), kNoPage);
  ASSERT_EQ(doc.problems.size(), 2u);
  // Lines are counted from 1, with comments and blank lines included.
  EXPECT_NE(doc.problems[0].find("line 12"), std::string::npos);  // the second "Kuvaus"
  EXPECT_NE(doc.problems[1].find("Puuttuva sivu"), std::string::npos);
}

TEST(HelpFile, ListItemsContinueUntilABlankLineOrAnotherItem) {
  // An item ends the paragraph above it even without a blank line. "-kolme" has no space after its
  // dash, so it continues "kaksi" instead of starting an item.
  const HelpDocument doc = ParseHelpFile(
      "= P\n"
      "Johdanto:\n"
      "- yksi\n"
      "  jatkuu\n"
      "- kaksi\n"
      "-kolme ei ole kohta\n"
      "\n"
      "- neljä\n"
      "\n"
      "loppu\n");
  std::vector<std::pair<HelpBlockKind, std::string>> blocks;
  for (const HelpBlock& b : doc.pages.at(0).blocks) blocks.emplace_back(b.kind, b.text);
  using K = HelpBlockKind;
  EXPECT_EQ(blocks, (std::vector<std::pair<K, std::string>>{{K::Paragraph, "Johdanto:"},
                                                            {K::ListItem, "yksi jatkuu"},
                                                            {K::ListItem, "kaksi -kolme ei ole kohta"},
                                                            {K::ListItem, "neljä"},
                                                            {K::Paragraph, "loppu"}}));
}

// The program's own help file: every link leads to a page of it, and every
// page but the contents is reached from somewhere.
TEST(HelpFile, TheProgramsHelpFileLinksEveryPage) {
  const char* source = std::getenv("VEKTRA_SOURCE_DIR");
  // Has to stop the test here: building a std::string from a null pointer is undefined.
  ASSERT_NE(source, nullptr) << "CTest sets VEKTRA_SOURCE_DIR";
  std::ifstream in(std::string(source) + "/app/resources/vektra.hlp", std::ios::binary);
  ASSERT_TRUE(in) << "app/resources/vektra.hlp";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const HelpDocument doc = ParseHelpFile(text);
  // The message is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(doc.problems.empty()) << doc.problems.front();
  ASSERT_GT(doc.pages.size(), 1u);
  std::vector<bool> reached(doc.pages.size(), false);
  int links = 0, items = 0;
  for (const HelpPage& page : doc.pages) {
    for (const HelpBlock& block : page.blocks) {
      items += block.kind == HelpBlockKind::ListItem;
      if (block.kind != HelpBlockKind::Link) continue;
      ++links;
      // An ASSERT, because the lines below use target as an index; kNoPage must not get that far.
      ASSERT_LT(block.target, doc.pages.size()) << block.text;
      EXPECT_EQ(doc.pages[block.target].title, block.text);
      reached[block.target] = true;
    }
  }
  EXPECT_GT(links, 0);
  // Nothing else here would notice if the file lost its list items.
  EXPECT_GT(items, 0);
  for (std::size_t i = 1; i < doc.pages.size(); ++i) EXPECT_TRUE(reached[i]) << doc.pages[i].title;
}

TEST(HelpFile, TextBeforeTheFirstTitleAndEmptyFiles) {
  // Text before any title gets an untitled page at index 0, which moves the first titled page to
  // 1, and is reported as a problem. An empty text gives no pages at all, so page 0 can't be taken
  // for granted.
  const HelpDocument loose = ParseHelpFile("just text\n= Page\n");
  ASSERT_EQ(loose.pages.size(), 2u);
  EXPECT_EQ(loose.pages[0].title, "");
  EXPECT_EQ(loose.pages[0].blocks.at(0).text, "just text");
  EXPECT_EQ(loose.problems.size(), 1u);
  EXPECT_TRUE(ParseHelpFile("").pages.empty());
}

// Every code point 6 pixels wide; lines 10 high, titles 20.
HelpFonts FixedFonts() {
  return {[](HelpLineKind, std::string_view s) {
            int n = 0;
            // Continuation bytes have the form 10xxxxxx and are skipped: "ä" is two bytes but
            // counts once, 6 pixels.
            for (unsigned char c : s) n += (c & 0xC0) != 0x80;
            return n * 6;
          },
          [](HelpLineKind kind) { return kind == HelpLineKind::Title ? 20 : 10; }};
}

TEST(HelpLayout, WrapsWordsBreaksLongOnesAndPlacesLinks) {
  HelpPage page{"Otsikko",
                {{HelpBlockKind::Paragraph, "aaa bbb ccc", kNoPage},
                 {HelpBlockKind::Heading, "H", kNoPage},
                 {HelpBlockKind::Link, "Sivu", 4},
                 {HelpBlockKind::Paragraph, "ääääääääää", kNoPage}}};
  // 16 + 48 pixels wide: 8 characters of text per line.
  const HelpLayout layout = LayoutHelpPage(page, 2 * kHelpMargin + 48, FixedFonts());
  std::vector<std::string> texts;
  for (const HelpLine& line : layout.lines) texts.push_back(line.text);
  // "aaa bbb" is 7 characters, 42 pixels; adding " ccc" would make 66, over the 48 there are. The
  // ten "ä" have no space to wrap at and split 8 and 2, between code points and not between bytes.
  EXPECT_EQ(texts, (std::vector<std::string>{"Otsikko", "aaa bbb", "ccc", "H", "Sivu", "ääääääää", "ää"}));
  const auto& l = layout.lines;
  EXPECT_EQ(l[0].y, kHelpMargin);
  EXPECT_EQ(l[1].y, kHelpMargin + 20 + 5);  // half a line between blocks
  EXPECT_EQ(l[2].y, l[1].y + 10);
  EXPECT_EQ(l[3].y, l[2].y + 10 + 10);  // a whole line above a heading
  EXPECT_EQ(l[4].kind, HelpLineKind::Link);
  // The height includes the margin below the last line, so scrolling to the end shows it too.
  EXPECT_EQ(layout.height, l.back().y + 10 + kHelpMargin);
  // The target, 4, comes back just as the block gave it; layout sees one page and can't check it
  // against a document.
  EXPECT_EQ(HelpLinkAt(layout, l[4].x + 1, l[4].y + 1), 4u);
  EXPECT_EQ(HelpLinkAt(layout, l[4].x + l[4].width, l[4].y + 1), kNoPage);  // just past the text
  EXPECT_EQ(HelpLinkAt(layout, l[1].x + 1, l[1].y + 1), kNoPage);           // plain text
}

TEST(HelpLayout, ListItemsAreIndentedAndBulletedOnTheirFirstLine) {
  HelpPage page{"T",
                {{HelpBlockKind::Paragraph, "p", kNoPage},
                 {HelpBlockKind::ListItem, "aaaa bbbb", kNoPage},
                 {HelpBlockKind::ListItem, "c", kNoPage}}};
  // Room for 6 characters once the indent is taken off the list lines.
  const HelpLayout layout = LayoutHelpPage(page, 2 * kHelpMargin + kHelpListIndent + 36, FixedFonts());
  const auto& l = layout.lines;
  // Title, "p", "aaaa", "bbbb" and "c": the nine characters of the first item don't fit in six.
  ASSERT_EQ(l.size(), 5u);
  EXPECT_FALSE(l[1].bullet);
  EXPECT_EQ(l[1].x, kHelpMargin);
  EXPECT_EQ(l[2].text, "aaaa");
  EXPECT_TRUE(l[2].bullet);
  EXPECT_EQ(l[2].x, kHelpMargin + kHelpListIndent);
  EXPECT_EQ(l[3].text, "bbbb");
  EXPECT_FALSE(l[3].bullet);
  EXPECT_EQ(l[3].x, kHelpMargin + kHelpListIndent);
  EXPECT_EQ(l[2].y, l[1].y + 10 + 5);  // half a line after the paragraph
  // A quarter of 10 is 2.5, cut to 2 in whole pixels.
  EXPECT_EQ(l[4].y, l[3].y + 10 + 2);  // a quarter between items of one list
  EXPECT_TRUE(l[4].bullet);
}

TEST(HelpLayout, ScrollingAndGoingBack) {
  // The arguments are the wanted position, the content height and the view height. The furthest
  // position is 300 - 100 = 200; for 80 in 100 the difference is negative and the result must
  // still be 0.
  EXPECT_EQ(ClampHelpScroll(-5, 300, 100), 0);
  EXPECT_EQ(ClampHelpScroll(250, 300, 100), 200);
  EXPECT_EQ(ClampHelpScroll(50, 80, 100), 0);  // everything fits
  HelpNavigation nav;
  nav.scrollTo(40, 300, 100);
  // Following a link stores the current page with its scroll, here page 0 at 40, and opens the new
  // page at its top.
  nav.follow(2);
  EXPECT_EQ(nav.page(), 2u);
  EXPECT_EQ(nav.scroll(), 0);
  // Going to the contents is a step in the history as well, so the first back() returns to page 2
  // and the second to page 0 at 40.
  nav.showContents();
  nav.back();
  EXPECT_EQ(nav.page(), 2u);
  nav.back();
  EXPECT_EQ(nav.page(), 0u);
  EXPECT_EQ(nav.scroll(), 40);  // back where the link was followed
  EXPECT_FALSE(nav.canGoBack());
  // With nothing left to go back to, back() changes nothing.
  nav.back();
  EXPECT_EQ(nav.page(), 0u);
}

}  // namespace
}  // namespace host::dialog

#include <cstdio>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "host/help/help_locate.h"

namespace host::dialog {
namespace {

TEST(HelpLocate, NextToTheProgramThenItsInstalledDataNeverTheCurrentFolder) {
  EXPECT_EQ(HelpFileCandidates("vektra.hlp", "/opt/v"),
            (std::vector<std::string>{"/opt/v/vektra.hlp", "/opt/v/../share/vektra/vektra.hlp"}));
  EXPECT_EQ(HelpFileCandidates("/x/y.hlp", "/opt/v"), (std::vector<std::string>{"/x/y.hlp"}));
  // Without a program folder there is no candidate: a bare relative name would be looked up in the
  // current folder.
  EXPECT_TRUE(HelpFileCandidates("vektra.hlp", "").empty());
  EXPECT_TRUE(HelpFileCandidates("", "/opt/v").empty());
}

// Whatever lies where a help file is looked for, reading it neither waits
// nor takes more than the limit; the first usable candidate wins, else the
// problem of the first one that exists.
TEST(HelpLocate, OnlyARegularFileWithinTheLimitIsRead) {
  // mkdtemp writes the final name over the X's, so this must be a writable array and not a pointer
  // to a literal.
  char made[] = "/tmp/vektra-help-read-XXXXXX";
  ASSERT_NE(mkdtemp(made), nullptr);
  const std::string dir = made;
  const std::string good = dir + "/good.hlp", fifo = dir + "/fifo.hlp", zero = dir + "/zero.hlp",
                    large = dir + "/large.hlp", sub = dir + "/sub.hlp", missing = dir + "/no-such.hlp";
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it.
  std::ofstream(good) << "= Sisällys\n";
  // Opening a FIFO for reading normally waits for a writer, and none comes here; a reader that did
  // so would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // An endless source behind a link: the verdict must rest on what the link leads to, not on the
  // link itself.
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
  {
    // The inner block closes the file, so all kHelpFileLimit + 1 bytes are written before the
    // reads below.
    std::ofstream out(large);
    out << std::string(kHelpFileLimit + 1, 'x');
  }
  struct Case {
    std::vector<std::string> candidates;
    HelpFileProblem problem;
    std::string path;
  };
  const Case cases[] = {
      {{missing, good}, HelpFileProblem::None, good},    {{fifo, zero, large, sub, good}, HelpFileProblem::None, good},
      {{missing}, HelpFileProblem::NotFound, ""},        {{missing, fifo, large}, HelpFileProblem::NotRegular, fifo},
      {{zero}, HelpFileProblem::NotRegular, zero},       {{sub}, HelpFileProblem::NotRegular, sub},
      {{large, fifo}, HelpFileProblem::TooLarge, large},
  };
  for (const Case& c : cases) {
    const HelpFileRead read = ReadHelpFile(c.candidates);
    EXPECT_EQ(read.problem, c.problem) << c.candidates.front();
    EXPECT_EQ(read.path, c.path) << c.candidates.front();
    EXPECT_EQ(read.text.has_value(), c.problem == HelpFileProblem::None);
    if (read.text) EXPECT_EQ(*read.text, "= Sisällys\n");
  }
  // Exactly at the limit is still read.
  const HelpFileRead small = ReadHelpFile({good}, std::string("= Sisällys\n").size());
  // The text is 12 bytes, as "ä" takes two, and the limit passed is the same 12.
  EXPECT_TRUE(small.text.has_value());
  EXPECT_EQ(ReadHelpFile({good}, 3).problem, HelpFileProblem::TooLarge);
  // The files go first, since rmdir removes only an empty folder. For zero.hlp this removes the
  // link, not the device.
  for (const std::string& f : {good, fifo, zero, large}) std::remove(f.c_str());
  rmdir(sub.c_str());
  rmdir(made);
}

TEST(HelpLocate, InstalledHelpLivesInTheShareFolderNamedAfterTheFile) {
  // The share folder takes its name from the file without its extension, and the ".." stays
  // unresolved in the result.
  EXPECT_EQ(InstalledHelpFile("vektra.hlp", "/usr/bin"), "/usr/bin/../share/vektra/vektra.hlp");
  // A program folder that already ends in a slash gets no second one.
  EXPECT_EQ(InstalledHelpFile("vektra.hlp", "/"), "/../share/vektra/vektra.hlp");
  EXPECT_EQ(InstalledHelpFile("readme", "/opt/bin/"), "/opt/bin/../share/readme/readme");
  // Only the last extension is dropped for the folder name, so "a.b.hlp" gives "a.b".
  EXPECT_EQ(InstalledHelpFile("a.b.hlp", "/opt"), "/opt/../share/a.b/a.b.hlp");
  // The subfolder stays in the file's path but not in the name of the share folder.
  EXPECT_EQ(InstalledHelpFile("sub/x.hlp", "/opt"), "/opt/../share/x/sub/x.hlp");
  // No name to take the folder from, nothing relative to place, or no program folder.
  for (const char* name : {"", ".hlp", "/x/y.hlp"}) EXPECT_EQ(InstalledHelpFile(name, "/opt"), "") << name;
  EXPECT_EQ(InstalledHelpFile("vektra.hlp", ""), "");
}

}  // namespace
}  // namespace host::dialog
