#include "ui/output/OutputControlForm.h"

#include <gtest/gtest.h>

#include "files/FilesState.h"
#include "files/Model.h"
#include "files/SettingRanges.h"
#include "units/controls/UnitLists.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/OutputParamCatalogue.h"
#include "files/OutputParameters.h"
#include "files/OutputTimeSteps.h"
#include "ui/output/InternalPipeResults.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/Version.h"
#include "platform/ui/TestScript.h"
#include "ui/dialogs/units/ApplyUnitsForm.h"
#include "units/UnitsTestFixture.h"
#include "testsupport/OpenModelUnitFamilies.h"
#include "files/CScenario.h"
#include "testsupport/TempFolder.h"

namespace {

using Row = OutputPreferenceForm::SummaryRow;

std::vector<int16_t> itemData(const platform::ui::ListBox& list) {
    std::vector<int16_t> ids;
    for (int i = 0; i < list.listCount(); ++i) ids.push_back(static_cast<int16_t>(list.itemData(i)));
    return ids;
}

std::vector<int16_t> shownRows(const std::vector<Row>& rows) {
    std::vector<int16_t> ids;
    for (const Row& r : rows)
        if (r.ShowSteady == 1) ids.push_back(r.Param);
    return ids;
}

std::vector<std::vector<COutputParam>> allTables() {
    const Model model = OpenModel();
    std::vector<std::vector<COutputParam>> tables;
    for (OutputParamCatalogue* c : {&model.Files().PipeOutputParams, &model.Files().JctOutputParams, &model.Files().PipeTransientOutputParams,
                                    &model.Files().JctTransientOutputParams, &model.Files().ValveOutputParams, &model.Files().ValveTransientOutputParams,
                                    &model.Files().CostReportOutputParams, &model.Files().OptPipeOutputParams, &model.Files().PipeHeatTransferOutputParams})
        tables.push_back(c->Params);
    return tables;
}

bool sameParams(const std::vector<std::vector<COutputParam>>& a, const std::vector<std::vector<COutputParam>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t t = 0; t < a.size(); ++t) {
        if (a[t].size() != b[t].size()) return false;
        for (size_t i = 0; i < a[t].size(); ++i)
            if (a[t][i].DisplayOrder != b[t][i].DisplayOrder || a[t][i].Units != b[t][i].Units ||
                a[t][i].GridColumn != b[t][i].GridColumn)
                return false;
    }
    return true;
}

class OutputControlFormTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();
    // Its families, which the units lists and cells are filled from.
    testsupport::OpenModelUnitFamilies families_;

    OutputControlFormTest() {
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().OptimizationControl = OptimizationControlRecord{};
        model.Files().JctDeltas.clear();
        Version::Texts().ProductName = "Stravo";
    }
    ~OutputControlFormTest() override {
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().JctDeltas.clear();
        model.Files().OptimizationControl = OptimizationControlRecord{};
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    }
    // Shows the parameters in the order given in the record and the tables, as the apply leaves them.
    static void show(OutputParamCatalogue& table, OutputOrderList& order, const std::vector<int16_t>& ids) {
        order.assign(ids);
        for (int16_t id = 1; id <= table.size(); ++id)
            if (table.param(id)->DisplayOrder > 0) table.param(id)->DisplayOrder = 0;
        int16_t position = 0;
        for (int16_t id : ids) table.param(id)->DisplayOrder = ++position;
    }
};

TEST_F(OutputControlFormTest, BuiltInDefaultsListTheDefaultParametersInOrder) {
    OutputPreferenceForm form(OpenModel());
    form.Show();
    // The first tab opens; only its frame takes keys.
    EXPECT_EQ(form.TAB_Output.currentTab(), 0);
    EXPECT_EQ(form.TAB_Output.tab(6).caption, "&Format && Action");
    for (int tab = 0; tab < 10; ++tab) EXPECT_EQ(form.FRM_TabFolder[tab].enabled(), tab == 0) << tab;
    form.TAB_Output.user().choose(4);
    EXPECT_FALSE(form.FRM_TabFolder[0].enabled());
    EXPECT_TRUE(form.FRM_TabFolder[4].enabled());
    form.TAB_Output.user().choose(0);
    EXPECT_EQ(form.BTN_AppDefaults.caption(), "Stravo &Default");
    form.BTN_AppDefaults.user().click();
    EXPECT_EQ(itemData(form.LST_ShowPipeParameters),
              (std::vector<int16_t>{114, 4, 5, 6, 83, 84, 22, 11, 12, 8, 9, 38, 35, 36, 32, 33, 45, 42, 43, 39, 40, 53,
                                    54, 108, 70, 69}));
    EXPECT_EQ(itemData(form.LST_ShowJunctionParameters),
              (std::vector<int16_t>{40, 29, 6, 3, 4, 1, 2, 16, 14, 15, 12, 13, 21, 19, 20, 17, 18, 34}));
    EXPECT_EQ(itemData(form.LST_ShowPipeTransientParameters),
              (std::vector<int16_t>{114, 4, 5, 6, 83, 84, 22, 11, 12, 8, 9, 38, 35, 36, 32, 33, 45, 42, 43, 39, 40, 53,
                                    54, 70, 69}));
    // A shown entry with units carries the family's preferred unit after a tab; TempDisplayOrder is its place.
    EXPECT_EQ(form.LST_ShowPipeParameters.list(1), model.Files().PipeOutputParams.param(4)->OutputCtrlName + "\t" +
                                                       model.Files().PipeOutputParams.param(4)->TempUnits);
    EXPECT_EQ(model.Files().PipeOutputParams.param(4)->TempDisplayOrder, 2);
    // Every group has its node, with or without parameters.
    EXPECT_EQ(form.TVW_UnusedPipeParameters.roots().size(), 12u);
    struct Case {
        int summary;
        std::vector<int16_t> rows;
    };
    const Case cases[] = {
        {1, {15, 2, 1, 32, 3, 4, 5, 6, 7, 33, 8, 34, 9}},
        {2, {12, 1, 3, 4, 17, 6, 8, 11, 7, 21}},
        {3, {8, 2, 19, 3, 20, 14, 6, 7, 15, 10}},
        {4, {1, 2, 3, 4, 6}},
        {5, {1, 2, 8, 3, 9, 4, 10, 14}},
        {6, {8, 1, 2, 3, 4}},
        {7, {1, 2, 3, 4, 5, 6, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        const std::vector<Row>& rows = form.Summaries[static_cast<size_t>(c.summary)];
        EXPECT_EQ(shownRows(rows), c.rows) << "summary " << c.summary;
        // Default rows first, checked in both summaries where there are two; then the other rows unchecked.
        for (size_t k = 0; k < rows.size(); ++k) {
            const bool isDefault = k < c.rows.size();
            EXPECT_EQ(rows[k].ShowSteady, isDefault ? 1 : 0) << c.summary << " row " << k;
            EXPECT_EQ(rows[k].ShowTransient, isDefault && c.summary <= 4 ? 1 : 0) << c.summary << " row " << k;
        }
    }
    EXPECT_EQ(form.CHK_HighlightOpt.value(), platform::ui::vbChecked);
    EXPECT_EQ(form.CHK_ShowOptOnly.value(), platform::ui::vbUnchecked);
    EXPECT_EQ(form.CMB_Limit.text(), "6");
    EXPECT_EQ(form.CMB_Digits.text(), "4");
    for (int row = 0; row < 15; ++row) EXPECT_EQ(form.GeneralOptionChecked(row), row < 12) << row;
    // An empty title takes the default title.
    EXPECT_EQ(form.TXT_Title.text(), "Stravo Model");
}

// The format lists offer the values a model file's fields are held to, no more: a value out of its range that a file
// brought in (refused before any run) is not shown as if it were one of them.
TEST_F(OutputControlFormTest, TheFormatListsOfferTheRangesTheFileIsHeldTo) {
    model.Files().OutputControl.Digits = 40;
    OutputPreferenceForm form(OpenModel());
    form.Show();
    const struct {
        platform::ui::ComboBox& combo;
        const char* key;
    } lists[] = {{form.CMB_Digits, "Digits"},
                 {form.CMB_Limit, "Magnitude Limit"},
                 {form.CMB_NumDecPlaces0, "SubtotalNumDecimal"},
                 {form.CMB_NumDecPlaces1, "ItemsNumDecimal"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.key);
        const SettingRange& range = OutputControlRange(l.key);
        ASSERT_EQ(l.combo.listCount(), static_cast<int>(range.High - range.Low) + 1);
        EXPECT_TRUE(range.Contains(std::stod(l.combo.list(0))));
        EXPECT_TRUE(range.Contains(std::stod(l.combo.list(l.combo.listCount() - 1))));
        EXPECT_FALSE(range.Contains(std::stod(l.combo.list(0)) - 1));
        EXPECT_FALSE(range.Contains(std::stod(l.combo.list(l.combo.listCount() - 1)) + 1));
    }
    EXPECT_EQ(form.CMB_Digits.list(7), "8");
    EXPECT_NE(form.CMB_Digits.text(), "40");
    form.BTN_Cancel.user().click();
}

TEST_F(OutputControlFormTest, CostReportDefaultsFollowTheObjectiveCategory) {
    model.Files().OptimizationControl.ObjectiveCategory = 12;
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.SetApplicationDefaults();
    EXPECT_EQ(shownRows(form.Summaries[7]), (std::vector<int16_t>{1, 2}));
    for (const Row& r : form.Summaries[7]) {
        const int32_t group = model.Files().CostReportOutputParams.param(r.Param)->OutputGroup;
        EXPECT_TRUE(group == 0 || group == 12) << r.Param;
    }
}

// The steady and extended-time orders of a summary merge so that both survive.
TEST_F(OutputControlFormTest, SummaryOrdersMergeKeepingBoth) {
    struct Case {
        std::vector<int16_t> steady, transient;
        std::vector<Row> first;
    };
    const Case cases[] = {
        {{1, 3, 4}, {3, 6, 4}, {{1, 1, 0, ""}, {3, 1, 1, ""}, {6, 0, 1, ""}, {4, 1, 1, ""}}},
        {{4, 1}, {1, 3, 4}, {{1, 0, 1, ""}, {3, 0, 1, ""}, {4, 1, 1, ""}, {1, 1, 0, ""}}},
    };
    for (const Case& c : cases) {
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        show(model.Files().ValveOutputParams, model.Files().OutputControl.ValveSummaryParams, c.steady);
        show(model.Files().ValveTransientOutputParams, model.Files().OutputControl.ValveTransientParams, c.transient);
        OutputPreferenceForm form(OpenModel());
        form.Show();
        const std::vector<Row>& rows = form.Summaries[2];
        ASSERT_GE(rows.size(), c.first.size());
        for (size_t k = 0; k < c.first.size(); ++k) {
            EXPECT_EQ(rows[k].Param, c.first[k].Param) << k;
            EXPECT_EQ(rows[k].ShowSteady, c.first[k].ShowSteady) << k;
            EXPECT_EQ(rows[k].ShowTransient, c.first[k].ShowTransient) << k;
            EXPECT_EQ(rows[k].Units, model.Files().ValveOutputParams.param(rows[k].Param)->Units) << k;
        }
        // The other available rows follow unchecked, each once.
        for (size_t k = c.first.size(); k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].ShowSteady + rows[k].ShowTransient, 0) << k;
            EXPECT_GT(model.Files().ValveOutputParams.param(rows[k].Param)->DisplayOrder + 1, 0);
        }
    }
}

