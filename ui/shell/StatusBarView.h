// The main window's status bar as a view of the open document.
#pragma once

#include "document/DocumentViews.h"

namespace SHELL {

// Whether the model can run, its pipes and junctions and the scenario loaded, taken afresh from the model whenever
// another model or scenario is shown.
class StatusBarView final : public DocumentView {
public:
    void DocumentChanged(const Model& model, DocumentChange change) override;
};
StatusBarView& MainWindowStatusBar();

}  // namespace SHELL
