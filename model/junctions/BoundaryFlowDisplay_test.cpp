// The branch's and the assigned-flow junction's rows, columns, pop-up lines and extended-time listings.
#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"

#include <algorithm>

namespace {

using BoundaryFlowDisplayTest = BoundaryTest;

// Group rows are passed over, so a group that shares the wanted Id can't be returned in place of a
// data row. The pointer leads into the vector handed in and is good only as long as that vector
// lives; null means no such row.
const JctEditGridRow* findRow(const std::vector<JctEditGridRow>& rows, int16_t id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const JctEditGridRow& r) { return !r.Group && r.Id == id; });
    return it == rows.end() ? nullptr : &*it;
}

// Rows are matched by name here, group rows included, because the order checks mix both kinds. A
// name that isn't found gives rows.size(), which is past every real position.
size_t positionOf(const std::vector<JctEditGridRow>& rows, const std::string& name) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const JctEditGridRow& r) { return r.Name == name; });
    return static_cast<size_t>(it - rows.begin());
}

// Sets a few fields, leaves the rest as created, and checks that each code turns into its text,
// that the rows stand in the expected order, and that unknown codes drop their row.
TEST_F(BoundaryFlowDisplayTest, BranchGridRows) {
    auto jct = placed(code(JctTypeCode::Branch), 4, 1);
    jct->ElevationUnits("feet");
    jct->SpecialCondition(1);
    auto& branch = as<CJctBranch>(*jct);
    branch.BoundaryFlowValue = 2.5f;
    branch.BoundaryFlowUnits = "lbm/sec";
    // Time mode 3 is what row 114 shows as "Sequential Dual Events".
    branch.AbsoluteTime = 3;
    // Events are stored from 0, so Event[1] is the second event: parameter 3 appears in row 116,
    // while row 115 stays "Undefined" because Event[0] isn't touched.
    branch.Event[1].EventParameter = 3;
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 5)->Name, "Elevation");
    // A branch must not offer rows 16 and 17 at all, which differs from offering them with an
    // empty value.
    EXPECT_EQ(findRow(rows, 16), nullptr);
    EXPECT_EQ(findRow(rows, 17), nullptr);
    struct Case { int16_t id; const char* name; const char* value; };
    const Case cases[] = {{104, "K Factor Data", "Apply New K Factor Data"},
                          {106, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas"},
                          {115, "First Event", "Undefined"},
                          {116, "Second Event", "Mass Flow Rate in Pipe"},
                          {114, "Transient Initiation", "Sequential Dual Events"},
                          {109, "First Transient Data", "None"},
                          {110, "Second Transient Data", "None"},
                          {113, "Repeat Transient", "No"},
                          {112, "Transient Special Condition", "None"},
                          {101, "Special Condition", "Closed"},
                          {105, "Fluid", "Unspecified"},
                          {102, "Imposed Flow", "2.5 lbm/sec"},
                          {103, "Imposed Flow Temperature", "None"},
                          {107, "Optimization Level", "None"}};
    for (const Case& c : cases) {
        const JctEditGridRow* row = findRow(rows, c.id);
        // This has to be an ASSERT: the next lines dereference the row, so the test must stop when
        // it is null.
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->Name, c.name);
        EXPECT_EQ(row->Value, c.value) << c.id;
        EXPECT_EQ(row->ActionCode, 0);
    }
    // Order is checked by position because the ids don't follow it: row 112 stands above "Junction
    // Icon", and row 101 stands below it.
    EXPECT_LT(positionOf(rows, "Loss Coefficients"), positionOf(rows, "K Factor Data"));
    EXPECT_LT(positionOf(rows, "Transient Special Condition"), positionOf(rows, "Junction Icon"));
    EXPECT_LT(positionOf(rows, "Junction Icon"), positionOf(rows, "Special Condition"));
    EXPECT_LT(positionOf(rows, "Imposed Flow Temperature"), positionOf(rows, "Optimization Level"));
    // Codes outside the known values give no row.
    jct->SpecialCondition(3);
    branch.AbsoluteTime = 7;
    branch.TransientSpecialCondition = 4;
    // The grid is asked for again because `rows` still holds what was built before the codes
    // changed.
    const auto fewer = jct->EditGridRows();
    EXPECT_EQ(findRow(fewer, 101), nullptr);
    EXPECT_EQ(findRow(fewer, 114), nullptr);
    EXPECT_EQ(findRow(fewer, 112), nullptr);
}

