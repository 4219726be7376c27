// The workspace services the pipe lists and the model check call: the current selection of pipes, replacing it,
// and deleting it with undo. The workspace implements it at start-up; without it nothing is selected.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Link.h"

class PipeSelectionWorkspace {
public:
    virtual ~PipeSelectionWorkspace() = default;
    // Array indexes of the selected pipes.
    virtual std::vector<int16_t> SelectedPipeIndexes() const = 0;
    // The selection becomes exactly these pipes: no junctions, no annotations.
    virtual void SelectOnlyPipes(const std::vector<int16_t>& pipeIndexes) = 0;
    // WORKMOD.DeleteSelection with undo.
    virtual void DeleteSelection(bool withUndo) = 0;
    virtual void SetSelectionCount(int16_t count) = 0;
};

using PipeSelectionWorkspaceLink = Link<PipeSelectionWorkspace>;
