/*
 * Sorts pipes and the optimizer's size range members into groups by catalog key.
 * PIPEMod::RebuildUniquePipes empties the manager, then hands it the members of each set in use
 * and each pipe with a material; CUniquePipeManager::AddPipe finds or creates the group, merges
 * the cost databases and has the group store its key. The position returned goes back to the pipe
 * or the range sets, so it holds only until the next rebuild. Positions count from 1. The groups
 * live in one vector, so creating a group can invalidate pointers that UniquePipe gave out
 * earlier.
 */
#include "model/pipes/CUniquePipe.h"

#include <algorithm>
#include <map>

#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeSizingLinks.h"
#include "model/pipes/ThermalProperties.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"


namespace {
// Matched by exact text. While this is a list's sole entry, IsCostDBUsed answers true for whatever
// name it is asked.
const std::string kAllDatabases = "%ALL%";
}

int16_t CUniquePipe::AddPipe(const std::string& LocalMSTString, const std::string& material, const std::string& size,
                             const std::string& type, int16_t number) {
    if (std::find(pipeNumbers_.begin(), pipeNumbers_.end(), number) == pipeNumbers_.end())
        pipeNumbers_.push_back(number);
    // Each call overwrites the key and names, so they are those of the last pipe to join. Under
    // the shared key "None" the names can change: after Glass and then Plastic the group reads
    // Plastic.
    MSTString = LocalMSTString;
    MaterialName = material;
    MaterialSize = size;
    MaterialType = type;
    // Set but not cleared here, so a pipe that joins later with a positive number leaves the group
    // marked.
    if (number < 0) PipeOptimized = -1;
    return 0;
}

int16_t CUniquePipe::PipeNumber(int16_t i) const {
    return i >= 1 && i <= NumPipes() ? pipeNumbers_[static_cast<size_t>(i - 1)] : int16_t{0};
}

void CUniquePipe::AddCostDB(const std::string& DBDesc) {
    if (DBDesc == kAllDatabases) {
        // Dropping the named entries leaves the marker alone in the list, which
        // IsAllCostDBsSelected relies on when it asks for exactly one entry.
        costDBs_ = {kAllDatabases};
        return;
    }
    if (IsAllCostDBsSelected() || std::find(costDBs_.begin(), costDBs_.end(), DBDesc) != costDBs_.end()) return;
    costDBs_.push_back(DBDesc);
}

// Removing a single name while "%ALL%" is selected changes nothing, as the name is not in the
// list; removing "%ALL%" itself leaves the list empty.
void CUniquePipe::RemoveCostDB(const std::string& DBDesc) {
    const auto found = std::find(costDBs_.begin(), costDBs_.end(), DBDesc);
    if (found == costDBs_.end()) return;
    *found = costDBs_.back();
    costDBs_.pop_back();
}

std::string CUniquePipe::CostDBDesc(int16_t i) const {
    return i >= 1 && i <= NumCostDBsUsed() ? costDBs_[static_cast<size_t>(i - 1)] : std::string();
}

bool CUniquePipe::IsAllCostDBsSelected() const { return costDBs_.size() == 1 && costDBs_[0] == kAllDatabases; }

bool CUniquePipe::IsCostDBUsed(const std::string& DBDesc) const {
    return IsAllCostDBsSelected() || std::find(costDBs_.begin(), costDBs_.end(), DBDesc) != costDBs_.end();
}

void CUniquePipe::AddCost(std::shared_ptr<const CCostItem> item, bool AllowOnlyUniqueCosts) {
    // Together with the same test in the CostItem setter this keeps null out of the list, so
    // held->CostID() below needs no check.
    if (!item) return;
    if (AllowOnlyUniqueCosts)
        for (auto& held : costItems_)
            if (held->CostID() == item->CostID()) {
                // Only the first item with this ID is replaced, and it keeps its position; others
                // with the ID, appended without the uniqueness rule, stay.
                held = std::move(item);
                // The item has been moved from, so going on would append an empty pointer.
                return;
            }
    costItems_.push_back(std::move(item));
}

std::shared_ptr<const CCostItem> CUniquePipe::CostItem(int16_t i) const {
    return i >= 1 && i <= NumCostItems() ? costItems_[static_cast<size_t>(i - 1)] : nullptr;
}

void CUniquePipe::CostItem(int16_t i, std::shared_ptr<const CCostItem> item) {
    if (i >= 1 && i <= NumCostItems() && item) costItems_[static_cast<size_t>(i - 1)] = std::move(item);
}