TEST_F(OutputControlFormTest, UnusedListFilterByNameWords) {
    OutputPreferenceForm form(OpenModel());
    form.Show();
    struct Case {
        std::array<int, 4> boxes;  // Inlet, Outlet, Average, Other
        const char* name;
        bool shown;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, "Pressure Static Inlet", true},   {{0, 1, 1, 1}, "Pressure Static Inlet", false},
        {{1, 0, 1, 1}, "Velocity OUTLET", false},        {{1, 1, 0, 0}, "Temperature Average", false},
        {{1, 1, 1, 0}, "Temperature Average", true},     {{1, 1, 1, 0}, "Mass Flow Rate", false},
        {{0, 0, 0, 1}, "Mass Flow Rate", true},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) form.CHK_ShowUnusedPipe[i].setValue(c.boxes[static_cast<size_t>(i)]);
        EXPECT_EQ(form.IsUnusedParameterShown(c.name, 0), c.shown) << c.name;
    }
    // Junction tables have their own boxes.
    for (int i = 0; i < 4; ++i) form.CHK_ShowUnusedJct[i].setValue(1);
    EXPECT_TRUE(form.IsUnusedParameterShown("Mass Flow Rate", 1));
}

TEST_F(OutputControlFormTest, OkWritesTheWindowBackAndCancelLeavesTheModelAsItWas) {
    const OutputControlRecord record = model.Files().OutputControl;
    const auto tables = allTables();
    {
        OutputPreferenceForm form(OpenModel());
        form.Show();
        form.SetApplicationDefaults();
        form.ApplyDialogToOutputControl(false);  // as the format commands do before they save
        form.BTN_Cancel.user().click();
    }
    EXPECT_EQ(model.Files().OutputControl, record);
    EXPECT_TRUE(sameParams(allTables(), tables));
    {
        OutputPreferenceForm form(OpenModel());
        form.Show();
        form.SetApplicationDefaults();
        form.user().close();  // the close box acts as Cancel
    }
    EXPECT_EQ(model.Files().OutputControl, record);
    EXPECT_TRUE(sameParams(allTables(), tables));

    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.SetApplicationDefaults();
    form.TXT_Title.setText("Line one\r\nline two");
    model.Files().InternalColumnOrder.assign(29, 0);
    model.Files().NumInternalColumns = 0;
    form.BTN_OK.user().click();
    // The internal results columns follow the chosen pipe table: Length first, the mass flow (id 4) among them.
    ASSERT_GE(model.Files().NumInternalColumns, 2);
    EXPECT_EQ(model.Files().InternalColumnOrder[1], 1);
    const auto internal = model.Files().InternalColumnOrder.begin() + 1;
    EXPECT_NE(std::find(internal, internal + model.Files().NumInternalColumns, OUTPUT::kInternalMassFlow),
              internal + model.Files().NumInternalColumns);
    EXPECT_EQ(model.Files().OutputControl.PipeTableParams.ids().front(), 114);
    EXPECT_EQ(model.Files().OutputControl.PipeTableParams.Count, 26);
    EXPECT_EQ(model.Files().PipeOutputParams.param(4)->DisplayOrder, 2);
    EXPECT_EQ(model.Files().OutputControl.ValveSummaryParams.ids(), (std::vector<int16_t>{12, 1, 3, 4, 17, 6, 8, 11, 7, 21}));
    EXPECT_EQ(model.Files().OutputControl.ValveTransientParams.ids(), model.Files().OutputControl.ValveSummaryParams.ids());
    EXPECT_EQ(model.Files().OutputControl.AnalysisTitle, "Line oneline two");
    EXPECT_EQ(model.Files().OutputControl.MagnitudeLimit, 6);
    EXPECT_EQ(model.Files().OutputControl.HighlightOptimized, -1);
    // The time format box is never shown: the stored format stays.
    EXPECT_EQ(model.Files().OutputControl.TimeFormat, record.TimeFormat);
    // A parameter that is not shown keeps no column and no unit.
    const COutputParam* unused = nullptr;
    for (int16_t id = 1; id <= model.Files().PipeOutputParams.size() && !unused; ++id)
        if (model.Files().PipeOutputParams.param(id)->DisplayOrder == 0 && model.Files().PipeOutputParams.param(id)->UsesUnits)
            unused = model.Files().PipeOutputParams.param(id);
    ASSERT_NE(unused, nullptr);
    EXPECT_EQ(unused->Units, "None");
    EXPECT_EQ(unused->GridColumn, 0);
}

// The four list tabs with what each writes back.
struct ListTab {
    const char* name;
    int tab;
    platform::ui::ListBox OutputPreferenceForm::*shown;
    platform::ui::ListBox OutputPreferenceForm::*unused;
    platform::ui::CommandButton OutputPreferenceForm::*removeAll;
    OutputOrderList OutputControlRecord::*order;
    OutputParamCatalogue FilesModelModuleState::*catalogue;
};
const ListTab kListTabs[] = {
    {"pipe", 0, &OutputPreferenceForm::LST_ShowPipeParameters, &OutputPreferenceForm::LST_UnusedPipeParameters,
     &OutputPreferenceForm::BTN_RemovePipeAll, &OutputControlRecord::PipeTableParams, &FilesModelModuleState::PipeOutputParams},
    {"junction", 1, &OutputPreferenceForm::LST_ShowJunctionParameters, &OutputPreferenceForm::LST_UnusedJunctionParameters,
     &OutputPreferenceForm::BTN_RemoveJunctionAll, &OutputControlRecord::JctTableParams, &FilesModelModuleState::JctOutputParams},
    {"pipe transient", 2, &OutputPreferenceForm::LST_ShowPipeTransientParameters,
     &OutputPreferenceForm::LST_UnusedPipeTransientParameters, &OutputPreferenceForm::BTN_RemovePipeTransientAll,
     &OutputControlRecord::PipeTransientParams, &FilesModelModuleState::PipeTransientOutputParams},
    {"junction transient", 3, &OutputPreferenceForm::LST_ShowJunctionTransientParameters,
     &OutputPreferenceForm::LST_UnusedJunctionTransientParameters, &OutputPreferenceForm::BTN_RemoveJunctionTransientAll,
     &OutputControlRecord::JctTransientParams, &FilesModelModuleState::JctTransientOutputParams},
};

std::vector<int16_t> transientRows(const std::vector<Row>& rows) {
    std::vector<int16_t> ids;
    for (const Row& r : rows)
        if (r.ShowTransient == 1) ids.push_back(r.Param);
    return ids;
}

// Every order list left empty, as a model file that never chose its columns is read ("Pipe Data Order= "): the
// Output window shows the program's default columns, so the window shows those, the lists its Default button
// fills, with none of them among the unshown parameters; OK then keeps what the window showed.
TEST_F(OutputControlFormTest, ListsLeftEmptyShowTheDefaultColumnsTheOutputShowsAndOkKeepsThem) {
    FilesModelModuleState& files = OpenModel().Files();
    // The fixture's empty record over fresh catalogues (every offered parameter at DisplayOrder 0) is what reading
    // those empty order keys leaves.
    std::vector<std::vector<int16_t>> defaultLists;
    std::array<std::vector<Row>, 8> defaultSummaries;
    {
        OutputPreferenceForm form(OpenModel());
        form.Show();
        form.SetApplicationDefaults();
        for (const ListTab& tab : kListTabs) defaultLists.push_back(itemData(form.*tab.shown));
        defaultSummaries = form.Summaries;
        form.BTN_Cancel.user().click();
    }
    OutputPreferenceForm form(OpenModel());
    for (int i = 0; i < 4; ++i) form.CHK_ShowUnusedPipe[i].setValue(platform::ui::vbChecked);
    for (int i = 0; i < 4; ++i) form.CHK_ShowUnusedJct[i].setValue(platform::ui::vbChecked);
    form.Show();
    for (size_t t = 0; t < std::size(kListTabs); ++t) {
        const ListTab& tab = kListTabs[t];
        const std::vector<int16_t> shown = itemData(form.*tab.shown);
        ASSERT_FALSE(shown.empty()) << tab.name;
        EXPECT_EQ(shown, defaultLists[t]) << tab.name;
        // Every offered parameter is in exactly one of the two lists.
        std::vector<int16_t> both = shown, offered;
        for (int16_t id : itemData(form.*tab.unused)) both.push_back(id);
        std::sort(both.begin(), both.end());
        const OutputParamCatalogue& catalogue = files.*tab.catalogue;
        for (int16_t id = 1; id <= catalogue.size(); ++id)
            if (catalogue.param(id)->DisplayOrder >= 0) offered.push_back(id);
        EXPECT_EQ(both, offered) << tab.name;
    }
    for (int s = 1; s <= 7; ++s) {
        EXPECT_EQ(shownRows(form.Summaries[static_cast<size_t>(s)]), shownRows(defaultSummaries[static_cast<size_t>(s)])) << s;
        EXPECT_EQ(transientRows(form.Summaries[static_cast<size_t>(s)]), transientRows(defaultSummaries[static_cast<size_t>(s)])) << s;
        std::vector<int16_t> params;
        for (const Row& r : form.Summaries[static_cast<size_t>(s)]) params.push_back(r.Param);
        std::sort(params.begin(), params.end());
        EXPECT_EQ(std::adjacent_find(params.begin(), params.end()), params.end()) << "a row twice in summary " << s;
    }
    // The cost report's are the monetary objective's: type, name, material, installation, their subtotal,
    // maintenance, operation, their subtotal and the total (catalogue rows, not ids); downtime is not among them.
    EXPECT_EQ(shownRows(form.Summaries[7]), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 8, 9, 10}));

    form.BTN_OK.user().click();
    for (size_t t = 0; t < std::size(kListTabs); ++t)
        EXPECT_EQ((files.OutputControl.*kListTabs[t].order).ids(), defaultLists[t]) << kListTabs[t].name;
    EXPECT_EQ(files.OutputControl.ValveSummaryParams.ids(), shownRows(defaultSummaries[2]));
    EXPECT_EQ(files.OutputControl.PipeHeatTransferParams.ids(), shownRows(defaultSummaries[5]));
    EXPECT_EQ(files.OutputControl.CostReportParams.ids(), shownRows(defaultSummaries[7]));
}

