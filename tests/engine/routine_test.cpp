/*
 * Checks when coroutine routines resume, finish and get stopped, by stepping a test world frame by
 * frame and counting what their bodies did. Small coroutines bump a counter or append to a log on
 * either side of a wait. A test starts them through the host component, or as a task owned by it,
 * and each runs at once up to its first real wait. Later progress comes from stepped frames, so
 * the counts show exactly which frame resumed what. Several tests also check that no finished or
 * stopped routine is left registered in the world.
 */
#include <gtest/gtest.h>

#include "engine/routine/routine.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

class Host : public Component {};

// Each frame lasts 0.1 seconds, and the expected resume counts of the timed waits follow from
// that. The world is declared first because the object and host are references obtained from it.
struct Fixture {
  TestWorld world{1, 0.1};
  GameObject& object = world.CreateObject("host");
  Host& host = object.AddComponent<Host>();
};

// Counts before waiting, so the counter is 1 as soon as the routine starts. The counter is held by
// reference and must outlive any further resumption.
Routine Count(int& counter, detail::WaitAwaiter (*wait)()) {
  for (;;) {
    ++counter;
    co_await wait();
  }
}

struct WaitCase {
  const char* name;
  detail::WaitAwaiter (*wait)();
  int afterFivePausedFrames;  // resumes (plus the first run) with time scale 0
};

class RoutineWaitsWhilePaused : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitsWhilePaused, OnlyGameTimeWaitsStop) {
  Fixture f;
  f.world.time().SetTimeScale(0.0f);
  int counter = 0;
  f.host.StartRoutine(Count(counter, GetParam().wait));
  EXPECT_EQ(counter, 1);  // runs at once up to its first wait
  f.world.StepFrames(5);
  EXPECT_EQ(counter, GetParam().afterFivePausedFrames);
}

// Five frames are 0.5 real seconds: a 0.2 second wait ends on frames 2 and 4, giving 1 + 2 = 3
// runs. Game time stands still, so that count stays at 1. A condition that is already true still
// waits for the next frame, giving 1 + 5 = 6; if it continued at once, the endless loop in Count
// would never hand control back.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaitsWhilePaused,
    ::testing::Values(WaitCase{"Frame", [] { return NextFrame(); }, 6},
                      WaitCase{"GameSeconds", [] { return WaitSeconds(0.1); }, 1},
                      WaitCase{"RealSeconds", [] { return WaitRealSeconds(0.2); }, 3},
                      WaitCase{"Condition", [] { return WaitUntil([] { return true; }); }, 6}),
    [](const auto& info) { return info.param.name; });

Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await WaitRealSeconds(0.25);
  log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  co_await Child(log);
  log.push_back("parent after child");
}

TEST(Routine, AwaitingAChildWaitsForItsEnd) {
  Fixture f;
  std::vector<std::string> log;
  f.world.time().SetTimeScale(0.0f);
  f.host.StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  // Two frames make 0.2 seconds, short of the child's 0.25. The third reaches 0.3, and the parent
  // carries on in the same frame as the child ends.
  f.world.StepFrames(2);
  EXPECT_EQ(log.size(), 2u);
  f.world.StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                           "parent after child"}));
}

Routine Immediate(int& counter) {
  ++counter;
  // Makes the function a coroutine; without a co_ keyword the body would be an ordinary function
  // lacking a return value.
  co_return;
}

Routine ParentOfImmediate(int& counter) {
  co_await Immediate(counter);
  co_await Immediate(counter);
  ++counter;
  co_await NextFrame();
  ++counter;
}

TEST(Routine, AChildThatNeverWaitsContinuesTheParentAtOnce) {
  Fixture f;
  int counter = 0;
  f.host.StartRoutine(ParentOfImmediate(counter));
  // Two children and the parent's own increment all ran inside StartRoutine, before any frame was
  // stepped.
  EXPECT_EQ(counter, 3);
  f.world.StepFrames(1);
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(f.world.routines().count(), 0u);
}

// Counts after waiting, unlike Count, so starting it adds nothing and the counter equals the
// number of frames that resumed it.
Routine Forever(int& counter, CancellationToken token = {}) {
  for (;;) {
    co_await NextFrame(token);
    ++counter;
  }
}

