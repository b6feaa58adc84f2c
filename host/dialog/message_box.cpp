/*
 * Shows a message box as a modal dialog whose template has no controls. ShowMessageBox passes a
 * pointer to its local Box at creation; on WM_INITDIALOG, BoxProc stores it in DWL_USER and Layout
 * measures the text, creates the children and sizes the window. After that BoxProc paints the icon
 * and Answer turns commands into EndDialog. The Box is on the stack, so the stored pointer is good
 * only until ShowMessageBox returns.
 */
#include "host/dialog/message_box.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/controls/button_control.h"
#include "host/controls/paint_tools.h"
#include "host/controls/static_control.h"
#include "host/detail/services.h"
#include "host/dialog/dialog_manager.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

constexpr int kMargin = 12;
constexpr int kGap = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
constexpr int kNarrowest = 120;  // client width

// The state of one open box. Layout sets icon, the top-left corner in client coordinates, and
// Paint reads it.
struct Box {
  std::string text;
  UINT type = 0;
  POINT icon;
};

// The message is a static control of the box, as on the platform, so that
// whatever reads the window list sees which message is shown.
constexpr WORD kTextId = 0xFFFF;

Box* BoxOf(HWND hwnd) { return reinterpret_cast<Box*>(GetWindowLongPtr(hwnd, DWL_USER)); }

constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

// The text as wide as its longest line, wrapped when that is wider than
// two thirds of the screen.
SIZE TextExtent(const std::string& text) {
  HDC dc = CreateCompatibleDC(0);
  // The floor of 1 keeps the wrapping width from becoming 0, the value the next line passes to
  // measure unwrapped text.
  const int widest = std::max(1, GetSystemMetrics(SM_CXSCREEN) * 2 / 3);
  SIZE size = paint::TextSize(dc, text.c_str(), 0, DT_NOPREFIX);
  if (size.cx > widest) size = paint::TextSize(dc, text.c_str(), widest, kTextFormat);
  DeleteDC(dc);
  return size;
}

int ButtonWidth(const char* text) {
  HDC dc = CreateCompatibleDC(0);
  // Labels up to 59 pixels wide keep the standard 75; a 70-pixel label gets 86.
  const int width = std::max(kButtonWidth, static_cast<int>(paint::TextSize(dc, text, 0, DT_SINGLELINE).cx) + 16);
  DeleteDC(dc);
  return width;
}

void PlaceButtons(HWND hwnd, const std::vector<MessageBoxButton>& buttons, int clientWidth, int y) {
  int total = 0;
  for (const auto& b : buttons) total += ButtonWidth(b.text) + kButtonGap;
  // total includes a gap after the last button, which is taken off before centring. Two 75-pixel
  // buttons give 166, a row of 158, so in a client width of 182 the row starts at 12.
  int x = (clientWidth - (total - kButtonGap)) / 2;
  bool first = true;
  for (const auto& b : buttons) {
    // Only the first button starts a group, so the later ones join it and the group keys move
    // among the buttons without reaching the text.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (first ? (BS_DEFPUSHBUTTON | WS_GROUP) : BS_PUSHBUTTON);
    const int width = ButtonWidth(b.text);
    CreateWindowEx(0, kButtonClassName, b.text, style, x, y, width, kButtonHeight, hwnd,
                   static_cast<HMENU>(static_cast<WORD>(b.id)), 0, nullptr);
    x += width + kButtonGap;
    first = false;
  }
}

