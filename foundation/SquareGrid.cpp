// The grid of squares.
#include "foundation/SquareGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Columns and rows are kept within 31 bits so that a cell key cannot overflow; a coordinate beyond them is left
// to the everywhere list.
constexpr double kCellLimit = 1073741823.0;

}  // namespace

SquareGrid::SquareGrid(const std::vector<Square>& squares) { build(squares); }

SquareGrid::SquareGrid(Source source) : source_(std::move(source)) {}

void SquareGrid::build(const std::vector<Square>& squares) const {
    std::vector<float> sides;
    sides.reserve(squares.size());
    for (size_t i = 1; i < squares.size(); ++i)
        if (std::isfinite(squares[i].Side) && squares[i].Side > 0.0f) sides.push_back(squares[i].Side);
    if (!sides.empty()) {
        std::nth_element(sides.begin(), sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2), sides.end());
        cell_ = sides[sides.size() / 2];
    }
    sides = {};

    // Three passes over the squares' cells: how many entries in all and the rectangle they lie in (to choose and
    // size the index), how many in each cell, then the entries themselves, ascending within each cell's run.
    int64_t column0 = 0, row0 = 0, column1 = 0, row1 = 0;
    int64_t minColumn = INT64_MAX, minRow = INT64_MAX, maxColumn = INT64_MIN, maxRow = INT64_MIN;
    size_t total = 0;
    for (size_t i = 1; i < squares.size(); ++i) {
        const int64_t cells = cellsOf(squares[i], column0, row0, column1, row1);
        if (cells <= 0) continue;
        total += static_cast<size_t>(cells);
        minColumn = std::min(minColumn, column0), maxColumn = std::max(maxColumn, column1);
        minRow = std::min(minRow, row0), maxRow = std::max(maxRow, row1);
    }
    // The rectangle is taken while it is at most a few times the entries: its starts then cost no more memory
    // than a table's slots. Columns and rows are below 2^31 each way, so the product cannot overflow.
    const bool dense = total > 0 && (maxColumn - minColumn + 1) * (maxRow - minRow + 1) <=
                                        static_cast<int64_t>(4 * total + 1024);
    if (dense) {
        column0_ = minColumn, row0_ = minRow;
        columns_ = maxColumn - minColumn + 1, rows_ = maxRow - minRow + 1;
        starts_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    } else if (total > 0) {
        const size_t length = std::bit_ceil(std::max<size_t>(total + total / 2, 2));
        shift_ = 64 - std::countr_zero(length);
        slots_.assign(length, Slot{kNoKey, 0, 0});
    }
    for (size_t i = 1; i < squares.size(); ++i) {
        if (cellsOf(squares[i], column0, row0, column1, row1) < 0) {
            everywhere_.push_back(static_cast<int>(i));
            continue;
        }
        for (int64_t row = row0; row <= row1; ++row)
            for (int64_t column = column0; column <= column1; ++column)
                if (dense) ++starts_[denseCell(column, row)];
                else ++slotFor(key(column, row)).end;
    }
    if (total == 0) return;
    entries_.resize(total);
    if (dense) {
        // Each count becomes the end of its cell's run; the squares are then placed from the last, each at the
        // end of what is still free of its cells' runs, so that every start ends where its run begins and each
        // run ascends.
        uint32_t end = 0;
        for (size_t k = 0; k + 1 < starts_.size(); ++k) starts_[k] = end += starts_[k];
        starts_.back() = end;
        for (size_t i = squares.size() - 1; i >= 1; --i) {
            if (cellsOf(squares[i], column0, row0, column1, row1) <= 0) continue;
            for (int64_t row = row0; row <= row1; ++row)
                for (int64_t column = column0; column <= column1; ++column)
                    entries_[--starts_[denseCell(column, row)]] = static_cast<int>(i);
        }
        return;
    }
    uint32_t next = 0;
    for (Slot& slot : slots_) {
        if (slot.key == kNoKey) continue;
        const uint32_t count = slot.end;
        slot.begin = next;
        slot.end = next;
        next += count;
    }
    for (size_t i = 1; i < squares.size(); ++i) {
        if (cellsOf(squares[i], column0, row0, column1, row1) <= 0) continue;
        for (int64_t row = row0; row <= row1; ++row)
            for (int64_t column = column0; column <= column1; ++column)
                entries_[slotFor(key(column, row)).end++] = static_cast<int>(i);
    }
}

bool SquareGrid::cellOf(float x, float y, int64_t& column, int64_t& row) const {
    const double c = std::floor(static_cast<double>(x) / cell_);
    const double r = std::floor(static_cast<double>(y) / cell_);
    if (!(std::fabs(c) <= kCellLimit) || !(std::fabs(r) <= kCellLimit)) return false;
    column = static_cast<int64_t>(c);
    row = static_cast<int64_t>(r);
    return true;
}

// How many cells the square covers (none when its side is negative: it holds no point), or -1 when it belongs
// to the everywhere list.
int64_t SquareGrid::cellsOf(const Square& square, int64_t& column0, int64_t& row0, int64_t& column1,
                            int64_t& row1) const {
    // The far edges as the icon test computes them, in float: a point the test accepts lies in a cell between.
    const float right = square.Left + square.Side;
    const float bottom = square.Top + square.Side;
    if (!cellOf(square.Left, square.Top, column0, row0) || !cellOf(right, bottom, column1, row1)) return -1;
    if (column1 < column0 || row1 < row0) return 0;
    const int64_t cells = (column1 - column0 + 1) * (row1 - row0 + 1);
    return cells <= kMaxCellsPerSquare ? cells : -1;
}

size_t SquareGrid::home(int64_t key) const {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> shift_);
}

SquareGrid::Slot& SquareGrid::slotFor(int64_t key) const {
    const size_t mask = slots_.size() - 1;
    for (size_t at = home(key);; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.key == key) return slot;
        if (slot.key == kNoKey) {
            slot.key = key;
            return slot;
        }
    }
}

SquareGrid::Range SquareGrid::cellEntries(float x, float y) const {
    if (source_) {
        const Source source = std::move(source_);
        source_ = nullptr;
        build(source());
    }
    int64_t column = 0, row = 0;
    if (!cellOf(x, y, column, row)) return {};
    if (!starts_.empty()) {
        if (column < column0_ || column >= column0_ + columns_ || row < row0_ || row >= row0_ + rows_) return {};
        const size_t k = denseCell(column, row);
        return {entries_.data() + starts_[k], entries_.data() + starts_[k + 1]};
    }
    if (slots_.empty()) return {};
    const int64_t wanted = key(column, row);
    const size_t mask = slots_.size() - 1;
    for (size_t at = home(wanted);; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.key == wanted) return {entries_.data() + slot.begin, entries_.data() + slot.end};
        if (slot.key == kNoKey) return {};
    }
}

std::vector<int> SquareGrid::Near(float x, float y) const {
    std::vector<int> found;
    FirstNear(x, y, [&](int position) {
        found.push_back(position);
        return false;
    });
    return found;
}
