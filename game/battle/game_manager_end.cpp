// The operations of GameManager that end, resume or rewind a battle: damage at the gate, the
// stars, the revive, the restart, the start-of-wave snapshot and the wave checkpoint.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/battle/base_ability.h"
#include "game/battle/battle_layers.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle/usable_checkpoint.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {
// The game's rules: more than 7 lives left is three stars, 4 to 7 two, 1 to 3 one.
constexpr int kThreeStarHealth = 8;
constexpr int kTwoStarHealth = 4;
// A revive always stands the gate up with this many lives, whatever the level started with.
constexpr int kReviveHealth = 10;
constexpr double kReviveParticleSeconds = 1.0;
constexpr std::string_view kTutorialLevel = "0";
// The gate's shake when an enemy gets through (unscaled, so it shows while paused too).
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.1f;
}  // namespace

int GameManager::StarsForHealth(int health) {
  if (health >= kThreeStarHealth) return 3;
  if (health >= kTwoStarHealth) return 2;
  if (health >= 1) return 1;
  return 0;
}

bool GameManager::SetDamage(int damage) {
  // Once fallen, the gate answers every later arrival the same way without asking again, so
  // two enemies arriving in one step open one revive popup.
  if (gateFallen_) return false;
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Damage();
  health_.SetValue(std::max(0, health_.Value() - damage));
  if (engine::Camera* eye = camera.get()) {
    // The view shakes, not the camera: a drag or pan during the shake keeps its place after it.
    const engine::Ref<engine::Camera> view(eye);
    world()
        .tweens()
        .Shake(eye, kShakeSeconds, {kShakeStrength, kShakeStrength, 0.0f},
               [view](engine::Vec3 offset) {
                 if (engine::Camera* shaken = view.get()) shaken->SetViewOffset(offset.xy());
               })
        .SetUnscaled();
  }
  if (health_.Value() > 0) return true;
  AppData* data = Data();
  if (data != nullptr && data->isDungeon()) {
    // The run restarts at once: the enemy leaves the field with everyone else.
    ShowRewardScreen(false);
    return true;
  }
  gateFallen_ = true;
  SetPause(false);
  if (GameUI* ui = gameUI.get()) ui->ShowRevivePopup();
  return false;
}

void GameManager::ShowRewardScreen(bool win) {
  AppData* data = Data();
  if (data != nullptr && data->isDungeon()) {
    RestartGame();
    if (win) {
      if (GameUI* ui = gameUI.get()) ui->ShowWinDungeon();
    }
    return;
  }
  // The wave end check and the revive popup's close may both report the end; it is told once.
  if (battleEnded_) return;
  battleEnded_ = true;
  if (AudioManager* audio = AudioManager::Instance(world())) audio->EndGame();
  world().time().SetTimeScale(0.0f);
  const LevelData* level = GetCurrentLevelData();
  const std::string name = level != nullptr ? level->nameLevel : std::string();
  const int stars = StarsForHealth(health_.Value());
  GameUI* ui = gameUI.get();
  if (health_.Value() <= 0) {
    AnalyticsManager::LevelFail(name);
    if (ui != nullptr) ui->ShowRewardScreen(false, 0);
  } else if (win) {
    AnalyticsManager::LevelComplete(name, stars);
    if (ui != nullptr) ui->ShowRewardScreen(true, stars);
  } else {
    AnalyticsManager::LevelFail(name);
    if (ui != nullptr) ui->ShowRewardScreen(false, stars);
  }
}

void GameManager::Revive() {
  health_.SetValue(kReviveHealth);
  gateFallen_ = false;
  if (gates_.empty()) {
    for (engine::GameObject* gate : world().FindGameObjectsWithTag(kGateTag))
      gates_.emplace_back(gate);
  }
  if (!reviveParticle.empty()) {
    for (const auto& ref : gates_) {
      engine::GameObject* gate = ref.get();
      if (gate == nullptr) continue;
      engine::GameObject* effect = world().Instantiate(
          reviveParticle, nullptr, gate->transform().position(), gate->transform().rotation());
      if (effect != nullptr) StartRoutine(DestroyAfter(effect, kReviveParticleSeconds));
    }
  }
  if (enemyManager) enemyManager->Revive();
  world().time().SetTimeScale(timeScale_);
}

engine::Routine GameManager::DestroyAfter(engine::Ref<engine::GameObject> object, double seconds) {
  co_await engine::WaitSeconds(seconds);
  if (engine::GameObject* target = object.get()) world().Destroy(*target);
}

void GameManager::ClearField() {
  DeSelectAbility();
  if (enemyManager) enemyManager->RemoveEnemiesRestart();
  if (towerManager) towerManager->ResetGame();
  if (GameUI* ui = gameUI.get()) ui->ResetGame();
  // Every deck ability ends, placed or not (a dynamite blasts, on an empty field).
  for (const engine::Ref<BaseAbility>& ability : activeAbilities_) {
    if (BaseAbility* a = ability.get()) a->Deactive();
  }
  if (pathManager) pathManager->RestartGame();
}

