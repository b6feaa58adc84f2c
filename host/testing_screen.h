// Hooks for tests: run the window system in the test's own process on a
// headless screen, feed it input as a user would, and read what it shows.
//
//   host::testing::StartHeadlessScreen(320, 240);
//   ... RegisterClass, CreateWindowEx ...
//   host::testing::Click(50, 60);
//   host::testing::PumpUntilIdle();
//   EXPECT_EQ(host::testing::ScreenPixel(50, 60), 0x000000FF);
//   host::testing::StopScreen();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/framebuffer.h"
#include "host/presenter.h"
#include "host/types.h"

namespace host::testing {

// Stops whatever ran before (see StopScreen), then starts the window system
// on a headless screen of that size.
void StartHeadlessScreen(int width = 1024, int height = 768);
// Destroys every window (without sending them messages: their procedures
// may belong to a finished test), unregisters every class, frees cursors,
// empties the queues and drops the screen.
void StopScreen();

// Input that GetMessage and PeekMessage will take, in this order, after
// what was injected before. Coordinates are screen pixels.
void Inject(const InputEvent& event);
void MoveMouse(int x, int y);
void PressMouse(int x, int y, MouseButton button = MouseButton::Left);
void ReleaseMouse(int x, int y, MouseButton button = MouseButton::Left);
void Click(int x, int y, MouseButton button = MouseButton::Left);
// Press, move in a few steps, release.
void Drag(int x1, int y1, int x2, int y2);
// Down and up of one key, typing character (0: nothing), with modifiers
// pressed around it as a keyboard does.
void PressKey(WORD key, char32_t character = 0, unsigned modifiers = 0);
void TypeText(const std::string& utf8);
void ResizeScreen(int width, int height);

// Takes and dispatches every message until nothing is queued, no input
// waits and nothing needs painting. Returns true when it took WM_QUIT
// (the quit code goes to *exitCode when given).
bool PumpUntilIdle(int* exitCode = nullptr);

const Framebuffer& Screen();
std::uint32_t ScreenPixel(int x, int y);  // 0x00RRGGBB

// The cursor shape the screen shows now (0 before any SetCursor).
HCURSOR ShownCursor();

// The children of a window, topmost first (the desktop's are the top-level
// windows); for children that is the order they were made in.
std::vector<HWND> ChildWindows(HWND parent);

}  // namespace host::testing
