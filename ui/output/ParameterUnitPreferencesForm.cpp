/*
 * Lets the user edit a model's default pipe, elevation, design factor and unit settings, and
 * checks that units used in the model are switched on. The dialog works on two stores with
 * different timing: unit visibility changes go straight into the model's unit families, while
 * other choices wait in the controls until CollectPreferences copies them into the preference
 * records. Form_Load takes snapshots first, so Cancel and the close box can put the families back,
 * and OK drops that snapshot. Saving, recalling and setting defaults borrow the records briefly as
 * a channel between controls and files, then put back what must not change yet.
 */
#include "ui/output/ParameterUnitPreferencesForm.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <memory>

#include "files/ModelFile.h"
#include "foundation/CommonFiles.h"
#include "files/OutputControl.h"
#include "foundation/SectionReader.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/views/PipeLists.h"
#include "model/pipes/views/PipeNameLists.h"
#include "platform/LineReading.h"
#include "platform/ui/Layout.h"
#include "platform/Prompt.h"
#include "ui/dialogs/units/ApplyUnitsForm.h"
#include "ui/dialogs/units/CustomUnitForm.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"
#include "model/pipes/PipesState.h"
#include "units/UnitsState.h"
#include "files/FilesState.h"

using namespace platform::ui;

namespace {

// Index into the unit families; familyClicked enables the custom unit button for this family
// alone.
constexpr int kMonetaryFamily = 20;
// Index into PreferredUnits, whose entry for this family also supplies the time format of the
// output control.
constexpr int kTimeFamily = 24;
constexpr int32_t kHelpTopic = 532;

// The link may have no object behind it, so callers test the pointer before using it and skip the
// step when it is null.
ParameterPreferenceSurroundings* surroundings() { return Link<ParameterPreferenceSurroundings>::get(); }

void setChecked(CheckBox& box, bool on) { box.setValue(on ? vbChecked : vbUnchecked); }

// Tells a real unit name from the placeholders that stand for no unit. checkUnitConfiguration uses
// it to reject a placeholder before looking up its position in the family.
bool definedUnit(const std::string& unit) {
    return !unit.empty() && unit != "None" && unit != "(None)" && unit != "NA";
}

std::string plainNumber(float value) { return CommonNumbers::textOfSingle(value); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Model unit checks

namespace ParameterUnitChecks {

// Makes sure a unit used by the model is shown in its family. Returns 1 if it was hidden and has
// now been shown, 0 if nothing had to change, and -1 if the family does not know the unit. The
// model's configuration is changed here, not just inspected.
int CheckUnitAvailable(Units::UnitsModelModuleState& units, const std::string& unitText, int family,
                       std::string& lastUnit) {
    // lastUnit holds the last unit found in this family, so a run of objects with the same unit
    // costs one lookup. It can skip safely because that unit was already shown by the time it was
    // remembered.
    if (unitText == "None" || unitText == lastUnit) return 0;
    // Positions of units start at 1, so zero and negative results both mean not found. lastUnit is
    // then left alone, and the same unknown unit is looked up again next time.
    const int16_t position = Units::GetUnitIndexInFamily(units, family, unitText);
    if (position <= 0) return -1;
    lastUnit = unitText;
    if (Units::GetUnitTypeStatus(units, family, position) == UnitHidden) {
        Units::ShowUnitType(units, family, position);
        return 1;
    }
    return 0;
}

// Builds one line of the report, starting with its own line break so that lines can simply be
// appended. For prefix "Jct #", number 12, label "Control Flow" and unit "kg/s" it gives "Jct # 12
// Control Flow kg/s".
std::string ReportLine(const std::string& prefix, int32_t number, const std::string& label, const std::string& unit) {
    // A positive number or zero gets a leading space where a negative one has its minus sign: 7
    // becomes " 7" and -7 becomes "-7". Widening to 64 bits before negating keeps the lowest
    // 32-bit value from overflowing.
    const std::string digits = number < 0 ? "-" + std::to_string(-static_cast<int64_t>(number)) : " " + std::to_string(number);
    return "\r\n" + prefix + digits + " " + label + " " + unit;
}

// Common end point of the junction checks: it picks the remembered unit for the family and adds a
// report line only when a unit had to be switched on. Units that were already shown, or that the
// family does not know, leave no trace in the report.
void CheckObjectUnit(ModelUnitScan& scan, const std::string& prefix, int32_t number, int family,
                     const std::string& unitText, const std::string& label) {
    // LastUnits has one entry per family, so a family outside it must be turned away before it is
    // used as an index.
    if (family < 0 || family >= static_cast<int>(scan.LastUnits.size())) return;
    if (CheckUnitAvailable(scan.Families, unitText, family, scan.LastUnits[static_cast<size_t>(family)]) == 1)
        scan.Report += ReportLine(prefix, number, label, unitText);
}

// Type 0 means the pressure is given as a length of fluid and type 1 as a true pressure, so the
// unit is looked up in a different family for each. Any other type is not checked.
void CheckPressureUnit(ModelUnitScan& scan, int32_t jctNumber, int16_t pressureType, const std::string& unitText,
                       const std::string& label) {
    if (pressureType == 0) CheckObjectUnit(scan, "Jct #", jctNumber, Units::LengthUnits, unitText, label);
    if (pressureType == 1) CheckObjectUnit(scan, "Jct #", jctNumber, Units::PressureUnits, unitText, label);
}

void CheckFlowUnit(ModelUnitScan& scan, int32_t jctNumber, int16_t flowType, const std::string& unitText,
                   const std::string& label) {
    // Indexed by the flow type: 0 is volumetric, 1 is mass and 2 is velocity. The range test below
    // guards the access and lets other types pass unchecked.
    static constexpr int families[] = {Units::VolumetricFlowRateUnits, Units::MassFlowRateUnits, Units::VelocityUnits};
    if (flowType >= 0 && flowType <= 2) CheckObjectUnit(scan, "Jct #", jctNumber, families[flowType], unitText, label);
}

// Decides from the loss type which of the two units matter. Types 0 and 1 check nothing, type 2
// checks the flow unit only, and higher types check pressure and flow. For example, loss type 2
// with flow type 2 skips the pressure and looks for the flow unit among the velocity units,
// labelled "Loss Model Velocity".
void CheckLossModelUnits(ModelUnitScan& scan, int32_t jctNumber, int16_t lossType, int16_t pressureType,
                         const std::string& pressureUnits, int16_t flowType, const std::string& flowUnits) {
    // Type 99 marks a compressor curve. It passes both thresholds below like other high types and
    // differs only in the labels it gets in the report.
    const bool curve = lossType == 99;
    if (lossType > 2)
        CheckPressureUnit(scan, jctNumber, pressureType, pressureUnits,
                          curve ? "Compressor Curve Pressure" : "Loss Model Pressure");
    if (lossType > 1)
        CheckFlowUnit(scan, jctNumber, flowType, flowUnits,
                      curve ? "Compressor Curve Flow Rate"
                            : (flowType == 2 ? "Loss Model Velocity" : "Loss Model Flow Rate"));
}

// The codes differ from those of CheckFlowUnit, so they must not be passed on to it: control type
// 2 is a mass flow here, while flow type 2 there is a velocity. Types outside 1 to 6 are not
// checked.
void CheckCompressorControlUnit(ModelUnitScan& scan, int32_t jctNumber, int16_t controlType, const std::string& unitText) {
    // The control type is not a flow or pressure type code: map it onto the family it is measured in.
    switch (controlType) {
        case 1: CheckObjectUnit(scan, "Jct #", jctNumber, Units::VolumetricFlowRateUnits, unitText, "Control Flow"); break;
        case 2: CheckObjectUnit(scan, "Jct #", jctNumber, Units::MassFlowRateUnits, unitText, "Control Flow"); break;
        // Pressure controls come in pairs: 3 and 5 are expressed as a length, 4 and 6 as a
        // pressure. All four share one label in the report.
        case 3:
        case 5: CheckObjectUnit(scan, "Jct #", jctNumber, Units::LengthUnits, unitText, "Control Pressure"); break;
        case 4:
        case 6: CheckObjectUnit(scan, "Jct #", jctNumber, Units::PressureUnits, unitText, "Control Pressure"); break;
        default: break;
    }
}

}  // namespace ParameterUnitChecks

// Although const for the form, this can change the model: the scan switches on hidden units that
// the model uses. The result is one line per unit switched on, or empty if there were none or no
// surroundings are linked to run the scan.
std::string ParameterPreferenceForm::FindUnlistedModelUnits() const {
    ModelUnitScan scan{model_.ModelUnits()};
    if (ParameterPreferenceSurroundings* around = surroundings()) around->ScanModelUnits(model_, scan);
    return scan.Report;
}

// ---------------------------------------------------------------------------------------------------------------
// Frame

ParameterPreferenceForm::ParameterPreferenceForm(Model model)
    : Form("ParameterPreferenceForm", "Parameter and Unit Preferences"), model_(model) {
    TAB_ParamPreferences.setTabCaption(0, "Parameters");
    TAB_ParamPreferences.setTabCaption(1, "Unit Preferences");
    TAB_ParamPreferences.placeOnTab(FRM_TabFolder[0], 0);
    TAB_ParamPreferences.placeOnTab(FRM_TabFolder[1], 1);
    // A control belongs to the page of its container, so the frames are hung on a tab folder here
    // and their own contents are hung on the frames further down.
    for (Control* c : std::initializer_list<Control*>{&FRM_LossModel, &FRM_Elevation, &FRM_Design})
        c->setContainer(&FRM_TabFolder[0]);
    LBL_UnitFamily.setCaption("Unit T&ype");
    // Every unit type of the program stands in the list: it shows nine of them, as many as the page holds with the
    // units and buttons still under it.
    askSize(LST_UnitFamily, -1, 2700);
    LBL_UnitsUsed.setCaption("U&nits to be Used");
    for (Control* c : std::initializer_list<Control*>{&LBL_UnitFamily, &LST_UnitFamily, &LBL_UnitsUsed, &LST_UnitsUsed,
                                                      &FRM_UnitDescription, &BTN_SetPreferred, &BTN_AddSI, &BTN_AddEnglish,
                                                      &BTN_RemoveAll, &FRM_UnitSystem, &BTN_CustomUnit})
        c->setContainer(&FRM_TabFolder[1]);

    // Both option groups have exactly three buttons, and the index of a button is the value stored
    // in the record, so the order of the captions set below must not change on its own.
    for (int i = 0; i < 3; ++i) {
        OPT_ElevationSpecified[i].setContainer(&FRM_Elevation);
        OPT_UnitSystem[i].setContainer(&FRM_UnitSystem);
    }
    for (Control* c : std::initializer_list<Control*>{&LBL_RoughnessType, &CMB_RoughnessType, &LBL_DefaultMaterial,
                                                      &CMB_DefaultMaterial, &CHK_UseLastPipeData})
        c->setContainer(&FRM_LossModel);
    LBL_RoughnessType.setCaption("Friction Mode&l:");
    LBL_DefaultMaterial.setCaption("Default &Material:");
    for (Control* c : std::initializer_list<Control*>{&TXT_DefaultElevation, &CMB_DefaultElevationUnits})
        c->setContainer(&FRM_Elevation);
    for (Control* c : std::initializer_list<Control*>{&LBL_DesignFactorPipe, &TXT_DesignFactorPipe, &LBL_DesignFactorPipeLosses,
                                                      &TXT_DesignFactorPipeLosses, &LBL_DesignFactorJct, &TXT_DesignFactorJct,
                                                      &LBL_DesignFactorCompressor, &TXT_DesignFactorCompressor,
                                                      &LBL_DesignFactorHeatTransfer, &TXT_DesignFactorHeatTransfer})
        c->setContainer(&FRM_Design);
    LBL_DesignFactorPipe.setCaption("Pipe &Friction:");
    LBL_DesignFactorPipeLosses.setCaption("Pipe Additional &Losses:");
    LBL_DesignFactorJct.setCaption("&Junction Friction:");
    LBL_DesignFactorCompressor.setCaption("Co&mpressor Added Pressure:");
    LBL_DesignFactorHeatTransfer.setCaption("Heat Trans&fer:");
    CHK_ApplySI.setContainer(&FRM_UnitSystem);
    BTN_SetCustomUnits.setContainer(&FRM_UnitSystem);
    FRM_LossModel.setCaption("Default Pipe Data");
    CHK_UseLastPipeData.setCaption("Use Most Recent Pipe Si&ze Data");
    FRM_Elevation.setCaption("Default Elevation");
    OPT_ElevationSpecified[0].setCaption("U&nspecified");
    OPT_ElevationSpecified[1].setCaption("Spe&cified");
    OPT_ElevationSpecified[2].setCaption("Use Most &Recent");
    FRM_Design.setCaption("Default Design Factors");
    // The five factor boxes behave alike: they start at 1, which leaves a result unscaled, clear
    // the database tick when edited, and check their range when left.
    for (TextBox* box : {&TXT_DesignFactorPipe, &TXT_DesignFactorPipeLosses, &TXT_DesignFactorJct,
                         &TXT_DesignFactorCompressor, &TXT_DesignFactorHeatTransfer}) {
        box->setText("1");
        // An edit by hand clears the tick because a ticked box can make CollectPreferences load
        // the database values again on OK, which would overwrite the edit.
        box->on(Event::Change, [this](EventArgs&) { setChecked(CHK_DBParam, false); });
        // The box pointer is captured by value. It points to a member of this form, so it stays
        // valid for as long as the handler can run.
        box->on(Event::LostFocus, [this, box](EventArgs&) { designFactorLeft(*box); });
    }
    FRM_UnitDescription.setCaption("Unit Description");
    LBL_UnitDescription.setContainer(&FRM_UnitDescription);
    BTN_SetPreferred.setCaption("Set as Pre&ferred Unit");
    BTN_AddSI.setCaption("Sele&ct All SI");
    BTN_AddEnglish.setCaption("Select All En&glish");
    BTN_RemoveAll.setCaption("C&lear All Selections");
    FRM_UnitSystem.setCaption("Default Unit System");
    OPT_UnitSystem[0].setCaption("&Both English and SI");
    OPT_UnitSystem[1].setCaption("&English");
    OPT_UnitSystem[2].setCaption("S&I");
    CHK_ApplySI.setCaption("A&pply SI Defaults");
    BTN_SetCustomUnits.setCaption("&Apply Default Units");
    BTN_CustomUnit.setCaption("Custo&m Units       ");
    CHK_DBParam.setCaption("&Database Parameters:");
    CHK_DBUnits.setCaption("Data&base Units:");
    BTN_RecallPreferences.setCaption("Load P&references...");
    BTN_SavePreferences.setCaption("Sa&ve Preferences...");
    BTN_UserDefaults.setCaption("&User Default");
    BTN_SetAsDefault.setCaption("&Set as Default");
    BTN_Help.setCaption("&Help");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_OK.setCaption("&OK");
    // In this mode a click toggles one unit and leaves the others as they are, which is what lets
    // unitClicked read the selection as shown or hidden.
    LST_UnitsUsed.setMultiSelect(vbMultiSelectSimple);

    // Without key preview the focused control would receive the keys and the handler below would
    // not see Ctrl+K or F1.
    setKeyPreview(true);
    on(Event::KeyDown, [this](EventArgs& args) {
        ParameterPreferenceSurroundings* around = surroundings();
        if (args.keyCode == vbKeyK && (args.shift & vbCtrlMask) != 0 && around) around->ShowCalculator();
        if (args.keyCode == vbKeyF1) {
            BTN_Help_Click();
            // Clearing the key code marks F1 as dealt with, so it is not handled a second time.
            args.keyCode = 0;
        }
    });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& args) { Form_QueryUnload(args); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) { BTN_AppDefaults_Click(); });
    BTN_SavePreferences.on(Event::Click, [this](EventArgs&) { BTN_SavePreferences_Click(); });
    BTN_UserDefaults.on(Event::Click, [this](EventArgs&) { BTN_UserDefaults_Click(); });
    BTN_CustomUnit.on(Event::Click, [this](EventArgs&) { BTN_CustomUnit_Click(); });
    // The tool numbers are what PopupMenu returns and customUnitTool acts on: 1 edits, 2 adds and
    // 3 deletes.
    ABR_Local.addTool(1, "&Edit Custom Unit...");
    ABR_Local.addTool(2, "&Add Custom Unit...");
    ABR_Local.addTool(3, "&Delete Custom Unit");
    ABR_Local.addBand("Custom Units", ddBTPopup);
    for (int id = 1; id <= 3; ++id) ABR_Local.addToolToBand("Custom Units", id);
    BTN_SetAsDefault.on(Event::Click, [this](EventArgs&) { BTN_SetAsDefault_Click(); });
    BTN_RecallPreferences.on(Event::Click, [this](EventArgs&) { RecallPreferences(1); });
    TAB_ParamPreferences.on(Event::Click, [this](EventArgs&) { tabClicked(); });
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        OPT_ElevationSpecified[i].on(Event::Click, [this, i](EventArgs&) { elevationOptionClicked(i); });
        OPT_UnitSystem[i].on(Event::Click, [this, i](EventArgs&) { unitSystemClicked(i); });
    }
    TXT_DefaultElevation.on(Event::Change, [this](EventArgs&) { setChecked(CHK_DBParam, false); });
    CMB_RoughnessType.on(Event::Click, [this](EventArgs&) { setChecked(CHK_DBParam, false); });
    CMB_DefaultElevationUnits.on(Event::Click, [this](EventArgs&) { setChecked(CHK_DBParam, false); });
    CHK_UseLastPipeData.on(Event::Click, [this](EventArgs&) { setChecked(CHK_DBParam, false); });
    // Records that a database box was clicked since the dialog was filled. Both boxes share the
    // flag, so a click on either one makes CollectPreferences load the sections of the boxes that
    // are ticked.
    CHK_DBParam.on(Event::Click, [this](EventArgs&) { databaseClicked_ = true; });
    CHK_DBUnits.on(Event::Click, [this](EventArgs&) { databaseClicked_ = true; });
    LST_UnitFamily.on(Event::Click, [this](EventArgs&) { familyClicked(); });
    LST_UnitsUsed.on(Event::Click, [this](EventArgs&) { unitClicked(); });
    BTN_SetPreferred.on(Event::Click, [this](EventArgs&) { setPreferredClicked(); });
    BTN_AddSI.on(Event::Click, [this](EventArgs&) { familyUnitsButton(0); });
    BTN_AddEnglish.on(Event::Click, [this](EventArgs&) { familyUnitsButton(1); });
    BTN_RemoveAll.on(Event::Click, [this](EventArgs&) { familyUnitsButton(2); });
    BTN_SetCustomUnits.on(Event::Click, [this](EventArgs&) { applyDefaultUnitsClicked(); });
}

