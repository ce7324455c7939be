/*
 * Runs two small scene components inside a test world and observes their effect on neighbouring
 * objects. The font setter is watched through its label's locale while the language changes, both
 * with the object active and with it switched off. The console component is watched through the
 * console's active state and the lines it gathers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/debug/debug_console.h"
#include "engine/locale/localization.h"
#include "engine/testing/test_world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/services/disable_debug_console_in_release.h"
#include "game/services/localize_tmp_font_setter.h"

namespace game {
namespace {

// Loads the real string table from the source tree. A failed load is recorded as a test failure
// with the loader's message, and the null pointer is still returned.
std::unique_ptr<engine::Localization> Strings() {
  std::string error;
  auto strings = engine::Localization::Load(
      std::string(GATEHOLD_SOURCE_DIR "/") + std::string(engine::Localization::kTablePath), error);
  EXPECT_NE(strings, nullptr) << error;
  return strings;
}

struct FontScene {
  FontScene() {
    // The localization system joins the world before the scene loads, because the setters already
    // apply the current language when they are enabled during that load.
    strings = &world.AddSystem(Strings());
    world.LoadScene("Home", [&](engine::World& w) {
      for (bool follows : {true, false}) {
        engine::RectTransform& rect =
            engine::RectTransform::Create(w, follows ? "Follows" : "Fixed", nullptr);
        engine::Label& label = rect.gameObject().AddComponent<engine::Label>();
        // German differs from the starting language, English, so a label still reading "de" proves
        // that its setter left it alone.
        label.SetLocale("de");  // the scene's font
        auto& setter = rect.gameObject().AddComponent<LocalizeTMPFontSetter>();
        setter.localizedFont = follows;
        (follows ? following : fixed) = &label;
      }
    });
  }
  // The pointers below refer to objects held by this world, so they are usable only as long as the
  // scene fixture lives.
  engine::testing::TestWorld world;
  engine::Localization* strings = nullptr;
  engine::Label* following = nullptr;
  engine::Label* fixed = nullptr;
};

TEST(LocalizeTMPFontSetter, TheLabelTakesItsLanguagesFontAndFollowsChanges) {
  FontScene scene;
  EXPECT_EQ(scene.following->locale(), "en") << "the current language at enabling";
  scene.strings->SelectLocale("fa");
  EXPECT_EQ(scene.following->locale(), "fa");
  EXPECT_EQ(scene.fixed->locale(), "de") << "a label without a reference keeps its scene font";
}

TEST(LocalizeTMPFontSetter, ALabelInactiveDuringAChangeTakesTheNewFontWhenEnabled) {
  FontScene scene;
  scene.following->gameObject().SetActive(false);
  // The change happens while the object is off, so the label can only catch up by reading the
  // current language on enabling, not from a change notice.
  scene.strings->SelectLocale("ja");
  EXPECT_EQ(scene.following->locale(), "en") << "not followed while disabled";
  scene.following->gameObject().SetActive(true);
  EXPECT_EQ(scene.following->locale(), "ja");
  scene.following->gameObject().GetComponent<LocalizeTMPFontSetter>()->ApplyFont("");
  EXPECT_EQ(scene.following->locale(), "ja") << "a missing font changes nothing";
}

TEST(DisableDebugConsoleInRelease, OnlyADebugBuildKeepsTheConsole) {
  // Replaces the log output with a silent sink for the test; the previous one is put back at the
  // end, so later tests log as before.
  const auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  for (bool debugBuild : {true, false}) {
    engine::testing::TestWorld world;
    engine::DebugConsole* console = nullptr;
    world.LoadScene("First", [&](engine::World& w) {
      console = &engine::DebugConsole::Create(w);
      // The build kind is passed in explicitly, so both outcomes are tested whichever way the test
      // itself is compiled. The compiled-in default is checked separately below.
      console->gameObject().AddComponent<DisableDebugConsoleInRelease>(debugBuild);
    });
    EXPECT_EQ(console->gameObject().activeSelf(), debugBuild) << "from the first frame";
    engine::Log::Info("a line");
    // The console must also stop gathering lines, not just be hidden: one line logged gives one
    // entry in a debug build and none otherwise.
    EXPECT_EQ(console->lines().size(), debugBuild ? 1u : 0u);
  }
#ifdef NDEBUG
  EXPECT_FALSE(DisableDebugConsoleInRelease::kDebugBuild);
#else
  EXPECT_TRUE(DisableDebugConsoleInRelease::kDebugBuild);
#endif
  engine::Log::SetSink(previous);
}

}  // namespace
}  // namespace game
