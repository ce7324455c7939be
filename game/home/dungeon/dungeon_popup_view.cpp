/*
 * Fills the lobby from the dungeon's configuration and saved record, and turns button presses into
 * changes of that record. InitView must run before Show, because it takes the popup's resting
 * position and the configuration that the other methods read. Show grants milestones, then draws
 * the rows, the upgrade lines and the tickets, so each step sees what the earlier ones changed.
 * Later purchases redraw through RefreshData, while CheckTicket and Update pass the ticket rules'
 * view to ShowTickets, which sets whether Update goes on counting.
 */
#include "game/home/dungeon/dungeon_popup_view.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/locale/invariant_format.h"
#include "game/battle/black_smith_dungeon.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/dungeon/dungeon_milestone_item.h"
#include "game/home/dungeon/dungeon_view_kit.h"
#include "game/home/dungeon/popup_re_fill_dungeon.h"
#include "game/home/dungeon/win_dungeon_popup.h"
#include "game/scenes/scene_list.h"

namespace game {

namespace {

constexpr const char* kMaxText = "MAX";

// A scene may leave a label unset; its text is then skipped.
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* target = label.get()) target->SetText(text);
}

}  // namespace

AppData* DungeonPopupView::Data() const {
  return AppData::Instance(world());
}

void DungeonPopupView::InitView() {
  // Read while the panel is at rest, because both slides are given this position.
  if (engine::RectTransform* panel = popup.get()) positionPopup_ = panel->anchoredPosition();
  BindClick(speedUpgradeButton, *this, &DungeonPopupView::OnSpeedUpgrade);
  BindClick(multiplyUpgradeButton, *this, &DungeonPopupView::OnMultiplyUpgrade);
  BindClick(playButton, *this, &DungeonPopupView::OnPlay);
  BindClick(exitButton, *this, &DungeonPopupView::OnExitClick);
  if (engine::Button* skip = skipRewardButton.get()) {
    // Old listeners go first, so running InitView again does not stack a second closure on the
    // button.
    skip->onClick().RemoveAllListeners();
    // The closure takes a copy of the banner's ref, not the lobby, and SetShown checks it at each
    // press.
    engine::Ref<engine::GameObject> banner = rewardParent;
    skip->onClick().AddListener([banner] { dungeon_view::SetShown(banner, false); });
  }
  const AppData* data = Data();
  // Stays null without a data store. Show, Upgrade, CheckTicket, Update and OnPlay test for that
  // before they use it; the private helpers rely on those tests.
  dungeonData_ = data != nullptr ? data->GetCurrentDungeonData() : nullptr;
  // A mismatch is only logged, since SetReward walks no further than the shorter of the two lists.
  if (dungeonData_ != nullptr && rewards.size() != dungeonData_->RewardLevels.size()) {
    engine::Log::Warning("dungeon {}: {} milestone rows for {} milestones", dungeonData_->nameLevel,
                         rewards.size(), dungeonData_->RewardLevels.size());
  }
  if (PopupReFillDungeon* refill = popupReFill.get()) refill->InitView();
}

void DungeonPopupView::Show(int waveIndex) {
  if (GameManager* manager = GameManager::Instance(world())) {
    manager->SetSkull(0);
    manager->SetPause(false);
  }
  AppData* data = Data();
  if (data != nullptr && dungeonData_ != nullptr) {
    std::optional<SaveDungeonLevel> record = data->GetSaveDungeon(dungeonData_->nameLevel);
    // A banner left from an earlier run would claim its rewards again.
    dungeon_view::SetShown(rewardParent, false);
    if (record && record->BestWave < waveIndex) GrantMilestones(*record, waveIndex);
    // Comes after the grant, which raises BestWave in this same record, so the rows just passed
    // are drawn as claimed.
    SetReward(record);
    RefreshData(record ? *record : dungeon_view::ReadDungeon(*data, dungeonData_->nameLevel));
    CheckTicket();
  }
  motion_.Show(gameObject(), popup.get(), positionPopup_, dungeon_view::kSlideSeconds,
               PopupMotion::Clock::Real);
}

