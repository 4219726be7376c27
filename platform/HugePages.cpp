#include "platform/HugePages.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <cstdlib>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

class AdvisedResource final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        void* block = std::pmr::new_delete_resource()->allocate(bytes, alignment);
        AdviseHugePages(block, bytes);
        return block;
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

}  // namespace

bool AdviseHugePages(void* data, std::size_t bytes) {
    if (data == nullptr || bytes < kHugePageAdviceMinimum) return false;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only the whole huge pages inside the block: the advice must not reach memory the block does not own.
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (last <= first) return false;
    return madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
#else
    return false;
#endif
}

bool ReserveHugePageHeap(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE) && defined(M_TOP_PAD) && defined(__GLIBC__)
    if (bytes < kHugePageAdviceMinimum || bytes > (std::size_t{1} << 40)) return false;
    // Room left above each heap extension, never trimmed below it; blocks the heap would otherwise map one by
    // one (and unmap and fault again when reused) stay in it. 32 MB is the largest such threshold allowed.
    if (mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(bytes, std::size_t{1} << 30))) == 0) return false;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<std::size_t>(bytes, std::size_t{1} << 30)));
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // One small block makes the heap extend by the reserve now; the break before and after bounds the room it
    // took, all of it free memory at the heap's top.
    void* const before = sbrk(0);
    // Volatile: a block allocated and freed unused may otherwise be left out by the compiler.
    void* volatile probe = std::malloc(std::size_t{4} << 20);
    void* const after = sbrk(0);
    std::free(probe);
    if (before == reinterpret_cast<void*>(-1) || after == reinterpret_cast<void*>(-1) || after <= before) return false;
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(after) & ~(kHugePage - 1);
    if (last <= first) return false;
    // Some kernels map a little less of the heap than the break they report: the advice still reaches every
    // mapped part of the range and only says so with ENOMEM.
    return madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0 || errno == ENOMEM;
#else
    (void)bytes;
    return false;
#endif
}

std::pmr::memory_resource* HugePageAdvisedResource() {
    static auto* const resource = new AdvisedResource;
    return resource;
}

}  // namespace platform
