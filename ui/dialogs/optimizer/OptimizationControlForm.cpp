// The Optimization Control dialog and its cost-settings form.
#include "ui/dialogs/optimizer/OptimizationControlForm.h"

#include "design/cost/CostOutputParams.h"
#include "design/optimizer/ObjectiveOutput.h"
#include "design/optimizer/OptimizationPreferencesFile.h"
#include "design/optimizer/OptimizationTables.h"
#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OptimizationParameters.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/pipes/CostTypes.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "ui/dialogs/optimizer/AdvancedOptControlForm.h"
#include "units/controls/UnitLists.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

#include <fstream>
#include <initializer_list>

using namespace platform::ui;

namespace {

constexpr int32_t kHelpTopic = 2506;
constexpr int kCheckListCostItem = 4;
// The two objective categories. They are stored as item data in CMB_ObjectiveType and written to
// the model records as ObjectiveCategory or CostDataType.
constexpr int32_t kMonetary = 10;
constexpr int32_t kEngineering = 11;
// The error number the file dialog raises when the user cancels. It ends the command without a
// message.
constexpr int kCancelError = 32755;
const char* const kParentBand = "Same As Parent";

// Indexed by the chosen OPT_Optimize button, so the third button, index 2, stores level 4.
// FillFromOptimizationControl holds the reverse mapping, and the two must be changed together.
constexpr int16_t kLevelOfOption[] = {0, 2, 4, 5};

// The scenario copy level each Same As Parent tool passes on.
int16_t copyLevel(int tool) {
    // All Data and Cost Definitions have copy levels that differ from their tool ids. The other
    // tools pass their id on unchanged, so renumbering those enumerators would change what is
    // copied from the parent.
    switch (tool) {
        case OptimizationControlForm::AllData: return 0;
        case OptimizationControlForm::CostDefinitions: return 3;
        default: return static_cast<int16_t>(tool);
    }
}

// True when there is no scenario manager or the current scenario number is 1 or less. Such a model
// has no parent to copy from, so Form_Load hides and disables the Same As Parent controls.
bool isBaseScenario(const Model& model) {
    return !model.Files().ScenarioManager || model.Files().ScenarioManager->CurrentNumber() <= 1;
}

// Stores "None" when nothing is selected, so that the record does not get an empty unit. The index
// is checked first, so text is taken only from a selected item.
std::string unitText(const ComboBox& combo) {
    const std::string text = combo.listIndex() >= 0 ? combo.text() : std::string();
    return text.empty() ? std::string("None") : text;
}

void selectUnit(ComboBox& combo, const std::string& text) {
    CommonControls::SelectComboItemByText(combo, text, false, false, false);
}

std::string shownNumber(float value) { return CommonNumbers::textOfSingle(value); }

}  // namespace

