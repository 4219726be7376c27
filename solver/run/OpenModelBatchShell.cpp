#include "solver/run/OpenModelBatchShell.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "solver/run/RunServices.h"
#include "files/CScenario.h"

namespace SOLVMOD {

void OpenModelBatchShell::ClearBatchFlags(const Model& model) {
    if (model.Files().ScenarioManager) model.Files().ScenarioManager->ClearBatchFlag();
}

bool OpenModelBatchShell::LoadScenario(const Model& model, const std::string& pathName) {
    if (!model.Files().ScenarioManager || model.Files().ScenarioManager->GetScenarioIndex(pathName) <= 0) {
        COMMON::ShowMessage("The model has no scenario \"" + pathName + "\".");
        return false;
    }
    // Each scenario's output gets a name of its own, not the one the scenario before it was given.
    if (RunShell* run = Link<RunShell>::get()) run->SetProgramOutputFileName("");
    std::string path = pathName;
    model.Files().ScenarioManager->CurrentPathName(path);
    // The scenario's run starts after its load, which is made with none (see RunBatch).
    model.Files().ScenarioManager->LoadNewScenario(model, nullptr, path, false);
    CScenario* active = model.Files().ScenarioManager->ActiveScenario();
    if (active == nullptr || model.Files().ScenarioManager->CurrentPathName() != pathName) {
        COMMON::ShowMessage("The scenario \"" + pathName + "\" could not be loaded.");
        return false;
    }
    active->IncludeInBatchFile = true;
    return true;
}

void OpenModelBatchShell::UpdateCurrentScenarioSettings(const Model& model) {
    if (CScenario* active = model.Files().ScenarioManager ? model.Files().ScenarioManager->ActiveScenario() : nullptr)
        active->UpdateCurrentScenarioSettings(false);
}

void OpenModelBatchShell::SwitchOffAutomaticOutput(const Model& model) {
    model.Files().OutputControl.OutputToPrinter = 0;
    model.Files().OutputControl.OutputToFile = 0;
}

std::optional<PrinterFont> OpenModelBatchShell::ReadPrinterFont() {
    const IOFILES::PrinterFontSetting* printer = Link<IOFILES::PrinterFontSetting>::get();
    if (printer == nullptr) return std::nullopt;
    return PrinterFont{printer->FontName(), printer->FontSize(), printer->FontBold(), printer->FontItalic()};
}

void OpenModelBatchShell::RestorePrinterFont(const PrinterFont& font) {
    IOFILES::PrinterFontSetting* printer = Link<IOFILES::PrinterFontSetting>::get();
    if (printer == nullptr) return;
    printer->SetFontName(font.Name);
    printer->SetFontSize(font.Size);
    printer->SetFontBold(font.Bold);
    printer->SetFontItalic(font.Italic);
    // What the printer accepted is the print settings' font.
    IOFILES::SettingsState().PrinterFontName = printer->FontName();
    IOFILES::SettingsState().PrinterFontSize = printer->FontSize();
    IOFILES::SettingsState().PrinterFontBold = printer->FontBold() ? int16_t{-1} : int16_t{0};
    IOFILES::SettingsState().PrinterFontItalic = printer->FontItalic() ? int16_t{-1} : int16_t{0};
}

}  // namespace SOLVMOD
