#pragma once

namespace engine {

class World;

// An engine module that joins the frame: input, physics presses and rendering plug in here.
// Hooks run in the order the modules were added.
class System {
 public:
  virtual ~System() = default;
  // Start of the frame, before any component callback: read input, dispatch presses.
  virtual void BeginFrame(World&) {}
  // After the after-frame calls: draw.
  virtual void Render(World&) {}
  // The world is about to destroy every object (quit or world teardown).
  virtual void Shutdown(World&) {}
};

}  // namespace engine
