// The plain values that several parts of the program share: the windows of
// the shell, the dimension in use, the placement under way and its preview.
#pragma once

#include <cstdint>

#include "core/command_ids.h"
#include "core/linear.h"
#include "host/types.h"

class cPiirrettava_objekti;

// A placement point equal to this counts as not given.
inline constexpr Vector UNSET_POINT(100.0, 0.0, 0.0, 1.0);

struct ApplicationState {
  host::HWND mainDialog = 0;
  host::HWND coefficientDialog = 0;
  host::HWND toolbarDialog = 0;
  std::int16_t currentDimension = 2;    // 2, 3 or 4
  std::int16_t placementMode = 1;       // points per placement: 1, 2 or 3
  std::int16_t currentTool = CMD_CUBE;  // CMD_FIRST_TOOL..CMD_LAST_TOOL
  std::int16_t pointsTaken = 0;
  std::int16_t previewActive = 0;
  // The main dialog sets these to UNSET_POINT when it starts.
  Vector firstPlacementPoint;
  Vector secondPlacementPoint;
  cPiirrettava_objekti* previewFigure = nullptr;  // owned
  std::int16_t abortPaint = 0;
  // One per figure kind, at tool - CMD_FIRST_TOOL. Kinds that show the same
  // cursor share its handle; a kind without a cursor of its own has 0.
  host::HCURSOR figureCursors[CMD_LAST_TOOL - CMD_FIRST_TOOL + 1] = {};
  host::RECT cellRect;
};

// The program's one state, made on first use.
inline ApplicationState& appState() {
  static ApplicationState state;
  return state;
}
