// The module FLUID: fixed name tables, chemical-library node keys and questions about the model's fluids.
#include "fluids/FluidCatalogue.h"

#include <cstdio>

#include "fluids/SystemProperties.h"
#include "foundation/NumberText.h"

namespace FLUID {

namespace {

constexpr const char* kDittusBoelter = "Dittus-Boelter";

std::string fourDigits(int32_t number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", static_cast<int>(number));
    return buffer;
}

}  // namespace

std::string GetEquationOfStateName(int32_t code) {
    switch (code) {
    case 2: return "Constant Z";
    case 3: return "Ideal Gas";
    case 5: return "Redlich-Kwong";
    case 6: return "Three-parameter";
    case 7: return "Table";
    case 8: return "Steam Tables";
    case 9: return "Corvane ChemLib";
    default: return {};
    }
}

std::string GetEnthalpyModelName(int32_t code) {
    switch (code) {
    case 1: return "Reference";
    case 2: return "Generalized";
    case 3: return "Table";
    case 4: return "Steam Tables";
    case 5: return "Corvane ChemLib";
    default: return {};
    }
}

std::string GetHeatTransferCorrelationName(int32_t) { return kDittusBoelter; }

// The only correlation has no index of its own in the callers' lists.
int32_t GetHeatTransferCorrelationIndex(const std::string&) { return -1; }

std::string BuildCorrelationList() { return kDittusBoelter; }

std::string GetIndependentVariableName(int32_t variableType, int32_t capitalised, int32_t form) {
    const bool caps = capitalised != 0;
    if (form != 0 && form != 1) return {};
    switch (variableType) {
    case 0:
        if (form == 0) return caps ? "Temperature" : "temperature";
        return caps ? "T" : "t";
    case 1:
        if (form == 0) return caps ? "Solids Concentration (Newtonian)" : "solids concentration (Newtonian)";
        return caps ? "Solids" : "solids";
    case 2:
        if (form == 0)
            return caps ? "Solids Concentration (Bingham Plastic)" : "solids concentration (Bingham Plastic)";
        return caps ? "Solids" : "solids";
    default:
        return {};
    }
}

std::string GetFluidPropertyName(int32_t propertyIndex, int32_t form) {
    struct Names {
        const char* name;
        const char* symbol;
    };
    static constexpr Names kNames[] = {
        {"Density", "Rho"},
        {"Viscosity", "Mu"},
        {"Specific Heat", "Cp"},
        {"Thermal Conductivity", "k"},
        {"Vapor Pressure", "Pv"},
        {"Bulk Modulus of Elasticity", "K"},
        {"Rigidity Coefficient", "Rig. Coef."},
        {"Yield Stress", "Yld Stress"},
        {"Enthalpy", "h"},
        {"Density", "Rho"},
    };
    if (propertyIndex < 0 || propertyIndex > 9) return {};
    if (form == 0) return kNames[propertyIndex].name;
    if (form == -1) return kNames[propertyIndex].symbol;
    return {};
}

std::string GetPropertyUnitText(int32_t propertyCode) {
    switch (propertyCode) {
    case 1: return "psia";
    case 2: return "deg. R";
    case 3: return "Btu/lbm";
    case 4: return "lbm/ft3";
    case 9:
    case 10:
    case 17: return "None";
    case 12: return "Btu/hr-ft-R";
    case 13: return "lbm/s-ft";
    case 14:
    case 15: return "Btu/lbm-R";
    case 16: return "ft/sec";
    default: return {};
    }
}

std::string BuildFluidKey(int32_t kind, int32_t number) {
    switch (kind) {
    case 0: return "PXXXXX";
    case 1: return "MP" + fourDigits(number);
    case 2: return "MC" + fourDigits(number);
    default: return {};
    }
}

int32_t GetKeyKind(const std::string& key) {
    if (key.rfind("MP", 0) == 0) return 1;
    if (key.rfind("MC", 0) == 0) return 2;
    return 0;
}

int32_t GetKeyLibraryNumber(const std::string& key) {
    if (key.size() < 7) return 0;
    return CommonNumbers::ParseLong(key.substr(6));
}

int32_t GetKeyMixtureNumber(const std::string& key) {
    if (key.size() < 6) return 0;
    return CommonNumbers::ParseLong(key.substr(2, 4));
}

bool IsSystemPropertiesComplete(const SystemPropertiesRecord& record) {
    const std::shared_ptr<CFluid> first = record.Fluid(1);
    return first && CommonStrings::IsStringDefined(first->Fluidname) &&
           CommonStrings::IsStringDefined(record.AtmosphericPressureUnits) && record.Gravity >= 0.0f &&
           CommonStrings::IsStringDefined(record.STPTemperatureUnits) &&
           CommonStrings::IsStringDefined(record.STPPressureUnits);
}

bool HasChemMixture(const SystemPropertiesRecord& record) {
    if (record.FluidDatabaseSource != FluidSource::ChemicalLibrary) return false;
    for (int32_t i = 1; i <= record.NumberOfFluids; ++i) {
        const std::shared_ptr<CFluid> fluid = record.Fluid(i);
        if (fluid && fluid->CPNumFluidsInMixture() > 0) return true;
    }
    return false;
}

std::string GetFluidAlias(const SystemPropertiesRecord& record, const std::string& name) {
    for (int32_t i = 1; i <= record.NumberOfFluids; ++i) {
        const std::shared_ptr<CFluid> fluid = record.Fluid(i);
        if (!fluid) continue;
        if (fluid->CPMixtureNumber != 0) {
            for (int32_t k = 1; k <= fluid->CPNumFluidsInMixture(); ++k) {
                const std::shared_ptr<CCPMixture> component = fluid->CPMixture(k);
                if (component && component->Fluidname == name) return component->FluidNameAlias;
            }
        } else if (fluid->Fluidname == name) {
            return fluid->FluidNameAlias;
        }
    }
    return name;
}

}  // namespace FLUID
