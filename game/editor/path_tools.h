#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace engine {
class Input;
}

namespace game {

class LevelDesignCameraController;
class MapEditor;
class PathPointBuilder;
class PathPointManager;

// What a tap on the map does while a path tool is on.
enum class PathToolMode : std::uint8_t {
  Off,
  // A tap adds a point to the current path; a press on a point drags it.
  Points,
  // A tap puts the current path's start marker there.
  Start,
};

// The designer's hands on the enemy paths: new path, points added by tapping and moved by
// dragging, the last point removed, the start marker placed. The current path is the newest
// one, or the one whose point was last pressed.
class PathTools : public engine::Component {
 public:
  // A press this close to a point (world units) takes that point: its drawn circle's radius.
  static constexpr float kGrabRadius = 0.3f;

  // Scene data.
  engine::Ref<PathPointManager> pathPointManager;
  engine::Ref<LevelDesignCameraController> cameraController;
  engine::Ref<MapEditor> mapEditor;
  engine::Ref<engine::Button> newPathButton;
  engine::Ref<engine::Button> pointsButton;
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Button> removeButton;
  // Tinted while their tool is on.
  engine::Ref<engine::UiImage> pointsImage;
  engine::Ref<engine::UiImage> startImage;
  engine::Ref<engine::Label> statusText;
  engine::Color onColor{0.55f, 0.85f, 0.55f, 1.0f};

  PathToolMode mode() const { return mode_; }
  bool active() const { return mode_ != PathToolMode::Off; }
  // Turning a tool on closes the tile selection and the palette.
  void SetMode(PathToolMode mode);
  PathPointBuilder* current() const;

  void OnNewPathClick();
  void OnPointsClick();
  void OnStartClick();
  // Removes the current path's last point; a path without points goes itself.
  void OnRemoveClick();

 protected:
  void Start() override;
  void Update() override;

 private:
  PathPointBuilder& CurrentOrNew();
  void Press(const engine::Input& input, engine::Vec2 pointer);
  void Tap(engine::Vec2 world);
  void RefreshStatus();

  PathToolMode mode_ = PathToolMode::Off;
  engine::Ref<PathPointBuilder> current_;
  engine::Ref<engine::GameObject> grabbed_;
  bool pressed_ = false;
  engine::Vec2 pressPoint_;
};

}  // namespace game
