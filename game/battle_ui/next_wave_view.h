#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/text/world_text.h"

namespace game {

// A next-wave marker at a path start. Shown when a wave's schedule names its path: before the
// first wave it waits for a tap; for later waves it counts down, on game time, to the wave's
// first arrival. Either way the end starts the wave (BattleContext::StartRunWave).
class NextWaveView : public engine::Component {
 public:
  // Scene data: the countdown's seconds, shown over the marker from the second wave on.
  engine::Ref<engine::WorldText> progress;

  void InitView();
  // Stands at `start`, the marker of the road that begins at `firstPoint`.
  void SetPosition(engine::Vec2 start, engine::Vec2 firstPoint);
  // Shows the marker; it counts `seconds` down unless the first wave is still waiting.
  void Show(float seconds);
  void Hide();
  // The player tapped the marker.
  void OnTap();
  // A press on the marker's collider is a tap.
  void OnMouseDown() override { OnTap(); }

  bool shown() const;
  bool countingDown() const { return countingDown_; }
  float remaining() const { return remaining_; }

 protected:
  void Update() override;

 private:
  void ShowProgress();

  engine::Vec2 firstPoint_;
  bool countingDown_ = false;
  float remaining_ = 0.0f;
};

}  // namespace game
