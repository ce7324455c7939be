/*
 * Raises platform events on an AppLifecycle and compares them with what a subscriber hears:
 * missing steps are filled in, repeated ones are dropped, and inBackground follows along even when
 * nobody listens.
 */
#include "engine/core/app_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using E = AppLifecycleEvent;

TEST(AppLifecycle, EachMoveIsHeardOnceAsWillThenDidHoweverThePlatformSaysIt) {
  const std::vector<E> roundTrip = {E::WillEnterBackground, E::DidEnterBackground,
                                    E::WillEnterForeground, E::DidEnterForeground};
  struct Case {
    const char* name;
    std::vector<E> raised;
    std::vector<E> heard;
  };
  // The minimised window raises two events and four are heard, each "will" being supplied before
  // its "did". The doubled pause raises six and the repeats go. In the undone pause,
  // DidEnterBackground is not made up, because the app never got that far.
  const Case cases[] = {
      {"a phone's pause and resume", roundTrip, roundTrip},
      {"a desktop window minimised and restored",
       {E::DidEnterBackground, E::DidEnterForeground},
       roundTrip},
      {"a pause, then the window minimised; resumed, then restored",
       {E::WillEnterBackground, E::DidEnterBackground, E::DidEnterBackground,
        E::WillEnterForeground, E::DidEnterForeground, E::DidEnterForeground},
       roundTrip},
      {"a window restored in the foreground", {E::DidEnterForeground, E::WillEnterForeground}, {}},
      {"a pause undone before the app left",
       {E::WillEnterBackground, E::DidEnterForeground},
       {E::WillEnterBackground, E::WillEnterForeground, E::DidEnterForeground}},
  };
  for (const Case& c : cases) {
    AppLifecycle lifecycle;
    std::vector<E> heard;
    // The subscription needs a name: an unnamed one would end with this statement and hear
    // nothing.
    const Subscription subscription = lifecycle.Subscribe([&](E e) { heard.push_back(e); });
    for (E e : c.raised)
      lifecycle.Raise(e);
    EXPECT_EQ(heard, c.heard) << c.name;
    EXPECT_FALSE(lifecycle.inBackground()) << c.name;
  }
}

TEST(AppLifecycle, ADroppedSubscriptionHearsNothingAndTheStateIsKept) {
  AppLifecycle lifecycle;
  int heard = 0;
  {
    const Subscription subscription = lifecycle.Subscribe([&](E) { ++heard; });
    lifecycle.Raise(E::WillEnterBackground);
    // The state already counts as background at the "will" event, before the "did".
    EXPECT_TRUE(lifecycle.inBackground());
  }
  lifecycle.Raise(E::DidEnterBackground);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(lifecycle.inBackground());
}

}  // namespace
}  // namespace engine