// "<< Remove All" and OK leave a table without columns: the output must not fall back to the default columns of
// a model that never chose any, and the window, opened again, shows the table as left.
TEST_F(OutputControlFormTest, RemoveAllAndOkLeaveATableWithoutColumnsThatStaysEmpty) {
    FilesModelModuleState& files = OpenModel().Files();
    platform::ui::TestScript script;
    for (const ListTab& tab : kListTabs) {
        files.OutputControl = OutputControlRecord{};
        {
            OutputPreferenceForm form(OpenModel());
            form.Show();
            ASSERT_GT((form.*tab.shown).listCount(), 0) << tab.name;
            form.TAB_Output.user().choose(tab.tab);
            script.expectMessage("Are you sure you want to remove all output parameters?").answer(platform::vbYes);
            (form.*tab.removeAll).user().click();
            form.BTN_OK.user().click();
        }
        const OutputOrderList& order = files.OutputControl.*tab.order;
        EXPECT_TRUE(OUTPUT::AreColumnsRemoved(order)) << tab.name;
        EXPECT_TRUE(OUTPUT::ShownTableIds(order, files.*tab.catalogue).empty()) << tab.name;
        OutputPreferenceForm again(OpenModel());
        again.Show();
        EXPECT_EQ((again.*tab.shown).listCount(), 0) << tab.name;
        for (const ListTab& other : kListTabs) {
            if (&other == &tab) continue;
            EXPECT_GT((again.*other.shown).listCount(), 0) << tab.name << " left " << other.name;
        }
        again.BTN_Cancel.user().click();
    }
    // The same for a summary whose every row the user unchecked, the cost report's too.
    files.OutputControl = OutputControlRecord{};
    {
        OutputPreferenceForm form(OpenModel());
        form.Show();
        for (int s : {2, 5, 7})
            for (Row& row : form.Summaries[static_cast<size_t>(s)]) row.ShowSteady = row.ShowTransient = 0;
        form.BTN_OK.user().click();
    }
    const OutputControlRecord& r = files.OutputControl;
    EXPECT_TRUE(OUTPUT::AreColumnsRemoved(r.ValveSummaryParams));
    EXPECT_TRUE(OUTPUT::AreColumnsRemoved(r.ValveTransientParams));
    EXPECT_TRUE(OUTPUT::AreColumnsRemoved(r.PipeHeatTransferParams));
    EXPECT_TRUE(OUTPUT::AreColumnsRemoved(r.CostReportParams));
    OutputPreferenceForm again(OpenModel());
    again.Show();
    EXPECT_TRUE(shownRows(again.Summaries[2]).empty());
    EXPECT_TRUE(transientRows(again.Summaries[2]).empty());
    EXPECT_TRUE(shownRows(again.Summaries[5]).empty());
    EXPECT_TRUE(shownRows(again.Summaries[7]).empty());
    EXPECT_FALSE(shownRows(again.Summaries[1]).empty());
}

// A list tab marks O in "<< Rem&ove All" and in "&OK": Alt+O goes from one button to the other and presses
// neither (it pressed Remove All, which a person meaning OK met as its question); on a tab without a Remove All
// it is OK's alone and closes the window.
TEST_F(OutputControlFormTest, AltOOnAListTabGoesBetweenRemoveAllAndOkAndPressesNeither) {
    platform::ui::TestScript script;
    for (const ListTab& tab : kListTabs) {
        SCOPED_TRACE(tab.name);
        OutputPreferenceForm form(OpenModel());
        form.Show();
        form.TAB_Output.user().choose(tab.tab);
        const std::string removeAll = (form.*tab.removeAll).name();
        const int shown = (form.*tab.shown).listCount();
        std::vector<std::string> focused;
        for (int i = 0; i < 3; ++i) {
            form.user().key('O', platform::ui::vbAltMask);
            focused.push_back(form.activeControl() ? form.activeControl()->name() : "");
        }
        // From the row of tabs, Remove All comes first; OK stands before the tab's lists in the tab order.
        EXPECT_EQ(focused, (std::vector<std::string>{removeAll, "BTN_OK", removeAll}));
        (form.*tab.shown).user().focus();
        form.user().key('O', platform::ui::vbAltMask);
        EXPECT_EQ(form.activeControl(), &form.BTN_OK);
        EXPECT_EQ((form.*tab.shown).listCount(), shown);
        EXPECT_TRUE(form.isLoaded());
        form.BTN_Cancel.user().click();
    }
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.TAB_Output.user().choose(6);  // "&Format && Action"
    form.user().key('O', platform::ui::vbAltMask);
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(OutputControlFormTest, DetailedValveRowsIntoTheGeneralSections) {
    struct Case {
        bool valveRow;
        std::array<bool, 5> kinds;
        int16_t detailed;
        std::array<int16_t, 5> kindFlags;  // control, relief, check, valve, three-way
    };
    const Case cases[] = {
        {false, {false, false, false, false, false}, 0, {-1, -1, -1, -1, -1}},
        // The valve row ticked with its kinds left folded under it: the valves of every kind.
        {true, {false, false, false, false, false}, -1, {-1, -1, -1, -1, -1}},
        {true, {true, false, true, false, false}, -1, {-1, 0, -1, 0, 0}},
    };
    for (const Case& c : cases) {
        OutputPreferenceForm form(OpenModel());
        form.Show();
        for (int row = 0; row < 15; ++row) form.SetGeneralOptionChecked(row, true);
        form.SetGeneralOptionChecked(5, c.valveRow);
        for (int k = 0; k < 5; ++k) form.SetGeneralOptionChecked(6 + k, c.kinds[static_cast<size_t>(k)]);
        form.ApplyDialogToOutputControl(false);
        const auto g = model.Files().OutputControl.GeneralSection;
        EXPECT_EQ(g[ShowDetailedValve], c.detailed);
        const std::array<int16_t, 5> flags = {g[ShowControlValveDetail], g[ShowReliefValveDetail], g[ShowCheckValveDetail],
                                              g[ShowValveDetail], g[ShowThreeWayValveDetail]};
        EXPECT_EQ(flags, c.kindFlags);
        EXPECT_EQ(g[ShowTitleAndFileName], -1);
        // Filled again from what was applied, the grid shows what the flags hold; the valve kinds are shown only
        // under a checked valve row.
        form.LoadOutputControlIntoWindow(0);
        EXPECT_EQ(form.GeneralOptionChecked(5), c.detailed == -1);
        EXPECT_EQ(form.GRD_GeneralOutput.isRowShown(6), c.detailed == -1);
        for (int k = 0; k < 5 && c.detailed == -1; ++k)
            EXPECT_EQ(form.GeneralOptionChecked(6 + k), c.kindFlags[static_cast<size_t>(k)] == -1) << k;
        form.BTN_Cancel.user().click();
    }
}

// The program around the window, recording what OK asks of it.
class Surroundings : public OutputControlSurroundings {
public:
    int16_t CurrentScenarioNumber(const Model&) override { return scenario; }
    std::array<bool, 4> UnusedParameterFilters(int16_t kind) override { return filters[static_cast<size_t>(kind)]; }
    void SetUnusedParameterFilters(int16_t kind, const std::array<bool, 4>& shown) override {
        filters[static_cast<size_t>(kind)] = shown;
    }
    void SetOutputControlChecklistItem(bool complete) override { checklist = complete ? 1 : 0; }
    void RebuildOutput(const Model&) override { calls.push_back("rebuild"); }
    void ClearResultsAfterChange(const Model&) override { calls.push_back("clear"); }
    void MarkModelChanged(const Model&) override { calls.push_back("changed"); }
    std::vector<OutputObject> OutputObjects(const Model&, int16_t kind) override { return kind == 2 ? pipes : jcts; }
    void SetModelDataTitleLine(const std::string& line) override { titleLine = line; }
    void SetCostTableUnits(const Model&) override { calls.push_back("cost units"); }
    void ShowHelpTopic(int32_t id) override { calls.push_back("help " + std::to_string(id)); }
    void ShowCalculator() override { calls.push_back("calculator"); }
    int16_t PreferenceDatabase(int16_t& index) override {
        index = 4;
        return databaseKind;
    }
    std::string DatabaseDescription(int16_t index) override { return "Plant standards #" + std::to_string(index); }
    void SetPreferenceDatabaseFlag(int16_t index, int16_t flag) override { flags.emplace_back(index, flag); }
    bool LoadDatabaseOutputPreferences(const Model& model, int16_t) override {
        model.Files().OutputControl.Digits = 7;
        calls.push_back("database format");
        return true;
    }
    void SetShowInOutput(const Model&, int16_t kind, int32_t index, bool on) override {
        for (auto& o : kind == 2 ? pipes : jcts)
            if (o.Index == index) o.ShowInOutput = on;
    }

    int16_t scenario = 1;
    std::array<std::array<bool, 4>, 2> filters{{{true, false, true, true}, {false, true, true, false}}};
    int checklist = -1;
    std::vector<std::string> calls;
    std::vector<OutputObject> pipes{{1, "P1", true}, {2, "P2", false}, {3, "P3", true}, {4, "P4", false}};
    std::vector<OutputObject> jcts{{1, "J3", true, 3}, {2, "J7", true, 7}, {3, "J9", true, 9}};
    // A format kept in memory: the record and the pipe units that a format file holds.
    bool CheckUserDefaultsFile() override { return defaultsFileOk; }
    void WriteUserDefaultOutputPreferences(const Model& model) override { userDefault = model.Files().OutputControl; }
    void ReadUserDefaultOutputPreferences(const Model& model) override { model.Files().OutputControl = userDefault; }
    void WriteOutputPreferencesFile(const Model& model, const std::string& path) override {
        std::ofstream(path) << "[OUTPUT PREFERENCES]\n";
        files[path] = model.Files().OutputControl;
        pipeUnits[path] = model.Files().PipeOutputParams.param(4)->Units;
    }
    bool ReadOutputPreferencesFile(const Model& model, const std::string& path) override {
        if (!files.count(path)) return false;
        model.Files().OutputControl = files[path];
        model.Files().PipeOutputParams.param(4)->Units = pipeUnits[path];
        return true;
    }
    // The user's choice in the scenario selection window: the indexes chosen, or a cancel.
    bool SelectScenarios(const Model&) override {
        calls.push_back("select scenarios");
        if (!choice) return false;
        const Model model = OpenModel();
        model.Files().ScenarioManager->ClearSelectedScenarios();
        for (int16_t index : *choice) model.Files().ScenarioManager->AddToSelectedScenarios(index);
        return true;
    }
    std::optional<std::vector<int16_t>> choice;
    // The user's choice in the Select Special window: the indexes chosen, or a cancel.
    bool SelectSpecial(const Model&, SelectSpecialResults*, int16_t objType, std::vector<int32_t>& indexes) override {
        special = {objType, indexes};
        if (!specialChoice) return false;
        indexes = *specialChoice;
        return true;
    }
    std::pair<int16_t, std::vector<int32_t>> special;
    std::optional<std::vector<int32_t>> specialChoice;
    bool defaultsFileOk = true;
    OutputControlRecord userDefault;
    std::map<std::string, OutputControlRecord> files;
    std::map<std::string, std::string> pipeUnits;
    std::string titleLine;
    int16_t databaseKind = 0;
    std::vector<std::pair<int16_t, int16_t>> flags;
};

TEST_F(OutputControlFormTest, OpeningFollowsTheScenarioTheFiltersAndTheTitle) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    struct Case {
        int16_t scenario;
        std::string title, shownTitle;
        bool parentEnabled, titleSelected;
    };
    const Case cases[] = {
        {1, "", "Stravo Model", false, true},
        {2, "  stravo model ", "Stravo Model", true, true},
        {3, "Compressor station", "Compressor station", true, false},
    };
    for (const Case& c : cases) {
        around.scenario = c.scenario;
        model.Files().OutputControl.AnalysisTitle = c.title;
        OutputPreferenceForm form(OpenModel());
        form.Show();
        EXPECT_EQ(form.BTN_SameAsParent.enabled(), c.parentEnabled) << c.scenario;
        EXPECT_EQ(form.TXT_Title.text(), c.shownTitle) << c.scenario;
        EXPECT_EQ(form.TXT_Title.selLength() > 0, c.titleSelected) << c.scenario;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(form.CHK_ShowUnusedPipe[i].value() == platform::ui::vbChecked, around.filters[0][static_cast<size_t>(i)]);
            EXPECT_EQ(form.CHK_ShowUnusedJct[i].value() == platform::ui::vbChecked, around.filters[1][static_cast<size_t>(i)]);
        }
        form.BTN_Cancel.user().click();
    }
}

