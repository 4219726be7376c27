// The optional tab: special condition, workspace label items, line size and colour, design factors and the number
// of parallel pipes.
#include "ui/dialogs/pipe/PipeForm.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/Preferences.h"
#include "ui/common/CommonState.h"
#include "ui/common/Junction.h"

using namespace platform::ui;

// Fills the tab from FormPipeObj, and CollectOptionalData writes the same controls back. A
// SpecialCondition of -1 turns on neither option, and collecting then leaves it at -1.
void PipeForm::ShowOptionalData() {
    const CPipe& w = *FormPipeObj;
    OPT_SpecialCondition[0].setValue(w.SpecialCondition() == 0);
    OPT_SpecialCondition[1].setValue(w.SpecialCondition() == 1);
    // ShowNameNum is a sum of bits: 1 number, 2 name, 4 size, 8 schedule. A stored 3 ticks number
    // and name.
    CHK_DisplayNumber.setValue((w.ShowNameNum & 1) != 0);
    CHK_DisplayName.setValue((w.ShowNameNum & 2) != 0);
    CHK_DisplaySize.setValue((w.ShowNameNum & 4) != 0);
    CHK_DisplaySchedule.setValue((w.ShowNameNum & 8) != 0);
    // A stored factor of zero or below is shown as the neutral 1.
    auto factor = [](float value) { return value > 0 ? CommonNumbers::textOfSingle(value) : std::string("1"); };
    TXT_DesignFactorPipe.setText(factor(w.DesignFactor));
    TXT_DesignFactorPipeLosses.setText(factor(w.DesignFactorLosses));
    TXT_DesignFactorHeatTransfer.setText(factor(w.DesignFactorHeatTransfer));
    TXT_ParallelPipes.setText(w.NumParallelPipes() < 2 ? std::string("1") : std::to_string(w.NumParallelPipes()));
    // A negative thickness stands for the default line size. Otherwise the list entry is one below
    // the thickness, so 4 selects index 3; a value outside the list leaves the selection alone.
    if (w.PipeThickness < 0) {
        OPT_SizeDefaults[0].setValue(true);
    } else {
        OPT_SizeDefaults[1].setValue(true);
        const int at = w.PipeThickness - 1;
        if (at >= 0 && at < CMB_PipeThickness.listCount()) CMB_PipeThickness.setListIndex(at);
        LIN_Sample.borderWidth = w.PipeThickness;
    }
    if (w.PipeColor < 0) {
        OPT_ColorDefaults[0].setValue(true);
    } else {
        OPT_ColorDefaults[1].setValue(true);
        LBL_PipeColor.setBackColor(w.PipeColor);
    }
    {
        // Only the enabled state follows here; the stored size and colour stay shown.
        const bool was = loading_;
        // With loading_ set, the two click handlers skip copying the workspace preferences, which
        // would overwrite the pipe's own size and colour shown just above. The old value is put
        // back in case the caller is still loading.
        loading_ = true;
        OPT_SizeDefaults_Click(OPT_SizeDefaults[1].value() ? 1 : 0);
        OPT_ColorDefaults_Click(OPT_ColorDefaults[1].value() ? 1 : 0);
        loading_ = was;
    }
    // The static-pressure boundary options are offered only while they are switched on.
    const bool special = model_.StaticPressureOption();
    for (Control* c : std::initializer_list<Control*>{&FRM_SpecialLosses, &TXT_AngleUpstream, &LBL_AngleUpstream,
                                                       &CHK_UseStaticDownstream, &TXT_AngleDownstream,
                                                       &LBL_AngleDownstream})
        c->setVisible(special);
    if (special) {
        // The angle decides whether an upstream loss is on at all; the mixing flag then picks
        // option 2 over option 1. Zero or a negative angle means none.
        if (w.StaticBoundaryAngle > 0) {
            OPT_UpstreamSpecialLoss[w.MomentumMixingLossUpstream ? 2 : 1].setValue(true);
            TXT_AngleUpstream.setText(CommonNumbers::textOfSingle(w.StaticBoundaryAngle));
        } else {
            OPT_UpstreamSpecialLoss[0].setValue(true);
        }
        CHK_UseStaticDownstream.setValue(w.StaticBoundaryAngleDownstream > 0);
        if (w.StaticBoundaryAngleDownstream > 0)
            TXT_AngleDownstream.setText(CommonNumbers::textOfSingle(w.StaticBoundaryAngleDownstream));
    }
}

