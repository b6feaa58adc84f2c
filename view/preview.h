// The rubber band of a figure being placed: drawn in inverting mode, so a
// second call with the same figure and view erases it again.
#pragma once

#include "view/view_state.h"

class cPiirrettava_objekti;

// The view is the caller's copy with its surface set.
void drawPreview(cPiirrettava_objekti& figure, cMuunnettuIkkuna view);
