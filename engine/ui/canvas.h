#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class GameObject;
class Transform;

// The root of an interface: an overlay whose world space is screen pixels (origin
// bottom-left, y up), scaled from a reference resolution. The scale is
//   exp(lerp(log(screenWidth / refWidth), log(screenHeight / refHeight), match))
// with match 1 by default, so the interface scales with the screen's height (the reference is
// 1920 x 1080, landscape) and wider screens gain room at the sides; match 0 scales by width.
// Its rectangle is the screen over that scale, in reference pixels. It draws every graphic
// below it in hierarchy order (children over their parent, later siblings over earlier ones),
// which is also the order the pointer sees them in, topmost first. A canvas below another
// canvas is a plain container of the outer one. Canvases order among themselves as drawables
// do: by sorting layer, sorting order, then creation.
class Canvas : public Drawable {
 public:
  static constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};

  // A root object with a rectangle and a canvas, fitted to the current screen.
  static Canvas& Create(World& world, std::string name);
  // The scale a canvas takes on a screen (pixels) for a reference resolution and match.
  static float ScaleFor(Vec2 screen, Vec2 reference, float match);

  Canvas();

  Vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 reference);
  // 0 follows the width, 1 (the default) the height; values between blend the two.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // Screen pixels per reference pixel.
  float scaleFactor() const { return scale_; }
  // No canvas above it: it fits the screen and draws.
  bool isRootCanvas() const;
  RectTransform& rectTransform() const;

  // Fits a root canvas to a screen size in pixels (the interface module calls it each frame;
  // nothing changes while the screen and the settings stay the same).
  void Fit(Vec2 screen);
  // The topmost element below the screen point (pixels) whose graphic catches the pointer,
  // honouring masks and canvas groups; null when none.
  GameObject* Raycast(Vec2 screen) const;

  void Submit(DrawList& list) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawBranch(Transform& branch, float alpha, std::optional<Rect> clip, DrawList& list);
  GameObject* RaycastBranch(Transform& branch, Vec2 screen, bool blocking) const;
  Vec2 CurrentScreen() const;

  Vec2 reference_ = kReferenceResolution;
  float match_ = 1.0f;
  float scale_ = 1.0f;
  std::optional<Vec2> fittedScreen_;
  detail::UiGeometry geometry_;
};

}  // namespace engine
