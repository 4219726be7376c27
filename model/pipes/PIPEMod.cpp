// PIPEMod name tables, schedule names, catalog look-ups and the model's diameter range.
#include "model/pipes/PIPEMod.h"

#include <algorithm>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/Preferences.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace PIPEMod {

namespace {

std::string fromTable(int16_t code, std::initializer_list<const char*> names) {
    if (code < 0 || code >= static_cast<int>(names.size())) return {};
    return *(names.begin() + code);
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }


}  // namespace

std::string GetPipeGeometryName(int16_t code) {
    const std::string name = fromTable(
        code, {"Cylindrical Pipe", "Cylindrical Annulus", "Noncylindrical Pipe", "Helical Tube", "Rectangular Duct"});
    return name.empty() ? "Cylindrical Pipe" : name;
}

std::string GetFrictionModelName(int16_t code) {
    return fromTable(code, {"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth", "Hazen-Williams Factor",
                            "Explicit Friction Factor", "MIT Equation - Crude Oil", "Miller Turbulent", "Frictionless",
                            "Weymouth", "Panhandle"});
}

std::string GetResistanceGeometryName(int16_t code) { return fromTable(code, {"Radial", "Linear"}); }

std::string GetInsulationLocationName(int16_t code) { return fromTable(code, {"(None)", "External", "Internal"}); }

std::string GetMaterialPropertyName(int16_t code, int16_t symbolFlag) {
    if (symbolFlag == 0) return fromTable(code, {"Density", "Thermal Conductivity", "Specific Heat"});
    if (symbolFlag == -1) return fromTable(code, {"Rho", "k", "Cp"});
    return {};
}

std::string GetSolidPropertyName(int16_t code, int16_t symbolFlag) {
    if (symbolFlag == 0)
        return fromTable(code, {"Density", "Thermal Conductivity", "Specific Heat", "Bulk Modulus of Elasticity",
                                "Poisson Ratio"});
    if (symbolFlag == -1) return fromTable(code, {"Rho", "k", "Cp", "E", "mu"});
    return {};
}

std::string GetScheduleName(std::string_view t) {
    if (startsWith(t, "STD")) return "STD";
    if (startsWith(t, "XXS")) return "XXS";
    if (startsWith(t, "XS") && t.find("XXS") == std::string_view::npos) return "XS";
    return std::string(t);
}

bool IsSameScheduleName(std::string_view t, std::string_view n) {
    if (TextBasics::equalsIgnoringCase(n, t)) return true;
    if (TextBasics::equalsIgnoringCase(t, "STD") && startsWith(n, "STD")) return true;
    if (t == "XXS" && startsWith(n, "XXS")) return true;
    return t == "XS" && startsWith(n, "XS") && n.find("XXS") == std::string_view::npos;
}