void DungeonPopupView::Hide() {
  // Stops Update from counting during the slide out and after it; the CheckTicket of the next Show
  // turns it on again if a timer should run.
  activeTimer_ = false;
  motion_.Hide(gameObject(), popup.get(), positionPopup_, dungeon_view::kSlideSeconds,
               PopupMotion::Clock::Real);
}

// Goes through the whole list rather than stopping at the first milestone out of range, so their
// order does not matter. Each reward is handed out on its own; the two totals serve only the
// banner. Data() and the configuration must exist, which Show has checked.
void DungeonPopupView::GrantMilestones(SaveDungeonLevel& record, int waveIndex) {
  AppData& data = *Data();
  int gems = 0;
  int gold = 0;
  for (const RewardDungeon& reward : dungeonData_->RewardLevels) {
    // Takes the waves above the old best, up to and including this one: going from 10 to 20 skips
    // a milestone at 10 and grants those at 15 and 20.
    if (reward.WaveReward <= record.BestWave || reward.WaveReward > waveIndex) continue;
    WinDungeonPopup::GiveDungeonReward(data, dungeonData_->nameLevel, reward);
    if (reward.TypeCurrencyReward == TypeCurrency::Gem) gems += reward.amountReward;
    if (reward.TypeCurrencyReward == TypeCurrency::Gold) gold += reward.amountReward;
  }
  // Raised only after the loop, which compares each milestone with the old best. Saving it keeps
  // the next Show from granting the same milestones again.
  record.BestWave = waveIndex;
  data.SaveDungeon(record);
  // With nothing to announce, the banner stays hidden as Show left it; the new best is already
  // saved.
  if (gems <= 0 && gold <= 0) return;
  dungeon_view::SetShown(rewardParent, true);
  dungeon_view::SetShown(gemRewardParent, gems > 0);
  dungeon_view::SetShown(goldRewardParent, gold > 0);
  SetText(gemRewardText, fmt::format("{}", gems));
  SetText(goldRewardText, fmt::format("{}", gold));
}

void DungeonPopupView::SetReward(const std::optional<SaveDungeonLevel>& record) {
  // Label and icon are cleared first because the loop fills them only when the next milestone is
  // not the chest. An old amount would otherwise remain once everything else is claimed.
  SetText(nextRewardAmountText, "");
  if (engine::UiImage* icon = currencyNextReward.get()) icon->gameObject().SetActive(false);
  const auto& levels = dungeonData_->RewardLevels;
  // The configuration promises a row per milestone; a short scene shows the rows it has.
  const std::size_t count = std::min(levels.size(), rewards.size());
  // Set by the first unclaimed row, so at most one row glows: with milestones at 5, 10 and 15 and
  // a best of 7, the first is claimed, the second glows and the third is plain.
  bool unclaimedSeen = false;
  for (std::size_t i = 0; i < count; ++i) {
    const RewardDungeon& reward = levels[i];
    const bool claimed = record && record->BestWave >= reward.WaveReward;
    const bool glow = !claimed && !unclaimedSeen;
    // Compared with the configured count, not the rows drawn, so a scene with too few rows does
    // not show its last one as the chest.
    const bool chest = i + 1 == levels.size();
    if (DungeonMilestoneItem* row = rewards[i].get()) row->SetData(reward, claimed, glow, chest);
    if (glow && !chest) {
      SetText(nextRewardAmountText, fmt::format("{}", reward.amountReward));
      if (engine::UiImage* icon = currencyNextReward.get()) {
        icon->gameObject().SetActive(true);
        dungeon_view::ShowCurrencyIcon(world(), icon, reward.TypeCurrencyReward, *Data());
      }
    }
    if (!claimed) unclaimedSeen = true;
  }
}

