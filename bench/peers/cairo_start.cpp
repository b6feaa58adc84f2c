// The smallest Cairo program that paints a frame: a 1024x768 image surface
// cleared and crossed by a few lines.
#include <cairo.h>

int main() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0.5, 0.5);
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (int i = 0; i < 16; ++i) {
    cairo_move_to(cr, 0.5, 48 * i + 0.5);
    cairo_line_to(cr, 1023.5, 767.5 - 48 * i);
  }
  cairo_stroke(cr);
  cairo_surface_flush(surface);
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return ok ? 0 : 1;
}