void ListTypeNames(const CPipeMaterial& material, std::vector<std::string>& names, int16_t& count, bool reduce) {
    names.clear();
    for (int16_t s = 1; s <= material.NumSizes(); ++s) {
        const CPipeSize& size = material.PipeSize(s);
        for (int16_t t = 1; t <= size.NumTypes(); ++t) {
            std::string name = size.PipeType(t).Name;
            if (reduce) {
                if (name.find("STD") != std::string::npos) name = "STD";
                else if (name.find("XXS") != std::string::npos) name = "XXS";
                else if (name.find("XS") != std::string::npos) name = "XS";
            }
            const bool listed = std::any_of(names.begin(), names.end(), [&](const std::string& listedName) {
                return TextBasics::equalsIgnoringCase(listedName, name);
            });
            if (!listed) names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    count = static_cast<int16_t>(names.size());
}

void FindPipeMaterialSizeType(const std::string& material, const std::string& size, const std::string& type,
                              int16_t& materialIndex, int16_t& sizeIndex, int16_t& typeIndex) {
    materialIndex = sizeIndex = typeIndex = 0;
    const int16_t m = CUSTOM::FindPipeMaterialByName(TextBasics::trimmed(material));
    if (m == 0) return;
    const int16_t s = PipesState().PipeMaterials[m].GetSizeIndex(TextBasics::trimmed(size));
    if (s == 0) return;
    const int16_t t = PipesState().PipeMaterials[m].PipeSize(s).GetTypeIndex(TextBasics::trimmed(type));
    if (t == 0) return;
    materialIndex = m;
    sizeIndex = s;
    typeIndex = t;
}

std::string GetPipeMaterialKey(const std::string& material, const std::string& size, const std::string& type) {
    const int16_t m = CUSTOM::FindPipeMaterialByName(TextBasics::trimmed(material));
    if (m == 0) return "None";
    std::string key = "M" + std::to_string(m);
    const int16_t s = PipesState().PipeMaterials[m].GetSizeIndex(TextBasics::trimmed(size));
    if (s == 0) return key;
    key += "S" + std::to_string(s);
    const int16_t t = PipesState().PipeMaterials[m].PipeSize(s).GetTypeIndex(TextBasics::trimmed(type));
    if (t > 0) key += "T" + std::to_string(t);
    return key;
}

namespace {
const CPipeType* catalogTypeOfPipe(const PipeListModuleState& pipes, int16_t pipeIndex) {
    if (pipeIndex < 0 || pipeIndex >= static_cast<int>(pipes.Pipes.size())) return nullptr;
    const CPipe& pipe = pipes.Pipes[pipeIndex];
    int16_t m = 0, s = 0, t = 0;
    FindPipeMaterialSizeType(pipe.Material, pipe.Size, pipe.MaterialType, m, s, t);
    return m == 0 ? nullptr : &PipesState().PipeMaterials[m].PipeSize(s).PipeType(t);
}
}  // namespace

void GetCatalogIDOfPipe(const PipeListModuleState& pipes, int16_t pipeIndex, float& id, std::string& idUnits) {
    const CPipeType* type = catalogTypeOfPipe(pipes, pipeIndex);
    if (!type) {
        id = -1;
        return;
    }
    id = type->ID;
    idUnits = type->IDUnits;
}

void GetCatalogDimensionsOfPipe(const PipeListModuleState& pipes, int16_t pipeIndex, float& dim1,
                                std::string& dim1Units, float& dim2, std::string& dim2Units, float& id,
                                std::string& idUnits) {
    dim1 = dim2 = id = -1;
    const CPipeType* type = catalogTypeOfPipe(pipes, pipeIndex);
    if (!type || type->MaterialGeometry == 0) return;
    dim1 = type->NonCylinder1;
    dim1Units = type->NonCylinder1Units;
    dim2 = type->NonCylinder2;
    dim2Units = type->NonCylinder2Units;
    id = type->ID;
    idUnits = type->IDUnits;
}

int16_t GetFrictionDefaultFieldPosition(int16_t geometry) { return geometry == 0 ? 10 : 14; }

bool IsInsulationNameKnown(const std::string& name) {
    if (!CommonStrings::IsStringDefined(name)) return false;
    auto* insulations = InsulationLibraryNamesLink::get();
    return insulations && insulations->FindInsulationByName(name) > 0;
}

void UpdatePipeDiameterRange(const PipeListModuleState& pipes, WorkspacePreferences& range) {
    double largest = -9999999;
    double smallest = 9999999;
    const int last = std::min<int>(pipes.NumPipes, static_cast<int>(pipes.Pipes.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(i)];
        if (!CommonStrings::IsStringDefined(pipe.IDUnits())) continue;
        const double feet = static_cast<double>(pipe.ID()) * Units::GetLengthFactorToFeet(pipe.IDUnits());
        largest = std::max(largest, feet);
        smallest = std::min(smallest, feet);
    }
    range.MaxPipeDiameterFeet = largest;
    range.MinPipeDiameterFeet = smallest;
    range.PipeDiameterRangeScannedAt = PipesState().PipeDiameterChanges;
}

void RefreshPipeDiameterRange(const PipeListModuleState& pipes, WorkspacePreferences& range) {
    if (range.PipeDiameterRangeScannedAt != PipesState().PipeDiameterChanges) UpdatePipeDiameterRange(pipes, range);
}

}  // namespace PIPEMod
