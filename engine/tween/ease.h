#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// Maps linear progress t in [0, 1] to eased progress; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

}  // namespace engine
