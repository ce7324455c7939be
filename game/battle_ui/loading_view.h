#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_text.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"

namespace game {

// The battle's loading screen: two hints, a bar that the start-up sequence fills, then a
// tap-to-start button. The tap is taken once: it hands the battle back to the orchestrator
// (which restores the chosen speed), parts the clouds and zooms the camera in and out, and the
// screen goes when the zoom ends. Everything after the tap runs on real time, as time may
// still stand while the first wave waits for its marker.
class LoadingView : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::UiImage> image1;
  engine::Ref<engine::UiImage> image2;
  engine::Ref<engine::Label> title1;
  engine::Ref<engine::Label> title2;
  engine::Ref<engine::Label> description1;
  engine::Ref<engine::Label> description2;
  engine::Ref<engine::GameObject> slideParent;
  engine::Ref<engine::GameObject> tapToStartParent;
  // The panel with the hints, the bar and the button; the clouds stay until the zoom ends.
  engine::Ref<engine::GameObject> popup;
  // The bar's fill.
  engine::Ref<engine::UiImage> slider;
  engine::Ref<engine::Button> tapToStartButton;
  // The button's caption, the table's kTapToStartKey.
  engine::Ref<engine::Label> tapToStartText;
  // Plays "Intro" (the clouds part) at the tap.
  engine::Ref<engine::StateAnimator> cloudAnimator;

  // The zoom that follows the tap: the camera's size goes to this share of itself, and back,
  // each way in kZoomSeconds, after kZoomDelay (real seconds).
  static constexpr float kZoomAmount = 0.8f;
  static constexpr float kZoomSeconds = 0.5f;
  static constexpr float kZoomDelay = 0.2f;
  // Real seconds the hiding routine waits after starting the zoom.
  static constexpr float kHideWait = 1.0f;
  static constexpr const char* kTapToStartKey = "TAP_TO_START";

  // Binds the tap-to-start button, shows the data store's hint set and the loading bar.
  void InitView();
  // Bar value in 0..1.
  void UpdateLoading(float value);
  // Loading is done: the tap-to-start button appears.
  void FinishLoading();
  void ShowTapToStart();
  void ShowLoading();
  // The tap to start; taps before loading is done, and every tap after the first, do nothing.
  void OnStartClick();
  // After `delay` real seconds the main camera's size goes to zoomAmount of itself over
  // `duration` and back over `duration`; then the loading view goes. The camera's running
  // tweens are killed first. Without a camera nothing is zoomed, and the view still goes then.
  void PlayStartZoomAnimation(float zoomAmount, float duration, float delay);

  float value() const { return value_; }
  bool finished() const { return finished_; }
  bool tapped() const { return tapped_; }
  bool shown() const;

 private:
  engine::Routine HideLoading();
  void ShowHints();

  float value_ = 0.0f;
  bool finished_ = false;
  bool tapped_ = false;
  // Titles then descriptions of hints 0 and 1; they follow the selected language.
  std::array<engine::LocalizedText, 4> hintTexts_;
  engine::LocalizedText tapText_;
};

}  // namespace game
