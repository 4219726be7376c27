// The pages of the main window that show the model, told of the document's changes.
#include "ui/shell/ModelWindowsView.h"

#include "files/FilesState.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/PRIMARY.h"

namespace SHELL {

namespace {

// Model Data lists the model now open: at once when it is the page in front, else when it is next activated.
void showModelData(const Model& model) {
    ModelDataState().ModelDataRefreshNeeded = true;
    const MDI_Form* main = MainWindow();
    if (main == nullptr || main->PrimaryWindowActive != kModelDataWindowCode) return;
    auto* window = dynamic_cast<InputForm*>(PRIMARY::GetPrimaryWindowForm(kModelDataWindowCode));
    if (window == nullptr || !window->isLoaded()) return;
    INPUTMOD::RefreshModelDataWindow(model, *window);
    INPUTMOD::ArrangeModelDataWindow(model, *window);
    ModelDataState().ModelDataRefreshNeeded = false;
}

}  // namespace

void ModelWindowsView::DocumentChanged(const Model& model, DocumentChange change) {
    switch (change) {
    case DocumentChange::Closed:
        // Nothing of the model before may stay drawn as results.
        WindowStates().ResetOutputDisplays();
        break;
    case DocumentChange::Opened:
    case DocumentChange::NewModel:
        showModelData(model);
        break;
    case DocumentChange::ScenarioLoaded:
        showModelData(model);
        // A scenario without results shows no graph or report of the scenario before; one with results restored
        // them as it loaded.
        if (model.Files().OutputControl.OutputExists == 0) WindowStates().ResetOutputDisplays();
        break;
    case DocumentChange::ResultsCleared:
        // The graph and the report were drawn from the results now gone.
        WindowStates().ResetOutputDisplays();
        break;
    case DocumentChange::SavedFlagMoved:
        // The title marks a changed model from its first change to its save.
        DIALOG::SetWindowCaptions(model.Document());
        break;
    default: break;
    }
}

ModelWindowsView& MainWindowPages() {
    static ModelWindowsView view;
    return view;
}

}  // namespace SHELL
