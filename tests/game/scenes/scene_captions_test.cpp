/*
 * Loads the registered scenes one after another in Persian and inspects the labels found in each.
 * A label bound to the string table is judged by its key, which must exist in every locale. An
 * unbound one is judged by its text, which may hold Latin letters only if it fits a fixed English
 * pattern or is a language's own name. Faults are gathered during the walk and reported together
 * at the end. A second test pins down the pattern matching itself with sample texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/locale/localized_label.h"
#include "engine/physics/physics2d.h"
#include "engine/testing/test_world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/scenes/scene_list.h"
#include "game/services/game_services.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "platform/clock/fake_clock.h"
#include "platform/device/fake_device.h"
#include "platform/notifications/fake_notification_service.h"
#include "platform/preferences/fake_preferences.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/scenes/fixed_english_captions.h"

namespace game {
namespace {

// Every scene the game registers, built in turn from the shipped configuration and string
// table as the app builds them (the first scene first, which starts the data store), in
// Persian: a text from the table then reads in Persian script, so Latin letters on screen are
// English that did not come from the table, whether the layout or the code put it there.
struct SceneTour {
  static constexpr const char* kLocale = "fa";
  GameConfig config = [] {
    GameConfigResult loaded =
        LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
    EXPECT_TRUE(loaded.config.has_value()) << FormatConfigErrors(loaded.errors);
    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // recorded above and an empty configuration lets construction go on.
    return loaded.config.value_or(GameConfig{});
  }();
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakeDevice device;
  platform::FakeGameAnalytics gameAnalytics;
  platform::FakeAppAnalytics appAnalytics;
  platform::FakeNotificationService notifications;
  platform::FakePreferences preferences;
  platform::FakeRewardedAds rewardedAds;
  // Built from the members above, so it must stay declared below them. The world comes later still
  // and is therefore destroyed before the services its scenes were registered with.
  GameServices services{config,       storage,       clock,       device,     gameAnalytics,
                        appAnalytics, notifications, preferences, rewardedAds};
  engine::testing::TestWorld world;
  // Stays null when the table fails to load, so a test has to check it before walking the scenes.
  engine::Localization* strings = nullptr;

  SceneTour() {
    world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    // There is no renderer here to give a size, so the layout gets a fixed screen.
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1920.0f, 1080.0f});
    std::string error;
    auto table = engine::Localization::Load(
        std::string(GATEHOLD_SOURCE_DIR "/") + std::string(engine::Localization::kTablePath),
        error);
    EXPECT_NE(table, nullptr) << error;
    if (table) strings = &world.AddSystem(std::move(table));
    if (strings != nullptr) strings->SelectLocale(kLocale);
    RegisterScenes(world, services);
  }

  // Builds each scene and hands it to `visit` a few frames after it started.
  template <class Visit>
  void Walk(Visit visit) {
    std::vector<std::string> names = world.scenes().names();
    // Moves the first scene to the front and keeps the others in order: {A, First, B} becomes
    // {First, A, B}.
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& name) { return name == kFirstScene; });
    for (const std::string& name : names) {
      world.LoadSceneNow(name);
      world.StepFrames(3);
      // The data store can be reached only after the first scene has started it. Language and
      // level are set here so that they are in place before any later scene loads.
      if (name == kFirstScene) {
        if (AppData* data = AppData::Instance(world)) {
          data->ChangeLocale(kLocale);
          data->SetCurrentNameLevel("1", false);
        }
      }
      visit(name);
    }
  }
};

// Climbs from the object to its root and puts each parent's name in front, giving a path such as
// "Canvas/Panel/Title" for the fault messages.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* up = object.transform().parent(); up != nullptr;
       up = up->parent()) {
    path = up->gameObject().name() + "/" + path;
  }
  return path;
}

// Persian letters in UTF-8 consist of bytes outside the ASCII range, so they never count as Latin.
// Digits and punctuation do not count either.
bool HasLatinLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Whether `text` is all of `pattern` ("#" a number, "*" any text, see fixed_english_captions.h).
bool Matches(std::string_view pattern, std::string_view text) {
  // Ends the recursion. The text must be used up as well, so "#X" rejects "2X speed", where "
  // speed" is left over.
  if (pattern.empty()) return text.empty();
  const auto isNumber = [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '.'; };
  const char head = pattern.front();
  const std::string_view rest = pattern.substr(1);
  if (head == '*') {
    // Tries every length from zero up to the whole text, so "*" may also stand for nothing.
    for (std::size_t taken = 0; taken <= text.size(); ++taken) {
      if (Matches(rest, text.substr(taken))) return true;
    }
    return false;
  }
  if (head == '#') {
    std::size_t digits = 0;
    while (digits < text.size() && isNumber(text[digits]))
      ++digits;
    // Takes the longest run first and gives characters back one at a time, since "." and "," may
    // belong to the pattern: "#." on "12." first takes all three characters, then only "12". It
    // stops at one, so "#" never matches nothing and "# Gold" rejects "X Gold".
    for (std::size_t taken = digits; taken > 0; --taken) {
      if (Matches(rest, text.substr(taken))) return true;
    }
    return false;
  }
  // The emptiness check has to come first, because front() and substr(1) need at least one
  // character.
  return !text.empty() && text.front() == head && Matches(rest, text.substr(1));
}

bool IsFixedEnglish(const std::string& text) {
  return std::any_of(
      std::begin(testing::kFixedEnglishCaptions), std::end(testing::kFixedEnglishCaptions),
      [&](const testing::FixedCaption& fixed) { return Matches(fixed.pattern, text); });
}

// The language menu names each language in itself, from the table's list of locales.
bool IsLanguageName(const engine::LocaleTable& table, const std::string& text) {
  return std::any_of(table.locales().begin(), table.locales().end(),
                     [&](const engine::LocaleInfo& locale) { return locale.nativeName == text; });
}

TEST(SceneCaptions, NoSceneShowsEnglishOfItsOwnAndEveryKeyIsInEveryLanguage) {
  SceneTour tour;
  ASSERT_NE(tour.strings, nullptr);
  const engine::LocaleTable& table = tour.strings->table();
  std::vector<std::string> faults;
  int labels = 0;
  tour.Walk([&](const std::string& scene) {
    for (engine::Label* label : tour.world.FindObjectsOfType<engine::Label>(true)) {
      ++labels;
      const std::string where = scene + ": " + PathOf(label->gameObject());
      if (auto* text = label->gameObject().GetComponent<engine::LocalizedLabel>()) {
        // A binding with no key yet is filled at run time; until then it must show nothing
        // English either.
        if (text->key().empty()) {
          if (HasLatinLetter(label->text())) faults.push_back(where + " waits in English");
          continue;
        }
        // Each language without the key adds a fault of its own, so one label can be reported
        // several times.
        for (const engine::LocaleInfo& locale : table.locales()) {
          if (table.Find(text->key(), locale.code) == nullptr) {
            faults.push_back(where + " key \"" + text->key() + "\" has no " + locale.code);
          }
        }
        // A bound label's current text is not examined once its key has been checked.
        continue;
      }
      // An unbound "Start Level 12" passes through the fixed list, while an unbound "Victory" is a
      // fault.
      if (HasLatinLetter(label->text()) && !IsFixedEnglish(label->text()) &&
          !IsLanguageName(table, label->text())) {
        faults.push_back(where + " shows \"" + label->text() + "\" outside the table");
      }
    }
  });
  // Without this, a walk that found no labels would pass with an empty fault list.
  EXPECT_GT(labels, 0);
  for (const std::string& fault : faults)
    ADD_FAILURE() << fault;
}

TEST(SceneCaptions, TheFixedEnglishListKnowsTheDesignsTextsAndNothingElse) {
  const struct {
    const char* text;
    bool fixed;
  } cases[] = {
      {"Start Level 12", true},
      {"Start Dungeon 3", true},
      {"Start Tutorial", true},
      {"2X", true},
      {"X 1,000", true},
      {"1,000 Gold", true},
      {"MAX", true},
      {"+X1.5", true},
      {"0.85 /s", true},
      {"+0.5 /s", true},
      {"1.9/s", true},
      {"Victory", false},
      {"X Gold", false},
      {"2X speed", false},
      {"Start", false},
      {"X", false},
      {"OK", false},
      {"Gold", false},
  };
  // Spaces count as characters: "0.85 /s" fits "# /s" and "1.9/s" fits "#/s". A bare "X" fails
  // because "X #" still needs a space and a number.
  for (const auto& c : cases)
    EXPECT_EQ(IsFixedEnglish(c.text), c.fixed) << c.text;
}

}  // namespace
}  // namespace game
