#include "windows/preview_screen.h"

#include <cassert>

#include "core/app_state.h"
#include "figures/figure.h"
#include "host/gdi.h"
#include "host/user.h"
#include "view/projection.h"
#include "view/window_set.h"

void drawPreview(cPiirrettava_objekti& figure, cMuunnettuIkkuna view) {
  selectPen(view, figure.pen);
  const int previousMode = host::SetROP2(view.surface, host::R2_NOT);
  if (isInvertible3x3(figure.matrix)) {
    figure.draw(view);
  } else {
    // A figure whose placement has collapsed (a box dragged out along a
    // line) would show nothing useful; one line from its placed anchor to
    // its reference point stands in for it. A cube's reference point is
    // already carried through its matrix, so only the anchor is: pushing
    // the matrix for both would send the line's end past the mouse.
    moveToPoint(view, figure.matrix * figure.position);
    lineToPoint(view, figure.referencePoint());
  }
  host::SetROP2(view.surface, previousMode);
  restorePen(view);
}

namespace {

struct Shown {
  bool onScreen = false;
  // The figure and the view geometry it was drawn with, so that erasing
  // hits the same pixels even if the view has changed since.
  const cPiirrettava_objekti* figure = nullptr;
  cMuunnettuIkkuna view;
  int paintDepth = 0;
};

Shown& shown() {
  static Shown s;
  return s;
}

host::HWND sourceWindow() { return windowOfIndex(windowSet(), SOURCE_WINDOW_SLOT); }

// Previews are drawn as in the plane whatever the dimension, so a box is
// always the outline of a parallelogram.
void drawAsPlane(cPiirrettava_objekti& figure, cMuunnettuIkkuna view, host::HDC dc) {
  ApplicationState& state = appState();
  const std::int16_t dimension = state.currentDimension;
  state.currentDimension = 2;
  view.surface = dc;
  drawPreview(figure, view);
  state.currentDimension = dimension;
}

// Runs draw with dc, or with a client DC of the source window got for it.
template <typename Draw>
void withDc(host::HDC dc, Draw draw) {
  if (dc != 0) {
    draw(dc);
    return;
  }
  const host::HWND window = sourceWindow();
  const host::HDC own = host::GetDC(window);
  if (own == 0) return;
  draw(own);
  host::ReleaseDC(window, own);
}

}  // namespace

bool previewShown() { return shown().onScreen; }

void showPreview(host::HDC dc) {
  Shown& s = shown();
  cPiirrettava_objekti* figure = appState().previewFigure;
  if (s.onScreen || s.paintDepth > 0 || !appState().previewActive || figure == nullptr) return;
  const cMuunnettuIkkuna* view = findView(windowSet(), sourceWindow());
  if (view == nullptr) return;
  withDc(dc, [&](host::HDC target) {
    drawAsPlane(*figure, *view, target);
    s.onScreen = true;
    s.figure = figure;
    s.view = *view;
  });
}

void erasePreviewIfShown(host::HDC dc) {
  Shown& s = shown();
  if (!s.onScreen) return;
  cPiirrettava_objekti* figure = appState().previewFigure;
  s.onScreen = false;
  // A figure replaced behind this module's back is not on the screen.
  if (figure == nullptr || figure != s.figure) return;
  withDc(dc, [&](host::HDC target) { drawAsPlane(*figure, s.view, target); });
}

void discardPreview(host::HDC dc) {
  erasePreviewIfShown(dc);
  ApplicationState& state = appState();
  delete state.previewFigure;
  state.previewFigure = nullptr;
}

void beginSourcePainting(host::HWND window, host::HDC paintDc) {
  Shown& s = shown();
  ++s.paintDepth;
  if (!s.onScreen) return;
  erasePreviewIfShown(0);
  host::RECT client;
  host::GetClientRect(window, &client);
  host::FillRect(paintDc, &client, host::GetStockObject(host::BLACK_BRUSH));
}

void endSourcePainting(bool complete) {
  Shown& s = shown();
  assert(s.paintDepth > 0 && "a painting ends only after it began");
  --s.paintDepth;
  if (complete && s.paintDepth == 0) showPreview(0);
}

void forgetShownPreview() {
  Shown& s = shown();
  s.onScreen = false;
  s.figure = nullptr;
  s.paintDepth = 0;
}
