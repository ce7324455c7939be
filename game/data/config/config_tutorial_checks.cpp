// Rules of the tutorials' step records: every step a lesson or block reaches has a record, and
// each map object a battle step names exists on its level's map. (Whether each text key is in
// the localisation table is checked by the content tests, which read the table.)

#include <fmt/format.h>
#include <algorithm>

#include "game/data/config/config_checker.h"
#include "game/tutorial/tutorial_steps.h"

namespace game::detail {

namespace {

// The level whose battle shows a battle step.
const char* LessonLevel(int step) {
  if (step <= tutorial::kStepFinishLevel1) return "0";
  if (step <= tutorial::kStepFinishFreezGun) return "5";
  if (step <= tutorial::kStepFinishBowling) return "6";
  return "11";
}

const LevelData* FindLevel(const GameConfig& config, std::string_view name) {
  if (config.levels.tuorialLevel.nameLevel == name) return &config.levels.tuorialLevel;
  const auto& levels = config.levels.Levels;
  const auto it = std::find_if(levels.begin(), levels.end(),
                               [name](const LevelData& level) { return level.nameLevel == name; });
  return it == levels.end() ? nullptr : &*it;
}

int CountItems(const MapData& map, bool roads) {
  return static_cast<int>(
      std::count_if(map.mapItems.begin(), map.mapItems.end(), [roads](const MapItem& item) {
        return roads ? IsRoad(item.itemType) : item.itemType == MapItemType::TowerZone;
      }));
}

void CheckBattleStep(ConfigChecker& c, const TutorialData& step, int number, const Where& at) {
  using Kind = TypeTutorialGameObjectClick;
  const Kind kind = step.typeGameObjectObject;
  if (kind != Kind::Road && kind != Kind::TowerZone) return;
  const char* levelName = LessonLevel(number);
  // Roads are listed for the tutorial in level "0" only.
  if (!c.Check(kind != Kind::Road || number <= tutorial::kStepFinishLevel1,
               at / "typeGameObjectObject", "only level \"0\"'s steps can name a road")) {
    return;
  }
  const LevelData* level = FindLevel(c.config(), levelName);
  if (!c.Check(level != nullptr, at,
               fmt::format("names a map object of level \"{}\", which does "
                           "not exist",
                           levelName))) {
    return;
  }
  const int count = CountItems(level->map, kind == Kind::Road);
  c.Check(step.indexGameObject >= 0 && step.indexGameObject < count, at / "indexGameObject",
          fmt::format("level \"{}\" has {} {}", levelName, count,
                      kind == Kind::Road ? "roads" : "tower zones"));
}

}  // namespace

void CheckTutorials(ConfigChecker& c) {
  const TutorialResources& tutorials = c.config().tutorials;
  const Where battle{"tutorials.json", "/battleSteps"};
  c.Check(
      tutorials.battleSteps.size() >= static_cast<std::size_t>(tutorial::kBattleStepCount), battle,
      fmt::format("needs a record for each battle step 0 to {}", tutorial::kBattleStepCount - 1));
  for (std::size_t i = 0; i < tutorials.battleSteps.size(); ++i)
    CheckBattleStep(c, tutorials.battleSteps[i], static_cast<int>(i), battle / i);
  c.Check(tutorials.homeSteps.size() >= static_cast<std::size_t>(tutorial::kHomeStepCount),
          {"tutorials.json", "/homeSteps"},
          fmt::format("needs a record for each home step 0 to {}", tutorial::kHomeStepCount - 1));
}

}  // namespace game::detail
