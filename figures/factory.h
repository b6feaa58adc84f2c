// The figure kinds of the toolbar, one row each, and the making of a
// figure once its placement is complete. Everything that differs between
// kinds (button, key, pictures, cursor, what placements it takes, how it
// is made) is in its row; the factory, the cursors, the toolbar and the
// resources all read the rows.
#pragma once

#include <cstdint>

#include "core/command_ids.h"
#include "core/linear.h"
#include "host/types.h"

class cSateellinen;

struct FigureKind {
  int command;             // the tool's command, CMD_FIRST_TOOL..CMD_LAST_TOOL
  const char* label;       // the toolbar button's text with its mnemonic
  char32_t key;            // the character of accelerator table PIKA that chooses it
  const char* bitmapUp;    // the toolbar button's pictures
  const char* bitmapDown;  //
  const char* cursor;      // over the source picture; nullptr: the host's up arrow
  bool threePoints;        // whether a three-point placement makes it
  std::int16_t dimension;  // the lowest dimension it can be chosen in
  // A new figure with the pen, the placement matrix and the clicked points
  // of the application state; nullptr when there is no memory for it.
  cSateellinen* (*make)(host::HPEN pen, const Matrix& placement);
};

inline constexpr int FIGURE_KIND_COUNT = CMD_LAST_TOOL - CMD_FIRST_TOOL + 1;

// In command order: the row of tool t is figureKinds[t - CMD_FIRST_TOOL].
extern const FigureKind figureKinds[FIGURE_KIND_COUNT];

// The row of a tool; nullptr for a command that is no figure kind.
const FigureKind* figureKindOf(int tool);

// Whether the tool may be chosen with the point mode and dimension given.
bool toolAllowed(int tool, std::int16_t placementMode, std::int16_t dimension);

// 1 when the list was full (the user has been told and the figure is
// gone), else 0; a tool that is not a figure kind makes nothing and gives 0.
std::int16_t createFigure(std::int16_t tool, const Matrix& placement);
// Beeps and tells the user that no more figures fit; returns 1.
std::int16_t warnListFull();
