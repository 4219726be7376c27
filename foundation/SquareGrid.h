// A uniform grid over axis-aligned squares (a workspace's junction icons): which squares may hold a point, found
// by looking in one cell instead of testing every square.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class SquareGrid {
public:
    // The square [Left, Left + Side] x [Top, Top + Side], as the icon test reads it.
    struct Square {
        float Left = 0.0f;
        float Top = 0.0f;
        float Side = 0.0f;
    };
    using Source = std::function<std::vector<Square>()>;

    // squares[0] is unused; squares 1..n are indexed under their positions. The cell is the median side, so an
    // icon covers about four cells and a cell holds about one icon.
    explicit SquareGrid(const std::vector<Square>& squares);
    // The squares are asked for on the first question, not before: a pass whose answers mostly come from
    // elsewhere (pipes still inside their junctions' icons) pays nothing for the grid. The squares must not
    // change between the first question and the last.
    explicit SquareGrid(Source source);

    SquareGrid(SquareGrid&&) = default;
    SquareGrid& operator=(SquareGrid&&) = default;

    // The positions, ascending, of the squares that may hold the point: every square that holds it is among
    // them. The caller applies its own exact test to each.
    std::vector<int> Near(float x, float y) const;

    // The same candidates, ascending, offered one by one without building a list: the first one `accept`
    // takes (returns true for) ends the walk and is returned; 0 when none is taken.
    template <class Accept>
    int FirstNear(float x, float y, Accept&& accept) const {
        const Range cell = cellEntries(x, y);
        const int* a = cell.first;
        const int* b = everywhere_.data();
        const int* const bEnd = b + everywhere_.size();
        while (a != cell.last || b != bEnd) {
            const int position = (b == bEnd || (a != cell.last && *a < *b)) ? *a++ : *b++;
            if (accept(position)) return position;
        }
        return 0;
    }

private:
    struct Range {
        const int* first = nullptr;
        const int* last = nullptr;
    };
    // One occupied cell: its key and its squares, entries_[begin, end).
    struct Slot {
        int64_t key;
        uint32_t begin;
        uint32_t end;
    };

    static constexpr int64_t kMaxCellsPerSquare = 4096;
    static constexpr int64_t kNoKey = INT64_MIN;

    // The index is filled on the first question when the grid was made from a source, hence const and mutable.
    void build(const std::vector<Square>& squares) const;
    bool cellOf(float x, float y, int64_t& column, int64_t& row) const;
    int64_t cellsOf(const Square& square, int64_t& column0, int64_t& row0, int64_t& column1, int64_t& row1) const;
    static int64_t key(int64_t column, int64_t row) { return column * 4294967296LL + row; }
    size_t home(int64_t key) const;
    Slot& slotFor(int64_t key) const;
    // The place in starts_ of a cell inside the rectangle.
    size_t denseCell(int64_t column, int64_t row) const {
        return static_cast<size_t>((row - row0_) * columns_ + (column - column0_));
    }
    Range cellEntries(float x, float y) const;

    mutable Source source_;
    mutable double cell_ = 1.0;
    // Where the occupied cells lie close together (a drawn network), every cell of their bounding rectangle has
    // its run's start in starts_, row by row: a pass over the squares in their order then reads and writes
    // neighbouring places, where a hashed table sends each cell to a scattered one and a large network's table
    // no longer fits the processor's cache. The run of cell k is entries_[starts_[k], starts_[k + 1]).
    mutable int64_t column0_ = 0, row0_ = 0, columns_ = 0, rows_ = 0;
    mutable std::vector<uint32_t> starts_;
    // Otherwise the occupied cells are in an open-addressed table (a power of two long, at most two thirds
    // full), their squares side by side in entries_, each cell's run ascending: no heap block per cell.
    mutable std::vector<Slot> slots_;
    mutable int shift_ = 64;
    mutable std::vector<int> entries_;
    // Squares too large or too far out for the cells (or not finite): tested for every point.
    mutable std::vector<int> everywhere_;
};
