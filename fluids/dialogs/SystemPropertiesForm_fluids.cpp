// Fluid selection of the System Properties dialog: the property source, the available list, the model
// fluid tree with its aliases, adding and removing fluids, mixtures, and writing the choice into the record.
#include "fluids/dialogs/SystemPropertiesForm.h"

#include "fluids/FluidCatalogue.h"
#include "fluids/dialogs/CreateMixtureForm.h"
#include "fluids/dialogs/NameForm.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/CommonStrings.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "fluids/FluidsState.h"

using namespace platform::ui;

namespace {

// The tree node's text and the key of its alias entry. ApplyFluidChoice takes the fluid name from
// the node, so this text also ends up in the record.
constexpr const char* kSteamName = "ASME '97 Steam";

bool defined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

// A fluid that copies another through its data line, so that a shared fluid is never changed in place.
std::shared_ptr<CFluid> copyOf(const std::shared_ptr<CFluid>& fluid) {
    auto copy = std::make_shared<CFluid>();
    // A null source gives a default fluid and not a null pointer, so callers can write to the
    // result without a check.
    if (fluid) copy->CopyMeFromFluidData(*fluid);
    return copy;
}

// The suffix is more than decoration: TVW_ProjectFluids_NodeClick looks for "(mixture)" to switch
// the alias box off, and the bare name is recovered with StripParenthesized.
std::string mixtureNodeText(const std::string& name) { return name + " (mixture)"; }

std::string componentNodeText(const std::string& name, float fraction) {
    // A fraction of 0.25 is shown as 25 percent. The text is for display; the fraction itself is
    // kept in the node's tag, from which ApplyChemicalFluids reads it.
    return name + " (" + CommonNumbers::textOfSingle(100.0f * fraction) + "%)";
}

}  // namespace

// Values used in this dialog: 1 is the user's fluid database, 2 the chemical library and 4 the
// steam tables. ApplyFluidChoice stores 1 or 4 in the record as they stand.
int SystemPropertiesForm::selectedSource() { return CommonControls::GetSelectedOptionIndex(OPT_Database, -1); }

int SystemPropertiesForm::SelectedFractionBasis() {
    return CommonControls::GetSelectedOptionIndex(OPT_MixtureFraction, -1);
}

// --- alias table ---

void SystemPropertiesForm::AddNewAlias(const std::string& name) {
    // The two vectors run in parallel, so they must grow and shrink together. A new name starts as
    // its own alias. Duplicates are not refused, for example for a fluid that is both pure and a
    // component; lookups then use the first entry.
    aliasNames_.push_back(name);
    aliases_.push_back(name);
}

std::string SystemPropertiesForm::GetAlias(const std::string& name) const {
    for (size_t i = 0; i < aliasNames_.size(); ++i)
        if (TextBasics::equalsIgnoringCase(aliasNames_[i], name)) return aliases_[i];
    // A name without an entry stands for itself, so callers can store the result without testing
    // it.
    return name;
}

void SystemPropertiesForm::SetAlias(const std::string& text, const std::string& alias) {
    // Fluids of the user's database carry no alias of their own. The source option must therefore
    // be right before aliases are restored from a record, or they are dropped here.
    if (OPT_Database[1].value()) return;
    // Lets callers pass a component's node text, with its percentage, as well as the bare name.
    const std::string name = CommonStrings::StripParenthesized(text);
    for (size_t i = 0; i < aliasNames_.size(); ++i) {
        if (!TextBasics::equalsIgnoringCase(aliasNames_[i], name)) continue;
        // An empty alias keeps the previous one, so emptying the box while typing never leaves a
        // fluid with a blank alias. An unknown name is ignored; entries are made by AddNewAlias
        // alone.
        if (!alias.empty()) aliases_[i] = alias;
        return;
    }
}

void SystemPropertiesForm::RemoveAlias(const std::string& name) {
    for (size_t i = 0; i < aliasNames_.size(); ++i) {
        if (!TextBasics::equalsIgnoringCase(aliasNames_[i], name)) continue;
        // The last entry fills the gap and the end is dropped, in both vectors alike. This changes
        // the order of the table, which is harmless for entries found by name.
        aliasNames_[i] = aliasNames_.back();
        aliases_[i] = aliases_.back();
        aliasNames_.pop_back();
        aliases_.pop_back();
        return;
    }
}

