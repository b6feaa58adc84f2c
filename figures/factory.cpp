/*
 * Turns a tool command and a finished placement into a figure in the list. createFigure looks up
 * the tool's row in figureKinds, calls that row's make function with the pen of the checked
 * colour, and hands the result to the figure list, which owns it from then on. The makers read the
 * placement mode and the clicked points from the application state, so these must still hold the
 * finished placement when createFigure runs. toolAllowed is a separate question that createFigure
 * does not ask again.
 */
#include "figures/factory.h"

#include <cassert>
#include <new>

#include "core/app_state.h"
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
  // The nothrow form gives nullptr when memory runs out, which makeLine and createFigure test for
  // before using the figure.
  return new (std::nothrow) Figure(position, pen, placement, radius, Vector());
}

template <typename Figure>
cSateellinen* makeCentred(host::HPEN pen, const Matrix& placement) {
  // Centre 0.5 and radius 0.5 span 0 to 1 on both axes; in other modes the curve keeps radius 1
  // about its own origin.
  if (placedByArea()) return make<Figure>(pen, placement, UNIT_SQUARE_CENTRE, CENTRED_RADIUS);
  return make<Figure>(pen, placement);
}

cSateellinen* makeLine(host::HPEN pen, const Matrix& placement) {
  cSateellinen* line = make<cViiva>(pen, placement);
  if (line == nullptr) return nullptr;
  // The constructor got only default points, so the clicked ones are passed on here through the
  // virtual setters.
  line->setFirstPoint(appState().firstPlacementPoint);
  line->setSecondPoint(appState().secondPlacementPoint);
  return line;
}

template <typename Figure>
cSateellinen* makePlain(host::HPEN pen, const Matrix& placement) {
  return make<Figure>(pen, placement);
}

// The parabola's height comes from the grid it is drawn in, not a radius.
cSateellinen* makeParabola(host::HPEN pen, const Matrix& placement) {
  return make<cParaabeli>(pen, placement, Vector(), 0.0);
}

}  // namespace

// clang-format off
const FigureKind figureKinds[FIGURE_KIND_COUNT] = {
    // command       label       key   bitmaps                 cursor           3-p    dim  make
    {CMD_CUBE,       "K&uutio",  U'u', "KUUTIO1",  "KUUTIO2",  "CUR_KUUTIO",    true,  2,   makePlain<cKuutio>},
    {CMD_ELLIPSE,    "&Ellipsi", U'e', "ELLIPSI1", "ELLIPSI2", "CUR_ELLIPSI",   true,  2,   makeCentred<cEllipsi>},
    {CMD_PARABOLA,   "Paraa&b",  U'b', "PARAAB1",  "PARAAB2",  "CUR_PARAABELI", false, 2,   makeParabola},
    {CMD_Z_SPIRAL,   "z-spi&r",  U'r', "ZSPIR1",   "ZSPIR2",   "CUR_SPIRAALI",  true,  2,   makeCentred<cZspiraali>},
    {CMD_Y_SPIRAL,   "y-&spir",  U's', "YSPIR1",   "YSPIR2",   "CUR_SPIRAALI",  false, 4,   makePlain<cYspiraali>},
    {CMD_TRIANGLE,   "Kol&Mio",  U'm', "KOLMIO1",  "KOLMIO2",  "CUR_KOLMIO",    true,  2,   makePlain<cKolmio>},
    {CMD_COTTAGE,    "M&Ökki",   U'ö', "MOKKI1",   "MOKKI2",   "CUR_MOKKI",     true,  2,   makePlain<cMokki>},
    {CMD_FREE_LINE,  "&Oma",     U'v', "VIIVA",    "VIIVA2",   nullptr,         true,  2,   makeLine},
};
// clang-format on

const FigureKind* figureKindOf(int tool) {
  if (tool < CMD_FIRST_TOOL || tool > CMD_LAST_TOOL) return nullptr;
  // The range test above keeps the index inside the table. A row out of command order is caught
  // only by the assert, which a build with NDEBUG drops.
  const FigureKind& kind = figureKinds[tool - CMD_FIRST_TOOL];
  assert(kind.command == tool && "figureKinds is in command order");
  return &kind;
}

bool toolAllowed(int tool, std::int16_t placementMode, std::int16_t dimension) {
  const FigureKind* kind = figureKindOf(tool);
  if (kind == nullptr) return false;
  if (placementMode == 3 && !kind->threePoints) return false;
  // The y spiral's row holds 4, so it is refused in dimensions 2 and 3; a row holding 2 is open
  // from 2 upwards.
  return dimension >= kind->dimension;
}

std::int16_t createFigure(std::int16_t tool, const Matrix& placement) {
  // The colour is the one checked at this moment; the figure keeps it.
  const host::HPEN pen = penTable().penAt(ColourIndex(host::GetMenu(appState().mainDialog)));
  const FigureKind* kind = figureKindOf(tool);
  if (kind == nullptr) return 0;
  cSateellinen* figure = kind->make(pen, placement);
  if (figure == nullptr) return 0;
  // 0 means the list took ownership; otherwise the figure still belongs here and is deleted before
  // the message box opens.
  if (figureList().addFigure(figure) == 0) return 0;
  delete figure;
  return warnListFull();
}

std::int16_t warnListFull() {
  host::MessageBeep(0);
  host::MessageBox(appState().mainDialog, "Ei mahdu enää kuvia!!!", "Vizorurarudidu", host::MB_OK);
  return 1;
}
