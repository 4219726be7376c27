// What the database windows reach of the main window (the shell, which lies above them), set at start-up
// through Link<DatabaseWindowSurroundings>; without one there are no results and nothing is marked.
#pragma once

#include <string>

#include "platform/Link.h"

class Model;

class DatabaseWindowSurroundings {
public:
    virtual ~DatabaseWindowSurroundings() = default;
    // Whether the model holds output results.
    virtual bool HasOutputResults(const Model& model) const = 0;
    // Asks whether to clear all the model's output and optimization results; false when the user cancels.
    virtual bool ConfirmClearResults(const Model& model) = 0;
    // Clears the model's results without a question, the current scenario's archived results too.
    virtual void ClearResultsAfterChange(const Model& model) = 0;
    virtual void MarkModelChanged(const Model& model) = 0;
    // The model file's path and whether it has unsaved changes.
    virtual std::string ModelFilePath(const Model&) const { return "Untitled"; }
    virtual bool ModelHasUnsavedChanges(const Model&) const { return false; }
    // The program's Save command for the open document (false when not saved).
    virtual bool SaveModel(const Model&) { return false; }
};

namespace DatabaseWindows {

// The installed surroundings, or an inert stand-in (no results, every question answered yes).
DatabaseWindowSurroundings& surroundings();

}  // namespace DatabaseWindows
