// The optimizer's sets and dialogs as the object dialogs reach them.
#include "ui/dialogs/optimizer/OptimizerSetsService.h"
#include "files/Model.h"
#include "ui/dialogs/optimizer/OptimizerDialogLinks.h"

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/LinkCandidates.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "foundation/controls/CommonControls.h"
#include "platform/ui/Form.h"
#include "ui/dialogs/optimizer/JunctionOptimizationForms.h"
#include "ui/dialogs/optimizer/LinkPipesForm.h"
#include "ui/dialogs/optimizer/PipeOptimizationForm.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"

#include <memory>

using namespace platform::ui;

namespace OptimizerDialogs {

namespace {

// Answers the object dialogs' questions about range sets, constraint sets and link choices, and
// opens the optimizer's parameter windows for them. The queries read the state of the model passed
// in and keep nothing between calls. The two Show methods load a window, preselect a set by name
// and run it modally over the calling dialog, while the menu command shows the same windows
// without a preselection. ConnectOptimizerSets places the one service object in the link through
// which callers reach it.
std::vector<OptimizerSets::LinkChoice> choices(const std::vector<Optimization::CandidateEntry>& entries) {
    std::vector<OptimizerSets::LinkChoice> list;
    // The choice carries its item data in 16 bits, so the candidate numbers have to fit that
    // range.
    for (const auto& e : entries) list.push_back({e.text, static_cast<int16_t>(e.itemData)});
    return list;
}

std::vector<std::string> setNames(const Optimization::CConstraintManager& manager) {
    std::vector<std::string> names;
    for (const auto& entry : manager.LoadConstraintList(Optimization::kAllConstraintSets)) names.push_back(entry.first);
    return names;
}

// The dialog keeps its own size and stands over the dialog that opened it.
void showOver(Form& dialog, Form& over) {
    // Centred before Show, because a modal Show returns only when the user is done with the
    // dialog.
    CommonControls::CenterFormOnForm(over, dialog);
    dialog.Show(vbModal, &over);
    // A dialog that unloaded itself, as the pipe window does on OK and Cancel, must not be
    // unloaded a second time.
    if (dialog.isLoaded()) dialog.Unload();
}

}  // namespace

std::vector<std::string> OptimizerSetsService::PipeSizeRangeNames(const Model& model) const {
    std::vector<std::string> names;
    for (const auto& set : Optimization::OptimizationOf(model).PipeSizeRanges) names.push_back(set.RangeName);
    return names;
}

std::vector<std::string> OptimizerSetsService::PipeConstraintSetNames(const Model& model) const {
    return setNames(Optimization::OptimizationOf(model).PipeConstraintMgr);
}

bool OptimizerSetsService::DependentDesignCasesEnabled(const Model& model) const {
    return model.Files().OptimizationControl.DependentDesign != 0;
}

std::vector<OptimizerSets::LinkChoice> OptimizerSetsService::LinkToPipes(const Model& model) const {
    return choices(Optimization::LinkToPipeEntries(model));
}

std::vector<OptimizerSets::LinkChoice> OptimizerSetsService::DependentToPipes(const Model& model, int16_t leaveOut) const {
    return choices(Optimization::DependentToPipeEntries(model, leaveOut));
}

std::vector<OptimizerSets::LinkChoice> OptimizerSetsService::LinkToCompressors(const Model& model) const {
    return choices(Optimization::LinkToCompressorEntries(model));
}

std::vector<OptimizerSets::LinkChoice> OptimizerSetsService::LinkToControlValves(const Model& model) const {
    return choices(Optimization::LinkToControlValveEntries(model));
}

std::vector<std::string> OptimizerSetsService::CompressorListNames(const Model& model) const {
    std::vector<std::string> names;
    for (const auto& e : Optimization::CompressorListEntries(model)) names.push_back(e.text);
    return names;
}

std::vector<std::string> OptimizerSetsService::JunctionConstraintSetNames(const Model& model, int16_t jctType) const {
    // Type 17 reads the compressor sets and type 9 the control valve sets; every other type shares
    // the general junction sets.
    if (jctType == 17) return setNames(Optimization::OptimizationOf(model).CompressorConstraintMgr);
    if (jctType == 9) return setNames(Optimization::OptimizationOf(model).ControlValveConstraintMgr);
    return setNames(Optimization::OptimizationOf(model).JctConstraintMgr);
}

void OptimizerSetsService::ShowPipeOptimizationParameters(const Model& model, Form& over, const std::string& rangeSet) {
    PipeOptimizationForm dialog(model);
    // Load fills the set list, so it has to run before the name is looked up in it.
    dialog.Load();
    const int entry = dialog.LST_PipeSizeRangeDataSets.indexOf(rangeSet);
    // An empty or unknown name leaves the selection as Load made it.
    if (!rangeSet.empty() && entry >= 0) dialog.LST_PipeSizeRangeDataSets.setListIndex(entry);
    showOver(dialog, over);
}

void OptimizerSetsService::ShowJunctionOptimizationParameters(const Model& model, Form& over, int16_t jctType,
                                                              const std::string& constraintSet) {
    // The type numbers are split as in JunctionConstraintSetNames, so the window lists the same
    // sets from which the dialog got its names.
    std::unique_ptr<ConstraintSetsDialog> dialog;
    if (jctType == 17) dialog = std::make_unique<CompressorOptimizationForm>(model);
    else if (jctType == 9) dialog = std::make_unique<ControlValveOptimizationForm>(model);
    else dialog = std::make_unique<GeneralJunctionOptimizationForm>(model);
    dialog->Load();
    const int entry = dialog->LST_ConstraintDataSets.indexOf(constraintSet);
    if (!constraintSet.empty() && entry >= 0) dialog->LST_ConstraintDataSets.setListIndex(entry);
    showOver(*dialog, over);
}

void OptimizerSetsService::RunOptimizationCommand(const Model& model, int32_t toolId, Form* owner) {
    std::unique_ptr<Form> dialog;
    switch (toolId) {
    case 1401: dialog = std::make_unique<PipeOptimizationForm>(model); break;
    case 1402: dialog = std::make_unique<CompressorOptimizationForm>(model); break;
    case 1403: dialog = std::make_unique<ControlValveOptimizationForm>(model); break;
    case 1404: dialog = std::make_unique<GeneralJunctionOptimizationForm>(model); break;
    // This command has its own procedure and returns at once, since it leaves no form in dialog to
    // be shown below.
    case 1406: ShowLinkSelectedPipes(model, owner); return;
    // An unknown id, such as 1405, has to leave here: dialog is still null and is used right after
    // the switch.
    default: return;
    }
    dialog->Show(vbModal, owner);
    if (dialog->isLoaded()) dialog->Unload();
}

void ConnectOptimizerSets() {
    // Static, because the link is given only the address: the object has to live on after this
    // function returns. A second call sets the same address again.
    static OptimizerSetsService service;
    Link<OptimizerSets>::set(&service);
}

}  // namespace OptimizerDialogs
