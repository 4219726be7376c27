/*
 * Lets the user choose what the output shows: parameters and their order, units, number formats,
 * objects, junction differences and scenarios. Form_Load snapshots the model and fills the
 * controls; edits then live in the list boxes, the Temp fields of the catalogues, Summaries and
 * WorkDeltas until ApplyDialogToOutputControl writes them to the model. OK applies and drops the
 * snapshot, while closing in another way makes Form_QueryUnload restore it. The summary grid holds
 * one summary at a time, so StoreSummaryGrid must run before another is shown or applied.
 * IsLoading, ReorderEnabled and fillingUnits_ keep changes made by the program from acting as user
 * edits.
 */
#include "ui/output/OutputControlForm.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/SettingRanges.h"
#include "ui/output/InternalPipeResults.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "files/CScenarioManager.h"
#include "files/OutputParameters.h"
#include "files/Model.h"
#include "files/SettingRanges.h"
#include "files/OutputTimeSteps.h"
#include "foundation/CommonStrings.h"
#include "foundation/controls/CommonControls.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "ui/dialogs/units/ApplyUnitsForm.h"
#include "ui/output/OutputColumns.h"
#include "units/controls/UnitLists.h"
#include "units/ParameterUnitPreferences.h"
#include "files/CScenario.h"

using namespace platform::ui;

namespace {

// These numbers index the arrays in mainTable, shownList and unusedList and the button arrays of
// the constructor, so every such array must keep this order. Several loops run from kPipe to
// kJunctionTransient and need the values to stay consecutive.
constexpr int kPipe = 0, kJunction = 1, kPipeTransient = 2, kJunctionTransient = 3;

// Gathers what differs between the four main tables so that one set of methods serves them. The
// pointers lead into the model's files state and are borrowed, so a MainTable must not outlive
// that state.
struct MainTable {
    OutputParamCatalogue* catalogue;
    // A pointer to member rather than to a list: the same entry can then be applied to whichever
    // OutputControlRecord is current, as in OutputControl.*t.order.
    OutputOrderList OutputControlRecord::*order;
    // Fills a combo box with the units of the parameter whose ID is passed. shownClicked hands
    // over the entry's present unit as the last argument; defaultUnitFor hands over "None" and
    // reads the box's text afterwards.
    void (*filler)(const Model&, ComboBox&, int16_t, const std::string&);
    // First character of a parameter's tree key, followed by its ID, so pipe parameter 12 has the
    // key "P12". treeClicked skips exactly one character to get the number back.
    char keyLetter;
    // Value 0 tests names against the pipe check boxes and 1 against the junction ones, see
    // IsUnusedParameterShown.
    int16_t filterKind;  // -1: the transient tables list every unused parameter
    // Handed to OutputGroupHasParameters when the category tree is built: 2 for pipes and 1 for
    // junctions, the same numbering as the object lists use, but not that of filterKind.
    int16_t groupKind;
};

// Builds the descriptors anew for the given state and returns one by value. The index is not
// checked, so callers must pass 0 to 3.
MainTable mainTable(FilesModelModuleState& files, int table) {
    const MainTable tables[] = {
        {&files.PipeOutputParams, &OutputControlRecord::PipeTableParams, OUTPUT::FillPipeUnitsCombo, 'P', 0, 2},
        {&files.JctOutputParams, &OutputControlRecord::JctTableParams, OUTPUT::FillJunctionUnitsCombo, 'J', 1, 1},
        {&files.PipeTransientOutputParams, &OutputControlRecord::PipeTransientParams, OUTPUT::FillPipeTransientUnitsCombo,
         'P', -1, 2},
        {&files.JctTransientOutputParams, &OutputControlRecord::JctTransientParams, OUTPUT::FillJunctionTransientUnitsCombo,
         'J', -1, 1},
    };
    return tables[table];
}

// Summaries 1 to 4 have an extended-time twin; 5 to 7 do not.
struct SummaryTable {
    // Its rows name and describe the parameters of the summary in the grid, for the transient
    // column as well.
    OutputParamCatalogue* base;
    // Null for summaries 5 to 7, together with the transient member. Code that can meet those
    // summaries must test it first, as FillSummaryGrid does; loadSummaryWithTwin uses it directly
    // and is therefore called for 1 to 4 only.
    OutputParamCatalogue* twin;
    OutputOrderList OutputControlRecord::*steady;
    OutputOrderList OutputControlRecord::*transient;
};

// Slot 0 is a blank so that a summary's number, 1 to 7, is its index here, in Summaries and in the
// item data of LST_SummaryList. The number is not checked here: callers holding CurrentSummary,
// which is -1 before a choice, test it first.
SummaryTable summaryTable(FilesModelModuleState& files, int s) {
    const SummaryTable tables[] = {
        {nullptr, nullptr, nullptr, nullptr},
        {&files.CompressorOutputParams, &files.CompressorTransientOutputParams, &OutputControlRecord::CompressorSummaryParams,
         &OutputControlRecord::CompressorTransientParams},
        {&files.ValveOutputParams, &files.ValveTransientOutputParams, &OutputControlRecord::ValveSummaryParams,
         &OutputControlRecord::ValveTransientParams},
        {&files.HeatExchOutputParams, &files.HeatExchTransientOutputParams, &OutputControlRecord::HeatExchSummaryParams,
         &OutputControlRecord::HeatExchTransientParams},
        {&files.TankOutputParams, &files.TankTransientOutputParams, &OutputControlRecord::TankSummaryParams,
         &OutputControlRecord::TankTransientParams},
        {&files.PipeHeatTransferOutputParams, nullptr, &OutputControlRecord::PipeHeatTransferParams, nullptr},
        {&files.OptPipeOutputParams, nullptr, &OutputControlRecord::PipeOptimizationParams, nullptr},
        {&files.CostReportOutputParams, nullptr, &OutputControlRecord::CostReportParams, nullptr},
    };
    return tables[s];
}

bool usesUnits(const COutputParam& p) { return p.UsesUnits != 0; }

// The parameter's UnitType is its position in the preferred units list. A negative type or one
// past the end of the list yields "None" instead of reading outside it.
std::string preferredUnit(const COutputParam& p) {
    const auto& units = Units::ActiveParameterPreferences().PreferredUnits;
    if (p.UnitType < 0 || static_cast<size_t>(p.UnitType) >= units.size()) return "None";
    return units[static_cast<size_t>(p.UnitType)];
}

// The cost report shows rows of another objective category nowhere.
bool otherObjective(const FilesModelModuleState& files, int s, const COutputParam& p) {
    // Group 0 fits any category. With ObjectiveCategory 2, rows of groups 0 and 2 stay and a row
    // of group 1 is left out. Summaries other than 7 are not filtered.
    return s == 7 && p.OutputGroup != 0 && p.OutputGroup != files.OptimizationControl.ObjectiveCategory;
}

// Rows 0 to 14 of the general output grid against the positions of the general section flags.
constexpr std::array<int16_t, 15> kGeneralRowFlag = {
    ShowTitleAndFileName,  ShowIterationsAndTolerances, ShowModelFluidData,    ShowOverallPressures,
    ShowDetailedCompressor, ShowDetailedValve,          ShowControlValveDetail, ShowReliefValveDetail,
    ShowCheckValveDetail,  ShowValveDetail,             ShowThreeWayValveDetail, ShowDetailedHeatExchanger,
    ShowDetailedTank,      ShowSolutionBalance,         ShowOptimizerControls,
};

// Picks the first entry that matches without regard to case. When nothing matches, the box keeps
// the choice it had, so a stored value outside the offered range does not empty it.
void selectByText(ComboBox& combo, const std::string& text) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(combo.list(i), text)) {
            combo.setListIndex(i);
            return;
        }
}

// All three colour bytes at 255. It is the colour stored for a scenario whose grid cell still
// holds 0, which means that no colour was chosen.
constexpr int32_t kWhite = 16777215;

// Ticked gives -1 here, the form in which the cost report flags are stored. Other flags of the
// record are stored as 1 when ticked; loading tests both kinds against 0, so either form reads
// back the same.
int checked(const CheckBox& box) { return box.value() == vbChecked ? -1 : 0; }
void setChecked(CheckBox& box, bool on) { box.setValue(on ? vbChecked : vbUnchecked); }

// Shown entries read "name, tab, unit", so "Velocity\tfeet/sec" gives "feet/sec". An entry without
// a tab gives an empty text.
std::string unitsAfterTab(const std::string& entry) {
    const size_t tab = entry.find('\t');
    return tab == std::string::npos ? std::string() : TextBasics::trimmed(entry.substr(tab + 1));
}

// A table left without columns keeps that choice wherever the output would otherwise show its default ones.
void storeOrder(OutputOrderList& order, const std::vector<int16_t>& ids, const OutputParamCatalogue& catalogue) {
    // The list is assigned before the test because ShownTableIds has to judge the order as it will
    // be stored. If an empty order would bring the default columns back, the special count records
    // that the columns were removed on purpose.
    order.assign(ids);
    if (ids.empty() && !OUTPUT::ShownTableIds(order, catalogue).empty()) order.Count = OUTPUT::kColumnsRemovedCount;
}

// Snapshot saves and restores the tables by their position in this list, so both must take it from
// here. A catalogue that the window changes has to be listed, or Cancel would leave its changes in
// the model.
std::vector<OutputParamCatalogue*> everyCatalogue(FilesModelModuleState& files) {
    return {&files.PipeOutputParams,          &files.PipeTransientOutputParams,     &files.JctOutputParams,
            &files.JctTransientOutputParams,  &files.CompressorOutputParams,        &files.CompressorTransientOutputParams,
            &files.ValveOutputParams,         &files.ValveTransientOutputParams,    &files.HeatExchOutputParams,
            &files.HeatExchTransientOutputParams, &files.TankOutputParams,          &files.TankTransientOutputParams,
            &files.OptPipeOutputParams,       &files.CostReportOutputParams,        &files.PipeHeatTransferOutputParams};
}

}  // namespace

// Everything the window or its apply can change in the model, so that Cancel puts it back.
struct OutputPreferenceForm::Snapshot {
    // A reference to the live state, not a copy: restore writes through it. It must stay declared
    // before the copies below, whose initialisers read it, since members are initialised in the
    // order of declaration.
    FilesModelModuleState& files;
    OutputControlRecord record = files.OutputControl;
    JctDeltaList deltas = files.JctDeltas;
    // One copy of Params per catalogue, in the order of everyCatalogue. It covers the stored units
    // and display orders as well as the Temp fields the window works with.
    std::vector<std::vector<COutputParam>> tables;
    // Scenario index and colour, in output order, so that adding them again one after the other
    // brings back the same order.
    std::vector<std::pair<int16_t, int32_t>> outputScenarios;
    // Stay 0 when the model has no scenario manager; restore then skips them under the same
    // condition.
    int32_t nameFormat = 0, displayCurrent = 0;
    // Must run before anything fills the window, because filling already writes into the
    // catalogues: loadSingleSummary renumbers DisplayOrder and may set Units.
    explicit Snapshot(FilesModelModuleState& modelFiles) : files(modelFiles) {
        for (OutputParamCatalogue* c : everyCatalogue(files)) tables.push_back(c->Params);
        if (files.ScenarioManager) {
            // The manager counts its output scenarios from 1, so the loop includes the last
            // number.
            for (int16_t i = 1; i <= files.ScenarioManager->NumMSOutputScenarios(); ++i)
                outputScenarios.emplace_back(files.ScenarioManager->MSOutputScenarioIndex(i), files.ScenarioManager->MSOutputScenarioColor(i));
            nameFormat = files.ScenarioManager->MSOutputNameFormat;
            displayCurrent = files.ScenarioManager->MSOutputDispCurrent;
        }
    }
    // Constant as far as the snapshot goes, though it overwrites the model through the reference.
    // The tables go back by position, which works because everyCatalogue returns the same order as
    // when they were saved.
    void restore() const {
        files.OutputControl = record;
        files.JctDeltas = deltas;
        const std::vector<OutputParamCatalogue*> all = everyCatalogue(files);
        for (size_t i = 0; i < all.size(); ++i) all[i]->Params = tables[i];
        if (files.ScenarioManager) {
            // The call with true comes before the saved scenarios are added one by one;
            // ApplyDialogToOutputControl refills the manager by the same sequence.
            files.ScenarioManager->AddOutputScenario(-1, -1, true);
            for (const auto& [index, color] : outputScenarios) files.ScenarioManager->AddOutputScenario(index, color, false);
            files.ScenarioManager->MSOutputNameFormat = nameFormat;
            files.ScenarioManager->MSOutputDispCurrent = displayCurrent;
        }
    }
};

