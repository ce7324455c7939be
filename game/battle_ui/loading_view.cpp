#include "game/battle_ui/loading_view.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/battle/game_manager.h"

namespace game {

void LoadingView::InitView() {
  value_ = 0.0f;
  finished_ = false;
  tapped_ = false;
  gameObject().SetActive(true);
  if (engine::GameObject* group = slideParent.get()) group->SetActive(true);
  if (engine::GameObject* group = tapToStartParent.get()) group->SetActive(false);
  if (engine::UiImage* bar = slider.get()) bar->SetFillAmount(0.0f);
}

void LoadingView::UpdateLoading(float value) {
  value_ = value;
  if (engine::UiImage* bar = slider.get()) bar->SetFillAmount(value);
}

void LoadingView::FinishLoading() {
  finished_ = true;
  if (engine::GameObject* group = slideParent.get()) group->SetActive(false);
  if (engine::GameObject* group = tapToStartParent.get()) group->SetActive(true);
}

bool LoadingView::shown() const {
  return gameObject().activeSelf();
}

void LoadingView::OnTapToStart() {
  if (!finished_ || tapped_) return;
  tapped_ = true;
  gameObject().SetActive(false);
  if (GameManager* battle = GameManager::Instance(world())) battle->CloseLoading();
}

void LoadingView::Update() {
  const engine::Input* input = world().GetSystem<engine::Input>();
  if (finished_ && input != nullptr && input->pointerDown()) OnTapToStart();
}

}  // namespace game
