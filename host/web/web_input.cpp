#include <iterator>
#include <string_view>

#include "host/detail/key_characters.h"
#include "host/detail/utf8.h"
#include "host/messages.h"
#include "host/web/web_input.h"

namespace host::web {
namespace {

struct NamedKey {
  std::string_view name;
  WORD key;
};

// KeyboardEvent.key of the keys that type no character of their own.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", VK_RETURN},  {"Tab", VK_TAB},        {"Escape", VK_ESCAPE},  {"Backspace", VK_BACK},
    {"Delete", VK_DELETE}, {"Insert", VK_INSERT},  {"Home", VK_HOME},      {"End", VK_END},
    {"PageUp", VK_PRIOR},  {"PageDown", VK_NEXT},  {"ArrowLeft", VK_LEFT}, {"ArrowRight", VK_RIGHT},
    {"ArrowUp", VK_UP},    {"ArrowDown", VK_DOWN}, {"Shift", VK_SHIFT},    {"Control", VK_CONTROL},
    {"F1", VK_F1},         {"F2", VK_F1 + 1},      {"F3", VK_F1 + 2},      {"F4", VK_F1 + 3},
    {"F5", VK_F1 + 4},     {"F6", VK_F1 + 5},      {"F7", VK_F1 + 6},      {"F8", VK_F1 + 7},
    {"F9", VK_F1 + 8},     {"F10", VK_F10},        {"F11", VK_F1 + 10},    {"F12", VK_F12},
};

// KeyboardEvent.code of the number pad's keys that have a virtual key
// whatever Num Lock says.
constexpr NamedKey kPadKeys[] = {
    {"NumpadAdd", VK_OEM_PLUS},
    {"NumpadSubtract", VK_OEM_MINUS},
    {"NumpadComma", VK_OEM_COMMA},
};

WORD Find(const NamedKey* first, const NamedKey* last, std::string_view name) {
  for (const NamedKey* k = first; k != last; ++k) {
    if (k->name == name) return k->key;
  }
  return 0;
}

// The virtual key of a key that types c when no modifier is held: letters
// and digits are themselves, as on the desktop, where the key's symbol on
// the user's layout names it.
WORD CharacterKey(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<WORD>('A' + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<WORD>(c);
  if (c >= '0' && c <= '9') return static_cast<WORD>(c);
  switch (c) {
    case '+':
    case '=': return VK_OEM_PLUS;
    case '-': return VK_OEM_MINUS;
    case ',': return VK_OEM_COMMA;
    case '.': return VK_OEM_PERIOD;
  }
  return 0;
}

WORD FinnishLetterKey(std::string_view symbol) {
  if (symbol == "ä" || symbol == "Ä") return VK_OEM_7;
  if (symbol == "ö" || symbol == "Ö") return VK_OEM_3;
  if (symbol == "å" || symbol == "Å") return VK_OEM_6;
  return 0;
}

bool IsPrefix(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

WORD VirtualKey(const PageEvent& e) {
  const std::string_view key = e.key;
  const std::string_view code = e.code;
  const std::string_view base = e.base;
  if (key == " ") return VK_SPACE;
  // Right Alt is AltGr on the keyboards this program is used with: it types.
  if (key == "Alt") return code == "AltLeft" ? VK_MENU : 0;
  if (WORD named = Find(std::begin(kNamedKeys), std::end(kNamedKeys), key)) return named;
  if (WORD pad = Find(std::begin(kPadKeys), std::end(kPadKeys), code)) return pad;
  if (IsPrefix(code, "Numpad")) return key.size() == 1 ? CharacterKey(key[0] == ',' ? '.' : key[0]) : 0;
  // A Finnish keyboard's own letters, by what the key typed or, failing
  // that, the symbol on the key.
  if (WORD letter = FinnishLetterKey(key)) return letter;
  if (WORD letter = FinnishLetterKey(base)) return letter;
  if (base.size() == 1) return CharacterKey(base[0]);
  // Without the layout the key's own symbol is not known: a digit key is
  // a digit with Shift too, and the rest go by what they typed.
  if (IsPrefix(code, "Digit") && code.size() == 6) return static_cast<WORD>(code[5]);
  if (key == "_") return VK_OEM_MINUS;
  return key.size() == 1 ? CharacterKey(key[0]) : 0;
}

// The one character a key text types, or 0 for a name such as "Dead".
char32_t TypedCharacter(std::string_view key) {
  if (key.empty()) return 0;
  const detail::Utf8Char c = detail::DecodeUtf8(key, 0);
  if (c.length != key.size() || c.codePoint < 0x20 || c.codePoint == 0x7F) return 0;
  return c.codePoint;
}

void Key(const PageEvent& e, std::deque<InputEvent>* out) {
  const bool down = e.kind == kPageKeyDown;
  const bool combination = (e.modifiers & (MOD_CTRL | MOD_ALT)) != 0;
  const char32_t typed = TypedCharacter(e.key);
  InputEvent k = KeyEvent(down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, VirtualKey(e), 0,
                          static_cast<unsigned>(e.modifiers));
  if (k.key == 0) {
    // A key the host has no name for still types its character, as text.
    if (!down || combination || typed == 0) return;
    out->push_back(TextEvent(e.key));
    return;
  }
  if (down && !combination) k.character = typed != 0 ? typed : detail::ControlCharacter(k.key);
  out->push_back(k);
}

InputEvent Mouse(InputEvent::Type type, const PageEvent& e) {
  MouseButton button = MouseButton::Left;
  switch (e.button) {
    case 1: button = MouseButton::Middle; break;
    case 2: button = MouseButton::Right; break;
    default: button = MouseButton::Left; break;
  }
  return MouseEvent(type, e.x, e.y, button, static_cast<unsigned>(e.modifiers));
}

}  // namespace

void TranslatePageEvent(const PageEvent& e, std::deque<InputEvent>* out) {
  switch (e.kind) {
    case kPageMouseMove: out->push_back(Mouse(InputEvent::Type::MouseMove, e)); return;
    case kPageMouseDown: out->push_back(Mouse(InputEvent::Type::MouseDown, e)); return;
    case kPageMouseUp: out->push_back(Mouse(InputEvent::Type::MouseUp, e)); return;
    case kPageKeyDown:
    case kPageKeyUp: Key(e, out); return;
    case kPageResize: out->push_back(ResizeEvent(e.width, e.height)); return;
  }
}

}  // namespace host::web
