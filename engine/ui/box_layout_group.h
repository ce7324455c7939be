#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Children in a row (horizontal) or a column (vertical), `spacing` apart. With
// controlChildSize on an axis the group sets the children's size across the line to fill
// the room (a column's rows take its width); along the line they keep their own sizes.
class BoxLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Children fill the room across the line (heights of a row, widths of a column).
  bool expandAcross() const { return expandAcross_; }
  void SetExpandAcross(bool expand) { expandAcross_ = expand; }

  Vec2 PreferredSize() override;
  void Arrange() override;

 protected:
  explicit BoxLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float spacing_ = 0.0f;
  bool expandAcross_ = false;
};

class HorizontalLayoutGroup : public BoxLayoutGroup {
 public:
  HorizontalLayoutGroup() : BoxLayoutGroup(false) {}
};

class VerticalLayoutGroup : public BoxLayoutGroup {
 public:
  VerticalLayoutGroup() : BoxLayoutGroup(true) {}
};

}  // namespace engine
