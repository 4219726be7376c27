// Editing the fluid, fitting and component sections of the database files.
#include "files/databases/DatabaseEdits.h"

#include <algorithm>

#include "files/Model.h"
#include "files/databases/DatabaseLibraries.h"
#include "foundation/CRawDataManager.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/NameIndex.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/DatabaseSectionRewrite.h"
#include "model/pipes/EngineeringDatabases.h"
#include "platform/Prompt.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "foundation/FoundationState.h"

namespace {

constexpr int16_t kDatabaseEditsCompressorFan = 17;
constexpr int16_t kLocalUserDatabase = 2;

std::string databaseFile(int16_t database) {
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    if (!databases || database < 1 || database > databases->NumDatabases()) return {};
    return databases->FileName(database);
}

std::string localUserDatabaseFile() {
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    return databases ? databases->LocalUserDatabaseFile() : std::string{};
}

bool isLocal(int16_t database) { return DatabaseSourceType(database) == DBSourceType::LocalUser; }

void copyLocalUserDatabaseToBackups() {
    if (const EngineeringDatabases* databases = EngineeringDatabasesLink::get())
        databases->CopyToBackupLocations(kLocalUserDatabase);
}

// After a failed edit every library is read again, so that none shows an item the files do not hold.
void rebuildLibraries() {
    if (const EngineeringDatabases* databases = EngineeringDatabasesLink::get()) databases->RebuildIndexes();
}

void reportFailure(const std::string& title, const std::string& detail) {
    rebuildLibraries();
    COMMON::ShowMessage(title + "\n\n" + detail, platform::vbExclamation);
}

std::string componentHeading(int16_t jctType) {
    if (JunctionsProgramState().TemplateJct) return JunctionsProgramState().TemplateJct->GetCustomHeader(jctType);
    return COMPDATA::GetJctLibraryHeading(jctType);
}

// The last item moves into the removed one's place.
template <class Item>
void removeSwappingLast(std::vector<Item>& library, size_t position) {
    if (position == 0 || position >= library.size()) return;
    if (position != library.size() - 1) library[position] = std::move(library.back());
    library.pop_back();
}

CUSTOM::SectionEdit namedEdit(CUSTOM::SectionEditKind kind, const std::string& heading, const std::string& name) {
    CUSTOM::SectionEdit edit;
    edit.Kind = kind;
    edit.Heading = heading;
    edit.Name = name;
    return edit;
}

// "record" of the set with that key in the model's raw data, "None" when there is none.
std::string rawDataSetRecord(const CRawDataManager* rawData, const std::string& key) {
    if (!rawData || !CommonStrings::IsStringDefined(key)) return "None";
    const auto set = rawData->RawDataSet(rawData->GetDataSetIndex(key));
    return set ? set->BuildDataSetData(true) : "None";
}

}  // namespace

