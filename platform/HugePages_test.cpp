// Tests of the huge-page advice: which blocks it is given for, and that it leaves their contents and the
// allocator's blocks as they were.
#include "platform/HugePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

TEST(HugePages, NoAdviceForANullOrSmallBlock) {
    std::vector<unsigned char> small(platform::kHugePageAdviceMinimum - 1);
    const struct {
        void* data;
        std::size_t bytes;
    } cases[] = {{nullptr, std::size_t{64} << 20}, {small.data(), small.size()}, {small.data(), 0}};
    for (const auto& c : cases) EXPECT_FALSE(platform::AdviseHugePages(c.data, c.bytes)) << c.bytes;
}

TEST(HugePages, AdvisedBlockKeepsItsContents) {
    // Not aligned to a huge page on purpose: only the whole pages inside may be advised.
    const std::size_t bytes = (std::size_t{6} << 20) + 12345;
    std::vector<std::uint32_t> block(bytes / sizeof(std::uint32_t));
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint32_t>(i * 2654435761u);
    platform::AdviseHugePages(block.data() + 1, (block.size() - 1) * sizeof(std::uint32_t));
    for (std::size_t i = 0; i < block.size(); ++i) ASSERT_EQ(block[i], static_cast<std::uint32_t>(i * 2654435761u)) << i;
}

TEST(HugePages, AdvisedResourceServesLargeAndSmallBlocks) {
    std::pmr::memory_resource* resource = platform::HugePageAdvisedResource();
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource, platform::HugePageAdvisedResource());
    for (const std::size_t bytes : {std::size_t{48}, std::size_t{8} << 20}) {
        auto* block = static_cast<unsigned char*>(resource->allocate(bytes, 64));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
        block[0] = 1;
        block[bytes - 1] = 2;
        EXPECT_EQ(block[0] + block[bytes - 1], 3);
        resource->deallocate(block, bytes, 64);
    }
}

TEST(HugePages, ReserveRefusesSizesBelowAHugePageBlock) {
    EXPECT_FALSE(platform::ReserveHugePageHeap(0));
    EXPECT_FALSE(platform::ReserveHugePageHeap(platform::kHugePageAdviceMinimum - 1));
}

}  // namespace
