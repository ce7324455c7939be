#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/config/enumerations.h"
#include "game/home/popup_motion.h"

namespace game {

class ShopItem;

// The not-enough-currency mini shop, in the home and the battle scenes: three packs of the
// currency the player is short of, bought on the spot, and (at home) a way into the shop
// screen's tab of that currency. It slides on real time, so it also works over a paused battle.
class PopupMiniShop : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr const char* kTitleGoldKey = "TITLE_ENOUGH_GOLD";
  static constexpr const char* kTitleGemKey = "TITLE_ENOUGH_GEM";
  // The catalogue positions the three items show: the third product is left out.
  static constexpr int kShownProducts[] = {0, 1, 3};

  // Scene data.
  engine::Ref<engine::LocalizedLabel> titleText;
  std::vector<engine::Ref<ShopItem>> shoptems;
  // Hidden where there is no shop screen to open (the battle).
  engine::Ref<engine::Button> openShopButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RectTransform> popup;

  // Records the resting place; binds the open-shop and close buttons.
  void InitView();
  // Fills the title and the items for `currency` and slides in.
  void SetData(TypeCurrency currency);
  void Hide();
  // The back sound, then Hide.
  void OnCloseClick();
  // Hide, then the home's shop screen on the currency's tab (the potion exchange goes first).
  void OnOpenShopClick();

  TypeCurrency typeCurrency() const { return typeCurrency_; }
  bool shown() const { return motion_.shown(); }

 private:
  engine::Vec2 mainPosition_;
  TypeCurrency typeCurrency_ = TypeCurrency::Gold;
  PopupMotion motion_;
};

}  // namespace game
