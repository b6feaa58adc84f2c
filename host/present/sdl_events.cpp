// One function turns SDL's events into the host's: mouse in screen pixels
// (the window shows each pixel zoom times), keys as virtual keys with the
// character they type, text that came without a key, the screen's size.
#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/detail/key_characters.h"
#include "host/detail/utf8.h"
#include "host/messages.h"
#include "host/present/sdl_translate.h"

namespace host::sdl {
namespace {

unsigned Modifiers(Uint16 mod) {
  unsigned m = 0;
  if (mod & KMOD_SHIFT) m |= MOD_SHIFT;
  if (mod & KMOD_CTRL) m |= MOD_CTRL;
  // Right Alt is AltGr on the keyboards this program is used with: it types.
  if (mod & KMOD_LALT) m |= MOD_ALT;
  return m;
}

WORD VirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<WORD>('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<WORD>('0' + (k - SDLK_0));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<WORD>('1' + (k - SDLK_KP_1));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<WORD>(VK_F1 + (k - SDLK_F1));
  switch (k) {
    case SDLK_KP_0: return '0';
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_TAB: return VK_TAB;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return VK_OEM_PLUS;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return VK_OEM_MINUS;
    case SDLK_COMMA:
    case SDLK_KP_COMMA: return VK_OEM_COMMA;
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD: return VK_OEM_PERIOD;
    // A Finnish keyboard's own letters come as their characters.
    case 0xE4: return VK_OEM_7;
    case 0xF6: return VK_OEM_3;
    case 0xE5: return VK_OEM_6;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: return VK_MENU;
  }
  return 0;
}

// The single code point of a short UTF-8 text, or 0.
char32_t OnlyCodePoint(const char* s) {
  const std::string_view text(s);
  const detail::Utf8Char c = detail::DecodeUtf8(text, 0);
  if (c.length == 0 || c.length != text.size() || c.codePoint == detail::kReplacementChar) return 0;
  return c.codePoint;
}

InputEvent Mouse(InputEvent::Type type, int x, int y, int zoom, MouseButton button = MouseButton::Left) {
  return MouseEvent(type, x / zoom, y / zoom, button, Modifiers(static_cast<Uint16>(SDL_GetModState())));
}

bool Button(Uint8 sdlButton, MouseButton* out) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: *out = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: *out = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: *out = MouseButton::Middle; return true;
  }
  return false;
}

// The text a key press typed: the first text event in SDL's queue before
// the next key press. It is mostly the very next event, but an input method
// may put the key's release or other events first; those stay in the queue
// in their order. Without it the text would come alone, as typed
// characters, and a program key would type into the control with the focus.
bool TakeTypedText(SDL_Event* text) {
  constexpr int kLookAhead = 32;
  SDL_Event queued[kLookAhead];
  const int count = SDL_PeepEvents(queued, kLookAhead, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  int found = -1;
  for (int i = 0; i < count && found < 0; ++i) {
    if (queued[i].type == SDL_TEXTINPUT) found = i;
    if (queued[i].type == SDL_KEYDOWN || queued[i].type == SDL_TEXTEDITING) break;
  }
  if (found < 0) return false;
  if (found == 0) return SDL_PeepEvents(text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1;
  // The whole queue is taken and put back without the text: nothing else
  // adds to it meanwhile (this thread pumps it), so the order stays.
  std::vector<SDL_Event> all;
  for (int n; (n = SDL_PeepEvents(queued, kLookAhead, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0;) {
    all.insert(all.end(), queued, queued + n);
  }
  const bool there = static_cast<int>(all.size()) > found && all[found].type == SDL_TEXTINPUT;
  if (there) {
    *text = all[found];
    all.erase(all.begin() + found);
  }
  if (!all.empty())
    SDL_PeepEvents(all.data(), static_cast<int>(all.size()), SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  return there;
}

void Key(const SDL_KeyboardEvent& k, std::deque<InputEvent>* out) {
  WORD key = VirtualKey(k.keysym.sym);
  if (key == 0) return;
  InputEvent e = KeyEvent(k.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, key, 0,
                          Modifiers(k.keysym.mod));
  if (e.type == InputEvent::Type::KeyUp) {
    out->push_back(e);
    return;
  }
  bool combination = (e.modifiers & (MOD_CTRL | MOD_ALT)) != 0;
  e.character = combination ? 0 : detail::ControlCharacter(key);
  std::string extraText;
  SDL_Event next;
  if (TakeTypedText(&next)) {
    char32_t cp = OnlyCodePoint(next.text.text);
    if (cp != 0 && !combination) {
      e.character = cp;
    } else if (cp == 0) {
      extraText = next.text.text;
    }
  }
  out->push_back(e);
  if (extraText.empty()) return;
  out->push_back(TextEvent(extraText));
}

}  // namespace

void TranslateEvent(const SDL_Event& e, int zoom, std::deque<InputEvent>* out) {
  switch (e.type) {
    case SDL_MOUSEMOTION: out->push_back(Mouse(InputEvent::Type::MouseMove, e.motion.x, e.motion.y, zoom)); return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MouseButton button;
      if (!Button(e.button.button, &button)) return;
      auto type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
      out->push_back(Mouse(type, e.button.x, e.button.y, zoom, button));
      return;
    }
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (notches != 0) {
        out->push_back(WheelEvent(x / zoom, y / zoom, notches, Modifiers(static_cast<Uint16>(SDL_GetModState()))));
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(e.key, out); return;
    case SDL_TEXTINPUT: out->push_back(TextEvent(e.text.text)); return;
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
      // The waiter keeps the window within the largest screen (sdl_wait.h).
      out->push_back(ResizeEvent(std::clamp(e.window.data1 / zoom, 1, kLargestScreen),
                                 std::clamp(e.window.data2 / zoom, 1, kLargestScreen)));
      return;
    case SDL_QUIT: out->push_back(CloseScreenEvent()); return;
  }
}

}  // namespace host::sdl
