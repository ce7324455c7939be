/*
 * Draws a text block as one textured quad, in three stages that run on each submit. The style is
 * built from the camera's density and handed to the cache; the cache's revision tells whether the
 * texture must be uploaded again; the quad is then placed through the object's transform. The
 * texture belongs to this object, which destroys it on a change of size or in OnDestroy.
 */
#include "engine/text/world_text.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_surface.h"

namespace engine {

void WorldText::Submit(DrawList& list) {
  auto* renderer = world().GetSystem<TextRenderer>();
  auto* render = world().GetSystem<RenderSystem>();
  const Camera* camera = list.camera();
  if (renderer == nullptr || render == nullptr || camera == nullptr || text_.empty()) return;
  const float pixelsPerUnit = camera->pixelsPerUnit();
  // Written as a negation so that NaN is refused along with zero and negative densities, which are
  // divided by below.
  if (!(pixelsPerUnit > 0.0f)) return;

  TextStyle style;
  if (!locale_.empty()) {
    style.locale = locale_;
  } else if (const auto* localization = world().GetSystem<Localization>()) {
    style.locale = localization->selectedLocale().code;
  }
  // 0.5 units at 64 pixels per unit gives 32 pixels; tiny text is held at 1.
  style.size = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
  style.bold = bold_;
  style.horizontalAlign = HorizontalAlign::Center;
  const TextImage& image = cache_.Update(*renderer, text_, style);
  if (cache_.revision() != uploadedRevision_) {
    uploadedRevision_ = cache_.revision();
    detail::RenderDevice& device = render->device();
    SDL_Surface* surface = detail::TextSurface::Of(image);
    // A texture is updated in place only when the size matches; otherwise it is destroyed and a
    // new one created.
    if (texture_ && (surface == nullptr || image.width() != textureWidth_ ||
                     image.height() != textureHeight_)) {
      device.DestroyTexture(texture_);
      texture_ = {};
    }
    if (surface != nullptr) {
      if (texture_)
        device.UpdateTexture(texture_, surface);
      else
        texture_ = device.CreateTexture(surface);
    }
    textureWidth_ = image.width();
    textureHeight_ = image.height();
  }
  // Tested after the upload, so text that is fully faded out is still kept up to date.
  if (!texture_ || color_.a <= 0.0f) return;

  // The image covers its pixels at the camera's density, turned and scaled with the object.
  const float width = static_cast<float>(textureWidth_) / pixelsPerUnit;
  const float height = static_cast<float>(textureHeight_) / pixelsPerUnit;
  const Transform& t = transform();
  const Vec2 origin = t.TransformPoint({}).xy();
  const Vec2 axisX = t.TransformPoint({1.0f, 0.0f}).xy() - origin;
  const Vec2 axisY = t.TransformPoint({0.0f, 1.0f}).xy() - origin;
  // With pivot x 0.25 and a width of 4 units, left is -1 and right is 3.
  const float left = -pivot_.x * width;
  const float right = (1.0f - pivot_.x) * width;
  const float bottom = -pivot_.y * height;
  const float top = (1.0f - pivot_.y) * height;
  auto at = [&](float x, float y) { return origin + axisX * x + axisY * y; };
  list.AddQuad(texture_, {{
                             {at(left, bottom), {0.0f, 1.0f}, color_},
                             {at(right, bottom), {1.0f, 1.0f}, color_},
                             {at(right, top), {1.0f, 0.0f}, color_},
                             {at(left, top), {0.0f, 0.0f}, color_},
                         }});
}

void WorldText::OnDestroy() {
  if (!texture_) return;
  if (auto* render = world().GetSystem<RenderSystem>()) render->device().DestroyTexture(texture_);
  texture_ = {};
}

}  // namespace engine
