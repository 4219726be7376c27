/*
 * Runs the dialog in which a compressor or fan junction is shown, edited, checked and stored. Data
 * moves between the controls, the working copy that compressor() returns and the model's own
 * junction. ShowJctData fills the controls while Loading() is set, which keeps the click handlers
 * from moving the focus or dropping the chosen database component. CollectJctData takes the
 * controls back into the working copy, CheckCollectedData tests the result and AfterWriteBack
 * finishes the stored junction. The choices of model, speed and control type decide which fields
 * count, which units are offered and how the transient tables are headed.
 */
#include "ui/compressor/CompressorForm.h"

#include "foundation/CRawDataManager.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/ControlServices.h"
#include "model/compressors/CJctCompressor.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionServices.h"
#include "ui/common/Junction.h"
#include "ui/common/OptimizerLinks.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"
#include "foundation/AppGlobals.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

// Shared by the cells of the efficiency table and by LBL_OptionalData, so that the label serves as
// the legend for the table.
constexpr int32_t kOptionalDataColor = 0xC0FFC0;
// Must differ from vbButtonFace, since TIM_ButtonFlash_Timer tells the lit phase from the unlit
// one by comparing the button's colour with that.
constexpr int32_t kFlashColor = 0xC0FFFF;

bool isDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

// Takes out the access key marks, so that "&Determine From Efficiency Data" can be quoted in a
// message and a tab caption can be compared by its words.
std::string withoutAmpersand(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// The order of the captions fixes the page numbers the constructor uses: FRM_TabFolder[0] is the
// model page, 1 speed, 2 transient, 3 optional and 4 optimization. markTab finds a tab by its
// caption without ampersands and outer blanks, so rewording "Variable Speed", "Optional" or
// "Transient" here means changing the matching Mark method too.
const JunctionFormLayout kLayout{"CompressorForm",
                                 "Compressor/Fan Specifications",
                                 17,
                                 {"  Compressor/Fan Mode&l  ", "  &Variable Speed  ", "  &Transient  ", "  O&ptional  ",
                                  "  Optimi&zation  ", "  No&tes  ", "  &Status  "},
                                 539};

// Selects the entry of the text; false (and no change) when the list lacks it.
bool selectText(ComboBox& combo, const std::string& text) {
    const int at = combo.indexOf(text);
    if (at < 0) return false;
    combo.setListIndex(at);
    return true;
}

bool numeric(const std::string& text) { return !text.empty() && CommonNumbers::isNumericText(text); }
// Empty or non-numeric text gives 0, so a caller that must tell a missing value from a real zero
// has to ask numeric first, as the table loops do.
float number(const std::string& text) { return numeric(text) ? CommonNumbers::ParseSingle(text) : 0.0f; }
std::string numberText(float value) { return CommonNumbers::textOfSingle(value); }

// The family is used directly as an index into the preferences, without a range check, so pass one
// of the Units family constants.
std::string preferredUnit(int family) {
    return Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
}

}  // namespace

