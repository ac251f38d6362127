// The same-colour break: from one cell, depth first through the neighbour lists, every linked
// cell of one colour that can still break. The cell store decides what breaking a cell does.
#pragma once

#include <cstddef>
#include <vector>

// A cell broken with search count num shows a feather burst only for the first few of a chain and
// then every fourth, so a large group does not make one effect per cell.
constexpr bool ShowsFeatherBurst(int num) {
    return num < 5 || num % 4 == 0;
}

// Cells is the store, with a small copyable handle type Cells::Cell and:
//   bool Exists(Cell) const              not destroyed in an earlier frame
//   bool CanBreak(Cell, int ind) const   exists, not being removed, of colour ind, live
//   void Break(Cell, int num)            booster, mark as removed, remove, report; it may mark
//                                        other cells as removed (lightning) but must not search
//   std::size_t NeighbourCount(Cell) const
//   Cell Neighbour(Cell, std::size_t i) const
// Each branch carries its own count: every existing neighbour visited from a cell adds one to
// that cell's count, whether it breaks or not. Runs without recursion, so a group of any size
// needs no deep call stack; the order is that of a recursive walk in list order.
template <class Cells>
void SearchSameColour(Cells& cells, typename Cells::Cell start, int ind, int num) {
    using Cell = typename Cells::Cell;
    struct Frame {
        Cell cell;
        int num;
        std::size_t next;
    };
    if (!cells.CanBreak(start, ind)) return;
    cells.Break(start, num);
    std::vector<Frame> stack{{start, num, 0}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= cells.NeighbourCount(top.cell)) {
            stack.pop_back();
            continue;
        }
        Cell neighbour = cells.Neighbour(top.cell, top.next++);
        if (!cells.Exists(neighbour)) continue;
        int count = ++top.num;
        if (!cells.CanBreak(neighbour, ind)) continue;
        cells.Break(neighbour, count);
        stack.push_back({neighbour, count, 0});
    }
}