// Returns the next step's price, or 0 when all are bought. The value uses only the last step
// bought, so a Percent counts from the base and not from the step before: with a base of 2 and a
// first step of 10 percent, level 0 shows 2 and a gain of 0.2, and level 1 shows 2.2. Each widget
// may be null.
int DungeonPopupView::ShowUpgrade(const std::vector<UpgradeDungeons>& steps, int level, float base,
                                  std::string_view prefix, std::string_view suffix,
                                  engine::Button* button, engine::Label* price,
                                  engine::UiImage* icon, engine::Label* value,
                                  engine::Label* gain) {
  // The level comes from the dungeon file: clamped into the list before it indexes it.
  const int bought = std::clamp(level, 0, static_cast<int>(steps.size()));
  const bool more = bought < static_cast<int>(steps.size());
  const int cost = more ? steps[static_cast<std::size_t>(bought)].Price : 0;
  // `more` is needed as well, because the cost is 0 after the last step and the balance test alone
  // would pass.
  if (button != nullptr) button->SetInteractable(more && skull_ >= cost);
  if (icon != nullptr) icon->gameObject().SetActive(more);
  if (price != nullptr) {
    price->SetText(more ? fmt::format("{}", cost) : kMaxText);
    // A balance equal to the price is enough, as in the button test above and in Upgrade.
    price->SetColor(more && skull_ < cost ? dungeon_view::kShortColor : engine::Color::White());
  }
  const float current = bought > 0 ? steps[static_cast<std::size_t>(bought - 1)].Percent : 0.0f;
  const float next = more ? steps[static_cast<std::size_t>(bought)].Percent : 0.0f;
  if (value != nullptr) {
    value->SetText(fmt::format("{}{}{}", prefix,
                               engine::FormatShortest(base + current / 100.0f * base), suffix));
  }
  if (gain != nullptr) {
    // Hidden after the last step, where `next` stays 0.
    gain->gameObject().SetActive(next != 0.0f);
    gain->SetText(
        fmt::format("+{}{}{}", prefix, engine::FormatShortest(next / 100.0f * base), suffix));
  }
  return cost;
}

void DungeonPopupView::RefreshData(const SaveDungeonLevel& record) {
  // Stored before the two ShowUpgrade calls, which compare it with their prices.
  skull_ = record.Skull;
  SetText(skullText, fmt::format("{}", record.Skull));
  SetText(BestWaveText, fmt::format("{}", record.BestWave));
  priceSpeed_ =
      ShowUpgrade(dungeonData_->SpeedUpgrades, record.UpgradeSpeed, dungeonData_->ProductionSpeed,
                  "", " /s", speedUpgradeButton.get(), speedPriceText.get(),
                  currencySpeedImage.get(), speedValueText.get(), speedUpgradeText.get());
  priceMulty_ = ShowUpgrade(dungeonData_->MultiplyUpgrades, record.UpgradeMultiply,
                            dungeonData_->ProductionMultiply, "X", "", multiplyUpgradeButton.get(),
                            multiplyPriceText.get(), currencyMultiplyImage.get(),
                            multiplyValueText.get(), multiPlyUpgradeText.get());
}

void DungeonPopupView::OnSpeedUpgrade() {
  Upgrade(true);
}

void DungeonPopupView::OnMultiplyUpgrade() {
  Upgrade(false);
}

// Sells one step against a record read at the press, not against skull_ and the prices last drawn,
// so a balance changed since then counts. Each early return leaves the store untouched.
void DungeonPopupView::Upgrade(bool speed) {
  AppData* data = Data();
  if (!shown() || data == nullptr || dungeonData_ == nullptr) return;
  SaveDungeonLevel record = dungeon_view::ReadDungeon(*data, dungeonData_->nameLevel);
  const auto& steps = speed ? dungeonData_->SpeedUpgrades : dungeonData_->MultiplyUpgrades;
  // A reference into the record, so the assignment below raises whichever level was chosen.
  std::int32_t& level = speed ? record.UpgradeSpeed : record.UpgradeMultiply;
  // Clamped as in ShowUpgrade, so the step sold is the one priced on screen. A saved level of -2
  // counts as 0 and becomes 1.
  const int bought = std::clamp(level, 0, static_cast<int>(steps.size()));
  if (bought >= static_cast<int>(steps.size())) return;
  const int price = steps[static_cast<std::size_t>(bought)].Price;
  if (record.Skull < price) return;
  record.Skull -= price;
  level = bought + 1;
  data->SaveDungeon(record);
  RefreshData(record);
}

