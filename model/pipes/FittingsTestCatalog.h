// Test support: installs a small global fittings catalog for one test and the unit conversions its tables use.
#pragma once

#include "fluids/RawDataUnits.h"
#include "platform/Link.h"
#include "model/pipes/CAddLossMgr.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "model/pipes/PipesState.h"

#include <memory>
#include <string>
#include <vector>

class ScopedFittingsCatalog {
public:
    explicit ScopedFittingsCatalog(const std::vector<std::string>& records = {})
        : converter_(&RawDataUnits::Converter()), previous_(std::move(PipesState().AddLossMgr)) {
        PipesState().AddLossMgr = std::make_unique<CAddLossMgr>();
        PipesState().AddLossMgr->SetCategoryParentMgr(PipesState().AddLossMgr.get());
        for (const std::string& record : records) PipesState().AddLossMgr->ParseDatabaseLineAndAdd(record, 1);
    }
    ~ScopedFittingsCatalog() { PipesState().AddLossMgr = std::move(previous_); }
    ScopedFittingsCatalog(const ScopedFittingsCatalog&) = delete;
    ScopedFittingsCatalog& operator=(const ScopedFittingsCatalog&) = delete;

    CAddLossMgr& catalog() { return *PipesState().AddLossMgr; }

private:
    Link<RawDataUnitConverter>::Scoped converter_;
    std::unique_ptr<CAddLossMgr> previous_;
};
