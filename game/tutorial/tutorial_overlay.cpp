/*
 * Drives the tutorial overlay's mask, pointers, guide, bubble and click lock. Mask and pointer
 * calls store a target and place things at once; while the overlay is shown, LateUpdate repeats
 * the same placing so that holes and pointers follow moving targets. Map objects go from world
 * corners to screen points to canvas points before the geometry functions turn them into panel
 * anchors. The guide and bubble run on tweens in unscaled time and on one sizing routine, and each
 * new request stops the one before it. Init has to run before the guide is first shown, because
 * the slide ends at the height it stores.
 */
#include "game/tutorial/tutorial_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_tween.h"
#include "engine/ui/ui_image.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// Changes the state only when it differs, so repeated calls do not activate or deactivate the
// object again.
void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

void SetShown(const engine::Ref<RectTransform>& rect, bool shown) {
  if (RectTransform* r = rect.get()) SetShown(&r->gameObject(), shown);
}

// The point of `target` a pointer whose tip is at its own `pivot` aims at: the opposite side
// of the target (an arrow pointing left stands at the target's right edge); a centred tip aims
// at the centre.
Vec2 AimPoint(const engine::Rect& bounds, Vec2 pivot) {
  // With a pivot of (0, 0.5) and bounds from x = 100 that are 200 wide, x is 100 + 200 * 1 = 300,
  // the right edge, and y is the middle.
  return {bounds.x + bounds.width * (1.0f - pivot.x), bounds.y + bounds.height * (1.0f - pivot.y)};
}

// The axis-aligned box of a sprite's quad, or of a collider's shape, as world corners.
void AddSpriteCorners(const engine::SpriteRenderer& renderer, Vec2 size, std::vector<Vec3>& out) {
  const Vec2 pivot = renderer.pivot();
  const engine::Transform& transform = renderer.transform();
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    // Offsets are measured from the pivot: a sprite of size 2 by 2 with a centred pivot gives
    // corners at -1 and 1 on each axis before the transform is applied.
    out.push_back(transform.TransformPoint(
        {(corner.x - pivot.x) * size.x, (corner.y - pivot.y) * size.y, 0.0f}));
  }
}

void AddShapeCorners(const engine::Collider2D& collider, std::vector<Vec3>& out) {
  engine::detail::WorldShape shape;
  // A collider that yields no shape adds nothing, so the caller can still end up with an empty
  // list.
  if (!collider.BuildWorldShape(shape)) return;
  const float z = collider.transform().position().z;
  if (shape.circle) {
    // A circle has no corners, so those of the square around it are used: centre plus or minus the
    // radius on both axes.
    for (const Vec2 d : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
      out.push_back({shape.centre.x + d.x * shape.radius, shape.centre.y + d.y * shape.radius, z});
    return;
  }
  for (int i = 0; i < shape.count; ++i)
    out.push_back({shape.points[static_cast<std::size_t>(i)].x,
                   shape.points[static_cast<std::size_t>(i)].y, z});
}

}  // namespace

void TutorialOverlay::Init() {
  if (initialised_) return;
  initialised_ = true;
  // Read once only: ShowVuzuv and HideVuzuv move the guide vertically, so a later reading could
  // take a point in mid-slide as his resting height.
  if (RectTransform* guide = vuzuv.get()) restingY_ = guide->anchoredPosition().y;
}

void TutorialOverlay::Show(bool shown) {
  if (engine::GameObject* overlay = root.get()) SetShown(overlay, shown);
}

bool TutorialOverlay::shown() const {
  const engine::GameObject* overlay = root.get();
  return overlay != nullptr && overlay->activeSelf();
}

// --- the mask ---

void TutorialOverlay::Apply(const tutorial::MaskAnchors& anchors) {
  // Stored even when some panels are missing, so maskAnchors() reports the last layout asked for.
  anchors_ = anchors;
  const std::array<std::pair<RectTransform*, tutorial::PanelAnchors>, 4> panels{
      {{top.get(), anchors.top},
       {bottom.get(), anchors.bottom},
       {left.get(), anchors.left},
       {right.get(), anchors.right}}};
  for (const auto& [panel, at] : panels) {
    if (panel == nullptr) continue;
    panel->SetAnchors(at.min, at.max);
    // With no extra size and no offset, a panel fills exactly the rectangle between its anchors,
    // whatever size it had in the scene.
    panel->SetSizeDelta({});
    panel->SetAnchoredPosition({});
  }
}

