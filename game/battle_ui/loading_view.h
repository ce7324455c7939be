#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"

namespace game {

// The battle's loading screen: a bar that the start-up sequence fills, then a tap-to-start
// button. The tap is taken once; it hands the battle back to the orchestrator.
class LoadingView : public engine::Component {
 public:
  // Scene data: the bar's fill, the group around it and the tap-to-start group.
  engine::Ref<engine::UiImage> slider;
  engine::Ref<engine::GameObject> slideParent;
  engine::Ref<engine::GameObject> tapToStartParent;

  void InitView();
  // Bar value in 0..1.
  void UpdateLoading(float value);
  // Loading is done: the tap-to-start button appears.
  void FinishLoading();
  // The player tapped to start; later taps do nothing.
  void OnTapToStart();

  float value() const { return value_; }
  bool finished() const { return finished_; }
  bool shown() const;

 protected:
  // A press anywhere, once loading is done, is the tap to start.
  void Update() override;

 private:
  float value_ = 0.0f;
  bool finished_ = false;
  bool tapped_ = false;
};

}  // namespace game
