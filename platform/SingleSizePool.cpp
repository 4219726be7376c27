// The one-size pool: blocks carved back to back from upstream chunks, freed blocks kept on a list.
#include "platform/SingleSizePool.h"

#include <algorithm>
#include <new>

namespace platform {

// Serves blocks of the first size and alignment requested, preferring the last freed block, then
// the unused rest of the current chunk, then a new chunk. Other requests go upstream and come back
// the same way, so a block must be returned with the size and alignment it was requested with.
SingleSizePool::SingleSizePool(std::size_t firstChunkBytes, std::size_t largestChunkBytes,
                               std::pmr::memory_resource* upstream)
    : upstream_(upstream != nullptr ? upstream : std::pmr::new_delete_resource()),
      chunkBytes_(firstChunkBytes),
      largestChunkBytes_(std::max(firstChunkBytes, largestChunkBytes)) {}

SingleSizePool::~SingleSizePool() {
    for (const Chunk& chunk : chunks_) upstream_->deallocate(chunk.data, chunk.bytes, blockAlignment_);
}

void* SingleSizePool::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (blockBytes_ == 0) {
        requestBytes_ = bytes;
        requestAlignment_ = alignment;
        blockAlignment_ = std::max(alignment, alignof(FreeBlock));
        const std::size_t held = std::max(bytes, sizeof(FreeBlock));
        // Rounds up so that neighbouring blocks stay aligned: 1300 bytes at alignment 8 take 1304.
        blockBytes_ = (held + blockAlignment_ - 1) / blockAlignment_ * blockAlignment_;
    }
    if (!pooled(bytes, alignment)) return upstream_->allocate(bytes, alignment);
    if (free_ != nullptr) {
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    if (next_ == nullptr || static_cast<std::size_t>(end_ - next_) < blockBytes_) {
        // Whole blocks only: 4096 bytes with blocks of 1304 give 3912, three blocks.
        const std::size_t bytesOfChunk = std::max(chunkBytes_, blockBytes_) / blockBytes_ * blockBytes_;
        // Reserving first keeps push_back from throwing once the chunk is taken, which would leak
        // it.
        chunks_.reserve(chunks_.size() + 1);
        void* data = upstream_->allocate(bytesOfChunk, blockAlignment_);
        chunks_.push_back(Chunk{data, bytesOfChunk});
        next_ = static_cast<std::byte*>(data);
        end_ = next_ + bytesOfChunk;
        chunkBytes_ = std::min(chunkBytes_ * 2, largestChunkBytes_);
    }
    void* block = next_;
    next_ += blockBytes_;
    return block;
}

void SingleSizePool::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    if (block == nullptr) return;
    if (!pooled(bytes, alignment)) {
        upstream_->deallocate(block, bytes, alignment);
        return;
    }
    // The link is built inside the freed block, overwriting its first bytes.
    free_ = ::new (block) FreeBlock{free_};
}

}  // namespace platform
