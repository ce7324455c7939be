/*
 * Finds the anchored position that takes a popup panel off the screen, by measuring the outermost
 * canvas in world units and converting the distance into the panel's own units.
 */
#include "game/battle_ui/popup_slide.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace game {

engine::Vec2 ScreenSizeAbove(const engine::Transform& element) {
  const engine::Canvas* canvas = nullptr;
  for (const engine::Transform* t = &element; t != nullptr; t = t->parent()) {
    // No early exit: each canvas higher up replaces the last, so the outermost wins.
    if (const auto* found = t->gameObject().GetComponent<engine::Canvas>()) canvas = found;
  }
  if (canvas == nullptr) return engine::Canvas::kReferenceResolution;
  const engine::Rect bounds = canvas->rectTransform().WorldBounds();
  return {bounds.width, bounds.height};
}

engine::Vec2 BelowScreen(const engine::RectTransform& panel, engine::Vec2 rest) {
  const engine::Transform* parent = panel.transform().parent();
  const float pixelsPerUnit = parent != nullptr ? parent->lossyScale().y : 1.0f;
  // A zero scale would divide by zero below; the panel keeps its place instead.
  if (pixelsPerUnit <= 0.0f) return rest;
  const float screenHeight = ScreenSizeAbove(panel.transform()).y;
  // Where the panel stands at rest, wherever its slide has taken it now.
  const float restY =
      panel.transform().position().y + (rest.y - panel.anchoredPosition().y) * pixelsPerUnit;
  // With scale 0.5, rest.y 100, restY 300 and height 1080: 100 + (-1080 - 300) / 0.5 = -2660.
  return {rest.x, rest.y + (-screenHeight - restY) / pixelsPerUnit};
}

}  // namespace game
