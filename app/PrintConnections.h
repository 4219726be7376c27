// Printing in the program: the print job reaches the primary windows (the Model Data and Output windows' sections,
// the Graph Results window's graph, the workspace and the visual report pictures), the file dialogs' print commands
// reach the print job, and the graph windows' Print buttons print through it.
#pragma once

#include <string>

#include "files/Model.h"
#include "ui/output/TextExport.h"

class InputForm;

namespace StartUp {

// The Model Data window's print sections, through its print format lists and controls, over the model the window
// shows.
class ModelDataSections final : public PrintSectionWindow {
public:
    ModelDataSections(Model model, InputForm& form) : model_(model), form_(form) {}
    int sectionCount(int16_t kind) const override;
    std::string sectionName(int16_t kind, int index) const override;
    bool sectionUse(int16_t kind, int index) const override;
    int32_t sectionControlType(int16_t kind, int index) const override;
    SectionControls sectionControls(int16_t kind, int index) override;
    std::string referenceText() const override;
    // The tables are rebuilt first when the model changed since the window last showed it.
    void refreshIfNeeded() override;

private:
    Model model_;
    InputForm& form_;
};

// Installs the links of printing: the file dialogs' print window and the graph windows' printer print `model`, the
// one the main window's windows show.
void ConnectPrinting(const Model& model);

// The Output window, which shows `model`, printed without a dialog: to the printer, or (with a file name) into a PDF
// file, which is how every PDF of the output is written. False when nothing was printed or written.
bool PrintOutputWindow(const Model& model, const std::string& pdfFile);

}  // namespace StartUp
