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

#include "host/messages.h"
#include "host/testing.h"
#include "host/testing_screen.h"
#include "host/user.h"

namespace {

using namespace host;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "help_file_fuzz: %s\n", what);
  std::abort();
}

void CheckShown(const testing::HelpTextSummary& doc) {
  Require(testing::ShownHelpPage() < doc.pages, "the viewer shows a page that does not exist");
  Require(testing::ShownHelpScroll() >= 0, "the viewer scrolled above its page");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const testing::HelpTextSummary doc = testing::ReadHelpText(text);
  for (std::size_t target : doc.linkTargets) Require(target < doc.pages, "a link leads nowhere");
  for (const std::string& problem : doc.problems) Require(problem.rfind("line ", 0) == 0, "a problem without its line");
  if (doc.pages == 0) return 0;

  testing::StartHeadlessScreen(640, 480);
  Require(testing::ShowHelpText("fuzz.hlp", text), "the viewer did not open");
  testing::PumpUntilIdle();
  HWND viewer = testing::HelpViewerWindow();
  Require(viewer != 0, "no viewer window");
  Require(testing::ShownHelpPage() == 0, "the viewer did not open on the contents");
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
  const POINT page = testing::HelpPageOrigin();
  for (int y = page.y + 2; y < client.bottom && testing::HelpViewerWindow() != 0; y += 7) {
    testing::Click(origin.x + page.x + 2, origin.y + y);
    testing::PumpUntilIdle();
    CheckShown(doc);
  }
  testing::CloseHelpViewer();
  testing::PumpUntilIdle();
  Require(testing::HelpViewerWindow() == 0, "the viewer stayed open");
  testing::StopScreen();
  return 0;
}
