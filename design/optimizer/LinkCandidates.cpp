// The link candidate lists, the link basis list and the count of linked pipes.
#include "design/optimizer/LinkCandidates.h"

#include "design/optimizer/PipeSizeRanges.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "design/optimizer/OptimizationState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace Optimization {

namespace {

// Both type numbers are used directly as indices into JctsOfType and NumJctsOfType.
constexpr int16_t kCompressorType = 17;
constexpr int16_t kControlValveType = 9;

// Last index a pipe loop may use. Slot 0 holds no pipe, so an array of 4 elements ends at index 3
// even when NumPipes says 5. For an empty array size() - 1 wraps and the cast turns it into -1, so
// loops starting at 1 do not run.
int16_t lastPipe(const PipeListModuleState& pipes) { return std::min<int16_t>(pipes.NumPipes, static_cast<int16_t>(pipes.Pipes.size() - 1)); }

// The pipes the test accepts, in pipe array order, then ordered by number (a stable sort keeps equal numbers
// in array order).
template <class Accept> std::vector<CandidateEntry> pipeEntries(const Model& model, Accept accept) {
    const PipeListModuleState& pipes = model.PipeList();
    std::vector<std::pair<int16_t, CandidateEntry>> found;
    for (int16_t i = 1; i <= lastPipe(pipes); ++i) {
        const CPipe& p = pipes.Pipes[static_cast<size_t>(i)];
        // The number is stored twice: as the sort key, and as the item data by which a dialog's
        // choice leads back to the pipe.
        if (accept(p)) found.push_back({p.Number(), {p.NumberAndName(false, 3, false), p.Number()}});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CandidateEntry> entries;
    for (auto& f : found) entries.push_back(std::move(f.second));
    return entries;
}

// Junction counterpart of pipeEntries: the same number order and text form, but the link mark is
// read through the junction's specific type.
std::vector<CandidateEntry> linkBasisJunctions(const Model& model, int16_t jctType) {
    std::vector<std::pair<int16_t, CandidateEntry>> found;
    const auto& list = model.JunctionList().JctsOfType[static_cast<size_t>(jctType)];
    // The per-type lists also start at 1. The count is capped by the list's real size, and an
    // empty list gives 0, so a count that is ahead of the list cannot lead past its end.
    const int16_t count = std::min<int16_t>(model.JunctionList().NumJctsOfType[static_cast<size_t>(jctType)],
                                            static_cast<int16_t>(list.empty() ? 0 : list.size() - 1));
    for (int16_t i = 1; i <= count; ++i) {
        const CJctCommon* jct = list[static_cast<size_t>(i)].get();
        // Empty slots and junctions without a specific type are passed over before the link is
        // read. A value such as -2 is not offered, since the test is for exactly -1.
        if (!jct || !jct->SpecificJunctionType() || jct->SpecificJunctionType()->JctLinkData() != -1) continue;
        found.push_back({jct->Number(), {jct->NumberAndName(false, 3, false), jct->Number()}});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CandidateEntry> entries;
    for (auto& f : found) entries.push_back(std::move(f.second));
    return entries;
}

template <class Item, class Name> std::vector<CandidateEntry> namedEntries(const std::vector<Item>& items, Name name) {
    std::vector<CandidateEntry> entries;
    // The item data is the position counted from 1: the item at index 0 gets 1, the one at index 1
    // gets 2.
    for (size_t i = 0; i < items.size(); ++i) entries.push_back({name(items[i]), static_cast<int32_t>(i + 1)});
    return entries;
}

}  // namespace

std::vector<CandidateEntry> LinkToPipeEntries(const Model& model) {
    // Narrower than ListLinkBasisPipes, which takes all negative values: a pipe with LinkData -3
    // is listed there but not offered here.
    return pipeEntries(model, [](const CPipe& p) { return p.LinkData == -1; });
}

std::vector<CandidateEntry> DependentToPipeEntries(const Model& model, int16_t leaveOut) {
    // LinkData plays no part here, so a link basis pipe can also be offered if its level is high
    // enough.
    return pipeEntries(model, [leaveOut](const CPipe& p) { return p.OptimizeFlag >= 4 && p.Number() != leaveOut; });
}

std::vector<CandidateEntry> LinkToCompressorEntries(const Model& model) { return linkBasisJunctions(model, kCompressorType); }
std::vector<CandidateEntry> LinkToControlValveEntries(const Model& model) { return linkBasisJunctions(model, kControlValveType); }

std::vector<CandidateEntry> PipeSizeRangeEntries(const Model& model) {
    return namedEntries(OptimizationOf(model).PipeSizeRanges, [](const PipeSizeRangeSet& s) { return s.RangeName; });
}
std::vector<CandidateEntry> CompressorListEntries(const Model& model) {
    return namedEntries(OptimizationOf(model).CompressorLists, [](const ComponentList& l) { return l.ListName; });
}
std::vector<CandidateEntry> ControlValveListEntries(const Model& model) {
    return namedEntries(OptimizationOf(model).ControlValveLists, [](const ComponentList& l) { return l.ListName; });
}

void ListLinkBasisPipes(const Model& model, int16_t& count, std::vector<int16_t>& indexList) {
    if (count >= 0) return;
    const PipeListModuleState& pipes = model.PipeList();
    std::vector<std::pair<int16_t, int16_t>> found;  // number, index
    for (int16_t i = 1; i <= lastPipe(pipes); ++i) {
        const CPipe& p = pipes.Pipes[static_cast<size_t>(i)];
        if (p.LinkData < 0) found.push_back({p.Number(), i});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Slot 0 is a filler so that the list is read from 1 to count. With no pipe found the list is
    // {0} and count becomes 0, which also stops later calls from searching again.
    indexList.assign(found.size() + 1, 0);
    for (size_t k = 0; k < found.size(); ++k) indexList[k + 1] = found[k].second;
    count = static_cast<int16_t>(found.size());
}

int16_t CountLinkedPipes(const Model& model, int16_t number, bool leaveOutDependents) {
    // The number is turned into an array index first, because the governing pipe below is compared
    // by index and not by number.
    const int16_t basis = WORKMOD::PipeIndexByNumberIn(model.PipeList(), number);
    if (basis <= 0) return 0;
    const PipeListModuleState& pipes = model.PipeList();
    int16_t count = 0;
    for (int16_t i = 1; i <= lastPipe(pipes); ++i) {
        if (i == basis) continue;
        const CPipe& p = pipes.Pipes[static_cast<size_t>(i)];
        // Chains are followed to their end: if pipe 4 links to 2 and 2 links to 1, pipe 4 counts
        // for pipe 1 and not for pipe 2.
        if (p.GetUltimateLinkPipeIndex(pipes, false) != basis) continue;
        if (leaveOutDependents && p.OptimizeFlag == 1) continue;
        ++count;
    }
    return count;
}

}  // namespace Optimization
