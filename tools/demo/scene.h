// The figures of the demonstration picture: one of each toolbar figure,
// placed apart from one another, each with its own pen.
#pragma once

#include <memory>
#include <vector>

#include "figures/figure.h"

using Scene = std::vector<std::unique_ptr<cSateellinen>>;

// The pen table must be made first.
Scene makeScene();
