// The pixel formats a renderer takes as they are, best first: a texture in
// one of them is neither converted at upload nor at each draw.
#pragma once

#include <SDL3/SDL.h>

#include <vector>

std::vector<SDL_PixelFormat> texture_formats(SDL_Renderer *renderer);
