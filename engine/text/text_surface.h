#pragma once

// Engine-internal: the SDL surface behind a TextImage, for the renderer and the text module.
// Game code never includes this header.

#include <SDL2/SDL_surface.h>

#include "engine/text/text_image.h"

namespace engine::detail {

struct TextSurface {
  SDL_Surface* surface = nullptr;
  ~TextSurface() { SDL_FreeSurface(surface); }

  // The surface (SDL_PIXELFORMAT_RGBA32) of an image; null when the image is empty.
  static SDL_Surface* Of(const TextImage& image) {
    return image.surface_ ? image.surface_->surface : nullptr;
  }
};

}  // namespace engine::detail
