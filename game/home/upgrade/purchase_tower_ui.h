#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enumerations.h"

namespace game {

// A buy panel for one tower level: its price with a buy button while the level before it is
// owned (disabled while the price is more than the balance), else a lock face. No screen opens
// it yet; it is complete in itself.
class PurchaseTowerUI : public engine::Component {
 public:
  // Scene data.
  std::string coinSprite;
  std::string gemSprite;
  engine::Ref<engine::UiImage> iconCurrency;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::Button> buyTurret;
  engine::Ref<engine::GameObject> panelLock;
  engine::Ref<engine::GameObject> panelBuy;

  void InitView();
  void SetData(TowerType towerType, int level, TypeCurrency typeCurrency, int price);
  void Show();
  void ShowLock(bool isLock);
  void Hide();
  void OnClickBuy();

 private:
  TypeCurrency typeCurrency_ = TypeCurrency::Gold;
  int price_ = 0;
  int level_ = 0;
  TowerType towerType_ = TowerType::None;
};

}  // namespace game
