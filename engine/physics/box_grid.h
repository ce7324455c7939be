#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/cell_sort.h"
#include "engine/core/math.h"

namespace engine {

// Axis-aligned boxes by slot in a uniform grid of their centres, built in one pass (a counting
// sort) and asked for every box that meets a query box. Boxes wider or taller than a cell are
// kept apart and offered to every query, so that a query only grows by half a cell.
class BoxGrid {
 public:
  struct Box {
    Vec2 low;
    Vec2 high;
  };

  // Cells are this wide unless the boxes spread over more than kMaxCells cells a side.
  static constexpr float kCellSize = 2.0f;
  static constexpr int kMaxCells = 256;

  void Clear();
  // Boxes whose corners are not finite are left out: no query meets them.
  void Add(std::uint32_t slot, Box box);
  void Build();

  // Calls visit(slot) once for each box that meets `query` (touching counts), in no set order.
  template <class Visit>
  void ForEachMeeting(Box query, Visit&& visit) const {
    for (const Item& item : large_) {
      if (Meets(item.box, query)) visit(item.slot);
    }
    if (cellStart_.empty()) return;
    const int x0 = Column(query.low.x - reach_.x);
    const int x1 = Column(query.high.x + reach_.x);
    const int y0 = Row(query.low.y - reach_.y);
    const int y1 = Row(query.high.y + reach_.y);
    for (int y = y0; y <= y1; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
      const std::uint32_t begin = cellStart_[row + static_cast<std::size_t>(x0)];
      const std::uint32_t end = cellStart_[row + static_cast<std::size_t>(x1) + 1];
      for (std::uint32_t i = begin; i < end; ++i) {
        if (Meets(sorted_[i].box, query)) visit(sorted_[i].slot);
      }
    }
  }

 private:
  struct Item {
    Box box;
    std::uint32_t slot;
  };

  static bool Meets(const Box& a, const Box& b) {
    return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y && b.low.y <= a.high.y;
  }
  static Vec2 Centre(const Box& box) { return (box.low + box.high) * 0.5f; }
  int Cell(float value, float origin, int count) const;
  int Column(float x) const { return Cell(x, origin_.x, columns_); }
  int Row(float y) const { return Cell(y, origin_.y, rows_); }

  std::vector<Item> pending_;
  std::vector<Item> sorted_;              // by cell
  std::vector<Item> large_;               // wider or taller than a cell
  std::vector<std::uint32_t> cellStart_;  // row-major; one past the last cell at the end
  CellSortScratch scratch_;
  Vec2 origin_;
  Vec2 reach_;  // the largest half size of a gridded box: how far a query looks beyond itself
  float inverseCell_ = 1.0f / kCellSize;
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace engine
