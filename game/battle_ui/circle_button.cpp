/*
 * Runs the tower ring, from filling its slots to paying for a build, an upgrade or a sale.
 * SetState fills the slots and binds their presses, and Show places the ring over a world
 * position. For an upgrade, InitUpgradeData has to come before SetState, which reads the type and
 * level it stores. Presses then arrive in OnClick or OnClickSellTower, where a level above 0 means
 * an upgrade and 0 means a new tower. Hide ends each round and sets the level back to 0.
 */
#include "game/battle_ui/circle_button.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/battle/battle_context.h"
#include "game/battle/tower_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

// Null without a battle or without a tower manager, so callers test the result.
TowerManager* Towers(const engine::World& world) {
  BattleContext* battle = BattleContext::Instance(world);
  return battle != nullptr ? battle->towerManager.get() : nullptr;
}

}  // namespace

const SpriteId& CircleButton::slotSprite(std::size_t index) const {
  static const SpriteId kNone;
  return index < slotSprites_.size() ? slotSprites_[index] : kNone;
}

// The id is recorded even when the slot has no image, so slotSprite still answers for it. An empty
// id, or no render system, leaves the image with a blank sprite.
void CircleButton::SetSlotSprite(std::size_t index, const SpriteId& sprite) {
  if (slotSprites_.size() < buttons.size()) slotSprites_.resize(buttons.size());
  if (index >= slotSprites_.size()) return;
  slotSprites_[index] = sprite;
  engine::UiImage* image = index < images.size() ? images[index].get() : nullptr;
  if (image == nullptr) return;
  auto* render = world().GetSystem<engine::RenderSystem>();
  image->SetSprite(render != nullptr && !sprite.empty() ? render->sprites().Load(sprite)
                                                        : engine::Sprite{});
}

void CircleButton::ShowPriceTag(std::size_t index, bool shown) {
  engine::Label* label = index < coinTexts.size() ? coinTexts[index].get() : nullptr;
  if (label == nullptr) return;
  if (engine::Transform* tag = label->transform().parent()) tag->gameObject().SetActive(shown);
}

int CircleButton::Coins() const {
  const BattleContext* battle = BattleContext::Instance(world());
  return battle != nullptr ? battle->GetCoin() : 0;
}

void CircleButton::ShortOfCoins() {
  if (GameUI* ui = GameUI::Instance(world())) ui->SetAnimationNotEnoughMoney();
  Hide();
}

// Forgets the current selection and rebuilds every slot. It clears hasActivePreview_ without
// hiding the preview tower, so a caller with a preview up has to call CheckHidePreview first. It
// leaves sellConfirm_ as it is.
void CircleButton::SetState(CircleButtonState state) {
  indexButtonClick_ = -1;
  selectTowerData_.reset();
  hasActivePreview_ = false;
  state_ = state;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (engine::Button* button = buttons[i].get()) {
      button->gameObject().SetActive(true);
      button->onClick().RemoveAllListeners();
    }
    SetSlotSprite(i, defaultSprite);
    ShowPriceTag(i, false);
  }
  towerDatas_.clear();
  AppData* data = AppData::Instance(world());
  if (state == CircleButtonState::UpgradeTower) {
    if (buttons.size() > kSellSlot) {
      SetSlotSprite(kSellSlot, sellSprite);
      if (engine::Button* sell = buttons[kSellSlot].get()) {
        const engine::Ref<CircleButton> self(this);
        sell->onClick().AddListener([self] {
          if (CircleButton* ring = self.get()) ring->OnClickSellTower();
        });
      }
      // For a price of 75 at level 3 the refund is 225 / 2 = 112, as integer division drops the
      // half.
      const TowerData* tower = data != nullptr ? data->GetTowerData(towerType_) : nullptr;
      // Every level costs the tower's one price, so this is half of what was paid.
      sellPrice_ = tower != nullptr ? tower->coin * levelOfTower_ / 2 : 0;
      if (kSellSlot < coinTexts.size() && coinTexts[kSellSlot]) {
        coinTexts[kSellSlot]->SetText(fmt::format("{}", sellPrice_));
        coinTexts[kSellSlot]->SetColor(engine::Color::White());
        ShowPriceTag(kSellSlot, true);
      }
    }
    for (std::size_t i : {std::size_t{1}, std::size_t{2}}) {
      if (i < buttons.size() && buttons[i]) buttons[i]->gameObject().SetActive(false);
    }
    const std::optional<TowerDataView> view =
        data != nullptr ? data->UpgradeTowerGame(towerType_, levelOfTower_) : std::nullopt;
    // Nothing to upgrade to: slot 0 keeps no press handler, and at level 3 it shows the maximum
    // sprite. The sell slot set up above still works.
    if (!view) {
      if (levelOfTower_ == 3) SetSlotSprite(0, maxSprite);
      return;
    }
    // A single entry, so Init fills slot 0 only and leaves the sell slot's handler in place.
    towerDatas_ = {*view};
    Init();
    return;
  }
  if (state == CircleButtonState::CreateTower && data != nullptr) {
    towerDatas_ = data->towerDatas();
    Init();
  }
}

