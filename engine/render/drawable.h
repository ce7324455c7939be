#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/render_types.h"

namespace engine {

class DrawList;

// Base of everything the render system draws: sprites, lines, world-space text, interface
// elements. While enabled on an active object it is registered with the world's render
// system, which calls Submit once per drawn frame. Draw order: overlay after world, then
// sorting layer, then sorting order, then creation order.
class Drawable : public Component {
 public:
  int sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  RenderSpace space() const { return space_; }
  void SetSpace(RenderSpace space) { space_ = space; }
  // Rises with every drawable made in this process, so it orders by creation.
  std::uint64_t creationIndex() const { return creationIndex_; }
  SortKey sortKey() const { return {sortingLayer_, sortingOrder_, creationIndex_}; }
  // True when a is drawn over b (later in the draw order).
  static bool DrawnOver(const Drawable& a, const Drawable& b);

  // Adds this frame's geometry to the list (positions in this drawable's space).
  virtual void Submit(DrawList& list) = 0;

 protected:
  Drawable();
  // Subclasses that override these must call them: they keep the registration.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;

  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  RenderSpace space_ = RenderSpace::World;
  std::uint64_t creationIndex_;
  std::size_t slot_ = 0;  // index in the render system's list while registered
  bool registered_ = false;
};

}  // namespace engine
