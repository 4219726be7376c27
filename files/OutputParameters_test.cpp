/*
 * Checks the order lists, unit validation, groups and visual report lookups of the OUTPUT
 * functions, together with the header texts and selection copies of COutputParam. The plain tests
 * work on parameters and small catalogues of their own and need no model. The fixture tests edit
 * the open model's catalogues and control records in place, call the function and read the same
 * records back. The fixture therefore builds the catalogues before a test and resets what was
 * edited after it. Several expected values rest on a freshly built catalogue, where the parameters
 * concerned start unshown and with the unit text "None".
 */
#include "files/OutputParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/UnitPreferences.h"

namespace {

// Gives a test the open model with known unit families and new catalogues. A test may edit the
// catalogues, OutputControl and VisualReportControl freely; an edit to any other part of the model
// would need its own reset in the destructor.
class OutputParameters : public UnitsTest {
protected:
    // The member model is initialised before this body runs, so it can be used here although it is
    // declared last.
    OutputParameters() {
        // The families of the model the code under test is handed, whose units it checks the listed ones against.
        Units::BuildUnitFamilies(model.ModelUnits());
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    }
    // Runs before the base fixture is torn down, while the model is still usable. The two records
    // return to their default values, and the rebuild discards the DisplayOrder and Units values a
    // test has set.
    ~OutputParameters() override {
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().VisualReportControl = VisualReportControlRecord{};
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    }