int16_t CUniquePipe::AddNewAddLossID(int32_t NewID) {
    const auto found = std::find(addLossIDs_.begin(), addLossIDs_.end(), NewID);
    // The distance counts from 0, hence the added 1: with 1200 and 800 listed, asking for 1200
    // again gives 1.
    if (found != addLossIDs_.end()) return static_cast<int16_t>(found - addLossIDs_.begin() + 1);
    addLossIDs_.push_back(NewID);
    return NumAddLossIDs();
}

int32_t CUniquePipe::AddLossID(int16_t i) const {
    return i >= 1 && i <= NumAddLossIDs() ? addLossIDs_[static_cast<size_t>(i - 1)] : 0;
}

// Cuts the digits between the letters of the key. In "M3S12T2" S is at 2 and T at 5, so part 1
// takes one character from 1 ("3"), part 2 two from 3 ("12") and part 3 the rest from 6 ("2").
int16_t CUniquePipe::GetMSTPartIndex(int16_t part) const {
    const size_t s = MSTString.find('S');
    const size_t t = MSTString.find('T');
    std::string text;
    switch (part) {
        // The start is capped at the length because substr throws when it begins past the end, as
        // 1 would for an empty key.
        case 1: text = MSTString.substr(std::min<size_t>(1, MSTString.size()), s == std::string::npos ? std::string::npos : s - 1); break;
        case 2:
            if (s != std::string::npos) text = MSTString.substr(s + 1, t == std::string::npos ? std::string::npos : t - s - 1);
            break;
        case 3:
            if (t != std::string::npos) text = MSTString.substr(t + 1);
            break;
        default: break;
    }
    return CommonNumbers::ParseInteger(text);
}

void CUniquePipe::SetMassValue(const std::string& material, const std::string& size, const std::string& type) {
    // Cleared first, so each early return leaves 0 and not the mass of an earlier call.
    LbmMassPerFt = 0;
    int16_t m = 0, s = 0, t = 0;
    PIPEMod::FindPipeMaterialSizeType(material, size, type, m, s, t);
    if (m < 1 || s < 1 || t < 1) return;
    const CPipeMaterial& catalogMaterial = PipesState().PipeMaterials[m];
    const CPipeType& catalogType = catalogMaterial.PipeSize(s).PipeType(t);

    const CThermalProperties properties = MaterialThermalProperties(catalogMaterial);
    const std::string densityUnits = properties.PropertyUnits(ThermalProperty::Density);
    // Without density units the density is 0, and so is the mass.
    const double density = CommonStrings::IsStringDefined(densityUnits)
                               ? static_cast<double>(properties.CurveFitConstant(ThermalProperty::Density, 0)) *
                                     Units::GetDensityFactorToLbmPerCubicFoot(densityUnits)
                               : 0.0;

    const double wall = catalogType.WallThicknessFeet();
    double area = 0;
    if (catalogMaterial.Geometry == 0) {
        const double d = static_cast<double>(catalogType.ID) * Units::GetLengthFactorToFeet(catalogType.IDUnits);
        // Ring area from the inside diameter, in square feet. For 6.065 in with a 0.28 in wall the
        // outside is 6.625 in and the area about 0.03876; at 490 lbm/ft3 that gives 18.99 lbm/ft.
        area = 0.785398175 * ((d + 2 * wall) * (d + 2 * wall) - d * d);
    } else if (catalogMaterial.Geometry == 4) {
        const double a =
            static_cast<double>(catalogType.NonCylinder1) * Units::GetLengthFactorToFeet(catalogType.NonCylinder1Units);
        const double b =
            static_cast<double>(catalogType.NonCylinder2) * Units::GetLengthFactorToFeet(catalogType.NonCylinder2Units);
        // Two walls along each side plus four corner squares. Sides of 2 and 1 ft with a 0.01 ft
        // wall give 0.04 + 0.02 + 0.0004 = 0.0604 square feet.
        area = 2 * a * wall + 2 * b * wall + 4 * wall * wall;
    }
    // A geometry other than 0 or 4 leaves the area, and so the mass, at 0.
    LbmMassPerFt = static_cast<float>(area * density);
}

CUniquePipe* CUniquePipeManager::UniquePipe(int16_t i) {
    return i >= 1 && i <= NumUniquePipes() ? &groups_[static_cast<size_t>(i - 1)] : nullptr;
}

const CUniquePipe* CUniquePipeManager::UniquePipe(int16_t i) const {
    return i >= 1 && i <= NumUniquePipes() ? &groups_[static_cast<size_t>(i - 1)] : nullptr;
}

int16_t CUniquePipeManager::GetUniquePipeIndex(const std::string& MSTString, int16_t StartAt) const {
    for (int16_t i = std::max<int16_t>(StartAt, 1); i <= NumUniquePipes(); ++i)
        if (groups_[static_cast<size_t>(i - 1)].MSTString == MSTString) return i;
    return 0;
}

