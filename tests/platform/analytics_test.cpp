/*
 * Checks the JSON lines that analytics events become, and the desktop and fake clients that take
 * those events. The line tests compare exact text for a fixed time. The client tests run against a
 * fake storage and clock: both desktop clients append to the same log, and the app client's
 * dependency answer waits for DispatchPending. The last tests cover how write failures are
 * reported and how the fakes record calls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/analytics_json.h"
#include "platform/analytics/desktop_app_analytics.h"
#include "platform/analytics/desktop_game_analytics.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"

namespace platform {
namespace {

// The same number is spelled out inside the expected strings below, so a change here has to be
// made there too.
constexpr std::int64_t kNow = 638'400'000'000'000'000;

TEST(AnalyticsJson, GameEventLines) {
  struct Case {
    GameEvent event;
    std::string line;
  };
  // The common start of each game event line, left open after a comma so that a case adds only its
  // own keys and the closing brace.
  const std::string stamp = R"({"utcTicks":638400000000000000,"client":"game",)";
  // An absent score or value leaves its key out instead of writing null, as the pairs with and
  // without one show. A whole-numbered value keeps its fraction, 5.0. In the last case the quote
  // and the line break must come out escaped, or one event would spread over two lines of the log.
  const std::vector<Case> cases = {
      {ProgressionEvent{ProgressionStatus::Start, "Season1", "level_5", std::nullopt},
       stamp + R"("type":"progression","status":"Start","part1":"Season1","part2":"level_5"})"},
      {ProgressionEvent{ProgressionStatus::Complete, "Season1", "level_5", 2},
       stamp +
           R"("type":"progression","status":"Complete","part1":"Season1","part2":"level_5","score":2})"},
      {ProgressionEvent{ProgressionStatus::Fail, "Season1", "level_0", std::nullopt},
       stamp + R"("type":"progression","status":"Fail","part1":"Season1","part2":"level_0"})"},
      {DesignEvent{"game:rating", 5.0},
       stamp + R"("type":"design","eventId":"game:rating","value":5.0})"},
      {DesignEvent{"ConsumableAbility:Shirinker:7:3", std::nullopt},
       stamp + R"("type":"design","eventId":"ConsumableAbility:Shirinker:7:3"})"},
      {BusinessEvent{"IRR", 150000, "Gems", "g1", "shop"},
       stamp +
           R"("type":"business","currency":"IRR","amount":150000,"itemType":"Gems","itemId":"g1","cartType":"shop"})"},
      {AdEvent{AdAction::RewardReceived, AdType::RewardedVideo, "Adivery", "LoadWave"},
       stamp +
           R"("type":"ad","action":"RewardReceived","adType":"RewardedVideo","adNetwork":"Adivery","placement":"LoadWave"})"},
      {DesignEvent{"quote\"and\nbreak", std::nullopt},
       stamp + R"("type":"design","eventId":"quote\"and\nbreak"})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameEventLine(c.event, kNow), c.line + "\n");
  }
}

TEST(AnalyticsJson, AppEventLineKeepsParameterOrderAndTypes) {
  // The parameters are written as an array of name and value pairs, which keeps their order, and
  // an integer stays unquoted beside the strings.
  AppEvent purchase{"purchase",
                    {{"item_id", std::string("g1")},
                     {"item_name", std::string("Gems")},
                     {"currency", std::string("IRR")},
                     {"value", std::int64_t{150000}},
                     {"level", std::int64_t{12}}}};
  EXPECT_EQ(AppEventLine(purchase, kNow),
            R"({"utcTicks":638400000000000000,"client":"app","type":"event","name":"purchase",)"
            R"("parameters":[{"name":"item_id","value":"g1"},{"name":"item_name","value":"Gems"},)"
            R"({"name":"currency","value":"IRR"},{"name":"value","value":150000},)"
            R"({"name":"level","value":12}]})"
            "\n");
}

// Every line of the log parses as JSON on its own.
std::vector<nlohmann::json> Lines(const std::string& log) {
  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "every line ends with a line break";
    // Text without a closing line break is reported and left out, and the loop ends here because
    // there is no next start to move to.
    if (end == std::string::npos) break;
    // A line that is not valid JSON makes parse throw, which fails the running test.
    lines.push_back(nlohmann::json::parse(log.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

TEST(DesktopAnalytics, BothClientsAppendToAnalyticsLog) {
  FakeStorage storage;
  FakeClock clock(kNow, 1000);
  DesktopGameAnalytics game(storage, clock);
  DesktopAppAnalytics app(storage, clock);

  game.Initialize();
  game.SendProgressionEvent({ProgressionStatus::Start, "Season1", "level_1", std::nullopt});
  bool ready = false;
  app.CheckDependencies(
      [&](DependencyStatus status) { ready = status == DependencyStatus::Available; });
  EXPECT_FALSE(ready) << "the result never arrives inside the call";
  app.DispatchPending();
  EXPECT_TRUE(ready);
  // Moves the time between the dependency check and the purchase, so the purchase's stamp shows
  // that the clock is read for each event.
  clock.AdvanceMilliseconds(1);
  app.LogEvent({"purchase", {{"value", std::int64_t{250}}}});
  // From here on the app client writes nothing, so the event after it must not reach the log.
  app.SetCollectionEnabled(false);
  app.LogEvent({"dropped", {}});

  std::vector<nlohmann::json> lines = Lines(storage.files()["analytics.log"]);
  // The four are the initialization, the progression event, the dependency check and the purchase.
  // An ASSERT is used because the lines are indexed next.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["type"], "initialize");
  EXPECT_EQ(lines[1]["part2"], "level_1");
  EXPECT_EQ(lines[2]["type"], "dependencyCheck");
  EXPECT_EQ(lines[2]["status"], "Available");
  EXPECT_EQ(lines[3]["name"], "purchase");
  // A tick is 100 nanoseconds, so the one millisecond added above is 10,000 ticks.
  EXPECT_EQ(lines[3]["utcTicks"], kNow + 10'000);
}

TEST(DesktopAnalytics, FailedAppendIsLoggedNotThrown) {
  FakeStorage storage;
  FakeClock clock;
  std::vector<std::string> logged;
  DesktopGameAnalytics game(storage, clock,
                            [&](std::string_view line) { logged.emplace_back(line); });
  // The sequence is fail, fail, succeed, fail. The first failure is logged and the second stays
  // silent; the success ends the run, so the last failure is logged again, giving two lines in
  // total.
  storage.FailAllWrites(true);
  game.SendDesignEvent({"game:rating", 5.0});
  game.SendDesignEvent({"game:rating", 4.0});
  EXPECT_EQ(logged.size(), 1u) << "a run of failures is one line";
  EXPECT_FALSE(storage.Exists("analytics.log"));
  storage.FailAllWrites(false);
  game.SendDesignEvent({"game:rating", 3.0});
  storage.FailNextWrites(1);
  game.SendDesignEvent({"game:rating", 2.0});
  EXPECT_EQ(logged.size(), 2u) << "a failure after a success is said again";
}

TEST(DesktopAnalytics, AFolderFoundUnwritableAtStartUpIsNotReportedAgain) {
  FakeStorage storage;
  FakeClock clock;
  std::vector<std::string> logged;
  DesktopGameAnalytics game(storage, clock,
                            [&](std::string_view line) { logged.emplace_back(line); });
  storage.FailAllWrites(true);
  // This call is part of the setup as well as a check: without it the first failed append is
  // logged, as the test above shows. Once the storage has found itself unwritable, the client
  // stays silent.
  ASSERT_FALSE(storage.CheckWritable().ok());
  game.SendDesignEvent({"game:rating", 5.0});
  EXPECT_TRUE(logged.empty());
}

TEST(FakeAnalytics, RecordsInOrderAndCompletesWhenTold) {
  FakeGameAnalytics game;
  game.SendAdEvent({AdAction::Show, AdType::RewardedVideo, "Adivery", "WinLoseScreen"});
  game.Initialize();
  game.SendDesignEvent({"game:rating", 5.0});
  // The event sent before Initialize is counted but still recorded, so events holds both in the
  // order they were sent.
  EXPECT_EQ(game.eventsBeforeInitialize, 1);
  ASSERT_EQ(game.events.size(), 2u);
  EXPECT_EQ(game.events[1], GameEvent(DesignEvent{"game:rating", 5.0}));

  FakeAppAnalytics app;
  std::vector<DependencyStatus> results;
  app.CheckDependencies([&](DependencyStatus status) { results.push_back(status); });
  // Unlike the desktop client, the fake does not answer on dispatch; the test picks the moment and
  // the status with CompleteDependencyCheck.
  app.DispatchPending();
  EXPECT_TRUE(results.empty()) << "only the test completes the check";
  EXPECT_TRUE(app.checkPending());
  app.CompleteDependencyCheck(DependencyStatus::UnavailableMissing);
  EXPECT_EQ(results, std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing});
  EXPECT_FALSE(app.checkPending());
  EXPECT_EQ(DependencyStatusName(results[0]), "UnavailableMissing");
}

}  // namespace
}  // namespace platform