// Writes the tab into FormPipeObj and raises LabelsChanged where an edit can alter what the
// workspace draws. Each comparison has to come before its assignment, or the change would go
// unnoticed.
void PipeForm::CollectOptionalData() {
    CPipe& w = *FormPipeObj;
    if (w.SpecialCondition() != -1) {
        const int16_t condition = OPT_SpecialCondition[0].value() ? int16_t{0} : int16_t{1};
        if (condition != w.SpecialCondition()) {
            w.SpecialCondition(condition);
            CommonDialogsState().LabelsChanged = true;
        }
    }
    const int16_t show = static_cast<int16_t>((CHK_DisplayNumber.value() ? 1 : 0) + (CHK_DisplayName.value() ? 2 : 0) +
                                              (CHK_DisplaySize.value() ? 4 : 0) + (CHK_DisplaySchedule.value() ? 8 : 0));
    // With size or schedule displayed, the label text can change through other entries of the
    // dialog while these flags stay equal, so the labels count as changed.
    if (show != w.ShowNameNum || CHK_DisplaySize.value() || CHK_DisplaySchedule.value()) CommonDialogsState().LabelsChanged = true;
    w.ShowNameNum = show;
    // An empty factor box is the neutral factor; the check on OK has already made a negative one positive.
    auto factor = [](const TextBox& box) {
        return box.text().empty() ? 1.0f : CommonNumbers::ParseSingle(box.text());
    };
    w.DesignFactor = factor(TXT_DesignFactorPipe);
    w.DesignFactorLosses = factor(TXT_DesignFactorPipeLosses);
    w.DesignFactorHeatTransfer = factor(TXT_DesignFactorHeatTransfer);
    w.NumParallelPipes(TXT_ParallelPipes.text().empty() ? 1 : CommonNumbers::ParseLong(TXT_ParallelPipes.text()));

    // Starting from the stored value keeps it when neither option is on. The default option stores
    // -1, and list index 3 stores 4.
    int16_t thickness = w.PipeThickness;
    if (OPT_SizeDefaults[0].value()) thickness = -1;
    else if (OPT_SizeDefaults[1].value()) thickness = static_cast<int16_t>(CMB_PipeThickness.listIndex() + 1);
    if (thickness != w.PipeThickness) CommonDialogsState().LabelsChanged = true;
    w.PipeThickness = thickness;
    int32_t color = w.PipeColor;
    if (OPT_ColorDefaults[0].value()) color = -1;
    else if (OPT_ColorDefaults[1].value()) color = LBL_PipeColor.backColor();
    if (color != w.PipeColor) CommonDialogsState().LabelsChanged = true;
    w.PipeColor = color;

    // Both angles are switched off first, so they stay at -1 when the static-pressure option is
    // off or their own choice is not made.
    w.StaticBoundaryAngle = -1;
    w.StaticBoundaryAngleDownstream = -1;
    if (model_.StaticPressureOption()) {
        const float upstream = CommonNumbers::ParseSingle(TXT_AngleUpstream.text());
        if (OPT_UpstreamSpecialLoss[1].value() || OPT_UpstreamSpecialLoss[2].value()) {
            w.StaticBoundaryAngle = upstream;
            w.MomentumMixingLossUpstream = OPT_UpstreamSpecialLoss[2].value();
        } else {
            w.MomentumMixingLossUpstream = false;
        }
        if (CHK_UseStaticDownstream.value())
            w.StaticBoundaryAngleDownstream = CommonNumbers::ParseSingle(TXT_AngleDownstream.text());
    }
}

// Index 1 is the custom size. A click by the user starts the list and the sample line from the
// workspace preference; during loading only the enabled state changes.
void PipeForm::OPT_SizeDefaults_Click(int index) {
    const bool custom = index == 1;
    CMB_PipeThickness.setEnabled(custom);
    LIN_Sample.setEnabled(custom);
    if (!custom || loading_) return;
    const int at = model_.WorkspacePrefs().PipeThickness - 1;
    if (at >= 0 && at < CMB_PipeThickness.listCount()) CMB_PipeThickness.setListIndex(at);
    LIN_Sample.borderWidth = model_.WorkspacePrefs().PipeThickness;
}

void PipeForm::OPT_ColorDefaults_Click(int index) {
    const bool custom = index == 1;
    LBL_PipeColor.setEnabled(custom);
    BTN_SetColors.setEnabled(custom);
    if (custom && !loading_) LBL_PipeColor.setBackColor(model_.WorkspacePrefs().PipeColor);
}

void PipeForm::BTN_SetColors_Click() {
    CMDialog.Color = LBL_PipeColor.backColor();
    // A cancelled dialog keeps the present colour. A negative colour is refused too, because a
    // negative PipeColor means the default.
    if (!CMDialog.ShowColor() || CMDialog.Color < 0) return;
    LBL_PipeColor.setBackColor(CMDialog.Color);
}

// Marks the tab with a picture while an entry differs from its default. The factors are compared
// as text, so "1.0" marks the tab although it equals 1.
void PipeForm::UpdateOptionalTabIcon() {
    const int tab = CommonControls::FindTabByCaption(TAB_Specs, "Optional", false, true);
    if (tab < 0) return;
    bool data = OPT_SpecialCondition[1].value() || CommonNumbers::ParseLong(TXT_ParallelPipes.text()) > 1;
    for (const TextBox* box : {&TXT_DesignFactorPipe, &TXT_DesignFactorPipeLosses, &TXT_DesignFactorHeatTransfer})
        data = data || !TextBasics::equalsIgnoringCase(box->text(), "1");
    // Trimming first keeps blanks from piling up over repeated calls: the caption alternates
    // between "O&ptional  " when marked and "  O&ptional  " when not.
    const std::string caption = TextBasics::trimmed(TAB_Specs.tab(tab).caption);
    TAB_Specs.setTabCaption(tab, data ? caption + "  " : "  " + caption + "  ");
    TAB_Specs.setTabPicture(tab, data ? "IMG_Optional" : "");
}
