// Select Special's criteria driven through the window's controls with the workspace at work installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "model/compressors/CJctCompressor.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveTables.h"
#include "model/pipes/CPipeMaterial.h"
#include "platform/ui/TestScript.h"
#include "ui/workspace/SelectSpecialCriteria.h"
#include "document/DocumentRun.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"
#include "workspace/WorkspaceTestSupport.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "design/optimizer/OptimizationState.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/pipes/PipesState.h"

namespace select_special_criteria_test {

using namespace platform::ui;

// Stands in for the results of a run: a test loads values per object position, and the last
// parameter and unit request are kept so the test can check what the window asked for.
class FakeResults : public SelectSpecialResults {
public:
    // Keyed by the object's 1-based position in the model, not by its number: with the fixture's
    // pipes, key 2 is pipe 20.
    std::map<int16_t, double> pipeValues, jctValues;
    std::string unitsAsked;
    int16_t paramAsked = 0;
    void PipeValues(std::vector<double>& values, int16_t paramId, const std::string& units) override {
        fill(values, pipeValues, paramId, units);
    }
    void JunctionValues(std::vector<double>& values, int16_t paramId, const std::string& units) override {
        fill(values, jctValues, paramId, units);
    }

private:
    // Both overrides come through here, so paramAsked and unitsAsked hold the latest request
    // whichever kind of object it was for. The values are handed back as loaded, with no
    // conversion to the units asked.
    void fill(std::vector<double>& values, const std::map<int16_t, double>& from, int16_t paramId,
              const std::string& units) {
        paramAsked = paramId;
        unitsAsked = units;
        // Objects without a loaded value get -1e30, far below the ranges the tests type, so they
        // are not marked. The 20 slots limit the keys to 0 through 19; a larger key would write
        // past the end of the vector.
        values.assign(20, -1e30);
        for (const auto& [index, value] : from) values[static_cast<size_t>(index)] = value;
    }
};

// Fixture holding seven pipes whose states differ enough that each criterion picks its own subset,
// plus one optimizer set of each kind. The expected lists in the tests rest on this set-up, so
// changing a pipe here changes the outcome of several tests.
class Criteria : public workspaceworktest::AtWorkTest {
protected:
    // The two makers supply the specific junction objects for types 17 and 9, which the junction
    // tests add by those codes and then cast to reach their constraint names.
    Criteria()
        : compressorMaker_(17, &MakeJctCompressor), controlValveMaker_(9, &MakeJctControlValve) {
        // The forms' unit lists fill from the families of the model they are handed: the open one.
        Units::BuildUnitFamilies(OpenModel().ModelUnits());
        // Pipes by number: 10 selected on the workspace, 20 closed with a special condition and the link basis,
        // 30 linked to 20, 40 a dependent design case of 20, 50 a dependent design case of 30, 60 continuous
        // sizing, 70 cost report only.
        for (int16_t n : {10, 20, 30, 40, 50, 60, 70}) addPipe(n, {{0, 0}, {100, 0}});
        // pipe() takes the 1-based position in order of adding, so pipe(1) is number 10 and
        // pipe(7) is number 70.
        pipe(1).Selected = true;
        // Stored in feet while the test types its range in inches: 0.5 ft is 6 in, inside 5 to 7.
        // The criterion must convert, since the raw 0.5 would fall outside.
        pipe(1).ID(0.5f);
        pipe(1).IDUnits("feet");
        pipe(1).Material = "Steel";
        pipe(2).ModelStatus = 1;
        pipe(2).SpecialCondition(1);
        pipe(2).ID(12);
        pipe(2).IDUnits("inches");
        pipe(2).LengthUnits("meters");
        // 500 m is about 1640 ft, inside the 1600 to 1700 ft range that the length case types; the
        // raw 500 would miss it.
        pipe(2).AddLengthSegment(500, 0);
        pipe(1).LengthUnits("feet");
        pipe(1).AddLengthSegment(100, 0);
        // -1 marks the basis of a link group. A positive LinkData is the number of the pipe linked
        // to, and 0 means no link.
        pipe(2).LinkData = -1;
        pipe(2).OptimizeFlag = 3;
        pipe(2).ConstraintNames = {"Velocity"};
        pipe(2).PipeSizeRangeName = "Steel Sizes";
        // A pipe number, not a position: 20 refers to pipe(2).
        pipe(3).LinkData = 20;
        pipe(3).OptimizeFlag = 5;
        pipe(4).LinkData = 20;
        // Flag 1 on a linked pipe is what makes it a dependent design case. Pipe 40 therefore
        // counts under Dependent Design Link and not under Linked to Another Pipe, although its
        // LinkData equals that of pipe 30.
        pipe(4).OptimizeFlag = 1;
        // Links to pipe 30, which itself links to 20, so pipe 50 reaches the basis in two steps.
        // The full group of 20 must follow that chain to include it.
        pipe(5).LinkData = 30;
        pipe(5).OptimizeFlag = 1;
        pipe(6).OptimizeFlag = 4;
        pipe(7).OptimizeFlag = 2;
        Optimization::OptimizationOf(OpenModel()).PipeSizeRanges.push_back(Optimization::PipeSizeRangeSet{});
        // Pipes refer to a range set by name, so this text must equal pipe 20's PipeSizeRangeName
        // exactly; the constraint set "Velocity" is tied to its ConstraintNames entry in the same
        // way.
        Optimization::OptimizationOf(OpenModel()).PipeSizeRanges.back().RangeName = "Steel Sizes";
        Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Velocity");
        // The compressor, control valve and junction sets have no member yet; the junction test
        // attaches their names to the junctions it adds.
        Optimization::OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet("Power");
        Optimization::OptimizationOf(OpenModel()).ControlValveConstraintMgr.CreateConstraintSet("Drop");
        Optimization::OptimizationOf(OpenModel()).JctConstraintMgr.CreateConstraintSet("Loss");
    }
    // Undoes what the tests leave in the optimizer sets, the output control and the parameter
    // catalogue. The body runs before the members are destroyed, so savedParams_ can still be read
    // here.
    ~Criteria() override {
        Optimization::ClearOptimizationSets(OpenModel());
        model.Files().OutputControl = OutputControlRecord{};
        for (const auto& [id, param] : savedParams_) *model.Files().PipeOutputParams.param(id) = param;
    }