// The index counts from 0 and levelOfTower_ from 1, so index 0 becomes level 1, and 0 stays free
// to mean no tower.
void CircleButton::InitUpgradeData(TowerType type, int currentIndexLevel) {
  towerType_ = type;
  levelOfTower_ = currentIndexLevel + 1;
}

// Also called by OnClick to undo a selection, since it puts each tower's own sprite back over the
// confirm sprite. Handlers are cleared first so that a repeated call does not make one press count
// twice. Towers beyond the number of buttons get no slot.
void CircleButton::Init() {
  if (towerDatas_.empty()) return;
  const engine::Ref<CircleButton> self(this);
  for (std::size_t i = 0; i < towerDatas_.size() && i < buttons.size(); ++i) {
    SetSlotSprite(i, towerDatas_[i].sprite);
    if (engine::Button* button = buttons[i].get()) {
      button->onClick().RemoveAllListeners();
      button->onClick().AddListener([self, i] {
        if (CircleButton* ring = self.get()) ring->OnClick(i);
      });
    }
    SetText(i);
  }
  BindClick(confirmTower, *this, &CircleButton::OnConfirmClick);
  BindClick(cancelTower, *this, &CircleButton::OnCancelClick);
}

void CircleButton::SetText(std::size_t index) {
  if (index >= towerDatas_.size() || index >= coinTexts.size() || !coinTexts[index]) return;
  const int price = towerDatas_[index].coin;
  engine::Label& label = *coinTexts[index];
  label.SetText(fmt::format("{}", price));
  label.SetColor(Coins() < price ? kShortColor : engine::Color::White());
  ShowPriceTag(index, true);
}

void CircleButton::Update() {
  if (!isShow_) return;
  time_ += world().time().deltaTime();
  if (time_ <= kPriceRefreshSeconds) return;
  time_ = 0.0f;
  for (std::size_t i = 0; i < towerDatas_.size(); ++i)
    SetText(i);
}

// The preview of an earlier selection is removed before targetPos_ changes. targetPos_ keeps the
// world position as given, so moving the ring inside the canvas does not move where the tower is
// built.
void CircleButton::Show(engine::Vec3 position) {
  CheckHidePreview();
  if (engine::GameObject* slots = parentTower.get()) slots->SetActive(true);
  if (engine::GameObject* confirm = parentConfirm.get()) confirm->SetActive(false);
  targetPos_ = position;
  if (const engine::Camera* camera = engine::Camera::main(world())) {
    const engine::Vec2 screen = camera->WorldToScreen(position.xy());
    transform().SetPosition({screen.x, screen.y, 0.0f});
  }
  // Needs the position set above, as it corrects the anchored position that results from it.
  ClampSize();
  gameObject().SetActive(true);
  isShow_ = true;
}

void CircleButton::ClampSize() {
  auto* ring = gameObject().GetComponent<engine::RectTransform>();
  engine::RectTransform* canvas = canvasRectTransform.get();
  if (ring == nullptr || canvas == nullptr) return;
  // Both sizes are measured on the first call and reused afterwards.
  if (!isInitSize_) {
    canvasSize_ = canvas->size();
    panelSize_ = ring->size();
    isInitSize_ = true;
  }
  // A canvas 1000 wide with a ring 200 wide gives inner 160 and half 500, so x stays within -340
  // and 340. At a canvas width of 200 the bounds cross (60 and -60) and the result is 60;
  // std::clamp is undefined for crossed bounds.
  const auto clamp = [](float value, float panel, float whole) {
    const float inner = panel / 2.0f + kEdgeMargin;
    const float half = whole / 2.0f;
    // A canvas too small for the margin keeps the ring at the lower bound.
    return std::max(inner - half, std::min(half - inner, value));
  };
  const engine::Vec2 at = ring->anchoredPosition();
  ring->SetAnchoredPosition(
      {clamp(at.x, panelSize_.x, canvasSize_.x), clamp(at.y, panelSize_.y, canvasSize_.y)});
}

void CircleButton::Hide() {
  indexButtonClick_ = -1;
  gameObject().SetActive(false);
  isShow_ = false;
  CheckHidePreview();
  levelOfTower_ = 0;
  sellConfirm_ = false;
}

// The type is remembered separately because an upgrade preview leaves selectTowerData_ empty.
void CircleButton::CheckHidePreview() {
  if (!hasActivePreview_) return;
  if (TowerManager* towers = Towers(world())) towers->HidePreviewTower(activePreviewTowerType_);
  selectTowerData_.reset();
  hasActivePreview_ = false;
  selectPosition_ = {};
}

