// The shipped deck abilities: every record's icon, template name and texts exist.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/locale/localization.h"
#include "game/data/config/enum_names.h"
#include "game/data/config/load_game_config.h"

namespace game {
namespace {

// Guards the shipped data against gaps between the ability records, the sprite files and the text
// table.
TEST(AbilityContent, EveryShippedAbilityHasItsIconAndItsTextsInEveryLanguage) {
  const std::filesystem::path root(GATEHOLD_SOURCE_DIR);
  GameConfigResult loaded = LoadGameConfig(root / "assets" / "config");
  ASSERT_TRUE(loaded.config.has_value());
  std::string error;
  auto localization =
      engine::Localization::Load((root / engine::Localization::kTablePath).string(), error);
  ASSERT_NE(localization, nullptr) << error;
  const engine::LocaleTable& table = localization->table();
  const auto& abilities = loaded.config->abilities.ablities;
  // One enum value stands for no ability and has no record, hence the minus one.
  ASSERT_EQ(abilities.size(), EnumValues<AbilityType>().size() - 1) << "one record per kind";
  for (const AbilityData& ability : abilities) {
    // Puts the ability's name into any failure message inside this pass.
    SCOPED_TRACE(ability.name);
    EXPECT_TRUE(std::filesystem::exists(root / "assets" / "sprites" / (ability.icon + ".svg")))
        << ability.icon;
    for (const engine::LocaleInfo& locale : table.locales()) {
      // Name and description are keys into the text table, not the words shown to the player. A
      // missing entry and an empty one both fail.
      for (const std::string& key : {ability.name, ability.description}) {
        const std::string* text = table.Find(key, locale.code);
        EXPECT_TRUE(text != nullptr && !text->empty()) << key << " in " << locale.code;
      }
    }
  }
}

}  // namespace
}  // namespace game
