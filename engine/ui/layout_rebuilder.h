#pragma once

namespace engine {

class RectTransform;

// Lays out a branch of the interface now instead of at the end of the frame.
class LayoutRebuilder {
 public:
  // Sizes every content-size fitter below and at `root` from the leaves up, then arranges every
  // layout group from the root down, so nested lists settle in one call. Inactive branches are
  // skipped.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
