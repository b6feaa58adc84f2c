// The help viewer reads vektra.hlp: "= Title" starts a page (the first is the
// contents), "-> Title" links to a page. A broken link or a page the contents
// do not list leaves the user stranded, so both are checked here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Steps from lead byte to lead byte. The high bits of the lead byte tell how many bytes must
// follow, and each of those must have the form 10xxxxxx. For "ä", C3 A4, C3 asks for one more
// byte, A4 fits, and i moves on by 2. A sequence cut off by the end of the text fails; empty text
// passes.
bool validUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (more < 0) return false;
    for (int k = 1; k <= more; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += more + 1;
  }
  return true;
}

struct HelpFile {
  std::vector<std::string> titles;                        // in file order
  std::map<std::string, std::vector<std::string>> links;  // page -> link targets
  std::string text;
};

// A file that cannot be opened gives empty text and no titles instead of an error, which is why
// the tests first assert that there is something to check. Links above the first title would be
// filed under an empty page name.
HelpFile readHelp(const std::string& path) {
  HelpFile help;
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  help.text = all.str();
  std::istringstream lines(help.text);
  std::string line, page;
  while (std::getline(lines, line)) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    if (line.rfind("= ", 0) == 0) {
      page = line.substr(2);
      help.titles.push_back(page);
    } else if (line.rfind("-> ", 0) == 0) {
      help.links[page].push_back(line.substr(3));
    }
  }
  return help;
}

class HelpFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("VEKTRA_SOURCE_DIR");
    // Skipping in SetUp also keeps the test body from running, so no test sees an unread help_.
    if (source == nullptr) GTEST_SKIP() << "VEKTRA_SOURCE_DIR is not set (CTest sets it)";
    help_ = readHelp(std::string(source) + "/app/resources/vektra.hlp");
  }
  HelpFile help_;
};

TEST_F(HelpFileTest, StartsWithTheContentsPageAndIsUtf8) {
  ASSERT_FALSE(help_.text.empty()) << "vektra.hlp is missing or empty";
  EXPECT_EQ(help_.text.rfind("= ", 0), 0u) << "the first line must start the contents page";
  EXPECT_TRUE(validUtf8(help_.text));
  // getline cuts at '\n' alone, so a '\r' in the text would stay at the end of titles and link
  // targets.
  EXPECT_EQ(help_.text.find('\r'), std::string::npos);
}

TEST_F(HelpFileTest, EveryLinkReachesAPageAndTheContentsListEveryPage) {
  ASSERT_GE(help_.titles.size(), 2u);
  std::set<std::string> titles;
  for (const std::string& t : help_.titles) EXPECT_TRUE(titles.insert(t).second) << "two pages titled " << t;
  for (const auto& [page, targets] : help_.links) {
    for (const std::string& target : targets) EXPECT_TRUE(titles.count(target)) << page << " -> " << target;
  }
  // If the contents page has no links, operator[] adds an empty list and every other page is then
  // reported below. The size check above makes titles[0] valid.
  const std::vector<std::string>& contents = help_.links[help_.titles[0]];
  std::set<std::string> listed(contents.begin(), contents.end());
  // Starts at 1 because the contents page need not list itself.
  for (size_t i = 1; i < help_.titles.size(); ++i)
    EXPECT_TRUE(listed.count(help_.titles[i])) << "not in the contents: " << help_.titles[i];
}

}  // namespace
