/*
 * Runs the dialog in which one pipe's specifications are edited. CurrentPipeIndex picks the pipe,
 * and slot 0 of the pipe list serves as the template when no pipe is picked. The pipe is copied
 * into FormPipeObj, shown in the controls, read back by CollectPipeData and written to the model
 * by StorePipe, which OK and Jump call after ValidatePipeDialog succeeds. While controls are being
 * filled, loading_ keeps guarded handlers from taking that for user edits. Checks made as a box
 * loses the focus report through entriesValid_ and refusedBox_.
 */
#include "ui/dialogs/pipe/PipeForm.h"
#include "files/settings/SettingsState.h"
#include "ui/common/CommonState.h"
#include "ui/common/OptimizerLinks.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "files/settings/OptionSections.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/PipeJunctions.h"
#include "model/pipes/views/PipeLists.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/views/PipeLabelScreen.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Layout.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/CPipe.h"

#include <cmath>
#include <optional>
#include <utility>

using namespace platform;
using namespace platform::ui;

namespace {

// The order is a contract: caption t belongs to FRM_TabFolder[t], and the constructor and
// TAB_Specs_Click use these positions as plain numbers, for example 2 for heat transfer, 5 for
// optimization and 7 for status. A single & marks the access key; && shows one ampersand.
const char* const kTabCaptions[] = {"  Pipe Mode&l  ",    "  Fittings && Lo&sses  ", "  Heat Trans&fer  ",
                                    "  Desi&gn Alerts  ", "  O&ptional  ",             "  Optimi&zation  ",
                                    "  No&tes  ",         "  &Status  "};
constexpr int kPipeFormHelpTopic = 533;
// F5 goes to a neighbouring pipe in Form_KeyDown.
constexpr int kKeyF5 = 116;

// Tells the user why an entry is not accepted, and does no more than that: the caller still has to
// mark the failure in entriesValid_ or in its own flag, or the dialog would go on as if the entry
// were good.
void refuse(const std::string& message) {
    Beep();
    MsgBox(message, vbExclamation);
}

// Selects the whole text so that the next keystroke replaces it. The focus is moved just when the
// box can take it, because a check may concern a box on a tab page that is disabled or not in
// front.
void focusWhole(TextBox& box) {
    if (box.isEffectivelyEnabled() && box.isEffectivelyVisible()) box.SetFocus();
    box.selectAll();
}

// The whole number a box holds, when it is one that fits a pipe number's type.
std::optional<int> readWholeNumber(const std::string& text) {
    const std::string trimmed = TextBasics::trimmed(text);
    // Empty or non-numeric text gives no value instead of zero, so the caller can tell "not a
    // number" from a typed 0.
    if (!CommonNumbers::isNumericText(trimmed)) return std::nullopt;
    const double value = CommonNumbers::ParseDouble(trimmed);
    // The limit is applied before rounding: 32767.49 still rounds to 32767, the largest 16-bit
    // value, while 32768 is refused here. ValidatePipeNumber later casts the result to int16_t and
    // relies on this together with its own narrower range.
    if (!std::isfinite(value) || std::fabs(value) > 32767.49) return std::nullopt;
    return static_cast<int>(std::lround(value));
}

}  // namespace

