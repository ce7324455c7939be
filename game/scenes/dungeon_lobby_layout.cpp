/*
 * Builds two hidden screens for the hub: the dungeon lobby and the popup that refills its tickets.
 * Each builder adds the view component to its screen first, then places art, labels and buttons
 * and stores the ones that change in the view's fields. Amounts, prices and some icons start blank
 * or as placeholders, because the layout reads just the level's name and the number of milestones
 * from the dungeon data. Both screens are switched off last, when their fields are wired, and the
 * lobby is given the refill popup before the hub is given the lobby.
 */
#include "game/scenes/dungeon_lobby_layout.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/config/level_resources.h"
#include "game/home/dungeon/dungeon_milestone_item.h"
#include "game/home/dungeon/dungeon_popup_view.h"
#include "game/home/dungeon/popup_re_fill_dungeon.h"
#include "game/scenes/dungeon_layout_parts.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using dungeon_layout::Action;
using dungeon_layout::Badge;
using dungeon_layout::ButtonArt;
using dungeon_layout::Caption;
using dungeon_layout::kCard;
using dungeon_layout::kSkull;
using engine::RectTransform;

using palette::kButton;
using palette::kGem;
using palette::kGold;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;
// The lobby's own colours: the next step's gain in green, the glow of the next milestone, the
// claimed mark.
constexpr engine::Color kGain{0.55f, 0.9f, 0.45f, 1.0f};
constexpr engine::Color kGlow{1.0f, 0.85f, 0.35f, 0.45f};
constexpr engine::Color kClaimed{0.45f, 0.8f, 0.4f, 1.0f};

// Panels, cards and rows are drawn at their layout sizes (tools/make_dungeon_sprites.py).
constexpr engine::Vec2 kPanelSize{1500, 920};
constexpr engine::Vec2 kCardSize{680, 220};
constexpr engine::Vec2 kMilestoneBoxSize{660, 520};
// The height is an upper limit: BuildLobby makes the rows lower when there are too many to fit at
// 88.
constexpr engine::Vec2 kRowSize{620, 88};
// The rows share this much of the milestone box, from just under its title.
constexpr float kRowsTop = 190.0f;
// The rows end at 190 - 370 = -180, which leaves 15 units above the next-reward line, whose top
// edge is at -195. Moving either one means checking the other.
constexpr float kRowsSpan = 370.0f;

// One blacksmith upgrade: its icon, caption, value now, the next step's gain and the button
// with its skull price.
struct UpgradeCard {
  // These point at components that live on the card's objects; the struct owns nothing and is
  // dropped once BuildLobby has copied them into the view.
  engine::Button* button = nullptr;
  engine::Label* value = nullptr;
  engine::Label* gain = nullptr;
  engine::Label* price = nullptr;
  engine::UiImage* skull = nullptr;
};

// Both upgrades use this one builder, so their cards differ only in name, height on the panel,
// icon and caption. It knows nothing of the view: the caller decides which fields the returned
// parts go to.
UpgradeCard BuildUpgradeCard(engine::World& world, RectTransform& panel, const std::string& name,
                             float y, const std::string& icon, const std::string& key,
                             const std::string& caption) {
  RectTransform& card = Place(world, name, panel, {-370, y}, kCardSize);
  Art(world, card, "dungeon/upgrade_card", kCard, true, ArtFit::Stretch);
  Icon(world, card, "Icon", icon, {-260, 0}, {130, 130});
  Caption(world, card, "Caption", key, caption, 38, {-40, 52}, {300, 56});
  UpgradeCard result;
  // The value and the gain stay empty until they are given text, so nothing false shows before
  // then.
  result.value = &Text(world, card, "Value", "", 50, {-85, -22}, {190, 70});
  result.gain = &Text(world, card, "Gain", "", 36, {50, -22}, {150, 60}, kGain);
  // The price button is put together by hand rather than with Action, because it holds a skull and
  // a number in place of a localised caption.
  RectTransform& buy = Place(world, "Upgrade", card, {215, 0}, {210, 120});
  engine::UiImage& art = ButtonArt(world, buy);
  result.button = &buy.gameObject().AddComponent<engine::Button>();
  result.button->SetTargetGraphic(&art);
  result.skull =
      &Art(world, Place(world, "Skull", buy, {-52, 4}, {52, 52}), "icons/skull", kSkull, false);
  result.price = &Text(world, buy, "Price", "0", 42, {28, 4}, {120, 70}, kInk);
  return result;
}