    // The model's output exists and its one pipe table column is the parameter, a number under the name, in units
    // of the family; the parameter comes back at the test's end.
    COutputParam& offerPipeOutput(int16_t id, const char* name, int family) {
        // Without existing output the window does not offer the output property types at all, so
        // this has to be set before the window is opened.
        model.Files().OutputControl.OutputExists = -1;
        model.Files().OutputControl.PipeTableParams.assign({id});
        COutputParam& param = *model.Files().PipeOutputParams.param(id);
        // The copy is taken before the fields below are overwritten, as the destructor writes it
        // back. Offer an id once per test, or the second copy would already hold the changed
        // values.
        savedParams_.emplace_back(id, param);
        param.OutputCtrlName = name;
        param.TextOnlyOutput = 0;
        // UsesUnits and UnitType together decide which units the window lists for the parameter; a
        // test can then choose one of that family, such as "meters" for length.
        param.UsesUnits = -1;
        param.UnitType = static_cast<int16_t>(family);
        // Returned by reference so that a test can set further fields, such as the description, on
        // the catalogue's own entry.
        return param;
    }

    // The window on the model in use, comparing the fake results.
    void openWindow(int16_t allowOnly = 0) { openWindowOn(OpenModel(), results, allowOnly); }
    // The restriction is applied after Load and before Show. Calling this again replaces the
    // earlier window, but the new one is constructed before the old one is destroyed.
    void openWindowOn(const Model& shown, SelectSpecialResults& compared, int16_t allowOnly = 0) {
        form_ = std::make_unique<SelectSpecialForm>(shown, compared);
        form_->Load();
        form_->AllowOnlyObjType(allowOnly);
        form_->Show();
    }
    SelectSpecialForm& w() { return *form_; }

