// The table of unit names behind UnitName.
#include "units/UnitName.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <unordered_map>

namespace Units {

namespace {

// Texts are kept in fixed blocks that never move, so that a reader may hold a reference to one while another
// thread adds names; a block's pointer is published only once the block's text is in place.
constexpr std::uint32_t kBlockBits = 10;
constexpr std::uint32_t kBlockSize = 1u << kBlockBits;
constexpr std::uint32_t kBlocks = 1u << 14;  // 16.7 million names

struct NameTable {
    std::mutex adding;
    std::unordered_map<std::string_view, std::uint32_t> codes;  // views into the blocks
    std::array<std::atomic<std::string*>, kBlocks> blocks{};
    std::atomic<std::uint32_t> count{0};

    NameTable() {
        // Code 0 is the empty text (a default UnitName); "None" is the models' default for every unit.
        add("");
        add("None");
    }

    std::uint32_t add(std::string_view text) {
        const std::uint32_t code = count.load(std::memory_order_relaxed);
        if (code / kBlockSize >= kBlocks)
            throw std::length_error("Units::UnitName: more than " + std::to_string(kBlocks * kBlockSize) +
                                    " distinct unit texts");
        std::string* block = blocks[code / kBlockSize].load(std::memory_order_relaxed);
        if (block == nullptr) {
            block = new std::string[kBlockSize];
            blocks[code / kBlockSize].store(block, std::memory_order_release);
        }
        std::string& slot = block[code % kBlockSize];
        slot.assign(text);
        codes.emplace(std::string_view(slot), code);
        count.store(code + 1, std::memory_order_release);
        return code;
    }
};

NameTable& table() {
    // Never destroyed: objects with static storage may still read their names while the program ends.
    static NameTable* names = new NameTable();
    return *names;
}

}  // namespace

std::uint32_t UnitName::codeOf(std::string_view text) {
    if (text.empty()) return 0;
    if (text == "None") return 1;
    NameTable& names = table();
    std::lock_guard<std::mutex> lock(names.adding);
    if (const auto found = names.codes.find(text); found != names.codes.end()) return found->second;
    return names.add(text);
}

const std::string& UnitName::textOf(std::uint32_t code) {
    const NameTable& names = table();
    const std::string* block = names.blocks[code / kBlockSize].load(std::memory_order_acquire);
    return block[code % kBlockSize];
}

std::uint32_t UnitName::TableSize() { return table().count.load(std::memory_order_acquire); }

std::ostream& operator<<(std::ostream& out, UnitName name) { return out << name.str(); }

}  // namespace Units
