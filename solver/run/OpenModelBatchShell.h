// The batch steps every batch shell takes the same way over the model it is handed: its scenario tree, its output
// control; and the printer's font.
#pragma once

#include "files/Model.h"
#include "solver/run/RunBatch.h"

#include <optional>
#include <string>

namespace SOLVMOD {

class OpenModelBatchShell : public BatchShell {
public:
    void ClearBatchFlags(const Model& model) override;
    // False, with a line in the batch log, when the model has no scenario of that path name or it could not be
    // loaded: the scenario the manager fell back to must not be solved in its place.
    bool LoadScenario(const Model& model, const std::string& pathName) override;
    void UpdateCurrentScenarioSettings(const Model& model) override;
    void SwitchOffAutomaticOutput(const Model& model) override;
    // Nothing while no printer is linked (Link<IOFILES::PrinterFontSetting>).
    std::optional<PrinterFont> ReadPrinterFont() override;
    void RestorePrinterFont(const PrinterFont& font) override;
};

}  // namespace SOLVMOD