void DungeonPopupView::CheckTicket() {
  AppData* data = Data();
  if (data == nullptr || dungeonData_ == nullptr) return;
  SaveDungeonLevel record = dungeon_view::ReadDungeon(*data, dungeonData_->nameLevel);
  // Display may add tickets or change the state in place; the copy tells whether there is anything
  // to save.
  const SaveDungeonLevel before = record;
  const TicketView view = DungeonTickets(data->clock()).Display(record);
  if (record != before) data->SaveDungeon(record);
  ShowTickets(view);
}

void DungeonPopupView::Update() {
  if (!activeTimer_) return;
  AppData* data = Data();
  if (data == nullptr || dungeonData_ == nullptr) return;
  std::optional<SaveDungeonLevel> record = data->GetSaveDungeon(dungeonData_->nameLevel);
  // A record that is gone, or has no ticket state, has no countdown to advance.
  if (!record || record->State == StateTicketDungeon::None) return;
  // A frame that only moves the countdown leaves the record equal, so the store is not written on
  // every frame but when a ticket falls due or the free period ends.
  const SaveDungeonLevel before = *record;
  const TicketView view = DungeonTickets(data->clock()).Tick(*record);
  if (*record != before) data->SaveDungeon(*record);
  ShowTickets(view);
}

void DungeonPopupView::ShowTickets(const TicketView& view) {
  SetText(totalTicket, view.total);
  dungeon_view::SetShown(parentTiket, view.ticketIconShown);
  dungeon_view::SetShown(parentTimer, view.timerShown);
  if (view.timerShown) SetText(timerTicket, view.timer);
  // False with a full supply, and before the first run, when the timer is shown but stands still.
  activeTimer_ = view.timerRunning;
}

void DungeonPopupView::OnPlay() {
  AppData* data = Data();
  if (!shown() || data == nullptr || dungeonData_ == nullptr) return;
  SaveDungeonLevel record = dungeon_view::ReadDungeon(*data, dungeonData_->nameLevel);
  if (auto* smith = world().FindObjectOfType<BlackSmithDungeon>()) {
    smith->Init(&record, *dungeonData_);
  } else {
    engine::Log::Warning("dungeon {}: the map has no blacksmith; the run makes no coins",
                         dungeonData_->nameLevel);
  }
  // A run inside the free period changes nothing and needs no save; a spent ticket or a free
  // period just begun does.
  const SaveDungeonLevel before = record;
  if (DungeonTickets(data->clock()).Play(record) == PlayTicket::NeedRefill) {
    const auto& prices = dungeonData_->reFillPrice;
    PopupReFillDungeon* refill = popupReFill.get();
    if (prices.empty() || refill == nullptr) {
      engine::Log::Error("dungeon {}: no ticket refill to offer", dungeonData_->nameLevel);
      return;
    }
    // CountReFill picks the price and the last one repeats: with three prices, counts of 0, 2 and
    // 7 give indices 0, 2 and 2. A negative count becomes 0 before the cast, which would otherwise
    // make it huge and pick the last price.
    const std::size_t index =
        std::min(static_cast<std::size_t>(std::max(record.CountReFill, 0)), prices.size() - 1);
    // The callback may come after the lobby is gone, so it holds a ref to check instead of `this`.
    engine::Ref<DungeonPopupView> self(this);
    refill->SetData(prices[index], dungeonData_->nameLevel, [self] {
      if (DungeonPopupView* view = self.get()) view->CheckTicket();
    });
    // The lobby stays open, and there is nothing to save: Play returns NeedRefill before it
    // changes the record.
    return;
  }
  if (record != before) data->SaveDungeon(record);
  Hide();
}

void DungeonPopupView::OnExitClick() {
  if (!shown()) return;
  // Game time is stopped while the lobby shows, so its scale goes back to 1 before the main scene
  // loads.
  if (GameManager* manager = GameManager::Instance(world())) manager->SetTimeScale(1.0f);
  world().LoadScene(kMainUIScene);
}

}  // namespace game
