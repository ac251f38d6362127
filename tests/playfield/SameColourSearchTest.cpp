/*
 * Runs the same-colour search on a small in-memory graph, with no scene or physics.
 * SearchSameColour reaches cells only through the graph's Exists, CanBreak, Break, NeighbourCount
 * and Neighbour, so a test controls every state it sees. Break logs each cell with its count in
 * the order of the calls, and the tests compare that log. The counts matter because
 * ShowsFeatherBurst decides from them which broken cells show a burst.
 */
#include "playfield/SameColourSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A neighbour graph with the states a search looks at; Break records what it broke and with
// which count, and can sweep a colour the way a lightning cell does.
struct Graph {
    using Cell = int;
    // The defaults describe a breakable cell of colour 0, so a test sets only the state it is
    // about.
    struct Node {
        int colour = 0;
        bool live = true;
        bool removed = false;
        bool destroyed = false;  // gone in an earlier frame
        bool lightning = false;
        std::vector<int> list;
    };
    std::vector<Node> nodes;
    std::vector<std::pair<int, int>> broken;  // cell, count

    // The returned index is the cell's handle. It stays valid as the graph grows, which a pointer
    // into the vector would not.
    int Add(int colour) {
        Node node;
        node.colour = colour;
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    }
    // Links run both ways, so a cell's list also holds the cell it was reached from, and that
    // entry uses up a count. Tests that need one-way links fill the lists directly.
    void Link(int a, int b) {
        nodes[a].list.push_back(b);
        nodes[b].list.push_back(a);
    }

    // A cell that is merely removed still exists, so it takes a count when visited although it
    // cannot break again.
    bool Exists(Cell c) const { return !nodes[c].destroyed; }
    bool CanBreak(Cell c, int ind) const {
        const Node& n = nodes[c];
        return !n.destroyed && !n.removed && n.colour == ind && n.live;
    }
    void Break(Cell c, int num) {
        // The sweep only marks cells as removed. They do not enter the log, which keeps them apart
        // from cells the search itself broke.
        if (nodes[c].lightning)
            for (Node& n : nodes)
                if (n.colour == nodes[c].colour && n.live) n.removed = true;
        // Marking the cell is what ends the search on a ring, since CanBreak then refuses it on
        // every later visit.
        nodes[c].removed = true;
        broken.emplace_back(c, num);
    }
    std::size_t NeighbourCount(Cell c) const { return nodes[c].list.size(); }
    Cell Neighbour(Cell c, std::size_t i) const { return nodes[c].list[i]; }

    std::vector<int> BrokenCells() const {
        std::vector<int> cells;
        for (auto [cell, num] : broken)
            cells.push_back(cell);
        return cells;
    }
};

}  // namespace

TEST(SameColourSearch, BreaksTheWholeLinkedGroupOnceAndNothingElse) {
    Graph g;
    // A ring of 7 colour-2 cells with a chord, so cells are reached along several paths.
    std::vector<int> group;
    for (int i = 0; i < 7; ++i)
        group.push_back(g.Add(2));
    for (int i = 0; i < 7; ++i)
        g.Link(group[i], group[(i + 1) % 7]);
    g.Link(group[0], group[3]);
    int other = g.Add(4);
    g.Link(group[2], other);
    int beyond = g.Add(2);  // linked to the group only through the colour-4 cell
    g.Link(other, beyond);

    SearchSameColour(g, group[0], 2, 0);

    std::vector<int> cells = g.BrokenCells();
    // The break order depends on the path taken. Sorted, the log must equal the group, whose
    // indices already ascend from 0 to 6, and a cell broken twice would show as an extra entry.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, group);
    EXPECT_FALSE(g.nodes[other].removed);
    EXPECT_FALSE(g.nodes[beyond].removed);
}

TEST(SameColourSearch, EachExistingNeighbourUsesUpOneCountOfItsBranch) {
    Graph g;
    int hit = g.Add(1);
    std::vector<int> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(g.Add(1));
        g.Link(hit, five.back());
    }
    SearchSameColour(g, hit, 1, 0);

    // Each of the five lists only the hit cell, which is already broken. That visit uses a count
    // in the neighbour's own branch, so the next one still gets the hit cell's next number.
    std::vector<std::pair<int, int>> expected{{hit, 0}};
    for (int i = 0; i < 5; ++i)
        expected.emplace_back(five[i], i + 1);
    EXPECT_EQ(g.broken, expected);
    std::vector<bool> bursts;
    for (auto [cell, num] : g.broken)
        bursts.push_back(ShowsFeatherBurst(num));
    EXPECT_EQ(bursts, (std::vector<bool>{true, true, true, true, true, false}));
}

