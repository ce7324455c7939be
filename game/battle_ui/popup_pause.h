#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace game {

// The pause menu: resume, restart, exit to the home scene, and reload this level's wave
// checkpoint for gems or for a rewarded ad. Restart, exit and both reloads first ask the
// win-streak warning while a streak would be lost. It slides on real time, since the game is
// paused behind it; closing it resumes at the chosen speed.
class PopupPause : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.1f;
  // The panel waits at this height below its place while hidden (reference pixels).
  static constexpr float kHiddenY = -600.0f;
  static constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr const char* kLoadWaveKey = "TITLE_LOAD_WAVE_INDEX";

  // Scene data.
  engine::Ref<engine::RectTransform> popup;  // the sliding panel
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> loadGemButton;
  engine::Ref<engine::Button> loadAdButton;
  engine::Ref<engine::Label> loadGemPriceText;
  engine::Ref<engine::Label> gemValue;
  engine::Ref<engine::LocalizedLabel> loadWaveLocalize;
  engine::Ref<engine::GameObject> parentLoadWave;
  engine::Ref<engine::UiImage> currencyLoadImage;
  int gemLoadPrice = 1;

  void InitView();
  void Show();
  // Resumes at the chosen speed at once, then slides out.
  void Hide();
  void UpdateResource();
  // Shows the reload group when this level has a usable checkpoint.
  void ShowLoadWave();
  void OnPlayClick();
  void OnRestartClick();
  void OnExitClick();
  void OnLoadWaveClick();
  void OnloadAdClick();
  void ShowAdToLoad();

  bool shown() const { return shown_; }
  bool adPending() const { return adPending_; }

 private:
  // Runs `action` now, or hands it to the win-streak warning while a streak would be lost.
  void RunOrConfirm(std::function<void()> action);
  // Whether the saved checkpoint may be reloaded in this battle now.
  bool HasLoadWave() const;

  engine::Vec2 mainPosition_;
  engine::Subscription resourceSubscription_;
  bool shown_ = false;
  bool adPending_ = false;
};

}  // namespace game
