#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/system.h"
#include "engine/text/font_library.h"
#include "engine/text/text_image.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace engine {

// Sets text: bidirectional runs (FriBidi), shaping per run with its direction and script
// (HarfBuzz through SDL_ttf), font fallback per character along the locale's chain, wrapping,
// alignment and auto-sizing; and draws it into a TextImage. An engine module
// (World::AddSystem) so that text widgets find it; it works without a display.
class TextRenderer : public System {
 public:
  explicit TextRenderer(std::unique_ptr<FontLibrary> fonts);
  // Loads the fonts from the source tree's assets/fonts/fonts.json; null with `error` naming
  // the locale whose font is missing.
  static std::unique_ptr<TextRenderer> Create(std::string& error);

  FontLibrary& fonts() { return *fonts_; }

  // Where every piece of text goes in `style`. "\n" starts a new paragraph.
  TextLayout Layout(std::string_view text, const TextStyle& style);
  // Lays out and draws; the image is the layout's size. Each call rasterises anew: keep the
  // result (CachedText does) rather than calling this every frame.
  TextImage Render(std::string_view text, const TextStyle& style);
  TextImage Render(const TextLayout& layout, const TextStyle& style);

 private:
  TextLayout LayoutAtSize(std::string_view text, const TextStyle& style, int size);

  std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace engine
