#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/home/popup_motion.h"

namespace game {

class AppData;

// Closes every dungeon run: shows the skulls the run earned, which are banked into the
// dungeon's record as it is filled, offers a rewarded ad that banks them a second time, and
// on closing reopens the lobby with the wave the run reached. It slides on real time.
class PopupCollectDungeon : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> valueCollectText;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::RectTransform> popup;

  virtual void InitView();
  // Fills the popup for a run that earned `amount` skulls and reached `waveIndex`, and banks
  // the skulls at once.
  void SetData(int amount, int waveIndex);
  void Show();
  // Slides out, then opens the lobby.
  void Hide();
  void OnAdClick();

  // Adds `amount` skulls to `nameDungeon`'s record (made when there is none) and saves it.
  static void SaveSkull(AppData& data, std::string_view nameDungeon, int amount);

  int amountCollect() const { return amountCollect_; }
  int waveIndex() const { return waveIndex_; }
  bool shown() const { return motion_.shown(); }
  bool adPending() const { return adPending_; }

 private:
  engine::Vec2 popupPosition_;
  int amountCollect_ = 0;
  int waveIndex_ = 0;
  std::string nameDungeon_;
  int run_ = 0;  // counts the runs shown, so a late ad reward finds whether it is still on
  PopupMotion motion_;
  bool adPending_ = false;
};

}  // namespace game