    // The type has to come first because choosing it refills the property list. With no property
    // given, the entry that the type selects by itself stays chosen.
    void chooseType(const std::string& type, const std::string& property = {}) {
        w().CMB_SelectionType.user().choose(type);
        if (!property.empty()) w().CMB_SubSelectionType.user().choose(property);
    }
    // Leaving units empty keeps the unit list untouched, as for number ranges, which have no unit.
    void range(const std::string& from, const std::string& to, const std::string& units = {}) {
        w().TXT_From.user().type(from);
        w().TXT_To.user().type(to);
        if (!units.empty()) w().CMB_Units.user().choose(units);
    }
    // The numbers of the marked entries of a list.
    std::vector<int16_t> marked(bool pipes) {
        ListBox& list = pipes ? w().LST_ShowPipes : w().LST_ShowJcts;
        std::vector<int16_t> numbers;
        for (int i = 0; i < list.listCount(); ++i) {
            if (!list.selected(i)) continue;
            // The item data is the object's position, turned here into its number. pipe() and
            // jct() read the open model, so this helper does not suit a window opened on another
            // model.
            const auto index = static_cast<int16_t>(list.itemData(i));
            numbers.push_back(pipes ? pipe(index).Number() : jct(index).Number());
        }
        // Sorted so that the expected lists can be written in ascending order whatever the order
        // of the window's list.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    // Clears the pipe list before applying the criterion. Applying leaves entries that do not
    // match as they were, so without the clearing, marks from an earlier case would show up in the
    // result.
    std::vector<int16_t> selectPipes() {
        w().BTN_SelectPipes[1].user().click();  // None
        w().BTN_Select[2].user().click();
        return marked(true);
    }
    std::vector<int16_t> selectJcts() {
        w().BTN_SelectJcts[1].user().click();
        // Index 1 is the junction list and 2 the pipe list, for the Select and Deselect buttons
        // alike.
        w().BTN_Select[1].user().click();
        return marked(false);
    }

    FakeResults results;
    TestScript script;

private:
    JctTypeFactory::Scoped compressorMaker_, controlValveMaker_;
    std::unique_ptr<SelectSpecialForm> form_;
    std::vector<std::pair<int16_t, COutputParam>> savedParams_;
};

// One row of the pipe table. An empty string means the control is not used; when from is filled,
// choice is the unit of the range, otherwise it is the entry to pick from the choice list.
struct PipeCase {
    const char* type;
    const char* property;
    const char* from;
    const char* to;
    const char* choice;  // units or the choice list's entry
    std::vector<int16_t> expected;
};

TEST_F(Criteria, EveryPipeCriterionMarksItsPipes) {
    // The two link group rows differ by pipe 50 alone: 40 depends directly on the basis 20 and
    // stays in the group without dependent design cases, while 50 depends on 30 and drops out. The
    // "(Unspecified)" row expects every pipe but 10, the one that was given a material.
    const std::vector<PipeCase> cases = {
        {"Selected On Workspace", "", "", "", "", {10}},
        {"Closed In Model", "", "", "", "", {20}},
        {"Special Conditions Set", "", "", "", "", {20}},
        {"Number Range", "", "20", "40", "", {20, 30, 40}},
        // 0.5 ft is 6 inches; 12 inches is outside.
        {"Pipe Input Properties", "Pipe Inner Diameter", "5", "7", "inches", {10}},
        // 500 m is 1640 ft.
        {"Pipe Input Properties", "Pipe Length", "1600", "1700", "feet", {20}},
        {"Pipe Input Properties", "Pipe Material", "", "", "(Unspecified)", {20, 30, 40, 50, 60, 70}},
        {"Pipe Input Properties", "Pipe Linking", "", "", "No Linking", {10, 60, 70}},
        {"Pipe Input Properties", "Pipe Linking", "", "", "Link Basis", {20}},
        {"Pipe Input Properties", "Pipe Linking", "", "", "Linked to Another Pipe", {30}},
        {"Pipe Input Properties", "Pipe Linking", "", "", "Dependent Design Link", {40, 50}},
        {"Optimization Parameters", "Optimize Level", "", "", "No Optimization", {10}},
        {"Optimization Parameters", "Optimize Level", "", "", "Cost Report Only", {70}},
        // Levels 3, 4 and 5 put the pipe's cost into the objective; a dependent design case (1) does not.
        {"Optimization Parameters", "Optimize Level", "", "", "Cost In Objective", {20, 30, 60}},
        {"Optimization Parameters", "Pipe Link Groups", "", "", "20 (Pipe)", {20, 30, 40, 50}},
        {"Optimization Parameters", "Pipe Link Groups (no Dependent Design Case)", "", "", "20 (Pipe)", {20, 30, 40}},
        {"Optimization Parameters", "Pipe Constraint Sets", "", "", "Velocity", {20}},
        {"Optimization Parameters", "Pipe Range Sets", "", "", "Steel Sizes", {20}},
    };
    // One window serves all rows, so the table also checks that the controls are rearranged
    // properly when moving from one criterion to the next.
    openWindow();
    for (const PipeCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.property + " / " + c.choice);
        chooseType(c.type, c.property);
        EXPECT_TRUE(w().BTN_Select[2].enabled());
        if (*c.from) range(c.from, c.to, c.choice);
        // Units and choices share the same list control, so a row without a range picks its entry
        // here, and a row with neither leaves the list alone.
        if (!*c.from && *c.choice) w().CMB_Units.user().choose(c.choice);
        EXPECT_EQ(selectPipes(), c.expected);
    }
}

TEST_F(Criteria, MaterialListsCylindricalMaterialsAndComparesTheNameExactly) {
    // The material table is not among the things the fixture restores, so the test saves and
    // restores it itself.
    const std::vector<CPipeMaterial> savedMaterials = PipesState().PipeMaterials;
    const int16_t savedCount = PipesState().NumPipeMaterials;
    // Position 0 is a filler entry; the materials start at 1, and the count set below leaves the
    // filler out.
    PipesState().PipeMaterials.assign(1, CPipeMaterial{});
    // Geometry 0 is offered and geometry 4 is not, so "Duct Sheet" must be missing from the list
    // while "Copper" after it still appears.
    for (auto [name, geometry] : {std::pair{"Steel", 0}, {"Duct Sheet", 4}, {"Copper", 0}}) {
        PipesState().PipeMaterials.emplace_back();
        PipesState().PipeMaterials.back().Name(name);
        PipesState().PipeMaterials.back().Geometry = static_cast<int16_t>(geometry);
    }
    PipesState().NumPipeMaterials = 3;
    pipe(3).Material = "Copper";
    // Differs from pipe 30's material in case alone, so a comparison ignoring case would mark pipe
    // 40 too.
    pipe(4).Material = "copper";
    openWindow();
    chooseType("Pipe Input Properties", "Pipe Material");
    EXPECT_EQ(w().LBL_Range.caption(), "Material:");
    std::vector<std::string> offered;
    for (const ListEntry& e : w().CMB_Units.entries()) offered.push_back(e.text);
    EXPECT_EQ(offered, (std::vector<std::string>{"(Unspecified)", "Steel", "Copper"}));
    w().CMB_Units.user().choose("Copper");
    EXPECT_EQ(selectPipes(), (std::vector<int16_t>{30}));
    // Reached even when a check above fails, because EXPECT does not leave the test. An ASSERT
    // before this point would skip the restoring and leave the changed table to later tests.
    PipesState().PipeMaterials = savedMaterials;
    PipesState().NumPipeMaterials = savedCount;
}

TEST_F(Criteria, ClosedJunctionRuleFollowsTheType) {
    struct J {
        int16_t type, condition, status;
        bool closed;
    };
    // For types 10, 21 and 1, a special condition of 2 keeps the junction open whatever its
    // status. With condition 0 the status decides, and differently by type: 0 closes type 21 but
    // not type 1, 1 closes type 1 but not type 21, and 3 closes type 10. Condition 1 closes type
    // 10 even at status 0.
    const std::vector<J> jcts = {
        {11, 0, 1, false},  // a dead end is never closed
        {10, 0, 0, false}, {10, 1, 0, true}, {10, 2, 3, false}, {10, 0, 3, true},
        {21, 0, 0, true},   {21, 0, 1, false}, {21, 2, 0, false},
        {1, 0, 0, false},   {1, 0, 6, false},  {1, 0, 1, true},  {1, 2, 1, false},
    };
    std::vector<int16_t> expected;
    for (size_t i = 0; i < jcts.size(); ++i) {
        // Numbering by row keeps the expected list ascending, as marked() returns it: the closed
        // rows 2, 4, 5 and 10 give 102, 104, 105 and 110. A failure names the row directly.
        const auto number = static_cast<int16_t>(100 + i);
        const int16_t j = addJct(number, 0, 0, jcts[i].type);
        jct(j).SpecialCondition(jcts[i].condition);
        jct(j).ModelStatus = jcts[i].status;
        if (jcts[i].closed) expected.push_back(number);
    }
    openWindow();
    chooseType("Closed In Model");
    EXPECT_EQ(selectJcts(), expected);
}

TEST_F(Criteria, JunctionCriteriaMarkTheirJunctions) {
    const int16_t compressor = addJct(1, 0, 0, 17);
    const int16_t valve = addJct(2, 0, 0, 9);
    const int16_t other = addJct(3, 0, 0, code(JctTypeCode::Valve));
    const int16_t branch = addJct(4, 0, 0, code(JctTypeCode::Branch));
    jct(branch).Selected = true;
    jct(valve).SpecialCondition(1);
    // A cast to a reference throws if the junction's specific object is of another kind, so a
    // wrong maker fails the test here and not later with an empty selection.
    dynamic_cast<ValveConstraintNames&>(*jct(compressor).SpecificJunctionType()).AddConstraint("Power");
    dynamic_cast<ValveConstraintNames&>(*jct(valve).SpecificJunctionType()).AddConstraint("Drop");
    auto* generalNames = dynamic_cast<JctConstraintNames*>(jct(other).SpecificJunctionType());
    ASSERT_NE(generalNames, nullptr);
    generalNames->AddConstraintName("Loss");
    // 3 puts the cost into the objective and 2 is cost report only, as for pipes. The other two
    // junctions keep their default flag and are expected under No Optimization.
    jct(compressor).SpecificJunctionType()->OptimizeFlag = 3;
    jct(valve).SpecificJunctionType()->OptimizeFlag = 2;
    openWindow();
    struct Case {
        const char* type;
        const char* property;
        const char* choice;
        std::vector<int16_t> expected;
    };
    // Each constraint set row expects one junction, so a criterion reading the names of the wrong
    // junction kind would fail.
    const std::vector<Case> cases = {
        {"Selected On Workspace", "", "", {4}},
        {"Special Conditions Set", "", "", {2}},
        {"Junction Type", "All Junctions", "", {1, 2, 3, 4}},
        {"Junction Type", "Control Valve", "", {2}},
        {"Optimization Parameters", "Optimize Level", "No Optimization", {3, 4}},
        {"Optimization Parameters", "Optimize Level", "Cost Report Only", {2}},
        {"Optimization Parameters", "Optimize Level", "Cost In Objective", {1}},
        {"Optimization Parameters", "Compressor Constraint Sets", "Power", {1}},
        {"Optimization Parameters", "Control Valve Constraint Sets", "Drop", {2}},
        {"Optimization Parameters", "General Junction Constraint Sets", "Loss", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.property + " / " + c.choice);
        chooseType(c.type, c.property);
        if (*c.choice) w().CMB_Units.user().choose(c.choice);
        // Checked after the choice is made, since the buttons depend on the criterion as arranged,
        // and before the click that relies on them.
        EXPECT_TRUE(w().BTN_Select[1].enabled());
        EXPECT_EQ(selectJcts(), c.expected);
    }
    // A number range counts numbers, not list positions, and includes both bounds.
    chooseType("Number Range");
    range("2", "3");
    EXPECT_EQ(selectJcts(), (std::vector<int16_t>{2, 3}));
    // Pipe-only criteria leave the junction buttons disabled.
    chooseType("Optimization Parameters", "Pipe Range Sets");
    EXPECT_FALSE(w().BTN_Select[1].enabled());
    EXPECT_TRUE(w().BTN_Select[2].enabled());
    // The reverse case: a junction set must disable the pipe button, which the range sets above
    // had just enabled.
    chooseType("Optimization Parameters", "Compressor Constraint Sets");
    EXPECT_FALSE(w().BTN_Select[2].enabled());
}

// The window judges the objects of the model it was opened on. A model beside the one in use has its own junction
// at the first position, selected and numbered 8, where the model in use's is neither; its pipe at the first
// position is not selected where the model in use's is, and its second pipe is selected and numbered 90, which
// no pipe in use is.
TEST_F(Criteria, AWindowOnAModelBesideTheOneInUseJudgesThatModelsJunctionsAndPipes) {
    addJct(1, 0, 0, code(JctTypeCode::Branch));
    // The comparison means something only if the two models disagree at position 1; were pipe(1)
    // not selected, reading the wrong model could go unnoticed.
    ASSERT_TRUE(pipe(1).Selected);
    workspacetest::SecondModel second;
    const int16_t beside = workspacetest::appendJct(second.junctions, 8, 0, 0, code(JctTypeCode::Branch));
    second.held.JunctionAt(beside)->Selected = true;
    // Takes the first position, unselected, so that pipe 90 lands at the second, where the open
    // model has pipe 20, which is not selected.
    workspacetest::appendPipe(second.pipes, 80, {{0, 0}, {100, 0}});
    const int16_t chosen = workspacetest::appendPipe(second.pipes, 90, {{0, 0}, {100, 0}});
    second.held.PipeAt(chosen)->Selected = true;
    openWindowOn(second.held, results);
    // Lets the junction and pipe passes share one loop. marked is the position expected in the
    // item data, and entries is the length of the whole list, here 1 junction and 2 pipes.
    struct Kind {
        const char* name;
        int16_t listIndex;  // the Select button's index: 1 junctions, 2 pipes
        const char* number;
        int16_t marked;
        int entries;
    };
    const Kind kinds[] = {{"junctions", 1, "8", beside, 1}, {"pipes", 2, "90", chosen, 2}};
    for (const Kind& kind : kinds)
        for (const char* criterion : {"Selected On Workspace", "Number Range"}) {
            SCOPED_TRACE(std::string(kind.name) + ", " + criterion);
            chooseType(criterion);
            // Equal bounds pick a single number, which also shows that both ends are inclusive.
            if (std::string(criterion) == "Number Range") range(kind.number, kind.number);
            (kind.listIndex == 2 ? w().BTN_SelectPipes : w().BTN_SelectJcts)[1].user().click();
            w().BTN_Select[kind.listIndex].user().click();
            const ListBox& list = kind.listIndex == 2 ? w().LST_ShowPipes : w().LST_ShowJcts;
            ASSERT_EQ(list.listCount(), kind.entries);
            // Counts how often the expected object is listed. Without it, a list that lacks the
            // object would pass, as every entry would correctly be unmarked.
            int listed = 0;
            for (int i = 0; i < kind.entries; ++i) {
                listed += list.itemData(i) == kind.marked ? 1 : 0;
                EXPECT_EQ(list.selected(i), list.itemData(i) == kind.marked) << i;
            }
            EXPECT_EQ(listed, 1);
        }
}

TEST_F(Criteria, OutputRangesUseTheResultsInTheChosenUnit) {
    const int16_t pressure = 5;
    offerPipeOutput(pressure, "Pressure Test Value", Units::LengthUnits).Description = "the pressure at the inlet";
    // Positions 1 to 4 are pipes 10 to 40. The range 10 to 15 includes its bounds, so it takes 20
    // and 30 and leaves out 10 (value 5) and 40 (value 20).
    results.pipeValues = {{1, 5.0}, {2, 10.0}, {3, 15.0}, {4, 20.0}};
    openWindow();
    chooseType("Pipe Output Properties", "Pressure Test Value");
    EXPECT_EQ(w().LBL_Comment.caption(),
              "Chooses pipes within the range sepecified in the From and To text boxes for the pressure at the inlet");
    range("10", "15", "meters");
    EXPECT_EQ(selectPipes(), (std::vector<int16_t>{20, 30}));
    EXPECT_EQ(results.paramAsked, pressure);
    // The fake does not convert, so the chosen unit is checked by what the window passed on: the
    // results have to deliver values already in that unit.
    EXPECT_EQ(results.unitsAsked, "meters");
}

// The window compares the results of the run it is handed, however the run the program shows would choose. Pipes
// 10 to 70 carry 10 lbm/s in both runs but for two: 2 lbm/s (7,200 lbm/hr) in pipes 30 and 40 of the run handed,
// in pipes 10 and 20 of the document's.
TEST_F(Criteria, OutputCriteriaCompareTheRunTheWindowIsHanded) {
    offerPipeOutput(4, "Mass Flow Test Value", Units::MassFlowRateUnits);
    // Fills a run's solved pipes. Size 8 gives positions 1 to 7 for the seven pipes, with slot 0
    // unused; low-flow positions 3 and 4 are pipes 30 and 40.
    const auto flows = [](SOLVMOD::RunState& run, std::initializer_list<int16_t> lowFlowPipes) {
        auto& solved = run.flow().Pipes;
        solved.resize(8);
        // 10 lbm/s is 36,000 lbm/hr, well above the range typed below, while 2 lbm/s times 3,600
        // is 7,200, inside 7,000 to 7,500.
        for (size_t i = 1; i < solved.size(); ++i) solved[i].OutputFlowPipe = 10.0;
        for (int16_t i : lowFlowPipes) solved[static_cast<size_t>(i)].OutputFlowPipe = 2.0;
    };
    SOLVMOD::OpenModelRun handed, documents;
    flows(handed, {3, 4});
    flows(documents, {1, 2});
    // Makes the other run the one the program shows. A window that asked for the document's run
    // instead of using the results it was handed would mark pipes 10 and 20.
    const ShowDocumentRun shown{documents};
    SelectSpecial::RunResults handedResults(handed.solveParts());
    openWindowOn(OpenModel(), handedResults);
    chooseType("Pipe Output Properties", "Mass Flow Test Value");
    range("7000", "7500", "lbm/hr");
    EXPECT_EQ(selectPipes(), (std::vector<int16_t>{30, 40}));
    // A window whose opener has no run finds no output values.
    NoSelectSpecialResults noRun;
    openWindowOn(OpenModel(), noRun);
    chooseType("Pipe Output Properties", "Mass Flow Test Value");
    // Wide enough to take in every flow of both runs, so an empty selection shows that missing
    // values do not pass as zero or fall back to the document's run.
    range("0", "1e9", "lbm/hr");
    EXPECT_EQ(selectPipes(), (std::vector<int16_t>{}));
}

TEST_F(Criteria, AModelThatChoseNoOutputColumnsIsOfferedTheDefaultColumnsAsProperties) {
    // The default columns are read from the catalogue, so it has to be filled before the window is
    // opened.
    OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    model.Files().OutputControl.OutputExists = -1;
    model.Files().OutputControl.PipeTableParams.assign(std::vector<int16_t>{});
    model.Files().OutputControl.JctTableParams.assign(std::vector<int16_t>{});
    openWindow();
    for (const bool pipes : {true, false}) {
        SCOPED_TRACE(pipes ? "pipes" : "junctions");
        chooseType(pipes ? "Pipe Output Properties" : "Junction Output Properties");
        const OutputParamCatalogue& catalogue = pipes ? model.Files().PipeOutputParams : model.Files().JctOutputParams;
        // An ASSERT, because the loop below would pass without checking anything on an empty list.
        ASSERT_GT(w().CMB_SubSelectionType.listCount(), 0) << "the property list is empty";
        int16_t lastPosition = 0;
        for (const ListEntry& e : w().CMB_SubSelectionType.entries()) {
            // For output properties the item data is the parameter's id, the key into the
            // catalogue.
            const COutputParam* param = catalogue.param(static_cast<int16_t>(e.itemData));
            ASSERT_NE(param, nullptr) << e.text;
            EXPECT_EQ(param->OutputCtrlName, e.text);
            EXPECT_EQ(param->TextOnlyOutput, 0) << e.text << " has no number to compare";
            // AppDefault gives the column's place among the defaults, and 0 means it is not one.
            // The entries must not go backwards in it; the check after this one rejects the zeros.
            EXPECT_GE(param->AppDefault, lastPosition) << e.text << " out of the default column order";
            EXPECT_GT(param->AppDefault, 0) << e.text << " is not a default column";
            lastPosition = param->AppDefault;
        }
    }
}

TEST_F(Criteria, OfferedTypesAndEmptyLinkGroups) {
    openWindow();
    std::vector<std::string> types;
    for (const ListEntry& e : w().CMB_SelectionType.entries()) types.push_back(e.text);
    // The fixture's model has no output, bookmarks or groups, and a type with nothing to choose
    // from is left out of the list.
    EXPECT_EQ(std::count(types.begin(), types.end(), "Pipe Output Properties"), 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), "Set As Bookmarks"), 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), "Groups"), 0);
    // Without a link basis pipe the list says so and nothing can be applied.
    pipe(2).LinkData = 0;
    // The basis was removed after the window was opened, so the list of groups must be built when
    // the type and property are chosen. Pipes 30 and 40 still point to 20, but a group needs its
    // basis pipe.
    chooseType("Optimization Parameters", "Pipe Link Groups");
    // Must hold before the first entry is read, hence ASSERT.
    ASSERT_EQ(w().CMB_Units.listCount(), 1);
    EXPECT_EQ(w().CMB_Units.list(0), "None Defined");
    for (int i : {1, 2}) {
        EXPECT_FALSE(w().BTN_Select[i].enabled());
        EXPECT_FALSE(w().BTN_Deselect[i].enabled());
    }
}

