#include "ui/output/OutputWindowFiles.h"

#include "files/Model.h"
#include "files/OutputControl.h"
#include "ui/output/WindowTextFile.h"
#include "files/FilesState.h"

namespace {

ExportWindows outputWindows(OutputWindowSections& sections, const OutputPrintFormat& format,
                            PrintSectionWindow* modelData) {
    ExportWindows w;
    w.activeWindow = 3;
    w.output = &sections;
    w.modelData = modelData;
    w.modelDataFirst = format.PrintModelDataExtra != 0 && modelData != nullptr;
    w.printIgnoreEmpty = format.PrintIgnoreEmpty != 0;
    return w;
}

}  // namespace

bool OutputWindowFiles::ExportOutputToFile(const Model& model, const std::string& path, bool skipJunctionLoss) {
    OutputWindowSections sections(form_, format_, model.Files().OutputControl.AnalysisReference);
    return OUTPUT::ExportOutputToFile(path, ",", "\"", skipJunctionLoss, outputWindows(sections, format_, modelData_));
}

bool OutputWindowFiles::SaveOutputText(const Model& model, const std::string& path) {
    OutputWindowSections sections(form_, format_, model.Files().OutputControl.AnalysisReference);
    return DIALOG::SaveWindowTextToFile(path, outputWindows(sections, format_, modelData_), &textProblem_);
}

bool OutputWindowFiles::SaveOutputPdf(const Model& model, const std::string& path) {
    OutputWindowSections sections(form_, format_, model.Files().OutputControl.AnalysisReference);
    return DIALOG::ExportPrintToFile(path, outputWindows(sections, format_, modelData_));
}
