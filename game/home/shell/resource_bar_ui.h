#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

// The home's gold, gem and potion counters with their shortcuts: gold and gems to the shop,
// potions to the potion exchange.
class ResourceBarUI : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> coinText;
  engine::Ref<engine::Label> gemText;
  engine::Ref<engine::Label> potionText;
  engine::Ref<engine::Button> shopGoldButton;
  engine::Ref<engine::Button> shopGemButton;
  engine::Ref<engine::Button> potionButton;

  void InitView();
  // Each balance in plain decimal digits.
  void SetData(std::int64_t coin, std::int64_t gem, std::int64_t potion);
  void GoToShopGold();
  void GoToShopGem();
  void ShowExchangePotion();
  void Show();
  void Hide();
};

}  // namespace game
