// Range-set cost databases and the cost items of the unique pipes.
#include "design/optimizer/RangeSetCosts.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeSizingLinks.h"
#include "solver/run/InfoWindow.h"
#include "design/optimizer/OptimizationState.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {

namespace {

// The two negative codes are what CheckPipeSizeRanges returns when the user cancels: -30 at the
// range set or the pipe question, -31 at the junction question.
constexpr int16_t kCostCheckHelpTopic = 2517;
constexpr int16_t kPipeCostsCancelled = -30;
constexpr int16_t kJunctionCostsCancelled = -31;
constexpr const char* kRemoveQuestion = "Do you want to remove the unavailable databases for these items?";

// Pipes with flag 2 are not sized from a set; CheckPipeSizeRanges checks the databases of those
// pipes themselves.
bool sizedFromASet(const CPipe& pipe) { return pipe.OptimizeFlag == 1 || pipe.OptimizeFlag == 5; }

// Turns a 1-based position into the set, or null when it is out of range. The 0 that a failed name
// lookup gives therefore becomes null too, and callers need only the one test.
PipeSizeRangeSet* setAt(const Model& model, int16_t set) {
    return set >= 1 && set <= NumPipeSizeRanges(model) ? &OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(set - 1)] : nullptr;
}

// A database can price pipes when it is connected with its pipe cost section.
bool pricesPipes(const std::string& description) {
    // When either link has nothing registered the answer is false, so every specifically named
    // database then counts as unavailable.
    const CostDatabaseDescriptions* descriptions = CostDatabaseDescriptionsLink::get();
    const int16_t database = descriptions != nullptr ? descriptions->FindDatabaseByDescription(description) : 0;
    if (database == 0) return false;
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    return databases != nullptr && databases->IsDBFieldConnected(database, DBSection::PipeCostData);
}

// One stage's question; Yes runs the removal on every listed item. False when the user cancelled.
template <class Remove>
bool askToRemove(const char* caption, const char* header, std::initializer_list<const char*> message,
                 const std::vector<std::string>& items, Remove remove) {
    // Nothing is unavailable, so the stage passes without a question.
    if (items.empty()) return true;
    SOLVMOD::InfoListing listing;
    listing.Caption = caption;
    listing.Header = header;
    listing.Question = kRemoveQuestion;
    listing.HelpTopic = kCostCheckHelpTopic;
    listing.Lines.assign(message.begin(), message.end());
    listing.Lines.emplace_back(" ");
    listing.Lines.insert(listing.Lines.end(), items.begin(), items.end());
    // Only Cancel stops the preparation. No goes on with the unavailable databases still in place.
    switch (SOLVMOD::Info::Ask(listing)) {
        case SOLVMOD::InfoAnswer::Cancel: return false;
        case SOLVMOD::InfoAnswer::Yes: remove(); return true;
        case SOLVMOD::InfoAnswer::No: return true;
    }
    return true;
}

// The catalogue positions of a non-knowledge-base item, worked out once per preparation.
struct ItemParts {
    // The type position is the one asked for with size 0. For an item without a size of its own,
    // partsMatch asks again with the pipe's size.
    std::shared_ptr<CCostItem> item;
    int16_t material = 0, size = 0, typeWithoutSize = 0;
};

// A position of 0 in the item matches anything, and the parts are tried in the order material,
// size, type. For a pipe at material 2, size 5, type 3, an item with material 0 matches at once,
// (2, 5, 0) matches, and (2, 4, 3) does not. An item (2, 0, any) depends on its type position
// within size 5, which has to be 3 or 0.
bool partsMatch(const ItemParts& parts, int16_t material, int16_t size, int16_t type) {
    if (parts.material != material) return parts.material == 0;
    if (parts.size == size) return parts.typeWithoutSize == type || parts.typeWithoutSize == 0;
    if (parts.size != 0) return false;
    const int16_t itemType = parts.item->GetMSTPartIndex(3, size);
    return itemType == type || itemType == 0;
}

// A text that does not read as a whole number names no loss, so the item is not taken.
bool listsLossId(const CUniquePipe& unique, const std::string& text) {
    const std::optional<int32_t> id = CommonNumbers::longFromLocaleText(text);
    if (!id) return false;
    for (int16_t k = 1; k <= unique.NumAddLossIDs(); ++k)
        if (unique.AddLossID(k) == *id) return true;
    return false;
}

// A knowledge-base item belongs to a unique pipe that lists its pipe, or that stands for a range set its pipe is
// sized from although the pipe itself is no member.
struct GroupMembers {
    // The numbers of the pipes in the group, and the range sets it stands for. The set pointers
    // lead into the model's own container, so no set may be added or removed while they are in
    // use.
    std::unordered_set<int16_t> pipes;
    std::vector<const PipeSizeRangeSet*> sets;
};