// --- source option and the lists ---

void SystemPropertiesForm::setModelControlsVisible(bool visible) {
    for (Control* c : std::initializer_list<Control*>{&LBL_EqnofState, &CMB_EquationOfState, &LBL_EnthalpyModel,
                                                      &CMB_EnthalpyModel, &LBL_Z, &TXT_Z})
        c->setVisible(visible);
}

void SystemPropertiesForm::setAliasControlsVisible(bool visible) {
    LBL_Alias.setVisible(visible);
    TXT_Alias.setVisible(visible);
    BTN_ResetAlias.setVisible(visible);
}

void SystemPropertiesForm::setAccuracyFramesEnabled(bool enabled) {
    for (Frame* frame : {&FRM_PropertyAccuracy, &FRM_SonicAccuracy, &FRM_MixFractionBasis})
        CommonControls::SetFrameControlsEnabled(*this, *frame, enabled, false, false);
}

// Sets the buttons and lists to a common state, then adapts them to the source. Any index other
// than 1, 2 or 4 stops at that common state with an empty tree.
void SystemPropertiesForm::OPT_Database_Click(int index) {
    BTN_Add.setEnabled(true);
    for (CommandButton* b : {&BTN_Remove, &BTN_EditMixture, &BTN_LoadFromFile, &BTN_AddToDatabase}) b->setEnabled(false);
    LVW_AvailableFluids.setVisible(true);
    BTN_CreateMixture.setVisible(true);
    BTN_Add.setVisible(true);
    BTN_Search.setVisible(false);
    // Aliases belong to the tree's fluids: a fresh tree starts a fresh table.
    TVW_ProjectFluids.Clear();
    aliasNames_.clear();
    aliases_.clear();
    if (index == 2) {
        FillAvailableList(2);
        setAccuracyFramesEnabled(true);
        setModelControlsVisible(false);
        // The chemical library has no choice of models here, and ApplyFluidChoice reads these two
        // lists for source 1 only.
        CMB_EquationOfState.Clear();
        CMB_EnthalpyModel.Clear();
        BTN_EditFluids.setEnabled(false);
        setAliasControlsVisible(true);
        BTN_CreateMixture.setEnabled(true);
        BTN_Search.setVisible(true);
    } else if (index == 1) {
        FillAvailableList(1);
        setAccuracyFramesEnabled(false);
        setModelControlsVisible(true);
        BTN_EditFluids.setEnabled(true);
        setAliasControlsVisible(false);
        TXT_Alias.setText("");
        BTN_CreateMixture.setEnabled(false);
        FillPropertyModelLists();
    } else if (index == 4) {
        // Steam is a single fixed fluid, so its node is placed at once and the list and the add
        // button are hidden. FillFluidTreeFromRecord relies on this node when it takes the first
        // root.
        TVW_ProjectFluids.Add("", tvwLast, "n1", kSteamName);
        // Without this entry SetAlias would not find the name and would drop what the user types.
        AddNewAlias(kSteamName);
        LVW_AvailableFluids.setVisible(false);
        setAccuracyFramesEnabled(false);
        setModelControlsVisible(false);
        BTN_EditFluids.setEnabled(false);
        setAliasControlsVisible(true);
        TXT_Alias.setText("");
        BTN_CreateMixture.setVisible(false);
        BTN_Add.setVisible(false);
    }
}

