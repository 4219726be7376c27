// The batch shell of a program without windows: no workspace to show a scenario in, no automatic output to
// switch off, no printer.
#pragma once

#include "solver/run/RunBatch.h"

#include <optional>
#include <string>

namespace StartUp {

class WindowlessBatchShell : public SOLVMOD::BatchShell {
public:
    void ClearBatchFlags() override {}
    void LoadScenario(const std::string&) override {}
    void UpdateCurrentScenarioSettings() override {}
    void SwitchOffAutomaticOutput() override {}
    std::optional<SOLVMOD::PrinterFont> ReadPrinterFont() override { return std::nullopt; }
    void RestorePrinterFont(const SOLVMOD::PrinterFont&) override {}
};

// A windowless shell whose models are the working model the model-file reader fills: it names the model by
// the path it was read from and empties it for the next one.
class ModelFileBatchShell : public WindowlessBatchShell {
public:
    std::string ModelName() override;
    void NewUntitledModel() override;

protected:
    // The working model's junctions and pipes released.
    static void releaseModel();
};

}  // namespace StartUp