TEST_F(Criteria, BookmarksAndGroups) {
    const int16_t j = addJct(7, 0, 0, code(JctTypeCode::Branch));
    // Bookmarks and groups refer to objects by number, not position. The second argument is the
    // kind, 2 for a pipe and 1 for a junction, as with the button indexes.
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(30, 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(jct(j).Number(), 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("East");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("West");
    // Groups count from 1, so this is "West"; "East" stays empty for the last check.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddPipe(60);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddJct(7);
    openWindow();
    chooseType("Set As Bookmarks");
    EXPECT_EQ(selectPipes(), (std::vector<int16_t>{30}));
    EXPECT_EQ(selectJcts(), (std::vector<int16_t>{7}));
    chooseType("Groups", "West");
    EXPECT_EQ(selectPipes(), (std::vector<int16_t>{60}));
    EXPECT_EQ(selectJcts(), (std::vector<int16_t>{7}));
    chooseType("Groups", "East");
    // An empty group can still be chosen and marks nothing.
    EXPECT_EQ(selectPipes(), (std::vector<int16_t>{}));
}

TEST_F(Criteria, DeselectAfterSelectRestoresTheList) {
    openWindow();
    // Outside the range typed next, so neither Select nor Deselect may touch it.
    w().LST_ShowPipes.user().choose(0);  // pipe 10 marked by hand
    chooseType("Number Range");
    range("30", "50");
    // Clicked directly and not through selectPipes(), which would clear the mark made by hand.
    w().BTN_Select[2].user().click();
    EXPECT_EQ(marked(true), (std::vector<int16_t>{10, 30, 40, 50}));
    // rfind from position 0 tests for a prefix, so text after the count is allowed. The four are
    // pipe 10 and the three in the range.
    EXPECT_EQ(w().LBL_PipeCount.caption().rfind("Selected: 4 of 7", 0), 0u);
    w().BTN_Deselect[2].user().click();
    EXPECT_EQ(marked(true), (std::vector<int16_t>{10}));
    // Applying a criterion must leave no current row, even though choosing pipe 10 by hand had
    // made one.
    EXPECT_EQ(w().LST_ShowPipes.listIndex(), -1);
}

TEST_F(Criteria, JunctionRestrictionKeepsThePipeButtonsDisabled) {
    // 1 restricts the window to junctions, where the default 0 allows both kinds.
    openWindow(1);
    // Without the restriction each of these types enables the pipe button, so a disabled one here
    // is due to the restriction. It must hold again after every change of type, as each rearranges
    // the controls.
    for (const char* type : {"Selected On Workspace", "Number Range", "Pipe Input Properties"}) {
        chooseType(type);
        EXPECT_FALSE(w().BTN_Select[2].enabled()) << type;
        EXPECT_FALSE(w().BTN_Deselect[2].enabled()) << type;
    }
}

}  // namespace select_special_criteria_test
