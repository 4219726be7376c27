// The main window's Model Data, Graph Results and Visual Report pages as a view of the open document.
#pragma once

#include "document/DocumentViews.h"

namespace SHELL {

// Each takes what it shows afresh from the model when another model or scenario is shown: Model Data lists its
// data, and Graph Results and the Visual Report keep no results the model now open has not got, nor any that a change
// cleared. The title marks a model changed since its file (the file commands name the model in it at each open, new
// model and save under a new name).
class ModelWindowsView final : public DocumentView {
public:
    void DocumentChanged(const Model& model, DocumentChange change) override;
};
ModelWindowsView& MainWindowPages();

}  // namespace SHELL
