// Tests of the one-size pool: blocks of the first size back to back and reused once freed, every other size
// passed to the upstream, and every chunk given back.
#include "platform/SingleSizePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <memory_resource>
#include <vector>

namespace {

// Counts what the pool takes from its upstream and what it still holds.
class CountingResource final : public std::pmr::memory_resource {
public:
    std::size_t allocations = 0;
    std::map<void*, std::size_t> outstanding;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        ++allocations;
        void* block = std::pmr::new_delete_resource()->allocate(bytes, alignment);
        outstanding[block] = bytes;
        return block;
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        EXPECT_EQ(outstanding.at(block), bytes);
        outstanding.erase(block);
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

std::uintptr_t address(void* block) { return reinterpret_cast<std::uintptr_t>(block); }

TEST(SingleSizePool, BlocksOfTheFirstSizeLieBackToBackRoundedToTheirAlignment) {
    // 1,290 bytes aligned to 16 take 1,296 (the next multiple of 16); 4 bytes aligned to 4 take a pointer's 8.
    const struct {
        std::size_t bytes, alignment, block;
    } cases[] = {{1290, 16, 1296}, {1296, 16, 1296}, {1288, 8, 1288}, {4, 4, 8}};
    for (const auto& c : cases) {
        CountingResource upstream;
        platform::SingleSizePool pool(10 * c.block, 10 * c.block, &upstream);
        std::vector<void*> blocks;
        for (int i = 0; i < 10; ++i) blocks.push_back(pool.allocate(c.bytes, c.alignment));
        EXPECT_EQ(pool.BlockBytes(), c.block) << c.bytes;
        EXPECT_EQ(upstream.allocations, 1u) << c.bytes;  // ten blocks, one chunk
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(address(blocks[i]) % c.alignment, 0u) << c.bytes << " block " << i;
            EXPECT_EQ(address(blocks[i]), address(blocks[0]) + i * c.block) << c.bytes << " block " << i;
        }
        for (void* block : blocks) pool.deallocate(block, c.bytes, c.alignment);
    }
}

TEST(SingleSizePool, AFullChunkTakesAnotherAndAFreedBlockIsServedAgain) {
    CountingResource upstream;
    platform::SingleSizePool pool(3 * 64, 3 * 64, &upstream);
    void* a = pool.allocate(64, 8);
    void* b = pool.allocate(64, 8);
    void* c = pool.allocate(64, 8);
    EXPECT_EQ(pool.ChunkCount(), 1u);
    void* d = pool.allocate(64, 8);
    EXPECT_EQ(pool.ChunkCount(), 2u);
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    EXPECT_NE(d, c);
    // Freed blocks come back last freed first, before any new room is carved.
    pool.deallocate(b, 64, 8);
    pool.deallocate(d, 64, 8);
    EXPECT_EQ(pool.allocate(64, 8), d);
    EXPECT_EQ(pool.allocate(64, 8), b);
    EXPECT_EQ(pool.ChunkCount(), 2u);
    EXPECT_EQ(upstream.allocations, 2u);
}

TEST(SingleSizePool, OtherSizesAndAlignmentsGoToTheUpstream) {
    CountingResource upstream;
    {
        platform::SingleSizePool pool(std::size_t{1} << 16, std::size_t{1} << 16, &upstream);
        void* pooled = pool.allocate(100, 8);
        EXPECT_EQ(upstream.allocations, 1u);  // its chunk
        for (const auto& [bytes, alignment] : {std::pair<std::size_t, std::size_t>{101, 8}, {100, 16}, {4000, 8}}) {
            void* other = pool.allocate(bytes, alignment);
            EXPECT_EQ(upstream.outstanding.count(other), 1u) << bytes << " aligned to " << alignment;
            EXPECT_EQ(address(other) % alignment, 0u);
            pool.deallocate(other, bytes, alignment);
            EXPECT_EQ(upstream.outstanding.count(other), 0u) << bytes << " aligned to " << alignment;
        }
        EXPECT_EQ(upstream.outstanding.size(), 1u);
        pool.deallocate(pooled, 100, 8);
        EXPECT_EQ(upstream.outstanding.size(), 1u);  // a pooled block stays with the pool
    }
    EXPECT_TRUE(upstream.outstanding.empty());  // every chunk given back with the pool
}

TEST(SingleSizePool, ChunksDoubleUpToTheLargestAndHoldSharedObjectsWithTheirCounts) {
    struct Record {
        double values[40];
        int number;
    };
    CountingResource upstream;
    // Chunks of 4, 8, 16 kB, then 16 kB each.
    platform::SingleSizePool pool(std::size_t{4} << 10, std::size_t{16} << 10, &upstream);
    std::vector<std::shared_ptr<Record>> records;
    for (int i = 0; i < 200; ++i) {
        records.push_back(std::allocate_shared<Record>(std::pmr::polymorphic_allocator<Record>(&pool)));
        records.back()->number = i;
    }
    // The object and its counts in one block.
    const std::size_t block = pool.BlockBytes();
    EXPECT_GE(block, sizeof(Record));
    EXPECT_LT(block, sizeof(Record) + 64);
    std::vector<std::size_t> chunks;
    for (const auto& [data, bytes] : upstream.outstanding) chunks.push_back(bytes);
    std::sort(chunks.begin(), chunks.end());
    std::size_t held = 0;
    for (std::size_t bytes : chunks) held += bytes / block;
    ASSERT_GE(chunks.size(), 4u);
    EXPECT_EQ(chunks[0], (std::size_t{4} << 10) / block * block);
    EXPECT_EQ(chunks[1], (std::size_t{8} << 10) / block * block);
    EXPECT_EQ(chunks.back(), (std::size_t{16} << 10) / block * block);
    // No chunk more than the records needed: without the last one they would not all fit.
    EXPECT_GE(held, 200u);
    EXPECT_LT(held - chunks.back() / block, 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(records[static_cast<std::size_t>(i)]->number, i);
    records.clear();
    EXPECT_EQ(upstream.allocations, pool.ChunkCount());
}

}  // namespace