// Places the controls on their pages, sets the captions and connects the handlers. No pipe data is
// read here; that waits for Form_Load, when the caller has had the chance to set CurrentPipeIndex
// and the usage. Handlers can already fire while pipe data is being shown, which is why many of
// them test loading_ first.
PipeForm::PipeForm(Model model) : Form("PipeForm", "Pipe Specifications"), model_(model) {
    for (int t = 0; t < 8; ++t) {
        TAB_Specs.setTabCaption(t, kTabCaptions[t]);
        TAB_Specs.placeOnTab(FRM_TabFolder[t], t);
    }
    LBL_PipeNumber.setCaption("Num&ber:");
    LBL_Name.setCaption("Na&me:");
    FRM_Junctions.setCaption("");
    LBL_Upstream.setCaption("Upstream Junction:");
    LBL_Downstream.setCaption("Downstream Junction:");
    for (Control* c : std::initializer_list<Control*>{&LBL_Upstream, &LBL_Downstream, &LBL_ConnectedJct[0],
                                                       &LBL_ConnectedJct[1]})
        c->setContainer(&FRM_Junctions);
    LBL_SameAs.setCaption("Copy D&ata From Pipe...");
    BTN_SameAsPrev.setCaption("Copy Pre&vious...");
    BTN_Jump.setCaption("&Jump...");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    // Escape leaves the dialog as Cancel does.
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    LBL_ReadOnly.setCaption("READ-ONLY INFORMATION");
    LBL_ReadOnly.setVisible(false);
    // Key preview lets the form's own KeyDown handler see F1, F2, F5 and Ctrl+K before the control
    // that has the focus does.
    setKeyPreview(true);

    // Pipe model tab.
    for (Control* c : std::initializer_list<Control*>{&FRM_Size, &FRM_Friction, &FRM_Length})
        c->setContainer(&FRM_TabFolder[0]);
    FRM_Size.setCaption("Size");
    for (Control* c : std::initializer_list<Control*>{
             &LBL_Material, &CMB_Material, &LBL_Size, &CMB_Size, &LBL_Type, &CMB_Type, &LBL_Geometry, &CMB_Geometry,
             &LBL_InnerDiameter, &TXT_InnerDiameter, &CMB_InnerDiameterUnits, &LBL_NonCylinder1, &TXT_NonCylinder1,
             &CMB_NonCylinder1Units, &LBL_NonCylinder2, &TXT_NonCylinder2, &CMB_NonCylinder2Units, &CHK_Scaling,
             &TXT_ScalingFactor, &LBL_Scaling2})
        c->setContainer(&FRM_Size);
    LBL_Material.setCaption("Pipe Mate&rial:");
    LBL_Size.setCaption("S&ize:");
    LBL_Type.setCaption("T&ype:");
    LBL_Geometry.setCaption("Pipe G&eometry:");
    LBL_InnerDiameter.setCaption("Inner &Diameter:");
    CHK_Scaling.setCaption("ID Reduction (Scaling):");
    LBL_Scaling2.setCaption("%   (optional)");
    FRM_Friction.setCaption("Fr&iction Model");
    for (Control* c : std::initializer_list<Control*>{&CMB_FrictionType, &TXT_Friction, &CMB_FrictionUnits,
                                                       &FRM_FrictionDatabase})
        c->setContainer(&FRM_Friction);
    FRM_FrictionDatabase.setCaption("Data Set");
    // Option 0 stands for friction entered by hand. ApplyHighlight reads any other choice, with a
    // catalog material, as friction supplied by a data set.
    OPT_FrictionDatabase[0].setCaption("&Unspecified");
    for (int i : OPT_FrictionDatabase.indexes()) OPT_FrictionDatabase[i].setContainer(&FRM_FrictionDatabase);
    CMB_FrictionDatabase.setContainer(&FRM_FrictionDatabase);
    BTN_LoadDefaultFrictionDataSet.setContainer(&FRM_FrictionDatabase);
    BTN_LoadDefaultFrictionDataSet.setCaption("Load Defa&ult");
    for (int i : OPT_FrictionDatabase.indexes())
        OPT_FrictionDatabase[i].on(Event::Click, [this, i](EventArgs&) { OPT_FrictionDatabase_Click(i); });
    CMB_FrictionDatabase.on(Event::Click, [this](EventArgs&) { CMB_FrictionDatabase_Click(); });
    CMB_FrictionUnits.on(Event::Click, [this](EventArgs&) { CMB_FrictionUnits_Click(); });
    BTN_LoadDefaultFrictionDataSet.on(Event::Click, [this](EventArgs&) { BTN_LoadDefaultFrictionDataSet_Click(); });
    TXT_Length.setContainer(&FRM_Length);
    CMB_Length.setContainer(&FRM_Length);

    for (Control* c : std::initializer_list<Control*>{&LST_Summary, &TXT_TotalLosses, &BTN_Losses})
        c->setContainer(&FRM_TabFolder[1]);
    BTN_Losses.setCaption("Specify &Fittings && Losses...");
    BTN_Losses.on(Event::Click, [this](EventArgs&) { BTN_Losses_Click(); });
    // A double click on the summary is a shortcut for the button, so it has to respect the
    // button's enabled state; otherwise the losses could be opened while the button is disabled.
    LST_Summary.on(Event::DblClick, [this](EventArgs&) {
        if (BTN_Losses.enabled()) BTN_Losses_Click();
    });
    TXT_TotalLosses.on(Event::KeyDown, [this](EventArgs& e) { TXT_TotalLosses_KeyDown(e); });
    // The check goes through CheckOnLeave, which remembers a refusal so that the click that took
    // the focus away is not carried out as well.
    TXT_TotalLosses.on(Event::LostFocus,
                       [this](EventArgs&) { CheckOnLeave(TXT_TotalLosses, [this] { TXT_TotalLosses_LostFocus(); }); });

    // Heat transfer tab.
    for (Control* c : std::initializer_list<Control*>{&LBL_HeatTransferModel, &CMB_HeatTransferModel,
                                                       &LBL_AmbientTemperature, &TXT_TAmb, &CMB_TAmbUnits,
                                                       &LBL_HTAreaRatio, &TXT_HTAreaRatio})
        c->setContainer(&FRM_TabFolder[2]);
    LBL_HeatTransferModel.setCaption("Heat Transfer &Model:");
    CMB_HeatTransferModel.on(Event::Click, [this](EventArgs&) { CMB_HeatTransferModel_Click(); });
    CMB_TAmbUnits.on(Event::Click, [this](EventArgs&) { CMB_TAmbUnits_Click(); });
    for (Control* c : std::initializer_list<Control*>{
             &GRD_HeatTransfer, &LBL_NumInsulations, &CMB_NumInsulations, &LBL_InternalInsulation, &LBL_Thickness,
             &CMB_ThicknessUnits, &LBL_Conductivity, &CMB_ConductivityUnits, &LBL_ConvectionCoefficient,
             &CMB_ConvectionCoefficientUnits, &BTN_LoadDefaultheatTransferData})
        c->setContainer(&FRM_TabFolder[2]);
    LBL_NumInsulations.setCaption("&Number of Insulation Layers:");
    LBL_Thickness.setCaption("Thic&kness Units:");
    LBL_Conductivity.setCaption("Conductivity &Units:");
    LBL_ConvectionCoefficient.setCaption("&Convection Coefficent Units:");
    LBL_Resistance.setCaption("Resistance &Geometry:");
    LBL_Resistance.setContainer(&FRM_TabFolder[2]);
    CMB_ResistanceGeometry.setContainer(&FRM_TabFolder[2]);
    // Selecting an entry from code raises Click too. The two guards keep wallLayersChanged_ from
    // being set when the choice is merely being shown.
    CMB_ResistanceGeometry.on(Event::Click, [this](EventArgs&) {
        if (!loading_ && !showingLayers_) wallLayersChanged_ = true;
    });
    BTN_LoadDefaultheatTransferData.setCaption("Load D&efault");
    CMB_NumInsulations.on(Event::Click, [this](EventArgs&) {
        wallLayersChanged_ = true;
        CMB_NumInsulations_Click();
    });
    // One handler serves the three unit lists. Just the thickness list needs ApplyThicknessUnits,
    // and that runs before the captions are refreshed so that they follow the units now in force.
    for (ComboBox* units : {&CMB_ThicknessUnits, &CMB_ConductivityUnits, &CMB_ConvectionCoefficientUnits})
        units->on(Event::Click, [this, units](EventArgs&) {
            if (loading_ || showingLayers_) return;
            wallLayersChanged_ = true;
            if (units == &CMB_ThicknessUnits) ApplyThicknessUnits();
            UpdateWallLayerCaptions();
        });
    // Loading the defaults counts as an edit of the wall layers, so the flag is set before the
    // grid is set up again.
    BTN_LoadDefaultheatTransferData.on(Event::Click, [this](EventArgs&) {
        wallLayersChanged_ = true;
        SetupHeatTransferGrid();
    });
    FRM_Insulation.setContainer(&FRM_TabFolder[2]);
    for (Control* c : std::initializer_list<Control*>{
             &LBL_InsulationType, &CMB_InsulationType, &LBL_InsulationDataSource, &CMB_InsulationDataSource,
             &LBL_InsulationDataName, &CMB_InsulationDataName, &LBL_InsulationThickness, &TXT_InsulationThickness,
             &CMB_InsulationThicknessUnits})
        c->setContainer(&FRM_Insulation);
    LBL_InsulationType.setCaption("&Insulation Type:");
    LBL_InsulationDataSource.setCaption("&Data Source:");
    LBL_InsulationDataName.setCaption("Data So&urce Name:");
    LBL_InsulationThickness.setCaption("&Thickness:");
    CMB_InsulationType.on(Event::Click, [this](EventArgs&) { CMB_InsulationType_Click(); });
    CMB_InsulationDataSource.on(Event::Click, [this](EventArgs&) { CMB_InsulationDataSource_Click(); });
    CMB_InsulationDataName.on(Event::Click, [this](EventArgs&) { CMB_InsulationDataName_Click(); });
    // A text box reports edits through Change and a list through Click, so the event is picked per
    // control while both set the same flag.
    for (Control* c : std::initializer_list<Control*>{&TXT_InsulationThickness, &CMB_InsulationThicknessUnits})
        c->on(c == &TXT_InsulationThickness ? Event::Change : Event::Click, [this](EventArgs&) {
            if (!loading_) insulationChanged_ = true;
        });
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_InsulationThicknessUnits);
    GRD_HeatTransfer.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_HeatTransfer_BeforeEdit(e); });
    GRD_HeatTransfer.on(Event::StartEdit, [this](EventArgs& e) { GRD_HeatTransfer_StartEdit(e); });
    GRD_HeatTransfer.on(Event::ComboCloseUp, [this](EventArgs& e) { GRD_HeatTransfer_ComboCloseUp(e); });
    GRD_HeatTransfer.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_HeatTransfer_ValidateEdit(e); });
    GRD_HeatTransfer.on(Event::AfterEdit, [this](EventArgs& e) { GRD_HeatTransfer_AfterEdit(e); });
    // The wall layer controls start hidden; a change of heat transfer model can bring them up
    // later.
    ShowWallLayerControls(false);

    // Optimization tab.
    for (Control* c : std::initializer_list<Control*>{&FRM_Optimize, &FRM_Cost, &CHK_ZeroInitialCost, &FRM_Linking,
                                                       &LBL_SizeRange, &LST_SizeRanges, &LBL_Constraints,
                                                       &LST_Constraints, &BTN_OptSummary, &BTN_SetPipeCost,
                                                       &LBL_CostDBDesc, &LST_CostsInfo})
        c->setContainer(&FRM_TabFolder[5]);
    for (int i : OPT_Optimize.indexes()) OPT_Optimize[i].setContainer(&FRM_Optimize);
    for (int i : OPT_IncludeCost.indexes()) OPT_IncludeCost[i].setContainer(&FRM_Cost);
    for (int i : OPT_Linking.indexes()) OPT_Linking[i].setContainer(&FRM_Linking);
    CMB_LinkToPipe.setContainer(&FRM_Linking);
    CMB_LinkDependentToPipe.setContainer(&FRM_Linking);
    FRM_Optimize.setCaption("Optimization");
    FRM_Cost.setCaption("Cost");
    OPT_Optimize[0].setCaption("Do Not Optimiz&e");
    OPT_Optimize[1].setCaption("Opt&imize");
    OPT_IncludeCost[0].setCaption("Do Not Inclu&de Cost");
    OPT_IncludeCost[1].setCaption("Include Cost in Cost &Report Only");
    OPT_IncludeCost[2].setCaption("&Include Cost in Cost Report and Objective");
    CHK_ZeroInitialCost.setCaption("This is an existing pipe, zero first &costs for specified size and type");
    FRM_Linking.setCaption("Linking");
    OPT_Linking[0].setCaption("&No Link");
    OPT_Linking[1].setCaption("&Use as a Link Basis Pipe");
    OPT_Linking[2].setCaption("Lin&k to Pipe:");
    OPT_Linking[3].setCaption("&Link to Pipe as Dependent Design Case:");
    LBL_SizeRange.setCaption("Size &Range:");
    LBL_Constraints.setCaption("&Constraint Sets:");
    // Several constraint sets can be chosen at once, which the All, None and Invert buttons depend
    // on.
    LST_Constraints.setMultiSelect(1);
    BTN_OptSummary.setCaption("Opt. Summar&y...");
    BTN_SetPipeCost.setCaption("Cost Applicatio&n...");
    LBL_CostDBDesc.setCaption("Cost Inf&ormation:");
    for (int i : OPT_Optimize.indexes())
        OPT_Optimize[i].on(Event::Click, [this](EventArgs&) {
            if (loading_) return;
            optimizationChanged_ = true;
            ApplyOptimizationChoice();
            RefreshOptimizationTabIcon();
        });
    for (int i : OPT_IncludeCost.indexes())
        OPT_IncludeCost[i].on(Event::Click, [this](EventArgs&) {
            if (loading_) return;
            optimizationChanged_ = true;
            ApplyCostControlsEnabled();
            RefreshOptimizationTabIcon();
        });
    for (int i : OPT_Linking.indexes())
        OPT_Linking[i].on(Event::Click, [this, i](EventArgs&) { OPT_Linking_Click(i); });
    for (Control* c : std::initializer_list<Control*>{&CHK_ZeroInitialCost, &CMB_LinkToPipe, &CMB_LinkDependentToPipe,
                                                       &LST_SizeRanges, &LST_Constraints})
        c->on(Event::Click, [this](EventArgs&) {
            if (!loading_) optimizationChanged_ = true;
        });
    BTN_SetPipeCost.on(Event::Click, [this](EventArgs&) { BTN_SetPipeCost_Click(); });
    // The summary is reached through a link that may be empty; the button then does nothing.
    BTN_OptSummary.on(Event::Click, [this](EventArgs&) {
        if (OptimizationSummary* summary = OptimizationSummaryLink::get()) summary->ShowOptimizationSummary(model_, *this);
    });
    BTN_OptParameters.setContainer(&FRM_TabFolder[5]);
    BTN_OptParameters.setCaption("Opt. &Parameters...");
    BTN_OptParameters.on(Event::Click, [this](EventArgs&) { BTN_OptParameters_Click(); });
    for (Control* c : std::initializer_list<Control*>{&BTN_ZeroCostInfo, &BTN_SelectConstraint[0],
                                                       &BTN_SelectConstraint[1], &BTN_SelectConstraint[2]})
        c->setContainer(&FRM_TabFolder[5]);
    BTN_ZeroCostInfo.setCaption("?");
    BTN_SelectConstraint[0].setCaption("&All");
    BTN_SelectConstraint[1].setCaption("&None");
    BTN_SelectConstraint[2].setCaption("Inve&rt");
    BTN_ZeroCostInfo.on(Event::Click, [this](EventArgs&) { BTN_ZeroCostInfo_Click(); });
    for (int i : BTN_SelectConstraint.indexes())
        BTN_SelectConstraint[i].on(Event::Click, [this, i](EventArgs&) { BTN_SelectConstraint_Click(i); });
    // The link list, the constraint list and the size range list were also connected in the loop
    // above, where optimizationChanged_ is set. Both registrations matter: that one records the
    // edit, this one updates what is shown.
    CMB_LinkToPipe.on(Event::Click, [this](EventArgs&) { CMB_LinkToPipe_Click(); });
    LST_Constraints.on(Event::Click, [this](EventArgs&) { RefreshOptimizationTabIcon(); });
    LST_SizeRanges.on(Event::Click, [this](EventArgs&) { LST_SizeRanges_Click(); });

    // Design alerts tab.
    for (Control* c : std::initializer_list<Control*>{&FRM_AvailableDL, &LBL_DefinedDL, &LST_DefinedDL, &BTN_RemoveDL})
        c->setContainer(&FRM_TabFolder[3]);
    for (Control* c : std::initializer_list<Control*>{&CMB_AvailableDL, &TXT_DLValue, &CMB_DLUnits, &BTN_AddDL})
        c->setContainer(&FRM_AvailableDL);
    for (int i : OPT_MinMaxDL.indexes()) OPT_MinMaxDL[i].setContainer(&FRM_AvailableDL);
    FRM_AvailableDL.setCaption("Ava&ilable Design Alerts");
    // This option array starts at 1, so index 1 is the minimum and index 2 the maximum.
    OPT_MinMaxDL[1].setCaption("Mi&nimum");
    OPT_MinMaxDL[2].setCaption("Ma&ximum");
    OPT_MinMaxDL[1].setValue(true);
    BTN_AddDL.setCaption("A&dd >>");
    LBL_DefinedDL.setCaption("D&efined Design Alerts:");
    BTN_RemoveDL.setCaption("&Remove");
    CMB_AvailableDL.on(Event::Click, [this](EventArgs&) { CMB_AvailableDL_Click(); });
    BTN_AddDL.on(Event::Click, [this](EventArgs&) { BTN_AddDL_Click(); });
    BTN_RemoveDL.on(Event::Click, [this](EventArgs&) { BTN_RemoveDL_Click(); });

    // Optional tab.
    for (Control* c : std::initializer_list<Control*>{
             &FRM_SpecialCondition, &CHK_DisplayNumber, &CHK_DisplayName, &CHK_DisplaySize, &CHK_DisplaySchedule,
             &TXT_DesignFactorPipe, &TXT_DesignFactorPipeLosses, &TXT_DesignFactorHeatTransfer, &TXT_ParallelPipes,
             &TXT_InitialFlow, &CMB_InitialFlowUnits})
        c->setContainer(&FRM_TabFolder[4]);
    for (int i : OPT_SpecialCondition.indexes()) OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
    for (Control* c : std::initializer_list<Control*>{&FRM_SizeDefaults, &CMB_PipeThickness, &LIN_Sample,
                                                       &FRM_ColorDefaults, &FRM_SpecialLosses,
                                                       &CHK_UseStaticDownstream, &LBL_AngleDownstream,
                                                       &TXT_AngleDownstream})
        c->setContainer(&FRM_TabFolder[4]);
    for (int i : OPT_SizeDefaults.indexes()) OPT_SizeDefaults[i].setContainer(&FRM_SizeDefaults);
    for (int i : OPT_ColorDefaults.indexes()) OPT_ColorDefaults[i].setContainer(&FRM_ColorDefaults);
    FRM_PipeLineColor.setContainer(&FRM_TabFolder[4]);
    LBL_PipeColor.setContainer(&FRM_PipeLineColor);
    BTN_SetColors.setContainer(&FRM_PipeLineColor);
    FRM_PipeLineColor.setCaption("Pipe Line C&olor:");
    BTN_SetColors.setCaption("&Set Color...");
    for (int i : OPT_SizeDefaults.indexes())
        OPT_SizeDefaults[i].on(Event::Click, [this, i](EventArgs&) { OPT_SizeDefaults_Click(i); });
    for (int i : OPT_ColorDefaults.indexes())
        OPT_ColorDefaults[i].on(Event::Click, [this, i](EventArgs&) { OPT_ColorDefaults_Click(i); });
    CMB_PipeThickness.on(Event::Click, [this](EventArgs&) {
        if (CMB_PipeThickness.listIndex() >= 0) LIN_Sample.borderWidth = CMB_PipeThickness.listIndex() + 1;
    });
    BTN_SetColors.on(Event::Click, [this](EventArgs&) { BTN_SetColors_Click(); });
    LBL_PipeColor.on(Event::DblClick, [this](EventArgs&) { BTN_SetColors_Click(); });
    for (int i : OPT_UpstreamSpecialLoss.indexes()) OPT_UpstreamSpecialLoss[i].setContainer(&FRM_SpecialLosses);
    TXT_AngleUpstream.setContainer(&FRM_SpecialLosses);
    LBL_AngleUpstream.setContainer(&FRM_SpecialLosses);
    OPT_SizeDefaults[0].setCaption("&Use Workspace Default for Pipe Line Size");
    OPT_SizeDefaults[1].setCaption("&Customize Pipe Line Size");
    OPT_ColorDefaults[0].setCaption("Use &Workspace Default for Pipe Line Color");
    OPT_ColorDefaults[1].setCaption("Customize Pipe &Line Color");
    OPT_UpstreamSpecialLoss[0].setCaption("No Special &Losses Upstream");
    OPT_UpstreamSpecialLoss[1].setCaption("&Use Static Pressure for Upstream Boundary");
    OPT_UpstreamSpecialLoss[2].setCaption("Use &Momentum Mixing Loss Upstream");
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("&Closed");

    TXT_Notes.setContainer(&FRM_TabFolder[6]);
    // Notes are kept with their line breaks: the box shows several lines.
    TXT_Notes.setMultiLine(true);
    BTN_ClearText.setContainer(&FRM_TabFolder[6]);
    BTN_ClearText.setCaption("Clear Te&xt");
    LBL_Undefined.setContainer(&FRM_TabFolder[7]);
    LBL_Undefined.setCaption("Undefined Items:");
    LST_Undefined.setContainer(&FRM_TabFolder[7]);
    // Both lists are filled after the dialog is laid out: they are given the width of their longer lines.
    askSize(LST_Undefined, 6000, 2400);
    askSize(LST_DefinedDL, 6000, -1);

    on(Event::Initialize, [this](EventArgs&) { Form_Initialize(); });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    // A double click on the form's background does the same as F2.
    on(Event::DblClick, [this](EventArgs&) { ToggleHighlight(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    BTN_Jump.on(Event::Click, [this](EventArgs&) { BTN_Jump_Click(); });
    for (int i : LBL_ConnectedJct.indexes())
        LBL_ConnectedJct[i].on(Event::DblClick, [this, i](EventArgs&) { LBL_ConnectedJct_DblClick(i); });
    // The right button shows junction data from MouseDown until MouseUp, so the popup has to be
    // hidden by the release of that same button.
    for (int i : LBL_ConnectedJct.indexes()) {
        LBL_ConnectedJct[i].on(Event::MouseDown, [this, i](EventArgs& e) { LBL_ConnectedJct_MouseDown(i, e); });
        LBL_ConnectedJct[i].on(Event::MouseUp, [](EventArgs& e) {
            if (e.button == vbRightButton) DialogLinks::workspace().HidePipePopupData();
        });
    }
    TXT_PipeNumber.on(Event::LostFocus, [this](EventArgs&) { CheckOnLeave(TXT_PipeNumber, [this] { TXT_PipeNumber_LostFocus(); }); });
    TAB_Specs.on(Event::Click, [this](EventArgs& e) { TAB_Specs_Click(e.previous); });
    BTN_ClearText.on(Event::Click, [this](EventArgs&) { BTN_ClearText_Click(); });
    TXT_Notes.on(Event::LostFocus, [this](EventArgs&) {
        Junction::UpdateNotesTabIcon(TAB_Specs, TXT_Notes.text());
    });

    CMB_Material.on(Event::Click, [this](EventArgs&) { CMB_Material_Click(); });
    CMB_Size.on(Event::Click, [this](EventArgs&) { CMB_Size_Click(); });
    CMB_Type.on(Event::Click, [this](EventArgs&) { CMB_Type_Click(); });
    CMB_Geometry.on(Event::Click, [this](EventArgs&) { CMB_Geometry_Click(); });
    CMB_InnerDiameterUnits.on(Event::Click, [this](EventArgs&) { CMB_InnerDiameterUnits_Click(); });
    CMB_NonCylinder1Units.on(Event::Click, [this](EventArgs&) { CMB_NonCylinderUnits_Click(1); });
    CMB_NonCylinder2Units.on(Event::Click, [this](EventArgs&) { CMB_NonCylinderUnits_Click(2); });
    CMB_FrictionType.on(Event::Click, [this](EventArgs&) { CMB_FrictionType_Click(); });
    CHK_Scaling.on(Event::Click, [this](EventArgs&) { CHK_Scaling_Click(); });
    // This handler has no loading_ test, so filling the box sets the flag as well.
    // LoadPipeIntoDialog therefore clears diameterChanged_ after it has shown the data.
    TXT_InnerDiameter.on(Event::Change, [this](EventArgs&) { diameterChanged_ = true; });
    TXT_InnerDiameter.on(Event::KeyPress, [this](EventArgs& e) { TXT_InnerDiameter_KeyPress(e); });
    TXT_InnerDiameter.on(Event::LostFocus,
                         [this](EventArgs&) { CheckOnLeave(TXT_InnerDiameter, [this] { TXT_InnerDiameter_LostFocus(); }); });
    // Leaving a non-cylindrical dimension recalculates the hydraulic diameter without a refusal;
    // the dimensions are held to their ranges later, in ValidatePipeDialog.
    TXT_NonCylinder1.on(Event::LostFocus, [this](EventArgs&) { CalculateHydraulicDiameter(); });
    TXT_NonCylinder2.on(Event::LostFocus, [this](EventArgs&) { CalculateHydraulicDiameter(); });
    TXT_Friction.on(Event::LostFocus, [this](EventArgs&) { CheckOnLeave(TXT_Friction, [this] { TXT_Friction_LostFocus(); }); });
    ConnectCopyCommands();
    // Layout comes last, after the controls have their containers, captions and size requests,
    // because it works from those.
    LayOutDialog();
}

PipeForm::~PipeForm() = default;

// Makes a fresh pipe for the dialog to edit. Edits collect in this object and reach the model
// through StorePipe, which is what lets Cancel leave the stored pipe as it was. An earlier working
// pipe is destroyed by the assignment, so no reference to it may be kept across this call.
void PipeForm::CreateWorkingPipe() {
    FormPipeObj = std::make_unique<CPipe>(model_.PipeGroups());
    FormPipeObj->ThisIsATempObj = true;
}

// Resets the values the caller reads after the dialog closes: a jump target left from an earlier
// use would otherwise look like a request to open another object.
void PipeForm::Form_Initialize() {
    Cancelled = false;
    JumpToJctIndex = 0;
    JumpToPipeIndex = 0;
    CreateWorkingPipe();
}

// Remembers how the dialog was opened. The global template gets no Status page. The tab is looked
// up by caption instead of by number, and a negative result means there is nothing to hide.
void PipeForm::FormUsage(int32_t usage) {
    formUsage_ = usage;
    if (usage == Junction::kUsageGlobalTemplate) {
        const int tab = CommonControls::FindTabByCaption(TAB_Specs, "Status", false, true);
        if (tab >= 0) TAB_Specs.setTabVisible(tab, false);
    }
}

// A negative coordinate means that no position is known, so the form is centred; 0 counts as a
// real position.
void PipeForm::PositionForm(float left, float top) {
    if (left < 0 || top < 0)
        CommonControls::CenterForm(*this);
    else
        Move(left, top);
}

// The order matters here: lists first, then the pipe's data, then whatever depends on that data.
// The working pipe is created if Form_Initialize has not already done so.
void PipeForm::Form_Load() {
    if (!FormPipeObj) CreateWorkingPipe();
    CMB_PipeThickness.Clear();
    for (int i = 1; i <= 10; ++i) CMB_PipeThickness.AddItem(std::to_string(i));
    // Filled before the dialog is laid out, so that the lists are sized for their units even when the wall layers
    // are shown only later, by a change of heat transfer model.
    FillWallLayerUnitLists();
    LoadPipeIntoDialog();
    FillAvailableDesignAlerts();
    TAB_Specs.setTab(0);
    // This has to follow LoadPipeIntoDialog, since FormPipeObj->Number() is the edited pipe's
    // number only after the copy. With previous pipe 12 the button is offered on pipe 15 but not
    // on pipe 12 itself, where it would copy the pipe onto itself; 0 means no pipe has been
    // confirmed yet.
    const bool previous = PipeDialogState().PreviousPipeNumber > 0 && PipeDialogState().PreviousPipeNumber != FormPipeObj->Number();
    BTN_SameAsPrev.setEnabled(previous);
    if (previous) BTN_SameAsPrev.setToolTipText("Copy Data From Previous Pipe " + std::to_string(PipeDialogState().PreviousPipeNumber));
    for (int t = 0; t < 8; ++t) FRM_TabFolder[t].setEnabled(t == 0);
}

// Copies the pipe at CurrentPipeIndex into the working pipe and shows it. It runs both on opening
// and after a jump to another pipe, so it also has to undo what the last pipe left behind, such as
// a disabled Cancel button.
void PipeForm::LoadPipeIntoDialog() {
    loading_ = true;
    // Read before any control is filled, and used below to set the highlight to match the
    // preference.
    const bool highlightOff = Junction::IsPreferenceFlagOff();
    BTN_Cancel.setEnabled(true);
    // Index 0, a negative index and one past the end all lead to template mode. Real pipes start
    // at slot 1.
    if (CurrentPipeIndex > 0 && static_cast<size_t>(CurrentPipeIndex) < model_.PipeList().Pipes.size()) {
        CPipe& model = model_.PipeList().Pipes[static_cast<size_t>(CurrentPipeIndex)];
        FormPipeObj->CopyMeFrom(model, 1);
        // Set again after the copy, so that the working pipe counts as temporary whatever the
        // copied pipe held.
        FormPipeObj->ThisIsATempObj = true;
        TXT_PipeNumber.setText(std::to_string(FormPipeObj->Number()));
        // A label of 0 or less means no junction at that end and is shown as None, the word the
        // double-click handler tests for.
        auto label = [](int16_t number) { return number > 0 ? std::to_string(number) : std::string("None"); };
        LBL_ConnectedJct[0].setCaption(label(FormPipeObj->UpstreamJctLabel));
        LBL_ConnectedJct[1].setCaption(label(FormPipeObj->DownstreamJctLabel));
    } else {
        ApplyTemplateMode();
    }
    // The lists are filled before ShowPipeData, which selects the pipe's stored entries in them.
    FillPipeFormLists();
    if (CurrentPipeIndex > 0) FillCopyFromCombo();
    ShowPipeData();
    // Read-only mode comes after the data is shown, so that handlers run by the filling cannot
    // enable its controls again.
    if (formUsage_ == Junction::kUsageReadOnly) ApplyReadOnlyMode();
    entriesValid_ = false;
    // ToggleHighlight inverts highlight_, so it is first given the opposite of the wanted state.
    // If the preference is off, highlight_ becomes true here, the toggle makes it false, and since
    // that agrees with the preference, the preference is left untouched.
    highlight_ = highlightOff;
    ToggleHighlight();
    diameterChanged_ = false;
    UpdateOptionalTabIcon();
    loading_ = false;
    // List index -1 (nothing selected) and 0 both count as no material here. The default is
    // applied only when the diameter is empty too, so a diameter that was typed for such a pipe is
    // kept.
    if (CMB_Material.listIndex() <= 0 && TXT_InnerDiameter.text().empty()) ApplyDefaultPipeMaterial();
}

// Uses slot 0 of the pipe list as the template and creates that slot if the list is empty, because
// StorePipe later writes to Pipes[0]. A template has no number, name, junctions or pipe to jump
// to, so those entries are disabled.
void PipeForm::ApplyTemplateMode() {
    if (model_.PipeList().Pipes.empty()) model_.PipeList().Pipes.emplace_back(model_.PipeGroups());
    FormPipeObj->CopyMeFrom(model_.PipeList().Pipes[0], 1);
    FormPipeObj->ThisIsATempObj = true;
    TXT_PipeNumber.setText("");
    TXT_PipeNumber.setEnabled(false);
    CMB_Name.setEnabled(false);
    BTN_Jump.setEnabled(false);
    CMB_SameAs.setEnabled(false);
    LBL_ConnectedJct[0].setCaption("None");
    LBL_ConnectedJct[1].setCaption("None");
}

void PipeForm::ApplyReadOnlyMode() {
    LBL_ReadOnly.setVisible(true);
    BTN_OK.setEnabled(false);
    CMB_SameAs.setEnabled(false);
    BTN_SameAsPrev.setEnabled(false);
    for (int t = 0; t < 8; ++t) FRM_TabFolder[t].setEnabled(false);
    TXT_PipeNumber.setEnabled(false);
    CMB_Name.setEnabled(false);
}

// Offers the names already used in the model, from slot 1 on since slot 0 is the template.
void PipeForm::FillPipeNameCombo() {
    CMB_Name.Clear();
    for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i)
        CMB_Name.AddItem(model_.PipeList().Pipes[static_cast<size_t>(i)].Name());
    // Drops a name equal to the one before it, ignoring case, so just neighbouring duplicates are
    // found. Going from the end backwards means a removal does not shift the entries still to be
    // compared.
    for (int i = CMB_Name.listCount() - 1; i >= 1; --i)
        if (TextBasics::equalsIgnoringCase(CMB_Name.list(i), CMB_Name.list(i - 1))) CMB_Name.RemoveItem(i);
    // Set last, because clearing and filling the list can change the text in the edit part.
    CMB_Name.setText(FormPipeObj->Name());
}

// Fills the controls from the working pipe. The order follows dependencies: fields are cleared
// before the calls that may fill them, and the text shown for the length is recorded as soon as it
// is set.
void PipeForm::ShowPipeData() {
    CPipe& w = *FormPipeObj;
    FillPipeNameCombo();
    TXT_Length.setText("");
    SelectStoredUnit(CMB_Length, w.LengthUnits());
    if (CommonStrings::IsStringDefined(w.LengthUnits()) && w.NumLengthSegments() >= 1)
        TXT_Length.setText(CommonNumbers::textOfSingle(w.LengthSegmentLength(1)));
    // CollectPipeData compares the length box with this text, not with the stored number. Rounding
    // in the displayed text is thus not taken for an edit, and an untouched length keeps its
    // profile.
    shownLength_ = TXT_Length.text();
    shownLengthUnits_ = CMB_Length.text();
    TXT_TotalLosses.setText("");
    LoadPipeModelData();
    // Zero losses are shown as an empty box, and CollectPipeData turns an empty box back into 0.
    if (w.Losses > 0) TXT_TotalLosses.setText(CommonNumbers::textOfSingle(w.Losses));
    lossString_ = w.PipeLossString;
    // The stored total stays as stored; the summary only lists the items.
    FillLossSummary(false);
    // Without a defined unit the flow has no meaning, so the box stays empty; an empty box is
    // stored again with the unit None.
    if (CommonStrings::IsStringDefined(w.InitialFlowUnits)) {
        SelectStoredUnit(CMB_InitialFlowUnits, w.InitialFlowUnits);
        TXT_InitialFlow.setText(CommonNumbers::textOfNumber(w.InitialFlow));
    } else {
        TXT_InitialFlow.setText("");
    }
    ShowHeatTransferData();
    ShowOptionalData();
    ShowOptimizationData();
    ShowDesignAlerts();
    std::string placeholder;
    TXT_Notes.setText(CommonStrings::DecodeLineBreaks(w.Notes, placeholder));
    Junction::UpdateNotesTabIcon(TAB_Specs, TXT_Notes.text());
}

// --- checks ---

void PipeForm::TXT_PipeNumber_LostFocus() {
    bool failed = false;
    ValidatePipeNumber(failed);
}

// Checks a new pipe number in order of cost: the text, then the range, then whether it is taken,
// and last a question to the user. A refusal puts the stored number back and returns the focus.
// The template and an index outside the list have no number to check.
void PipeForm::ValidatePipeNumber(bool& failed) {
    if (CurrentPipeIndex <= 0 || static_cast<size_t>(CurrentPipeIndex) >= model_.PipeList().Pipes.size()) return;
    const int16_t model = model_.PipeList().Pipes[static_cast<size_t>(CurrentPipeIndex)].Number();
    // Both flags are set because the two callers look at different ones: CheckOnLeave at
    // entriesValid_, ValidatePipeDialog at both.
    auto fail = [&] {
        TXT_PipeNumber.setText(std::to_string(model));
        focusWhole(TXT_PipeNumber);
        entriesValid_ = false;
        failed = true;
    };
    const std::string entered = TXT_PipeNumber.text();
    // An emptied box is not an error: the stored number is restored without a message, and the
    // check counts as passed.
    if (TextBasics::trimmed(entered).empty()) {
        TXT_PipeNumber.setText(std::to_string(model));
        return;
    }
    const auto value = readWholeNumber(entered);
    if (!value) {
        refuse(std::string("Only integers are allowed for pipe label numbers.") + " Please select a new pipe label.");
        fail();
        return;
    }
    if (*value < 1 || *value > 30000) {
        refuse(std::string("All pipe numbers must be integers between") + " 0 and " + std::to_string(30000) +
               ". Please select a new pipe number.");
        fail();
        return;
    }
    // Writes the number back in plain form, so that spaces or a leading zero do not stay: " 007"
    // becomes 7.
    TXT_PipeNumber.setText(std::to_string(*value));
    // An unchanged number ends the check here; the pipe's own number must not be reported as
    // taken, nor the parent scenario question asked for it.
    if (*value == model) return;
    // The register may be missing. When it is present it has the first word, and the loop below
    // runs only while the number still counts as free. The loop skips the edited pipe itself.
    auto* tags = PipeTagRegisterLink::get();
    bool free = !tags || tags->IsTagOKToUse(static_cast<int16_t>(*value));
    // Without a register the model's own pipes still tell which numbers are taken.
    for (int16_t i = 1; free && i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i)
        if (i != CurrentPipeIndex && model_.PipeList().Pipes[static_cast<size_t>(i)].Number() == *value) free = false;
    if (!free) {
        refuse("A pipe has already been assigned '" + TextBasics::trimmed(entered) +
               "' as a label number in one or more scenarios.\nPlease select one that is not currently being used.");
        fail();
        return;
    }
    // Renumbering cuts the pipe off from its parent scenario, so Cancel is the default button, and
    // any answer but OK restores the old number through fail().
    if (tags && tags->IsTagUsedInAParentScenario(model)) {
        const std::string question = std::string("This pipe exists in one or more parent scenarios.") +
                                     " If you change the pipe number all pipe data will become permanently "
                                     "disconnected from the parent scenario." +
                                     "\n\nDo you want to change the pipe number here?";
        if (MsgBox(question, vbOKCancel + vbQuestion + vbDefaultButton2) != vbOK) fail();
    }
}

// Checks the whole dialog before a store and returns true if it may go ahead. Two flags are
// needed: the checks shared with LostFocus report through the member entriesValid_, the others
// through the local failed, and the two are merged at the end. The steps are chained on these
// flags so that a refused entry is not followed by a row of further messages.
bool PipeForm::ValidatePipeDialog() {
    entriesValid_ = true;
    bool failed = false;
    auto range = [&](TextBox& box, const std::string& name, double low, int lowMode, double high, int highMode) {
        if (CommonControls::ValidateNumericTextRange(box, name, low, lowMode, high, highMode)) failed = true;
    };
    // The template's number box is empty and disabled, so only real pipes are checked.
    if (CurrentPipeIndex >= 1) ValidatePipeNumber(failed);
    if (entriesValid_ && !failed && length.refused()) failed = true;
    if (entriesValid_ && !failed) {
        // Called directly because focus may never have left the box, for example when OK is chosen
        // with its access key. Friction is checked only once the diameter has passed.
        TXT_InnerDiameter_LostFocus();
        if (entriesValid_) TXT_Friction_LostFocus();
    }
    if (!failed) range(TXT_DesignFactorPipe, "Design Factor", 0, 1, 0, 2);
    if (!failed) range(TXT_DesignFactorPipeLosses, "Design Factor", 0, 1, 0, 2);
    if (!failed) range(TXT_DesignFactorHeatTransfer, "Design Factor", 0, 1, 0, 2);
    // The area ratio is used by entry 3 of the heat transfer list alone, so it is not demanded for
    // other models.
    if (!failed && CMB_HeatTransferModel.listIndex() == 3) range(TXT_HTAreaRatio, "Heat Transfer Area Ratio", 0, 0, 0, 2);
    if (!failed) range(TXT_ScalingFactor, "Scaling Factor", 0, 0, 100, 1);
    if (!failed) range(TXT_ParallelPipes, "Number of Parallel Pipes", 0, 1, 0, 2);
    if (entriesValid_ && !failed) TXT_TotalLosses_LostFocus();
    if (entriesValid_ && !failed) {
        // The geometry decides what the dimension boxes mean and hence which of them must be
        // filled and how they relate.
        const int16_t geometry = GetSelectedGeometry();
        // Each dimension is held to its range under its caption's name.
        auto positive = [&](const NumberWithUnits& field) {
            if (!failed && field.refused()) failed = true;
        };
        switch (geometry) {
            case 0: positive(innerDiameter); break;
            case 1:
                positive(dimension1);
                positive(dimension2);
                // Comparing in the solver's unit makes entries in different units comparable. Here
                // dimension1 is the outer pipe's inner diameter and dimension2 the inner pipe's
                // outer diameter: 4 and 3 in the same unit pass, 3 and 3 are refused because no
                // gap is left. Empty fields are left out of this comparison.
                if (!failed && !dimension1.empty() && !dimension2.empty() &&
                    dimension2.inSolverUnit() >= dimension1.inSolverUnit()) {
                    refuse("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
                    failed = true;
                }
                break;
            case 2:
                positive(dimension1);
                positive(dimension2);
                break;
            case 3:
                positive(dimension1);
                // For the coil, the inner diameter is the tube and dimension1 the coil. A tube of
                // 1 in a coil of 10 passes; equal values are refused.
                if (!failed && !innerDiameter.empty() && !dimension1.empty() &&
                    innerDiameter.inSolverUnit() >= dimension1.inSolverUnit()) {
                    refuse(std::string("A tube diameter greater than a coil diameter is not physically meaningful. "
                                       "Please") +
                           " select a tube diameter that is smaller than the coil diameter.");
                    failed = true;
                }
                break;
            case 4:
                positive(dimension1);
                positive(dimension2);
                break;
            default: break;
        }
    }
    // The fit is checked after the dimensions, since it needs usable ones. Clearing entriesValid_
    // also skips the next test, so the user gets one insulation message at a time.
    if (entriesValid_ && HasInternalInsulation() && CurrentPipeIndex >= 1 && CheckInternalInsulationFit()) {
        refuse(std::string("The internal insulation thickness entered is greater than the inside pipe dimensions.") +
               " Please change the internal insulation thickness.");
        entriesValid_ = false;
    }
    if (entriesValid_ && HasInternalInsulation() && CHK_Scaling.value()) {
        refuse("Cannot model internal insulation and pipe scaling at the same time.");
        entriesValid_ = false;
    }
    // Entry 3 is left out because its value is not held to absolute zero as a temperature is.
    if (entriesValid_ && !failed && CMB_HeatTransferModel.listIndex() != 3)
        failed |= ambientOrFlux.refusedBelowAbsoluteZero();
    // Merges the two flags, so that a refusal by one of the shared checks makes the result false
    // as well.
    if (!entriesValid_) failed = true;
    return !failed;
}

// --- collecting and storing ---

void PipeForm::CollectPipeData() {
    CPipe& w = *FormPipeObj;
    // Cleared at the start of a collection, so StorePipe can set it afterwards for a changed
    // number without it being lost.
    CommonDialogsState().LabelsChanged = false;
    const std::string name = CMB_Name.text();
    // Asked when a pipe still carrying the default name Pipe gets another one, for example Pipe to
    // Inlet, and its name is not displayed yet. Since the working pipe takes the new name just
    // below, a second collection does not ask again.
    if (!TextBasics::equalsIgnoringCase(name, w.Name()) && TextBasics::equalsIgnoringCase(w.Name(), "Pipe") &&
        !CHK_DisplayName.value() && formUsage_ == Junction::kUsageEdit) {
        if (MsgBox("Do you want to display the pipe name on the Workspace?", vbYesNo) == vbYes)
            CHK_DisplayName.setValue(true);
    }
    w.Name(name);
    // A length left as loaded keeps the pipe's segments and elevations; a new length replaces the profile by one
    // segment that keeps the begin elevation and the last end elevation.
    const std::string lengthText = TXT_Length.text();
    const std::string lengthUnits = TextBasics::trimmed(CMB_Length.text());
    if (lengthText.empty()) {
        // Nothing shown and nothing typed: a profile without a length unit stays as it is.
        if (!shownLength_.empty()) {
            w.ClearAllLengthSegments();
            w.LengthUnits("None");
        }
    } else if (lengthText != shownLength_ || lengthUnits != TextBasics::trimmed(shownLengthUnits_) ||
               w.NumLengthSegments() == 0) {
        const int16_t n = w.NumLengthSegments();
        // Must be read before ClearAllLengthSegments removes the segment that holds it. A pipe
        // with no segments starts with end elevation 0. On a repeated collection the single new
        // segment hands the same elevation on.
        const float endElevation = n > 0 ? w.LengthSegmentEndElev(n) : 0.0f;
        w.ClearAllLengthSegments();
        w.LengthUnits(lengthUnits);
        w.AddLengthSegment(CommonNumbers::ParseSingle(lengthText), endElevation);
    }
    CollectPipeModelData();
    if (!TXT_InitialFlow.text().empty()) {
        w.InitialFlow = CommonNumbers::ParseDouble(TXT_InitialFlow.text());
        w.InitialFlowUnits = TextBasics::trimmed(CMB_InitialFlowUnits.text());
    } else {
        // An empty box removes the initial flow completely, type included, so that no old value
        // remains beside the unit None.
        w.InitialFlow = 0;
        w.InitialFlowUnits = "None";
        w.InitialFlowType = 1;
    }
    CollectHeatTransferData();
    CollectOptionalData();
    // The optimization tab is read back only after an edit there; otherwise the working pipe keeps
    // the data it was loaded with.
    if (optimizationChanged_) CollectOptimizationData();
    CollectDesignAlerts();
    std::string placeholder;
    w.Notes = CommonStrings::EncodeLineBreaks(TXT_Notes.text(), placeholder);
    w.Losses = TXT_TotalLosses.text().empty() ? 0.0f : CommonNumbers::ParseSingle(TXT_TotalLosses.text());
    // The itemised losses are kept only along with a positive total. With an empty or zero total
    // the item string is dropped, so the two cannot disagree.
    w.PipeLossString = w.Losses > 0 ? lossString_ : std::string();
}

// Writes the dialog to the model. CurrentPipeIndex has to be a valid slot, 0 for the template;
// renumbering, label updates and the changed mark are for real pipes only. fromOk separates a
// confirmed dialog from a jump, which stores the pipe but does not update the last-used material
// or the previous pipe.
void PipeForm::StorePipe(bool fromOk) {
    CollectPipeData();
    CPipe& model = model_.PipeList().Pipes[static_cast<size_t>(CurrentPipeIndex)];
    const int16_t number = CurrentPipeIndex > 0 ? CommonNumbers::ParseInteger(TXT_PipeNumber.text()) : 0;
    model.CopyMeFrom(*FormPipeObj, 0);
    model.ThisIsATempObj = false;
    // The number goes through the setter that is given the pipe list instead of simply travelling
    // with the copy. The comparison keeps an unchanged number from causing a label update.
    if (CurrentPipeIndex > 0 && number > 0 && number != model.Number()) {
        model.Number(model_.PipeList(), number);
        CommonDialogsState().LabelsChanged = true;
    }
    const bool defined = model.IsPipeDefined(true);
    if (fromOk && model_.NewObjectPrefs().UseLastPipe != 0) {
        model_.NewObjectPrefs().LastMaterial = model.Material;
        model_.NewObjectPrefs().LastSize = model.Size;
        model_.NewObjectPrefs().LastType = model.MaterialType;
    }
    if (CurrentPipeIndex > 0 && CommonDialogsState().LabelsChanged) {
        // The pipe is passed as a negative index: pipe 5 goes in as -5.
        if (auto* workspace = PipeWorkspaceLink::get()) workspace->UpdateObjectLabels(static_cast<int16_t>(-CurrentPipeIndex));
        PipesState().WorkspaceRedrawNeeded = true;
    }
    if (CurrentPipeIndex > 0) {
        DialogLinks::shell().MarkModelChanged(model_, defined);
        if (fromOk) PipeDialogState().PreviousPipeNumber = model.Number();
    }
    // Takes the stored pipe back into the working copy. After a jump that is given up the dialog
    // stays open, and it then goes on from what the model holds, the new number included.
    FormPipeObj->CopyMeFrom(model, 1);
    FormPipeObj->ThisIsATempObj = true;
}

// Runs the check for a box that has just lost the focus and remembers the box if it refused.
// entriesValid_ is set first because the checks only ever clear it here; without that, an old
// refusal would be blamed on this box. A passed check forgets an earlier refusal.
void PipeForm::CheckOnLeave(TextBox& box, const std::function<void()>& check) {
    entriesValid_ = true;
    check();
    refusedBox_ = entriesValid_ ? nullptr : &box;
}

// Tells whether a button click should be dropped because leaving a box to press it has just caused
// a refusal. The sequence is: the button takes the focus, the box's check refuses and takes the
// focus back, then the click arrives. Without this test OK would check again and show the same
// message twice.
bool PipeForm::ClickSwallowedByRefusal() {
    // The box refused as the button took the focus: its message was shown and the box has the focus back.
    TextBox* box = std::exchange(refusedBox_, nullptr);
    return box && box->hasFocus();
}

void PipeForm::BTN_OK_Click() {
    if (ClickSwallowedByRefusal()) return;
    if (!ValidatePipeDialog()) return;
    // A negative answer means the user does not want the results cleared: the dialog stays open
    // and nothing is stored. The question comes after validation, so it is not put for entries
    // that would be refused anyway.
    if (formUsage_ == Junction::kUsageEdit && DialogLinks::shell().ConfirmClearResults(model_) < 0) return;
    StorePipe(true);
    Cancelled = false;
    Hide();
}

// Does not ask ClickSwallowedByRefusal, so a refused entry cannot hold the user in the dialog. The
// model needs no undoing, because edits are in the working pipe.
void PipeForm::BTN_Cancel_Click() {
    Cancelled = true;
    Hide();
}

void PipeForm::Form_QueryUnload(EventArgs& e) {
    // Only the window's own close command is redirected; other reasons for unloading go through.
    // The unload is cancelled and the form hidden instead, so the caller can still read Cancelled
    // and the jump targets.
    if (e.mode != vbFormControlMenu) return;
    e.cancel = true;
    // Cancel is disabled once a jump has already stored the pipe. Closing the window then acts as
    // OK, with its checks.
    if (BTN_Cancel.enabled())
        BTN_Cancel_Click();
    else
        BTN_OK_Click();
}

void PipeForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kPipeFormHelpTopic);
    if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
}

