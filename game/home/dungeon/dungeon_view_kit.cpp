/*
 * Reads dungeon records, sets optional scene objects, picks currency icons and asks for rewarded
 * ads on behalf of the lobby and its popups. The functions keep no state: ReadDungeon returns a
 * copy that the caller must save, and the ad's pending flag lives in the caller, whose reward
 * callback clears it.
 */
#include "game/home/dungeon/dungeon_view_kit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_image.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/scenes/palette.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_manager.h"

namespace game::dungeon_view {

SaveDungeonLevel ReadDungeon(AppData& data, std::string_view nameDungeon) {
  if (std::optional<SaveDungeonLevel> saved = data.GetSaveDungeon(nameDungeon)) return *saved;
  SaveDungeonLevel fresh;
  fresh.NameDungeon = std::string(nameDungeon);
  return fresh;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

void ShowCurrencyIcon(engine::World& world, engine::UiImage* icon, TypeCurrency currency,
                      const AppData& data) {
  if (icon == nullptr) return;
  const bool gem = currency == TypeCurrency::Gem;
  if (world.GetSystem<engine::RenderSystem>() == nullptr) {
    icon->SetColor(gem ? palette::kGem : palette::kGold);
    return;
  }
  SetSprite(world, *icon, gem ? data.gemSprite() : data.goldSprite());
}

void ShowWinLoseAd(engine::World& world, bool& pending, std::function<void()> onReward) {
  AdManager* ads = AdManager::Instance(world);
  if (ads == nullptr) return;
  const bool ready = std::any_of(ads->rewardAds().begin(), ads->rewardAds().end(),
                                 [](const auto& ad) { return ad->IsAdReady(); });
  // Both must hold: a first press with no ad ready goes on, so the event is sent and the lack of
  // an ad is logged.
  if (pending && !ready) return;
  AnalyticsManager::StartAdWinLose();
  if (!ready) {
    ads->ShowRewardAd({});  // logs that no ad is available
    return;
  }
  // Set before the call, because a reward delivered inside it would clear the flag, and setting it
  // afterwards would undo that.
  pending = true;
  // `pending` is not captured: it refers into the caller, which may be gone when the reward comes.
  ads->ShowRewardAd([reward = std::move(onReward)] {
    AnalyticsManager::GetRewardAdWinLose();
    reward();
  });
}

}  // namespace game::dungeon_view
