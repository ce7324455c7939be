#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "game/tutorial/tutorial_data.h"

// The overlay's arithmetic, kept apart from the scene so that it can be checked alone: where
// the four mask panels are anchored, the hole a target leaves in them, where the guide stands
// and how wide the bubble may grow. Lengths are the overlay canvas's units.
namespace game::tutorial {

// Anchor min and max of one mask panel inside the canvas (0..1 each way).
struct PanelAnchors {
  engine::Vec2 min;
  engine::Vec2 max;
  bool operator==(const PanelAnchors&) const = default;
};

struct MaskAnchors {
  PanelAnchors top, bottom, left, right;
  bool operator==(const MaskAnchors&) const = default;
};

// Edges of a hole in the canvas's local space.
struct Hole {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
};

// The whole canvas covered: `top` spans it, the others are collapsed at the bottom-left.
MaskAnchors ResetMaskAnchors();

// The four panels around `hole` grown by `padding`; `canvasMin` and `canvasSize` are the
// canvas's rectangle in the same local space. Each edge is clamped to the canvas.
MaskAnchors CutMaskAnchors(const Hole& hole, engine::Vec2 canvasMin, engine::Vec2 canvasSize,
                           float padding);

// The canvas-local box around the corners of a map object projected to the screen (x, y, and
// the depth in front of the camera), each turned into canvas space by `toLocal`. Corners behind
// the camera are skipped; none in front gives nothing.
template <class ToLocal>
std::optional<Hole> HoleAround(std::span<const engine::Vec3> screenCorners, ToLocal&& toLocal) {
  std::optional<Hole> hole;
  for (const engine::Vec3& corner : screenCorners) {
    if (corner.z < 0.0f) continue;
    const engine::Vec2 p = toLocal(engine::Vec2{corner.x, corner.y});
    if (!hole) {
      hole = Hole{p.x, p.x, p.y, p.y};
      continue;
    }
    hole->left = std::min(hole->left, p.x);
    hole->right = std::max(hole->right, p.x);
    hole->bottom = std::min(hole->bottom, p.y);
    hole->top = std::max(hole->top, p.y);
  }
  return hole;
}

// The battle tutorial has a middle spot; the home tutorial has not, and faces +1 only at Left.
enum class GuideRules : std::uint8_t { Battle, Home };

struct GuideSpot {
  // From the canvas's left edge.
  float x = 0.0f;
  // The guide's horizontal scale: +1 as drawn, -1 mirrored.
  float facing = 1.0f;
  bool operator==(const GuideSpot&) const = default;
};

// Share of the canvas width between an edge and the guide's side spot.
inline constexpr float kGuideEdgeShare = 0.15f;

GuideSpot GuideSpotFor(VuzuvPosition position, float canvasWidth, GuideRules rules);

// The bubble's width cap of a battle step: small for the steps in `smallSteps`.
inline constexpr float kBubbleCap = 600.0f;
inline constexpr float kSmallBubbleCap = 400.0f;
float BubbleCap(int step, std::span<const int> smallSteps);

// The bubble keeps its natural width up to the cap.
inline float BubbleWidth(float natural, float cap) {
  return natural > cap ? cap : natural;
}

}  // namespace game::tutorial
