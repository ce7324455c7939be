#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/physics/physics_types.h"
#include "engine/routine/routine.h"
#include "game/battle/base_ability.h"
#include "game/battle/battle_context.h"
#include "game/battle/checkpoint_check.h"
#include "game/battle/object_pool.h"
#include "game/data/save/save_game_data.h"
#include "game/data/shared/observer.h"

namespace engine {
class Camera;
}

namespace game {

class AbilityPanel;
class AppData;
class CircleButton;
class CameraAdjust;
class GameUI;
class LoadingView;
class MapLoader;

// Holds the battle together: runs the start-up sequence that builds a battle from the current
// level's configuration, keeps the gate health, coins and skulls, the chosen speed and the
// pause, and the aiming of a deck ability. Lives and dies with the "Game" scene.
class GameManager : public BattleContext {
 public:
  // Real seconds between two start-up steps, so the loading bar is seen to advance.
  static constexpr double kStepSeconds = 0.1;
  // The loading view's designed wait: the start-up's steps wait this long in all, and the
  // tap to start shows once it has passed.
  static constexpr int kWaitingSteps = 9;
  static constexpr double kLoadingSeconds = kWaitingSteps * kStepSeconds;
  // Holding F runs the battle at this speed (a developer's fast-forward).
  static constexpr float kFastForwardSpeed = 6.0f;

  static GameManager* Instance(const engine::World& world) {
    return dynamic_cast<GameManager*>(BattleContext::Instance(world));
  }

  // Scene data.
  engine::Ref<MapLoader> mapLoader;
  engine::Ref<CameraAdjust> cameraFix;
  engine::Ref<GameUI> gameUI;
  engine::Ref<engine::GameObject> poolParent;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> abilityParent;
  engine::LayerMask roadLayer = 0;
  engine::Ref<LoadingView> loadingView;
  engine::Ref<CircleButton> circleButton;
  // Made at each gate when the battle is revived.
  std::string reviveParticle;

  const std::vector<engine::Ref<ObjectPool>>& pools() const { return pools_; }
  int Health() const { return health_.Value(); }
  int Coin() const { return coin_.Value(); }
  int Skull() const { return skull_.Value(); }
  float timeScale() const { return timeScale_; }
  bool booting() const { return booting_; }
  // The loading screen covers the battle: presses on the map are not for it.
  bool loadingOpen() const { return loadingOpen_; }
  // The checkpoint restored at start-up, if any (its towers and abilities are for their owners).
  const std::optional<SaveGameData>& checkpoint() const { return checkpoint_; }

  // --- counters ---
  void AddCoin(int amount) override;
  void AddHammer(int amount) { coin_.SetValue(AddToCounter(coin_.Value(), amount)); }
  void SetSkull(int value) { skull_.SetValue(value); }
  void SpawnAddCoin(int reward, engine::Vec3 position) override;
  void SetBoostMoney(float percent);
  void SetDeactiveBoostMoney();
  [[nodiscard]] engine::Subscription SubscribeChangeCoin(std::function<void(int)> action) {
    return coin_.OnValueChange(std::move(action));
  }
  [[nodiscard]] engine::Subscription SubscribeChangeHealth(std::function<void(int)> action) {
    return health_.OnValueChange(std::move(action));
  }
  [[nodiscard]] engine::Subscription SubscribeSkull(std::function<void()> action) {
    return skull_.OnChange(std::move(action));
  }

  // --- pause and speed ---
  void SetTimeScale(float speed);
  void SetPause(bool play);
  void SetPauseStartGame(bool play);
  // The speed button: 2 from 1 or less (also from a pause), else 1.
  void SpeedButton();
  // The loading screen's tap: play resumes at the chosen speed unless the first wave still
  // waits for its marker.
  void CloseLoading();

  // --- deck abilities and their aiming ---
  // The first ability of the kind is aimed: roads turn green and zones ignore presses. A kind
  // the deck lacks aims nothing, and a road press then does nothing.
  void SelectAbility(AbilityType type);
  void DeSelectAbility();
  BaseAbility* selectedAbility() const { return selectedAbility_.get(); }
  // The deck abilities made at start-up, in deck order.
  const std::vector<engine::Ref<BaseAbility>>& activeAbilities() const { return activeAbilities_; }

