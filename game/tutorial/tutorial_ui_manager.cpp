/*
 * Runs the home tutorial as blocks of steps read from the `tutorials` records. Init picks the
 * first step from the stored progress and starts startStep, which closes the mask, waits, finds
 * the step's target and sets up hole, pointer and bubble. A press on the target or the bubble
 * calls checkStep; it either moves on through nextStep, which starts startStep again, or hides the
 * overlay and stores the progress of a finished block. The step functions share step_ and data_,
 * and only one startStep is meant to be active at a time.
 */
#include "game/tutorial/tutorial_ui_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/app_data.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/upgrade_screen.h"
#include "game/shop_ui/offer_pack_ui.h"
#include "game/shop_ui/shop_screen.h"
#include "game/tutorial/interface_path.h"
#include "game/tutorial/tutorial_entry.h"
#include "game/tutorial/tutorial_overlay.h"
#include "game/tutorial/tutorial_steps.h"

namespace game {

namespace {

using namespace tutorial;

// Steps whose target the logic names.
constexpr int kStepTutorialLevel = 2;
constexpr int kStepDailyItem = 5;
constexpr int kStepTowerLevel = 9;
constexpr int kStepFireCard = 14;
constexpr int kStepFirstTowerA = 20;
constexpr int kStepFirstTowerB = 25;
constexpr int kDailyItem = 0;
constexpr int kArcherLevelItem = 2;
constexpr int kFirstTowerItem = 0;

// Block starts and the steps where the flow jumps.
constexpr int kStepSecondBlock = 4;
constexpr int kStepSecondBlockClaimed = 7;
constexpr int kStepThirdBlock = 17;
constexpr int kStepFourthBlock = 22;
constexpr int kStepBeforeLevelItem = 8;
constexpr int kStepAfterLevelItem = 11;
constexpr int kStepDeckFull = 12;
constexpr int kStepDeckFree = 14;

// The shop's offers tab, which holds the daily reward items.
OfferPackUI* Offers(const MainUI* home) {
  // Any missing link in the chain gives null, which callers treat as having no daily item.
  ShopScreen* shop = home != nullptr ? home->shopScreen.get() : nullptr;
  return shop != nullptr ? shop->offerPackUI.get() : nullptr;
}

// Progress values of the home blocks.
constexpr int kProgressFirstBlockDone = 1;
constexpr int kProgressSecondBlockDone = 2;

}  // namespace

int TutorialUIManager::FirstStep(int progress, bool dailyClaimable) {
  switch (progress) {
    case kProgressFirstBlockDone:
      // Progress 1 starts at step 4 if the daily item can be claimed and at step 7 if not, which
      // passes over the steps about claiming it.
      return dailyClaimable ? kStepSecondBlock : kStepSecondBlockClaimed;
    case kProgressSecondBlockDone:
      return kStepThirdBlock;
    case kProgressAfterFreez:
      return kStepFourthBlock;
    default:
      // Any progress value without a case of its own starts from the very first step.
      return 0;
  }
}

int TutorialUIManager::StepAfter(int leaving, bool ownsArcherLevel2, int deckSize,
                                 int boughtSlots) {
  // Leaving step 8 with the level already owned leads to step 11, since step 9 would point at a
  // level button the player no longer needs.
  if (leaving == kStepBeforeLevelItem && ownsArcherLevel2) return kStepAfterLevelItem;
  const int next = leaving + 1;
  // Leaving step 11 with 2 abilities in the deck and 2 bought slots gives 2 < 3, so step 14
  // follows. With 3 abilities the deck is full and step 12 is kept.
  if (next == kStepDeckFull && deckSize < boughtSlots + 1) return kStepDeckFree;
  return next;
}

// Steps 3, 16, 21 and 26 each end a block and give the value to store; a close on any other step
// gives nothing.
std::optional<int> TutorialUIManager::ProgressOnClose(int step, int progress) {
  switch (step) {
    case 3:
      return kProgressFirstBlockDone;
    case 16:
      // Stored only when it raises the value, so closing this block cannot take a player with
      // later progress back to 2.
      if (progress < kProgressSecondBlockDone) return kProgressSecondBlockDone;
      return std::nullopt;
    case 21:
      return kProgressFreezLesson;
    case 26:
      return kProgressBowlingLesson;
    default:
      return std::nullopt;
  }
}

bool TutorialUIManager::WaitsForSlide(int step) {
  // Block starts and the daily item step wait longer before their target is looked up and
  // measured.
  return step == 0 || step == kStepSecondBlock || step == kStepDailyItem ||
         step == kStepSecondBlockClaimed || step == kStepThirdBlock || step == kStepFourthBlock;
}

bool TutorialUIManager::Guiding() const {
  const TutorialOverlay* view = overlay.get();
  // False again once a block is closed, because checkStep hides the overlay.
  return active_ && view != nullptr && view->shown();
}

void TutorialUIManager::Init() {
  TutorialOverlay* view = overlay.get();
  AppData* data = Data();
  if (view == nullptr || data == nullptr) {
    engine::Log::Error("the home tutorial has no overlay or no data store");
    return;
  }
  active_ = true;
  view->Init();
  // This subscription lasts across steps, while the one on the target is replaced for each step.
  // SetBubbleInteractable decides in which steps the bubble answers.
  if (engine::Button* bubble = view->popupTotoraiButton.get())
    bubbleSubscription_ = bubble->onClick().Add([this] { checkStep(); });
  OfferPackUI* offers = Offers(MainUI::Instance(world()));
  // A missing offers tab counts as nothing to claim.
  step_ = FirstStep(data->userData().levelTutorial,
                    offers != nullptr && offers->CanCliamDailyItem(kDailyItem));
  StartRoutine(startStep(run_.get_token()));
}

engine::Routine TutorialUIManager::startStep(std::stop_token stop) {
  TutorialOverlay* view = overlay.get();
  if (view == nullptr) co_return;
  // The sign is tested before the cast, as a negative step would turn into a huge index.
  if (step_ < 0 || static_cast<std::size_t>(step_) >= tutorials.size()) {
    engine::Log::Error("the home tutorial has no step {}", step_);
    co_return;
  }
  view->Show(true);
  data_ = tutorials[static_cast<std::size_t>(step_)];
  // Off until the step is set up, so that a press during the waits cannot skip it.
  view->SetBubbleInteractable(false);
  // The bubble's own picture takes no touches: its catcher does, so a text step still closes.
  if (engine::RectTransform* bubble = view->imageTextBackground.get()) {
    if (auto* image = bubble->gameObject().GetComponent<engine::UiImage>())
      image->SetRaycastTarget(false);
  }
  // The whole canvas stays covered through the waits, until CutMask opens the hole.
  view->ResetMask();
  co_await engine::WaitRealSeconds(kStepWaitSeconds, stop);
  if (WaitsForSlide(step_)) co_await engine::WaitRealSeconds(kSlideWaitSeconds, stop);

  // A target named by the logic wins; the path in the record is tried only when that gives no
  // button.
  engine::Button* clickable = LogicTarget(step_);
  if (clickable == nullptr) {
    if (engine::RectTransform* rect = FindInterface(world(), data_.TargetClickable))
      clickable = rect->gameObject().GetComponent<engine::Button>();
  }
  auto* clickRect = clickable != nullptr
                        ? clickable->gameObject().GetComponent<engine::RectTransform>()
                        : nullptr;
  if (clickRect != nullptr) {
    targetSubscription_ = clickable->onClick().Add([this, step = step_] {
      // The step number is captured, so a click that arrives after the tutorial has moved on does
      // not advance it a second time.
      if (step_ == step) checkStep();
    });
    view->CutMask(*clickRect);
    if (data_.HandPosition == HandPosition::BottomLeft && view->handUI) {
      view->PointAt(*view->handUI, *clickRect);
    } else if (data_.HandPosition == HandPosition::Top && view->handTopUI) {
      view->PointAt(*view->handTopUI, *clickRect);
    }
  }
  // This target only gets an arrow: no hole is cut for it and its clicks are not listened to.
  if (engine::RectTransform* show = FindInterface(world(), data_.TargetShowOnly);
      show != nullptr && view->arrowBottomUI) {
    view->PointAt(*view->arrowBottomUI, *show);
  }
  // A step without text also ends without an active bubble button, so only its target can move it
  // on.
  if (data_.TitleLocalization.empty()) {
    view->HideVuzuv();
    co_return;
  }
  // The bubble takes presses only if the record names no object type and no clickable target was
  // found; otherwise a press on the text would bypass the target.
  if (data_.typeGameObjectObject == TypeTutorialGameObjectClick::None && clickRect == nullptr)
    view->SetBubbleInteractable(true);
  view->SetText(data_.TitleLocalization, kBubbleCap);
  view->ShowVuzuv(data_.vuzuvPos, GuideRules::Home);
}

void TutorialUIManager::checkStep() {
  // Nothing is stored while steps are linked, so a block left halfway is not counted as done.
  if (data_.linkNext) {
    nextStep();
    return;
  }
  targetSubscription_ = {};
  if (TutorialOverlay* view = overlay.get()) {
    view->HidePointers();
    view->Show(false);
  }
  AppData* data = Data();
  if (data == nullptr) return;
  // Reads the present progress first, because step 16 depends on it; an empty result leaves the
  // stored value alone.
  if (const std::optional<int> progress = ProgressOnClose(step_, data->userData().levelTutorial))
    data->SetTutorialLevel(*progress);
}

void TutorialUIManager::nextStep() {
  targetSubscription_ = {};
  TutorialOverlay* view = overlay.get();
  if (view != nullptr) view->HidePointers();
  const AppData* data = Data();
  const int leaving = step_;
  // Without the data store the jumps cannot be decided, and the steps simply follow in order.
  step_ = data == nullptr ? leaving + 1
                          : StepAfter(leaving, data->IsPurchasedTower(TowerType::Archer, 2),
                                      static_cast<int>(data->userData().selectAbilities.size()),
                                      data->userData().numberOfBuyAbilitySlot);
  // A startStep still in its waits reads step_ when it wakes, so it would set up the new step
  // alongside the routine started below.
  StopAllRoutines();
  StartRoutine(startStep(run_.get_token()));
}

engine::Button* TutorialUIManager::LogicTarget(int step) const {
  const MainUI* home = MainUI::Instance(world());
  if (home == nullptr) return nullptr;
  switch (step) {
    case kStepTutorialLevel: {
      const LevelUI* levels = home->levelUI.get();
      return levels != nullptr ? levels->GetTutorialLevelButton() : nullptr;
    }
    case kStepDailyItem: {
      OfferPackUI* offers = Offers(home);
      return offers != nullptr ? offers->GetDailyItemButton(kDailyItem) : nullptr;
    }
    case kStepTowerLevel:
      return UpgradeTowerLevelButton(kArcherLevelItem);
    case kStepFirstTowerA:
    case kStepFirstTowerB:
      return UpgradeTowerLevelButton(kFirstTowerItem);
    case kStepFireCard:
      return DeckAbilityButton(AbilityType::Fire);
    // Null sends startStep to the path in the step's record.
    default:
      return nullptr;
  }
}

engine::Button* TutorialUIManager::UpgradeTowerLevelButton(int index) const {
  const UpgradeScreen* screen = UpgradeScreen::Of(world());
  // A closed screen or missing tab gives null, so the step is set up without this button.
  const UpgradeTowerTab* tab = screen != nullptr ? screen->GetUpgradeTowerTab() : nullptr;
  return tab != nullptr ? tab->GetLevelButton(index) : nullptr;
}

engine::Button* TutorialUIManager::DeckAbilityButton(AbilityType type) const {
  const DeckAndenergyUpgradeTab* deck = UpgradeScreen::DeckTabOf(world());
  return deck != nullptr ? deck->GetAbilityButton(type) : nullptr;
}

AppData* TutorialUIManager::Data() const {
  return AppData::Instance(world());
}

}  // namespace game