// Builds the window once: containers, captions and event handlers, with layOutPages at the end
// when the controls are in their places. No junction is read here; the handlers reach the current
// one through compressor() when they run.
CompressorForm::CompressorForm(Model model) : JunctionForm(model, kLayout) {
    // Goes by indexes() instead of a count because an option array may have gaps: OPT_ControlType,
    // for instance, gets captions only at 1, 2, 4 and 6.
    auto group = [](auto& options, Control& frame) {
        for (int i : options.indexes()) options[i].setContainer(&frame);
    };
    group(OPT_Type, FRM_Type);
    group(OPT_Stagnation, FRM_Stagnation);
    group(OPT_Thermal, FRM_Thermal);
    group(OPT_Speed, FRM_Speed);
    group(OPT_ControlType, FRM_Control);
    group(OPT_StagnationControl, FRM_StagnationControl);
    group(OPT_ControlExceed, FRM_ControlExceed);
    group(OPT_MultiplePumps, FRM_MultiplePumps);
    group(OPT_SpecialCondition, FRM_SpecialCondition);
    group(OPT_AbsoluteTransient, FRM_AbsoluteTransient);
    group(OPT_StartTransient, FRM_StartTransient);
    group(OPT_ApplyTransient, FRM_ApplyTransient);
    group(OPT_Optimize, FRM_CompressorOptimize);
    for (Control* c : std::initializer_list<Control*>{&FRM_Type, &FRM_Stagnation, &FRM_AssignedFlowHead,
                                                       &CHK_CheckValve, &CHK_ModifyDensity, &FRM_Thermal,
                                                       &BTN_PumpConfig, &TAB_Curve})
        c->setContainer(&FRM_TabFolder[0]);
    for (Control* c : std::initializer_list<Control*>{&FRM_Speed, &TXT_Speed, &LBL_Speed, &FRM_Control})
        c->setContainer(&FRM_TabFolder[1]);
    for (Control* c : std::initializer_list<Control*>{&TXT_AssignedFlowHead, &CMB_FlowHeadUnits, &TXT_NominalEfficiency,
                                                       &CMB_NominalEfficiencyUnits})
        c->setContainer(&FRM_AssignedFlowHead);
    for (Control* c : std::initializer_list<Control*>{&LBL_Density, &TXT_Density, &CMB_DensityUnits, &LBL_Description,
                                                       &LBL_ConfigName, &LBL_EndofCurve})
        c->setContainer(&FRM_TabFolder[0]);
    GRD_Constants.setContainer(&FRM_TabFolder[0]);
    // Index 0 is the head rise graph and 1 the efficiency graph. The handlers capture j by value,
    // as they run long after the loop has ended.
    for (int j = 0; j < 2; ++j) {
        TAB_Curve.placeOnTab(GRA_Curve[j], j);
        TAB_Curve.placeOnTab(LBL_MaxAxis[j], j);
        LBL_MaxAxis[j].setCaption("Max &X-Axis Value:");
        TAB_Curve.placeOnTab(TXT_MaxAxisValue[j], j);
        TAB_Curve.placeOnTab(BTN_UpdateGraph[j], j);
        BTN_UpdateGraph[j].setCaption("Update Graph");
        BTN_UpdateGraph[j].setEnabled(false);
        TXT_MaxAxisValue[j].on(Event::Change, [this, j](EventArgs&) { TXT_MaxAxisValue_Change(j); });
        BTN_UpdateGraph[j].on(Event::Click, [this, j](EventArgs&) { BTN_UpdateGraph_Click(j); });
        // A double click on the graph stands in for the Update Graph button and respects its
        // enabled state, so it does nothing while the button is off.
        GRA_Curve[j].on(Event::DblClick, [this, j](EventArgs&) {
            if (BTN_UpdateGraph[j].enabled()) BTN_UpdateGraph_Click(j);
        });
    }
    for (int i : CMB_PumpConfig.indexes()) {
        CMB_PumpConfig[i].setContainer(&FRM_TabFolder[0]);
        LBL_PumpConfig[i].setContainer(&FRM_TabFolder[0]);
    }
    TXT_PolytropicConstant.setContainer(&FRM_Thermal);
    LBL_ThermalComment.setContainer(&FRM_Thermal);
    CMB_NumPumps.setContainer(&FRM_MultiplePumps);
    LBL_ControlSetpoint.setContainer(&FRM_Control);
    TXT_ControlSetpoint.setContainer(&FRM_Control);
    CMB_ControlSetpointUnits.setContainer(&FRM_Control);
    FRM_StagnationControl.setContainer(&FRM_Control);
    FRM_ControlExceed.setContainer(&FRM_Control);
    for (Control* c : std::initializer_list<Control*>{&FRM_AbsoluteTransient, &FRM_StartTransient, &FRM_ApplyTransient,
                                                       &TAB_TransientData, &TAB_Event})
        c->setContainer(&FRM_TabFolder[2]);
    for (int i = 0; i < 2; ++i) {
        TAB_TransientData.placeOnTab(GRD_TransientData[i], i);
        TAB_TransientData.placeOnTab(CHK_RepeatTransient[i], i);
        CHK_RepeatTransient[i].setCaption("&Repeat Transient");
    }
    for (Control* c : std::initializer_list<Control*>{&FRM_MultiplePumps, &FRM_SpecialCondition,
                                                       &GRD_EfficiencyData, &CMB_EffPowerUnits, &LBL_OptionalData})
        c->setContainer(&FRM_TabFolder[3]);
    for (Control* c : std::initializer_list<Control*>{&LST_Constraints, &FRM_CompressorOptimize, &LST_PumpList})
        c->setContainer(&FRM_TabFolder[4]);
    for (Control* c : std::initializer_list<Control*>{&LBL_PumpList, &FRM_Linking})
        c->setContainer(&FRM_TabFolder[4]);
    for (int i : BTN_SelectConstraint.indexes()) BTN_SelectConstraint[i].setContainer(&FRM_TabFolder[4]);
    BTN_SelectConstraint[0].setCaption("&All");
    BTN_SelectConstraint[1].setCaption("&None");
    BTN_SelectConstraint[2].setCaption("&Invert");
    LBL_PumpList.setCaption("Compressor/Fan L&ist:");
    FRM_Linking.setCaption("Linking");
    for (int i : OPT_Linking.indexes()) OPT_Linking[i].setContainer(&FRM_Linking);
    CMB_LinkToPump.setContainer(&FRM_Linking);
    CMB_LinkToPump.setStyle(platform::ui::vbComboDropdownList);
    OPT_Linking[0].setCaption("&No Link");
    OPT_Linking[1].setCaption("&Use as a Link Basis Compressor/Fan");
    OPT_Linking[2].setCaption("Lin&k to Compressor/Fan:");
    BTN_Constraints.setContainer(&FRM_TabFolder[4]);
    BTN_Constraints.setCaption("Opt. &Parameters...");
    BTN_Constraints.on(platform::ui::Event::Click, [this](platform::ui::EventArgs&) { BTN_Constraints_Click(); });
    // The summary shows the whole model, owned by the main window.
    BTN_OptSummary.setContainer(&FRM_TabFolder[4]);
    BTN_OptSummary.setCaption("Opt. Summar&y...");
    BTN_OptSummary.on(platform::ui::Event::Click, [this](platform::ui::EventArgs&) {
        // Without a registered summary window the click does nothing. When there is no main
        // window, this dialog serves as the owner.
        if (OptimizationSummary* summary = OptimizationSummaryLink::get())
            summary->ShowOptimizationSummary(model_, platform::ui::mainForm() ? *platform::ui::mainForm() : *this);
    });

    OPT_Type[0].setCaption("Comp&ressor/Fan Curve");
    OPT_Type[1].setCaption("Vol&umetric Flow Rate Fixed (at Inlet)");
    OPT_Type[2].setCaption("Ma&ss Flow Rate Fixed");
    OPT_Type[3].setCaption("&Head Rise Fixed");
    OPT_Type[4].setCaption("&Pressure Rise Fixed");
    FRM_Stagnation.setCaption("Added Pressure");
    OPT_Stagnation[0].setCaption("Sta&gnation");
    OPT_Stagnation[1].setCaption("Stat&ic");
    OPT_Thermal[0].setCaption("A&diabatic");
    OPT_Thermal[1].setCaption("Pol&ytropic");
    OPT_Thermal[2].setCaption("&Determine From Efficiency Data");
    OPT_Speed[0].setCaption("Fi&xed Speed (%)");
    OPT_Speed[1].setCaption("Controlled Compressor/Fan (Variable Speed)");
    OPT_ControlType[1].setCaption("Volumetric &Flowrate");
    OPT_ControlType[2].setCaption("Mass Flo&wrate");
    OPT_ControlType[4].setCaption("Dischar&ge Pressure");
    OPT_ControlType[6].setCaption("S&uction Pressure");
    FRM_StagnationControl.setCaption("Control Pressure Type");
    OPT_StagnationControl[0].setCaption("Stag&nation");
    OPT_StagnationControl[1].setCaption("Stat&ic");
    FRM_ControlExceed.setCaption("Control Applicability");
    OPT_ControlExceed[0].setCaption("&Always");
    OPT_ControlExceed[1].setCaption("When Pressure &Exceeds Setting");
    OPT_ControlExceed[2].setCaption("When Pressure Is &Below Setting");
    OPT_MultiplePumps[0].setCaption("One C&ompressor/Fan");
    OPT_MultiplePumps[1].setCaption("&Parallel");
    OPT_MultiplePumps[2].setCaption("Serie&s");
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("Compressor/Fan &Off No Flow");
    OPT_SpecialCondition[2].setCaption("Compressor/Fan O&ff Flow Through");
    OPT_AbsoluteTransient[0].setCaption("Absolute Val&ues");
    OPT_AbsoluteTransient[1].setCaption("Relative To Steady-State Va&lue");
    FRM_StartTransient.setCaption("Initiation of Transient");
    OPT_StartTransient[0].setCaption("T&ime");
    OPT_StartTransient[1].setCaption("Single &Event");
    OPT_StartTransient[2].setCaption("Dual Event C&yclic");
    OPT_StartTransient[3].setCaption("Dual Event Se&quential");
    FRM_ApplyTransient.setCaption("Transient Special Condition");
    OPT_ApplyTransient[0].setCaption("&None");
    OPT_ApplyTransient[1].setCaption("I&gnore Transient Data");
    OPT_Optimize[0].setCaption("&Do Not Optimize");
    OPT_Optimize[1].setCaption("Opt&imize");
    // "&I" is the optimize option's key here.
    OPT_IncludeCost[2].setCaption("Include &Cost in Cost Report and Objective");
    // Several constraint sets can apply to one compressor, so the selection is kept row by row;
    // the All, None and Invert buttons and CollectOptimizationData rely on that.
    LST_Constraints.setMultiSelect(1);
    CHK_CheckValve.setCaption("Integral Check Valve");
    BTN_PumpConfig.setCaption("&Enter Curve Data...");
    LBL_PumpConfig[0].setCaption("&RPM:");
    LBL_PumpConfig[1].setCaption("&Impeller:");
    LBL_Description.setCaption("Description:");
    LBL_OptionalData.setCaption("Optional Data");
    LBL_OptionalData.setBackColor(kOptionalDataColor);
    TAB_Curve.setTabCaption(0, "  Head Rise  ");
    TAB_Curve.setTabCaption(1, "  Efficiency  ");
    TIM_ButtonFlash.setInterval(250);
    TIM_ButtonFlash.setEnabled(false);

    // After the frame's load: a curve compressor without curves asks for them.
    on(Event::Load, [this](EventArgs&) {
        if (OPT_Type[0].value() && compressor().NumConfigs() == 0) FlashCurveButton(true);
    });
    for (int i : OPT_Type.indexes()) OPT_Type[i].on(Event::Click, [this, i](EventArgs&) { OPT_Type_Click(i); });
    for (int i : OPT_Speed.indexes()) OPT_Speed[i].on(Event::Click, [this, i](EventArgs&) { OPT_Speed_Click(i); });
    for (int i : OPT_ControlType.indexes())
        OPT_ControlType[i].on(Event::Click, [this, i](EventArgs&) { OPT_ControlType_Click(i); });
    for (int i : OPT_Thermal.indexes()) OPT_Thermal[i].on(Event::Click, [this, i](EventArgs&) { OPT_Thermal_Click(i); });
    for (int i : OPT_MultiplePumps.indexes())
        OPT_MultiplePumps[i].on(Event::Click, [this, i](EventArgs&) { OPT_MultiplePumps_Click(i); });
    for (int i : OPT_StartTransient.indexes())
        OPT_StartTransient[i].on(Event::Click, [this, i](EventArgs&) { OPT_StartTransient_Click(i); });
    // Absolute and relative data have different value headings, so either choice rebuilds the
    // table headers.
    for (int i : OPT_AbsoluteTransient.indexes())
        OPT_AbsoluteTransient[i].on(Event::Click, [this](EventArgs&) { SetupTransientGrids(); });
    CHK_ModifyDensity.on(Event::Click, [this](EventArgs&) { CHK_ModifyDensity_Click(); });
    // Another unit changes the component just as another value would, so the chosen database
    // component is let go. The unit also stands in the value heading of the transient tables for
    // the fixed models.
    CMB_FlowHeadUnits.on(Event::Click, [this](EventArgs&) {
        ResetCustomComponentChoice();
        SetupTransientGrids();
    });
    CMB_ControlSetpointUnits.on(Event::Click, [this](EventArgs&) { SetupTransientGrids(); });
    for (int i : CMB_PumpConfig.indexes())
        CMB_PumpConfig[i].on(Event::Click, [this, i](EventArgs&) { CMB_PumpConfig_Click(i); });
    BTN_PumpConfig.on(Event::Click, [this](EventArgs&) { BTN_PumpConfig_Click(); });
    // Once the user moves on from the button the reminder has served its purpose, so the flashing
    // stops even if its count is not used up.
    BTN_PumpConfig.on(Event::LostFocus, [this](EventArgs&) { FlashCurveButton(false); });
    TIM_ButtonFlash.on(Event::Timer, [this](EventArgs&) { TIM_ButtonFlash_Timer(); });
    GRD_EfficiencyData.setEditable(true);
    // Column 0 holds the row numbers and cannot be edited.
    GRD_EfficiencyData.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col == 0; });
    // The last argument asks for values that are not negative. The transient tables further down
    // pass false, so they accept negative numbers as well.
    GRD_EfficiencyData.on(Event::ValidateEdit, [this](EventArgs& e) { ValidateGridCell(GRD_EfficiencyData, e, true); });
    for (int i : GRD_TransientData.indexes()) {
        Grid& g = GRD_TransientData[i];
        g.setEditable(true);
        g.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col == 0; });
        g.on(Event::ValidateEdit, [this, &g](EventArgs& e) { ValidateGridCell(g, e, false); });
    }
    for (int i : OPT_Optimize.indexes()) OPT_Optimize[i].on(Event::Click, [this, i](EventArgs&) { OPT_Optimize_Click(i); });
    // One mode per button in caption order: All is -1, None is 0 and Invert is 1. The array is
    // static because the handlers read it after the constructor has returned.
    static const int kSelectionModes[] = {-1, 0, 1};
    for (int i : BTN_SelectConstraint.indexes())
        BTN_SelectConstraint[i].on(Event::Click, [this, i](EventArgs&) {
            CommonControls::SetListBoxSelection(kSelectionModes[i], LST_Constraints, true);
        });
    BTN_EditLossGrid.setCaption("Edit Table");
    BTN_EditLossGrid.setContainer(&FRM_TabFolder[3]);
    // The tool numbers are what PopupMenu returns, so 1 to 4 must stay in step with the cases in
    // BTN_EditLossGrid_Click.
    ABR_Local.addTool(1, "&Paste").description = "Paste clipboard contents into table";
    ABR_Local.addTool(2, "Clear Table").description = "Clear all data in table";
    ABR_Local.addTool(3, "Import From File...");
    ABR_Local.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
    ABR_Local.addBand("Junction", ddBTPopup);
    for (int id = 1; id <= 4; ++id) ABR_Local.addToolToBand("Junction", id);
    BTN_EditLossGrid.on(Event::Click, [this](EventArgs&) { BTN_EditLossGrid_Click(); });
    for (int i = 0; i < 2; ++i) {
        for (Control* c : std::initializer_list<Control*>{&CMB_EventParameter[i], &CMB_EventOperator[i], &TXT_EventValue[i],
                                                           &CMB_EventValueUnits[i], &CMB_EventFirstLocation[i],
                                                           &CMB_EventFirstObject[i], &CMB_EventSecondLocation[i],
                                                           &CMB_EventSecondObject[i]})
            TAB_Event.placeOnTab(*c, i);
        // The chosen parameter decides what the rest of the event panel offers. Its code is the
        // item data of the entry, not its position, and the list can be without a selection, for
        // example after it is cleared, so a negative index is passed over.
        CMB_EventParameter[i].on(Event::Click, [this, i](EventArgs&) {
            const int at = CMB_EventParameter[i].listIndex();
            if (at < 0) return;
            Junction::SetupTransientEventPanel(model_, *this, static_cast<int16_t>(CMB_EventParameter[i].itemData(at)),
                                               static_cast<int16_t>(i));
        });
    }
    BTN_EditTransGrid.setCaption("E&dit Table");
    BTN_EditTransGrid.setContainer(&FRM_TabFolder[2]);
    // Numbers 1 to 5 are the cases in BTN_EditTransGrid_Click. Both transient tables share this
    // menu; the visible tab decides which one is meant.
    ABR_LocalTransient.addTool(1, "&Paste").description = "Paste clipboard contents into table";
    ABR_LocalTransient.addTool(2, "Clear Table").description = "Clear all data in table";
    ABR_LocalTransient.addTool(3, "Import From File...");
    ABR_LocalTransient.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
    ABR_LocalTransient.addTool(5, "Add Time Offset...").description = "Adds a constant time to all the points in the table";
    ABR_LocalTransient.addBand("Transient", ddBTPopup);
    for (int id = 1; id <= 5; ++id) ABR_LocalTransient.addToolToBand("Transient", id);
    BTN_EditTransGrid.on(Event::Click, [this](EventArgs&) { BTN_EditTransGrid_Click(); });
    for (int i = 0; i < 2; ++i) {
        TAB_TransientData.placeOnTab(BTN_ShowGraph[i], i);
        BTN_ShowGraph[i].setCaption("Sho&w Graph...");
        BTN_ShowGraph[i].on(Event::Click, [this, i](EventArgs&) { ShowTransientGraph(static_cast<int16_t>(i)); });
    }
    // The frame hides the dialog first; the flashing ends with it.
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { FlashCurveButton(false); });
    IMG_Equation.setContainer(&FRM_TabFolder[0]);
    LBL_NominalEfficiency.setCaption("Nominal Efficiency:");
    FRM_Type.setCaption("Model");
    FRM_Thermal.setCaption("Compression Process");
    CHK_ModifyDensity.setCaption("Adjust Curve for Density");
    LBL_Density.setCaption("Base Density:");
    FRM_Speed.setCaption("Speed");
    FRM_Control.setCaption("Speed Control");
    // The speed is relative to the one the curve holds for, and the set point is what the control keeps.
    LBL_Speed.setCaption("% of the curve's speed (100: the curve as given)");
    LBL_ControlSetpoint.setCaption("Control Setpoint:");
    FRM_MultiplePumps.setCaption("Number of Compressors/Fans");
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_AbsoluteTransient.setCaption("Transient Data");
    LBL_Constraints.setCaption("C&onstraint Sets:");
    layOutPages();
}