  // --- BattleContext ---
  const LevelData* GetCurrentLevelData() override;
  const EnemyData* GetEnemyDataByType(EnemyType type) override;
  void ShowNextWave(int pathIndex, float seconds) override;
  void StartRunWave() override;
  void HideNextWaveButton() override;
  void ShowRewardScreen(bool win) override;
  bool SetDamage(int damage) override;
  void CountKill(EnemyType type) override;
  void HideCircleView() override;
  int GetCoin() const override { return Coin(); }
  void ShowCreateTowerView(engine::Vec3 position) override;
  void ShowUpgradsView(engine::Vec3 position, TowerType type, int levelIndex) override;
  void SellTower(int coin) override;
  void SetCameraFix() override;

  // --- battle end, revive, restart and the wave checkpoint ---
  // Stars of a won level by the gate's remaining health.
  static int StarsForHealth(int health);
  // After a paid revive: the gate stands again and play resumes at the chosen speed.
  void Revive();
  // The level (or the dungeon run) from wave 0 with the level's health and coins.
  void RestartGame();
  // The field cleared and this level's checkpoint put on it; without a valid checkpoint of
  // this level only the clearing happens.
  void ResetLoadWave();
  // This level's checkpoint as ResetLoadWave would restore it; nothing when it would not.
  std::optional<SaveGameData> ReadCurrentCheckpoint();
  // Writes the checkpoint of the wave in progress: the state at its start. False when nothing
  // was written (no level, a dungeon, or the write failed).
  bool SaveGame();
  int startWaveCoin() const { return startWaveCoin_; }
  int startWaveHealth() const { return startWaveHealth_; }
  int startEnergy() const { return startEnergy_; }
  const std::vector<TowerDataSave>& startWaveTowers() const { return startWaveTowers_; }

  // --- the battle tutorial's hooks (game_manager_tutorial.cpp) ---
  // Starts the battle tutorial when this level and the player's progress call for it.
  void CheckTutorial();
  // Pans the camera to `position` (clamped), locking dragging and the ring's cancel-by-tap,
  // and runs `onArrive` when it gets there.
  void SetCameraPosTutorial(engine::Vec3 position, std::function<void()> onArrive);
  // Unlocks (true) or locks camera dragging and the ring's cancel-by-tap.
  void SetCameraActive(bool active);

  // Debug: kills every enemy on the field.
  void KillEnemy();

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  engine::Routine Boot();
  engine::Routine InitiatePools();
  void FreshStart(const LevelData& level);
  // Start-up step 8: one hidden object per deck ability, from its record's template.
  void InitAbilities();
  // Start of each wave: the snapshot a checkpoint would hold.
  void StartWave();
  // A kill's reward under the money boost, within the counters' bound.
  int Boosted(int amount) const;
  // The saved checkpoint when it may be used in this battle: a normal level, this level's
  // name, and values such a battle could have saved (CheckpointFits). Anything else reads as
  // no checkpoint.
  std::optional<SaveGameData> ReadCheckpoint(const LevelData& level) const;
  // What a checkpoint restores beyond health, coins and the wave.
  void RestoreCheckpoint(const SaveGameData& saved);
  // Aiming, enemies, towers, the ability bar and the markers back to an empty field.
  void ClearField();
  // The standing towers as a snapshot holds them, in the tower manager's order.
  std::vector<TowerDataSave> TowerSnapshot() const;
  // Where an aimed ability lands for a road press at `point`: the tutorial's road on its road
  // step of level "0", else the point.
  engine::Vec2 TutorialAbilityTarget(engine::Vec2 point);
  engine::Routine DestroyAfter(engine::Ref<engine::GameObject> object, double seconds);
  bool IsPointerOverUIObject() const;
  AppData* Data() const;
  // The hub's ability bar, or null.
  AbilityPanel* Panel() const;

  std::vector<engine::Ref<ObjectPool>> pools_;
  Observer<int> health_{0};
  Observer<int> coin_{0};
  Observer<int> skull_{0};
  std::vector<engine::Ref<BaseAbility>> activeAbilities_;
  engine::Ref<BaseAbility> selectedAbility_;
  int startWaveCoin_ = 0;
  int startWaveHealth_ = 0;
  int startEnergy_ = 0;
  std::vector<TowerDataSave> startWaveTowers_;
  std::vector<AbilityDataSave> startAbilityTimes_;
  std::vector<int> startPriceIndexConsumableAbilities_;
  std::vector<engine::Ref<engine::GameObject>> gates_;
  float timeScale_ = 1.0f;
  bool boostMoney_ = false;
  float boostMoenyMultiplier_ = 1.0f;
  bool booting_ = false;
  bool loadingOpen_ = false;
  bool gateFallen_ = false;
  bool battleEnded_ = false;
  std::vector<Paths> paths_;
  std::optional<SaveGameData> checkpoint_;
  engine::Subscription waveSubscription_;
};

}  // namespace game
