// The pieces every generated model is built from: a fresh working model in a lone base scenario, methane as its
// fluid, junctions on the workspace grid and catalogue steel pipes between them. Used inside an
// ExampleModels::BuildSession.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "model/junctions/JctType.h"

class CJctCommon;
class CPipe;

namespace ModelBuilding {

// The workspace grid: junction icons sit on cells this far apart (twips), pipes run between icon centres.
inline constexpr float kCell = 2400.0f;

// Empties the model and gives it the settings of a new model and one base scenario.
void ResetWorkingModel(const Model& model);

// Methane from the engineering database as the model's one fluid, Redlich-Kwong with the generalized
// enthalpy. Throws std::runtime_error when the database has no methane.
void SetMethane(const Model& model);

// A junction of the type appended to the model, its icon on cell (column, row) of the grid; an empty name leaves
// the junction's own. The junction layer makes it in the model in use: the session's model.
CJctCommon& AddJunction(const Model& model, JctTypeCode type, int16_t number, const std::string& name, float column, float row,
                        float elevationMeters);

// A steel pipe of the catalogue: its material type and bore.
struct SteelPipe {
    std::string size;
    std::string type;
    double id = 0.0;
    std::string idUnits;
};

// The catalogue's steel pipe of the size and schedule; throws std::runtime_error when there is none.
SteelPipe FindSteelPipe(const std::string& size, const std::string& schedule);

// Appends the pipe from `up` to `down` (flow that way), its inlet and outlet at the junctions' elevations,
// connected at both ends.
CPipe& AddPipe(const Model& model, int16_t number, CJctCommon& up, CJctCommon& down, const SteelPipe& catalog, float lengthMeters);

// Asks every junction and pipe whether it is defined, so that each knows before the model is written.
void CheckEveryObject(const Model& model);

}  // namespace ModelBuilding
