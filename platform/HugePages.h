// Huge-page advice for large blocks that are filled object by object.
//
// A model of tens of thousands of pipes and junctions fills hundreds of megabytes on reading, and on the
// machines measured each first touch of a 4 kB page cost tens of microseconds of kernel time: a large model's
// read spent more time in page faults than in parsing. Where the kernel backs advised memory with 2 MB pages,
// one fault covers 512 pages. The advice changes no byte of the memory and nothing when it is not honoured.
#pragma once

#include <cstddef>
#include <memory_resource>

namespace platform {

// Blocks smaller than this are not worth advising: only whole 2 MB pages inside a block can be huge.
inline constexpr std::size_t kHugePageAdviceMinimum = std::size_t{2} << 20;

// Advises the whole 2 MB pages inside [data, data + bytes) to be huge pages; a smaller block, a null pointer or a
// system without the advice is left as it is. Returns whether the advice was given and taken.
bool AdviseHugePages(void* data, std::size_t bytes);

// The general allocator, with the advice given for each block of at least kHugePageAdviceMinimum bytes: the
// upstream of pools of large objects. Never destroyed.
std::pmr::memory_resource* HugePageAdvisedResource();

// Gives the allocator's main heap a reserve of `bytes` advised for huge pages, so that the objects of a large
// model read after it are faulted in 2 MB pages too. Meant for a program's start, before any model is read:
// the heap keeps that much free room at its top instead of giving it back, and blocks under 32 MB stay in the
// heap, where the reserve reaches them. Memory is only taken as it is first used. Returns whether the reserve
// was advised (not with an allocator of its own, such as a sanitizer's, nor off Linux).
bool ReserveHugePageHeap(std::size_t bytes);

}  // namespace platform
