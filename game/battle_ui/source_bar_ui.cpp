/*
 * Mirrors the battle's health, coins, waves and skulls into labels. InitView subscribes to the
 * managers and then writes the current values once; after that each notification updates its own
 * label. The bar keeps its own copies of health, coins and wave numbers, while the skull count is
 * read from GameManager whenever it is written.
 */
#include "game/battle_ui/source_bar_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle/wave_manager.h"
#include "game/data/app_data.h"

namespace game {

void SourceBarUI::Write(const engine::Ref<engine::Label>& label, int value) {
  if (engine::Label* text = label.get()) text->SetText(fmt::format("{}", value));
}

void SourceBarUI::WriteWave() {
  if (engine::Label* text = waveText.get()) {
    text->SetText(fmt::format("{}/{}", currentWave_, totalWave_));
  }
}

void SourceBarUI::InitView() {
  if (engine::GameObject* group = skullParent.get()) group->SetActive(false);
  // Dropping the earlier subscriptions keeps a repeated InitView from handling each change twice.
  subscriptions_.clear();
  GameManager* manager = GameManager::Instance(world());
  if (manager == nullptr) return;
  if (manager->waveManager) {
    subscriptions_.push_back(manager->waveManager->Subscribe([this] { NextWave(); }));
  }
  const LevelData* level = manager->GetCurrentLevelData();
  // Without a level the total is 0 and the wave label still gets text, such as "1/0".
  totalWave_ = level == nullptr ? 0 : static_cast<int>(level->waves.size());
  subscriptions_.push_back(manager->SubscribeChangeHealth([this](int h) { ChangeHealth(h); }));
  subscriptions_.push_back(manager->SubscribeChangeCoin([this](int c) { ChangeCoin(c); }));
  if (AppData* data = AppData::Instance(world()); data != nullptr && data->isDungeon()) {
    if (engine::GameObject* group = skullParent.get()) group->SetActive(true);
    subscriptions_.push_back(manager->SubscribeSkull([this] { UpdateSkull(); }));
  }
  const int wave = manager->waveManager ? manager->waveManager->CurrentWaveIndex() : 0;
  // The wave index counts from 0 and the label from 1, so index 0 of ten waves reads "1/10".
  UpdateView(manager->Health(), manager->Coin(), wave + 1, totalWave_);
}

void SourceBarUI::UpdateView(int health, int coin, int currentWave, int totalWave) {
  health_ = health;
  coin_ = coin;
  currentWave_ = currentWave;
  totalWave_ = totalWave;
  // Only the label is clamped: a health of -5 shows 0, while health() still returns -5.
  Write(healthText, std::max(0, health));
  Write(cointText, coin);
  WriteWave();
}

void SourceBarUI::ChangeHealth(int health) {
  health_ = health;
  Write(healthText, std::max(0, health));
}

void SourceBarUI::ChangeCoin(int coin) {
  coin_ = coin;
  Write(cointText, coin);
}

void SourceBarUI::UpdateSkull() {
  if (GameManager* manager = GameManager::Instance(world())) Write(skullText, manager->Skull());
}

// Takes the number from the wave manager instead of counting notifications, so the label cannot
// drift from the real index. Without a manager the last number is written again.
void SourceBarUI::NextWave() {
  GameManager* manager = GameManager::Instance(world());
  if (manager != nullptr && manager->waveManager) {
    currentWave_ = manager->waveManager->CurrentWaveIndex() + 1;
  }
  WriteWave();
}

void SourceBarUI::ActiveBoostCoin(bool active) {
  if (engine::GameObject* marker = boostCoin.get()) marker->SetActive(active);
}

void SourceBarUI::SetAnimationBoostMoney() {
  StartRoutine(AnimationBoostMoney());
}

void SourceBarUI::SetAnimationNotEnoughMoney() {
  StartRoutine(AnimationNotEnoughMoney());
}

engine::Routine SourceBarUI::AnimationBoostMoney() {
  if (engine::Label* text = cointText.get()) text->SetBold(true);
  co_await engine::WaitRealSeconds(kPulseSeconds);
  // The label is looked up again after the wait, since it may have been destroyed in the meantime.
  if (engine::Label* text = cointText.get()) text->SetBold(false);
}

engine::Routine SourceBarUI::AnimationNotEnoughMoney() {
  if (engine::Label* text = cointText.get()) {
    text->SetBold(true);
    text->SetColor(kShortColor);
    text->transform().SetLocalScale({kShortScale, kShortScale, 1.0f});
  }
  co_await engine::WaitRealSeconds(kPulseSeconds);
  if (engine::Label* text = cointText.get()) {
    // The pulse ends on fixed values, not on what it found: white, not bold, scale one. A coin
    // label styled otherwise in the scene would lose that style after its first pulse.
    text->SetColor(engine::Color::White());
    text->SetBold(false);
    text->transform().SetLocalScale(engine::Vec3::One());
  }
}

}  // namespace game