bool kBaseItemBelongs(const Model& model, const CCostItem& item, const GroupMembers& members) {
    // The item's tag is a pipe number. The quick test is whether the group lists that number; only
    // when it does not is the pipe looked up and its set name compared with the group's sets.
    if (item.ObjTag > 0 && members.pipes.count(item.ObjTag) != 0) return true;
    if (members.sets.empty()) return false;
    const CPipe* found = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), item.ObjTag));
    if (found == nullptr) return false;
    const CPipe& pipe = *found;
    for (const PipeSizeRangeSet* set : members.sets)
        if (pipe.PipeSizeRangeName == set->RangeName) return true;
    return false;
}

}  // namespace

bool IsPipeSizeRangeUsed(const Model& model, int16_t set) {
    const PipeSizeRangeSet* range = setAt(model, set);
    if (range == nullptr) return false;
    const PipeListModuleState& pipes = model.PipeList();
    // Runs to the smaller of the pipe count and what the vector really holds, with element 0
    // unused.
    for (int16_t j = 1; j <= pipes.NumPipes && static_cast<size_t>(j) < pipes.Pipes.size(); ++j) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(j)];
        // Pipes refer to their set by name, so two sets of the same name both count as used.
        if (sizedFromASet(pipe) && pipe.PipeSizeRangeName == range->RangeName) return true;
    }
    return false;
}

bool IsSizeInPipeSizeRange(const Model& model, const std::string& material, const std::string& size, const std::string& type,
                           const std::string& setName) {
    // An unknown set name gives position 0, then null, and so the answer false. Material, size and
    // type all have to agree exactly, including case.
    const PipeSizeRangeSet* set = setAt(model, FindPipeSizeRangeIndex(model, setName));
    if (set == nullptr || set->MaterialName != material) return false;
    for (const PipeSizeRangeEntry& entry : set->Sizes)
        if (entry.SizeName == size && entry.TypeName == type) return true;
    return false;
}

// Finds the set's databases that cannot price pipes and, unless only checking, removes them; true
// when there was one. With {X, Plant} and only X unavailable, X goes, Plant takes its place and
// the second pass finds nothing more.
bool RemoveDisconnectedRangeSetDBs(const Model& model, int16_t set, bool checkOnly) {
    PipeSizeRangeSet* range = setAt(model, set);
    if (range == nullptr) return false;
    bool found = false;
    for (bool again = true; again;) {
        // The scan starts afresh after each removal, because the removal changes the very vector
        // being walked and moves its last entry.
        again = false;
        for (const std::string& description : range->CostDatabases) {
            // The entry for all databases ends the scan, and entries behind it are not examined.
            if (description == kAllCostDatabases) break;
            if (pricesPipes(description)) continue;
            found = true;
            if (!checkOnly) {
                // A copy is needed: the description refers to an element of the list that the
                // removal is about to change.
                const std::string gone = description;
                RemoveDatabaseFromPipeSizeRange(model, set, gone);
                again = true;
            }
            break;
        }
    }
    // A set must not be left without any database, so an empty list becomes all databases. This
    // also happens in a call that only checks.
    if (range->CostDatabases.empty()) AddDatabaseToPipeSizeRange(model, set, kAllCostDatabases);
    return found;
}

// Asks up to three questions in turn, about range sets, pipes and junctions, and returns 0 when
// the costs can be prepared. Removals agreed to in an earlier stage stay in force when a later one
// is cancelled.
int16_t CheckPipeSizeRanges(const Model& model) {
    // No costs enter this objective, so there is nothing to check.
    if (model.Files().OptimizationControl.ObjectiveCategory == kEngineeringParameter) return 0;

    std::vector<int16_t> sets;
    std::vector<std::string> setNames;
    for (int16_t s = 1; s <= NumPipeSizeRanges(model); ++s) {
        // The use test comes first, so that a set no pipe is sized from is neither reported nor
        // touched by the check.
        if (!IsPipeSizeRangeUsed(model, s) || !RemoveDisconnectedRangeSetDBs(model, s, true)) continue;
        sets.push_back(s);
        setNames.push_back(OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(s - 1)].RangeName);
    }
    if (!askToRemove("Range Set Cost Data Not Available", "The following range sets have unavailable cost databases:",
                     {"These pipe size range sets have one or more specific cost databases ",
                      "specified that are no longer connected or have the Pipe Cost field",
                      "unselected. Do you want to remove them from the pipes before proceeding?"},
                     setNames, [&] {
                         // The positions gathered above are still right, since the removal changes
                         // a set's database list and not the number of sets.
                         for (int16_t s : sets) RemoveDisconnectedRangeSetDBs(model, s, false);
                     }))
        return kPipeCostsCancelled;

    PipeListModuleState& pipeList = model.PipeList();
    std::vector<int16_t> pipes;
    std::vector<std::string> pipeNames;
    for (int16_t j = 1; j <= pipeList.NumPipes && static_cast<size_t>(j) < pipeList.Pipes.size(); ++j) {
        CPipe& pipe = pipeList.Pipes[static_cast<size_t>(j)];
        if (pipe.OptimizeFlag != 2 || !pipe.RemoveDisconnectedDBs(true)) continue;
        pipes.push_back(j);
        pipeNames.push_back(pipe.NumberAndName(true, 3, false));
    }
    if (!askToRemove("Pipe Cost Data Not Available", "The following pipes have unavailable cost databases:",
                     {"These pipes have one or more specific cost databases specified that",
                      "are no longer connected or have the Pipe Cost field unselected. Do",
                      "you want to remove them from the pipes before proceeding?"},
                     pipeNames, [&] {
                         for (int16_t j : pipes) pipeList.Pipes[static_cast<size_t>(j)].RemoveDisconnectedDBs(false);
                     }))
        return kPipeCostsCancelled;

    std::vector<CJctCommon*> jcts;
    std::vector<std::string> jctNames;
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) {
        CJctCommon* jct = model.JunctionAt(i);
        // Junctions below optimization level 1 are left out, so their unavailable databases are
        // not asked about.
        if (jct == nullptr || jct->JctOptimizationLevel() < 1 || !jct->RemoveDisconnectedDBs(true)) continue;
        jcts.push_back(jct);
        jctNames.push_back(jct->NumberAndName(true, 3, false));
    }
    if (!askToRemove("Junction Cost Data Not Available", "The following junctions have unavailable cost databases:",
                     {"These junctions have one or more specific cost databases specified that",
                      "are no longer connected or have the Junction Cost field unselected. Do",
                      "you want to remove them from the junctions before proceeding?"},
                     jctNames, [&] {
                         for (CJctCommon* jct : jcts) jct->RemoveDisconnectedDBs(false);
                     }))
        return kJunctionCostsCancelled;
    return 0;
}

