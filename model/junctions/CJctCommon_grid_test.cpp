#include "model/junctions/CJctCommon.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/CRawDataManager.h"

#include "foundation/ChangeCodes.h"
#include "foundation/FoundationState.h"
#include "model/junctions/BoundaryTestSupport.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace {

// The helpers look rows up by id or flatten them to labels, so a test can check a value without
// depending on its position and check the order separately.
class JctEditGridRowsTest : public BoundaryTest {
protected:
    // Headings are passed over because they have no id of their own. The pointer goes into the
    // vector handed in, so that vector must outlive its use; a null result means that the row is
    // not listed.
    static const JctEditGridRow* find(const std::vector<JctEditGridRow>& rows, int16_t id) {
        auto it = std::find_if(rows.begin(), rows.end(), [id](const JctEditGridRow& r) { return !r.Group && r.Id == id; });
        return it == rows.end() ? nullptr : &*it;
    }
    // Headings appear in square brackets, which tells the heading "[Notes]" from the row "Notes"
    // below it.
    static std::vector<std::string> names(const std::vector<JctEditGridRow>& rows) {
        std::vector<std::string> result;
        for (const JctEditGridRow& row : rows) result.push_back(row.Group ? "[" + row.Name + "]" : row.Name);
        return result;
    }
    // Stores the text and not the number, since the copy translates the text back into an action
    // code.
    static void choose(size_t code, int16_t action) { JunctionsProgramState().JctGlobalEditActions[code] = CommonStrings::GetGlobalEditActionText(action); }
    // The raw data sets of the junctions' model, handed to the code under test: none made.
    std::unique_ptr<CRawDataManager> rawData;
};

// Knows one group, "North" at index 4, with junction number 7 as its one member. A search that
// includes subgroups finds nothing, so the tests also pin the flag the copy passes.
class FakeGroupManager : public JctGroupManager {
public:
    int16_t GetGroupNameIndex(const std::string& name) const override { return name == "North" ? 4 : 0; }
    int16_t GetObjIndexInGroup(int16_t group, int16_t number, bool searchSubgroups) const override {
        return group == 4 && number == 7 && !searchSubgroups ? 1 : 0;
    }
};

// No units are set here, so elevation and pressure must read "Unspecified" whatever numbers they
// hold. The action codes checked are the ones the copy later looks up: 1 for the label, 4 for the
// pressure and 7 for the temperature.
TEST_F(JctEditGridRowsTest, CommonDataRowsOfAJunctionWithoutUnits) {
    auto jct = placed(code(JctTypeCode::Branch));
    jct->ShowNameNum = 3;
    jct->ImageSize(-1);
    const auto rows = jct->EditGridJctCommonRows(*jct, true);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"[Common Data]", "Elevation", "Show on Workspace", "Design Factor",
                                                     "Initial Pressure/HGL", "Initial Temperature", "Junction Size"}));
    EXPECT_EQ(find(rows, 18)->Value, "Default");
    EXPECT_EQ(find(rows, 5)->Value, "Unspecified");
    EXPECT_EQ(find(rows, 4)->Value, "Number, Name");
    EXPECT_EQ(find(rows, 4)->ActionCode, 1);
    EXPECT_EQ(find(rows, 6)->ActionCode, 4);
    EXPECT_EQ(find(rows, 6)->Value, "Unspecified");
    EXPECT_EQ(find(rows, 7)->ActionCode, 7);
}

// A tank is one of the types without initial guesses, so rows 6 and 7 must be missing and the icon
// row present. Size 2 is the fourth entry of the size texts, "50%".
TEST_F(JctEditGridRowsTest, OptionalRowsOfATankLeaveOutInitialGuesses) {
    auto tank = placed(code(JctTypeCode::Tank));
    tank->ShowNameNum = 0;
    tank->ImageSize(2);
    const auto rows = tank->EditGridJctCommonRows(*tank, false);
    EXPECT_EQ(names(rows),
              (std::vector<std::string>{"Show on Workspace", "Design Factor", "Junction Icon", "Junction Size"}));
    EXPECT_EQ(find(rows, 4)->Value, "No Label Text");
    EXPECT_EQ(find(rows, 18)->Value, "50%");
}

