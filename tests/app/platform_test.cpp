// What the program counts on from its platform's dialog manager, menus and
// frames, tried through the user's input: cells that fit their dialog, the
// focus a dialog takes when it becomes active, menu mode after Esc, the
// smallest size of the main window and the keys of a Finnish keyboard.
#include <string>

#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/gdi.h"
#include "host/testing_screen.h"
#include "host/user.h"

using namespace session;

namespace {

host::RECT windowRect(host::HWND w) {
  host::RECT r{};
  host::GetWindowRect(w, &r);
  return r;
}

host::RECT clientRect(host::HWND w) {
  host::RECT r{};
  host::GetClientRect(w, &r);
  host::POINT origin{0, 0};
  host::ClientToScreen(w, &origin);
  return {origin.x, origin.y, origin.x + r.right, origin.y + r.bottom};
}

bool inside(const host::RECT& inner, const host::RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

int focusedCell() { return host::GetDlgCtrlID(host::GetFocus()); }

// Where the menu bar's title of that index lies on the screen (its centre),
// measured as the bar lays its titles out.
host::POINT titleCentre(int index) {
  const host::RECT window = windowRect(mainDialog());
  const host::RECT client = clientRect(mainDialog());
  const int barHeight = host::GetSystemMetrics(host::SM_CYMENU);
  host::HMENU bar = host::GetMenu(mainDialog());
  host::HDC dc = host::CreateCompatibleDC(0);
  host::HGDIOBJ old = host::SelectObject(dc, host::GetDialogFont());
  int x = window.left + host::GetSystemMetrics(host::SM_CXFRAME);
  int width = 0;
  for (int i = 0; i <= index; ++i) {
    char text[64] = {};
    host::GetMenuString(bar, i, text, sizeof text, host::MF_BYPOSITION);
    std::string shown;
    for (const char* c = text; *c != 0; ++c) {
      if (*c != '&') shown += *c;
    }
    host::SIZE size{};
    host::GetTextExtentPoint(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    if (i > 0) x += width;
    width = size.cx + 12;
  }
  host::SelectObject(dc, old);
  host::DeleteDC(dc);
  return {x + width / 2, client.top - barHeight / 2};
}

// In the plane the coefficient dialog is sized from the first cell's client
// rectangle: every visible cell, border and all, lies in its client area,
// and the caption shows "KERTOIMET" whole.
TEST_F(AppSession, InThePlaneEveryCellFitsTheCoefficientDialog) {
  EXPECT_EQ(run({[](Input& in) {
                   in.menu(CMD_DIMENSION_3);
                   in.menu(CMD_DIMENSION_2);
                 },
                 [](Input& in) {
                   const host::RECT client = clientRect(coefficients());
                   for (int row = 0; row < 2; ++row) {
                     for (int column = 0; column < 2; ++column) {
                       const host::HWND cell = host::GetDlgItem(coefficients(), cellId(row, column));
                       ASSERT_TRUE(host::IsWindowVisible(cell));
                       EXPECT_TRUE(inside(windowRect(cell), client)) << row << "," << column;
                       // The cell's border is its own outermost ring of pixels.
                       const host::RECT r = windowRect(cell);
                       EXPECT_EQ(host::testing::ScreenPixel(r.right - 1, (r.top + r.bottom) / 2), kBlack);
                       EXPECT_EQ(host::testing::ScreenPixel((r.left + r.right) / 2, r.bottom - 1), kBlack);
                     }
                   }
                   const host::RECT cell = clientRect(host::GetDlgItem(coefficients(), cellId(0, 0)));
                   EXPECT_EQ(cell.right - cell.left, appState().cellRect.right);
                   const host::RECT frame = windowRect(coefficients());
                   EXPECT_EQ(frame.right - frame.left, (appState().cellRect.right + 10) * 2);
                   EXPECT_EQ(frame.bottom - frame.top, (appState().cellRect.bottom + 5) * 2 + 30);
                   // The title: the columns of the caption that differ from its
                   // background span the whole text, with background left at
                   // both ends.
                   const int top = frame.top + host::GetSystemMetrics(host::SM_CYFRAME);
                   const int left = frame.left + host::GetSystemMetrics(host::SM_CXFRAME);
                   const int right = frame.right - host::GetSystemMetrics(host::SM_CXFRAME);
                   const std::uint32_t background = host::testing::ScreenPixel(left, top + 1);
                   int first = -1, last = -1;
                   for (int x = left; x < right; ++x) {
                     for (int y = top; y < top + host::GetSystemMetrics(host::SM_CYCAPTION) - 1; ++y) {
                       if (host::testing::ScreenPixel(x, y) == background) continue;
                       if (first < 0) first = x;
                       last = x;
                     }
                   }
                   host::HDC dc = host::CreateCompatibleDC(0);
                   // Captions are written in the system font, as on the platform.
                   host::SelectObject(dc, host::GetStockObject(host::SYSTEM_FONT));
                   host::SIZE title{};
                   host::GetTextExtentPoint(dc, "KERTOIMET", 9, &title);
                   host::DeleteDC(dc);
                   EXPECT_GT(first, left);
                   EXPECT_LT(last, right - 1);
                   EXPECT_GE(last - first + 2, title.cx);
                   EXPECT_LE(last - first, title.cx);
                   EXPECT_EQ(text(coefficients()), "KERTOIMET");
                   in.key("l");
                 }}),
            0);
}

// Tab makes the coefficient dialog active, and the focus goes on to its
// first cell (no cell is a tab stop): typing and the arrows work at once.
// Back in the main dialog and again to the cells, the focus returns to the
// cell that had it.
TEST_F(AppSession, TabFromTheMainDialogPutsTheFocusOnACell) {
  EXPECT_EQ(run({[](Input& in) { in.key("Tab"); },
                 [](Input& in) {
                   EXPECT_EQ(host::GetActiveWindow(), coefficients());
                   EXPECT_EQ(focusedCell(), cellId(0, 0));
                   in.type("2");
                   in.key("Right");
                 },
                 [](Input& in) {
                   EXPECT_EQ(cellText(0, 0), "2");
                   EXPECT_EQ(focusedCell(), cellId(0, 1));
                   in.key("Tab");
                   in.key("Tab");
                 },
                 [](Input& in) {
                   EXPECT_EQ(focusedCell(), cellId(0, 1));
                   in.key("Enter");
                 },
                 [](Input& in) {
                   EXPECT_EQ(imageMapping()(0, 0), 2.0);
                   in.key("l");
                 }}),
            0);
}

// The first Esc closes the popup and keeps the bar selected, a click on
// another title then opens that title, and a second Esc leaves the menu.
TEST_F(AppSession, EscThenAClickOnAnotherTitleOpensIt) {
  EXPECT_EQ(run({[](Input& in) { in.click(titleCentre(0)); }, [](Input& in) { in.key("Esc"); },
                 [](Input& in) { in.click(titleCentre(1)); },
                 [](Input& in) {
                   // "Valmiit kuvaukset": Kierto, then Siirto, which the plane refuses.
                   in.key("Down");
                   in.key("Down");
                   in.key("Enter");
                 },
                 [](Input& in) {
                   ASSERT_EQ(messageBoxes().size(), 1u);
                   EXPECT_EQ(messageBoxes()[0].text, "Tasossa ei voi siirtää!");
                   in.click(titleCentre(2));
                   in.key("Esc");
                   in.key("Esc");
                   in.key("l");  // a program key again: the menu is gone
                 }}),
            0);
}

// Dragged by its corner towards the screen's corner, the main window stops
// at the platform's minimum tracking size.
TEST_F(AppSession, TheMainWindowStopsAtItsMinimumSize) {
  EXPECT_EQ(run({[](Input& in) {
                   const host::RECT r = windowRect(mainDialog());
                   in.drag(r.right - 2, r.bottom - 2, 0, 0);
                 },
                 [](Input& in) {
                   const host::RECT r = windowRect(mainDialog());
                   const host::RECT client = clientRect(mainDialog());
                   EXPECT_EQ(r.right - r.left, host::GetSystemMetrics(host::SM_CXMINTRACK));
                   EXPECT_GE(r.bottom - r.top, host::GetSystemMetrics(host::SM_CYMINTRACK));
                   EXPECT_GE(client.bottom - client.top, 0);
                   EXPECT_EQ(client.bottom, r.bottom - host::GetSystemMetrics(host::SM_CYFRAME))
                       << "the menu bar lies whole above the client area";
                   in.key("l");
                 }}),
            0);
}

// "V&ärit" has the Finnish keyboard's "ä" as its mnemonic; "ö" is the
// cottage's key.
TEST_F(AppSession, AltÄOpensTheColourMenu) {
  EXPECT_EQ(run({[](Input& in) {
                   in.key("Alt+Ä");
                   in.key("P");
                 },
                 [](Input& in) {
                   EXPECT_TRUE(menuChecked(CMD_COLOUR_RED));
                   in.key("ö");
                 },
                 [](Input& in) {
                   EXPECT_EQ(appState().currentTool, CMD_COTTAGE);
                   in.key("l");
                 }}),
            0);
}

}  // namespace

namespace {

// Which of the caption's boxes a window shows, found by hit-testing along
// its caption.
struct Boxes {
  bool system = false, minimise = false, maximise = false;
};

Boxes boxesOf(host::HWND w) {
  const host::RECT r = windowRect(w);
  const int y = r.top + host::GetSystemMetrics(host::SM_CYFRAME) + 9;
  Boxes b;
  for (int x = r.left; x < r.right; ++x) {
    const host::LRESULT hit = host::SendMessage(w, host::WM_NCHITTEST, 0, host::MAKEPOINTLPARAM(x, y));
    b.system = b.system || hit == host::HTSYSMENU;
    b.minimise = b.minimise || hit == host::HTMINBUTTON;
    b.maximise = b.maximise || hit == host::HTMAXBUTTON;
  }
  return b;
}

host::POINT boxCentre(host::HWND w, host::LRESULT which) {
  const host::RECT r = windowRect(w);
  const int y = r.top + host::GetSystemMetrics(host::SM_CYFRAME) + 9;
  for (int x = r.left; x < r.right; ++x) {
    if (host::SendMessage(w, host::WM_NCHITTEST, 0, host::MAKEPOINTLPARAM(x, y)) == which) return {x + 9, y};
  }
  ADD_FAILURE() << "no box " << which;
  return {0, 0};
}

// The boxes are those the windows' styles ask for: the rotation dialog's
// template asks for both; the main dialog has its system menu alone and
// the coefficient dialog no box at all. Kierto minimised is an icon at the
// bottom of the screen; a double-click brings it back where it was, and it
// still takes its keys.
TEST_F(AppSession, TheCaptionBoxesAreThoseTheStylesAskFor) {
  host::RECT before{};
  host::HWND kierto = 0;
  EXPECT_EQ(run({[](Input& in) {
                   const Boxes main = boxesOf(mainDialog());
                   EXPECT_TRUE(main.system);
                   EXPECT_FALSE(main.minimise);
                   EXPECT_FALSE(main.maximise);
                   const Boxes cells = boxesOf(coefficients());
                   EXPECT_FALSE(cells.system || cells.minimise || cells.maximise);
                   in.menu(CMD_ROTATION_DIALOG);
                 },
                 [&](Input& in) {
                   kierto = activeDialog();
                   const Boxes b = boxesOf(kierto);
                   EXPECT_TRUE(b.system && b.minimise && b.maximise);
                   before = windowRect(kierto);
                   in.click(boxCentre(kierto, host::HTMINBUTTON));
                 },
                 [&](Input& in) {
                   ASSERT_TRUE(host::IsIconic(kierto));
                   EXPECT_NE(activeDialog(), kierto) << "the next window took the activation";
                   const host::RECT icon = windowRect(kierto);
                   EXPECT_EQ(icon.bottom, host::GetSystemMetrics(host::SM_CYSCREEN) - 2);
                   in.click((icon.left + icon.right) / 2, icon.top + 10);
                   in.click((icon.left + icon.right) / 2, icon.top + 10);
                 },
                 [&](Input& in) {
                   EXPECT_FALSE(host::IsIconic(kierto));
                   EXPECT_EQ(activeDialog(), kierto);
                   EXPECT_EQ(windowRect(kierto).left, before.left);
                   EXPECT_EQ(windowRect(kierto).bottom, before.bottom);
                   in.key("Esc");
                 },
                 [](Input& in) {
                   EXPECT_EQ(activeDialog(), mainDialog()) << "Esc closed Kierto";
                   in.key("l");
                 }}),
            0);
}

}  // namespace
