// Linked pipes and range-set names before a run.
#include "design/optimizer/PipeLinkChecks.h"

#include <algorithm>

#include "design/optimizer/PipeSizeRanges.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/EngineeringDatabases.h"
#include "workspace/CGroup.h"
#include "units/UnitsConversion.h"
#include "design/optimizer/OptimizationState.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {

namespace {

// Any other flag value keeps a pipe out of the link and range-set checks. The dependent design
// checks further down accept 1 alone, and validLinkBasis asks for 5 of the governing pipe.
bool isOptimized(const CPipe& pipe) { return pipe.OptimizeFlag == 1 || pipe.OptimizeFlag == 5; }

void writeSection(const Model& model, SOLVMOD::InfoListing& listing, std::initializer_list<const char*> message,
                  const std::vector<int16_t>& faultyPipes, const std::vector<int16_t>& faultyJcts = {},
                  int32_t helpTopic = 0) {
    std::vector<std::string>& lines = listing.Lines;
    // The gap is written before a section rather than after it, so a list never ends in empty
    // lines. Lines the caller already had in the listing count as an earlier section and get the
    // same gap.
    if (!lines.empty()) lines.insert(lines.end(), 3, "");
    lines.insert(lines.end(), message.begin(), message.end());
    lines.emplace_back(" ");
    // An index that resolves to no pipe is dropped from the list without a word, though the
    // section's message stays.
    for (int16_t index : faultyPipes)
        if (const CPipe* pipe = model.PipeAt(index)) lines.push_back(pipe->NumberAndName(true, 3, false));
    for (int16_t index : faultyJcts)
        if (const CJctCommon* jct = model.JunctionAt(index)) lines.push_back(jct->NumberAndName(true, 3, false));
    // A topic of 0 means none, so a section without a topic leaves the place open for a later one.
    // When a missing component (2517) and a wrong cost group (2510) are both found, 2517 stays
    // because its section is written first.
    if (listing.HelpTopic == 0) listing.HelpTopic = helpTopic;
}

constexpr int16_t kCompressorOrFan = 17;
// This 9 is a junction type while the 9 of kOperationCost is a cost type. The two are compared
// with different fields and must not be swapped, although the values agree.
constexpr int16_t kControlValve = 9;
constexpr int32_t kOperationCost = 9;
constexpr int16_t kJunctionKind = 1;

bool objectiveIncludesOperation(const OptimizationControlRecord& record) {
    // The list of cost types counts from 1, so slot 0 is skipped. The second bound stops reading
    // after slot 10 even if the record states a larger count.
    for (int16_t i = 1; i <= record.NumObjectiveCostTypes && i < 11; ++i)
        if (record.ObjectiveCostTypes[static_cast<size_t>(i)] == kOperationCost) return true;
    return false;
}

// Source 1 is a fixed cost typed in with its units: 0 is accepted as a cost, a negative value is
// not, and both unit names must be defined. Source 0 takes the cost from the databases, where a
// single one connected for energy costs is enough. Without an object holding the databases the
// data counts as missing.
bool energyCostDataMissing(const CostSettingsRecord& costs) {
    if (costs.EnergyCostSource == 1)
        return costs.EnergyCost < 0 || !CommonStrings::IsStringDefined(costs.EnergyCostUnits) ||
               !CommonStrings::IsStringDefined(costs.EnergyCostPerUnits);
    if (costs.EnergyCostSource == 0) {
        if (const EngineeringDatabases* databases = EngineeringDatabasesLink::get())
            for (int16_t d = 1; d <= databases->NumDatabases(); ++d)
                if (databases->IsDBFieldConnected(d, DBSection::EnergyCostData)) return false;
        return true;
    }
    // Any other source value is not judged and so gives no fault.
    return false;
}

// Pipes and groups refer to junctions by number while the model stores them by index, so the
// number is translated first. The result can be null, for instance for a group that still holds
// the number of a junction that is gone, and callers must test it.
CJctCommon* jctByNumber(const Model& model, int16_t number) {
    return model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), number));
}