// Disables the page being left and enables the new one, so that entries on pages out of sight do
// not react. In read-only use the new page stays disabled. The icons are refreshed here because
// edits on the page just left may have changed them.
void PipeForm::TAB_Specs_Click(int previousTab) {
    if (previousTab >= 0 && previousTab < 8) FRM_TabFolder[previousTab].setEnabled(false);
    const int tab = TAB_Specs.currentTab();
    if (tab >= 0 && tab < 8) FRM_TabFolder[tab].setEnabled(formUsage_ != Junction::kUsageReadOnly);
    if (tab == 7) ShowPipeStatus();
    UpdateHeatTransferTabIcon();
    UpdateOptionalTabIcon();
    UpdateDesignAlertsTabIcon();
}

void PipeForm::ShowPipeStatus() {
    // The status is worked out from the working pipe, so the latest entries have to be collected
    // first; the stored pipe does not change.
    CollectPipeData();
    PIPEMod::ShowSpecWindowStatus(*FormPipeObj, LST_Undefined);
}

void PipeForm::BTN_ClearText_Click() {
    TXT_Notes.setText("");
    Junction::UpdateNotesTabIcon(TAB_Specs, "");
}

// --- navigation and keys ---

bool PipeForm::IsJumpAllowed() const {
    return CurrentPipeIndex > 0 && formUsage_ != Junction::kUsageReadOnly &&
           formUsage_ != Junction::kUsageGlobalTemplate;
}

