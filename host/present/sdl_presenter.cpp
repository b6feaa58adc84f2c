// The screen in a real desktop window, through SDL: a streaming texture
// updated from the rectangles that changed, each pixel shown zoom times;
// the program's pointer shapes; the desktop's clipboard.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "host/present/sdl_translate.h"
#include "host/present/sdl_wait.h"
#include "host/presenter.h"
#include "host/resources.h"

namespace host {
namespace {

constexpr const char* kNoDisplay =
    "No display to show the window on (is DISPLAY set?); run with --headless to run without one.";

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

// With no display named SDL tries its drivers one by one, some of which
// print complaints of their own, and ends on an off-screen one; with only
// an X display named it need not try Wayland.
bool ChooseDriver() {
  if (Named("SDL_VIDEODRIVER")) return true;
  if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) return false;
  if (!Named("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  return true;
}

// Why SDL found no display: with DISPLAY set, it names one that cannot be reached.
std::string NoDisplayReason() {
  if (!Named("DISPLAY") || Named("WAYLAND_DISPLAY") || Named("SDL_VIDEODRIVER")) return kNoDisplay;
  return std::string("The display \"") + std::getenv("DISPLAY") +
         "\" that DISPLAY names cannot be reached; run with --headless to run without one.";
}

bool RealDriver(const char* driver) {
  return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// A picture of the host's cursor format, each pixel zoom times.
SDL_Surface* Surface(const CursorImage& image, int zoom) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, image.width * zoom, image.height * zoom, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t p = image.pixels[(y / zoom) * image.width + x / zoom];
      row[x] = p == CURSOR_TRANSPARENT ? 0 : (0xFF000000u | (p & 0xFFFFFF));
    }
  }
  return s;
}

class SdlPresenter : public Presenter {
 public:
  ~SdlPresenter() override { Close(); }

  bool Open(int width, int height, int zoom, std::string* error) override {
    zoom_ = zoom;
    if (!ChooseDriver()) {
      *error = kNoDisplay;
      return false;
    }
    waiter_.Open();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !RealDriver(SDL_GetCurrentVideoDriver())) {
      waiter_.Close();
      SDL_Quit();
      *error = NoDisplayReason();
      return false;
    }
    started_ = true;
    window_ = SDL_CreateWindow("VEKTRA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * zoom, height * zoom,
                               SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (window_ != nullptr && renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr || !MakeTexture(width, height)) {
      *error = std::string("Cannot open the window: ") + SDL_GetError();
      Close();
      return false;
    }
    SDL_StartTextInput();
    waiter_.Watch(window_, sdl::kLargestScreen * zoom);
    return true;
  }

  void Present(const detail::Framebuffer& screen, const std::vector<RECT>& changed) override {
    if (renderer_ == nullptr) return;
    if (screen.width != textureWidth_ || screen.height != textureHeight_) {
      if (!MakeTexture(screen.width, screen.height)) return;
      Update(screen, {RECT{0, 0, screen.width, screen.height}});
    } else {
      Update(screen, changed);
    }
    Show();
  }

  bool Poll(InputEvent* out) override {
    SDL_Event e;
    while (pending_.empty() && SDL_PollEvent(&e)) Handle(e);
    return Take(out);
  }

  // False once a signal has asked the program to end: every message loop
  // then ends as when input runs out.
  bool Wait(InputEvent* out) override {
    for (;;) {
      if (Poll(out)) return true;
      if (waiter_.EndRequested()) return false;
      // What SDL has read from the display but not yet turned into events
      // would not wake the wait.
      SDL_PumpEvents();
      if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) continue;
      waiter_.Wait();
    }
  }

  bool EndRequested() override { return waiter_.EndRequested(); }

  void SetCursor(const CursorImage& image) override {
    if (image.width <= 0 || image.height <= 0 || image.pixels == nullptr) {
      SDL_ShowCursor(SDL_DISABLE);
      return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    auto it = cursors_.find(image.serial);
    if (it == cursors_.end()) {
      SDL_Surface* s = Surface(image, zoom_);
      SDL_Cursor* c = s != nullptr ? SDL_CreateColorCursor(s, image.hotX * zoom_, image.hotY * zoom_) : nullptr;
      SDL_FreeSurface(s);
      if (c == nullptr) return;
      it = cursors_.emplace(image.serial, c).first;
    }
    SDL_SetCursor(it->second);
  }

  void ForgetCursor(std::uint64_t serial) override {
    auto it = cursors_.find(serial);
    if (it == cursors_.end()) return;
    SDL_FreeCursor(it->second);
    cursors_.erase(it);
  }

  void SetIcon(const CursorImage& icon) override {
    if (window_ == nullptr || icon.width <= 0 || icon.height <= 0) return;
    SDL_Surface* s = Surface(icon, 1);
    if (s == nullptr) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }

  void Beep() override { tone_.Play(); }

  std::string ClipboardText() override {
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    SDL_free(text);
    return out;
  }

  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

 private:
  bool MakeTexture(int width, int height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    textureWidth_ = texture_ != nullptr ? width : 0;
    textureHeight_ = texture_ != nullptr ? height : 0;
    return texture_ != nullptr;
  }

  void Update(const detail::Framebuffer& screen, const std::vector<RECT>& changed) {
    for (const RECT& r : changed) {
      SDL_Rect area{r.left, r.top, r.right - r.left, r.bottom - r.top};
      if (area.w <= 0 || area.h <= 0) continue;
      const std::uint32_t* first = screen.pixels.data() + static_cast<size_t>(r.top) * screen.width + r.left;
      SDL_UpdateTexture(texture_, &area, first, screen.width * 4);
    }
  }

  void Show() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void Handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
      if (texture_ != nullptr) Show();
      return;
    }
    sdl::TranslateEvent(e, zoom_, &pending_);
  }

  bool Take(InputEvent* out) {
    if (pending_.empty()) return false;
    *out = std::move(pending_.front());
    pending_.pop_front();
    return true;
  }

  void Close() {
    waiter_.Close();
    tone_.Close();
    for (const auto& [serial, c] : cursors_) SDL_FreeCursor(c);
    cursors_.clear();
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (started_) SDL_Quit();
    started_ = false;
  }

  int zoom_ = 1;
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  std::deque<InputEvent> pending_;
  std::map<std::uint64_t, SDL_Cursor*> cursors_;
  sdl::Tone tone_;
  sdl::Waiter waiter_;
};

}  // namespace

std::unique_ptr<Presenter> CreateSdlPresenter() { return std::make_unique<SdlPresenter>(); }

}  // namespace host