int16_t CUniquePipeManager::AddPipe(const PipeListModuleState& pipes, const std::string& material,
                                    const std::string& size, const std::string& type, int16_t number,
                                    int16_t pipeIndex) {
    const std::string key = PIPEMod::GetPipeMaterialKey(material, size, type);
    int16_t group = GetUniquePipeIndex(key, 1);
    const bool isNew = group == 0;
    if (isNew) {
        groups_.emplace_back();
        group = NumUniquePipes();
    }
    // Taken only after emplace_back, which can move the groups and would leave an earlier
    // reference dangling.
    CUniquePipe& unique = groups_[static_cast<size_t>(group - 1)];
    // The sign picks the source of the databases: -2 reads those of set 2 and ignores pipeIndex,
    // while any other number reads the pipe at pipeIndex.
    if (number < 0) {
        if (const PipeSizeRangeSets* sets = pipes.RangeSets)
            for (const std::string& description : sets->CostDatabases(static_cast<int16_t>(-number)))
                unique.AddCostDB(description);
    } else if (pipeIndex >= 0 && pipeIndex < static_cast<int>(pipes.Pipes.size())) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(pipeIndex)];
        for (int16_t i = 1; i <= pipe.NumCostDBsUsed(); ++i) unique.AddCostDB(pipe.CostDBDesc(i));
    }
    if (isNew) unique.SetMassValue(material, size, type);
    // Gives a new group its key; until this call GetUniquePipeIndex cannot find the group under
    // it.
    unique.AddPipe(key, material, size, type, number);
    return group;
}

void PIPEMod::RebuildUniquePipes(PipeListModuleState& pipes, CUniquePipeManager& groups) {
    groups = CUniquePipeManager{};
    PipeSizeRangeSets* sets = pipes.RangeSets;
    const auto rangeSetOf = [&](const CPipe& pipe) -> int16_t {
        // A nonzero result therefore also proves that sets is not null, which the second loop
        // depends on.
        if (!sets || !pipe.IsPipeDiscreteOrDependent()) return 0;
        return sets->FindPipeSizeRangeIndex(pipe.PipeSizeRangeName);
    };
    const auto fittingIDs = [](const CPipe& pipe) {
        std::vector<int32_t> ids;
        const CPipeAddLoss& fittings = pipe.AddLossObj();
        for (int32_t entry = 1; entry <= fittings.NumAddLosses(); ++entry) ids.push_back(fittings.LossID(entry));
        return ids;
    };

    // Every size a pipe optimized over a set may take carries the fittings of all pipes on that set.
    std::map<int16_t, std::vector<int32_t>> setFittings;
    for (int16_t j = 1; j <= pipes.NumPipes && j < static_cast<int>(pipes.Pipes.size()); ++j) {
        const int16_t set = rangeSetOf(pipes.Pipes[j]);
        if (set == 0) continue;
        std::vector<int32_t>& ids = setFittings[set];
        for (int32_t id : fittingIDs(pipes.Pipes[j]))
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }

    std::vector<int16_t> setsDone;
    // Needs setFittings complete: a set's members are added at the first pipe that uses it, when
    // the fittings of later pipes on the set must already be known.
    for (int16_t j = 1; j <= pipes.NumPipes && j < static_cast<int>(pipes.Pipes.size()); ++j) {
        CPipe& pipe = pipes.Pipes[j];
        const int16_t set = rangeSetOf(pipe);
        if (set > 0 && std::find(setsDone.begin(), setsDone.end(), set) == setsDone.end()) {
            setsDone.push_back(set);
            const std::string material = sets->Material(set);
            for (int16_t m = 1; m <= sets->NumMembers(set); ++m) {
                const PipeSizeRangeMember member = sets->Member(set, m);
                const int16_t group =
                    groups.AddPipe(pipes, material, member.Size, member.Type, static_cast<int16_t>(-set), 0);
                sets->UniquePipeIndex(set, m, group);
                for (int32_t id : setFittings[set]) groups.UniquePipe(group)->AddNewAddLossID(id);
            }
        }
        if (!CommonStrings::IsStringDefined(pipe.Material)) {
            // The groups are new: an index kept from the last rebuild would price the pipe as an unrelated group.
            pipe.UniquePipeIndex = 0;
            continue;
        }
        // Follows the set's members, so the group shared by set 1 and pipe 10 lists -1 before 10.
        const int16_t group = groups.AddPipe(pipes, pipe.Material, pipe.Size, pipe.MaterialType, pipe.Number(), j);
        pipe.UniquePipeIndex = group;
        // The pipe's own size need not be among the set's members, so its fittings are added here
        // too; IDs already listed are not repeated.
        for (int32_t id : fittingIDs(pipe)) groups.UniquePipe(group)->AddNewAddLossID(id);
    }
}