// Sets captions, containers and handlers but reads nothing from the model. The records are read in
// Form_Load and the Fill methods, which leaves ShowKZQ free to rearrange the form before it loads.
OptimizationControlForm::OptimizationControlForm(Model model)
    : Form("OptimizationControlForm", "Optimization Control"),
      model_(model) {
    FRM_Optimize.setCaption("Optimization Type");
    // In button order 0 to 3, the order kLevelOfOption and the Click handlers rely on.
    const char* optimizeCaptions[] = {"Do &Not Optimize", "C&alculate Costs, Do Not Optimize",
                                      "Perform &Continuous Optimization", "Perform &Discrete Optimization"};
    for (int i : OPT_Optimize.indexes()) {
        OPT_Optimize[i].setCaption(optimizeCaptions[i]);
        OPT_Optimize[i].setContainer(&FRM_Optimize);
    }
    CHK_DependentDesignCase.setCaption("Enable De&pendent Design Cases");

    FRM_Parameters.setCaption("Methods and Control Parameters");
    OPT_Strategy[0].setCaption("Gradient &Based Method");
    OPT_Strategy[1].setCaption("Genetic Al&gorithm Method");
    LBL_OptimizationMethod.setCaption("&Search Method:");
    CMB_OptimizationMethod.setStyle(vbComboDropdownList);
    BTN_Default.setCaption("De&fault");
    BTN_Advanced.setCaption("Ad&vanced...");
    BTN_SaveAsDefaults.setCaption("Save Control &Format...");
    BTN_RecallDefault.setCaption("&Recall Control Format...");
    for (Control* c : std::initializer_list<Control*>{&OPT_Strategy[0], &OPT_Strategy[1], &LBL_OptimizationMethod,
                                                      &CMB_OptimizationMethod, &BTN_Default, &BTN_Advanced,
                                                      &BTN_SaveAsDefaults, &BTN_RecallDefault})
        c->setContainer(&FRM_Parameters);

    FRM_Objective.setCaption("O&bjective");
    CMB_ObjectiveType.setStyle(vbComboDropdownList);
    // Several monetary cost types can be chosen together. They are added up in
    // AppendSelectedCostTypes.
    LST_Objectives.setMultiSelect(vbMultiSelectSimple);
    // The lists share one place and one of them shows at a time, the monetary one first: the window is laid out
    // with the room of one.
    LST_ObjectivesExclusive.setVisible(false);
    OPT_Objective[0].setCaption("Minimi&ze");
    OPT_Objective[1].setCaption("Ma&ximize");
    for (Control* c : std::initializer_list<Control*>{&CMB_ObjectiveType, &LST_Objectives, &LST_ObjectivesExclusive,
                                                      &OPT_Objective[0], &OPT_Objective[1]})
        c->setContainer(&FRM_Objective);

    FRM_SystemLife.setCaption("Optimization Period");
    LBL_Life.setCaption("System &Life:");
    LBL_InterestRate.setCaption("Interest Ra&te:");
    LBL_InflationRate.setCaption("I&nflation Rate:");
    LBL_Percent[0].setCaption("%");
    LBL_Percent[1].setCaption("%");
    LBL_RatePer.setCaption("Per");
    LBL_MaxInitialCost.setCaption("&Max Initial Cost:");
    for (ComboBox* c : {&CMB_SystemLifeUnits, &CMB_RatePerPeriod, &CMB_MaxInitialCostUnits, &CMB_EnergyMonetaryUnit,
                        &CMB_EnergyCostPerUnits})
        c->setStyle(vbComboDropdownList);
    for (Control* c : std::initializer_list<Control*>{
             &LBL_Life, &TXT_Life, &CMB_SystemLifeUnits, &LBL_InterestRate, &TXT_InterestRate, &LBL_InflationRate,
             &TXT_InflationRate, &LBL_Percent[0], &LBL_Percent[1], &LBL_RatePer, &CMB_RatePerPeriod,
             &LBL_MaxInitialCost, &TXT_MaxInitialCost, &CMB_MaxInitialCostUnits})
        c->setContainer(&FRM_SystemLife);

    FRM_EnergyCost.setCaption("Energy Cost");
    OPT_EnergyCostSource[0].setCaption("Use &Energy Cost Databases");
    OPT_EnergyCostSource[1].setCaption("&Use This Energy Cost Information");
    LBL_EnergyCost.setCaption("Co&st:");
    LBL_EnergyPer.setCaption("&Per:");
    for (Control* c : std::initializer_list<Control*>{&OPT_EnergyCostSource[0], &OPT_EnergyCostSource[1],
                                                      &LBL_EnergyExplanation, &LBL_EnergyCost, &TXT_EnergyCost,
                                                      &CMB_EnergyMonetaryUnit, &LBL_EnergyPer, &CMB_EnergyCostPerUnits})
        c->setContainer(&FRM_EnergyCost);
    CHK_AlwaysWarn.setCaption("Al&ways Warn for Incomplete Pipe Subcomponent Costs");

    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_SameAsParent.setCaption("Same As Paren&t    ");
    ABR_Local.addBand(kParentBand, ddBTPopup);
    // The ids come back from PopupMenu. BTN_SameAsParent_Click accepts the range AnalysisLevel to
    // CostDefinitions, so a new tool has to fall within it.
    const std::pair<int, const char*> tools[] = {
        {AnalysisLevel, "Optimization Type"}, {OptimizationMethod, "Methods and Limits"},
        {ObjectiveData, "Objective Data"},    {SystemLife, "System Life"},
        {InterestInflationRate, "Interest/Inflation Rate"}, {MaximumInitialCost, "Maximum Initial Cost"},
        {AllData, "All Data"},                {EnergyCost, "Energy Costs"},
        {CostDefinitions, "Cost Definitions"}};
    for (const auto& [id, caption] : tools) {
        ABR_Local.addTool(id, caption);
        ABR_Local.addToolToBand(kParentBand, id);
    }
    DialogShell::AttachDialogBehaviour(*this);

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // The colours depend on the shared highlight setting and on which boxes are enabled, so both
    // are worked out again each time the window becomes active.
    on(Event::Activate, [this](EventArgs&) {
        RefreshHighlight();
        UpdateMaxInitialCostEnabling();
    });
    // Closing by the title bar counts as Cancel and restores both records. An unload started by
    // the code leaves early here; without that test the values OK has just stored would be
    // overwritten by the old copies.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode != vbFormControlMenu) return;
        model_.Files().OptimizationControl = optCopy_;
        model_.Files().CostSettings = costCopy_;
    });
    on(Event::Unload, [](EventArgs&) {
        if (Form* main = mainForm()) main->ZOrder();
    });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    // Switches the same shared setting as F2, so the choice also holds for other dialogs that read
    // it.
    on(Event::DblClick, [this](EventArgs&) {
        IOFILES::SettingsState().HighlightPrefs.Highlight = !IOFILES::SettingsState().HighlightPrefs.Highlight;
        RefreshHighlight();
    });
    OPT_Optimize.on(Event::Click, [this](EventArgs& e) { OPT_Optimize_Click(e.index); });
    // The methods on offer depend on the strategy, so the list is rebuilt on each change of it.
    OPT_Strategy.on(Event::Click, [this](EventArgs&) { FillMethodCombo(); });
    CMB_ObjectiveType.on(Event::Click, [this](EventArgs&) { CMB_ObjectiveType_Click(); });
    LST_Objectives.on(Event::Click, [this](EventArgs&) {
        UpdateMaxInitialCostEnabling();
        RefreshHighlight();
    });
    OPT_EnergyCostSource.on(Event::Click, [this](EventArgs& e) { OPT_EnergyCostSource_Click(e.index); });
    TXT_Life.on(Event::LostFocus, [this](EventArgs&) { TXT_Life_LostFocus(); });
    TXT_MaxInitialCost.on(Event::LostFocus, [this](EventArgs&) { TXT_MaxInitialCost_LostFocus(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
    BTN_Default.on(Event::Click, [this](EventArgs&) { BTN_Default_Click(); });
    BTN_Advanced.on(Event::Click, [this](EventArgs&) { BTN_Advanced_Click(); });
    BTN_SaveAsDefaults.on(Event::Click, [this](EventArgs&) { BTN_SaveAsDefaults_Click(); });
    BTN_RecallDefault.on(Event::Click, [this](EventArgs&) { BTN_RecallDefault_Click(); });
    BTN_SameAsParent.on(Event::Click, [this](EventArgs&) { BTN_SameAsParent_Click(); });
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { BTN_SameAsParent_Click(); });
    LayOutDialog();
}

// Loading comes before filling: Form_Load takes the copies Cancel restores and fills the unit
// lists from which the stored units are then selected. mode_ 0 makes OK and Same As Parent work on
// the optimization record.
void OptimizationControlForm::ShowOptimization(Form* parent) {
    mode_ = 0;
    if (!isLoaded()) Load();
    FillFromOptimizationControl();
    ABR_Local.setToolVisible(CostDefinitions, false);
    Show(vbModal, parent);
}

void OptimizationControlForm::ShowKZQ(Form* parent) {
    mode_ = 1;
    // Arranged before the form is first laid out, so that it takes the room of what it shows.
    if (!isLoaded()) ArrangeForCostSettings();
    // Has to follow the rearranging above, which is skipped once the form is loaded. mode_ 1 makes
    // OK store cost settings and switch the optimization level to 0.
    if (!isLoaded()) Load();
    FillFromCostSettings();
    Show(vbModal, parent);
}

// 0 stands for no selection, as when the list is empty because nothing is being optimized.
// FillMethodCombo then has no earlier choice to restore.
int16_t OptimizationControlForm::SelectedMethod() const {
    const int i = CMB_OptimizationMethod.listIndex();
    return static_cast<int16_t>(i >= 0 ? CMB_OptimizationMethod.itemData(i) : 0);
}

int OptimizationControlForm::SelectedOptimizeOption() const {
    // The cast lets a const method go through the control array; the buttons are only read.
    auto& options = const_cast<platform::ui::ControlArray<OptionButton>&>(OPT_Optimize);
    for (int i : options.indexes())
        if (options[i].value()) return i;
    // With no button set the answer is the same as for the first one, do not optimize.
    return 0;
}

void OptimizationControlForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    LST_ObjectivesExclusive.setLeft(LST_Objectives.left());
    // Taken before any control writes to the model. Several buttons change the records directly
    // while the dialog is open, and these copies are what undoes that on Cancel.
    optCopy_ = model_.Files().OptimizationControl;
    costCopy_ = model_.Files().CostSettings;
    Units::FillTimeLongUnitsList(model_.ModelUnits(), CMB_SystemLifeUnits);
    Units::FillTimeLongUnitsList(model_.ModelUnits(), CMB_RatePerPeriod);
    Units::FillMonetaryUnitsList(model_.ModelUnits(), CMB_EnergyMonetaryUnit);
    Units::FillMonetaryUnitsList(model_.ModelUnits(), CMB_MaxInitialCostUnits);
    Units::FillEnergyUnitsList(model_.ModelUnits(), CMB_EnergyCostPerUnits);
    if (isBaseScenario(model_)) {
        PIC_ButtonImage.setVisible(false);
        BTN_SameAsParent.setEnabled(false);
    }
}