CompressorForm::~CompressorForm() = default;

// The component's own fields as they stand, without the names of the shared sets the configurations' tables are
// kept in: storing a component's table as a shared set is no change of the component.
std::string CompressorForm::CustomRecord() const {
    // Although the method is const, it changes the working copy for a moment: each table name is
    // set aside, replaced by "None" while the record is built, and then put back. Configurations
    // count from 1 and keys from 0, hence the i - 1 on the way back. Nothing else should read the
    // names in between.
    CJctCompressor& c = compressor();
    std::vector<std::string> keys;
    for (int16_t i = 1; i <= c.NumConfigs(); ++i) {
        keys.push_back(c.CompConfig(i)->RawDataFileName);
        c.CompConfig(i)->RawDataFileName = "None";
    }
    const std::string record = c.BuildJctTypeData(true);
    for (int16_t i = 1; i <= c.NumConfigs(); ++i) c.CompConfig(i)->RawDataFileName = keys[static_cast<size_t>(i - 1)];
    return record;
}

// The working junction must hold a compressor, since the result of the cast is used without a
// test. Fetch the reference anew in each method instead of keeping it, because it follows whatever
// FormJctObj holds at the time.
CJctCompressor& CompressorForm::compressor() const {
    return *dynamic_cast<CJctCompressor*>(FormJctObj->SpecificJunctionType());
}

// Whether this is a first opening or a jump is noted before the base class loads, because
// loadedOnce_ is set at the end. The temporary curve tables of the previous compressor are dropped
// first, so that they cannot be taken for those of the new one.
void CompressorForm::LoadForm() {
    const bool jumped = loadedOnce_;
    tempRawData_.clear();
    JunctionForm::LoadForm();
    TAB_Curve.setTab(0);
    // A jump to another compressor starts its temporary curve tables at once, as the first opening does on use.
    if (jumped) BuildTempRawData();
    loadedOnce_ = true;
}

void CompressorForm::FillUnitLists() {
    Units::FillLengthUnitsList(model_.ModelUnits(), CMB_ElevationUnits);
    Units::FillPowerUnitsList(model_.ModelUnits(), CMB_EffPowerUnits);
    Units::FillDensityUnitsList(model_.ModelUnits(), CMB_DensityUnits);
    CMB_NumPumps.Clear();
    // The entries are the plain numbers 1 to 20, which CollectJctData parses from the text. The
    // list starts at "1", which MarkOptionalTab does not count as a multiple arrangement.
    for (int n = 1; n <= 20; ++n) CMB_NumPumps.AddItem(std::to_string(n));
    CMB_NumPumps.setListIndex(0);
}

// Fills the controls from the working copy. The order matters: the model choice decides which unit
// lists exist, the values and their units come after it, and the tab marks come last because they
// read the finished controls. The loading state found on entry is restored at the end, so the
// method can be called from within a larger load.
void CompressorForm::ShowJctData() {
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctCompressor& c = compressor();
    // The boxes are emptied first because the code below writes to them only when the record has a
    // value; otherwise the text of the compressor shown before would remain.
    for (TextBox* box : {&TXT_AssignedFlowHead, &TXT_NominalEfficiency, &TXT_Speed, &TXT_ControlSetpoint,
                         &TXT_PolytropicConstant})
        box->setText("");
    OPT_ControlExceed[0].setValue(true);
    CHK_CheckValve.setValue(vbUnchecked);
    customReference_.clear();
    // OK always writes these as the dialog offers no choice for them; doing it here keeps a record read with
    // other values from counting as changed by the user.
    c.ViscosityCorrection = 0;
    c.MaxEfficiencyType = 0;
    c.MaxEfficiencyFlow = 0;
    c.MaxEfficiencyFlowUnits = "None";
    // The stored component name is added to the list when the database does not offer it, so that
    // it can still be shown as the choice.
    if (isDefined(FormJctObj->CustomName)) {
        if (CMB_CustomList.indexOf(FormJctObj->CustomName) < 0) CMB_CustomList.AddItem(FormJctObj->CustomName);
        selectText(CMB_CustomList, FormJctObj->CustomName);
        // Taken after the four fields above have been set to their fixed values, so that
        // CheckCollectedData compares records built on the same footing. It stays empty for a
        // junction without a component name, which turns that comparison off.
        customReference_ = CustomRecord();
    }
    for (int i : OPT_Type.indexes()) OPT_Type[i].setValue(false);
    // A stored type outside 0 to 4 is shown as the nearest one: 7, for example, selects option 4.
    OPT_Type[std::clamp<int>(c.CompressorType(), 0, 4)].setValue(true);
    OPT_StagnationControl[c.ControlPressureStagnation == 0 ? 0 : 1].setValue(true);
    if (c.CompressorType() != CompressorModel::Curve) {
        OPT_Speed[0].setValue(true);
        if (isDefined(c.DesignFlowHeadUnits())) {
            // The stored unit has to be in the list before the value is shown, so the handler is
            // run directly to fill the list if it is not there yet.
            if (CMB_FlowHeadUnits.indexOf(c.DesignFlowHeadUnits()) < 0) OPT_Type_Click(c.CompressorType());
            assignedFlowHead.show(c.DesignFlowHead(), c.DesignFlowHeadUnits());
        }
        if (isDefined(c.NominalEfficiencyUnits())) nominalEfficiency.show(c.NominalEfficiency(), c.NominalEfficiencyUnits());
    } else {
        if (c.ControlType() != CompressorControl::None) {
            OPT_Speed[1].setValue(true);
            if (OPT_ControlType.exists(c.ControlType())) OPT_ControlType[c.ControlType()].setValue(true);
            // Sets the unit family and fills the unit list for the chosen control type, which must
            // happen before the stored set point is shown.
            SetupControlSetpoint();
            if (isDefined(c.ControlUnits)) controlSetpoint.show(c.ControlValue, c.ControlUnits);
            OPT_ControlExceed[std::clamp<int>(c.ControlIfExceeded(), 0, 2)].setValue(true);
        } else {
            OPT_Speed[0].setValue(true);
            // The speed is stored as a factor and shown as a percentage: 0.85 becomes 85. Zero or
            // the -1 that the fixed models store leaves the box empty.
            if (c.Speed > 0) TXT_Speed.setText(numberText(100.0f * c.Speed));
        }
        if (c.AdjustCurveForDensity) {
            CHK_ModifyDensity.setValue(vbChecked);
            // Opens the density fields before the base density is written into them.
            CHK_ModifyDensity_Click();
            baseDensity.show(c.BaseFanDensity, c.BaseFanDensityUnits);
        }
    }
    // Set after the model choice, because OPT_Type_Click unticks the box for the two fixed flow
    // models.
    CHK_CheckValve.setValue(c.IntegralCheckValve ? vbChecked : vbUnchecked);
    OPT_Thermal[std::clamp<int>(c.ThermalEffType, 0, 2)].setValue(true);
    if (c.ThermalEffType == 1 && c.PolytropicConstant() > 0) TXT_PolytropicConstant.setText(numberText(c.PolytropicConstant()));
    OPT_Stagnation[c.Stagnation != 0 ? 1 : 0].setValue(true);
    // A fixed head rise is counted as static, so the stagnation choice is closed here again after
    // the stored value has been shown.
    if (c.CompressorType() == CompressorModel::FixedHeadRise) OPT_Stagnation[0].setEnabled(false);

    SetupEfficiencyGrid();
    // The sign of NumPumps carries the arrangement: above zero is parallel, below zero is series
    // and zero is a single compressor.
    if (c.NumPumps > 0) {
        OPT_MultiplePumps[1].setValue(true);
        selectText(CMB_NumPumps, std::to_string(c.NumberParallelPumps()));
    } else if (c.NumPumps < 0) {
        OPT_MultiplePumps[2].setValue(true);
        selectText(CMB_NumPumps, std::to_string(c.NumberSeriesPumps()));
    } else {
        OPT_MultiplePumps[0].setValue(true);
    }
    ShowTransientData();
    ShowOptimizationData();
    // Fills two neighbouring columns from one data set: the motor data goes to 1 and 2, the drive
    // data to 3 and 4. Points beyond the last table row are not shown, and a value not above
    // kPresentAbove stands for no entry, so its cell stays blank. A null set leaves the columns
    // empty.
    auto showEff = [this](const CRawDataSet* set, int column) {
        if (!set) return;
        for (int k = 1; k <= set->NumDataPoints() && k < GRD_EfficiencyData.rows(); ++k) {
            GRD_EfficiencyData.setTextMatrix(k, column, numberText(set->XValue(k)));
            const float y = set->YValue(k, 1);
            GRD_EfficiencyData.setTextMatrix(k, column + 1, y > CRawDataSet::kPresentAbove ? numberText(y) : "");
        }
    };
    showEff(c.MotorEfficiency().get(), 1);
    showEff(c.VFDEfficiency().get(), 3);
    if (c.MotorEfficiency() && isDefined(c.MotorEfficiency()->XUnits)) selectText(CMB_EffPowerUnits, c.MotorEfficiency()->XUnits);
    JunctionForm::ShowJctData();
    // Loading is lifted for these two calls only and set again directly afterwards, so that the
    // tab marks below still run as part of the load.
    if (c.CompressorType() == CompressorModel::Curve) {
        SetLoading(false);
        SelectCurrentConfigInLists();
        ShowCurrentConfig();
        SetLoading(true);
    }
    MarkVariableSpeedTab();
    MarkOptionalTab();
    MarkTransientTab();
    SetLoading(wasLoading);
}