// Sets captions and connects events only; the model is first read in Form_Load. The handlers
// capture loop counters by value, because the counters are gone by the time an event arrives.
OutputPreferenceForm::OutputPreferenceForm(Model model)
    : Form("OutputPreferenceForm", "Output Control"), model_(model) {
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_SameAsParent.setCaption("Same As Paren&t    ");
    CHK_DB.setCaption("Data&base");
    // A scratch box the user does not see: defaultUnitFor fills it with a parameter's units and
    // reads which one came up as the box's text.
    CMB_TempUnits.setVisible(false);
    // Times of extended-time output keep their stored format: this window offers no choice of it.
    CMB_TimeFormat.setVisible(false);
    const char* filters[] = {"Inlet", "Outlet", "Average", "Other"};
    for (int i = 0; i < 4; ++i) {
        CHK_ShowUnusedPipe[i].setCaption(filters[i]);
        CHK_ShowUnusedJct[i].setCaption(filters[i]);
    }
    placeTabControls();
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::QueryUnload, [this](EventArgs& args) { Form_QueryUnload(args); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) { SetApplicationDefaults(); });

    CommandButton* adds[] = {&BTN_AddPipe, &BTN_AddJunction, &BTN_AddPipeTransient, &BTN_AddJunctionTransient};
    CommandButton* removes[] = {&BTN_RemovePipe, &BTN_RemoveJunction, &BTN_RemovePipeTransient, &BTN_RemoveJunctionTransient};
    CommandButton* removeAlls[] = {&BTN_RemovePipeAll, &BTN_RemoveJunctionAll, &BTN_RemovePipeTransientAll,
                                   &BTN_RemoveJunctionTransientAll};
    // The same index picks the buttons, the lists and the catalogue, so the four tables share one
    // set of handlers. Each handler asks chooser again instead of keeping the bundle built here.
    for (int table = 0; table < 4; ++table) {
        adds[table]->setCaption("&Add >>");
        removes[table]->setCaption("<< &Remove");
        removeAlls[table]->setCaption("<< Rem&ove All");
        adds[table]->on(Event::Click, [this, table](EventArgs&) { addParameters(table); });
        removes[table]->on(Event::Click, [this, table](EventArgs&) { removeParameter(table); });
        removeAlls[table]->on(Event::Click, [this, table](EventArgs&) { removeAllParameters(table); });
        Chooser c = chooser(table);
        // Several unshown parameters can be added in one go. Removing works on the current entry
        // of the shown list alone.
        c.unused.setMultiSelect(vbMultiSelectExtended);
        c.unused.on(Event::DblClick, [this, table](EventArgs&) { addParameters(table); });
        // A double click in the shown list removes an entry for the two steady tables; the
        // transient tables need the button.
        if (table <= 1) c.shown.on(Event::DblClick, [this, table](EventArgs&) { removeParameter(table); });
        c.shown.on(Event::Click, [this, table](EventArgs&) { shownClicked(table); });
        c.unused.on(Event::Click, [this, table](EventArgs&) { unusedClicked(table); });
        // Going over to the unshown list leaves no shown entry whose units the box could change.
        c.unused.on(Event::GotFocus, [this, table](EventArgs&) {
            Chooser focused = chooser(table);
            focused.shown.setListIndex(-1);
            focused.units.Clear();
        });
        // The pipe and junction tables offer their unused parameters in a category tree as well;
        // for the transient tables the pointer is null.
        if (c.tree) {
            c.tree->on(Event::NodeClick, [this, table](EventArgs&) { treeClicked(table); });
            c.tree->on(Event::DblClick, [this, table](EventArgs&) { treeDoubleClicked(table); });
        }
        c.bar.on(Event::Change, [this, table](EventArgs&) { reorder(table); });
        c.units.on(Event::Click, [this, table](EventArgs&) { unitsClicked(table); });
    }
    // Column 0 holds the check boxes and is the only one that may be edited; the option texts in
    // column 1 are refused.
    GRD_GeneralOutput.on(Event::BeforeEdit, [](EventArgs& args) { args.cancel = args.col != 0; });
    GRD_GeneralOutput.on(Event::AfterEdit, [this](EventArgs& args) { generalOptionEdited(args.row); });
    GRD_GeneralOutput.on(Event::AfterCollapse, [this](EventArgs& args) {
        // Only the control valve, valve and three-way valve options show under the valve row.
        if (args.row == 5 && args.mode == flexOutlineExpanded) {
            // Rows 7 and 8 are the relief and check valves. Their check cells keep their values
            // while hidden, and ApplyDialogToOutputControl still reads them.
            GRD_GeneralOutput.setRowHidden(7, true);
            GRD_GeneralOutput.setRowHidden(8, true);
        }
    });
    CMB_AlignmentOptions.on(Event::Click, [this](EventArgs&) {
        // Choices 2 and 3 are the two that compare the ratio of largest to smallest value with the
        // limit; with the others the limit has nothing to act on.
        CMB_Limit.setEnabled(CMB_AlignmentOptions.listIndex() == 2 || CMB_AlignmentOptions.listIndex() == 3);
    });
    TXT_Title.on(Event::Change, [this](EventArgs&) { titleChanged(); });
    const char* pipeButtons[] = {"&All", "&None", "&Invert", "&Workspace"};
    const char* jctButtons[] = {"A&ll", "No&ne", "In&vert", "Wor&kspace"};
    for (int i = 0; i < 4; ++i) {
        BTN_SelectPipes[i].setCaption(pipeButtons[i]);
        BTN_SelectJcts[i].setCaption(jctButtons[i]);
        // Kind 2 means pipes and 1 junctions in the object methods. The filters for unused
        // parameters use another numbering, 0 for pipes and 1 for junctions.
        BTN_SelectPipes[i].on(Event::Click, [this, i](EventArgs&) { objectButton(2, i); });
        BTN_SelectJcts[i].on(Event::Click, [this, i](EventArgs&) { objectButton(1, i); });
    }
    for (int i = 0; i < 2; ++i) {
        OPT_DisplayPipes[i].on(Event::Click, [this, i](EventArgs&) { displayOption(2, i); });
        OPT_DisplayJcts[i].on(Event::Click, [this, i](EventArgs&) { displayOption(1, i); });
    }
    const char* pipeHints[] = {"Show All Pipes", "Only Show Pipes Currently Selected"};
    const char* jctHints[] = {"Show All Junctions", "Only Show Junctions Currently Selected"};
    for (int i = 0; i < 2; ++i) {
        OPT_DisplayPipes[i].setCaption(pipeHints[i]);
        OPT_DisplayPipes[i].setToolTipText(pipeHints[i]);
        OPT_DisplayJcts[i].setCaption(jctHints[i]);
        OPT_DisplayJcts[i].setToolTipText(jctHints[i]);
    }
    BTN_SelectSpecialPipes.setCaption("S&pecial...");
    BTN_SelectSpecialJcts.setCaption("Speci&al...");
    for (CommandButton* button : {&BTN_SelectSpecialPipes, &BTN_SelectSpecialJcts})
        button->setToolTipText("Opens Select Special Window");
    // Index 3 is the Workspace button, the one whose effect on the list needs a hint.
    for (int i : {3}) {
        BTN_SelectPipes[i].setToolTipText("Selects In List Only What Is Selected On the Workspace");
        BTN_SelectJcts[i].setToolTipText("Selects In List Only What Is Selected On the Workspace");
    }
    BTN_SelectSpecialPipes.on(Event::Click, [this](EventArgs&) { selectSpecial(2); });
    BTN_SelectSpecialJcts.on(Event::Click, [this](EventArgs&) { selectSpecial(1); });
    for (ListBox* list : {&LST_ShowPipes, &LST_ShowJcts}) list->setMultiSelect(vbMultiSelectSimple);
    LST_ShowPipes.on(Event::Click, [this](EventArgs&) { updateObjectCount(2); });
    LST_ShowJcts.on(Event::Click, [this](EventArgs&) { updateObjectCount(1); });
    // Each pair of options gets a frame of its own, because addDelta reads the upstream and the
    // downstream choice independently.
    OPT_Inlet0.setContainer(&FRM_UpstreamJct);
    OPT_Outlet0.setContainer(&FRM_UpstreamJct);
    OPT_Inlet1.setContainer(&FRM_DownstreamJct);
    OPT_Outlet1.setContainer(&FRM_DownstreamJct);
    FRM_UpstreamJct.setCaption("Upstream Junction");
    FRM_DownstreamJct.setCaption("Downstream Junction");
    OPT_Inlet0.setCaption("I&nlet Value");
    OPT_Outlet0.setCaption("Outlet &Value");
    OPT_Inlet1.setCaption("&Inlet Value");
    OPT_Outlet1.setCaption("Outlet &Value");
    BTN_AddDelta.setCaption("&Add >>");
    BTN_RemoveDelta.setCaption("&Remove");
    BTN_ClearAllDeltas.setCaption("C&lear All");
    CMB_Parameters.on(Event::Click, [this](EventArgs&) { deltaParameterChosen(); });
    BTN_AddDelta.on(Event::Click, [this](EventArgs&) { addDelta(); });
    BTN_RemoveDelta.on(Event::Click, [this](EventArgs&) { removeDelta(); });
    BTN_ClearAllDeltas.on(Event::Click, [this](EventArgs&) { clearAllDeltas(); });
    LST_Deltas.on(Event::Click, [this](EventArgs&) {
        // Moving the bar to the clicked entry raises its Change event, which would run
        // reorderDelta. With the flag off that call returns before it touches the order.
        ReorderEnabled = false;
        if (LST_Deltas.listIndex() >= 0) VSC_DeltaList.setValue(LST_Deltas.listIndex());
        ReorderEnabled = true;
    });
    VSC_DeltaList.on(Event::Change, [this](EventArgs&) { reorderDelta(); });
    for (int i = 0; i < 2; ++i) OPT_DisplayType[i].setContainer(&FRM_DisplayType);
    for (int i = 0; i < 2; ++i) OPT_ScenarioNameFormat[i].setContainer(&FRM_ScenarioNameFormat);
    for (int i = 0; i < 3; ++i) OPT_DisplayCurrentScenario[i].setContainer(&FRM_DisplayCurrentScenario);
    LBL_CommonToAllScenarios.setCaption("The features on this tab folder are common to all scenarios.");
    LBL_ScenarioOrder.setCaption("Scenario Order and Colors:");
    FRM_DisplayType.setCaption("Display Type");
    FRM_ScenarioNameFormat.setCaption("Scenario Name Format");
    FRM_DisplayCurrentScenario.setCaption("Display Current Scenario");
    BTN_MoveScenario[0].setCaption("Up");
    BTN_MoveScenario[0].setToolTipText("Move Scenario Up the Tree");
    BTN_MoveScenario[1].setCaption("Down");
    BTN_MoveScenario[1].setToolTipText("Move Scenario Down the Tree");
    OPT_DisplayType[0].setCaption("Current Scenario Onl&y");
    OPT_DisplayType[1].setCaption("Selecte&d Scenarios");
    OPT_ScenarioNameFormat[0].setCaption("Show Only the Scenario &Name");
    OPT_ScenarioNameFormat[1].setCaption("Show Scenario &Ancestral Name");
    OPT_DisplayCurrentScenario[0].setCaption("Fir&st In the List");
    OPT_DisplayCurrentScenario[1].setCaption("In the Order &Listed");
    OPT_DisplayCurrentScenario[2].setCaption("&Both First and In the Order Listed");
    BTN_SelectScenarios.setCaption("Select Scen&arios...");
    BTN_ChangeColor.setCaption("Chan&ge Color...");
    BTN_ResetColor.setCaption("&Reset All Colors");
    for (int i = 0; i < 2; ++i) {
        OPT_DisplayType[i].on(Event::Click, [this, i](EventArgs&) { displayTypeChosen(i); });
        BTN_MoveScenario[i].on(Event::Click, [this, i](EventArgs&) { moveScenario(i); });
    }
    BTN_ChangeColor.on(Event::Click, [this](EventArgs&) { changeColor(); });
    BTN_SelectScenarios.on(Event::Click, [this](EventArgs&) { selectScenarios(); });
    BTN_ResetColor.on(Event::Click, [this](EventArgs&) { resetColors(); });
    // Remembers where the mouse was last pressed. changeColor needs it because a press on the
    // heading does not show in the grid's current row.
    GRD_ScenarioColors.on(Event::MouseDown, [this](EventArgs& args) { lastGridMouseRow_ = args.row; });
    GRD_ScenarioColors.on(Event::SelChange, [this](EventArgs&) { setMoveButtons(); });
    auto& band = ABR_Local.addBand("OutputControl", platform::ui::ddBTPopup);
    band.caption = "Output Control";
    const char* parts[] = {"Pipe Parameters", "Junction Parameters", "Pipe Transient Parameters", "Jct Transient Parameters",
                           "Compressor Summary Parameters", "Valve Summary Parameters", "Heat Exchanger Summary Parameters",
                           "Tank Summary Parameters", "Pipe Optimization Parameters", "Cost Report Parameters",
                           "General Parameters", "Format and Action", "Junction Deltas", "All Parameters"};
    // Tool numbers start at 1 and are what SameAsParent receives from the menu's click. Changing
    // the order of the captions would change which part of the output is copied from the parent.
    for (int id = 1; id <= 14; ++id) {
        ABR_Local.addTool(id, parts[id - 1]);
        ABR_Local.addToolToBand("OutputControl", id);
    }
    ABR_Local.on(Event::Click, [this](EventArgs& args) { SameAsParent(args.item); });
    BTN_SameAsParent.on(Event::Click, [this](EventArgs&) {
        CommonControls::ShowPopupMenuAt(*this, ABR_Local, static_cast<float>(BTN_SameAsParent.left()),
                                        static_cast<float>(BTN_SameAsParent.top() + BTN_SameAsParent.height()), "OutputControl");
    });
    BTN_SaveAsDefaults[0].setCaption("&Set as Default");
    BTN_SaveAsDefaults[1].setCaption("Sa&ve Control Format...");
    BTN_UserDefault[0].setCaption("&User Default");
    BTN_UserDefault[1].setCaption("Load Cont&rol Format...");
    for (int i = 0; i < 2; ++i) {
        BTN_SaveAsDefaults[i].on(Event::Click, [this, i](EventArgs&) { SaveFormat(i); });
        BTN_UserDefault[i].on(Event::Click, [this, i](EventArgs&) { LoadFormat(i); });
    }
    // One button on each of the first five tabs, all with the same effect: UsePreferredUnits works
    // on the four main tables and the seven summaries, whichever tab is in front.
    for (int i = 0; i <= 4; ++i) {
        BTN_UsePreferred[i].setCaption("U&se Preferred Units...");
        BTN_UsePreferred[i].on(Event::Click, [this](EventArgs&) { UsePreferredUnits(); });
    }
    BTN_Help.setCaption("&Help");
    BTN_Help.on(Event::Click, [this](EventArgs&) {
        if (OutputControlSurroundings* around = Link<OutputControlSurroundings>::get()) around->ShowHelpTopic(531);
        if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
    });
    setKeyPreview(true);
    // The calculator and help keys do nothing when no surroundings are linked. The key code of F1
    // is set to 0 so that the key counts as used up.
    on(Event::KeyDown, [](EventArgs& args) {
        OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
        if (args.keyCode == vbKeyK && (args.shift & vbCtrlMask) != 0 && around) around->ShowCalculator();
        if (args.keyCode == vbKeyF1) {
            if (around) around->ShowHelpTopic(531);
            args.keyCode = 0;
        }
    });
    CHK_DB.on(Event::Click, [this](EventArgs&) {
        // Records that the box was clicked outside loading. On OK it makes
        // ApplyDialogToOutputControl load the database's format again even if that database was in
        // use before.
        if (!IsLoading) DatabaseClicked = true;
    });
    BTN_SelectSummary0.setCaption("&All");
    BTN_SelectSummary1.setCaption("&None");
    BTN_SelectSummary2.setCaption("&Invert");
    BTN_SelectSummary0.on(Event::Click, [this](EventArgs&) { selectSummaryRows(0); });
    BTN_SelectSummary1.on(Event::Click, [this](EventArgs&) { selectSummaryRows(1); });
    BTN_SelectSummary2.on(Event::Click, [this](EventArgs&) { selectSummaryRows(2); });
    LST_SummaryList.on(Event::Click, [this](EventArgs&) { summaryChosen(); });
    VSC_SummaryList.on(Event::Change, [this](EventArgs&) { summaryReorder(); });
    GRD_ShowSummary.setFixedCols(0);
    GRD_ShowSummary.setEditable(true);
    GRD_ShowSummary.on(Event::BeforeEdit, [this](EventArgs& args) { summaryBeforeEdit(args); });
    GRD_ShowSummary.on(Event::StartEdit, [this](EventArgs& args) { summaryStartEdit(args); });
    GRD_ShowSummary.on(Event::Click, [this](EventArgs& args) { summaryClicked(args); });
    GRD_ShowSummary.on(Event::SelChange, [this](EventArgs&) { summaryCellEntered(); });
    // Forgets the cell that was being edited, so that summaryBeforeEdit can note the next one.
    GRD_ShowSummary.on(Event::AfterEdit, [this](EventArgs&) {
        EditCol = 0;
        EditRow = 0;
    });
    for (int i = 0; i < 4; ++i) {
        // The four pipe boxes refill table 0 and the junction boxes table 1; the transient tables
        // have no filter.
        CHK_ShowUnusedPipe[i].on(Event::Click, [this](EventArgs&) { refillUnused(0); });
        CHK_ShowUnusedJct[i].on(Event::Click, [this](EventArgs&) { refillUnused(1); });
    }
}

// Defined here because snapshot_ owns a Snapshot and deleting one needs the complete type, which
// is known in this file.
OutputPreferenceForm::~OutputPreferenceForm() = default;

// The order matters: the snapshot comes first, then the format combos and filter boxes, since
// loading the record looks values up in the combos and tests the boxes to fill the unused lists.
// IsLoading stays on to the end so that the handlers that test it ignore the filling.
void OutputPreferenceForm::Form_Load() {
    TAB_PipeOutput.setTab(0);
    TAB_JctOutput.setTab(0);
    IsLoading = true;
    // Loading itself settles units and display orders of the tables: the model as it was is kept first.
    snapshot_ = std::make_unique<Snapshot>(model_.Files());
    // Entries hold a name, a tab and a unit; the tab stop lines the units up in a column.
    LST_ShowPipeParameters.setTabStops({140});
    LST_ShowJunctionParameters.setTabStops({140});
    LST_ShowPipeTransientParameters.setTabStops({130});
    LST_ShowJunctionTransientParameters.setTabStops({130});
    TAB_Output.setTab(0);
    // Starts the rule that showTab keeps up: the frame of the tab in front is enabled and the
    // other nine are not.
    for (int tab = 0; tab < 10; ++tab) FRM_TabFolder[tab].setEnabled(tab == 0);
    fillFormatCombos();
    BTN_AppDefaults.setCaption(TextBasics::trimmed(Version::Texts().ProductName) + " &Default");
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    for (int16_t kind : {int16_t{0}, int16_t{1}}) {
        // Without linked surroundings there are no remembered filters, and all four boxes start
        // ticked, so that no parameter is held back.
        const std::array<bool, 4> shown = around ? around->UnusedParameterFilters(kind) : std::array<bool, 4>{true, true, true, true};
        for (int i = 0; i < 4; ++i) setChecked(kind == 0 ? CHK_ShowUnusedPipe[i] : CHK_ShowUnusedJct[i], shown[static_cast<size_t>(i)]);
    }
    LoadDialogFromOutputControl(true);
    LST_UnusedPipeParameters.setHorizontalExtent(300);
    LST_UnusedJunctionParameters.setHorizontalExtent(300);
    for (ListBox* list : {&LST_ShowPipeParameters, &LST_ShowJunctionParameters, &LST_ShowPipeTransientParameters,
                          &LST_ShowJunctionTransientParameters})
        list->setHorizontalExtent(400);
    // Every pipe and junction, selected where it has rows in the output.
    for (int16_t kind : {int16_t{2}, int16_t{1}}) {
        ListBox& list = kind == 2 ? LST_ShowPipes : LST_ShowJcts;
        list.Clear();
        if (around)
            for (const auto& object : around->OutputObjects(model_, kind)) {
                list.AddItem(object.Text);
                // The item data carries the object's index. Applying, the Special button and
                // refilling the list identify objects by it, not by their place in the list.
                list.setItemData(list.listCount() - 1, object.Index);
                list.setSelected(list.listCount() - 1, object.ShowInOutput);
            }
        list.setListIndex(-1);
        updateObjectCount(kind);
    }
    // Both lists offer the same junctions, one for the upstream and one for the downstream end of
    // a difference.
    for (ListBox* list : {&LST_JctList0, &LST_JctList1}) {
        list->Clear();
        if (around)
            for (const auto& object : around->OutputObjects(model_, 1)) {
                list->AddItem(object.Text);
                list->setItemData(list->listCount() - 1, object.Index);
            }
    }
    OPT_Inlet0.setValue(true);
    OPT_Inlet1.setValue(true);
    CMB_Parameters.Clear();
    // The number is stored as the type of the difference. Types 1 and 3, the two pressures, get
    // their units by another route in deltaParameterChosen.
    const std::pair<const char*, int> deltaKinds[] = {{"Static Pressure", 1}, {"Stag. Pressure", 3},       {"HGL", 7},
                                                      {"EGL", 9},            {"Static Temperature", 12},   {"Stag. Temperature", 14},
                                                      {"Elevation", 36}};
    for (const auto& [text, type] : deltaKinds) {
        CMB_Parameters.AddItem(text);
        CMB_Parameters.setItemData(CMB_Parameters.listCount() - 1, type);
    }
    CMB_Parameters.setListIndex(0);
    LST_SummaryList.Clear();
    const char* summaries[] = {"Compressor/Fan Summary", "Valve Summary", "Heat Exchanger Summary", "Tank Summary",
                               "Pipe Heat Transfer Output", "Optimized Pipe Output", "Cost Report"};
    // The item data is the summary's number, so the first entry is 1 and matches the slots of
    // summaryTable.
    for (int s = 1; s <= 7; ++s) {
        LST_SummaryList.AddItem(summaries[s - 1]);
        LST_SummaryList.setItemData(s - 1, s);
    }
    // Any value outside 1 to 7 means that no summary is in the grid. StoreSummaryGrid then does
    // nothing, so the placeholder row cannot be written into a summary.
    CurrentSummary = -1;
    ShowEmptySummaryGrid();
    // Scenario 1 is the base and has no parent to copy from. Without surroundings the model is
    // treated the same way, and the button stays off.
    const bool baseScenario = !around || around->CurrentScenarioNumber(model_) == 1;
    if (baseScenario) BTN_SameAsParent.setEnabled(false);
    IsLoading = false;
}

