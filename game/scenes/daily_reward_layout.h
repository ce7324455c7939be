#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class DailyRewardView;

// The template of one calendar day.
inline constexpr const char* kDailyRewardItemTemplate = "DailyRewardItem";

// The daily calendar under `parent`: a row that the view fills with one item per configured
// day (registering the day template). The shop's offers section hosts it.
DailyRewardView& BuildDailyRewardView(engine::World& world, engine::RectTransform& parent);

}  // namespace game