// Builds the table afresh and leaves the data cells blank, which is why the Clear Table command
// can call it as well as ShowJctData. Anything the table should show has to be written after this
// call.
void CompressorForm::SetupEfficiencyGrid() {
    Grid& g = GRD_EfficiencyData;
    // Going down to the header row first drops the old data rows; SetGridRowCount then sets the
    // number of rows for the new table.
    g.setRows(1);
    g.setCols(5);
    g.setFixedRows(1);
    g.setFixedCols(1);
    COMMON::SetGridRowCount(g);
    g.setRowHeight(0, 450);
    g.setTextMatrix(0, 0, "");
    g.setTextMatrix(0, 1, "Motor\nPower");
    g.setTextMatrix(0, 2, "Motor\nEff. (%)");
    g.setTextMatrix(0, 3, "VFD\nPower");
    g.setTextMatrix(0, 4, "VFD\nEff. (%)");
    for (int r = 1; r < g.rows(); ++r) {
        g.setTextMatrix(r, 0, std::to_string(r));
        for (int col = 1; col <= 4; ++col) g.setTextMatrix(r, col, "");
    }
    for (int col = 1; col <= 4; ++col) g.setColWidth(col, 650);
    // With a header row alone there is no cell range to colour.
    if (g.rows() > 1) g.setCellBackColor(1, 1, g.rows() - 1, 4, kOptionalDataColor);
}

// An edit by the user means the values are no longer those of the chosen database component, so
// the list goes back to its first entry and a beep tells of it. During a load the same handlers
// run without any edit, and resetting then would lose the stored choice. If the first entry is
// already selected nothing happens, so further edits stay silent.
void CompressorForm::ResetCustomComponentChoice() {
    if (Loading()) return;
    if (CMB_CustomList.listIndex() > 0) {
        CMB_CustomList.setListIndex(0);
        Beep();
    }
}

// Switches the first page between curve entry (index 0) and a single fixed value (1 to 4). The
// fixed models refill both unit lists, so a value and unit to be shown must be written after this
// handler has run. The transient headings and the required fields depend on the model too and are
// renewed at the end.
void CompressorForm::OPT_Type_Click(int index) {
    ResetCustomComponentChoice();
    const bool curve = index == 0;
    TAB_Curve.setVisible(curve);
    BTN_PumpConfig.setVisible(curve);
    BTN_PumpConfig.setEnabled(curve);
    FRM_AssignedFlowHead.setVisible(!curve);
    CHK_ModifyDensity.setVisible(curve);
    LBL_Density.setVisible(curve);
    TXT_Density.setVisible(curve);
    CMB_DensityUnits.setVisible(curve);
    if (curve) {
        FRM_Speed.setEnabled(true);
        LBL_Speed.setEnabled(true);
        FRM_Stagnation.setEnabled(true);
        CHK_CheckValve.setVisible(true);
        OPT_Stagnation[0].setEnabled(true);
        // The fixed models do not need a speed choice, so on return to a curve one is made sure
        // of: controlled operation falls back to volumetric flow if no control type is set, and
        // otherwise fixed speed is chosen. During a load the stored values decide instead.
        if (!Loading()) {
            if (OPT_Speed[1].value()) {
                OPT_ControlExceed[0].setValue(true);
                if (SelectedIndex(OPT_ControlType) < 0) OPT_ControlType[1].setValue(true);
            } else if (!OPT_Speed[0].value()) {
                OPT_Speed[0].setValue(true);
            }
        }
        SetAddedPressureChoices();
        if (!Loading()) {
            // The flashing starts only when the button accepted the focus, because leaving the
            // button is what ends it early.
            if (BTN_PumpConfig.SetFocus()) FlashCurveButton(true);
        }
    } else {
        CMB_PumpConfig[0].setVisible(false);
        CMB_PumpConfig[1].setVisible(false);
        FRM_Speed.setEnabled(false);
        LBL_Speed.setEnabled(false);
        CMB_FlowHeadUnits.Clear();
        // The family given to the field and the list filled in the switch below must agree: 1 is
        // volumetric flow, 2 mass flow, 3 a length for head rise and the rest a pressure
        // difference. Change both together.
        assignedFlowHead.setFamily(index == 1   ? Units::VolumetricFlowRateUnits
                                   : index == 2 ? Units::MassFlowRateUnits
                                   : index == 3 ? Units::LengthUnits
                                                : Units::PressureDifferentialUnits);
        switch (index) {
        case 1:
            FRM_AssignedFlowHead.setCaption("Fixed Flowrate:");
            Units::FillVolumetricFlowUnitsList(model_.ModelUnits(), CMB_FlowHeadUnits);
            break;
        case 2:
            FRM_AssignedFlowHead.setCaption("Fixed Flowrate:");
            Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_FlowHeadUnits);
            break;
        case 3:
            FRM_AssignedFlowHead.setCaption("&Fixed Head Rise:");
            Units::FillLengthUnitsList(model_.ModelUnits(), CMB_FlowHeadUnits);
            break;
        default:
            FRM_AssignedFlowHead.setCaption("&Fixed Pressure Rise:");
            Units::FillPressureDifferentialUnitsList(model_.ModelUnits(), CMB_FlowHeadUnits);
            break;
        }
        CMB_NominalEfficiencyUnits.Clear();
        Units::FillUnitsList(model_.ModelUnits(), CMB_NominalEfficiencyUnits, Units::PercentFractionalUnits);
        // The two fixed flow models have no check valve choice and no added pressure type, so the
        // box is unticked as well as hidden; otherwise CollectJctData would store a tick nobody
        // can see. The two fixed rise models offer both.
        const bool fixedRise = index >= 3;
        CHK_CheckValve.setVisible(fixedRise);
        if (!fixedRise) CHK_CheckValve.setValue(vbUnchecked);
        FRM_Stagnation.setEnabled(fixedRise);
        // Head rise allows static only. The stagnation option is opened again for the other
        // models, as an earlier visit to index 3 may have closed it.
        if (index == 3) {
            OPT_Stagnation[1].setValue(true);
            OPT_Stagnation[0].setEnabled(false);
        } else {
            OPT_Stagnation[0].setEnabled(true);
        }
        if (!Loading()) TXT_AssignedFlowHead.SetFocus();
    }
    SetupTransientGrids();
    RefreshHighlight();
}

// Curves entered as head rise (PressureType 0) add static pressure, so the stagnation option is
// closed for them; curves of another pressure type leave the choice open. Without a configuration
// there is no data to judge by and the options stay as they are.
void CompressorForm::SetAddedPressureChoices() {
    const CJctCompressor& c = compressor();
    if (c.NumConfigs() == 0) return;
    if (c.PressureType == 0) {
        OPT_Stagnation[1].setValue(true);
        OPT_Stagnation[0].setEnabled(false);
    } else {
        OPT_Stagnation[0].setEnabled(true);
    }
}

// Opens either the speed box or the control frame, never both. The tables are then headed again,
// since transient values are percentages of speed in one mode and set points in the other.
void CompressorForm::OPT_Speed_Click(int index) {
    if (index == 1) {
        LBL_Speed.setEnabled(false);
        CommonControls::SetTextBoxEnabled(TXT_Speed, false, true, false);
        FRM_Control.setEnabled(true);
        // Volumetric flow is the starting control type when none is chosen. An earlier choice is
        // kept, and then only its set point is prepared again.
        if (SelectedIndex(OPT_ControlType) < 0)
            OPT_ControlType[1].setValue(true);
        else if (!Loading())
            SetupControlSetpoint();
    } else {
        FRM_Control.setEnabled(false);
        CommonControls::SetTextBoxEnabled(TXT_Speed, true, true, false);
        LBL_Speed.setEnabled(true);
        if (!Loading()) {
            // Switching to controlled operation empties the box, so coming back starts at 100, the
            // curve as given. Text that is already there stays.
            if (TXT_Speed.text().empty()) TXT_Speed.setText("100");
            TXT_Speed.SetFocus();
        }
    }
    SetupTransientGrids();
    RefreshHighlight();
}

void CompressorForm::OPT_ControlType_Click(int index) {
    if (index > 0) SetupControlSetpoint();
}

