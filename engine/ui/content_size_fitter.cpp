/*
 * Sizes an object's rectangle to its content on the chosen axes, asking a layout group first and a
 * label only when there is no group.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::Apply() {
  if (horizontal_ == Fit::Unconstrained && vertical_ == Fit::Unconstrained) return;
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  Vec2 size = rect->size();
  // Starting from the current size leaves an object with neither source unchanged.
  Vec2 preferred = size;
  if (auto* group = gameObject().GetComponent<LayoutGroup>()) {
    preferred = group->PreferredSize();
  } else if (auto* label = gameObject().GetComponent<Label>()) {
    // A width that will be kept is passed to the label; one about to be replaced goes in as 0.
    preferred = label->PreferredSize(horizontal_ == Fit::Unconstrained ? size.x : 0.0f);
  }
  if (horizontal_ == Fit::PreferredSize) size.x = preferred.x;
  if (vertical_ == Fit::PreferredSize) size.y = preferred.y;
  rect->SetSize(size);
}

}  // namespace engine