// --- filling ---

void OptimizationControlForm::FillFromOptimizationControl() {
    const OptimizationControlRecord& r = model_.Files().OptimizationControl;
    CommonControls::ClearOptionButtons(OPT_Optimize);
    // The reverse of kLevelOfOption: level 2 picks button 1, 4 picks 2 and 5 picks 3. Any other
    // level falls back to button 0.
    OPT_Optimize[r.Level == 2 ? 1 : r.Level == 4 ? 2 : r.Level == 5 ? 3 : 0].setValue(true);
    OPT_Strategy[r.GeneralStrategy == 1 ? 1 : 0].setValue(true);
    // The method list is filled only by the Click handlers of the two option arrays, so both
    // options have to be set before the stored method is looked up. If it is not on offer, the
    // default chosen by FillMethodCombo stays.
    const int method = CommonControls::FindComboItemByData(CMB_OptimizationMethod, r.Method);
    if (method >= 0) CMB_OptimizationMethod.setListIndex(method);
    OPT_Objective[r.MinMaxFlag == 1 ? 1 : 0].setValue(true);
    FillCategoryCombo();
    const int category = CommonControls::FindComboItemByData(CMB_ObjectiveType, r.ObjectiveCategory);
    // An unknown category falls back to the first entry, the monetary one. The cost type lists are
    // filled in the Click handler of this box, so the stored types can be selected only after this
    // line.
    CMB_ObjectiveType.setListIndex(category >= 0 ? category : 0);
    SelectCostTypes(SelectedCategory(), r.NumObjectiveCostTypes, r.ObjectiveCostTypes);
    CommonControls::SetCheckBoxFromBool(CHK_DependentDesignCase, r.DependentDesign != 0);
    FillPeriodAndEnergy();
}

void OptimizationControlForm::FillFromCostSettings() {
    const CostSettingsRecord& c = model_.Files().CostSettings;
    CommonControls::ClearOptionButtons(OPT_Optimize);
    // This mode shows two buttons only: cost level 2 selects the second, and any other level the
    // first.
    OPT_Optimize[c.CostLevel == 2 ? 1 : 0].setValue(true);
    FillCategoryCombo();
    const int category = CommonControls::FindComboItemByData(CMB_ObjectiveType, c.CostDataType);
    CMB_ObjectiveType.setListIndex(category >= 0 ? category : 0);
    SelectCostTypes(SelectedCategory(), c.NumCostTypes, c.CostTypes);
    FillPeriodAndEnergy();
}

