#pragma once

#include "engine/core/component.h"

namespace engine {

// Settings for a whole branch of the interface: its alpha multiplies the alpha of every
// graphic below; with interactable off no selectable below takes input; with blocksInput off
// nothing below catches the pointer (presses fall through to what lies beneath). Groups nest
// by multiplying (alpha) and combining (the flags) unless one ignores its parents.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksInput() const { return blocksInput_; }
  void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksInput_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