TEST_F(JctEditGridRowsTest, GeneralRowsOfAJunction) {
    // A valve has an inlet and an outlet elevation (the types registered here have one).
    auto jct = placed(code(JctTypeCode::Valve), 3);
    jct->Name("Feed");
    jct->Elevation(12);
    jct->ElevationUnits("feet");
    jct->Notes = "x";
    // This one entry stands for all databases, so the row must not read "1 Selected".
    jct->AddCostDB(kAllCostDBs, false);
    jct->ServiceStart = 2;
    jct->ServiceUnits = "years";
    auto rows = jct->EditGridRows();
    ASSERT_TRUE(rows.front().Group);
    EXPECT_EQ(rows.front().Name, "General Data");
    EXPECT_EQ(find(rows, 1)->Value, COMPDATA::GetJunctionTypeName(jct->JctType));
    EXPECT_EQ(find(rows, 2)->Value, "Feed");
    // The junction has no custom name, which leaves the database source row out.
    EXPECT_EQ(find(rows, 3), nullptr);
    EXPECT_EQ(find(rows, 5)->Name, "Inlet Elevation");
    EXPECT_EQ(find(rows, 5)->Value, "12 feet");
    EXPECT_EQ(find(rows, 17)->Value, "Set Outlet Elev. Equal To Inlet");
    EXPECT_EQ(find(rows, 19)->Value, "All Connected");
    EXPECT_EQ(find(rows, 19)->ActionCode, 5);
    EXPECT_EQ(find(rows, 20), nullptr);
    EXPECT_EQ(find(rows, 21)->Name, "Material Cost Multiplier");
    EXPECT_EQ(find(rows, 21)->Value, "100%");
    // Maximum cost groups are listed for junction types 9 and 17 only, and the valve is neither.
    EXPECT_EQ(find(rows, 25), nullptr);
    EXPECT_EQ(find(rows, 28)->Value, "2 years");
    // The end was not set and still holds the marker for no time, so no units follow.
    EXPECT_EQ(find(rows, 29)->Value, "None");
    EXPECT_EQ(find(rows, 8)->Value, "New Notes");
    EXPECT_EQ(rows[rows.size() - 2].Name, "Notes");
    EXPECT_TRUE(rows[rows.size() - 2].Group);

    jct->SecondElevationUsed = true;
    jct->ElevationOut(4);
    jct->ClearAllCostDBs(false);
    jct->AddCostDB("Steel", false);
    jct->AddCostDB("Labour", false);
    // The units text "None" counts as undefined. Both elevation rows must vanish even though a
    // separate outlet elevation is in use.
    jct->ElevationUnits("None");
    rows = jct->EditGridRows();
    EXPECT_EQ(find(rows, 5), nullptr);
    EXPECT_EQ(find(rows, 16), nullptr);
    EXPECT_EQ(find(rows, 19)->Value, "2 Selected");
    // With units back, the outlet elevation stored before shows up again, now as row 16 in place
    // of row 17.
    jct->ElevationUnits("feet");
    EXPECT_EQ(find(jct->EditGridRows(), 16)->Value, "4 feet");
}

// Codes 2 and 5 belong to the notes and cost database rows, which every full grid contains.
// Building the grid is enough to bring both choices back to "Replace With"; the rows themselves
// are not needed.
TEST_F(JctEditGridRowsTest, AddingAnActionRowResetsItsChoice) {
    auto jct = placed(code(JctTypeCode::Branch));
    choose(2, 2);
    choose(5, 4);
    (void)jct->EditGridRows();
    EXPECT_EQ(JunctionsProgramState().JctGlobalEditActions[2], "Replace With");
    EXPECT_EQ(JunctionsProgramState().JctGlobalEditActions[5], "Replace With");
}

