// The table of texts behind InternedText.
#include "foundation/InternedText.h"

#include <array>
#include <atomic>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <unordered_map>

namespace {

// Texts are kept in fixed blocks that never move, so that a reader may hold a reference to one while another
// thread adds texts; a block's pointer is published only once the block's text is in place.
constexpr std::uint32_t kBlockBits = 10;
constexpr std::uint32_t kBlockSize = 1u << kBlockBits;
constexpr std::uint32_t kBlocks = 1u << 14;  // 16.7 million texts

struct TextTable {
    std::mutex adding;
    std::unordered_map<std::string_view, std::uint32_t> codes;  // views into the blocks
    std::array<std::atomic<std::string*>, kBlocks> blocks{};
    std::atomic<std::uint32_t> count{0};

    TextTable() {
        // Code 0 is the empty text (a default InternedText); "None" is the models' default for most of them.
        add("");
        add("None");
    }

    std::uint32_t add(std::string_view text) {
        const std::uint32_t code = count.load(std::memory_order_relaxed);
        if (code / kBlockSize >= kBlocks)
            throw std::length_error("InternedText: more than " + std::to_string(kBlocks * kBlockSize) +
                                    " distinct texts");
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

TextTable& table() {
    // Never destroyed: objects with static storage may still read their texts while the program ends.
    static TextTable* texts = new TextTable();
    return *texts;
}

}  // namespace

std::uint32_t InternedText::codeOf(std::string_view text) {
    if (text.empty()) return 0;
    if (text == "None") return 1;
    TextTable& texts = table();
    std::lock_guard<std::mutex> lock(texts.adding);
    if (const auto found = texts.codes.find(text); found != texts.codes.end()) return found->second;
    return texts.add(text);
}

const std::string& InternedText::textOf(std::uint32_t code) {
    const TextTable& texts = table();
    const std::string* block = texts.blocks[code / kBlockSize].load(std::memory_order_acquire);
    return block[code % kBlockSize];
}

std::uint32_t InternedText::TableSize() { return table().count.load(std::memory_order_acquire); }

std::ostream& operator<<(std::ostream& out, InternedText text) { return out << text.str(); }
