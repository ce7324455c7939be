#include "game/editor/path_tools.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/battle_ui/bind_click.h"
#include "game/editor/editor_message.h"
#include "game/editor/level_design_camera_controller.h"
#include "game/editor/map_editor.h"
#include "game/editor/path_point_builder.h"
#include "game/editor/path_point_manager.h"

namespace game {

void PathTools::Start() {
  BindClick(newPathButton, *this, &PathTools::OnNewPathClick);
  BindClick(pointsButton, *this, &PathTools::OnPointsClick);
  BindClick(startButton, *this, &PathTools::OnStartClick);
  BindClick(removeButton, *this, &PathTools::OnRemoveClick);
  SetMode(mode_);
}

PathPointBuilder* PathTools::current() const {
  if (PathPointBuilder* path = current_.get()) return path;
  const PathPointManager* paths = pathPointManager.get();
  if (paths == nullptr) return nullptr;
  const std::vector<PathPointBuilder*> all = paths->GetPathBuilders();
  return all.empty() ? nullptr : all.back();
}

PathPointBuilder& PathTools::CurrentOrNew() {
  if (PathPointBuilder* path = current()) return *path;
  PathPointBuilder& path = pathPointManager->AddNewPath();
  current_ = &path;
  return path;
}

void PathTools::SetMode(PathToolMode mode) {
  mode_ = mode;
  if (mode_ != PathToolMode::Off) {
    if (MapEditor* editor = mapEditor.get()) {
      editor->DeselectTile();
      editor->ShowObjectMapButtons(false);
    }
  }
  auto tint = [this](const engine::Ref<engine::UiImage>& image, PathToolMode owner) {
    if (engine::UiImage* target = image.get()) {
      target->SetColor(mode_ == owner ? onColor : engine::Color::White());
    }
  };
  tint(pointsImage, PathToolMode::Points);
  tint(startImage, PathToolMode::Start);
  RefreshStatus();
}

void PathTools::OnNewPathClick() {
  if (!pathPointManager) return;
  current_ = &pathPointManager->AddNewPath();
  SetMode(PathToolMode::Points);
}

void PathTools::OnPointsClick() {
  SetMode(mode_ == PathToolMode::Points ? PathToolMode::Off : PathToolMode::Points);
}

void PathTools::OnStartClick() {
  SetMode(mode_ == PathToolMode::Start ? PathToolMode::Off : PathToolMode::Start);
}

void PathTools::OnRemoveClick() {
  PathPointBuilder* path = current();
  if (path == nullptr) return;
  if (!path->RemoveLastPoint()) {
    pathPointManager->RemovePath(*path);
    current_ = nullptr;
  }
  RefreshStatus();
}

void PathTools::Update() {
  const engine::Input* input = world().GetSystem<engine::Input>();
  const engine::Camera* camera = engine::Camera::main(world());
  if (input == nullptr || camera == nullptr || !pathPointManager) return;
  // Paths also change by loading a map and by other tools: the line always tells the truth.
  RefreshStatus();
  const engine::Vec2 pointer = camera->ScreenToWorld(input->pointerPosition());
  // A quick click, or even a quick drag, brings its press and its release in the same frame:
  // the press counts where it went down, the release where it ended.
  if (input->pointerDown()) {
    Press(*input, camera->ScreenToWorld(input->pointerPressPosition()));
  }
  if (input->pointerHeld() || input->pointerUp()) {
    if (engine::GameObject* point = grabbed_.get()) {
      point->transform().SetPosition({pointer.x, pointer.y, 0.0f});
    }
  }
  if (input->pointerUp()) {
    const bool wasTap = pressed_ && !grabbed_;
    pressed_ = false;
    grabbed_ = nullptr;
    // A press that went further is a drag of the camera, not a tap.
    const LevelDesignCameraController* controller = cameraController.get();
    const float reach = controller == nullptr ? kGrabRadius : controller->dragThreshold;
    if (wasTap && engine::Distance(pointer, pressPoint_) <= reach) Tap(pointer);
  }
}

void PathTools::Press(const engine::Input& input, engine::Vec2 pointer) {
  pressed_ = false;
  grabbed_ = nullptr;
  const engine::UiSystem* ui = world().GetSystem<engine::UiSystem>();
  if (!active() || (ui != nullptr && ui->IsOverUi(input.pointerPressPosition()))) return;
  pressed_ = true;
  pressPoint_ = pointer;
  if (mode_ != PathToolMode::Points) return;
  // The nearest point within reach, of any path: pressing it makes its path the current one.
  float best = kGrabRadius;
  for (PathPointBuilder* path : pathPointManager->GetPathBuilders()) {
    path->UpdatePathPoints();
    for (const engine::Ref<engine::GameObject>& point : path->pathPoints) {
      engine::GameObject* object = point.get();
      if (object == nullptr) continue;
      const float distance = engine::Distance(object->transform().position().xy(), pointer);
      if (distance <= best) {
        best = distance;
        grabbed_ = object;
        current_ = path;
      }
    }
  }
  // A press released in the same frame drags nothing, so there is nothing to take from the
  // camera (whose next press must not find it taken).
  if (!grabbed_ || input.pointerUp()) return;
  if (LevelDesignCameraController* controller = cameraController.get()) controller->SuspendDrag();
}

void PathTools::Tap(engine::Vec2 world) {
  PathPointBuilder& path = CurrentOrNew();
  if (mode_ == PathToolMode::Points) {
    path.AddPoint(world);
  } else if (mode_ == PathToolMode::Start) {
    path.SetStart(world);
  }
  RefreshStatus();
}

void PathTools::RefreshStatus() {
  engine::Label* label = statusText.get();
  if (label == nullptr) return;
  const PathPointBuilder* path = current();
  if (path == nullptr) {
    label->SetText(DescribeMessage(world(), {editor_text::kPathNone, {}}));
    return;
  }
  label->SetText(DescribeMessage(
      world(), {path->hasStart() ? editor_text::kPathStatus : editor_text::kPathStatusNoStart,
                {path->gameObject().name(), std::to_string(path->transform().childCount())}}));
}

}  // namespace game
