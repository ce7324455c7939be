#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/text_image.h"
#include "engine/text/text_style.h"

namespace engine {

class TextRenderer;

// A label's rendered text, kept until its content or style changes: calling Update every
// frame with the same text and style costs a comparison, not a rasterisation.
class CachedText {
 public:
  // The image of text in style, drawn again only when either differs from the last call.
  // The image belongs to this object and stays valid until the next Update that changes.
  const TextImage& Update(TextRenderer& renderer, std::string_view text, const TextStyle& style);
  const TextImage& image() const { return image_; }
  // Rises each time the image is drawn again, so a renderer knows to upload a new texture.
  std::uint64_t revision() const { return revision_; }
  // Forces the next Update to draw (after a font change).
  void Invalidate() { valid_ = false; }

 private:
  std::string text_;
  TextStyle style_;
  TextImage image_;
  std::uint64_t revision_ = 0;
  bool valid_ = false;
};

}  // namespace engine