// An empty or default title is filled in and selected, so that typing replaces it at once; a title
// of the user's own is left as it is. DefaultTitle is set here and used again by
// SetApplicationDefaults.
void OutputPreferenceForm::Form_Activate() {
    DefaultTitle = Version::Texts().ProductName + " Model";
    const std::string title = TextBasics::trimmed(TXT_Title.text());
    if (title.empty() || TextBasics::equalsIgnoringCase(title, DefaultTitle)) {
        TXT_Title.setText(DefaultTitle);
        TXT_Title.setSelStart(0);
        TXT_Title.setSelLength(static_cast<int>(DefaultTitle.size()));
    }
}

// Puts the controls into the frame of their tab, so that disabling a frame takes its controls out
// of action with it. Access keys repeat between tabs, for instance in the Add buttons, and depend
// on that.
void OutputPreferenceForm::placeTabControls() {
    const char* captions[] = {"&Pipe", "&Junction", "P&ipe Transient", "J&ct Transient", "Su&mmaries", "&General",
                              "&Format && Action", "Sho&w Pipes/Jcts", "Jct D&eltas", "M&ulti-Scenario"};
    for (int tab = 0; tab < 10; ++tab) {
        TAB_Output.setTabCaption(tab, captions[tab]);
        TAB_Output.placeOnTab(FRM_TabFolder[tab], tab);
    }
    // Takes the tab's number and the controls that belong in its frame; positions are left to
    // layOutDialog.
    auto place = [this](int tab, std::initializer_list<Control*> controls) {
        for (Control* c : controls) c->setContainer(&FRM_TabFolder[tab]);
    };
    place(0, {&LST_ShowPipeParameters, &LST_UnusedPipeParameters, &TVW_UnusedPipeParameters, &BTN_AddPipe, &BTN_RemovePipe,
              &BTN_RemovePipeAll, &VSC_PipeList, &CMB_PipeUnits, &BTN_UsePreferred[0], &CHK_ShowUnusedPipe[0],
              &CHK_ShowUnusedPipe[1], &CHK_ShowUnusedPipe[2], &CHK_ShowUnusedPipe[3]});
    place(1, {&LST_ShowJunctionParameters, &LST_UnusedJunctionParameters, &TVW_UnusedJunctionParameters, &BTN_AddJunction,
              &BTN_RemoveJunction, &BTN_RemoveJunctionAll, &VSC_JunctionList, &CMB_JunctionUnits, &BTN_UsePreferred[1],
              &CHK_ShowUnusedJct[0], &CHK_ShowUnusedJct[1], &CHK_ShowUnusedJct[2], &CHK_ShowUnusedJct[3]});
    place(2, {&LST_ShowPipeTransientParameters, &LST_UnusedPipeTransientParameters, &BTN_AddPipeTransient,
              &BTN_RemovePipeTransient, &BTN_RemovePipeTransientAll, &VSC_PipeTransientList, &CMB_PipeTransientUnits,
              &BTN_UsePreferred[2]});
    place(3, {&LST_ShowJunctionTransientParameters, &LST_UnusedJunctionTransientParameters, &BTN_AddJunctionTransient,
              &BTN_RemoveJunctionTransient, &BTN_RemoveJunctionTransientAll, &VSC_JunctionTransientList,
              &CMB_JunctionTransientUnits, &BTN_UsePreferred[3]});
    place(4, {&LBL_SummaryList, &LST_SummaryList, &LBL_ShowSummary, &GRD_ShowSummary, &LBL_SummaryReorder,
              &VSC_SummaryList, &BTN_SelectSummary0, &BTN_SelectSummary1, &BTN_SelectSummary2, &BTN_UsePreferred[4],
              &LBL_SummaryInstructions});
    LBL_SummaryList.setCaption("Summary/Report List:");
    LBL_ShowSummary.setCaption("Parameters to Show in Summary:");
    LBL_SummaryReorder.setCaption("Reorder");
    LBL_SummaryInstructions.setCaption("Choose a summary or report first, then the parameters to show in it; the "
                                       "Reorder bar moves the chosen parameter up or down.");
    place(5, {&GRD_GeneralOutput, &TXT_Title, &TXT_ReferenceInfo});
    place(6, {&CMB_Digits, &CMB_Limit, &CMB_AlignmentOptions, &CHK_UseExponent, &CHK_WrapHeaders, &CHK_OutputToPrinter,
              &CHK_OutputToFile, &CHK_TransferToInitial, &CHK_XferVlvState, &CHK_SaveModel, &CHK_ShowOptOnly,
              &CHK_HighlightOpt, &CHK_DontShowOptZero, &CHK_GroupPipeCosts, &CHK_ShowSubtotals, &CMB_UnitStyle,
              &CMB_NumDecPlaces0, &CMB_NumDecPlaces1, &CMB_TimeFormat});
    place(7, {&FRM_PipeSelections, &FRM_JctSelections});
    // The object lists and their buttons go into two inner frames, which themselves lie in the
    // frame of tab 7.
    for (Control* c : std::initializer_list<Control*>{&LST_ShowPipes, &LBL_PipeCount, &OPT_DisplayPipes[0], &OPT_DisplayPipes[1],
                                                      &BTN_SelectPipes[0], &BTN_SelectPipes[1], &BTN_SelectPipes[2],
                                                      &BTN_SelectPipes[3], &BTN_SelectSpecialPipes})
        c->setContainer(&FRM_PipeSelections);
    for (Control* c : std::initializer_list<Control*>{&LST_ShowJcts, &LBL_JctCount, &OPT_DisplayJcts[0], &OPT_DisplayJcts[1],
                                                      &BTN_SelectJcts[0], &BTN_SelectJcts[1], &BTN_SelectJcts[2],
                                                      &BTN_SelectJcts[3], &BTN_SelectSpecialJcts})
        c->setContainer(&FRM_JctSelections);
    FRM_PipeSelections.setCaption("Pipe Selection&s");
    FRM_JctSelections.setCaption("Juncti&on Selections");
    place(8, {&FRM_UpstreamJct, &FRM_DownstreamJct, &LST_JctList0, &LST_JctList1, &CMB_Parameters, &CMB_Units, &BTN_AddDelta,
              &BTN_RemoveDelta, &BTN_ClearAllDeltas, &LST_Deltas, &VSC_DeltaList});
    place(9, {&FRM_DisplayType, &BTN_SelectScenarios, &GRD_ScenarioColors, &BTN_MoveScenario[0], &BTN_MoveScenario[1],
              &BTN_ChangeColor, &BTN_ResetColor, &FRM_ScenarioNameFormat, &FRM_DisplayCurrentScenario});
    PictureBox* descriptions[] = {&PIC_PipeDescription, &PIC_JctDescription, &PIC_PipeTransientDescription,
                                  &PIC_JunctionTransientDescription, &PIC_SummaryDescription};
    // The four main tables and the summaries each have a box that describes the current parameter,
    // so the first five tabs get one.
    for (int tab = 0; tab < 5; ++tab) descriptions[tab]->setContainer(&FRM_TabFolder[tab]);
    const char* shownCaptions[] = {"Show Pipe Output in &This Order", "Show Junction Output in &This Order",
                                   "Show Transient Output in &This Order", "Show Transient Output in &This Order"};
    for (int table = 0; table < 4; ++table) {
        LBL_NotShown[table].setCaption("Do &Not Show in Output");
        LBL_ShowOrder[table].setCaption(shownCaptions[table]);
        LBL_Reorder[table].setCaption("Reorder");
        LBL_Units[table].setCaption("U&nits:");
    }
    for (TabDialog* kinds : {&TAB_PipeOutput, &TAB_JctOutput}) {
        kinds->setTabCaption(0, "  Al&phabetical  ");
        kinds->setTabCaption(1, "   Categori&zed  ");
    }
    LBL_Title.setCaption("Analysis &Title:");
    LBL_ReferenceInfo.setCaption("&Reference Information:");
    LBL_GeneralOutput.setCaption("General Output Options:");
    FRM_TableFormatting.setCaption("Table Formatting");
    LBL_Digits.setCaption("&Minimum Number of Digits:");
    LBL_Limit.setCaption("Order of Ma&gnitude Limit:");
    CHK_UseExponent.setCaption("Always Use E&xponential Notation");
    CHK_WrapHeaders.setCaption("&Wrap Table &Column Headers");
    FRM_Actions.setCaption("Actions");
    CHK_OutputToFile.setCaption("Se&nd Output to File When Done");
    CHK_OutputToPrinter.setCaption("Sen&d Output to Printer When Done");
    CHK_TransferToInitial.setCaption("Transfer Results to &Initial When Done");
    CHK_SaveModel.setCaption("Save Model When Results are &Transferred");
    CHK_XferVlvState.setCaption("Tr&ansfer Valve State With Results");
    FRM_CostFormatting.setCaption("Cost Report Formatting");
    CHK_GroupPipeCosts.setCaption("Group Pi&pe Costs");
    CHK_DontShowOptZero.setCaption("Don't Show Objects With &Zero Total Costs");
    CHK_HighlightOpt.setCaption("Highlight Optimi&zed Costs");
    CHK_ShowOptOnly.setCaption("Show Only Optimized &Costs");
    CHK_ShowSubtotals.setCaption("Show Subtotals Onl&y");
    FRM_DecimalPlaces.setCaption("Number of Decimal Places");
    LBL_NumDecPlaces[0].setCaption("Subtotals:");
    LBL_NumDecPlaces[1].setCaption("Items:");
    LBL_UnitStyle.setCaption("Unit Style:");
    LBL_Parameters.setCaption("Param&eter:");
    LBL_DeltaUnits.setCaption("Unit&s:");
    LBL_DeltaReorder.setCaption("Reorder");
    LBL_Deltas.setCaption("Differences Shown in the Output:");
    layOutDialog();
    TAB_Output.on(Event::Click, [this](EventArgs& args) { showTab(args.item, args.previous); });
}

// Only the shown tab's access keys act.
void OutputPreferenceForm::showTab(int tab, int previous) {
    // Both numbers are checked on their own: a click event without a valid previous tab still
    // enables the new one.
    if (previous >= 0 && previous < 10) FRM_TabFolder[previous].setEnabled(false);
    if (tab >= 0 && tab < 10) FRM_TabFolder[tab].setEnabled(true);
}

// Must run before the record is loaded, because selectByText can only choose among entries that
// are already there.
void OutputPreferenceForm::fillFormatCombos() {
    // Each list offers the range of its field, the range a model file's value is checked by as well.
    auto offer = [](ComboBox& combo, const char* key) {
        const SettingRange& range = OutputControlRange(key);
        combo.Clear();
        for (int d = static_cast<int>(range.Low); d <= static_cast<int>(range.High); ++d) combo.AddItem(std::to_string(d));
    };
    offer(CMB_Digits, "Digits");
    // Applying stores this field as list position plus 4, and the two decimal place fields as the
    // bare position. The offered ranges therefore have to start at 4 and at 0, or the value read
    // back would differ from the text chosen.
    offer(CMB_Limit, "Magnitude Limit");
    CMB_AlignmentOptions.Clear();
    for (const char* text : {"Always Align Decimal Points On Output", "Show Only Number Of Digits (not aligned)",
                             "Align Only When Max/Min < Limit", "Use Exponential When Max/Min > Limit"})
        CMB_AlignmentOptions.AddItem(text);
    offer(CMB_NumDecPlaces0, "SubtotalNumDecimal");
    offer(CMB_NumDecPlaces1, "ItemsNumDecimal");
    CMB_UnitStyle.Clear();
    // The second number is the power of ten and travels as item data: "Thousands" is 3 although it
    // stands at position 2. Loading and applying use the item data, so entries can be reordered
    // freely.
    const std::pair<const char*, int> styles[] = {{"Whole Units", 0}, {"Hundreds", 2}, {"Thousands", 3},
                                                  {"Millions", 6},    {"Billions (10^9)", 9}, {"Trillions (10^12)", 12}};
    for (const auto& [text, power] : styles) {
        CMB_UnitStyle.AddItem(text);
        CMB_UnitStyle.setItemData(CMB_UnitStyle.listCount() - 1, power);
    }
}

// Judges a parameter by words in its name. A word whose box is not ticked hides it even if another
// of its words is allowed: a name holding both "inlet" and "average" needs both boxes. kind 0
// reads the pipe boxes, other values the junction boxes.
bool OutputPreferenceForm::IsUnusedParameterShown(const std::string& name, int16_t kind) {
    auto& boxes = kind == 0 ? CHK_ShowUnusedPipe : CHK_ShowUnusedJct;
    const bool inlet = TextBasics::findIgnoringCase(name, "inlet") != std::string::npos;
    const bool outlet = TextBasics::findIgnoringCase(name, "outlet") != std::string::npos;
    const bool average = TextBasics::findIgnoringCase(name, "average") != std::string::npos;
    if ((inlet && boxes[0].value() != vbChecked) || (outlet && boxes[1].value() != vbChecked) ||
        (average && boxes[2].value() != vbChecked))
        return false;
    // A name with none of the three words depends on the Other box alone.
    return boxes[3].value() == vbChecked || inlet || outlet || average;
}

// Lets the table's filler choose: the hidden box is filled with "None" as the wanted unit and its
// text is the answer. Each call overwrites the box, so the result is returned as a copy.
std::string OutputPreferenceForm::defaultUnitFor(int table, const COutputParam& p) {
    mainTable(model_.Files(), table).filler(model_, CMB_TempUnits, p.ID, "None");
    return CMB_TempUnits.text();
}

// Adds the categories 1 to 12 as top nodes, with the name serving as key as well, because
// addTreeParameter looks a group up by its name. kind matters only when groups without parameters
// are to be left out.
void OutputPreferenceForm::addGroupNodes(TreeView& tree, bool onlyWithParameters, int16_t kind) {
    tree.Clear();
    for (int32_t group = 1; group <= 12; ++group) {
        if (onlyWithParameters && !OUTPUT::OutputGroupHasParameters(model_, group, kind)) continue;
        const std::string name = OUTPUT::GetOutputGroupName(group);
        tree.Add("", tvwLast, name, name);
    }
}

// Children stay in text order under their group; the groups keep their own order.
void OutputPreferenceForm::addTreeParameter(TreeView& tree, const COutputParam& p, char keyLetter) {
    const int group = tree.find(OUTPUT::GetOutputGroupName(p.OutputGroup));
    // A parameter whose group has no node is left out of the tree; it can still be picked in the
    // alphabetical list.
    if (group < 1) return;
    const std::string key = std::string(1, keyLetter) + std::to_string(p.ID);
    // Stops at the first child with a greater text and inserts before it. With "Area" and
    // "Velocity" present, "Length" passes "Area" and lands before "Velocity"; an equal text is
    // passed, so equals keep their order of arrival.
    for (int child : tree.children(group))
        if (tree.node(child).text > p.OutputCtrlName) {
            tree.Add(tree.node(child).key, tvwPrevious, key, p.OutputCtrlName);
            return;
        }
    // Reached when the group is empty or no child has a greater text: the parameter becomes the
    // last child.
    tree.Add(tree.node(group).key, tvwChild, key, p.OutputCtrlName);
}

namespace {

ListBox& shownList(OutputPreferenceForm& f, int table) {
    ListBox* lists[] = {&f.LST_ShowPipeParameters, &f.LST_ShowJunctionParameters, &f.LST_ShowPipeTransientParameters,
                        &f.LST_ShowJunctionTransientParameters};
    return *lists[table];
}

ListBox& unusedList(OutputPreferenceForm& f, int table) {
    ListBox* lists[] = {&f.LST_UnusedPipeParameters, &f.LST_UnusedJunctionParameters,
                        &f.LST_UnusedPipeTransientParameters, &f.LST_UnusedJunctionTransientParameters};
    return *lists[table];
}

// Null for the two transient tables, so callers have to test the result before using it.
TreeView* unusedTree(OutputPreferenceForm& f, int table) {
    if (table == kPipe) return &f.TVW_UnusedPipeParameters;
    if (table == kJunction) return &f.TVW_UnusedJunctionParameters;
    return nullptr;
}

// The ID in the item data is the way back from an entry to its catalogue row. The unit after the
// tab is more than display: applyMainTable reads the stored unit from this text.
void addShown(ListBox& list, const COutputParam& p) {
    list.AddItem(usesUnits(p) ? p.OutputCtrlName + "\t" + p.TempUnits : p.OutputCtrlName);
    list.setItemData(list.listCount() - 1, p.ID);
}

void addUnused(ListBox& list, const COutputParam& p) {
    list.AddItem(p.OutputCtrlName);
    list.setItemData(list.listCount() - 1, p.ID);
}

// Only takes the selection marks away; clearCurrent also leaves the list without a current entry.
void clearSelection(ListBox& list) {
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) list.setSelected(i, false);
}

void clearCurrent(ListBox& list) {
    clearSelection(list);
    list.setListIndex(-1);
}

}  // namespace

