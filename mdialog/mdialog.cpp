// The message maps at work: the dispatcher sorts a message into its kind,
// cracks the key, code and control window out of its parameters, and walks
// a map in table order until an entry answers something other than
// MD_CONTINUE; the exported procedures convert what it answers.
#include "mdialog/mdialog.h"

#include <cassert>

#include "host/messages.h"
#include "mdialog/platform.h"

namespace {

enum class Kind { Command, Scroll, Plain };

// Messages whose wParam is the key and whose lParam carries a control
// window in its low word and a code in its high word.
constexpr host::UINT commandLike[] = {host::WM_ACTIVATE,   host::WM_CHARTOITEM, host::WM_VKEYTOITEM,   host::WM_COMMAND,
                                      host::WM_MENUSELECT, host::WM_MENUCHAR,   host::WM_PARENTNOTIFY, 0};

constexpr std::uint32_t ANY_CODE = MD_ANY;

struct Dispatch {
  Kind kind = Kind::Plain;
  std::uint16_t key = 0;
  std::int32_t listValue = 0;
  std::uint32_t code = 0;
  host::HWND control = 0;
  MDialogPaintEnd paintEnd = nullptr;
  host::HWND hwnd = 0;
  host::UINT message = 0;
  host::WPARAM wParam = 0;
  host::LPARAM lParam = 0;
};

bool isCommandLike(host::UINT message) {
  for (const host::UINT* m = commandLike; *m != 0; ++m) {
    if (*m == message) return true;
  }
  return false;
}

bool isScroll(host::UINT message) { return message == host::WM_HSCROLL || message == host::WM_VSCROLL; }

Kind kindOf(host::UINT message) {
  if (isCommandLike(message)) return Kind::Command;
  if (isScroll(message)) return Kind::Scroll;
  return Kind::Plain;
}

void crack(Dispatch& d) {
  d.kind = kindOf(d.message);
  if (d.kind == Kind::Command) {
    d.key = static_cast<std::uint16_t>(d.wParam & 0xFFFF);
    d.code = host::HIWORD(d.lParam);
    d.control = host::LOWORD(d.lParam);
    return;
  }
  if (d.kind == Kind::Scroll) {
    host::HWND bar = host::HIWORD(d.lParam);
    int id = bar != 0 ? mdialog::platform().GetDlgCtrlID(bar) : 0;
    if (id == 0) id = d.message == host::WM_HSCROLL ? 0 : 1;
    d.key = static_cast<std::uint16_t>(id);
    d.code = static_cast<std::uint16_t>(d.wParam & 0xFFFF);
    d.control = bar != 0 ? bar : d.hwnd;
    return;
  }
  d.key = static_cast<std::uint16_t>(d.wParam & 0xFFFF);
  d.code = static_cast<std::uint32_t>(d.lParam);
  d.control = 0;
}

bool messageMatches(const MDialogEntry& e, host::UINT message) {
  if (e.message == message || e.message == MD_ANY) return true;
  return e.message == MD_SCROLL && isScroll(message);
}

// Finds the key in an id list; the first record with the key gives the value.
bool inList(const MDialogIdList* list, std::uint16_t key, std::int32_t* value) {
  assert(list && "an MD_LIST entry needs its id list in lo");
  for (const MDialogIdList* r = list; r->id != MD_ANY; ++r) {
    if (r->id != key) continue;
    *value = r->value == MD_PARAM_ID ? static_cast<std::int32_t>(key) : r->value;
    return true;
  }
  return false;
}

bool idMatches(const MDialogEntry& e, Dispatch& d) {
  if (e.id == d.key || e.id == MD_ANY) return true;
  if (e.id == MD_RANGE) {
    std::int32_t key = d.key;
    return e.lo.value <= key && key <= e.hi;
  }
  if (e.id == MD_LIST) return inList(e.lo.list, d.key, &d.listValue);
  return false;
}

bool codeMatches(const MDialogEntry& e, const Dispatch& d) { return e.code == d.code || e.code == ANY_CODE; }

// A scroll-bar control, or the window's own vertical or horizontal bar.
int scrollBarOf(const Dispatch& d) {
  if (host::HIWORD(d.lParam) != 0) return host::SB_CTL;
  return d.message == host::WM_VSCROLL ? host::SB_VERT : host::SB_HORZ;
}

std::int32_t paramOf(const MDialogEntry& e, const Dispatch& d) {
  if (e.param == MD_PARAM_ID) return d.key;
  if (e.param == MD_PARAM_LISTVALUE) return d.listValue;
  return e.param;
}

MDialogContext contextFor(const MDialogEntry& e, const Dispatch& d) {
  MDialogContext c;
  c.hwnd = d.hwnd;
  c.message = d.message;
  c.wParam = d.wParam;
  c.lParam = d.lParam;
  if (d.kind != Kind::Plain) {
    c.id = d.key;
    c.code = static_cast<std::uint16_t>(d.code & 0xFFFF);
    c.control = d.control;
  }
  if (d.kind == Kind::Scroll) {
    c.scrollBar = static_cast<std::int16_t>(scrollBarOf(d));
    c.scrollPos = static_cast<std::int16_t>(mdialog::platform().GetScrollPos(c.control, c.scrollBar));
  }
  c.hdc = 0;
  c.param = paramOf(e, d);
  return c;
}

host::HDC takeDC(const Dispatch& d, host::PAINTSTRUCT* ps) {
  if (d.message == host::WM_PAINT) return mdialog::platform().BeginPaint(d.hwnd, ps);
  return mdialog::platform().GetDC(d.hwnd);
}

// A paint-ending routine of the caller's own also hears once, with no paint
// structure, that the entry is done.
void giveBackDC(const Dispatch& d, host::HDC dc, const host::PAINTSTRUCT* ps) {
  if (d.message == host::WM_PAINT) {
    d.paintEnd(d.hwnd, ps);
  } else {
    mdialog::platform().ReleaseDC(d.hwnd, dc);
  }
  if (d.paintEnd != mdialog::platform().EndPaint) d.paintEnd(d.hwnd, nullptr);
}

std::int32_t callEntry(const MDialogEntry& e, const Dispatch& d) {
  std::int32_t result = MD_NOT_HANDLED;
  MDialogContext c = contextFor(e, d);
  host::PAINTSTRUCT ps;
  if (e.needsDC) {
    c.hdc = takeDC(d, &ps);
    if (c.hdc == 0) return MD_NOT_HANDLED;
  }
  if (e.hooks && e.hooks->pre && e.hooks->pre(&c) != 0) {
    if (e.needsDC) giveBackDC(d, c.hdc, &ps);
    return MD_VETOED;
  }
  if (e.handler.handler) result = e.handler.handler(&c);
  if (e.needsDC) giveBackDC(d, c.hdc, &ps);
  if (e.hooks && e.hooks->post) e.hooks->post(&c);
  return result;
}

std::int32_t walk(const MDialogEntry* map, Dispatch& d) {
  assert(map && "a message map is needed");
  for (const MDialogEntry* e = map; e->message != 0; ++e) {
    if (messageMatches(*e, d.message) && idMatches(*e, d) && codeMatches(*e, d)) {
      std::int32_t result = callEntry(*e, d);
      if (result != MD_CONTINUE) return result;
    }
    if (e->message == MD_SUBMAP && e->handler.submap) {
      std::int32_t result = walk(e->handler.submap, d);
      if (result != MD_CONTINUE) return result;
    }
  }
  return MD_CONTINUE;
}

}  // namespace

