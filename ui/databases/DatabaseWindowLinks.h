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
    virtual bool HasOutputResults() const = 0;
    // Asks whether to clear all output and optimization results; false when the user cancels.
    virtual bool ConfirmClearResults() = 0;
    // Clears the results without a question, the current scenario's archived results too.
    virtual void ClearResultsAfterChange() = 0;
    virtual void MarkModelChanged(const Model& model) = 0;
    // The model file's path, whether it has unsaved changes, and its Save command (false when not saved).
    virtual std::string ModelFilePath() const { return "Untitled"; }
    virtual bool ModelHasUnsavedChanges() const { return false; }
    virtual bool SaveModel() { return false; }
};

namespace DatabaseWindows {

// The installed surroundings, or an inert stand-in (no results, every question answered yes).
DatabaseWindowSurroundings& surroundings();

}  // namespace DatabaseWindows
