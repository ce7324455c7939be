#pragma once

#include <functional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/data/config/enumerations.h"
#include "game/data/save/save_dungeon_data.h"

namespace engine {
class UiImage;
class World;
}  // namespace engine

namespace game {

class AppData;

// What the dungeon lobby and its popups share.
namespace dungeon_view {

// The popups' slides take this long, on real time (game time is stopped while they show).
inline constexpr float kSlideSeconds = 0.3f;
// A price or balance out of reach.
inline constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

// The saved record of `nameDungeon`, or a new one of that name that is not saved yet.
SaveDungeonLevel ReadDungeon(AppData& data, std::string_view nameDungeon);

// Shows or hides the object (nothing without one).
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

// The icon of `currency`: the gem sprite for Gem, else the gold sprite. Where nothing draws
// sprites the icon takes the currency's colour instead, so it still tells them apart.
void ShowCurrencyIcon(engine::World& world, engine::UiImage* icon, TypeCurrency currency,
                      const AppData& data);

// The ad Show event, then a rewarded ad whose reward sends RewardReceived before `onReward`.
// Nothing at all while `pending` says an ad asked for by the caller may still be showing:
// the manager reports only rewards, but a provider is ready again only once its last show
// ended, so a ready ad means the pending one ended without its reward. Sets `pending` when
// an ad was asked for; `onReward` should clear it.
void ShowWinLoseAd(engine::World& world, bool& pending, std::function<void()> onReward);

}  // namespace dungeon_view
}  // namespace game