std::int32_t MDialogDispatch(const MDialogEntry* map, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                             host::LPARAM lParam, MDialogPaintEnd paintEnd) {
  Dispatch d;
  d.hwnd = hwnd;
  d.message = message;
  d.wParam = wParam;
  d.lParam = lParam;
  d.paintEnd = paintEnd ? paintEnd : mdialog::platform().EndPaint;
  crack(d);
  d.listValue = d.key;
  std::int32_t result = walk(map, d);
  return result == MD_CONTINUE ? MD_NOT_HANDLED : result;
}

// The status conversions of the exported procedures: dialogs answer TRUE or
// FALSE, windows answer a message result or the platform's default.
host::BOOL MDialogDialogResult(std::int32_t status) { return status == MD_NOT_HANDLED ? host::FALSE : host::TRUE; }

host::LRESULT MDialogWindowResult(std::int32_t status, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                                  host::LPARAM lParam) {
  if (status == MD_NOT_HANDLED) return mdialog::platform().DefWindowProc(hwnd, message, wParam, lParam);
  return status;
}

host::BOOL MDialogDialogProc(const MDialogEntry* map, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                             host::LPARAM lParam) {
  return MDialogDialogResult(MDialogDispatch(map, hwnd, message, wParam, lParam, mdialog::platform().EndPaint));
}

host::LRESULT MDialogWindowProc(const MDialogEntry* map, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                                host::LPARAM lParam) {
  std::int32_t status = MDialogDispatch(map, hwnd, message, wParam, lParam, mdialog::platform().EndPaint);
  return MDialogWindowResult(status, hwnd, message, wParam, lParam);
}
