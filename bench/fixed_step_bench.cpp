// Cost per component of dispatching the fixed step to 10,000 components, against the floor of
// a plain loop making the same virtual call on the same objects.
#include <vector>

#include "bench/ratio_main.h"
#include "engine/core/world.h"

namespace {

constexpr int kComponents = 10'000;
// Frames of ten fixed steps each, so the per-frame passes (Update, LateUpdate) weigh a tenth.
constexpr int kStepsPerFrame = 10;

class Mover : public engine::Component {
 public:
  float position = 0.0f;
  // Public so that the floor can make the same virtual call without the world.
  void FixedUpdate() override { position += 0.02f; }
};

void BM_WorldFixedStep(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kComponents; ++i)
    world.CreateObject("mover").AddComponent<Mover>();
  world.Step(0.0);  // run every Start
  world.time().SetTimeScale(static_cast<float>(kStepsPerFrame));
  for (auto _ : state)
    world.Step(engine::Time::kFixedDeltaTime);
  state.SetItemsProcessed(state.iterations() * kComponents * kStepsPerFrame);
}

void BM_FloorVirtualLoop(benchmark::State& state) {
  engine::World world;
  std::vector<Mover*> movers;
  for (int i = 0; i < kComponents; ++i) {
    movers.push_back(&world.CreateObject("mover").AddComponent<Mover>());
  }
  // Called through a member pointer the optimiser cannot see through, so that every call is a
  // real virtual call (knowing the objects' type, it would otherwise inline them).
  void (Mover::*fixedUpdate)() = &Mover::FixedUpdate;
  benchmark::DoNotOptimize(fixedUpdate);
  for (auto _ : state) {
    for (int step = 0; step < kStepsPerFrame; ++step) {
      for (Mover* mover : movers)
        (mover->*fixedUpdate)();
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * kComponents * kStepsPerFrame);
}

}  // namespace

BENCHMARK(BM_WorldFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorVirtualLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_WorldFixedStep", "BM_FloorVirtualLoop"}});
}
