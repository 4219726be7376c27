// The Output window's files as the run driver asks for them: the comma-separated export, the window
// text file (".dat") and its PDF print. The application's run shell forwards its output calls here.
#pragma once

#include "files/Model.h"
#include "ui/output/TextExport.h"

#include <string>

class OutputWindowFiles {
public:
    // `modelData` is the Model Data window's sections, null while the program has none.
    OutputWindowFiles(OutputForm& form, OutputPrintFormat& format, PrintSectionWindow* modelData = nullptr)
        : form_(form), format_(format), modelData_(modelData) {}

    // Each headed with the model's analysis reference. Comma-separated, texts in double quotes; false when the file
    // cannot be written.
    bool ExportOutputToFile(const Model& model, const std::string& path, bool skipJunctionLoss = false);
    bool SaveOutputText(const Model& model, const std::string& path);
    // Why the last SaveOutputText failed, in the system's words ("Read-only file system"); empty when it did not.
    const std::string& OutputTextProblem() const { return textProblem_; }
    bool SaveOutputPdf(const Model& model, const std::string& path);

private:
    OutputForm& form_;
    OutputPrintFormat& format_;
    PrintSectionWindow* modelData_;
    std::string textProblem_;
};
