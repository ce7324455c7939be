/*
 * Plain arithmetic with no scene access, so each result depends on the arguments alone. The mask
 * functions give four panels as canvas fractions, which the overlay sets as anchors; the guide
 * function gives a canvas x and a facing; the last one picks between two width caps.
 */
#include "game/tutorial/tutorial_geometry.h"

#include <algorithm>
#include <cmath>

namespace game::tutorial {

MaskAnchors ResetMaskAnchors() {
  const PanelAnchors collapsed{{0.0f, 0.0f}, {0.0f, 0.0f}};
  return {{{0.0f, 0.0f}, {1.0f, 1.0f}}, collapsed, collapsed, collapsed};
}

MaskAnchors CutMaskAnchors(const Hole& hole, engine::Vec2 canvasMin, engine::Vec2 canvasSize,
                           float padding) {
  // On a canvas that starts at -400 and is 800 wide, x = 0 gives 0.5. An empty canvas gives 0
  // instead of dividing by zero.
  auto nx = [&](float x) {
    return canvasSize.x > 0.0f ? std::clamp((x - canvasMin.x) / canvasSize.x, 0.0f, 1.0f) : 0.0f;
  };
  auto ny = [&](float y) {
    return canvasSize.y > 0.0f ? std::clamp((y - canvasMin.y) / canvasSize.y, 0.0f, 1.0f) : 0.0f;
  };
  const float left = nx(hole.left - padding);
  const float right = nx(hole.right + padding);
  const float bottom = ny(hole.bottom - padding);
  const float top = ny(hole.top + padding);
  // Top and bottom take the full width and the side panels only the band between them, so no area
  // is darkened twice.
  return {{{0.0f, top}, {1.0f, 1.0f}},
          {{0.0f, 0.0f}, {1.0f, bottom}},
          {{0.0f, bottom}, {left, top}},
          {{right, bottom}, {1.0f, top}}};
}

GuideSpot GuideSpotFor(VuzuvPosition position, float canvasWidth, GuideRules rules) {
  const float side = canvasWidth * kGuideEdgeShare;
  if (rules == GuideRules::Home) {
    // No middle spot at home: Center stands at the left spot, mirrored like Right.
    const float x = position == VuzuvPosition::Right ? canvasWidth - side : side;
    return {x, position == VuzuvPosition::Left ? 1.0f : -1.0f};
  }
  switch (position) {
    case VuzuvPosition::Center:
      return {std::floor(canvasWidth / 2.0f), 1.0f};
    case VuzuvPosition::Right:
      return {canvasWidth - side, -1.0f};
    default:
      return {side, 1.0f};
  }
}

float BubbleCap(int step, std::span<const int> smallSteps) {
  return std::find(smallSteps.begin(), smallSteps.end(), step) != smallSteps.end() ? kSmallBubbleCap
                                                                                   : kBubbleCap;
}

}  // namespace game::tutorial
