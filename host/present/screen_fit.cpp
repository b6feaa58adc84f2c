/*
 * Chooses the zoom and size of the program's screen, finds the pixels that differ from those last
 * shown, and enlarges screen pixels to window pixels. FitScreen settles the zoom first, because
 * sizes the request leaves out are derived from it. Scaler::Reset turns the sizes and zoom into
 * one table of taps per axis, which WindowArea searches and Draw reads, so it has to run again
 * when any of them changes. ChangedParts yields rectangles in screen pixels; WindowArea turns such
 * a rectangle into the window area that Draw takes.
 */
#include "host/present/screen_fit.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace host::present {
namespace {

// A program that names no layout is fitted as the screen it had before
// screens followed the display.
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
constexpr double kZoomStep = 0.25;
constexpr double kWholeShare = 0.8;

bool Whole(double zoom) { return zoom == std::floor(zoom); }

// p and q mixed, weight (0 to 256) of q.
std::uint32_t Mix(std::uint32_t p, std::uint32_t q, unsigned weight) {
  if (weight == 0) return p;
  const unsigned keep = 256 - weight;
  // Red and blue share one multiplication: a channel times at most 256 stays within 16 bits, so
  // blue cannot carry into red. The masks drop the top byte of a blended pixel.
  const std::uint32_t redBlue = (((p & 0xFF00FFu) * keep + (q & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const std::uint32_t green = (((p & 0x00FF00u) * keep + (q & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
  return redBlue | green;
}

}  // namespace

double FitZoom(int usableWidth, int usableHeight, int layoutWidth, int layoutHeight) {
  if (layoutWidth <= 0 || layoutHeight <= 0) {
    layoutWidth = kDefaultWidth;
    layoutHeight = kDefaultHeight;
  }
  const double fits =
      std::min(static_cast<double>(usableWidth) / layoutWidth, static_cast<double>(usableHeight) / layoutHeight);
  double zoom = std::floor(fits / kZoomStep) * kZoomStep;
  // A display too small for the layout still gets the minimum zoom, so the layout may then not
  // fit.
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  const double whole = std::floor(zoom);
  // A fit of 2.3 steps down to 2.25, and 2 is at least 0.8 * 2.25 = 1.8, so the zoom is 2. A fit
  // of 1.6 gives 1.5, which stays, since 1 is below 1.2.
  return whole >= kWholeShare * zoom ? whole : zoom;
}

int ScreenSpan(int windowSpan, double zoom) {
  assert(zoom > 0 && "a zoom is positive");
  // A hair of tolerance: 1920 / 1.75 must not lose a pixel to rounding.
  return std::max(1, static_cast<int>(std::floor(windowSpan / zoom + 1e-9)));
}

ScreenShape FitScreen(const ScreenRequest& request, int usableWidth, int usableHeight) {
  ScreenShape shape;
  const bool known = usableWidth > 0 && usableHeight > 0;
  if (request.zoom > 0) {
    shape.zoom = request.zoom;
  } else if (request.width > 0 || !known) {
    shape.zoom = 1;
  } else {
    shape.zoom = FitZoom(usableWidth, usableHeight, request.layoutWidth, request.layoutHeight);
  }
  // Sizes asked for are taken unclamped; only derived ones are held to the screen limits. With
  // nothing asked and a usable area of 2560x1400, the zoom is 1.75 and the screen 1462x800.
  const auto span = [&](int asked, int usable, int fallback) {
    if (asked > 0) return asked;
    if (!known) return fallback;
    return std::clamp(ScreenSpan(usable, shape.zoom), kMinScreen, kMaxScreen);
  };
  shape.width = span(request.width, usableWidth, kDefaultWidth);
  shape.height = span(request.height, usableHeight, kDefaultHeight);
  return shape;
}

void ChangedParts(const detail::Framebuffer& screen, detail::Framebuffer* shown, const RECT& drawn,
                  std::vector<RECT>* out) {
  assert(shown->width == screen.width && shown->height == screen.height && "the shown copy is the screen's size");
  ChangedParts(screen, shown->pixels.data(), shown->width, drawn, out);
}

void ChangedParts(const detail::Framebuffer& screen, std::uint32_t* shown, int pitch, const RECT& drawn,
                  std::vector<RECT>* out) {
  // Clipping comes before any row is addressed, so a rectangle reaching outside the screen reads
  // no pixel beyond it.
  const int left = std::max<int>(0, drawn.left), right = std::min<int>(screen.width, drawn.right);
  const int top = std::max<int>(0, drawn.top), bottom = std::min<int>(screen.height, drawn.bottom);
  if (left >= right || top >= bottom) return;
  const size_t bytes = static_cast<size_t>(right - left) * 4;
  RECT run{};
  bool open = false;
  const auto close = [&] {
    if (open) out->push_back(run);
    open = false;
  };
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* now = screen.row(y);
    std::uint32_t* was = shown + static_cast<size_t>(y) * pitch;
    if (std::memcmp(now + left, was + left, bytes) == 0) {
      close();
      continue;
    }
    // The rows are known to differ somewhere in this span, so both scans stop without a bounds
    // check.
    int first = left, last = right - 1;
    while (now[first] == was[first]) ++first;
    while (now[last] == was[last]) --last;
    // Pixels outside first to last already match, so this brings the shown row up to date and a
    // repeated call reports nothing for it.
    std::memcpy(was + first, now + first, static_cast<size_t>(last + 1 - first) * 4);
    if (!open) {
      run = RECT{first, y, last + 1, y + 1};
      open = true;
      continue;
    }
    // The run widens to cover each row's changes: columns 10 to 20 followed by 50 to 60 give 10 to
    // 60, unchanged pixels included.
    run.left = std::min<LONG>(run.left, first);
    run.right = std::max<LONG>(run.right, last + 1);
    run.bottom = y + 1;
  }
  // A run that reaches the bottom row has no unchanged row after it to end it.
  close();
}

std::vector<Scaler::Tap> Scaler::Taps(int screenSpan, double zoom, int windowSpan) {
  std::vector<Tap> taps(static_cast<size_t>(std::max(0, windowSpan)));
  const int last = screenSpan - 1;
  if (Whole(zoom)) {
    const int z = static_cast<int>(zoom);
    for (int i = 0; i < windowSpan; ++i) taps[i].first = taps[i].second = std::min(i / z, last);
    return taps;
  }
  // Window pixel i's centre in the picture enlarged k times, and the two
  // enlarged pixels it lies between.
  const int k = static_cast<int>(std::ceil(zoom));
  const int largeLast = screenSpan * k - 1;
  for (int i = 0; i < windowSpan; ++i) {
    // At zoom 1.5, k is 2. Window pixels 0, 1 and 2 get u = 0.17, 1.5 and 2.83: the first lies
    // inside screen pixel 0, the second mixes pixels 0 and 1 with weight 128, the third lies
    // inside pixel 1.
    const double u = std::max(0.0, (i + 0.5) * k / zoom - 0.5);
    const int a = std::min(static_cast<int>(u), largeLast);
    const int b = std::min(a + 1, largeLast);
    Tap& t = taps[i];
    t.first = std::min(a / k, last);
    t.second = std::min(b / k, last);
    t.weight = t.first == t.second ? 0 : static_cast<unsigned>(std::lround((u - a) * 256));
    // A tap that takes nothing from one of its pixels names the other twice, so WindowArea does
    // not count a window pixel for a screen pixel it does not show. Rounding can bring the weight
    // to 256.
    if (t.weight == 0) t.second = t.first;
    if (t.weight >= 256) {
      t.first = t.second;
      t.weight = 0;
    }
  }
  return taps;
}

void Scaler::Reset(int screenWidth, int screenHeight, double zoom, int windowWidth, int windowHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  zoom_ = zoom;
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  // Zero sends Draw down the blending path.
  whole_ = Whole(zoom) ? static_cast<int>(zoom) : 0;
  columns_ = Taps(screenWidth, zoom, windowWidth);
  rows_ = Taps(screenHeight, zoom, windowHeight);
}

bool Scaler::Matches(int screenWidth, int screenHeight, double zoom, int windowWidth, int windowHeight) const {
  return screenWidth == screenWidth_ && screenHeight == screenHeight_ && zoom == zoom_ && windowWidth == windowWidth_ &&
         windowHeight == windowHeight_;
}

RECT Scaler::WindowArea(const RECT& screen) const {
  // Both taps grow with the window coordinate: the window pixels that
  // read a screen span form one run.
  const auto run = [](const std::vector<Tap>& taps, int from, int to, LONG* begin, LONG* end) {
    // The run starts at the first tap whose second pixel reaches the span and ends before the
    // first whose first pixel is past it, so blended edges are included. At zoom 1.5, screen
    // column 1 gives window columns 1 and 2.
    auto first = std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) { return t.second < from; });
    auto last = std::partition_point(first, taps.end(), [&](const Tap& t) { return t.first < to; });
    *begin = static_cast<LONG>(first - taps.begin());
    *end = static_cast<LONG>(last - taps.begin());
  };
  RECT out{};
  run(columns_, screen.left, screen.right, &out.left, &out.right);
  run(rows_, screen.top, screen.bottom, &out.top, &out.bottom);
  if (out.left >= out.right || out.top >= out.bottom) return RECT{};
  return out;
}

void Scaler::Draw(const detail::Framebuffer& screen, const RECT& area, std::uint32_t* out, int pitch,
                  std::uint32_t alpha) const {
  assert(screen.width == screenWidth_ && screen.height == screenHeight_ && "the scaler is set for this screen");
  const int left = std::max<int>(0, area.left), right = std::min<int>(windowWidth_, area.right);
  const int top = std::max<int>(0, area.top), bottom = std::min<int>(windowHeight_, area.bottom);
  if (left >= right || top >= bottom) return;
  const size_t width = static_cast<size_t>(right - left);
  // A straight copy needs consecutive columns and no alpha to add. Past the screen's last column
  // the taps repeat it, so such an area takes the loop below.
  if (whole_ == 1 && alpha == 0 && right <= screenWidth_) {
    for (int y = top; y < bottom; ++y) {
      std::memcpy(out + static_cast<size_t>(y) * pitch + left, screen.row(rows_[y].first) + left, width * 4);
    }
    return;
  }
  if (whole_ != 0) {
    // Each screen row once, then copied to the window rows that repeat it.
    for (int y = top; y < bottom; ++y) {
      std::uint32_t* to = out + static_cast<size_t>(y) * pitch;
      // The first row of the area is always built from the screen, as the row above it was not
      // drawn by this call.
      if (y > top && rows_[y].first == rows_[y - 1].first) {
        std::memcpy(to + left, to - pitch + left, width * 4);
        continue;
      }
      const std::uint32_t* from = screen.row(rows_[y].first);
      for (int x = left; x < right; ++x) to[x] = from[columns_[x].first] | alpha;
    }
    return;
  }
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* to = out + static_cast<size_t>(y) * pitch;
    const Tap& row = rows_[y];
    const std::uint32_t* upper = screen.row(row.first);
    const std::uint32_t* lower = screen.row(row.second);
    for (int x = left; x < right; ++x) {
      const Tap& c = columns_[x];
      const std::uint32_t above = Mix(upper[c.first], upper[c.second], c.weight);
      // With a row weight of 0 the second mix is skipped, since the lower row would add nothing.
      const std::uint32_t below = row.weight == 0 ? above : Mix(lower[c.first], lower[c.second], c.weight);
      to[x] = Mix(above, below, row.weight) | alpha;
    }
  }
}

int Scaler::ScreenX(int windowX) const {
  // The pixel's centre decides: at zoom 1.5, window pixel 1 has its centre at 1.5 and belongs to
  // screen pixel 1, though it is drawn as an even blend of 0 and 1. The inner max keeps the
  // clamp's bounds in order for an empty screen.
  return std::clamp(static_cast<int>(std::floor((windowX + 0.5) / zoom_)), 0, std::max(0, screenWidth_ - 1));
}

int Scaler::ScreenY(int windowY) const {
  return std::clamp(static_cast<int>(std::floor((windowY + 0.5) / zoom_)), 0, std::max(0, screenHeight_ - 1));
}

}  // namespace host::present
