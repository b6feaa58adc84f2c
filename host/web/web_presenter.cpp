// The screen in a browser page: the changed rectangles drawn into the
// page's canvas, the page's input as the host's, the program's pointer
// shapes as the canvas's cursor, and the page's sound and clipboard.
//
// The program's message loops block in GetMessage, nested ones too. The
// build lets a wait hand the browser its turn and come back where it left
// off once input has come, so the loops stay as they are.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "host/presenter.h"
#include "host/resources.h"
#include "host/web/page.h"
#include "host/web/web_input.h"

namespace host {
namespace {

// 0x00RRGGBB to the bytes R, G, B, A in memory.
std::uint32_t Rgba(std::uint32_t pixel) {
  return 0xFF000000u | ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

std::vector<std::uint32_t> CursorPixels(const CursorImage& image) {
  std::vector<std::uint32_t> out(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < out.size(); ++i) {
    const std::uint32_t p = image.pixels[i];
    out[i] = p == CURSOR_TRANSPARENT ? 0 : Rgba(p);
  }
  return out;
}

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

const std::uint8_t* Bytes(const std::vector<std::uint32_t>& pixels) {
  return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

class WebPresenter : public Presenter {
 public:
  ~WebPresenter() override {
    if (open_) vektra_web_close();
  }

  // The page's canvas fits the screen to its place itself once it is open.
  bool Open(const ScreenRequest& request, ScreenShape* opened, std::string* error) override {
    opened->width = request.width > 0 ? request.width : 1024;
    opened->height = request.height > 0 ? request.height : 768;
    opened->zoom = request.zoom > 0 ? request.zoom : 1;
    if (!vektra_web_open(opened->width, opened->height, opened->zoom)) {
      *error = "The page has no canvas to show the screen in.";
      return false;
    }
    open_ = true;
    return true;
  }

  void Present(const detail::Framebuffer& screen, const std::vector<RECT>& changed) override {
    if (screen.width != shownWidth_ || screen.height != shownHeight_) {
      // A canvas of a new size starts empty: all of it is drawn.
      shownWidth_ = screen.width;
      shownHeight_ = screen.height;
      mirror_.assign(static_cast<size_t>(screen.width) * screen.height, 0);
      Show(screen, RECT{0, 0, screen.width, screen.height});
      return;
    }
    // The host lists a window as often as it drew into it: each area is
    // drawn into the canvas once, and none that a larger one holds.
    for (size_t i = 0; i < changed.size(); ++i) {
      const auto it = changed.begin() + static_cast<std::ptrdiff_t>(i);
      const auto within = [&](const RECT& outer) { return Contains(outer, changed[i]); };
      const auto strictlyWithin = [&](const RECT& outer) { return within(outer) && !(outer == changed[i]); };
      if (std::any_of(changed.begin(), it, within) || std::any_of(it + 1, changed.end(), strictlyWithin)) continue;
      Show(screen, changed[i]);
    }
  }

  bool Poll(InputEvent* out) override {
    web::PageEvent e{};
    while (pending_.empty() && vektra_web_take_event(&e)) {
      web::TranslatePageEvent(e, &pending_);
      e = web::PageEvent{};
    }
    if (pending_.empty()) return false;
    *out = std::move(pending_.front());
    pending_.pop_front();
    return true;
  }

  // The page never stops giving input: the program ends by its own choice.
  bool Wait(InputEvent* out) override {
    while (!Poll(out)) vektra_web_wait();
    return true;
  }

  void SetCursor(const CursorImage& image) override {
    if (image.width <= 0 || image.height <= 0 || image.pixels == nullptr) {
      shownCursor_ = 0;
      vektra_web_hide_cursor();
      return;
    }
    // Every mouse move sets the cursor again.
    if (image.serial == shownCursor_) return;
    shownCursor_ = image.serial;
    const std::vector<std::uint32_t> pixels = CursorPixels(image);
    vektra_web_set_cursor(static_cast<double>(image.serial), Bytes(pixels), image.width, image.height, image.hotX,
                          image.hotY);
  }

  void ForgetCursor(std::uint64_t serial) override {
    if (serial == shownCursor_) shownCursor_ = 0;
    vektra_web_forget_cursor(static_cast<double>(serial));
  }

  void SetIcon(const CursorImage& icon) override {
    if (icon.width <= 0 || icon.height <= 0 || icon.pixels == nullptr) return;
    const std::vector<std::uint32_t> pixels = CursorPixels(icon);
    vektra_web_set_icon(Bytes(pixels), icon.width, icon.height);
  }

  void Beep() override { vektra_web_beep(); }

  std::string ClipboardText() override {
    // One more byte for the end mark the page writes.
    std::vector<char> buffer(static_cast<size_t>(vektra_web_clipboard_size()) + 1);
    vektra_web_clipboard_copy(buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data());
  }

  void SetClipboardText(const std::string& text) override { vektra_web_set_clipboard(text.c_str()); }

 private:
  void Show(const detail::Framebuffer& screen, RECT r) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, screen.width);
    r.bottom = std::min(r.bottom, screen.height);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    // The page keeps one picture over the mirror and copies only the area
    // into the canvas: no picture is made for each area.
    for (int y = r.top; y < r.bottom; ++y) {
      const std::uint32_t* from = screen.row(y) + r.left;
      std::uint32_t* to = mirror_.data() + static_cast<size_t>(y) * screen.width + r.left;
      for (int x = 0; x < width; ++x) to[x] = Rgba(from[x]);
    }
    vektra_web_present(Bytes(mirror_), r.left, r.top, width, height, screen.width, screen.height);
  }

  bool open_ = false;
  std::uint64_t shownCursor_ = 0;
  int shownWidth_ = 0;
  int shownHeight_ = 0;
  std::vector<std::uint32_t> mirror_;  // the screen as the canvas's RGBA bytes
  std::deque<InputEvent> pending_;
};

}  // namespace

std::unique_ptr<Presenter> CreateWebPresenter() { return std::make_unique<WebPresenter>(); }

}  // namespace host