void OptimizationControlForm::FillPeriodAndEnergy() {
    const CostSettingsRecord& c = model_.Files().CostSettings;
    // An undefined unit means that no system life has been stored, so the box is left blank
    // instead of showing a number without a unit.
    if (CommonStrings::IsStringDefined(c.SystemLifeUnits)) {
        TXT_Life.setText(shownNumber(c.SystemLife));
        selectUnit(CMB_SystemLifeUnits, c.SystemLifeUnits);
    } else {
        TXT_Life.setText("");
    }
    TXT_InterestRate.setText(shownNumber(c.InterestRate));
    TXT_InflationRate.setText(shownNumber(c.InflationRate));
    selectUnit(CMB_RatePerPeriod, c.RateUnits);
    // The box stays blank for a cost of 0 or less. StorePeriodAndEnergy writes -1 for such a
    // value, so an empty limit comes back empty.
    TXT_MaxInitialCost.setText("");
    if (c.MaxInitialCost > 0.0f) TXT_MaxInitialCost.setText(shownNumber(c.MaxInitialCost));
    selectUnit(CMB_MaxInitialCostUnits, c.MaxInitialCostUnits);
    OPT_EnergyCostSource[c.EnergyCostSource == 1 ? 1 : 0].setValue(true);
    TXT_EnergyCost.setText(c.EnergyCost > 0.0f ? shownNumber(c.EnergyCost) : std::string());
    selectUnit(CMB_EnergyMonetaryUnit, c.EnergyCostUnits);
    selectUnit(CMB_EnergyCostPerUnits, c.EnergyCostPerUnits);
    CommonControls::SetCheckBoxFromBool(CHK_AlwaysWarn, c.WarnPipeSubCosts != 0);
}

// The category number travels as item data, so SelectedCategory does not depend on the position or
// wording of an entry.
void OptimizationControlForm::FillCategoryCombo() {
    CMB_ObjectiveType.Clear();
    for (int32_t category : {kMonetary, kEngineering}) {
        CMB_ObjectiveType.AddItem(Optimization::GetObjectiveCategoryName(category));
        CMB_ObjectiveType.setItemData(CMB_ObjectiveType.newIndex(), category);
    }
}

int32_t OptimizationControlForm::SelectedCategory() const {
    const int i = CMB_ObjectiveType.listIndex();
    // -1 means that no category is selected. OPT_Optimize_Click treats that like the monetary one,
    // because it tests only for engineering.
    return i >= 0 ? CMB_ObjectiveType.itemData(i) : -1;
}

void OptimizationControlForm::SelectCostTypes(int32_t category, int16_t count, const std::array<int32_t, 11>& types) {
    ListBox& list = category == kMonetary ? LST_Objectives : LST_ObjectivesExclusive;
    // The types are held from slot 1, so the array of 11 has room for 10. The second test keeps a
    // larger count in the record from reading past the end. Types the list does not offer are
    // skipped, and nothing is deselected, so the list should be freshly filled.
    for (int k = 1; k <= count && k < static_cast<int>(types.size()); ++k) {
        const int i = CommonControls::FindListIndexByData(list, types[static_cast<size_t>(k)]);
        if (i >= 0) list.setSelected(i, true);
    }
}

void OptimizationControlForm::AppendSelectedCostTypes(int32_t category, int16_t& count,
                                                      std::array<int32_t, 11>& types) const {
    const ListBox& list = category == kMonetary ? LST_Objectives : LST_ObjectivesExclusive;
    // Written from slot 1 and stopped at 10, the last slot of the array. Slots beyond the new
    // count keep their old values, so readers must go by the count.
    count = 0;
    for (int i = 0; i < list.listCount() && count < 10; ++i)
        if (list.selected(i)) types[static_cast<size_t>(++count)] = list.itemData(i);
}

// Rebuilds the method list for the chosen strategy and optimization type, and keeps the earlier
// method where it is still offered. With method 3 chosen, going from discrete to continuous keeps
// 3, while going to the genetic strategy gives its default, 6.
void OptimizationControlForm::FillMethodCombo() {
    const int16_t before = SelectedMethod();
    CMB_OptimizationMethod.Clear();
    const int option = SelectedOptimizeOption();
    const bool optimizing = option == 2 || option == 3;
    auto add = [this](std::initializer_list<int16_t> methods, int16_t first) {
        for (int16_t m : methods) {
            CMB_OptimizationMethod.AddItem(Optimization::GetOptimizationMethodName(m));
            CMB_OptimizationMethod.setItemData(CMB_OptimizationMethod.newIndex(), m);
        }
        CMB_OptimizationMethod.setListIndex(CommonControls::FindComboItemByData(CMB_OptimizationMethod, first));
    };
    // The gradient methods suit both kinds of optimization, the genetic ones only the discrete
    // kind. In the remaining cases the list stays empty, and StoreOptimization records method 0.
    if (!OPT_Strategy[1].value()) {
        if (optimizing) add({1, 3, 2, 4}, 1);
    } else if (option == 3) {
        add({5, 6, 7, 8, 9}, 6);
    }
    if (before > 0 && optimizing) {
        const int again = CommonControls::FindComboItemByData(CMB_OptimizationMethod, before);
        if (again >= 0) CMB_OptimizationMethod.setListIndex(again);
    }
}

// --- click handling ---