// The first tap on a slot selects it and the second one acts. Tapping another slot moves the
// selection there instead, after the old preview and confirm sprite are removed.
void CircleButton::OnClick(std::size_t index) {
  if (index >= towerDatas_.size()) return;
  if (static_cast<int>(index) == indexButtonClick_) {
    if (levelOfTower_ <= 0) {
      OnConfirmClick();
    } else {
      UpgradeTower();
    }
    return;
  }
  if (indexButtonClick_ != -1) {
    CheckHidePreview();
    Init();
  }
  indexButtonClick_ = static_cast<int>(index);
  SetSlotSprite(index, confirmSprite);
  if (Coins() < towerDatas_[index].coin) {
    ShortOfCoins();
    return;
  }
  TowerManager* towers = Towers(world());
  if (levelOfTower_ > 0) {
    // Choosing the upgrade cancels a half-confirmed sale, so the next tap on the sell slot asks
    // again.
    if (sellConfirm_) {
      sellConfirm_ = false;
      SetSlotSprite(kSellSlot, sellSprite);
    }
    selectPosition_ = targetPos_;
    // levelOfTower_ is the current index plus one, so a tower at index 0 is previewed with 1,
    // while a new tower passes 0.
    if (towers != nullptr) towers->ShowPreviewTower(towerType_, selectPosition_, levelOfTower_);
    activePreviewTowerType_ = towerType_;
  } else {
    AppData* data = AppData::Instance(world());
    // The slot's index is used for both towerDatas_ and this list, so the two have to keep the
    // same order. On this early return no tower is selected, and a second tap makes OnConfirmClick
    // close the ring.
    if (data == nullptr || index >= data->towersCurrentLevel().size()) return;
    selectTowerData_ = data->towersCurrentLevel()[index];
    selectPosition_ = targetPos_;
    if (towers != nullptr)
      towers->ShowPreviewTower(selectTowerData_->towerType, selectPosition_, 0);
    activePreviewTowerType_ = selectTowerData_->towerType;
  }
  hasActivePreview_ = true;
}

void CircleButton::OnConfirmClick() {
  BattleContext* battle = BattleContext::Instance(world());
  TowerManager* towers = Towers(world());
  const TowerZoneManager* zones = towers != nullptr ? towers->GetTowerZoneManager() : nullptr;
  const TowerZone* zone = zones != nullptr ? zones->towerZoneSelected() : nullptr;
  // The zone may have closed, or the battle restarted, since the first tap.
  if (battle == nullptr || towers == nullptr || !selectTowerData_ || zone == nullptr ||
      !zone->IsActive()) {
    Hide();
    return;
  }
  // A copy, because Hide can clear selectTowerData_. The coins are checked again since they may
  // have been spent after the first tap.
  const TowerData data = *selectTowerData_;
  if (Coins() < data.coin) {
    ShortOfCoins();
    return;
  }
  const engine::Vec3 position = selectPosition_;
  battle->AddCoin(-data.coin);
  towers->AddTower(data, position);
  Hide();
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Build();
}

void CircleButton::UpgradeTower() {
  BattleContext* battle = BattleContext::Instance(world());
  TowerManager* towers = Towers(world());
  // The index is tested here because the price below is read through it. Hide resets it to -1.
  if (battle == nullptr || towers == nullptr || towers->towerSelect() == nullptr ||
      indexButtonClick_ < 0 || static_cast<std::size_t>(indexButtonClick_) >= towerDatas_.size()) {
    Hide();
    return;
  }
  const int price = towerDatas_[static_cast<std::size_t>(indexButtonClick_)].coin;
  if (Coins() < price) {
    ShortOfCoins();
    return;
  }
  battle->AddCoin(-price);
  towers->UpdateSelectedTower();
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Build();
  Hide();
}

void CircleButton::OnCancelClick() {
  Hide();
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
}

void CircleButton::OnClickSellTower() {
  // The second tap. Hide clears sellConfirm_ before the sale, so the same confirmation cannot pay
  // twice.
  if (sellConfirm_) {
    const int refund = sellPrice_;
    Hide();
    BattleContext* battle = BattleContext::Instance(world());
    TowerManager* towers = Towers(world());
    // Paid only for a tower that still stands.
    if (battle != nullptr && towers != nullptr && towers->towerSelect() != nullptr) {
      battle->SellTower(refund);
    }
    return;
  }
  // The first tap. The preview has to go before SetState, which would forget it while it is still
  // shown. The confirm sprite comes after SetState, which draws the sell sprite in that slot.
  CheckHidePreview();
  SetState(CircleButtonState::UpgradeTower);
  SetSlotSprite(kSellSlot, confirmSprite);
  sellConfirm_ = true;
}

}  // namespace game
