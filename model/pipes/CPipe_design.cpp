// The pipe's wall-layer slots, design limits, constraint names, cost databases and cost multipliers.
#include <algorithm>
#include <map>

#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

// Slot n sits at index n - 1 and carries n as its ResistanceType, so a layer still knows its slot
// when it is handled apart from the array.
std::array<CHTResistance, 6> CPipe::NewHTLayers() {
    std::array<CHTResistance, 6> layers;
    for (int16_t slot = 1; slot <= 6; ++slot) {
        layers[slot - 1].ResistanceType = slot;
        layers[slot - 1].Conductivity = -1;
    }
    return layers;
}

// Hands out a shared set of untouched layers, built the first time a units name is asked for. The
// returned reference stays good when further names are added, because a std::map does not move its
// entries.
const std::array<CHTResistance, 6>& CPipe::WallLayers::fresh(const std::string& units) {
    // One set for each units name used; a model uses a handful.
    static std::map<std::string, std::array<CHTResistance, 6>, std::less<>> byUnits;
    auto found = byUnits.find(units);
    if (found == byUnits.end()) {
        std::array<CHTResistance, 6> layers = NewHTLayers();
        // The thickness units are set on the wall and insulation slots alone; the slots outside
        // this range keep their default.
        for (int16_t slot = HTLayerKind::PipeWall; slot <= HTLayerKind::Insulation3; ++slot)
            layers[slot - 1].ThicknessUnits(units);
        found = byUnits.emplace(units, layers).first;
    }
    return found->second;
}

void CPipe::WallLayers::thicknessUnits(const std::string& units) {
    // A pipe without layers of its own only remembers the units name, which spares it six layer
    // objects. Once they are built, the units are written into them directly.
    if (!built_) {
        freshUnits_ = units;
        return;
    }
    for (int16_t slot = HTLayerKind::PipeWall; slot <= HTLayerKind::Insulation3; ++slot)
        built_->slots[slot - 1].ThicknessUnits(units);
}

CHTResistance& CPipe::HTResistance(int16_t slot) {
    if (slot < 1 || slot > 6) {
        CHTResistance& spare = htLayers_.spare();
        // A slot outside 1 to 6 gets a spare layer, so the caller can write to it without touching
        // the pipe. It is reset on each such call, which also wipes what an earlier caller wrote
        // there.
        spare = CHTResistance{};
        return spare;
    }
    return htLayers_.edit()[slot - 1];
}

const CHTResistance& CPipe::HTResistance(int16_t slot) const {
    static const CHTResistance none;
    if (slot < 1 || slot > 6) return none;
    return htLayers_.view()[slot - 1];
}

void CPipe::ClearAllHTResistances() { htLayers_.reset(); }

bool CPipe::IsHTResistanceInUse(const CHTResistance& layer) {
    // Goes by the layer's numbers and does not look at Applied.
    return layer.Thickness() > 0 || layer.ConvectionCoeff != 0;
}

void CPipe::AddDesignLimit(int16_t parameter, int16_t minMax, float value, const std::string& units) {
    designLimits_.push_back(CDesignLimit{parameter, minMax, value, units});
}

// Indexes run from 1, and anything else gives null. The pointer leads into the vector, so adding
// or removing a limit can leave it dangling.
const CDesignLimit* CPipe::DesignLimit(int16_t index) const {
    if (index < 1 || index > NumDesignLimits()) return nullptr;
    return &designLimits_[index - 1];
}

// Repeated names are accepted here. A caller that wants none has to look first, as the add action
// in applyEditRow does with FindConstraint.
void CPipe::AddConstraint(const std::string& name) {
    if (name.empty()) return;
    ConstraintNames.push_back(TextBasics::trimmed(name));
}

std::string CPipe::ConstraintName(int16_t index) const {
    if (index < 1 || index > NumConstraints()) return {};
    return ConstraintNames[index - 1];
}

