/*
 * Computes easing curves as pure functions of progress, with the end points handled before a curve
 * is chosen.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// The customary overshoot of the back eases (about 10 %).
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of equal curvature, joined where they reach 1. Since n is d squared, the first
// gets there at t = 1/d; the later ones dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are exact whatever the curve: the OutElastic formula alone would give about 1.0005 at
  // t = 1.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    // The result leaves [0, 1]: at t = 0.42 it is about -0.1, so callers must accept extrapolated
    // values.
    case Ease::InBack:
      return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so a larger constant is needed to keep the overshoot
      // near 0.1.
      constexpr float c = kBackOvershoot * 1.525f;
      return t < 0.5f
                 ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                 : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) /
                       2.0f;
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) +
             1.0f;
  }
  return t;
}

}  // namespace engine