// Prepares the set point for the selected control type: unit family, range message and unit list.
// It reads the type from the options, so the option has to be set before the call. The value in
// the box is left alone, since ShowJctData writes the stored one afterwards.
void CompressorForm::SetupControlSetpoint() {
    const int type = SelectedIndex(OPT_ControlType);
    const std::string previous = CMB_ControlSetpointUnits.text();
    CMB_ControlSetpointUnits.Clear();
    // Flow types 1 and 2 take flow units, 3 and 5 a length for head, and the rest a pressure. The
    // switch below fills the list on the same division, so the two must be changed together.
    controlSetpoint.setFamily(type == 1 ? Units::VolumetricFlowRateUnits
                              : type == 2 ? Units::MassFlowRateUnits
                              : type == 3 || type == 5 ? Units::LengthUnits
                                                       : Units::PressureUnits);
    controlSetpoint.setRange(kAboveZero, type == 1 || type == 2 ? "Flow" : "Control Pressure");
    switch (type) {
    case 1: Units::FillVolumetricFlowUnitsList(model_.ModelUnits(), CMB_ControlSetpointUnits); break;
    case 2: Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_ControlSetpointUnits); break;
    case 3: case 5: Units::FillLengthUnitsList(model_.ModelUnits(), CMB_ControlSetpointUnits); break;
    default: Units::FillPressureUnitsList(model_.ModelUnits(), CMB_ControlSetpointUnits); break;
    }
    // The unit is kept across a change between types of the same kind, such as from discharge to
    // suction pressure. If the new list does not have it, selectText changes nothing.
    if (!previous.empty()) selectText(CMB_ControlSetpointUnits, previous);
    const bool flow = type == 1 || type == 2;
    // Flow control has no pressure to compare with, so it applies at all times, and the two frames
    // about pressure are closed.
    if (flow) OPT_ControlExceed[0].setValue(true);
    FRM_StagnationControl.setEnabled(!flow);
    FRM_ControlExceed.setEnabled(!flow);
    // A controlled compressor has no fixed speed, so a percentage left in the box would be
    // misleading.
    TXT_Speed.setText("");
    if (!Loading()) TXT_ControlSetpoint.SetFocus();
    SetupTransientGrids();
}

// Only the polytropic process (index 1) needs a constant, so its box is open for that choice
// alone. The comment beside it tells whether efficiency data counts. RefreshHighlight follows in
// both branches because the constant is a required field just for index 1.
void CompressorForm::OPT_Thermal_Click(int index) {
    if (index == 1) {
        CommonControls::SetTextBoxEnabled(TXT_PolytropicConstant, true, true, false);
        LBL_ThermalComment.setCaption("Efficiency data not required and will be ignored.");
        if (!Loading()) TXT_PolytropicConstant.SetFocus();
        RefreshHighlight();
        return;
    }
    CommonControls::SetTextBoxEnabled(TXT_PolytropicConstant, false, true, true);
    LBL_ThermalComment.setCaption(index == 0 ? "Efficiency data not required and will be ignored. Efficiency is "
                                               "effectively 100%."
                                             : "Efficiency data is required. If efficiency is not entered it is "
                                               "assumed to be 100%.");
    RefreshHighlight();
}

// Unticking empties the density as well as closing its fields, so a value from before does not
// return when the box is ticked again.
void CompressorForm::CHK_ModifyDensity_Click() {
    const bool on = CHK_ModifyDensity.value() == vbChecked;
    LBL_Density.setEnabled(on);
    TXT_Density.setEnabled(on);
    CMB_DensityUnits.setEnabled(on);
    if (on) {
        if (!Loading()) TXT_Density.SetFocus();
    } else {
        TXT_Density.setText("");
    }
}

void CompressorForm::OPT_MultiplePumps_Click(int index) { CMB_NumPumps.setEnabled(index == 1 || index == 2); }

// --- tabs ---

void CompressorForm::markTab(const std::string& caption, bool marked, const std::string& picture) {
    for (int t = 0; t < TAB_Specs.tabs(); ++t) {
        const std::string current = TAB_Specs.tab(t).caption;
        if (TextBasics::trimmed(withoutAmpersand(current)) != caption) continue;
        const std::string bare = TextBasics::trimmed(current);
        TAB_Specs.setTabPicture(t, marked ? picture : "");
        TAB_Specs.setTabCaption(t, marked ? "  " + bare : "  " + bare + "  ");
        return;
    }
}

// The tab is marked when the speed departs from the plain case: controlled operation, or a fixed
// speed that is filled in and is not "100".
void CompressorForm::MarkVariableSpeedTab() {
    const std::string speed = TXT_Speed.text();
    markTab("Variable Speed", OPT_Speed[1].value() || (OPT_Speed[0].value() && !speed.empty() && speed != "100"),
            "IMG_VariableSpeed");
}

void CompressorForm::MarkOptionalTab() {
    // Parallel or series with a count of "1" is the same as a single compressor, so it does not
    // mark the tab.
    const bool multiple = (OPT_MultiplePumps[1].value() || OPT_MultiplePumps[2].value()) && CMB_NumPumps.text() != "1";
    const bool special = OPT_SpecialCondition[1].value() || OPT_SpecialCondition[2].value();
    const bool marked = TXT_DesignFactorJct.text() != "1" || multiple || special ||
                        (GRD_EfficiencyData.rows() > 1 && !GRD_EfficiencyData.textMatrix(1, 1).empty());
    markTab("Optional", marked, "OptionalData");
}

// Judges by what the first table shows now, not by the stored data, so the values go into a
// scratch set and the working copy stays untouched. A row counts when both time and value are
// numbers. Data that stays level does not mark the tab, nor does data that the special condition
// says to ignore.
void CompressorForm::MarkTransientTab() {
    CRawDataSet scratch;
    scratch.ResetNumYGroups(1);
    const Grid& g = GRD_TransientData[0];
    for (int r = 1; r < g.rows(); ++r)
        if (numeric(g.textMatrix(r, 1)) && numeric(g.textMatrix(r, 2)))
            scratch.AddXYData(number(g.textMatrix(r, 1)), number(g.textMatrix(r, 2)), 1, -2);
    markTab("Transient", OPT_ApplyTransient[0].value() && scratch.YDataVaries(1), "Transient");
}

// The marks follow the controls, not the record, so they are worked out again each time the user
// changes tabs.
void CompressorForm::AfterTabChange() {
    MarkVariableSpeedTab();
    MarkOptionalTab();
    MarkTransientTab();
}

// A cell takes only a number; an efficiency-table cell only one that is not negative.
void CompressorForm::ValidateGridCell(Grid& grid, EventArgs& e, bool nonNegative) {
    const std::string text = TextBasics::trimmed(grid.editText());
    // An empty text is accepted, since that is how a cell is cleared; the collecting loops skip
    // such rows.
    if (text.empty()) return;
    if (!CommonNumbers::isNumericText(text)) {
        MsgBox(std::string("Only real numbers are allowed.") + " Please enter a new value.", vbExclamation);
        e.cancel = true;
        return;
    }
    if (!nonNegative) return;
    std::string header = grid.textMatrix(0, e.col);
    // The heading is broken over two lines for the table but must read as one in the message:
    // "Motor" and "Eff. (%)" become "Motor Eff. (%)".
    std::replace(header.begin(), header.end(), '\n', ' ');
    std::string message;
    if (CommonControls::ValidateNumericTextRangeEx(CommonNumbers::ParseDouble(text), header, 0, 0, 0, 2, true, message))
        e.cancel = true;
}

// --- keys and the highlight of required fields ---

void CompressorForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    const bool curve = OPT_Type[0].value();
    const bool controlled = curve && OPT_Speed[1].value();
    const bool polytropic = OPT_Thermal[1].value();
    auto paint = [on, lit](Control& control, bool required, int32_t unlit) {
        control.setBackColor(on && required ? lit : unlit);
    };
    for (int i : CMB_PumpConfig.indexes()) paint(CMB_PumpConfig[i], curve, vbWindowBackground);
    paint(TXT_AssignedFlowHead, !curve, vbWindowBackground);
    // The plain colour depends on the state too: a box that is not in use goes back to the grey of
    // the form, one in use to white or whatever the window background is.
    paint(TXT_ControlSetpoint, controlled, controlled ? vbWindowBackground : vbButtonFace);
    paint(TXT_PolytropicConstant, polytropic, polytropic ? vbWindowBackground : vbButtonFace);
    for (int i : TXT_EventValue.indexes()) paint(TXT_EventValue[i], EventShown(i), vbWindowBackground);
    for (int i : LBL_ConnectedPipe.indexes()) paint(LBL_ConnectedPipe[i], true, vbButtonFace);
    paint(TXT_Elevation, true, vbWindowBackground);
}

// --- flashing of the curve button ---

void CompressorForm::FlashCurveButton(bool start) {
    if (!start) {
        TIM_ButtonFlash.setEnabled(false);
        BTN_PumpConfig.setBackColor(vbButtonFace);
        return;
    }
    if (FoundationState().ButtonFlashPrefs.NumFlashes == 0) return;
    flashCount_ = 0;
    // If the button is already flashing, the count set to 0 above is enough to give it the full
    // number of flashes again.
    if (!TIM_ButtonFlash.isRunning()) TIM_ButtonFlash.setEnabled(true);
}

void CompressorForm::TIM_ButtonFlash_Timer() {
    // While the button cannot be seen or used, the ticks pass without counting, so the flashes are
    // not spent unseen.
    if (Loading() || !BTN_PumpConfig.visible() || !BTN_PumpConfig.enabled()) return;
    if (flashCount_ >= FoundationState().ButtonFlashPrefs.NumFlashes) {
        flashCount_ = 0;
        TIM_ButtonFlash.setEnabled(false);
        BTN_PumpConfig.setBackColor(vbButtonFace);
        return;
    }
    // Lit and unlit ticks take turns and only the lit ones count. With NumFlashes at 3 and the
    // interval of 250 ms the button lights on ticks 1, 3 and 5, and tick 6 finds the count at 3
    // and stops: about one and a half seconds in all.
    if (BTN_PumpConfig.backColor() == vbButtonFace) {
        BTN_PumpConfig.setBackColor(kFlashColor);
        ++flashCount_;
    } else {
        BTN_PumpConfig.setBackColor(vbButtonFace);
    }
}

// --- checks and OK ---

bool CompressorForm::ValidateEntries() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        // An emptied number goes back to the one the model junction has. Without a model junction
        // there is no number to fall back on, so the check is left out.
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    Junction::ValidateInitialPressureText(*this, failed);
    failed |= assignedFlowHead.refused();
    failed |= nominalEfficiency.refused();
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    if (OPT_Type[0].value() && OPT_Speed[1].value()) {
        const int type = SelectedIndex(OPT_ControlType);
        // The set point matters only for a controlled curve, and the types tested are the four the
        // dialog has captions for.
        if (type == 1 || type == 2 || type == 4 || type == 6) failed |= controlSetpoint.refused();
    }
    failed |= CommonControls::ValidateNumericTextRange(TXT_Speed, "Speed", 0, 1, 0, 2);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    failed |= baseDensity.refused();
    failed |= CommonControls::ValidateNumericTextRange(TXT_PolytropicConstant, "Polytropic Constant", 0, 1, 0, 2);
    // This check answers the other way round from those above: true means the tables are in order.
    if (!ValidateTempRawData()) failed = true;
    return !failed;
}