    // The model in use, which the code under test reads.
    const Model model = OpenModel();
};

// The texts "None", "(None)", "NA" and the empty one all count as no unit and add no bracketed
// line. The three-line form breaks the header at a space, which is dropped, or after a slash,
// which stays: "dP/dx" becomes "dP/" and "dx". A header with no such place, "Cv", keeps an empty
// second line.
TEST(OutputHeaderForms, EachFormWithAndWithoutAUnit) {
    const struct {
        const char* header;
        const char* units;
        const char* text;
        const char* twoLineFeeds;
        const char* threeLines;
    } cases[] = {
        {"Vol. Flow In", "ft3/sec", "Vol. Flow In\r\n(ft3/sec)", "Vol. Flow In\r\n\r\n(ft3/sec)",
         "Vol.\r\nFlow In\r\n(ft3/sec)"},
        {"Opt. Cost/Value", "$", "Opt. Cost/Value\r\n($)", "Opt. Cost/Value\r\n\r\n($)", "Opt. Cost/\r\nValue\r\n($)"},
        {"Cv", "None", "Cv", "Cv", "Cv\r\n"},
        {"Vol. Flow In", "(None)", "Vol. Flow In", "Vol. Flow In", "Vol.\r\nFlow In"},
        {"P Static In", "NA", "P Static In", "P Static In", "P Static\r\nIn"},
        {"dP/dx", "", "dP/dx", "dP/dx", "dP/\r\ndx"},
    };
    for (const auto& c : cases) {
        COutputParam p;
        // The overload with an argument stores the bare header and the one without composes it
        // with Units, so HeaderNoUnits must still return exactly what was stored here.
        p.HeaderText(c.header);
        p.Units = c.units;
        EXPECT_EQ(p.HeaderText(), c.text) << c.header << " " << c.units;
        EXPECT_EQ(p.HeaderText2LineFeeds(), c.twoLineFeeds) << c.header << " " << c.units;
        EXPECT_EQ(p.HeaderText3Lines(), c.threeLines) << c.header << " " << c.units;
        EXPECT_EQ(p.HeaderNoUnits(), c.header);
    }
}

// Action 1 copies live to temp, 2 temp to live, 3 live to parent and 4 parent to live. Action 5
// clears the parent copy to 0 and "None". The numbers on either side, 0 and 6, must change
// nothing.
TEST(OutputSelectionCopies, EachActionMovesOneWayAndOthersChangeNothing) {
    // The three copies hold different orders and units, so a value that moved from the wrong copy
    // shows in the result.
    auto make = [] {
        COutputParam p;
        p.DisplayOrder = 3;
        p.Units = "psia";
        p.TempDisplayOrder = 5;
        p.TempUnits = "bar";
        p.ParentDisplayOrder = 7;
        p.ParentUnits = "kPa";
        return p;
    };
    struct State {
        int16_t live, temp, parent;
        std::string liveUnits, tempUnits, parentUnits;
    };
    const std::pair<int16_t, State> cases[] = {
        {1, {3, 3, 7, "psia", "psia", "kPa"}}, {2, {5, 5, 7, "bar", "bar", "kPa"}},
        {3, {3, 5, 3, "psia", "bar", "psia"}}, {4, {7, 5, 7, "kPa", "bar", "kPa"}},
        {5, {3, 5, 0, "psia", "bar", "None"}}, {0, {3, 5, 7, "psia", "bar", "kPa"}},
        {6, {3, 5, 7, "psia", "bar", "kPa"}},
    };
    for (const auto& [action, s] : cases) {
        COutputParam p = make();
        p.SetTempVariables(action);
        EXPECT_EQ(p.DisplayOrder, s.live) << action;
        EXPECT_EQ(p.TempDisplayOrder, s.temp) << action;
        EXPECT_EQ(p.ParentDisplayOrder, s.parent) << action;
        EXPECT_EQ(p.Units, s.liveUnits) << action;
        EXPECT_EQ(p.TempUnits, s.tempUnits) << action;
        EXPECT_EQ(p.ParentUnits, s.parentUnits) << action;
    }
}

// Orders 5, 0, 5, -1, 2 for ids 1 to 5: id 5 has the lowest positive order and comes first, then
// ids 3 and 1 share order 5 and the later id leads. The list is 5, 3, 1 and those ids are
// renumbered 1, 2, 3, while the 0 and the -1 stay.
TEST(OutputDisplayOrder, ListIsBuiltInOrderAndRenumbered) {
    OutputParamCatalogue table(5);
    const int16_t orders[] = {5, 0, 5, -1, 2};
    for (int16_t id = 1; id <= 5; ++id) {
        table.Params[id].DisplayOrder = orders[id - 1];
        table.Params[id].UsesUnits = -1;
        table.Params[id].Units = "psia";
    }
    // Filled with 9 so that slots the function does not clear would be seen; the unused slot 0 is
    // expected to be 0 as well.
    std::vector<int16_t> list{9, 9, 9, 9, 9, 9};
    int16_t count = -1;
    OUTPUT::BuildDisplayOrderList(table, 5, list, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(list, (std::vector<int16_t>{0, 5, 3, 1, 0, 0}));
    const int16_t renumbered[] = {3, 0, 2, -1, 1};
    for (int16_t id = 1; id <= 5; ++id) EXPECT_EQ(table.Params[id].DisplayOrder, renumbered[id - 1]) << id;
    EXPECT_EQ(table.Params[2].Units, "None");  // offered, not shown
    EXPECT_EQ(table.Params[4].Units, "psia");  // not offered: left alone
    EXPECT_EQ(table.Params[1].Units, "psia");
}

// The first case has the distinct positive positions 3 and 7, which become 1 and 2, so both
// entries at 3 move to 1 together. The last case has no gaps and must come back unchanged.
TEST(OutputDefaultPositions, GapsCloseAndEqualPositionsStayEqual) {
    const struct {
        std::vector<int16_t> before, after;
    } cases[] = {
        {{3, 0, 7, 3}, {1, 0, 2, 1}},
        {{0, 0, 0}, {0, 0, 0}},
        {{2, 4, 6, -1}, {1, 2, 3, -1}},
        {{1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        OutputParamCatalogue table(static_cast<int16_t>(c.before.size()));
        // Parameters are numbered from 1, so the zero-based case value i belongs to entry i + 1.
        for (size_t i = 0; i < c.before.size(); ++i) table.Params[i + 1].AppDefault = c.before[i];
        OUTPUT::CompactAppDefaults(table.size(), table);
        for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(table.Params[i + 1].AppDefault, c.after[i]) << i;
    }
}

// The numbers just outside the range, 0, 13 and -1, give the empty text.
TEST(OutputGroups, Names) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, ""},        {1, "Pressure"}, {2, "Flow"},     {3, "Temperature"}, {4, "Enthalpy"},
        {5, "Density"}, {6, "Entropy"},  {7, "Transport"}, {8, "Fluid"},      {9, "Geometry"},
        {10, "Thermal"}, {11, "Optimization"}, {12, "Other"}, {13, ""},       {-1, ""},
    };
    for (const auto& [group, name] : cases) EXPECT_EQ(OUTPUT::GetOutputGroupName(group), name) << group;
}

// Shown means a positive DisplayOrder, while a group is available as soon as one of its parameters
// is offered, even if it is not shown.
TEST_F(OutputParameters, ShownTestsAndGroupsFollowTheDisplayOrders) {
    model.Files().PipeOutputParams.Params[8].DisplayOrder = 2;
    model.Files().JctOutputParams.Params[1].DisplayOrder = 1;
    EXPECT_TRUE(OUTPUT::IsPipeParameterShown(model, 8));
    EXPECT_FALSE(OUTPUT::IsPipeParameterShown(model, 9));
    EXPECT_FALSE(OUTPUT::IsPipeParameterShown(model, 16));
    EXPECT_TRUE(OUTPUT::IsPipeParameterShown(model, 200));  // a failed read answers true
    EXPECT_TRUE(OUTPUT::IsJunctionParameterShown(model, 1));
    EXPECT_FALSE(OUTPUT::IsJunctionParameterShown(model, 2));
    EXPECT_EQ(OUTPUT::GetPipeParamCtrlName(model, 114), "Pipe Name");
    EXPECT_EQ(OUTPUT::GetJunctionParamCtrlName(model, 29), "Mass Flow Rate Through Junction");
    EXPECT_EQ(OUTPUT::GetJunctionParamCtrlName(model, 64), "");

    // No pipe parameter is in group 6 ("Entropy"); the optimization group holds only entry 121.
    EXPECT_FALSE(OUTPUT::IsOutputGroupAvailable(model, 6, 2));
    EXPECT_TRUE(OUTPUT::IsOutputGroupAvailable(model, 11, 2));
    // With -1 the entry is no longer offered, and as the group has no other pipe parameter the
    // answer turns false. The junction table is searched separately and keeps its answer.
    model.Files().PipeOutputParams.Params[121].DisplayOrder = -1;
    EXPECT_FALSE(OUTPUT::IsOutputGroupAvailable(model, 11, 2));
    EXPECT_TRUE(OUTPUT::IsOutputGroupAvailable(model, 11, 1));  // junction 43
    // Object type 7 is neither pipe nor junction and must fall to the junction table.
    EXPECT_TRUE(OUTPUT::OutputGroupHasParameters(model, 9, 7));
}

// Action 1 stores the fresh state, the edits follow, and action 2 brings back order 0 and "None".
// The edits to the tank table and to the transient table survive, because neither is among the
// tables handled.
TEST_F(OutputParameters, SavingAndRestoringCoversTheSteadyTablesButTanks) {
    OUTPUT::SaveOrRestoreOutputSelections(model, 1);
    model.Files().PipeOutputParams.Params[8].DisplayOrder = 4;
    model.Files().PipeOutputParams.Params[8].Units = "psia";
    model.Files().CostReportOutputParams.Params[3].DisplayOrder = 2;
    model.Files().TankOutputParams.Params[3].DisplayOrder = 6;
    model.Files().PipeTransientOutputParams.Params[8].DisplayOrder = 6;
    OUTPUT::SaveOrRestoreOutputSelections(model, 2);
    EXPECT_EQ(model.Files().PipeOutputParams.Params[8].DisplayOrder, 0);
    EXPECT_EQ(model.Files().PipeOutputParams.Params[8].Units, "None");
    EXPECT_EQ(model.Files().CostReportOutputParams.Params[3].DisplayOrder, 0);
    EXPECT_EQ(model.Files().TankOutputParams.Params[3].DisplayOrder, 6);
    EXPECT_EQ(model.Files().PipeTransientOutputParams.Params[8].DisplayOrder, 6);
}

// A model other than the one in use: its catalogues are built, read, saved and restored; the catalogues of the
// model in use are left alone.
TEST_F(OutputParameters, AHeldModelsCataloguesAreTheOnesReadAndRestored) {
    testsupport::ModelOfItsOwn beside;
    // Points into beside, so it may be used only while beside is in scope.
    FilesModelModuleState* const files = &beside.pieces.Files;
    const Model held = beside.model;
    OUTPUT::BuildOutputParameterCatalogue(held);
    ASSERT_EQ(files->PipeOutputParams.param(114)->OutputCtrlName, "Pipe Name");
    // Pipe parameter 8 gets opposite states in the two models, so a lookup in the wrong catalogue
    // gives the wrong answer in both checks below.
    files->PipeOutputParams.Params[8].DisplayOrder = 2;
    model.Files().PipeOutputParams.Params[8].DisplayOrder = 0;
    EXPECT_TRUE(OUTPUT::IsPipeParameterShown(held, 8));
    EXPECT_FALSE(OUTPUT::IsPipeParameterShown(model, 8));

    OUTPUT::SaveOrRestoreOutputSelections(held, 1);
    files->PipeOutputParams.Params[8].DisplayOrder = 5;
    files->ValveOutputParams.Params[3].Units = "psid";
    // Changed between save and restore of the held model: if the restore reached the open model
    // too, this 3 would be lost.
    model.Files().PipeOutputParams.Params[8].DisplayOrder = 3;
    OUTPUT::SaveOrRestoreOutputSelections(held, 2);
    EXPECT_EQ(files->PipeOutputParams.Params[8].DisplayOrder, 2);
    EXPECT_EQ(files->ValveOutputParams.Params[3].Units, "None");
    EXPECT_EQ(model.Files().PipeOutputParams.Params[8].DisplayOrder, 3);
}

// Parameters 8, 9 and 10 take pressure units and 5 takes a velocity unit. "kPa" stays although
// "psia" is preferred, since a unit of the right family is never replaced; "feet/sec" on a
// pressure and "None" both become the preferred unit.
TEST_F(OutputParameters, ListedUnitsAreMadeUnitsOfTheirFamily) {
    preferences.PreferredUnits[Units::PressureUnits] = "psia";
    preferences.PreferredUnits[Units::VelocityUnits] = "feet/sec";
    model.Files().PipeOutputParams.Params[8].Units = "kPa";        // pressure: kept
    model.Files().PipeOutputParams.Params[9].Units = "feet/sec";   // another family
    model.Files().PipeOutputParams.Params[10].Units = "None";
    model.Files().PipeOutputParams.Params[83].Units = "whatever";  // Mach number: dimensionless, never changed
    model.Files().PipeOutputParams.Params[5].Units = "None";
    model.Files().OutputControl.PipeTableParams.assign({8, 9, 10, 83, 5});
    // A list stops at the first number the table does not hold.
    model.Files().JctOutputParams.Params[1].Units = "None";
    model.Files().JctOutputParams.Params[2].Units = "None";
    // Id 2 is valid but stands behind 99, so its unit must still be "None" afterwards.
    model.Files().OutputControl.JctTableParams.assign({1, 99, 2});
    model.Files().PipeTransientOutputParams.Params[8].Units = "None";
    model.Files().OutputControl.PipeTransientParams.assign({8});
    OUTPUT::ValidateOutputParameterUnits(model);
    EXPECT_EQ(model.Files().PipeOutputParams.Params[8].Units, "kPa");
    EXPECT_EQ(model.Files().PipeOutputParams.Params[9].Units, "psia");
    EXPECT_EQ(model.Files().PipeOutputParams.Params[10].Units, "psia");
    EXPECT_EQ(model.Files().PipeOutputParams.Params[83].Units, "whatever");
    EXPECT_EQ(model.Files().PipeOutputParams.Params[5].Units, "feet/sec");
    EXPECT_EQ(model.Files().JctOutputParams.Params[1].Units, "psia");
    EXPECT_EQ(model.Files().JctOutputParams.Params[2].Units, "None");
    EXPECT_EQ(model.Files().PipeTransientOutputParams.Params[8].Units, "psia");
}

TEST_F(OutputParameters, VisualReportLists) {
    // Count leaves out the placeholder 0 that is put at index 0, so the ids sit at 1 to Count as
    // the one-based positions expect. The vector is taken by value because it is changed here.
    auto setList = [](ParameterIdList& list, std::vector<int16_t> ids) {
        list.Count = static_cast<int16_t>(ids.size());
        ids.insert(ids.begin(), 0);
        list.Ids = ids;
    };
    setList(model.Files().VisualReportControl.PipeInput, {114, 102, 105, 102});
    setList(model.Files().VisualReportControl.PipeOutput, {8, 83, 300, 4});
    setList(model.Files().VisualReportControl.JctOutput, {40, 1, 2});
    // Id 102 stands at positions 2 and 4 and the first is the answer. Type 7 reads the junction
    // list, and the junction input list, which is not filled here, gives 0.
    const struct {
        int16_t objType, set, id, position;
    } finds[] = {{2, 0, 102, 2}, {2, 0, 8, 0}, {2, 1, 4, 4}, {1, 1, 2, 3}, {7, 1, 40, 1}, {1, 0, 40, 0}};
    for (const auto& f : finds)
        EXPECT_EQ(OUTPUT::FindParameterInVisualReportList(model, f.objType, f.set, f.id), f.position) << f.id;
    EXPECT_EQ(OUTPUT::CountVisualReportUnitEntries(model, 2, 0), 2);  // two lengths; roughness and name carry none
    // Of 8, 83, 300 and 4, the dimensionless 83 is not counted either, which leaves 8 and 4.
    EXPECT_EQ(OUTPUT::CountVisualReportUnitEntries(model, 2, 1), 2);  // 300 lies outside the table
    EXPECT_EQ(OUTPUT::CountVisualReportUnitEntries(model, 1, 1), 2);
}

}  // namespace
