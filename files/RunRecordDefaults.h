// The defaults of a model's run records (solution and time control, costs, optimization, goal seek, visual
// report), as a new model and the document's reset both start from them.
#pragma once

class Model;

namespace ScenarioRecordDefaults {

// Into the model's files piece; the visual report's fonts follow the model's workspace preferences.
void SetRunRecordDefaults(const Model& model);

}  // namespace ScenarioRecordDefaults
