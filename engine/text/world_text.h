#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/render_types.h"
#include "engine/text/cached_text.h"
#include "engine/text/text_style.h"

namespace engine {

// Text drawn in the world (coin pop-ups, damage numbers) at its object's transform. Set by the
// text module at the camera's pixel density, kept until the text, size, style or the density
// changes; the colour tints white text, so fades and colour tweens never set it again.
class WorldText : public Drawable {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { text_.assign(text); }
  // Em size in world units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Point of the text block on the object's position: (0, 0) bottom-left, (1, 1) top-right.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  // Empty (the default) follows the localisation module's selected locale, else "en".
  const std::string& locale() const { return locale_; }
  void SetLocale(std::string locale) { locale_ = std::move(locale); }

  // How often the text was set again (tests, benchmarks).
  std::uint64_t revision() const { return cache_.revision(); }

  void Submit(DrawList& list) override;

 protected:
  void OnDestroy() override;

 private:
  std::string text_;
  float fontSize_ = 0.5f;
  bool bold_ = false;
  Color color_ = Color::White();
  Vec2 pivot_{0.5f, 0.5f};
  std::string locale_;

  CachedText cache_;
  TextureId texture_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  std::uint64_t uploadedRevision_ = 0;
};

}  // namespace engine
