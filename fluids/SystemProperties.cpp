// The system properties record: defaults, deep copy and the scenario data keys.
#include "fluids/SystemProperties.h"

#include <functional>

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "fluids/FluidsState.h"

SystemPropertiesRecord::SystemPropertiesRecord()
    : Fluids{nullptr, std::make_shared<CFluid>()}, SystemViscosityModel(std::make_shared<CViscosityModel>()) {}

std::shared_ptr<CFluid> SystemPropertiesRecord::Fluid(int32_t i) const {
    if (i < 1 || i >= static_cast<int32_t>(Fluids.size())) return nullptr;
    return Fluids[i];
}

namespace COMPDATA {

void SetSystemPropertiesDefaults(SystemPropertiesRecord& record) {
    record.FluidDensity = 0.0f;
    record.FluidDensityUnits = "None";
    Units::SetReferenceConditionsDefaults(record);
    record.Gravity = 1.0f;
    record.ReTransLam = 2300.0f;
    record.ReTransTurb = 4000.0f;
    record.FractionUnitsType = 1;
    record.InterpolationType = 2;
    record.FluidDatabaseSource = FluidSource::FluidDatabase;
    record.NumberOfFluids = 0;
    record.Fluids = {nullptr, std::make_shared<CFluid>()};
    record.StateModel = 5;
    record.EnthalpyModel = 2;
    record.GammaAccuracy = 1;
    record.SonicAccuracy = 2;
    record.GammaSource = 0;
    record.GammaUser = 0.0f;
    record.ZUser = 0.0f;
    record.AccelerationSource = 0;
    record.SystemViscosityModel = std::make_shared<CViscosityModel>();
    record.ChemLibPhase = 0;
}

}  // namespace COMPDATA

