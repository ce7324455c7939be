#pragma once

#include <string>
#include <vector>

namespace engine {

// One shaped stretch of a line: one font, one direction, one script.
struct TextPiece {
  std::string text;  // UTF-8, logical order
  int x = 0;         // left edge within the line, pixels
  int width = 0;
  bool rightToLeft = false;
  std::string face;    // the font face drawing it (fonts.json face name)
  std::string script;  // ISO 15924 tag the shaper was given ("Arab", "Latn", "Hani", ...)
};

struct TextLine {
  int x = 0;  // left edge within the image (alignment applied)
  int y = 0;  // top within the image
  int width = 0;
  std::vector<TextPiece> pieces;  // left to right on screen
};

// Where every piece of a text goes; what TextRenderer::Render draws.
struct TextLayout {
  int width = 0;  // the image's size: the style's box, or the text's extent
  int height = 0;
  int size = 0;  // the em size used (after auto-sizing)
  int lineHeight = 0;
  int ascent = 0;
  std::vector<TextLine> lines;
  // Characters no font of the chain has; drawn as the first font's missing-glyph box.
  int missingGlyphs = 0;
};

}  // namespace engine