void OptimizationControlForm::OPT_Optimize_Click(int index) {
    // The method controls are of use only for the two optimizing options. The texts below are read
    // before the period frame is switched and put back afterwards, so that the entries survive the
    // change.
    CommonControls::SetFrameControlsEnabled(*this, FRM_Parameters, index == 2 || index == 3, false, true);
    const std::string life = TextBasics::trimmed(TXT_Life.text());
    const std::string interest = TextBasics::trimmed(TXT_InterestRate.text());
    const std::string inflation = TextBasics::trimmed(TXT_InflationRate.text());
    const std::string maxCost = TextBasics::trimmed(TXT_MaxInitialCost.text());
    const int32_t category = SelectedCategory();
    const bool monetary = category != kEngineering;
    // The time period and energy cost matter only when costs are calculated for a monetary
    // objective, so an engineering objective or the first option switches both frames off.
    const bool periodOn = monetary && index != 0;
    CommonControls::SetFrameControlsEnabled(*this, FRM_SystemLife, periodOn, false, true);
    CommonControls::SetFrameControlsEnabled(*this, FRM_EnergyCost, periodOn, false, true);
    // Enabling the whole frame takes no account of the chosen source, so the energy boxes are set
    // again to match it.
    if (periodOn) OPT_EnergyCostSource_Click(OPT_EnergyCostSource[1].value() ? 1 : 0);
    FRM_Objective.setEnabled(index != 0);
    RefreshHighlight();
    if (monetary) {
        const CostSettingsRecord& c = model_.Files().CostSettings;
        // Keeps what the user had typed. An empty box takes the stored value if that is above 0,
        // and otherwise "0" or nothing. A stored system life of 20 gives "20", while a stored
        // maximum cost of -1 leaves its box blank.
        auto putBack = [](TextBox& box, const std::string& kept, float value, bool zeroWhenUnset) {
            box.setText(kept);
            if (!box.text().empty()) return;
            if (value > 0.0f) box.setText(shownNumber(value));
            else if (zeroWhenUnset) box.setText("0");
        };
        putBack(TXT_Life, life, c.SystemLife, true);
        putBack(TXT_InterestRate, interest, c.InterestRate, true);
        putBack(TXT_InflationRate, inflation, c.InflationRate, true);
        putBack(TXT_MaxInitialCost, maxCost, c.MaxInitialCost, false);
    }
    // The genetic strategy is not offered for continuous optimization, so the choice moves to the
    // gradient one. This must come before FillMethodCombo, which reads the strategy.
    if (index == 2) {
        const bool wasGenetic = OPT_Strategy[1].value();
        OPT_Strategy[1].setEnabled(false);
        if (wasGenetic) OPT_Strategy[0].setValue(true);
    } else if (index == 3) {
        OPT_Strategy[1].setEnabled(true);
    }
    FillMethodCombo();
    UpdateMaxInitialCostEnabling();
}

// Refills and shows the list of the chosen category and hides the other. The refill drops earlier
// selections, so the Fill methods select the stored types after this. With no category selected
// nothing changes.
void OptimizationControlForm::CMB_ObjectiveType_Click() {
    const int32_t category = SelectedCategory();
    if (category == kMonetary) {
        LST_ObjectivesExclusive.setVisible(false);
        LST_Objectives.Clear();
        for (int32_t type : {1, 2, 3, 9}) {
            LST_Objectives.AddItem(Optimization::GetCostTypeName(type, 0));
            LST_Objectives.setItemData(LST_Objectives.newIndex(), type);
        }
        LST_Objectives.setVisible(true);
        // The frames stay off while the first option is chosen, as OPT_Optimize_Click left them. A
        // change of category alone must not switch them on.
        if (SelectedOptimizeOption() != 0) {
            CommonControls::SetFrameControlsEnabled(*this, FRM_SystemLife, true, false, true);
            CommonControls::SetFrameControlsEnabled(*this, FRM_EnergyCost, true, false, true);
            // The energy boxes follow the chosen source, as after a change of the optimization type.
            OPT_EnergyCostSource_Click(OPT_EnergyCostSource[1].value() ? 1 : 0);
        }
        UpdateMaxInitialCostEnabling();
    } else if (category == kEngineering) {
        LST_Objectives.setVisible(false);
        LST_ObjectivesExclusive.Clear();
        for (int32_t type : {11, 12, 13}) {
            LST_ObjectivesExclusive.AddItem(Optimization::GetCostTypeName(type, 0));
            LST_ObjectivesExclusive.setItemData(LST_ObjectivesExclusive.newIndex(), type);
        }
        LST_ObjectivesExclusive.setVisible(true);
        // An engineering objective uses neither a time period nor an energy cost.
        CommonControls::SetFrameControlsEnabled(*this, FRM_SystemLife, false, false, true);
        CommonControls::SetFrameControlsEnabled(*this, FRM_EnergyCost, false, false, true);
    }
}

const char* OptimizationControlForm::EnergyExplanation(int source) {
    return source == 1 ? "Only this fixed energy cost set here will be used. All Energy Cost settings in the Database "
                         "Manager will be ignored."
                       : "Set costs in 'Energy Cost Databases' and enable them using the Database Manager.";
}

void OptimizationControlForm::OPT_EnergyCostSource_Click(int index) {
    const bool fixed = index == 1;
    LBL_EnergyExplanation.setCaption(EnergyExplanation(fixed ? 1 : 0));
    // The energy boxes stay off while the whole frame is.
    const bool on = fixed && FRM_EnergyCost.enabled();
    LBL_EnergyCost.setEnabled(on);
    CommonControls::SetTextBoxEnabled(TXT_EnergyCost, on, true, false);
    CommonControls::SetComboBoxEnabled(CMB_EnergyMonetaryUnit, on, true);
    LBL_EnergyPer.setEnabled(on);
    CommonControls::SetComboBoxEnabled(CMB_EnergyCostPerUnits, on, true);
    // The focus moves only to a box that can take it. With the database source chosen or the frame
    // switched off the box is disabled, and the focus stays where it is.
    if (TXT_EnergyCost.isEffectivelyVisible() && TXT_EnergyCost.isEffectivelyEnabled()) TXT_EnergyCost.SetFocus();
    RefreshHighlight();
}