// The Output window's time label, sized again when existing output is rebuilt.
class TimeLabel : public OUTPUT::TimeStepLabelWindow, public OUTPUT::TimeStepLabelWindows {
public:
    int32_t MeasureLabelText(const std::string& text) override { return static_cast<int32_t>(text.size()); }
    std::string StepTimeText(int32_t) override { return "0 s"; }
    void SetLabelWidth(int32_t pixels) override { width = pixels; }
    OUTPUT::TimeStepLabelWindow* TimeLabelWindow(int16_t window) override { return window == 3 ? this : nullptr; }
    int32_t width = -1;
};

TEST_F(OutputControlFormTest, OkCompletesTheChecklistByTitleAndRebuildsOnlyExistingOutput) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    TimeLabel label;
    Link<OUTPUT::TimeStepLabelWindows>::Scoped labelLink(&label);
    struct Case {
        std::string title;
        int16_t outputExists;
        int checklist;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"", 0, 0, {"cost units", "clear", "changed"}},
        {"Line 1", 1, 1, {"cost units", "rebuild", "changed"}},
    };
    for (const Case& c : cases) {
        model.Files().OutputControl.OutputExists = c.outputExists;
        around.calls.clear();
        OutputPreferenceForm form(OpenModel());
        form.Show();
        form.TXT_Title.setText(c.title);
        form.CHK_ShowUnusedPipe[1].setValue(platform::ui::vbChecked);
        form.BTN_OK.user().click();
        EXPECT_FALSE(form.isLoaded());
        EXPECT_EQ(around.checklist, c.checklist) << c.title;
        EXPECT_EQ(around.calls, c.calls) << c.title;
        EXPECT_TRUE(around.filters[0][1]);
        EXPECT_EQ(label.width >= 0, c.outputExists == 1) << c.title;
    }
}

// Junctions 3 and 7 exist; a difference that names junction 5 is dropped when the window opens.
class ThreeAndSeven : public JunctionNumberLookup {
public:
    bool JunctionExists(int16_t number) const override { return number == 3 || number == 7; }
};

TEST_F(OutputControlFormTest, JunctionDifferencesChangeOnlyOnOk) {
    ThreeAndSeven junctions;
    Link<JunctionNumberLookup>::Scoped link(&junctions);
    auto stored = [this] {
        model.Files().JctDeltas.resize(2);
        model.Files().JctDeltas.Entries[1] = {1, "psid", 3, -7};
        model.Files().JctDeltas.Entries[2] = {1, "psid", 3, 5};
    };
    stored();
    {
        OutputPreferenceForm form(OpenModel());
        form.Show();
        ASSERT_EQ(form.LST_Deltas.listCount(), 1);
        EXPECT_EQ(form.NumWorkDeltas(), 1);
        EXPECT_EQ(form.LST_Deltas.list(0), OUTPUT::GetDeltaDescription(OpenModel().Files(), 1));
        EXPECT_EQ(form.LST_Deltas.itemData(0), 1);
        form.BTN_Cancel.user().click();
    }
    // Cancel leaves the model's list exactly as it was, the dropped entry included.
    EXPECT_EQ(model.Files().JctDeltas.NumJctDeltas, 2);
    EXPECT_EQ(model.Files().JctDeltas.Entries[2].DownstreamJct, 5);
    {
        OutputPreferenceForm form(OpenModel());
        form.Show();
        form.BTN_OK.user().click();
    }
    ASSERT_EQ(model.Files().JctDeltas.NumJctDeltas, 1);
    EXPECT_EQ(model.Files().JctDeltas.Entries[1], (JctDeltaEntry{1, "psid", 3, -7}));
}

// The pipe chooser from a pipe table whose columns were removed: every available pipe parameter in the unshown list.
class PipeChooserTest : public OutputControlFormTest {
protected:
    PipeChooserTest() {
        OpenModel().Files().OutputControl.PipeTableParams.Count = OUTPUT::kColumnsRemovedCount;
        for (int i = 0; i < 4; ++i) form.CHK_ShowUnusedPipe[i].setValue(platform::ui::vbChecked);
    }
    int unusedIndex(int16_t id) const {
        for (int i = 0; i < form.LST_UnusedPipeParameters.listCount(); ++i)
            if (form.LST_UnusedPipeParameters.itemData(i) == id) return i;
        return -1;
    }
    // The last id is the current entry, as a shift-click leaves it.
    void select(std::vector<int16_t> ids) {
        form.LST_UnusedPipeParameters.setListIndex(unusedIndex(ids.back()));
        for (int16_t id : ids) form.LST_UnusedPipeParameters.setSelected(unusedIndex(id), true);
    }
    bool inTree(int16_t id) const { return form.TVW_UnusedPipeParameters.find("P" + std::to_string(id)) > 0; }

    platform::ui::TestScript script;
    OutputPreferenceForm form{OpenModel()};
};

TEST_F(PipeChooserTest, AddAppendsTheSelectedInListOrderAndRemoveGivesThemBack) {
    form.Show();
    ASSERT_EQ(form.LST_ShowPipeParameters.listCount(), 0);
    ASSERT_GE(unusedIndex(4), 0);
    ASSERT_TRUE(inTree(4));
    // Selected entries without a current one add nothing.
    form.LST_UnusedPipeParameters.setSelected(unusedIndex(4), true);
    script.expectMessage("No parameters are selected for adding.");
    form.BTN_AddPipe.user().click();
    EXPECT_EQ(form.LST_ShowPipeParameters.listCount(), 0);

    select({11, 4});
    form.CHK_DB.setValue(platform::ui::vbChecked);
    form.BTN_AddPipe.user().click();
    EXPECT_EQ(itemData(form.LST_ShowPipeParameters), (std::vector<int16_t>{4, 11}));
    EXPECT_EQ(form.LST_ShowPipeParameters.listIndex(), 1);
    EXPECT_EQ(form.CHK_DB.value(), platform::ui::vbUnchecked);
    EXPECT_EQ(unusedIndex(4), -1);
    EXPECT_FALSE(inTree(4));
    EXPECT_EQ(model.Files().PipeOutputParams.param(11)->TempDisplayOrder, 2);
    // A parameter without a unit of its own takes its family's preferred unit.
    EXPECT_EQ(form.LST_ShowPipeParameters.list(0), model.Files().PipeOutputParams.param(4)->OutputCtrlName + "\t" +
                                                       Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(model.Files().PipeOutputParams.param(4)->UnitType)]);

    form.LST_ShowPipeParameters.setListIndex(0);
    form.BTN_RemovePipe.user().click();
    EXPECT_EQ(itemData(form.LST_ShowPipeParameters), (std::vector<int16_t>{11}));
    EXPECT_EQ(form.LST_UnusedPipeParameters.itemData(form.LST_UnusedPipeParameters.listCount() - 1), 4);
    EXPECT_TRUE(inTree(4));
    EXPECT_EQ(model.Files().PipeOutputParams.param(4)->TempDisplayOrder, 0);
    form.LST_ShowPipeParameters.setListIndex(-1);
    script.expectMessage("No parameters are selected for removing.");
    form.BTN_RemovePipe.user().click();
    EXPECT_EQ(form.LST_ShowPipeParameters.listCount(), 1);

    script.expectMessage("Are you sure you want to remove all output parameters?").answer(platform::vbNo);
    form.BTN_RemovePipeAll.user().click();
    EXPECT_EQ(form.LST_ShowPipeParameters.listCount(), 1);
    script.expectMessage("Are you sure you want to remove all output parameters?").answer(platform::vbYes);
    form.BTN_RemovePipeAll.user().click();
    EXPECT_EQ(form.LST_ShowPipeParameters.listCount(), 0);
    EXPECT_GE(unusedIndex(11), 0);
    // Nothing reaches the model before OK.
    EXPECT_EQ(model.Files().OutputControl.PipeTableParams.Count, OUTPUT::kColumnsRemovedCount);
}

TEST_F(PipeChooserTest, FilteredOutParameterComesBackWithItsBox) {
    form.Show();
    int16_t inletId = 0;
    for (int16_t id = 1; id <= model.Files().PipeOutputParams.size() && !inletId; ++id) {
        const COutputParam& p = *model.Files().PipeOutputParams.param(id);
        if (p.DisplayOrder == 0 && p.OutputCtrlName.find("Inlet") != std::string::npos) inletId = id;
    }
    ASSERT_GT(inletId, 0);
    select({inletId});
    form.BTN_AddPipe.user().click();
    form.CHK_ShowUnusedPipe[0].setValue(platform::ui::vbUnchecked);
    EXPECT_EQ(form.TVW_UnusedPipeParameters.roots().size(), 12u);
    form.LST_ShowPipeParameters.setListIndex(0);
    form.BTN_RemovePipe.user().click();
    EXPECT_EQ(unusedIndex(inletId), -1);
    EXPECT_FALSE(inTree(inletId));
    form.CHK_ShowUnusedPipe[0].setValue(platform::ui::vbChecked);
    EXPECT_GE(unusedIndex(inletId), 0);
    EXPECT_TRUE(inTree(inletId));
    EXPECT_EQ(form.LST_ShowPipeParameters.listCount(), 0);
}

TEST_F(PipeChooserTest, ReorderAndUnitsOfTheCurrentEntry) {
    form.Show();
    select({4, 11, 22});
    form.BTN_AddPipe.user().click();
    ASSERT_EQ(itemData(form.LST_ShowPipeParameters), (std::vector<int16_t>{4, 11, 22}));
    // Selecting an entry fills its units without changing them.
    const std::string before = model.Files().PipeOutputParams.param(22)->TempUnits;
    form.LST_ShowPipeParameters.setListIndex(2);
    EXPECT_EQ(model.Files().PipeOutputParams.param(22)->TempUnits, before);
    EXPECT_EQ(form.VSC_PipeList.value(), 2);
    form.VSC_PipeList.setValue(0);
    EXPECT_EQ(itemData(form.LST_ShowPipeParameters), (std::vector<int16_t>{22, 4, 11}));
    EXPECT_EQ(form.LST_ShowPipeParameters.listIndex(), 0);
    // The user's unit choice changes the parameter and its entry.
    ASSERT_GT(form.CMB_PipeUnits.listCount(), 1);
    const int other = form.CMB_PipeUnits.listIndex() == 0 ? 1 : 0;
    form.CMB_PipeUnits.user().choose(other);
    EXPECT_EQ(model.Files().PipeOutputParams.param(22)->TempUnits, form.CMB_PipeUnits.list(other));
    EXPECT_EQ(form.LST_ShowPipeParameters.list(0), model.Files().PipeOutputParams.param(22)->OutputCtrlName + "\t" + form.CMB_PipeUnits.list(other));
    // Without a current entry the bar moves nothing.
    form.LST_ShowPipeParameters.setListIndex(-1);
    form.VSC_PipeList.setValue(2);
    EXPECT_EQ(itemData(form.LST_ShowPipeParameters), (std::vector<int16_t>{22, 4, 11}));
    // OK stores the order and the unit.
    form.BTN_OK.user().click();
    EXPECT_EQ(model.Files().OutputControl.PipeTableParams.ids(), (std::vector<int16_t>{22, 4, 11}));
    EXPECT_EQ(model.Files().PipeOutputParams.param(22)->Units, model.Files().PipeOutputParams.param(22)->TempUnits);
}

