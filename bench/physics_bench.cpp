// Circle overlap queries against 2,000 moving circle colliders, per query, against the floor of
// a brute-force distance loop over the same circles. Both move every circle once per frame of
// kQueriesPerFrame queries; the physics side pays for reading the moved transforms then.
// Argument 1 moves the circles, 0 leaves them still (the bare query cost).
#include <vector>

#include "bench/ratio_main.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/testing/test_world.h"

namespace {

// Times circle overlap queries through the physics system and through a plain distance loop, so
// the cost of the first can be read as a multiple of the second. Each benchmark builds its own
// Field from the same seed, so both see identical circles and query centres. They cycle through
// the centres, moving the circles whenever the query index is back at zero, and publish the
// average hits per query, which lets the two be checked against each other. Setup stays outside
// the Measured scope and the timed loop.
constexpr int kCircles = 2'000;
constexpr int kQueriesPerFrame = 100;
constexpr float kHalfWidth = 18.0f;
constexpr float kHalfHeight = 10.0f;
constexpr float kRadius = 0.3f;
constexpr float kQueryRadius = 1.5f;  // a tower's range

struct Field {
  std::vector<engine::Vec2> positions;
  std::vector<engine::Vec2> velocities;
  std::vector<engine::Vec2> queries;

  Field() {
    // The fixed seed makes runs repeatable. Values come from one sequence, so adding or reordering
    // a draw changes all the later ones.
    engine::Random random(11);
    for (int i = 0; i < kCircles; ++i) {
      positions.push_back(
          {random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight)});
      velocities.push_back({random.Range(-0.05f, 0.05f), random.Range(-0.05f, 0.05f)});
    }
    for (int i = 0; i < kQueriesPerFrame; ++i) {
      queries.push_back(
          {random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight)});
    }
  }
  // Steps every circle first and turns it round afterwards, so a circle can sit just outside the
  // field until the next move: x = 17.98 with velocity 0.05 reaches 18.03, flips, and returns to
  // 17.98.
  void Move() {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      positions[i] += velocities[i];
      if (positions[i].x < -kHalfWidth || positions[i].x > kHalfWidth)
        velocities[i].x = -velocities[i].x;
      if (positions[i].y < -kHalfHeight || positions[i].y > kHalfHeight)
        velocities[i].y = -velocities[i].y;
    }
  }
};

void BM_PhysicsOverlapCircle(benchmark::State& state) {
  Field field;
  engine::testing::TestWorld world;
  engine::Physics2D& physics = world.AddSystem(std::make_unique<engine::Physics2D>(world));
  std::vector<engine::Transform*> transforms;
  for (int i = 0; i < kCircles; ++i) {
    engine::GameObject& object = world.CreateObject("Enemy");
    object.transform().SetPosition(field.positions[static_cast<std::size_t>(i)]);
    object.AddComponent<engine::CircleCollider2D>().SetRadius(kRadius);
    transforms.push_back(&object.transform());
  }
  std::vector<engine::Collider2D*> found;
  std::size_t query = 0;
  std::size_t total = 0;
  bench::Measured measured(state);
  for (auto _ : state) {
    // The index starts at zero, so with argument 1 the circles also move before the very first
    // query.
    if (query == 0 && state.range(0) != 0) {
      field.Move();
      for (std::size_t i = 0; i < transforms.size(); ++i)
        transforms[i]->SetPosition(field.positions[i]);
      world.StepFrames(1);  // a new frame: the next query reads every transform again
    }
    total += static_cast<std::size_t>(
        physics.OverlapCircleAll(field.queries[query], kQueryRadius, engine::kAllLayers, found));
    query = (query + 1) % kQueriesPerFrame;
  }
  // Keeps the sum observable, so the compiler cannot drop the work that produced it.
  benchmark::DoNotOptimize(total);
  state.counters["hits/query"] =
      static_cast<double>(total) / static_cast<double>(state.iterations());
}

void BM_FloorBruteForceDistance(benchmark::State& state) {
  Field field;
  std::vector<int> found;
  // Room for every circle, so push_back never reallocates inside the timed loop.
  found.reserve(kCircles);
  std::size_t query = 0;
  std::size_t total = 0;
  // Circles overlap when their centres are no further apart than the sum of the radii: 1.5 + 0.3 =
  // 1.8, squared 3.24. Comparing squares avoids a root per circle.
  const float reach = (kQueryRadius + kRadius) * (kQueryRadius + kRadius);
  bench::Measured measured(state);
  for (auto _ : state) {
    if (query == 0 && state.range(0) != 0) field.Move();
    found.clear();
    const engine::Vec2 centre = field.queries[query];
    for (int i = 0; i < kCircles; ++i) {
      if ((field.positions[static_cast<std::size_t>(i)] - centre).SquaredLength() <= reach)
        found.push_back(i);
    }
    total += found.size();
    benchmark::DoNotOptimize(found.data());
    query = (query + 1) % kQueriesPerFrame;
  }
  benchmark::DoNotOptimize(total);
  state.counters["hits/query"] =
      static_cast<double>(total) / static_cast<double>(state.iterations());
}

}  // namespace

// The argument becomes a name suffix such as "/1". The pairs in main must spell these names
// exactly, or PrintRatios skips the pair.
BENCHMARK(BM_PhysicsOverlapCircle)->Arg(1)->Arg(0);
BENCHMARK(BM_FloorBruteForceDistance)->Arg(1)->Arg(0);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_PhysicsOverlapCircle/1", "BM_FloorBruteForceDistance/1"},
                               {"BM_PhysicsOverlapCircle/0", "BM_FloorBruteForceDistance/0"}});
}
