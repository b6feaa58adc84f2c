#include "figures/factory.h"

#include <new>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/figure_list.h"
#include "figures/pens.h"
#include "figures/shapes.h"
#include "host/messages.h"
#include "host/user.h"

namespace {

// A curve of diameter 1 centred in the unit square fills the rectangle or
// parallelogram that a two- or three-point placement marks.
constexpr double CENTRED_RADIUS = 0.5;
const Vector UNIT_SQUARE_CENTRE(0.5, 0.5, 0.0, 1.0);

bool placedByArea() {
  const std::int16_t mode = appState().placementMode;
  return mode == 2 || mode == 3;
}

template <typename Figure>
cSateellinen* make(host::HPEN pen, const Matrix& placement, const Vector& position = Vector(), double radius = 1.0) {
  return new (std::nothrow) Figure(position, pen, placement, radius, Vector());
}

template <typename Figure>
cSateellinen* makeCentred(host::HPEN pen, const Matrix& placement) {
  if (placedByArea()) return make<Figure>(pen, placement, UNIT_SQUARE_CENTRE, CENTRED_RADIUS);
  return make<Figure>(pen, placement);
}

cSateellinen* makeLine(host::HPEN pen, const Matrix& placement) {
  cSateellinen* line = make<cViiva>(pen, placement);
  if (line == nullptr) return nullptr;
  line->setFirstPoint(appState().firstPlacementPoint);
  line->setSecondPoint(appState().secondPlacementPoint);
  return line;
}

cSateellinen* makeFigure(std::int16_t tool, host::HPEN pen, const Matrix& placement) {
  switch (tool) {
    case CMD_CUBE: return make<cKuutio>(pen, placement);
    case CMD_ELLIPSE: return makeCentred<cEllipsi>(pen, placement);
    case CMD_PARABOLA: return make<cParaabeli>(pen, placement, Vector(), 0.0);
    case CMD_Z_SPIRAL: return makeCentred<cZspiraali>(pen, placement);
    case CMD_Y_SPIRAL: return make<cYspiraali>(pen, placement);
    case CMD_TRIANGLE: return make<cKolmio>(pen, placement);
    case CMD_COTTAGE: return make<cMokki>(pen, placement);
    case CMD_FREE_LINE: return makeLine(pen, placement);
  }
  return nullptr;
}

}  // namespace

std::int16_t createFigure(std::int16_t tool, const Matrix& placement) {
  // The colour is the one checked at this moment; the figure keeps it.
  const host::HPEN pen = penTable().penAt(ColourIndex(host::GetMenu(appState().mainDialog)));
  cSateellinen* figure = makeFigure(tool, pen, placement);
  if (figure == nullptr) return 0;
  if (figureList().addFigure(figure) == 0) return 0;
  delete figure;
  return warnListFull();
}

std::int16_t warnListFull() {
  host::MessageBeep(0);
  host::MessageBox(appState().mainDialog, "Ei mahdu enää kuvia!!!", "Vizorurarudidu", host::MB_OK);
  return 1;
}