void TutorialOverlay::ResetMask() {
  // Both targets are forgotten before the mask closes; otherwise the next LateUpdate would cut the
  // old hole again.
  maskTarget_ = {};
  maskMapTarget_ = {};
  Apply(tutorial::ResetMaskAnchors());
}

void TutorialOverlay::CutMask(RectTransform& target) {
  // Only one kind of target is held at a time. RecutMask looks at the interface target first, so a
  // map target left here would wait unseen behind it.
  maskMapTarget_ = {};
  maskTarget_ = &target;
  RecutMask();
}

void TutorialOverlay::CutMaskAround(engine::GameObject& target) {
  // Cleared before the attempt, so that a failure leaves no earlier target for LateUpdate to
  // follow.
  maskTarget_ = {};
  maskMapTarget_ = {};
  // A failure is logged once; the mask stays closed and is not tried again.
  if (CutAround(target, true)) maskMapTarget_ = &target;
}

void TutorialOverlay::RecutMask() {
  const RectTransform* area = canvas.get();
  if (area == nullptr) return;
  const engine::Rect bounds = area->rect();
  if (RectTransform* target = maskTarget_.get()) {
    // An inactive target leaves the last layout as it is; the hole neither closes nor moves until
    // the target is active again.
    if (!target->gameObject().activeInHierarchy()) return;
    // The two opposite corners are enough here. They are converted to canvas space because the
    // panel anchors are worked out against the canvas's own rectangle.
    const engine::Rect box = target->WorldBounds();
    const Vec2 low = ToCanvas(box.min());
    const Vec2 high = ToCanvas(box.max());
    Apply(tutorial::CutMaskAnchors({low.x, high.x, low.y, high.y}, bounds.min(), bounds.size(),
                                   padding));
  } else if (engine::GameObject* object = maskMapTarget_.get()) {
    // This runs every frame, so failures are not logged. A failure closes the mask but keeps the
    // target, and the hole opens again once the target can be measured and seen.
    CutAround(*object, false);
  }
}

std::optional<std::vector<Vec3>> TutorialOverlay::WorldCorners(engine::GameObject& target) {
  std::vector<Vec3> corners;
  // Renderers can be measured only where sprites are loaded; elsewhere the colliders stand in.
  if (auto* render = target.world().GetSystem<engine::RenderSystem>()) {
    for (engine::SpriteRenderer* renderer :
         target.GetComponentsInChildren<engine::SpriteRenderer>()) {
      // A renderer without a sprite has no size to look up, so it takes no part in the box.
      if (!renderer->sprite()) continue;
      const Vec2 size = render->sprites().size(renderer->sprite());
      AddSpriteCorners(*renderer, size, corners);
    }
  }
  // Colliders are used only when the renderers gave no corner at all; the two are never mixed in
  // one box.
  if (corners.empty()) {
    for (engine::Collider2D* collider : target.GetComponentsInChildren<engine::Collider2D>())
      AddShapeCorners(*collider, corners);
  }
  if (corners.empty()) return std::nullopt;
  // The box of all corners, at the depth of each.
  Vec3 low = corners.front(), high = corners.front();
  for (const Vec3& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
  }
  std::vector<Vec3> box;
  // Each of the two depths gets the full rectangle, eight corners in all, so the projection covers
  // both the near and the far face. For a flat object both depths are equal and the corners
  // repeat, which does not change the minimum and maximum taken later.
  for (const float z : {low.z, high.z}) {
    for (const Vec2 c :
         {Vec2{low.x, low.y}, Vec2{high.x, low.y}, Vec2{high.x, high.y}, Vec2{low.x, high.y}})
      box.push_back({c.x, c.y, z});
  }
  return box;
}

