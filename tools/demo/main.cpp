// Draws the source picture and its image side by side, off screen, and
// writes them as a PNG file: vektra-demo OUT.png
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "figures/pens.h"
#include "host/gdi.h"
#include "scene.h"
#include "view/axes.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

constexpr int WIDTH = 1200;
constexpr int HEIGHT = 560;
constexpr int MARGIN = 8;
constexpr int CAPTION = 22;
constexpr int PICTURE_WIDTH = (WIDTH - 3 * MARGIN) / 2;
constexpr int PICTURE_HEIGHT = HEIGHT - 2 * MARGIN - CAPTION;

// The views are turned a little so that depth shows.
cMuunnettuIkkuna makeView(std::int16_t index, const Matrix& mapping) {
  cMuunnettuIkkuna view;
  view.windowIndex = index;
  Matrix turn;
  rotateView(view, setRotation(turn, -15.0, AXIS_X));
  rotateView(view, setRotation(turn, 20.0, AXIS_Y));
  setMappingMatrix(view, mapping);
  fitToClient(view, host::RECT{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT});
  return view;
}

// A shear of x by y, then a rotation about z, shrunk a little so that the
// image stays in the window.
Matrix imageMapping() {
  Matrix rotation;
  setRotation(rotation, 25.0, AXIS_Z);
  Matrix shear;
  setShear(shear, 0.4, SHEAR_X_BY_Y);
  Matrix shrink;
  setScaling(shrink, 0.8, 0.8, 0.8);
  return shrink * rotation * shear;
}

// As a picture window paints: axes with the mapping off, then every figure
// the window shows.
void paint(cMuunnettuIkkuna view, const Scene& scene, host::HDC dc) {
  view.surface = dc;
  const host::RECT all{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
  host::FillRect(dc, &all, host::GetStockObject(host::BLACK_BRUSH));
  const Vector origin(0.0, 0.0, 0.0, 1.0);
  const std::int16_t axes = appState().currentDimension > 2 ? 3 : 2;
  for (std::int16_t axis = 0; axis < axes; ++axis) drawAxis(view, origin, axis, penTable().penAt(PEN_WHITE), 0);
  for (const auto& figure : scene) {
    if (view.windowIndex != 0 && !figure->mapped) continue;
    selectPen(view, figure->pen);
    figure->draw(view);
    restorePen(view);
  }
}

void caption(host::HDC dc, int left, const char* text) {
  const host::RECT bar{left, MARGIN, left + PICTURE_WIDTH, MARGIN + CAPTION};
  const host::HBRUSH navy = host::CreateSolidBrush(host::RGB(0, 0, 128));
  host::FillRect(dc, &bar, navy);
  host::DeleteObject(navy);
  const host::HGDIOBJ font = host::SelectObject(dc, host::GetDialogBoldFont());
  host::SetTextColor(dc, host::RGB(255, 255, 255));
  host::SetBkColor(dc, host::RGB(0, 0, 128));
  host::SIZE size;
  host::GetTextExtentPoint(dc, text, static_cast<int>(std::strlen(text)), &size);
  host::TextOut(dc, left + 4, MARGIN + (CAPTION - size.cy) / 2, text, static_cast<int>(std::strlen(text)));
  host::SelectObject(dc, font);
}

// One picture window's client area, drawn on its own bitmap and copied
// below its caption.
void picture(host::HDC target, int left, const char* title, const cMuunnettuIkkuna& view, const Scene& scene) {
  caption(target, left, title);
  const host::HDC dc = host::CreateCompatibleDC(target);
  const host::HBITMAP bitmap = host::CreateCompatibleBitmap(target, PICTURE_WIDTH, PICTURE_HEIGHT);
  const host::HGDIOBJ previous = host::SelectObject(dc, bitmap);
  paint(view, scene, dc);
  host::BitBlt(target, left, MARGIN + CAPTION, PICTURE_WIDTH, PICTURE_HEIGHT, dc, 0, 0, host::SRCCOPY);
  host::SelectObject(dc, previous);
  host::DeleteDC(dc);
  host::DeleteObject(bitmap);
}

bool render(const std::string& path) {
  const host::HDC dc = host::CreateCompatibleDC(0);
  const host::HBITMAP bitmap = host::CreateCompatibleBitmap(dc, WIDTH, HEIGHT);
  const host::HGDIOBJ previous = host::SelectObject(dc, bitmap);
  const host::RECT all{0, 0, WIDTH, HEIGHT};
  host::FillRect(dc, &all, host::GetStockObject(host::LTGRAY_BRUSH));

  Scene scene = makeScene();
  for (auto& figure : scene) figure->mapped = 1;
  picture(dc, MARGIN, " Alkukuva", makeView(0, Matrix::identity()), scene);
  picture(dc, 2 * MARGIN + PICTURE_WIDTH, "xKuva", makeView(1, imageMapping()), scene);
  scene.clear();

  host::SelectObject(dc, previous);
  const bool written = host::WriteBitmapPng(bitmap, path);
  host::DeleteDC(dc);
  host::DeleteObject(bitmap);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vektra-demo OUT.png\n");
    return 2;
  }
  appState().currentDimension = 4;
  penTable().makePens();
  const bool written = render(argv[1]);
  penTable().deletePens();
  if (!written) {
    std::fprintf(stderr, "vektra-demo: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
