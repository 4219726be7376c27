// The optional tab: special condition, workspace label items, line size and colour, design factors and the number
// of parallel pipes.
#include "ui/dialogs/pipe/PipeForm.h"

#include "foundation/NumberText.h"
#include "ui/common/Junction.h"

using namespace platform::ui;

void PipeForm::ShowOptionalData() {
    const CPipe& w = *FormPipeObj;
    OPT_SpecialCondition[0].setValue(w.SpecialCondition() == 0);
    OPT_SpecialCondition[1].setValue(w.SpecialCondition() == 1);
    CHK_DisplayNumber.setValue((w.ShowNameNum & 1) != 0);
    CHK_DisplayName.setValue((w.ShowNameNum & 2) != 0);
    CHK_DisplaySize.setValue((w.ShowNameNum & 4) != 0);
    CHK_DisplaySchedule.setValue((w.ShowNameNum & 8) != 0);
    auto factor = [](float value) { return value > 0 ? CommonNumbers::textOfSingle(value) : std::string("1"); };
    TXT_DesignFactorPipe.setText(factor(w.DesignFactor));
    TXT_DesignFactorPipeLosses.setText(factor(w.DesignFactorLosses));
    TXT_DesignFactorHeatTransfer.setText(factor(w.DesignFactorHeatTransfer));
    TXT_ParallelPipes.setText(w.NumParallelPipes() < 2 ? std::string("1") : std::to_string(w.NumParallelPipes()));
}

void PipeForm::CollectOptionalData() {
    CPipe& w = *FormPipeObj;
    if (w.SpecialCondition() != -1) {
        const int16_t condition = OPT_SpecialCondition[0].value() ? int16_t{0} : int16_t{1};
        if (condition != w.SpecialCondition()) {
            w.SpecialCondition(condition);
            Junction::LabelsChanged = true;
        }
    }
    const int16_t show = static_cast<int16_t>((CHK_DisplayNumber.value() ? 1 : 0) + (CHK_DisplayName.value() ? 2 : 0) +
                                              (CHK_DisplaySize.value() ? 4 : 0) + (CHK_DisplaySchedule.value() ? 8 : 0));
    if (show != w.ShowNameNum || CHK_DisplaySize.value() || CHK_DisplaySchedule.value()) Junction::LabelsChanged = true;
    w.ShowNameNum = show;
    // An empty factor box is the neutral factor; the check on OK has already made a negative one positive.
    auto factor = [](const TextBox& box) {
        return box.text().empty() ? 1.0f : CommonNumbers::ParseSingle(box.text());
    };
    w.DesignFactor = factor(TXT_DesignFactorPipe);
    w.DesignFactorLosses = factor(TXT_DesignFactorPipeLosses);
    w.DesignFactorHeatTransfer = factor(TXT_DesignFactorHeatTransfer);
    w.NumParallelPipes(TXT_ParallelPipes.text().empty() ? 1 : CommonNumbers::ParseLong(TXT_ParallelPipes.text()));
}