namespace CUSTOM {

int16_t FindCustomFluidByName(const std::string& name) {
    static NameIndex index;
    static const std::string none;
    return static_cast<int16_t>(
        index.Find(name, NumUserFluids(), DatabasesState().UserFluids.data(), [](int32_t i) -> const std::string& {
            const auto& fluid = DatabasesState().UserFluids[static_cast<size_t>(i)];
            return fluid ? fluid->Fluidname : none;
        }));
}

bool AddFluidToDatabase(const CFluid& fluid) {
    const std::string path = localUserDatabaseFile();
    const int16_t database = FindConnectedDatabaseByDescription(DatabaseFileDescription(path));
    SectionEdit edit;
    edit.Kind = SectionEditKind::Add;
    edit.Heading = kFluidSectionHeading;
    edit.NewLine = fluid.BuildData();
    edit.MissingFileIsEmpty = true;
    const SectionEditOutcome outcome = RewriteDatabaseSection(path, edit);
    if (!outcome.ok()) {
        reportFailure("Error adding custom fluid to database:", outcome.Failure);
        return false;
    }
    copyLocalUserDatabaseToBackups();
    auto copy = std::make_shared<CFluid>();
    copy->CopyMeFrom(fluid);
    copy->DBSourceNum = database;
    copy->ReadOnly = false;
    DatabasesState().UserFluids.push_back(std::move(copy));
    return true;
}

bool ChangeCustomFluidInDatabase(int16_t database, const CFluid& fluid, const std::string& oldName) {
    SectionEdit edit = namedEdit(SectionEditKind::Change, kFluidSectionHeading, oldName);
    edit.NewLine = fluid.BuildData();
    const SectionEditOutcome outcome = RewriteDatabaseSection(databaseFile(database), edit);
    if (!outcome.ok()) {
        reportFailure("Error changing custom fluid in database:", outcome.Failure);
        return false;
    }
    if (isLocal(database)) copyLocalUserDatabaseToBackups();
    if (const int16_t i = FindCustomFluidByName(oldName); i > 0) DatabasesState().UserFluids[static_cast<size_t>(i)]->Fluidname = fluid.Fluidname;
    return true;
}

void DeleteCustomFluid(int16_t database, const std::string& name) {
    const int16_t position = FindCustomFluidByName(name);
    if (position == 0) return;
    if (!RewriteDatabaseSection(databaseFile(database), namedEdit(SectionEditKind::Delete, kFluidSectionHeading, name))
             .ok())
        return;
    if (isLocal(database)) copyLocalUserDatabaseToBackups();
    removeSwappingLast(DatabasesState().UserFluids, static_cast<size_t>(position));
}

void RenameCustomFluid(int16_t database, const std::string& oldName, const std::string& newName, int16_t& ErrFlag) {
    ErrFlag = -1;
    SectionEdit edit = namedEdit(SectionEditKind::Rename, kFluidSectionHeading, oldName);
    edit.NewName = newName;
    if (!RewriteDatabaseSection(databaseFile(database), edit).ok()) return;
    if (isLocal(database)) copyLocalUserDatabaseToBackups();
    if (const int16_t i = FindCustomFluidByName(oldName); i > 0)
        DatabasesState().UserFluids[static_cast<size_t>(i)]->Fluidname = TextBasics::trimmed(newName);
    ErrFlag = 0;
}

void AddFittingLossToDatabase(int16_t database, int32_t itemPosition, int16_t& ErrFlag) {
    ErrFlag = -1;
    CAddLoss* fitting = PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(itemPosition) : nullptr;
    if (!fitting) {
        reportFailure("Error adding fitting loss to database:",
                      "No fitting at position " + std::to_string(itemPosition) + ".");
        return;
    }
    SectionEdit edit;
    edit.Kind = SectionEditKind::Add;
    edit.Heading = kFittingSectionHeading;
    edit.NewLine = fitting->BuildData();
    edit.BlankLineAfter = false;
    const SectionEditOutcome outcome = RewriteDatabaseSection(databaseFile(database), edit);
    if (!outcome.ok()) {
        reportFailure("Error adding fitting loss to database:", outcome.Failure);
        return;
    }
    copyLocalUserDatabaseToBackups();
    fitting->DBSourceNum = database;
    ErrFlag = 0;
}

bool DeleteFittingLossFromDatabase(int16_t database, int32_t id) {
    SectionEdit edit;
    edit.Kind = SectionEditKind::Delete;
    edit.Heading = kFittingSectionHeading;
    edit.MatchById = true;
    edit.Id = id;
    if (!RewriteDatabaseSection(databaseFile(database), edit).ok()) return false;
    copyLocalUserDatabaseToBackups();
    return true;
}

std::string BuildCustomComponentLine(const Model& model, int16_t jctIndex, const std::string& name) {
    CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(jctIndex)];
    std::string componentName = name;
    std::replace(componentName.begin(), componentName.end(), '\r', ' ');
    std::replace(componentName.begin(), componentName.end(), '\n', ' ');
    std::string line = TextBasics::trimmed(componentName) + "," + Version::Texts().VersionCode + ", " +
                       std::to_string(jct.JctDataVersion) + " ,";
    if (jct.JctType == kDatabaseEditsCompressorFan) {
        const CJctType* type = jct.SpecificJunctionType();
        const int16_t configs = type ? type->NumJctConfigs() : int16_t{0};
        line += std::to_string(configs);
        for (int16_t k = 1; k <= configs; ++k) line += "," + rawDataSetRecord(model.RawData(), type->JctConfigRawDataFileName(k));
    } else {
        const std::string record = rawDataSetRecord(model.RawData(), jct.RawDataFileName);
        line += record == "None" ? "0" : "1," + record;
    }
    return line + jct.BuildData(true);
}

