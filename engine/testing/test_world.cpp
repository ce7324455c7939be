/*
 * Steps the world until one of its own clocks reaches a target, and finds objects by walking down
 * from the roots.
 */
#include "engine/testing/test_world.h"

namespace engine::testing {

void TestWorld::LoadScene(std::string name, SceneBuilder builder) {
  scenes().Register(name, std::move(builder));
  LoadSceneNow(name);
}

bool TestWorld::StepFixed(int steps) {
  if (time().timeScale() <= 0.0f) return false;
  const std::uint64_t target = time().fixedStepCount() + static_cast<std::uint64_t>(steps);
  // Frames exactly one fixed step long in game time, so no step is split across frames.
  const double frame = Time::kFixedDeltaTime / time().timeScale();
  // At time scale 0.5 each frame lasts two fixed steps of real time.
  while (time().fixedStepCount() < target)
    Step(frame);
  return true;
}

void TestWorld::AdvanceRealTime(double seconds) {
  // The small margin absorbs rounding in the summed frame times, which could otherwise cost an
  // extra frame.
  const double end = time().unscaledTime() + seconds - 1e-9;
  while (time().unscaledTime() < end)
    Step(frameDelta());
}

GameObject* TestWorld::FindPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (GameObject* root : roots()) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // Roots may share a name, so a failed look-up moves on to the next one.
    if (Transform* child = root->transform().Find(path.substr(slash + 1))) {
      return &child->gameObject();
    }
  }
  return nullptr;
}

}  // namespace engine::testing