void SystemPropertiesForm::FillAvailableList(int source) {
    screen().setMousePointer(vbHourglass);
    if (source == 2) {
        FillChemicalLibraryList(LVW_AvailableFluids);
    } else {
        LVW_AvailableFluids.Clear();
        LVW_AvailableFluids.clearColumns();
        // As wide as the list, less its scroll bar: a wider column would widen the list over the next column.
        LVW_AvailableFluids.addColumn("Name", 5640);
        // With no database linked the list simply stays empty.
        if (SystemPropertiesFormLinks::UserFluidDatabase* database = SystemPropertiesFormLinks::UserFluids()) {
            for (int i = 1; i <= database->Count(); ++i) {
                const std::shared_ptr<CFluid> fluid = database->Fluid(i);
                if (!fluid) continue;
                // The key holds the position, so a null fluid leaves a gap in the numbering: if
                // the second were missing, the keys would be n1 and n3.
                const int item = LVW_AvailableFluids.Add("n" + std::to_string(i), fluid->Fluidname);
                // BTN_Add_Click passes this source number on to the tag of the tree node.
                LVW_AvailableFluids.setTag(item, std::to_string(fluid->DBSourceNum));
            }
        }
    }
    // Rows count from 1; selecting the first gives the add button something to work on right away.
    if (LVW_AvailableFluids.count() > 0) LVW_AvailableFluids.setSelected(1, true);
    if (LVW_AvailableFluids.isEffectivelyEnabled() && LVW_AvailableFluids.isEffectivelyVisible())
        LVW_AvailableFluids.SetFocus();
    screen().setMousePointer(vbDefault);
}

void SystemPropertiesForm::FillFluidTreeFromRecord() {
    const SystemPropertiesRecord& record = record_;
    // Reset first, so that a record with another source counts no chemical fluids.
    // WouldLoseChemicalFluids reads this value later.
    chemFluidCountAtLoad_ = 0;
    if (record.FluidDatabaseSource == FluidSource::ChemicalLibrary) {
        chemFluidCountAtLoad_ = record.NumberOfFluids;
        for (int i = 1; i <= record.NumberOfFluids; ++i) {
            const std::shared_ptr<CFluid> fluid = record.Fluid(i);
            if (!fluid) continue;
            if (fluid->CPFluid_IR > 0) {
                // The library number forms the end of the key, so the key alone identifies the
                // fluid. ApplyChemicalFluids takes the number back out of it when it writes the
                // record.
                const std::string key = FLUID::BuildFluidKey(0, 0) + std::to_string(fluid->CPFluid_IR);
                // A record naming one library fluid twice keeps its first node.
                if (TVW_ProjectFluids.find(key) >= 0) continue;
                TVW_ProjectFluids.Add("", tvwLast, key, fluid->Fluidname);
                // The entry has to exist before SetAlias, which changes entries but never creates
                // them.
                AddNewAlias(fluid->Fluidname);
                SetAlias(fluid->Fluidname, fluid->FluidNameAlias);
                continue;
            }
            const std::string key = FLUID::BuildFluidKey(1, fluid->CPMixtureNumber);
            if (TVW_ProjectFluids.find(key) >= 0) continue;
            const int node = TVW_ProjectFluids.Add("", tvwLast, key, mixtureNodeText(fluid->Fluidname));
            for (int k = 1; k <= fluid->CPNumFluidsInMixture(); ++k) {
                const std::shared_ptr<CCPMixture> component = fluid->CPMixture(k);
                if (!component) continue;
                const std::string childKey =
                    FLUID::BuildFluidKey(2, fluid->CPMixtureNumber) + std::to_string(component->Fluid_IR);
                if (TVW_ProjectFluids.find(childKey) >= 0) continue;
                const int child = TVW_ProjectFluids.Add(key, tvwChild, childKey,
                                                        componentNodeText(component->Fluidname, component->MixtureFraction));
                // Keeps the fraction apart from the percentage shown, so that writing the record
                // does not have to parse the node's text.
                TVW_ProjectFluids.setTag(child, CommonNumbers::textOfSingle(component->MixtureFraction));
                AddNewAlias(component->Fluidname);
                SetAlias(component->Fluidname, component->FluidNameAlias);
            }
            // Opened so that the components are visible at once.
            TVW_ProjectFluids.setExpanded(node, true);
        }
    } else if (record.FluidDatabaseSource == FluidSource::FluidDatabase) {
        const std::shared_ptr<CFluid> fluid = record.Fluid(1);
        // This source holds a single fluid, so just the first is read, and a count of 0 or an
        // undefined name leaves the tree empty.
        if (record.NumberOfFluids > 0 && fluid && defined(fluid->Fluidname)) {
            TVW_ProjectFluids.Add("", tvwLast, "n1", fluid->Fluidname);
            FillPropertyModelLists();
        }
    } else if (record.FluidDatabaseSource == FluidSource::SteamTables) {
        // The steam node normally comes from the option's click handler; calling it here for an
        // empty tree makes sure that there is a first root to read below.
        if (TVW_ProjectFluids.nodeCount() == 0) OPT_Database_Click(4);
        const std::string& text = TVW_ProjectFluids.node(TVW_ProjectFluids.roots().front()).text;
        const std::shared_ptr<CFluid> fluid = record.Fluid(1);
        // Without a fluid in the record the steam name serves as its own alias.
        SetAlias(text, fluid ? fluid->FluidNameAlias : text);
    }
}

