// The General area's account of where the cost evaluation took its prices from: the fixed energy cost the user
// entered, and each cost database that priced a unique pipe or a junction, with the multipliers and the
// discrete-cost choices of its connection.
#pragma once

#include <string>
#include <vector>

#include "files/Model.h"

namespace SOLVMOD {

// Appends to the list (the General list); nothing when the model calculates no cost. A database is named once
// however many objects it priced, with the file and connection of the first item met: the unique pipes' items
// in group order, then the model's junctions' in array order.
void ListCostDatabasesUsed(const Model& model, std::vector<std::string>& list);

}  // namespace SOLVMOD