// Asks about unusual combinations before anything is taken over. Declining either question returns
// false without calling the base class, so the user is back in the window with the entries as they
// were.
bool CompressorForm::ApplyChanges() {
    CJctCompressor& c = compressor();
    const bool curve = OPT_Type[0].value();
    const int thermal = SelectedIndex(OPT_Thermal);
    if (curve && thermal != 2) {
        // Only the current configuration is looked at, and there may be none. The question is
        // asked just when data would go unused, that is, for an adiabatic or polytropic process
        // with efficiency data present.
        const CCompressorConfiguration* current = c.CompConfig(c.CurrentConfig);
        if (current && current->EfficiencyDataExists(model_.RawData())) {
            const std::string question =
                std::string("Efficiency/power data will be ignored because you have selected the Compression Process as") +
                (thermal == 1 ? " polytropic." : " adiabatic.") +
                " To use the efficiency/power data you need to select the option '" +
                withoutAmpersand(OPT_Thermal[2].caption()) + "'." + "\n\n" +
                "Do you want to continue exiting this window?";
            if (MsgBox(question, vbQuestion + vbOKCancel) != vbOK) return false;
        }
    }
    // PressureType 0 is data entered as head rise. The density correction is then allowed but has
    // to be confirmed.
    if (curve && CHK_ModifyDensity.value() == vbChecked && c.PressureType == 0) {
        const std::string question =
            std::string("Compressor/fan curves are typically only corrected for density when data is entered as pressure "
                        "rise.") +
            " You have entered the data here as head rise and selected the density correction option. This is unusual "
            "and not recommended." +
            "\n\n" + "Do you want to continue exiting this window and use the density correction?";
        if (MsgBox(question, vbQuestion + vbOKCancel) != vbOK) return false;
    }
    return JunctionForm::AcceptForm();
}

// Called with the model's junction still in its old state, so that old and new can be compared. A
// false result means the data must not be stored.
bool CompressorForm::CheckCollectedData(const CJctCommon* model) {
    CollectTempRawData();
    // A database component edited here is no longer that component.
    if (isDefined(FormJctObj->CustomName) && !customReference_.empty() && CustomRecord() != customReference_)
        FormJctObj->CustomName = "None";
    // The consistency of steady and transient data is tested for edits of a model junction; other
    // uses of the dialog pass without it.
    if (FormUsage() == Junction::kUsageEdit) {
        std::string message;
        if (!compressor().SteadyTransientConsistent(*FormJctObj, message)) {
            MsgBox(message, vbExclamation);
            return false;
        }
    }
    // The workspace marks junctions with a varying transient: one that starts or stops varying needs a redraw.
    if (model)
        if (auto* before = dynamic_cast<const CJctCompressor*>(const_cast<CJctCommon*>(model)->SpecificJunctionType())) {
            // A set that does not exist counts as not varying. A constant table that becomes a
            // varying one, or the reverse, asks for the redraw; a change from one varying table to
            // another does not.
            const CRawDataSet* was = before->TransientData(0);
            const CRawDataSet* now = compressor().TransientData(0);
            if ((was && was->YDataVaries(1)) != (now && now->YDataVaries(1))) PipesState().WorkspaceRedrawNeeded = true;
        }
    return true;
}

void CompressorForm::AfterWriteBack(CJctCommon& target) {
    // The shared curve tables are referenced by model junctions only.
    if (FormUsage() != Junction::kUsageComponentEntry && CurrentJctIndex > 0) ApplyRawDataBookkeeping(target);
    // From here on the work is on the stored compressor, not on the working copy. A model without
    // a curve keeps no configurations, so they are cleared before the sort, which needs at least
    // two to have an effect.
    if (auto* mc = dynamic_cast<CJctCompressor*>(target.SpecificJunctionType())) {
        if (mc->CompressorType() != CompressorModel::Curve) mc->ClearConfigs(model_.RawData());
        if (mc->NumConfigs() >= 2) mc->SortConfigsByImpeller(model_.RawData());
        // The dialog edits the model, outside any run: the control point takes no solved density.
        mc->UpdateDensityDependentValues(RunHandle{});
    }
}

// Takes the controls over into the working copy. Fields that do not belong to the chosen model are
// set to neutral values, so nothing from an earlier choice stays in the record. The transient part
// comes last because it reads units stored further up.
void CompressorForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctCompressor& c = compressor();
    // SelectedIndex is negative when no option is set; such a case is taken as option 0 here and
    // for the other groups below.
    const int type = std::max(0, SelectedIndex(OPT_Type));
    c.CompressorType(static_cast<int16_t>(type));
    if (type == CompressorModel::Curve) {
        if (!OPT_Speed[1].value()) {
            // The percentage becomes a factor: 85 is stored as 0.85, and an empty box as 1, the
            // curve as given. ShowJctData reverses this.
            c.Speed = TXT_Speed.text().empty() ? 1.0f : number(TXT_Speed.text()) / 100.0f;
            c.ControlValue = 0;
            c.ControlUnits = "None";
            c.ControlType(CompressorControl::None);
        } else {
            c.Speed = 1.0f;
            c.ControlPressureStagnation = OPT_StagnationControl[0].value() ? 0 : 1;
            controlSetpoint.read(c.ControlValue, c.ControlUnits);
            c.ControlType(static_cast<int16_t>(std::max(0, SelectedIndex(OPT_ControlType))));
        }
        const float density = number(TXT_Density.text());
        // The adjustment needs both the tick and a density above zero; with either one lacking it
        // is stored as off.
        if (CHK_ModifyDensity.value() == vbChecked && density > 0) {
            c.AdjustCurveForDensity = true;
            c.BaseFanDensity = density;
            c.BaseFanDensityUnits = CMB_DensityUnits.text();
        } else {
            c.AdjustCurveForDensity = false;
            c.BaseFanDensity = 0;
            c.BaseFanDensityUnits = "None";
        }
        c.ControlIfExceeded(static_cast<int16_t>(std::max(0, SelectedIndex(OPT_ControlExceed))));
        c.DesignFlowHead(0);
        c.DesignFlowHeadUnits("None");
        c.NominalEfficiencyUnits("None");
        for (int16_t i = 1; i <= c.NumConfigs(); ++i) c.UpdateBEP(RunHandle{}, model_.RawData(), model_.FoundationPiece().FlowTolType, i, 0.0f, 0.07f, 0);
    } else {
        c.ControlType(CompressorControl::None);
        c.ControlValue = 0;
        c.ControlUnits = "None";
        // A speed of -1 marks the fixed models as having none; ShowJctData shows a speed only when
        // it is above zero. Configurations count from 1, so a current one of 0 means there is
        // none.
        c.Speed = -1.0f;
        c.CurrentConfig = 0;
        float value = 0;
        std::string unit;
        assignedFlowHead.read(value, unit);
        c.DesignFlowHead(value);
        c.DesignFlowHeadUnits(unit);
        nominalEfficiency.read(value, unit);
        c.NominalEfficiency(value);
        c.NominalEfficiencyUnits(unit);
    }
    c.ThermalEffType = static_cast<int16_t>(std::max(0, SelectedIndex(OPT_Thermal)));
    // The adiabatic process stores 0 as its constant. For the others the box decides, and an empty
    // box gives 0 through number.
    c.PolytropicConstant(c.ThermalEffType == 0 ? 0.0f : number(TXT_PolytropicConstant.text()));
    c.Stagnation = OPT_Stagnation[0].value() ? 0 : 1;
    c.ViscosityCorrection = 0;
    c.MaxEfficiencyType = 0;
    c.MaxEfficiencyFlow = 0;
    c.MaxEfficiencyFlowUnits = "None";
    const int16_t n = CommonNumbers::ParseInteger(CMB_NumPumps.text());
    // The count and the arrangement share one field: 3 in parallel is stored as 3, 3 in series as
    // -3 and a single compressor as 0, whatever the count list shows.
    c.NumPumps = OPT_MultiplePumps[1].value() ? n : OPT_MultiplePumps[2].value() ? static_cast<int16_t>(-n) : int16_t{0};
    c.IntegralCheckValve = CHK_CheckValve.value() == vbChecked;

    // The old points go first, since the rows below are added one by one and would otherwise come
    // on top of them.
    c.ClearAllMotorAndVFDEffData(false);
    bool any = false;
    const Grid& g = GRD_EfficiencyData;
    for (int r = 1; r < g.rows(); ++r) {
        // The two halves of a row are independent, so a row can give a motor point, a drive point,
        // both or neither. Half a pair is skipped.
        if (numeric(g.textMatrix(r, 1)) && numeric(g.textMatrix(r, 2))) {
            c.AddMotorEff(number(g.textMatrix(r, 1)), number(g.textMatrix(r, 2)));
            any = true;
        }
        if (numeric(g.textMatrix(r, 3)) && numeric(g.textMatrix(r, 4))) {
            c.AddVFDEff(number(g.textMatrix(r, 3)), number(g.textMatrix(r, 4)));
            any = true;
        }
    }
    // One flag serves both sets, as the table has a single power unit: a drive point alone is
    // enough to give each existing set the unit. A set that does not exist is passed over.
    for (const auto& set : {c.MotorEfficiency(), c.VFDEfficiency()}) {
        if (!set) continue;
        set->XUnits = any ? CMB_EffPowerUnits.text() : "None";
        set->SetYUnits(1, any ? "Percent" : "None");
    }
    CollectOptimizationData();
    // Must follow the collecting of the set point and the fixed value, because the unit of the
    // transient values is taken from ControlUnits or DesignFlowHeadUnits.
    CollectTransientData();
}

// --- transient tab ---

