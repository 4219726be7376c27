// The program's side of the import of object changes from a spreadsheet: the main window's file dialog, its
// status bar, the information window and the model's refresh after the changes.
#pragma once

#include <optional>

#include "files/Model.h"
#include "model/junctions/ExcelChangeImport.h"

namespace SHELL {

class ChangeImportWindows : public COMPDATA::ChangeImportShell {
public:
    // For the model the changes are imported into.
    explicit ChangeImportWindows(const Model& model) : model_(model) {}
    int32_t ShowOpenDialog(const std::string& title, const std::string& filter, const std::string& defaultExt,
                           const std::string& initialName, int32_t flags, std::string& fileName,
                           std::string& errorText) override;
    // The text stands in the status bar's scenario panel until the scenario is shown there again.
    void StatusText(const std::string& text) override;
    void BusyPointer(bool busy) override;
    void Warning(const std::string& message) override;
    void ShowInformation(const std::string& caption, const std::vector<std::string>& lines) override;
    std::string ScenarioPath() override;
    void ModelChanged() override;

protected:
    // For the program's link, which serves whichever model is open when the import asks: the import is handed
    // the pipes and junctions only.
    ChangeImportWindows() = default;
    virtual Model ImportedModel() const;

private:
    std::optional<Model> model_;
};

}  // namespace SHELL
