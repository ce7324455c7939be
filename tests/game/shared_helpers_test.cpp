/*
 * Exercises three shared helpers: a value holder that notifies handlers, a lookup of a component
 * by type within a world, and a manager that hands out cancellation tokens. The observer test
 * needs no world. The others build a TestWorld and let scene loads or the world's destruction
 * decide which component a lookup may return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "game/data/shared/global_cancellation_manager.h"
#include "game/data/shared/observer.h"
#include "game/data/shared/singleton_base.h"

namespace game {
namespace {

TEST(Observer, RaisesOnChangeThenOnValueChangeOnlyForANewValue) {
  Observer<int> health(5);
  std::vector<std::string> calls;
  auto change = health.OnChange([&] { calls.push_back("change"); });
  auto value = health.OnValueChange([&](int v) { calls.push_back("value " + std::to_string(v)); });

  // Setting 5 over 5 raises neither handler, so the list is still empty here.
  health.SetValue(5);
  EXPECT_TRUE(calls.empty());
  health.SetValue(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"change", "value 6"}));
  EXPECT_EQ(health.Value(), 6);

  // Only the change handler goes. The value handler stays, so setting 7 adds one entry and the
  // list grows from two to three.
  change.Reset();
  change.Reset();  // removing a handler that is gone does nothing
  health.SetValue(7);
  EXPECT_EQ(calls.back(), "value 7");
  EXPECT_EQ(calls.size(), 3u);
}

class HomeShell : public SingletonBase<HomeShell> {};

TEST(SingletonBase, FindsTheLoadedComponentAfterASceneChange) {
  engine::testing::TestWorld world;
  world.LoadScene("Game", [](engine::World& w) { w.CreateObject("Battle"); });
  EXPECT_EQ(SingletonBase<HomeShell>::Instance(world), nullptr);

  HomeShell* first = nullptr;
  world.LoadScene("MainUI", [&](engine::World& w) {
    first = &w.CreateObject("Home").AddComponent<HomeShell>();
  });
  EXPECT_EQ(SingletonBase<HomeShell>::Instance(world), first);

  world.LoadScene("Game", [](engine::World& w) { w.CreateObject("Battle"); });
  EXPECT_EQ(SingletonBase<HomeShell>::Instance(world), nullptr);

  HomeShell* second = nullptr;
  world.LoadScene("MainUI", [&](engine::World& w) {
    second = &w.CreateObject("Home").AddComponent<HomeShell>();
  });
  EXPECT_EQ(SingletonBase<HomeShell>::Instance(world), second);
}

TEST(SingletonBase, DoesNotHandOutAComponentOfAnotherWorld) {
  auto first = std::make_unique<engine::testing::TestWorld>();
  first->CreateObject("Home").AddComponent<HomeShell>();
  ASSERT_NE(SingletonBase<HomeShell>::Instance(*first), nullptr);
  // The first world is destroyed before the second is built, so a component remembered from the
  // first would show up here as a non-null result.
  first.reset();

  engine::testing::TestWorld second;
  EXPECT_EQ(SingletonBase<HomeShell>::Instance(second), nullptr);
}

TEST(GlobalCancellationManager, ASecondCopyRemovesItselfAndTheFirstSurvivesSceneLoads) {
  engine::testing::TestWorld world;
  GlobalCancellationManager* first = nullptr;
  world.LoadScene("Splash", [&](engine::World& w) {
    first = &w.CreateObject("Cancellation").AddComponent<GlobalCancellationManager>();
  });
  ASSERT_EQ(GlobalCancellationManager::Instance(), first);

  world.LoadScene("MainUI", [](engine::World& w) {
    w.CreateObject("Cancellation copy").AddComponent<GlobalCancellationManager>();
  });
  // The checks come one frame after the load. The whole object of the copy must be gone, not just
  // its component, while the first object has outlived the change from Splash to MainUI.
  world.StepFrames(1);
  EXPECT_EQ(GlobalCancellationManager::Instance(), first);
  EXPECT_EQ(world.FindObjectsOfType<GlobalCancellationManager>().size(), 1u);
  EXPECT_NE(world.Find("Cancellation"), nullptr);
  EXPECT_EQ(world.Find("Cancellation copy"), nullptr);
}

TEST(GlobalCancellationManager, CancelAllTasksStopsEarlierTokensOnly) {
  engine::testing::TestWorld world;
  auto& manager = world.CreateObject("Cancellation").AddComponent<GlobalCancellationManager>();
  const engine::CancellationToken before = manager.GetToken();
  manager.CancelAllTasks();
  const engine::CancellationToken after = manager.GetToken();
  // A token keeps the state of the round it was taken in: the earlier one is stopped, the later
  // one is not. stop_possible() also shows that the new token has a live source behind it, since a
  // token without one would pass the check above too.
  EXPECT_TRUE(before.stop_requested());
  EXPECT_FALSE(after.stop_requested());
  EXPECT_TRUE(after.stop_possible());
}

TEST(GlobalCancellationManager, InstanceIsEmptyOnceTheWorldIsGone) {
  {
    engine::testing::TestWorld world;
    world.CreateObject("Cancellation").AddComponent<GlobalCancellationManager>();
    EXPECT_NE(GlobalCancellationManager::Instance(), nullptr);
  }
  // This Instance() takes no world, so it has to turn null by itself once the world is destroyed
  // at the closing brace above.
  EXPECT_EQ(GlobalCancellationManager::Instance(), nullptr);
}

}  // namespace
}  // namespace game