void GameManager::RestartGame() {
  const LevelData* level = GetCurrentLevelData();
  if (level == nullptr) return;
  AnalyticsManager::LevelRestart(level->nameLevel);
  AppData* data = Data();
  if (data != nullptr && data->CanShowLoseEmpireGift()) data->ResetFreeConsumableAbility();
  ClearField();
  health_.SetValue(level->health);
  coin_.SetValue(level->coin);
  gateFallen_ = false;
  battleEnded_ = false;
  const int reached = waveManager ? waveManager->CurrentWaveIndex() : 0;
  if (waveManager) waveManager->RestartGame();
  // From wave 0 the index does not change and no snapshot would be taken, leaving the one of
  // a restored checkpoint in place: the next save would bring back towers no longer standing.
  if (reached == 0) StartWave();
  SetPauseStartGame(false);
  if (data != nullptr && data->isDungeon()) {
    if (GameUI* ui = gameUI.get()) ui->ShowCollectPopup(skull_.Value(), reached);
  }
  CheckTutorial();
}

std::optional<SaveGameData> GameManager::ReadCheckpoint(const LevelData& level) const {
  AppData* data = Data();
  if (data == nullptr) return std::nullopt;
  return UsableCheckpoint(*data, level);
}

std::optional<SaveGameData> GameManager::ReadCurrentCheckpoint() {
  const LevelData* level = GetCurrentLevelData();
  if (level == nullptr) return std::nullopt;
  return ReadCheckpoint(*level);
}

void GameManager::RestoreCheckpoint(const SaveGameData& saved) {
  if (towerManager) towerManager->SetLoadGame(saved.towers);
  if (GameUI* ui = gameUI.get()) {
    ui->SetTimeAbilities(saved.timeAbilities);
    ui->SetEnergyAmount(saved.energy);
  }
  if (AbilityPanel* panel = Panel()) panel->SetIndexPriceConsumableAbilities(saved.priceIndexItems);
}

void GameManager::ResetLoadWave() {
  AppData* data = Data();
  const LevelData* level = GetCurrentLevelData();
  if (data == nullptr || level == nullptr) return;
  if (!data->userData().useSaveLoad) data->UseSaveLoad();
  if (data->CanShowLoseEmpireGift()) data->ResetFreeConsumableAbility();
  ClearField();
  const std::optional<SaveGameData> saved = ReadCheckpoint(*level);
  if (!saved) return;
  health_.SetValue(saved->health);
  coin_.SetValue(saved->coin);
  gateFallen_ = false;
  battleEnded_ = false;
  RestoreCheckpoint(*saved);
  if (!waveManager) {
    StartWave();
    return;
  }
  if (saved->waveIndex == 0) {
    // Wave 0 waits for its marker, as at a fresh start: time stops until it is tapped.
    const bool changed = waveManager->CurrentWaveIndex() != 0;
    waveManager->RestartGame();
    if (!changed) StartWave();
    SetPauseStartGame(false);
    return;
  }
  const bool changed = waveManager->CurrentWaveIndex() != saved->waveIndex;
  waveManager->SetWaveIndex(saved->waveIndex);
  // The same wave changes no index; the snapshot must still describe what is now on the field.
  if (!changed) StartWave();
  waveManager->Init();
}

void GameManager::StartWave() {
  startWaveCoin_ = coin_.Value();
  startWaveHealth_ = health_.Value();
  startWaveTowers_ = TowerSnapshot();
  if (GameUI* ui = gameUI.get()) {
    startEnergy_ = ui->GetEnergyCount();
    startAbilityTimes_ = ui->GetTimeAbilities();
  }
  if (AbilityPanel* panel = Panel()) {
    startPriceIndexConsumableAbilities_ = panel->GetIndexPriceConsumableAbilities();
  }
}

std::vector<TowerDataSave> GameManager::TowerSnapshot() const {
  std::vector<TowerDataSave> towers;
  if (!towerManager) return towers;
  for (const engine::Ref<BaseTower>& ref : towerManager->Towers()) {
    const BaseTower* tower = ref.get();
    if (tower == nullptr) continue;  // sold or destroyed
    // A tower still dropping into place is saved where it will stand.
    const engine::Vec3 position = tower->restPosition();
    towers.push_back({tower->GetTowerType(), tower->CurrentIndexLevel(), {position.x, position.y}});
  }
  return towers;
}

bool GameManager::SaveGame() {
  AppData* data = Data();
  const LevelData* level = GetCurrentLevelData();
  if (data == nullptr || level == nullptr || !waveManager) return false;
  // A checkpoint is named by its level only; one written in a dungeon would be restored into
  // the level of the same name.
  if (data->isDungeon()) {
    engine::Log::Warning("no checkpoint is saved in a dungeon");
    return false;
  }
  // The tutorial level is played through once, under the tutorial's guidance: no checkpoint.
  if (level->nameLevel == kTutorialLevel) {
    engine::Log::Warning("no checkpoint is saved in the tutorial level");
    return false;
  }
  SaveGameData record;
  record.levelName = level->nameLevel;
  record.waveIndex = waveManager->CurrentWaveIndex();
  record.towers = startWaveTowers_;
  record.health = startWaveHealth_;
  record.coin = startWaveCoin_;
  record.energy = startEnergy_;
  record.timeAbilities = startAbilityTimes_;
  record.priceIndexItems = startPriceIndexConsumableAbilities_;
  return data->saveSystem().SetSaveGameData(record);
}

void GameManager::OnApplicationQuit() {
  // Leaving a level not yet won ends the win streak, as a loss would.
  AppData* data = Data();
  if (data != nullptr && data->countWin() > 0 && data->CanShowLoseEmpireGift()) {
    data->ResetFreeConsumableAbility();
  }
}

}  // namespace game
