/*
 * Fills one wave milestone with its icon and title and gives it one of three looks: claimed,
 * chest, or a currency reward with its amount. The first two return early, so the currency icon
 * and the amount are filled only for the third.
 */
#include "game/home/dungeon/dungeon_milestone_item.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/data/config/level_resources.h"
#include "game/home/dungeon/dungeon_view_kit.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void DungeonMilestoneItem::SetData(const RewardDungeon& rewardDungeon, bool claimed, bool glow,
                                   bool chest) {
  if (engine::UiImage* icon = IconMileston.get()) {
    SetSprite(world(), *icon, rewardDungeon.LevelIcon);
  }
  if (engine::LocalizedLabel* title = titleMilestoneText.get()) {
    title->SetArguments({rewardDungeon.WaveReward});
    title->SetKey(TITLE_WAVE);
  }
  // A claimed chest shows the claimed mark like any other milestone. An unclaimed chest shows
  // neither the mark nor the reward, just the icon and title set above. `glow` has no effect in
  // either case.
  if (claimed || chest) {
    dungeon_view::SetShown(parentClimed, claimed);
    dungeon_view::SetShown(parentReward, false);
    dungeon_view::SetShown(glowParent, false);
    return;
  }
  // Both paths set all three objects, so an item that is filled again keeps nothing of its earlier
  // look.
  dungeon_view::SetShown(parentClimed, false);
  dungeon_view::SetShown(parentReward, true);
  // The data store is needed for the currency icon alone; without it the amount and the glow are
  // still set.
  if (const AppData* data = AppData::Instance(world())) {
    dungeon_view::ShowCurrencyIcon(world(), currencyImageReward.get(),
                                   rewardDungeon.TypeCurrencyReward, *data);
  }
  if (engine::Label* amount = amountReward.get()) {
    amount->SetText(fmt::format("{}", rewardDungeon.amountReward));
  }
  dungeon_view::SetShown(glowParent, glow);
}

}  // namespace game
