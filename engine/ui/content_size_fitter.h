#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

// Sizes its object's rectangle to what its content prefers, per axis: the layout group's
// children (padding included) or the label's text (wrapped at the current width when only
// the height is fitted). Runs in its LateUpdate and in LayoutRebuilder's immediate rebuild.
class ContentSizeFitter : public Component {
 public:
  enum class Fit : std::uint8_t { Unconstrained, PreferredSize };

  Fit horizontalFit() const { return horizontal_; }
  void SetHorizontalFit(Fit fit) { horizontal_ = fit; }
  Fit verticalFit() const { return vertical_; }
  void SetVerticalFit(Fit fit) { vertical_ = fit; }

  // Sizes the rectangle now.
  void Apply();

 protected:
  void LateUpdate() override { Apply(); }

 private:
  Fit horizontal_ = Fit::Unconstrained;
  Fit vertical_ = Fit::Unconstrained;
};

}  // namespace engine