namespace SystemPropertiesData {

namespace {

std::string real(float value) { return CommonNumbers::fileTextOfSingle(value); }

std::string valueAndUnit(float value, const std::string& unit) { return real(value) + "," + unit; }

// One key and the text of its value in a record.
struct KeyText {
    const char* key;
    std::function<std::string(const SystemPropertiesRecord&)> text;
};

const std::vector<KeyText>& leadingKeys() {
    static const std::vector<KeyText> keys{
        {"Fluid Database Source", [](const auto& r) { return std::to_string(r.FluidDatabaseSource); }},
        {"Number of Fluids", [](const auto& r) { return std::to_string(r.NumberOfFluids); }},
    };
    return keys;
}

const std::vector<KeyText>& trailingKeys() {
    static const std::vector<KeyText> keys{
        {"Interpolation Type", [](const auto& r) { return std::to_string(r.InterpolationType); }},
        {"Atmospheric Pressure",
         [](const auto& r) { return valueAndUnit(r.AtmosphericPressure, r.AtmosphericPressureUnits); }},
        {"StateModel", [](const auto& r) { return std::to_string(r.StateModel); }},
        {"EnthalpyModel", [](const auto& r) { return std::to_string(r.EnthalpyModel); }},
        {"Gamma Accuracy", [](const auto& r) { return std::to_string(r.GammaAccuracy); }},
        {"Gamma Source", [](const auto& r) { return std::to_string(r.GammaSource); }},
        {"Gamma User", [](const auto& r) { return real(r.GammaUser); }},
        {"Z User", [](const auto& r) { return real(r.ZUser); }},
        {"Sonic Accuracy", [](const auto& r) { return std::to_string(r.SonicAccuracy); }},
        {"Fraction Units Type", [](const auto& r) { return std::to_string(r.FractionUnitsType); }},
        {"Acceleration Source", [](const auto& r) { return std::to_string(r.AccelerationSource); }},
        {"Gravity", [](const auto& r) { return real(r.Gravity); }},
        {"ReTransLam", [](const auto& r) { return real(r.ReTransLam); }},
        {"ReTransTurb", [](const auto& r) { return real(r.ReTransTurb); }},
        {"STP Pressure", [](const auto& r) { return valueAndUnit(r.STPPressure, r.STPPressureUnits); }},
        {"STP Temperature", [](const auto& r) { return valueAndUnit(r.STPTemperature, r.STPTemperatureUnits); }},
    };
    return keys;
}

std::string fluidLine(const SystemPropertiesRecord& record, int32_t i) {
    const std::shared_ptr<CFluid> fluid = record.Fluid(i);
    return fluid ? fluid->BuildData() : std::string();
}

// The value of a key in the loaded section table; false when the key is missing.
bool lookUp(const std::string& key, int32_t& index, std::string& value) {
    std::string errorText;
    return READMOD::FindSectionValue(key, index, value, errorText) > 0;
}

void readValueAndUnit(const std::string& value, float& number, std::string& unit) {
    int32_t pos = 1;
    int16_t status = 0;
    READMOD::ParseNextSingleField(value, pos, 0, number, status);
    std::string text;
    READMOD::ParseNextStringField(value, pos, 0, text, status, true);
    if (status == READMOD::kFieldRead || status == READMOD::kFieldEmpty) unit = text;
}

int16_t integerOr2WhenZero(const std::string& value) {
    const int16_t number = CommonNumbers::ParseInteger(value);
    return number == 0 ? int16_t{2} : number;
}

}  // namespace

bool ChemLibSettings::ChemicalLibraryIsSource() const {
    return record_->FluidDatabaseSource == FluidSource::ChemicalLibrary;
}

int ChemLibSettings::InterpolationType() const { return record_->InterpolationType; }

void ResetForNewModel(SystemPropertiesRecord& record) {
    record.FluidDensity = 0.0f;
    record.FluidDensityUnits = "None";
    record.ChemLibPhase = 0;
}

SystemPropertiesRecord DeepCopy(const SystemPropertiesRecord& record) {
    SystemPropertiesRecord copy = record;
    for (auto& fluid : copy.Fluids) {
        if (!fluid) continue;
        auto rebuilt = std::make_shared<CFluid>();
        rebuilt->CopyMeFromFluidData(*fluid);
        rebuilt->DBSourceNum = fluid->DBSourceNum;
        rebuilt->Duplicate = fluid->Duplicate;
        rebuilt->ReadOnly = fluid->ReadOnly;
        fluid = std::move(rebuilt);
    }
    copy.SystemViscosityModel = std::make_shared<CViscosityModel>();
    if (record.SystemViscosityModel) copy.SystemViscosityModel->CopyMeFrom(*record.SystemViscosityModel);
    return copy;
}

std::string BuildKeyLines(const SystemPropertiesRecord& record, const SystemPropertiesRecord* parent) {
    std::string text;
    auto add = [&](const std::string& key, const std::string& value, const std::string* parentValue) {
        if (parentValue != nullptr && *parentValue == value) return;
        if (!text.empty()) text += "\r\n";
        text += key + "= " + value;
    };
    for (const auto& k : leadingKeys()) {
        const std::string parentValue = parent ? k.text(*parent) : std::string();
        add(k.key, k.text(record), parent ? &parentValue : nullptr);
    }
    for (int32_t i = 1; i <= record.NumberOfFluids; ++i) {
        const std::string parentValue = parent ? fluidLine(*parent, i) : std::string();
        add("Fluid " + std::to_string(i), fluidLine(record, i), parent ? &parentValue : nullptr);
    }
    for (const auto& k : trailingKeys()) {
        const std::string parentValue = parent ? k.text(*parent) : std::string();
        add(k.key, k.text(record), parent ? &parentValue : nullptr);
    }
    return text;
}

void ReadKeys(SystemPropertiesRecord& record) {
    int32_t index = 0;
    std::string value;
    if (lookUp("Fluid Database Source", index, value)) record.FluidDatabaseSource = CommonNumbers::ParseInteger(value);

    if (lookUp("Number of Fluids", index, value)) {
        const int16_t count = CommonNumbers::ParseInteger(value);
        if (count < 1) {
            record.NumberOfFluids = 1;
            record.Fluids = {nullptr, std::make_shared<CFluid>()};
        } else {
            record.NumberOfFluids = count;
            // A new array: the fluids of the parent that stay are taken over, the others are new objects.
            std::vector<std::shared_ptr<CFluid>> fluids(static_cast<size_t>(count) + 1);
            for (int32_t i = 1; i <= count; ++i) {
                fluids[i] = record.Fluid(i);
                if (!fluids[i]) fluids[i] = std::make_shared<CFluid>();
            }
            record.Fluids = std::move(fluids);
        }
    }
    for (int32_t i = 1; i <= record.NumberOfFluids; ++i) {
        if (!lookUp("Fluid " + std::to_string(i), index, value)) continue;
        auto fluid = std::make_shared<CFluid>();
        fluid->ParseData(value);
        if (i >= static_cast<int32_t>(record.Fluids.size())) record.Fluids.resize(static_cast<size_t>(i) + 1);
        record.Fluids[i] = std::move(fluid);
    }
    for (auto& fluid : record.Fluids)
        if (!fluid && &fluid != &record.Fluids[0]) fluid = std::make_shared<CFluid>();

    if (lookUp("Interpolation Type", index, value)) record.InterpolationType = integerOr2WhenZero(value);
    if (lookUp("Atmospheric Pressure", index, value)) {
        readValueAndUnit(value, record.AtmosphericPressure, record.AtmosphericPressureUnits);
        Units::RecomputeAtmosphericPressureSolver(record);
    }
    if (lookUp("StateModel", index, value)) record.StateModel = CommonNumbers::ParseLong(value);
    if (lookUp("EnthalpyModel", index, value)) record.EnthalpyModel = CommonNumbers::ParseLong(value);
    if (lookUp("Gamma Accuracy", index, value)) record.GammaAccuracy = integerOr2WhenZero(value);
    if (lookUp("Gamma Source", index, value)) record.GammaSource = CommonNumbers::ParseInteger(value);
    if (lookUp("Gamma User", index, value)) record.GammaUser = CommonNumbers::ParseSingle(value, true);
    if (lookUp("Z User", index, value)) {
        record.ZUser = CommonNumbers::ParseSingle(value, true);
        if (record.ZUser == 0.0f && record.StateModel == 2 && record.NumberOfFluids > 0 && record.Fluid(1))
            record.ZUser = record.Fluid(1)->Z;
    }
    if (lookUp("Sonic Accuracy", index, value)) record.SonicAccuracy = integerOr2WhenZero(value);
    if (lookUp("Fraction Units Type", index, value)) record.FractionUnitsType = CommonNumbers::ParseInteger(value);
    if (lookUp("Acceleration Source", index, value)) record.AccelerationSource = CommonNumbers::ParseInteger(value);
    if (lookUp("Gravity", index, value)) record.Gravity = CommonNumbers::ParseSingle(value, true);
    if (lookUp("ReTransLam", index, value)) record.ReTransLam = CommonNumbers::ParseSingle(value, true);
    if (lookUp("ReTransTurb", index, value)) record.ReTransTurb = CommonNumbers::ParseSingle(value, true);
    if (lookUp("STP Pressure", index, value)) readValueAndUnit(value, record.STPPressure, record.STPPressureUnits);
    if (lookUp("STP Temperature", index, value))
        readValueAndUnit(value, record.STPTemperature, record.STPTemperatureUnits);
}

void MoveOlderFluidModels(SystemPropertiesRecord& record) {
    if (record.FluidDatabaseSource != FluidSource::FluidDatabase || record.NumberOfFluids != 1) return;
    const std::shared_ptr<CFluid> fluid = record.Fluid(1);
    if (!fluid || (fluid->StateModel_NOTUSED < 1 && fluid->EnthalpyModel_NOTUSED < 1)) return;
    // The fluid may be shared with another record: its replacement carries the cleared models.
    auto replacement = std::make_shared<CFluid>();
    replacement->CopyMeFromFluidData(*fluid);
    replacement->DBSourceNum = fluid->DBSourceNum;
    replacement->ReadOnly = fluid->ReadOnly;
    if (fluid->StateModel_NOTUSED >= 1) record.StateModel = fluid->StateModel_NOTUSED;
    if (fluid->EnthalpyModel_NOTUSED >= 1) record.EnthalpyModel = fluid->EnthalpyModel_NOTUSED;
    replacement->StateModel_NOTUSED = 0;
    replacement->EnthalpyModel_NOTUSED = 0;
    record.Fluids[1] = std::move(replacement);
}

}  // namespace SystemPropertiesData
