#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

// Sits on the in-game debug console and switches it off in release builds: at creation, when
// the build is not a debug build, it deactivates its own object, so the console never shows
// and never listens. In a debug build it leaves the console as the scene has it.
class DisableDebugConsoleInRelease : public engine::Component {
 public:
#ifdef NDEBUG
  static constexpr bool kDebugBuild = false;
#else
  static constexpr bool kDebugBuild = true;
#endif

  // `debugBuild` is this build's kind; tests pass either.
  explicit DisableDebugConsoleInRelease(bool debugBuild = kDebugBuild) : debugBuild_(debugBuild) {}

 protected:
  void Awake() override {
    if (!debugBuild_) gameObject().SetActive(false);
  }

 private:
  bool debugBuild_;
};

}  // namespace game
