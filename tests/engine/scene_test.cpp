/*
 * Steps a TestWorld frame by frame to check deferred scene loads, and builds worlds directly to
 * check templates and transform arithmetic. The scene tests share a fixture that registers three
 * scenes, enters A and then empties the log, so a log assertion covers only what the test itself
 * caused. Recorder components append "name.Event" strings to that log, which makes the exact order
 * of callbacks comparable. The template and transform tests run no frames: their results must be
 * there as soon as the call returns.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "tests/engine/recorder.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// The log is declared before the world because members are destroyed in reverse order: the
// recorders write into it, so it has to outlive them.
struct Fixture {
  Log log;
  TestWorld world{1, 0.005};  // short frames: no fixed step in these tests
  Fixture() {
    world.scenes().Register(
        "A", [this](World& w) { w.CreateObject("a").AddComponent<Recorder>(log, "a"); });
    world.scenes().Register(
        "B", [this](World& w) { w.CreateObject("b").AddComponent<Recorder>(log, "b"); });
    world.scenes().Register("C", [](World& w) { w.CreateObject("c"); });
    // One frame runs before the clear, so the callbacks of entering A and of its first frame stay
    // out of the tests' logs.
    world.LoadSceneNow("A");
    world.StepFrames(1);
    log.clear();
  }
};

TEST(Scenes, ALoadSwapsAtTheEndOfTheFrame) {
  Fixture f;
  f.world.Find("a")->GetComponent<Recorder>()->onUpdate = [&f](Recorder&) {
    f.world.LoadScene("B");
  };
  f.world.StepFrames(1);
  // The request made in Update does not cut the frame short: LateUpdate still runs, then the old
  // scene is torn down before the new one wakes. There is no "b.Update" because b arrives after
  // the frame's updates.
  EXPECT_EQ(f.log, (Log{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy", "b.Awake",
                        "b.OnEnable"}));
  EXPECT_EQ(f.world.activeSceneName(), "B");
  EXPECT_EQ(f.world.Find("a"), nullptr);
}

TEST(Scenes, ASecondRequestWhileOneIsPendingIsIgnored) {
  Fixture f;
  f.world.LoadScene("B");
  // The first request wins. C is dropped, not queued, so it does not follow B later either.
  f.world.LoadScene("C");
  f.world.StepFrames(1);
  EXPECT_EQ(f.world.activeSceneName(), "B");
  EXPECT_EQ(f.world.Find("c"), nullptr);
  f.world.LoadScene("C");  // accepted again once the first load is done
  f.world.StepFrames(1);
  EXPECT_EQ(f.world.activeSceneName(), "C");
}

TEST(Scenes, UnknownScenesAreIgnored) {
  Fixture f;
  f.world.LoadScene("Nowhere");
  // The name is checked when the load is requested, so nothing is pending even before the frame
  // ends.
  EXPECT_FALSE(f.world.sceneLoadPending());
  f.world.StepFrames(1);
  EXPECT_EQ(f.world.activeSceneName(), "A");
}

TEST(Scenes, KeepAliveObjectsSurviveLoadsWithTheirChildren) {
  Fixture f;
  GameObject& keeper = f.world.CreateObject("keeper");
  GameObject& child = f.world.CreateObject("child", &keeper);
  child.AddComponent<Recorder>(f.log, "child");
  f.world.KeepAlive(child);  // marks the root
  // The Ref can be tested after the load, while the plain reference would dangle if the child had
  // been destroyed.
  Ref<GameObject> childRef = child;
  f.world.LoadScene("B");
  f.world.StepFrames(1);
  EXPECT_TRUE(childRef);
  EXPECT_NE(f.world.Find("keeper"), nullptr);
  EXPECT_TRUE(Only(f.log, "child.OnDestroy").empty());
}

TEST(Templates, InstantiateBuildsUnderTheParentAtTheGivenPlace) {
  Log log;
  TestWorld world;
  world.templates().Register("Tower", [&log](GameObject& root) {
    root.transform().SetLocalScale({0.5f, 0.5f, 1});
    root.AddComponent<Recorder>(log, "tower");
    GameObject& barrel = root.world().CreateObject("Barrel", &root);
    barrel.AddComponent<Recorder>(log, "barrel");
  });
  GameObject& parent = world.CreateObject("zone");
  // The offset parent tells world from local placement: {12, 3, 0} taken as local would end up at
  // x = 22.
  parent.transform().SetPosition({10, 0, 0});

  GameObject* tower = world.Instantiate("Tower", &parent, {12, 3, 0}, 90.0f);
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(log, (Log{"tower.Awake", "tower.OnEnable", "barrel.Awake", "barrel.OnEnable"}));
  EXPECT_EQ(tower->transform().parent(), &parent.transform());
  EXPECT_EQ(tower->transform().position(), (Vec3{12, 3, 0}));
  EXPECT_EQ(tower->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));  // the template's own
  EXPECT_FLOAT_EQ(tower->transform().rotation(), 90.0f);

  // The scale argument replaces the template's own scale. Multiplying the two would give 2 * 0.5 =
  // 1 instead of 2.
  GameObject* big = world.Instantiate("Tower", nullptr, {}, 0.0f, Vec3{2, 2, 1});
  EXPECT_EQ(big->transform().localScale(), (Vec3{2, 2, 1}));  // overridden
  EXPECT_EQ(world.Instantiate("Missing"), nullptr);
}

TEST(Transform, WorldValuesFollowTheParents) {
  TestWorld world;
  GameObject& parent = world.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalRotation(90.0f);
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = world.CreateObject("child", &parent);
  child.transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
  // 2), and moves to (10, 2).
  const Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  // The inverse path: the world offset from the parent is (-10, 0), turned back by 90 degrees it
  // is (0, 10), and halved by the scale it is (0, 5).
  child.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().localPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(child.transform().localPosition().y, 5.0f, 1e-5f);

  // Reparenting keeps the world placement.
  GameObject& other = world.CreateObject("other");
  child.transform().SetParent(&other.transform());
  EXPECT_NEAR(child.transform().position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(child.transform().lossyScale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(child.transform().rotation(), 90.0f, 1e-5f);

  // A cycle is refused.
  other.transform().SetParent(&child.transform());
  // The child already hangs under other, so accepting the call would close a loop. The refused
  // call leaves other a root.
  EXPECT_EQ(other.transform().parent(), nullptr);
}

TEST(Transform, SiblingOrderAndPaths) {
  TestWorld world;
  GameObject& root = world.CreateObject("root");
  GameObject& a = world.CreateObject("a", &root);
  GameObject& b = world.CreateObject("b", &root);
  world.CreateObject("c", &b);
  // Moves b from index 1 to 0, which pushes a from 0 to 1.
  b.transform().SetAsFirstSibling();
  EXPECT_EQ(&root.transform().GetChild(0), &b.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  EXPECT_NE(root.transform().Find("b/c"), nullptr);
  EXPECT_EQ(root.transform().Find("a/c"), nullptr);
}

}  // namespace
}  // namespace engine::testing
