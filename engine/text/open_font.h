#pragma once

// Engine-internal: an opened font face at one size.

#include <SDL2/SDL_ttf.h>

#include <string>

namespace engine::detail {

struct OpenFont {
  TTF_Font* font = nullptr;
  std::string face;
  int ascent = 0;
  int lineSkip = 0;
  ~OpenFont() {
    if (font != nullptr) TTF_CloseFont(font);
  }
};

}  // namespace engine::detail
