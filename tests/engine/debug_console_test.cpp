/*
 * Feeds log lines and key presses to a debug console in a test world, then reads back its stored
 * lines and its label. An active console collects lines even while hidden and keeps the newest
 * kMaxLines of them. The toggle key works through stepped frames, and so does new text on a
 * console already shown.
 */
#include "engine/debug/debug_console.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/testing/test_world.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

// Keeps the test's log lines off standard error while it lives.
struct QuietLog {
  QuietLog() : previous(Log::SetSink([](LogLevel, std::string_view) {})) {}
  ~QuietLog() { Log::SetSink(std::move(previous)); }
  Log::Sink previous;
};

struct ConsoleScene {
  ConsoleScene() {
    input = &world.AddSystem(std::make_unique<Input>());
    world.LoadScene("First", [&](World& w) { console = &DebugConsole::Create(w); });
  }
  // The key is released and another frame stepped so that the next call counts as a new press and
  // not as a held key.
  void PressToggle() {
    input->KeyPressed(DebugConsole::kToggleKey);
    world.StepFrames(1);
    input->KeyReleased(DebugConsole::kToggleKey);
    world.StepFrames(1);
  }
  // Declared first so that it is destroyed last: the log stays quiet until the world has been torn
  // down.
  QuietLog quiet;
  testing::TestWorld world;
  Input* input = nullptr;
  DebugConsole* console = nullptr;
};

TEST(DebugConsole, TheKeyShowsAndHidesTheLatestLogLines) {
  ConsoleScene scene;
  EXPECT_FALSE(scene.console->visible()) << "hidden until asked for";
  for (int i = 0; i < 20; ++i)
    Log::Info("line {}", i);
  Log::Warning("careful");
  ASSERT_EQ(scene.console->lines().size(), DebugConsole::kMaxLines);
  EXPECT_EQ(scene.console->lines().front(), "line 5");
  EXPECT_EQ(scene.console->lines().back(), "warning: careful");

  scene.PressToggle();
  ASSERT_TRUE(scene.console->visible());
  const std::string shown = scene.console->textLabel()->text();
  EXPECT_EQ(shown.rfind("line 5\nline 6\n", 0), 0u) << shown;
  EXPECT_NE(shown.find("line 19\nwarning: careful"), std::string::npos) << shown;
  Log::Error("later");
  scene.world.StepFrames(1);
  EXPECT_NE(scene.console->textLabel()->text().find("error: later"), std::string::npos)
      << "a shown console follows the log";

  scene.PressToggle();
  EXPECT_FALSE(scene.console->visible());
}

TEST(DebugConsole, StaysAcrossSceneLoads) {
  ConsoleScene scene;
  // The console was created in the first scene, yet the pointer to it is used after this load, so
  // the object itself must survive.
  scene.world.LoadScene("Next", [](World& w) { w.CreateObject("next"); });
  Log::Info("after the load");
  scene.PressToggle();
  EXPECT_TRUE(scene.console->visible());
  EXPECT_EQ(scene.console->lines().back(), "after the load");
}

TEST(DebugConsole, AnInactiveConsoleNeitherListensNorShows) {
  ConsoleScene scene;
  scene.console->gameObject().SetActive(false);
  Log::Info("unseen");
  scene.PressToggle();
  EXPECT_TRUE(scene.console->lines().empty());
  EXPECT_FALSE(scene.console->visible());
}

}  // namespace
}  // namespace engine
