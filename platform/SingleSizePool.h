// A pool for many objects of one size, such as a large model's junctions.
//
// The standard pools serve each block from the pool of the next size class up: a junction record of 1.3 kB took
// a 1.5 kB block, a sixth of the pool's memory never used. This pool serves blocks of exactly the first size
// asked of it, back to back in chunks taken from its upstream, and passes any other size straight to the
// upstream. Not synchronized; its chunks go back to the upstream only when the pool is destroyed.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace platform {

class SingleSizePool final : public std::pmr::memory_resource {
public:
    // Chunks from `upstream`, the first of `firstChunkBytes`, each next one twice the last up to
    // `largestChunkBytes`, and none smaller than one block: a small model takes little, a large one few chunks.
    SingleSizePool(std::size_t firstChunkBytes, std::size_t largestChunkBytes, std::pmr::memory_resource* upstream);
    ~SingleSizePool() override;
    SingleSizePool(const SingleSizePool&) = delete;
    SingleSizePool& operator=(const SingleSizePool&) = delete;

    // The bytes each pooled block takes (the first request's size, rounded to its alignment and to hold a
    // pointer); 0 before the first request.
    std::size_t BlockBytes() const { return blockBytes_; }
    // The chunks taken from the upstream so far.
    std::size_t ChunkCount() const { return chunks_.size(); }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    bool pooled(std::size_t bytes, std::size_t alignment) const {
        return blockBytes_ != 0 && bytes == requestBytes_ && alignment == requestAlignment_;
    }

    struct Chunk {
        void* data;
        std::size_t bytes;
    };
    // A freed block holds the next freed one.
    struct FreeBlock {
        FreeBlock* next;
    };

    std::pmr::memory_resource* upstream_;
    std::size_t chunkBytes_, largestChunkBytes_;
    std::size_t requestBytes_ = 0, requestAlignment_ = 0;
    std::size_t blockBytes_ = 0, blockAlignment_ = 0;
    std::vector<Chunk> chunks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    FreeBlock* free_ = nullptr;
};

}  // namespace platform
