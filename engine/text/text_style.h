#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/text/bidi_paragraph.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set. Sizes are pixels of the image the text is drawn into.
struct TextStyle {
  // Chooses the font chain (assets/fonts/fonts.json); the locale's font comes first and the
  // others fill in glyphs it lacks.
  std::string locale = "en";
  // Em size in pixels.
  int size = 32;
  Color color = {1.0f, 1.0f, 1.0f, 1.0f};
  bool bold = false;
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  TextDirection direction = TextDirection::Auto;
  // The box the text is set in; 0 means "as large as the text". With a width, lines wrap at
  // it (when `wrap` is set) and align within it; with a height, the block aligns within it.
  int width = 0;
  int height = 0;
  bool wrap = true;
  // Shrinks (or grows) the size within [minSize, maxSize] to the largest that fits the box.
  bool autoSize = false;
  int minSize = 10;
  int maxSize = 72;
  // Multiplies the font's own line distance.
  float lineSpacing = 1.0f;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