// Row ids are private to the junction type: 102 is the imposed flow of a branch but the flow
// direction here.
TEST_F(BoundaryFlowDisplayTest, AssignedFlowGridRows) {
    auto jct = placed(code(JctTypeCode::AssignedFlow), 5, 1);
    jct->SpecialCondition(1);
    auto& flow = as<CJctFlowKnown>(*jct);
    flow.PositionCode = FlowKnownPosition::Outflow;
    flow.FlowValue = 3;
    flow.FlowUnits = "kg/sec";
    // A loss of zero counts as a value and is shown as "0" in row 105, not as "Unspecified".
    flow.LossValue = 0;
    const auto rows = jct->EditGridRows();
    // The same special condition 1 that a branch shows as "Closed" reads "Flow Off" for this type.
    EXPECT_EQ(findRow(rows, 101)->Value, "Flow Off");
    EXPECT_EQ(findRow(rows, 102)->Value, "Outflow");
    EXPECT_EQ(findRow(rows, 103)->Value, "3 kg/sec");
    EXPECT_EQ(findRow(rows, 104)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 105)->Value, "0");
    EXPECT_EQ(findRow(rows, 106)->Value, "Unspecified");
    EXPECT_LT(positionOf(rows, "Flow Temperature"), positionOf(rows, "First Event"));
    EXPECT_LT(positionOf(rows, "Junction Icon"), positionOf(rows, "Loss Factor"));
    flow.PositionCode = 2;
    // The temporary grid dies at the end of this statement, so the pointer is only compared with
    // null and not kept.
    EXPECT_EQ(findRow(jct->EditGridRows(), 102), nullptr);
}

TEST_F(BoundaryFlowDisplayTest, BranchModelDataCells) {
    auto jct = placed(code(JctTypeCode::Branch), 4, 1);
    // Pipe 3 enters and pipe 7 leaves. The K and elevation setters below take the place in this
    // list, so K_In(2, ...) belongs to pipe 7, and the cells show the pipe number without its
    // sign.
    connect(*jct, {3, -7});
    auto& branch = as<CJctBranch>(*jct);
    branch.K_In(1, 0.5f);
    branch.K_Out(1, 1.5f);
    branch.K_In(2, 2);
    branch.ElevationDelta(2, 4);
    branch.ElevationDeltaUnitsText = "feet";
    const auto k = jct->MDCells(104);
    // The number of cells is fixed at 25, one per possible pipe column, whatever the junction has
    // connected.
    ASSERT_EQ(k.size(), 25u);
    EXPECT_EQ(k[0], "(P3) 0.5, 1.5");
    EXPECT_EQ(k[1], "(P7) 2, 0");
    // Two of the 25 cells are taken by the connected pipes, which leaves 23 empty strings.
    EXPECT_EQ(std::count(k.begin(), k.end(), std::string()), 23);
    EXPECT_EQ(jct->MDHeadings(104)[24], "(Pipe #25)\r\nK In, K Out");
    const auto dz = jct->MDCells(106);
    // Elevation deltas share one unit, so a units cell follows the 25 pipe cells and lands at
    // index 25.
    ASSERT_EQ(dz.size(), 26u);
    EXPECT_EQ(dz[1], "(P7) 4");
    EXPECT_EQ(dz[25], "feet");
    // With no imposed flow set, both the value and the units cell are present but empty.
    EXPECT_EQ(jct->MDCells(102), (std::vector<std::string>{"", ""}));
    branch.BoundaryFlowValue = -2;
    branch.BoundaryFlowUnits = " lbm/sec ";
    // The sign of the flow is kept, and the blanks around the units text are trimmed.
    EXPECT_EQ(jct->MDCells(102), (std::vector<std::string>{"-2", "lbm/sec"}));
    struct Case { int16_t param; const char* cell; };
    // These are the cells of a branch whose optimization and transient fields are still as
    // created; the changes below turn three of them over.
    for (const Case c : {Case{105, ""}, Case{107, "None"}, Case{109, "No"}, Case{111, "Yes"}, Case{112, "None"},
                         Case{113, "No"}, Case{114, "Start Time"}, Case{115, "Does Not Exist"}})
        EXPECT_EQ(jct->MDCells(c.param), (std::vector<std::string>{c.cell})) << c.param;
    branch.OptimizeFlag = 5;
    branch.AbsoluteTime = 1;
    // Parameter 0 is a real event parameter, so it gives "Exists" and doesn't stand for a missing
    // event.
    branch.Event[0].EventParameter = 0;
    EXPECT_EQ(jct->MDCells(107)[0], "Optimized");
    EXPECT_EQ(jct->MDCells(114)[0], "Event");
    EXPECT_EQ(jct->MDCells(115)[0], "Exists");
}

