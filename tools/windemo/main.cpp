// A small program on the host's window system: a framed window with two
// bordered child windows that mark every click with a cross and keep the
// marks, so that painting them again shows them all.
//
//   vektra-windemo [--headless] [--replay FILE] [--screen WxH] [--zoom N]
#include <map>
#include <vector>

#include "host/host.h"
#include "host/platform.h"

using namespace host;

namespace {

constexpr int kMargin = 8;
constexpr int kArm = 5;  // a cross reaches this far each way from the click

// Filled while the frame handles WM_CREATE: 0 is the left window, 1 the right.
HWND children[2];

// The clicks of each child in its client coordinates, oldest first. Looking a window up creates
// its empty list, so a child never clicked can be painted too.
std::map<HWND, std::vector<POINT>>& Marks() {
  static std::map<HWND, std::vector<POINT>> marks;
  return marks;
}

// The child's id, given when FrameProc creates it, picks the colour: 1 is blue, any other red.
COLORREF MarkColour(HWND child) { return GetWindowWord(child, GWW_ID) == 1 ? RGB(0, 0, 255) : RGB(255, 0, 0); }

void DrawMarks(HWND child, HDC dc, const std::vector<POINT>& points) {
  HPEN pen = CreatePen(PS_SOLID, 1, MarkColour(child));
  HGDIOBJ old = SelectObject(dc, pen);
  for (POINT p : points) {
    MoveToEx(dc, p.x - kArm, p.y, nullptr);
    // LineTo leaves out its end point, hence the + 1: a click at x = 20 colours 15 to 25, five
    // pixels on each side.
    LineTo(dc, p.x + kArm + 1, p.y);
    MoveToEx(dc, p.x, p.y - kArm, nullptr);
    LineTo(dc, p.x, p.y + kArm + 1);
  }
  // The pen has to leave the DC before it is deleted, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(pen);
}

LRESULT ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // Kept before it is drawn, so that the next WM_PAINT repeats it; here only the new cross is
      // drawn, straight to the window.
      Marks()[hwnd].push_back(p);
      HDC dc = GetDC(hwnd);
      DrawMarks(hwnd, dc, {p});
      ReleaseDC(hwnd, dc);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint also marks the window as painted; without it WM_PAINT would keep coming.
      HDC dc = BeginPaint(hwnd, &ps);
      DrawMarks(hwnd, dc, Marks()[hwnd]);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY: Marks().erase(hwnd); return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void PlaceChildren(HWND frame) {
  RECT client;
  GetClientRect(frame, &client);
  // Both children get the same margin outside and between them: a client area 400 wide gives half
  // = 200, the left child 8 to 196 and the right one 204 to 392.
  int half = client.right / 2;
  MoveWindow(children[0], kMargin, kMargin, half - kMargin - kMargin / 2, client.bottom - 2 * kMargin, TRUE);
  MoveWindow(children[1], half + kMargin / 2, kMargin, client.right - half - kMargin - kMargin / 2,
             client.bottom - 2 * kMargin, TRUE);
}

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
      DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS;
      // The 10 by 10 size is provisional, as WM_SIZE places both children through PlaceChildren.
      children[0] = CreateWindowEx(0, "WinDemoWhite", "", style, 0, 0, 10, 10, hwnd, 1, cs->hInstance, nullptr);
      children[1] = CreateWindowEx(0, "WinDemoGrey", "", style, 0, 0, 10, 10, hwnd, 2, cs->hInstance, nullptr);
      return 0;
    }
    case WM_SIZE: PlaceChildren(hwnd); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

bool Register(HINSTANCE instance, const char* name, WNDPROC proc, int brush, const char* cursor) {
  WNDCLASS wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(0, IDI_APPLICATION);
  wc.hCursor = LoadCursor(0, cursor);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(brush));
  wc.lpszClassName = name;
  return RegisterClass(&wc) != 0;
}

int Program(HINSTANCE instance, int showCommand) {
  // All three classes must exist before the frame is created, since its WM_CREATE makes a child of
  // each of the other two.
  if (!Register(instance, "WinDemoFrame", FrameProc, GRAY_BRUSH, IDC_ARROW) ||
      !Register(instance, "WinDemoWhite", ChildProc, WHITE_BRUSH, IDC_CROSS) ||
      !Register(instance, "WinDemoGrey", ChildProc, LTGRAY_BRUSH, IDC_CROSS)) {
    return 1;
  }
  HWND frame =
      CreateWindowEx(0, "WinDemoFrame", "Ikkunakokeilu", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 40,
                     40, 560, 360, 0, 0, instance, nullptr);
  if (frame == 0) return 1;
  ShowWindow(frame, showCommand);
  MSG msg;
  // GetMessage returns 0 at the quit message that FrameProc posts when the frame is destroyed, and
  // its wParam becomes the exit code.
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace

int main(int argc, char** argv) { return HostMain(argc, argv, Program); }
