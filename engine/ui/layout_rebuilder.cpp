#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Sizes come from the children, so fit the leaves first; a group fitted to its children
// needs them arranged (a grid's rows depend on its width) before it can say its size.
void FitUp(Transform& branch) {
  GameObject& object = branch.gameObject();
  if (!object.activeInHierarchy()) return;
  for (Transform* child : branch.children())
    FitUp(*child);
  auto* fitter = object.GetComponent<ContentSizeFitter>();
  if (fitter != nullptr && fitter->enabled()) fitter->Apply();
}

// Positions flow from the parents: arrange a group, then what its children hold.
void ArrangeDown(Transform& branch) {
  GameObject& object = branch.gameObject();
  if (!object.activeInHierarchy()) return;
  auto* group = object.GetComponent<LayoutGroup>();
  if (group != nullptr && group->enabled()) group->Arrange();
  for (Transform* child : branch.children())
    ArrangeDown(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  FitUp(root.transform());
  ArrangeDown(root.transform());
  // Children a group stretched may have re-wrapped text; settle sizes once more.
  FitUp(root.transform());
  ArrangeDown(root.transform());
}

}  // namespace engine