TEST_F(BoundaryFlowDisplayTest, AssignedFlowDataColumnsDifferOnASinglePoint) {
    auto jct = placed(code(JctTypeCode::AssignedFlow), 5, 1);
    auto& flow = as<CJctFlowKnown>(*jct);
    // Both data sets get the same lone point, so the differing answers below come from the rule of
    // each column and not from the data.
    flow.AddTransientData(0, 0.0f, 4.0f);
    flow.AddTransientData(1, 0.0f, 4.0f);
    EXPECT_EQ(jct->MDCells(109)[0], "Yes");
    EXPECT_EQ(jct->MDCells(110)[0], "No");
    flow.PositionCode = 9;
    // An unknown position code gives one empty cell here, whereas the edit grid leaves the row
    // out: a table column must keep its cell count.
    EXPECT_EQ(jct->MDCells(102), (std::vector<std::string>{""}));
}

TEST_F(BoundaryFlowDisplayTest, EveryOfferedParameterHasOneCellPerHeading) {
    for (JctTypeCode type : {JctTypeCode::Branch, JctTypeCode::AssignedFlow}) {
        auto jct = placed(code(type), 4, 1);
        connect(*jct, {1, -2});
        jct->SpecificJunctionType()->TransientSpecialCondition = 3;
        // The range also runs over codes a type may not offer; for those, headings and cells must
        // still agree in number.
        for (int16_t param = 101; param <= 116; ++param) {
            EXPECT_EQ(jct->MDHeadings(param).size(), jct->MDCells(param).size()) << param;
        }
        // Only the codes listed in the type's own groups are required to have headings.
        for (const JctMDGroup& group : jct->SpecificJunctionType()->MDGroups())
            EXPECT_FALSE(jct->MDHeadings(group.Code).empty()) << group.Code;
    }
}

TEST_F(BoundaryFlowDisplayTest, PopUpLines) {
    auto branchJct = placed(code(JctTypeCode::Branch), 4, 1);
    auto& branch = as<CJctBranch>(*branchJct);
    // The first argument sets the detail: 0 keeps to lines with something to tell, while 2 also
    // lists the fields that are unset.
    EXPECT_EQ(branch.FillJctTypePopUp(0, *branchJct), (std::vector<std::string>{"Optimization Level= None"}));
    EXPECT_EQ(branch.FillJctTypePopUp(2, *branchJct),
              (std::vector<std::string>{"Special Condition: None", "Imposed Flow= None", "Imposed Flow Temperature= None",
                                        "Imposed Flow Fluid Name= None", "K Factor Data", "Optimization Level= None"}));
    // The call leaves its line count in this field, here 6 for the full list just returned.
    EXPECT_EQ(branch.NumJctTypePopUpLines, 6);
    branch.OptimizeFlag = 3;
    branch.JctCostDBDesc = "Plant";
    branchJct->SpecialCondition(1);
    // Once set, the special condition and the cost database appear in the short list too.
    EXPECT_EQ(branch.FillJctTypePopUp(0, *branchJct),
              (std::vector<std::string>{"Special Condition: Closed", "Optimization Level= Cost in Objective",
                                        "Cost Database= Plant"}));

    auto flowJct = placed(code(JctTypeCode::AssignedFlow), 5, 2);
    auto& flow = as<CJctFlowKnown>(*flowJct);
    flow.PositionCode = FlowKnownPosition::Outflow;
    flow.TemperatureUnits = "deg. F";
    // A temperature is stored although the flow leaves the system. For outflow the short list
    // omits it and the full list calls it "Unspecified"; the switch to Inflow below brings out "80
    // deg. F".
    flow.Temperature = 80;
    EXPECT_EQ(flow.FillJctTypePopUp(0, *flowJct),
              (std::vector<std::string>{"Flow Type: Outflow", "Fluid= Unspecified", "Optimization Level= None"}));
    EXPECT_EQ(flow.FillJctTypePopUp(2, *flowJct),
              (std::vector<std::string>{"Special Condition: None", "Flow Type: Outflow", "Flow Rate: Unspecified",
                                        "Flow Temperature: Unspecified", "Fluid= Unspecified", "Loss Factor= 0",
                                        "Optimization Level= None"}));
    flow.PositionCode = FlowKnownPosition::Inflow;
    // A nonzero loss factor earns a line in the short list, where the earlier 0 appeared only in
    // the full one.
    flow.LossValue = 0.25f;
    flow.Fluidname = "Air ";
    const auto lines = flow.FillJctTypePopUp(0, *flowJct);
    EXPECT_EQ(lines, (std::vector<std::string>{"Flow Type: Inflow", "Flow Temperature: 80 deg. F", "Fluid= Air",
                                               "Loss Factor= 0.25", "Optimization Level= None"}));
    // The junction's full list takes the type's lines.
    const auto all = flowJct->FillPopUp(0);
    // The full list holds other lines as well, so the test looks for one line and doesn't compare
    // the whole.
    EXPECT_NE(std::find(all.begin(), all.end(), "Loss Factor= 0.25"), all.end());
}

