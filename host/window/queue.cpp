// The message queue: posted messages and input in the order they came,
// then the quit message, then painting.
#include "host/detail/window_hooks.h"
#include "host/window/state.h"

namespace host::window {
namespace {

bool InRange(UINT message, UINT first, UINT last) {
  if (first == 0 && last == 0) return true;
  return message >= first && message <= last;
}

bool ForWindow(HWND message, HWND filter) {
  if (filter == 0) return true;
  Window* target = Find(message);
  Window* f = Find(filter);
  return target != nullptr && f != nullptr && IsSelfOrAncestor(f, target);
}

bool Take(MSG* out, HWND hwnd, UINT first, UINT last, bool remove) {
  System& s = sys();
  PumpPresenter();
  for (;;) {
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
      if (!InRange(it->message, first, last) || !ForWindow(it->hwnd, hwnd)) continue;
      *out = *it;
      if (remove) {
        s.messageTime = it->time;
        s.queue.erase(it);
      }
      return true;
    }
    if (s.quitPosted) {
      *out = MSG{};
      out->message = WM_QUIT;
      out->wParam = static_cast<WPARAM>(s.quitCode);
      if (remove) s.quitPosted = false;
      return true;
    }
    if (!s.input.empty() && s.input.front().type == InputEvent::Type::Text && s.desktop != nullptr) {
      if (TypeText(s.input.front(), &s.textTyped)) {
        s.input.pop_front();
        s.textTyped = 0;
      }
      continue;
    }
    if (!s.input.empty()) {
      InputEvent e = std::move(s.input.front());
      s.input.pop_front();
      TakeInput(e);
      continue;
    }
    if (!InRange(WM_PAINT, first, last)) return false;
    return NextPaint(hwnd, out);
  }
}

}  // namespace

void QueueMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m;
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.pt = sys().mouse;
  m.time = NowTime();
  sys().queue.push_back(m);
}

}  // namespace host::window

namespace host {

using namespace window;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Call(Find(hwnd), message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  EnsureRunning();
  if (hwnd != 0 && Find(hwnd) == nullptr) return FALSE;
  QueueMessage(hwnd, message, wParam, lParam);
  return TRUE;
}

DWORD GetMessageTime() { return sys().messageTime; }

UINT GetDoubleClickTime() { return kDoubleClickTime; }

void PostQuitMessage(int exitCode) {
  EnsureRunning();
  sys().quitPosted = true;
  sys().quitCode = exitCode;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
  EnsureRunning();
  MSG local;
  if (msg == nullptr) msg = &local;
  for (;;) {
    if (Take(msg, hwnd, first, last, true)) return msg->message != WM_QUIT ? TRUE : FALSE;
    if (!WaitForInput()) {
      // Nobody will give input again (the replay ended): the program is
      // asked to end, in every loop it runs.
      *msg = MSG{};
      msg->message = WM_QUIT;
      return FALSE;
    }
  }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  EnsureRunning();
  MSG local;
  if (msg == nullptr) msg = &local;
  bool found = Take(msg, hwnd, first, last, (remove & PM_REMOVE) != 0);
  Flush(false);
  return found ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (msg == nullptr) return FALSE;
  char32_t ch = 0;
  UINT charMessage = WM_CHAR;
  if (msg->message == WM_KEYDOWN) {
    ch = detail::KeyMessageCharacter(msg->lParam);
  } else if (msg->message == WM_SYSKEYDOWN) {
    // Alt with a letter or digit: the character menus use as a mnemonic
    // (the Finnish keyboard's own letters too, as in "V&ärit").
    WORD key = static_cast<WORD>(msg->wParam);
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) ch = key >= 'A' ? key - 'A' + 'a' : key;
    if (key == VK_SPACE) ch = U' ';      // the window's system menu
    if (key == VK_OEM_MINUS) ch = U'-';  // a child's
    if (key == VK_OEM_7) ch = U'ä';
    if (key == VK_OEM_3) ch = U'ö';
    if (key == VK_OEM_6) ch = U'å';
    charMessage = WM_SYSCHAR;
  }
  if (ch == 0) return FALSE;
  MSG m = *msg;
  m.message = charMessage;
  m.wParam = ch;
  m.lParam = msg->lParam & 0xFFFFFFFF;
  // The character comes next, before anything queued after the key.
  sys().queue.push_front(m);
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg == nullptr) return 0;
  Window* w = Find(msg->hwnd);
  if (w == nullptr) return 0;
  if (msg->message != WM_PAINT) return Call(w, msg->message, msg->wParam, msg->lParam);
  Pin pin(w);
  int before = w->beginPaints;
  LRESULT r = Call(w, WM_PAINT, msg->wParam, msg->lParam);
  // A procedure that ignores WM_PAINT would get it forever.
  if (!w->dead && w->beginPaints == before) ValidateRect(msg->hwnd, nullptr);
  return r;
}

}  // namespace host
