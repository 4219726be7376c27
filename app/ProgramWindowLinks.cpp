// The program-wide windows that outlive every document, the Output window of the run shell and the Visual Report
// window: both are made for the document's model on first use. Which model that is, is the command layer's choice,
// made here; the windows read only the model they are made with.
#include "app/ModelRunShell.h"
#include "app/VisualReportWindow.h"
#include "files/Model.h"

namespace StartUp {

ModelRunShell& ModelRunShell::Instance() {
    static ModelRunShell shell(OpenModel());
    return shell;
}

VisualForm& VisualReportWindow() {
    static VisualForm window(OpenModel());
    return window;
}

}  // namespace StartUp
