// Display-order lists, selections, units and groups of the output parameters.
#include "files/OutputParameters.h"

#include <algorithm>

#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/NumberText.h"
#include "units/Units.h"
#include "files/Model.h"

namespace OUTPUT {

void BuildDisplayOrderList(OutputParamCatalogue& catalogue, int16_t size, std::vector<int16_t>& list, int16_t& count) {
    size = std::min(size, catalogue.size());
    list.assign(static_cast<size_t>(std::max<int16_t>(size, 0)) + 1, 0);
    count = 0;
    for (int16_t id = 1; id <= size; ++id) {
        COutputParam& p = catalogue.Params[id];
        if (p.DisplayOrder >= 1) {
            int16_t at = 0;  // after the last entry with a strictly smaller order
            for (int32_t k = 1; k <= count; ++k)
                if (catalogue.Params[list[k]].DisplayOrder < p.DisplayOrder) at = k;
            std::copy_backward(list.begin() + at + 1, list.begin() + count + 1, list.begin() + count + 2);
            list[at + 1] = id;
            ++count;
        } else if (p.DisplayOrder == 0 && p.UsesUnits) {
            p.Units = "None";
        }
    }
    for (int32_t i = 1; i <= count; ++i) catalogue.Params[list[i]].DisplayOrder = i;
}

namespace {

bool isShown(const OutputParamCatalogue& catalogue, int16_t id) {
    const COutputParam* p = catalogue.param(id);
    return p == nullptr || p->DisplayOrder > 0;
}

// The tables whose selection the output control form saves and restores: the steady tables but the tank table.
OutputParamCatalogue FilesModelModuleState::* const kSavedTables[] = {
    &FilesModelModuleState::PipeOutputParams,      &FilesModelModuleState::JctOutputParams,
    &FilesModelModuleState::CompressorOutputParams, &FilesModelModuleState::ValveOutputParams,
    &FilesModelModuleState::HeatExchOutputParams,   &FilesModelModuleState::OptPipeOutputParams,
    &FilesModelModuleState::CostReportOutputParams, &FilesModelModuleState::PipeHeatTransferOutputParams};

}  // namespace

bool IsPipeParameterShown(const Model& model, int16_t id) { return isShown(model.Files().PipeOutputParams, id); }
bool IsJunctionParameterShown(const Model& model, int16_t id) { return isShown(model.Files().JctOutputParams, id); }

void SaveOrRestoreOutputSelections(const Model& model, int16_t action) {
    for (OutputParamCatalogue FilesModelModuleState::*member : kSavedTables) {
        OutputParamCatalogue& table = model.Files().*member;
        for (int16_t id = 1; id <= table.size(); ++id) table.Params[id].SetTempVariables(action);
    }
}

void ValidateListedUnits(const Units::UnitsModelModuleState& units, OutputParamCatalogue& catalogue, int16_t count,
                         const std::vector<int16_t>& list) {
    const ParameterUnitPreferences& preferences = Units::ActiveParameterPreferences();
    for (int16_t i = 1; i <= count && i < static_cast<int16_t>(list.size()); ++i) {
        COutputParam* p = catalogue.param(list[i]);
        if (p == nullptr) return;
        if (p->UnitType == -1 || !p->UsesUnits) continue;
        if (p->UnitType < 0 || p->UnitType >= Units::NumberOfUnitFamilies) continue;
        if (CommonStrings::IsStringDefined(p->Units) && Units::IsUnitInFamily(units, p->UnitType, p->Units)) continue;
        p->Units = preferences.PreferredUnits[static_cast<size_t>(p->UnitType)];
    }
}

void ValidateListedUnits(const Units::UnitsModelModuleState& units, OutputParamCatalogue& catalogue,
                         const OutputOrderList& list) {
    ValidateListedUnits(units, catalogue, list.Count, list.Ids);
}

void ValidateOutputParameterUnits(const Model& model) {
    FilesModelModuleState& files = model.Files();
    OutputControlRecord& o = files.OutputControl;
    ValidateListedUnits(model.ModelUnits(), files.PipeOutputParams, o.PipeTableParams);
    ValidateListedUnits(model.ModelUnits(), files.JctOutputParams, o.JctTableParams);
    ValidateListedUnits(model.ModelUnits(), files.PipeTransientOutputParams, o.PipeTransientParams);
    ValidateListedUnits(model.ModelUnits(), files.JctTransientOutputParams, o.JctTransientParams);
    ValidateListedUnits(model.ModelUnits(), files.CompressorOutputParams, o.CompressorSummaryParams);
    ValidateListedUnits(model.ModelUnits(), files.HeatExchOutputParams, o.HeatExchSummaryParams);
    ValidateListedUnits(model.ModelUnits(), files.ValveOutputParams, o.ValveSummaryParams);
    ValidateListedUnits(model.ModelUnits(), files.TankOutputParams, o.TankSummaryParams);
    ValidateListedUnits(model.ModelUnits(), files.CompressorTransientOutputParams, o.CompressorTransientParams);
    ValidateListedUnits(model.ModelUnits(), files.HeatExchTransientOutputParams, o.HeatExchTransientParams);
    ValidateListedUnits(model.ModelUnits(), files.ValveTransientOutputParams, o.ValveTransientParams);
    ValidateListedUnits(model.ModelUnits(), files.TankTransientOutputParams, o.TankTransientParams);
    ValidateListedUnits(model.ModelUnits(), files.OptPipeOutputParams, o.PipeOptimizationParams);
    ValidateListedUnits(model.ModelUnits(), files.CostReportOutputParams, o.CostReportParams);
    ValidateListedUnits(model.ModelUnits(), files.PipeHeatTransferOutputParams, o.PipeHeatTransferParams);
}

void CompactAppDefaults(int16_t size, OutputParamCatalogue& catalogue) {
    size = std::min(size, catalogue.size());
    int16_t largest = 0;
    for (int16_t i = 1; i <= size; ++i) largest = std::max(largest, catalogue.Params[i].AppDefault);
    for (int16_t v = largest; v >= 1; --v) {
        bool held = false;
        for (int16_t i = 1; i <= size && !held; ++i) held = catalogue.Params[i].AppDefault == v;
        if (held) continue;
        for (int16_t i = 1; i <= size; ++i)
            if (catalogue.Params[i].AppDefault > v) --catalogue.Params[i].AppDefault;
    }
}

bool IsOutputGroupAvailable(const Model& model, int32_t group, int16_t objType) {
    const OutputParamCatalogue& table = objType == 2 ? model.Files().PipeOutputParams : model.Files().JctOutputParams;
    for (int16_t id = 1; id <= table.size(); ++id)
        if (table.Params[id].OutputGroup == group && table.Params[id].DisplayOrder >= 0) return true;
    return false;
}

std::string GetOutputGroupName(int32_t group) {
    static const char* const kNames[] = {"",          "Pressure", "Flow",     "Temperature", "Enthalpy",
                                         "Density",   "Entropy",  "Transport", "Fluid",      "Geometry",
                                         "Thermal",   "Optimization", "Other"};
    return group >= 1 && group <= 12 ? kNames[group] : std::string();
}

std::string GetPipeParamCtrlName(const Model& model, int16_t id) {
    const COutputParam* p = model.Files().PipeOutputParams.param(id);
    return p ? p->OutputCtrlName : std::string();
}

std::string GetJunctionParamCtrlName(const Model& model, int16_t id) {
    const COutputParam* p = model.Files().JctOutputParams.param(id);
    return p ? p->OutputCtrlName : std::string();
}

namespace {

const ParameterIdList& visualReportList(const Model& model, int16_t objType, int16_t set) {
    const VisualReportControlRecord& vr = model.Files().VisualReportControl;
    if (set == 0) return objType == 2 ? vr.PipeInput : vr.JctInput;
    return objType == 2 ? vr.PipeOutput : vr.JctOutput;
}

}  // namespace

int16_t FindParameterInVisualReportList(const Model& model, int16_t objType, int16_t set, int16_t id) {
    const ParameterIdList& list = visualReportList(model, objType, set);
    for (int16_t i = 1; i <= list.Count && i < static_cast<int16_t>(list.Ids.size()); ++i)
        if (list.Ids[i] == id) return i;
    return 0;
}

int16_t CountVisualReportUnitEntries(const Model& model, int16_t objType, int16_t set) {
    const ParameterIdList& list = visualReportList(model, objType, set);
    const OutputParamCatalogue& table = objType == 2 ? model.Files().PipeOutputParams : model.Files().JctOutputParams;
    int16_t count = 0;
    for (int16_t i = 1; i <= list.Count && i < static_cast<int16_t>(list.Ids.size()); ++i)
        if (const COutputParam* p = table.param(list.Ids[i]); p && p->UsesUnits) ++count;
    return count;
}

std::vector<int16_t> ShownTableIds(const OutputOrderList& list, const OutputParamCatalogue& catalogue) {
    if (list.Count > 0 || AreColumnsRemoved(list)) return list.ids();
    std::vector<const COutputParam*> defaults;
    for (int16_t id = 1; id <= catalogue.size(); ++id) {
        const COutputParam* p = catalogue.param(id);
        if (p->AppDefault > 0 && p->DisplayOrder >= 0) defaults.push_back(p);
    }
    std::stable_sort(defaults.begin(), defaults.end(),
                     [](const COutputParam* a, const COutputParam* b) { return a->AppDefault < b->AppDefault; });
    std::vector<int16_t> ids;
    for (const COutputParam* p : defaults) ids.push_back(p->ID);
    return ids;
}

std::vector<int16_t> DefaultCostReportRows(const OutputParamCatalogue& catalogue, int32_t category, int32_t costType) {
    constexpr int32_t kMonetary = 10, kCommonColumns = 0;
    if (category <= 0) category = kMonetary;
    const int16_t quantityId = CostReportQuantityId(costType);
    std::vector<int16_t> places(static_cast<size_t>(catalogue.size()) + 1, 0);
    for (int16_t row = 1; row <= catalogue.size(); ++row) {
        const COutputParam& p = *catalogue.param(row);
        const bool offered = p.OutputGroup == kCommonColumns ||
                             (p.OutputGroup == category && (category == kMonetary || p.ID == quantityId));
        if (offered && p.AppDefault > 0 && p.AppDefault <= catalogue.size()) places[static_cast<size_t>(p.AppDefault)] = row;
    }
    std::vector<int16_t> rows;
    for (int16_t row : places)
        if (row != 0) rows.push_back(row);
    return rows;
}

std::vector<int16_t> ShownCostReportRows(const OutputOrderList& list, const OutputParamCatalogue& catalogue,
                                         int32_t category, int32_t costType) {
    if (list.Count > 0 || AreColumnsRemoved(list)) return list.ids();
    return DefaultCostReportRows(catalogue, category, costType);
}

}  // namespace OUTPUT