// Builds one row centred on `y` in the box. The caller works out the height from the number of
// milestones, and the plate, glow, icon and title follow it, while the reward's currency icon and
// amount keep a fixed size.
DungeonMilestoneItem& BuildMilestoneRow(engine::World& world, RectTransform& box, int index,
                                        float y, float height) {
  RectTransform& rect =
      Place(world, "Milestone" + std::to_string(index), box, {0, y}, {kRowSize.x, height});
  auto& row = rect.gameObject().AddComponent<DungeonMilestoneItem>();
  // Placed before the plate so that the plate covers its middle and only a rim shows. The glow is
  // 24 wider and 16 higher than the row and the plate 8 lower, which leaves 12 units of rim on all
  // four sides.
  RectTransform& glow = Place(world, "Glow", rect, {0, 0}, {kRowSize.x + 24, height + 16});
  Art(world, glow, "dungeon/milestone_glow", kGlow, false, ArtFit::Stretch);
  row.glowParent = &glow.gameObject();
  glow.gameObject().SetActive(false);
  // Taking 8 off the height leaves a gap of 8 between the plates of neighbouring rows.
  Art(world, Place(world, "Plate", rect, {0, 0}, {kRowSize.x, height - 8}), "dungeon/milestone_row",
      kCard, false, ArtFit::Stretch);
  // The icon shrinks with low rows: a row of 88 gets the full 72, a row of 74 gets 60.
  const float icon = std::min(72.0f, height - 14.0f);
  row.IconMileston = &Icon(world, rect, "Icon", "", {-255, 0}, {icon, icon});
  // The caption's key is read from the row component, so the component has to be added before
  // this.
  row.titleMilestoneText = &Caption(world, rect, "Title", row.TITLE_WAVE, "Wave", 38, {-80, 0},
                                    {260, height - 20}, engine::Color::White());
  RectTransform& reward = Place(world, "Reward", rect, {190, 0}, {220, height});
  row.currencyImageReward = &Icon(world, reward, "Currency", "", {-60, 0}, {48, 48});
  row.amountReward = &Text(world, reward, "Amount", "0", 38, {30, 0}, {140, 60});
  row.parentReward = &reward.gameObject();
  // The claimed mark has the same place and size as the reward, so the two are meant to be shown
  // in turn; a new row starts with the reward.
  RectTransform& claimed = Place(world, "Claimed", rect, {190, 0}, {220, height});
  Art(world, Place(world, "Check", claimed, {0, 0}, {56, 56}), "dungeon/claimed", kClaimed, false);
  row.parentClimed = &claimed.gameObject();
  claimed.gameObject().SetActive(false);
  return row;
}

// The banner of the milestones a new best wave just granted, over the whole panel until the
// player skips it.
void BuildRewardBanner(engine::World& world, RectTransform& panel, DungeonPopupView& lobby) {
  // The banner is a child of the panel and has its size, so it dims the panel and not the screen
  // around it.
  RectTransform& banner = Place(world, "RewardBanner", panel, {0, 0}, kPanelSize);
  Fill(banner, kScreenDim, true);
  RectTransform& ribbon = Place(world, "Ribbon", banner, {0, 40}, {1000, 300});
  Art(world, ribbon, "dungeon/banner", kPanel, true, ArtFit::Stretch);
  Caption(world, ribbon, "Title", "TITLE_DUNGEON_MILESTONE_REACHED", "New best wave!", 60, {0, 80},
          {760, 90});
  RectTransform& halves = Place(world, "Rewards", ribbon, {0, -40}, {800, 110});
  // The layout group sets the halves side by side, which is why both are placed at {0, 0} below.
  // Together they take 280 + 60 + 280 = 620 of the 800 units.
  auto& row = halves.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.SetSpacing(60.0f);
  row.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
  // Builds one currency's icon and amount, writes the label into the view's field passed as `text`
  // and returns the object, so that the caller can store it as the part to show or hide.
  auto half = [&](const std::string& name, const char* sprite, engine::Color color,
                  engine::Ref<engine::Label>& text) -> engine::GameObject& {
    RectTransform& rect = Place(world, name, halves, {0, 0}, {280, 100});
    Art(world, Place(world, "Icon", rect, {-80, 0}, {80, 80}), sprite, color, false);
    text = &Text(world, rect, "Amount", "0", 56, {40, 0}, {180, 90});
    return rect.gameObject();
  };
  lobby.gemRewardParent = &half("Gem", "icons/gem", kGem, lobby.gemRewardText);
  lobby.goldRewardParent = &half("Gold", "icons/gold", kGold, lobby.goldRewardText);
  // The button hangs on the banner and not on the ribbon: its top edge at -145 is clear of the
  // ribbon's bottom edge at -110. Being part of the banner, it is hidden with it.
  lobby.skipRewardButton = &Action(world, banner, "Skip", "BUTTON_OK", "OK", {0, -200}, {300, 110});
  lobby.rewardParent = &banner.gameObject();
  banner.gameObject().SetActive(false);
}

