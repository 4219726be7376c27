// The model as a value handed down: a handle on the pieces of one model (its pipes, its junctions, the records its
// file holds, its fluids and mixture, its file's name, its pipe groups and preferences, its raw data sets, its
// scenario output lists and its units) that the run's set-up, the solve, the output and the design tools read.
// Whoever starts a run or opens a design tool holds the model and hands it on; the code below reads the model it
// is handed, never the open one.
#pragma once

#include <cstdint>
#include <stdexcept>

// The handle holds its pieces by address only, so the pieces are declared, not defined, here: this header is
// read by nearly half of the sources, and the pieces' own headers cost several times what the handle does. A
// source that reads inside a piece includes that piece's header.
struct ModelPieces;
struct PipeListModuleState;
struct JunctionsModelModuleState;
struct FilesModelModuleState;
struct SystemPropertiesRecord;
struct ModelDocument;
struct PipesModelModuleState;
struct FoundationModelModuleState;
struct FluidsModelModuleState;
struct ResultsModelModuleState;
namespace Units {
struct UnitsModelModuleState;
}
namespace ChemLib {
struct MixtureModuleState;
}
class CScenarioManager;
class CUniquePipeManager;
struct ParameterPreferences;
struct WorkspacePreferences;
struct NewObjectPreferences;
class CRawDataManager;
class CPipe;
class CJctCommon;

// Asked of a model, or of a run, for a piece it was made without (a run set up without its model, pieces whose
// owner made no scenario output lists): whoever hands the model on owes it, so this is a fault of the caller, never
// a failure of the work, and a run's error handling lets it through.
class ModelMissingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A handle on one model's pieces: cheap to copy, valid while the pieces live. Two handles on different pieces are
// two models.
class Model {
public:
    explicit Model(ModelPieces& pieces) : pieces_(&pieces) {}

    // The pieces themselves, for whoever moves or fills a piece whole.
    ModelPieces& Pieces() const { return *pieces_; }
    // The pipes at positions 1..NumPipes (position 0 the scratch pipe).
    PipeListModuleState& PipeList() const;
    // The junctions at positions 1..NumJcts, with the per-type lists beside them.
    JunctionsModelModuleState& JunctionList() const;
    // The records the model file holds: scenarios, output and solution control, the output catalogues chosen.
    FilesModelModuleState& Files() const;
    // The fluid settings: source, fluids, property models, acceleration, reference conditions. A run copies
    // them at its set-up and solves with its copy.
    SystemPropertiesRecord& SystemProperties() const;
    // The fluids piece whole: the system properties and the fluid choices beside them.
    FluidsModelModuleState& Fluids() const;
    // The mixture the model's fluid loaded into the property library, which a run of this model loads and reads.
    ChemLib::MixtureModuleState& Mixture() const;
    // The scenario output lists the model's last output build made, which the output tables, graphs and printing
    // read. Throws ModelMissingError for pieces whose owner made none.
    ResultsModelModuleState& ScenarioOutputs() const;
    // The model's file: its path, its name and its saved flag. The model's results files are named after it and
    // lie beside it.
    ModelDocument& Document() const;
    // The scenarios of the model; null before the model's objects are made.
    CScenarioManager* Scenarios() const;
    // The pipe groups by material, size and type that the costs and the optimizer price.
    CUniquePipeManager& UniquePipes() const;
    // The pipes' model-wide piece: the pipe groups, the static-pressure option and the preference records.
    PipesModelModuleState& PipeGroups() const;
    // The preference records in force: the output's units and defaults, the workspace's closed symbols, a new
    // object's defaults.
    ParameterPreferences& ParameterPrefs() const;
    WorkspacePreferences& WorkspacePrefs() const;
    NewObjectPreferences& NewObjectPrefs() const;
    // Whether the static-pressure and momentum-mixing boundary options are offered; reading a pipe that uses them
    // switches them on.
    bool& StaticPressureOption() const;
    // The model's raw data sets; null before the model's objects are made.
    CRawDataManager* RawData() const;
    // The piece that owns the raw data sets (made with the model's objects, released with them) and the flow
    // tolerance type.
    FoundationModelModuleState& FoundationPiece() const;
    // The model's unit families, with its own units.
    Units::UnitsModelModuleState& ModelUnits() const;

    // The pipe at a list position, or nullptr for a position outside 1..NumPipes.
    CPipe* PipeAt(int32_t index) const;
    // The junction at a list position, or nullptr for a position outside 1..NumJcts.
    CJctCommon* JunctionAt(int32_t index) const;

    bool operator==(const Model& other) const { return pieces_ == other.pieces_; }

private:
    ModelPieces* pieces_;
};

// The program's open model: the pieces in use (the document's model, or a held model's while one of its steps
// runs). The window code and whoever starts a run call it; code that is handed a
// model does not.
Model OpenModel();