// --- the tree and the alias box ---

void SystemPropertiesForm::TVW_ProjectFluids_NodeClick() {
    const int node = TVW_ProjectFluids.selectedItem();
    if (node <= 0) return;
    const TreeNode& n = TVW_ProjectFluids.node(node);
    const int source = selectedSource();
    // A component can go only with its whole mixture, and the steam node must stay, so removal is
    // limited to root nodes of the other sources.
    BTN_Remove.setEnabled(source != 4 && n.parent == 0);
    BTN_AddToDatabase.setEnabled(source == 1);
    BTN_EditMixture.setEnabled(FLUID::GetKeyKind(n.key) == 1);
    const std::string text = n.text;
    if (TextBasics::findIgnoringCase(text, "(mixture)") != std::string::npos) {
        LBL_Alias.setEnabled(false);
        TXT_Alias.setEnabled(false);
        BTN_ResetAlias.setEnabled(false);
        // Cleared before the box is emptied, so that a change of its text is not written to the
        // fluid selected earlier.
        aliasStoredName_.clear();
        TXT_Alias.setText("");
    } else {
        LBL_Alias.setEnabled(true);
        TXT_Alias.setEnabled(true);
        BTN_ResetAlias.setEnabled(true);
        // Switched before the box is filled, for the same reason: TXT_Alias_Change writes to
        // whichever name is stored here.
        aliasStoredName_ = CommonStrings::StripParenthesized(text);
        TXT_Alias.setText(GetAlias(aliasStoredName_));
    }
}

void SystemPropertiesForm::TXT_Alias_Change() { SetAlias(aliasStoredName_, TXT_Alias.text()); }

void SystemPropertiesForm::BTN_ResetAlias_Click() {
    // The box is disabled while a mixture is selected, and then there is no stored name to go back
    // to.
    if (!TXT_Alias.enabled()) return;
    TXT_Alias.setText(aliasStoredName_);
    SetAlias(aliasStoredName_, aliasStoredName_);
}

void SystemPropertiesForm::LVW_AvailableFluids_ItemClick() {
    if (selectedSource() == 2) BTN_Add.setEnabled(true);
}

// --- add, remove ---

