// The screen in a real desktop window, through SDL: the rectangles that
// changed, enlarged by the zoom, copied into the window's own surface and
// only those shown; the program's pointer shapes; the desktop's clipboard.
//
// The window surface is SDL's plain copy to the display (shared memory on
// X). A renderer would clear, copy and present the whole screen on every
// present, which on a display without a GPU runs through a software
// rasteriser many times slower, and with far more memory.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "host/present/screen_fit.h"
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

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

class SdlPresenter : public Presenter {
 public:
  ~SdlPresenter() override { Close(); }

  bool Open(const ScreenRequest& request, ScreenShape* opened, std::string* error) override {
    if (!ChooseDriver()) {
      *error = kNoDisplay;
      return false;
    }
    // SDL would otherwise open a hidden OpenGL window first to decide how
    // to show the window surface.
    if (!Named("SDL_FRAMEBUFFER_ACCELERATION")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    waiter_.Open();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !RealDriver(SDL_GetCurrentVideoDriver())) {
      waiter_.Close();
      SDL_Quit();
      *error = NoDisplayReason();
      return false;
    }
    started_ = true;
    // A screen of a given size needs nothing of the display's (asking
    // costs a round trip to it).
    SDL_Rect usable{0, 0, 0, 0};
    const bool sized = request.width > 0 && request.height > 0;
    if (!sized && SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    ScreenShape shape = present::FitScreen(request, usable.w, usable.h);
    zoom_ = shape.zoom;
    // A screen that follows the display fills its usable area.
    const bool follows = request.width <= 0 && usable.w > 0;
    const int width = follows ? usable.w : static_cast<int>(std::lround(shape.width * zoom_));
    const int height = follows ? usable.h : static_cast<int>(std::lround(shape.height * zoom_));
    const int x = follows ? usable.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = follows ? usable.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    // Maximized, a desktop's window manager fits the window and its frame
    // into the usable area; with none, the window is that area already.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (follows ? SDL_WINDOW_MAXIMIZED : 0);
    window_ = SDL_CreateWindow("VEKTRA", x, y, width, height, flags);
    if (window_ == nullptr || !TakeSurface()) {
      *error = std::string("Cannot open the window: ") + SDL_GetError();
      Close();
      return false;
    }
    // A desktop may give the window less than the usable area.
    if (follows) {
      shape.width = std::clamp(present::ScreenSpan(surface_->w, zoom_), present::kMinScreen, present::kMaxScreen);
      shape.height = std::clamp(present::ScreenSpan(surface_->h, zoom_), present::kMinScreen, present::kMaxScreen);
    }
    scaler_.Reset(shape.width, shape.height, zoom_, surface_->w, surface_->h);
    SDL_StartTextInput();
    // The window stays within what the largest screen shows.
    waiter_.Watch(window_, static_cast<int>(std::lround(present::kMaxScreen * zoom_)));
    *opened = shape;
    return true;
  }

  void Present(const detail::Framebuffer& screen, const std::vector<RECT>& changed) override {
    if (window_ == nullptr) return;
    shown_ = &screen;
    if (surface_ == nullptr && !TakeSurface()) return;
    if (fresh_ || !scaler_.Matches(screen.width, screen.height, zoom_, surface_->w, surface_->h) ||
        (!InPlace() && (shownCopy_.width != screen.width || shownCopy_.height != screen.height))) {
      scaler_.Reset(screen.width, screen.height, zoom_, surface_->w, surface_->h);
      ShowAll(screen);
      return;
    }
    areas_.clear();
    // The host lists a window as often as it drew into it: each area is
    // copied once.
    for (size_t i = 0; i < changed.size(); ++i) {
      const auto within = [&](const RECT& outer) { return Contains(outer, changed[i]); };
      if (std::any_of(changed.begin(), changed.begin() + static_cast<std::ptrdiff_t>(i), within)) continue;
      if (std::any_of(changed.begin() + static_cast<std::ptrdiff_t>(i) + 1, changed.end(),
                      [&](const RECT& outer) { return Contains(outer, changed[i]) && !(outer == changed[i]); })) {
        continue;
      }
      parts_.clear();
      if (InPlace()) {
        // Finding what changed has copied it into the window already.
        const bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
        present::ChangedParts(screen, static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, changed[i],
                              &parts_);
        if (locked) SDL_UnlockSurface(surface_);
        for (const RECT& p : parts_) areas_.push_back(SDL_Rect{p.left, p.top, p.right - p.left, p.bottom - p.top});
        continue;
      }
      present::ChangedParts(screen, &shownCopy_, changed[i], &parts_);
      for (const RECT& part : parts_) {
        const RECT area = scaler_.WindowArea(part);
        if (area.right <= area.left || area.bottom <= area.top) continue;
        Draw(screen, area);
        areas_.push_back(SDL_Rect{area.left, area.top, area.right - area.left, area.bottom - area.top});
      }
    }
    if (areas_.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, areas_.data(), static_cast<int>(areas_.size()));
  }

  // Asking the display for input costs system calls, and a program that
  // pumps messages while it draws asks far more often than input comes:
  // the display is asked at most once a millisecond, and what SDL has read
  // already is taken at once. A wait always asks.
  bool Poll(InputEvent* out) override {
    const Uint64 now = SDL_GetTicks64();
    if (now != lastPump_) SDL_PumpEvents();
    lastPump_ = now;
    SDL_Event e;
    while (pending_.empty() && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(e);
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
      wanted_ = CursorImage();
      SDL_ShowCursor(SDL_DISABLE);
      return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    // Making a pointer shape costs round trips to the display; until the
    // pointer first comes over the window the shape is only noted (at the
    // start it is not over it, or its arrival is on its way).
    if (!pointerCame_) {
      wanted_ = image;
      wantedPixels_.assign(image.pixels, image.pixels + static_cast<size_t>(image.width) * image.height);
      wanted_.pixels = wantedPixels_.data();
      return;
    }
    auto it = cursors_.find(image.serial);
    if (it == cursors_.end()) {
      // Pointer shapes stay sharp: the nearest whole zoom.
      const int zoom = std::max(1, static_cast<int>(std::lround(zoom_)));
      SDL_Surface* s = Surface(image, zoom);
      SDL_Cursor* c = s != nullptr ? SDL_CreateColorCursor(s, image.hotX * zoom, image.hotY * zoom) : nullptr;
      SDL_FreeSurface(s);
      if (c == nullptr) return;
      it = cursors_.emplace(image.serial, c).first;
    }
    SDL_SetCursor(it->second);
  }

  void ForgetCursor(std::uint64_t serial) override {
    if (wanted_.serial == serial) wanted_ = CursorImage();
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
  // The window's surface, valid until the window's size changes. Pixels in
  // another layout than the screen's are drawn into a picture of our own
  // first and converted.
  bool TakeSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr) return false;
    fresh_ = true;
    const Uint32 format = surface_->format->format;
    direct_ = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    alpha_ = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0;
    staging_.clear();
    if (!direct_) staging_.resize(static_cast<size_t>(surface_->w) * surface_->h);
    return true;
  }

  void Draw(const detail::Framebuffer& screen, const RECT& area) {
    const bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
    if (direct_) {
      scaler_.Draw(screen, area, static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, alpha_);
    } else {
      scaler_.Draw(screen, area, staging_.data(), surface_->w, 0);
      const size_t first = static_cast<size_t>(area.top) * surface_->w + area.left;
      auto* to = static_cast<Uint8*>(surface_->pixels) + static_cast<size_t>(area.top) * surface_->pitch +
                 static_cast<size_t>(area.left) * surface_->format->BytesPerPixel;
      SDL_ConvertPixels(area.right - area.left, area.bottom - area.top, SDL_PIXELFORMAT_RGB888, staging_.data() + first,
                        surface_->w * 4, surface_->format->format, to, surface_->pitch);
    }
    if (locked) SDL_UnlockSurface(surface_);
  }

  // At zoom 1 in the screen's own pixel layout the window's surface holds
  // the screen as shown, and no copy of it is kept.
  bool InPlace() const {
    return zoom_ == 1 && direct_ && alpha_ == 0 && surface_->w == scaler_.ScreenWidth() &&
           surface_->h == scaler_.ScreenHeight();
  }

  // A new surface shows nothing yet: all of the screen is copied, with no
  // comparing first.
  void ShowAll(const detail::Framebuffer& screen) {
    fresh_ = false;
    if (InPlace()) {
      shownCopy_ = detail::Framebuffer();
    } else {
      shownCopy_ = screen;
    }
    Draw(screen, RECT{0, 0, surface_->w, surface_->h});
    SDL_UpdateWindowSurface(window_);
  }

  void Handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
      if (surface_ != nullptr && shown_ != nullptr) SDL_UpdateWindowSurface(window_);
      return;
    }
    if (!pointerCame_ && (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN ||
                          (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_ENTER))) {
      pointerCame_ = true;
      if (wanted_.pixels != nullptr) SetCursor(wanted_);
      wanted_ = CursorImage();
      wantedPixels_.clear();
    }
    const size_t before = pending_.size();
    sdl::TranslateEvent(e, 1, &pending_);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized();
    for (size_t i = before; i < pending_.size(); ++i) ToScreen(&pending_[i]);
  }

  // The old surface is gone with the old size. A screen that keeps its
  // size is not presented again by the host: it is shown here.
  void Resized() {
    surface_ = nullptr;
    if (!TakeSurface() || shown_ == nullptr) return;
    const int width = present::ScreenSpan(surface_->w, zoom_);
    const int height = present::ScreenSpan(surface_->h, zoom_);
    if (width != shown_->width || height != shown_->height) return;
    scaler_.Reset(shown_->width, shown_->height, zoom_, surface_->w, surface_->h);
    ShowAll(*shown_);
  }

  // Window pixels to program pixels.
  void ToScreen(InputEvent* e) const {
    switch (e->type) {
      case InputEvent::Type::MouseMove:
      case InputEvent::Type::MouseDown:
      case InputEvent::Type::MouseUp:
      case InputEvent::Type::Wheel:
        e->x = scaler_.ScreenX(e->x);
        e->y = scaler_.ScreenY(e->y);
        return;
      case InputEvent::Type::Resize:
        e->width = present::ScreenSpan(e->width, zoom_);
        e->height = present::ScreenSpan(e->height, zoom_);
        return;
      case InputEvent::Type::KeyDown:
      case InputEvent::Type::KeyUp:
      case InputEvent::Type::Text:
      case InputEvent::Type::CloseScreen: return;
    }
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
    // The surface belongs to the window.
    surface_ = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    shown_ = nullptr;
    if (started_) SDL_Quit();
    started_ = false;
  }

  double zoom_ = 1;
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  bool fresh_ = false;  // the surface shows nothing of the screen yet
  Uint64 lastPump_ = 0;
  bool direct_ = true;
  std::uint32_t alpha_ = 0;
  std::vector<std::uint32_t> staging_;
  present::Scaler scaler_;
  const detail::Framebuffer* shown_ = nullptr;  // the host's screen, which outlives the presenter
  detail::Framebuffer shownCopy_;               // the screen as the window shows it
  std::vector<RECT> parts_;
  std::vector<SDL_Rect> areas_;
  std::deque<InputEvent> pending_;
  std::map<std::uint64_t, SDL_Cursor*> cursors_;
  bool pointerCame_ = false;  // the pointer has been over the window
  CursorImage wanted_;        // the shape to show once it is
  std::vector<std::uint32_t> wantedPixels_;
  sdl::Tone tone_;
  sdl::Waiter waiter_;
};

}  // namespace

}  // namespace host

// The module's one entry (host/present/window_module.cpp loads it).
extern "C" __attribute__((visibility("default"))) host::Presenter* vektra_create_sdl_presenter() {
  return new host::SdlPresenter();
}
