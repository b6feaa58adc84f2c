// The two picture windows: the source picture (slot 0 of the window set),
// where figures are placed with the mouse, and the image (slot 1), which
// shows the mapped figures. Both classes share one procedure and one
// message map.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "mdialog/mdialog.h"

extern const MDialogEntry pictureWindowMap[];

host::LRESULT KUVAWNDPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

// Command handlers; every one answers 0 except titleBarClick, which
// leaves the press to the default handling (activating, dragging).
std::int32_t mapFigures(MDialogContext* context);
std::int32_t deleteFigures(MDialogContext* context);
std::int32_t rotateCommand(MDialogContext* context);
std::int32_t resetRotation(MDialogContext* context);
std::int32_t zoomCommand(MDialogContext* context);
std::int32_t drawNewestFigure(MDialogContext* context);
std::int32_t repaint(MDialogContext* context);
std::int32_t titleBarClick(MDialogContext* context);

// Placement with the mouse in the source-picture window.
std::int32_t mouseDown(MDialogContext* context);
std::int32_t mouseMove(MDialogContext* context);
// The cursor shown over the source picture while the tool is chosen.
host::HCURSOR cursorOfTool(std::int16_t tool);
// The figure kinds' cursors, from the program's resources; destroying
// leaves every handle 0.
void loadFigureCursors(host::HINSTANCE instance);
void destroyFigureCursors();

std::int32_t paintPictureWindow(MDialogContext* context);
// Hands the waiting messages to their windows; 1 when a painting in
// progress is to stop, else 0.
std::int16_t pumpMessages();