TEST_F(PipeChooserTest, TreeNodesSelectTheirEntryAndADoubleClickAddsIt) {
    form.Show();
    // The alphabetical list is shown first; the tree is on the categorised tab beside it.
    EXPECT_EQ(form.TAB_PipeOutput.currentTab(), 0);
    EXPECT_EQ(form.TAB_JctOutput.currentTab(), 0);
    form.TAB_PipeOutput.user().choose(1);
    auto& tree = form.TVW_UnusedPipeParameters;
    auto& unused = form.LST_UnusedPipeParameters;
    select({4, 11});
    const int node = tree.find("P22");
    ASSERT_GT(node, 0);
    tree.user().click(node);
    for (int i = 0; i < unused.listCount(); ++i) EXPECT_EQ(unused.selected(i), unused.itemData(i) == 22) << i;
    EXPECT_EQ(unused.itemData(unused.listIndex()), 22);
    EXPECT_EQ(form.PIC_PipeDescription.printedLines().rfind("Output Window Table Header: ", 0), 0u);  // described
    // A group node only deselects; a double-click on it adds nothing.
    const int group = tree.parent(node);
    tree.user().doubleClick(group);
    for (int i = 0; i < unused.listCount(); ++i) EXPECT_FALSE(unused.selected(i)) << i;
    EXPECT_EQ(form.LST_ShowPipeParameters.listCount(), 0);
    tree.user().doubleClick(tree.find("P22"));
    EXPECT_EQ(itemData(form.LST_ShowPipeParameters), (std::vector<int16_t>{22}));
    EXPECT_FALSE(inTree(22));
}

TEST_F(PipeChooserTest, SelectedParameterIsDescribedInTheTabsBox) {
    COutputParam& p = *model.Files().PipeOutputParams.param(4);
    p.HeaderText("Mass Flow\r\nRate");
    p.VRText = "MFR=";
    p.Description = "  Flow rate of the fluid at the pipe inlet ";
    form.Show();
    auto& box = form.PIC_PipeDescription;
    platform::ui::Font font;
    font.size = 10;  // 100 twips a character: 3000 less "Description: " less 150 leaves 15 characters
    box.setFont(font);
    box.Move(0, 0, 3000, 720);
    const int32_t label = box.foreColor();

    // An unshown entry is described once it is current and selected.
    select({4});
    const std::string expected =
        "Output Window Table Header: Mass Flow Rate\nVisual Report Abbreviation: MFR\n"
        "Description: Flow rate of\nthe fluid at the pipe inlet";
    EXPECT_EQ(box.printedLines(), expected);
    for (const auto& piece : box.printed()) {
        const bool isLabel = piece.text.back() == ' ';
        EXPECT_EQ(piece.color, isLabel ? label : platform::ui::vbBlue) << piece.text;
    }
    EXPECT_EQ(box.foreColor(), label);

    // The shown entry describes its parameter in its own box; the other tabs' boxes stay empty.
    form.BTN_AddPipe.user().click();
    box.Cls();
    form.LST_ShowPipeParameters.setListIndex(-1);
    form.LST_ShowPipeParameters.setListIndex(0);
    EXPECT_EQ(box.printedLines(), expected);
    EXPECT_TRUE(form.PIC_JctDescription.printed().empty());

    // Going over to the unshown list drops the shown list's current entry and empties the units box.
    ASSERT_GT(form.CMB_PipeUnits.listCount(), 0);
    form.LST_UnusedPipeParameters.SetFocus();
    EXPECT_EQ(form.LST_ShowPipeParameters.listIndex(), -1);
    EXPECT_EQ(form.CMB_PipeUnits.listCount(), 0);

    // A description that fits stays on the label's line; a negative id clears the box.
    p.Description = "Inlet flow";
    form.ShowParamDescription(0, 4);
    EXPECT_EQ(box.printed().back().text, "Inlet flow");
    EXPECT_EQ(box.printed().back().y, box.printed()[box.printed().size() - 2].y);
    form.ShowParamDescription(0, -1);
    EXPECT_TRUE(box.printed().empty());
}

TEST_F(OutputControlFormTest, EnteringASummaryCellDescribesItsParameterWithoutTheAbbreviation) {
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.SetApplicationDefaults();
    form.TAB_Output.user().choose(4);
    form.LST_SummaryList.user().choose(1);  // valve summary
    auto& grid = form.GRD_ShowSummary;
    ASSERT_GT(grid.rows(), 1);
    COutputParam& p = *model.Files().ValveOutputParams.param(static_cast<int16_t>(grid.rowData(1)));
    p.HeaderText("Valve Loss");
    p.Description = "Pressure lost across the valve";
    grid.select(1, 2);
    grid.EditCell();
    EXPECT_EQ(form.PIC_SummaryDescription.printedLines(),
              "Output Window Table Header: Valve Loss\nDescription: Pressure lost across the valve");
}

std::vector<int16_t> gridIds(const platform::ui::Grid& grid) {
    std::vector<int16_t> ids;
    for (int r = 1; r < grid.rows(); ++r) ids.push_back(static_cast<int16_t>(grid.rowData(r)));
    return ids;
}

TEST_F(OutputControlFormTest, SummaryGridShowsOneSummaryAndKeepsTheOthers) {
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.SetApplicationDefaults();
    form.TAB_Output.user().choose(4);
    form.CurrentSummary = -1;
    form.ShowEmptySummaryGrid();
    EXPECT_EQ(form.GRD_ShowSummary.textMatrix(1, 0), "Choose a Summary from the list.");
    form.BTN_SelectSummary0.user().click();  // no summary yet: nothing to select
    EXPECT_EQ(form.GRD_ShowSummary.cellCheck(1, 0), platform::ui::flexNoCheckbox);

    form.LST_SummaryList.user().choose(1);  // "Valve Summary"
    ASSERT_EQ(form.CurrentSummary, 2);
    const auto& grid = form.GRD_ShowSummary;
    EXPECT_EQ(grid.textMatrix(0, 0), "Steady");
    EXPECT_FALSE(grid.colHidden(1));
    ASSERT_EQ(grid.rows() - 1, form.SummaryCount(2));
    EXPECT_EQ(grid.rowData(1), 12);
    EXPECT_EQ(grid.cellCheck(1, 0), platform::ui::flexChecked);
    EXPECT_EQ(grid.textMatrix(1, 2), model.Files().ValveOutputParams.param(12)->OutputCtrlName);
    // The user clears the first row's steady mark, then looks at the tank summary and comes back.
    form.GRD_ShowSummary.setCellCheck(1, 0, platform::ui::flexUnchecked);
    form.LST_SummaryList.user().choose(3);
    EXPECT_EQ(form.CurrentSummary, 4);
    EXPECT_EQ(form.GRD_ShowSummary.rowData(1), 1);
    form.LST_SummaryList.user().choose(1);
    EXPECT_EQ(form.GRD_ShowSummary.cellCheck(1, 0), platform::ui::flexUnchecked);
    EXPECT_EQ(form.GRD_ShowSummary.cellCheck(1, 1), platform::ui::flexChecked);

    // One-table summaries hide the extended-time column and head the first "Show".
    form.LST_SummaryList.user().choose(6);
    EXPECT_EQ(form.GRD_ShowSummary.textMatrix(0, 0), "Show");
    EXPECT_TRUE(form.GRD_ShowSummary.colHidden(1));

    // OK stores the valve summary as the grid left it.
    form.BTN_OK.user().click();
    EXPECT_EQ(model.Files().OutputControl.ValveSummaryParams.ids(), (std::vector<int16_t>{1, 3, 4, 17, 6, 8, 11, 7, 21}));
    EXPECT_EQ(model.Files().OutputControl.ValveTransientParams.ids().front(), 12);
}

TEST_F(OutputControlFormTest, ParameterOfferedInOneTableOnlyShowsNAInTheOther) {
    // Compressor parameter 2 is offered only in the extended-time table, where it is shown; the steady table shows
    // nothing.
    model.Files().CompressorOutputParams.param(2)->DisplayOrder = -1;
    model.Files().OutputControl.CompressorSummaryParams.Count = OUTPUT::kColumnsRemovedCount;
    show(model.Files().CompressorTransientOutputParams, model.Files().OutputControl.CompressorTransientParams, {2, 3});
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.TAB_Output.user().choose(4);
    form.LST_SummaryList.user().choose(0);
    auto& grid = form.GRD_ShowSummary;
    ASSERT_GE(grid.rows(), 3);
    EXPECT_EQ(grid.rowData(1), 2);
    EXPECT_EQ(grid.textMatrix(1, 0), "NA");
    EXPECT_EQ(grid.cellCheck(1, 1), platform::ui::flexChecked);
    form.BTN_SelectSummary1.user().click();  // None
    EXPECT_EQ(grid.cellCheck(1, 0), platform::ui::flexNoCheckbox);
    EXPECT_EQ(grid.cellCheck(1, 1), platform::ui::flexUnchecked);
    form.BTN_SelectSummary2.user().click();  // Invert
    EXPECT_EQ(grid.textMatrix(1, 0), "NA");
    EXPECT_EQ(grid.cellCheck(1, 1), platform::ui::flexChecked);
    EXPECT_EQ(grid.cellCheck(2, 0), platform::ui::flexChecked);
}

TEST_F(OutputControlFormTest, SummaryUnitsCellOffersItsFamilysUnitsAndOtherCellsFollowTheirRules) {
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.SetApplicationDefaults();
    form.TAB_Output.user().choose(4);
    form.LST_SummaryList.user().choose(1);  // valve summary
    auto& grid = form.GRD_ShowSummary;
    int withUnits = -1, withoutUnits = -1;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.cellData(r, 0) >= 0 && withUnits < 0 && !grid.textMatrix(r, 3).empty()) withUnits = r;
        if (grid.cellData(r, 0) < 0 && withoutUnits < 0) withoutUnits = r;
    }
    ASSERT_GT(withUnits, 0);
    ASSERT_GT(withoutUnits, 0);
    const int family = grid.cellData(withUnits, 0);
    EXPECT_EQ(grid.cellData(withUnits, 3), 1);  // marked as a list cell
    EXPECT_EQ(grid.cellData(withoutUnits, 3), 0);
    // Pick a unit of the family other than the one shown.
    const std::string list = Units::BuildUnitListString(model.ModelUnits(), family);
    std::string other;
    for (size_t start = 0; start <= list.size();) {
        const size_t bar = list.find('|', start);
        const std::string entry = list.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!entry.empty() && entry != grid.textMatrix(withUnits, 3)) {
            other = entry;
            break;
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    ASSERT_FALSE(other.empty());
    EXPECT_TRUE(grid.user().chooseListItem(withUnits, 3, other));
    EXPECT_EQ(grid.textMatrix(withUnits, 3), other);
    EXPECT_EQ(form.EditCol, 0);
    EXPECT_EQ(form.VSC_SummaryList.value(), withUnits);
    form.StoreSummaryGrid();
    EXPECT_EQ(form.Summaries[2][static_cast<size_t>(withUnits - 1)].Units, other);

    // The name, a units cell without units and an "NA" cell cannot be edited.
    for (const auto& [row, col] : {std::pair{withUnits, 2}, std::pair{withoutUnits, 3}}) {
        grid.select(row, col);
        EXPECT_FALSE(grid.EditCell()) << row << "," << col;
    }
    grid.setTextMatrix(withUnits, 0, "NA");
    grid.select(withUnits, 0);
    EXPECT_FALSE(grid.EditCell());
}