void CPipe::AddCostDB(const std::string& DBDesc) {
    // The comparison is exact, so names that differ only in case are kept as two entries.
    if (std::find(CostDatabases.begin(), CostDatabases.end(), DBDesc) != CostDatabases.end()) return;
    CostDatabases.push_back(DBDesc);
}

float CPipe::GetCostMult(int32_t CostMultType) const {
    // Types and values are parallel lists, read only as far as the shorter one goes.
    for (size_t i = 0; i < CostMultTypes.size() && i < CostMultValues.size(); ++i)
        if (CostMultTypes[i] == CostMultType) return CostMultValues[i];
    // A type that is not listed gets the neutral multiplier in the pipe's units: 100 for percent,
    // otherwise 1.
    return TextBasics::equalsIgnoringCase(CostMultUnits, "Percent") ? 100.0f : 1.0f;
}

// Changes an existing entry only; a type that is not in the list is ignored.
void CPipe::SetCostMult(int32_t CostMultType, float CostMultValue) {
    for (size_t i = 0; i < CostMultTypes.size() && i < CostMultValues.size(); ++i)
        if (CostMultTypes[i] == CostMultType) {
            CostMultValues[i] = CostMultValue;
            return;
        }
}

void CPipe::UpdateDesignLimit(int16_t parameter, int16_t minMax, float value, const std::string& units,
                              int16_t index) {
    if (index < 1 || index > NumDesignLimits()) return;
    designLimits_[static_cast<size_t>(index - 1)] = CDesignLimit{parameter, minMax, value, units};
}

// Finds the first limit for the parameter, whether it is a minimum or a maximum. The index is left
// as it was when nothing is found.
bool CPipe::FindDesignLimit(int16_t parameter, int16_t& index) const {
    for (int16_t i = 1; i <= NumDesignLimits(); ++i)
        if (designLimits_[static_cast<size_t>(i - 1)].Parameter == parameter) {
            index = i;
            return true;
        }
    return false;
}

int16_t CPipe::RemoveDesignLimit(int16_t /*parameter*/, int16_t index) {
    // Erasing moves later limits down by one, so indexes found earlier are out of date afterwards.
    if (index >= 1 && index <= NumDesignLimits()) designLimits_.erase(designLimits_.begin() + (index - 1));
    return 0;
}

bool CPipe::DesignAlertExists(int16_t Param, int16_t MaxMin, double& DesignAlertValue) const {
    DesignAlertValue = 0;
    // Graph parameter to limit parameter.
    int16_t wanted = 0;
    switch (Param) {
    case 10: wanted = 4; break;
    case 11: wanted = 13; break;
    case 12: wanted = 10; break;
    case 16: wanted = 34; break;
    case 18: wanted = 7; break;
    case 21: wanted = 3; break;
    default: return false;
    }
    for (const CDesignLimit& limit : designLimits_) {
        // The caller counts the limit kind from 0 and the stored limit from 1, so MaxMin 0 matches
        // a MinMax of 1.
        if (limit.MinMax - 1 != MaxMin || limit.Parameter != wanted) continue;
        // The value leaves in one fixed unit for each parameter: lbm/s, psia, deg. F, ft/s or
        // cubic ft/s. Only Param 21 can reach the default branch, as unknown ones returned above.
        switch (Param) {
        case 10: DesignAlertValue = limit.Value * Units::GetMassFlowFactorToLbmPerSec(limit.Units); break;
        case 11:
        case 12: DesignAlertValue = Units::ConvertPressure(limit.Value, limit.Units, "psia"); break;
        case 16: DesignAlertValue = Units::ConvertTemperature(limit.Value, limit.Units, "deg. F"); break;
        case 18: DesignAlertValue = limit.Value * Units::GetVelocityFactorToFeetPerSec(limit.Units); break;
        default: DesignAlertValue = limit.Value * Units::GetVolumetricFlowFactorToCubicFeetPerSec(limit.Units); break;
        }
        return true;
    }
    return false;
}