// Records the calls instead of changing the junction, so the test can see which component went to
// which position.
class RecordingCustomLibrary : public JctCustomLibrary {
public:
    std::vector<std::pair<int16_t, std::vector<int16_t>>> applied;
    void ApplyCustomComponentToJunction(int16_t component, const std::vector<int16_t>& jctIndexes) override {
        applied.emplace_back(component, jctIndexes);
    }
};

// A component ticked in a global edit goes to the edited junction at its own position: junction 7 stands third in
// a list of its own, while the model in use holds another junction 7 first.
TEST_F(JctEditGridRowsTest, ATickedComponentIsAppliedAtTheEditedJunctionsOwnPosition) {
    // Slot 0 holds an empty entry, as components count from 1; the one added below therefore gets
    // index 1.
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
    auto entry = std::make_shared<CCustomJct>();
    entry->JctType = code(JctTypeCode::Branch);
    entry->CustomName = "Plant Gate";
    JunctionsProgramState().CustomJcts.push_back(entry);
    RecordingCustomLibrary library;
    Link<JctCustomLibrary>::Scoped libraryLink(&library);
    // This junction shares the number 7 but stands at position 1. A lookup by number in the model
    // in use would send the component here and report 1 instead of 3.
    placed(code(JctTypeCode::Branch), 7, 1);
    std::shared_ptr<CJctCommon> edited(junction(code(JctTypeCode::Branch), 7, 3).release());
    auto source = junction(code(JctTypeCode::Branch), 2, 2);
    source->CustomName = "Plant Gate";

    edited->CopyDataFromGridRows(rawData.get(), *source, {3}, false);
    EXPECT_EQ(edited->CustomName, "Plant Gate");
    ASSERT_EQ(library.applied.size(), 1u);
    EXPECT_EQ(library.applied[0].first, 1);
    EXPECT_EQ(library.applied[0].second, std::vector<int16_t>{3});
    // The component list is program-wide state, so it goes back to its empty form for the tests
    // that follow.
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
}

TEST_F(JctEditGridRowsTest, ShowOnWorkspaceActions) {
    auto target = placed(code(JctTypeCode::Branch), 1, 1);
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->ShowNameNum = 2;
    struct Case { int16_t action; int16_t before; int16_t after; };
    // The template shows the name, bit 2. Replacing 1 gives 2, adding to 1 gives 3, and removing
    // from 3 leaves 1.
    for (const Case c : {Case{0, 1, 2}, Case{2, 1, 3}, Case{4, 3, 1}}) {
        target->ShowNameNum = c.before;
        choose(1, c.action);
        EXPECT_EQ(target->CopyDataFromGridRows(rawData.get(), *source, {4}, false), 0);
        EXPECT_EQ(target->ShowNameNum, c.after) << "action " << c.action;
    }
}

// Choosing to add must keep 20 bar because those units are defined. Once the units are "None" the
// same edit fills in 50 psia.
TEST_F(JctEditGridRowsTest, InitialPressureAddFillsOnlyMissingGuesses) {
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->InitialPressure = 50;
    source->InitialPressureUnits = "psia";
    auto target = placed(code(JctTypeCode::Branch), 1, 1);
    target->InitialPressure = 20;
    target->InitialPressureUnits = "bar";
    choose(4, 2);
    target->CopyDataFromGridRows(rawData.get(), *source, {6}, false);
    EXPECT_EQ(target->InitialPressure, 20);
    EXPECT_EQ(target->InitialPressureUnits, "bar");
    target->InitialPressureUnits = "None";
    target->CopyDataFromGridRows(rawData.get(), *source, {6}, false);
    EXPECT_EQ(target->InitialPressure, 50);
    EXPECT_EQ(target->InitialPressureUnits, "psia");

    auto tank = placed(code(JctTypeCode::Tank), 3, 3);
    tank->InitialPressure = 99;
    tank->InitialPressureUnits = "kPa";
    // Even with replacing chosen, a tank as template must not hand over its pressure of 99: the
    // target stays at 50.
    choose(4, 0);
    target->CopyDataFromGridRows(rawData.get(), *tank, {6, 7}, true);
    EXPECT_EQ(target->InitialPressure, 50);
}