TEST(Routine, DeactivationStopsRoutinesButNotTasks) {
  Fixture f;
  int routineTicks = 0;
  int taskTicks = 0;
  RoutineHandle routine = f.host.StartRoutine(Forever(routineTicks));
  // The host owns the task too, but deactivating its object leaves the task running: it ticks in
  // all 2 + 3 frames, while the routine stops at 2.
  RoutineHandle task = f.world.StartTask(f.host, Forever(taskTicks));
  f.world.StepFrames(2);
  f.object.SetActive(false);
  f.world.StepFrames(3);
  EXPECT_EQ(routineTicks, 2);
  EXPECT_EQ(taskTicks, 5);
  EXPECT_FALSE(routine.running());
  EXPECT_TRUE(task.running());
  f.object.SetActive(true);  // a stopped routine stays stopped
  f.world.StepFrames(1);
  EXPECT_EQ(routineTicks, 2);
}

TEST(Routine, TasksEndWithTheirOwnersDestruction) {
  Fixture f;
  int ticks = 0;
  RoutineHandle task = f.world.StartTask(f.host, Forever(ticks));
  f.world.StepFrames(1);
  f.world.Destroy(f.object);  // goes at the end of the next frame
  f.world.StepFrames(3);
  // One tick comes from the frame before Destroy and one from the frame that carries the
  // destruction out; the last two frames add none.
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(task.running());
}

TEST(Routine, ACancelledWaitEndsTheTaskAndItsWaitingParent) {
  Fixture f;
  CancellationSource source;
  int ticks = 0;
  bool parentResumed = false;
  // Everything is passed as a parameter because parameters are stored in the coroutine's own
  // frame, whereas lambda captures stay in the closure object. The token is taken by value for the
  // same reason.
  auto parent = [](int& t, CancellationToken token, bool& resumed) -> Routine {
    co_await Forever(t, token);
    resumed = true;
  };
  RoutineHandle task = f.world.StartTask(f.host, parent(ticks, source.get_token(), parentResumed));
  f.world.StepFrames(2);
  source.request_stop();
  // The cancelled wait does not return to Forever, so there is no third tick, and the parent
  // awaiting it ends without running its remaining code.
  f.world.StepFrames(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(parentResumed);
  EXPECT_FALSE(task.running());
  EXPECT_EQ(f.world.routines().count(), 0u);
}

TEST(Routine, ARoutineMayDeactivateItsOwnObject) {
  Fixture f;
  int after = 0;
  auto selfStop = [](GameObject& object, int& a) -> Routine {
    co_await NextFrame();
    // The coroutine is executing here, and destroying one that is not suspended is undefined
    // behaviour, so the stop has to take effect at the next wait.
    object.SetActive(false);
    ++a;  // runs on to its next wait, then stops
    co_await NextFrame();
    ++a;
  };
  f.host.StartRoutine(selfStop(f.object, after));
  f.world.StepFrames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(f.world.routines().count(), 0u);
}

TEST(Routine, StopAllRoutinesAndStartOnInactiveObjects) {
  Fixture f;
  int ticks = 0;
  f.host.StartRoutine(Forever(ticks));
  f.host.StartRoutine(Forever(ticks));
  f.host.StopAllRoutines();
  f.world.StepFrames(1);
  EXPECT_EQ(ticks, 0);
  f.object.SetActive(false);
  // Starting on an inactive object is allowed but yields a handle that is not running.
  EXPECT_FALSE(f.host.StartRoutine(Forever(ticks)).running());
}

TEST(Routine, ExceptionsReachTheFrameCaller) {
  Fixture f;
  auto throwing = []() -> Routine {
    // Waiting first moves the throw out of StartRoutine and into a stepped frame.
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  f.host.StartRoutine(throwing());
  EXPECT_THROW(f.world.StepFrames(1), std::runtime_error);
  // The routine that threw is removed even though the exception left StepFrames early.
  EXPECT_EQ(f.world.routines().count(), 0u);
}

}  // namespace
}  // namespace engine::testing
