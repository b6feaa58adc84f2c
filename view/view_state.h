// The view state of one picture window: its client geometry and zoom, and
// the three matrices every point drawn in it passes through, as
// deviceMatrix * viewMatrix * mappingMatrix * p.
#pragma once

#include <cstdint>

#include "core/linear.h"
#include "host/types.h"

struct DrawTrace;

struct ClientRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
};

inline constexpr std::int16_t DEFAULT_SCALE = 30;

class cMuunnettuIkkuna {
 public:
  cMuunnettuIkkuna();

  host::HWND window = 0;
  host::HPEN releasedPen = 0;  // displaced by the last restorePen; nothing reads it
  host::HPEN savedPen = 0;     // displaced by the last selectPen
  ClientRect clientRect;
  Matrix deviceMatrix;                 // world units to pixels of this window
  std::int16_t scale = DEFAULT_SCALE;  // pixels per unit, always positive
  std::int16_t unitsAcross = 0;
  std::int16_t unitsUp = 0;
  double aspect = 1.0;
  double halfWidth = 0.0;
  double halfHeight = 0.0;
  Matrix mappingMatrix;          // the mapping this window shows
  Matrix viewMatrix;             // the turn of the whole scene
  std::int16_t gridExtent = 0;   // half-length of the axes and the grid, in units
  std::int16_t windowIndex = 0;  // 0 source picture, 1 image
  std::int16_t isActive = 0;
  host::HDC surface = 0;  // set only while the window is being drawn

  // The last point handed to the surface, before rounding, so that a line
  // to a point far outside the 16-bit pixel range still runs the right way.
  double lastPixelX = 0.0;
  double lastPixelY = 0.0;
  DrawTrace* trace = nullptr;  // records the primitives while set
};

// Recomputes the geometry and the device matrix for a client area whose
// left and top are 0.
void fitToClient(cMuunnettuIkkuna& view, const host::RECT& client);
// The same for the view's window's current client area.
void fitToClient(cMuunnettuIkkuna& view);
// step +2, -2 or 0 (back to the default scale). A scale that would reach 0
// or below is reset to the default with a warning to the user.
void zoomView(cMuunnettuIkkuna& view, std::int16_t step);

// viewMatrix := viewMatrix * rotation; returns the previous viewMatrix.
Matrix rotateView(cMuunnettuIkkuna& view, const Matrix& rotation);
Matrix takeViewMatrix(cMuunnettuIkkuna& view);
// mappingMatrix := mappingMatrix * figure; returns the previous one.
Matrix pushFigureMatrix(cMuunnettuIkkuna& view, const Matrix& figure);
void setMappingMatrix(cMuunnettuIkkuna& view, const Matrix& mapping);
Matrix takeMappingMatrix(cMuunnettuIkkuna& view);