TEST_F(OutputControlFormTest, SummaryUnitsCellShowsItsListAsSoonAsItsEditingStarts) {
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.SetApplicationDefaults();
    form.TAB_Output.user().choose(4);
    form.LST_SummaryList.user().choose(1);  // valve summary
    auto& grid = form.GRD_ShowSummary;
    int withUnits = -1, withoutUnits = -1;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.cellData(r, 0) >= 0 && withUnits < 0 && !grid.textMatrix(r, 3).empty()) withUnits = r;
        if (grid.cellData(r, 0) < 0 && withoutUnits < 0) withoutUnits = r;
    }
    ASSERT_GT(withUnits, 0);
    ASSERT_GT(withoutUnits, 0);
    int closeUps = 0;
    grid.on(platform::ui::Event::ComboCloseUp, [&](platform::ui::EventArgs&) { ++closeUps; });

    // Started by the program: the list is open with the editor, holding the family's units.
    grid.select(withUnits, 3);
    ASSERT_TRUE(grid.EditCell());
    EXPECT_TRUE(grid.droppedDown());
    EXPECT_EQ(grid.comboList(), Units::BuildUnitListString(model.ModelUnits(), grid.cellData(withUnits, 0)));
    EXPECT_EQ(form.EditRow, withUnits);
    grid.finishEditing(true);
    EXPECT_FALSE(grid.droppedDown());

    // Started by the user: the unit is picked from the list already shown, without pressing F4 first.
    const std::string current = grid.textMatrix(withUnits, 3);
    bool keyPressed = false;
    grid.on(platform::ui::Event::KeyDownEdit, [&](platform::ui::EventArgs&) { keyPressed = true; });
    EXPECT_TRUE(grid.user().chooseListItem(withUnits, 3, current));
    EXPECT_FALSE(keyPressed);
    EXPECT_EQ(closeUps, 1);
    EXPECT_FALSE(grid.droppedDown());
    EXPECT_EQ(form.EditCol, 0);

    // Entering the units cell with the mouse starts its editing with the list shown; the name cell
    // and a units cell without units stay closed.
    struct Click { int row, col; bool opens; };
    for (const Click& c : {Click{withUnits, 2, false}, Click{withUnits, 3, true}, Click{withoutUnits, 3, false}}) {
        grid.user().click(c.row, c.col);
        EXPECT_EQ(grid.isEditing(), c.opens) << c.row << "," << c.col;
        EXPECT_EQ(grid.droppedDown(), c.opens) << c.row << "," << c.col;
    }
    EXPECT_EQ(form.EditCol, 0);  // no units cell is left being edited

    // The arrow keys onto a units cell start its editing as a click does; off it, or onto a units cell
    // without units, nothing opens.
    grid.user().click(withUnits, 2);
    ASSERT_FALSE(grid.isEditing());
    grid.user().key(platform::ui::vbKeyRight);
    EXPECT_EQ(grid.currentCol(), 3);
    EXPECT_TRUE(grid.isEditing());
    EXPECT_TRUE(grid.droppedDown());
    EXPECT_EQ(form.EditRow, withUnits);
    grid.user().editorKey(platform::ui::vbKeyEscape);
    grid.user().key(platform::ui::vbKeyLeft);
    EXPECT_EQ(grid.currentCol(), 2);
    EXPECT_FALSE(grid.isEditing());
    grid.select(withoutUnits, 2);
    grid.user().key(platform::ui::vbKeyRight);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_FALSE(grid.droppedDown());

    // A check cell opens no list, and a units cell without units opens neither editor nor list.
    grid.select(withUnits, 0);
    grid.EditCell();
    EXPECT_FALSE(grid.droppedDown());
    grid.finishEditing(true);
    grid.select(withoutUnits, 3);
    EXPECT_FALSE(grid.EditCell());
    EXPECT_FALSE(grid.droppedDown());
}

TEST_F(OutputControlFormTest, SummaryReorderMovesOneRowOneStepWithinTheGrid) {
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.SetApplicationDefaults();
    form.TAB_Output.user().choose(4);
    form.LST_SummaryList.user().choose(3);  // tank summary: 1, 2, 3, 4, 6 then the others
    auto& grid = form.GRD_ShowSummary;
    const std::vector<int16_t> before = gridIds(grid);
    ASSERT_GE(before.size(), 3u);
    // However far the bar moves, the row moves one place, and stays current.
    grid.setCurrentRow(1);
    form.VSC_SummaryList.setValue(3);
    std::vector<int16_t> down = before;
    std::swap(down[0], down[1]);
    EXPECT_EQ(gridIds(grid), down);
    EXPECT_EQ(grid.currentRow(), 2);
    form.VSC_SummaryList.setValue(1);
    EXPECT_EQ(gridIds(grid), before);
    EXPECT_EQ(grid.currentRow(), 1);
    // The last row cannot move down.
    grid.setCurrentRow(grid.rows() - 1);
    form.VSC_SummaryList.setValue(grid.rows() - 1);
    EXPECT_EQ(gridIds(grid), before);
    // The new order reaches the summary rows.
    form.StoreSummaryGrid();
    EXPECT_EQ(form.Summaries[4].front().Param, before.front());
}

TEST_F(OutputControlFormTest, GeneralOptionsFormattingAndTitleRules) {
    platform::ui::TestScript script;
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.TAB_Output.user().choose(5);
    auto& grid = form.GRD_GeneralOutput;
    EXPECT_EQ(grid.textMatrix(5, 1), "Detailed Valve Information");
    // Expanding the valve row shows only the control valve, valve and three-way valve options.
    grid.user().expand(5);
    EXPECT_TRUE(grid.isRowShown(6));
    EXPECT_FALSE(grid.isRowShown(7));
    EXPECT_FALSE(grid.isRowShown(8));
    EXPECT_TRUE(grid.isRowShown(10));
    // Checking a valve kind checks the valve row; clearing the valve row clears every kind.
    form.CHK_DB.setValue(platform::ui::vbChecked);
    grid.user().toggleCheck(6, 0);
    EXPECT_TRUE(form.GeneralOptionChecked(5));
    EXPECT_EQ(form.CHK_DB.value(), platform::ui::vbUnchecked);
    grid.user().toggleCheck(10, 0);
    grid.user().toggleCheck(5, 0);
    for (int row = 5; row <= 10; ++row) EXPECT_FALSE(form.GeneralOptionChecked(row)) << row;

    // The limit box serves only the choices that use it.
    struct Choice {
        int index;
        bool limit;
    };
    form.TAB_Output.user().choose(6);
    for (const Choice& c : {Choice{0, false}, Choice{2, true}, Choice{1, false}, Choice{3, true}}) {
        form.CMB_AlignmentOptions.user().choose(c.index);
        EXPECT_EQ(form.CMB_Limit.enabled(), c.limit) << c.index;
    }

    // A 101st character typed into the title is refused with a message; the cursor stays where it was.
    form.TAB_Output.user().choose(5);
    form.TXT_Title.setText(std::string(50, 'a') + std::string(50, 'b'));
    form.TXT_Title.SetFocus();
    form.TXT_Title.setSelStart(50);
    script.expectMessage("Titles are allowed a maximum of 100 characters.");
    form.TXT_Title.user().typeMore("X");
    EXPECT_EQ(form.TXT_Title.text(), std::string(50, 'a') + std::string(50, 'b'));
    EXPECT_EQ(form.TXT_Title.selStart(), 50);

    // Formatting and action boxes store 1, cost report boxes -1.
    form.CHK_WrapHeaders.setValue(platform::ui::vbChecked);
    form.CHK_SaveModel.setValue(platform::ui::vbChecked);
    form.CHK_GroupPipeCosts.setValue(platform::ui::vbChecked);
    form.CMB_Limit.setListIndex(7);
    form.BTN_OK.user().click();
    EXPECT_EQ(model.Files().OutputControl.WrapHeaders, 1);
    EXPECT_EQ(model.Files().OutputControl.SaveModelAfterTransfer, 1);
    EXPECT_EQ(model.Files().OutputControl.GroupPipeCosts, -1);
    EXPECT_EQ(model.Files().OutputControl.MagnitudeLimit, 11);
}

// Pipes 2 and 4 are selected on the workspace.
class WorkspacePipes : public CommonControls::WorkspaceSelection {
public:
    bool IsWorkspaceObjectSelected(int kind, int32_t id, bool byIndex) const override {
        return kind == 2 && byIndex && (id == 2 || id == 4);
    }
};

std::vector<int32_t> selectedData(const platform::ui::ListBox& list) {
    std::vector<int32_t> ids;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) ids.push_back(list.itemData(i));
    return ids;
}

TEST_F(OutputControlFormTest, PipeSelectionsForTheOutputTables) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    WorkspacePipes workspace;
    Link<CommonControls::WorkspaceSelection>::Scoped workspaceLink(&workspace);
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.TAB_Output.user().choose(7);
    auto& list = form.LST_ShowPipes;
    EXPECT_EQ(selectedData(list), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 2 of 4");
    // Only the selected ones stay listed; All then acts on those alone.
    form.OPT_DisplayPipes[1].setValue(true);
    EXPECT_EQ(list.listCount(), 2);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 2 of 2 (2 not shown)");
    form.BTN_SelectPipes[1].user().click();  // None
    form.LST_ShowPipes.setSelected(1, true);  // pipe 3
    form.OPT_DisplayPipes[0].setValue(true);
    EXPECT_EQ(list.listCount(), 4);
    EXPECT_EQ(selectedData(list), (std::vector<int32_t>{3}));
    form.BTN_SelectPipes[2].user().click();  // Invert
    EXPECT_EQ(selectedData(list), (std::vector<int32_t>{1, 2, 4}));
    form.BTN_SelectPipes[3].user().click();  // Workspace
    EXPECT_EQ(selectedData(list), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 2 of 4");
    // A pipe taken out of the list keeps its flag on OK; the junction options are a group of their own.
    form.OPT_DisplayPipes[1].setValue(true);
    form.OPT_DisplayJcts[0].setValue(true);
    EXPECT_TRUE(form.OPT_DisplayPipes[1].value());
    form.BTN_OK.user().click();
    const std::vector<bool> shown = {around.pipes[0].ShowInOutput, around.pipes[1].ShowInOutput,
                                     around.pipes[2].ShowInOutput, around.pipes[3].ShowInOutput};
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true}));
}

TEST_F(OutputControlFormTest, SelectSpecialStartsFromTheListAndReplacesItsSelection) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.TAB_Output.user().choose(7);
    auto& list = form.LST_ShowPipes;
    // Cancelled: nothing changes.
    form.BTN_SelectSpecialPipes.user().click();
    EXPECT_EQ(around.special.first, 2);
    EXPECT_EQ(around.special.second, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(selectedData(list), (std::vector<int32_t>{1, 3}));
    // Chosen: the list takes the choice; an object it does not hold stays outside.
    around.specialChoice = std::vector<int32_t>{2, 9};
    form.BTN_SelectSpecialPipes.user().click();
    EXPECT_EQ(selectedData(list), (std::vector<int32_t>{2}));
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 1 of 4");
    around.specialChoice = std::vector<int32_t>{3};
    form.BTN_SelectSpecialJcts.user().click();
    EXPECT_EQ(around.special.first, 1);
    EXPECT_EQ(selectedData(form.LST_ShowJcts), (std::vector<int32_t>{3}));
}