ParameterPreferenceForm::~ParameterPreferenceForm() = default;

// Prepares the dialog in a fixed order: snapshots before anything can alter the model, then the
// unit controls, then the parameter controls, and the visible tab last.
void ParameterPreferenceForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    LST_UnitFamily.setTabStops({100});
    std::string product = Version::Texts().ProductName;
    // Cuts trailing spaces off the name. If it has nothing but spaces, the search gives npos,
    // adding 1 wraps to 0 and the whole text is erased.
    product.erase(product.find_last_not_of(' ') + 1);
    BTN_AppDefaults.setCaption(product + " &Default");
    // The families are edited in place while the dialog is open, so this copy is what Cancel
    // restores. The record copy below serves PreferredUnitsChanged.
    familySnapshot_ = model_.ModelUnits().UnitFamilies;
    recordSnapshot_ = model_.ParameterPrefs();
    // Must run before FillParameterControls: it fills the material list and selects its first
    // entry, and the parameter fill then looks for the default material in that list.
    FillUnitControls();
    FillParameterControls(true);
    showUnitDescription(true);
    TAB_ParamPreferences.setTab(0);
    tabClicked();
}

// Enables the folder of the current tab and disables the other. Code that changes the tab itself,
// such as Form_Load and checkUnitConfiguration, calls this right after setTab.
void ParameterPreferenceForm::tabClicked() {
    const int tab = TAB_ParamPreferences.currentTab();
    FRM_TabFolder[0].setEnabled(tab == 0);
    FRM_TabFolder[1].setEnabled(tab == 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Parameters

void ParameterPreferenceForm::FillParameterControls(bool withDatabaseSwitches) {
    ParameterPreferences& record = model_.ParameterPrefs();
    NewObjectPreferences& extra = model_.NewObjectPrefs();
    PIPEMod::FillFrictionModelCombo(CMB_RoughnessType);
    for (int i = 0; i < CMB_RoughnessType.listCount(); ++i)
        if (CMB_RoughnessType.itemData(i) == record.LossModel) CMB_RoughnessType.setListIndex(i);
    // The record keeps this switch as -1 for on and 0 for off, and CollectPreferences writes it
    // back the same way.
    setChecked(CHK_UseLastPipeData, extra.UseLastPipe == -1);
    // "None" stands for no default material. The selection then stays on the first entry set by
    // FillUnitControls, and a material missing from the list has the same result.
    if (extra.DefaultMaterial != "None") {
        const int at = CMB_DefaultMaterial.indexOf(extra.DefaultMaterial);
        if (at >= 0) CMB_DefaultMaterial.setListIndex(at);
    }
    // CollectPreferences stores -1 when no option button is set; here that value is taken as
    // Specified, the button with index 1. This writes to the record, not just to the dialog.
    if (extra.ElevationSpecified == -1) extra.ElevationSpecified = 1;
    if (extra.ElevationSpecified >= 0 && extra.ElevationSpecified <= 2) {
        OPT_ElevationSpecified[extra.ElevationSpecified].setValue(true);
        // Called directly so that the value box and unit list are enabled and filled before the
        // stored elevation is shown in them.
        elevationOptionClicked(extra.ElevationSpecified);
    }
    if (extra.ElevationSpecified == 1) defaultElevation.show(record.DefaultElevation, record.DefaultElevationUnits);
    TXT_DesignFactorPipe.setText(plainNumber(record.PipeDesign));
    TXT_DesignFactorPipeLosses.setText(plainNumber(record.PipeDesignLosses));
    TXT_DesignFactorJct.setText(plainNumber(extra.JctDesign));
    TXT_DesignFactorCompressor.setText(plainNumber(extra.CompressorDesign));
    TXT_DesignFactorHeatTransfer.setText(plainNumber(record.PipeDesignHeatTransfer));
    // Has to come last, because filling the controls above clears the tick of the parameter box;
    // here it is set again from the actual database state.
    if (withDatabaseSwitches) setupDatabaseSwitches();
}

// Sets both database boxes from the state their section reports: 0 disables the box, 1 ticks it,
// and other values leave it enabled but unticked. State and index are kept for CollectPreferences.
void ParameterPreferenceForm::setupDatabaseSwitches() {
    // Ties a box to its section number and to the form's members. The references matter: assigning
    // to state and index in the loop writes the members themselves.
    struct Switch {
        CheckBox& box;
        int16_t section;
        const char* caption;
        int16_t& state;
        int16_t& index;
    };
    Switch switches[] = {{CHK_DBParam, 7, "Database Parameters: ", dbParamState_, dbParamIndex_},
                         {CHK_DBUnits, 8, "Database Units: ", dbUnitState_, dbUnitIndex_}};
    for (Switch& s : switches) {
        std::string description;
        // Reset first, so that with no surroundings linked both switches end up disabled with no
        // index.
        s.index = -1;
        s.state = 0;
        if (ParameterPreferenceSurroundings* around = surroundings())
            s.state = around->PreferenceDatabase(s.section, s.index, description);
        setChecked(s.box, s.state == 1);
        s.box.setEnabled(s.state != 0);
        if (s.state != 0) {
            s.box.setCaption(s.caption + description);
            s.box.setTag(std::to_string(s.index));
        }
    }
    // Cleared after the boxes are set, so that filling them does not count as a click by the user.
    databaseClicked_ = false;
}

// Moves the dialog's choices into the model's records. OK passes true to apply the database
// switches as well; saving to a file and setting the user defaults pass false and afterwards put
// back the record values they must preserve.
void ParameterPreferenceForm::CollectPreferences(bool withDatabaseSwitches) {
    ParameterPreferenceSurroundings* around = surroundings();
    if (withDatabaseSwitches && around) {
        // Holds copies of state and index, since this pass only reads them.
        struct Switch {
            CheckBox& box;
            int16_t section;
            int16_t state;
            int16_t index;
        };
        for (const Switch& s : {Switch{CHK_DBParam, 7, dbParamState_, dbParamIndex_},
                                Switch{CHK_DBUnits, 8, dbUnitState_, dbUnitIndex_}}) {
            // A disabled box means the section reported state 0, so there is nothing to load and
            // no flag to set.
            if (!s.box.enabled()) continue;
            if (s.box.value() == vbChecked) {
                // Loads only if something changed: state 2 with a tick means the box was ticked
                // since the dialog opened, and a click may mean it was cleared and ticked again. A
                // box that was ticked from the start and never clicked keeps the values now in the
                // dialog.
                if (s.state == 2 || databaseClicked_) {
                    // The loaded values go into the records, so the controls are refilled straight
                    // away. The rest of this method reads the controls and would otherwise write
                    // the old choices back over them.
                    around->LoadDatabasePreferences(model_, s.index, s.section);
                    if (s.section == 7)
                        FillParameterControls(false);
                    else
                        FillUnitControls();
                }
                // Remembers the choice for the section: 1 for following the database and 2, below,
                // for not following it. These are the same values that setupDatabaseSwitches reads
                // as the state.
                around->SetPreferenceDatabaseFlag(s.index, s.section, 1);
            } else {
                around->SetPreferenceDatabaseFlag(s.index, s.section, 2);
            }
        }
    }
    ParameterPreferences& record = model_.ParameterPrefs();
    NewObjectPreferences& extra = model_.NewObjectPrefs();
    extra.HGLPressure = 1;
    extra.FlowRate = 1;
    const int friction = CMB_RoughnessType.listIndex();
    // Stores the model number behind the selected row, and 0 if no row is selected.
    record.LossModel = friction >= 0 ? static_cast<int16_t>(CMB_RoughnessType.itemData(friction)) : int16_t{0};
    extra.UseLastPipe = CHK_UseLastPipeData.value() == vbChecked ? int16_t{-1} : int16_t{0};
    const std::string material = CMB_DefaultMaterial.text();
    // The list shows "(Unspecified)" where the record says "None"; an empty selection is stored as
    // "None" too.
    extra.DefaultMaterial = material == "(Unspecified)" || material.empty() ? "None" : material;
    // Stays -1 if none of the three buttons is set.
    extra.ElevationSpecified = -1;
    for (int i = 0; i < 3; ++i)
        if (OPT_ElevationSpecified[i].value()) extra.ElevationSpecified = static_cast<int16_t>(i);
    // New junctions and pipe ends read the choice from the shared record, as the preferences file fills both.
    record.ElevationSpecified = extra.ElevationSpecified;
    // A value is kept only for the Specified option. The other two store 0 with the unit "None",
    // so no old elevation remains in the record.
    if (extra.ElevationSpecified == 1) {
        defaultElevation.read(record.DefaultElevation, record.DefaultElevationUnits);
        // Specified but left empty: 0 in the unit chosen, not a number without its unit.
        if (defaultElevation.empty()) record.DefaultElevationUnits = CMB_DefaultElevationUnits.text();
    } else {
        record.DefaultElevationUnits = "None";
        record.DefaultElevation = 0;
    }
    // An empty box counts as the neutral factor 1, not as 0, which would cancel the quantity it
    // scales. designFactorLeft lets an empty box through for the same reason.
    auto factor = [](const TextBox& box) { return box.text().empty() ? 1.0f : CommonNumbers::ParseSingle(box.text()); };
    record.PipeDesign = factor(TXT_DesignFactorPipe);
    record.PipeDesignLosses = factor(TXT_DesignFactorPipeLosses);
    extra.JctDesign = factor(TXT_DesignFactorJct);
    extra.CompressorDesign = factor(TXT_DesignFactorCompressor);
    record.PipeDesignHeatTransfer = factor(TXT_DesignFactorHeatTransfer);
    record.UnitSystem = chosenUnitSystem();
    for (int family = 0; family < Units::NumberOfUnitFamilies; ++family) {
        if (Units::GetFamilyStatus(family) != 1) continue;
        // Until this point a new preferred unit exists only as text in the family list; this is
        // where it reaches the record.
        record.PreferredUnits[static_cast<size_t>(family)] = GetListedPreferredUnit(family);
        // Keeps the family in step with the record, so that the preferred unit can be chosen where
        // the family's units are offered.
        model_.ModelUnits().UnitFamilies[static_cast<size_t>(family)].MakePreferredUnitAvailable(GetListedPreferredUnit(family));
    }
}

// Only option 1, Specified, opens the value box and the unit list. The method is also called
// directly when the dialog is filled, so it must not assume that a user clicked.
void ParameterPreferenceForm::elevationOptionClicked(int index) {
    setChecked(CHK_DBParam, false);
    const bool specified = index == 1;
    CommonControls::SetTextBoxEnabled(TXT_DefaultElevation, specified, true, !specified);
    CMB_DefaultElevationUnits.setEnabled(specified);
    // The helper is given the function that fills in length units, since an elevation is measured
    // in those.
    defaultElevation.offer(specified, model_.ModelUnits(), Units::FillLengthUnitsList);
}

void ParameterPreferenceForm::designFactorLeft(TextBox& box) {
    // Empty is allowed on purpose and is read as 1 by CollectPreferences, so it does not go
    // through the range check.
    if (box.text().empty()) return;
    CommonControls::ValidateNumericTextRange(box, "Design Factor", 0, 1, 0, 2);
}

// ---------------------------------------------------------------------------------------------------------------
// Units

int16_t ParameterPreferenceForm::chosenUnitSystem() {
    for (int i = 0; i < 3; ++i)
        if (OPT_UnitSystem[i].value()) return static_cast<int16_t>(i);
    return -1;
}

// Translates the selected row into a family number through the item data, because row and family
// number need not agree. Returns -1 if no valid row is selected.
int ParameterPreferenceForm::currentFamily() const {
    const int at = LST_UnitFamily.listIndex();
    return at >= 0 && at < LST_UnitFamily.listCount() ? static_cast<int>(LST_UnitFamily.itemData(at)) : -1;
}

void ParameterPreferenceForm::selectFamily(int family) {
    for (int i = 0; i < LST_UnitFamily.listCount(); ++i)
        if (LST_UnitFamily.itemData(i) == family) LST_UnitFamily.setListIndex(i);
    // Called directly so that the unit list is refilled for the family whether or not setting the
    // row raises a click.
    familyClicked();
}

// Refills the unit page from the record and the families. It also rebuilds the material list and
// sets it to the first entry, so a caller that wants the stored material shown must call
// FillParameterControls afterwards.
void ParameterPreferenceForm::FillUnitControls() {
    const int16_t system = model_.ParameterPrefs().UnitSystem;
    if (system >= 0 && system <= 2) {
        OPT_UnitSystem[system].setValue(true);
        // Choosing SI defaults only has a meaning when both systems are in use, which is option 0.
        CHK_ApplySI.setEnabled(system == 0);
    }
    Units::FillUnitFamilyList(model_.ModelUnits(), LST_UnitFamily, true);
    PIPEMod::FillPipeMaterialCombo(CMB_DefaultMaterial, true, 0);
    CMB_DefaultMaterial.setListIndex(0);
}

// Reads the preferred unit out of the family list, which is where the dialog holds it until it is
// collected. A row is the family name, a tab and the unit, so "Length", a tab and "feet" gives
// "feet". The result is empty if the family has no row, the row has no tab, or the unit is not in
// the family.
std::string ParameterPreferenceForm::GetListedPreferredUnit(int family) const {
    for (int i = 0; i < LST_UnitFamily.listCount(); ++i) {
        if (LST_UnitFamily.itemData(i) != family) continue;
        const std::string& text = LST_UnitFamily.list(i);
        const size_t tab = text.find('\t');
        if (tab == std::string::npos) return {};
        const std::string unit = text.substr(tab + 1);
        return Units::IsUnitInFamily(model_.ModelUnits(), family, unit) ? unit : std::string();
    }
    return {};
}

// Shows the default units of the chosen system in the family list without changing the record for
// good. The new units count only once CollectPreferences reads them back from the list.
void ParameterPreferenceForm::ShowDefaultPreferredUnits() {
    int16_t system = chosenUnitSystem();
    // With both systems in use, the tick decides whose defaults are shown: system 0 with the tick
    // is looked up as 2, SI, and without it stays 0.
    if (system == 0 && CHK_ApplySI.value() == vbChecked) system = 2;
    ParameterPreferences& record = model_.ParameterPrefs();
    // The list is filled from the record, so the defaults are placed there for the length of the
    // fill and the kept units are put back right after it.
    const auto kept = record.PreferredUnits;
    for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
        record.PreferredUnits[static_cast<size_t>(family)] = Units::GetDefaultUnit(family, system);
    Units::FillUnitFamilyList(model_.ModelUnits(), LST_UnitFamily, true);
    record.PreferredUnits = kept;
}

void ParameterPreferenceForm::showUnitDescription(bool blank) {
    // While the form is loading the selection is not yet meaningful, so the description is left
    // untouched.
    if (LoadingForm) return;
    const int family = currentFamily();
    const int at = LST_UnitsUsed.listIndex();
    if (blank || family < 0 || at < 0 || at >= LST_UnitsUsed.listCount()) {
        LBL_UnitDescription.setCaption("");
        return;
    }
    const CUnitFamily* unitFamily = Units::familyOf(model_.ModelUnits(), family);
    // Both lookups can come back null; the caption is then emptied instead of reading from a
    // missing unit.
    const CUnitType* unit = unitFamily ? unitFamily->UnitType(LST_UnitsUsed.itemData(at)) : nullptr;
    LBL_UnitDescription.setCaption(unit ? unit->Description : std::string());
    LBL_UnitDescription.setForeColor(0xFF0000);
}

// Compares the record with its copy from Form_Load. Choices sit in the list until they are
// collected, so the answer is meaningful only after CollectPreferences has run.
bool ParameterPreferenceForm::PreferredUnitsChanged() const {
    return model_.ParameterPrefs().PreferredUnits != recordSnapshot_.PreferredUnits;
}

void ParameterPreferenceForm::familyClicked() {
    const int family = currentFamily();
    if (family < 0) {
        // Without a family there are no units to offer, and leaving the old ones would let them be
        // taken for another family's.
        LST_UnitsUsed.Clear();
        return;
    }
    // Hiding the list does more than avoid flicker: unitClicked ignores clicks while the list is
    // not visible, so selecting rows during the refill cannot show or hide units in the model.
    LST_UnitsUsed.setVisible(false);
    Units::FillUnitsUsedList(model_.ModelUnits(), LoadingForm, LST_UnitsUsed, family);
    LST_UnitsUsed.setVisible(true);
    showUnitDescription(false);
    BTN_CustomUnit.setEnabled(family == kMonetaryFamily);
}

// Carries a toggled row into the model's family at once. Nothing waits for OK here; Cancel undoes
// it from the snapshot.
void ParameterPreferenceForm::unitClicked() {
    if (LoadingForm) return;
    setChecked(CHK_DBUnits, false);
    const int family = currentFamily();
    const int at = LST_UnitsUsed.listIndex();
    if (family >= 0 && at >= 0 && at < LST_UnitsUsed.listCount() && LST_UnitsUsed.visible()) {
        // The item data is the unit's position within its family, which is what the show and hide
        // calls expect, not the row in the list.
        const int position = LST_UnitsUsed.itemData(at);
        if (LST_UnitsUsed.selected(at))
            Units::ShowUnitType(model_.ModelUnits(), family, position);
        else
            Units::HideUnitType(model_.ModelUnits(), family, position);
        BTN_SetPreferred.setEnabled(true);
    }
    showUnitDescription(false);
}

// Rewrites the selected family's row with the chosen unit and nothing else. It does not switch the
// unit on, so checkUnitConfiguration later refuses a preferred unit that is hidden.
void ParameterPreferenceForm::setPreferredClicked() {
    setChecked(CHK_DBUnits, false);
    const int family = currentFamily();
    if (family < 0) return;
    const int at = LST_UnitsUsed.listIndex();
    if (at < 0 || at >= LST_UnitsUsed.listCount()) {
        platform::Beep();
        platform::MsgBox(
            "Please choose one of the units in the \"Units to be Used\" list (on the right) to set as the preferred unit.",
            platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    // currentFamily has already proved that a valid row is selected, so its index can be used
    // here. The text must keep the name, tab, unit form that GetListedPreferredUnit takes apart.
    LST_UnitFamily.setList(LST_UnitFamily.listIndex(), Units::GetUnitFamilyName(family) + "\t" + LST_UnitsUsed.list(at));
}

// Serves three buttons: 0 shows the SI units, 1 shows the English units and 2 hides all units of
// the family. The family changes at once and the list is then refilled to match.
void ParameterPreferenceForm::familyUnitsButton(int which) {
    setChecked(CHK_DBUnits, false);
    const int family = currentFamily();
    if (family < 0) return;
    if (which == 0) Units::ShowSIUnits(model_.ModelUnits(), family);
    if (which == 1) Units::ShowEnglishUnits(model_.ModelUnits(), family);
    // This can leave the family with no unit at all, which is permitted while editing and caught
    // on OK.
    if (which == 2) Units::HideAllUnitsOfFamily(model_.ModelUnits(), family);
    familyClicked();
}

void ParameterPreferenceForm::unitSystemClicked(int index) {
    setChecked(CHK_DBUnits, false);
    CHK_ApplySI.setEnabled(index == 0);
}

void ParameterPreferenceForm::applyDefaultUnitsClicked() {
    setChecked(CHK_DBUnits, false);
    const int16_t system = chosenUnitSystem();
    // Remembered before the family list is rebuilt below, so that the same family can be selected
    // again afterwards.
    const int selected = currentFamily();
    for (int family = 0; family < Units::NumberOfUnitFamilies && system >= 0; ++family) {
        // A single system starts from an empty family; for both systems nothing is hidden first.
        // System 1, for example, hides all units, shows the English ones and skips SI, while
        // system 0 skips the hiding and shows both.
        if (system != 0) Units::HideAllUnitsOfFamily(model_.ModelUnits(), family);
        if (system != 2) Units::ShowEnglishUnits(model_.ModelUnits(), family);
        if (system != 1) Units::ShowSIUnits(model_.ModelUnits(), family);
    }
    ShowDefaultPreferredUnits();
    if (selected >= 0) selectFamily(selected);
}

// Tests two rules before OK may go on: each family needs at least one shown unit, and each family
// with status 1 needs a preferred unit that exists and is shown. It stops at the first family that
// fails.
bool ParameterPreferenceForm::checkUnitConfiguration() {
    // Reports the problem and takes the user to it by opening the unit page and selecting the
    // family. It returns false so that callers can return its result directly.
    auto stop = [this](int family, const std::string& message) {
        platform::Beep();
        platform::MsgBox(message, platform::vbExclamation, Version::Texts().AppTitle);
        TAB_ParamPreferences.setTab(1);
        tabClicked();
        selectFamily(family);
        return false;
    };
    const int empty = Units::FindFamilyWithNoShownUnit(model_.ModelUnits(), -1);
    // Family numbers start at 0, so 0 is a real finding and only a negative result means that no
    // family is empty.
    if (empty >= 0)
        return stop(empty, "There must be at least one unit selected for:\r\n" + Units::GetUnitFamilyName(empty));
    for (int family = 0; family < Units::NumberOfUnitFamilies; ++family) {
        if (Units::GetFamilyStatus(family) != 1) continue;
        const std::string unit = GetListedPreferredUnit(family);
        // A missing or placeholder unit gets position -1 and so fails the test below in the same
        // way as a unit the family does not know.
        const int16_t position = definedUnit(unit) ? Units::GetUnitIndexInFamily(model_.ModelUnits(), family, unit) : int16_t{-1};
        if (position > 0 && Units::GetUnitTypeStatus(model_.ModelUnits(), family, position) == UnitShown) continue;
        return stop(family, "The preferred unit for " + Units::GetUnitFamilyName(family) +
                                " is not currently available.\r\nPlease choose another preferred unit.");
    }
    return true;
}

// Writes the preferred units into the output tables for the families the user picks. It reads them
// from the record, so CollectPreferences must have run before. Returns false, with nothing
// changed, if the chooser is cancelled.
bool ParameterPreferenceForm::ApplyPreferredUnitsToOutput() {
    auto chooser = std::make_unique<ApplyUnitsForm>();
    chooser->Load();
    chooser->LoadPreferredUnits();
    chooser->Show(vbModal, this);
    if (CommonControls::UnloadIfCancelled(chooser)) return false;
    std::vector<int32_t> families;
    // The selection has to be copied out while the chooser still exists; it is unloaded at the end
    // of this method.
    for (int i = 0; i < chooser->LST_Units.listCount(); ++i)
        if (chooser->LST_Units.selected(i)) families.push_back(chooser->LST_Units.itemData(i));
    auto picked = [&](int16_t family) { return std::find(families.begin(), families.end(), family) != families.end(); };
    for (OutputParamCatalogue* table :
         {&model_.Files().PipeOutputParams, &model_.Files().PipeTransientOutputParams, &model_.Files().JctOutputParams, &model_.Files().JctTransientOutputParams,
          &model_.Files().PipeSectionOutputParams, &model_.Files().CompressorOutputParams, &model_.Files().CompressorTransientOutputParams, &model_.Files().ValveOutputParams,
          &model_.Files().ValveTransientOutputParams, &model_.Files().HeatExchOutputParams, &model_.Files().HeatExchTransientOutputParams, &model_.Files().TankOutputParams,
          &model_.Files().TankTransientOutputParams, &model_.Files().OptPipeOutputParams, &model_.Files().CostReportOutputParams, &model_.Files().PipeHeatTransferOutputParams}) {
        // Every parameter the table offers, shown or not: a table without a column list of its own shows its
        // built-in columns, whose display order stays 0, and those must take the units too.
        for (COutputParam& p : table->Params)
            if (p.UsesUnits && p.DisplayOrder >= 0 && picked(p.UnitType))
                p.Units = model_.ParameterPrefs().PreferredUnits[static_cast<size_t>(p.UnitType)];
    }
    model_.Files().OutputControl.TimeFormat = model_.ParameterPrefs().PreferredUnits[kTimeFamily];
    CommonControls::UnloadFormSafe(chooser);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// OK, Cancel

void ParameterPreferenceForm::BTN_OK_Click() {
    if (!checkUnitConfiguration()) return;
    const std::string report = FindUnlistedModelUnits();
    if (!report.empty()) {
        platform::Beep();
        platform::MsgBox("The following components had units which were not in your Unit Configuration.\r\n"
                         "The units found were added to your configuration.\r\n" +
                             report,
                         platform::vbInformation, Version::Texts().AppTitle);
    }
    CollectPreferences(true);
    ParameterPreferenceSurroundings* around = surroundings();
    // A chain in which each step runs only if the one before it succeeded. Answering no, or
    // cancelling the chooser, skips the output question, and a rebuild is offered only if output
    // exists.
    if (PreferredUnitsChanged() &&
        platform::MsgBox("Do you want Output Control parameters to use the preferred units?",
                         platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes &&
        ApplyPreferredUnitsToOutput() && around && around->OutputExists(model_) &&
        platform::MsgBox("Do you want to update the current output to use new Output Control parameters?",
                         platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes)
        around->RebuildOutput();
    // Accepts the edited families: with an empty snapshot, a later restoreFamilies has nothing to
    // put back.
    familySnapshot_.clear();
    if (around) around->MarkModelChanged(model_);
    unload();
}

// Puts the unit families back to their state at load. The snapshot is emptied afterwards, so
// calling this again changes nothing.
void ParameterPreferenceForm::restoreFamilies() {
    std::vector<CUnitFamily>& families = model_.ModelUnits().UnitFamilies;
    // Copying goes index by index, so both lists must have the same length. An emptied snapshot is
    // also turned away here.
    if (familySnapshot_.size() != families.size()) return;
    // Copies into the existing family objects instead of replacing the list, so references to them
    // stay valid.
    for (size_t family = 0; family < familySnapshot_.size(); ++family) families[family].CopyMeFrom(familySnapshot_[family]);
    familySnapshot_.clear();
}

void ParameterPreferenceForm::BTN_Cancel_Click() {
    restoreFamilies();
    unload();
}

void ParameterPreferenceForm::Form_QueryUnload(EventArgs& args) {
    (void)args;
    // Set when OK or Cancel has already closed the form, so this handler acts only when the window
    // is closed in another way.
    if (unloaded_) return;
    // The close box is Cancel.
    restoreFamilies();
    unloaded_ = true;
}

void ParameterPreferenceForm::unload() {
    // Must be set before Unload, so that Form_QueryUnload sees a deliberate close and does not
    // treat it as a cancel.
    unloaded_ = true;
    Unload();
}

// The program's own defaults into the dialog; the record stays as it is until OK.
void ParameterPreferenceForm::BTN_AppDefaults_Click() {
    setChecked(CHK_DBParam, false);
    setChecked(CHK_DBUnits, false);
    for (int i = 0; i < CMB_RoughnessType.listCount(); ++i)
        if (CMB_RoughnessType.itemData(i) == 0) CMB_RoughnessType.setListIndex(i);
    setChecked(CHK_UseLastPipeData, true);
    OPT_ElevationSpecified[2].setValue(true);
    elevationOptionClicked(2);
    OPT_UnitSystem[0].setValue(true);
    unitSystemClicked(0);
    // Rebuilds the families in the model itself, not just in the dialog. The snapshot from
    // Form_Load lets Cancel take this back.
    Units::BuildUnitFamilies(model_.ModelUnits());
    // The rows belong to the families before the rebuild, so they are removed.
    LST_UnitsUsed.Clear();
    // Reads the chosen unit system from the buttons, so option 0 has to be set before this call.
    ShowDefaultPreferredUnits();
    for (TextBox* box : {&TXT_DesignFactorPipe, &TXT_DesignFactorPipeLosses, &TXT_DesignFactorJct,
                         &TXT_DesignFactorCompressor, &TXT_DesignFactorHeatTransfer})
        box->setText("1");
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

void ParameterPreferenceForm::BTN_SavePreferences_Click() {
    CMDialog.Flags = 2070;
    CMDialog.DialogTitle = "Save Parameter Preferences As";
    CMDialog.Filter = "Data (*.dat)|*.dat";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = "dat";
    CMDialog.FileName = "*.dat";
    CMDialog.HelpContext = 575;
    if (!CMDialog.ShowSave()) return;
    // Full copies of both records. The file is written from the model, so the dialog's choices are
    // collected into it for the write and these copies are put back afterwards; saving to a file
    // must not act like OK.
    const ParameterPreferences record = model_.ParameterPrefs();
    const NewObjectPreferences extra = model_.NewObjectPrefs();
    // False leaves the database switches alone, so no database values are loaded in place of what
    // the dialog shows.
    CollectPreferences(false);
    const bool written = CommonFiles::RewriteFile(CMDialog.FileName, [this](std::ostream& file) {
        DIALOG::ModelFileSections* sectionsOwner = Link<DIALOG::ModelFileSections>::get();
        file << Version::Texts().AppTitleWithVersion << " Parameter and Unit Preferences\r\n";
        file << "[PARAMETER PREFERENCES]\r\n";
        if (sectionsOwner) sectionsOwner->WriteParameterPreferences(model_, file);
        file << " \r\n[UNIT PREFERENCES]\r\n";
        if (sectionsOwner) sectionsOwner->WriteUnitSystemLines(model_, file);
        Units::WriteUnitPreferences(model_.ModelUnits(), file);
        // Returns the state of the stream, so a failed write is reported as well as a failed open.
        return static_cast<bool>(file);
    });
    if (!written) {
        platform::Beep();
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      Cannot open " + CMDialog.FileName,
                         platform::vbExclamation, Version::Texts().AppTitle);
    }
    // Runs whether or not the write succeeded, so a failure also leaves the records as they were.
    model_.ParameterPrefs() = record;
    model_.NewObjectPrefs() = extra;
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

// Loads a preferences file into the dialog. The readers fill the model's records, the controls are
// filled from those, and the records then get their old values back, so the recalled parameters
// count only after OK. Any source other than 1 does nothing.
void ParameterPreferenceForm::RecallPreferences(int source) {
    if (source != 1) return;
    CMDialog.Flags = 2070;
    CMDialog.DialogTitle = "Recall Parameter Preferences";
    CMDialog.Filter = "Data (*.dat)|*.dat|All (*.*)|*.*";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = "dat";
    CMDialog.FileName = "*.dat";
    CMDialog.HelpContext = 575;
    if (!CMDialog.ShowOpen()) return;
    std::ifstream file = platform::openRegularFile(CMDialog.FileName);
    if (!file) return;
    const ParameterPreferences record = model_.ParameterPrefs();
    const NewObjectPreferences extra = model_.NewObjectPrefs();
    DIALOG::ModelFileSections* sectionsOwner = Link<DIALOG::ModelFileSections>::get();
    int16_t status = READMOD::kSectionNotFound;
    READMOD::FindFileSection(file, "[PARAMETER PREFERENCES]", status);
    // Without the parameter section the file is refused before anything in the model has been
    // changed.
    if (status != READMOD::kSectionFound) {
        platform::Beep();
        platform::MsgBox("The specified file does not contain Parameter Preferences", platform::vbExclamation,
                         Version::Texts().AppTitle);
        return;
    }
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[PARAMETER PREFERENCES]", count);
    if (sectionsOwner) sectionsOwner->ReadParameterPreferences(model_);
    // Reading can leave the end-of-file or fail flag set, and a stream in that state refuses
    // further reads, so the flags are cleared before the next search and again before the load.
    file.clear();
    READMOD::FindFileSection(file, "[UNIT PREFERENCES]", status);
    // The unit section is optional: without it the families stay as they are and only the
    // parameters are taken over.
    if (status == READMOD::kSectionFound) {
        file.clear();
        READMOD::LoadFileSection(file, "[UNIT PREFERENCES]", count);
        std::string message;
        Units::ReadUnitPreferences(model_.ModelUnits(), message);
        if (sectionsOwner) sectionsOwner->ReadUnitSystemLines(model_);
    }
    // The recalled values replace those of the database; a remaining tick could load the database
    // values over them on OK.
    setChecked(CHK_DBParam, false);
    setChecked(CHK_DBUnits, false);
    LST_UnitsUsed.Clear();
    // Unit controls first, since the parameter fill selects the default material in the list
    // rebuilt here.
    FillUnitControls();
    FillParameterControls(false);
    // Only now may the records go back, because both fills above read the recalled values from
    // them.
    model_.ParameterPrefs() = record;
    model_.NewObjectPrefs() = extra;
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

// The user defaults fill the dialog; of the record only the unit system and preferred units stay as they were.
void ParameterPreferenceForm::BTN_UserDefaults_Click() {
    setChecked(CHK_DBParam, false);
    setChecked(CHK_DBUnits, false);
    ParameterPreferenceSurroundings* around = surroundings();
    if (!around) return;
    // Kept aside because reading the user defaults overwrites them; they are put back once the
    // controls have been filled from the record.
    const int16_t unitSystem = model_.ParameterPrefs().UnitSystem;
    const auto preferred = model_.ParameterPrefs().PreferredUnits;
    // Tested before reading, so that without a usable defaults file the records and the other
    // controls stay as they are.
    if (!around->CheckUserDefaultsFile()) return;
    around->ReadUserDefaultPreferences(model_);
    LST_UnitsUsed.Clear();
    FillUnitControls();
    FillParameterControls(false);
    model_.ParameterPrefs().UnitSystem = unitSystem;
    model_.ParameterPrefs().PreferredUnits = preferred;
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

// The dialog becomes the user defaults; the record keeps its own choices except the design factors, the
// last-pipe switch and the default material.
void ParameterPreferenceForm::BTN_SetAsDefault_Click() {
    if (platform::MsgBox("Setting current window parameters preferences as the default will erase all previous user "
                         "default settings. Are you sure you want to change the user defaults?",
                         platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
        return;
    ParameterPreferences& record = model_.ParameterPrefs();
    // The values to preserve are copied one by one, since the other collected values are meant to
    // stay in the record. The elevation choice is saved twice because both preference records hold
    // it.
    const int16_t lossModel = record.LossModel;
    const int16_t elevationSpecified = model_.NewObjectPrefs().ElevationSpecified;
    const int16_t recordElevationSpecified = record.ElevationSpecified;
    const float elevation = record.DefaultElevation;
    const std::string elevationUnits = record.DefaultElevationUnits;
    const int16_t unitSystem = record.UnitSystem;
    const auto preferred = record.PreferredUnits;
    const int useLast = CHK_UseLastPipeData.value();
    const int material = CMB_DefaultMaterial.listIndex();
    // The defaults are written from the model, so the dialog's choices have to be in it before the
    // call below.
    CollectPreferences(false);
    if (ParameterPreferenceSurroundings* around = surroundings()) around->WriteUserDefaultPreferences(model_);
    record.LossModel = lossModel;
    model_.NewObjectPrefs().ElevationSpecified = elevationSpecified;
    record.ElevationSpecified = recordElevationSpecified;
    record.DefaultElevation = elevation;
    record.DefaultElevationUnits = elevationUnits;
    record.UnitSystem = unitSystem;
    record.PreferredUnits = preferred;
    CHK_UseLastPipeData.setValue(useLast);
    CMB_DefaultMaterial.setListIndex(material);
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

void ParameterPreferenceForm::BTN_CustomUnit_Click() {
    // Positions are relative to the container, so the offsets of the tab control, the folder and
    // the button are added up. Adding the button's height below opens the menu under its lower
    // edge.
    const int left = TAB_ParamPreferences.left() + FRM_TabFolder[1].left() + BTN_CustomUnit.left();
    const int top = TAB_ParamPreferences.top() + FRM_TabFolder[1].top() + BTN_CustomUnit.top() + BTN_CustomUnit.height();
    const int tool = ABR_Local.PopupMenu("Custom Units", left, top);
    // Any result outside 1 to 3 means that no tool was chosen.
    if (tool >= 1 && tool <= 3) customUnitTool(tool);
}

// Carries out the menu choice for the selected family. Editing and deleting need a selected custom
// unit; adding needs only a family.
void ParameterPreferenceForm::customUnitTool(int tool) {
    auto warn = [](const std::string& text) {
        platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
    };
    const int family = currentFamily();
    if (family < 0) return warn("No unit type/family selected.");
    CUnitFamily* unitFamily = Units::familyOf(model_.ModelUnits(), family);
    const int at = LST_UnitsUsed.listIndex();
    const CUnitType* unit = nullptr;
    if (tool != 2) {
        if (at < 0 || at >= LST_UnitsUsed.listCount() || !unitFamily) return warn("No unit selected.");
        unit = unitFamily->UnitType(LST_UnitsUsed.itemData(at));
        // Built-in units are read-only: only a unit whose source is custom may be edited or
        // deleted.
        if (!unit || unit->Source != UnitCustom)
            return warn(tool == 1 ? "Cannot edit an internal, read-only unit." : "Cannot delete an internal, read-only unit.");
    }
    if (tool == 3) {
        // Copied, because unit points into the family and deleting the entry ends the life of the
        // name stored there.
        const std::string name = unit->Name;
        if (platform::MsgBox("If you delete this custom unit from the model and it is used in this or other scenarios, "
                             "error messages will be generated and the results may not be correct. Do you want to "
                             "delete '" + name + "'?",
                             platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
            return;
        unitFamily->DeleteUnitType(name);
        // Refills the list, since the row of the deleted unit would otherwise remain.
        familyClicked();
        return;
    }
    auto editor = std::make_unique<CustomUnitForm>(model_);
    editor->FamilyType = static_cast<int16_t>(family);
    // Index 0 tells the editor to create a new unit; as positions start at 1, it cannot be
    // mistaken for an existing one.
    editor->UnitIndex = tool == 1 ? static_cast<int16_t>(LST_UnitsUsed.itemData(at)) : int16_t{0};
    editor->Show(vbModal, this);
    // The editor's result has to be read before it is unloaded below. After a cancel the list is
    // still correct and is not refilled.
    if (!editor->Cancelled) familyClicked();
    CommonControls::UnloadFormSafe(editor);
}

// Also reached through F1 from the form's key handler, so both ways open the same topic.
void ParameterPreferenceForm::BTN_Help_Click() {
    if (ParameterPreferenceSurroundings* around = surroundings()) around->ShowHelpTopic(kHelpTopic);
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}
