#include "windows/placement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/figure.h"
#include "host/types.h"
#include "host/user.h"
#include "view/projection.h"
#include "view/window_set.h"

// ---- The depth figures are placed at ----

namespace {

DepthSource& currentSource() {
  static DepthSource source = readZCoordinate;
  return source;
}

// Blanks dropped and a decimal comma taken as a point, as users type it.
std::string normalised(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

// The whole text: the first characters of a longer one alone would read
// as another number.
std::string fieldText(host::HWND dialog, int id) {
  const host::HWND field = host::GetDlgItem(dialog, id);
  std::string text(static_cast<std::size_t>(host::GetWindowTextLength(field)) + 1, '\0');
  text.resize(static_cast<std::size_t>(host::GetWindowText(field, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

double readZCoordinate() {
  const host::HWND toolbar = appState().toolbarDialog;
  const std::string text = normalised(fieldText(toolbar, ID_Z_COORDINATE));
  double depth = 0.0;
  // An infinite or undefined depth would put the figure nowhere visible.
  if (std::sscanf(text.c_str(), "%lg", &depth) == 1 && std::isfinite(depth)) return depth;
  host::SetDlgItemInt(toolbar, ID_Z_COORDINATE, 0, host::TRUE);
  return 0.0;
}

DepthSource setDepthSource(DepthSource source) {
  const DepthSource previous = currentSource();
  currentSource() = source != nullptr ? source : readZCoordinate;
  return previous;
}

double placementDepth() { return currentSource()(); }

// ---- The placement steps ----

namespace {

// The clicked point carried to the placement depth.
void translateTo(Matrix& placement, const Vector& p) { setTranslation(placement, p.x(), p.y(), placementDepth()); }

// The first click of a step of several: the point is kept for the clicks
// to come, and the figure's origin follows it for the preview.
void takeFirstPoint(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement) {
  Vector& first = appState().firstPlacementPoint;
  first = mouseToWorld(view, position);
  translateTo(placement, first);
}

// The second click is kept as it is.
const Vector& takeSecondPoint(host::LPARAM position, const cMuunnettuIkkuna& view) {
  Vector& second = appState().secondPlacementPoint;
  second = mouseToWorld(view, position);
  return second;
}

}  // namespace

Vector mouseToWorld(const cMuunnettuIkkuna& view, host::LPARAM position) {
  const int x = host::GET_X_LPARAM(position);
  const int y = host::GET_Y_LPARAM(position);
  return pixelToWorld(view, Vector(x, y, 0.0, 1.0));
}

PlacementResult placeOnePoint(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement) {
  translateTo(placement, mouseToWorld(view, position));
  return PLACEMENT_COMPLETE;
}

PlacementResult placeTwoPoints(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                               std::int16_t clickIndex) {
  if (clickIndex == 0) {
    takeFirstPoint(position, view, placement);
    return PLACEMENT_BOX_PREVIEW;
  }
  if (clickIndex == 1) {
    twoPointFrame(appState().firstPlacementPoint, takeSecondPoint(position, view), placement, true);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

PlacementResult placeThreePoints(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                                 std::int16_t clickIndex) {
  if (clickIndex == 0) {
    takeFirstPoint(position, view, placement);
    return PLACEMENT_LINE_PREVIEW;
  }
  if (clickIndex == 1) {
    takeSecondPoint(position, view);
    return PLACEMENT_BOX_PREVIEW;
  }
  if (clickIndex == 2) {
    const ApplicationState& state = appState();
    threePointFrame(state.firstPlacementPoint, state.secondPlacementPoint, mouseToWorld(view, position), placement);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

PlacementResult placeLine(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                          std::int16_t clickIndex) {
  if (clickIndex == 0) {
    // Only the preview line starts at the depth; the line itself keeps the
    // identity and lies at z = 0.
    takeFirstPoint(position, view, placement);
    return PLACEMENT_LINE_PREVIEW;
  }
  if (clickIndex == 1) {
    takeSecondPoint(position, view);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

// ---- The frames of two and three points ----

namespace {

constexpr double TOLERANCE = 0.00001;
constexpr double STRAIGHT_ANGLE_LIMIT = 179.99999;
constexpr double RIGHT_ANGLE_LOW = 89.99999;
constexpr double RIGHT_ANGLE_HIGH = 90.00001;
constexpr double COSINE_LIMIT = 0.99999;
constexpr double SQUARE = 2.0;

double planeLength(double x, double y) { return std::sqrt(std::pow(x, SQUARE) + std::pow(y, SQUARE)); }

double toDegrees(double radians) { return radians * 180.0 / PI; }

// The angle in degrees at the vertex between the sides of lengths b and c,
// opposite the side of length a. A vanishing side keeps the division
// finite, and the cosine is held inside -1..1 near its ends.
double cosineAtVertex(double a, double b, double c) {
  double den = 2.0 * b * c;
  if (-TOLERANCE <= den && den <= 0.0) den = -TOLERANCE;
  if (0.0 <= den && den <= TOLERANCE) den = TOLERANCE;
  double num = std::pow(b, SQUARE) + std::pow(c, SQUARE) - std::pow(a, SQUARE);
  if (num / den >= COSINE_LIMIT) num = den;
  if (num / den <= -COSINE_LIMIT) num = -den;
  return toDegrees(std::acos(num / den));
}

// The polar angle of (ux, uy) in -90..270 degrees, exactly +-90 when the
// direction is all but vertical.
double directionAngle(double ux, double uy) {
  double theta = 0.0;
  if (-TOLERANCE < ux && ux < 0.0) {
    theta = uy <= 0.0 ? 90.0 : -90.0;
  } else if (0.0 <= ux && ux < TOLERANCE) {
    theta = uy > 0.0 ? 90.0 : -90.0;
  } else {
    theta = toDegrees(std::atan(uy / ux));
  }
  if (ux < 0.0) theta += 180.0;
  return theta;
}

// Scale and shear of the unit square for a parallelogram whose angle at B
// is beta; b and c are B and C relative to A.
void shapeParallelogram(Vector b, const Vector& c, double ab, double bc, double beta, Matrix& target) {
  const double phi = degreesToRadians(beta) - PI / 2.0;
  // An all but vertical side AB would make its slope infinite.
  if (-TOLERANCE <= b[0] && b[0] < 0.0) b[0] = -TOLERANCE;
  if (0.0 <= b[0] && b[0] <= TOLERANCE) b[0] = TOLERANCE;
  const double yLine = (b.y() / b.x()) * c.x();
  const bool below = (c.y() < yLine && b.x() > 0.0) || (c.y() > yLine && b.x() < 0.0);
  Matrix f = Matrix::identity();
  f(0, 0) = ab;
  f(1, 1) = (below ? -1.0 : 1.0) * bc * std::sin(PI / 2.0 - phi);
  target = f * target;
  if (RIGHT_ANGLE_LOW < beta && beta < RIGHT_ANGLE_HIGH) return;
  const bool belowOrOn = (c.y() <= yLine && b.x() > 0.0) || (c.y() > yLine && b.x() < 0.0);
  setShear(f, belowOrOn ? -std::tan(phi) : std::tan(phi), SHEAR_X_BY_Y);
  target = f * target;
}

}  // namespace

void twoPointFrame(const Vector& p, const Vector& q, Matrix& target, bool translate) {
  target.setIdentity();
  Matrix l = Matrix::identity();
  target(0, 0) = q.x() - p.x();
  target(1, 1) = q.y() - p.y();
  if (translate) setTranslation(l, p.x(), p.y(), placementDepth());
  target = l * target;
}

void threePointFrame(const Vector& a, const Vector& b, const Vector& c, Matrix& target) {
  Matrix toA;
  setTranslation(toA, -a.x(), -a.y(), -a.z());
  const Vector rb = toA * b;
  const Vector rc = toA * c;
  const double ux = rb.x();
  const double uy = rb.y();
  const double ac = planeLength(rc.x(), rc.y());
  const double ab = planeLength(ux, uy);
  const double bc = planeLength(rc.x() - rb.x(), rc.y() - rb.y());
  const double beta = cosineAtVertex(ac, ab, bc);
  if (STRAIGHT_ANGLE_LIMIT > beta) {
    shapeParallelogram(rb, rc, ab, bc, beta, target);
  } else {
    // B lies on the segment AC: the square collapses onto it.
    Matrix f = Matrix::identity();
    f(0, 0) = ab + bc;
    f(1, 1) = 0.0;
    target = f * target;
  }
  Matrix f;
  setRotation(f, directionAngle(ux, uy), AXIS_Z);
  target = f * target;
  setTranslation(f, a.x(), a.y(), placementDepth());
  target = f * target;
}

// ---- The rubber band between clicks ----

void updatePreview(ApplicationState state, const Vector& m) {
  // Previews are always made as cSateellinen (a box or a line).
  auto* preview = static_cast<cSateellinen*>(state.previewFigure);
  if (preview == nullptr) return;
  if (state.placementMode == 2) {
    preview->setSecondPoint(m);
    return;
  }
  if (state.placementMode != 3 && state.currentTool != CMD_FREE_LINE) return;
  if (state.secondPlacementPoint == UNSET_POINT) {
    preview->setSecondPoint(m);
    return;
  }
  Matrix frame = Matrix::identity();
  threePointFrame(state.firstPlacementPoint, state.secondPlacementPoint, m, frame);
  preview->exchangeMatrix(frame);
}

// ---- The step rotation of a view ----

void rotateViewStep(int command, host::HWND window) {
  Matrix r = Matrix::identity();
  if (command >= CMD_ROTATE_X && command <= CMD_ROTATE_Z) {
    setRotation(r, ROTATION_STEP_DEGREES, static_cast<RotationAxis>(command - CMD_ROTATE_X + AXIS_X));
  }
  if (command >= CMD_ROTATE_X_BACK && command <= CMD_ROTATE_Z_BACK) {
    setRotation(r, -ROTATION_STEP_DEGREES, static_cast<RotationAxis>(command - CMD_ROTATE_X_BACK + AXIS_X));
  }
  cMuunnettuIkkuna* view = findView(windowSet(), window);
  if (view == nullptr) return;
  rotateView(*view, r);
}
