// The pipe's cost database list, multiplier units and the cost amounts a cost evaluation leaves on it.
#include <algorithm>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeSizingLinks.h"
#include "units/Units.h"

namespace {
// Entry that stands for the whole set of databases. It counts as such only while it is the sole
// entry.
const std::string kAllDatabases = "%ALL%";
// Marks an amount that was reset and not yet filled in. GetCostForType hands it out as it is, so
// its callers can meet this large negative number.
constexpr double kUnsetAmount = -0.9e30;
constexpr int16_t kPipeCosts = 2;
constexpr int16_t kFittingsCosts = 5;
}  // namespace

// Positions count from 1; one outside the list gives an empty string.
std::string CPipe::CostDBDesc(int16_t index) const {
    if (index < 1 || index > NumCostDBsUsed()) return {};
    return CostDatabases[static_cast<size_t>(index - 1)];
}

// Fills the gap with the last entry instead of shifting, so the order can change: removing A from
// A, B, C leaves C, B. Only the first match goes, and an unknown name changes nothing.
void CPipe::RemoveCostDB(const std::string& DBDesc) {
    auto found = std::find(CostDatabases.begin(), CostDatabases.end(), DBDesc);
    if (found == CostDatabases.end()) return;
    *found = CostDatabases.back();
    CostDatabases.pop_back();
}

bool CPipe::IsAllCostDBsSelected() const { return CostDatabases.size() == 1 && CostDatabases[0] == kAllDatabases; }

// While all databases are selected, the answer is true for whatever name is passed.
bool CPipe::IsCostDBUsed(const std::string& DBDesc) const {
    return IsAllCostDBsSelected() ||
           std::find(CostDatabases.begin(), CostDatabases.end(), DBDesc) != CostDatabases.end();
}

// Reports whether a listed database is missing or has no connected pipe cost section. With
// CheckOnly it stops at the first such entry and removes nothing; otherwise it removes them one by
// one.
bool CPipe::RemoveDisconnectedDBs(bool CheckOnly) {
    auto missing = [](const std::string& description) {
        auto* descriptions = CostDatabaseDescriptionsLink::get();
        // Without the description table the lookup yields 0, and the entry counts as missing.
        const int16_t database = descriptions ? descriptions->FindDatabaseByDescription(description) : 0;
        if (database == 0) return true;
        auto* databases = EngineeringDatabasesLink::get();
        return !databases || !databases->IsDBFieldConnected(database, DBSection::PipeCostData);
    };
    bool found = false;
    // A removal changes the vector being walked, so the loop is left at once and the scan begins
    // again. Each restart follows a removal, so the list shrinks and the scanning ends.
    bool restart = true;
    while (restart) {
        restart = false;
        for (const std::string& description : CostDatabases) {
            // Ends the scan at the all-databases entry; entries behind it are not looked at.
            if (description == kAllDatabases) break;
            if (!missing(description)) continue;
            found = true;
            if (!CheckOnly) {
                // The copy is needed because the loop's reference points into the vector that
                // RemoveCostDB rearranges.
                const std::string gone = description;
                RemoveCostDB(gone);
                restart = true;
            }
            break;
        }
        if (found && CheckOnly) break;
    }
    // An empty list falls back to all databases, and this happens in a CheckOnly call too.
    if (CostDatabases.empty()) AddCostDB(kAllDatabases);
    return found;
}

// A unit outside the percent and fractional family is ignored without notice, and the old one
// stays.
void CPipe::SetCostMultUnits(const std::string& units) {
    if (Units::IsBuiltInUnitOfFamily(Units::PercentFractionalUnits, units)) CostMultUnits = units;
}

// Returns null for a kind other than the two known ones, so callers must test the result.
std::vector<CPipe::CostEntry>* CPipe::costList(int16_t kind) {
    return kind == kPipeCosts ? &pipeCosts_ : kind == kFittingsCosts ? &fittingsCosts_ : nullptr;
}
const std::vector<CPipe::CostEntry>* CPipe::costList(int16_t kind) const {
    return kind == kPipeCosts ? &pipeCosts_ : kind == kFittingsCosts ? &fittingsCosts_ : nullptr;
}

