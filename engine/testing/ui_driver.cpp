/*
 * Turns screen points, elements or paths into pointer input for a test world and steps that world
 * one frame per pointer event. Element and path taps are reduced to a screen point and end in the
 * same press and release as a plain tap. The held state lasts between calls, so a drag is Down,
 * some Moves, then Up.
 */
#include "engine/testing/ui_driver.h"

#include "engine/input/input.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

void UiDriver::Send(Vec2 screen, bool down, bool held, bool up) {
  // Through the input module when there is one, so the frame sees what a player's finger does.
  if (Input* input = world_->GetSystem<Input>()) {
    // The input module gets the event alone; held is passed on just by the direct route below.
    if (down) {
      input->PointerPressed(screen);
    } else if (up) {
      input->PointerReleased(screen);
    } else {
      input->PointerMoved(screen);
    }
  } else if (UiSystem* ui = world_->GetSystem<UiSystem>()) {
    ui->ProcessPointer({screen, down, held, up});
  }
  world_->StepFrames(1);
}

void UiDriver::Down(Vec2 screen) {
  held_ = true;
  Send(screen, true, true, false);
}

void UiDriver::Move(Vec2 screen) {
  Send(screen, false, held_, false);
}

void UiDriver::Up(Vec2 screen) {
  held_ = false;
  Send(screen, false, false, true);
}

void UiDriver::Tap(Vec2 screen) {
  Down(screen);
  Up(screen);
}

Vec2 UiDriver::CentreOf(GameObject& element) {
  const auto* rect = element.GetComponent<RectTransform>();
  if (rect == nullptr) return {};
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 must be diagonal opposites for this: (10, 20) and (110, 60) average to (60,
  // 40).
  return (corners[0] + corners[2]) * 0.5f;
}

bool UiDriver::Tap(GameObject& element) {
  if (element.GetComponent<RectTransform>() == nullptr || !world_->GetSystem<UiSystem>()) {
    return false;
  }
  Tap(CentreOf(element));
  return true;
}

bool UiDriver::Tap(std::string_view path) {
  GameObject* element = world_->FindPath(path);
  return element != nullptr && Tap(*element);
}

}  // namespace engine::testing
