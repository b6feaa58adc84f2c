// What host/testing.h tells of help text and the help viewer.
#include "host/help/help_file.h"
#include "host/help/help_layout.h"
#include "host/help/help_viewer.h"
#include "host/testing.h"

namespace host::testing {

// Link targets of all pages go into one list, in page order and then block order, so the list
// alone does not tell which page a link stands on.
HelpTextSummary ReadHelpText(std::string_view text) {
  const dialog::HelpDocument doc = dialog::ParseHelpFile(text);
  HelpTextSummary summary;
  summary.pages = doc.pages.size();
  for (const dialog::HelpPage& page : doc.pages) {
    for (const dialog::HelpBlock& block : page.blocks) {
      if (block.kind == dialog::HelpBlockKind::Link) summary.linkTargets.push_back(block.target);
    }
  }
  summary.problems = doc.problems;
  return summary;
}

bool ShowHelpText(const std::string& name, std::string_view text) {
  return dialog::ShowHelp(name, dialog::ParseHelpFile(text), 0);
}

HWND HelpViewerWindow() { return dialog::HelpViewerWindow(); }
std::size_t ShownHelpPage() { return dialog::ShownHelpPage(); }
int ShownHelpScroll() { return dialog::ShownHelpScroll(); }
// The left edge of text without indent, and the top of the page area. On an unscrolled page the
// title row starts kHelpMargin below this point, at y 38.
POINT HelpPageOrigin() { return {dialog::kHelpMargin, dialog::kHelpButtonStrip}; }
void CloseHelpViewer() { dialog::CloseHelpViewer(); }

}  // namespace host::testing
