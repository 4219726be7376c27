// Rebuilding the database libraries from the connected databases.
#include "files/databases/DatabaseLoad.h"

#include <fstream>
#include <functional>
#include <unordered_map>

#include "files/databases/DatabaseConnections.h"
#include "files/databases/DatabaseSections.h"
#include "files/databases/Databases.h"
#include "fluids/CFluid.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctType.h"
#include "model/pipes/AddLossDatabase.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/ThermalProperties.h"
#include "platform/LineReading.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"

int16_t NumCustomJcts() { return static_cast<int16_t>(JunctionsProgramState().CustomJcts.size() - 1); }

namespace {

constexpr int16_t kLastJctTypeCode = 27;
constexpr int16_t kCompressorType = 17;
constexpr const char* kOldCompressorHeading = "[Pump List]";
constexpr int16_t kConvertToFileUnit = -1;
constexpr int32_t kDatabaseLoadDatabaseHelpTopic = 511;

bool isReadOnlySource(int16_t sourceType) {
    return sourceType == DatabaseSource::InternalDefault || sourceType == DatabaseSource::SharedList;
}

// Each connected database that supplies the section, in Databases order.
void forEachSupplier(int16_t section, const std::function<void(int16_t, const CDatabaseObject&)>& read) {
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d)
        if (DatabasesState().Databases(d).IsDBFieldConnected(section)) read(d, DatabasesState().Databases(d));
}

// Runs the reader on the database's file opened as a stream; a file that is not a readable regular file is
// skipped, and one with a line beyond any this program writes adds what came before it.
void withOpenFile(const std::string& path, const std::function<void(std::istream&)>& read) {
    if (!CommonStrings::IsStringDefined(path) || !platform::isRegularFile(path)) return;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return;
    try {
        read(file);
    } catch (const platform::LineTooLong&) {
    }
}

std::string fileOfDatabase(int16_t position) {
    return DatabasesState().Databases.IsPosition(position) ? DatabasesState().Databases(position).FileName : std::string();
}

}  // namespace