// Hands each unique pipe the cost items that apply to it. The items are gathered once, with their
// positions, and then tried against every unique pipe.
void PrepareUniquePipeCosts(const Model& model) {
    if (model.Files().OptimizationControl.ObjectiveCategory == kEngineeringParameter) return;
    std::vector<ItemParts> items;
    // The pipe material items come first, so a unique pipe receives them before the items for
    // additional losses.
    for (const CCostManager* manager : {&CostState().PipeMaterialCostMgr, &CostState().AddLossCostMgr}) {
        for (int16_t i = 1; i <= manager->NumberOfCostItems(); ++i) {
            ItemParts parts;
            parts.item = manager->CostItem(i);
            if (parts.item == nullptr) continue;
            // Knowledge-base items are matched through their pipe and not through material, size
            // and type, so their positions stay 0 and are not used.
            if (!parts.item->IsKBaseCost) {
                parts.material = parts.item->GetMSTPartIndex(1, 0);
                parts.size = parts.item->GetMSTPartIndex(2, 0);
                parts.typeWithoutSize = parts.item->GetMSTPartIndex(3, 0);
            }
            items.push_back(std::move(parts));
        }
    }
    for (int16_t u = 1; u <= model.UniquePipes().NumUniquePipes(); ++u) {
        CUniquePipe& unique = *model.UniquePipes().UniquePipe(u);
        const int16_t material = unique.GetMSTPartIndex(1), size = unique.GetMSTPartIndex(2),
                      type = unique.GetMSTPartIndex(3);
        unique.CostDataAvailable = 0;
        GroupMembers members;
        for (int16_t k = 1; k <= unique.NumPipes(); ++k) {
            // A positive entry is a pipe number and a negative one a range set position, so -3
            // stands for set 3. An entry of 0, or a position with no set, adds nothing.
            const int16_t entry = unique.PipeNumber(k);
            if (entry > 0) members.pipes.insert(entry);
            else if (const PipeSizeRangeSet* set = entry < 0 ? setAt(model, static_cast<int16_t>(-entry)) : nullptr)
                members.sets.push_back(set);
        }
        for (const ItemParts& parts : items) {
            const CCostItem& item = *parts.item;
            bool taken = false;
            if (item.IsKBaseCost) {
                // Belonging to the group is not enough: the unique pipe must also use the item's
                // cost database.
                taken = kBaseItemBelongs(model, item, members) && unique.IsCostDBUsed(item.CostDBDesc);
            } else if (partsMatch(parts, material, size, type)) {
                // Matching parts suffice for items that refer to something other than a pipe or a
                // fitting. Those two also need their database in use, and a fitting has to be
                // among the unique pipe's listed losses.
                taken = true;
                if (item.RefersToType == RefersTo::Pipe || item.RefersToType == RefersTo::Fitting)
                    taken = unique.IsCostDBUsed(item.CostDBDesc);
                if (taken && item.RefersToType == RefersTo::Fitting) taken = listsLossId(unique, item.RefersToName);
            }
            if (!taken) continue;
            unique.AddCost(parts.item, false);
            // Only a pipe's own cost sets this. A unique pipe that received nothing but fitting
            // costs still counts as having no cost data.
            if (item.RefersToType == RefersTo::Pipe) unique.CostDataAvailable = 1;
        }
    }
}

}  // namespace Optimization
