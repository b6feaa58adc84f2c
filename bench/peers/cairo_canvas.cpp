/*
 * Segments and filled areas are drawn into an image surface in memory, from which single pixels
 * can be read back. Both line methods go through style(), which skips the Cairo calls while the
 * previous segment's style still holds. clear() and the fills in draw() change the context's
 * source without it, so they reset styled_. finish() has to come before pixel(), which reads the
 * surface's memory directly.
 */
#include "peers/cairo_canvas.h"

#include <cairo.h>

#include <cstring>
#include <stdexcept>

namespace {

void setColour(cairo_t* cr, std::uint32_t pixel) {
  cairo_set_source_rgb(cr, ((pixel >> 16) & 0xFF) / 255.0, ((pixel >> 8) & 0xFF) / 255.0, (pixel & 0xFF) / 255.0);
}

// Inverting segments match whatever their colours, since style() ignores the colour for them.
bool sameStyle(const Segment& a, const Segment& b) {
  return a.invert == b.invert && (a.invert || a.colour == b.colour);
}

class CairoCanvas : public Canvas {
 public:
  CairoCanvas(int width, int height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cr_ = cairo_create(surface_);
    // cairo_create() returns a context even for a failed surface and passes the error on, so this
    // one check covers both calls.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("no Cairo surface");
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr_, 1.0);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  }
  ~CairoCanvas() override {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }

  void clear(std::uint32_t colour) override {
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    setColour(cr_, colour);
    cairo_paint(cr_);
    styled_ = false;
  }

  void drawLines(const std::vector<Segment>& lines) override {
    for (const Segment& s : lines) {
      style(s);
      // Whole coordinates lie on the edges between pixels. The added half puts a line on pixel
      // centres, so a horizontal one at y = 3 spans 3 to 4 and fills exactly row 3.
      cairo_move_to(cr_, s.x0 + 0.5, s.y0 + 0.5);
      cairo_line_to(cr_, s.x1 + 0.5, s.y1 + 0.5);
      cairo_stroke(cr_);
    }
  }

  void draw(const Drawing& drawing) override {
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    for (const Area& a : drawing.fills) {
      setColour(cr_, a.colour);
      cairo_rectangle(cr_, a.left, a.top, a.right - a.left, a.bottom - a.top);
      cairo_fill(cr_);
    }
    styled_ = false;
    const std::vector<Segment>& lines = drawing.lines;
    for (std::size_t i = 0; i < lines.size();) {
      style(lines[i]);
      cairo_move_to(cr_, lines[i].x0 + 0.5, lines[i].y0 + 0.5);
      std::size_t j = i;
      // Joins segments that start where the previous one ended and share its style: (0,0)-(5,0)
      // and (5,0)-(5,4) become one path of three points. One stroke paints a pixel once even where
      // the path meets itself, which matters when inverting.
      for (;;) {
        cairo_line_to(cr_, lines[j].x1 + 0.5, lines[j].y1 + 0.5);
        const bool continues = j + 1 < lines.size() && lines[j + 1].x0 == lines[j].x1 &&
                               lines[j + 1].y0 == lines[j].y1 && sameStyle(lines[j + 1], lines[i]);
        if (!continues) break;
        ++j;
      }
      cairo_stroke(cr_);
      i = j + 1;
    }
  }

  void finish() override { cairo_surface_flush(surface_); }

  std::uint32_t pixel(int x, int y) override {
    // Rows are a stride apart in bytes, which may be more than width * 4.
    const unsigned char* row = cairo_image_surface_get_data(surface_) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_);
    std::uint32_t p = 0;
    std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof p);
    // The top byte of an RGB24 pixel is unused, so it is masked off.
    return p & 0xFFFFFF;
  }

 private:
  // Inverting: the difference with white is the nearest Cairo has to an
  // inverting raster operation (|1 - d| = 1 - d in every channel).
  void style(const Segment& s) {
    if (styled_ && sameStyle(s, last_)) return;
    if (s.invert) {
      cairo_set_operator(cr_, CAIRO_OPERATOR_DIFFERENCE);
      cairo_set_source_rgb(cr_, 1.0, 1.0, 1.0);
    } else {
      cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
      setColour(cr_, s.colour);
    }
    last_ = s;
    styled_ = true;
  }

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  // Holds a meaningful style only while styled_ is true.
  Segment last_;
  bool styled_ = false;
};

}  // namespace

std::unique_ptr<Canvas> makeCairoCanvas(int width, int height) { return std::make_unique<CairoCanvas>(width, height); }
