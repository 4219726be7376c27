// Copying a scenario's extended-time results file next to the model when the model is saved elsewhere.
#pragma once

#include <string>

class Model;

namespace SOLVMOD {

// When the file at fullPath exists it is copied into the model's folder under a new unique results-file
// name, after the model's file, that none of its scenarios uses, which is returned, and deleted afterwards with deleteOriginal;
// otherwise "" and nothing is copied.
std::string CopyOutputFile(const Model& model, const std::string& scenarioFileName,
                           const std::string& fullPath, bool deleteOriginal);

}  // namespace SOLVMOD
