/*
 * Fits a root canvas to the screen and walks its branch in two ways, to draw it and to find what
 * the pointer hits. Fit turns screen pixels into a scale and a rectangle in reference pixels, and
 * remembers the screen in fittedScreen_ so that repeated calls return early. Submit and Raycast
 * each start a recursion that hands alpha, clip or blocking down by value, so a group or mask
 * affects its own branch but not its siblings. Drawing handles a parent before its children and
 * the pointer walk handles it after them.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas& Canvas::Create(World& world, std::string name) {
  GameObject& object = world.CreateObject(std::move(name));
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SetPivot({0.0f, 0.0f});
  Canvas& canvas = object.AddComponent<Canvas>();
  // Fitted now, not at Awake, so that a scene built under it lays out against the real size.
  canvas.Fit(canvas.CurrentScreen());
  return canvas;
}

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
  // A logarithm needs a positive ratio, so an empty screen or reference falls back to a scale of
  // 1.
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
    return 1.0f;
  }
  // Blending in log space treats halving and doubling alike.
  const float byWidth = std::log(screen.x / reference.x);
  const float byHeight = std::log(screen.y / reference.y);
  // A 3840 x 1080 screen against 1920 x 1080 has ratios 2 and 1; match 0.5 gives exp(0.5 * log 2),
  // about 1.41, rather than the plain average 1.5.
  return std::exp(Lerp(byWidth, byHeight, std::clamp(match, 0.0f, 1.0f)));
}

Canvas::Canvas() {
  SetSpace(RenderSpace::Overlay);
}

void Canvas::SetReferenceResolution(Vec2 reference) {
  reference_ = reference;
  // The screen may be the same as before, and without the reset Fit would then return early and
  // keep the old scale.
  fittedScreen_.reset();
  Fit(CurrentScreen());
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.0f, 1.0f);
  fittedScreen_.reset();
  Fit(CurrentScreen());
}

bool Canvas::isRootCanvas() const {
  // The search starts at the parent, and a disabled canvas above still counts.
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

RectTransform& Canvas::rectTransform() const {
  return RectTransform::Of(gameObject());
}

Vec2 Canvas::CurrentScreen() const {
  if (const UiSystem* ui = world().GetSystem<UiSystem>()) return ui->screenSize();
  if (const RenderSystem* render = world().GetSystem<RenderSystem>()) {
    return {static_cast<float>(render->screenWidth()), static_cast<float>(render->screenHeight())};
  }
  // With neither system present the screen counts as the reference itself, which gives a scale of
  // 1.
  return reference_;
}

void Canvas::Fit(Vec2 screen) {
  if (!isRootCanvas()) return;
  if (fittedScreen_ && *fittedScreen_ == screen) return;
  fittedScreen_ = screen;
  scale_ = ScaleFor(screen, reference_, match_);
  Transform& t = transform();
  t.SetLocalScale({scale_, scale_, 1.0f});
  t.SetPosition({0.0f, 0.0f, t.position().z});
  RectTransform& rect = rectTransform();
  rect.SetPivot({0.0f, 0.0f});
  // Dividing by the scale cancels it out: 3840 x 2160 at scale 2 yields 1920 x 1080 reference
  // pixels.
  rect.SetSizeDelta(screen / scale_);
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  Fit(CurrentScreen());
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->Register(*this);
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->Unregister(*this);
}

void Canvas::Submit(DrawList& list) {
  if (!isRootCanvas()) return;
  geometry_.Begin(list.sprites(),
                  {static_cast<float>(list.width()), static_cast<float>(list.height())});
  DrawBranch(transform(), 1.0f, std::nullopt, list);
}

void Canvas::DrawBranch(Transform& branch, float alpha, std::optional<Rect> clip, DrawList& list) {
  GameObject& object = branch.gameObject();
  if (!object.activeInHierarchy()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    // A group at 0.5 inside another at 0.5 draws at 0.25, or at 0.5 when it ignores its parents.
    alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
  }
  if (alpha <= 0.0f) return;
  if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->enabled()) {
    geometry_.BeginGraphic(branch, alpha, clip);
    graphic->Populate(geometry_);
    geometry_.Flush(list);
  }
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    // Narrowed after the object's own graphic is drawn, so the mask clips what lies below it and
    // not that graphic.
    clip = mask->Combine(clip);
    if (clip->width <= 0.0f || clip->height <= 0.0f) return;
  }
  for (Transform* child : branch.children())
    DrawBranch(*child, alpha, clip, list);
}

GameObject* Canvas::Raycast(Vec2 screen) const {
  if (!isActiveAndEnabled() || !isRootCanvas()) return nullptr;
  return RaycastBranch(transform(), screen, true);
}

GameObject* Canvas::RaycastBranch(Transform& branch, Vec2 screen, bool blocking) const {
  GameObject& object = branch.gameObject();
  if (!object.activeInHierarchy()) return nullptr;
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    blocking =
        group->ignoreParentGroups() ? group->blocksInput() : blocking && group->blocksInput();
  }
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    if (!mask->ClipRect().Contains(screen)) return nullptr;
  }
  // Topmost first: later siblings, and children before their parent.
  const auto& children = branch.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (GameObject* hit = RaycastBranch(**it, screen, blocking)) return hit;
  }
  // Checked after the children because a deeper group that ignores its parents can set blocking
  // back to true.
  if (!blocking) return nullptr;
  const auto* graphic = object.GetComponent<Graphic>();
  if (graphic == nullptr || !graphic->enabled() || !graphic->raycastTarget()) return nullptr;
  Vec2 local;
  if (!graphic->rectTransform().ScreenPointToLocalPoint(screen, local)) return nullptr;
  return graphic->Raycast(local) ? &object : nullptr;
}

}  // namespace engine
