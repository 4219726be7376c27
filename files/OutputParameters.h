// What sits on top of the output parameter catalogue: display-order lists, the tests whether a
// parameter is shown, the saved and parent copies of the selection, the units of the listed
// parameters, default positions, groups and the visual report's parameter lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/OutputControl.h"

class Model;
namespace Units {
struct UnitsModelModuleState;
}

namespace OUTPUT {

// Fills list(1..size) with the ids whose DisplayOrder is 1 or more, in display order (of two equal
// orders the later id first), renumbers them 1..count and zeroes the rest of the list. An offered but
// unshown parameter with units loses its unit text. list(0) is not used.
void BuildDisplayOrderList(OutputParamCatalogue& catalogue, int16_t size, std::vector<int16_t>& list, int16_t& count);

// True when the parameter is shown; an id outside the catalogue also answers true.
bool IsPipeParameterShown(const Model& model, int16_t id);
bool IsJunctionParameterShown(const Model& model, int16_t id);

// SetTempVariables(action) on every parameter of the eight steady tables but the tank table.
void SaveOrRestoreOutputSelections(const Model& model, int16_t action);

// Gives every listed parameter with units a unit of its own family: a unit text that is unset or of
// another family becomes the family's preferred unit. A list stops at the first id outside its catalogue.
void ValidateListedUnits(const Units::UnitsModelModuleState& units, OutputParamCatalogue& catalogue, int16_t count,
                         const std::vector<int16_t>& list);
void ValidateListedUnits(const Units::UnitsModelModuleState& units, OutputParamCatalogue& catalogue,
                         const OutputOrderList& list);
// All fifteen tables with their order lists of OutputControl.
void ValidateOutputParameterUnits(const Model& model);

// A table whose columns the user removed holds the count -1, which lists no id: it shows no columns, where an
// empty list (count 0, a model that never chose its columns) shows the default ones. Files hold it as the order "0".
constexpr int16_t kColumnsRemovedCount = -1;
inline bool AreColumnsRemoved(const OutputOrderList& list) { return list.Count == kColumnsRemovedCount; }
// The ids read from an order key's value that mark a table whose columns were removed.
inline bool OrderMeansColumnsRemoved(const std::vector<int16_t>& ids) { return ids.size() == 1 && ids[0] == 0; }

// The ids a table shows for its order list: the list's own, or for a list left empty (a model that never chose
// its columns) the parameters the program shows by default, offered and with a positive AppDefault, in that order.
// A list whose columns the user removed shows none.
std::vector<int16_t> ShownTableIds(const OutputOrderList& list, const OutputParamCatalogue& catalogue);

// The id of the cost report's quantity column of an engineering cost type 11 to 14 (total flow volume, inner
// surface area, pipe weight, pipe and fluid weight: ids 20 to 23); -1 for any other cost type.
inline int16_t CostReportQuantityId(int32_t costType) {
    return costType >= 11 && costType <= 14 ? static_cast<int16_t>(costType + 9) : int16_t{-1};
}
// The cost report's default columns for an objective, as catalogue rows (its ids are not its rows): the columns
// common to every objective and those of the objective's own group (the monetary group for category 10, else only
// the quantity column of the engineering cost type), each at its default place; a later row takes a place over.
// A category of 0 or below is monetary.
std::vector<int16_t> DefaultCostReportRows(const OutputParamCatalogue& catalogue, int32_t category, int32_t costType);
// The rows the cost report shows for its order list: the list's own, the defaults above for a list left empty (a
// model that never chose its columns), none for a list whose columns the user removed.
std::vector<int16_t> ShownCostReportRows(const OutputOrderList& list, const OutputParamCatalogue& catalogue,
                                         int32_t category, int32_t costType);

// Closes the gaps in the positive AppDefault values of entries 1..size, keeping their order; equal
// positions stay equal, 0 and negative values are untouched.
void CompactAppDefaults(int16_t size, OutputParamCatalogue& catalogue);

// objType 2 searches the pipe table, any other value the junction table: true when an offered
// parameter (DisplayOrder 0 or more) belongs to the group.
bool IsOutputGroupAvailable(const Model& model, int32_t group, int16_t objType);
inline bool OutputGroupHasParameters(const Model& model, int32_t group, int16_t objType) {
    return IsOutputGroupAvailable(model, group, objType);
}

// "Pressure" (1) to "Other" (12); the empty text for any other number.
std::string GetOutputGroupName(int32_t group);

std::string GetPipeParamCtrlName(const Model& model, int16_t id);
std::string GetJunctionParamCtrlName(const Model& model, int16_t id);

// The visual report's parameter lists: set 0 input, 1 output; objType 2 the pipe list, else the junction list.
// Position (1-based) of the first entry equal to id, 0 when none.
int16_t FindParameterInVisualReportList(const Model& model, int16_t objType, int16_t set, int16_t id);
// Entries with an id inside their catalogue whose parameter carries units.
int16_t CountVisualReportUnitEntries(const Model& model, int16_t objType, int16_t set);

}  // namespace OUTPUT