// The tickets: the ticket icon with the count (or "FREE"), and the clock to the next ticket.
void BuildTickets(engine::World& world, RectTransform& panel, DungeonPopupView& lobby) {
  RectTransform& tickets = Place(world, "Tickets", panel, {-170, -345}, {440, 110});
  Art(world, tickets, "dungeon/ticket_plate", kCard, false, ArtFit::Stretch);
  RectTransform& icon = Place(world, "TicketIcon", tickets, {-160, 0}, {90, 64});
  Art(world, icon, "dungeon/ticket", kGold, false);
  // Only the icon is handed over as the ticket's parent, so hiding it leaves the count label
  // visible.
  lobby.parentTiket = &icon.gameObject();
  lobby.totalTicket = &Text(world, tickets, "Total", "FREE", 46, {-45, 0}, {150, 80});
  lobby.totalTicket->SetBold(true);
  RectTransform& timer = Place(world, "Timer", tickets, {120, 0}, {190, 80});
  Art(world, Place(world, "Clock", timer, {-70, 0}, {48, 48}), "dungeon/clock",
      engine::Color::White(), false);
  lobby.timerTicket = &Text(world, timer, "Text", "20:00", 40, {22, 0}, {130, 70});
  // The clock and its text share this parent, so one switch hides both.
  lobby.parentTimer = &timer.gameObject();
}

// Builds the whole lobby and returns it switched off. The order within the panel matters at the
// end, where the reward banner has to come after everything it covers.
DungeonPopupView& BuildLobby(engine::World& world, const DungeonData& dungeon) {
  RectTransform& screen = Screen(world, "DungeonLobbyCanvas", "DungeonPopup");
  auto& lobby = screen.gameObject().AddComponent<DungeonPopupView>();
  RectTransform& panel = Place(world, "Panel", screen, {0, 0}, kPanelSize);
  Art(world, panel, "dungeon/lobby_panel", kPanel, true, ArtFit::Stretch);
  lobby.popup = &panel;

  engine::LocalizedLabel& title =
      Caption(world, panel, "Title", "TITLE_DUNGEON_LOBBY", "Dungeon", 66, {0, 395}, {700, 90});
  // The caption already exists when the level's name is given to it, so it is refreshed to show
  // the name.
  title.SetArguments({dungeon.nameLevel});
  title.Refresh();

  RectTransform& skulls = Place(world, "Skulls", panel, {-560, 395}, {260, 90});
  Art(world, Place(world, "Icon", skulls, {-70, 0}, {72, 72}), "icons/skull", kSkull, false);
  lobby.skullText = &Text(world, skulls, "Text", "0", 52, {40, 0}, {170, 80});
  RectTransform& best = Place(world, "BestWave", panel, {560, 395}, {300, 110});
  Caption(world, best, "Caption", "TITLE_DUNGEON_BEST_WAVE", "Best wave", 32, {0, 28}, {300, 46});
  Art(world, Place(world, "Icon", best, {-50, -24}, {50, 50}), "icons/wave", kTitle, false);
  lobby.BestWaveText = &Text(world, best, "Text", "0", 46, {30, -24}, {130, 60});

  // The two cards are 220 high and centred at 200 and -40, which leaves 20 units between them.
  const UpgradeCard speed =
      BuildUpgradeCard(world, panel, "SpeedUpgrade", 200, "dungeon/icon_speed",
                       "TITLE_DUNGEON_FORGE_SPEED", "Forge speed");
  lobby.speedUpgradeButton = speed.button;
  lobby.speedValueText = speed.value;
  lobby.speedUpgradeText = speed.gain;
  lobby.speedPriceText = speed.price;
  lobby.currencySpeedImage = speed.skull;
  const UpgradeCard multiply =
      BuildUpgradeCard(world, panel, "MultiplyUpgrade", -40, "dungeon/icon_multiply",
                       "TITLE_DUNGEON_FORGE_BATCH", "Coins per batch");
  lobby.multiplyUpgradeButton = multiply.button;
  lobby.multiplyValueText = multiply.value;
  lobby.multiPlyUpgradeText = multiply.gain;
  lobby.multiplyPriceText = multiply.price;
  lobby.currencyMultiplyImage = multiply.skull;

  RectTransform& box = Place(world, "Milestones", panel, {370, 60}, kMilestoneBoxSize);
  Art(world, box, "dungeon/milestone_box", kCard, false, ArtFit::Stretch);
  Caption(world, box, "Title", "TITLE_DUNGEON_MILESTONES", "Wave rewards", 40, {0, 225}, {600, 56});
  const int count = static_cast<int>(dungeon.RewardLevels.size());
  // Up to four rows keep the full 88, as 4 * 88 = 352 fits in 370; five get 74 each and ten get
  // 37. The check on the count avoids a division by zero, and with no milestones the loop below
  // builds nothing.
  const float height =
      count > 0 ? std::min(kRowSize.y, kRowsSpan / static_cast<float>(count)) : kRowSize.y;
  for (int i = 0; i < count; ++i) {
    // The half step turns the row's top edge into its centre. With five rows of 74 the centres run
    // from 190 - 37 = 153 down to 190 - 333 = -143, so the last row ends exactly at -180.
    const float y = kRowsTop - height * (static_cast<float>(i) + 0.5f);
    // Rows are added in the order of RewardLevels, so the same index means the same milestone in
    // both lists.
    lobby.rewards.emplace_back(&BuildMilestoneRow(world, box, i, y, height));
  }
  RectTransform& next = Place(world, "NextReward", box, {0, -225}, {600, 60});
  Caption(world, next, "Caption", "TITLE_DUNGEON_NEXT_REWARD", "Next reward", 34, {-120, 0},
          {320, 56});
  lobby.currencyNextReward = &Icon(world, next, "Currency", "", {80, 0}, {48, 48});
  lobby.nextRewardAmountText = &Text(world, next, "Amount", "", 40, {180, 0}, {150, 60});

  BuildTickets(world, panel, lobby);
  lobby.exitButton = &Action(world, panel, "Exit", "BUTTON_EXIT", "Exit", {-575, -345}, {250, 110});
  lobby.playButton =
      &Action(world, panel, "Play", "BUTTON_DUNGEON_PLAY", "Play", {420, -345}, {420, 130}, 60);
  // Built last in the panel so that it lies over the cards, rows and buttons.
  BuildRewardBanner(world, panel, lobby);
  screen.gameObject().SetActive(false);
  return lobby;
}

