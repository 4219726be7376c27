// The model as a value handed down: the pieces of one model (its pipes, its junctions, the records its file
// holds, its system properties) that the run's set-up, the solve, the output and the design tools read. Whoever
// starts a run or opens a design tool holds the model and hands it on; the code below reads the model it is
// handed, never the open one.
#pragma once

#include "files/FilesState.h"
#include "fluids/SystemProperties.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <cstddef>
#include <cstdint>

// A handle on one model's pieces: cheap to copy, valid while the pieces live. Two handles on different pieces are
// two models.
class Model {
public:
    Model(PipeListModuleState& pipes, JunctionsModuleState& junctions, FilesModuleState& files,
          SystemPropertiesRecord& systemProperties)
        : pipes_(&pipes), junctions_(&junctions), files_(&files), systemProperties_(&systemProperties) {}

    // The pipes at positions 1..NumPipes (position 0 the scratch pipe).
    PipeListModuleState& PipeList() const { return *pipes_; }
    // The junctions at positions 1..NumJcts, with the per-type lists beside them.
    JunctionsModuleState& JunctionList() const { return *junctions_; }
    // The records the model file holds: scenarios, output and solution control, the output catalogues chosen.
    FilesModuleState& Files() const { return *files_; }
    // The fluid settings: source, fluids, property models, acceleration, reference conditions. A run copies
    // them at its set-up and solves with its copy.
    SystemPropertiesRecord& SystemProperties() const { return *systemProperties_; }

    // The pipe at a list position, or nullptr for a position outside 1..NumPipes.
    CPipe* PipeAt(int32_t index) const { return ::PipeAt(*pipes_, index); }
    // The junction at a list position, or nullptr for a position outside 1..NumJcts.
    CJctCommon* JunctionAt(int32_t index) const { return ::JunctionAt(*junctions_, index); }

    bool operator==(const Model& other) const {
        return pipes_ == other.pipes_ && junctions_ == other.junctions_ && files_ == other.files_ &&
               systemProperties_ == other.systemProperties_;
    }

private:
    PipeListModuleState* pipes_;
    JunctionsModuleState* junctions_;
    FilesModuleState* files_;
    SystemPropertiesRecord* systemProperties_;
};

// The program's open model: the pieces the windows read through the modules' accessors (the document's model, or
// a held model's while it is in use). The window code and whoever starts a run call it; code that is handed a
// model does not.
Model OpenModel();