// True when type 3 or 9 is selected in the monetary list. A hidden list counts as having no
// selection, because its items keep their state after the engineering list has taken its place.
bool OptimizationControlForm::MaintenanceOrOperationShown() const {
    if (!LST_Objectives.visible()) return false;
    for (int i = 0; i < LST_Objectives.listCount(); ++i)
        if (LST_Objectives.selected(i) && (LST_Objectives.itemData(i) == 3 || LST_Objectives.itemData(i) == 9))
            return true;
    return false;
}

// The same test for type 9 alone, which decides whether the energy cost box is highlighted.
bool OptimizationControlForm::OperationSelected() const {
    if (!LST_Objectives.visible()) return false;
    const int i = CommonControls::FindListIndexByData(LST_Objectives, 9);
    return i >= 0 && LST_Objectives.selected(i);
}

void OptimizationControlForm::UpdateMaxInitialCostEnabling() {
    // The limit on the initial cost applies only beside a maintenance or operation cost, and only
    // while the period frame is on. Selecting just types 1 and 2 leaves the box off.
    const bool on = MaintenanceOrOperationShown() && FRM_SystemLife.enabled();
    CommonControls::SetTextBoxEnabled(TXT_MaxInitialCost, on, true, false);
    LBL_MaxInitialCost.setEnabled(on);
    CommonControls::SetComboBoxEnabled(CMB_MaxInitialCostUnits, on, true);
}

void OptimizationControlForm::RefreshHighlight() {
    // The objective box is not highlighted here, so its colour serves as the normal one when
    // highlighting is off or no longer applies.
    const int32_t plain = CMB_ObjectiveType.backColor();
    const int32_t colour =
        IOFILES::SettingsState().HighlightPrefs.Highlight && MaintenanceOrOperationShown() ? Junction::GetHighlightBackColor() : plain;
    // Disabled boxes keep the colour they have. The system life is marked for type 3 or 9; the
    // energy cost only for type 9 with the fixed energy source.
    if (TXT_Life.enabled()) TXT_Life.setBackColor(colour);
    if (TXT_EnergyCost.enabled())
        TXT_EnergyCost.setBackColor(OperationSelected() && OPT_EnergyCostSource[1].value() ? colour : plain);
}

void OptimizationControlForm::TXT_Life_LostFocus() { systemLife.refused(); }

void OptimizationControlForm::TXT_MaxInitialCost_LostFocus() { maxInitialCost.refused(); }

void OptimizationControlForm::Form_KeyDown(EventArgs& e) {
    if (e.keyCode == vbKeyF1) {
        // Clearing the key code marks the key as handled, so the control with the focus does not
        // act on it as well.
        e.keyCode = 0;
        BTN_Help.user().click();
    } else if (e.keyCode == vbKeyF2) {
        e.keyCode = 0;
        IOFILES::SettingsState().HighlightPrefs.Highlight = !IOFILES::SettingsState().HighlightPrefs.Highlight;
        RefreshHighlight();
    } else if (e.keyCode == 'K' && (e.shift & vbCtrlMask)) {
        e.keyCode = 0;
        DialogLinks::shell().ShowWindowsCalculator();
    }
}

// --- storing ---

void OptimizationControlForm::StoreOptimization() {
    // Writes the controls straight into the model record. Save Control Format, Recall and Default
    // call this too, so it also runs without OK; they or Cancel take care of the earlier values.
    OptimizationControlRecord& r = model_.Files().OptimizationControl;
    r.Level = kLevelOfOption[SelectedOptimizeOption()];
    r.GeneralStrategy = OPT_Strategy[1].value() ? 1 : 0;
    r.Method = SelectedMethod();
    r.MinMaxFlag = OPT_Objective[1].value() ? 1 : 0;
    r.ObjectiveCategory = SelectedCategory();
    AppendSelectedCostTypes(r.ObjectiveCategory, r.NumObjectiveCostTypes, r.ObjectiveCostTypes);
    // True is stored as -1. The Fill methods test for a value other than 0.
    r.DependentDesign = CommonControls::GetCheckBoxBool(CHK_DependentDesignCase) ? -1 : 0;
    StorePeriodAndEnergy();
    // Must follow the storing of the cost types above, since it carries them over to the cost
    // settings.
    Optimization::CopyObjectiveCostTypesToCostSettings(model_);
}

void OptimizationControlForm::StoreCostSettings() {
    CostSettingsRecord& c = model_.Files().CostSettings;
    // Button 1 stores cost level 2 and anything else 0, which FillFromCostSettings reads back.
    c.CostLevel = SelectedOptimizeOption() == 1 ? 2 : 0;
    c.CostDataType = SelectedCategory();
    AppendSelectedCostTypes(c.CostDataType, c.NumCostTypes, c.CostTypes);
    StorePeriodAndEnergy();
}

void OptimizationControlForm::StorePeriodAndEnergy() {
    CostSettingsRecord& c = model_.Files().CostSettings;
    c.SystemLife = CommonNumbers::ParseSingle(TXT_Life.text());
    c.SystemLifeUnits = unitText(CMB_SystemLifeUnits);
    c.InterestRate = CommonNumbers::ParseSingle(TXT_InterestRate.text());
    c.InflationRate = CommonNumbers::ParseSingle(TXT_InflationRate.text());
    c.RateUnits = unitText(CMB_RatePerPeriod);
    c.MaxInitialCost = CommonNumbers::ParseSingle(TXT_MaxInitialCost.text());
    // One value, -1, stands for no limit, whether the box gave 0 or a negative number.
    // FillPeriodAndEnergy shows it as a blank box.
    if (c.MaxInitialCost <= 0.0f) c.MaxInitialCost = -1.0f;
    c.MaxInitialCostUnits = unitText(CMB_MaxInitialCostUnits);
    c.EnergyCostSource = OPT_EnergyCostSource[1].value() ? 1 : 0;
    c.EnergyCost = CommonNumbers::ParseSingle(TXT_EnergyCost.text());
    c.EnergyCostUnits = unitText(CMB_EnergyMonetaryUnit);
    c.EnergyCostPerUnits = unitText(CMB_EnergyCostPerUnits);
    c.WarnPipeSubCosts = CommonControls::GetCheckBoxBool(CHK_AlwaysWarn) ? -1 : 0;
}