// Returns true only when a hole was cut. With a canvas present, every failure closes the mask
// first, so no hole from an earlier target stays open; `log` only decides whether the reason is
// reported.
bool TutorialOverlay::CutAround(engine::GameObject& target, bool log) {
  const RectTransform* area = canvas.get();
  if (area == nullptr) return false;
  const std::optional<std::vector<Vec3>> corners = WorldCorners(target);
  if (!corners) {
    if (log)
      engine::Log::Warning("No Renderer/Collider found on {} or its children.", target.name());
    Apply(tutorial::ResetMaskAnchors());
    return false;
  }
  const engine::Camera* camera = engine::Camera::main(world());
  if (camera == nullptr) {
    if (log) engine::Log::Error("Main Camera not found.");
    Apply(tutorial::ResetMaskAnchors());
    return false;
  }
  std::vector<Vec3> screen;
  screen.reserve(corners->size());
  for (const Vec3& corner : *corners)
    screen.push_back(camera->WorldToScreenPoint(corner));
  // HoleAround drops the corners behind the camera, so a target partly in front still gets a hole
  // around the part that remains. Only a target with no corner in front ends in the failure below.
  const std::optional<tutorial::Hole> hole =
      tutorial::HoleAround(screen, [this](Vec2 p) { return ToCanvas(p); });
  if (!hole) {
    if (log) engine::Log::Warning("Target {} is not visible by camera.", target.name());
    Apply(tutorial::ResetMaskAnchors());
    return false;
  }
  const engine::Rect bounds = area->rect();
  Apply(tutorial::CutMaskAnchors(*hole, bounds.min(), bounds.size(), padding));
  return true;
}

Vec2 TutorialOverlay::ToCanvas(Vec2 screen) const {
  const RectTransform* area = canvas.get();
  // Without a canvas there is nothing to convert against, and the point comes back unchanged.
  if (area == nullptr) return screen;
  return area->transform().InverseTransformPoint({screen.x, screen.y, 0.0f}).xy();
}

// --- pointers ---

void TutorialOverlay::Place(const Pin& pin) {
  // A fixed screen point comes first, then an interface target, then a map object. A pin whose
  // target is gone, or a map pin without a main camera, leaves the pointer where it last stood.
  RectTransform* pointer = pin.pointer.get();
  if (pointer == nullptr) return;
  Vec2 at;
  if (pin.screen) {
    at = *pin.screen;
  } else if (RectTransform* target = pin.uiTarget.get()) {
    // Hands press the middle of their target; arrows point at its near side.
    const bool hand =
        pointer == handUI.get() || pointer == handTopUI.get() || pointer == handBottomRight.get();
    at = AimPoint(target->WorldBounds(), hand ? Vec2{0.5f, 0.5f} : pointer->pivot());
  } else if (engine::GameObject* object = pin.mapTarget.get()) {
    const engine::Camera* camera = engine::Camera::main(world());
    if (camera == nullptr) return;
    at = camera->WorldToScreen(object->transform().position().xy());
  } else {
    return;
  }
  pointer->transform().SetPosition({at.x, at.y, 0.0f});
  // Has to follow the move, because it measures the pointer's bounds at the new position.
  KeepOnScreen(*pointer);
}

void TutorialOverlay::KeepOnScreen(RectTransform& pointer) const {
  const RectTransform* area = canvas.get();
  if (area == nullptr) return;
  // A target at the screen's edge (the gate, clamped by the camera) would leave the pointer
  // half outside: it then points from the other side, mirrored about its tip.
  engine::Transform& t = pointer.transform();
  Vec3 scale = t.localScale();
  // The check starts from the unmirrored scale each time. Measuring a pointer still mirrored from
  // the last frame would find it inside the screen and turn it back, so it would flip every other
  // frame.
  scale = {std::abs(scale.x), std::abs(scale.y), scale.z};
  t.SetLocalScale(scale);
  const engine::Rect screen = area->WorldBounds();
  const engine::Rect box = pointer.WorldBounds();
  // Each axis is judged alone: with a screen from 0 to 1080 and a box starting at -20, scale.x
  // goes from 1 to -1 while scale.y stays as it is unless the box also crosses the bottom or top.
  if (box.x < screen.x || box.x + box.width > screen.x + screen.width) scale.x = -scale.x;
  if (box.y < screen.y || box.y + box.height > screen.y + screen.height) scale.y = -scale.y;
  t.SetLocalScale(scale);
}

void TutorialOverlay::PointAt(RectTransform& pointer, Vec2 screen) {
  // A pointer has at most one pin. An older one left in the list would be placed in the same
  // LateUpdate and compete for the position.
  std::erase_if(pins_, [&](const Pin& p) { return p.pointer.get() == &pointer; });
  pins_.push_back({&pointer, {}, {}, screen});
  // Placed before it is shown, so the pointer does not appear at its previous position first.
  Place(pins_.back());
  SetShown(&pointer.gameObject(), true);
}