// Stores the pipe and then moves to another object. The target is either preset by F5 or by a
// double click on a junction, or asked for when both indexes are 0. A pipe is loaded into this
// same dialog, while a junction closes it and is left to the caller.
void PipeForm::BTN_Jump_Click() {
    if (ClickSwallowedByRefusal()) {
        // A preset target is dropped when the jump does not take place; otherwise the next press
        // of Jump would go there without asking.
        JumpToJctIndex = 0;
        JumpToPipeIndex = 0;
        return;
    }
    if (!IsJumpAllowed()) {
        JumpToJctIndex = 0;
        JumpToPipeIndex = 0;
        return;
    }
    if (!ValidatePipeDialog()) {
        JumpToJctIndex = 0;
        JumpToPipeIndex = 0;
        return;
    }
    if (formUsage_ == Junction::kUsageEdit && DialogLinks::shell().ConfirmClearResults(model_) < 0) return;
    StorePipe(false);
    int16_t jct = JumpToJctIndex;
    int16_t pipe = JumpToPipeIndex;
    bool chosen = true;
    // Nothing preset: the user is asked. Otherwise a pipe takes precedence over a junction, so
    // that just one target remains.
    if (jct <= 0 && pipe <= 0) {
        pipe = 0;
        chosen = DialogLinks::workspace().ShowJump(*this, jct, pipe);
    } else if (pipe > 0) {
        jct = 0;
    }
    // The targets are now in local variables; cleared members keep this target from being reused
    // by a later jump.
    JumpToJctIndex = 0;
    JumpToPipeIndex = 0;
    if (!chosen || (pipe <= 0 && jct <= 0) || pipe == CurrentPipeIndex) {
        // The pipe is already stored: Cancel could no longer undo it.
        BTN_Cancel.setEnabled(false);
        return;
    }
    if (pipe > 0) {
        // A new working pipe keeps anything of the pipe just left from carrying over.
        // CurrentPipeIndex has to change before LoadPipeIntoDialog, which reads it.
        CreateWorkingPipe();
        CurrentPipeIndex = pipe;
        DialogLinks::workspace().SetModelDataJumpTarget(0, pipe);
        LoadPipeIntoDialog();
        return;
    }
    // Set again after the reset above, because the caller reads it once the form is hidden.
    // Cancelled is false since the pipe has been stored.
    JumpToJctIndex = jct;
    DialogLinks::workspace().SetModelDataJumpTarget(jct, 0);
    Cancelled = false;
    Hide();
}

