#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/data/config/config_types.h"

namespace game {

// The rating prompt of the home start-up (after every third level won, until the player
// rates): submit stores a rating of 5, reports it and opens the store's comment page; later
// closes it. Slides on real time.
class PopupRate : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr int kRating = 5;
  // The store's comment page of an app: this followed by its package id.
  static constexpr std::string_view kCommentLink = "myket://comment?id=";

  // Scene data.
  engine::Ref<engine::Button> submitButton;
  engine::Ref<engine::Button> laterButton;
  engine::Ref<engine::GameObject> popupgameObject;  // the sliding panel
  SpriteId yellowStar;
  SpriteId whiteStar;

  // Records where the panel rests and waits, binds the buttons and hides the prompt.
  void InitView();
  void Show();
  void Hide();
  // Stores and sends the rating, then opens the comment page; the prompt closes only when the
  // page opened.
  void OnSubmitClick();
  void OnLaterClick() { Hide(); }
  // Opens the comment page; false (logged) when the device could not.
  bool OpenMarketRate();

  engine::Vec2 mainPosition() const { return mainPosition_; }
  engine::Vec2 hidePosition() const { return hidePosition_; }
  bool shown() const { return shown_; }

 private:
  void SlideTo(engine::Vec2 to, bool hideAtEnd);

  engine::Vec2 mainPosition_;
  engine::Vec2 hidePosition_;
  bool shown_ = false;
};

}  // namespace game
