// The fittings section of an engineering database, its item records, and a pipe's fittings text read through
// the catalog that the section built.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "model/pipes/AddLossDatabase.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PipesState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PipesState().AddLossMgr = std::make_unique<CAddLossMgr>();
    CAddLossMgr& catalog = *PipesState().AddLossMgr;
    catalog.SetCategoryParentMgr(&catalog);

    std::istringstream file(text);
    ReadAddLossSection(catalog, file, 1, true);
    catalog.ParseDatabaseLineAndAdd(text, 1);
    for (int32_t index = 1; index <= catalog.count(); ++index) {
        const CAddLoss& item = *catalog.AddLossItem(index);
        catalog.ParseDatabaseLineAndAdd(item.BuildData(), 1);
        for (int16_t showType = 1; showType <= 4; ++showType) item.GetDisplayName(showType, true);
        item.CalcLossForItem(-1, 0.5f, -0.9e30);
        item.CalcLossForItem(-1, 0.5f, 1.0);
    }
    catalog.SetupAddLossInfo();

    CPipeAddLoss fittings;
    fittings.ParseLossString(text, false);
    fittings.ParseLossString(fittings.BuildLossString(), true);
    fittings.CalcTotalK(0, -1, 0.25f, -0.9e30);
    fittings.CalcTotalK(-1, -1, 0.25f, 1.0);
    for (int32_t entry = 0; entry <= fittings.NumAddLosses() + 1; ++entry) fittings.CalcSpecialAddLoss(entry);

    if (catalog.count() > 0) catalog.DeleteAddLossItem(1);
    PipesState().AddLossMgr.reset();
    return 0;
}
