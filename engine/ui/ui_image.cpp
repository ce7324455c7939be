#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

// Where the image draws: a local rectangle and the texture area over it.
struct UiImage::Area {
  Rect rect;
  TextureId texture;
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
  Vec2 spritePixels;  // the sprite's SVG size; 0 x 0 without a sprite

  // A local point's vertex, the texture mapped linearly over the rectangle.
  DrawVertex At(Vec2 p, Color color) const {
    const float fx = rect.width > 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height > 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {p, {Lerp(u0, u1, fx), Lerp(v1, v0, fy)}, color};
  }
};

void UiImage::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::SetNativeSize() {
  RenderSystem* render = world().GetSystem<RenderSystem>();
  if (!sprite_ || render == nullptr) return;
  rectTransform().SetSize(render->sprites().size(sprite_) * SpriteStore::kSvgPixelsPerUnit);
}

void UiImage::Populate(detail::UiGeometry& geometry) {
  const SpriteStore& store = geometry.sprites();
  Area area;
  area.rect = rectTransform().rect();
  const Color color = shownColor();
  // Nothing to show: no sprite is rasterised for it (a page parked off screen, say).
  if (color.a <= 0.0f || geometry.Hidden(area.rect)) return;
  SpriteStore::Region region = sprite_ ? store.region(sprite_) : store.white();
  if (sprite_ && !region.texture) return;  // a sprite that failed to load draws nothing
  area.texture = region.texture;
  area.u0 = region.u0;
  area.v0 = region.v0;
  area.u1 = region.u1;
  area.v1 = region.v1;
  if (sprite_) area.spritePixels = store.size(sprite_) * SpriteStore::kSvgPixelsPerUnit;

  if (preserveAspect_ && type_ != Type::Sliced && area.spritePixels.x > 0.0f &&
      area.spritePixels.y > 0.0f) {
    const float aspect = area.spritePixels.x / area.spritePixels.y;
    Rect& r = area.rect;
    const Vec2 pivot = rectTransform().pivot();
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
      const float width = r.height * aspect;
      r.x += (r.width - width) * pivot.x;
      r.width = width;
    } else {
      const float height = r.width / aspect;
      r.y += (r.height - height) * pivot.y;
      r.height = height;
    }
  }

  geometry.SetTexture(area.texture);
  switch (type_) {
    case Type::Simple:
      geometry.AddQuad(area.rect, area.u0, area.v0, area.u1, area.v1, color);
      break;
    case Type::Sliced:
      AddSliced(geometry, area, color);
      break;
    case Type::Filled:
      AddFilled(geometry, area, color);
      break;
  }
}

void UiImage::AddSliced(detail::UiGeometry& geometry, const Area& area, Color color) {
  const Rect& r = area.rect;
  if (area.spritePixels.x <= 0.0f || area.spritePixels.y <= 0.0f) {
    geometry.AddQuad(r, area.u0, area.v0, area.u1, area.v1, color);
    return;
  }
  // Borders wider than the rectangle shrink together, so the corners never overlap.
  float left = border_.left;
  float right = border_.right;
  float bottom = border_.bottom;
  float top = border_.top;
  if (left + right > r.width && left + right > 0.0f) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0.0f) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float du = area.u1 - area.u0;
  const float dv = area.v1 - area.v0;
  const float us[4] = {area.u0, area.u0 + du * border_.left / area.spritePixels.x,
                       area.u1 - du * border_.right / area.spritePixels.x, area.u1};
  // v runs top to bottom: row 0 (the bottom) is at v1.
  const float vs[4] = {area.v1, area.v1 - dv * border_.bottom / area.spritePixels.y,
                       area.v0 + dv * border_.top / area.spritePixels.y, area.v0};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      geometry.AddQuad(cell, us[column], vs[row + 1], us[column + 1], vs[row], color);
    }
  }
}

void UiImage::AddFilled(detail::UiGeometry& geometry, const Area& area, Color color) {
  if (fillAmount_ <= 0.0f) return;
  const Rect& r = area.rect;
  Rect shown = r;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      shown.width = r.width * fillAmount_;
      if (fillOrigin_ == FillOrigin::Right) shown.x = r.x + r.width - shown.width;
      break;
    case FillMethod::Vertical:
      shown.height = r.height * fillAmount_;
      if (fillOrigin_ == FillOrigin::Top) shown.y = r.y + r.height - shown.height;
      break;
    case FillMethod::Radial360:
      AddRadial(geometry, area, color);
      return;
  }
  const DrawVertex corners[4] = {
      area.At(shown.min(), color), area.At({shown.x + shown.width, shown.y}, color),
      area.At(shown.max(), color), area.At({shown.x, shown.y + shown.height}, color)};
  geometry.AddPolygon(corners);
}

void UiImage::AddRadial(detail::UiGeometry& geometry, const Area& area, Color color) {
  const Rect& r = area.rect;
  const Vec2 centre = r.center();
  const Vec2 half{r.width * 0.5f, r.height * 0.5f};
  // Angles are measured on the rectangle squashed to a square, so that the corners sit at
  // 45 degrees plus quarter turns and a fill of 1/8 from the top reaches a corner exactly.
  auto boundary = [&](float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const float m = std::max(std::fabs(cs), std::fabs(sn));
    return Vec2{centre.x + cs / m * half.x, centre.y + sn / m * half.y};
  };
  float start = 0.0f;
  switch (fillOrigin_) {
    case FillOrigin::Right:
      start = 0.0f;
      break;
    case FillOrigin::Top:
      start = 90.0f;
      break;
    case FillOrigin::Left:
      start = 180.0f;
      break;
    case FillOrigin::Bottom:
      start = 270.0f;
      break;
  }
  const float direction = fillClockwise_ ? -1.0f : 1.0f;
  const float sweep = fillAmount_ * 360.0f;
  // Pieces end at the corners, so each is a triangle against one straight edge.
  float done = 0.0f;
  while (done < sweep - 1e-4f) {
    const float at = start + direction * done;
    // The distance to the next corner angle (45 + 90k) in the sweep's direction.
    const float phase = std::fmod(direction * (at - 45.0f) + 3600.0f, 90.0f);
    float step = 90.0f - phase;
    if (step < 1e-4f) step = 90.0f;
    step = std::min(step, sweep - done);
    const DrawVertex triangle[3] = {area.At(centre, color), area.At(boundary(at), color),
                                    area.At(boundary(at + direction * step), color)};
    geometry.AddPolygon(triangle);
    done += step;
  }
}

}  // namespace engine