TEST_F(BoundaryFlowDisplayTest, TransientListings) {
    auto jct = placed(code(JctTypeCode::Branch), 4, 1);
    jct->Name("Feed");
    auto& branch = as<CJctBranch>(*jct);
    branch.AddTransientData(0, 0.0f, 2.0f);
    branch.AddTransientData(0, 1.0f, 2.0f);
    EXPECT_EQ(branch.GetTransientTextData(), "");
    branch.BoundaryFlowUnits = "lbm/sec";
    branch.AbsoluteTime = 2;
    // Parameter 15 compares two pipes, so the listing prints a first and a second location.
    // Parameter 3 of the second event needs one pipe and prints a single "Event Location".
    branch.Event[0].EventParameter = 15;
    branch.Event[0].EventOperator = 0;
    branch.Event[0].EventValue = 5;
    branch.Event[0].EventValueUnits = "psid";
    branch.Event[0].EventFirstObject = 3;
    // Location 1 is printed as the inlet and 2 as the outlet of the pipe.
    branch.Event[0].EventFirstLocation = 1;
    branch.Event[0].EventSecondObject = 8;
    branch.Event[0].EventSecondLocation = 2;
    branch.Event[1].EventParameter = 3;
    branch.Event[1].EventOperator = 4;
    branch.Event[1].EventValue = 1;
    branch.Event[1].EventValueUnits = "lbm/sec";
    branch.Event[1].EventFirstObject = 6;
    branch.Event[1].EventFirstLocation = 2;
    // The two points entered earlier must go first, or they would be listed ahead of the new ones.
    branch.ClearAllTransientData(0, false);
    branch.AddTransientData(0, 0.0f, 2.0f);
    branch.AddTransientData(0, 1.0f, 3.0f);
    branch.AddTransientData(1, 0.0f, 3.0f);
    branch.AddTransientData(1, 2.0f, 1.0f);
    // Repeat is set for the second event alone, so "Repeat data at end" closes that block and is
    // absent from the first.
    branch.RepeatTransient(1, true);
    const std::string n = "\r\n\t";
    EXPECT_EQ(branch.GetTransientTextData(),
              "J4 (Feed) Transient Data:" + n + "First Event of Cyclic Dual Event Transient Data" + n +
                  "Event Parameter: Pressure Static Diff. Between Pipes" + n + "Event First Location: Pipe 3 inlet" + n +
                  "Event Second Location: Pipe 8 outlet" + n + "Event Criteria: Greater Than 5 psid" + n +
                  "Time\tMass Flow Rate (lbm/sec)" + n + "0\t2" + n + "1\t3" + n + n +
                  "Second Event of Cyclic Dual Event Transient Data" + n + "Event Parameter: Mass Flow Rate in Pipe" + n +
                  "Event Location: Pipe 6 outlet" + n + "Event Criteria: Less Than 1 lbm/sec" + n +
                  "Time\tMass Flow Rate (lbm/sec)" + n + "0\t3" + n + "2\t1" + n + "Repeat data at end");

    auto flowJct = placed(code(JctTypeCode::AssignedFlow), 9, 2);
    // With an empty name the heading is "J9" with no parentheses after it.
    flowJct->Name("");
    auto& flow = as<CJctFlowKnown>(*flowJct);
    flow.FlowType = 0;
    // Percent values replace the units in the column heading with "Percent of Steady Value".
    flow.PctDependentValues = 1;
    flow.TransientSpecialCondition = 1;
    flow.AddTransientData(0, 0.0f, 100.0f);
    flow.AddTransientData(0, 5.0f, 50.0f);
    EXPECT_EQ(flow.GetTransientTextData(),
              "J9 Transient Data:" + n + "Transient Special Condition set - transient data will be ignored" + n +
                  "Dependent values are a percent of steady-state values" + n + "Time Data" + n +
                  "Time\tVol. Flow Rate (Percent of Steady Value)" + n + "0\t100" + n + "5\t50");
}

// A junction held apart from the model in use (at the same index as one of its junctions) names itself.
TEST_F(BoundaryFlowDisplayTest, AListingNamesTheJunctionThatHoldsTheFlow) {
    // This junction is the decoy: it sits in the list at index 1, the index the held one also
    // carries, so a lookup by index would print J9.
    placed(code(JctTypeCode::AssignedFlow), 9, 1)->Name("");
    const std::unique_ptr<CJctCommon> held = junction(code(JctTypeCode::AssignedFlow), 5, 1);
    held->Name("Held");
    auto& flow = as<CJctFlowKnown>(*held);
    flow.FlowUnits = "lbm/sec";
    flow.AddTransientData(0, 0.0f, 1.0f);
    flow.AddTransientData(0, 5.0f, 2.0f);
    // The expected heading is 25 characters long; the rest of the listing isn't compared here.
    EXPECT_EQ(flow.GetTransientTextData().substr(0, 25), "J5 (Held) Transient Data:");
}

}  // namespace
