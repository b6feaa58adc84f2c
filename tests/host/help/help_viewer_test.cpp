// WinHelp's viewer on the screen: it opens a help file at its contents,
// follows links, goes back, scrolls, and closes on HELP_QUIT.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "host/dialog/screen_fixture.h"
#include "host/help/help_viewer.h"

namespace dialogtest {
namespace {

using namespace host;

// Gives each test a help file of its own in a fresh temporary folder: a short contents page whose
// last block is a link, and a page of 60 paragraphs, long enough to scroll.
class HelpViewer : public DialogScreenTest {
 protected:
  void SetUp() override {
    DialogScreenTest::SetUp();
    char dir[] = "/tmp/vektra-help-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    folder = dir;
    path = folder + "/ohje.hlp";
    // Closed by its destructor when SetUp returns, so the file is complete before a test opens it.
    std::ofstream out(path);
    out << "= Sisällys\n\nTervetuloa.\n\n-> Pitkä sivu\n";
    out << "= Pitkä sivu\n";
    for (int i = 0; i < 60; ++i) out << "\nKappale " << i << ".\n";
  }
  void TearDown() override {
    std::remove(path.c_str());
    rmdir(folder.c_str());
    DialogScreenTest::TearDown();
  }

  // The link's line of the contents page, on the screen.
  POINT LinkPoint() {
    HWND viewer = dialog::HelpViewerWindow();
    RECT client;
    GetClientRect(viewer, &client);
    // Repeats the contents page of the file. The second page can stay empty but must exist, or its
    // link would not resolve and the last line would not be a link.
    const dialog::HelpDocument doc =
        dialog::ParseHelpFile("= Sisällys\n\nTervetuloa.\n\n-> Pitkä sivu\n= Pitkä sivu\n");
    // Needs the viewer's own text width and fonts: another width could wrap the lines differently
    // and move the link.
    const dialog::HelpLayout layout =
        dialog::LayoutHelpPage(doc.pages[0], client.right - dialog::kHelpScrollBar, dialog::HelpViewerFonts());
    const dialog::HelpLine& link = layout.lines.back();
    EXPECT_EQ(link.kind, dialog::HelpLineKind::Link);
    // Layout positions start at the top of the page, which lies below the button strip. No scroll
    // is taken off, so the point holds only while the contents page is at its top.
    return At(viewer, link.x + 3, dialog::kHelpButtonStrip + link.y + link.height / 2);
  }

