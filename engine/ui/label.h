#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/render_types.h"
#include "engine/text/cached_text.h"
#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace engine {

// An interface text: set by the text module (shaping, right-to-left runs, font fallback,
// wrapping in its rectangle, alignment, auto-size) into an image that is kept until the text,
// the style or the rectangle's size changes, so an unchanged label costs a comparison per
// frame. Sizes are reference pixels; the image is drawn at the canvas's scale so it stays
// sharp on any screen. The colour (the graphic's) tints the white text, so colour and alpha
// changes never redraw it.
class Label : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { text_.assign(text); }
  // Em size in reference pixels.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
  VerticalAlign verticalAlign() const { return verticalAlign_; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  // Fits the largest size within [minSize, maxSize] (reference pixels) into the rectangle.
  void SetAutoSize(bool autoSize, int minSize = 10, int maxSize = 72);
  bool autoSize() const { return autoSize_; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  // The locale whose fonts set the text; empty (the default) follows the localisation
  // module's selected locale, else "en".
  const std::string& locale() const { return locale_; }
  void SetLocale(std::string locale) { locale_ = std::move(locale); }

  // The size the text wants in reference pixels: unwrapped, or wrapped at maxWidth when it is
  // positive. 0 x 0 without a text module.
  Vec2 PreferredSize(float maxWidth = 0.0f);

  // The texture drawn last, and how often the text was set again (tests, benchmarks).
  TextureId texture() const { return texture_; }
  std::uint64_t revision() const { return cache_.revision(); }

  void Populate(detail::UiGeometry& geometry) override;

 protected:
  void OnDestroy() override;

 private:
  TextStyle Style(float scale, Vec2 box) const;
  float RasterScale() const;
  void Upload(const TextImage& image);

  std::string text_;
  int fontSize_ = 32;
  bool bold_ = false;
  HorizontalAlign horizontalAlign_ = HorizontalAlign::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  bool wrap_ = true;
  bool autoSize_ = false;
  int minSize_ = 10;
  int maxSize_ = 72;
  float lineSpacing_ = 1.0f;
  std::string locale_;

  CachedText cache_;
  TextureId texture_;
  PixelRect textureSize_;
  std::uint64_t uploadedRevision_ = 0;
};

}  // namespace engine
