// Keeps the rubber band of the source-picture window consistent with the
// screen. The preview is drawn in inverting mode, so drawing it once more
// erases it, but only when the pixels under it are still those it was drawn
// on. A painting of the source window redraws the picture under it; so a
// painting takes the preview off first and puts it back when it is
// complete, and while a painting is in progress the preview changes shape
// without being drawn.
//
// Every function that takes a device context wants one of the source
// window's whole client area; 0 makes it get one itself.
#pragma once

#include "host/types.h"
#include "view/view_state.h"

class cPiirrettava_objekti;

// The rubber band of a figure being placed: drawn in inverting mode, so a
// second call with the same figure and view erases it again. The view is
// the caller's copy with its surface set.
void drawPreview(cPiirrettava_objekti& figure, cMuunnettuIkkuna view);

// Whether the preview figure is on the screen now.
bool previewShown();
// Draws the active preview unless it is on screen already or the source
// window is being painted.
void showPreview(host::HDC dc = 0);
// Erases the preview if it is on screen, exactly as it was drawn.
void erasePreviewIfShown(host::HDC dc = 0);
// Erases the preview if it is on screen, deletes the preview figure and
// leaves none. previewActive is the caller's.
void discardPreview(host::HDC dc = 0);

// The painting of the source window: begin takes the preview off the
// screen, then fills the update area (through the painting's own clipped
// device context) black again, since the erasing drew into the area that
// the painting had just cleared. end puts the preview back once the
// outermost painting is complete.
void beginSourcePainting(host::HWND window, host::HDC paintDc);
void endSourcePainting(bool complete);

// The screen was replaced and nothing of the preview is on it (tests, and
// a window set made anew).
void forgetShownPreview();