void Layout(HWND hwnd, Box& box) {
  const std::vector<MessageBoxButton> buttons = MessageBoxButtons(box.type);
  const bool icon = MessageBoxIconOf(box.type) != MessageBoxIcon::None;
  const SIZE text = TextExtent(box.text);
  const int iconWidth = icon ? kMessageBoxIconSize + kGap : 0;
  const int contentHeight = std::max(static_cast<int>(text.cy), icon ? kMessageBoxIconSize : 0);
  // Starting one gap below zero cancels the gap the loop adds after the last button.
  int buttonsWidth = -kButtonGap;
  for (const auto& b : buttons) buttonsWidth += ButtonWidth(b.text) + kButtonGap;
  // The widest need wins, then both margins are added: an icon with 50 pixels of text needs 94, a
  // lone OK 75, so the minimum of 120 applies and the client is 144 wide.
  const int width = std::max({kNarrowest, iconWidth + static_cast<int>(text.cx), buttonsWidth}) + 2 * kMargin;
  const int height = kMargin + contentHeight + kGap + kButtonHeight + kMargin;
  // The lower of icon and text is centred against the higher. A 13-pixel line beside an icon has
  // its top at 12 + 19 / 2 = 21.
  box.icon = {kMargin, kMargin + (contentHeight - (icon ? kMessageBoxIconSize : 0)) / 2};
  const int textTop = kMargin + (contentHeight - text.cy) / 2;
  CreateWindowEx(0, kStaticClassName, box.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                 kMargin + iconWidth, textTop, text.cx, text.cy, hwnd, static_cast<HMENU>(kTextId), 0, nullptr);
  PlaceButtons(hwnd, buttons, width, height - kMargin - kButtonHeight);
  // The frame around the client area, and the box in the middle of the screen.
  RECT w, c;
  GetWindowRect(hwnd, &w);
  GetClientRect(hwnd, &c);
  // A client rectangle starts at 0, so its right and bottom are its size, and the window size
  // minus that is the frame.
  const int outerWidth = width + (w.right - w.left) - c.right;
  const int outerHeight = height + (w.bottom - w.top) - c.bottom;
  MoveWindow(hwnd, std::max(0, (GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2),
             std::max(0, (GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2), outerWidth, outerHeight, FALSE);
}

void Paint(HWND hwnd, const Box& box) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc != 0) {
    PaintMessageBoxIcon(dc, box.icon.x, box.icon.y, MessageBoxIconOf(box.type));
  }
  EndPaint(hwnd, &ps);
}

// Ends the box only with an answer its type allows. IDCANCEL without a Cancel button becomes the
// escape answer: IDOK for a lone OK, while a Yes/No box ignores it and stays open.
void Answer(HWND hwnd, const Box& box, int id) {
  for (const auto& b : MessageBoxButtons(box.type)) {
    if (b.id == id) {
      EndDialog(hwnd, id);
      return;
    }
  }
  const int escape = MessageBoxEscapeAnswer(box.type);
  if (id == IDCANCEL && escape != 0) EndDialog(hwnd, escape);
}

BOOL BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtr(hwnd, DWL_USER, lParam);
    Layout(hwnd, *reinterpret_cast<Box*>(lParam));
    return TRUE;
  }
  Box* box = BoxOf(hwnd);
  // Messages can arrive during creation, before WM_INITDIALOG has stored the pointer.
  if (box == nullptr) return FALSE;
  switch (message) {
    case WM_PAINT: Paint(hwnd, *box); return TRUE;
    case WM_COMMAND: Answer(hwnd, *box, LOWORD(static_cast<LPARAM>(wParam))); return TRUE;
  }
  return FALSE;
}

}  // namespace

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  Box box;
  box.text = text != nullptr ? text : "";
  box.type = type;
  DialogTemplate tmpl;
  tmpl.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | (MessageBoxEscapeAnswer(type) != 0 ? WS_SYSMENU : 0);
  tmpl.caption = caption != nullptr ? caption : "Virhe";
  HWND hwnd =
      CreateDialogFromTemplate(0, tmpl, IsWindow(owner) ? owner : 0, BoxProc, reinterpret_cast<LPARAM>(&box), true);
  if (hwnd == 0) return 0;
  // The owner is disabled only once the box exists, so a failed creation returns with the owner
  // still as it was.
  DisableOwner(hwnd);
  return RunModalDialog(hwnd, MessageBoxEscapeAnswer(type));
}

void InstallMessageBox() {
  detail::UserServices services;
  services.messageBox = ShowMessageBox;
  detail::InstallUserServices(services);
}

}  // namespace host::dialog