// Builds the popup with its two ways to get a ticket side by side: a button with a price on the
// left and a rewarded ad on the right. It is returned switched off and not yet linked to the
// lobby.
PopupReFillDungeon& BuildReFill(engine::World& world) {
  RectTransform& screen = Screen(world, "DungeonReFillCanvas", "PopupReFillDungeon");
  auto& refill = screen.gameObject().AddComponent<PopupReFillDungeon>();
  RectTransform& panel = Place(world, "Popup", screen, {0, 0}, {900, 620});
  Art(world, panel, "dungeon/popup_panel", kPanel, true, ArtFit::Stretch);
  refill.popup = &panel;
  Caption(world, panel, "Title", "TITLE_DUNGEON_REFILL", "Out of tickets", 64, {0, 230}, {760, 90});
  Art(world, Place(world, "Ticket", panel, {0, 100}, {150, 106}), "dungeon/ticket", kGold, false);
  engine::LocalizedLabel& description = Caption(
      world, panel, "Description", "DESCRIPTION_DUNGEON_REFILL",
      "A ticket comes back every 30 minutes.", 36, {0, -20}, {800, 90}, engine::Color::White());
  // The sentence may break into lines within its box of 800 by 90, on top of the shrinking that
  // Caption sets up.
  description.gameObject().GetComponent<engine::Label>()->SetWrap(true);

  RectTransform& buy = Place(world, "Buy", panel, {-200, -190}, {320, 120});
  engine::UiImage& buyArt = ButtonArt(world, buy);
  refill.buyButton = &buy.gameObject().AddComponent<engine::Button>();
  refill.buyButton->SetTargetGraphic(&buyArt);
  refill.currencyImage = &Icon(world, buy, "Currency", "", {-70, 4}, {60, 60});
  refill.priceText = &Text(world, buy, "Price", "0", 46, {30, 4}, {150, 80}, kInk);
  refill.adButton =
      &Action(world, panel, "Ad", "BUTTON_WATCH_AD", "Watch ad", {200, -190}, {320, 120});
  // The badge is placed from the button's size, so it comes after Action has made the button.
  Badge(world, RectTransform::Of(refill.adButton->gameObject()), "+1");

  // The panel's corner is at (450, 310), so this 90-unit button ends 5 units inside both edges.
  RectTransform& close = Place(world, "Close", panel, {400, 260}, {90, 90});
  engine::UiImage& closeArt = Art(world, close, "dungeon/close", kButton, true);
  refill.closeButton = &close.gameObject().AddComponent<engine::Button>();
  refill.closeButton->SetTargetGraphic(&closeArt);
  screen.gameObject().SetActive(false);
  return refill;
}

}  // namespace

void BuildDungeonLobby(engine::World& world, GameUI& ui, const DungeonData& dungeon) {
  // Created in this order so the refill draws, and takes presses, above the lobby.
  DungeonPopupView& lobby = BuildLobby(world, dungeon);
  // The lobby holds the refill popup itself; the hub is given the lobby alone.
  lobby.popupReFill = &BuildReFill(world);
  ui.dungeonPopup = &lobby;
}

}  // namespace game