// The compressor's share of its cost that the objective's operation cost counts, as a decimal fraction.
float usageFraction(const CJctCommon& jct) {
    // The multiplier is scaled by its own units before it is returned, so that the fractions of
    // two junctions kept in different units can be added.
    return jct.GetCostMult(kOperationCost) * Units::GetPercentFactorToDecimal(jct.CostMultUnits());
}

// A dependent design case pipe's downstream junction set against the primary case's: another type, compressors
// whose usage adds up to more than the whole, or a cost asked of both cases.
bool conflictsWithPrimary(const CJctCommon& dependent, const CJctCommon& primary) {
    if (dependent.JctType != primary.JctType) return true;
    // The type is compared before this, so a junction of another type conflicts even when no cost
    // is asked of it.
    if (dependent.JctOptimizationLevel() < 1) return false;
    // A sum of exactly 1 is accepted: 0.5 and 0.5 pass, while two full shares give 2 and conflict.
    if (dependent.JctType == kCompressorOrFan) return usageFraction(dependent) + usageFraction(primary) > 1.0f;
    return true;
}

// A control valve, compressor or fan costed by a group whose name is given but which has no group of that name
// or does not hold the junction.
bool outsideItsCostGroup(const Model& model, const CJctCommon& jct) {
    if ((jct.JctType != kCompressorOrFan && jct.JctType != kControlValve) || jct.JctOptimizationLevel() < 2)
        return false;
    std::vector<int32_t> costTypes = {1, 2, 3};
    // Operation cost is looked at for compressors and fans alone; a control valve is judged on
    // types 1 to 3.
    if (jct.JctType == kCompressorOrFan) costTypes.push_back(kOperationCost);
    for (int32_t costType : costTypes) {
        const std::string name = TextBasics::trimmed(jct.GetMaxCostGroup(costType));
        // An undefined name means that this cost type depends on no group, which is not a fault.
        if (!CommonStrings::IsStringDefined(name)) continue;
        const int16_t group = WORKMOD::WorkspaceContentOf(model).GroupManager.GetGroupNameIndex(name);
        // Both lookups answer 0 for not found. The group is tested first, so membership is not
        // asked of group 0. One cost type with a bad group is enough to report the junction.
        if (group == 0 || WORKMOD::WorkspaceContentOf(model).GroupManager.GetObjIndexInGroup(group, kJunctionKind, jct.Number(), true, true) == 0)
            return true;
    }
    return false;
}

// Marks each group that a costed control valve, compressor or fan follows for a cost type while a member of the
// same type follows another group for it; a group whose members agree stays open to the next junction.
std::vector<bool> groupsWhoseMembersDisagree(const Model& model) {
    // Groups are numbered from 1, so one extra element lets a group number be used directly as the
    // index; slot 0 stays false.
    std::vector<bool> marked(static_cast<size_t>(WORKMOD::WorkspaceContentOf(model).GroupManager.NumGroups()) + 1, false);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        const CJctCommon* jct = model.JunctionAt(j);
        if (jct == nullptr || (jct->JctType != kCompressorOrFan && jct->JctType != kControlValve) ||
            jct->JctOptimizationLevel() < 2)
            continue;
        // Compressors and fans are compared on types 1, 2 and 9, so a difference in type 3 alone
        // does not mark their group. This differs from the list in outsideItsCostGroup.
        const std::vector<int32_t> costTypes =
            jct->JctType == kControlValve ? std::vector<int32_t>{1, 2, 3} : std::vector<int32_t>{1, 2, kOperationCost};
        for (int32_t costType : costTypes) {
            const std::string name = jct->GetMaxCostGroup(costType);
            const int16_t g = WORKMOD::WorkspaceContentOf(model).GroupManager.GetGroupNameIndex(name);
            // A name that matches no group is passed over here; outsideItsCostGroup deals with it.
            // A group already marked needs no second scan, as the result is one flag for each
            // group.
            if (g <= 0 || marked[static_cast<size_t>(g)]) continue;
            const CGroup& group = *WORKMOD::WorkspaceContentOf(model).GroupManager.Group(g);
            for (int16_t m = 1; m <= group.NumJcts(); ++m) {
                // Group tags are junction numbers, not indexes, and a tag without a junction is
                // skipped.
                const CJctCommon* member = jctByNumber(model, group.JctTag(m));
                // The member's own optimization level is not asked, so an uncosted member that
                // names no group still disagrees with a costed one. Members of another junction
                // type are ignored, so valves and compressors can share a group and follow
                // different ones.
                if (member && member->JctType == jct->JctType && member->GetMaxCostGroup(costType) != name) {
                    marked[static_cast<size_t>(g)] = true;
                    break;
                }
            }
        }
    }
    return marked;
}