// Fills the lists in two passes: first the shown parameters in their stored order, then the
// remaining available ones by ID. TempDisplayOrder is the window's own mark, positive for shown
// and 0 for unused. The lists must be empty beforehand, since entries are appended.
void OutputPreferenceForm::loadMainTable(int table) {
    const MainTable t = mainTable(model_.Files(), table);
    OutputParamCatalogue& catalogue = *t.catalogue;
    ListBox& shown = shownList(*this, table);
    ListBox& unused = unusedList(*this, table);
    TreeView* tree = unusedTree(*this, table);
    if (tree) addGroupNodes(*tree, true, t.groupKind);
    // The columns the Output window shows: a model that never chose them shows the default ones.
    const std::vector<int16_t> ids = OUTPUT::ShownTableIds(model_.Files().OutputControl.*t.order, catalogue);
    int16_t position = 0;
    for (int16_t id : ids) {
        COutputParam* p = catalogue.param(id);
        if (!p) continue;
        // Counts only IDs the catalogue knows, so an unknown ID in the stored order leaves no gap
        // in the numbering.
        p->TempDisplayOrder = ++position;
        if (usesUnits(*p)) {
            p->TempUnits = p->Units;
            // A parameter without a stored unit gets the default in TempUnits; Units itself is
            // left alone until the window is applied.
            if (!CommonStrings::IsStringDefined(p->TempUnits)) p->TempUnits = defaultUnitFor(table, *p);
        }
        addShown(shown, *p);
    }
    for (int16_t id = 1; id <= catalogue.size(); ++id) {
        COutputParam& p = *catalogue.param(id);
        // A nonzero DisplayOrder means shown if positive and not available if negative. The search
        // in ids is needed as well, because default columns are shown while their DisplayOrder can
        // still be 0.
        if (p.DisplayOrder != 0 || std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
        // Marked as unused before the filter is asked. A parameter the filter hides is then in
        // neither list, but refillUnused finds it by this 0 once its box is ticked.
        p.TempDisplayOrder = 0;
        if (t.filterKind >= 0 && !IsUnusedParameterShown(p.OutputCtrlName, t.filterKind)) continue;
        addUnused(unused, p);
        if (usesUnits(p)) p.TempUnits = p.Units;
        if (tree) addTreeParameter(*tree, p, t.keyLetter);
    }
    clearCurrent(shown);
    clearCurrent(unused);
    // The bar's values are list positions, so its end is the last index, or -1 for an empty list.
    setBarMax(chooser(table).bar, shown.listCount() - 1);
}

// The steady and extended-time orders merged so that both survive as subsequences, then the available rows
// that neither shows.
void OutputPreferenceForm::loadSummaryWithTwin(int s) {
    // Example: steady order 1, 2, 3 and extended-time order 2, 4, 3 give the rows 1 steady only, 2
    // both, 4 extended time only, 3 both. Reading either column downwards yields the original
    // order again.
    const SummaryTable t = summaryTable(model_.Files(), s);
    std::vector<SummaryRow>& rows = Summaries[static_cast<size_t>(s)];
    rows.clear();
    auto valid = [&](int16_t row) { return t.base->param(row) != nullptr; };
    auto add = [&](int16_t row, int16_t steady, int16_t transient) {
        if (valid(row)) rows.push_back({row, steady, transient, t.base->param(row)->Units});
    };
    const std::vector<int16_t> steady = OUTPUT::ShownTableIds(model_.Files().OutputControl.*t.steady, *t.base);
    const std::vector<int16_t> transient = OUTPUT::ShownTableIds(model_.Files().OutputControl.*t.transient, *t.twin);
    size_t p = 0;  // entries of the extended-time list up to p are placed
    for (int16_t row : steady) {
        // The search starts at p, so entries already placed are not matched again. Where the two
        // orders contradict each other a parameter gets two rows: steady 2, 3 with extended time
        // 3, 2 becomes 3 extended only, 2 both, 3 steady only.
        size_t k = p;
        while (k < transient.size() && transient[k] != row) ++k;
        if (k < transient.size()) {
            // Entries that precede the match in the extended-time list have to go in first,
            // otherwise they would end up behind it and that order would change.
            for (size_t between = p; between < k; ++between) add(transient[between], 0, 1);
            p = k + 1;
            add(row, 1, 1);
        } else {
            add(row, 1, 0);
        }
    }
    // What is left of the extended-time list follows at the end. If an entry already has a row,
    // that row is marked instead of a second one being added.
    for (size_t k = p; k < transient.size(); ++k) {
        auto found = std::find_if(rows.begin(), rows.end(), [&](const SummaryRow& r) { return r.Param == transient[k]; });
        if (found != rows.end()) found->ShowTransient = 1;
        else add(transient[k], 0, 1);
    }
    for (int16_t row = 1; row <= t.base->size(); ++row) {
        COutputParam& base = *t.base->param(row);
        const COutputParam* twin = t.twin->param(row);
        const int16_t twinOrder = twin ? twin->DisplayOrder : int16_t{-1};
        // Skips a parameter that neither catalogue offers, with an absent twin row counting as not
        // offered, and one that either catalogue has already placed. Being available in one of the
        // two is enough for a row.
        if ((base.DisplayOrder == -1 && twinOrder == -1) || base.DisplayOrder > 0 || twinOrder > 0) continue;
        // Default columns of a summary that never chose its own have rows already, though not placed.
        if (std::find_if(rows.begin(), rows.end(), [&](const SummaryRow& r) { return r.Param == row; }) != rows.end()) continue;
        // Writes into the model's own catalogue while the window is merely loading; the snapshot
        // taken earlier undoes it on Cancel.
        if (!CommonStrings::IsStringDefined(base.Units) && usesUnits(base)) base.Units = preferredUnit(base);
        add(row, 0, 0);
    }
}

// Loads summaries 5 to 7, which have one order and no extended-time column: shown rows first in
// their order, then the available rest in catalogue order.
void OutputPreferenceForm::loadSingleSummary(int s) {
    const SummaryTable t = summaryTable(model_.Files(), s);
    std::vector<SummaryRow>& rows = Summaries[static_cast<size_t>(s)];
    rows.clear();
    int16_t position = 0;
    // The cost report's catalogue rows are not its ids, and its default columns are the objective's.
    const OutputOrderList& order = model_.Files().OutputControl.*t.steady;
    const OptimizationControlRecord& objective = model_.Files().OptimizationControl;
    const std::vector<int16_t> shown = s == 7 ? OUTPUT::ShownCostReportRows(order, *t.base, objective.ObjectiveCategory,
                                                                            objective.ObjectiveCostTypes[1])
                                              : OUTPUT::ShownTableIds(order, *t.base);
    for (int16_t row : shown) {
        COutputParam* p = t.base->param(row);
        if (!p) continue;
        rows.push_back({row, 1, 0, p->Units});
        // Numbers the shown rows in the catalogue at once. The second loop relies on it: it skips
        // rows whose DisplayOrder is not 0, and default columns would otherwise be listed twice.
        p->DisplayOrder = ++position;
    }
    for (int16_t row = 1; row <= t.base->size(); ++row) {
        COutputParam& p = *t.base->param(row);
        if (p.DisplayOrder != 0 || otherObjective(model_.Files(), s, p)) continue;
        if (!CommonStrings::IsStringDefined(p.Units) && usesUnits(p)) p.Units = preferredUnit(p);
        rows.push_back({row, 0, 0, p.Units});
    }
}

// Brings the window in line with the model's record and catalogues. With fromLoad at -1 it also
// sets up the database box; any other value leaves that box and the user's choice in it alone.
void OutputPreferenceForm::LoadOutputControlIntoWindow(int16_t fromLoad) {
    // The former state is put back at the end instead of false, so that a call from within
    // Form_Load does not end the loading early.
    const bool wasLoading = IsLoading;
    IsLoading = true;
    for (int table = kPipe; table <= kJunctionTransient; ++table) {
        shownList(*this, table).Clear();
        unusedList(*this, table).Clear();
    }
    for (int table = kPipe; table <= kJunctionTransient; ++table) loadMainTable(table);
    for (int s = 1; s <= 4; ++s) loadSummaryWithTwin(s);
    loadSingleSummary(6);
    loadSingleSummary(7);
    const OutputControlRecord& r = model_.Files().OutputControl;
    setChecked(CHK_ShowOptOnly, r.ShowOptimizedOnly != 0);
    setChecked(CHK_HighlightOpt, r.HighlightOptimized != 0);
    setChecked(CHK_DontShowOptZero, r.DontShowZeroCost != 0);
    setChecked(CHK_GroupPipeCosts, r.GroupPipeCosts != 0);
    setChecked(CHK_ShowSubtotals, r.ShowSubtotalsOnly != 0);
    // A stored power of ten that is not on offer falls back to the first entry; -1 is used only
    // when the list is empty.
    int style = CMB_UnitStyle.listCount() > 0 ? 0 : -1;
    for (int i = 0; i < CMB_UnitStyle.listCount(); ++i)
        if (CMB_UnitStyle.itemData(i) == r.UnitStyle) style = i;
    CMB_UnitStyle.setListIndex(style);
    selectByText(CMB_NumDecPlaces0, std::to_string(r.SubtotalNumDecimal));
    selectByText(CMB_NumDecPlaces1, std::to_string(r.ItemsNumDecimal));
    loadSingleSummary(5);

    FillGeneralOptionsGrid();
    // The valve rows 5 to 10 are left out here since they depend on each other. kGeneralRowFlag
    // turns the grid row into the position of its flag.
    for (int row : {0, 1, 2, 3, 4, 11, 12, 13, 14})
        SetGeneralOptionChecked(row, r.GeneralSection[static_cast<size_t>(kGeneralRowFlag[static_cast<size_t>(row)])] == -1);
    const bool valves = r.GeneralSection[ShowDetailedValve] == -1;
    // The outline opens when detailed valve output is on. When it is off, the kinds keep the
    // unticked state FillGeneralOptionsGrid gave them, whatever their stored flags say.
    GRD_GeneralOutput.setIsCollapsed(5, valves ? flexOutlineExpanded : flexOutlineCollapsed);
    if (valves) {
        SetGeneralOptionChecked(5, true);
        for (int row = 6; row <= 10; ++row)
            SetGeneralOptionChecked(row, r.GeneralSection[static_cast<size_t>(kGeneralRowFlag[static_cast<size_t>(row)])] != 0);
    }

    selectByText(CMB_Digits, std::to_string(r.Digits));
    setChecked(CHK_WrapHeaders, r.WrapHeaders != 0);
    setChecked(CHK_OutputToPrinter, r.OutputToPrinter != 0);
    setChecked(CHK_OutputToFile, r.OutputToFile != 0);
    setChecked(CHK_TransferToInitial, r.AutoTransferResults != 0);
    setChecked(CHK_XferVlvState, r.TransferValveState != 0);
    setChecked(CHK_SaveModel, r.SaveModelAfterTransfer != 0);
    setChecked(CHK_UseExponent, r.UseExponential != 0);
    if (r.ColumnAlignment >= 0 && r.ColumnAlignment < CMB_AlignmentOptions.listCount())
        CMB_AlignmentOptions.setListIndex(r.ColumnAlignment);
    // The list begins at 4, so a limit of 6 is position 2. Values below 4 or beyond the list leave
    // the box as it was.
    if (r.MagnitudeLimit > 3 && r.MagnitudeLimit - 4 < CMB_Limit.listCount()) CMB_Limit.setListIndex(r.MagnitudeLimit - 4);
    TXT_Title.setText(TextBasics::trimmed(r.AnalysisTitle));
    TXT_ReferenceInfo.setText(TextBasics::trimmed(r.AnalysisReference));
    // Differences whose junctions were deleted are dropped before the window lists them.
    OUTPUT::RemoveDeltasWithMissingObjects(model_.Files());
    // Copied after the clean-up so that the copy and the list agree: the list's position n is
    // entry n + 1. Later edits go to WorkDeltas, and the model's list is rewritten on applying.
    WorkDeltas = model_.Files().JctDeltas;
    LST_Deltas.Clear();
    for (int32_t i = 1; i <= model_.Files().JctDeltas.NumJctDeltas; ++i) {
        LST_Deltas.AddItem(OUTPUT::GetDeltaDescription(model_.Files(), i));
        LST_Deltas.setItemData(LST_Deltas.listCount() - 1, model_.Files().JctDeltas.Entries[static_cast<size_t>(i)].DeltaType);
    }
    setBarMax(VSC_DeltaList, LST_Deltas.listCount() - 1);
    // This also sets the display type and the name format options, and enables the scenario
    // controls to match.
    fillScenarioGrid();
    // A grid left on an earlier state would write that state back over the one just loaded.
    if (CurrentSummary >= 1) FillSummaryGrid();
    if (fromLoad == -1) {
        OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
        int16_t index = 0;
        const int16_t kind = around ? around->PreferenceDatabase(index) : int16_t{0};
        if (kind == 1 || kind == 2) {
            CHK_DB.setEnabled(true);
            CHK_DB.setCaption("&Database: " + around->DatabaseDescription(index));
            // The database's index is kept in the tag, from which ApplyDialogToOutputControl reads
            // it back on OK.
            CHK_DB.setTag(std::to_string(index));
            // Kind 1 is a database in use and 2 one that is available but not used. With any other
            // answer the box is unticked and disabled.
            setChecked(CHK_DB, kind == 1);
        } else {
            setChecked(CHK_DB, false);
            CHK_DB.setEnabled(false);
        }
        DatabaseClicked = false;
    }
    IsLoading = wasLoading;
}

// Fills one table with the application's default parameters and units. The caller has to clear the
// lists before. Only the Temp fields of the catalogue are written, so the stored orders and units
// wait for the apply.
void OutputPreferenceForm::defaultMainTable(int table) {
    const MainTable t = mainTable(model_.Files(), table);
    OutputParamCatalogue& catalogue = *t.catalogue;
    ListBox& shown = shownList(*this, table);
    ListBox& unused = unusedList(*this, table);
    TreeView* tree = unusedTree(*this, table);
    if (tree) addGroupNodes(*tree, false, t.groupKind);
    // One slot per default position, so that parameters come out in that order and not by ID: if
    // ID 1 has AppDefault 3 and ID 5 has AppDefault 1, ID 5 is listed first. Slot 0 is unused
    // because positions start at 1.
    std::vector<int16_t> byPosition(static_cast<size_t>(catalogue.size()) + 1, 0);
    for (int16_t id = 1; id <= catalogue.size(); ++id) {
        COutputParam& p = *catalogue.param(id);
        // A default position beyond the catalogue's size would fall outside the slots; such a
        // parameter is treated as unused.
        if (p.AppDefault >= 1 && p.DisplayOrder >= 0 && p.AppDefault <= catalogue.size()) {
            byPosition[static_cast<size_t>(p.AppDefault)] = id;
        } else if (p.DisplayOrder < 0) {
            // Marks the parameter as not available, so that refillUnused and the clearing loop of
            // applyMainTable, which look for 0, pass it by.
            p.TempDisplayOrder = -1;
        } else {
            p.TempDisplayOrder = 0;
            if (t.filterKind >= 0 && !IsUnusedParameterShown(p.OutputCtrlName, t.filterKind)) continue;
            addUnused(unused, p);
            if (tree) addTreeParameter(*tree, p, t.keyLetter);
            if (usesUnits(p)) p.TempUnits = p.Units;
        }
    }
    for (size_t position = 1; position < byPosition.size(); ++position) {
        // Positions that no parameter claims stay 0 and are passed over, so the list itself has no
        // gaps.
        if (byPosition[position] < 1) continue;
        COutputParam& p = *catalogue.param(byPosition[position]);
        if (usesUnits(p)) p.TempUnits = defaultUnitFor(table, p);
        addShown(shown, p);
        p.TempDisplayOrder = static_cast<int16_t>(shown.listCount());
    }
    clearCurrent(shown);
    setBarMax(chooser(table).bar, shown.listCount() - 1);
}

// Rebuilds the rows of one summary from the application's defaults: default rows by position, then
// the other available ones, with preferred units throughout. The grid is not refreshed here;
// FillSummaryGrid has to follow.
void OutputPreferenceForm::defaultSummary(int s) {
    const SummaryTable t = summaryTable(model_.Files(), s);
    OutputParamCatalogue& table = *t.base;
    std::vector<SummaryRow>& rows = Summaries[static_cast<size_t>(s)];
    rows.clear();
    std::vector<int16_t> byPosition(static_cast<size_t>(table.size()) + 1, 0);
    for (int16_t row = 1; row <= table.size(); ++row) {
        COutputParam& p = *table.param(row);
        const bool available = p.DisplayOrder >= 0 && !otherObjective(model_.Files(), s, p);
        if (p.AppDefault >= 1 && available && p.AppDefault <= table.size()) {
            byPosition[static_cast<size_t>(p.AppDefault)] = row;
            // TempDisplayOrder serves as a mark for the last loop only: positive for a default
            // row, 0 for an available one, -1 for one that is left out.
            p.TempDisplayOrder = p.AppDefault;
        } else {
            p.TempDisplayOrder = available ? int16_t{0} : int16_t{-1};
        }
    }
    // Summaries 1 to 4 have an extended-time column, and their default rows are ticked in both.
    const int16_t transient = s <= 4 ? 1 : 0;
    auto units = [&](const COutputParam& p) { return usesUnits(p) ? preferredUnit(p) : std::string("None"); };
    for (size_t position = 1; position < byPosition.size(); ++position)
        if (byPosition[position] >= 1)
            rows.push_back({byPosition[position], 1, transient, units(*table.param(byPosition[position]))});
    for (int16_t row = 1; row <= table.size(); ++row)
        if (table.param(row)->TempDisplayOrder == 0) rows.push_back({row, 0, 0, units(*table.param(row))});
}

// Changes the window and the Temp fields of the catalogues; the stored record follows on OK. It
// must end with FillSummaryGrid and must not store the grid first, since the old grid would
// overwrite the default rows just made.
void OutputPreferenceForm::SetApplicationDefaults() {
    setChecked(CHK_DB, false);
    for (int table = kPipe; table <= kJunctionTransient; ++table) {
        shownList(*this, table).Clear();
        unusedList(*this, table).Clear();
    }
    for (int table = kPipe; table <= kJunctionTransient; ++table) defaultMainTable(table);
    for (int s : {1, 2, 3, 4, 6, 7, 5}) defaultSummary(s);
    setChecked(CHK_ShowOptOnly, false);
    setChecked(CHK_HighlightOpt, true);
    setChecked(CHK_DontShowOptZero, true);
    setChecked(CHK_GroupPipeCosts, false);
    setChecked(CHK_ShowSubtotals, false);
    int style = CMB_UnitStyle.listCount() > 0 ? 0 : -1;
    for (int i = 0; i < CMB_UnitStyle.listCount(); ++i)
        if (CMB_UnitStyle.itemData(i) == 0) {
            style = i;
            break;
        }
    CMB_UnitStyle.setListIndex(style);
    selectByText(CMB_NumDecPlaces0, "0");
    selectByText(CMB_NumDecPlaces1, "0");
    for (int table = kPipe; table <= kJunctionTransient; ++table) clearSelection(shownList(*this, table));
    // Ticks rows 0 to 11, which include the valve kinds; tank detail, solution balance and
    // optimizer controls, rows 12 to 14, are off.
    for (int row = 0; row < 15; ++row) SetGeneralOptionChecked(row, row < 12);
    CMB_Digits.setText("4");
    setChecked(CHK_OutputToPrinter, false);
    setChecked(CHK_WrapHeaders, true);
    for (CheckBox* box : {&CHK_OutputToFile, &CHK_TransferToInitial, &CHK_SaveModel, &CHK_UseExponent}) setChecked(*box, false);
    if (CMB_AlignmentOptions.listCount() > 0) CMB_AlignmentOptions.setListIndex(0);
    // Position 2 is a magnitude limit of 6, as the list starts at 4.
    if (CMB_Limit.listCount() > 2) CMB_Limit.setListIndex(2);
    // A title the user has entered survives; only a blank one is replaced.
    if (TextBasics::trimmed(TXT_Title.text()).empty()) TXT_Title.setText(DefaultTitle);
    OPT_DisplayType[0].setValue(true);
    // Called directly so that the scenario controls are switched off without relying on a click
    // event from the option above.
    displayTypeChosen(0);
    FillSummaryGrid();
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

// The shown list is the authority: its order becomes DisplayOrder and the text after the tab
// becomes the unit. Parameters in neither state are left alone, so those not available keep their
// negative DisplayOrder.
void OutputPreferenceForm::applyMainTable(int table) {
    const MainTable t = mainTable(model_.Files(), table);
    OutputParamCatalogue& catalogue = *t.catalogue;
    ListBox& shown = shownList(*this, table);
    std::vector<int16_t> ids;
    for (int k = 0; k < shown.listCount(); ++k) {
        COutputParam* p = catalogue.param(static_cast<int16_t>(shown.itemData(k)));
        if (!p) continue;
        ids.push_back(p->ID);
        // Numbered by IDs accepted so far, not by list position, so an entry the catalogue does
        // not know leaves no gap.
        p->DisplayOrder = static_cast<int16_t>(ids.size());
        const std::string units = unitsAfterTab(shown.list(k));
        if (usesUnits(*p) && shown.list(k).find('\t') != std::string::npos) p->Units = units;
    }
    storeOrder(model_.Files().OutputControl.*t.order, ids, catalogue);
    for (int16_t id = 1; id <= catalogue.size(); ++id) {
        COutputParam& p = *catalogue.param(id);
        // Depends on TempDisplayOrder having followed every move: addParameters sets it to a
        // position and returnToUnused to 0. A shown parameter left at 0 would have its order and
        // unit wiped here, right after they were stored.
        if (p.TempDisplayOrder != 0 || p.DisplayOrder < 0) continue;
        p.DisplayOrder = 0;
        p.GridColumn = 0;
        if (usesUnits(p)) p.Units = "None";
    }
}

// Writes the rows of the seven summaries to the catalogues and the record. It reads Summaries
// alone, so edits still in the grid have to be brought there by StoreSummaryGrid first.
void OutputPreferenceForm::applySummaries() {
    // clearOthers decides what happens to rows that are not ticked. Summaries 5 to 7 list
    // available rows only and can reset them all to 0. For the paired ones a row may be
    // unavailable in one catalogue, so only a positive order is cleared and a negative one
    // survives.
    auto store = [&](OutputParamCatalogue& table, OutputOrderList& order, int s, bool transient, bool clearOthers) {
        std::vector<int16_t> ids;
        for (const SummaryRow& row : Summaries[static_cast<size_t>(s)]) {
            COutputParam* p = table.param(row.Param);
            if (!p) continue;
            if ((transient ? row.ShowTransient : row.ShowSteady) == 1) {
                // The position among the ticked rows becomes the display order, so unticked rows
                // in between do not count.
                ids.push_back(row.Param);
                p->Units = row.Units;
                p->DisplayOrder = static_cast<int16_t>(ids.size());
            } else if (clearOthers || p->DisplayOrder > 0) {
                p->DisplayOrder = 0;
            }
        }
        if (s != 7) {
            storeOrder(order, ids, table);
        } else {
            // Every objective has default cost report columns, so a report left without any keeps that choice.
            order.assign(ids);
            if (ids.empty()) order.Count = OUTPUT::kColumnsRemovedCount;
        }
    };
    FilesModelModuleState& files = model_.Files();
    // Summaries 1 to 4 go through twice with the same rows: first the steady ticks into the base
    // catalogue, then the transient ticks into the twin. The row's one unit is used for both.
    for (int s = 1; s <= 4; ++s) store(*summaryTable(files, s).base, files.OutputControl.*summaryTable(files, s).steady, s, false, false);
    for (int s = 1; s <= 4; ++s) store(*summaryTable(files, s).twin, files.OutputControl.*summaryTable(files, s).transient, s, true, false);
    for (int s : {6, 7, 5}) store(*summaryTable(files, s).base, files.OutputControl.*summaryTable(files, s).steady, s, false, true);
}

// Writes the whole window into the model. With withDatabase false the linked database is neither
// read nor flagged; SameAsParent and SaveFormat use it that way, as they apply the window only for
// a moment and then put the record back.
void OutputPreferenceForm::ApplyDialogToOutputControl(bool withDatabase) {
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    // This has to come before any control is read, because loading the database's format refills
    // the window and the rest of the method then stores what it finds there.
    if (withDatabase && around && CHK_DB.enabled()) {
        int16_t found = 0;
        const int16_t kind = around->PreferenceDatabase(found);
        const int16_t index = static_cast<int16_t>(std::atoi(CHK_DB.tag().c_str()));
        if (CHK_DB.value() == vbChecked) {
            // The database's format replaces the window's when it was not in use or the user just chose it.
            if ((kind == 2 || DatabaseClicked) && around->LoadDatabaseOutputPreferences(model_, index)) LoadDialogFromOutputControl(false);
            around->SetPreferenceDatabaseFlag(index, 1);
        } else {
            // Flag 2 keeps the database linked but not in use, the same meaning PreferenceDatabase
            // reports when the window is loaded.
            around->SetPreferenceDatabaseFlag(index, 2);
        }
    }
    // Brings the grid's ticks and units into Summaries; without it the edits of the summary in
    // view would be lost.
    StoreSummaryGrid();
    for (int table = kPipe; table <= kJunctionTransient; ++table) applyMainTable(table);
    applySummaries();
    OutputControlRecord& r = model_.Files().OutputControl;
    r.ShowOptimizedOnly = static_cast<int16_t>(checked(CHK_ShowOptOnly));
    r.HighlightOptimized = static_cast<int16_t>(checked(CHK_HighlightOpt));
    r.DontShowZeroCost = static_cast<int16_t>(checked(CHK_DontShowOptZero));
    r.GroupPipeCosts = static_cast<int16_t>(checked(CHK_GroupPipeCosts));
    r.ShowSubtotalsOnly = static_cast<int16_t>(checked(CHK_ShowSubtotals));
    // Stores the power of ten from the item data, not the position: "Millions" stands at position
    // 3 and is stored as 6.
    r.UnitStyle = CMB_UnitStyle.listIndex() >= 0 ? static_cast<int16_t>(CMB_UnitStyle.itemData(CMB_UnitStyle.listIndex())) : int16_t{0};
    // The list position is the number of places itself. With no entry chosen the index is -1 and 0
    // is stored.
    r.SubtotalNumDecimal = static_cast<int16_t>(std::max(CMB_NumDecPlaces0.listIndex(), 0));
    r.ItemsNumDecimal = static_cast<int16_t>(std::max(CMB_NumDecPlaces1.listIndex(), 0));
    if (around) around->SetCostTableUnits(model_);

    // Starts with every flag from position 1 on and then clears those whose row is not ticked, so
    // a flag without a row of its own stays on. Position 0 is left untouched.
    for (size_t flag = 1; flag < r.GeneralSection.size(); ++flag) r.GeneralSection[flag] = -1;
    for (int row : {0, 1, 2, 3, 4, 5, 11, 12, 13, 14})
        if (!GeneralOptionChecked(row)) r.GeneralSection[static_cast<size_t>(kGeneralRowFlag[static_cast<size_t>(row)])] = 0;
    // The valve kinds stand folded under "Detailed Valve Information" (two of them even when it is unfolded): the
    // row ticked with none of its kinds ticked asks for the valves of every kind, as its default does.
    bool anyValveKind = false;
    for (int row = 6; row <= 10; ++row) anyValveKind = anyValveKind || GeneralOptionChecked(row);
    // With row 5 and only "Valve", row 9, ticked, the flags of rows 6, 7, 8 and 10 become 0. If
    // row 5 is ticked alone, the five kinds keep the -1 set above.
    if (GeneralOptionChecked(5) && anyValveKind)
        for (int row = 6; row <= 10; ++row)
            if (!GeneralOptionChecked(row)) r.GeneralSection[static_cast<size_t>(kGeneralRowFlag[static_cast<size_t>(row)])] = 0;

    // Taken from the text, because the list need not start at 0 and its position would not be the
    // number.
    r.Digits = static_cast<int16_t>(std::atoi(CMB_Digits.text().c_str()));
    r.OutputToPrinter = static_cast<int16_t>(CHK_OutputToPrinter.value() == vbChecked ? 1 : 0);
    r.WrapHeaders = static_cast<int16_t>(CHK_WrapHeaders.value() == vbChecked ? 1 : 0);
    r.OutputToFile = static_cast<int16_t>(CHK_OutputToFile.value() == vbChecked ? 1 : 0);
    r.AutoTransferResults = static_cast<int16_t>(CHK_TransferToInitial.value() == vbChecked ? 1 : 0);
    r.TransferValveState = static_cast<int16_t>(CHK_XferVlvState.value() == vbChecked ? 1 : 0);
    r.SaveModelAfterTransfer = static_cast<int16_t>(CHK_SaveModel.value() == vbChecked ? 1 : 0);
    r.UseExponential = static_cast<int16_t>(CHK_UseExponent.value() == vbChecked ? 1 : 0);
    r.ColumnAlignment = static_cast<int16_t>(std::max(CMB_AlignmentOptions.listIndex(), 0));
    // Reverses the offset used in loading, so position 2 is stored as 6. With nothing chosen the
    // former limit is kept.
    if (CMB_Limit.listIndex() >= 0) r.MagnitudeLimit = static_cast<int16_t>(CMB_Limit.listIndex() + 4);
    std::string title = TXT_Title.text();
    // The title is stored as one line, so line breaks that came with pasted text are taken out.
    title.erase(std::remove_if(title.begin(), title.end(), [](char c) { return c == '\r' || c == '\n'; }), title.end());
    r.AnalysisTitle = title;
    if (around) around->SetModelDataTitleLine("Title: " + TextBasics::trimmed(title));
    r.AnalysisReference = TXT_ReferenceInfo.text();
    // Entries are counted from 1, so sizing by the number of differences and copying 1 to that
    // number covers them. Slot 0 is not copied; addDelta uses it as a scratch place.
    model_.Files().JctDeltas.resize(WorkDeltas.NumJctDeltas);
    for (int32_t i = 1; i <= WorkDeltas.NumJctDeltas; ++i)
        model_.Files().JctDeltas.Entries[static_cast<size_t>(i)] = WorkDeltas.Entries[static_cast<size_t>(i)];
    if (around)
        for (int16_t kind : {int16_t{2}, int16_t{1}}) {
            const ListBox& list = kind == 2 ? LST_ShowPipes : LST_ShowJcts;
            for (int i = 0; i < list.listCount(); ++i) around->SetShowInOutput(model_, kind, list.itemData(i), list.selected(i));
        }
    if (model_.Files().ScenarioManager) {
        CScenarioManager& manager = *model_.Files().ScenarioManager;
        // The manager's list is built anew from the grid in row order, which is how moves made
        // with the Up and Down buttons reach the model. Row 0 is the heading.
        manager.AddOutputScenario(-1, -1, true);
        for (int row = 1; row < GRD_ScenarioColors.rows(); ++row) {
            const int32_t color = GRD_ScenarioColors.cellData(row, 1);
            // A cell value of 0 means that the scenario was added without a colour, and it is
            // stored as white.
            manager.AddOutputScenario(static_cast<int16_t>(GRD_ScenarioColors.rowData(row)), color == 0 ? kWhite : color, false);
        }
        // Gives the position of the option that is on, or -1 when none is.
        auto chosen = [](auto& group, int count) {
            for (int i = 0; i < count; ++i)
                if (group[i].value()) return i;
            return -1;
        };
        manager.MSOutputNameFormat = chosen(OPT_ScenarioNameFormat, 2);
        manager.MSOutputDispCurrent = chosen(OPT_DisplayCurrentScenario, 3);
        r.MultiScenOutput = static_cast<int16_t>(chosen(OPT_DisplayType, 2));
    }
    // The time format stays as stored: its box is never shown, so it holds no choice of the user's.
}

// Bundles the controls of one table as references, so changes made through it reach the form's own
// controls. The tree pointer is null for the transient tables. Any number other than 0 to 2 gives
// the junction transient controls.
OutputPreferenceForm::Chooser OutputPreferenceForm::chooser(int table) {
    switch (table) {
        case kPipe:
            return {LST_ShowPipeParameters, LST_UnusedPipeParameters, &TVW_UnusedPipeParameters, VSC_PipeList, CMB_PipeUnits,
                    PIC_PipeDescription};
        case kJunction:
            return {LST_ShowJunctionParameters, LST_UnusedJunctionParameters, &TVW_UnusedJunctionParameters,
                    VSC_JunctionList, CMB_JunctionUnits, PIC_JctDescription};
        case kPipeTransient:
            return {LST_ShowPipeTransientParameters, LST_UnusedPipeTransientParameters, nullptr, VSC_PipeTransientList,
                    CMB_PipeTransientUnits, PIC_PipeTransientDescription};
        default:
            return {LST_ShowJunctionTransientParameters, LST_UnusedJunctionTransientParameters, nullptr,
                    VSC_JunctionTransientList, CMB_JunctionTransientUnits, PIC_JunctionTransientDescription};
    }
}

// Moving the bar's end must not move an entry: only the user's scrolling reorders.
void OutputPreferenceForm::setBarMax(ScrollBar& bar, int max) {
    // The former state is kept and put back, so that a call made while reordering is already off
    // does not switch it on.
    const bool enabled = ReorderEnabled;
    ReorderEnabled = false;
    bar.setMax(max);
    ReorderEnabled = enabled;
}

// Moves the selected entries over in two passes: the first appends them to the shown list from top
// to bottom, the second takes them out of the unused list. Removing during the first pass would
// shift the entries still to be visited.
void OutputPreferenceForm::addParameters(int table) {
    Chooser c = chooser(table);
    const MainTable t = mainTable(model_.Files(), table);
    if (c.unused.listIndex() < 0) {
        platform::MsgBox("No parameters are selected for adding.", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    // An edit like this unticks the database box, since the window then no longer holds the
    // database's format.
    setChecked(CHK_DB, false);
    for (int i = 0; i < c.unused.listCount(); ++i) {
        if (!c.unused.selected(i)) continue;
        COutputParam* p = t.catalogue->param(static_cast<int16_t>(c.unused.itemData(i)));
        if (!p) continue;
        // Gives the parameter a unit before addShown writes it into the entry's text; an undefined
        // one would otherwise be shown and later stored.
        if (usesUnits(*p) && !CommonStrings::IsStringDefined(p->TempUnits)) p->TempUnits = defaultUnitFor(table, *p);
        addShown(c.shown, *p);
        p->TempDisplayOrder = static_cast<int16_t>(c.shown.listCount());
        if (c.tree && p->ID > 0) {
            // The tree mirrors the unused list, so the node goes along with the entry, found by
            // its key such as "P12".
            const int node = c.tree->find(std::string(1, t.keyLetter) + std::to_string(p->ID));
            if (node > 0) c.tree->Remove(node);
        }
    }
    // Runs backwards, so that removing an entry does not change the positions still to be checked.
    for (int i = c.unused.listCount() - 1; i >= 0; --i)
        if (c.unused.selected(i)) c.unused.RemoveItem(i);
    setBarMax(c.bar, c.shown.listCount() - 1);
    if (c.shown.listCount() > 0) c.shown.setListIndex(c.shown.listCount() - 1);
    c.unused.setListIndex(-1);
}

// The reverse of adding: marks the parameter as unused and puts it back into the list and the
// tree. If the filter hides its name it appears in neither, and refillUnused brings it up when the
// box is ticked. The caller removes it from the shown list.
void OutputPreferenceForm::returnToUnused(int table, COutputParam& p) {
    Chooser c = chooser(table);
    const MainTable t = mainTable(model_.Files(), table);
    p.TempDisplayOrder = 0;
    if (t.filterKind >= 0 && !IsUnusedParameterShown(p.OutputCtrlName, t.filterKind)) return;
    addUnused(c.unused, p);
    if (c.tree) addTreeParameter(*c.tree, p, t.keyLetter);
}

void OutputPreferenceForm::removeParameter(int table) {
    Chooser c = chooser(table);
    const int current = c.shown.listIndex();
    if (current < 0) {
        platform::MsgBox("No parameters are selected for removing.", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    setChecked(CHK_DB, false);
    // The item data is needed to find the parameter, so this precedes the removal of the entry.
    if (COutputParam* p = mainTable(model_.Files(), table).catalogue->param(static_cast<int16_t>(c.shown.itemData(current))))
        returnToUnused(table, *p);
    c.shown.RemoveItem(current);
    setBarMax(c.bar, c.shown.listCount() - 1);
    // No shown entry is current any more, so the box must not go on offering the units of the
    // removed one.
    c.units.Clear();
}

void OutputPreferenceForm::removeAllParameters(int table) {
    // The second button, No, is the default, so pressing Enter at once removes nothing.
    const auto answer = platform::MsgBox("Are you sure you want to remove all output parameters?",
                                         platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                                         Version::Texts().AppTitle);
    if (answer != platform::vbYes) return;
    Chooser c = chooser(table);
    setChecked(CHK_DB, false);
    // Walks the list without changing it and clears it afterwards in one step, so the positions
    // stay valid throughout.
    for (int i = 0; i < c.shown.listCount(); ++i)
        if (COutputParam* p = mainTable(model_.Files(), table).catalogue->param(static_cast<int16_t>(c.shown.itemData(i))))
            returnToUnused(table, *p);
    c.shown.Clear();
    setBarMax(c.bar, -1);
    c.units.Clear();
}

// Rebuilds the unused list and tree after a filter box changed. It serves tables 0 and 1, which
// have filters. During loading it returns at once, because setting the boxes there comes before
// the lists are filled.
void OutputPreferenceForm::refillUnused(int table) {
    if (IsLoading) return;
    Chooser c = chooser(table);
    const MainTable t = mainTable(model_.Files(), table);
    c.unused.Clear();
    if (c.tree) addGroupNodes(*c.tree, false, t.groupKind);
    for (int16_t id = 1; id <= t.catalogue->size(); ++id) {
        COutputParam& p = *t.catalogue->param(id);
        // TempDisplayOrder, not the stored DisplayOrder, tells what is unused now, since it
        // includes the moves made since the window opened.
        if (p.TempDisplayOrder != 0 || p.DisplayOrder < 0 || !IsUnusedParameterShown(p.OutputCtrlName, t.filterKind)) continue;
        addUnused(c.unused, p);
        if (c.tree) addTreeParameter(*c.tree, p, t.keyLetter);
    }
}

// Makes the units box, the reorder bar and the description follow the chosen entry, and takes the
// selection off the unused list.
void OutputPreferenceForm::shownClicked(int table) {
    Chooser c = chooser(table);
    const int current = c.shown.listIndex();
    if (current < 0) return;
    const COutputParam* p = mainTable(model_.Files(), table).catalogue->param(static_cast<int16_t>(c.shown.itemData(current)));
    // Filling the box raises the same click event as a choice by the user. The flag makes
    // unitsClicked return, so that merely selecting an entry does not change its unit.
    fillingUnits_ = true;
    if (p) mainTable(model_.Files(), table).filler(model_, c.units, p->ID, p->TempUnits);
    fillingUnits_ = false;
    clearSelection(c.unused);
    setBarMax(c.bar, c.shown.listCount() - 1);
    // The bar is set to the entry's position with reordering off; otherwise its Change event would
    // treat this as a move.
    ReorderEnabled = false;
    c.bar.setValue(current);
    ReorderEnabled = true;
    if (c.shown.selected(current)) ShowParamDescription(table, static_cast<int16_t>(c.shown.itemData(current)));
    else c.description.Cls();
}

void OutputPreferenceForm::unusedClicked(int table) {
    Chooser c = chooser(table);
    const int current = c.unused.listIndex();
    // In a list with multiple selection the current entry may just have been deselected; the
    // description then stays as it was.
    if (current >= 0 && c.unused.selected(current))
        ShowParamDescription(table, static_cast<int16_t>(c.unused.itemData(current)));
}

// Carries a click in the tree over to the alphabetical list, because addParameters works from that
// list's selection. A click on a category only clears the selection.
void OutputPreferenceForm::treeClicked(int table) {
    Chooser c = chooser(table);
    const int node = c.tree ? c.tree->selectedItem() : 0;
    if (node < 1) return;
    clearSelection(c.unused);
    if (c.tree->parent(node) < 1) return;
    int32_t id = -1;
    const std::string& key = c.tree->node(node).key;
    // Reads the number behind the key letter, so "P12" gives 12. If no number can be read, id
    // stays -1.
    std::from_chars(key.data() + 1, key.data() + key.size(), id);
    for (int i = 0; i < c.unused.listCount(); ++i)
        if (c.unused.itemData(i) == id) {
            c.unused.setListIndex(i);
            c.unused.setSelected(i, true);
            return;
        }
}

void OutputPreferenceForm::treeDoubleClicked(int table) {
    Chooser c = chooser(table);
    const int node = c.tree ? c.tree->selectedItem() : 0;
    // A double click on a category is left to the tree and adds nothing.
    if (node < 1 || c.tree->parent(node) < 1) return;
    treeClicked(table);
    addParameters(table);
}

// Labels keep the box's colour; the values are blue.
void OutputPreferenceForm::ShowParamDescription(int table, int16_t id) {
    PictureBox& box = chooser(table).description;
    box.Cls();
    if (id < 0) return;
    const COutputParam* p = mainTable(model_.Files(), table).catalogue->param(id);
    if (!p) return;
    // Remembered so that each label can be printed in the box's own colour after a blue value.
    const int32_t labelColor = box.foreColor();
    box.Print("Output Window Table Header: ", false);
    box.setForeColor(vbBlue);
    box.Print(CommonStrings::StripLineBreaks(p->HeaderNoUnits()));
    box.setForeColor(labelColor);
    box.Print("Visual Report Abbreviation: ", false);
    std::string abbreviation = p->VRText;
    // The stored abbreviation may end in an equals sign, which is dropped here: "V=" is printed as
    // "V". Only the copy changes.
    if (!abbreviation.empty() && abbreviation.back() == '=') abbreviation.pop_back();
    box.setForeColor(vbBlue);
    box.Print(abbreviation);
    box.setForeColor(labelColor);
    printDescription(box, p->Description);
}

// Prints the label and the text in two parts. The helper measures with the box's own font and
// splits the description into a first line that fits beside the label and the remainder, which is
// printed below only if there is any.
void OutputPreferenceForm::printDescription(PictureBox& box, const std::string& description) {
    const int32_t labelColor = box.foreColor();
    const std::string label = "Description: ";
    box.Print(label, false);
    std::string rest = description, firstLine;
    CommonStrings::BuildOutputParamDescription(
        box.width(), [&box](std::string_view text) { return static_cast<double>(box.TextWidth(std::string(text))); },
        rest, firstLine, box.TextWidth(label), 150);
    box.setForeColor(vbBlue);
    box.Print(firstLine);
    if (!rest.empty()) box.Print(rest);
    box.setForeColor(labelColor);
}

// Describes a summary parameter from the base catalogue, also when a transient cell is current.
// Without a chosen summary or with an unknown row the box keeps its present content.
void OutputPreferenceForm::ShowSummaryDescription(int16_t id) {
    if (CurrentSummary < 1 || CurrentSummary > 7) return;
    const COutputParam* p = summaryTable(model_.Files(), CurrentSummary).base->param(id);
    if (!p) return;
    PictureBox& box = PIC_SummaryDescription;
    box.Cls();
    const int32_t labelColor = box.foreColor();
    box.Print("Output Window Table Header: ", false);
    box.setForeColor(vbBlue);
    box.Print(CommonStrings::StripLineBreaks(p->HeaderNoUnits()));
    box.setForeColor(labelColor);
    printDescription(box, p->Description);
}

// The bar's value is the target position itself, so one drag can move an entry any distance: from
// 4 to 1 puts it there and shifts the entries at 1 to 3 down by one. The catalogue is not touched;
// applyMainTable takes the order from the list.
void OutputPreferenceForm::reorder(int table) {
    setChecked(CHK_DB, false);
    Chooser c = chooser(table);
    const int current = c.shown.listIndex();
    if (current < 0 || !ReorderEnabled) return;
    const std::string text = c.shown.list(current);
    const int32_t id = c.shown.itemData(current);
    // Text and ID were read before the entry is removed, and the target is held within the list in
    // case the bar's range does not match it.
    const int to = std::clamp(c.bar.value(), 0, c.shown.listCount() - 1);
    c.shown.RemoveItem(current);
    c.shown.AddItem(text, to);
    c.shown.setItemData(to, id);
    c.shown.setListIndex(to);
}

// Only the user's choice changes a unit; the window filling the box for a newly selected entry does not.
void OutputPreferenceForm::unitsClicked(int table) {
    setChecked(CHK_DB, false);
    if (fillingUnits_) return;
    Chooser c = chooser(table);
    const int current = c.shown.listIndex();
    if (current < 0) return;
    COutputParam* p = mainTable(model_.Files(), table).catalogue->param(static_cast<int16_t>(c.shown.itemData(current)));
    if (!p || !usesUnits(*p)) return;
    // Both places have to change: the entry's text is what applyMainTable stores, and TempUnits is
    // what addShown uses if the parameter is removed and added again.
    p->TempUnits = TextBasics::trimmed(c.units.text());
    c.shown.setList(current, p->OutputCtrlName + "\t" + p->TempUnits);
}

namespace {

// Besides their text, two columns carry cell data: the steady column holds the row's unit family,
// or -1 without units, and the units column a 1 where there is a unit text.
constexpr int kSteadyCol = 0, kTransientCol = 1, kNameCol = 2, kUnitsCol = 3;

// The transient column is hidden rather than left out for summaries without a twin, so the column
// numbers are the same for all of them.
void headSummaryGrid(Grid& grid, int16_t summary) {
    grid.setCols(4);
    grid.setFixedRows(1);
    const bool twin = summary >= 1 && summary <= 4;
    grid.setTextMatrix(0, kSteadyCol, twin ? "Steady" : "Show");
    grid.setTextMatrix(0, kTransientCol, "Transient");
    grid.setTextMatrix(0, kNameCol, "Parameter");
    grid.setTextMatrix(0, kUnitsCol, summary == 7 ? "Table\r\nUnits" : "Units");
    grid.setColHidden(kTransientCol, !twin);
}

// A parameter that this catalogue lacks or does not offer gets "NA" in place of a check box.
// summaryBeforeEdit compares with that text to refuse editing, so the two must agree.
void setCheckCell(Grid& grid, int row, int col, const COutputParam* p, bool on) {
    if (!p || p->DisplayOrder < 0) {
        grid.setCellCheck(row, col, flexNoCheckbox);
        grid.setTextMatrix(row, col, "NA");
        return;
    }
    grid.setTextMatrix(row, col, "");
    grid.setCellCheck(row, col, on ? flexChecked : flexUnchecked);
}

}  // namespace

// Row numbers are fixed here and used as plain numbers elsewhere: 5 is the valve row and 6 to 10
// its kinds. The texts must keep the order of kGeneralRowFlag, or a tick would set the flag of
// another option.
void OutputPreferenceForm::FillGeneralOptionsGrid() {
    static const char* texts[15] = {"Title and File Name", "Iterations and Tolerances", "Model Fluid Data",
                                    "Overall Pressures, Temperatures and Flows", "Detailed Compressor/Fan Information",
                                    "Detailed Valve Information", "Control Valve", "Relief Valve", "Check Valve", "Valve",
                                    "Three-Way Valve", "Detailed Heat Exchanger Information", "Detailed Tank Information",
                                    "Show Solution Balance Summary", "Show Detailed Optimizer Controls"};
    Grid& grid = GRD_GeneralOutput;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(15);
    grid.setCols(2);
    constexpr int32_t kBlue = 0xFF0000;  // BGR
    for (int row = 0; row < 15; ++row) {
        const bool valveKind = row >= 6 && row <= 10;
        grid.setTextMatrix(row, 1, texts[row]);
        grid.setCellCheck(row, 0, flexUnchecked);
        // The valve kinds are at outline level 2 and are not subtotals, so they fold under row 5,
        // the nearest subtotal row above them.
        grid.setRowOutlineLevel(row, valveKind ? 2 : 1);
        grid.setIsSubtotal(row, !valveKind);
        if (valveKind) grid.setCellForeColor(row, 1, row, 1, kBlue);
    }
    grid.setIsCollapsed(5, flexOutlineCollapsed);
    grid.autoSize(0, 1);
}

// Keeps the valve row and its kinds consistent: unticking row 5 unticks the five kinds, and
// ticking a kind ticks row 5. Unticking the last kind leaves row 5 on, which applying takes as
// valves of every kind.
void OutputPreferenceForm::generalOptionEdited(int row) {
    setChecked(CHK_DB, false);
    if (row == 5 && !GeneralOptionChecked(5))
        for (int kind = 6; kind <= 10; ++kind) SetGeneralOptionChecked(kind, false);
    if (row >= 6 && row <= 10 && GeneralOptionChecked(row)) SetGeneralOptionChecked(5, true);
}

// A title holds at most 100 characters: the character just typed goes, the cursor stays where it was.
void OutputPreferenceForm::titleChanged() {
    constexpr size_t kMaxTitle = 100;
    const std::string text = TXT_Title.text();
    if (text.size() <= kMaxTitle) return;
    if (IsLoading) {  // a longer stored title is cut without a word
        TXT_Title.setText(text.substr(0, kMaxTitle));
        return;
    }
    platform::Beep();
    platform::MsgBox("Titles are allowed a maximum of 100 characters.", platform::vbInformation, Version::Texts().AppTitle);
    // The cursor stands just behind the new character. With 101 characters and the cursor at 40,
    // characters 0 to 38 and 40 to 100 remain, which makes 100, and the cursor goes to 39.
    const size_t p = static_cast<size_t>(std::max(TXT_Title.selStart(), 0));
    if (p >= 1 && p <= kMaxTitle) {
        const std::string kept = text.substr(0, p - 1) + text.substr(p, kMaxTitle + 1 - p);
        TXT_Title.setText(kept);
        TXT_Title.setSelStart(static_cast<int>(p - 1));
    } else {
        // With the cursor at the start or beyond the limit no single typed character can be picked
        // out, so the end is cut off.
        TXT_Title.setText(text.substr(0, kMaxTitle));
    }
}

// A row the grid does not have counts as not ticked, so it can be asked before the grid is filled.
bool OutputPreferenceForm::GeneralOptionChecked(int row) const {
    return row >= 0 && row < GRD_GeneralOutput.rows() && GRD_GeneralOutput.cellCheck(row, 0) == flexChecked;
}

void OutputPreferenceForm::SetGeneralOptionChecked(int row, bool on) {
    if (row >= 0 && row < GRD_GeneralOutput.rows()) GRD_GeneralOutput.setCellCheck(row, 0, on ? flexChecked : flexUnchecked);
}

// Shows a single row with an instruction in place of parameters. Passing 5 selects the heading
// without a transient column, and the cells get no check boxes, so there is nothing to tick.
void OutputPreferenceForm::ShowEmptySummaryGrid() {
    GRD_ShowSummary.setRows(2);
    headSummaryGrid(GRD_ShowSummary, 5);
    GRD_ShowSummary.setTextMatrix(0, kNameCol, "Parameter");
    GRD_ShowSummary.setTextMatrix(1, kSteadyCol, "Choose a Summary from the list.");
    for (int col = 0; col < 4; ++col) GRD_ShowSummary.setCellCheck(1, col, flexNoCheckbox);
    GRD_ShowSummary.autoSize(0, 3);
}

// Writes the rows of the current summary over whatever the grid holds. A caller that wants to keep
// the grid's edits has to run StoreSummaryGrid before.
void OutputPreferenceForm::FillSummaryGrid() {
    if (CurrentSummary < 1 || CurrentSummary > 7) {
        ShowEmptySummaryGrid();
        return;
    }
    const SummaryTable t = summaryTable(model_.Files(), CurrentSummary);
    const std::vector<SummaryRow>& rows = Summaries[static_cast<size_t>(CurrentSummary)];
    const bool wasLoading = IsLoading;
    // Setting the range of the bar and the cells must not count as reordering; summaryReorder
    // returns while this is set.
    IsLoading = true;
    VSC_SummaryList.setMin(1);
    // At least 1, so that the range stays valid for a summary without rows.
    VSC_SummaryList.setMax(std::max<int>(static_cast<int>(rows.size()), 1));
    GRD_ShowSummary.setRows(static_cast<int>(rows.size()) + 1);
    headSummaryGrid(GRD_ShowSummary, CurrentSummary);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const SummaryRow& row = rows[i];
        const COutputParam* p = t.base->param(row.Param);
        GRD_ShowSummary.setRowData(r, row.Param);
        GRD_ShowSummary.setTextMatrix(r, kNameCol, p ? p->OutputCtrlName : std::string());
        std::string units;
        if (p && usesUnits(*p)) units = CommonStrings::IsStringDefined(row.Units) ? row.Units : preferredUnit(*p);
        GRD_ShowSummary.setTextMatrix(r, kUnitsCol, units);
        // The steady cell carries the unit family of the row. summaryBeforeEdit uses it to offer
        // the right units and refuses to edit where it is -1.
        GRD_ShowSummary.setCellData(r, kSteadyCol, p && usesUnits(*p) ? int32_t{p->UnitType} : int32_t{-1});
        setCheckCell(GRD_ShowSummary, r, kSteadyCol, p, row.ShowSteady == 1);
        if (t.twin) setCheckCell(GRD_ShowSummary, r, kTransientCol, t.twin->param(row.Param), row.ShowTransient == 1);
        else GRD_ShowSummary.setCellCheck(r, kTransientCol, flexUnchecked);
    }
    for (int r = 1; r < GRD_ShowSummary.rows(); ++r)
        GRD_ShowSummary.setCellData(r, kUnitsCol, GRD_ShowSummary.textMatrix(r, kUnitsCol).empty() ? 0 : 1);
    CommonControls::RefreshGridComboIcons(GRD_ShowSummary, kUnitsCol, -1);
    GRD_ShowSummary.autoSize(0, 3);
    if (GRD_ShowSummary.colWidth(kUnitsCol) < 1000) GRD_ShowSummary.setColWidth(kUnitsCol, 1200);
    IsLoading = wasLoading;
}

// Copies the grid back into the rows of CurrentSummary, row r into element r - 1. It must run
// while CurrentSummary still names the summary in the grid; without a chosen summary it does
// nothing.
void OutputPreferenceForm::StoreSummaryGrid() {
    if (CurrentSummary < 1 || CurrentSummary > 7) return;
    std::vector<SummaryRow>& rows = Summaries[static_cast<size_t>(CurrentSummary)];
    // Takes the smaller of the two sizes, the heading not counted, so that neither the grid nor
    // the vector is read past its end.
    const int count = std::min<int>(static_cast<int>(rows.size()), GRD_ShowSummary.rows() - 1);
    for (int r = 1; r <= count; ++r) {
        SummaryRow& row = rows[static_cast<size_t>(r - 1)];
        row.Param = static_cast<int16_t>(GRD_ShowSummary.rowData(r));
        row.ShowSteady = GRD_ShowSummary.cellCheck(r, kSteadyCol) == flexChecked ? 1 : 0;
        row.ShowTransient = GRD_ShowSummary.cellCheck(r, kTransientCol) == flexChecked ? 1 : 0;
        const std::string units = GRD_ShowSummary.textMatrix(r, kUnitsCol);
        row.Units = units.empty() ? "None" : units;
    }
}

void OutputPreferenceForm::summaryChosen() {
    if (IsLoading || LST_SummaryList.listIndex() < 0) return;
    // The old grid is stored before CurrentSummary changes. The other way round, its ticks and
    // units would be written into the rows of the newly chosen summary.
    StoreSummaryGrid();
    CurrentSummary = static_cast<int16_t>(LST_SummaryList.itemData(LST_SummaryList.listIndex()));
    FillSummaryGrid();
    if (GRD_ShowSummary.rows() > 1) {
        GRD_ShowSummary.setCurrentRow(1);
        GRD_ShowSummary.setCurrentCol(0);
    }
}

// Each change of the bar moves the current row by one place, whatever the size of the change.
void OutputPreferenceForm::summaryReorder() {
    if (IsLoading) return;
    setChecked(CHK_DB, false);
    if (GRD_ShowSummary.rows() < 3 || !ReorderEnabled) return;
    const int r = GRD_ShowSummary.currentRow();
    // Only the direction counts: with row 3 current, a bar value of 1 moves the row to 2, and the
    // bar is then set to 2 as well. An equal or greater value moves the row down.
    const int to = VSC_SummaryList.value() < r ? r - 1 : r + 1;
    if (r < 1 || to < 1 || to >= GRD_ShowSummary.rows()) return;
    // Exchanges text, check mark and cell data of two rows, and their row data. The cell data has
    // to come along because it holds the unit family, and the row data because it names the
    // parameter.
    auto swapCells = [&](int a, int b) {
        for (int col = 0; col < 4; ++col) {
            const std::string text = GRD_ShowSummary.textMatrix(a, col);
            const int check = GRD_ShowSummary.cellCheck(a, col);
            const int32_t data = GRD_ShowSummary.cellData(a, col);
            GRD_ShowSummary.setTextMatrix(a, col, GRD_ShowSummary.textMatrix(b, col));
            GRD_ShowSummary.setCellCheck(a, col, GRD_ShowSummary.cellCheck(b, col));
            GRD_ShowSummary.setCellData(a, col, GRD_ShowSummary.cellData(b, col));
            GRD_ShowSummary.setTextMatrix(b, col, text);
            GRD_ShowSummary.setCellCheck(b, col, check);
            GRD_ShowSummary.setCellData(b, col, data);
        }
        const int32_t rowData = GRD_ShowSummary.rowData(a);
        GRD_ShowSummary.setRowData(a, GRD_ShowSummary.rowData(b));
        GRD_ShowSummary.setRowData(b, rowData);
    };
    swapCells(r, to);
    // The rows' other fields travel with them.
    std::vector<SummaryRow>& rows = Summaries[static_cast<size_t>(CurrentSummary)];
    if (static_cast<size_t>(std::max(r, to)) <= rows.size()) std::swap(rows[static_cast<size_t>(r - 1)], rows[static_cast<size_t>(to - 1)]);
    GRD_ShowSummary.setCurrentRow(to);
    // The bar is brought to the row's new place; without the flag this would start another move.
    ReorderEnabled = false;
    VSC_SummaryList.setValue(to);
    ReorderEnabled = true;
}

// Decides whether a cell may be edited and prepares its list. Ticks can be edited unless the cell
// says "NA", the name column cannot, and a units cell can when the parameter has a unit family.
void OutputPreferenceForm::summaryBeforeEdit(EventArgs& args) {
    Grid& grid = GRD_ShowSummary;
    // Taken away first, so that the list of a units cell edited earlier is not offered in another
    // cell.
    grid.setComboList("");
    if (CurrentSummary < 1 || args.row < 1 || args.row >= grid.rows()) {
        args.cancel = true;
        return;
    }
    ShowSummaryDescription(static_cast<int16_t>(grid.rowData(args.row)));
    // The reorder bar follows the row without moving it.
    ReorderEnabled = false;
    VSC_SummaryList.setValue(args.row);
    ReorderEnabled = true;
    if (args.col != kUnitsCol) {
        EditCol = 0;
        EditRow = 0;
        args.cancel = args.col == kNameCol || grid.textMatrix(args.row, args.col) == "NA";
        return;
    }
    const int32_t family = grid.cellData(args.row, kSteadyCol);
    if (family < 0) {
        EditCol = 0;
        EditRow = 0;
        args.cancel = true;
        return;
    }
    // The list is built for the row's own family, so only units fitting the parameter can be
    // picked.
    grid.setComboList(Units::BuildUnitListString(model_.ModelUnits(), family));
    if (EditCol == 0 && EditRow == 0) {
        EditCol = args.col;
        EditRow = args.row;
    }
}

// Entering a units cell starts its editing at once (and with it its list); a click on a heading
// or on another column leaves the grid as it is.
void OutputPreferenceForm::summaryClicked(EventArgs& args) {
    Grid& grid = GRD_ShowSummary;
    // Comparing with the current row sorts out clicks on the heading, which do not make it
    // current.
    if (args.col != kUnitsCol || grid.isEditing() || args.row != grid.currentRow() || grid.currentCol() != kUnitsCol) return;
    grid.EditCell();
}

// Moving onto a units cell with the keys starts its editing as a click does. Only while the user is in the
// grid: the program moving the current cell (the reorder bar, a refill) opens nothing.
void OutputPreferenceForm::summaryCellEntered() {
    Grid& grid = GRD_ShowSummary;
    if (!grid.hasFocus() || grid.isEditing() || grid.currentCol() != kUnitsCol || grid.currentRow() < 1) return;
    grid.EditCell();
}

// A units cell is edited only by picking a unit, so its list is shown as soon as the editing starts.
void OutputPreferenceForm::summaryStartEdit(EventArgs& args) {
    if (args.col == kUnitsCol) GRD_ShowSummary.dropDown();
}

// 0 all, 1 none, 2 invert; cells without a check box are left alone.
void OutputPreferenceForm::selectSummaryRows(int how) {
    if (CurrentSummary < 1) return;
    // Translates the button's number into the mode the grid helper expects: all is -1, none is 0
    // and invert is 1.
    const int mode = how == 0 ? -1 : how == 1 ? 0 : 1;
    // The hidden transient column of a summary without an extended-time twin keeps its marks.
    for (int col : {kSteadyCol, kTransientCol})
        if (col != kTransientCol || !GRD_ShowSummary.colHidden(col)) CommonControls::FillShowSummaryGrid(mode, GRD_ShowSummary, col, true);
}

void OutputPreferenceForm::updateObjectCount(int16_t kind) {
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    const ListBox& list = kind == 2 ? LST_ShowPipes : LST_ShowJcts;
    // The total comes from the model and not from the list, because the list may have been reduced
    // to its selected entries.
    const int total = around ? static_cast<int>(around->OutputObjects(model_, kind).size()) : list.listCount();
    (kind == 2 ? LBL_PipeCount : LBL_JctCount).setCaption(CommonControls::GetSelectionCountText(list, total, "Selected:"));
}

// Brings back the full list after it was reduced to the selection. Selected entries are remembered
// by object index, since positions change when the list is refilled; objects that come back appear
// unselected.
void OutputPreferenceForm::showAllObjects(int16_t kind) {
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    if (IsLoading || !around) return;
    const auto objects = around->OutputObjects(model_, kind);
    if (objects.empty()) return;
    ListBox& list = kind == 2 ? LST_ShowPipes : LST_ShowJcts;
    std::vector<int32_t> kept;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) kept.push_back(list.itemData(i));
    list.Clear();
    for (const auto& object : objects) {
        list.AddItem(object.Text);
        list.setItemData(list.listCount() - 1, object.Index);
        list.setSelected(list.listCount() - 1, std::find(kept.begin(), kept.end(), object.Index) != kept.end());
    }
    list.setListIndex(-1);
    updateObjectCount(kind);
}

// Option 0 lists all objects again and option 1 drops the entries that are not selected.
void OutputPreferenceForm::displayOption(int16_t kind, int index) {
    ListBox& list = kind == 2 ? LST_ShowPipes : LST_ShowJcts;
    if (index == 0) showAllObjects(kind);
    else CommonControls::RemoveUnselectedItems(list);
    list.setListIndex(-1);
    updateObjectCount(kind);
}

// All, None, Invert or the workspace's selection, on the entries in the list only.
void OutputPreferenceForm::objectButton(int16_t kind, int index) {
    ListBox& list = kind == 2 ? LST_ShowPipes : LST_ShowJcts;
    // The first three modes match those of the summary buttons. The workspace's selection has a
    // mode for each kind: 2 for pipes and 3 for junctions.
    const int modes[] = {-1, 0, 1, kind == 2 ? 2 : 3};
    CommonControls::SetListBoxSelection(modes[index], list, true);
    list.setListIndex(-1);
    updateObjectCount(kind);
}

// Hands the present selection to the Special window and takes the changed one back through the
// same vector. If that window reports false, the list is left as it is.
void OutputPreferenceForm::selectSpecial(int16_t kind) {
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    if (!around) return;
    ListBox& list = kind == 2 ? LST_ShowPipes : LST_ShowJcts;
    std::vector<int32_t> indexes;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) indexes.push_back(list.itemData(i));
    if (!around->SelectSpecial(model_, SpecialResults, kind, indexes)) return;
    // Objects this list does not hold stay outside it.
    list.setVisible(false);
    for (int i = 0; i < list.listCount(); ++i)
        list.setSelected(i, std::find(indexes.begin(), indexes.end(), list.itemData(i)) != indexes.end());
    list.setListIndex(-1);
    list.setVisible(true);
    updateObjectCount(kind);
}

void OutputPreferenceForm::deltaParameterChosen() {
    if (CMB_Parameters.listIndex() < 0) return;
    const int type = CMB_Parameters.itemData(CMB_Parameters.listIndex());
    constexpr int kPressureDifferenceFamily = 11;
    // Static and stagnation pressure differences take their units from the pressure difference
    // family and start with its preferred unit. The other types are offered the units of the
    // junction parameter with the same number.
    if (type == 1 || type == 3) {
        Units::FillUnitsList(model_.ModelUnits(), CMB_Units, kPressureDifferenceFamily);
        const std::string& preferred =
            Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(kPressureDifferenceFamily)];
        selectByText(CMB_Units, preferred);
    } else {
        OUTPUT::FillJunctionUnitsCombo(model_, CMB_Units, static_cast<int16_t>(type), "None");
    }
}

namespace {

// The lists carry an object's index while a difference is stored by junction number, so the number
// is looked up here. An index that is not found, or no linked surroundings, gives 0.
int16_t junctionNumberOf(const Model& model, int32_t index) {
    if (OutputControlSurroundings* around = Link<OutputControlSurroundings>::get())
        for (const auto& object : around->OutputObjects(model, 1))
            if (object.Index == index) return object.Number;
    return 0;
}

}  // namespace

// Adds to the working copy and the list together, so that list position n stays entry n + 1.
// Nothing happens unless both junctions and a parameter are chosen.
void OutputPreferenceForm::addDelta() {
    if (LST_JctList0.listIndex() < 0 || LST_JctList1.listIndex() < 0 || CMB_Parameters.listIndex() < 0) return;
    const int16_t up = junctionNumberOf(model_, LST_JctList0.itemData(LST_JctList0.listIndex()));
    const int16_t down = junctionNumberOf(model_, LST_JctList1.itemData(LST_JctList1.listIndex()));
    // A difference needs two distinct junctions; this also catches the case that neither number
    // was found and both are 0.
    if (up == down) return;
    JctDeltaEntry entry;
    entry.DeltaType = static_cast<int16_t>(CMB_Parameters.itemData(CMB_Parameters.listIndex()));
    entry.DeltaUnits = CMB_Units.text();
    // The sign tells which side of the junction is meant: 12 stands for its inlet value and -12
    // for its outlet value.
    entry.UpstreamJct = OPT_Inlet0.value() ? up : static_cast<int16_t>(-up);
    entry.DownstreamJct = OPT_Inlet1.value() ? down : static_cast<int16_t>(-down);
    WorkDeltas.resize(static_cast<int16_t>(WorkDeltas.NumJctDeltas + 1));
    WorkDeltas.Entries[static_cast<size_t>(WorkDeltas.NumJctDeltas)] = entry;
    // The description is built from the model's own list, which does not hold the new entry yet.
    // Slot 0, outside the counted entries, lends it a place for that call.
    model_.Files().JctDeltas.Entries[0] = entry;
    LST_Deltas.AddItem(OUTPUT::GetDeltaDescription(model_.Files(), 0));
    LST_Deltas.setItemData(LST_Deltas.listCount() - 1, entry.DeltaType);
    setBarMax(VSC_DeltaList, LST_Deltas.listCount() - 1);
}

void OutputPreferenceForm::removeDelta() {
    const int current = LST_Deltas.listIndex();
    if (current < 0) {
        platform::MsgBox("No deltas are selected for removing.", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    auto& entries = WorkDeltas.Entries;
    // The list counts from 0 and the entries from 1, so the first entry in the list erases element
    // 1 and slot 0 stays.
    entries.erase(entries.begin() + current + 1);
    WorkDeltas.resize(static_cast<int16_t>(WorkDeltas.NumJctDeltas - 1));
    LST_Deltas.RemoveItem(current);
    setBarMax(VSC_DeltaList, LST_Deltas.listCount() - 1);
}

// Empties the working copy and the list; the model's differences change when the window is
// applied.
void OutputPreferenceForm::clearAllDeltas() {
    WorkDeltas.resize(0);
    LST_Deltas.Clear();
    setBarMax(VSC_DeltaList, -1);
}

// Moves the current difference to the bar's position, in the list and in WorkDeltas alike; the two
// would otherwise no longer match by position.
void OutputPreferenceForm::reorderDelta() {
    const int current = LST_Deltas.listIndex();
    if (current < 0 || !ReorderEnabled) return;
    const int to = std::clamp(VSC_DeltaList.value(), 0, LST_Deltas.listCount() - 1);
    if (to == current) return;
    const std::string text = LST_Deltas.list(current);
    const int32_t type = LST_Deltas.itemData(current);
    LST_Deltas.RemoveItem(current);
    LST_Deltas.AddItem(text, to);
    LST_Deltas.setItemData(to, type);
    auto& entries = WorkDeltas.Entries;
    const JctDeltaEntry moved = entries[static_cast<size_t>(current + 1)];
    entries.erase(entries.begin() + current + 1);
    // The target counts after the removal. Moving the first of A, B, C to position 2 leaves B, C
    // behind slot 0, and inserting at element 3 gives B, C, A.
    entries.insert(entries.begin() + to + 1, moved);
    ReorderEnabled = false;
    LST_Deltas.setListIndex(to);
    ReorderEnabled = true;
}

// One row per output scenario in output order: the row data holds the scenario's index and the
// data of cell 1 its colour. Those two, not the visible text, are what gets applied.
void OutputPreferenceForm::fillScenarioGrid() {
    Grid& grid = GRD_ScenarioColors;
    grid.setRows(1);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, "Scenario Ancestrial Name");
    grid.setTextMatrix(0, 1, "Color");
    // Without a scenario manager only the heading remains, and the options keep their state.
    if (!model_.Files().ScenarioManager) return;
    CScenarioManager& manager = *model_.Files().ScenarioManager;
    manager.UpdateScenarioOutputOrder();
    for (int16_t i = 1; i <= manager.NumMSOutputScenarios(); ++i) {
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, manager.MSOutputScenarioName(i, true));
        grid.setRowData(row, manager.MSOutputScenarioIndex(i));
        // A stored colour of 0 or less becomes 1, because 0 in this cell means that no colour was
        // chosen and would be stored as white.
        const int32_t color = std::max<int32_t>(manager.MSOutputScenarioColor(i), 1);
        grid.setCellData(row, 1, color);
        grid.setCellBackColor(row, 1, row, 1, color);
    }
    grid.setColWidth(1, 1000);
    if (manager.MSOutputNameFormat >= 0 && manager.MSOutputNameFormat <= 1) OPT_ScenarioNameFormat[manager.MSOutputNameFormat].setValue(true);
    if (manager.MSOutputDispCurrent >= 0 && manager.MSOutputDispCurrent <= 2)
        OPT_DisplayCurrentScenario[manager.MSOutputDispCurrent].setValue(true);
    // Only 1 means selected scenarios; any other stored value falls back to the current scenario
    // alone.
    const int16_t type = model_.Files().OutputControl.MultiScenOutput == 1 ? 1 : 0;
    OPT_DisplayType[type].setValue(true);
    displayTypeChosen(type);
}

// Only with selected scenarios can the scenario list, its colours and its formats be changed.
void OutputPreferenceForm::displayTypeChosen(int index) {
    const bool on = index == 1;
    BTN_SelectScenarios.setEnabled(on);
    GRD_ScenarioColors.setEnabled(on);
    for (int i = 0; i < 2; ++i) BTN_MoveScenario[i].setEnabled(on);
    BTN_ChangeColor.setEnabled(on);
    BTN_ResetColor.setEnabled(on);
    for (int i = 0; i < 2; ++i) OPT_ScenarioNameFormat[i].setEnabled(on);
    for (int i = 0; i < 3; ++i) OPT_DisplayCurrentScenario[i].setEnabled(on);
    // Both move buttons were just enabled; this narrows them down to the moves the current row
    // allows.
    if (on) setMoveButtons();
    // Showing selected scenarios with none chosen asks for them at once.
    if (on && !IsLoading && GRD_ScenarioColors.rows() < 2 && visible()) selectScenarios();
}

// Scenarios that stay selected keep their place and colour; new ones come last, without a colour.
void OutputPreferenceForm::selectScenarios() {
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    if (!around || !model_.Files().ScenarioManager) return;
    CScenarioManager& manager = *model_.Files().ScenarioManager;
    Grid& grid = GRD_ScenarioColors;
    // The manager's selection is loaded with the scenarios now in the grid, so that the selection
    // window opens with them chosen. Afterwards the same selection is read back and merged into
    // the grid.
    manager.ClearSelectedScenarios();
    for (int row = 1; row < grid.rows(); ++row) manager.AddToSelectedScenarios(static_cast<int16_t>(grid.rowData(row)));
    if (!around->SelectScenarios(model_)) return;
    // One mark per grid row, heading included, so that the row number is the index. It starts as
    // false, and rows that stay false are removed at the end.
    std::vector<bool> kept(static_cast<size_t>(grid.rows()), false);
    for (int16_t k = 1; k <= manager.NumberOfSelectedScenarios(); ++k) {
        const int16_t index = manager.SelectedScenarios(k);
        int found = -1;
        for (int row = 1; row < grid.rows(); ++row)
            if (grid.rowData(row) == index) found = row;
        if (found > 0) {
            kept[static_cast<size_t>(found)] = true;
            continue;
        }
        const CScenario* scenario = manager.Scenario(index);
        if (!scenario) continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, scenario->FullPath);
        grid.setRowData(row, index);
        // The 0 marks a scenario without a colour, which is stored as white unless the user picks
        // one.
        grid.setCellData(row, 1, 0);
        // The marks must grow with the grid, or the new row would have none when the rows are
        // checked for removal.
        kept.push_back(true);
    }
    // Goes from the bottom up, so that removing a row does not shift the rows, and their marks,
    // that are still to come.
    for (int row = grid.rows() - 1; row >= 1; --row)
        if (!kept[static_cast<size_t>(row)]) grid.RemoveItem(row);
}

// The first scenario, row 1, cannot go up and the last cannot go down. While the grid is disabled
// the buttons are left as displayTypeChosen set them.
void OutputPreferenceForm::setMoveButtons() {
    const int row = GRD_ScenarioColors.currentRow();
    const int last = GRD_ScenarioColors.rows() - 1;
    if (!GRD_ScenarioColors.enabled()) return;
    BTN_MoveScenario[0].setEnabled(row > 1);
    BTN_MoveScenario[1].setEnabled(row >= 1 && row < last);
}

// Exchanges the row with its neighbour, index 1 meaning down and any other value up. Name,
// scenario index, colour value and painted colour all have to change places, since the index and
// colour value are what is applied.
void OutputPreferenceForm::moveScenario(int index) {
    Grid& grid = GRD_ScenarioColors;
    const int row = grid.currentRow();
    const int last = grid.rows() - 1;
    if (last < 1 || row < 1) return;
    const int to = index == 1 ? row + 1 : row - 1;
    if (to < 1 || to > last) return;
    const std::string name = grid.textMatrix(row, 0);
    const int32_t data = grid.rowData(row), color = grid.cellData(row, 1);
    grid.setTextMatrix(row, 0, grid.textMatrix(to, 0));
    grid.setRowData(row, grid.rowData(to));
    grid.setCellData(row, 1, grid.cellData(to, 1));
    grid.setCellBackColor(row, 1, row, 1, grid.cellData(to, 1));
    grid.setTextMatrix(to, 0, name);
    grid.setRowData(to, data);
    grid.setCellData(to, 1, color);
    grid.setCellBackColor(to, 1, to, 1, color);
    grid.setCurrentRow(to);
    setMoveButtons();
}

void OutputPreferenceForm::changeColor() {
    setChecked(CHK_DB, false);
    Grid& grid = GRD_ScenarioColors;
    // A press on the heading leaves the earlier row current; without this test the colour of that
    // row would be changed.
    const bool onHeading = lastGridMouseRow_ < 1;
    if (grid.currentRow() < 1 || grid.rows() < 2 || onHeading) {
        platform::Beep();
        platform::MsgBox("No scenario selected yet. Please click on a color to select it.", platform::vbExclamation,
                         Version::Texts().AppTitle);
        return;
    }
    CMDialog.Color = grid.cellData(grid.currentRow(), 1);
    if (!CMDialog.ShowColor() || CMDialog.Color < 0) return;
    // Black is 0, the value that means no colour, so it is kept as 1, which is hardly different
    // from it.
    const int32_t color = CMDialog.Color == 0 ? 1 : CMDialog.Color;
    grid.setCurrentCol(1);
    grid.setCellBackColor(grid.currentRow(), 1, grid.currentRow(), 1, color);
    grid.setCellData(grid.currentRow(), 1, color);
}

// Sets white explicitly in both the painted colour and the stored value. The two are separate, and
// only the value is applied.
void OutputPreferenceForm::resetColors() {
    if (platform::MsgBox("Are you sure you want to reset all scenario colors?", platform::vbYesNo + platform::vbQuestion,
                         Version::Texts().AppTitle) != platform::vbYes)
        return;
    for (int row = 1; row < GRD_ScenarioColors.rows(); ++row) {
        GRD_ScenarioColors.setCellBackColor(row, 1, row, 1, kWhite);
        GRD_ScenarioColors.setCellData(row, 1, kWhite);
    }
}

// Applies the window, replaces the chosen part by the parent's data, loads the result into the
// window and then puts the record back. The scenario's record thus changes on OK only, while the
// user sees the parent's settings at once.
void OutputPreferenceForm::SameAsParent(int toolId) {
    if (toolId < 1 || toolId > 14 || !model_.Files().ScenarioManager) return;
    CScenarioManager& manager = *model_.Files().ScenarioManager;
    CScenario* current = manager.Scenario(manager.GetScenarioIndex(manager.CurrentPathName()));
    if (!current) return;
    const OutputControlRecord copy = model_.Files().OutputControl;
    // The other parts keep the window's edits.
    ApplyDialogToOutputControl(false);
    // Tool 14, "All Parameters", is passed as 0; the other tools pass their own number.
    current->SetOutputDataSameAsParent(model_, static_cast<int16_t>(toolId == 14 ? 0 : toolId));
    LoadDialogFromOutputControl(false);
    model_.Files().OutputControl = copy;
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

// The writers take the format from the model, so the window is applied for the time of writing.
// Index 0 writes the user defaults and index 1 a file the user names. Every way out before the
// apply leaves the model as it was.
void OutputPreferenceForm::SaveFormat(int index) {
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    if (!around) return;
    std::string path;
    if (index == 0) {
        const auto answer = platform::MsgBox(
            "Setting current window output selections as the default will erase all previous user default settings."
            " Are you sure you want to change the user defaults?",
            platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle);
        if (answer != platform::vbYes) return;
    } else {
        CMDialog.Flags = 2070;
        CMDialog.DialogTitle = "Save Output Preferences As";
        CMDialog.Filter = "Data (*.dat)|*.dat";
        CMDialog.FilterIndex = 1;
        CMDialog.DefaultExt = "dat";
        CMDialog.FileName = "*.dat";
        CMDialog.HelpContext = 575;
        if (!CMDialog.ShowSave()) return;
        path = CMDialog.FileName;
    }
    // Only the record is put back; what the apply wrote into the tables stays, as the format holds it.
    const OutputControlRecord copy = model_.Files().OutputControl;
    ApplyDialogToOutputControl(false);
    if (index == 0) around->WriteUserDefaultOutputPreferences(model_);
    else around->WriteOutputPreferencesFile(model_, path);
    model_.Files().OutputControl = copy;
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

// A loaded format fills the window only: the scenario changes on OK, and the title and reference stay.
void OutputPreferenceForm::LoadFormat(int source) {
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    if (!around) return;
    // Kept so that the read format can pass through the model's record into the window without
    // staying there.
    const OutputControlRecord copy = model_.Files().OutputControl;
    const std::string title = TextBasics::trimmed(TXT_Title.text());
    const std::string reference = TextBasics::trimmed(TXT_ReferenceInfo.text());
    if (source == 0) {
        if (!around->CheckUserDefaultsFile()) return;
        setChecked(CHK_DB, false);
        around->ReadUserDefaultOutputPreferences(model_);
    } else {
        CMDialog.Flags = 2070;
        CMDialog.DialogTitle = "Recall Output Preferences";
        CMDialog.Filter = "Data (*.dat)|*.dat|All (*.*)|*.*";
        CMDialog.FilterIndex = 1;
        CMDialog.DefaultExt = "dat";
        CMDialog.FileName = "*.dat";
        CMDialog.HelpContext = 575;
        if (!CMDialog.ShowOpen()) return;
        std::error_code error;
        // The error code form does not throw; a path that is not an ordinary file ends the command
        // with nothing changed.
        if (!std::filesystem::is_regular_file(CMDialog.FileName, error)) return;
        if (!around->ReadOutputPreferencesFile(model_, CMDialog.FileName)) {
            // The reader works on the model's record and may have altered it before it gave up, so
            // the copy goes back before the message appears.
            model_.Files().OutputControl = copy;
            platform::MsgBox("Cannot open old format output preferences", platform::vbExclamation, Version::Texts().AppTitle);
            return;
        }
    }
    // The texts come from the window, not from the stored record, so that a title typed a moment
    // ago survives loading the format.
    model_.Files().OutputControl.AnalysisTitle = title;
    model_.Files().OutputControl.AnalysisReference = reference;
    LoadDialogFromOutputControl(false);
    model_.Files().OutputControl = copy;
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

// The preferred unit of each family the user picks replaces the units of the shown parameters and of every
// summary row of that family.
void OutputPreferenceForm::UsePreferredUnits() {
    auto chooser = std::make_unique<ApplyUnitsForm>();
    chooser->Load();
    chooser->LoadPreferredUnits();
    chooser->Show(vbModal, this);
    if (CommonControls::UnloadIfCancelled(chooser)) return;
    std::vector<int32_t> families;
    for (int i = 0; i < chooser->LST_Units.listCount(); ++i)
        if (chooser->LST_Units.selected(i)) families.push_back(chooser->LST_Units.itemData(i));
    // A parameter takes part when its unit family is among those the user selected; the others
    // keep their units.
    auto picked = [&](int16_t family) { return std::find(families.begin(), families.end(), family) != families.end(); };
    setChecked(CHK_DB, false);
    for (int table = kPipe; table <= kJunctionTransient; ++table) {
        Chooser c = this->chooser(table);
        const MainTable t = mainTable(model_.Files(), table);
        for (int k = 0; k < c.shown.listCount(); ++k) {
            COutputParam* p = t.catalogue->param(static_cast<int16_t>(c.shown.itemData(k)));
            if (!p || !usesUnits(*p) || !picked(p->UnitType)) continue;
            // The table's filler decides here, as it does for a new entry, and both TempUnits and
            // the entry's text are updated so that they stay equal.
            p->TempUnits = TextBasics::trimmed(defaultUnitFor(table, *p));
            c.shown.setList(k, p->OutputCtrlName + "\t" + p->TempUnits);
        }
        // No entry stays current, and the units box is emptied so that it does not show a unit
        // that has just been replaced.
        c.shown.setListIndex(-1);
        c.units.Clear();
    }
    // Stored first so that the ticks and units in the grid are part of the rows changed below;
    // FillSummaryGrid then shows the result without losing them.
    StoreSummaryGrid();
    for (int s = 1; s <= 7; ++s)
        for (SummaryRow& row : Summaries[static_cast<size_t>(s)]) {
            const COutputParam* p = summaryTable(model_.Files(), s).base->param(row.Param);
            if (p && usesUnits(*p) && picked(p->UnitType)) row.Units = preferredUnit(*p);
        }
    FillSummaryGrid();
    CommonControls::UnloadFormSafe(chooser);
}

// Applies the window first, since the steps after it read the record and catalogues it has just
// written.
void OutputPreferenceForm::BTN_OK_Click() {
    ApplyDialogToOutputControl(true);
    // The internal results columns follow the pipe table's parameters and units just chosen.
    OUTPUT::SetupInternalResultColumns(model_);
    OutputControlSurroundings* around = Link<OutputControlSurroundings>::get();
    if (around) {
        around->SetOutputControlChecklistItem(!TXT_Title.text().empty());
        for (int16_t kind : {int16_t{0}, int16_t{1}}) {
            std::array<bool, 4> shown{};
            for (int i = 0; i < 4; ++i)
                shown[static_cast<size_t>(i)] = (kind == 0 ? CHK_ShowUnusedPipe[i] : CHK_ShowUnusedJct[i]).value() == vbChecked;
            around->SetUnusedParameterFilters(kind, shown);
        }
        // Output that already exists is rebuilt with the new settings, after its time units, time
        // format and step label have been brought up to date. Otherwise the results are cleared.
        if (model_.Files().OutputControl.OutputExists != 0) {
            OUTPUT::SetOutputTimeUnitsIndex(model_);
            OUTPUT::BuildTimeFormatString(model_);
            OUTPUT::SizeTimeStepLabel(model_, 3);
            around->RebuildOutput(model_);
        }
        else around->ClearResultsAfterChange(model_);
        around->MarkModelChanged(model_);
    }
    // This has to come before Unload, because Form_QueryUnload restores any snapshot it still
    // finds and would undo the apply.
    snapshot_.reset();  // applied: nothing to put back
    Unload(vbFormCode);
}

// Does not restore anything itself: Unload leads to Form_QueryUnload, which puts the snapshot
// back.
void OutputPreferenceForm::BTN_Cancel_Click() {
    WorkDeltas.clear();
    Unload(vbFormCode);
}

// Handles each way of closing the window alike. A snapshot still present means that nothing was
// applied, so the model returns to its state from before loading; after OK there is none and the
// model keeps the new settings.
void OutputPreferenceForm::Form_QueryUnload(EventArgs&) {
    if (snapshot_) snapshot_->restore();
    snapshot_.reset();
}