CPipe::CostEntry CPipe::costEntry(int16_t kind, int16_t index) const {
    const auto* list = costList(kind);
    if (!list || index < 1 || index > static_cast<int32_t>(list->size())) return CostEntry{};
    return (*list)[static_cast<size_t>(index - 1)];
}

// The pointer goes into the vector and is good only until ResetCostTypeAmounts refills that list.
CPipe::CostEntry* CPipe::costEntryAt(int16_t kind, int16_t index) {
    auto* list = costList(kind);
    if (!list || index < 1 || index > static_cast<int32_t>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(index - 1)];
}

// Sets the number of entries, so it has to run before the setters, which ignore an index beyond
// the list. Earlier amounts and descriptions are dropped, each new entry has type 0 and the unset
// amount, and a negative count is taken as 0.
void CPipe::ResetCostTypeAmounts(int16_t NumCostTypes, int16_t LocalPipeCostType) {
    auto* list = costList(LocalPipeCostType);
    if (!list) return;
    list->assign(static_cast<size_t>(std::max<int16_t>(NumCostTypes, 0)), CostEntry{0, kUnsetAmount, {}});
}

int16_t CPipe::NumCostTypeAmounts(int16_t LocalPipeCostType) const {
    const auto* list = costList(LocalPipeCostType);
    return list ? static_cast<int16_t>(list->size()) : 0;
}

void CPipe::CostType(int16_t index, int16_t type) {
    if (auto* entry = costEntryAt(kPipeCosts, index)) entry->type = type;
}
void CPipe::CostTypeAmount(int16_t index, double amount) {
    if (auto* entry = costEntryAt(kPipeCosts, index)) entry->amount = amount;
}
void CPipe::AddLossCostType(int16_t index, int16_t type) {
    if (auto* entry = costEntryAt(kFittingsCosts, index)) entry->type = type;
}
void CPipe::AddLossCostTypeAmount(int16_t index, double amount) {
    if (auto* entry = costEntryAt(kFittingsCosts, index)) entry->amount = amount;
}

// Keeps the descriptions as a tab-separated set. Adding C to "A\tB" gives "A\tB\tC", while adding
// B again changes nothing. Whole items are compared, so a name that is merely part of a longer one
// is still added.
void CPipe::addCostDescription(int16_t kind, int16_t index, const std::string& description) {
    CostEntry* entry = costEntryAt(kind, index);
    if (!entry) return;
    std::string& text = entry->descriptions;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t tab = text.find('\t', start);
        const std::string item = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (!text.empty() && item == description) return;
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    text = text.empty() ? description : text + '\t' + description;
}

// Turns the stored tabs into a readable list: "A\tB" is shown as "A, B".
std::string CPipe::costDescriptions(int16_t kind, int16_t index) const {
    std::string shown;
    for (char c : TextBasics::trimmed(costEntry(kind, index).descriptions)) {
        if (c == '\t') shown += ", ";
        else shown += c;
    }
    return shown;
}

void CPipe::CostTypeDBDesc(int16_t index, const std::string& description) {
    addCostDescription(kPipeCosts, index, description);
}
std::string CPipe::CostTypeDBDesc(int16_t index) const { return costDescriptions(kPipeCosts, index); }
void CPipe::AddLossCostTypeDBDesc(int16_t index, const std::string& description) {
    addCostDescription(kFittingsCosts, index, description);
}
std::string CPipe::AddLossCostTypeDBDesc(int16_t index) const { return costDescriptions(kFittingsCosts, index); }

// The first entry with the type wins. No match gives 0, which differs from a matched entry whose
// amount is still unset.
double CPipe::GetCostForType(int16_t LocalCostType, int16_t LocalPipeCostType) const {
    const auto* list = costList(LocalPipeCostType);
    if (!list) return 0;
    for (const CostEntry& entry : *list)
        if (entry.type == LocalCostType) return entry.amount;
    return 0;
}
