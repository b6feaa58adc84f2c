// The page around the screen in the browser build: the functions that
// web_screen.js defines for the C++ side. Internal to host/web/.
#pragma once

#include <cstdint>

namespace host::web {

// What the page hands over for one input event. Its layout is read and
// written by web_screen.js field by field: keep the two in step.
struct PageEvent {
  std::int32_t kind;  // PageEventKind
  std::int32_t x, y;  // screen pixels
  std::int32_t button;
  std::int32_t modifiers;  // MOD_* as the page saw them
  std::int32_t width, height;
  char key[32];   // KeyboardEvent.key, UTF-8, cut short if longer
  char code[32];  // KeyboardEvent.code: the key's place on the keyboard
  char base[8];   // what the key types without modifiers on the user's layout, if the page knows it
};
static_assert(sizeof(PageEvent) == 100, "web_screen.js writes the fields at their offsets");

enum PageEventKind : std::int32_t {
  kPageMouseMove = 1,
  kPageMouseDown = 2,
  kPageMouseUp = 3,
  kPageKeyDown = 4,
  kPageKeyUp = 5,
  kPageResize = 6,
};

}  // namespace host::web

extern "C" {
// False when the page has no canvas to show the screen in.
int vektra_web_open(int width, int height, double zoom);
void vektra_web_close();
// Shows the width x height area at (x, y) of a screen of screenWidth x
// screenHeight whose RGBA pixels are rgba (the whole screen, rows
// screenWidth apart); a screen of another size than the canvas has resizes
// the canvas first.
void vektra_web_present(const std::uint8_t* rgba, int x, int y, int width, int height, int screenWidth,
                        int screenHeight);
// Takes the oldest input event of the page into out; false when there is none.
int vektra_web_take_event(host::web::PageEvent* out);
// Gives the browser its turn until the page has input.
void vektra_web_wait();
void vektra_web_set_cursor(double serial, const std::uint8_t* rgba, int width, int height, int hotX, int hotY);
void vektra_web_hide_cursor();
void vektra_web_forget_cursor(double serial);
void vektra_web_set_icon(const std::uint8_t* rgba, int width, int height);
void vektra_web_beep();
int vektra_web_clipboard_size();  // bytes of UTF-8, without the end mark
void vektra_web_clipboard_copy(char* out, int size);
void vektra_web_set_clipboard(const char* utf8);
// A line in the page's status line.
void vektra_web_status(const char* utf8);
}
