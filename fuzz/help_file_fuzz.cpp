// Help files as the viewer reads them: the input is a help file, parsed,
// then shown on a headless screen where the keys page and scroll through
// it and a click lands on each line of the page in turn (a link there is
// followed).
//
// What must hold: every link leads to a page that exists; every problem
// names its line; the viewer opens on the contents, never shows a page
// that does not exist, keeps its scroll position within the page, and
// closes leaving no window behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/help/help_file.h"
#include "host/help/help_layout.h"
#include "host/help/help_viewer.h"
#include "host/messages.h"
#include "host/testing_screen.h"
#include "host/user.h"

namespace {

using namespace host;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "help_file_fuzz: %s\n", what);
  std::abort();
}

void CheckShown(const dialog::HelpDocument& doc) {
  Require(dialog::ShownHelpPage() < doc.pages.size(), "the viewer shows a page that does not exist");
  Require(dialog::ShownHelpScroll() >= 0, "the viewer scrolled above its page");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const dialog::HelpDocument doc = dialog::ParseHelpFile(text);
  for (const dialog::HelpPage& page : doc.pages) {
    for (const dialog::HelpBlock& block : page.blocks) {
      if (block.kind != dialog::HelpBlockKind::Link) continue;
      Require(block.target < doc.pages.size(), "a link leads nowhere");
    }
  }
  for (const std::string& problem : doc.problems) Require(problem.rfind("line ", 0) == 0, "a problem without its line");
  if (doc.pages.empty()) return 0;

  testing::StartHeadlessScreen(640, 480);
  Require(dialog::ShowHelp("fuzz.hlp", doc, 0), "the viewer did not open");
  testing::PumpUntilIdle();
  HWND viewer = dialog::HelpViewerWindow();
  Require(viewer != 0, "no viewer window");
  Require(dialog::ShownHelpPage() == 0, "the viewer did not open on the contents");
  static const WORD kKeys[] = {VK_NEXT, VK_DOWN, VK_END, VK_PRIOR, VK_UP, VK_HOME, VK_NEXT, VK_NEXT};
  for (WORD key : kKeys) {
    testing::PressKey(key);
    testing::PumpUntilIdle();
    CheckShown(doc);
  }
  // Clicks down the page's left edge, where every line starts: a link
  // there opens its page, the clicks go on on the page it opened.
  RECT client{};
  GetClientRect(viewer, &client);
  POINT origin{0, 0};
  ClientToScreen(viewer, &origin);
  for (int y = dialog::kHelpButtonStrip + 2; y < client.bottom && dialog::HelpViewerWindow() != 0; y += 7) {
    testing::Click(origin.x + dialog::kHelpMargin + 2, origin.y + y);
    testing::PumpUntilIdle();
    CheckShown(doc);
  }
  dialog::CloseHelpViewer();
  testing::PumpUntilIdle();
  Require(dialog::HelpViewerWindow() == 0, "the viewer stayed open");
  testing::StopScreen();
  return 0;
}
