// The tee or wye's, separator's and dead end's global-edit rows, the tee's Model Data cells and their pop-up lines.
#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"

#include <algorithm>

namespace {

using SimpleTypesDisplayTest = BoundaryTest;

// Group rows are passed over, so an id matches data rows only. The pointer leads into the given
// vector: it may be kept while a named vector lives, but with a temporary it must be used within
// the same statement.
const JctEditGridRow* findRow(const std::vector<JctEditGridRow>& rows, int16_t id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const JctEditGridRow& r) { return !r.Group && r.Id == id; });
    return it == rows.end() ? nullptr : &*it;
}

// Keeps the order of the rows, which the dead end test relies on.
std::vector<std::string> groups(const std::vector<JctEditGridRow>& rows) {
    std::vector<std::string> names;
    for (const JctEditGridRow& row : rows)
        if (row.Group) names.push_back(row.Name);
    return names;
}

// Goes through the tee's lines twice, first with no angle and a free third leg, then with an
// unknown type, an angle and a cost database.
TEST_F(SimpleTypesDisplayTest, TeeRowsAndPopUp) {
    auto jct = placed(code(JctTypeCode::TeeWye), 3, 1);
    jct->ElevationUnits("feet");
    // The negative number checks that the sign is dropped: the pop-up below shows "Pipe B: 6".
    connect(*jct, {4, -6});
    auto& tee = as<CJctTeeWye>(*jct);
    tee.TYType = 3;
    tee.Angle = 0;
    tee.LossType = 0;
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 5)->Name, "Elevation");
    EXPECT_EQ(findRow(rows, 16), nullptr);
    EXPECT_EQ(findRow(rows, 17), nullptr);
    EXPECT_EQ(findRow(rows, 102)->Value, "Symmetrical Wye");
    EXPECT_EQ(findRow(rows, 103), nullptr);
    EXPECT_EQ(findRow(rows, 105)->Value, "Noriel 2.0 (post-loss)");
    EXPECT_EQ(findRow(rows, 106)->Value, "None");
    // With no angle the loss type line is the second line; an empty leg leaves no gap.
    EXPECT_EQ(tee.FillJctTypePopUp(0, *jct),
              (std::vector<std::string>{"Symmetrical Wye", "Loss Type= Noriel 2.0 (post-loss)", "Pipe A: 4", "Pipe B: 6",
                                        "Optimization Level= None"}));
    tee.Angle = 45;
    // A type outside 0..3, so the pop-up starts with a blank line and the grid loses row 102. The
    // calls below use flag 2, which leaves the pipe lines out.
    tee.TYType = 9;
    tee.OptimizeFlag = 2;
    tee.JctCostDBDesc = "Site";
    EXPECT_EQ(tee.FillJctTypePopUp(2, *jct),
              (std::vector<std::string>{"", "Angle= 45 degrees", "Loss Type= Noriel 2.0 (post-loss)",
                                        "Optimization Level= Cost Report Only", "Cost Database= Site"}));
    // The blank type line is counted among the five.
    EXPECT_EQ(tee.NumJctTypePopUpLines, 5);
    EXPECT_EQ(findRow(jct->EditGridRows(), 103)->Value, "45 degrees");
    EXPECT_EQ(findRow(jct->EditGridRows(), 102), nullptr);
}

// Empties the middle leg of a full tee to show that the third pipe keeps its label instead of
// moving up to B.
TEST_F(SimpleTypesDisplayTest, TeePopUpSkipsAnEmptyMiddleLeg) {
    auto jct = placed(code(JctTypeCode::TeeWye), 3, 1);
    connect(*jct, {4, -6, 8});
    jct->RemovePipe(-6);
    const auto lines = as<CJctTeeWye>(*jct).FillJctTypePopUp(0, *jct);
    std::vector<std::string> legs;
    // rfind with position 0 matches only at the start of the line, so this keeps the pipe lines
    // and drops the type, loss and optimization lines.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(legs), [](const std::string& l) { return l.rfind("Pipe ", 0) == 0; });
    // The premise of the test: the removal leaves position 2 empty and does not shift pipe 8 into
    // it. Without that the labels below would prove nothing.
    ASSERT_EQ(jct->PipeNumber(2), 0);
    EXPECT_EQ(legs, (std::vector<std::string>{"Pipe A: 4", "Pipe C: 8"}));
}

