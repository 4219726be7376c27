// The main window's side of the database windows: whether results exist, the question before they are cleared,
// the clearing after the Database Manager or the verification changed the connections or the junctions, the
// model's change mark, and the open model's file and Save command.
#pragma once

#include <string>

#include "ui/databases/DatabaseWindowLinks.h"

namespace SHELL {

class DatabaseWindowShell : public DatabaseWindowSurroundings {
public:
    bool HasOutputResults(const Model& model) const override;
    // Asked only while results exist and the general preferences ask before clearing; ticking "Always Clear the
    // Results Without Asking In the Future" stops the question from then on.
    bool ConfirmClearResults(const Model& model) override;
    // The Output window emptied and the results archived with the current scenario and its children dropped,
    // so that a model file saved afterwards keeps no results of the databases they were computed with.
    void ClearResultsAfterChange(const Model& model) override;
    void MarkModelChanged(const Model& model) override;
    std::string ModelFilePath(const Model& model) const override;
    bool ModelHasUnsavedChanges(const Model& model) const override;
    bool SaveModel(const Model& model) override;
};

}  // namespace SHELL
