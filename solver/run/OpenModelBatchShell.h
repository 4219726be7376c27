// The batch steps every batch shell takes the same way over the open model: its scenario tree, its output control
// and the printer's font.
#pragma once

#include "files/Model.h"
#include "solver/run/RunBatch.h"

#include <optional>
#include <string>

namespace SOLVMOD {

class OpenModelBatchShell : public BatchShell {
public:
    // The shell over the model its creator names: the one it opens the items into.
    explicit OpenModelBatchShell(const Model& model) : named_(model) {}
    // A shell that lives as long as the program: each step takes the model in use then (the document's, or a
    // held model's during its steps). A handle kept from the shell's start would name whichever model was in
    // use at that moment, and a held model's pieces are gone once it is.
    OpenModelBatchShell() = default;

    void ClearBatchFlags() override;
    // False, with a line in the batch log, when the model has no scenario of that path name or it could not be
    // loaded: the scenario the manager fell back to must not be solved in its place.
    bool LoadScenario(const std::string& pathName) override;
    void UpdateCurrentScenarioSettings() override;
    void SwitchOffAutomaticOutput() override;
    // Nothing while no printer is linked (Link<IOFILES::PrinterFontSetting>).
    std::optional<PrinterFont> ReadPrinterFont() override;
    void RestorePrinterFont(const PrinterFont& font) override;

protected:
    // The model this step works on.
    Model model() const { return named_ ? *named_ : OpenModel(); }

private:
    std::optional<Model> named_;
};

}  // namespace SOLVMOD
