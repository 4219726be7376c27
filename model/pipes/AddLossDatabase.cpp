// Reading the fittings catalog from the engineering databases.
#include "model/pipes/AddLossDatabase.h"
#include "platform/LineReading.h"
#include "foundation/Messages.h"
#include "platform/Prompt.h"

#include "foundation/SectionReader.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipesState.h"

#include <fstream>

#include <string>

int32_t ReadAddLossSection(CAddLossMgr& catalog, std::istream& file, int16_t database, bool readOnly) {
    int16_t status = 0;
    if (READMOD::FindFileSection(file, kAddLossSectionHeading, status) != READMOD::kSectionFound) return 0;
    int16_t count = 0;
    READMOD::ReadKeyedIntegerLine(file, "Number", count, status);
    if (status != 0) return 0;
    int32_t added = 0;
    std::string line;
    for (int32_t i = 1; i <= count && platform::readBoundedLine(file, line); ++i) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') break;
        const int32_t index = catalog.ParseDatabaseLineAndAdd(line, 1);
        if (index == 0) continue;
        CAddLoss* item = catalog.AddLossItem(index);
        item->DBSourceNum = database;
        item->ReadOnly = readOnly;
        ++added;
    }
    return added;
}

void LoadAddLossCatalog() {
    if (PipesState().AddLossMgr) PipesState().AddLossMgr->ClearDBLossItems();
    else PipesState().AddLossMgr = std::make_unique<CAddLossMgr>();
    PipesState().AddLossMgr->SetCategoryParentMgr(PipesState().AddLossMgr.get());
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    if (!databases) return;
    for (int16_t database = 1; database <= databases->NumDatabases(); ++database) {
        std::ifstream file = platform::openRegularFile(databases->FileName(database));
        if (!file) continue;
        const DBSourceType source = databases->SourceType(database);
        const bool readOnly = source == DBSourceType::InternalDefault || source == DBSourceType::Network;
        try {
            ReadAddLossSection(*PipesState().AddLossMgr, file, database, readOnly);
        } catch (const platform::LineTooLong& error) {
            COMMON::ShowMessage(databases->FileName(database) + ": " + error.what(), platform::vbExclamation);
        }
    }
}
