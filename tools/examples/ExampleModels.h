// The bundled example models, built through the model objects and written by the model-file writer: a small
// natural-gas network and an insulated steam line, and the batch list that names both.
#pragma once

#include "files/Model.h"

#include <memory>
#include <string>
#include <vector>

namespace ExampleModels {

// The file names of the examples, in the order the batch list gives them.
inline constexpr const char* kGasNetworkFile = "gas_network.svx";
inline constexpr const char* kSteamLineFile = "steam_line.svx";
inline constexpr const char* kBatchListFile = "examples.lst";
// The folder, relative to the program's source folder, where the examples live and whence the batch runs.
inline constexpr const char* kExamplesFolder = "examples";

// Everything a model build needs around it (the junction types, the working objects the scenarios record, the
// engineering database the pipe catalogue and the fluid list come from, the scenario and raw-data managers),
// installed for the session's lifetime. Afterwards the links, the managers and the system properties are put
// back as they were and the working model is left empty. Throws std::runtime_error when the database gives
// no pipe catalogue.
class BuildSession {
public:
    // `databaseFile` is the engineering database (data/Stravo4.dat) that supplies pipe sizes and fluids.
    explicit BuildSession(const std::string& databaseFile);
    ~BuildSession();
    BuildSession(const BuildSession&) = delete;
    BuildSession& operator=(const BuildSession&) = delete;

    // The model the session builds: the one in use when it started, which the junction layer adds junctions to.
    Model model() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Each replaces the session's model (inside a BuildSession) by the example: its fluid, junctions and pipes, in a
// lone base scenario. Throws std::runtime_error when the database lacks a size or fluid the example needs.
void BuildGasNetwork(const Model& model);
void BuildSteamLine(const Model& model);

// The undefined items of every junction and pipe of the model that is not fully defined, one line each
// ("J7 District Regulator: 1)   Control Setting"); empty when the model is complete.
std::vector<std::string> UndefinedObjects(const Model& model);

// Writes the working model to the path with the model-file writer; false when it could not be written.
bool WriteWorkingModel(const std::string& path);

// The batch list of both examples, paths relative to the program's source folder, CR LF lines.
std::string BatchListText();

// Builds and writes both examples and the batch list into the folder; "" when done, else what failed.
std::string WriteAllExamples(const std::string& databaseFile, const std::string& folder);

}  // namespace ExampleModels