namespace CUSTOM {

std::string ItemNameOfLine(const std::string& line) {
    const std::string_view text = TextBasics::trimmedView(line);
    if (!text.empty() && text[0] == '"') {
        const auto close = text.find('"', 1);
        return std::string(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    return TextBasics::trimmed(text.substr(0, text.find(',')));
}

int32_t ReadCustomNameList(const std::vector<std::string>& lines, size_t headingLine, int16_t database,
                           int16_t jctType, std::vector<std::shared_ptr<CCustomJct>>& list) {
    const size_t countLine = headingLine + 1;
    int32_t count = 0;
    if (countLine >= lines.size() || !ParseCountLine(lines[countLine], count)) return 0;
    int32_t added = 0;
    for (size_t i = countLine + 1; i < lines.size() && added < count; ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line[0] == '[') break;
        // The closing line of a section whose count is larger than its list names nothing.
        const std::string name = ItemNameOfLine(line);
        if (name.empty()) continue;
        auto component = std::make_shared<CCustomJct>();
        component->CustomName = name;
        component->JctType = jctType;
        component->DBSourceNum = database;
        if (database == 0) component->DataLine = line;
        list.push_back(std::move(component));
        ++added;
    }
    return added;
}

void ClearPipeMaterials() {
    PipesState().PipeMaterials.assign(1, CPipeMaterial{});
    PipesState().NumPipeMaterials = 0;
}

namespace {

// Keeps, of every name, the last item of the earliest database that holds it; removes the rest in order.
template <class Item>
void removeDuplicates(std::vector<std::shared_ptr<Item>>& library, const std::function<std::string(const Item&)>& name,
                      const std::function<int16_t(const Item&)>& database,
                      const std::function<std::string(const Item&)>& reportText, std::vector<std::string>& itemTexts,
                      std::vector<std::string>& fileNames) {
    struct Keeper {
        int16_t database;
        size_t index;
    };
    std::unordered_map<std::string, Keeper> keepers;
    for (size_t i = 1; i < library.size(); ++i) {
        const Item& item = *library[i];
        const std::string key = TextBasics::upperCased(name(item));
        auto found = keepers.find(key);
        if (found == keepers.end()) keepers.emplace(key, Keeper{database(item), i});
        else if (database(item) < found->second.database) found->second = {database(item), i};
        else if (database(item) == found->second.database) found->second.index = i;
    }
    std::vector<std::shared_ptr<Item>> kept(1);
    kept.reserve(library.size());
    for (size_t i = 1; i < library.size(); ++i) {
        const Item& item = *library[i];
        if (keepers.at(TextBasics::upperCased(name(item))).index == i) {
            kept.push_back(library[i]);
            continue;
        }
        itemTexts.push_back(reportText(item));
        fileNames.push_back(fileOfDatabase(database(item)));
    }
    library.swap(kept);
}

}  // namespace

void RemoveFluidDuplicates(std::vector<std::string>& itemTexts, std::vector<std::string>& fileNames) {
    for (size_t i = 1; i < DatabasesState().UserFluids.size(); ++i) DatabasesState().UserFluids[i]->Duplicate = false;
    removeDuplicates<CFluid>(
        DatabasesState().UserFluids, [](const CFluid& f) { return f.Fluidname; }, [](const CFluid& f) { return f.DBSourceNum; },
        [](const CFluid& f) { return f.Fluidname; }, itemTexts, fileNames);
}

void RemoveCustomJctDuplicates(std::vector<std::string>& itemTexts, std::vector<std::string>& fileNames) {
    removeDuplicates<CCustomJct>(
        JunctionsProgramState().CustomJcts, [](const CCustomJct& c) { return c.CustomName; },
        [](const CCustomJct& c) { return c.DBSourceNum; },
        [](const CCustomJct& c) { return c.CustomName + " (" + COMPDATA::GetJunctionTypeName(c.JctType) + ")"; },
        itemTexts, fileNames);
}

}  // namespace CUSTOM

void ReadFluidNames() {
    DatabasesState().UserFluids.assign(1, nullptr);
    forEachSupplier(DatabaseSection::Fluids, [](int16_t d, const CDatabaseObject& db) {
        std::vector<std::string> lines;
        if (!CUSTOM::ReadDatabaseLines(db.FileName, lines)) return;
        bool found = false;
        for (const std::string& line : CUSTOM::ReadListItems(lines, CDatabaseObject::GetDBSectionHeader(1), found)) {
            const std::string name = CUSTOM::ItemNameOfLine(line);
            if (name.empty()) continue;
            auto fluid = std::make_shared<CFluid>();
            fluid->Fluidname = name;
            fluid->DBSourceNum = d;
            fluid->ReadOnly = isReadOnlySource(db.DBSourceType);
            DatabasesState().UserFluids.push_back(std::move(fluid));
        }
    });
}

void ReadCompNames() {
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
    forEachSupplier(DatabaseSection::Components, [](int16_t d, const CDatabaseObject& db) {
        std::vector<std::string> lines;
        if (!CUSTOM::ReadDatabaseLines(db.FileName, lines)) return;
        for (int16_t jctType = 1; jctType <= kLastJctTypeCode; ++jctType) {
            const std::string heading = CUSTOM::AvailableComponentHeading(jctType);
            if (heading.empty()) continue;
            int32_t at = CUSTOM::FindHeadingLine(lines, heading);
            // A file that could not be converted keeps the older compressor heading.
            if (at < 0 && jctType == kCompressorType) at = CUSTOM::FindHeadingLine(lines, kOldCompressorHeading);
            if (at >= 0) CUSTOM::ReadCustomNameList(lines, static_cast<size_t>(at), d, jctType, JunctionsProgramState().CustomJcts);
        }
    });
}

void ReadInsulationNames() {
    PipesState().Insulations.assign(1, CInsulation{});
    PipesState().NumInsulations = 0;
    forEachSupplier(DatabaseSection::Insulation, [](int16_t d, const CDatabaseObject& db) {
        withOpenFile(db.FileName, [&](std::istream& file) {
            ReadInsulationSection(file, d, isReadOnlySource(db.DBSourceType));
        });
    });
}

void ReadAddLosses() {
    if (PipesState().AddLossMgr) PipesState().AddLossMgr->ClearDBLossItems();
    else PipesState().AddLossMgr = std::make_unique<CAddLossMgr>();
    PipesState().AddLossMgr->SetCategoryParentMgr(PipesState().AddLossMgr.get());
    forEachSupplier(DatabaseSection::AddLosses, [](int16_t d, const CDatabaseObject& db) {
        withOpenFile(db.FileName, [&](std::istream& file) {
            ReadAddLossSection(*PipesState().AddLossMgr, file, d, isReadOnlySource(db.DBSourceType));
        });
    });
}

namespace {

using Collection = CostDatabaseReaders::Collection;

// Starts the collection afresh and hands the open file of each database that qualifies to the cost reader.
void readCosts(Collection collection, const std::function<bool(const CDatabaseObject&)>& qualifies,
               const std::function<void(CostDatabaseReaders&, int16_t, const CDatabaseObject&, std::istream&)>& read) {
    CostDatabaseReaders* readers = Link<CostDatabaseReaders>::get();
    if (!readers) return;
    readers->NewCollection(collection);
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d) {
        const CDatabaseObject& db = DatabasesState().Databases(d);
        if (!qualifies(db)) continue;
        withOpenFile(db.FileName, [&](std::istream& file) { read(*readers, d, db, file); });
    }
}

bool isCategory(const CDatabaseObject& db, int16_t category) { return db.DBCategory == category; }

}  // namespace

void ReadEnergyCosts() {
    readCosts(
        Collection::EnergyCosts,
        [](const CDatabaseObject& db) {
            return db.IsDBFieldConnected(DatabaseSection::EnergyCosts) && isCategory(db, DatabaseCategory::EnergyCost);
        },
        [](CostDatabaseReaders& r, int16_t, const CDatabaseObject& db, std::istream& file) {
            r.ReadAllEnergyCosts(db.FileName, file, kConvertToFileUnit, false);
        });
}