// --- buttons ---

void OptimizationControlForm::BTN_OK_Click() {
    DialogLinks::Shell& shell = DialogLinks::shell();
    // Asked before anything is stored: an answer of -1 leaves the dialog open and the model as it
    // was.
    if (shell.ConfirmClearResults(model_) == -1) return;
    shell.ClearResultsAfterChange(model_);
    model_.Document().ModelSavedFlag(0);
    int32_t categoryBefore = 0, typeBefore = 0, category = 0, type = 0;
    if (mode_ == 0) {
        // Taken before storing, because StoreOptimization overwrites the same record. The first
        // cost type is in slot 1, and the count is checked because that slot can hold an old value
        // when no type is selected.
        categoryBefore = model_.Files().OptimizationControl.ObjectiveCategory;
        typeBefore = model_.Files().OptimizationControl.NumObjectiveCostTypes > 0 ? model_.Files().OptimizationControl.ObjectiveCostTypes[1] : 0;
        StoreOptimization();
        category = model_.Files().OptimizationControl.ObjectiveCategory;
        type = model_.Files().OptimizationControl.NumObjectiveCostTypes > 0 ? model_.Files().OptimizationControl.ObjectiveCostTypes[1] : 0;
    } else {
        // Accepting the cost settings switches optimization off, as this dialog offers costs
        // without optimizing.
        model_.Files().OptimizationControl.Level = 0;
        categoryBefore = model_.Files().CostSettings.CostDataType;
        typeBefore = model_.Files().CostSettings.NumCostTypes > 0 ? model_.Files().CostSettings.CostTypes[1] : 0;
        StoreCostSettings();
        category = model_.Files().CostSettings.CostDataType;
        type = model_.Files().CostSettings.NumCostTypes > 0 ? model_.Files().CostSettings.CostTypes[1] : 0;
    }
    shell.SetCheckListStatus(kCheckListCostItem, Optimization::CheckRecurringCostSettings(model_));
    // The output parameters and objective units are rebuilt when the category changes. Within
    // engineering a change of the first type is enough: 11 to 12 rebuilds, while monetary type 1
    // to 2 does not.
    if (category != categoryBefore || (category == kEngineering && type != typeBefore)) {
        Optimization::BuildCostOutputParams(model_, model_.Files().OutputControl);
        Optimization::SetObjectiveUnits(model_, Optimization::kCostSettingsObjective, 0);
    }
    Unload();
}

void OptimizationControlForm::BTN_Cancel_Click() {
    // Undoes whatever Default, Recall or Same As Parent has written to the records since the
    // window loaded.
    model_.Files().OptimizationControl = optCopy_;
    model_.Files().CostSettings = costCopy_;
    Unload();
}

void OptimizationControlForm::BTN_Default_Click() {
    // Saves the entries on screen first. FillFromOptimizationControl reads the period and energy
    // boxes back from the cost settings, so without this the refill would replace them with older
    // values.
    StoreOptimization();
    const OptimizationControlRecord shown = model_.Files().OptimizationControl;
    Optimization::InitOptimizationParameters(model_.Files().OptimizationControl, true, false);
    FillFromOptimizationControl();
    // The defaults for the visible fields now stand on the screen alone and reach the record when
    // the user presses OK. The gradient and genetic parameters are not shown in this window, so
    // their defaults are kept in the record at once.
    OptimizationControlRecord kept = shown;
    kept.GradientInfo = model_.Files().OptimizationControl.GradientInfo;
    kept.GeneticInfo = model_.Files().OptimizationControl.GeneticInfo;
    model_.Files().OptimizationControl = kept;
}

void OptimizationControlForm::BTN_Advanced_Click() {
    AdvancedOptControlForm advanced(model_, *this);
    advanced.Show(vbModal, this);
    if (advanced.isLoaded()) advanced.Unload();
}

CommonDialog& OptimizationControlForm::FileDialog() {
    // Uses the common dialog of the main window where there is one, and otherwise the one on this
    // form.
    CommonDialog* shared = DialogLinks::shell().CMDialog();
    return shared ? *shared : CMDialog;
}

namespace {

// Runs the file dialog; false when it was cancelled or failed (the failure reported with the lead-in).
bool runFileDialog(CommonDialog& dialog, bool save, const std::string& failureLead) {
    try {
        return save ? dialog.ShowSave() : dialog.ShowOpen();
    } catch (const CommonDialogError& error) {
        // A cancel may arrive as an error or as a false result. Both end in false, and only a real
        // failure is reported.
        if (error.number() != kCancelError)
            platform::MsgBox(failureLead + "\r\n\r\n      " + WORKMOD::GetCommonDialogErrorText(error.number()),
                             platform::vbExclamation, Version::Texts().AppTitle);
    }
    return false;
}

void prepareFileDialog(CommonDialog& dialog, const char* title, const char* filter) {
    // Every property is set before each use, because the dialog can be shared and may still carry
    // the title, filter or file name of another command.
    dialog.DialogTitle = title;
    dialog.Filter = filter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = "dat";
    dialog.FileName = "*.dat";
    dialog.HelpContext = kHelpTopic;
    dialog.Flags = 2070;
}

}  // namespace

