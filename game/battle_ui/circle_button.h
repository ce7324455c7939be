#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/tower_resource.h"
#include "game/data/view_records.h"

namespace game {

// The tower ring: over a free zone one slot per tower the level allows and the player owns,
// with its coin price; over a tower its next level and a sell slot with the refund. Each
// choice takes two taps on the same slot: the first selects it and shows a preview tower, the
// second confirms. Prices turn red while the battle's coins fall short of them.
class CircleButton : public engine::Component {
 public:
  // The ring stays this far inside the canvas edges (canvas units).
  static constexpr float kEdgeMargin = 60.0f;
  // Prices are recoloured this often, in game seconds.
  static constexpr float kPriceRefreshSeconds = 0.5f;
  // Slot 3 doubles as the sell slot.
  static constexpr std::size_t kSellSlot = 3;
  static constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

  // Scene data.
  engine::Ref<engine::RectTransform> canvasRectTransform;
  std::vector<engine::Ref<engine::Button>> buttons;
  std::vector<engine::Ref<engine::UiImage>> images;
  // Each label's parent is the price tag that is shown or hidden.
  std::vector<engine::Ref<engine::Label>> coinTexts;
  SpriteId defaultSprite;
  SpriteId sellSprite;
  SpriteId confirmSprite;
  SpriteId maxSprite;
  engine::Ref<engine::GameObject> parentTower;
  engine::Ref<engine::GameObject> parentConfirm;
  engine::Ref<engine::Button> confirmTower;
  engine::Ref<engine::Button> cancelTower;

  void SetState(CircleButtonState state);
  void InitUpgradeData(TowerType type, int currentIndexLevel);
  void Show(engine::Vec3 position);
  void Hide();
  void Init();
  void SetText(std::size_t index);
  void OnClick(std::size_t index);
  void OnConfirmClick();
  void UpgradeTower();
  void OnClickSellTower();
  // The cancel button: closes the ring with the back sound.
  void OnCancelClick();
  void CheckHidePreview();
  void ClampSize();

  CircleButtonState state() const { return state_; }
  bool isShow() const { return isShow_; }
  int levelOfTower() const { return levelOfTower_; }
  int sellPrice() const { return sellPrice_; }
  bool sellConfirm() const { return sellConfirm_; }
  int indexButtonClick() const { return indexButtonClick_; }
  bool hasActivePreview() const { return hasActivePreview_; }
  const std::vector<TowerDataView>& towerDatas() const { return towerDatas_; }
  // The sprite a slot shows now, by id.
  const SpriteId& slotSprite(std::size_t index) const;

 protected:
  void Update() override;

 private:
  void SetSlotSprite(std::size_t index, const SpriteId& sprite);
  void ShowPriceTag(std::size_t index, bool shown);
  int Coins() const;
  void ShortOfCoins();

  CircleButtonState state_ = CircleButtonState::None;
  std::vector<TowerDataView> towerDatas_;
  TowerType towerType_ = TowerType::None;
  int levelOfTower_ = 0;
  bool isShow_ = false;
  float time_ = 0.0f;
  int sellPrice_ = 0;
  engine::Vec3 targetPos_;
  engine::Vec2 canvasSize_;
  engine::Vec2 panelSize_;
  bool isInitSize_ = false;
  std::optional<TowerData> selectTowerData_;
  engine::Vec3 selectPosition_;
  bool sellConfirm_ = false;
  int indexButtonClick_ = -1;
  bool hasActivePreview_ = false;
  TowerType activePreviewTowerType_ = TowerType::None;
  std::vector<SpriteId> slotSprites_;
};

}  // namespace game
