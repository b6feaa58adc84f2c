// The coordinate axes of a picture window, with a tick or a grid line at
// every whole unit. They are drawn with the window's mapping switched off,
// so a mapped picture shows against the plain coordinate system.
#pragma once

#include <cstdint>

#include "core/linear.h"
#include "host/types.h"
#include "view/view_state.h"

inline constexpr std::int16_t AXIS_NUMBER_X = 0;
inline constexpr std::int16_t AXIS_NUMBER_Y = 1;
inline constexpr std::int16_t AXIS_NUMBER_Z = 2;

// Axis 0, 1 or 2; any other number draws nothing. grid is a flag.
void drawAxis(cMuunnettuIkkuna& view, const Vector& origin, std::int16_t axis, host::HPEN pen, std::int16_t grid);
void drawTicksOrGrid(cMuunnettuIkkuna& view, const Vector& origin, std::int16_t axis, std::int16_t grid);
