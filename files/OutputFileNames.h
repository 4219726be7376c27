// Names of the files a model's runs write: the extended-time results of each scenario, batch output files
// and the default output text file. Names are plain file names, compared without regard to case.
#pragma once

#include <cstdint>
#include <string>

class CScenarioManager;
class Model;
struct ModelDocument;

namespace OUTPUT {

// How many numbered names the name makers try before they give up with the empty text.
inline constexpr int32_t kMostOutputFileNames = 10001;

// The model file's name without folder and extension; for a model never saved its current name. Held to 239
// bytes, so that every name made from it fits a file system's 255.
std::string ModelTitle(const ModelDocument& document);
// The name without its extension and, with alsoNumber, also without its last "_" and what follows.
std::string StripFileSuffix(const std::string& name, bool alsoNumber);
// True when the results-file name does not belong to the model of that document.
bool IsOutputFileOfOtherModel(const ModelDocument& document, const std::string& fileName);
// The name of the manager's model, "_", the first n from 1 that none of its scenarios names as its results file,
// ".out"; "" when none of the first `mostNames` is free.
std::string MakeTransientOutputFileName(const CScenarioManager& scenarios, int32_t mostNames = kMostOutputFileNames);
// The same of the model handed: named after its file, free among its scenarios' results files.
std::string MakeTransientOutputFileName(const Model& model, int32_t mostNames = kMostOutputFileNames);
// The model's active scenario's results-file name with the extension, or model name, "_", the first j that no
// scenario's output name uses; "" when none of the first `mostNames` is free or there is no scenario manager.
std::string GetBatchOutputFileName(const Model& model, const std::string& extension,
                                   int32_t mostNames = kMostOutputFileNames);
// Asked only while `currentOutputFileName` is empty; "" otherwise.
std::string GetDefaultOutputFileName(const Model& model, const std::string& extension,
                                     const std::string& currentOutputFileName);

}  // namespace OUTPUT