// The pipe that governs a linked pipe's size, or null when the link is not valid: none found, a range-set pipe
// whose governor is no link basis, or a governor not sized from a range set.
const CPipe* validLinkBasis(const Model& model, const CPipe& pipe) {
    const CPipe* basis = model.PipeAt(pipe.GetUltimateLinkPipeIndex(model.PipeList(), false));
    if (basis == nullptr) return nullptr;
    // A LinkData of -1 marks a link basis. Only a range-set pipe (flag 5) needs its governor to
    // carry that mark; a dependent design case pipe (flag 1) passes here and is held to the next
    // test alone.
    if (pipe.OptimizeFlag == 5 && basis->LinkData != -1) return nullptr;
    if (basis->OptimizeFlag != 5) return nullptr;
    return basis;
}

// The set must exist and be of the pipe's material, and one entry must match both size and type. A
// size found under another type does not count.
bool sizeInSet(const Model& model, const CPipe& pipe, const std::string& setName) {
    const int16_t set = FindPipeSizeRangeIndex(model, setName);
    if (set == 0) return false;
    // The index found counts from 1, with 0 for no such set, while the sets are stored from 0.
    const PipeSizeRangeSet& s = OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(set - 1)];
    if (s.MaterialName != pipe.Material) return false;
    for (const PipeSizeRangeEntry& entry : s.Sizes)
        if (entry.SizeName == pipe.Size && entry.TypeName == pipe.MaterialType) return true;
    return false;
}

}  // namespace

