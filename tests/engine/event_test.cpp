/*
 * Checks how an event keeps and runs its handlers. Adding a handler returns a subscription that
 * holds it in the list for as long as the subscription lives, and a dispatch calls the handlers
 * that were present when it began. Handlers write to a local log or counter, so order and number
 * of calls can be compared at the end. The later tests change the list from inside a running
 * handler or let the event die first.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/event/event.h"

namespace engine {
namespace {

TEST(Event, HandlersRunInTheOrderAdded) {
  Event<int> event;
  std::vector<std::string> log;
  Subscription a = event.Add([&](int v) { log.push_back(fmt::format("a{}", v)); });
  Subscription b = event.Add([&](int v) { log.push_back(fmt::format("b{}", v)); });
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, DroppingTheSubscriptionRemovesTheHandler) {
  Event<> event;
  int calls = 0;
  {
    Subscription s = event.Add([&] { ++calls; });
    event.Invoke();
  }
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.empty());
}

TEST(Event, DispatchRunsTheSnapshotWhileHandlersChangeTheList) {
  Event<> event;
  std::vector<std::string> log;
  // Declared before the handlers so that the first one can capture it by reference and drop a
  // subscription that is assigned only afterwards.
  std::optional<Subscription> second;
  std::optional<Subscription> added;
  Subscription first = event.Add([&] {
    log.push_back("first");
    second.reset();  // removes a later handler: it still runs this time
    added = event.Add([&] { log.push_back("added"); });  // runs from the next dispatch
  });
  second = event.Add([&] { log.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  // Without this the first handler would run again, log "first" and add yet another handler.
  first.Reset();
  event.Invoke();
  EXPECT_EQ(log, std::vector<std::string>{"added"});
}

TEST(Event, ANestedDispatchRunsTheHandlersPresentWhenItBegan) {
  Event<int> event;
  std::vector<std::string> log;
  std::optional<Subscription> second;
  std::optional<Subscription> third;
  Subscription first = event.Add([&](int depth) {
    log.push_back("first " + std::to_string(depth));
    // Stops the recursion: only the outer dispatch, at depth 0, starts a nested one.
    if (depth > 0) return;
    second.reset();  // gone before the nested dispatch: it runs only in the outer one
    event.Invoke(1);
  });
  second = event.Add([&](int depth) { log.push_back("second " + std::to_string(depth)); });
  third = event.Add([&](int depth) {
    log.push_back("third " + std::to_string(depth));
    if (depth == 1) third.reset();  // removed while the outer dispatch waits: it still runs
  });
  event.Invoke(0);
  // The outer snapshot is first, second, third; the nested one is first, third. The nested calls
  // finish before the outer dispatch goes on to "second 0".
  EXPECT_EQ(log,
            (std::vector<std::string>{"first 0", "first 1", "third 1", "second 0", "third 0"}));
  EXPECT_EQ(event.size(), 1u);
}

TEST(Event, AHandlerMayRemoveAllHandlersIncludingItself) {
  Event<> event;
  int calls = 0;
  Subscription a = event.Add([&] {
    ++calls;
    event.RemoveAll();
  });
  Subscription b = event.Add([&] { ++calls; });
  event.Invoke();
  // The second handler was in the snapshot, so it still runs after the removal.
  EXPECT_EQ(calls, 2);
  event.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(a.active());
}

TEST(Event, SubscriptionsMayOutliveTheirEvent) {
  Subscription s;
  {
    Event<> event;
    // Assigned to the outer variable, so the subscription survives the block that destroys the
    // event.
    s = event.Add([] {});
    EXPECT_TRUE(s.active());
  }
  EXPECT_FALSE(s.active());
  s.Reset();  // must not touch the gone event
}

}  // namespace
}  // namespace engine