// Adding to empty notes copies the text alone, without leading breaks. The second copy joins "A"
// and "B" with two encoded breaks.
TEST_F(JctEditGridRowsTest, NotesAddJoinsWithEncodedBreaks) {
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->Notes = "B";
    auto target = placed(code(JctTypeCode::Branch), 1, 1);
    choose(2, 2);
    target->CopyDataFromGridRows(rawData.get(), *source, {8}, false);
    EXPECT_EQ(target->Notes, "B");
    target->Notes = "A";
    target->CopyDataFromGridRows(rawData.get(), *source, {8}, false);
    // The literal is split before B because B is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    EXPECT_EQ(target->Notes, "A\x15\x15" "B");
}

// Only row 22 is ticked, yet multiplier 1 must change from 150 to 1.5, since the unit is shared.
// Multiplier 2 would be 2.0 if it were merely converted, so 0.7 proves that the template's value
// was copied.
TEST_F(JctEditGridRowsTest, CostMultipliersTakeTheTemplateUnitsFirst) {
    auto target = placed(code(JctTypeCode::Branch), 1, 1);
    target->CostMultUnits("Percent");
    target->SetCostMult(1, 150);
    target->SetCostMult(2, 200);
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->CostMultUnits("Decimal");
    ASSERT_EQ(source->CostMultUnits(), "Decimal");
    source->SetCostMult(2, 0.7f);
    target->CopyDataFromGridRows(rawData.get(), *source, {22}, false);
    EXPECT_EQ(target->CostMultUnits(), "Decimal");
    EXPECT_FLOAT_EQ(target->GetCostMult(1), 1.5f);
    EXPECT_FLOAT_EQ(target->GetCostMult(2), 0.7f);
}

// Only the start is ticked. The template's end of 40 must not arrive, while the target's own 365
// days are restated in years.
TEST_F(JctEditGridRowsTest, ServiceStartConvertsTheTargetsEnd) {
    auto target = placed(code(JctTypeCode::Branch), 1, 1);
    target->ServiceUnits = "days";
    target->ServiceEnd = 365;
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->ServiceUnits = "years";
    source->ServiceStart = 2;
    source->ServiceEnd = 40;
    target->CopyDataFromGridRows(rawData.get(), *source, {28}, false);
    EXPECT_EQ(target->ServiceUnits, "years");
    EXPECT_FLOAT_EQ(target->ServiceStart, 2);
    // The tolerance leaves room for a year that is not exactly 365 days: with 365.25 the result is
    // about 0.9993.
    EXPECT_NEAR(target->ServiceEnd, 1.0f, 2e-3f);
}

// Junction 5 is not in the group. Row 25 reports that, row 26 is skipped without a second message,
// and the design factor is still copied although the result is -1.
TEST_F(JctEditGridRowsTest, MaxCostGroupOutsideTheGroupIsRefusedOnce) {
    FakeGroupManager groups;
    Link<JctGroupManager>::Scoped link(&groups);
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->SetMaxCostGroup(1, "North");
    source->SetMaxCostGroup(2, "North");
    source->DesignFactor = 3;
    auto outsider = placed(code(JctTypeCode::Branch), 5, 1);
    EXPECT_EQ(outsider->CopyDataFromGridRows(rawData.get(), *source, {25, 26, 14}, false), -1);
    ASSERT_EQ(outsider->GetNumErrorArray(), 1);
    EXPECT_EQ(outsider->GetErrorArray(1), "Junction 5, error setting Max Cost Group to 'North'. Junction not in specified group.");
    EXPECT_EQ(outsider->GetMaxCostGroup(1), "None");
    EXPECT_EQ(outsider->DesignFactor, 3);
    // The next edit starts with an empty list.
    EXPECT_EQ(outsider->CopyDataFromGridRows(rawData.get(), *source, {26}, false), 0);
    EXPECT_EQ(outsider->GetNumErrorArray(), 0);

    // Number 7 is the member that the fake group knows, so the same row now succeeds.
    auto member = placed(code(JctTypeCode::Branch), 7, 3);
    EXPECT_EQ(member->CopyDataFromGridRows(rawData.get(), *source, {25}, false), 0);
    EXPECT_EQ(member->GetMaxCostGroup(1), "North");
}

