/*
 * Paints a button from its kind and item state alone, keeping nothing between calls. PaintButton
 * reads the client rectangle and the text, then picks the painter for the kind; check boxes and
 * radio buttons share PaintLabel for the text beside their mark. An owner-drawn button is passed
 * to SendDrawItem, which the control also calls directly for single transitions.
 */
#include "host/controls/button_paint.h"

#include <algorithm>
#include <string>

#include "host/controls/paint_tools.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

using namespace paint;

constexpr int kBoxSize = 13;   // a check box's square
constexpr int kDiscSize = 12;  // a radio button's circle
constexpr int kTextGap = 4;    // between the box and the text

std::string TextOf(HWND hwnd) {
  // One character more than the text leaves room for the terminating null, and the resize to the
  // copied length drops it again: "OK" needs 3, then shrinks to 2.
  std::string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

COLORREF TextColour(UINT state) { return (state & ODS_DISABLED) ? kGrayText : kText; }

// Works from the outside in: frame, a second frame for the default button, bevel, then the text.
// While pressed the bevel is reversed and the text moves one pixel right and down.
void PaintPush(HDC dc, const RECT& r, const std::string& text, UINT state, bool isDefault) {
  const bool pressed = (state & ODS_SELECTED) != 0;
  Fill(dc, r, kFace);
  Frame(dc, r, kFrame);
  RECT face = Inset(r, 1);
  if (isDefault) {
    Frame(dc, face, kFrame);
    face = Inset(face, 1);
  }
  Bevel(dc, face, !pressed);
  const RECT label = pressed ? Offset(face, 1, 1) : face;
  Text(dc, text.c_str(), label, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TextColour(state));
  if (!(state & ODS_FOCUS)) return;
  const SIZE size = TextSize(dc, text.c_str(), 0, DT_SINGLELINE);
  // Repeats the centring of the text to find where it lies. With a label from 1 to 74 and a text
  // 20 wide, x is 27 and the ring runs from 25 to 49.
  const int x = (label.left + label.right - size.cx) / 2;
  const int y = (label.top + label.bottom - size.cy) / 2;
  RECT ring{x - 2, y - 1, x + size.cx + 2, y + size.cy + 1};
  // A text wider than the button would push the ring over the border, so it is cut to two pixels
  // inside the face.
  const RECT inside = Inset(face, 2);
  ring = {std::max(ring.left, inside.left), std::max(ring.top, inside.top), std::min(ring.right, inside.right),
          std::min(ring.bottom, inside.bottom)};
  FocusRect(dc, ring);
}

// The text right of a box or circle, centred on the control's height.
void PaintLabel(HDC dc, const RECT& r, const std::string& text, UINT state) {
  const int left = kBoxSize + kTextGap;
  // The text starts at 17, so a control 80 wide leaves 63 to wrap in. A control narrower than that
  // still gets a width of 1.
  const int width = std::max(1, static_cast<int>(r.right - left));
  const SIZE size = TextSize(dc, text.c_str(), width, DT_WORDBREAK);
  // A text taller than the control starts at its top edge instead of above it.
  const int top = std::max(0, static_cast<int>((r.bottom - size.cy) / 2));
  const RECT box{left, top, r.right, top + size.cy};
  Text(dc, text.c_str(), box, DT_LEFT | DT_WORDBREAK, TextColour(state));
  if (!(state & ODS_FOCUS) || text.empty()) return;
  // Measured as if unwrapped and capped at the wrap width, so a short text gets a tight ring and a
  // wrapped one a ring over the full width.
  const int textWidth = std::min(width, static_cast<int>(TextSize(dc, text.c_str(), 0, 0).cx));
  FocusRect(dc, {left - 1, top - 1, std::min(static_cast<int>(r.right), left + textWidth + 1), top + size.cy + 1});
}

// A check mark in the box's inner pixels: down to (5, 8), then up to (9, 4),
// two pixels thick.
void PaintTick(HDC dc, int x, int y, COLORREF colour) {
  // A step fills one column, two rows high. The first stroke ends in column 5 with rows 8 and 9,
  // and the second goes on in column 6 with rows 7 and 8.
  for (int i = 0; i <= 2; ++i) Fill(dc, {x + 3 + i, y + 6 + i, x + 4 + i, y + 8 + i}, colour);
  for (int i = 1; i <= 4; ++i) Fill(dc, {x + 5 + i, y + 8 - i, x + 6 + i, y + 10 - i}, colour);
}

void PaintCheckBox(HWND hwnd, HDC dc, const RECT& r, const std::string& text, UINT state) {
  // Comes first, because the box and the text cover only part of the control and the rest has to
  // match the parent.
  ParentBackground(hwnd, dc, r);
  // In a control 20 high the box starts at row 3.
  const int top = (r.bottom - kBoxSize) / 2;
  const RECT box{0, top, kBoxSize, top + kBoxSize};
  Frame(dc, box, kFrame);
  Fill(dc, Inset(box, 1), (state & ODS_SELECTED) ? kFace : kWindow);
  if (state & ODS_CHECKED) PaintTick(dc, box.left, box.top, (state & ODS_DISABLED) ? kGrayText : kText);
  PaintLabel(dc, r, text, state);
}

void PaintRadio(HWND hwnd, HDC dc, const RECT& r, const std::string& text, UINT state) {
  ParentBackground(hwnd, dc, r);
  const int top = (r.bottom - kDiscSize) / 2;
  // Three discs with one centre: 12 wide for the outline, 10 for the inside and, when checked, 4
  // for the dot. The offsets 0, 1 and 4 keep them centred, so sizes and offsets must change
  // together.
  Disc(dc, 0, top, kDiscSize, kFrame);
  Disc(dc, 1, top + 1, kDiscSize - 2, (state & ODS_SELECTED) ? kFace : kWindow);
  if (state & ODS_CHECKED) Disc(dc, 4, top + 4, kDiscSize - 8, (state & ODS_DISABLED) ? kGrayText : kText);
  PaintLabel(dc, r, text, state);
}

// Only the frame and the title: the controls inside the group lie under
// the box and show through it.
void PaintGroupBox(HWND hwnd, HDC dc, const RECT& r, const std::string& text, UINT state) {
  const SIZE size = TextSize(dc, text.c_str(), 0, DT_SINGLELINE);
  // The top line runs through the middle of the title: at row 6 for a title 13 high.
  const RECT frame{0, size.cy / 2, r.right, r.bottom};
  // Two frames one pixel apart look like a groove. The shadow goes last and wins where they cross.
  Frame(dc, {frame.left + 1, frame.top + 1, frame.right, frame.bottom}, kHighlight);
  Frame(dc, {frame.left, frame.top, frame.right - 1, frame.bottom - 1}, kShadow);
  if (text.empty()) return;
  const RECT title{6, 0, std::min(static_cast<int>(r.right), 6 + static_cast<int>(size.cx) + 4), size.cy};
  // Clears the frame line behind the title, with two pixels to spare on either side: a text 30
  // wide clears 6 to 40 and starts at 8.
  ParentBackground(hwnd, dc, title);
  Text(dc, text.c_str(), Offset(title, 2, 0), DT_LEFT | DT_SINGLELINE, TextColour(state));
}

}  // namespace

