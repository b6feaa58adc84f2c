// The boundary between the window system and whatever shows the screen:
// a real desktop window, nothing at all (headless), or a browser page's
// canvas. The window system owns the screen's pixels and draws them; a
// presenter only shows them, turns the user's input into InputEvents and
// offers the few desktop services the program uses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/framebuffer.h"
#include "host/types.h"

namespace host {

// Modifier keys held while an input event happened.
inline constexpr unsigned MOD_SHIFT = 1;
inline constexpr unsigned MOD_CTRL = 2;
inline constexpr unsigned MOD_ALT = 4;

enum class MouseButton : std::uint8_t { Left, Right, Middle };

struct InputEvent {
  enum class Type : std::uint8_t {
    MouseMove,    // x, y
    MouseDown,    // x, y, button
    MouseUp,      // x, y, button
    Wheel,        // x, y, notches: the wheel turned, positive away from the user
    KeyDown,      // key, character
    KeyUp,        // key
    Text,         // text: typed characters that came with no key press
    Resize,       // width, height: the screen took a new size
    CloseScreen,  // the user asked to close the whole screen
  };
  Type type = Type::MouseMove;
  int x = 0, y = 0;  // screen pixels
  MouseButton button = MouseButton::Left;
  WORD key = 0;            // virtual-key code
  char32_t character = 0;  // what the key press types (0: nothing)
  unsigned modifiers = 0;  // MOD_* at the time of the event
  std::string text;        // UTF-8
  int width = 0, height = 0;
  int notches = 0;
};

// The events as a presenter, a replay, a test or a driver makes them; a
// field the kind does not use stays as it is above.
inline InputEvent MouseEvent(InputEvent::Type type, int x, int y, MouseButton button = MouseButton::Left,
                             unsigned modifiers = 0) {
  InputEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.button = button;
  e.modifiers = modifiers;
  return e;
}
inline InputEvent WheelEvent(int x, int y, int notches, unsigned modifiers = 0) {
  InputEvent e = MouseEvent(InputEvent::Type::Wheel, x, y, MouseButton::Left, modifiers);
  e.notches = notches;
  return e;
}
inline InputEvent KeyEvent(InputEvent::Type type, WORD key, char32_t character = 0, unsigned modifiers = 0) {
  InputEvent e;
  e.type = type;
  e.key = key;
  e.character = character;
  e.modifiers = modifiers;
  return e;
}
inline InputEvent TextEvent(std::string text) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = std::move(text);
  return e;
}
inline InputEvent ResizeEvent(int width, int height) {
  InputEvent e;
  e.type = InputEvent::Type::Resize;
  e.width = width;
  e.height = height;
  return e;
}
inline InputEvent CloseScreenEvent() {
  InputEvent e;
  e.type = InputEvent::Type::CloseScreen;
  return e;
}

// A pointer shape: pixels 0x00RRGGBB with 0xFF000000 marking transparent
// ones. serial names the shape for as long as it lives, so that a presenter
// can keep what it built from it.
struct CursorImage {
  std::uint64_t serial = 0;
  int width = 0, height = 0;
  int hotX = 0, hotY = 0;
  const std::uint32_t* pixels = nullptr;
};

// What the host asks of the screen. A size or zoom of 0 is left to the
// presenter: a real window then fits the display (host/present/screen_fit.h).
struct ScreenRequest {
  int width = 0, height = 0;
  double zoom = 0;
  // What the program shows at start, from the screen's corner: the zoom
  // the display is fitted with shows all of it.
  int layoutWidth = 0, layoutHeight = 0;
};

// The screen a presenter opened: its size in program pixels, and how many
// display pixels show one (whole or not).
struct ScreenShape {
  int width = 0, height = 0;
  double zoom = 1;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Makes the screen; on failure error says why in one line.
  virtual bool Open(const ScreenRequest& request, ScreenShape* opened, std::string* error) = 0;
  // Shows the changed rectangles of the screen (screen coordinates).
  virtual void Present(const Framebuffer& screen, const std::vector<RECT>& changed) = 0;
  // Takes one input event if there is one, without waiting.
  virtual bool Poll(InputEvent* out) = 0;
  // Waits for the next input event. False: no input will ever come again.
  virtual bool Wait(InputEvent* out) = 0;
  // Whether the program was asked to end from outside (a signal), for input
  // that does not come through Wait, such as a replay script's.
  virtual bool EndRequested() { return false; }
  virtual void SetCursor(const CursorImage& cursor) = 0;
  virtual void ForgetCursor(std::uint64_t serial) = 0;
  virtual void SetIcon(const CursorImage& icon) = 0;
  virtual void Beep() = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
};

std::unique_ptr<Presenter> CreateHeadlessPresenter();
// The real window (SDL). Open fails when there is no display to show it on.
// SDL and the display's libraries are loaded only here, from a module of
// their own, so that a headless run never maps them.
std::unique_ptr<Presenter> CreateSdlPresenter();
// The canvas of the page in the browser build (host/web/), in place of SDL.
std::unique_ptr<Presenter> CreateWebPresenter();

}  // namespace host