void SystemPropertiesForm::BTN_Add_Click() {
    // For the chemical library this adds a node and an alias, and the record waits for
    // ApplyFluidChoice. For the user's database, which allows one fluid, the old fluid is replaced
    // and the record is changed at once.
    const int item = LVW_AvailableFluids.selectedItem();
    if (item <= 0) return;
    const ListViewItem& chosen = LVW_AvailableFluids.item(item);
    const int source = selectedSource();
    if (source == 2) {
        const std::string text = TextBasics::trimmed(chosen.text);
        // The key decides and not the name, so the same library entry cannot be added twice as a
        // pure fluid.
        if (TVW_ProjectFluids.find(chosen.key) >= 0) {
            platform::Beep();
            platform::MsgBox("This fluid has already been added to the project.", platform::vbInformation,
                             Version::Texts().AppTitle);
            return;
        }
        const int node = TVW_ProjectFluids.Add("", tvwLast, chosen.key, text);
        TVW_ProjectFluids.setSelectedItem(node);
        TVW_ProjectFluids.EnsureVisible(node);
        AddNewAlias(text);
        return;
    }
    if (source != 1) return;
    const std::string newName = chosen.text;
    const std::string key = chosen.key;
    const std::string tag = chosen.tag;
    if (!TVW_ProjectFluids.roots().empty()) {
        const int first = TVW_ProjectFluids.roots().front();
        const std::string oldName = TVW_ProjectFluids.node(first).text;
        // Adding the fluid that is already there changes nothing and asks nothing.
        if (TextBasics::equalsIgnoringCase(newName, oldName)) return;
        const auto answer = platform::MsgBox("If you add the fluid '" + newName + "' you must first remove the previous fluid '" +
                                                 oldName + "'. Would you like '" + oldName + "' removed?",
                                             platform::vbOKCancel + platform::vbQuestion, Version::Texts().AppTitle);
        if (answer == platform::vbCancel) return;
        // RemoveFluid works on the selected node, so the old fluid has to be selected first,
        // whatever the user had selected.
        TVW_ProjectFluids.setSelectedItem(first);
        RemoveFluid();
    }
    // Puts a fresh fluid into slot 1, which the load below fills through the pointer without a
    // null check. It also sets the source to the fluid database. The count stays 0 until
    // ApplyFluidChoice sets it to 1.
    ResetToNoFluid();
    const int node = TVW_ProjectFluids.Add("", tvwLast, key, newName);
    TVW_ProjectFluids.setTag(node, tag);
    SystemPropertiesRecord& record = record_;
    const std::shared_ptr<CFluid> fluid = record.Fluid(1);
    if (SystemPropertiesFormLinks::UserFluidDatabase* database = SystemPropertiesFormLinks::UserFluids()) {
        int16_t status = 0;
        // Position 0 means that the fluid is looked up by its name.
        database->LoadCustomFluid(newName, *fluid, 0, status);
    }
    // Both critical units must be defined for StateModel 5; otherwise it is 3. With critical data
    // and an acentric factor of 0.011 the enthalpy model is 2. Failing that, a first enthalpy
    // pressure point above 0 gives 3, and with neither it is 1.
    const bool critical = defined(fluid->PcUnits) && defined(fluid->TcUnits);
    record.StateModel = critical ? 5 : 3;
    if (fluid->AcentricFactor != 0.0f && critical) record.EnthalpyModel = 2;
    else if (fluid->EnthalpyPressurePoint(0) > 0.0f) record.EnthalpyModel = 3;
    else record.EnthalpyModel = 1;
    LVW_AvailableFluids.setSelected(item, false);
    TVW_ProjectFluids.setSelectedItem(node);
    // Called directly to bring the buttons and the alias box in line with the new selection.
    TVW_ProjectFluids_NodeClick();
    // Comes last, when the record holds the new fluid and the models chosen for it.
    FillPropertyModelLists();
}

