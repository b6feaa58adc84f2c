/*
 * Lets a test play the user: the input helpers build InputEvents and pass them to Inject, which
 * appends them to the window system's input queue. They dispatch nothing themselves; PumpUntilIdle
 * runs the message loop, so a test pumps before it reads pixels.
 */
#include "host/testing_screen.h"

#include "host/detail/window_hooks.h"
#include "host/start/system_start.h"
#include "host/window/state.h"

namespace host::testing {

using namespace window;

void StartHeadlessScreen(int width, int height) { StartSystem(CreateHeadlessPresenter(), width, height); }

void StopScreen() { Stop(); }

void Inject(const InputEvent& event) {
  EnsureRunning();
  sys().input.push_back(event);
}

void MoveMouse(int x, int y) { Inject(MouseEvent(InputEvent::Type::MouseMove, x, y, MouseButton::Left)); }

void PressMouse(int x, int y, MouseButton button) { Inject(MouseEvent(InputEvent::Type::MouseDown, x, y, button)); }

void ReleaseMouse(int x, int y, MouseButton button) { Inject(MouseEvent(InputEvent::Type::MouseUp, x, y, button)); }

void Click(int x, int y, MouseButton button) {
  MoveMouse(x, y);
  PressMouse(x, y, button);
  ReleaseMouse(x, y, button);
}

void Drag(int x1, int y1, int x2, int y2) {
  MoveMouse(x1, y1);
  PressMouse(x1, y1);
  constexpr int kSteps = 4;
  // Multiplying before dividing keeps the rounding from adding up, and the last step lands exactly
  // on the end point: from x 10 to 21 the moves go to 12, 15, 18 and 21.
  for (int i = 1; i <= kSteps; ++i) MoveMouse(x1 + (x2 - x1) * i / kSteps, y1 + (y2 - y1) * i / kSteps);
  ReleaseMouse(x2, y2);
}

void PressKey(WORD key, char32_t character, unsigned modifiers) {
  const std::pair<unsigned, WORD> mods[] = {{MOD_SHIFT, VK_SHIFT}, {MOD_CTRL, VK_CONTROL}, {MOD_ALT, VK_MENU}};
  for (const auto& [bit, vk] : mods) {
    if (modifiers & bit) Inject(KeyEvent(InputEvent::Type::KeyDown, vk, 0));
  }
  // Held modifiers show only as key events of their own around this pair; the modifiers field
  // stays 0 in all of them.
  Inject(KeyEvent(InputEvent::Type::KeyDown, key, character));
  Inject(KeyEvent(InputEvent::Type::KeyUp, key, 0));
  for (const auto& [bit, vk] : mods) {
    if (modifiers & bit) Inject(KeyEvent(InputEvent::Type::KeyUp, vk, 0));
  }
}

void TypeText(const std::string& utf8) { Inject(TextEvent(utf8)); }

void ResizeScreen(int width, int height) { Inject(ResizeEvent(width, height)); }

bool PumpUntilIdle(int* exitCode) {
  EnsureRunning();
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      if (exitCode != nullptr) *exitCode = static_cast<int>(m.wParam);
      // Quitting leaves at once, without the Flush below.
      return true;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  Flush(true);
  return false;
}

const detail::Framebuffer& Screen() {
  EnsureRunning();
  return sys().screen;
}

std::uint32_t ScreenPixel(int x, int y) {
  const detail::Framebuffer& s = Screen();
  // A point off the screen reads as 0, the same value as a black pixel.
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
  return s.row(y)[x];
}

HCURSOR ShownCursor() { return sys().cursor; }

std::vector<HWND> ChildWindows(HWND parent) { return detail::ChildWindows(parent); }

}  // namespace host::testing