void CompressorForm::ShowTransientData() {
    CJctCompressor& c = compressor();
    // A negative code counts as not set and becomes 0, both here and in the record itself. Codes
    // above the last option are only shown as the last one.
    if (c.PctDependentValues < 0) c.PctDependentValues = 0;
    if (c.AbsoluteTime < 0) c.AbsoluteTime = 0;
    if (FormJctObj->TransientSpecialCondition < 0) FormJctObj->TransientSpecialCondition = 0;
    for (int i : OPT_AbsoluteTransient.indexes()) OPT_AbsoluteTransient[i].setValue(false);
    OPT_AbsoluteTransient[std::min<int>(c.PctDependentValues, 1)].setValue(true);
    for (int i : OPT_StartTransient.indexes()) OPT_StartTransient[i].setValue(false);
    OPT_StartTransient[std::min<int>(c.AbsoluteTime, 3)].setValue(true);
    // The tables get their rows and headings before the points are written, as the loop below
    // stops at the last existing row.
    SetupTransientGrids();
    const std::string timeUnit = preferredUnit(Units::TimeUnits);
    for (int16_t i = 0; i < 2; ++i) {
        Grid& g = GRD_TransientData[i];
        const CRawDataSet* set = c.TransientData(i);
        if (set) {
            // Times are shown in the preferred unit, whatever unit the set was stored in: a point
            // at 2 minutes appears as 120 when seconds are preferred. The set itself is not
            // changed here; CollectTransientData later stores the shown times with the preferred
            // unit. Without a preferred or stored unit the factor stays 1.
            double factor = 1.0;
            if (!timeUnit.empty() && isDefined(set->XUnits) && set->XUnits != timeUnit)
                factor = Units::GetUnitConversionFactor(Units::TimeUnits, set->XUnits, timeUnit);
            for (int k = 1; k <= set->NumDataPoints() && k < g.rows(); ++k) {
                g.setTextMatrix(k, 1, numberText(set->XValue(k) * factor));
                const float y = set->YValue(k, 1);
                g.setTextMatrix(k, 2, y > CRawDataSet::kPresentAbove ? numberText(y) : "");
            }
        }
        CHK_RepeatTransient[i].setValue(c.RepeatTransient(i) != 0 ? vbChecked : vbUnchecked);
    }
    for (int i = 0; i < 2; ++i)
        if (EventShown(i)) ShowEventData(i);
}

// The start option decides: 0 (time) uses no event, 1 uses the first, and 2 and 3 use both. The
// casts are there because the method is const while the controls are read through non-const
// access; nothing is changed.
bool CompressorForm::EventShown(int i) const {
    const int start = std::max(0, const_cast<CompressorForm*>(this)->SelectedIndex(
                                     const_cast<CompressorForm*>(this)->OPT_StartTransient));
    return (i == 0 && start > 0) || (i == 1 && start > 1);
}

namespace {

// Selects the entry whose item data is the code; false when the list has none.
bool selectItemData(ComboBox& list, int32_t code) {
    // Codes need not match list positions, so the entries are searched. When the code is not found
    // the current selection stays.
    for (int k = 0; k < list.listCount(); ++k)
        if (list.itemData(k) == code) {
            list.setListIndex(k);
            return true;
        }
    return false;
}

}  // namespace

// Puts a stored event into its panel. The parameter must be chosen first, because that choice sets
// up the remaining lists, and only then can the stored operator, unit, locations and objects be
// found in them.
void CompressorForm::ShowEventData(int i) {
    const TransientEvent& e = compressor().Event[static_cast<size_t>(i)];
    CMB_EventParameter[i].Clear();
    Junction::FillEventParameterCombo(model_, CMB_EventParameter[i]);
    // A negative parameter means that no event has been defined yet: the list is filled for the
    // user, but nothing is chosen.
    if (e.EventParameter < 0) return;
    selectItemData(CMB_EventParameter[i], e.EventParameter);
    selectItemData(CMB_EventOperator[i], e.EventOperator);
    // The number is shown only when its unit is on offer; beside another unit it would mean
    // something else.
    if (selectText(CMB_EventValueUnits[i], e.EventValueUnits)) TXT_EventValue[i].setText(numberText(e.EventValue));
    selectItemData(CMB_EventFirstLocation[i], e.EventFirstLocation);
    selectItemData(CMB_EventFirstObject[i], e.EventFirstObject);
    selectItemData(CMB_EventSecondLocation[i], e.EventSecondLocation);
    selectItemData(CMB_EventSecondObject[i], e.EventSecondObject);
}

// Takes the panel back into the event. A list without a selection leaves the stored code as it
// was, so opening and closing the dialog does not wipe a choice that could not be shown. An
// emptied value, in contrast, is stored as 0 with the unit "None".
void CompressorForm::CollectEventData(int i) {
    TransientEvent& e = compressor().Event[static_cast<size_t>(i)];
    auto chosen = [](ComboBox& list, int16_t& field) {
        if (list.listIndex() >= 0) field = static_cast<int16_t>(list.itemData(list.listIndex()));
    };
    chosen(CMB_EventParameter[i], e.EventParameter);
    chosen(CMB_EventOperator[i], e.EventOperator);
    if (TXT_EventValue[i].text().empty()) {
        e.EventValue = 0.0f;
        e.EventValueUnits = "None";
    } else {
        e.EventValue = number(TXT_EventValue[i].text());
        e.EventValueUnits = TextBasics::trimmed(CMB_EventValueUnits[i].text());
    }
    chosen(CMB_EventFirstLocation[i], e.EventFirstLocation);
    chosen(CMB_EventFirstObject[i], e.EventFirstObject);
    chosen(CMB_EventSecondLocation[i], e.EventSecondLocation);
    chosen(CMB_EventSecondObject[i], e.EventSecondObject);
}

// Words the value column by what the transient drives. Plain speed gives "Speed (Percent)", a
// compressor with fixed mass flow gives "Mass Flow" with the chosen flow unit below it, and
// relative data turns each of these into a percentage of the steady state. The controlled case is
// tested before the fixed names, as kFixed has only an empty text for type 0.
std::string CompressorForm::TransientValueHeader() const {
    auto& self = const_cast<CompressorForm&>(*this);
    const bool relative = self.OPT_AbsoluteTransient[1].value();
    const int type = std::max(0, self.SelectedIndex(self.OPT_Type));
    const bool controlled = type == 0 && self.OPT_Speed[1].value();
    // At least 1, so that a missing choice reads as volumetric flow and not as the empty first
    // entry of kControl.
    const int control = std::max(1, self.SelectedIndex(self.OPT_ControlType));
    static const char* const kControl[] = {"", "Vol. Flow", "Mass Flow", "Disch. Head", "Disch. Pressure",
                                           "Suction Head", "Suction Pressure"};
    static const char* const kFixed[] = {"", "Vol. Flow", "Mass Flow", "Head Rise", "Pressure Rise"};
    if (relative) {
        if (type == 0 && !controlled) return "% Speed of\nSteady State";
        if (controlled) return std::string("% ") + kControl[control] + "\nSteady State";
        return std::string("% ") + kFixed[type] + " of\nSteady State";
    }
    if (type == 0 && !controlled) return "Speed\n(Percent)";
    if (controlled) return std::string(kControl[control]) + "\n(" + self.CMB_ControlSetpointUnits.text() + ")";
    return std::string(kFixed[type]) + "\n(" + self.CMB_FlowHeadUnits.text() + ")";
}

// Renews the headings and row numbers of both tables and writes to no data cell, so it can run
// after each change of model, unit or speed mode without a loop to save the points. Values already
// typed in are not converted to the new unit.
void CompressorForm::SetupTransientGrids() {
    const std::string header = TransientValueHeader();
    const std::string timeUnit = preferredUnit(Units::TimeUnits);
    for (int i = 0; i < 2; ++i) {
        Grid& g = GRD_TransientData[i];
        if (g.cols() != 3) {
            g.setCols(3);
            g.setFixedCols(1);
        }
        COMMON::SetGridRowCount(g);
        g.setFixedRows(1);
        for (int r = 1; r < g.rows(); ++r) g.setTextMatrix(r, 0, std::to_string(r));
        g.setRowHeight(0, 450);
        g.setTextMatrix(0, 0, "Data\nPoint");
        g.setTextMatrix(0, 1, "Time\n(" + timeUnit + ")");
        g.setTextMatrix(0, 2, header);
        if (g.colWidth(2) < 800) g.setColWidth(2, 800);
    }
}

// Stores both tables, cleared and refilled row by row, so the points end up in the order of the
// rows. Rows lacking a time or a value are left out.
void CompressorForm::CollectTransientData() {
    CJctCompressor& c = compressor();
    const bool relative = OPT_AbsoluteTransient[1].value();
    const int type = std::max(0, SelectedIndex(OPT_Type));
    // Percent holds for relative data and for plain speed. Absolute data takes the unit of the set
    // point when the compressor is controlled, or of the fixed value otherwise.
    std::string yUnits = "Percent";
    if (!relative) {
        if (type == 0 && OPT_Speed[1].value())
            yUnits = isDefined(c.ControlUnits) ? c.ControlUnits : CMB_ControlSetpointUnits.text();
        else if (type != 0)
            yUnits = c.DesignFlowHeadUnits();
    }
    const std::string timeUnit = preferredUnit(Units::TimeUnits);
    for (int16_t i = 0; i < 2; ++i) {
        c.ClearAllTransientData(i, false);
        const Grid& g = GRD_TransientData[i];
        for (int r = 1; r < g.rows(); ++r)
            if (numeric(g.textMatrix(r, 1)) && numeric(g.textMatrix(r, 2)))
                c.AddTransientData(i, number(g.textMatrix(r, 1)), number(g.textMatrix(r, 2)));
        c.RepeatTransient(i, CHK_RepeatTransient[i].value() == vbChecked);
        // There may be no set when the table gave no points, and then there is nothing to hold the
        // units.
        if (CRawDataSet* set = c.TransientData(i)) {
            set->XUnits = timeUnit;
            set->SetYUnits(1, yUnits);
        }
    }
    c.PctDependentValues = relative ? 1 : 0;
    c.AbsoluteTime = static_cast<int16_t>(std::max(0, SelectedIndex(OPT_StartTransient)));
    // An event the start option does not use keeps its stored data.
    for (int i = 0; i < 2; ++i)
        if (EventShown(i)) CollectEventData(i);
}

