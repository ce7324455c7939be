#pragma once

#include <cstdint>

#include "engine/ui/layout_group.h"

namespace engine {

// Children in cells of one size, filling rows left to right from the top (a row holds as
// many cells as fit the width, or a fixed number of columns), `spacing` between cells.
// Children take the cell size.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
  Constraint constraint() const { return constraint_; }
  // count: columns (FixedColumnCount) or rows (FixedRowCount), at least 1.
  void SetConstraint(Constraint constraint, int count = 1);
  int constraintCount() const { return count_; }

  // Columns the current children and width make.
  int ColumnCount();
  Vec2 PreferredSize() override;
  void Arrange() override;

 private:
  Vec2 cellSize_{100.0f, 100.0f};
  Vec2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int count_ = 1;
};

}  // namespace engine