// Asks through the junction, not the tee itself, so the passing on of the parameter number is
// tested along with the texts.
TEST_F(SimpleTypesDisplayTest, TeeModelDataCells) {
    auto jct = placed(code(JctTypeCode::TeeWye), 3, 1);
    connect(*jct, {4, -6});
    auto& tee = as<CJctTeeWye>(*jct);
    tee.TYType = 1;
    tee.Angle = 60;
    tee.LossType = 1;
    tee.JctCostDBDesc = "Site";
    // One entry for each parameter the tee knows. Type 1 gives the short column text here, not the
    // longer one of the grid, and the angle comes without "degrees".
    const std::pair<int16_t, const char*> cases[] = {{102, "Round Straight"}, {103, "60"},
                                                     {104, "4, 6, None"},                   {105, "Detailed"},
                                                     {106, "None"},                         {107, "Site"}};
    for (const auto& [param, cell] : cases) {
        // The parameter number is added to the message so that a failure tells which column it
        // was.
        EXPECT_EQ(jct->MDCells(param), (std::vector<std::string>{cell})) << param;
        EXPECT_EQ(jct->MDHeadings(param).size(), 1u) << param;
    }
    EXPECT_EQ(jct->MDHeadings(104), (std::vector<std::string>{"Pipes\r\nA, B, C"}));
    // 108 is the first number past the tee's columns and must give no heading at all.
    EXPECT_TRUE(jct->MDHeadings(108).empty());
}

// Compares a separator as placed, where grid and full pop-up spell out what is unset, with one
// that has a condition and units.
TEST_F(SimpleTypesDisplayTest, SeparatorRowsAndPopUp) {
    auto jct = placed(code(JctTypeCode::Separator), 8, 1);
    auto& separator = as<CJctSeparator>(*jct);
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 104)->Value, "None");
    EXPECT_EQ(findRow(rows, 103)->Value, "None");
    EXPECT_EQ(findRow(rows, 101)->Value, "None");
    EXPECT_EQ(separator.FillJctTypePopUp(0, *jct), (std::vector<std::string>{"Optimization Level= None"}));
    EXPECT_EQ(separator.FillJctTypePopUp(2, *jct),
              (std::vector<std::string>{"Special Condition: None", "Number of Species= 0", "Flowrate Units= None",
                                        "Optimization Level= None"}));
    jct->SpecialCondition(1);
    separator.FlowrateUnits = "lbm/sec";
    EXPECT_EQ(findRow(jct->EditGridRows(), 101)->Value, "No Separation");
    EXPECT_EQ(findRow(jct->EditGridRows(), 103)->Value, "lbm/sec");
    // The condition now shows in the short form because it is 1, while the species line stays away
    // as their number is still zero.
    EXPECT_EQ(separator.FillJctTypePopUp(0, *jct),
              (std::vector<std::string>{"Special Condition: No Separation", "Flowrate Units= lbm/sec",
                                        "Optimization Level= None"}));
}

// Checks the order of the groups to prove that the empty model name leaves no heading behind.
TEST_F(SimpleTypesDisplayTest, DeadEndHasNoModelGroup) {
    auto jct = placed(code(JctTypeCode::DeadEnd), 2, 1);
    const auto rows = jct->EditGridRows();
    const auto names = groups(rows);
    ASSERT_FALSE(names.empty());
    const auto optional = std::find(names.begin(), names.end(), "Optional");
    ASSERT_NE(optional, names.end());
    // Index 1 means a single group stands before "Optional"; a model group between them would push
    // it to 2.
    EXPECT_EQ(optional - names.begin(), 1);
    EXPECT_EQ(*(optional + 1), "Optimization");
    EXPECT_EQ(findRow(rows, 102)->Name, "Optimization Level");
}

}  // namespace
