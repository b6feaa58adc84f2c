/*
 * Segments and areas go through SDL's software renderer into a surface in memory. The constructor
 * tries the inverting blend once and keeps the mode to use in invert_, which style() then applies
 * to inverting segments. clear() and the fills in draw() set blend mode and colour themselves, so
 * they reset styled_ to make the next line set both again. Drawing is only queued until finish(),
 * which must therefore run before pixel() reads the surface. sdlInvertMode() repeats the blend
 * test on a small surface of its own, so it needs no canvas.
 */
#include "peers/sdl_canvas.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

namespace {

// ONE_MINUS_DST_COLOR with white: 1 - d in every channel, an inversion,
// if the renderer takes a blend mode of its own.
SDL_BlendMode invertingBlend() {
  // The first three arguments give colour = source * (1 - d) + d * 0, which is 1 - d for a white
  // source. The last three keep the destination's alpha as it is.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// The colour counts only for segments that do not invert, as inverting ones are all drawn in
// white.
bool sameStyle(const Segment& a, const Segment& b) {
  return a.invert == b.invert && (a.invert || a.colour == b.colour);
}

class SdlCanvas : public Canvas {
 public:
  SdlCanvas(int width, int height) {
    // The software renderer's own line routine (Bresenham into the surface)
    // rather than SDL's default of handing it every point of the line.
    SDL_SetHint(SDL_HINT_RENDER_LINE_METHOD, "2");
    // This format stores a pixel in 32 bits with red, green and blue in the same places as
    // 0x00RRGGBB, so pixel() needs no conversion.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_ == nullptr) throw std::runtime_error(SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) throw std::runtime_error(SDL_GetError());
    // A result other than 0 means the renderer refused the blend mode; additive blending then
    // stands in for it.
    invert_ = SDL_SetRenderDrawBlendMode(renderer_, invertingBlend()) == 0 ? invertingBlend() : SDL_BLENDMODE_ADD;
    // The test above may have left the inverting mode set.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  }
  ~SdlCanvas() override {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  void clear(std::uint32_t colour) override {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    setColour(colour);
    SDL_RenderClear(renderer_);
    styled_ = false;
  }

  void drawLines(const std::vector<Segment>& lines) override {
    for (const Segment& s : lines) {
      style(s);
      SDL_RenderDrawLine(renderer_, s.x0, s.y0, s.x1, s.y1);
    }
  }

  void draw(const Drawing& drawing) override {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const Area& a : drawing.fills) {
      setColour(a.colour);
      // right and bottom are exclusive: left 10 and right 30 give a width of 20, columns 10 to 29.
      const SDL_Rect r{a.left, a.top, a.right - a.left, a.bottom - a.top};
      SDL_RenderFillRect(renderer_, &r);
    }
    styled_ = false;
    const std::vector<Segment>& lines = drawing.lines;
    for (std::size_t i = 0; i < lines.size();) {
      style(lines[i]);
      // clear() keeps the vector's capacity, so later runs seldom need to allocate.
      points_.clear();
      points_.push_back(SDL_Point{lines[i].x0, lines[i].y0});
      std::size_t j = i;
      // Collects a chain of touching segments of one style; n segments give n + 1 points, as each
      // shared end is stored once. The chain holds at least segment i, so the outer loop moves on
      // every time.
      for (;;) {
        points_.push_back(SDL_Point{lines[j].x1, lines[j].y1});
        const bool continues = j + 1 < lines.size() && lines[j + 1].x0 == lines[j].x1 &&
                               lines[j + 1].y0 == lines[j].y1 && sameStyle(lines[j + 1], lines[i]);
        if (!continues) break;
        ++j;
      }
      SDL_RenderDrawLines(renderer_, points_.data(), static_cast<int>(points_.size()));
      i = j + 1;
    }
  }

  // The renderer queues its commands; they reach the surface here.
  void finish() override { SDL_RenderFlush(renderer_); }

  std::uint32_t pixel(int x, int y) override {
    // pitch is the length of a row in bytes, padding included, so y must be scaled by it and not
    // by the width.
    const auto* row =
        static_cast<const unsigned char*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t p = 0;
    std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof p);
    return p & 0xFFFFFF;
  }

 private:
  void setColour(std::uint32_t pixel) {
    SDL_SetRenderDrawColor(renderer_, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, 0xFF);
  }

  void style(const Segment& s) {
    if (styled_ && sameStyle(s, last_)) return;
    SDL_SetRenderDrawBlendMode(renderer_, s.invert ? invert_ : SDL_BLENDMODE_NONE);
    // The inverting blend multiplies by the source colour, so only white gives a full 1 - d.
    setColour(s.invert ? 0xFFFFFF : s.colour);
    last_ = s;
    styled_ = true;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_BlendMode invert_ = SDL_BLENDMODE_ADD;
  // Scratch space for draw(), kept between calls to reuse its memory.
  std::vector<SDL_Point> points_;
  Segment last_;
  bool styled_ = false;
};

}  // namespace

std::unique_ptr<Canvas> makeSdlCanvas(int width, int height) { return std::make_unique<SdlCanvas>(width, height); }

std::string sdlInvertMode() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  // A surface or renderer that could not be created counts as having no custom blend.
  const bool custom = renderer != nullptr && SDL_SetRenderDrawBlendMode(renderer, invertingBlend()) == 0;
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (custom) return "custom blend ONE_MINUS_DST_COLOR with white (inverts)";
  return "no custom blend in the software renderer: additive blend with white (reads and writes each pixel, does not "
         "invert)";
}