void TutorialOverlay::PointAt(RectTransform& pointer, RectTransform& target) {
  std::erase_if(pins_, [&](const Pin& p) { return p.pointer.get() == &pointer; });
  // No screen point is stored, so Place works out the position afresh from the target's current
  // bounds on each call.
  pins_.push_back({&pointer, &target, {}, std::nullopt});
  Place(pins_.back());
  SetShown(&pointer.gameObject(), true);
}

void TutorialOverlay::PointAt(RectTransform& pointer, engine::GameObject& mapObject) {
  std::erase_if(pins_, [&](const Pin& p) { return p.pointer.get() == &pointer; });
  // The object itself is pinned rather than its present screen position, so the pointer follows it
  // when the camera moves.
  pins_.push_back({&pointer, {}, &mapObject, std::nullopt});
  Place(pins_.back());
  SetShown(&pointer.gameObject(), true);
}

void TutorialOverlay::HidePointers() {
  // Without pins, LateUpdate no longer moves the pointers; hiding them alone would leave them
  // being placed every frame.
  pins_.clear();
  for (const auto* pointer :
       {&arrowBottomUI, &arrowLeftUI, &arrowTopUI, &handUI, &handTopUI, &handBottomRight})
    SetShown(*pointer, false);
}

void TutorialOverlay::LateUpdate() {
  // A hidden overlay does no work. Its targets and pins are kept, so the following resumes when it
  // is shown again.
  if (!shown()) return;
  RecutMask();
  for (const Pin& pin : pins_)
    Place(pin);
}

// --- the guide and his bubble ---

void TutorialOverlay::ShowVuzuv(VuzuvPosition position, tutorial::GuideRules rules) {
  RectTransform* guide = vuzuv.get();
  const RectTransform* area = canvas.get();
  if (guide == nullptr || area == nullptr) return;
  engine::TweenManager& tweens = world().tweens();
  const Vec2 size = area->rect().size();
  const tutorial::GuideSpot spot = tutorial::GuideSpotFor(position, size.x, rules);
  const Vec3 scale = guide->transform().localScale();
  guide->transform().SetLocalScale({spot.facing, scale.y, scale.z});
  // The text turns with the guide, so it still reads the right way round when he is mirrored.
  if (engine::Label* text = bubbleText.get()) {
    const Vec3 s = text->transform().localScale();
    text->transform().SetLocalScale({spot.facing, s.y, s.z});
  }
  // Both tests are needed: HideVuzuv clears the flag at once while the guide stays active until
  // his slide ends. A call during that slide therefore takes the entry below and not the bubble
  // pop.
  if (vuzuvShown_ && guide->gameObject().activeSelf()) {
    guide->SetAnchoredPosition({spot.x, guide->anchoredPosition().y});
    if (RectTransform* bubble = imageTextBackground.get()) {
      // Ends a pop still running, so that two tweens do not drive the same scale.
      tweens.Kill(bubble->gameObject());
      engine::Transform& t = bubble->transform();
      engine::Sequence pop = tweens.CreateSequence();
      // The bubble narrows to a fifth of its width in 0.1 s and opens again in 0.25 s; its height
      // scale stays 1.
      pop.Append(tweens.Scale(t, {kPopScale, 1.0f, 1.0f}, kPopShrinkSeconds));
      pop.Append(tweens.Scale(t, {1.0f, 1.0f, 1.0f}, kPopGrowSeconds));
      // Unscaled time keeps the pop running when game time is slowed or stopped.
      pop.SetUnscaled();
    }
    return;
  }
  // A hide slide may still be running; it would pull the guide down again and switch him off at
  // its end.
  tweens.Kill(*guide);
  // He starts a full canvas height below his anchor at the new spot, and only then becomes visible
  // and slides up to the stored height.
  guide->SetAnchoredPosition({spot.x, -size.y});
  SetShown(&guide->gameObject(), true);
  vuzuvShown_ = true;
  engine::TweenAnchoredPosition(tweens, *guide, {spot.x, restingY_}, kGuideSlideSeconds)
      .SetUnscaled();
}

