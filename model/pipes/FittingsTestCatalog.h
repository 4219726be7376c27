// Test support: installs a small global fittings catalog for one test and the unit conversions its tables use.
#pragma once

#include "fluids/RawDataUnits.h"
#include "platform/Link.h"
#include "model/pipes/CAddLossMgr.h"
#include "units/Units.h"

#include <memory>
#include <string>
#include <vector>

class ScopedFittingsCatalog {
public:
    explicit ScopedFittingsCatalog(const std::vector<std::string>& records = {})
        : converter_(&RawDataUnits::Converter()), previous_(std::move(AddLossMgr)) {
        static const bool unitsReady = [] {
            Units::BuildUnitFamilies();
            return true;
        }();
        (void)unitsReady;
        AddLossMgr = std::make_unique<CAddLossMgr>();
        AddLossMgr->SetCategoryParentMgr(AddLossMgr.get());
        for (const std::string& record : records) AddLossMgr->ParseDatabaseLineAndAdd(record, 1);
    }
    ~ScopedFittingsCatalog() { AddLossMgr = std::move(previous_); }
    ScopedFittingsCatalog(const ScopedFittingsCatalog&) = delete;
    ScopedFittingsCatalog& operator=(const ScopedFittingsCatalog&) = delete;

    CAddLossMgr& catalog() { return *AddLossMgr; }

private:
    Link<RawDataUnitConverter>::Scoped converter_;
    std::unique_ptr<CAddLossMgr> previous_;
};