TEST_F(OutputControlFormTest, ModelWithoutPipesKeepsAnEmptyList) {
    Surroundings around;
    around.pipes.clear();
    Link<OutputControlSurroundings>::Scoped link(&around);
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.OPT_DisplayPipes[1].setValue(true);
    form.OPT_DisplayPipes[0].setValue(true);
    EXPECT_EQ(form.LST_ShowPipes.listCount(), 0);
    EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 0 of 0");
}

TEST_F(OutputControlFormTest, JunctionDifferencesAddedRemovedAndReordered) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    platform::ui::TestScript script;
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.TAB_Output.user().choose(8);
    ASSERT_EQ(form.LST_JctList0.listCount(), 3);
    EXPECT_EQ(form.CMB_Parameters.text(), "Static Pressure");
    ASSERT_GT(form.CMB_Units.listCount(), 0);
    // The same junction at both ends is no difference.
    form.LST_JctList0.setListIndex(0);
    form.LST_JctList1.setListIndex(0);
    form.BTN_AddDelta.user().click();
    EXPECT_EQ(form.NumWorkDeltas(), 0);
    // J3's outlet against J7's inlet.
    form.OPT_Outlet0.setValue(true);
    form.LST_JctList1.setListIndex(1);
    form.BTN_AddDelta.user().click();
    ASSERT_EQ(form.NumWorkDeltas(), 1);
    const JctDeltaEntry first = form.WorkDeltas.Entries[1];
    EXPECT_EQ(first.UpstreamJct, -3);
    EXPECT_EQ(first.DownstreamJct, 7);
    EXPECT_EQ(first.DeltaType, 1);
    EXPECT_EQ(first.DeltaUnits, form.CMB_Units.text());
    const std::string text = form.LST_Deltas.list(0);
    EXPECT_NE(text.find("J3(out)->J7(in)"), std::string::npos) << text;
    // Two more: elevation J7 -> J9, then static pressure J3 -> J9.
    form.CMB_Parameters.setListIndex(6);
    form.LST_JctList0.setListIndex(1);
    form.LST_JctList1.setListIndex(2);
    form.BTN_AddDelta.user().click();
    form.CMB_Parameters.setListIndex(0);
    form.LST_JctList0.setListIndex(0);
    form.BTN_AddDelta.user().click();
    ASSERT_EQ(form.NumWorkDeltas(), 3);
    EXPECT_EQ(form.WorkDeltas.Entries[2].DeltaType, 36);
    // The last entry moved to the top, in the list and in the entries alike.
    form.LST_Deltas.setListIndex(2);
    form.VSC_DeltaList.setValue(0);
    EXPECT_EQ(form.LST_Deltas.itemData(0), 1);
    EXPECT_EQ(form.WorkDeltas.Entries[1].DownstreamJct, 9);
    EXPECT_EQ(form.WorkDeltas.Entries[2], first);
    EXPECT_EQ(form.LST_Deltas.list(1), text);
    // Removing the first leaves the other two in their order.
    form.LST_Deltas.setListIndex(0);
    form.BTN_RemoveDelta.user().click();
    ASSERT_EQ(form.NumWorkDeltas(), 2);
    EXPECT_EQ(form.WorkDeltas.Entries[1], first);
    EXPECT_EQ(form.WorkDeltas.Entries[2].DeltaType, 36);
    form.LST_Deltas.setListIndex(-1);
    script.expectMessage("No deltas are selected for removing.");
    form.BTN_RemoveDelta.user().click();
    EXPECT_EQ(form.NumWorkDeltas(), 2);
    // Nothing reaches the scenario before OK; Clear All and OK leave it without differences.
    EXPECT_EQ(model.Files().JctDeltas.NumJctDeltas, 0);
    form.BTN_OK.user().click();
    EXPECT_EQ(model.Files().JctDeltas.NumJctDeltas, 2);
    OutputPreferenceForm again(OpenModel());
    again.Show();
    again.TAB_Output.user().choose(8);
    again.BTN_ClearAllDeltas.user().click();
    again.BTN_OK.user().click();
    EXPECT_EQ(model.Files().JctDeltas.NumJctDeltas, 0);
}

// The base scenario and a child "Hot" shown side by side, the child first in red, the base without a colour.
class ScenarioColorsTest : public OutputControlFormTest {
protected:
    ScenarioColorsTest() {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->AddScenario("Hot", "Base Scenario/Hot", "Base Scenario", "", false, false);
        hot = model.Files().ScenarioManager->GetScenarioIndex("Base Scenario/Hot");
        model.Files().ScenarioManager->AddOutputScenario(hot, 0x0000FF, true);
        model.Files().ScenarioManager->AddOutputScenario(1, 0, false);
        model.Files().ScenarioManager->MSOutputNameFormat = 1;
        model.Files().ScenarioManager->MSOutputDispCurrent = 2;
        model.Files().OutputControl.MultiScenOutput = 1;
    }
    ~ScenarioColorsTest() override { model.Files().ScenarioManager.reset(); }
    std::vector<int32_t> rowIndexes() const {
        std::vector<int32_t> rows;
        for (int r = 1; r < form.GRD_ScenarioColors.rows(); ++r) rows.push_back(form.GRD_ScenarioColors.rowData(r));
        return rows;
    }

    int16_t hot = 0;
    platform::ui::TestScript script;
    OutputPreferenceForm form{OpenModel()};
};

TEST_F(ScenarioColorsTest, ScenarioRowsMoveRecolourAndReachTheManagerOnOk) {
    form.Show();
    form.TAB_Output.user().choose(9);
    auto& grid = form.GRD_ScenarioColors;
    ASSERT_EQ(rowIndexes(), (std::vector<int32_t>{hot, 1}));
    EXPECT_EQ(grid.textMatrix(1, 0), "Base Scenario/Hot");
    EXPECT_EQ(grid.cellData(1, 1), 0x0000FF);
    EXPECT_EQ(grid.cellData(2, 1), 1);  // no colour of its own shows as 1
    EXPECT_TRUE(form.OPT_DisplayType[1].value());
    EXPECT_TRUE(form.OPT_ScenarioNameFormat[1].value());
    EXPECT_TRUE(form.OPT_DisplayCurrentScenario[2].value());
    // The first row cannot move up; moving it down makes the base scenario first.
    grid.setCurrentRow(1);
    EXPECT_FALSE(form.BTN_MoveScenario[0].enabled());
    form.BTN_MoveScenario[1].user().click();
    EXPECT_EQ(rowIndexes(), (std::vector<int32_t>{1, hot}));
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_FALSE(form.BTN_MoveScenario[1].enabled());
    // Before a row was pressed there is no scenario to colour.
    script.expectMessage("No scenario selected yet. Please click on a color to select it.");
    form.BTN_ChangeColor.user().click();
    EXPECT_EQ(grid.cellData(2, 1), 0x0000FF);
    // Black is kept as 1, a cancelled colour dialog changes nothing.
    grid.user().click(2, 0);
    script.expectColorDialog().choose(0);
    form.BTN_ChangeColor.user().click();
    EXPECT_EQ(grid.cellData(2, 1), 1);
    script.expectColorDialog().cancel();
    form.BTN_ChangeColor.user().click();
    EXPECT_EQ(grid.cellData(2, 1), 1);
    script.expectMessage("Are you sure you want to reset all scenario colors?").answer(platform::vbNo);
    form.BTN_ResetColor.user().click();
    EXPECT_EQ(grid.cellData(1, 1), 1);
    form.OPT_ScenarioNameFormat[0].setValue(true);
    form.BTN_OK.user().click();
    CScenarioManager& manager = *model.Files().ScenarioManager;
    ASSERT_EQ(manager.NumMSOutputScenarios(), 2);
    EXPECT_EQ(manager.MSOutputScenarioIndex(1), 1);
    EXPECT_EQ(manager.MSOutputScenarioColor(1), 1);
    EXPECT_EQ(manager.MSOutputScenarioIndex(2), hot);
    EXPECT_EQ(manager.MSOutputScenarioColor(2), 1);
    EXPECT_EQ(manager.MSOutputNameFormat, 0);
    EXPECT_EQ(manager.MSOutputDispCurrent, 2);
    EXPECT_EQ(model.Files().OutputControl.MultiScenOutput, 1);
}

TEST_F(ScenarioColorsTest, CurrentScenarioOnlyLocksTheListAndResetMakesEveryRowWhite) {
    form.Show();
    form.TAB_Output.user().choose(9);
    script.expectMessage("Are you sure you want to reset all scenario colors?").answer(platform::vbYes);
    form.BTN_ResetColor.user().click();
    EXPECT_EQ(form.GRD_ScenarioColors.cellData(1, 1), 16777215);
    EXPECT_EQ(form.GRD_ScenarioColors.cellData(2, 1), 16777215);
    form.OPT_DisplayType[0].setValue(true);
    EXPECT_FALSE(form.GRD_ScenarioColors.enabled());
    EXPECT_FALSE(form.BTN_ChangeColor.enabled());
    EXPECT_FALSE(form.OPT_DisplayCurrentScenario[0].enabled());
    form.BTN_OK.user().click();
    EXPECT_EQ(model.Files().OutputControl.MultiScenOutput, 0);
    EXPECT_EQ(model.Files().ScenarioManager->MSOutputScenarioColor(1), 16777215);
}

TEST_F(ScenarioColorsTest, DefaultsShowTheCurrentScenarioOnlyAndCancelKeepsTheManagersList) {
    form.Show();
    form.TAB_Output.user().choose(9);
    form.SetApplicationDefaults();
    EXPECT_TRUE(form.OPT_DisplayType[0].value());
    EXPECT_FALSE(form.GRD_ScenarioColors.enabled());
    // The scenario list itself is left as it was.
    EXPECT_EQ(rowIndexes(), (std::vector<int32_t>{hot, 1}));
    // Applied for a format command, then cancelled: the manager keeps its list, colours and formats.
    form.GRD_ScenarioColors.setEnabled(true);
    form.GRD_ScenarioColors.setCurrentRow(1);
    form.BTN_MoveScenario[1].setEnabled(true);
    form.BTN_MoveScenario[1].user().click();
    form.ApplyDialogToOutputControl(false);
    ASSERT_EQ(model.Files().ScenarioManager->MSOutputScenarioIndex(1), 1);
    form.BTN_Cancel.user().click();
    EXPECT_EQ(model.Files().ScenarioManager->MSOutputScenarioIndex(1), hot);
    EXPECT_EQ(model.Files().ScenarioManager->MSOutputScenarioColor(1), 0x0000FF);
    EXPECT_EQ(model.Files().ScenarioManager->MSOutputNameFormat, 1);
    EXPECT_EQ(model.Files().OutputControl.MultiScenOutput, 1);
}

