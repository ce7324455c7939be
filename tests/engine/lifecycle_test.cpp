/*
 * Checks when objects and components get their callbacks, how long handles to them stay valid and
 * how lookups find them. A recorder component appends each callback to a shared log under its own
 * name, and its hooks let a test act from inside a callback. Most tests build objects, step frames
 * and compare the log. A few rules explain the expected logs: a scene build holds callbacks back
 * until it ends, Start waits for the next frame, and a plain Destroy waits for the end of the
 * frame while DestroyImmediate does not.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "tests/engine/recorder.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

TEST(Lifecycle, CallbacksRunInOrderOverAnObjectsLife) {
  Log log;
  TestWorld world;
  GameObject& object = world.CreateObject("a");
  object.AddComponent<Recorder>(log, "a");
  // Long enough for one fixed step in the frame, so FixedUpdate appears in the log.
  world.SetFrameDelta(0.02);
  world.StepFrames(1);
  object.SetActive(false);
  // The object is already inactive and its OnDisable has run. Destroying it therefore adds only
  // OnDestroy, when the next frame is stepped.
  world.Destroy(object);
  world.StepFrames(1);

  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                      "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, SceneCreationCallbacksAllRunBeforeAnyStart) {
  Log log;
  TestWorld world;
  world.LoadScene("s", [&log](World& w) {
    w.CreateObject("a").AddComponent<Recorder>(log, "a");
    GameObject& b = w.CreateObject("b");
    b.AddComponent<Recorder>(log, "b");
    b.AddComponent<Recorder>(log, "c");
  });
  // Awake and OnEnable come as a pair for each component, in the order of creation, not as two
  // separate passes.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
  log.clear();
  world.StepFrames(1);
  // A frame goes phase by phase: every component gets Start before the first Update, and every
  // Update comes before the first LateUpdate.
  EXPECT_EQ(log, (Log{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                      "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST(Lifecycle, AwakeInsideABuildSeesEveryComponentOfTheBuild) {
  Log log;
  TestWorld world;
  bool sawSibling = false;
  world.LoadScene("s", [&](World& w) {
    GameObject& a = w.CreateObject("a");
    auto& first = a.AddComponent<Recorder>(log, "first");
    // The hook is set after the component was added and still catches Awake, because callbacks
    // wait until the build function returns.
    first.onAwake = [&sawSibling](Recorder& self) {
      sawSibling = self.gameObject().GetComponents<Recorder>().size() == 2;
    };
    a.AddComponent<Recorder>(log, "second");
  });
  EXPECT_TRUE(sawSibling);
}

// One row of the table: the three flags that decide whether a component is live, and the log they
// should lead to.
struct ActivityCase {
  const char* name;
  bool objectActive;
  bool parentActive;
  bool componentEnabled;
  Log expected;  // callbacks after one frame
};

class InactiveCallbacks : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(InactiveCallbacks, OnlyActiveEnabledComponentsGetCallbacks) {
  const ActivityCase& c = GetParam();
  Log log;
  TestWorld world;
  world.SetFrameDelta(0.02);
  {
    // Built as a scene would be, so the flags are set before any callback.
    World::ConstructionScope scope(world);
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(c.parentActive);
    GameObject& child = world.CreateObject("child", &parent);
    child.SetActive(c.objectActive);
    child.AddComponent<Recorder>(log, "r").SetEnabled(c.componentEnabled);
  }
  // The block above has closed the construction scope, so callbacks are free to run with the final
  // flags.
  world.StepFrames(1);
  EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InactiveCallbacks,
    ::testing::Values(
        ActivityCase{
            "AllActive",
            true,
            true,
            true,
            {"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}},
        ActivityCase{"InactiveObject", false, true, true, {}},
        ActivityCase{"InactiveParent", true, false, true, {}},
        // A disabled component on an active object is still woken, but gets nothing else.
        ActivityCase{"DisabledComponent", true, true, false, {"r.Awake"}}),
    [](const auto& info) { return info.param.name; });

TEST(Lifecycle, ActivatingLaterWakesOnceAndStartsNextFrame) {
  Log log;
  TestWorld world(1, 0.005);  // short frames: no fixed step in this test
  GameObject& object = world.CreateObject("a");
  // Deactivated before the component is added, so adding it wakes nothing.
  object.SetActive(false);
  object.AddComponent<Recorder>(log, "a");
  world.StepFrames(1);
  EXPECT_TRUE(log.empty());
  object.SetActive(true);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  object.SetActive(false);
  // The second activation repeats OnEnable but not Awake, which happens once in a component's
  // life.
  object.SetActive(true);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
  log.clear();
  world.StepFrames(1);
  // Start was still due after two activations, and it runs once, just before the first Update.
  EXPECT_EQ(log, (Log{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ParentDeactivationDisablesTheWholeHierarchy) {
  Log log;
  TestWorld world;
  GameObject& root = world.CreateObject("root");
  GameObject& child = world.CreateObject("child", &root);
  GameObject& grandchild = world.CreateObject("grandchild", &child);
  grandchild.AddComponent<Recorder>(log, "g");
  root.SetActive(false);
  EXPECT_FALSE(grandchild.activeInHierarchy());
  // The object's own flag is untouched; only the state derived from its parents changed. That is
  // why reactivating the root brings the grandchild back.
  EXPECT_TRUE(grandchild.activeSelf());
  EXPECT_EQ(Only(log, "g").back(), "g.OnDisable");
  root.SetActive(true);
  EXPECT_TRUE(grandchild.activeInHierarchy());
  EXPECT_EQ(log.back(), "g.OnEnable");
}

TEST(Lifecycle, ObjectsCreatedDuringAPassStartNextFrame) {
  Log log;
  TestWorld world(1, 0.005);  // short frames: no fixed step in this test
  GameObject& spawner = world.CreateObject("spawner");
  auto& recorder = spawner.AddComponent<Recorder>(log, "spawner");
  recorder.onUpdate = [&log](Recorder& self) {
    // Spawns in the second frame only, in the middle of its Update pass.
    if (self.world().time().frameCount() == 2) {
      self.world().CreateObject("late").AddComponent<Recorder>(log, "late");
    }
  };
  world.StepFrames(2);
  // Waking is immediate, but the new object stays out of the rest of this frame, even out of the
  // LateUpdate pass that had not begun yet.
  EXPECT_EQ(Only(log, "late"), (Log{"late.Awake", "late.OnEnable"}));
  world.StepFrames(1);
  EXPECT_EQ(Only(log, "late"),
            (Log{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, ObjectsDeactivatedOrDestroyedDuringAPassAreSkipped) {
  Log log;
  TestWorld world(1, 0.005);  // short frames: no fixed step in this test
  GameObject& first = world.CreateObject("first");
  GameObject& second = world.CreateObject("second");
  GameObject& third = world.CreateObject("third");
  first.AddComponent<Recorder>(log, "first").onUpdate = [&](Recorder&) {
    // The first frame must pass undisturbed so that the other two have started; the changes come
    // in the second.
    if (world.time().frameCount() != 2) return;
    second.SetActive(false);
    world.Destroy(third);
  };
  second.AddComponent<Recorder>(log, "second");
  third.AddComponent<Recorder>(log, "third");
  world.StepFrames(1);  // starts everyone
  log.clear();
  world.StepFrames(1);  // the first Update changes the others
  // Neither Update nor LateUpdate follows: a component disabled during a pass is skipped in the
  // remainder of that frame.
  EXPECT_EQ(Only(log, "second"), (Log{"second.OnDisable"}));
  // Destroy waits for the end of the frame, yet the object gets no further update callbacks in the
  // meantime.
  EXPECT_EQ(Only(log, "third"), (Log{"third.OnDisable", "third.OnDestroy"}));
}

TEST(Lifecycle, DestroyImmediateInsideOwnUpdateIsSafe) {
  Log log;
  TestWorld world;
  GameObject& object = world.CreateObject("a");
  Ref<GameObject> handle = object;
  object.AddComponent<Recorder>(log, "a").onUpdate = [](Recorder& self) {
    // Destroys the component whose hook is running, so the hook must not touch self after this
    // call.
    self.world().DestroyImmediate(self.gameObject());
  };
  world.CreateObject("b").AddComponent<Recorder>(log, "b");
  world.StepFrames(1);
  EXPECT_FALSE(handle);
  // The second object comes later in the same pass; it is neither skipped nor run twice when the
  // first disappears.
  EXPECT_EQ(Only(log, "b"), (Log{"b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}));
  EXPECT_EQ(world.objectCount(), 1u);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
  Log log;
  TestWorld world;
  GameObject& object = world.CreateObject("a");
  auto& recorder = object.AddComponent<Recorder>(log, "a");
  Ref<Recorder> handle = recorder;
  world.Destroy(recorder);
  EXPECT_TRUE(handle);  // deferred to the end of the frame
  world.StepFrames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  // There is no Start or Update: the component was marked for destruction before its first frame.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Handles, ReadEmptyAfterDestructionAndAreNotRevivedBySlotReuse) {
  TestWorld world;
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child", &parent);
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  // Takes the child along with the parent, so both handles read empty at once, without a frame in
  // between.
  world.DestroyImmediate(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  world.StepFrames(1);
  // The freed slots are reused by new objects; old handles must stay empty.
  GameObject& reuse1 = world.CreateObject("reuse1");
  // Two objects were destroyed, so two are created to give both freed slots a chance of being used
  // again.
  GameObject& reuse2 = world.CreateObject("reuse2");
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Ref<GameObject>(reuse1).get(), &reuse1);
  // Fresh handles to the new objects work, while the old ones stay empty.
  EXPECT_EQ(Ref<GameObject>(reuse2)->name(), "reuse2");
}

TEST(Lookup, FindsByTypeNameAndTagInCreationOrder) {
  Log log;
  TestWorld world;
  GameObject& a = world.CreateObject("enemy");
  a.SetTag("Gate");
  auto& first = a.AddComponent<Recorder>(log, "1");
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  auto& inactive = hidden.AddComponent<Recorder>(log, "2");
  world.CreateObject("enemy").AddComponent<Recorder>(log, "3");

  EXPECT_EQ(world.FindObjectOfType<Recorder>(), &first);
  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 2u);
  // Passing true includes inactive objects. Results are in creation order, so the hidden one is at
  // index 1, between the two enemies.
  EXPECT_EQ(world.FindObjectsOfType<Recorder>(true)[1], &inactive);
  // Two objects share this name; the one created first is returned.
  EXPECT_EQ(world.Find("enemy"), &a);
  // A lookup by name passes over inactive objects.
  EXPECT_EQ(world.Find("hidden"), nullptr);
  EXPECT_EQ(world.FindWithTag("Gate"), &a);
  // The search starts at the object itself, which is why an object without children still yields
  // one.
  EXPECT_EQ(a.GetComponentsInChildren<Recorder>().size(), 1u);
}

TEST(Lookup, ComponentsInChildrenCanIncludeInactive) {
  Log log;
  TestWorld world;
  GameObject& root = world.CreateObject("root");
  GameObject& off = world.CreateObject("off", &root);
  off.SetActive(false);
  off.AddComponent<Recorder>(log, "x");
  EXPECT_TRUE(root.GetComponentsInChildren<Recorder>().empty());
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
  // A path lists names from the root down, separated by slashes. Unlike the lookup by name, it
  // finds an inactive object.
  EXPECT_EQ(world.FindPath("root/off"), &off);
}

TEST(Lifecycle, QuitNotifiesActiveComponentsThenDestroysEverything) {
  Log log;
  TestWorld world;
  world.CreateObject("a").AddComponent<Recorder>(log, "a");
  GameObject& off = world.CreateObject("off");
  off.SetActive(false);
  off.AddComponent<Recorder>(log, "off");
  world.Quit();
  // The inactive object was never woken, so it gets no callback at all, not even OnDestroy,
  // although it is destroyed too.
  EXPECT_EQ(log,
            (Log{"a.Awake", "a.OnEnable", "a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
