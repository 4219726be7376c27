// Common Junction Data Edit: the entries, their checks and what they write into the template junction.
#include "ui/dialogs/edit/GlobalJctCommonForm.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/Preferences.h"
#include "ui/common/Junction.h"
#include "units/controls/UnitLists.h"
#include "platform/ui/LayoutLists.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

// Lets the user enter the data common to all junctions and writes it into entry 0 of the model's
// junction list, which serves as the template. Construction sets the captions and layout and
// connects the handlers; the Load event then fills the unit lists and default entries. OK checks
// the pressure entry, copies the entries into the template and hides the window, while Cancel and
// the close box hide it without copying. Because the window is hidden and not unloaded, its
// entries outlast a visit, and the opener learns the outcome from Cancelled once the modal Show
// returns.
GlobalJctCommonForm::GlobalJctCommonForm(Model model)
    : Form("GlobalJctCommonForm", "Common Junction Data Edit"), model_(model) {
    LBL_Elevation.setCaption("Ele&vation:");
    FRM_InitialHead.setCaption("Initial Guesses");
    OPT_InitialHead[1].setCaption("Pressu&re");
    OPT_InitialHead[0].setCaption("Hea&d (HGL)");
    LBL_InitialPressure.setCaption("Initial &Pressure:");
    LBL_InitialTemperature.setCaption("Initial &Temperature:");
    FRM_Display.setCaption("Display On Workspace");
    CHK_DisplayNumber.setCaption("Junction Num&ber");
    CHK_DisplayName.setCaption("J&unction Name");
    FRM_Icon.setCaption("Workspace Icon");
    CHK_DefaultIconSize.setCaption("Use &Workspace Default for Size");
    LBL_IconSize.setCaption("Custom Icon Si&ze:");
    FRM_Design.setCaption("Design Factor");
    LBL_JunctionFrictionLoss.setCaption("Junction &Friction Loss:");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    for (ComboBox* combo : {&CMB_ElevationUnits, &CMB_InitialPressureUnits, &CMB_InitialTemperatureUnits, &CMB_IconSize})
        combo->setStyle(vbComboDropdownList);
    // Each group's controls inside its frame, under its caption.
    declareLayout(*this,
                  column({field(LBL_Elevation, TXT_Elevation, &CMB_ElevationUnits),
                          frame(FRM_InitialHead, {row(each(OPT_InitialHead)),
                                                  field(LBL_InitialPressure, TXT_InitialPressure, &CMB_InitialPressureUnits),
                                                  field(LBL_InitialTemperature, TXT_InitialTemperature,
                                                        &CMB_InitialTemperatureUnits)}),
                          row({frame(FRM_Display, {item(CHK_DisplayNumber), item(CHK_DisplayName)}),
                               frame(FRM_Icon, {item(CHK_DefaultIconSize), field(LBL_IconSize, CMB_IconSize)})}),
                          frame(FRM_Design, {field(LBL_JunctionFrictionLoss, TXT_DesignFactorJct)}),
                          buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) {
        // The close box acts as Cancel; the window stays loaded for the next visit.
        if (e.mode != vbFormControlMenu) return;
        // Cancelled is set before Hide because the opener reads it as soon as the modal Show
        // returns.
        Cancelled = true;
        e.cancel = true;
        Hide();
    });
    OPT_InitialHead.on(Event::Click, [this](EventArgs& e) { OPT_InitialHead_Click(e.index); });
    CHK_DefaultIconSize.on(Event::Click, [this](EventArgs&) { CHK_DefaultIconSize_Click(); });
    TXT_InitialPressure.on(Event::LostFocus, [this](EventArgs&) {
        bool failed = false;
        Junction::ValidateInitialPressureText(*this, failed);
        if (failed) valid_ = false;
    });
    TXT_InitialTemperature.on(Event::LostFocus, [this](EventArgs&) {
        bool failed = false;
        Junction::ValidateInitialTemperatureText(*this, failed);
        if (failed) valid_ = false;
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
}

// Runs on Load, not on each Show, so these defaults appear on the first visit only; later visits
// find the entries as they were left.
void GlobalJctCommonForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    TXT_Elevation.setText("");
    Units::FillLengthUnitsList(model_.ModelUnits(), CMB_ElevationUnits);
    TXT_InitialPressure.setText("");
    OPT_InitialHead[1].setValue(true);
    // Called directly so that the units list and the unit family match the pressure option from
    // the start. Running it twice does no harm, as the handler clears the list first.
    OPT_InitialHead_Click(1);
    TXT_InitialTemperature.setText("");
    TXT_InitialTemperature.setEnabled(true);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_InitialTemperatureUnits);
    CHK_DisplayNumber.setValue(vbChecked);
    CHK_DisplayName.setValue(vbUnchecked);
    CMB_IconSize.Clear();
    // The order matters: CollectCommonData stores the position in this list, not the percentage,
    // so reordering the sizes changes what a stored number means.
    for (const char* size : {"100%", "75%", "50%", "25%"}) CMB_IconSize.AddItem(size);
    CHK_DefaultIconSize.setValue(vbChecked);
    // Matches the ticked box above: a custom size can be picked only while the workspace default
    // is off.
    LBL_IconSize.setEnabled(false);
    CMB_IconSize.setEnabled(false);
    TXT_DesignFactorJct.setText("1");
}

// One text box and one units list serve both kinds of guess. The unit family of InitialPressure
// and the listed units must change together, or the entry would be read in the wrong kind of unit:
// index 1 gives pressure units, index 0 gives length units for a head.
void GlobalJctCommonForm::OPT_InitialHead_Click(int index) {
    CMB_InitialPressureUnits.Clear();
    InitialPressure.setFamily(index == 1 ? Units::PressureUnits : Units::LengthUnits);
    if (index == 1) Units::FillPressureUnitsList(model_.ModelUnits(), CMB_InitialPressureUnits);
    else Units::FillLengthUnitsList(model_.ModelUnits(), CMB_InitialPressureUnits);
}

// Each time the box is unticked the list starts again from the workspace's own percentage, so an
// earlier custom choice is not kept. Ticking it only disables the list; its selection stays but is
// ignored when the entries are collected.
void GlobalJctCommonForm::CHK_DefaultIconSize_Click() {
    const bool custom = CHK_DefaultIconSize.value() == vbUnchecked;
    LBL_IconSize.setEnabled(custom);
    CMB_IconSize.setEnabled(custom);
    if (custom) CMB_IconSize.setListIndex(Junction::IconSizePercentToIndex(model_.WorkspacePrefs().IconSizePercent));
}

// A failed pressure check returns early, leaving the window open and the template untouched.
void GlobalJctCommonForm::BTN_OK_Click() {
    valid_ = true;
    bool failed = false;
    Junction::ValidateInitialPressureText(*this, failed);
    if (failed) valid_ = false;
    if (!valid_) return;
    Cancelled = false;
    JunctionsModelModuleState& junctions = model_.JunctionList();
    // The opener places a new junction in entry 0 before showing this window. The copy comes
    // before Hide, so the template is already filled when the opener continues.
    if (junctions.Junctions.size() > 0 && junctions.Junctions[0]) CollectCommonData(*junctions.Junctions[0]);
    Hide();
}

// Elevation and its unit go through the target's setter methods and are therefore read into locals
// first; pressure and temperature are read straight into the target's fields.
void GlobalJctCommonForm::CollectCommonData(CJctCommon& target) {
    float elevation = 0;
    std::string unit;
    Elevation.read(elevation, unit);
    target.ElevationUnits(unit);
    target.Elevation(elevation);
    // The stored number equals the option's index: 1 for a pressure, 0 for a head.
    target.InitialPressureType = OPT_InitialHead[1].value() ? int16_t{1} : int16_t{0};
    // The unit strings start as copies of the target's own, so a read that leaves its unit
    // argument alone keeps the unit already there.
    std::string pressureUnits = target.InitialPressureUnits, temperatureUnits = target.InitialTemperatureUnits;
    InitialPressure.read(target.InitialPressure, pressureUnits);
    InitialTemperature.read(target.InitialTemperature, temperatureUnits);
    target.InitialPressureUnits = pressureUnits;
    target.InitialTemperatureUnits = temperatureUnits;
    // Two flags in one number: 1 for the junction number, 2 for the name. Both ticked give 3,
    // neither gives 0, and the window's defaults give 1.
    target.ShowNameNum = static_cast<int16_t>((CHK_DisplayNumber.value() == vbChecked ? 1 : 0) +
                                              (CHK_DisplayName.value() == vbChecked ? 2 : 0));
    // -1 stands for the workspace default size. Otherwise the list position is stored, so "50%" is
    // written as 2.
    target.ImageSize(CHK_DefaultIconSize.value() == vbChecked ? -1.0f : static_cast<float>(CMB_IconSize.listIndex()));
    // A box holding only blanks counts as empty and gives 1, a neutral factor, instead of going to
    // the number parser.
    target.DesignFactor = TextBasics::trimmed(TXT_DesignFactorJct.text()).empty()
                              ? 1.0f
                              : static_cast<float>(CommonNumbers::ParseDouble(TXT_DesignFactorJct.text()));
}
