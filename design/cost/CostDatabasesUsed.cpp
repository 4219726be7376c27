/*
 * Builds the report lines that name the cost databases behind a model's prices. It walks the cost
 * items of the pipes and then the junctions, keeps one entry per database description in order of
 * first use, and prints each with its file name. Where the connection still exists, the
 * multipliers and discrete-cost choices that differ from the defaults follow, indented below it.
 */
#include "design/cost/CostDatabasesUsed.h"

#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "files/databases/Databases.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CUniquePipe.h"
#include "files/databases/DatabasesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kFixedEnergyCostSource = 1;
constexpr int16_t kPumpPowerScaleTable = 3;
constexpr int16_t kControlValveCvScaleTable = 4;
// An energy cost database prices only energy: the multipliers and scale tables of a connection do not apply.
constexpr int16_t kEnergyCostCategory = DatabaseCategory::EnergyCost;
// The item the cost preparation makes from the user's fixed energy cost names no database.
constexpr const char* kFixedEnergyCost = "Fixed Energy Cost";
const std::string kItemIndent(10, ' ');
const std::string kDetailIndent(15, ' ');

// Holds copies of the item's texts, so an entry does not depend on the item staying alive. A
// DBIndex below 1 means the prices came from no connected database.
struct UsedDatabase {
    std::string Description;
    std::string FileName;
    int16_t DBIndex = 0;
};

// Entries are matched by description alone, ignoring case, so the first item met decides which
// file name and index are shown. Null is accepted because callers pass the result of a
// dynamic_cast directly.
void gather(std::vector<UsedDatabase>& used, const Optimization::CCostItem* item) {
    if (item == nullptr) return;
    for (const UsedDatabase& entry : used)
        if (TextBasics::equalsIgnoringCase(entry.Description, item->CostDBDesc)) return;
    used.push_back({item->CostDBDesc, item->CostFileName, item->CostDBIndex});
}

std::vector<UsedDatabase> gatherUsedDatabases(const Model& model) {
    std::vector<UsedDatabase> used;
    for (int16_t u = 1; u <= model.UniquePipes().NumUniquePipes(); ++u) {
        const CUniquePipe& unique = *model.UniquePipes().UniquePipe(u);
        for (int16_t i = 1; i <= unique.NumCostItems(); ++i)
            gather(used, dynamic_cast<const Optimization::CCostItem*>(unique.CostItem(i).get()));
    }
    const JunctionsModelModuleState& junctions = model.JunctionList();
    // Junctions are numbered from 1. The second test keeps the index inside the vector if NumJcts
    // is larger than what is stored, and empty slots are skipped below.
    for (int16_t k = 1; k <= junctions.NumJcts && static_cast<size_t>(k) < junctions.Junctions.size(); ++k) {
        const CJctCommon* jct = junctions.Junctions[static_cast<size_t>(k)].get();
        if (jct == nullptr) continue;
        for (int16_t i = 1; i <= jct->NumCostItems(); ++i) {
            const auto* item = dynamic_cast<const Optimization::CCostItem*>(jct->CostItem(i).get());
            // Without this the fixed energy cost would be listed as if it were a database,
            // although it already has its own line in the report.
            if (item != nullptr && item->CostDBDesc == kFixedEnergyCost) continue;
            gather(used, item);
        }
    }
    return used;
}

// The multipliers and discrete-cost choices the connection applied to the prices it supplied.
void listConnectionSettings(std::vector<std::string>& list, const CDatabaseObject& db) {
    if (db.DBCategory == kEnergyCostCategory) return;
    // Slots are numbered from 1 and a multiplier of 1 changes nothing, so only others are listed:
    // 1.5 in slot 8 gives "Fitting Loss Material Multiplier = 1.5".
    for (int16_t j = 1; j <= CDatabaseObject::NumUserCostMultipliers(); ++j) {
        const float value = db.UserCostMultiplier(j);
        const std::string name = Optimization::CCostManager::GetGlobalMultiplierHeader(j, true);
        // A slot without a name is no multiplier the user can set.
        if (value == 1.0f || name.empty()) continue;
        list.push_back(kDetailIndent + name + " = " + CommonNumbers::textOfSingle(value));
    }
    // A flag of 1 means the next higher table entry is used instead of a value between two
    // entries.
    if (db.ScaleTableFlag(kPumpPowerScaleTable) == 1)
        list.push_back(kDetailIndent + "Pump power scale tables set to use the next higher cost (discrete costs).");
    if (db.ScaleTableFlag(kControlValveCvScaleTable) == 1)
        list.push_back(kDetailIndent +
                       "Control valve CV scale tables set to use the next higher cost (discrete costs).");
}

}  // namespace

// Appends to the list without clearing it, and adds nothing when the cost level is 0. Otherwise
// the databases heading is written even if no database was found.
void ListCostDatabasesUsed(const Model& model, std::vector<std::string>& list) {
    const CostSettingsRecord& settings = model.Files().CostSettings;
    if (settings.CostLevel == 0) return;
    if (settings.EnergyCostSource == kFixedEnergyCostSource) {
        // An empty line sets the block apart from what the caller has already listed.
        list.emplace_back();
        list.push_back(OutputLanguage::text(7, kFixedEnergyCost) + " = " + CommonNumbers::textOfSingle(settings.EnergyCost) +
                       " " + settings.EnergyCostUnits + " " + OutputLanguage::text(7, "per") + " " +
                       settings.EnergyCostPerUnits);
    }
    const std::vector<UsedDatabase> used = gatherUsedDatabases(model);
    list.emplace_back();
    list.push_back(OutputLanguage::text(7, "The following cost databases were used") + ":");
    for (const UsedDatabase& entry : used) {
        // With no connection there is no file to name and no settings to look up, so the
        // description stands alone.
        if (entry.DBIndex < 1) {
            list.push_back(kItemIndent + entry.Description);
            continue;
        }
        list.push_back(kItemIndent + entry.Description + "    (" + entry.FileName + ")");
        // An item may outlive its connection; its settings are then no longer known.
        if (DatabasesState().Databases.IsPosition(entry.DBIndex)) listConnectionSettings(list, DatabasesState().Databases(entry.DBIndex));
    }
}

}  // namespace SOLVMOD
