// The system menu of a window: opened by a press on its box or by
// Alt+Space (Alt+- for a child), its window commands in Finnish, greyed
// where they have nothing to do, chosen by the mouse and by their letters;
// a double-click on the box closes. The menu runs a loop of its own, and
// the window hears WM_ENTERIDLE whenever it waits: there the tests look.
#include <deque>
#include <functional>

#include "host/dialog/screen_fixture.h"
#include "host/menu/menu_session.h"

namespace dialogtest {
namespace {

using namespace host;

constexpr DWORD kFramed = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

DialogTemplate Window(DWORD style) {
  return {style,
          20,
          20,
          120,
          60,
          "Ikkuna",
          nullptr,
          nullptr,
          8,
          "MS Sans Serif",
          {{CLASS_BUTTON, "OK", IDOK, 10, 10, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}};
}

std::deque<std::function<void()>> atIdle;

struct Shown {
  HWND window = 0;
  std::vector<std::string> texts;
  std::vector<bool> enabled;
  std::size_t highlighted = dialog::kNoMenuItem;
  RECT popup;  // screen
};

Shown Look() {
  Shown s;
  const dialog::MenuSessionView* v = dialog::CurrentMenuSession();
  if (v == nullptr) return s;
  s.window = v->window;
  for (const auto& item : v->shape->popups.at(0)) {
    s.texts.push_back(item.text);
    s.enabled.push_back((item.flags & (MF_GRAYED | MF_SEPARATOR)) == 0);
  }
  s.highlighted = v->tracker->popupItem();
  s.popup = {v->popupOrigin.x, v->popupOrigin.y, v->popupOrigin.x + v->popupGeometry->size.cx,
             v->popupOrigin.y + v->popupGeometry->size.cy};
  return s;
}

// The screen centre of an item of the open popup.
POINT ItemCentre(std::size_t index) {
  const dialog::MenuSessionView* v = dialog::CurrentMenuSession();
  const RECT& r = v->popupGeometry->items.at(index);
  return {v->popupOrigin.x + (r.left + r.right) / 2, v->popupOrigin.y + (r.top + r.bottom) / 2};
}

class SystemMenu : public DialogScreenTest {
 protected:
  void SetUp() override {
    DialogScreenTest::SetUp();
    atIdle.clear();
    handler = [](HWND, UINT message, WPARAM, LPARAM) -> BOOL {
      if (message == WM_ENTERIDLE && !atIdle.empty()) {
        auto step = std::move(atIdle.front());
        atIdle.pop_front();
        step();
      }
      return FALSE;
    };
  }

  static RECT Frame(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
  }
  static POINT Box(HWND w) {
    const RECT r = Frame(w);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    return {r.left + frame + 9, r.top + frame + 9};
  }
  static void AltSpace() { screen::PressKey(VK_SPACE, U' ', MOD_ALT); }
};

const std::vector<std::string> kWindowCommands = {"&Palauta",  "&Siirrä", "&Muuta kokoa",  "Pie&nennä",
                                                  "Suu&renna", "",        "Su&lje\tAlt+F4"};

TEST_F(SystemMenu, APressOnTheBoxOpensItBelowTheBoxAndSuljeCloses) {
  HWND w = Open(Window(kFramed | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  const POINT box = Box(w);
  Shown shown;
  std::uint32_t boxWhileOpen = 0;
  atIdle.push_back([&] {
    shown = Look();
    screen::PumpUntilIdle();
    boxWhileOpen = screen::ScreenPixel(box.x - 7, box.y - 7);
    const POINT close = ItemCentre(6);
    screen::Click(close.x, close.y);
  });
  screen::Click(box.x, box.y);
  Pump(w);
  EXPECT_EQ(shown.window, w);
  EXPECT_EQ(boxWhileOpen, kGrey) << "the box shows pressed while its menu is open";
  EXPECT_EQ(screen::ScreenPixel(box.x - 7, box.y - 7), kLightGrey);
  EXPECT_EQ(shown.texts, kWindowCommands);
  EXPECT_EQ(shown.enabled, (std::vector<bool>{false, true, true, true, true, false, true}));
  EXPECT_EQ(shown.highlighted, dialog::kNoMenuItem) << "a click highlights nothing yet";
  EXPECT_EQ(shown.popup.left, Frame(w).left + GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(shown.popup.top, Frame(w).top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) - 1);
  EXPECT_EQ(dialog::CurrentMenuSession(), nullptr);
  // Sulje is the close the dialog hears as Cancel.
  EXPECT_EQ(Commands(), (std::vector<int>{IDCANCEL}));
}

TEST_F(SystemMenu, ADoubleClickOnTheBoxClosesAndTwoSlowClicksDoNot) {
  HWND w = Open(Window(kFramed));
  const POINT box = Box(w);
  screen::Click(box.x, box.y);
  screen::Click(box.x, box.y);
  Pump(w);
  EXPECT_EQ(dialog::CurrentMenuSession(), nullptr);
  EXPECT_EQ(Commands(), (std::vector<int>{IDCANCEL}));
  // A click elsewhere between the two leaves the second one a press that
  // opens the menu again; Esc twice closes it with nothing chosen.
  seen.clear();
  atIdle.push_back([&] { screen::Click(box.x + 60, box.y + 40); });
  atIdle.push_back([] {
    screen::PressKey(VK_ESCAPE, 0x1B);
    screen::PressKey(VK_ESCAPE, 0x1B);
  });
  screen::Click(box.x, box.y);
  Pump(w);
  screen::Click(box.x, box.y);
  Pump(w);
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(IsWindow(w));
}

// Alt+Space opens the menu with its first item highlighted; the letters
// choose: Pie&nennä minimises, &Palauta restores.
TEST_F(SystemMenu, AltSpaceOpensItAndTheLettersChoose) {
  HWND w = Open(Window(kFramed | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  const RECT before = Frame(w);
  Shown shown;
  atIdle.push_back([&] {
    shown = Look();
    screen::PressKey('N', U'n');
  });
  AltSpace();
  Pump(w);
  EXPECT_EQ(shown.window, w);
  EXPECT_EQ(shown.highlighted, 0u);
  ASSERT_TRUE(IsIconic(w));
  atIdle.push_back([&] {
    shown = Look();
    screen::PressKey('P', U'p');
  });
  AltSpace();
  Pump(w);
  EXPECT_EQ(shown.enabled, (std::vector<bool>{true, true, false, false, true, false, true}));
  EXPECT_FALSE(IsIconic(w));
  EXPECT_EQ(Frame(w), before);
}

// Siirrä and Muuta kokoa move and size by the arrow keys, 8 pixels a
// press, until Enter; Esc puts the window back.
TEST_F(SystemMenu, MoveAndSizeByTheArrowKeys) {
  HWND w = Open(Window(kFramed));
  const RECT before = Frame(w);
  atIdle.push_back([] {
    screen::PressKey('S', U's');
    screen::PressKey(VK_RIGHT);
    screen::PressKey(VK_RIGHT);
    screen::PressKey(VK_DOWN);
    screen::PressKey(VK_RETURN, U'\r');
  });
  AltSpace();
  Pump(w);
  EXPECT_EQ(Frame(w), (RECT{before.left + 16, before.top + 8, before.right + 16, before.bottom + 8}));
  atIdle.push_back([] {
    screen::PressKey('M', U'm');
    screen::PressKey(VK_LEFT);  // the first arrow chooses the edge
    screen::PressKey(VK_LEFT);
    screen::PressKey(VK_RETURN, U'\r');
  });
  AltSpace();
  Pump(w);
  EXPECT_EQ(Frame(w), (RECT{before.left, before.top + 8, before.right + 16, before.bottom + 8}));
  const RECT sized = Frame(w);
  atIdle.push_back([] {
    screen::PressKey('S', U's');
    screen::PressKey(VK_UP);
    screen::PressKey(VK_ESCAPE, 0x1B);
  });
  AltSpace();
  Pump(w);
  EXPECT_EQ(Frame(w), sized);
  EXPECT_TRUE(Commands().empty()) << "the keys went to no control";
}

// A dialog without the styles has no minimise or maximise box, and its
// system menu holds only Siirrä and Sulje.
TEST_F(SystemMenu, ADialogWithoutTheStylesShowsNoBoxes) {
  HWND w = Open(Window(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
  const RECT r = Frame(w);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  for (int x = r.right - frame - 40; x < r.right - frame; ++x) {
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKEPOINTLPARAM(x, r.top + frame + 9)), HTCAPTION) << x;
  }
  Shown shown;
  atIdle.push_back([&] {
    shown = Look();
    screen::PressKey(VK_ESCAPE, 0x1B);
    screen::PressKey(VK_ESCAPE, 0x1B);
  });
  AltSpace();
  Pump(w);
  EXPECT_EQ(shown.texts, (std::vector<std::string>{"&Siirrä", "", "Su&lje\tAlt+F4"}));
  EXPECT_TRUE(IsWindow(w));
}

// Alt+- opens the system menu of the captioned child that has the focus,
// whose Sulje has no Alt+F4 (that key closes the top-level window).
TEST_F(SystemMenu, AltMinusOpensTheChildsMenu) {
  HWND w = Open(Window(kFramed));
  HWND child = CreateWindowEx(0, "STATIC", "Lapsi", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 10, 40, 150, 60, w,
                              static_cast<HMENU>(7), 0, nullptr);
  ASSERT_NE(child, 0);
  SetFocus(child);
  Pump(w);
  Shown shown;
  atIdle.push_back([&] {
    shown = Look();
    screen::PressKey('L', U'l');
  });
  screen::PressKey(VK_OEM_MINUS, U'-', MOD_ALT);
  Pump(w);
  EXPECT_EQ(shown.window, child);
  ASSERT_FALSE(shown.texts.empty());
  EXPECT_EQ(shown.texts.back(), "Su&lje");
  EXPECT_FALSE(IsWindow(child)) << "Sulje closed the child";
  EXPECT_TRUE(IsWindow(w));
}

}  // namespace
}  // namespace dialogtest