TEST(SameColourSearch, TheFirstFiveOfAChainThenEveryFourthShowAFeatherBurst) {
    std::vector<int> shown;
    for (int num = 0; num <= 16; ++num)
        if (ShowsFeatherBurst(num)) shown.push_back(num);
    // Counts 5, 6 and 7 show nothing; the next burst after 4 comes at 8.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 8, 12, 16}));
}

TEST(SameColourSearch, BlockedNeighboursCountButOnlyDestroyedOnesAreSkipped) {
    Graph g;
    int hit = g.Add(0);
    int otherColour = g.Add(3);
    int notLive = g.Add(0);
    g.nodes[notLive].live = false;
    int destroyed = g.Add(0);
    g.nodes[destroyed].destroyed = true;
    int last = g.Add(0);
    g.nodes[hit].list = {otherColour, notLive, destroyed, last};

    SearchSameColour(g, hit, 0, 0);

    // The other colour takes count 1 and the cell that is not live takes 2. The destroyed one
    // takes none, so the last cell gets 3.
    EXPECT_EQ(g.broken, (std::vector<std::pair<int, int>>{{hit, 0}, {last, 3}}));
}

TEST(SameColourSearch, DepthFirstBranchesCarryTheirOwnCounts) {
    // hit -> a -> (b, c); hit -> d. a's branch counts on from 1, d gets hit's next count.
    Graph g;
    int hit = g.Add(5), a = g.Add(5), b = g.Add(5), c = g.Add(5), d = g.Add(5);
    g.nodes[hit].list = {a, d};
    g.nodes[a].list = {b, c};
    SearchSameColour(g, hit, 5, 7);
    // From 7, a gets 8 and its branch goes on to 9 and 10. Back at the hit cell the count has
    // moved only past a, so d gets 9 as well.
    EXPECT_EQ(g.broken,
              (std::vector<std::pair<int, int>>{{hit, 7}, {a, 8}, {b, 9}, {c, 10}, {d, 9}}));
}

TEST(SameColourSearch, AStartThatCannotBreakDoesNothing) {
    Graph g;
    int cell = g.Add(2);
    // Could break by itself, so an empty log also shows that the search does not go past a start
    // that cannot break.
    int friendCell = g.Add(2);
    g.Link(cell, friendCell);
    SearchSameColour(g, cell, 3, 0);  // another colour
    g.nodes[cell].live = false;
    SearchSameColour(g, cell, 2, 0);  // not live
    EXPECT_TRUE(g.broken.empty());
}

TEST(SameColourSearch, ALightningCellSweepStopsTheSearchAtTheSweptCells) {
    Graph g;
    int hit = g.Add(1);
    g.nodes[hit].lightning = true;
    int neighbour = g.Add(1);
    g.Link(hit, neighbour);
    // The sweep inside Break removes the neighbour before the search visits it, so it is gone
    // without being logged.
    SearchSameColour(g, hit, 1, 0);
    EXPECT_EQ(g.BrokenCells(), std::vector<int>{hit});
    EXPECT_TRUE(g.nodes[neighbour].removed);
}

TEST(SameColourSearch, AChainOfFiftyThousandCellsNeedsNoDeepStack) {
    Graph g;
    const int n = 50000;
    for (int i = 0; i < n; ++i)
        g.Add(0);
    for (int i = 0; i + 1 < n; ++i)
        g.Link(i, i + 1);
    // One nested call per cell would go 50000 levels deep here, so the search has to keep its
    // pending cells off the call stack.
    SearchSameColour(g, 0, 0, 0);
    ASSERT_EQ(g.broken.size(), static_cast<std::size_t>(n));
    // Each cell first visits the one it came from (already broken), which uses up a count.
    EXPECT_EQ(g.broken.back(), std::make_pair(n - 1, 2 * (n - 1) - 1));
}