void SaveJunctionAsCustomComponent(const Model& model, int16_t database, int16_t jctIndex, const std::string& name,
                                   bool noList, int16_t& ErrFlag) {
    ErrFlag = -1;
    const JunctionsModelModuleState& junctions = model.JunctionList();
    if (jctIndex < 1 || jctIndex >= static_cast<int16_t>(junctions.Junctions.size()) || !junctions.Junctions[static_cast<size_t>(jctIndex)]) {
        reportFailure("Error adding custom component to database:", "No junction at index " + std::to_string(jctIndex) + ".");
        return;
    }
    const int16_t jctType = junctions.Junctions[static_cast<size_t>(jctIndex)]->JctType;
    SectionEdit edit;
    edit.Kind = SectionEditKind::Add;
    edit.Heading = componentHeading(jctType);
    edit.NewLine = BuildCustomComponentLine(model, jctIndex, name);
    const SectionEditOutcome outcome =
        edit.Heading.empty() ? SectionEditOutcome{SectionEditResult::SectionMissing, 0, "The junction type has no component section."}
                             : RewriteDatabaseSection(databaseFile(database), edit);
    if (!outcome.ok()) {
        reportFailure("Error adding custom component to database:", outcome.Failure);
        return;
    }
    if (!noList) {
        auto component = std::make_shared<CCustomJct>();
        component->JctType = jctType;
        component->CustomName = DatabaseItemName(edit.NewLine);
        component->DBSourceNum = database;
        JunctionsProgramState().CustomJcts.push_back(std::move(component));
    }
    ErrFlag = 0;
}

void DeleteCustomJunctionComponent(int16_t database, const std::string& name, int16_t jctType, int16_t& ErrFlag,
                                   bool removeFromLibrary) {
    ErrFlag = -1;
    const std::string heading = componentHeading(jctType);
    if (heading.empty()) return;
    if (!RewriteDatabaseSection(databaseFile(database), namedEdit(SectionEditKind::Delete, heading, name)).ok()) return;
    ErrFlag = 0;
    if (removeFromLibrary) removeSwappingLast(JunctionsProgramState().CustomJcts, static_cast<size_t>(FindCustomJunctionByNameAndType(name, jctType)));
}

void RenameDatabaseItem(int16_t database, const std::string& oldName, const std::string& newName, int16_t jctType,
                        int16_t& ErrFlag) {
    ErrFlag = -1;
    const std::string heading = componentHeading(jctType);
    if (heading.empty()) return;
    SectionEdit edit = namedEdit(SectionEditKind::Rename, heading, oldName);
    edit.NewName = newName;
    if (!RewriteDatabaseSection(databaseFile(database), edit).ok()) return;
    if (const int16_t i = FindCustomJunctionByNameAndType(oldName, jctType); i > 0)
        JunctionsProgramState().CustomJcts[static_cast<size_t>(i)]->CustomName = TextBasics::trimmed(newName);
    ErrFlag = 0;
}

void ChangeCustomJunctionComponent(const Model& model, int16_t database, int16_t jctIndex, const std::string& name,
                                   int16_t& ErrFlag) {
    ErrFlag = -1;
    const JunctionsModelModuleState& junctions = model.JunctionList();
    if (jctIndex < 0 || jctIndex >= static_cast<int16_t>(junctions.Junctions.size()) || !junctions.Junctions[static_cast<size_t>(jctIndex)]) {
        reportFailure("Error changing custom component in database:", "No junction at index " + std::to_string(jctIndex) + ".");
        return;
    }
    SectionEdit edit = namedEdit(SectionEditKind::Change, componentHeading(junctions.Junctions[static_cast<size_t>(jctIndex)]->JctType), name);
    edit.NewLine = BuildCustomComponentLine(model, jctIndex, name);
    const SectionEditOutcome outcome =
        edit.Heading.empty() ? SectionEditOutcome{SectionEditResult::SectionMissing, 0, "The junction type has no component section."}
                             : RewriteDatabaseSection(databaseFile(database), edit);
    if (!outcome.ok()) {
        reportFailure("Error changing custom component in database:", outcome.Failure);
        return;
    }
    ErrFlag = 0;
}

void ChangeFittingLossInDatabase(int16_t database, int32_t itemPosition, int16_t& ErrFlag) {
    ErrFlag = -1;
    CAddLoss* fitting = PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(itemPosition) : nullptr;
    if (!fitting) {
        reportFailure("Error changing fitting loss in database:", "No fitting at position " + std::to_string(itemPosition) + ".");
        return;
    }
    SectionEdit edit;
    edit.Kind = SectionEditKind::Change;
    edit.Heading = kFittingSectionHeading;
    edit.MatchById = true;
    edit.Id = fitting->ID;
    edit.NewLine = fitting->BuildData();
    const SectionEditOutcome outcome = RewriteDatabaseSection(databaseFile(database), edit);
    if (!outcome.ok()) {
        reportFailure("Error changing fitting loss in database:", outcome.Failure);
        return;
    }
    if (isLocal(database)) copyLocalUserDatabaseToBackups();
    fitting->DBSourceNum = database;
    ErrFlag = 0;
}

}  // namespace CUSTOM
