/*
 * Draws text as one textured quad. Each Populate builds a style in screen pixels from the
 * reference-pixel settings, hands it to the cache, and uploads the image only when the cache's
 * revision differs from the last one uploaded. The text renderer works in screen pixels while the
 * geometry is in reference pixels, so sizes are multiplied by RasterScale on the way in and
 * divided by it on the way out. PreferredSize makes the same round trip without touching the cache
 * or the texture.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_surface.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

namespace {

int Pixels(float referencePixels, float scale) {
  return static_cast<int>(std::lround(referencePixels * scale));
}

}  // namespace

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  horizontalAlign_ = horizontal;
  verticalAlign_ = vertical;
}

void Label::SetAutoSize(bool autoSize, int minSize, int maxSize) {
  autoSize_ = autoSize;
  minSize_ = minSize;
  maxSize_ = maxSize;
}

float Label::RasterScale() const {
  // The root canvas's scale, not the label's own: a label popping in by a scale tween must
  // not be set again on every frame of the tween.
  Canvas* outermost = nullptr;
  // Walks to the top without stopping at the first canvas, so with nested canvases the last one
  // found, the outermost, decides.
  for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) outermost = canvas;
  }
  return outermost != nullptr ? outermost->scaleFactor() : 1.0f;
}

TextStyle Label::Style(float scale, Vec2 box) const {
  TextStyle style;
  if (!locale_.empty()) {
    style.locale = locale_;
  } else if (const auto* localization = world().GetSystem<Localization>()) {
    style.locale = localization->selectedLocale().code;
  }
  // At least one pixel, since a small font on a small canvas could round to 0: size 1 at scale 0.4
  // would.
  style.size = std::max(1, Pixels(static_cast<float>(fontSize_), scale));
  style.bold = bold_;
  style.horizontalAlign = horizontalAlign_;
  style.verticalAlign = verticalAlign_;
  style.width = std::max(0, Pixels(box.x, scale));
  style.height = std::max(0, Pixels(box.y, scale));
  style.wrap = wrap_;
  style.autoSize = autoSize_;
  style.minSize = std::max(1, Pixels(static_cast<float>(minSize_), scale));
  // Held at or above minSize, so the auto-size range is never upside down, even when the caller
  // passes a maximum below the minimum.
  style.maxSize = std::max(style.minSize, Pixels(static_cast<float>(maxSize_), scale));
  style.lineSpacing = lineSpacing_;
  return style;
}

Vec2 Label::PreferredSize(float maxWidth) {
  auto* renderer = world().GetSystem<TextRenderer>();
  if (renderer == nullptr || text_.empty()) return {};
  const float scale = RasterScale();
  TextStyle style = Style(scale, {maxWidth > 0.0f ? maxWidth : 0.0f, 0.0f});
  // The box passed above has no height, and the wanted size is that of the set font size, so
  // fitting to a box is switched off.
  style.autoSize = false;
  style.wrap = maxWidth > 0.0f && wrap_;
  const TextLayout layout = renderer->Layout(text_, style);
  return Vec2{static_cast<float>(layout.width), static_cast<float>(layout.height)} / scale;
}

void Label::Upload(const TextImage& image) {
  auto* render = world().GetSystem<RenderSystem>();
  if (render == nullptr) return;
  detail::RenderDevice& device = render->device();
  SDL_Surface* surface = detail::TextSurface::Of(image);
  if (surface == nullptr) {
    // No surface means nothing to show: the old texture goes and the handle is emptied, which
    // makes Populate stop before drawing.
    if (texture_) device.DestroyTexture(texture_);
    texture_ = {};
    textureSize_ = {};
    return;
  }
  // Same-size images reuse the texture: a counter ticking over keeps its box.
  if (texture_ && textureSize_.width == image.width() && textureSize_.height == image.height()) {
    device.UpdateTexture(texture_, surface);
    return;
  }
  // The size differs here, so the old texture cannot be reused and is released before its handle
  // is overwritten.
  if (texture_) device.DestroyTexture(texture_);
  texture_ = device.CreateTexture(surface);
  textureSize_ = {0, 0, image.width(), image.height()};
}

void Label::Populate(detail::UiGeometry& geometry) {
  auto* renderer = world().GetSystem<TextRenderer>();
  if (renderer == nullptr) return;
  const Rect area = rectTransform().rect();
  // Text nobody sees is laid out and drawn once it comes into view.
  if (geometry.Hidden(area)) return;
  const float scale = RasterScale();
  const TextImage& image = cache_.Update(*renderer, text_, Style(scale, area.size()));
  // Checked before the alpha test below, so a fully faded label still has its texture ready when
  // it fades in.
  if (cache_.revision() != uploadedRevision_) {
    Upload(image);
    uploadedRevision_ = cache_.revision();
  }
  if (!texture_) return;
  const Color color = shownColor();
  if (color.a <= 0.0f) return;
  // The image is the rectangle's box in pixels (alignment is inside it); drawn from the
  // rectangle's top-left corner at one image pixel per screen pixel.
  const Vec2 size =
      Vec2{static_cast<float>(textureSize_.width), static_cast<float>(textureSize_.height)} / scale;
  // Local y points up, so the quad hangs from the top edge. Rounding can make the image slightly
  // taller than the rectangle: 33 high at scale 1.5 is 49.5, rounded to 50 pixels, or 33.3 units,
  // and the extra 0.3 falls below the bottom edge.
  const Rect drawn{area.x, area.y + area.height - size.y, size.x, size.y};
  geometry.SetTexture(texture_);
  geometry.AddQuad(drawn, 0.0f, 0.0f, 1.0f, 1.0f, color);
}

void Label::OnDestroy() {
  if (!texture_) return;
  // The label owns the texture that Upload created, so it is given back here.
  if (auto* render = world().GetSystem<RenderSystem>()) render->device().DestroyTexture(texture_);
  texture_ = {};
}

}  // namespace engine