TEST_F(ScenarioColorsTest, SameAsParentCopiesOnePartIntoTheWindowOnly) {
    Surroundings around;
    around.scenario = 2;
    Link<OutputControlSurroundings>::Scoped link(&around);
    model.Files().ScenarioManager->CurrentPathName("Base Scenario/Hot");
    CScenario& child = *model.Files().ScenarioManager->Scenario(hot);
    child.ParentOutputControl = model.Files().OutputControl;
    child.ParentOutputControl.Digits = 6;
    child.ParentOutputControl.MultiScenOutput = 0;
    child.ParentJctDeltas.resize(1);
    child.ParentJctDeltas.Entries[1] = {12, "deg. F", 3, -7};
    form.Show();
    ASSERT_TRUE(form.BTN_SameAsParent.enabled());
    script.expectPopup("OutputControl").pick(12);  // Format and Action
    form.BTN_SameAsParent.user().click();
    EXPECT_EQ(form.CMB_Digits.text(), "6");
    EXPECT_EQ(form.NumWorkDeltas(), 0);
    EXPECT_EQ(model.Files().OutputControl.Digits, 4);  // the scenario changes only on OK
    form.SameAsParent(13);  // Junction Deltas
    ASSERT_EQ(form.NumWorkDeltas(), 1);
    EXPECT_EQ(form.WorkDeltas.Entries[1], (JctDeltaEntry{12, "deg. F", 3, -7}));
    EXPECT_TRUE(form.OPT_DisplayType[1].value());
    form.SameAsParent(14);  // everything, the display type included
    EXPECT_TRUE(form.OPT_DisplayType[0].value());
    EXPECT_EQ(model.Files().OutputControl.MultiScenOutput, 1);
    form.BTN_Cancel.user().click();
    EXPECT_EQ(model.Files().OutputControl.Digits, 4);
    EXPECT_EQ(model.Files().JctDeltas.NumJctDeltas, 0);
}

TEST_F(OutputControlFormTest, DatabaseBoxChoosesWhetherTheDatabasesFormatIsInUse) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    struct Case {
        int16_t kind;
        bool click, edit;
        bool enabled, checkedAtOpening;
        int16_t flag;  // stored on OK, 0 none
        int16_t digits;
    };
    const Case cases[] = {
        {0, false, false, false, false, 0, 4},  // no database: the box stays off
        {1, false, false, true, true, 1, 4},    // in use, kept: no reload
        {2, true, false, true, false, 1, 7},    // available, chosen: its format is loaded and marked in use
        {1, false, true, true, true, 2, 4},     // a list edit clears the box: no longer in use
    };
    for (const Case& c : cases) {
        around.databaseKind = c.kind;
        around.flags.clear();
        around.calls.clear();
        model.Files().OutputControl.Digits = 4;
        OutputPreferenceForm form(OpenModel());
        form.Show();
        EXPECT_EQ(form.CHK_DB.enabled(), c.enabled) << c.kind;
        EXPECT_EQ(form.CHK_DB.value() == platform::ui::vbChecked, c.checkedAtOpening) << c.kind;
        if (c.enabled) {
            EXPECT_EQ(form.CHK_DB.caption(), "&Database: Plant standards #4");
        }
        if (c.click) form.CHK_DB.user().click();
        if (c.edit) {
            form.LST_UnusedPipeParameters.setListIndex(0);
            form.BTN_AddPipe.user().click();
        }
        form.BTN_OK.user().click();
        if (c.flag == 0) {
            EXPECT_TRUE(around.flags.empty());
        } else {
            ASSERT_EQ(around.flags.size(), 1u) << c.kind;
            EXPECT_EQ(around.flags[0], (std::pair<int16_t, int16_t>{4, c.flag}));
        }
        EXPECT_EQ(model.Files().OutputControl.Digits, c.digits) << c.kind;
    }
}

TEST_F(OutputControlFormTest, HelpCalculatorAndTheModelDataTitleLine) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    OutputPreferenceForm form(OpenModel());
    form.Show();
    form.BTN_Help.user().click();
    form.user().key(platform::ui::vbKeyF1);
    form.user().key(platform::ui::vbKeyK, platform::ui::vbCtrlMask);
    EXPECT_EQ(around.calls, (std::vector<std::string>{"help 531", "help 531", "calculator"}));
    form.TXT_Title.setText("  Gas header  ");
    form.BTN_OK.user().click();
    EXPECT_EQ(around.titleLine, "Title: Gas header");
}

TEST_F(OutputControlFormTest, FormatsSavedAndLoadedFillTheWindowOnly) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    platform::ui::TestScript script;
    // A folder of this run's own: another test command on the machine may run this test at the same moment.
    const testsupport::TempFolder scratch("stravo-output-formats");
    const std::filesystem::path& folder = scratch.path();
    const std::string format = (folder / "compact.dat").string(), old = (folder / "old.dat").string();
    std::filesystem::remove(format);
    std::ofstream(old) << "Digits= 9\n";
    model.Files().OutputControl.AnalysisTitle = "Station A";
    model.Files().OutputControl.PipeTableParams.Count = OUTPUT::kColumnsRemovedCount;
    const OutputControlRecord before = model.Files().OutputControl;
    {
        OutputPreferenceForm form(OpenModel());
        form.Show();
        form.SetApplicationDefaults();
        form.CMB_Digits.setText("6");
        script.expectFileDialog("Save Output Preferences As").choose(format);
        form.BTN_SaveAsDefaults[1].user().click();
        // Saving leaves the scenario's record as it was.
        EXPECT_EQ(model.Files().OutputControl, before);
        ASSERT_TRUE(around.files.count(format));
        EXPECT_EQ(around.files[format].Digits, 6);
        EXPECT_EQ(around.files[format].PipeTableParams.ids().front(), 114);
        form.BTN_Cancel.user().click();
    }
    EXPECT_EQ(model.Files().OutputControl, before);

    OutputPreferenceForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.LST_ShowPipeParameters.listCount(), 0);
    form.TXT_Title.setText("Station B");
    script.expectFileDialog("Recall Output Preferences").choose(format);
    form.BTN_UserDefault[1].user().click();
    EXPECT_EQ(form.LST_ShowPipeParameters.listCount(), 26);
    EXPECT_EQ(form.CMB_Digits.text(), "6");
    EXPECT_EQ(form.TXT_Title.text(), "Station B");  // the window's title stays
    EXPECT_EQ(model.Files().OutputControl, before);
    // A file without output preferences changes nothing; a cancelled dialog neither.
    script.expectFileDialog("Recall Output Preferences").choose(old);
    script.expectMessage("Cannot open old format output preferences");
    form.BTN_UserDefault[1].user().click();
    EXPECT_EQ(form.CMB_Digits.text(), "6");
    script.expectFileDialog("Recall Output Preferences").cancel();
    form.BTN_UserDefault[1].user().click();
    // Set as Default asks first.
    script.expectMessage("Are you sure you want to change the user defaults?").answer(platform::vbNo);
    form.BTN_SaveAsDefaults[0].user().click();
    EXPECT_EQ(around.userDefault.Digits, 4);
    script.expectMessage("Are you sure you want to change the user defaults?").answer(platform::vbYes);
    form.BTN_SaveAsDefaults[0].user().click();
    EXPECT_EQ(around.userDefault.Digits, 6);
    form.BTN_Cancel.user().click();
    EXPECT_EQ(model.Files().OutputControl, before);
}

TEST_F(PipeChooserTest, UsePreferredUnitsForThePickedFamiliesOnly) {
    form.Show();
    form.SetApplicationDefaults();
    COutputParam& flow = *model.Files().PipeOutputParams.param(4);
    COutputParam& pressure = *model.Files().PipeOutputParams.param(11);
    ASSERT_NE(flow.UnitType, pressure.UnitType);
    const std::string preferredFlow = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(flow.UnitType)];
    // The user has chosen other units for both.
    flow.TempUnits = "other flow";
    pressure.TempUnits = "other pressure";
    const int16_t flowFamily = flow.UnitType;
    // Cancelled: nothing changes, not even the Database box.
    form.CHK_DB.setValue(platform::ui::vbChecked);
    script.onModal<ApplyUnitsForm>([](ApplyUnitsForm& f) { f.BTN_Cancel.user().click(); });
    form.BTN_UsePreferred[0].user().click();
    EXPECT_EQ(flow.TempUnits, "other flow");
    EXPECT_EQ(form.CHK_DB.value(), platform::ui::vbChecked);
    // Only the flow family picked.
    script.onModal<ApplyUnitsForm>([flowFamily](ApplyUnitsForm& f) {
        f.BTN_Select[1].user().click();  // None
        for (int i = 0; i < f.LST_Units.listCount(); ++i)
            if (f.LST_Units.itemData(i) == flowFamily) f.LST_Units.setSelected(i, true);
        f.BTN_OK.user().click();
    });
    form.TAB_Output.user().choose(4);
    form.BTN_UsePreferred[4].user().click();
    EXPECT_EQ(flow.TempUnits, preferredFlow);
    EXPECT_EQ(pressure.TempUnits, "other pressure");
    EXPECT_EQ(form.LST_ShowPipeParameters.list(1), flow.OutputCtrlName + "\t" + preferredFlow);
    EXPECT_EQ(form.CHK_DB.value(), platform::ui::vbUnchecked);
    // Summary rows of that family take it too.
    for (int s = 1; s <= 7; ++s)
        for (const auto& row : form.Summaries[static_cast<size_t>(s)]) {
            const OutputParamCatalogue* tables[] = {nullptr, &model.Files().CompressorOutputParams, &model.Files().ValveOutputParams, &model.Files().HeatExchOutputParams,
                                                    &model.Files().TankOutputParams, &model.Files().PipeHeatTransferOutputParams, &model.Files().OptPipeOutputParams,
                                                    &model.Files().CostReportOutputParams};
            const COutputParam* p = tables[s]->param(row.Param);
            if (p && p->UsesUnits && p->UnitType == flowFamily) {
                EXPECT_EQ(row.Units, preferredFlow) << s << " " << row.Param;
            }
        }
}

TEST_F(ScenarioColorsTest, SelectedScenariosKeepTheirColoursAndNewOnesComeLast) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    model.Files().ScenarioManager->AddScenario("Cold", "Base Scenario/Cold", "Base Scenario", "", false, false);
    const int16_t cold = model.Files().ScenarioManager->GetScenarioIndex("Base Scenario/Cold");
    form.Show();
    form.TAB_Output.user().choose(9);
    // Cancelled: the rows stay.
    form.BTN_SelectScenarios.user().click();
    EXPECT_EQ(rowIndexes(), (std::vector<int32_t>{hot, 1}));
    // The base scenario dropped, Cold added at the end without a colour, Hot kept in red.
    around.choice = std::vector<int16_t>{cold, hot};
    form.BTN_SelectScenarios.user().click();
    EXPECT_EQ(rowIndexes(), (std::vector<int32_t>{hot, cold}));
    EXPECT_EQ(form.GRD_ScenarioColors.cellData(1, 1), 0x0000FF);
    EXPECT_EQ(form.GRD_ScenarioColors.cellData(2, 1), 0);
    EXPECT_EQ(form.GRD_ScenarioColors.textMatrix(2, 0), "Base Scenario/Cold");
    form.BTN_OK.user().click();
    EXPECT_EQ(model.Files().ScenarioManager->MSOutputScenarioColor(2), 16777215);  // no colour is stored as white
}

TEST_F(ScenarioColorsTest, ChoosingSelectedScenariosWithNoneListedAsksForThem) {
    Surroundings around;
    Link<OutputControlSurroundings>::Scoped link(&around);
    model.Files().ScenarioManager->AddOutputScenario(-1, -1, true);
    model.Files().OutputControl.MultiScenOutput = 0;
    form.Show();
    form.TAB_Output.user().choose(9);
    EXPECT_TRUE(around.calls.empty());
    form.OPT_DisplayType[1].setValue(true);
    EXPECT_EQ(around.calls, (std::vector<std::string>{"select scenarios"}));
    EXPECT_EQ(form.GRD_ScenarioColors.rows(), 1);  // cancelled: still empty
}

}  // namespace