void ReadPipeMaterialCosts() {
    readCosts(
        Collection::PipeMaterialCosts,
        [](const CDatabaseObject& db) { return db.IsDBFieldConnected(DatabaseSection::PipeCosts); },
        [](CostDatabaseReaders& r, int16_t, const CDatabaseObject& db, std::istream& file) {
            r.ReadAllPipeMaterialCosts(db.FileName, file, kConvertToFileUnit, db.DBCategory);
        });
}

void ReadComponentCosts() {
    readCosts(
        Collection::JctCosts,
        [](const CDatabaseObject& db) { return db.IsDBFieldConnected(DatabaseSection::ComponentCosts); },
        [](CostDatabaseReaders& r, int16_t, const CDatabaseObject& db, std::istream& file) {
            r.ReadAllJctCosts(db.FileName, file, kConvertToFileUnit, db.DBCategory);
        });
}

void ReadAddLossCosts() {
    readCosts(
        Collection::AddLossCosts,
        [](const CDatabaseObject& db) {
            return db.IsDBFieldConnected(DatabaseSection::AddLossCosts) &&
                   (isCategory(db, DatabaseCategory::Cost) || isCategory(db, DatabaseCategory::OutsideConstructionCost));
        },
        [](CostDatabaseReaders& r, int16_t, const CDatabaseObject& db, std::istream& file) {
            r.ReadAllAddLossCosts(db.FileName, file, kConvertToFileUnit,
                                  isCategory(db, DatabaseCategory::OutsideConstructionCost));
        });
}

void ReadCostScaleTablesAndMultipliers() {
    CostDatabaseReaders* readers = Link<CostDatabaseReaders>::get();
    if (!readers) return;
    readers->NewCollection(Collection::ScaleTableCosts);
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d) {
        const CDatabaseObject& db = DatabasesState().Databases(d);
        const bool enciphered = isCategory(db, DatabaseCategory::OutsideConstructionCost);
        if (!enciphered && !isCategory(db, DatabaseCategory::Cost) && !isCategory(db, DatabaseCategory::EnergyCost))
            continue;
        withOpenFile(db.FileName, [&](std::istream& file) { readers->ReadAllScaleTables(db.FileName, file, enciphered, d); });
    }
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d) {
        const CDatabaseObject& db = DatabasesState().Databases(d);
        if (!isCategory(db, DatabaseCategory::Cost)) continue;
        withOpenFile(db.FileName, [&](std::istream& file) { readers->ReadDBGlobalMultipliers(db.FileName, file); });
    }
}

void RemoveAllDBDups() {
    std::vector<std::string> itemTexts, fileNames;
    CUSTOM::RemoveFluidDuplicates(itemTexts, fileNames);
    CUSTOM::RemoveCustomJctDuplicates(itemTexts, fileNames);
    if (itemTexts.empty()) return;
    const size_t n = itemTexts.size();
    std::vector<std::string> lines = {"Duplicate custom data names were found for " +
                                          (n == 1 ? std::string("1 item.") : std::to_string(n) + " items."),
                                      ""};
    for (size_t i = 0; i < n; ++i) lines.push_back(itemTexts[i] + ", File: " + fileNames[i]);
    if (COMMON::MousePointer* pointer = Link<COMMON::MousePointer>::get()) pointer->ShowDefault();
    CUSTOM::ShowDatabaseInformation("Duplicate Database Items Found",
                                    "The following duplicates were not included in the data for this model:",
                                    kDatabaseLoadDatabaseHelpTopic, lines);
}

void ReadUserDataFile() {
    struct Step {
        const char* name;
        void (*run)();
    };
    static constexpr Step kSteps[] = {
        {"ReadFluidNames", ReadFluidNames},
        {"ReadCompNames", ReadCompNames},
        {"ReadMaterialList", ReadMaterialList},
        {"ReadInsulationNames", ReadInsulationNames},
        {"ReadAddLosses", ReadAddLosses},
        {"ReadEnergyCosts", ReadEnergyCosts},
        {"ReadPipeMaterialCosts", ReadPipeMaterialCosts},
        {"ReadComponentCosts", ReadComponentCosts},
        {"ReadAddLossCosts", ReadAddLossCosts},
        {"ReadCostScaleTablesAndMultipliers", ReadCostScaleTablesAndMultipliers},
        {"RemoveAllDBDups", RemoveAllDBDups},
    };
    for (const Step& step : kSteps) {
        COMMON::DebugTrace(std::string("Calling ") + step.name);
        // A step that fails leaves its library as far as it got; the later steps still run.
        try {
            step.run();
        } catch (const std::exception& error) {
            COMMON::DebugTrace(std::string(step.name) + ": " + error.what());
        }
    }
}

void RebuildIndexes() {
    // The window layer's hourglass is not reachable from here; the load itself is the same.
    ReadUserDataFile();
    if (COMMON::MousePointer* pointer = Link<COMMON::MousePointer>::get()) pointer->ShowDefault();
}