// Rows 16 and 17 are for display in this copy: ticking them succeeds and leaves the outlet
// elevation and its flag alone.
TEST_F(JctEditGridRowsTest, OutletElevationRowsChangeNothing) {
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->SecondElevationUsed = true;
    source->ElevationOut(40);
    source->ElevationUnits("feet");
    auto target = placed(code(JctTypeCode::Branch), 1, 1);
    target->ElevationOut(3);
    EXPECT_EQ(target->CopyDataFromGridRows(rawData.get(), *source, {16, 17}, false), 0);
    EXPECT_FALSE(target->SecondElevationUsed);
    EXPECT_EQ(target->ElevationOut(), 3);
}

// Takes both ends of the range, -1 and 5, and the first values outside it, 6 and -2, which must
// give an empty text.
TEST_F(JctEditGridRowsTest, ImageSizeTexts) {
    const std::pair<float, const char*> cases[] = {{-1, "Default"}, {0, "100%"}, {3, "25%"}, {5, "150%"}, {6, ""}, {-2, ""}};
    for (const auto& [size, text] : cases) EXPECT_EQ(JctImageSizeText(size), text) << size;
}

}  // namespace

namespace {

// Covers how the grid is put together: the type's own rows, laid out by the shared pattern, come
// before the cost rows that follow for any type.
TEST_F(JctEditGridRowsTest, TankGridHasOneElevationAndItsOwnRowsBeforeTheCommonOnes) {
    auto tank = placed(code(JctTypeCode::Tank), 2, 1);
    tank->ElevationUnits("feet");
    auto& model = as<CJctTank>(*tank);
    model.SurfacePressure = 20;
    model.SurfacePressureUnits = "psia";
    model.BalanceEnergy = true;
    model.TransientModel = 9;
    const auto rows = tank->EditGridRows();
    const auto labels = names(rows);
    EXPECT_EQ(find(rows, 5)->Name, "Elevation");
    EXPECT_EQ(find(rows, 16), nullptr);
    EXPECT_EQ(find(rows, 17), nullptr);
    EXPECT_EQ(find(rows, 103)->Value, "20 psia");
    EXPECT_EQ(find(rows, 105)->Value, "Unspecified");
    EXPECT_EQ(find(rows, 106)->Value, "ON");
    EXPECT_EQ(find(rows, 107)->Value, "OFF");
    EXPECT_EQ(find(rows, 121), nullptr);
    EXPECT_EQ(find(rows, 128)->Value, "Undefined");
    EXPECT_EQ(find(rows, 6), nullptr);
    // A label that is not found gives the length of the list, so a missing label on the left of a
    // comparison fails the test.
    auto at = [&](const std::string& label) { return std::find(labels.begin(), labels.end(), label) - labels.begin(); };
    EXPECT_LT(at("[Tank Model]"), at("[Optional]"));
    EXPECT_LT(at("[Optional]"), at("Junction Icon"));
    EXPECT_LT(at("Junction Icon"), at("[Optimization]"));
    // The level row must follow its heading directly, with no other row between them.
    EXPECT_EQ(at("Optimization Level"), at("[Optimization]") + 1);
    EXPECT_LT(at("Optimization Level"), at("Cost Database"));
    EXPECT_EQ(find(rows, 112)->Value, "None");
}

}  // namespace
