#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/tutorial/tutorial_geometry.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Label;
class LocalizedLabel;
class RectTransform;
class UiImage;
}  // namespace engine

namespace game {

// The overlay both tutorials draw: the four-panel mask that darkens and blocks everything but
// the step's target, the guide character with his speech bubble, the pointing hands and arrows
// and (in battle) the click lock between steps. It keeps the hole and the pointers on their
// targets every frame, since a target may still be popping in or the camera moving.
class TutorialOverlay : public engine::Component {
 public:
  static constexpr float kGuideSlideSeconds = 0.5f;
  static constexpr float kPopShrinkSeconds = 0.1f;
  static constexpr float kPopGrowSeconds = 0.25f;
  static constexpr float kPopScale = 0.2f;
  static constexpr float kLockFlashSeconds = 0.5f;
  static constexpr float kLockFlashScale = 1.2f;
  // Room between the bubble's edge and its text.
  static constexpr engine::Vec2 kBubbleMargin{56.0f, 44.0f};
  static constexpr float kBubbleMinHeight = 120.0f;

  // Scene data. `canvas` is the overlay's canvas; `root` holds everything but the click lock.
  engine::Ref<engine::RectTransform> canvas;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::RectTransform> top, bottom, left, right;
  float padding = 30.0f;
  engine::Ref<engine::RectTransform> vuzuv;  // the guide
  engine::Ref<engine::UiImage> vuzuvImage;
  engine::Ref<engine::RectTransform> imageTextBackground;  // the bubble
  engine::Ref<engine::Label> bubbleText;
  engine::Ref<engine::LocalizedLabel> descriptionText;
  engine::Ref<engine::Button> popupTotoraiButton;  // the bubble's button
  // Pointers; each one's pivot is its tip.
  engine::Ref<engine::RectTransform> arrowBottomUI, arrowLeftUI, arrowTopUI;
  engine::Ref<engine::RectTransform> handUI, handTopUI, handBottomRight;
  engine::Ref<engine::Button> clickLock;
  engine::Ref<engine::Label> tutorialProgressText;

  // Captures the guide's resting place; the first entry of either tutorial calls it.
  void Init();
  void Show(bool shown);
  bool shown() const;

  // --- the mask ---
  void ResetMask();
  // Cuts the hole around an interface element and keeps it there.
  void CutMask(engine::RectTransform& target);
  // Cuts the hole around a map object as the main camera shows it and keeps it there; a
  // target that cannot be measured or seen leaves the mask closed (logged).
  void CutMaskAround(engine::GameObject& target);
  const tutorial::MaskAnchors& maskAnchors() const { return anchors_; }

  // --- pointers ---
  // `pointer` at the screen point, or at the side of `target` its tip faces; kept there.
  void PointAt(engine::RectTransform& pointer, engine::Vec2 screen);
  void PointAt(engine::RectTransform& pointer, engine::RectTransform& target);
  void PointAt(engine::RectTransform& pointer, engine::GameObject& mapObject);
  void HidePointers();

  // --- the guide and his bubble ---
  void ShowVuzuv(VuzuvPosition position, tutorial::GuideRules rules);
  void HideVuzuv();
  bool vuzuvShown() const;
  // Binds the bubble to `key` and sizes it within `cap` once the text is laid out.
  void SetText(const std::string& key, float cap);
  // The bubble's button takes presses (steps with nothing else to press).
  void SetBubbleInteractable(bool interactable);

  // --- the click lock ---
  void ShowClickLock(bool shown);
  bool clickLockShown() const;
  // The label goes red and swells, then back to white.
  void FlashLockLabel();

  // Stops every tween and size routine of the overlay (a restart of the lesson).
  void StopMotion();

  // The canvas-local point of a screen point.
  engine::Vec2 ToCanvas(engine::Vec2 screen) const;
  // The screen box of a map object's renderers (or, without any, of its colliders), as corners.
  static std::optional<std::vector<engine::Vec3>> WorldCorners(engine::GameObject& target);

 protected:
  void LateUpdate() override;

 private:
  struct Pin {
    engine::Ref<engine::RectTransform> pointer;
    engine::Ref<engine::RectTransform> uiTarget;
    engine::Ref<engine::GameObject> mapTarget;
    std::optional<engine::Vec2> screen;
  };
  void Apply(const tutorial::MaskAnchors& anchors);
  void RecutMask();
  bool CutAround(engine::GameObject& target, bool log);
  void Place(const Pin& pin);
  void KeepOnScreen(engine::RectTransform& pointer) const;
  engine::Routine SizeBubble(float cap);

  tutorial::MaskAnchors anchors_ = tutorial::ResetMaskAnchors();
  engine::Ref<engine::RectTransform> maskTarget_;
  engine::Ref<engine::GameObject> maskMapTarget_;
  std::vector<Pin> pins_;
  float restingY_ = 0.0f;
  bool initialised_ = false;
  bool vuzuvShown_ = false;
  engine::RoutineHandle sizing_;
};

}  // namespace game