void PaintButton(HWND button, HDC dc, ButtonKind kind, UINT itemState) {
  RECT r;
  GetClientRect(button, &r);
  const std::string text = TextOf(button);
  switch (kind) {
    case ButtonKind::Push: return PaintPush(dc, r, text, itemState, false);
    case ButtonKind::DefaultPush: return PaintPush(dc, r, text, itemState, true);
    case ButtonKind::CheckBox:
    case ButtonKind::AutoCheckBox: return PaintCheckBox(button, dc, r, text, itemState);
    case ButtonKind::Radio:
    case ButtonKind::AutoRadio: return PaintRadio(button, dc, r, text, itemState);
    case ButtonKind::GroupBox: return PaintGroupBox(button, dc, r, text, itemState);
    case ButtonKind::OwnerDraw: return SendDrawItem(button, dc, {ODA_DRAWENTIRE, itemState});
  }
}

void SendDrawItem(HWND button, HDC dc, const ButtonDraw& draw) {
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = GetWindowWord(button, GWW_ID);
  dis.itemAction = draw.action;
  dis.itemState = draw.state;
  dis.hwndItem = button;
  dis.hDC = dc;
  GetClientRect(button, &dis.rcItem);
  // SendMessage returns only when the parent has handled the message, so the structure can live on
  // the stack.
  SendMessage(GetParent(button), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

}  // namespace host::dialog
