// Cost of one dispatch of an Event<int> to four handlers, against the floor of calling the same
// four handlers directly, measured in the same run.
#include <array>
#include <functional>
#include <vector>

#include "bench/ratio_main.h"
#include "engine/event/event.h"

namespace {

constexpr int kHandlers = 4;

// What the handlers do: a little work each, out of the optimiser's sight.
std::array<int, kHandlers> totals{};

std::vector<std::function<void(int)>> Handlers() {
  std::vector<std::function<void(int)>> handlers;
  for (int i = 0; i < kHandlers; ++i) {
    handlers.emplace_back([i](int value) { totals[static_cast<std::size_t>(i)] += value + i; });
  }
  return handlers;
}

void BM_EventInvoke(benchmark::State& state) {
  engine::Event<int> event;
  std::vector<engine::Subscription> subscriptions;
  for (auto& handler : Handlers())
    subscriptions.push_back(event.Add(std::move(handler)));
  int value = 0;
  bench::Measured measured(state);
  for (auto _ : state) {
    event.Invoke(++value);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(totals);
}

void BM_FloorDirectCalls(benchmark::State& state) {
  const std::vector<std::function<void(int)>> handlers = Handlers();
  int value = 0;
  bench::Measured measured(state);
  for (auto _ : state) {
    ++value;
    for (const auto& handler : handlers)
      handler(value);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(totals);
}

}  // namespace

BENCHMARK(BM_EventInvoke);
BENCHMARK(BM_FloorDirectCalls);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_EventInvoke", "BM_FloorDirectCalls"}});
}
