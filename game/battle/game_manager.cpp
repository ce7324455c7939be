#include "game/battle/game_manager.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/battle/base_ability.h"
#include "game/battle/camera_adjust.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/map_loader.h"
#include "game/battle/path_manager.h"
#include "game/battle/spawn_manger.h"
#include "game/battle/tower_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/add_coin_view.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/data/app_data.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"

namespace game {

AppData* GameManager::Data() const {
  return AppData::Instance(world());
}

AbilityPanel* GameManager::Panel() const {
  const GameUI* ui = gameUI.get();
  return ui != nullptr ? ui->abilityPanel.get() : nullptr;
}

const LevelData* GameManager::GetCurrentLevelData() {
  AppData* data = Data();
  return data == nullptr ? nullptr : data->GetCurrentLevelData();
}

const EnemyData* GameManager::GetEnemyDataByType(EnemyType type) {
  AppData* data = Data();
  return data == nullptr ? nullptr : data->GetEnemyDataByType(type);
}

void GameManager::Start() {
  if (AppData* data = Data()) {
    data->SetTowersCurrentLevel({});
    data->SetTowerDatas({});
  }
  if (LoadingView* loading = loadingView.get()) loading->InitView();
  // Time stands still behind the loading screen, whatever the start-up restores; its tap
  // decides (CloseLoading).
  loadingOpen_ = true;
  world().time().SetTimeScale(0.0f);
  StartRoutine(Boot());
  if (AudioManager* audio = AudioManager::Instance(world())) audio->StartGamePlayMusic();
}

engine::Routine GameManager::Boot() {
  booting_ = true;
  auto bar = [this](float value) {
    if (LoadingView* loading = loadingView.get()) loading->UpdateLoading(value);
  };
  const LevelData* level = GetCurrentLevelData();
  if (level == nullptr) {
    engine::Log::Error("the battle has no current level");
    booting_ = false;
    co_return;
  }
  AppData* data = Data();
  // Each step is due kStepSeconds after the one before it was due, not after the frame that
  // ran it: a wait ends on the first frame past its time, and waiting afresh from there added
  // most of a frame to every step. A slow first frame (the loading view's art) is likewise
  // taken out of the first wait rather than added to the loading.
  const double started = world().time().unscaledTime();
  int stepsDue = 0;
  const auto nextStep = [&] {
    ++stepsDue;
    const double due = started + stepsDue * kStepSeconds;
    return engine::WaitRealSeconds(std::max(0.0, due - world().time().unscaledTime()));
  };

  // 0: the level start for analytics, then the map (it fits the camera).
  engine::Log::Info("battle: level start {}", level->nameLevel);
  AnalyticsManager::LevelStart(level->nameLevel);
  if (MapLoader* loader = mapLoader.get()) loader->BuildMapFromData(level->map);
  co_await nextStep();

  // 1: paths. The configuration stays read-only: the battle's copy carries the distances.
  bar(0.1f);
  paths_ = level->map.PathsList;
  if (pathManager) pathManager->SetPathPoints(paths_);
  co_await nextStep();

  // 2: a checkpoint of this normal level, or a fresh start. Dungeon names may equal level
  // names, so a dungeon never reads, restores or deletes a level's checkpoint.
  bar(0.2f);
  checkpoint_ = ReadCheckpoint(*level);
  if (checkpoint_) {
    health_.SetValue(checkpoint_->health);
    coin_.SetValue(checkpoint_->coin);
    if (waveManager) waveManager->SetWaveIndex(checkpoint_->waveIndex);
    if (!data->userData().useSaveLoad) data->UseSaveLoad();
  } else {
    FreshStart(*level);
  }
  co_await nextStep();

  // 3: pools (they keep filling after this).
  bar(0.3f);
  co_await InitiatePools();

  // 4: towers and zones.
  bar(0.4f);
  if (towerManager) towerManager->Init();
  co_await nextStep();

  // 5: the spawner.
  bar(0.5f);
  if (spawnManager) spawnManager->Init(pools_);
  co_await nextStep();

  // 6: the current wave's schedule and markers.
  bar(0.6f);
  if (waveManager) waveManager->Init();
  co_await nextStep();

  // 7: the interface.
  bar(0.7f);
  if (GameUI* ui = gameUI.get()) ui->Init();
  co_await nextStep();

  // 8: the deck abilities, hidden until aimed.
  bar(0.8f);
  InitAbilities();
  co_await nextStep();

  // 9: the checkpoint's towers, ability times and energy.
  bar(0.9f);
  if (checkpoint_) RestoreCheckpoint(*checkpoint_);
  co_await nextStep();

  // 10: ready.
  bar(1.0f);
  if (LoadingView* loading = loadingView.get()) loading->FinishLoading();
  if (waveManager) waveSubscription_ = waveManager->Subscribe([this] { StartWave(); });
  StartWave();
  CheckTutorial();
  if (data->isDungeon()) {
    if (GameUI* ui = gameUI.get()) ui->ShowDungeonPopup(0);
  }
  booting_ = false;
}

void GameManager::FreshStart(const LevelData& level) {
  health_.SetValue(level.health);
  coin_.SetValue(level.coin);
  SetPauseStartGame(false);
}

void GameManager::InitAbilities() {
  activeAbilities_.clear();
  const AppData* data = Data();
  if (data == nullptr) return;
  engine::GameObject* parent = abilityParent.get();
  for (const AbilityData& record : data->GetAbilityDeck()) {
    engine::GameObject* made = world().Instantiate(record.prefab, parent);
    BaseAbility* ability = made != nullptr ? made->GetComponent<BaseAbility>() : nullptr;
    if (ability == nullptr) {
      engine::Log::Error("ability template {} makes no ability", record.prefab);
      continue;
    }
    ability->Init(record.abilityType, record.duration, record.coolDown, record.damage,
                  record.slowPercent, record.fireRate, record.areaDamage);
    activeAbilities_.emplace_back(ability);
  }
}

engine::Routine GameManager::InitiatePools() {
  std::set<EnemyType> used;
  if (const LevelData* level = GetCurrentLevelData()) {
    for (const WaveData& wave : level->waves) {
      for (const EnemiesWaveData& entry : wave.EnemiesWave)
        used.insert(entry.enemyType);
    }
  }
  co_await engine::NextFrame();
  pools_.clear();
  if (engine::GameObject* parent = poolParent.get()) {
    for (engine::Transform* child : parent->transform().children()) {
      ObjectPool* pool = child->gameObject().GetComponent<ObjectPool>();
      if (pool == nullptr) continue;
      if (pool->GetEnemyType() != EnemyType::None && !used.contains(pool->GetEnemyType())) {
        continue;
      }
      pools_.emplace_back(pool);
    }
  }
  co_await engine::NextFrame();
  for (const auto& ref : pools_) {
    if (ObjectPool* pool = ref.get()) pool->Init();
  }
}

// --- counters ---

void GameManager::AddCoin(int amount) {
  AppData* data = Data();
  const bool dungeon = data != nullptr && data->isDungeon();
  if (amount > 0 && boostMoney_) amount = Boosted(amount);
  if (amount > 0 && dungeon) {
    skull_.SetValue(AddToCounter(skull_.Value(), amount));
  } else {
    coin_.SetValue(AddToCounter(coin_.Value(), amount));
  }
}

int GameManager::Boosted(int amount) const {
  // In double and bounded before the conversion: a float too large for int does not convert.
  const double boosted = static_cast<double>(amount) * boostMoenyMultiplier_;
  return static_cast<int>(std::clamp(boosted, 0.0, double{kMaxBattleCoins}));
}

void GameManager::SpawnAddCoin(int reward, engine::Vec3 position) {
  if (!spawnManager) return;
  if (AddCoinView* view = spawnManager->SpawnAddCoinView<AddCoinView>()) {
    view->transform().SetPosition(position);
    view->Show(reward);
  }
  if (!boostMoney_) return;
  const int boosted = Boosted(reward);
  if (AddCoinView* bonus = spawnManager->SpawnAddCoinView<AddCoinView>()) {
    bonus->transform().SetPosition(position);
    bonus->ShowBoostMoney(boosted - reward);
  }
}

void GameManager::SetBoostMoney(float percent) {
  boostMoney_ = true;
  boostMoenyMultiplier_ = 1.0f + percent / 100.0f;
}

void GameManager::SetDeactiveBoostMoney() {
  boostMoney_ = false;
  boostMoenyMultiplier_ = 1.0f;
}

// --- pause and speed ---

void GameManager::SetTimeScale(float speed) {
  timeScale_ = speed;
  world().time().SetTimeScale(speed);
}

void GameManager::SetPause(bool play) {
  world().time().SetTimeScale(play ? timeScale_ : 0.0f);
  // A paused game may be left for good: the player file should be on disk by then.
  if (AppData* data = AppData::Instance(world()); !play && data != nullptr) {
    data->saveSystem().FinishWrites();
  }
}

void GameManager::SetPauseStartGame(bool play) {
  SetPause(play);
  if (GameUI* ui = gameUI.get()) ui->SetActivePause(play);
}

void GameManager::SpeedButton() {
  SetTimeScale(world().time().timeScale() <= 1.0f ? 2.0f : 1.0f);
}

void GameManager::CloseLoading() {
  if (!loadingOpen_) return;
  loadingOpen_ = false;
  const bool waitingForFirstWave =
      waveManager && waveManager->CurrentWaveIndex() == 0 && !waveManager->isRunWave();
  if (!waitingForFirstWave) SetPause(true);
}

// --- aiming ---

void GameManager::SelectAbility(AbilityType type) {
  selectedAbility_ = {};
  for (const engine::Ref<BaseAbility>& ability : activeAbilities_) {
    if (ability && ability->abilityType() == type) {
      selectedAbility_ = ability;
      break;
    }
  }
  IsSelectedAbility.SetValue(true);
}

void GameManager::DeSelectAbility() {
  selectedAbility_ = {};
  IsSelectedAbility.SetValue(false);
}

bool GameManager::IsPointerOverUIObject() const {
  const auto* ui = world().GetSystem<engine::UiSystem>();
  return ui != nullptr && ui->IsPointerOverUi();
}

void GameManager::Update() {
  const engine::Input* input = world().GetSystem<engine::Input>();
  if (input == nullptr) return;
  if (input->KeyHeld(engine::Key::F) && !loadingOpen_) SetTimeScale(kFastForwardSpeed);

  // A press on a road fires the aimed ability there; elsewhere it stays aimed.
  BaseAbility* aimed = selectedAbility_.get();
  if (!IsSelectedAbility.Value() || aimed == nullptr) return;
  if (!input->pointerDown() || IsPointerOverUIObject()) return;
  engine::Camera* eye = camera.get() != nullptr ? camera.get() : engine::Camera::main(world());
  auto* physics = world().GetSystem<engine::Physics2D>();
  if (eye == nullptr || physics == nullptr) return;
  const engine::Vec2 point = eye->ScreenToWorld(input->pointerPosition());
  if (physics->OverlapPoint(point, roadLayer) == nullptr) return;
  aimed->Active(TutorialAbilityTarget(point));
  if (GameUI* ui = gameUI.get()) ui->ActiveAbility(aimed->abilityType());
  DeSelectAbility();
}

// --- waves ---

void GameManager::ShowNextWave(int pathIndex, float seconds) {
  if (waveManager && waveManager->CurrentWaveIndex() == 0) world().time().SetTimeScale(0.0f);
  if (pathManager) pathManager->ShowNextWave(pathIndex, seconds);
}

void GameManager::StartRunWave() {
  if (waveManager) waveManager->StartRunWave();
  if (pathManager) pathManager->HideNextWaves();
  if (!waveManager || waveManager->CurrentWaveIndex() != 0) return;
  SetPauseStartGame(true);
  // A new player's first battle opens the consumables bag.
  const AppData* data = Data();
  const LevelData* level = GetCurrentLevelData();
  if (data != nullptr && level != nullptr && data->userData().starLevels.empty() &&
      level->nameLevel != "0") {
    if (AbilityPanel* panel = Panel()) panel->UnLockConsumableAbility();
  }
}

void GameManager::HideNextWaveButton() {
  if (GameUI* ui = gameUI.get()) ui->HideNextWave();
}

void GameManager::CountKill(EnemyType type) {
  if (AppData* data = Data()) data->KillEnemy(type);
}

void GameManager::SetCameraFix() {
  if (CameraAdjust* adjust = cameraFix.get()) adjust->Init();
}

void GameManager::KillEnemy() {
  if (enemyManager) enemyManager->KillEnemy();
}

}  // namespace game
