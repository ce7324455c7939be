#pragma once

// Engine-internal: font faces as the text renderer uses them.

#include <SDL2/SDL_ttf.h>

#include <string>

namespace engine::detail {

// One face of a font file, opened once and switched between sizes and styles on demand.
struct OpenFace {
  TTF_Font* font = nullptr;
  int size = 0;
  int style = TTF_STYLE_NORMAL;
  OpenFace() = default;
  OpenFace(const OpenFace&) = delete;
  OpenFace& operator=(const OpenFace&) = delete;
  ~OpenFace() {
    if (font != nullptr) TTF_CloseFont(font);
  }
};

// A chain's face at the size and weight the chain was last set to.
struct OpenFont {
  TTF_Font* font = nullptr;  // the shared face's
  std::string face;
  int ascent = 0;
  int lineSkip = 0;
};

}  // namespace engine::detail