void OptimizationControlForm::BTN_SaveAsDefaults_Click() {
    CommonDialog& dialog = FileDialog();
    prepareFileDialog(dialog, "Save Optimization Preferences As", "Data (*.dat)|*.dat");
    if (!runFileDialog(dialog, true, "The following error occurred while saving to file:")) return;
    HourglassPointer hourglass;
    // The file has to hold what the screen shows, so the record is overwritten for the writing and
    // put back afterwards. Only this record is put back; the cost settings keep what
    // StoreOptimization wrote, unless Cancel restores them.
    const OptimizationControlRecord kept = model_.Files().OptimizationControl;
    StoreOptimization();
    const bool written = CommonFiles::RewriteFile(dialog.FileName, [this](std::ostream& file) {
        Optimization::WriteOptimizationPreferences(file, model_.Files().OptimizationControl);
        // Returning the stream state makes a failed write count as a failure, not just a file that
        // could not be opened.
        return static_cast<bool>(file);
    });
    model_.Files().OptimizationControl = kept;
    if (!written)
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " + dialog.FileName,
                         platform::vbExclamation, Version::Texts().AppTitle);
    FocusOk();
}

void OptimizationControlForm::BTN_RecallDefault_Click() {
    CommonDialog& dialog = FileDialog();
    prepareFileDialog(dialog, "Recall Optimization Preferences", "Data (*.dat)|*.dat|All (*.*)|*.*");
    if (!runFileDialog(dialog, false, "The following error occurred while reading file:")) return;
    // A name without a file ends the command quietly, before the record is touched.
    if (!CommonFiles::FileExists(dialog.FileName)) return;
    HourglassPointer hourglass;
    // As in BTN_Default_Click, the screen is stored first so that the refill brings back the
    // period and energy entries.
    StoreOptimization();
    {
        // The inner block closes the file before the controls are filled. What is read goes
        // directly into the model record, and Cancel can still undo it.
        std::ifstream file = platform::openRegularFile(dialog.FileName);
        Optimization::ReadOptimizationPreferences(model_.Files().OptimizationControl, file);
    }
    FillFromOptimizationControl();
    FocusOk();
}

void OptimizationControlForm::BTN_SameAsParent_Click() {
    const int tool = ABR_Local.PopupMenu(kParentBand, BTN_SameAsParent.left(),
                                         BTN_SameAsParent.top() + BTN_SameAsParent.height());
    // A menu closed without a choice gives an id outside this range, and nothing is copied.
    if (tool >= AnalysisLevel && tool <= CostDefinitions) CopyParentLevel(tool);
}

void OptimizationControlForm::CopyParentLevel(int tool) {
    CScenario* scenario = model_.Files().ScenarioManager ? model_.Files().ScenarioManager->ActiveScenario() : nullptr;
    if (scenario == nullptr) return;
    HourglassPointer hourglass;
    // The copy from the parent may change the cost settings. They are shown in the controls and
    // then set back below, so the parent's costs enter the record only when OK stores the screen.
    // The optimization record is not set back here, but Cancel restores it.
    const CostSettingsRecord kept = model_.Files().CostSettings;
    scenario->SetOptControlSameAsParent(model_, copyLevel(tool));
    // The cost settings form shows its own record: filling it from the optimization level would pick an option
    // that form hides.
    if (mode_ == 0) FillFromOptimizationControl();
    else FillFromCostSettings();
    model_.Files().CostSettings = kept;
    FocusOk();
}

// The cost settings show what concerns costs only; the layout places what is left.
void OptimizationControlForm::ArrangeForCostSettings() {
    // The controls hidden here are not shown again by this form, so a form used for cost settings
    // cannot serve for the optimization dialog afterwards. The two entry functions below each make
    // a new one.
    FRM_Parameters.setVisible(false);
    CHK_DependentDesignCase.setVisible(false);
    FRM_Optimize.setCaption("Cost Calculations");
    OPT_Optimize[0].setCaption("Do &Not Calculate Costs");
    OPT_Optimize[1].setCaption("C&alculate Costs");
    OPT_Optimize[2].setVisible(false);
    OPT_Optimize[3].setVisible(false);
    FRM_Objective.setCaption("Cost Definitions");
    OPT_Objective[0].setVisible(false);
    OPT_Objective[1].setVisible(false);
    FRM_SystemLife.setCaption("Cost Time Period");
    LBL_MaxInitialCost.setVisible(false);
    TXT_MaxInitialCost.setVisible(false);
    CMB_MaxInitialCostUnits.setVisible(false);
    setCaption("Cost Settings");
    ABR_Local.setCaption(AnalysisLevel, "Cost Calculations");
    // Takes out the tools whose controls are hidden in this mode. ShowOptimization hides Cost
    // Definitions instead.
    for (int tool : {OptimizationMethod, ObjectiveData, MaximumInitialCost}) ABR_Local.setToolVisible(tool, false);
}

void OptimizationControlForm::FocusOk() {
    // Guarded because a hidden or disabled button cannot take the focus.
    if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
}

// --- the main window's entries ---

namespace OptimizerDialogs {

void ShowOptimizationControl(const Model& model, Form* owner) {
    OptimizationControlForm form(model);
    form.ShowOptimization(owner);
    // The form is local and shown modally. It is unloaded here if it is still loaded once the call
    // returns, before it goes out of scope.
    if (form.isLoaded()) form.Unload();
}

void ShowCostSettings(const Model& model, Form* owner) {
    OptimizationControlForm form(model);
    form.ShowKZQ(owner);
    if (form.isLoaded()) form.Unload();
}

}  // namespace OptimizerDialogs
