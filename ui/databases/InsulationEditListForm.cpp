// The insulation list window.
#include "ui/databases/InsulationEditListForm.h"

#include "platform/ui/Layout.h"

#include "fluids/dialogs/FluidGraphForm.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/pipes/PipeDatabaseWriters.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"
#include "ui/databases/PropertyGraphPoints.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {
void inform(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }
std::string number(float value) { return CommonNumbers::textOfSingle(value); }
const char* const kNoneSelected = "No Insulation is currently selected.";
constexpr int kKeyF10 = 121;
const char* const kReadOnlyChange = "Data for this Insulation cannot be changed because it is in a read-only file.";
}  // namespace

// Captions, handlers and layout only; the working insulation and the lists are made in Form_Load.
InsulationEditListForm::InsulationEditListForm(const Units::UnitsModelModuleState& units)
    : Form("InsulationEditListForm", "Insulation Database"), units_(units) {
    LBL_Fluid.setCaption("&Insulation:");
    LBL_Properties.setCaption("&Properties:");
    LBL_ReadOnly.setCaption("Read Only");
    LBL_ReadOnly.setVisible(false);
    BTN_AddInsulation.setCaption("&Add New Insulation...");
    BTN_ChangeInsulationName.setCaption("Change Insulation &Name...");
    BTN_ChangeInsulationConstants.setCaption(" &Change Insulation Data...");
    BTN_DeleteInsulation.setCaption("&Delete Selected Insulation");
    FRA_Graph.setCaption("&Review Graph");
    CMB_GraphPropertyTypes.setStyle(vbComboDropdownList);
    CMB_GraphPropertyTypes.setContainer(&FRA_Graph);
    BTN_Graph.setContainer(&FRA_Graph);
    BTN_Graph.setCaption("Show &Graph...");
    BTN_Help.setCaption("&Help");
    BTN_Close.setCaption("C&lose");
    BTN_Close.setCancel(true);
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // Outside ExeMode, F10 toggles the change button, which lets a read-only insulation be edited
    // although selecting it disabled the button. BTN_ChangeInsulationConstants_Click makes the
    // same exception. The next selection sets the button from ReadOnly again.
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode == kKeyF10 && !FoundationState().ExeMode) {
            BTN_ChangeInsulationConstants.setEnabled(!BTN_ChangeInsulationConstants.enabled());
            return;
        }
        if (e.keyCode != vbKeyF1) return;
        // Marks F1 as handled, so nothing after this acts on the key.
        e.keyCode = 0;
        BTN_Help_Click();
    });
    BTN_Graph.on(Event::Click, [this](EventArgs&) { BTN_Graph_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    LST_Insulation.on(Event::Click, [this](EventArgs&) { LST_Insulation_Click(); });
    BTN_AddInsulation.on(Event::Click, [this](EventArgs&) { BTN_AddInsulation_Click(); });
    BTN_ChangeInsulationConstants.on(Event::Click, [this](EventArgs&) { BTN_ChangeInsulationConstants_Click(); });
    BTN_ChangeInsulationName.on(Event::Click, [this](EventArgs&) { BTN_ChangeInsulationName_Click(); });
    BTN_DeleteInsulation.on(Event::Click, [this](EventArgs&) { BTN_DeleteInsulation_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    // The insulations at the left, the chosen one's property lines (an equation with its units each) wide enough to
    // read whole in the middle, what can be done with it at the right.
    declareLayout(*this, column({row({column({item(LBL_Fluid), item(LST_Insulation, 3600, 3600)}),
                                      grow(column({item(LBL_Properties), grow(item(LST_Properties, 7200, 3600)),
                                                   item(LBL_ReadOnly)})),
                                      column({item(BTN_AddInsulation), item(BTN_ChangeInsulationName),
                                              item(BTN_ChangeInsulationConstants), item(BTN_DeleteInsulation),
                                              frame(FRA_Graph, {item(CMB_GraphPropertyTypes), item(BTN_Graph)})})}),
                                 buttons({&BTN_Close, &BTN_Help})}));
}

void InsulationEditListForm::Form_Load() {
    // Made first, so that working_ is never null when a handler dereferences it.
    working_ = std::make_unique<CInsulation>();
    FillGraphPropertyTypes();
    FillInsulationList();
}

void InsulationEditListForm::FillGraphPropertyTypes() {
    CMB_GraphPropertyTypes.Clear();
    for (int16_t j = 0; j <= 2; ++j) {
        // Only properties that can be a polynomial are offered. The property code is kept as item
        // data because skipping one shifts the positions: with code 1 left out, code 2 would stand
        // at position 1.
        if (!CThermalProperties::PhysicalPropertyIsPolynomial(j)) continue;
        CMB_GraphPropertyTypes.AddItem(PIPEMod::GetSolidPropertyName(j, 0));
        CMB_GraphPropertyTypes.setItemData(CMB_GraphPropertyTypes.newIndex(), j);
    }
    if (CMB_GraphPropertyTypes.listCount() > 0) CMB_GraphPropertyTypes.setListIndex(0);
}

void InsulationEditListForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, 526);
    // Takes the focus off the Help button once the help call returns.
    BTN_Close.SetFocus();
}

void InsulationEditListForm::BTN_Graph_Click() {
    // selectedPosition has already told the user when nothing is selected.
    if (selectedPosition(true) == 0) return;
    const int chosen = CMB_GraphPropertyTypes.listIndex();
    // With no entry chosen the graph shows conductivity.
    const int16_t property = static_cast<int16_t>(chosen < 0 ? ThermalProperty::Conductivity
                                                             : CMB_GraphPropertyTypes.itemData(chosen));
    FluidGraphForm graph;
    graph.Load();
    // Loads the selected insulation again, so the graph shows what the database holds and not data
    // left over in working_. The reference below has to be taken after this call, which replaces
    // the object.
    LST_Insulation_Click();
    const CInsulation& w = *working_;
    // A false result means there is nothing to show; the graph form is already loaded by then, so
    // it is unloaded instead of shown.
    if (DrawPropertyGraph(graph, w, property, w.Name, PIPEMod::GetSolidPropertyName(property, -1),
                          w.PropertyUnits(property)))
        graph.Show(vbModal, this);
    else
        graph.Unload();
}

// Rebuilds the list from the library, which counts from 1, and stores each library position as
// item data. The loop is bounded by both the count and the vector's size. Positions go stale
// whenever the library changes, so the list has to be refilled after each such change; that also
// drops the selection, which callers restore with selectByName.
void InsulationEditListForm::FillInsulationList() {
    LST_Insulation.Clear();
    for (int16_t i = 1; i <= PipesState().NumInsulations && i < static_cast<int16_t>(PipesState().Insulations.size()); ++i) {
        LST_Insulation.AddItem(PipesState().Insulations[i].Name);
        LST_Insulation.setItemData(LST_Insulation.newIndex(), i);
    }
}

// Returns the library position of the selected entry, or 0, which is never a valid position. With
// tell set, the user also gets a message, so callers just return on 0.
int16_t InsulationEditListForm::selectedPosition(bool tell) {
    const int i = LST_Insulation.listIndex();
    const int32_t position = i < 0 ? 0 : LST_Insulation.itemData(i);
    // A position beyond the present count counts as no selection, which keeps callers from
    // indexing past the library.
    if (position < 1 || position > PipesState().NumInsulations) {
        if (tell) inform(kNoneSelected);
        return 0;
    }
    return static_cast<int16_t>(position);
}

// Selects by name because positions can change when the library is read again. Case is ignored, as
// in the library's own lookup. When no entry matches, the selection and the details stay as they
// are.
void InsulationEditListForm::selectByName(const std::string& name) {
    for (int i = 0; i < LST_Insulation.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(LST_Insulation.list(i), name)) {
            LST_Insulation.setListIndex(i);
            // Called directly so that working_ and the property lines are certain to belong to the
            // entry just selected.
            LST_Insulation_Click();
            return;
        }
}

// Loads the selected insulation into working_ and lists its data. It begins with an empty object
// and an empty list, so with no selection or a failed load nothing of the previous insulation
// remains. Other handlers call it to throw away edits and return to the stored data.
void InsulationEditListForm::LST_Insulation_Click() {
    working_ = std::make_unique<CInsulation>();
    LST_Properties.Clear();
    const int i = LST_Insulation.listIndex();
    if (i < 0) return;
    int16_t err = 0;
    // Loaded by the name shown, not by library position. On an error the function returns before
    // the buttons and the read-only label are touched.
    CUSTOM::LoadInsulation(LST_Insulation.list(i), *working_, 0, err);
    if (err != 0) {
        platform::MsgBox("Could not find Insulation in database.", platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    const CInsulation& w = *working_;
    LBL_ReadOnly.setVisible(w.ReadOnly);
    // A read-only insulation can be neither deleted, changed nor renamed; the handlers check this
    // again for themselves.
    for (Control* c : std::initializer_list<Control*>{&BTN_DeleteInsulation, &BTN_ChangeInsulationConstants,
                                                      &BTN_ChangeInsulationName})
        c->setEnabled(!w.ReadOnly);
    const std::string tu = w.TemperatureUnits;
    const std::string u1 = w.PropertyUnits(ThermalProperty::Conductivity);
    auto add = [&](const std::string& line) { LST_Properties.AddItem(line); };
    add("Max Temperature= " + number(w.MaxTemp) + " (" + tu + ")");
    add("Min Temperature= " + number(w.MinTemp) + " (" + tu + ")");
    add("================================");
    add("Density:");
    // Density is a single constant, kept as coefficient 0 of a one-term polynomial, which is how
    // CopyDialogDataToInsulation stores it.
    add("Rho = " + number(w.CurveFitConstant(ThermalProperty::Density, 0)) + " (" +
        w.PropertyUnits(ThermalProperty::Density) + ")");
    add("================================");
    add("Thermal Conductivity:");
    const std::string against = "k (" + u1 + ") vs. Temperature (" + tu + ")";
    if (w.CurveFitType(ThermalProperty::Conductivity) == CurveFit::Polynomial) {
        add("Polynomial");
        add(against);
        add("k(T) = a + bT + cT^2 + dT^3 + eT^4");
        // The letters follow the index, so three constants are listed as a, b and c, matching the
        // first three terms of the formula above.
        for (int16_t j = 0; j < w.NumCurveFitConsts(ThermalProperty::Conductivity); ++j)
            add(std::string(1, static_cast<char>('a' + j)) + "= \t" +
                number(w.CurveFitConstant(ThermalProperty::Conductivity, j)));
    } else if (w.CurveFitType(ThermalProperty::Conductivity) == CurveFit::XYData) {
        add("X-Y Interpolated Data");
        add(against);
        add("Num\tX Data\tY Data");
        // Without a raw data set only the headings are shown.
        if (const auto& raw = w.RawDataSet()) {
            const int16_t column = CThermalProperties::InterpolatedColumn(ThermalProperty::Conductivity);
            // Data points count from 1, so the last index equals NumDataPoints().
            for (int16_t i = 1; i <= raw->NumDataPoints(); ++i)
                add(std::to_string(i) + "\t" + number(raw->XValue(i)) + "\t" + number(raw->YValue(i, column)));
        }
    }
}

void InsulationEditListForm::BTN_ChangeInsulationName_Click() {
    const int16_t position = selectedPosition(true);
    if (position == 0) return;
    // inform returns nothing, so returning its call just shows the message and leaves.
    if (PipesState().Insulations[position].ReadOnly) return inform(kReadOnlyChange);
    // The old name and the source database together tell RenameCustomInsulation which entry to
    // change. Both are taken now, because refilling the list clears the selection they come from.
    const std::string oldName = LST_Insulation.list(LST_Insulation.listIndex());
    const int16_t database = PipesState().Insulations[position].DBSourceNum;
    LST_Insulation_Click();
    NameForm names;
    names.Load();
    names.setCaption("Custom Insulation Name");
    names.TXT_Name.setText(oldName);
    names.Show(vbModal);
    // The text and the Cancelled flag are read before the name dialog is unloaded.
    const std::string newName = TextBasics::trimmed(names.TXT_Name.text());
    const bool cancelled = names.Cancelled;
    names.Unload();
    // An unchanged name has to end here, or the check below would find the insulation itself and
    // report its name as taken.
    if (cancelled || newName.empty() || newName == oldName) return;
    // Case is ignored when names are looked up, so a case-only change would name two entries alike.
    if (CUSTOM::FindInsulationByName(newName) != 0) {
        platform::MsgBox("That name is already being used for a Insulation.", platform::vbExclamation,
                         Version::Texts().AppTitle);
        return;
    }
    int16_t err = 0;
    CUSTOM::RenameCustomInsulation(database, oldName, newName, err);
    // On failure the list and working_ keep the old name.
    if (err != 0) return;
    working_->Name = newName;
    // Clearing the list loses the selection, so the renamed entry is found again by its new name,
    // which also loads its data afresh.
    FillInsulationList();
    selectByName(newName);
}

void InsulationEditListForm::BTN_DeleteInsulation_Click() {
    const int16_t position = selectedPosition(true);
    // With nothing selected neither branch runs; the user has been told by selectedPosition.
    if (position != 0 && PipesState().Insulations[position].ReadOnly) {
        inform("This Insulation cannot be deleted because it is in a read-only file.");
    } else if (position != 0) {
        const std::string name = LST_Insulation.list(LST_Insulation.listIndex());
        const auto answer = platform::MsgBox("Deleting Insulation '" + name +
                                                 "' will remove from the user data file all data on this "
                                                 "Insulation. Are sure you want to delete this Insulation?",
                                             platform::vbQuestion | platform::vbOKCancel, Version::Texts().AppTitle);
        if (answer != platform::vbOK) {
            BTN_Close.SetFocus();
            // Returns before the clearing at the end, so a cancelled deletion leaves the
            // properties on show.
            return;
        }
        // The source database is looked up through position, which is valid only until the
        // deletion changes the library.
        CUSTOM::DeleteCustomInsulation(PipesState().Insulations[position].DBSourceNum, name);
        // Drops the deleted insulation's data; after the refill nothing is selected, so no other
        // entry is loaded in its place.
        working_ = std::make_unique<CInsulation>();
        FillInsulationList();
    }
    LST_Properties.Clear();
}

// Copies the curve fit dialog into working_. It reads the dialog's controls, so it has to run
// before the dialog is unloaded, and only when the user did not cancel. Nothing is written to the
// database here; the caller does that next.
void InsulationEditListForm::CopyDialogDataToInsulation(CurveFitConfigurationForm& dialog) {
    CInsulation& w = *working_;
    // Line breaks become spaces before trimming, so one at the end goes too: "Foam" followed by a
    // line break is stored as "Foam".
    w.Name = TextBasics::trimmed(CommonStrings::ReplaceLineBreaksWithSpaces(dialog.TXT_Name.text()));
    w.MaxTemp = CommonNumbers::ParseSingle(dialog.TXT_MaxTemp.text());
    w.MinTemp = CommonNumbers::ParseSingle(dialog.TXT_MinTemp.text());
    w.TemperatureUnits = dialog.CMB_TemperatureUnits.text();
    // The dialog's index for the conductivity data, used alike for its existence, its number of
    // constants and the constants themselves. It is the dialog's own numbering, apart from the
    // ThermalProperty codes.
    constexpr int kConductivitySet = 1;
    const bool hasConductivity = dialog.DataExists(kConductivitySet);
    // Conductivity units are taken over only when the dialog has conductivity data. These units
    // then decide whether a curve fit type and constants are copied below.
    w.PropertyUnits(ThermalProperty::Conductivity, hasConductivity && dialog.WorkingProperties
                                                       ? dialog.WorkingProperties->PropertyUnits(ThermalProperty::Conductivity)
                                                       : "None");
    w.PropertyUnits(ThermalProperty::Density, dialog.CMB_MaterialDensityUnits.text());
    if (CommonStrings::IsStringDefined(w.PropertyUnits(ThermalProperty::Conductivity))) {
        const int i = dialog.LST_CurveFitType.listIndex();
        const int16_t type = static_cast<int16_t>(i < 0 ? CurveFit::Polynomial : dialog.LST_CurveFitType.itemData(i));
        w.CurveFitType(ThermalProperty::Conductivity, type);
        // Only a polynomial has constants to copy; interpolated data travels in the raw data set
        // below. For n = 3 the loop copies constants 0 to 2.
        if (type == CurveFit::Polynomial) {
            const int16_t n = dialog.NumConstants[kConductivitySet];
            w.NumCurveFitConsts(ThermalProperty::Conductivity, n);
            for (int16_t j = 0; j < n; ++j)
                w.CurveFitConstant(ThermalProperty::Conductivity, j, dialog.Constant(j, kConductivitySet));
        }
    }
    // Density is stored as a polynomial of one constant, whatever fit the conductivity has.
    w.CurveFitType(ThermalProperty::Density, CurveFit::Polynomial);
    w.NumCurveFitConsts(ThermalProperty::Density, 1);
    w.CurveFitConstant(ThermalProperty::Density, 0, CommonNumbers::ParseSingle(dialog.TXT_MaterialDensity.text()));
    // An insulation being edited may still hold raw data from before, so when the dialog has none
    // the old set is removed and not left beside the new fit.
    if (dialog.RawDataObj.NumDataPoints() > 0) w.CreateRawDataSet(dialog.RawDataObj);
    else w.DestroyRawDataSet();
}

void InsulationEditListForm::BTN_AddInsulation_Click() {
    // Starts from an empty insulation so that nothing of the selected one reaches the new entry.
    working_ = std::make_unique<CInsulation>();
    CurveFitConfigurationForm dialog(units_);
    dialog.ShowInsulationPropertyData(*this, *working_, 0);
    if (dialog.Cancelled) {
        dialog.Unload();
        return;
    }
    CopyDialogDataToInsulation(dialog);
    dialog.Unload();
    // When the insulation is not added, the library is not read again and the list stays as it is.
    if (!CUSTOM::AddInsulationToDatabase(*working_)) return;
    // Copied because selectByName loads the entry into a new working_, which destroys the object
    // this name belongs to.
    const std::string name = working_->Name;
    // The library is read again from the files, which can reorder it: the list is refilled from it and the new
    // entry found by name, so no entry keeps a position that now names another insulation.
    LoadInsulationLibrary();
    FillInsulationList();
    selectByName(name);
}

void InsulationEditListForm::BTN_ChangeInsulationConstants_Click() {
    const int16_t position = selectedPosition(true);
    // A developer may correct the program's own read-only insulations.
    if (position != 0 && PipesState().Insulations[position].ReadOnly && FoundationState().ExeMode) {
        inform(kReadOnlyChange);
    } else if (position != 0) {
        // The source database and the old name identify the stored entry. They are taken before
        // the dialog opens, since it can change the name in working_.
        const int16_t database = PipesState().Insulations[position].DBSourceNum;
        const std::string oldName = LST_Insulation.list(LST_Insulation.listIndex());
        // Loads the stored data again, so the dialog starts from what the database holds.
        LST_Insulation_Click();
        CurveFitConfigurationForm dialog(units_);
        dialog.ShowInsulationPropertyData(*this, *working_, -1);
        const bool changed = !dialog.Cancelled;
        if (changed) CopyDialogDataToInsulation(dialog);
        dialog.Unload();
        // The old name stays in force when the dialog is cancelled or the change is not accepted;
        // only an accepted change switches to the new one. Renaming "Foam" to "Foam B" thus
        // selects "Foam B" on success and "Foam" otherwise.
        std::string shown = oldName;
        if (changed && CUSTOM::ChangeInsulationInDatabase(database, *working_, oldName)) shown = working_->Name;
        // The dialog may rename the insulation: the list is refilled so its entry carries the name the file has.
        FillInsulationList();
        // Selecting also loads the entry again, so edits that were not accepted do not linger in
        // working_.
        selectByName(shown);
    }
    // Reached on every path, including no selection and a refused read-only entry.
    BTN_Close.SetFocus();
}
