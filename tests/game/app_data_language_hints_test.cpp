/*
 * Checks how AppData settles the player's language and which loading hint it picks. The language
 * comes from the save when one is stored there, else from the device's time zone and region, and
 * the choice must reach both the localization system and the save. The hint tests steer the random
 * roll by searching for a fitting seed, then compare addresses to tell which entry was chosen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "game/data/app_data.h"
#include "platform/device/fake_device.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using testing::AppDataFixture;

// English is the default locale, so it is what the tests see when no other language has been
// selected.
std::unique_ptr<engine::Localization> Languages() {
  std::string error;
  auto table = engine::LocaleTable::Parse(
      R"({"name":"Localization","defaultLocale":"en",
          "locales":[{"code":"fa","name":"fa","rightToLeft":true},{"code":"en","name":"en"},
                     {"code":"de","name":"de"}],
          "entries":{"OK":{"en":"OK"}}})",
      "test", error);
  EXPECT_TRUE(table.has_value()) << error;
  return std::make_unique<engine::Localization>(std::move(*table));
}

// Either hint alone is enough for "fa": a Tehran zone with region GB, or a Berlin zone with region
// IR. Anything else gives "en", even region DE, although "de" is a listed locale. An unreadable
// region leaves the decision to the zone.
TEST(AppData, LanguageFromTimeZoneAndRegion) {
  struct Case {
    const char* zone;
    const char* region;  // null: the region cannot be read
    const char* expected;
  };
  const Case cases[] = {
      {"Asia/Tehran", "GB", "fa"},    {"Iran Standard Time", "US", "fa"},
      {"Europe/Berlin", "IR", "fa"},  {"Europe/Berlin", "DE", "en"},
      {"Asia/Tehran", nullptr, "fa"}, {"Europe/Berlin", nullptr, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    AppDataFixture f;
    auto& localization = f.world.AddSystem(Languages());
    platform::FakeDevice device;
    device.timeZoneId = c.zone;
    if (c.region != nullptr) {
      device.regionCode = std::string(c.region);
    } else {
      device.FailRegionRead();
    }
    f.data->SetDevice(&device);
    // The first call makes the choice, selects the locale and saves it. The second call below must
    // return the stored choice, which is why the write count stays at one.
    EXPECT_EQ(f.data->GetLanguage(), c.expected);
    EXPECT_EQ(localization.selectedLocale().code, c.expected);
    EXPECT_EQ(f.Saved().Language, c.expected);
    EXPECT_EQ(f.data->GetLanguage(), c.expected);
    EXPECT_EQ(f.writes(), 1) << "chosen once";
  }
}

TEST(AppData, ChangeLocaleTakesOnlyListedLocales) {
  AppDataFixture f;
  auto& localization = f.world.AddSystem(Languages());
  // "ja" is not in the table, so the call must change neither the save nor the selected locale.
  f.data->ChangeLocale("ja");
  EXPECT_EQ(f.writes(), 0);
  EXPECT_EQ(localization.selectedLocale().code, "en");
  f.data->ChangeLocale("de");
  EXPECT_EQ(localization.selectedLocale().code, "de");
  EXPECT_EQ(f.Saved().Language, "de");
}

TEST(AppData, TheSavedLanguageIsSelectedAtStart) {
  platform::FakeStorage storage;
  platform::FakeClock clock;
  const GameConfig config = testing::MakeConfig();
  UserData user = CreateNewPlayer(config);
  user.Language = "fa";
  // The save has to exist before the component is created, because the locale is checked straight
  // after creation with no further call on AppData.
  SaveSystem(storage).SaveData(user);
  engine::testing::TestWorld world;
  auto& localization = world.AddSystem(Languages());
  world.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
  EXPECT_EQ(localization.selectedLocale().code, "fa");
}

TEST(AppData, AHugeSavedLanguageNeitherFloodsNorForgesTheLog) {
  platform::FakeStorage storage;
  platform::FakeClock clock;
  const GameConfig config = testing::MakeConfig();
  UserData user = CreateNewPlayer(config);
  // The embedded newline would start a second log line that looks like a real error if the value
  // were logged raw.
  user.Language = "xx\nerror: forged line " + std::string(10'000'000, 'z');
  SaveSystem(storage).SaveData(user);
  std::vector<std::string> lines;
  const engine::Log::Sink previous = engine::Log::SetSink(
      [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::testing::TestWorld world;
  world.AddSystem(Languages());
  world.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
  // The sink holds a reference to the local vector, so the previous one is put back before the
  // checks; a failing ASSERT returns from the test at once.
  engine::Log::SetSink(previous);

  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_LT(line.size(), 200u);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
  // In the raw string, \n is a backslash and a letter, so the newline must appear escaped and the
  // start of the value must survive the shortening.
  EXPECT_NE(lines.back().find(R"("xx\nerror: forged line zzzzzzzzzz)"), std::string::npos)
      << lines.back();
}

// A random source whose first Value() is `roll`: the seed is searched for once.
engine::Random RandomRolling(float below, float atLeast) {
  // Tries seeds from 1 upward until the first value lies in [atLeast, below). The probe has then
  // spent that value, so a fresh generator with the same seed is returned. An empty range would
  // never end the search.
  for (std::uint64_t seed = 1;; ++seed) {
    engine::Random probe(seed);
    const float v = probe.Value();
    if (v >= atLeast && v < below) return engine::Random(seed);
  }
}

TEST(AppData, LoadingHintChoiceAtTheProbabilityBoundary) {
  HintResources hints;
  hints.HintSaveLoad.GuideType = GuideType::Tips;
  HintLoadingData normal;
  normal.GuideType = GuideType::Tower;
  HintLoadingData dungeon;
  dungeon.ModeType = ModeType::Dungeon;
  dungeon.GuideType = GuideType::Enemy;
  hints.Guides = {normal, dungeon};

  // Just below one half: the checkpoint hint; at one half or above: a set of the mode.
  engine::Random low = RandomRolling(0.5f, 0.499f);
  EXPECT_EQ(&detail::ChooseGuideLoading(hints, false, ModeType::Normal, low), &hints.HintSaveLoad);
  engine::Random high = RandomRolling(0.501f, 0.5f);
  EXPECT_EQ(&detail::ChooseGuideLoading(hints, false, ModeType::Normal, high), &hints.Guides[0]);
  // The earlier low generator has already given its first value, so the same roll needs a new one.
  engine::Random again = RandomRolling(0.5f, 0.499f);
  EXPECT_EQ(&detail::ChooseGuideLoading(hints, true, ModeType::Dungeon, again), &hints.Guides[1])
      << "after a checkpoint was used the checkpoint hint is not forced";

  // With no set left for the mode, the checkpoint hint is the fallback even though a checkpoint
  // was used.
  HintResources noDungeonSets = hints;
  noDungeonSets.Guides.pop_back();
  engine::Random any(7);
  EXPECT_EQ(&detail::ChooseGuideLoading(noDungeonSets, true, ModeType::Dungeon, any),
            &noDungeonSets.HintSaveLoad);
}

TEST(AppData, GuideByTypeKeepsListOrder) {
  AppDataFixture f;
  HintLoadingData a;
  a.GuideType = GuideType::Skills;
  a.HintItems = {{"a", "", ""}};
  HintLoadingData b;
  b.GuideType = GuideType::Tower;
  HintLoadingData c = a;
  c.HintItems = {{"c", "", ""}};
  // The guides are set after the fixture is built, so the lookup has to read the configuration at
  // call time.
  f.config.guides.Guides = {a, b, c};
  EXPECT_EQ(f.data->GetGuideByType(GuideType::Skills), (std::vector<HintLoadingData>{a, c}));
}

}  // namespace
}  // namespace game
