// Makes the figure of a toolbar tool once its placement is complete and
// puts it into the figure list.
#pragma once

#include <cstdint>

#include "core/linear.h"

// 1 when the list was full (the user has been told and the figure is
// gone), else 0; a tool that is not a figure (outside CMD_FIRST_TOOL..CMD_LAST_TOOL) makes
// nothing and gives 0.
std::int16_t createFigure(std::int16_t tool, const Matrix& placement);
// Beeps and tells the user that no more figures fit; returns 1.
std::int16_t warnListFull();