// Jumps to the junction whose number the label shows. The caption holds a number, not an index, so
// it is looked up; None, an unknown number or a missing junction link leaves the dialog as it is.
void PipeForm::LBL_ConnectedJct_DblClick(int index) {
    const std::string caption = LBL_ConnectedJct[index].caption();
    if (TextBasics::equalsIgnoringCase(caption, "None") || !CommonNumbers::isNumericText(caption)) return;
    const auto* junctions = PipeEndJunctionsLink::get();
    const int16_t jct = junctions ? junctions->GetJctIndexByNumber(CommonNumbers::ParseInteger(caption)) : int16_t{0};
    if (jct <= 0) return;
    // Presetting the target makes BTN_Jump_Click skip the question; the pipe index is cleared
    // because a pipe would win over the junction.
    JumpToJctIndex = jct;
    JumpToPipeIndex = 0;
    BTN_Jump_Click();
}

// The right button shows the junction's data beside its label while it is held.
void PipeForm::LBL_ConnectedJct_MouseDown(int index, EventArgs& e) {
    if (e.button != vbRightButton) return;
    const std::string caption = LBL_ConnectedJct[index].caption();
    if (CommonStrings::IsStringUndefined(caption) || !CommonNumbers::isNumericText(caption)) return;
    const auto* junctions = PipeEndJunctionsLink::get();
    const int16_t jct = junctions ? junctions->GetJctIndexByNumber(CommonNumbers::ParseInteger(caption)) : int16_t{0};
    if (jct > 0) DialogLinks::workspace().ShowJctPopupData(jct, LBL_ConnectedJct[index]);
}

