#include "game/battle_ui/next_wave_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/battle/battle_context.h"
#include "game/battle/game_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/marker_spot.h"

namespace game {

void NextWaveView::InitView() {
  engine::GameObject& self = gameObject();
  rectTransform_ = self.GetComponent<engine::RectTransform>();
  canvasRect_ = nullptr;
  for (engine::Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) {
      canvasRect_ = &canvas->rectTransform();
      break;
    }
  }
  cam_ = engine::Camera::main(world());
  if (engine::RectTransform* rect = rectTransform_.get()) {
    const engine::Vec3 scale = transform().lossyScale();
    halfWidth_ = rect->size().x * scale.x * 0.5f;
    halfHeight_ = rect->size().y * scale.y * 0.5f;
  }
  BindClick(waveStartButton, *this, &NextWaveView::OnWaveStartClick);
}

void NextWaveView::SetPosition(engine::Vec2 position, engine::Vec2 zeroPointPosition) {
  position_ = position;
  zeroPointPosition_ = zeroPointPosition;
  UpdateArrow();
}

void NextWaveView::Show(float time) {
  gameObject().SetActive(true);
  isShow_ = true;
  BattleContext* battle = BattleContext::Instance(world());
  const bool firstWave =
      battle == nullptr || !battle->waveManager || battle->waveManager->CurrentWaveIndex() == 0;
  isProgress_ = !firstWave;
  totalTime_ = time;
  remainingTime_ = time;
  ShowProgress();
  UpdateArrow();
}

void NextWaveView::Hide() {
  isShow_ = false;
  isProgress_ = false;
  ShowProgress();
  gameObject().SetActive(false);
}

bool NextWaveView::shown() const {
  return isShow_ && gameObject().activeSelf();
}

namespace {

// The tap that closes the loading screen is not also a tap on the marker behind it, and a
// countdown that ran out behind the loading screen waits for it to close.
bool LoadingOpen(const engine::World& world) {
  const GameManager* manager = GameManager::Instance(world);
  return manager != nullptr && manager->loadingOpen();
}

}  // namespace

void NextWaveView::OnWaveStartClick() {
  if (!shown() || LoadingOpen(world())) return;
  if (BattleContext* battle = BattleContext::Instance(world())) battle->StartRunWave();
}

void NextWaveView::UpdateArrow() {
  engine::Camera* eye = cam_.get();
  if (eye == nullptr) {
    // The camera of InitView may have gone with a scene change; take the current one.
    cam_ = engine::Camera::main(world());
    eye = cam_.get();
  }
  if (eye == nullptr || !canvasRect_) return;
  const engine::Vec3 entrance = eye->WorldToScreenPoint({position_.x, position_.y, 0.0f});
  const engine::Vec2 screen{static_cast<float>(eye->pixelWidth()),
                            static_cast<float>(eye->pixelHeight())};
  const MarkerSpot spot =
      PlaceMarkerOnScreen(entrance.xy(), entrance.z < 0.0f, screen, {halfWidth_, halfHeight_});
  onEdge_ = spot.onEdge;
  // The overlay canvas's world space is screen pixels, so the spot is the marker's position.
  transform().SetPosition({spot.position.x, spot.position.y, 0.0f});

  engine::RectTransform* pointer = arrow.get();
  if (pointer == nullptr) return;
  const engine::Vec2 target = eye->WorldToScreen(onEdge_ ? position_ : zeroPointPosition_);
  if (const std::optional<ArrowPose> pose = TurnArrow(target - spot.position)) {
    pointer->transform().SetLocalRotation(pose->degrees);
    pointer->transform().SetLocalPosition({pose->offset.x, pose->offset.y, 0.0f});
  }
}

void NextWaveView::ShowProgress() {
  if (engine::UiImage* ring = progress.get()) {
    ring->gameObject().SetActive(isProgress_);
    if (totalTime_ > 0.0f) ring->SetFillAmount(1.0f - remainingTime_ / totalTime_);
  }
  if (engine::GameObject* group = countdown.get()) group->SetActive(isProgress_);
  if (engine::Label* label = countdownText.get(); label != nullptr && isProgress_) {
    label->SetText(fmt::format("{}", static_cast<int>(std::ceil(remainingTime_))));
  }
}

void NextWaveView::UpdateProgress() {
  if (!isProgress_) return;
  // The test comes before the count, so the wave starts on the frame after it reaches zero.
  if (remainingTime_ <= 0.0f) {
    if (LoadingOpen(world())) return;
    isProgress_ = false;
    OnWaveStartClick();
    return;
  }
  remainingTime_ -= world().time().deltaTime();
  ShowProgress();
}

void NextWaveView::Update() {
  if (!isShow_) return;
  UpdateArrow();
  UpdateProgress();
}

}  // namespace game
