// PIPEMod: the pipe model's procedures that belong to no class: name tables, catalog lookups, the fittings-text
// upgrades and the model's diameter range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Link.h"

class CPipeMaterial;
struct PipeListModuleState;
struct WorkspacePreferences;

// The insulation library as the name check sees it; the insulation code registers it.
class InsulationLibraryNames {
public:
    virtual ~InsulationLibraryNames() = default;
    // Position (from 1) of the insulation with that name, case ignored; 0 when none.
    virtual int16_t FindInsulationByName(const std::string& name) const = 0;
};

using InsulationLibraryNamesLink = Link<InsulationLibraryNames>;

namespace PIPEMod {

// Name tables; a code outside a table gives the empty text unless stated.
std::string GetPipeGeometryName(int16_t code);  // any other code: "Cylindrical Pipe"
std::string GetFrictionModelName(int16_t code);
std::string GetResistanceGeometryName(int16_t code);
std::string GetInsulationLocationName(int16_t code);
// symbolFlag 0 names, -1 symbols.
std::string GetMaterialPropertyName(int16_t code, int16_t symbolFlag);
std::string GetSolidPropertyName(int16_t code, int16_t symbolFlag);

// The friction models offered in a choice list, in their order.
inline constexpr int16_t kFrictionModelChoices[] = {0, 1, 2, 4, 7, 8, 9};

// Schedule names: the weight classes "STD", "XS" and "XXS" stand at the start of a type name.
std::string GetScheduleName(std::string_view typeName);
bool IsSameScheduleName(std::string_view typeName, std::string_view nameToTest);
// The material's distinct type names, sorted; reduced names fold into their weight class.
void ListTypeNames(const CPipeMaterial& material, std::vector<std::string>& names, int16_t& count, bool reduce);

// Catalog lookups: all three positions, or 0, 0, 0 when any is missing.
void FindPipeMaterialSizeType(const std::string& material, const std::string& size, const std::string& type,
                              int16_t& materialIndex, int16_t& sizeIndex, int16_t& typeIndex);
std::string GetPipeMaterialKey(const std::string& material, const std::string& size, const std::string& type);
// The catalog inner diameter of pipe j of the list with its units; -1 and the units unchanged when not found.
void GetCatalogIDOfPipe(const PipeListModuleState& pipes, int16_t pipeIndex, float& id, std::string& idUnits);
// All three values -1 unless found for a non-cylindrical material.
void GetCatalogDimensionsOfPipe(const PipeListModuleState& pipes, int16_t pipeIndex, float& dim1,
                                std::string& dim1Units, float& dim2, std::string& dim2Units, float& id,
                                std::string& idUnits);
int16_t GetFrictionDefaultFieldPosition(int16_t geometry);
bool IsInsulationNameKnown(const std::string& name);

// Fittings text: the oldest format to 05, 05 to 06, and the old fitting codes.
std::string UpgradeFittingsTextToV5(std::string_view text);
int32_t MapOldFittingCode(int32_t oldCode, int16_t angleCode);
std::string UpgradeFittingsTextToV6(std::string_view text);

// Recomputes the largest and smallest inner diameter in feet of the pipes handed into their model's workspace
// preferences `range`.
void UpdatePipeDiameterRange(const PipeListModuleState& pipes, WorkspacePreferences& range);
// Recomputes it only where a pipe's diameter left a bound inwards since (the pipe's setter knows no list, so it
// marks the range for its reader to rescan).
void RefreshPipeDiameterRange(const PipeListModuleState& pipes, WorkspacePreferences& range);

}  // namespace PIPEMod
