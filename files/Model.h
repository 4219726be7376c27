// The model as a value handed down: the pieces of one model (its pipes, its junctions, the records its file
// holds, its system properties, its file's name, its pipe groups and preferences, its raw data sets and its units)
// that the run's set-up, the solve, the output and the design tools read. Whoever
// starts a run or opens a design tool holds the model and hands it on; the code below reads the model it is
// handed, never the open one.
#pragma once

#include <cstdint>

// The handle holds its pieces by address only, so the pieces are declared, not defined, here: this header is
// read by nearly half of the sources, and the pieces' own headers cost several times what the handle does. A
// source that reads inside a piece includes that piece's header.
struct PipeListModuleState;
struct JunctionsModelModuleState;
struct FilesModelModuleState;
struct SystemPropertiesRecord;
struct ModelDocument;
struct PipesModelModuleState;
struct FoundationModelModuleState;
namespace Units {
struct UnitsModelModuleState;
}
class CScenarioManager;
class CUniquePipeManager;
struct ParameterPreferences;
struct WorkspacePreferences;
struct NewObjectPreferences;
class CRawDataManager;
class CPipe;
class CJctCommon;

// A handle on one model's pieces: cheap to copy, valid while the pieces live. Two handles on different pieces are
// two models. The model's scenario output lists and its mixture are not on it: they belong to the results and the
// property library, which stand above the files.
class Model {
public:
    Model(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, FilesModelModuleState& files,
          SystemPropertiesRecord& systemProperties, ModelDocument& document, PipesModelModuleState& pipeGroups,
          FoundationModelModuleState& foundation, Units::UnitsModelModuleState& units)
        : pipes_(&pipes), junctions_(&junctions), files_(&files), systemProperties_(&systemProperties),
          document_(&document), pipeGroups_(&pipeGroups), foundation_(&foundation), units_(&units) {}

    // The pipes at positions 1..NumPipes (position 0 the scratch pipe).
    PipeListModuleState& PipeList() const { return *pipes_; }
    // The junctions at positions 1..NumJcts, with the per-type lists beside them.
    JunctionsModelModuleState& JunctionList() const { return *junctions_; }
    // The records the model file holds: scenarios, output and solution control, the output catalogues chosen.
    FilesModelModuleState& Files() const { return *files_; }
    // The fluid settings: source, fluids, property models, acceleration, reference conditions. A run copies
    // them at its set-up and solves with its copy.
    SystemPropertiesRecord& SystemProperties() const { return *systemProperties_; }
    // The model's file: its path, its name and its saved flag. The model's results files are named after it and
    // lie beside it.
    ModelDocument& Document() const { return *document_; }
    // The scenarios of the model; null before the model's objects are made.
    CScenarioManager* Scenarios() const;
    // The pipe groups by material, size and type that the costs and the optimizer price.
    CUniquePipeManager& UniquePipes() const;
    // The pipes' model-wide piece: the pipe groups, the static-pressure option and the preference records.
    PipesModelModuleState& PipeGroups() const { return *pipeGroups_; }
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
    FoundationModelModuleState& FoundationPiece() const { return *foundation_; }
    // The model's unit families (with its own units) and the densities of the gas being converted.
    Units::UnitsModelModuleState& ModelUnits() const { return *units_; }

    // The pipe at a list position, or nullptr for a position outside 1..NumPipes.
    CPipe* PipeAt(int32_t index) const;
    // The junction at a list position, or nullptr for a position outside 1..NumJcts.
    CJctCommon* JunctionAt(int32_t index) const;

    bool operator==(const Model& other) const {
        return pipes_ == other.pipes_ && junctions_ == other.junctions_ && files_ == other.files_ &&
               systemProperties_ == other.systemProperties_ && document_ == other.document_ &&
               pipeGroups_ == other.pipeGroups_ && foundation_ == other.foundation_ && units_ == other.units_;
    }

private:
    PipeListModuleState* pipes_;
    JunctionsModelModuleState* junctions_;
    FilesModelModuleState* files_;
    SystemPropertiesRecord* systemProperties_;
    ModelDocument* document_;
    PipesModelModuleState* pipeGroups_;
    FoundationModelModuleState* foundation_;
    Units::UnitsModelModuleState* units_;
};

// The program's open model: the pieces in use (the document's model, or a held model's while one of its steps
// runs). The window code and whoever starts a run call it; code that is handed a
// model does not.
Model OpenModel();
