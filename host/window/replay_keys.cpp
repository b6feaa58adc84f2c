// Key names of replay scripts, and the key events a keyboard sends for them.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "host/messages.h"
#include "host/replay.h"

namespace host::replay {
namespace {

struct NamedKey {
  // Compared with the name after Lower, so A to Z must be written in lower case here.
  const char* name;
  WORD key;
  // What it types without Shift, or 0 for a key that types nothing.
  char32_t character;
  char32_t shifted;  // what it types with Shift, on a Finnish keyboard
};

// `+` joins modifiers to a key, so the key that types it goes by `plus`. The recorder's kNamedKeys
// must use names found here apart from case, or KeyName will not find their keys.
constexpr NamedKey kKeys[] = {
    {"enter", VK_RETURN, U'\r', U'\r'},
    {"tab", VK_TAB, U'\t', U'\t'},
    {"esc", VK_ESCAPE, 0x1B, 0x1B},
    {"escape", VK_ESCAPE, 0x1B, 0x1B},
    {"backspace", VK_BACK, 0x08, 0x08},
    {"space", VK_SPACE, U' ', U' '},
    {"delete", VK_DELETE, 0, 0},
    {"insert", VK_INSERT, 0, 0},
    {"home", VK_HOME, 0, 0},
    {"end", VK_END, 0, 0},
    {"pageup", VK_PRIOR, 0, 0},
    {"pagedown", VK_NEXT, 0, 0},
    {"left", VK_LEFT, 0, 0},
    {"right", VK_RIGHT, 0, 0},
    {"up", VK_UP, 0, 0},
    {"down", VK_DOWN, 0, 0},
    {"plus", VK_OEM_PLUS, U'+', U'?'},
    {"minus", VK_OEM_MINUS, U'-', U'_'},
    {"comma", VK_OEM_COMMA, U',', U';'},
    {"period", VK_OEM_PERIOD, U'.', U':'},
    // The letters of the Finnish keyboard beyond A..Z, named in either case.
    {"ä", VK_OEM_7, U'ä', U'Ä'},
    {"Ä", VK_OEM_7, U'ä', U'Ä'},
    {"ö", VK_OEM_3, U'ö', U'Ö'},
    {"Ö", VK_OEM_3, U'ö', U'Ö'},
    {"å", VK_OEM_6, U'å', U'Å'},
    {"Å", VK_OEM_6, U'å', U'Å'},
};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Works byte by byte, so in the C locale it leaves the two-byte UTF-8 letters alone; kKeys
// therefore lists both of their cases.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool Modifier(const std::string& name, unsigned* bit, WORD* key) {
  if (name == "shift") {
    *bit = MOD_SHIFT;
    *key = VK_SHIFT;
    return true;
  }
  if (name == "ctrl" || name == "control") {
    *bit = MOD_CTRL;
    *key = VK_CONTROL;
    return true;
  }
  if (name == "alt") {
    *bit = MOD_ALT;
    *key = VK_MENU;
    return true;
  }
  return false;
}

// Tries a letter, a digit, an F-key and then the table; name must already be in lower case. Shift
// does not change a digit's character, so KeyLine records a Shift+1 that typed `!` as `type !`.
bool Key(const std::string& name, bool shift, WORD* key, char32_t* character) {
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    *key = static_cast<WORD>(upper);
    *character = shift ? static_cast<char32_t>(upper) : static_cast<char32_t>(std::tolower(upper));
    return true;
  }
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) {
    *key = static_cast<WORD>(name[0]);
    *character = static_cast<char32_t>(name[0]);
    return true;
  }
  // A lone `f` was already taken as a letter. `f5` gives VK_F1 + 4, while `f0` and `f13` are
  // refused.
  if (name.size() >= 2 && name[0] == 'f' && std::all_of(name.begin() + 1, name.end(), IsDigit)) {
    // Any run of digits may follow; one too long for an int is no key either.
    int n = 0;
    const char* end = name.data() + name.size();
    const auto [at, ec] = std::from_chars(name.data() + 1, end, n);
    if (ec != std::errc() || at != end || n < 1 || n > 12) return false;
    *key = static_cast<WORD>(VK_F1 + n - 1);
    *character = 0;
    return true;
  }
  for (const NamedKey& k : kKeys) {
    if (name != k.name) continue;
    *key = k.key;
    *character = shift ? k.shifted : k.character;
    return true;
  }
  return false;
}

}  // namespace

// Appends to *out only once the whole name is understood. `Ctrl+Shift+A` gives Ctrl down, Shift
// down, A down, A up, Shift up, Ctrl up. A key without modifiers gives exactly two events, which
// KeyName counts on.
bool KeyEvents(const std::string& text, std::vector<InputEvent>* out) {
  std::string name = Lower(text);
  std::vector<std::pair<unsigned, WORD>> modifiers;
  unsigned held = 0;
  // A `+` at the very end is not split off: `ctrl+` stays whole and Key refuses it.
  for (size_t plus = name.find('+'); plus != std::string::npos && plus + 1 < name.size(); plus = name.find('+')) {
    unsigned bit = 0;
    WORD key = 0;
    if (!Modifier(name.substr(0, plus), &bit, &key)) return false;
    modifiers.emplace_back(bit, key);
    held |= bit;
    name = name.substr(plus + 1);
  }
  WORD key = 0;
  char32_t character = 0;
  if (!Key(name, (held & MOD_SHIFT) != 0, &key, &character)) return false;
  // Ctrl and Alt combinations type nothing; the key itself still arrives.
  if (held & (MOD_CTRL | MOD_ALT)) character = 0;
  // Grows and shrinks with the modifiers, so each event carries the state just after it: a
  // modifier's bit is set in its own press and already gone in its release.
  unsigned down = 0;
  for (const auto& [bit, vk] : modifiers) {
    down |= bit;
    out->push_back(KeyEvent(InputEvent::Type::KeyDown, vk, 0, down));
  }
  out->push_back(KeyEvent(InputEvent::Type::KeyDown, key, character, held));
  out->push_back(KeyEvent(InputEvent::Type::KeyUp, key, 0, held));
  // Released in the reverse order of pressing, as nested holds.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
    down &= ~it->first;
    out->push_back(KeyEvent(InputEvent::Type::KeyUp, it->second, 0, down));
  }
  return true;
}

}  // namespace host::replay