void SystemPropertiesForm::BTN_Remove_Click() {
    const int node = TVW_ProjectFluids.selectedItem();
    if (node <= 0) {
        platform::Beep();
        platform::MsgBox("No fluid is selected. Cannot remove.", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    const auto answer = platform::MsgBox("Delete " + TVW_ProjectFluids.node(node).text + " from model?",
                                         platform::vbOKCancel + platform::vbQuestion, Version::Texts().AppTitle);
    if (answer == platform::vbCancel) return;
    RemoveFluid();
    // The selected fluid is gone; the next click on a node decides again whether these buttons
    // apply.
    BTN_Remove.setEnabled(false);
    BTN_AddToDatabase.setEnabled(false);
}

// Removes the selected node without asking, so callers do the asking. Components go before their
// mixture, each with its alias, and for the user's database the record is emptied as well.
void SystemPropertiesForm::RemoveFluid() {
    const int node = TVW_ProjectFluids.selectedItem();
    if (node <= 0) return;
    // The children are asked for again on every pass, because each removal changes the list.
    while (!TVW_ProjectFluids.children(node).empty()) {
        const int child = TVW_ProjectFluids.children(node).front();
        // The alias is found through the node's text, so it must go before the node does.
        RemoveAlias(CommonStrings::StripParenthesized(TVW_ProjectFluids.node(child).text));
        TVW_ProjectFluids.Remove(child);
    }
    RemoveAlias(TVW_ProjectFluids.node(node).text);
    TXT_Alias.setText("");
    TVW_ProjectFluids.Remove(node);
    if (TVW_ProjectFluids.nodeCount() == 0) {
        BTN_Remove.setEnabled(false);
        BTN_EditMixture.setEnabled(false);
    }
    if (selectedSource() == 1) {
        SystemPropertiesRecord& record = record_;
        record.NumberOfFluids = 0;
        // Works on a copy, so that a fluid object shared with another holder does not suddenly
        // become "None".
        auto none = copyOf(record.Fluid(1));
        none->Fluidname = "None";
        // Slot 1 must exist before it is written; a record with no slots yet gets two, the first
        // of them unused.
        if (record.Fluids.size() < 2) record.Fluids.resize(2);
        record.Fluids[1] = std::move(none);
    }
}

bool SystemPropertiesForm::FluidAlreadyInProject(const std::string& name) const {
    // Only root nodes are compared, so a component's name does not block a mixture or a pure fluid
    // of the same name.
    for (int node : TVW_ProjectFluids.roots()) {
        const TreeNode& n = TVW_ProjectFluids.node(node);
        const std::string text = FLUID::GetKeyKind(n.key) == 1 ? CommonStrings::StripParenthesized(n.text) : n.text;
        if (TextBasics::equalsIgnoringCase(text, name)) return true;
    }
    return false;
}

// --- mixtures ---

void SystemPropertiesForm::BTN_CreateMixture_Click() { openMixtureDialog(false); }

void SystemPropertiesForm::BTN_EditMixture_Click() { openMixtureDialog(true); }

void SystemPropertiesForm::openMixtureDialog(bool edit) {
    CreateMixtureForm mixture(*this);
    mixture.Load();
    mixture.setCaption(edit ? "Edit Mixture" : "Create Mixture");
    // Finds the lowest free number: with "New Mixture 1" in the tree the proposal is "New Mixture
    // 2". Editing replaces this proposal with the mixture's own name further down.
    int n = 1;
    while (FluidAlreadyInProject("New Mixture " + std::to_string(n))) ++n;
    mixture.TXT_NewMixtureName.setText("New Mixture " + std::to_string(n));
    FillChemicalLibraryList(mixture.LVW_AvailableFluids);
    mixture.SetFractionBasisTexts(SelectedFractionBasis());
    if (edit) {
        const int node = TVW_ProjectFluids.selectedItem();
        if (node <= 0) {
            mixture.Unload();
            return;
        }
        // The mode and the name are set before SetupEditMixtures is called, so they are in place
        // when it prepares the form.
        mixture.EditMode = true;
        mixture.TXT_NewMixtureName.setText(CommonStrings::StripParenthesized(TVW_ProjectFluids.node(node).text));
        mixture.SetupEditMixtures();
    }
    // The modal call returns once the dialog is closed, so unloading directly afterwards is in
    // order.
    mixture.Show(vbModal);
    mixture.Unload();
}

// --- the fluid database ---

void SystemPropertiesForm::BTN_AddToDatabase_Click() {
    const int node = TVW_ProjectFluids.selectedItem();
    SystemPropertiesFormLinks::UserFluidDatabase* database = SystemPropertiesFormLinks::UserFluids();
    if (node <= 0 || !database) return;
    std::string name = TVW_ProjectFluids.node(node).text;
    // Asks again until the name is free or the user cancels. Each round proposes the last name
    // with "_1" added, so "Plain Gas" leads to "Plain Gas_1" and, if that is taken too, to "Plain
    // Gas_1_1".
    while (database->FindCustomFluidByName(name) > 0) {
        NameForm ask;
        ask.Load();
        ask.setCaption("Fluid Name");
        ask.TXT_Name.setText(name + "_1");
        ask.Show(vbModal);
        // The answer and the text are read before the form is unloaded.
        const bool cancelled = ask.Cancelled;
        name = ask.TXT_Name.text();
        ask.Unload();
        if (cancelled) return;
    }
    if (platform::MsgBox("Do you want to add " + name + " to the fluid database?",
                         platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
        return;
    // The data come from the record's first fluid, while the tree node supplies just the name.
    const std::shared_ptr<CFluid> fluid = record_.Fluid(1);
    if (!fluid || !defined(fluid->Fluidname)) {
        COMMON::ShowMessage("Could not find fluid in database.", platform::vbExclamation);
        return;
    }
    screen().setMousePointer(vbHourglass);
    // The new name and flags go onto a separate object, so the model's own fluid keeps its name.
    // They are set after the copy, which could otherwise overwrite them.
    CFluid added;
    added.CopyMeFromFluidData(*fluid);
    added.Fluidname = name;
    added.ReadOnly = false;
    added.FluidType = 1;
    database->AddFluidToDatabase(added);
    // Refilled so that the new fluid shows up in the list; this also moves the selection back to
    // the first row.
    FillAvailableList(1);
    screen().setMousePointer(vbDefault);
}

// --- writing the choice into the record ---

void SystemPropertiesForm::ResetToNoFluid() {
    // The empty state is still a valid one: slot 1 holds a fluid named "None" instead of a null
    // pointer, so code that reads the first fluid finds an object.
    SystemPropertiesRecord& record = record_;
    auto none = std::make_shared<CFluid>();
    none->Fluidname = "None";
    none->StateModel_NOTUSED = 0;
    none->EnthalpyModel_NOTUSED = 0;
    record.Fluids = {nullptr, std::move(none)};
    // The count goes with the array: a record without fluids counts none.
    record.NumberOfFluids = 0;
    record.FluidDatabaseSource = FluidSource::FluidDatabase;
    record.StateModel = 5;
    record.EnthalpyModel = 2;
}

bool SystemPropertiesForm::WouldLoseChemicalFluids() {
    const int source = selectedSource();
    // Sources 1 and 4 hold a single fluid and would replace all chemical fluids of the record.
    // What counts is the number at load time, so removing them from the tree meanwhile does not
    // change the answer.
    return (source == 1 || source == 4) && chemFluidCountAtLoad_ >= 1;
}

// Turns the tree and the model lists into record fields. Sources 2, 1 and 4 are handled; with any
// other selection the record stays as it is.
void SystemPropertiesForm::ApplyFluidChoice() {
    SystemPropertiesRecord& record = record_;
    const int source = selectedSource();
    const std::vector<int>& roots = TVW_ProjectFluids.roots();
    if (source == 2) {
        ApplyChemicalFluids();
        return;
    }
    if (source != 1 && source != 4) return;
    // These sources need exactly one fluid, so an empty tree is written as "no fluid".
    if (roots.size() != 1) {
        ResetToNoFluid();
        return;
    }
    const std::string name = TVW_ProjectFluids.node(roots.front()).text;
    record.NumberOfFluids = 1;
    std::shared_ptr<CFluid> fluid;
    if (source == 4) {
        fluid = std::make_shared<CFluid>();
        // Steam has its own fixed pair of models, 8 and 4; the lists on the form are not
        // consulted.
        record.StateModel = 8;
        record.EnthalpyModel = 4;
    } else {
        SystemPropertiesFormLinks::UserFluidDatabase* database = SystemPropertiesFormLinks::UserFluids();
        // The database is preferred, so the record gets the current data of that name. A fluid
        // known only to the model is kept by copying it from the record, which must happen before
        // the Fluids array is replaced below.
        if (database && database->FindCustomFluidByName(name) > 0) {
            fluid = std::make_shared<CFluid>();
            int16_t status = 0;
            database->LoadCustomFluid(name, *fluid, 0, status);
        } else {
            fluid = copyOf(record.Fluid(1));
        }
    }
    record.FluidDatabaseSource = static_cast<int16_t>(source);
    fluid->Fluidname = name;
    // For the user's database the alias table is empty, so the name itself comes back; for steam
    // it is the text typed by the user.
    fluid->FluidNameAlias = GetAlias(name);
    fluid->ClearAllMixtures();
    record.Fluids = {nullptr, fluid};
    if (source == 1) {
        // A list with no selection gives model 0.
        record.StateModel = CMB_EquationOfState.listIndex() >= 0 ? CommonControls::GetComboItemData(CMB_EquationOfState) : 0;
        record.EnthalpyModel = CMB_EnthalpyModel.listIndex() >= 0 ? CommonControls::GetComboItemData(CMB_EnthalpyModel) : 0;
        // Z is kept for StateModel 2 alone. With "0.95" in the box ZUser becomes 0.95 and the
        // model stays 2; with "0" the model changes to 5.
        record.ZUser = 0.0f;
        if (record.StateModel == 2) {
            record.ZUser = CommonNumbers::ParseSingle(TXT_Z.text());
            // Constant Z needs a Z: without one the fluid falls back to Redlich-Kwong.
            if (record.ZUser <= 0.0f) record.StateModel = 5;
        }
    }
}

void SystemPropertiesForm::ApplyChemicalFluids() {
    SystemPropertiesRecord& record = record_;
    const std::vector<int> roots = TVW_ProjectFluids.roots();
    if (roots.empty()) {
        ResetToNoFluid();
        return;
    }
    record.FluidDatabaseSource = FluidSource::ChemicalLibrary;
    record.ChemLibPhase = 1;
    record.NumberOfFluids = static_cast<int16_t>(roots.size());
    // One slot more than there are roots, since slot 0 stays null: three roots give four slots.
    record.Fluids.assign(roots.size() + 1, nullptr);
    const std::string temperatureUnit =
        Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(Units::TemperatureUnits)];
    // Mixtures are numbered afresh from 1 in tree order. If the first of two was removed, the
    // second is written as number 1, whatever number its node key holds.
    int16_t mixtures = 0;
    for (size_t j = 0; j < roots.size(); ++j) {
        const TreeNode& node = TVW_ProjectFluids.node(roots[j]);
        auto fluid = std::make_shared<CFluid>();
        fluid->FluidType = 2;
        // Key kind 1 is a mixture, whose children become its components; any other root is a
        // single library fluid.
        if (FLUID::GetKeyKind(node.key) == 1) {
            fluid->Fluidname = CommonStrings::StripParenthesized(node.text);
            fluid->FluidNameAlias = GetAlias(fluid->Fluidname);
            fluid->CPFluid_IR = 0;
            fluid->CPMixtureNumber = ++mixtures;
            for (int child : TVW_ProjectFluids.children(roots[j])) {
                const TreeNode& c = TVW_ProjectFluids.node(child);
                fluid->AddMixtureItem();
                // The component just added is the last one, so the count is its number.
                const std::shared_ptr<CCPMixture> component = fluid->CPMixture(fluid->CPNumFluidsInMixture());
                component->Fluidname = CommonStrings::StripParenthesized(c.text);
                component->FluidNameAlias = GetAlias(component->Fluidname);
                component->Fluid_IR = static_cast<int16_t>(FLUID::GetKeyLibraryNumber(c.key));
                // Read from the tag and not from the percentage in the node's text.
                component->MixtureFraction = CommonNumbers::ParseSingle(c.tag);
            }
        } else {
            fluid->Fluidname = node.text;
            fluid->FluidNameAlias = GetAlias(node.text);
            fluid->CPMixtureNumber = 0;
            // The library number exists only in the key, which is why the keys must keep the form
            // given to them when the tree is filled.
            fluid->CPFluid_IR = static_cast<int16_t>(FLUID::GetKeyLibraryNumber(node.key));
        }
        // No temperature range is set for library fluids: both limits are written as 0, in the
        // preferred temperature unit.
        fluid->MaxTemp = 0.0f;
        fluid->MinTemp = 0.0f;
        fluid->TemperatureUnits = temperatureUnit;
        // Root j goes to slot j + 1, so the first fluid in the tree is fluid 1 of the record.
        record.Fluids[j + 1] = std::move(fluid);
    }
}
