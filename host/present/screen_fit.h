// How large the program's screen is on a display, and how its pixels are
// enlarged to the window's: the pure arithmetic of the real window, shared
// by its presenter and the tests.
#pragma once

#include <cstdint>
#include <vector>

#include "host/detail/framebuffer.h"
#include "host/presenter.h"
#include "host/types.h"

namespace host::present {

inline constexpr int kMinScreen = 64;
inline constexpr int kMaxScreen = 8192;
inline constexpr double kMinZoom = 1;
inline constexpr double kMaxZoom = 8;

// The largest multiple of 0.25 at which the layout fits in the usable area
// (at least 1), or the whole number below it when that is at least 80 % of
// it: whole zooms are exact, fractional ones slightly soft.
double FitZoom(int usableWidth, int usableHeight, int layoutWidth, int layoutHeight);

// The screen a real window opens with on a display whose usable area is
// given: what the request names, the rest fitted to the area.
ScreenShape FitScreen(const ScreenRequest& request, int usableWidth, int usableHeight);

// The screen's size in a window of the given size at a zoom.
int ScreenSpan(int windowSpan, double zoom);

// What really changed inside a rectangle the window system drew in, against
// the screen as last shown: one rectangle for each run of changed rows,
// as wide as their changes. The window system knows only which windows
// drew (a rubber band drawn through a window's DC marks the whole window);
// the display then gets just the pixels that differ. shown takes them over.
void ChangedParts(const detail::Framebuffer& screen, detail::Framebuffer* shown, const RECT& drawn,
                  std::vector<RECT>* out);
// The same against pixels laid out as the screen's but pitch pixels a row
// (at zoom 1, the window's own surface).
void ChangedParts(const detail::Framebuffer& screen, std::uint32_t* shown, int pitch, const RECT& drawn,
                  std::vector<RECT>* out);

// Shows a screen in a larger window. At a whole zoom every program pixel
// is an exact square block. At a fractional one the screen is enlarged by
// the next whole number with nearest pixels and then reduced to the window
// with linear filtering ("sharp bilinear"), so that only the edges between
// program pixels are blended. The image starts at the window's corner;
// columns and rows past the screen's last repeat it.
class Scaler {
 public:
  void Reset(int screenWidth, int screenHeight, double zoom, int windowWidth, int windowHeight);
  bool Matches(int screenWidth, int screenHeight, double zoom, int windowWidth, int windowHeight) const;

  // The window's pixels that show something of a screen rectangle.
  RECT WindowArea(const RECT& screen) const;
  // Draws a window area (from WindowArea) from the screen into out, a
  // window-sized picture of 0x00RRGGBB pixels whose rows are pitch
  // pixels apart; alpha is or-ed into every pixel written.
  void Draw(const detail::Framebuffer& screen, const RECT& area, std::uint32_t* out, int pitch,
            std::uint32_t alpha) const;

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }

  // The program pixel under a window pixel (clamped to the screen).
  int ScreenX(int windowX) const;
  int ScreenY(int windowY) const;

 private:
  // For each window column (or row): the two screen pixels it mixes and
  // the weight of the second, 0 to 256.
  struct Tap {
    int first = 0, second = 0;
    unsigned weight = 0;
  };
  static std::vector<Tap> Taps(int screenSpan, double zoom, int windowSpan);

  int screenWidth_ = 0, screenHeight_ = 0;
  int windowWidth_ = 0, windowHeight_ = 0;
  double zoom_ = 1;
  int whole_ = 1;  // the zoom when it is a whole number, else 0
  std::vector<Tap> columns_, rows_;
};

}  // namespace host::present
