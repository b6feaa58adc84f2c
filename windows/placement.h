// From mouse clicks to placement matrices: every figure is defined in its
// own unit coordinates, and one, two or three clicks decide where its
// origin and its unit square go. Also the rubber band between clicks, the
// depth figures are placed at, and the step rotation of a window's view.
#pragma once

#include <cstdint>

#include "core/app_state.h"
#include "core/linear.h"
#include "host/types.h"
#include "view/view_state.h"

// What a placement step did; the mouse handling acts on it.
using PlacementResult = std::int16_t;
inline constexpr PlacementResult PLACEMENT_COMPLETE = 700;      // one click made the figure
inline constexpr PlacementResult PLACEMENT_BOX_PREVIEW = 701;   // a point was taken; show a box
inline constexpr PlacementResult PLACEMENT_LAST_POINT = 702;    // the placement matrix is final
inline constexpr PlacementResult PLACEMENT_LINE_PREVIEW = 703;  // a point was taken; show a line
inline constexpr PlacementResult PLACEMENT_OUT_OF_RANGE = 0;    // the click index is past the step's clicks

inline constexpr double ROTATION_STEP_DEGREES = 5.0;

// Commands CMD_ROTATE_X..CMD_ROTATE_Z_BACK turn the window's view by +5 or -5 degrees about x, y
// or z; the turn acts on the scene before every earlier turn of that view.
// Any other command leaves the view as it is.
void rotateViewStep(int command, host::HWND window);

// The number in the toolbar's "z-koord:" field. A field that does not read
// as a finite number is set to show 0, and 0 is used.
double readZCoordinate();
// Where the placement steps take their depth from: readZCoordinate unless
// replaced. Returns the source it replaces.
using DepthSource = double (*)();
DepthSource setDepthSource(DepthSource source);
// The depth from the source in use.
double placementDepth();

// The world point under a client pixel packed as a mouse message's lParam
// (signed x low, signed y high); always z = 0, w = 1.
Vector mouseToWorld(const cMuunnettuIkkuna& view, host::LPARAM position);

// The steps. Each gets the click, the window's view, the placement matrix
// (which the caller has just set to the identity) and, except the one-point
// step, the number of clicks already taken; they keep the clicked points in
// the application state.
PlacementResult placeOnePoint(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement);
PlacementResult placeTwoPoints(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                               std::int16_t clickIndex);
PlacementResult placeThreePoints(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                                 std::int16_t clickIndex);
PlacementResult placeLine(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                          std::int16_t clickIndex);

// target := the frame carrying the unit square onto the axis-parallel
// rectangle with corners p and q, at the placement depth when translate is
// set (at p's corner), else at the origin.
void twoPointFrame(const Vector& p, const Vector& q, Matrix& target, bool translate);
// target := F * target, where F carries (0,0) to a, (1,0) to b, (1,1) to c
// and (0,1) to a + c - b, at the placement depth. Only x and y of the
// points count; collinear points collapse the square onto the segment.
void threePointFrame(const Vector& a, const Vector& b, const Vector& c, Matrix& target);

// Reshapes the preview figure for the mouse at world point m, from a copy
// of the application state taken at the move.
void updatePreview(ApplicationState state, const Vector& m);
