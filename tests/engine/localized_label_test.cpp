/*
 * Checks that a localized label component writes its translated text into the Label on the same
 * object. The component gets the service from the world it lives in: one test adds a Localization
 * system and follows key, arguments, refresh and locale switch, the other leaves it out.
 */
#include "engine/locale/localized_label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/locale/locale_table.h"
#include "engine/locale/localization.h"
#include "engine/testing/test_world.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr std::string_view kTable = R"({
  "name": "Localization",
  "defaultLocale": "en",
  "locales": [{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}],
  "entries": {"WAVE": {"en": "Load wave {0}", "de": "Welle {0} laden"}}
})";

// A parse failure is recorded and a default table used instead, so the result is never null.
std::unique_ptr<Localization> Service() {
  std::string error;
  auto table = LocaleTable::Parse(kTable, "test.json", error);
  EXPECT_TRUE(table.has_value()) << error;
  return std::make_unique<Localization>(table ? std::move(*table) : LocaleTable());
}

TEST(LocalizedLabel, ShowsItsKeyWithArgumentsAndFollowsTheLocale) {
  testing::TestWorld world;
  Localization& service = world.AddSystem(Service());
  GameObject& object = world.CreateObject("Title");
  // Built hidden, as popups are: the key still reaches the label before it is first shown.
  object.SetActive(false);
  auto& label = object.AddComponent<Label>();
  auto& localized = object.AddComponent<LocalizedLabel>();
  localized.SetArguments({5});
  localized.SetKey("WAVE");
  EXPECT_EQ(label.text(), "Load wave 5");
  // Only stores the argument: the label keeps 5 until Refresh formats the key again. The later
  // locale switch then reuses the stored 6.
  localized.SetArguments({6});
  EXPECT_EQ(label.text(), "Load wave 5") << "arguments wait for the refresh";
  localized.Refresh();
  EXPECT_EQ(label.text(), "Load wave 6");
  service.SelectLocale("de");
  EXPECT_EQ(label.text(), "Welle 6 laden");
}

// Without a service, neither setting a key nor refreshing may overwrite the label's own text or
// replace it with the key.
TEST(LocalizedLabel, WithoutTheModuleTheBuiltTextStays) {
  testing::TestWorld world;
  GameObject& object = world.CreateObject("Title");
  auto& label = object.AddComponent<Label>();
  label.SetText("Load wave");
  auto& localized = object.AddComponent<LocalizedLabel>();
  localized.SetKey("WAVE");
  localized.Refresh();
  EXPECT_EQ(label.text(), "Load wave");
}

}  // namespace
}  // namespace engine
