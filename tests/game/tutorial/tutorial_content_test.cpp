// The shipped tutorial steps: every bubble's text is in the table in every language, short
// enough for the bubble, and each home block goes on step by step to the one that stores the
// progress.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/locale/localization.h"
#include "game/data/config/load_game_config.h"
#include "game/tutorial/tutorial_steps.h"

namespace game {
namespace {

// Code points, not bytes: Persian and Japanese take several bytes a letter.
std::size_t Letters(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    count += (c & 0xC0) != 0x80;
  return count;
}

// About three lines of the bubble at its widest.
constexpr std::size_t kMaxBubbleLetters = 90;

TEST(TutorialContent, EveryBubbleTextIsInEveryLanguageAndFitsItsBubble) {
  const std::filesystem::path root(GATEHOLD_SOURCE_DIR);
  GameConfigResult loaded = LoadGameConfig(root / "assets" / "config");
  ASSERT_TRUE(loaded.config.has_value());
  std::string error;
  auto localization =
      engine::Localization::Load((root / engine::Localization::kTablePath).string(), error);
  ASSERT_NE(localization, nullptr) << error;
  const engine::LocaleTable& table = localization->table();
  std::set<std::string> keys{"tut_in_progress"};
  for (const auto* steps :
       {&loaded.config->tutorials.battleSteps, &loaded.config->tutorials.homeSteps}) {
    for (const TutorialData& step : *steps) {
      if (!step.TitleLocalization.empty()) keys.insert(step.TitleLocalization);
    }
  }
  for (const std::string& key : keys) {
    for (const engine::LocaleInfo& locale : table.locales()) {
      const std::string* text = table.Find(key, locale.code);
      ASSERT_TRUE(text != nullptr && !text->empty()) << key << " in " << locale.code;
      EXPECT_LE(Letters(*text), kMaxBubbleLetters) << key << " in " << locale.code;
    }
  }
}

TEST(TutorialContent, HomeBlocksGoOnToTheStepThatStoresTheProgress) {
  const std::filesystem::path root(GATEHOLD_SOURCE_DIR);
  GameConfigResult loaded = LoadGameConfig(root / "assets" / "config");
  ASSERT_TRUE(loaded.config.has_value());
  const auto& home = loaded.config->tutorials.homeSteps;
  ASSERT_GE(home.size(), static_cast<std::size_t>(tutorial::kHomeStepCount));
  const std::set<int> closing{3, 16, 21, 26};
  for (int step = 0; step < tutorial::kHomeStepCount; ++step)
    EXPECT_EQ(home[static_cast<std::size_t>(step)].linkNext, !closing.contains(step)) << step;
}

}  // namespace
}  // namespace game