  std::string folder, path;
};

TEST_F(HelpViewer, OpensAtTheContentsFollowsLinksScrollsAndGoesBack) {
  EXPECT_EQ(WinHelp(0, path.c_str(), HELP_INDEX, 0), TRUE);
  Pump();
  HWND viewer = dialog::HelpViewerWindow();
  ASSERT_NE(viewer, 0);
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_EQ(GetActiveWindow(), viewer);
  EXPECT_EQ(TextOf(viewer), "Ohje \xE2\x80\x93 ohje.hlp");
  EXPECT_EQ(dialog::ShownHelpPage(), 0u);
  const RECT title{0, dialog::kHelpButtonStrip, 200, dialog::kHelpButtonStrip + 30};
  EXPECT_TRUE(AnyPixel(viewer, title, kNavy));

  const POINT link = LinkPoint();
  screen::Click(link.x, link.y);
  Pump();
  EXPECT_EQ(dialog::ShownHelpPage(), 1u);
  screen::PressKey(VK_NEXT);
  Pump();
  EXPECT_GT(dialog::ShownHelpScroll(), 0);
  screen::PressKey(VK_END);
  screen::PressKey(VK_UP);
  Pump();
  const int nearEnd = dialog::ShownHelpScroll();
  screen::PressKey(VK_DOWN);
  screen::PressKey(VK_DOWN);
  Pump();
  // One step is 16. Up leaves the page 16 short of its end, so of the two Downs the first reaches
  // the end and the second adds nothing.
  EXPECT_EQ(dialog::ShownHelpScroll(), nearEnd + 16);  // the end stops it
  screen::PressKey(VK_HOME);
  Pump();
  EXPECT_EQ(dialog::ShownHelpScroll(), 0);

  // The button back, and WinHelp again, which shows the contents.
  RECT back;
  GetWindowRect(GetDlgItem(viewer, 2), &back);
  screen::Click(back.left + 5, back.top + 5);
  Pump();
  EXPECT_EQ(dialog::ShownHelpPage(), 0u);
  EXPECT_EQ(GetFocus(), viewer);  // its keys scroll the page again
  screen::Click(link.x, link.y);
  Pump();
  EXPECT_EQ(WinHelp(0, path.c_str(), HELP_INDEX, 0), TRUE);
  // No Pump in between: the page has to change before WinHelp returns, and in the same window.
  EXPECT_EQ(dialog::ShownHelpPage(), 0u);
  EXPECT_EQ(dialog::HelpViewerWindow(), viewer);

  EXPECT_EQ(WinHelp(0, path.c_str(), HELP_QUIT, 0), TRUE);
  EXPECT_FALSE(IsWindow(viewer));
  EXPECT_EQ(dialog::HelpViewerWindow(), 0);
}

// Positive notches scroll towards the top of the page, negative ones towards its end.
void Wheel(POINT at, int notches) { screen::Inject(WheelEvent(at.x, at.y, notches)); }

// Three lines a notch over the page and over its buttons; the page's ends
// stop it; a wheel turned over another window leaves the viewer alone.
TEST_F(HelpViewer, TheWheelScrollsThreeLinesANotch) {
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "Muu";
  RegisterClass(&wc);
  HWND other =
      CreateWindowEx(0, "Muu", "Muu", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 200, 0, 0, 0, nullptr);
  WinHelp(0, path.c_str(), HELP_INDEX, 0);
  Pump();
  const POINT link = LinkPoint();
  screen::Click(link.x, link.y);
  Pump();
  ASSERT_EQ(dialog::ShownHelpPage(), 1u);
  HWND viewer = dialog::HelpViewerWindow();
  const POINT page = At(viewer, 100, 200);
  RECT back;
  GetWindowRect(GetDlgItem(viewer, 2), &back);
  const POINT button{back.left + 5, back.top + 5};

  Wheel(page, -2);
  Pump();
  // Two notches of three lines, 16 pixels each: 2 * 3 * 16 = 96.
  EXPECT_EQ(dialog::ShownHelpScroll(), 96);
  Wheel(button, 1);
  Pump();
  EXPECT_EQ(dialog::ShownHelpScroll(), 48);
  // Five notches would go back 240 pixels from 48, so this stops at 0.
  Wheel(page, 5);
  Pump();
  EXPECT_EQ(dialog::ShownHelpScroll(), 0);
  Wheel(page, -1000);
  // Makes sure that the position taken as the end really is the end, however the huge turn was
  // handled.
  screen::PressKey(VK_END);
  Pump();
  const int end = dialog::ShownHelpScroll();
  EXPECT_GT(end, 96);
  Wheel(page, -1);
  Pump();
  EXPECT_EQ(dialog::ShownHelpScroll(), end);

  // This point lies inside the 200 by 200 window made at the origin. The turn is upwards because
  // at the end a downward one would change nothing even if the viewer took it.
  Wheel({50, 100}, 3);
  Pump();
  EXPECT_EQ(dialog::ShownHelpScroll(), end);
  EXPECT_EQ(dialog::ShownHelpPage(), 1u);
  EXPECT_EQ(GetActiveWindow(), viewer);  // the wheel activates nothing
  DestroyWindow(other);
}

TEST_F(HelpViewer, TheProgramsAcceleratorsNeverTakeItsKeys) {
  // Static, since the resource list and its entry are handed on by address and must outlive these
  // calls.
  static const AcceleratorTemplate keys{{{FVIRTKEY, VK_DOWN, 160}}};
  static const std::vector<ResourceEntry> resources{{RT_ACCELERATOR, "NUOLET", &keys}};
  HACCEL table = LoadAccelerators(RegisterResources(&resources), "NUOLET");
  WinHelp(0, path.c_str(), HELP_INDEX, 0);
  Pump();
  MSG down{};
  down.hwnd = dialog::HelpViewerWindow();
  down.message = WM_KEYDOWN;
  down.wParam = VK_DOWN;
  // The table does hold VK_DOWN, so the 0 comes from the key being meant for the viewer, not from
  // a failed match.
  EXPECT_EQ(TranslateAccelerator(down.hwnd, table, &down), 0);
}

TEST_F(HelpViewer, AMissingFileIsSaidOnAPageAndAnsweredFalse) {
  // FALSE doesn't mean that no window opened: the viewer still appears, with the message as its
  // page 0.
  EXPECT_EQ(WinHelp(0, (folder + "/eiole.hlp").c_str(), HELP_INDEX, 0), FALSE);
  Pump();
  ASSERT_NE(dialog::HelpViewerWindow(), 0);
  EXPECT_EQ(dialog::ShownHelpPage(), 0u);
  EXPECT_EQ(WinHelp(0, "", HELP_INDEX, 0), FALSE);
  // The file exists this time, so it is the command that is turned down.
  EXPECT_EQ(WinHelp(0, path.c_str(), 0x99, 0), FALSE);
}

}  // namespace
}  // namespace dialogtest