void TutorialOverlay::HideVuzuv() {
  RectTransform* guide = vuzuv.get();
  const RectTransform* area = canvas.get();
  if (guide == nullptr || area == nullptr) return;
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(*guide);
  // Cleared before the slide starts, so vuzuvShown() is already false while he is still moving
  // out.
  vuzuvShown_ = false;
  if (!guide->gameObject().activeSelf()) return;
  engine::Ref<RectTransform> handle(guide);
  engine::TweenAnchoredPosition(tweens, *guide, {guide->anchoredPosition().x, -area->rect().height},
                                kGuideSlideSeconds)
      .SetUnscaled()
      .OnComplete([handle] {
        // The guide is reached through a Ref that is tested here, since the callback runs half a
        // second after this call.
        if (RectTransform* g = handle.get()) g->gameObject().SetActive(false);
      });
}

bool TutorialOverlay::vuzuvShown() const {
  return vuzuvShown_;
}

void TutorialOverlay::SetText(const std::string& key, float cap) {
  if (engine::LocalizedLabel* text = descriptionText.get()) {
    text->SetKey(key);
    // The bubble is sized from this text next frame, so it must be written now.
    text->Refresh();
  }
  // An older routine still waiting for its frame would size the bubble with the previous cap.
  StopRoutine(sizing_);
  sizing_ = StartRoutine(SizeBubble(cap));
}

engine::Routine TutorialOverlay::SizeBubble(float cap) {
  // The text is laid out at the end of the frame that set it.
  co_await engine::NextFrame();
  RectTransform* bubble = imageTextBackground.get();
  engine::Label* text = bubbleText.get();
  if (bubble == nullptr || text == nullptr) co_return;
  // If the text wants 700 and the cap is 600, 700 + 56 is cut to 600 and the text gets 544. The
  // height is then measured for text wrapped at 544, plus 44, and is at least 120.
  const float natural = text->PreferredSize().x + kBubbleMargin.x;
  const float width = tutorial::BubbleWidth(natural, cap);
  // Kept at 1 or more, so a cap smaller than the margin cannot ask for a zero or negative text
  // width.
  const float textWidth = std::max(width - kBubbleMargin.x, 1.0f);
  const float height =
      std::max(text->PreferredSize(textWidth).y + kBubbleMargin.y, kBubbleMinHeight);
  bubble->SetSize({width, height});
  if (auto* textRect = text->gameObject().GetComponent<RectTransform>())
    textRect->SetSize({textWidth, height - kBubbleMargin.y});
}

void TutorialOverlay::SetBubbleInteractable(bool interactable) {
  if (engine::Button* button = popupTotoraiButton.get()) button->SetInteractable(interactable);
}

// --- the click lock ---

void TutorialOverlay::ShowClickLock(bool shown) {
  if (engine::Button* lock = clickLock.get()) SetShown(&lock->gameObject(), shown);
}

bool TutorialOverlay::clickLockShown() const {
  const engine::Button* lock = clickLock.get();
  return lock != nullptr && lock->gameObject().activeSelf();
}

void TutorialOverlay::FlashLockLabel() {
  engine::Label* label = tutorialProgressText.get();
  if (label == nullptr) return;
  engine::TweenManager& tweens = world().tweens();
  engine::Transform& t = label->transform();
  // A second call during a flash drops the running one, including its pending return to white, and
  // starts over from red.
  tweens.Kill(label->gameObject());
  label->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  engine::Ref<engine::Label> handle(label);
  engine::Sequence flash = tweens.CreateSequence();
  flash.Append(tweens.Scale(t, Vec3::One() * kLockFlashScale, kLockFlashSeconds));
  flash.Append(tweens.Scale(t, Vec3::One(), kLockFlashSeconds));
  // Added after both scale steps, so the label stays red for the whole second and turns white once
  // it is back at normal size.
  flash.AppendCallback([handle] {
    if (engine::Label* l = handle.get()) l->SetColor(engine::Color::White());
  });
  flash.SetUnscaled();
}

void TutorialOverlay::StopMotion() {
  engine::TweenManager& tweens = world().tweens();
  if (RectTransform* guide = vuzuv.get()) tweens.Kill(*guide);
  if (RectTransform* bubble = imageTextBackground.get()) {
    tweens.Kill(bubble->gameObject());
    // A pop stopped halfway would leave the bubble squeezed, down to a fifth of its width, so the
    // scale is put back by hand.
    bubble->transform().SetLocalScale(Vec3::One());
  }
  StopRoutine(sizing_);
}

}  // namespace game
