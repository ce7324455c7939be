/*
 * Walks the player through numbered steps, with step_ as the index into tutorials and data_ as a
 * copy of the current record. An entry point picks step_, then Enter binds the battle's events and
 * startStep stops game time, points at the target and listens for its press. A press reaches
 * checkStep, which either moves straight on or closes the overlay until a battle event calls
 * nextStep. Waits and camera pans carry a token from run_, so StopPending can call them off when
 * the lesson restarts or the battle ends.
 */
#include "game/tutorial/tutorial_game_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/base_tower.h"
#include "game/battle/battle_layers.h"
#include "game/battle/game_data.h"
#include "game/battle/game_manager.h"
#include "game/battle/map_loader.h"
#include "game/battle/path_manager.h"
#include "game/battle/road_item.h"
#include "game/battle/tower_manager.h"
#include "game/battle/tower_zone.h"
#include "game/battle/tower_zone_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/battle_ui/popup_revive_view.h"
#include "game/battle_ui/reward_screen.h"
#include "game/data/app_data.h"
#include "game/tutorial/interface_path.h"
#include "game/tutorial/tutorial_overlay.h"
#include "game/tutorial/tutorial_steps.h"

namespace game {

namespace {

using namespace tutorial;

template <std::size_t N>
bool In(const std::array<int, N>& steps, int step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// Passes null through, so callers can chain it onto a button lookup and test the result once.
engine::RectTransform* RectOf(engine::Button* button) {
  return button != nullptr ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// --- entry points ---

void TutorialGameManager::Init() {
  step_ = kStepGate;
  Enter(BattleEntry::Init);
}

void TutorialGameManager::InitLevel11() {
  step_ = kStepLevel11;
  if (AppData* data = Data()) {
    const auto& deck = data->userData().selectAbilities;
    if (std::find(deck.begin(), deck.end(), AbilityType::Dinamit) == deck.end()) {
      // Must come before the count is read, because the rule counts this entry as well. A third
      // entry without the dynamite gives 3, which is more than 2, and the lesson opens at
      // kStepLevel11Again.
      data->TryLevel11WithoutDinamit();
      step_ = Level11FirstStep(false, data->userData().numberOfTimesLevel11);
    }
  }
  Enter(BattleEntry::InitLevel11);
}

void TutorialGameManager::InitWithoutLocktutorialProgress() {
  if (AppData* data = Data()) {
    const int first = LessonFirstStep(data->userData().levelTutorial);
    // Progress without a lesson gives -1, and step_ then stays as it was: a negative step would be
    // refused by startStep.
    if (first >= 0) step_ = first;
  }
  Enter(BattleEntry::InitWithoutLock);
}

// Serves both the first start and each restart. The first binds the battle events and waits before
// showing a step; a restart keeps those bindings, since adding them again would make one event
// advance the lesson twice, and shows its step at once.
void TutorialGameManager::Enter(BattleEntry entry) {
  TutorialOverlay* view = overlay.get();
  GameManager* battle = Battle();
  if (view == nullptr || battle == nullptr) {
    engine::Log::Error("the battle tutorial has no overlay or no battle");
    return;
  }
  if (active_) {
    // A restart: what the run before left pending must not close or skip a step of this one.
    StopPending();
    view->HidePointers();
    startStep();
    return;
  }
  active_ = true;
  view->Init();
  coinSubscription_ = battle->SubscribeChangeCoin([this](int coin) { SetCoin(coin); });
  // The wave trigger leads to the dynamite step, which belongs to the run that Init starts, so the
  // other entries do not listen for it.
  if (entry == BattleEntry::Init && battle->waveManager) {
    waveSubscription_ = battle->waveManager->Subscribe([this] { TutorialDinamit(); });
  }
  if (battle->pathManager) {
    pathSubscription_ =
        battle->pathManager->onDirectionShown().Add([this](int) { IsComingBirds(); });
  }
  if (engine::Button* bubble = view->popupTotoraiButton.get())
    bubbleSubscription_ = bubble->onClick().Add([this] { checkStep(); });
  if (entry == BattleEntry::Init) {
    if (engine::Button* lock = view->clickLock.get())
      lockSubscription_ = lock->onClick().Add([this] { OnLockTutorialClick(); });
  }
  // The token comes from the current run_, so a restart during the wait stops this start and shows
  // the step itself.
  StartRoutine(StartTutorial(run_.get_token()));
}

engine::Routine TutorialGameManager::StartTutorial(std::stop_token stop) {
  co_await engine::WaitRealSeconds(kFirstStepWaitSeconds, stop);
  startStep();
}

// --- steps ---

void TutorialGameManager::startStep() {
  TutorialOverlay* view = overlay.get();
  GameManager* battle = Battle();
  if (view == nullptr || battle == nullptr) return;
  // Checked before anything is changed: a number past the last record leaves time running as it
  // was and data_ on the previous step.
  if (step_ < 0 || static_cast<std::size_t>(step_) >= tutorials.size()) {
    engine::Log::Error("the battle tutorial has no step {}", step_);
    return;
  }
  view->ShowClickLock(false);
  world().time().SetTimeScale(0.0f);
  view->Show(true);
  // The triggers read this copy and not the list, so it goes on describing the last step shown
  // even after its overlay has closed.
  data_ = tutorials[static_cast<std::size_t>(step_)];
  // Closed until the end of this method, where it is known whether the step has another target to
  // press.
  view->SetBubbleInteractable(false);
  view->ResetMask();
  const std::stop_token stop = run_.get_token();

  if (step_ == kStepGate) {
    engine::GameObject* gate = world().FindWithTag(kGateTag);
    if (gate != nullptr) {
      engine::Ref<engine::GameObject> handle(gate);
      // The pan ends later, when the gate may be gone or the run stopped. The Ref and the token
      // let the callback notice both and do nothing.
      battle->SetCameraPosTutorial(gate->transform().position(), [this, handle, stop] {
        TutorialOverlay* v = overlay.get();
        if (stop.stop_requested() || v == nullptr || !handle || !v->arrowLeftUI) return;
        v->PointAt(*v->arrowLeftUI, *handle);
      });
    }
  }
  if (step_ == kStepRange) {
    // The arrow gets a screen point worked out once, so the camera has to stay put while the step
    // shows.
    battle->SetCameraActive(false);
    const engine::Camera* camera = engine::Camera::main(world());
    if (engine::GameObject* range = RangeCircle();
        range != nullptr && camera != nullptr && view->arrowLeftUI) {
      const engine::Vec2 at = camera->WorldToScreen(range->transform().position().xy());
      view->PointAt(*view->arrowLeftUI, at - engine::Vec2{kRangeArrowOffset, 0.0f});
    }
  }

  // Stays null when the record names no element, or names one that has no Button. The special
  // steps below may replace it.
  engine::Button* clickable = nullptr;
  if (engine::RectTransform* rect = FindInterface(world(), data_.TargetClickable))
    clickable = rect->gameObject().GetComponent<engine::Button>();
  engine::RectTransform* showOnly = FindInterface(world(), data_.TargetShowOnly);
  if (step_ == kStepDinamit && FirstAbilityButton() == nullptr) {
    // A deck without abilities (a battle entered without the home's gift) has nothing to
    // drop on the road: the lesson goes on to its closing words instead of locking the player.
    engine::Log::Warning("tutorial: no deck ability to teach; skipping to step {}",
                         kStepFinishLevel1);
    step_ = kStepFinishLevel1;
    // step_ has already changed, so this second call does not come back into this branch.
    startStep();
    return;
  }
  if (step_ == kStepDinamit) {
    // The deck's first ability replaces whatever the record names. This step uses the top hand and
    // the top arrow, which is why the general hand and arrow further down leave it out.
    clickable = FirstAbilityButton();
    if (engine::RectTransform* rect = RectOf(clickable); rect != nullptr && view->handTopUI)
      view->PointAt(*view->handTopUI, *rect);
    if (showOnly != nullptr && view->arrowTopUI) view->PointAt(*view->arrowTopUI, *showOnly);
  }
  if (step_ == kStepDinamitAgain) {
    if (engine::RectTransform* rect = RectOf(FirstAbilityButton());
        rect != nullptr && view->arrowTopUI)
      view->PointAt(*view->arrowTopUI, *rect);
  }
  // Start-wave steps press the first path's marker, which is looked up now and not taken from the
  // record's path.
  if (In(kStartWaves, step_)) clickable = FirstMarkerButton();

  if (engine::RectTransform* rect = RectOf(clickable)) {
    // Added after the button's own handlers: a marker starts its wave before time comes back.
    targetButton_ = clickable;
    // A press dispatch runs every handler it started with: one that moved the step on (the
    // ring's build paying for a coin step) must not leave this one closing the next step.
    targetSubscription_ = clickable->onClick().Add([this, step = step_] {
      if (step_ == step) checkStep();
    });
    battle->SetCameraActive(false);
    // Opens the mask over the button alone; ResetMask above has cleared the opening of the step
    // before.
    view->CutMask(*rect);
    if (step_ == kStepStartWaveRightHand) {
      if (view->handBottomRight) view->PointAt(*view->handBottomRight, *rect);
    } else if (step_ != kStepDinamit) {
      if (view->handUI) view->PointAt(*view->handUI, *rect);
    }
  } else {
    // A button without a rect cannot be shown through the mask, so it counts as no target and the
    // bubble may take the press instead.
    clickable = nullptr;
  }
  if (showOnly != nullptr && step_ != kStepDinamit && view->arrowBottomUI)
    view->PointAt(*view->arrowBottomUI, *showOnly);

  // False means the overlay has been hidden again and time is running, so the guide and bubble
  // must not be set up.
  if (data_.typeGameObjectObject != TypeTutorialGameObjectClick::None && !PointAtMapObject())
    return;

  if (data_.TitleLocalization.empty()) {
    view->HideVuzuv();
    return;
  }
  // With neither a button nor a map object to press, the bubble is the way out of the step.
  // Otherwise it stays closed, so a tap on the text cannot skip the action being taught.
  if (data_.typeGameObjectObject == TypeTutorialGameObjectClick::None && clickable == nullptr)
    view->SetBubbleInteractable(true);
  view->SetText(data_.TitleLocalization, BubbleCap(step_, kSmallSizeOfTextPanel));
  view->ShowVuzuv(data_.vuzuvPos, GuideRules::Battle);
}

// Stores the step's object in road_, tower_ or towerZone_ for the triggers to compare with, then
// pans to it. The mask opens when the pan reports back, since the object's place on the screen is
// settled only then.
bool TutorialGameManager::PointAtMapObject() {
  GameManager* battle = Battle();
  TutorialOverlay* view = overlay.get();
  const int index = data_.indexGameObject;
  engine::GameObject* target = nullptr;
  switch (data_.typeGameObjectObject) {
    case TypeTutorialGameObjectClick::Road: {
      MapLoader* map = battle->mapLoader.get();
      road_ = map != nullptr ? map->GetRoad(index) : nullptr;
      if (RoadItem* road = road_.get()) target = &road->gameObject();
      break;
    }
    case TypeTutorialGameObjectClick::Tower: {
      battle->HideCircleView();
      TowerManager* towers = battle->towerManager.get();
      BaseTower* tower = nullptr;
      // The index is checked for a negative value before the cast, which would turn -1 into a huge
      // number. Towers are built by the player, so a valid index may still have no tower.
      if (towers != nullptr && index >= 0 &&
          static_cast<std::size_t>(index) < towers->Towers().size()) {
        tower = towers->Towers()[static_cast<std::size_t>(index)].get();
      }
      if (tower == nullptr) {
        // Nothing to point at: play goes on and the step waits for its tower.
        engine::Log::Warning("tutorial step {}: no tower {} stands", step_, index);
        view->Show(false);
        GiveTimeBack();
        return false;
      }
      tower_ = tower;
      target = &tower->gameObject();
      break;
    }
    case TypeTutorialGameObjectClick::TowerZone: {
      TowerManager* towers = battle->towerManager.get();
      TowerZoneManager* zones = towers != nullptr ? towers->GetTowerZoneManager() : nullptr;
      towerZone_ = zones != nullptr ? zones->GetTowerZoneByIndex(index) : nullptr;
      if (TowerZone* zone = towerZone_.get()) target = &zone->gameObject();
      break;
    }
    case TypeTutorialGameObjectClick::None:
      return true;
  }
  if (target == nullptr) {
    // The configuration check keeps indices inside the shipped maps; a broken one leaves the
    // mask closed, and the step waits.
    engine::Log::Error("tutorial step {}: no map object {}", step_, index);
    return true;
  }
  engine::Ref<engine::GameObject> handle(target);
  const std::stop_token stop = run_.get_token();
  const int step = step_;
  battle->SetCameraPosTutorial(target->transform().position(), [this, handle, stop, step] {
    TutorialOverlay* v = overlay.get();
    // Compares the step as well as the token: a pan that ends after the lesson has moved on,
    // within the same run, would otherwise cut the mask for an old target.
    if (stop.stop_requested() || v == nullptr || !handle || step_ != step) return;
    v->CutMaskAround(*handle);
    const engine::Ref<engine::RectTransform>& hand =
        step == kStepBowlingToRightHand ? v->handBottomRight : v->handUI;
    if (hand) v->PointAt(*hand, *handle);
  });
  return true;
}

// Ends the current step in one of two ways. With linkNext the next step follows while the overlay
// stays up; without it the overlay closes and the battle plays on until a trigger calls nextStep.
void TutorialGameManager::checkStep() {
  GameManager* battle = Battle();
  TutorialOverlay* view = overlay.get();
  if (battle == nullptr || view == nullptr) return;
  // Undoes the camera lock that startStep sets for a step with a button; a linked next step can
  // lock it again.
  battle->SetCameraActive(true);
  if (data_.linkNext) {
    nextStep();
    return;
  }
  // The step is done with its target: a later press on it is the battle's own.
  targetSubscription_ = {};
  targetButton_ = {};
  view->Show(false);
  if (step_ == kStepLevel11) {
    world().time().SetTimeScale(0.0f);
  } else {
    GiveTimeBack();
  }
  // Between the early steps of the first lesson the click lock covers the wait for the next
  // trigger, and startStep takes it away. These steps save no progress, hence the return.
  if (step_ < kStepFinishLevel1 - 1) {
    view->ShowClickLock(true);
    return;
  }
  AppData* data = Data();
  if (data == nullptr) return;
  // Progress is saved when a lesson's closing step is done. A player who leaves level "5" halfway
  // stays at progress 3, so ChooseBattleEntry offers the same lesson again; finishing it stores 4.
  if (step_ == kStepFinishFreezGun) data->SetTutorialLevel(kProgressAfterFreez);
  if (step_ == kStepFinishBowling) data->SetTutorialLevel(kProgressFinished);
  if (step_ == kStepFinishLevel11) data->SetTutorialLevel(kProgressAfterLevel11);
}

// Leaves the current step whatever its state and shows the following one. The press handler goes
// first, so the old button can no longer close a step.
void TutorialGameManager::nextStep() {
  targetSubscription_ = {};
  targetButton_ = {};
  // data_ still describes the step being left here. Its tower or zone is dropped so that a later
  // press on it cannot match the new step.
  if (data_.typeGameObjectObject != TypeTutorialGameObjectClick::None) {
    tower_ = {};
    towerZone_ = {};
  }
  if (TutorialOverlay* view = overlay.get()) view->HidePointers();
  ++step_;
  startStep();
}

// --- triggers ---

void TutorialGameManager::SelectTowerZone(TowerZone& towerZone) {
  // Both the kind and the very object must match: pressing another zone during the step does not
  // advance it.
  if (data_.typeGameObjectObject == TypeTutorialGameObjectClick::TowerZone &&
      towerZone_.get() == &towerZone) {
    nextStep();
  }
}

void TutorialGameManager::SelectTower(BaseTower& tower) {
  if (data_.typeGameObjectObject == TypeTutorialGameObjectClick::Tower && tower_.get() == &tower)
    nextStep();
}

// Returns false with a null road outside a Road step. On a Road step the lesson advances even if
// the road is gone, and the result then is false as well.
bool TutorialGameManager::AbilityOnRoad(RoadItem*& roadItem) {
  roadItem = nullptr;
  if (data_.typeGameObjectObject != TypeTutorialGameObjectClick::Road) return false;
  // The road of the step that was pressed, taken before the advance: the next step may name
  // another road.
  RoadItem* pressed = road_.get();
  nextStep();
  roadItem = pressed;
  return pressed != nullptr;
}

void TutorialGameManager::TutorialDinamit() {
  // Acts during the step just before the dynamite one, so wave changes at other times are ignored.
  if (step_ + 1 != kStepDinamit) return;
  StartRoutine(NextStepCoroutine(kDinamitWaitSeconds, step_, run_.get_token()));
}

engine::Routine TutorialGameManager::NextStepCoroutine(double seconds, int fromStep,
                                                       std::stop_token stop) {
  co_await engine::WaitSeconds(seconds, stop);
  // Two wave changes start two waits; only the first still finds its step.
  if (step_ == fromStep) nextStep();
}

void TutorialGameManager::IsComingBirds() {
  if (step_ == kStepBirdsComing) nextStep();
}

// Advances the steps that wait for money. Each test reads step_ as the test before left it, so one
// change of coins can carry the lesson through more than one step if the next also waits for a sum
// already reached.
void TutorialGameManager::SetCoin(int coin) {
  if (coin < kArcherCoins) return;
  if (step_ == kStepLevel11Again) {
    nextStep();
  } else if (step_ == kStepLevel11) {
    // Skips the repeat step: step_ is moved onto it first, and nextStep then goes one past it.
    // From step 33 the lesson lands on 35, the same place as from 34.
    step_ = kStepLevel11Again;
    nextStep();
  }
  if (In(kGetCoinArcher, step_)) nextStep();
  if (coin >= kCannonCoins && step_ == kGetCoinCannon) nextStep();
}

void TutorialGameManager::Update() {
  // The battle may end under the overlay or the click lock (the gate falls, or the last wave
  // goes by before a step's trigger): its popups must be reachable.
  TutorialOverlay* view = overlay.get();
  // Nothing covers the battle when both the overlay and the lock are hidden, so the popups need no
  // check.
  if (!active_ || view == nullptr || (!view->shown() && !view->clickLockShown())) return;
  GameManager* battle = Battle();
  GameUI* ui = battle != nullptr ? battle->gameUI.get() : nullptr;
  const RewardScreen* reward = ui != nullptr ? ui->rewardScreen.get() : nullptr;
  const PopupReviveView* revive = ui != nullptr ? ui->popupRevive.get() : nullptr;
  const bool ended = (reward != nullptr && reward->gameObject().activeInHierarchy()) ||
                     (revive != nullptr && revive->shown());
  if (!ended) return;
  // Pending work is stopped before the overlay is hidden, so a late wait or pan cannot bring a
  // step back over the popup.
  StopPending();
  view->Show(false);
  view->ShowClickLock(false);
}

void TutorialGameManager::OnLockTutorialClick() {
  if (TutorialOverlay* view = overlay.get()) view->FlashLockLabel();
}

// --- helpers ---

void TutorialGameManager::GiveTimeBack() {
  // Takes the battle's own scale and not a fixed 1, so the speed it holds is kept after a step.
  if (GameManager* battle = Battle()) world().time().SetTimeScale(battle->timeScale());
}

void TutorialGameManager::StopPending() {
  run_.request_stop();
  // A stop cannot be taken back, so the next run needs a new source. Tokens already handed out
  // stay stopped, while those taken from here on are live. The coin, wave, path, bubble and lock
  // bindings are left alone, because Enter makes them once.
  run_ = std::stop_source();
  StopAllRoutines();
  targetSubscription_ = {};
  targetButton_ = {};
  tower_ = {};
  towerZone_ = {};
  if (TutorialOverlay* view = overlay.get()) view->StopMotion();
}

GameManager* TutorialGameManager::Battle() const {
  return GameManager::Instance(world());
}

AppData* TutorialGameManager::Data() const {
  return AppData::Instance(world());
}

// Null when any link on the way is missing, which startStep takes as a deck with nothing to teach.
engine::Button* TutorialGameManager::FirstAbilityButton() const {
  GameManager* battle = Battle();
  GameUI* ui = battle != nullptr ? battle->gameUI.get() : nullptr;
  AbilityPanel* panel = ui != nullptr ? ui->abilityPanel.get() : nullptr;
  return panel != nullptr ? panel->GetAbilityButton(0) : nullptr;
}

engine::Button* TutorialGameManager::FirstMarkerButton() const {
  GameManager* battle = Battle();
  PathManager* paths = battle != nullptr ? battle->pathManager.get() : nullptr;
  NextWaveView* marker = paths != nullptr ? paths->GetNextWaveByIndex(0) : nullptr;
  return marker != nullptr ? marker->waveStartButton.get() : nullptr;
}

engine::GameObject* TutorialGameManager::RangeCircle() const {
  // The range the player is looking at: the ring's preview or a selected tower shows it.
  for (BaseTower* tower : world().FindObjectsOfType<BaseTower>()) {
    engine::GameObject* range = tower->radiusRange.get();
    // The first visible ring wins. With none visible the caller gets null and shows no arrow.
    if (range != nullptr && range->activeInHierarchy()) return range;
  }
  return nullptr;
}

}  // namespace game
