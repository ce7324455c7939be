#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Scratch space a grid keeps between builds, so a rebuild every step allocates nothing.
struct CellSortScratch {
  std::vector<std::uint32_t> cellOf;  // each pending item's cell
  std::vector<std::uint32_t> fill;    // each cell's next free place
};

// Moves `pending` into `sorted` by cell with a counting sort, row-major cells numbered by
// `cellOf(item)` below `cells`. Items keep their order within a cell, so a grid's answers come
// in the order items were added. Afterwards cell c's items are sorted[cellStart[c]] up to
// sorted[cellStart[c + 1]].
template <class Item, class CellOf>
void SortIntoCells(std::vector<Item>& pending, std::size_t cells, const CellOf& cellOf,
                   std::vector<Item>& sorted, std::vector<std::uint32_t>& cellStart,
                   CellSortScratch& scratch) {
  cellStart.assign(cells + 1, 0);
  scratch.cellOf.resize(pending.size());
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const std::size_t c = cellOf(pending[i]);
    scratch.cellOf[i] = static_cast<std::uint32_t>(c);
    ++cellStart[c + 1];
  }
  for (std::size_t c = 0; c < cells; ++c)
    cellStart[c + 1] += cellStart[c];
  sorted.resize(pending.size());
  scratch.fill.assign(cellStart.begin(), cellStart.end() - 1);
  for (std::size_t i = 0; i < pending.size(); ++i)
    sorted[scratch.fill[scratch.cellOf[i]]++] = pending[i];
  pending.clear();
}

}  // namespace engine
