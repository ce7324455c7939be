#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace game {

// A next-wave marker for a road entrance, an element of the overlay canvas. While shown it is
// placed every frame where the entrance is seen (or on the screen's edge towards it) with its
// arrow turned to the road, and before the first wave it waits for a tap; for later waves it
// counts down, on game time, to the wave's first arrival. A tap or the end of the countdown
// starts the wave (BattleContext::StartRunWave).
class NextWaveView : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Button> waveStartButton;
  // The child arrow, drawn pointing along -x.
  engine::Ref<engine::RectTransform> arrow;
  // The countdown ring (a radial fill), and the group with its whole seconds left.
  engine::Ref<engine::UiImage> progress;
  engine::Ref<engine::GameObject> countdown;
  engine::Ref<engine::Label> countdownText;

  // Takes its rectangle, its canvas and the main camera, and binds the button.
  void InitView();
  // The road's entrance and its first path point, in world units.
  void SetPosition(engine::Vec2 position, engine::Vec2 zeroPointPosition);
  // Shows the marker; it counts `time` seconds down unless the first wave is still waiting.
  void Show(float time);
  void Hide();
  // The marker was tapped (also the end of its countdown): the wave starts.
  void OnWaveStartClick();
  // Places the marker and turns its arrow for the camera's current view; without a camera it
  // keeps its last placement.
  void UpdateArrow();

  // The road entrance (world units).
  engine::Vec2 Position() const { return position_; }
  bool shown() const;
  bool onEdge() const { return onEdge_; }
  bool countingDown() const { return isProgress_; }
  float remaining() const { return remainingTime_; }
  float halfWidth() const { return halfWidth_; }
  float halfHeight() const { return halfHeight_; }

 protected:
  void Update() override;

 private:
  void UpdateProgress();
  void ShowProgress();

  engine::Ref<engine::RectTransform> rectTransform_;
  engine::Ref<engine::RectTransform> canvasRect_;
  engine::Ref<engine::Camera> cam_;
  engine::Vec2 position_;
  engine::Vec2 zeroPointPosition_;
  bool isShow_ = false;
  bool onEdge_ = false;
  float totalTime_ = 0.0f;
  float remainingTime_ = 0.0f;
  bool isProgress_ = false;
  float halfWidth_ = 0.0f;
  float halfHeight_ = 0.0f;
};

}  // namespace game
