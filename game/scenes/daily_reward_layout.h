#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class DailyRewardScreen;
class DailyRewardView;

// The template of one calendar day.
inline constexpr const char* kDailyRewardItemTemplate = "DailyRewardItem";

// The daily calendar under `parent`: a row that the view fills with one item per configured
// day (registering the day template). The shop's offers section hosts it.
DailyRewardView& BuildDailyRewardView(engine::World& world, engine::RectTransform& parent);

// The calendar on a screen of its own in the shop screen's place, until the shop hosts it.
DailyRewardScreen& BuildDailyRewardScreen(engine::World& world);

}  // namespace game
