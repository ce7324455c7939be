#pragma once

#include <cstdint>

namespace engine {

class RenderSystem;
class World;

// Runs a world in the render system's window: each frame pumps the window's events into the
// world's Input system (if it has one), steps the world by the real time since the last frame,
// and the render system draws and presents (at the display's rate, through vsync or, without
// it, a wait). Closing the window ends the run. The platform's background and foreground
// signals (a phone's pause and resume, the window minimised and restored) are raised on the
// world's AppLifecycle.
class WindowedRunner {
 public:
  // `render` must be a windowed render system added to `world`.
  WindowedRunner(World& world, RenderSystem& render);

  // One frame; false once the window is closed or the world asked to quit (nothing is run then).
  bool RunFrame();
  bool closed() const { return closed_; }
  std::uint64_t framesRun() const { return frames_; }

 private:
  void PumpEvents();

  World* world_;
  RenderSystem* render_;
  std::uint64_t lastCounter_ = 0;
  double minimumFrameSeconds_ = 0.0;
  std::uint64_t frames_ = 0;
  bool closed_ = false;
};

}  // namespace engine
