// Cairo's image surface as a peer: one-pixel lines without antialiasing.
#pragma once

#include "common/canvas.h"

std::unique_ptr<Canvas> makeCairoCanvas(int width, int height);
