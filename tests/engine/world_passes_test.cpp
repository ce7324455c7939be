/*
 * Checks the order in which a world calls the FixedUpdate, Update and LateUpdate hooks of its
 * components, and that silenced components drop out. Components write "label.hook" entries into a
 * shared log; a helper clears it, steps one frame and returns just the entries of these three
 * passes for comparison. One test covers creation order across objects, destruction and late
 * additions. The other runs once per way of silencing a component and, where possible, brings it
 * back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/test_world.h"
#include "tests/engine/recorder.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Components that override some of the per-frame hooks, in the ways classes do: privately,
// through a base, publicly, or not at all.
class Noter : public Component {
 public:
  // Keeps a pointer to the caller's log, which must outlive the component. The tests declare the
  // log before the world, so the world is destroyed first.
  Noter(Log& log, std::string label) : log_(&log), label_(std::move(label)) {}

 protected:
  // The filter below picks entries by the ending after the label, so the dot and the exact hook
  // name matter.
  void Note(const char* hook) { log_->push_back(label_ + "." + hook); }

 private:
  Log* log_;
  std::string label_;
};

class UpdateOnly : public Noter {
 public:
  using Noter::Noter;

 private:
  // Private here, yet the world must still find and call it through the base class.
  void Update() override { Note("Update"); }
};

class FixedBase : public Noter {
 public:
  using Noter::Noter;

 protected:
  void FixedUpdate() override { Note("FixedUpdate"); }
};

// Declares no hook of its own: it must be called for the FixedUpdate it inherits.
class FixedInherited final : public FixedBase {
 public:
  using FixedBase::FixedBase;
};

class LateOnly : public Noter {
 public:
  using Noter::Noter;
  void LateUpdate() override { Note("LateUpdate"); }
};

// Overrides nothing, so it must leave the order of its neighbours untouched.
class Silent : public Component {};

// Only the entries of the per-frame passes.
Log Passes(const Log& log) {
  // Drops what other hooks have logged, such as Start, and keeps the remaining entries in the
  // order they were written.
  Log out;
  for (const std::string& entry : log) {
    if (entry.ends_with(".FixedUpdate") || entry.ends_with(".Update") ||
        entry.ends_with(".LateUpdate")) {
      out.push_back(entry);
    }
  }
  return out;
}

// One frame with one fixed step.
Log Frame(TestWorld& world, Log& log) {
  // Clearing first keeps the entries of earlier frames out of the result.
  log.clear();
  world.StepFrames(1);
  return Passes(log);
}

TEST(WorldPasses, EachPassCallsItsOverridersInComponentCreationOrder) {
  Log log;
  TestWorld world;
  // The frame helper counts on this delta to get exactly one fixed step per frame.
  world.SetFrameDelta(0.02);
  GameObject& a = world.CreateObject("a");
  a.AddComponent<Recorder>(log, "a1");
  GameObject& b = world.CreateObject("b");
  b.AddComponent<UpdateOnly>(log, "b");
  b.AddComponent<Silent>();
  GameObject& c = world.CreateObject("c", &b);
  c.AddComponent<FixedInherited>(log, "c");
  c.AddComponent<LateOnly>(log, "c2");
  a.AddComponent<Recorder>(log, "a2");  // on the first object, but created last

  // A whole pass finishes before the next begins. Within a pass neither the object nor its place
  // in the hierarchy counts: a2 sits on the first object but is called last, and c comes before it
  // although it is on a child.
  const Log expected{"a1.FixedUpdate", "c.FixedUpdate", "a2.FixedUpdate",
                     "a1.Update",      "b.Update",      "a2.Update",
                     "a1.LateUpdate",  "c2.LateUpdate", "a2.LateUpdate"};
  EXPECT_EQ(Frame(world, log), expected);
  // Destruction and the compaction that follows keep the order of the rest; new components
  // come after every older one.
  world.Destroy(*a.GetComponents<Recorder>().front());
  // This frame lets the destruction of a1 and the compaction happen before new components are
  // added.
  world.StepFrames(1);
  world.CreateObject("d").AddComponent<UpdateOnly>(log, "d");
  b.AddComponent<LateOnly>(log, "b2");
  world.StepFrames(1);  // their Start
  // b2 is on an older object than d but was added later. It has no rival from d in LateUpdate,
  // where it follows a2, while d closes the Update pass.
  EXPECT_EQ(Frame(world, log),
            (Log{"c.FixedUpdate", "a2.FixedUpdate", "b.Update", "a2.Update", "d.Update",
                 "c2.LateUpdate", "a2.LateUpdate", "b2.LateUpdate"}));
}

struct Silencing {
  // Used as the name of the test case, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Takes the middle component ("b", in the Update pass only) out of the passes.
  std::function<void(World&, GameObject& parent, GameObject& object, Component&)> silence;
  // Brings it back; empty for destruction.
  std::function<void(GameObject& parent, GameObject& object, Component&)> restore;
};

class WorldPassesSkip : public ::testing::TestWithParam<Silencing> {};

TEST_P(WorldPassesSkip, SilencedComponentsAreNotCalledAndComeBackInTheirPlace) {
  Log log;
  TestWorld world;
  world.SetFrameDelta(0.02);
  world.CreateObject("a").AddComponent<Recorder>(log, "a");
  GameObject& parent = world.CreateObject("parent");
  GameObject& object = world.CreateObject("b", &parent);
  // Created between the two recorders, so its Update entry belongs between theirs. Having only
  // that hook, it changes one entry of the frame.
  Component& middle = object.AddComponent<UpdateOnly>(log, "b");
  world.CreateObject("c").AddComponent<Recorder>(log, "c");
  // Lets all three components start, so that the silencing acts on ones already taking part in the
  // passes.
  world.StepFrames(1);

  GetParam().silence(world, parent, object, middle);
  const Log without{"a.FixedUpdate", "c.FixedUpdate", "a.Update",
                    "c.Update",      "a.LateUpdate",  "c.LateUpdate"};
  EXPECT_EQ(Frame(world, log), without);
  EXPECT_EQ(Frame(world, log), without);  // also after the end-of-frame compaction
  // A destroyed component cannot return, and the references to it must not be used any more, so
  // those cases end here.
  if (!GetParam().restore) return;
  GetParam().restore(parent, object, middle);
  // The component is called in the very next frame and in its old place between a and c, not at
  // the end as a new one would be.
  EXPECT_EQ(Frame(world, log), (Log{"a.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update",
                                    "c.Update", "a.LateUpdate", "c.LateUpdate"}));
}

// The cases act on the component itself, on its object and on the object's parent, by disabling,
// deactivating or destroying. The last one destroys the parent at once instead of using Destroy,
// and the child must go with it. A null restore leaves the function empty, which the test checks
// for.
INSTANTIATE_TEST_SUITE_P(
    Ways, WorldPassesSkip,
    ::testing::Values(
        Silencing{"Disabled", [](World&, GameObject&, GameObject&,
                                 Component& c) { c.SetEnabled(false); },
                  [](GameObject&, GameObject&, Component& c) { c.SetEnabled(true); }},
        Silencing{"ObjectInactive",
                  [](World&, GameObject&, GameObject& o, Component&) { o.SetActive(false); },
                  [](GameObject&, GameObject& o, Component&) { o.SetActive(true); }},
        Silencing{"ParentInactive",
                  [](World&, GameObject& p, GameObject&, Component&) { p.SetActive(false); },
                  [](GameObject& p, GameObject&, Component&) { p.SetActive(true); }},
        Silencing{"ComponentDestroyed",
                  [](World& w, GameObject&, GameObject&, Component& c) { w.Destroy(c); },
                  nullptr},
        Silencing{"ObjectDestroyed",
                  [](World& w, GameObject&, GameObject& o, Component&) { w.Destroy(o); }, nullptr},
        Silencing{"ParentDestroyedNow",
                  [](World& w, GameObject& p, GameObject&, Component&) { w.DestroyImmediate(p); },
                  nullptr}),
    [](const ::testing::TestParamInfo<Silencing>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::testing
