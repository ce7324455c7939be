/*
 * Fits the registered canvases to the screen and turns one pointer sample per frame into press,
 * click and drag events. BeginFrame refreshes the size, refits the canvases, then passes the input
 * to ProcessPointer. A press is hit-tested once, and the handlers found from that hit stay in
 * press_, so later moves and the release reach them wherever the pointer has gone. Release ends
 * the press and decides whether it was a click.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// The nearest active, enabled component implementing Handler, from `start` up its parents.
template <class Handler>
Component* FindHandler(GameObject* start) {
  // A null start skips the loop and yields null, so a press on empty space needs no check by the
  // caller.
  for (Transform* t = start != nullptr ? &start->transform() : nullptr; t != nullptr;
       t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (dynamic_cast<Handler*>(component.get()) != nullptr) return component.get();
    }
  }
  return nullptr;
}

// The handler behind a kept handle, if it is still there and awake.
template <class Handler>
Handler* Live(const Ref<Component>& kept) {
  Component* component = kept.get();
  if (component == nullptr || !component->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<Handler*>(component);
}

}  // namespace

void UiSystem::SetScreenSize(Vec2 size) {
  screen_ = size;
  FitCanvases();
}

// Insets larger than the screen give a zero size, never a negative one. On a 1920 wide screen,
// insets of 100 left and 20 right leave x = 100 and width 1800.
Rect UiSystem::safeArea() const {
  return {insets_.left, insets_.bottom, std::max(0.0f, screen_.x - insets_.left - insets_.right),
          std::max(0.0f, screen_.y - insets_.bottom - insets_.top)};
}

void UiSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
    canvases_.push_back(&canvas);
  }
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

void UiSystem::FitCanvases() {
  for (Canvas* canvas : canvases_)
    canvas->Fit(screen_);
}

void UiSystem::BeginFrame(World& world) {
  if (const RenderSystem* render = world.GetSystem<RenderSystem>()) {
    screen_ = {static_cast<float>(render->screenWidth()),
               static_cast<float>(render->screenHeight())};
  }
  // Canvases are refitted before the pointer is processed, so its hit tests use this frame's
  // screen size.
  FitCanvases();
  const Input* input = world.GetSystem<Input>();
  if (input == nullptr) return;
  touchScratch_.clear();
  for (int i = 0; i < input->touchCount(); ++i) {
    const Touch& touch = input->touch(i);
    if (touch.phase != TouchPhase::Ended) touchScratch_.push_back(touch.position);
  }
  ProcessPointer(
      {input->pointerPosition(), input->pointerDown(), input->pointerHeld(), input->pointerUp()},
      touchScratch_);
}

void UiSystem::Shutdown(World&) {
  canvases_.clear();
  press_ = {};
}

GameObject* UiSystem::Raycast(Vec2 screen) const {
  // Sorts a copy, topmost first, so the first hit wins and canvases_ keeps its registration order.
  order_.assign(canvases_.begin(), canvases_.end());
  std::sort(order_.begin(), order_.end(),
            [](const Canvas* a, const Canvas* b) { return Drawable::DrawnOver(*a, *b); });
  for (const Canvas* canvas : order_) {
    if (GameObject* hit = canvas->Raycast(screen)) return hit;
  }
  return nullptr;
}

bool UiSystem::IsPointerOverUi() const {
  if (havePointer_ && IsOverUi(pointer_)) return true;
  return std::any_of(touches_.begin(), touches_.end(),
                     [this](Vec2 touch) { return IsOverUi(touch); });
}

PointerEvent UiSystem::MakeEvent(Vec2 position, GameObject* hit) const {
  PointerEvent event;
  event.position = position;
  event.delta = position - previousPointer_;
  event.pressPosition = press_.pressPosition;
  event.hit = hit;
  event.pressed = press_.pressed;
  event.dragging = press_.dragging;
  return event;
}

void UiSystem::ProcessPointer(const PointerSample& sample, std::span<const Vec2> touches) {
  touches_.assign(touches.begin(), touches.end());
  // The first sample counts as its own predecessor, so its delta is zero instead of a jump from
  // the origin.
  previousPointer_ = havePointer_ ? pointer_ : sample.position;
  pointer_ = sample.position;
  havePointer_ = true;

  if (sample.down) {
    // A press that never saw its release (a lost touch) ends before the new one starts.
    if (press_.active) Release(previousPointer_);
    // Tested after the old press has ended, because its handlers may have changed what lies under
    // the pointer.
    GameObject* hit = Raycast(sample.position);
    press_ = {};
    press_.active = true;
    press_.eligibleForClick = true;
    press_.pressPosition = sample.position;
    press_.pressed = hit;
    // Each kind of handler is searched for separately: a button inside a scrolling list can take
    // the click while the list takes the drag.
    press_.down = FindHandler<PointerDownHandler>(hit);
    press_.up = FindHandler<PointerUpHandler>(hit);
    press_.click = FindHandler<PointerClickHandler>(hit);
    press_.drag = FindHandler<DragHandler>(hit);
    PointerEvent event = MakeEvent(sample.position, hit);
    if (auto* handler = Live<PointerDownHandler>(press_.down)) handler->OnPointerDown(event);
    if (auto* handler = Live<DragHandler>(press_.drag)) handler->InitializePotentialDrag(event);
  }

  // The release frame counts as movement too, so a swipe that travels and lifts within one frame
  // becomes a drag, not a click.
  if (press_.active && (sample.held || sample.up)) {
    // The comparison is strict: at a threshold of 10, a move of (6, 8) is exactly 10 and can still
    // click. Once dragging, moving back does not restore the click, even when nothing handles the
    // drag.
    if (!press_.dragging && Distance(sample.position, press_.pressPosition) > dragThreshold_) {
      press_.dragging = true;
      press_.eligibleForClick = false;
      if (auto* handler = Live<DragHandler>(press_.drag)) {
        PointerEvent event = MakeEvent(sample.position, nullptr);
        handler->OnBeginDrag(event);
      }
    }
    if (press_.dragging && sample.position != previousPointer_) {
      if (auto* handler = Live<DragHandler>(press_.drag)) {
        PointerEvent event = MakeEvent(sample.position, nullptr);
        handler->OnDrag(event);
      }
    }
  }

  if (sample.up && press_.active) Release(sample.position);
}

void UiSystem::Release(Vec2 position) {
  // Copied out first: a handler may start a new press state by opening or closing things.
  const Press press = press_;
  // Cleared before any handler runs, so dragging() is already false inside them. The event is
  // therefore filled from the copy, as MakeEvent would read the emptied press_.
  press_ = {};
  GameObject* hit = Raycast(position);
  PointerEvent event;
  event.position = position;
  event.delta = position - previousPointer_;
  event.pressPosition = press.pressPosition;
  event.hit = hit;
  event.pressed = press.pressed;
  event.dragging = press.dragging;
  if (auto* handler = Live<PointerUpHandler>(press.up)) handler->OnPointerUp(event);
  // Pressing and releasing on different children of one button still clicks, since both lead up to
  // the same handler. The search runs after OnPointerUp, so a handler disabled there gets no
  // click.
  if (press.eligibleForClick && press.click &&
      FindHandler<PointerClickHandler>(hit) == press.click.get()) {
    if (auto* handler = Live<PointerClickHandler>(press.click)) handler->OnPointerClick(event);
  }
  if (press.dragging) {
    if (auto* handler = Live<DragHandler>(press.drag)) handler->OnEndDrag(event);
  }
}

}  // namespace engine