// Shows the event tabs for the start option: none for time, one for a single event and two for the
// dual kinds, each with its own transient table. A lone tab is named without "First".
void CompressorForm::OPT_StartTransient_Click(int index) {
    const bool events = index > 0;
    TAB_Event.setVisible(events);
    const bool dual = index >= 2;
    TAB_Event.setTabVisible(1, dual);
    TAB_TransientData.setTabVisible(1, dual);
    if (dual) {
        TAB_TransientData.setTabCaption(0, "  First Transient  ");
        TAB_TransientData.setTabCaption(1, "  Second Transient  ");
        TAB_Event.setTabCaption(0, "  First Event  ");
        TAB_Event.setTabCaption(1, "  Second Event  ");
    } else {
        TAB_TransientData.setTabCaption(0, "  Transient  ");
        TAB_Event.setTabCaption(0, "  Event  ");
    }
    // The list is filled only while it is empty, as filling it again would lose the user's choice.
    // During a load ShowEventData does this work.
    if (!Loading())
        for (int i = 0; i < 2; ++i)
            if (EventShown(i) && CMB_EventParameter[i].listCount() == 0)
                Junction::FillEventParameterCombo(model_, CMB_EventParameter[i]);
    lastStartTransient_ = index;
    RefreshHighlight();
}

// --- optimization tab ---

void CompressorForm::ShowOptimizationData() {
    const CJctCompressor& c = compressor();
    std::vector<std::string> names;
    for (int16_t i = 1; i <= c.ConstraintCount(); ++i) names.push_back(c.ConstraintName(i));
    FillOptimizationLists(c.CompressorListName, names);
    for (int i : OPT_Linking.indexes()) OPT_Linking[i].setValue(false);
    CMB_LinkToPump.Clear();
    if (const OptimizerSets* sets = OptimizerSetsLink::get()) {
        for (const OptimizerSets::LinkChoice& choice : sets->LinkToCompressors(model_)) {
            CMB_LinkToPump.AddItem(choice.text);
            CMB_LinkToPump.setItemData(CMB_LinkToPump.newIndex(), choice.number);
        }
        // A link to a compressor that is no longer offered stays unchosen, and OK keeps it.
        const int linked = CommonControls::FindComboItemByData(CMB_LinkToPump, c.LinkData);
        // LinkData carries three cases in one number: 0 is no link, -1 is a basis for others, and
        // another value is the number of the compressor linked to.
        if (c.LinkData == 0) OPT_Linking[0].setValue(true);
        else if (c.LinkData == -1) OPT_Linking[1].setValue(true);
        else if (linked >= 0) {
            OPT_Linking[2].setValue(true);
            CMB_LinkToPump.setListIndex(linked);
        }
    }
    for (int i : OPT_Optimize.indexes()) OPT_Optimize[i].setValue(false);
    for (int i : OPT_IncludeCost.indexes()) OPT_IncludeCost[i].setValue(false);
    const bool anyConstraints = LST_Constraints.listCount() > 0;
    for (int i : BTN_SelectConstraint.indexes()) BTN_SelectConstraint[i].setEnabled(anyConstraints);
    // Starts with the linking controls closed; the options set below may open them again through
    // their handler.
    OPT_Optimize_Click(0);
    // The cost options 0, 1 and 2 stand for the flags 0, 2 and 3, and kFlags in
    // CollectOptimizationData is the way back. Another flag leaves the cost options unset and is
    // therefore kept.
    switch (c.OptimizeFlag) {
    case 0: OPT_Optimize[0].setValue(true); OPT_IncludeCost[0].setValue(true); break;
    case 2: OPT_Optimize[0].setValue(true); OPT_IncludeCost[1].setValue(true); break;
    case 3: OPT_Optimize[0].setValue(true); OPT_IncludeCost[2].setValue(true); break;
    default: break;
    }
}

void CompressorForm::OPT_Optimize_Click(int index) {
    const bool optimize = index == 1;
    FRM_Linking.setEnabled(optimize);
    LBL_PumpList.setEnabled(optimize);
    LST_PumpList.setEnabled(optimize);
}

// The menu opens at the lower edge of the button and returns the number of the chosen tool. A
// number without a case, as when nothing is picked, does nothing.
void CompressorForm::BTN_EditLossGrid_Click() {
    const int tool = ABR_Local.PopupMenu("Junction", BTN_EditLossGrid.left(), BTN_EditLossGrid.top() + BTN_EditLossGrid.height());
    switch (tool) {
    case 1: Junction::PasteClipboardIntoGrid(GRD_EfficiencyData); break;
    case 2: SetupEfficiencyGrid(); break;
    case 3: Junction::ImportGridDataFromFile(GRD_EfficiencyData); break;
    case 4: Junction::CopyGridToClipboard(GRD_EfficiencyData); break;
    default: break;
    }
}

void CompressorForm::BTN_EditTransGrid_Click() {
    const int tool = ABR_LocalTransient.PopupMenu("Transient", BTN_EditTransGrid.left(),
                                                  BTN_EditTransGrid.top() + BTN_EditTransGrid.height());
    // The commands act on the table in view; in the modes with a single transient that is the
    // first.
    Grid& grid = GRD_TransientData[TAB_TransientData.currentTab() == 1 ? 1 : 0];
    switch (tool) {
    case 1: Junction::PasteClipboardIntoGrid(grid); break;
    case 2:
        // The cells are emptied by hand because SetupTransientGrids does not touch them; Clear
        // Table for the efficiencies can simply rebuild its grid.
        for (int r = 1; r < grid.rows(); ++r)
            for (int col = 1; col < grid.cols(); ++col) grid.setTextMatrix(r, col, "");
        SetupTransientGrids();
        break;
    case 3: Junction::ImportGridDataFromFile(grid); break;
    case 4: Junction::CopyGridToClipboard(grid); break;
    case 5: Junction::AskTimeOffset(grid, this); break;
    default: break;
    }
}

// Writes the table into the working copy at once, as the graph shows the junction's own data.
void CompressorForm::ShowTransientGraph(int16_t set) {
    CJctCompressor& c = compressor();
    // Cleared first so that showing the graph twice does not double the points. Pressing OK later
    // collects the same rows again.
    c.ClearAllTransientData(set, false);
    const Grid& g = GRD_TransientData[set];
    for (int r = 1; r < g.rows(); ++r)
        if (numeric(g.textMatrix(r, 1)) && numeric(g.textMatrix(r, 2)))
            c.AddTransientData(set, number(g.textMatrix(r, 1)), number(g.textMatrix(r, 2)));
    const CRawDataSet* data = c.TransientData(set);
    // An empty table opens no graph.
    if (!data || data->NumDataPoints() == 0) return;
    Junction::ShowTransientDataGraph(model_, *this, data, g);
}

void CompressorForm::CollectOptimizationData() {
    CJctCompressor& c = compressor();
    // The selected rows are the complete new set, so the old names go before they are added.
    c.ClearConstraints();
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        if (LST_Constraints.selected(i)) c.AddConstraint(LST_Constraints.list(i));
    // The list and the link are stored as the controls show them once the optimizer has filled them; until then
    // the stored ones stay, so that no OK drops a compressor from its list or link.
    if (LST_PumpList.listCount() > 0)
        c.CompressorListName = LST_PumpList.listIndex() >= 0 ? LST_PumpList.list(LST_PumpList.listIndex()) : "None";
    if (OPT_Linking[0].value()) c.LinkData = 0;
    else if (OPT_Linking[1].value()) c.LinkData = -1;
    else if (OPT_Linking[2].value() && CMB_LinkToPump.listIndex() >= 0)
        c.LinkData = static_cast<int16_t>(CMB_LinkToPump.itemData(CMB_LinkToPump.listIndex()));
    // Positions 0, 1 and 2 of the cost options become the flags 0, 2 and 3. With none selected the
    // stored flag stays.
    static const int16_t kFlags[] = {0, 2, 3};
    const int cost = SelectedIndex(OPT_IncludeCost);
    if (cost >= 0) c.OptimizeFlag = kFlags[cost];
}

// Refills both lists and restores the given choices by name. A name that no longer exists is
// skipped, so after sets have been renamed or deleted the selection can be smaller than before.
// The constraint buttons are usable only when there is something to select.
void CompressorForm::FillOptimizationLists(const std::string& list, const std::vector<std::string>& names) {
    const OptimizerSets* sets = OptimizerSetsLink::get();
    LST_Constraints.Clear();
    // Without the optimizer the list holds the compressor's own sets.
    for (const std::string& name : sets ? sets->JunctionConstraintSetNames(model_, 17) : names) LST_Constraints.AddItem(name);
    for (const std::string& name : names)
        if (const int i = LST_Constraints.indexOf(name); i >= 0) LST_Constraints.setSelected(i, true);
    const bool anyConstraints = LST_Constraints.listCount() > 0;
    for (int i : BTN_SelectConstraint.indexes()) BTN_SelectConstraint[i].setEnabled(anyConstraints);
    LST_PumpList.Clear();
    if (sets)
        for (const std::string& name : sets->CompressorListNames(model_)) LST_PumpList.AddItem(name);
    // When the name is not found the list stays without a selection; BTN_Constraints_Click uses
    // that to notice a deleted list.
    if (const int i = LST_PumpList.indexOf(list); i >= 0) LST_PumpList.setListIndex(i);
}

void CompressorForm::BTN_Constraints_Click() {
    OptimizerSets* sets = OptimizerSetsLink::get();
    if (!sets) return;
    // The choices are noted by name before the optimizer window opens, because the lists are
    // refilled afterwards and positions may have shifted. The first chosen set, or an empty text,
    // is handed on to that window.
    const std::string list = LST_PumpList.listIndex() >= 0 ? LST_PumpList.list(LST_PumpList.listIndex()) : std::string();
    std::vector<std::string> chosen;
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        if (LST_Constraints.selected(i)) chosen.push_back(LST_Constraints.list(i));
    sets->ShowJunctionOptimizationParameters(model_, *this, 17, chosen.empty() ? std::string() : chosen.front());
    FillOptimizationLists(list, chosen);
    // The message appears when a list was chosen before, lists still exist and that one is no
    // longer among them. If no lists are left at all, it is not shown.
    if (!list.empty() && LST_PumpList.listCount() > 0 && LST_PumpList.listIndex() < 0)
        platform::MsgBox("Compressor List " + list + " was deleted. No List is currently specified for this pump.",
                         platform::vbInformation, Version::Texts().AppTitle);
}
