// The module FLUID: names of equations of state, enthalpy models, fluid properties and variables, the keys
// of chemical-library nodes, and questions about the model's fluids.
#pragma once

#include <cstdint>
#include <string>

struct SystemPropertiesRecord;

namespace FLUID {

std::string GetEquationOfStateName(int32_t code);
std::string GetEnthalpyModelName(int32_t code);
std::string GetHeatTransferCorrelationName(int32_t code);
int32_t GetHeatTransferCorrelationIndex(const std::string& name);
std::string BuildCorrelationList();
// form 0 long, 1 short; a capitalised flag other than 0 gives the capitalised text.
std::string GetIndependentVariableName(int32_t variableType, int32_t capitalised, int32_t form);
// form 0 the name, -1 the symbol.
std::string GetFluidPropertyName(int32_t propertyIndex, int32_t form);
// The solver unit text of a steam property code.
std::string GetPropertyUnitText(int32_t propertyCode);

// Node keys: 0 a pure library component ("PXXXXX", the caller appends the library number), 1 a mixture
// ("MP" and four digits), 2 a mixture component ("MC", four digits, then the library number).
std::string BuildFluidKey(int32_t kind, int32_t number);
int32_t GetKeyKind(const std::string& key);
int32_t GetKeyLibraryNumber(const std::string& key);
int32_t GetKeyMixtureNumber(const std::string& key);

// Questions about a model's fluid settings.
bool IsSystemPropertiesComplete(const SystemPropertiesRecord& record);
bool HasChemMixture(const SystemPropertiesRecord& record);
// The alias of a fluid or mixture component among the fluids of a record (a run's copy); the name itself when none.
std::string GetFluidAlias(const SystemPropertiesRecord& record, const std::string& name);

}  // namespace FLUID
