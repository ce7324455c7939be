// Cost per component of a frame of ten fixed steps over 10,000 components, against the floor of
// plain loops making the same virtual calls on the same objects: ten FixedUpdate passes, then
// one Update and one LateUpdate pass, as the world's frame makes them.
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
  // Public so that the floor can make the same virtual calls without the world.
  void FixedUpdate() override { position += 0.02f; }
  void Update() override {}
  void LateUpdate() override {}
};

void BM_WorldFixedStep(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kComponents; ++i)
    world.CreateObject("mover").AddComponent<Mover>();
  world.Step(0.0);  // run every Start
  world.time().SetTimeScale(static_cast<float>(kStepsPerFrame));
  bench::Measured measured(state);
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
  // Called through member pointers the optimiser cannot see through, so that every call is a
  // real virtual call (knowing the objects' type, it would otherwise inline them).
  void (Mover::*fixedUpdate)() = &Mover::FixedUpdate;
  void (Mover::*update)() = &Mover::Update;
  void (Mover::*lateUpdate)() = &Mover::LateUpdate;
  benchmark::DoNotOptimize(fixedUpdate);
  benchmark::DoNotOptimize(update);
  benchmark::DoNotOptimize(lateUpdate);
  const auto pass = [&movers](void (Mover::*hook)()) {
    for (Mover* mover : movers)
      (mover->*hook)();
    benchmark::ClobberMemory();
  };
  bench::Measured measured(state);
  for (auto _ : state) {
    for (int step = 0; step < kStepsPerFrame; ++step)
      pass(fixedUpdate);
    pass(update);
    pass(lateUpdate);
  }
  state.SetItemsProcessed(state.iterations() * kComponents * kStepsPerFrame);
}

}  // namespace

BENCHMARK(BM_WorldFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorVirtualLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_WorldFixedStep", "BM_FloorVirtualLoop"}});
}
