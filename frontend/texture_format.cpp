/*
 * Copies the renderer's format list in its order up to the SDL_PIXELFORMAT_UNKNOWN that ends it;
 * without a list the result is empty.
 */
#include "frontend/texture_format.h"

std::vector<SDL_PixelFormat> texture_formats(SDL_Renderer *renderer) {
  std::vector<SDL_PixelFormat> formats;
  const auto *listed = static_cast<const SDL_PixelFormat *>(SDL_GetPointerProperty(
      SDL_GetRendererProperties(renderer), SDL_PROP_RENDERER_TEXTURE_FORMATS_POINTER, nullptr));
  for (; listed && *listed != SDL_PIXELFORMAT_UNKNOWN; ++listed) formats.push_back(*listed);
  return formats;
}
