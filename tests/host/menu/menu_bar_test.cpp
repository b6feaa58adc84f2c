// The menu bar on the screen: chosen with the mouse and with the keyboard,
// its check marks, and the replay's `menus` list that tells where every
// item is shown. The menu runs a loop of its own; its window hears
// WM_ENTERIDLE whenever that loop waits, which is where these tests look
// at the open menu and act.
#include <deque>
#include <regex>
#include <sstream>

#include "host/dialog/screen_fixture.h"
#include "host/menu/menu_bar.h"
#include "host/replay.h"

namespace dialogtest {
namespace {

using namespace host;

constexpr UINT kNew = 101, kQuit = 102, kRed = 201, kBlue = 202, kAbout = 301;

const MenuTemplate kMenu{{
    {MF_POPUP,
     0,
     "&Tiedosto",
     {{MF_STRING, kNew, "&Uusi", {}}, {MF_SEPARATOR, 0, "", {}}, {MF_STRING, kQuit, "&Lopeta", {}}}},
    {MF_POPUP, 0, "&Värit", {{MF_CHECKED, kRed, "&Punainen", {}}, {MF_STRING, kBlue, "&Sininen", {}}}},
    {MF_POPUP | MF_HELP, 0, "&Apua", {{MF_STRING, kAbout, "&Tietoja", {}}}},
}};
const std::vector<ResourceEntry> kResources{{RT_MENU, "VALIKKO", &kMenu}};

std::deque<std::function<void()>> atIdle;
std::vector<LoggedMessage> windowSeen;

LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  windowSeen.push_back({hwnd, message, wParam, lParam});
  if (message == WM_ENTERIDLE && !atIdle.empty()) {
    auto step = std::move(atIdle.front());
    atIdle.pop_front();
    step();
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// One line of the `menus` list.
struct Listed {
  HWND window = 0;
  int popup = 0, item = 0, id = 0;
  std::string text;
  bool checked = false, enabled = false, shown = false;
  RECT rect;
};

std::vector<Listed> ListMenus() {
  std::ostringstream out;
  dialog::WriteMenuList(out);
  static const std::regex line(R"re(\{"window":(\d+),"popup":(-?\d+),"item":(\d+),"id":(-?\d+),"text":"([^"]*)",)re"
                               R"re("checked":(true|false),"enabled":(true|false),)re"
                               R"re("rect":(null|\[(-?\d+),(-?\d+),(-?\d+),(-?\d+)\])\})re");
  std::vector<Listed> items;
  std::istringstream in(out.str());
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, line)) << text;
    if (m.empty()) continue;
    Listed l;
    l.window = static_cast<HWND>(std::stoi(m[1]));
    l.popup = std::stoi(m[2]);
    l.item = std::stoi(m[3]);
    l.id = std::stoi(m[4]);
    l.text = m[5];
    l.checked = m[6] == "true";
    l.enabled = m[7] == "true";
    l.shown = m[8] != "null";
    if (l.shown) l.rect = {std::stoi(m[9]), std::stoi(m[10]), std::stoi(m[11]), std::stoi(m[12])};
    items.push_back(l);
  }
  return items;
}

Listed Find(int popup, int item) {
  for (const Listed& l : ListMenus()) {
    if (l.popup == popup && l.item == item) return l;
  }
  ADD_FAILURE() << "no item " << item << " of popup " << popup;
  return {};
}

void ClickItem(int popup, int item) {
  const RECT r = Find(popup, item).rect;
  screen::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class MenuBar : public DialogScreenTest {
 protected:
  void SetUp() override {
    DialogScreenTest::SetUp();
    atIdle.clear();
    windowSeen.clear();
    instance = RegisterResources(&kResources);
    WNDCLASS wc;
    wc.lpfnWndProc = WindowProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Valikollinen";
    ASSERT_NE(RegisterClass(&wc), 0);
    window = CreateWindowEx(0, "Valikollinen", "Ikkuna", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, 20,
                            20, 400, 300, 0, LoadMenu(instance, "VALIKKO"), instance, nullptr);
    Pump();
  }
  void TearDown() override {
    atIdle.clear();
    DialogScreenTest::TearDown();
  }

  std::vector<std::pair<WPARAM, LPARAM>> MenuCommands() const {
    std::vector<std::pair<WPARAM, LPARAM>> out;
    for (const LoggedMessage& s : windowSeen) {
      if (s.message == WM_COMMAND) out.emplace_back(s.wParam, s.lParam);
    }
    return out;
  }
  int Idles() const {
    int n = 0;
    for (const LoggedMessage& s : windowSeen) n += s.message == WM_ENTERIDLE && s.wParam == 2;  // MSGF_MENU
    return n;
  }

  HINSTANCE instance = 0;
  HWND window = 0;
};

TEST_F(MenuBar, TheBarShowsItsItemsWithTheHelpItemAtTheRightEnd) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const Listed file = Find(-1, 0), help = Find(-1, 2);
  EXPECT_EQ(file.text, "&Tiedosto");
  EXPECT_EQ(file.id, -1);
  EXPECT_EQ(file.rect.left, origin.x);
  EXPECT_EQ(file.rect.bottom, origin.y - 1);  // a line under the bar
  EXPECT_EQ(help.rect.right, origin.x + client.right);
  EXPECT_FALSE(Find(0, 0).shown);  // popups show nothing while closed
  EXPECT_EQ(Find(1, 0).checked, true);
  EXPECT_TRUE(AnyDark(window, {file.rect.left - origin.x, file.rect.top - origin.y, file.rect.right - origin.x,
                               file.rect.bottom - origin.y}));
  EXPECT_EQ(screen::ScreenPixel(file.rect.right + 40, file.rect.top + 2), kWhite);
}

TEST_F(MenuBar, ChosenWithTheMouse) {
  HWND popup = 0;
  atIdle.push_back([&] {
    const Listed quit = Find(0, 2);
    EXPECT_TRUE(quit.shown);
    EXPECT_EQ(quit.id, static_cast<int>(kQuit));
    EXPECT_GT(quit.rect.top, Find(-1, 0).rect.top);
    popup = WindowFromPoint({quit.rect.left + 2, quit.rect.top + 2});
    ClickItem(0, 2);
  });
  ClickItem(-1, 0);
  Pump();
  EXPECT_EQ(MenuCommands(), (std::vector<std::pair<WPARAM, LPARAM>>{{kQuit, 0}}));
  EXPECT_NE(popup, window);
  EXPECT_FALSE(IsWindow(popup));  // the popup went with the menu
  EXPECT_FALSE(Find(0, 2).shown);

  // A click outside closes the menu and goes no further; the separator chooses nothing.
  windowSeen.clear();
  atIdle.push_back([&] { ClickItem(0, 1); });
  atIdle.push_back([&] { screen::Click(300, 400); });
  ClickItem(-1, 0);
  Pump();
  EXPECT_TRUE(MenuCommands().empty());
  EXPECT_EQ(Idles(), 2);
  EXPECT_FALSE(Find(0, 0).shown);
}

TEST_F(MenuBar, ChosenWithTheKeyboard) {
  // Alt alone, then Down opens the first popup and walks past the separator.
  atIdle.push_back([&] {
    EXPECT_FALSE(Find(0, 0).shown);  // the bar only is lit
    screen::PressKey(VK_DOWN);
    screen::PressKey(VK_DOWN);
    screen::PressKey(VK_RETURN, U'\r');
  });
  screen::PressKey(VK_MENU);
  Pump();
  EXPECT_EQ(MenuCommands(), (std::vector<std::pair<WPARAM, LPARAM>>{{kQuit, 0}}));

  // Alt and a letter open that popup; a letter there chooses its item.
  windowSeen.clear();
  atIdle.push_back([&] {
    EXPECT_TRUE(Find(1, 0).shown);
    screen::PressKey('S', U's');
  });
  screen::PressKey('V', 0, MOD_ALT);
  Pump();
  EXPECT_EQ(MenuCommands(), (std::vector<std::pair<WPARAM, LPARAM>>{{kBlue, 0}}));

  // F10, Left wraps to the right end; Esc closes the popup, Esc again the bar.
  windowSeen.clear();
  atIdle.push_back([&] {
    screen::PressKey(VK_LEFT);
    screen::PressKey(VK_DOWN);
  });
  atIdle.push_back([&] {
    EXPECT_TRUE(Find(2, 0).shown);
    screen::PressKey(VK_ESCAPE, 0x1B);
    screen::PressKey(VK_ESCAPE, 0x1B);
  });
  screen::PressKey(VK_F10);
  Pump();
  EXPECT_TRUE(MenuCommands().empty());
  EXPECT_EQ(Idles(), 2);
}

TEST_F(MenuBar, TheCheckMarkMovesAndShows) {
  HMENU menu = GetMenu(window);
  CheckMenuItem(menu, kRed, MF_UNCHECKED);
  CheckMenuItem(menu, kBlue, MF_CHECKED);
  bool redTicked = true, blueTicked = false;
  atIdle.push_back([&] {
    const auto tick = [](const RECT& r) {
      const RECT column{r.left + 2, r.top, r.left + 14, r.bottom};
      for (int y = column.top; y < column.bottom; ++y)
        for (int x = column.left; x < column.right; ++x)
          if (screen::ScreenPixel(x, y) == kBlack) return true;
      return false;
    };
    redTicked = tick(Find(1, 0).rect);
    blueTicked = tick(Find(1, 1).rect);
    EXPECT_FALSE(Find(1, 0).checked);
    EXPECT_TRUE(Find(1, 1).checked);
    screen::PressKey(VK_ESCAPE, 0x1B);
    screen::PressKey(VK_ESCAPE, 0x1B);
  });
  ClickItem(-1, 1);
  Pump();
  EXPECT_FALSE(redTicked);
  EXPECT_TRUE(blueTicked);
}

// The client area starts under the bar however many rows it takes now:
// narrowing the window or adding an item wraps it, widening unwraps it.
TEST_F(MenuBar, TheClientAreaFollowsTheRowsOfTheBar) {
  const auto clientTop = [&] {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    RECT frame;
    GetWindowRect(window, &frame);
    return origin.y - frame.top;
  };
  const int oneRow = clientTop();
  MoveWindow(window, 20, 20, 90, 300, TRUE);
  EXPECT_GT(clientTop(), oneRow);
  MoveWindow(window, 20, 20, 400, 300, TRUE);
  EXPECT_EQ(clientTop(), oneRow);
  AppendMenu(GetMenu(window), MF_STRING, 999, "&Kohta, jonka teksti ei mahdu samalle riville muiden kanssa");
  DrawMenuBar(window);
  EXPECT_GT(clientTop(), oneRow);
}

TEST_F(MenuBar, TheReplayListsTheMenus) {
  struct Capture : replay::Context {
    void Input(const InputEvent&) override {}
    std::ostream& Out() override { return out; }
    std::ostringstream out;
  } context;
  bool quit = false;
  std::string error;
  ASSERT_TRUE(replay::RunLine("menus", context, &quit, &error)) << error;
  std::ostringstream expected;
  dialog::WriteMenuList(expected);
  EXPECT_EQ(context.out.str(), expected.str());
  EXPECT_EQ(ListMenus().size(), 3u + 3u + 2u + 1u);  // the bar's items and every popup's
  EXPECT_FALSE(replay::RunLine("menus now", context, &quit, &error));
}

}  // namespace
}  // namespace dialogtest
