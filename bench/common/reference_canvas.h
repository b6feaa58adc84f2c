// The plain C loop as a reference: memset for the fills and a textbook
// Bresenham for the lines, straight into an array of pixels. No handles,
// no pens, no clip beyond the picture's edges: the least a repaint of the
// same segments can cost, short of the memory itself.
#pragma once

#include <memory>

#include "common/canvas.h"

std::unique_ptr<Canvas> makeReferenceCanvas(int width, int height);