void PipeForm::FillCopyFromCombo() {
    PIPEMod::FillPipeListBox(model_.PipeList(), CMB_SameAs, false, false);
    // The list offers the other pipes only.
    for (int i = CMB_SameAs.listCount() - 1; i >= 0; --i)
        if (CMB_SameAs.itemData(i) == CurrentPipeIndex) CMB_SameAs.RemoveItem(i);
    // Filling left the first pipe, perhaps the edited one, in the edit part.
    ClearCopyFromChoice();
}

// Handles the dialog's shortcut keys. Setting keyCode to 0 uses the key up, so that the control
// with the focus does not act on it too. F5 uses up its key even when no jump is possible.
void PipeForm::Form_KeyDown(EventArgs& e) {
    if (e.keyCode == vbKeyK && (e.shift & vbCtrlMask)) {
        DialogLinks::shell().ShowWindowsCalculator();
        e.keyCode = 0;
    } else if (e.keyCode == vbKeyF1) {
        e.keyCode = 0;
        BTN_Help_Click();
    } else if (e.keyCode == kKeyF5) {
        e.keyCode = 0;
        if (!IsJumpAllowed() || model_.PipeList().NumPipes <= 1) return;
        // Ctrl is passed on as the sign of the index: on pipe 4, F5 asks with 4 and Ctrl+F5 with
        // -4. A result of 0 or the same pipe means there is nowhere to go, and nothing is stored.
        const int16_t next = PIPEMod::GetAdjacentPipeIndex(
            model_.PipeList(), static_cast<int16_t>(e.shift & vbCtrlMask ? -CurrentPipeIndex : CurrentPipeIndex));
        if (next <= 0 || next == CurrentPipeIndex) return;
        JumpToPipeIndex = next;
        JumpToJctIndex = 0;
        BTN_Jump_Click();
    } else if (e.keyCode == vbKeyF2) {
        e.keyCode = 0;
        ToggleHighlight();
    }
}

