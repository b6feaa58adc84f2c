// SDL2's software renderer on an SDL_Surface as a peer.
#pragma once

#include <string>

#include "common/canvas.h"

std::unique_ptr<Canvas> makeSdlCanvas(int width, int height);
// How this SDL inverts: its own blend mode, or the nearest it has.
std::string sdlInvertMode();
