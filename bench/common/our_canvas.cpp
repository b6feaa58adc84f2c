/*
 * Draws segments and areas with the host's graphics calls into a bitmap selected in a memory DC.
 * Both drawing methods call style before each segment, and it touches the DC only where the mode
 * or the pen has to change. For that, rop_ and penColour_ must agree with what the DC holds. Pens
 * are made once per colour and kept until the destructor.
 */
#include <map>
#include <stdexcept>

#include "common/canvas.h"
#include "host/gdi.h"

namespace {

// A pixel has red above green and blue, so 0xFF8000 becomes RGB(255, 128, 0); pixel() turns it
// back.
host::COLORREF colourRef(std::uint32_t pixel) {
  return host::RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

class OurCanvas : public Canvas {
 public:
  OurCanvas(int width, int height) : width_(width), height_(height) {
    dc_ = host::CreateCompatibleDC(0);
    bitmap_ = host::CreateCompatibleBitmap(dc_, width, height);
    if (dc_ == 0 || bitmap_ == 0) throw std::runtime_error("no memory DC or bitmap");
    oldBitmap_ = host::SelectObject(dc_, bitmap_);
    // The white pen makes the starting value of penColour_ true.
    oldPen_ = host::SelectObject(dc_, host::GetStockObject(host::WHITE_PEN));
  }
  ~OurCanvas() override {
    // The old pen and bitmap go back first, since an object should not be deleted while a DC has
    // it selected.
    host::SelectObject(dc_, oldPen_);
    host::SelectObject(dc_, oldBitmap_);
    for (const auto& [colour, pen] : pens_) host::DeleteObject(pen);
    host::DeleteObject(bitmap_);
    host::DeleteDC(dc_);
  }

  void clear(std::uint32_t colour) override {
    const host::HBRUSH brush = host::CreateSolidBrush(colourRef(colour));
    const host::RECT all{0, 0, width_, height_};
    host::FillRect(dc_, &all, brush);
    host::DeleteObject(brush);
  }

  void drawLines(const std::vector<Segment>& lines) override {
    for (const Segment& s : lines) {
      style(s);
      host::MoveToEx(dc_, s.x0, s.y0, nullptr);
      host::LineTo(dc_, s.x1, s.y1);
    }
  }

  void draw(const Drawing& drawing) override {
    for (const Area& a : drawing.fills) {
      const host::HBRUSH brush = host::CreateSolidBrush(colourRef(a.colour));
      const host::RECT r{a.left, a.top, a.right, a.bottom};
      host::FillRect(dc_, &r, brush);
      host::DeleteObject(brush);
    }
    // A figure goes as one LineTo after another from the current position,
    // as the program draws it.
    bool placed = false;
    host::POINT at{};
    for (const Segment& s : drawing.lines) {
      style(s);
      // LineTo leaves the current position at its end, so a segment that starts where the last one
      // ended needs no move.
      if (!placed || s.x0 != at.x || s.y0 != at.y) host::MoveToEx(dc_, s.x0, s.y0, nullptr);
      host::LineTo(dc_, s.x1, s.y1);
      at = host::POINT{s.x1, s.y1};
      placed = true;
    }
  }

  void finish() override {}

  std::uint32_t pixel(int x, int y) override {
    const host::COLORREF c = host::GetPixel(dc_, x, y);
    // A point outside the bitmap reads as black.
    if (c == host::CLR_INVALID) return 0;
    return static_cast<std::uint32_t>(host::GetRValue(c) << 16 | host::GetGValue(c) << 8 | host::GetBValue(c));
  }

 private:
  void style(const Segment& s) {
    const int rop = s.invert ? host::R2_NOT : host::R2_COPYPEN;
    // rop_ takes the new mode only if the host accepted it, so a refused change is tried again at
    // the next segment.
    if (rop != rop_) rop_ = host::SetROP2(dc_, rop) != 0 ? rop : rop_;
    // Inverting ignores the pen's colour, so the selected pen can stay for the next coloured
    // segment.
    if (s.invert || s.colour == penColour_) return;
    auto [it, made] = pens_.try_emplace(s.colour, 0);
    if (made) it->second = host::CreatePen(host::PS_SOLID, 1, colourRef(s.colour));
    host::SelectObject(dc_, it->second);
    penColour_ = s.colour;
  }

  int width_, height_;
  host::HDC dc_ = 0;
  host::HBITMAP bitmap_ = 0;
  host::HGDIOBJ oldBitmap_ = 0, oldPen_ = 0;
  std::map<std::uint32_t, host::HPEN> pens_;
  std::uint32_t penColour_ = 0xFFFFFF;  // the white stock pen
  int rop_ = host::R2_COPYPEN;
};

}  // namespace

std::unique_ptr<Canvas> makeOurCanvas(int width, int height) { return std::make_unique<OurCanvas>(width, height); }