// Each check fills a list of faulty indexes, and a non-empty list sets its bit and writes its
// section. The checks run in a fixed order that also decides the order of sections and which help
// topic is kept. Although the model is passed as const, the link check changes pipes through the
// list it hands out.
int16_t CheckPipeLinks(const Model& model, const std::vector<int16_t>& pipeOrder, const std::vector<int16_t>& jctOrder,
                       bool goalSeekRun, bool show, SOLVMOD::InfoListing& listing) {
    int16_t mask = 0;
    PipeListModuleState& pipes = model.PipeList();

    // Every linked pipe is looked at in array order, so that the ones found sound are brought into line with
    // their basis whatever else is wrong; the faulty ones are listed in order of number.
    std::vector<bool> notLinked(pipes.Pipes.size(), false);
    for (int16_t j = 1; j <= pipes.NumPipes && static_cast<size_t>(j) < pipes.Pipes.size(); ++j) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(j)];
        // A LinkData of -1 (a link basis) or 0 (no link) leaves nothing to follow.
        if (!isOptimized(pipe) || pipe.LinkData <= 0) continue;
        const CPipe* basis = validLinkBasis(model, pipe);
        if (basis == nullptr) {
            notLinked[static_cast<size_t>(j)] = true;
            continue;
        }
        // With the same set name the pipe is left alone, even if its size is not in the set: an 8
        // inch pipe naming a set of 2 to 4 inch keeps its 8 inch.
        if (pipe.PipeSizeRangeName == basis->PipeSizeRangeName) continue;
        pipe.PipeSizeRangeName = basis->PipeSizeRangeName;
        if (!sizeInSet(model, pipe, pipe.PipeSizeRangeName)) {
            // Material, size and type are taken over together because sizeInSet matches them
            // together. A copper 8 inch pipe linked to a steel 2 inch basis becomes steel 2 inch.
            pipe.Material = basis->Material;
            pipe.Size = basis->Size;
            pipe.MaterialType = basis->MaterialType;
        }
    }
    std::vector<int16_t> faulty;
    // The flags are read back through the caller's order, so a faulty pipe that pipeOrder leaves
    // out is neither listed nor counted in the mask.
    for (int16_t index : pipeOrder)
        if (index >= 1 && static_cast<size_t>(index) < notLinked.size() && notLinked[static_cast<size_t>(index)])
            faulty.push_back(index);
    if (!faulty.empty()) {
        mask |= kPipeNotLinkedToBasis;
        writeSection(model, listing,
                     {"These pipes are not linked to a valid link basis pipe.",
                      "Either the pipe(s) they are linked to no longer exist,",
                      "are not set as a Link Basis, or are not currently being",
                      "optimized. Please choose new link basis pipes."},
                     faulty);
    }

    // This has to follow the link pass: a soundly linked pipe has taken its basis's set name by
    // now, so an outdated name of its own is no longer reported. A pipe with a faulty link keeps
    // its name and can appear in both sections.
    if (!goalSeekRun) {
        faulty.clear();
        for (int16_t index : pipeOrder)
            if (const CPipe* pipe = model.PipeAt(index))
                if (isOptimized(*pipe) && FindPipeSizeRangeIndex(model, pipe->PipeSizeRangeName) == 0) faulty.push_back(index);
        if (!faulty.empty()) {
            mask |= kPipeWithoutRangeSet;
            writeSection(model, listing,
                         {"These pipes do not have a valid pipe range set name.",
                          "The range set may have been renamed. Please choose a", "new range set for each pipe."},
                         faulty);
        }
    }

    // Level 3 and above asks for a cost from the component database, whatever the junction type.
    // Lower levels are not looked up.
    std::vector<int16_t> faultyJcts;
    for (int16_t index : jctOrder)
        if (const CJctCommon* jct = model.JunctionAt(index))
            if (jct->JctOptimizationLevel() >= 3 && CUSTOM::FindCustomJunctionByName(jct->CustomName) == 0)
                faultyJcts.push_back(index);
    if (!faultyJcts.empty()) {
        mask |= kJunctionNotInComponentDatabase;
        writeSection(model, listing,
                     {"These junctions are set to have their cost calculated",
                      "but are not part of the Custom Component Database.",
                      "Only items in the Custom Component Database can have",
                      "costs calculated. Please choose an item from the",
                      "Custom Component Database or choose Do Not Calculate", "Costs for each of these junctions."},
                     {}, faultyJcts, 2517);
    }

    if (objectiveIncludesOperation(model.Files().OptimizationControl) && energyCostDataMissing(model.Files().CostSettings)) {
        // The whole junction list is searched rather than jctOrder, so this fault does not depend
        // on which junctions the caller listed.
        bool compressorCosted = false;
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
            if (const CJctCommon* jct = model.JunctionAt(j))
                compressorCosted = compressorCosted || (jct->JctType == kCompressorOrFan && jct->JctOptimizationLevel() >= 3);
        if (compressorCosted) {
            mask |= kNoEnergyCostData;
            writeSection(model, listing,
                         {"There is no cost data for energy available. The optimization",
                          "costs include operation however, there is no data to calculate",
                          "the cost of power of the pumps. Please add energy costs to a",
                          "cost database and then select the Energy Cost item for that",
                          "database in the Database Manager."},
                         {}, {}, 2518);
        }
    }

    if (model.Files().OptimizationControl.DependentDesign != 0) {
        faulty.clear();
        for (int16_t index : pipeOrder) {
            const CPipe* pipe = model.PipeAt(index);
            if (pipe == nullptr || pipe->OptimizeFlag != 1 || pipe->LinkData <= 0) continue;
            // The primary pipe is the one LinkData names directly, by number. A number that finds
            // no pipe is skipped here, as the link check covers it.
            const CPipe* primary = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), pipe->LinkData));
            // The totals are compared for exact equality, without a tolerance.
            if (primary != nullptr && pipe->LengthTotal() != primary->LengthTotal()) faulty.push_back(index);
        }
        if (!faulty.empty()) {
            mask |= kDependentPipeLengthDiffers;
            writeSection(model, listing,
                         {"These pipes are linked as a dependent design case, however,",
                          "the pipe to which they are linked does not have the same data.",
                          "Please examine the data and ensure the pipes are", "the same."},
                         faulty);
        }
        // Conflicts are flagged by junction index first. A junction at the end of several
        // dependent pipes is then listed once, and in the order of jctOrder instead of that of the
        // pipes.
        std::vector<bool> conflicting(model.JunctionList().Junctions.size(), false);
        for (int16_t index : pipeOrder) {
            const CPipe* pipe = model.PipeAt(index);
            if (pipe == nullptr || pipe->OptimizeFlag != 1 || pipe->LinkData <= 0) continue;
            const CPipe* primary = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), pipe->LinkData));
            if (primary == nullptr) continue;
            const CJctCommon* dependentEnd = jctByNumber(model, pipe->DownstreamJctLabel);
            const CJctCommon* primaryEnd = jctByNumber(model, primary->DownstreamJctLabel);
            if (dependentEnd && primaryEnd && conflictsWithPrimary(*dependentEnd, *primaryEnd))
                if (dependentEnd->JctIndex() >= 1 && static_cast<size_t>(dependentEnd->JctIndex()) < conflicting.size())
                    conflicting[static_cast<size_t>(dependentEnd->JctIndex())] = true;
        }
        faultyJcts.clear();
        for (int16_t index : jctOrder)
            if (index >= 1 && static_cast<size_t>(index) < conflicting.size() && conflicting[static_cast<size_t>(index)])
                faultyJcts.push_back(index);
        if (!faultyJcts.empty()) {
            mask |= kDependentJunctionConflicts;
            writeSection(model, listing,
                         {"These junctions are in a dependent design case, however,",
                          "one of the following problems exists: 1) The junction types",
                          "are not the same, 2) The usage fraction for pumps is greater",
                          "than one, or 3) Cost information is requested for the",
                          "junctions in both the Dependent Design Case and the Primary", "Design Case.",
                          "Please examine the data and correct the problems."},
                         {}, faultyJcts);
        }
    }

    faultyJcts.clear();
    for (int16_t index : jctOrder)
        if (const CJctCommon* jct = model.JunctionAt(index))
            if (outsideItsCostGroup(model, *jct)) faultyJcts.push_back(index);
    if (!faultyJcts.empty()) {
        mask |= kJunctionOutsideItsCostGroup;
        writeSection(model, listing,
                     {"These junctions are set to have their cost calculated",
                      "based on a group. However, the group specified does not",
                      "exist or is not valid or the junction is not a member", "of the group. Please choose a valid group",
                      "on the Optimization tab of the Specifications Window", "for each of these junctions."},
                     {}, faultyJcts, 2510);
    }

    if (WORKMOD::WorkspaceContentOf(model).GroupManager.NumGroups() > 0) {
        const std::vector<bool> marked = groupsWhoseMembersDisagree(model);
        if (std::find(marked.begin(), marked.end(), true) != marked.end()) {
            mask |= kGroupCostGroupsDiffer;
            writeSection(model, listing,
                         {"The junctions in these groups do not all specify the",
                          "same cost group dependency. Please choose the same",
                          "group on the Optimization tab of the Specifications",
                          "Window for each of the junctions in the group."},
                         {}, {}, 2510);
            // Groups are listed by name, which writeSection cannot do, so the names are added
            // after it has written the message and the blank line.
            for (int16_t g = 1; g <= WORKMOD::WorkspaceContentOf(model).GroupManager.NumGroups(); ++g)
                if (marked[static_cast<size_t>(g)]) listing.Lines.push_back(WORKMOD::WorkspaceContentOf(model).GroupManager.Group(g)->GroupName);
        }
    }

    // Caption and header are set only when the listing is shown; otherwise the caller's listing
    // keeps the ones it had.
    if (show && mask != 0) {
        listing.Caption = "Model Diagnostics";
        listing.Header = "The following problems were found with this model:";
        SOLVMOD::Info::Show(listing);
    }
    return mask;
}

}  // namespace Optimization