// Flips the highlight and repaints. LoadPipeIntoDialog uses it as well, having set highlight_ to
// the opposite of the wanted state first.
void PipeForm::ToggleHighlight() {
    highlight_ = !highlight_;
    // The main window's switch follows the dialog, so that the next pipe or junction dialog opens the same way.
    if (highlight_ == Junction::IsPreferenceFlagOff()) {
        if (auto* tools = Link<IOFILES::OptionTools>::get()) tools->RunHighlightCommand();
        else IOFILES::SettingsState().HighlightPrefs.Highlight = !IOFILES::SettingsState().HighlightPrefs.Highlight;
    }
    ApplyHighlight();
}

// Paints the entries a pipe needs in the highlight colour, or takes the colour off again.
void PipeForm::ApplyHighlight() {
    const int32_t lit = Junction::GetHighlightBackColor();
    const bool catalog = IsCatalogMaterialSelected();
    const bool fromDataSet = catalog && !OPT_FrictionDatabase[0].value();
    const int16_t geometry = GetSelectedGeometry();
    std::vector<TextBox*> dimensions;
    // Geometry 0 uses the inner diameter alone and geometry 3 the diameter with one dimension; the
    // others use the two dimensions.
    if (geometry == 0) dimensions = {&TXT_InnerDiameter};
    else if (geometry == 3) dimensions = {&TXT_InnerDiameter, &TXT_NonCylinder1};
    else dimensions = {&TXT_NonCylinder1, &TXT_NonCylinder2};
    for (TextBox* box : dimensions) {
        if (highlight_) {
            // Catalog pipes get their dimensions from the chosen material, so their boxes are not
            // marked as something to fill in.
            if (!catalog) box->setBackColor(lit);
        } else {
            box->setBackColor(geometry == 0 && catalog ? vbButtonFace : vbWindowBackground);
        }
    }
    // The item data, not the position in the list, identifies the friction model; -1 means nothing
    // is selected and matches none of the models tested below.
    const int32_t model =
        CMB_FrictionType.listIndex() >= 0 ? CMB_FrictionType.itemData(CMB_FrictionType.listIndex()) : -1;
    if (!highlight_) TXT_Friction.setBackColor(fromDataSet ? vbButtonFace : vbWindowBackground);
    else if ((model == 0 || model == 1 || model == 3 || model == 4) && !fromDataSet) TXT_Friction.setBackColor(lit);
    const int heatModel = CMB_HeatTransferModel.listIndex();
    if (!highlight_) TXT_TAmb.setBackColor(vbWindowBackground);
    else if (heatModel >= 1 && heatModel <= 3) TXT_TAmb.setBackColor(lit);
    if (!highlight_) TXT_InsulationThickness.setBackColor(vbWindowBackground);
    else TXT_InsulationThickness.setBackColor(CMB_InsulationType.listIndex() <= 0 ? vbButtonFace : lit);
    for (int i : LBL_ConnectedJct.indexes()) LBL_ConnectedJct[i].setBackColor(highlight_ ? lit : vbButtonFace);
    for (TextBox* box : {&TXT_Length, &TXT_HTAreaRatio}) box->setBackColor(highlight_ ? lit : vbWindowBackground);
    HighlightWallLayerGrid();
}

// The state lives in a function-local static: it is created on the first call and shared by every
// dialog opened afterwards. That is how the previous pipe's number, set by OK in one dialog, is
// known to the next one's Copy Previous button.
PipeDialogModuleState& PipeDialogState() {
    static PipeDialogModuleState state;
    return state;
}
