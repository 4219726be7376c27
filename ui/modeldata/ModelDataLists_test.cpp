/*
 * Checks the text lines that the three list fillers produce, entry by entry, on a small model with
 * two junctions and two pipes. The fixture builds that model in shared state and takes it down
 * again, so tests don't see each other's data. Object numbers differ from slot numbers throughout,
 * which exposes code that confuses the two. Goal seek tests put a fake manager behind Link;
 * without one, the listing falls back to zero counts.
 */
#include "ui/modeldata/ModelDataLists.h"

#include <gtest/gtest.h>

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/BoundaryTestSupport.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "ui/modeldata/GoalSeekManager.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeInputTable.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "files/CScenario.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

// Copies the entries out, so a whole list can be compared in one step and a copy survives the next
// fill. List entries count from 0, unlike tabs and model objects.
std::vector<std::string> entries(const platform::ui::ListBox& list) {
    std::vector<std::string> all;
    for (int i = 0; i < list.listCount(); ++i) all.push_back(list.list(i));
    return all;
}

// The model holds junction 5 in slot 1, junction 2 in slot 2, pipe 12 in slot 1 and pipe 3 in slot
// 2. The Model member is const, yet its accessors give access to state that can be changed, and
// the tests edit the model through it.
class ModelDataListsTest : public testsupport::OnTheDocumentsModel<BoundaryTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The order matters: the scenario manager must exist before its current path is set, and the
    // sorted lists are built last, once all pipes and junctions have their numbers.
    ModelDataListsTest() {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
        // The arguments after the type are the junction number and then its slot: number 5 goes
        // into slot 1.
        auto main = placed(code(JctTypeCode::Branch), 5, 1);
        main->Name("Main");
        placed(code(JctTypeCode::Tank), 2, 2);
        model.JunctionList().NumJcts = 2;
        // Fills slot 0 with a pipe that stands for nothing, so that the first real pipe lands in
        // slot 1.
        model.PipeList().Pipes.assign(1, CPipe{});
        for (const int16_t number : {12, 3}) {
            model.PipeList().Pipes.emplace_back();
            // The index is taken after the pipe is appended, so size minus one is its own slot: 1
            // for pipe 12 and 2 for pipe 3.
            model.PipeList().Pipes.back().PipeIndex = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
            model.PipeList().Pipes.back().Number(number);
        }
        // Counts the real pipes only. The general list prints this number and not the size of the
        // vector.
        model.PipeList().NumPipes = 2;
        // FillModelDataNotes walks the arrays built here; with only slot 0 in them it would list
        // no notes for pipes or junctions.
        INPUTMOD::BuildSortedObjectLists(OpenModel());
    }
    // The state changed here outlives the fixture, so each piece is put back to empty by hand.
    // Lists that use slot 0 as a filler go back to one element, not to none.
    ~ModelDataListsTest() override {
        model.Files().ScenarioManager.reset();
        model.FoundationPiece().RawDataManager.reset();
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.JunctionList().NumJcts = 0;
        model.Files().OutputControl.AnalysisTitle.clear();
        ModelDataState().SortedPipeNumber.assign(1, 0);
        ModelDataState().SortedPipeIndex.assign(1, 0);
        ModelDataState().SortedJctNumber.assign(1, 0);
        ModelDataState().SortedJctIndex.assign(1, 0);
    }
    // Members are constructed in the order of declaration, and the list and the tab strip take the
    // form's address, so the form has to come first.
    platform::ui::Form form{"frmModelData"};
    platform::ui::ListBox list{&form, "LST"};
    platform::ui::TabStrip tabs{&form, "TBS_MDGeneral"};
};

// Fills the list twice, first with one scenario and then with two, and compares the two results.
// The blanks around the title check that it is trimmed.
TEST_F(ModelDataListsTest, GeneralListNamesTheScenarioOnlyWhenThereAreSeveral) {
    model.Files().OutputControl.AnalysisTitle = "  Plant air  ";
    OpenModel().Document().ModelFilePath = "/models/plant.fth";
    INPUTMOD::FillModelDataGeneral(OpenModel(), list);
    // This copy is needed after the second fill, which clears the list, to compare the line
    // counts.
    const auto one = entries(list);
    ASSERT_GE(one.size(), 6u);
    EXPECT_EQ(one[0], "Title: Plant air");
    EXPECT_EQ(one[1], "Input File: /models/plant.fth");
    EXPECT_EQ(one[2], " ");
    EXPECT_EQ(one[3], "Number Of Pipes= 2");
    EXPECT_EQ(one[4], "Number Of Junctions= 2");
    EXPECT_EQ(one[5], " ");
    EXPECT_GT(one.size(), 6u);  // the solution method, fluid and option lines follow

    // A second scenario brings the count above 1, which is what makes the scenario line appear. It
    // is then made current, so the line must show its path and not that of the base.
    model.Files().ScenarioManager->AddScenario("Winter", "Base Scenario/Winter", "Base Scenario", "", false, false);
    model.Files().ScenarioManager->CurrentPathName("Base Scenario/Winter");
    INPUTMOD::FillModelDataGeneral(OpenModel(), list);
    EXPECT_EQ(list.list(2), "Scenario: Base Scenario/Winter");
    // Exactly one line more shows that the scenario line was added and nothing else changed in
    // number.
    EXPECT_EQ(list.listCount(), static_cast<int>(one.size()) + 1);
    // The destructor does not reset the file path, so the test does it here.
    OpenModel().Document().ModelFilePath.clear();
}

// Handed a model other than the one in use (two pipes, two junctions, no title), the list counts and names that
// model's objects and title.
TEST_F(ModelDataListsTest, GeneralListDescribesTheModelItIsHanded) {
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    // Four slots for three pipes, since slot 0 is not counted.
    pipes.Pipes.resize(4);
    pipes.NumPipes = 3;
    FilesModelModuleState& files = beside.pieces.Files;
    files.OutputControl.AnalysisTitle = "Standby compressor";
    INPUTMOD::FillModelDataGeneral(beside.model, list);
    const auto shown = entries(list);
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown[0], "Title: Standby compressor");
    // Position 3 also shows that no scenario line was written for this model; one would push the
    // pipe count to position 4.
    EXPECT_EQ(shown[3], "Number Of Pipes= 3");
    EXPECT_EQ(shown[4], "Number Of Junctions= 0");
}

TEST_F(ModelDataListsTest, NotesSplitAtTheLineBreakCharacterKeepingEmptyPieces) {
    // The literals are split after the escape because a hex escape takes in every hex digit that
    // follows: written together, the "a" or "b" would become part of the character code.
    EXPECT_EQ(INPUTMOD::SplitNotes("\x15" "a\x15\x15" "b"), (std::vector<std::string>{"", "a", "", "b"}));
    EXPECT_EQ(INPUTMOD::SplitNotes("end\x15"), (std::vector<std::string>{"end", ""}));

    // Scenario 1 is the base scenario, the current one since the constructor ran. The "l" after
    // the escape is no hex digit, so this literal needs no split.
    model.Files().ScenarioManager->Scenario(1)->Notes = "base\x15line 2";
    model.PipeList().Pipes[1].Notes = "twelve";
    model.PipeList().Pipes[1].Name("Main Line");
    model.PipeList().Pipes[2].Notes = "three";
    // Pipe 3 has notes but is hidden, so neither its heading nor its text may appear in the
    // expected list.
    model.PipeList().Pipes[2].ShowInModelData = false;
    // The leading break must come out as an empty entry between the heading and the text. Junction
    // 2 has no notes and so gets no heading.
    model.JunctionList().Junctions[1]->Notes = "\x15" "after a break";
    INPUTMOD::FillModelDataNotes(OpenModel(), list);
    const std::vector<std::string> expected = {
        "=============== SCENARIO ===============", "base", "line 2", "", "",
        "=============== PIPES ===============", "", ">>>>> Pipe 12  (Main Line) <<<<<", "twelve", "", "",
        "================ JUNCTIONS ===============", "", ">>>>> Junction 5  (Main) <<<<<", "", "after a break"};
    EXPECT_EQ(entries(list), expected);
}

// Stands in for the goal seek manager with plain vectors that a test fills directly. The parameter
// names echo the codes they were asked for, so the listing itself shows which type and parameter
// were passed.
class FakeGoalSeek : public GoalSeekManager {
public:
    std::vector<CvqkVariable> variables;
    std::vector<CvqkGoal> goals;
    // Each applied count that is requested with true adds one, so a single listing should leave 2
    // here.
    int recounts = 0;
    int16_t NumVariables() const override { return static_cast<int16_t>(variables.size()); }
    int16_t NumGoals() const override { return static_cast<int16_t>(goals.size()); }
    // A fixed 1, unlike the two variables in the test, so that a mix-up of total and applied count
    // shows. The applied goals do the same with 2 against 4.
    int16_t NumAppliedUniqueVariables(bool recount) override {
        recounts += recount;
        return 1;
    }
    int16_t NumAppliedGoals(bool recount) override {
        recounts += recount;
        return 2;
    }
    // Objects count from 1 and the vector from 0. at() throws on a number outside the range, so a
    // loop that starts at 0 or runs too far fails the test.
    const CvqkVariable& VariableObj(int16_t i) const override { return variables.at(static_cast<size_t>(i) - 1); }
    const CvqkGoal& GoalObj(int16_t i) const override { return goals.at(static_cast<size_t>(i) - 1); }
    std::string GetVariableParameterName(int16_t type, int16_t parameter) const override {
        return "var " + std::to_string(type) + "/" + std::to_string(parameter);
    }
    std::string GetGoalParameterName(int16_t kind, int16_t parameter) const override {
        return "goal " + std::to_string(kind) + "/" + std::to_string(parameter);
    }
};

// No manager is linked here. The list must end after the empty fifth entry, with no headings, and
// the tab must still be added.
TEST_F(ModelDataListsTest, GoalSeekListWithoutAManagerHoldsTheFourZeroCounts) {
    INPUTMOD::FillGoalSeekModelDataTab(OpenModel(), tabs, list);
    EXPECT_EQ(entries(list), (std::vector<std::string>{
                                 "Total Number of Variables = 0",
                                 "Total Number of Applied, Unlinked Variables In This Scenario = 0",
                                 "Total Number of Goals = 0", "Total Number of Applied Goals In This Scenario = 0", ""}));
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.tab(1).key, "Goal Seek and Control");
    EXPECT_EQ(tabs.tab(1).caption, "Goal Seek and Control");
    EXPECT_EQ(tabs.tab(1).tag, "0");
    // The second call finds the tab by its key and must not add another.
    INPUTMOD::FillGoalSeekModelDataTab(OpenModel(), tabs, list);
    EXPECT_EQ(tabs.count(), 1);
}

TEST_F(ModelDataListsTest, GoalSeekListNamesObjectsSidesOperatorsAndUnits) {
    FakeGoalSeek manager;
    // Declared after the manager, so it is destroyed before the object it points to.
    Link<GoalSeekManager>::Scoped scope(&manager);
    const int16_t branch = code(JctTypeCode::Branch);
    // The first variable links junction 5 to junction 2, and both exist. The second names
    // junctions 9 and 8, which the model lacks, so both of its lines take the "not in this
    // scenario" form.
    manager.variables = {{true, 5, branch, 4, 2}, {false, 9, branch, 1, 8}};
    // The four goals cover different paths: inlet with units, outlet with "None", a pipe
    // differential whose second pipe 40 does not exist, and a group with an operator code outside
    // the known three. Between them they use all three known operators and three ways of having no
    // unit.
    CvqkGoal inlet{true, false, branch, 5, 1, 0, 0, 0, 7, 1, 100.0f, "psia"};
    CvqkGoal missing{false, false, branch, 5, 2, 0, 0, 0, 7, 2, 2.5f, "None"};
    CvqkGoal differential{true, true, 0, 12, 2, 40, 0, 0, 3, 3, 0.125f, ""};
    CvqkGoal group{true, false, -2, 4, 0, 0, 0, branch, 6, 9, 1e6f, "NA"};
    manager.goals = {inlet, missing, differential, group};
    model.JunctionList().Junctions[1]->Name("Main");
    model.PipeList().Pipes[1].Name("Header");

    INPUTMOD::FillGoalSeekModelDataTab(OpenModel(), tabs, list);
    std::vector<std::string> lines = entries(list);
    // One listing asks for two applied counts, each with true.
    EXPECT_EQ(manager.recounts, 2);
    const std::vector<std::string> head = {"Total Number of Variables = 2",
                                           "Total Number of Applied, Unlinked Variables In This Scenario = 1",
                                           "Total Number of Goals = 4",
                                           "Total Number of Applied Goals In This Scenario = 2",
                                           "",
                                           "=============== VARIABLES ===============",
                                           "",
                                           "Variable #1",
                                           "Applied: Yes",
                                           "Junction: J5 (Main)",
                                           "Parameter: var 1/4",
                                           "Linked: to Junction J2 (Tank)",
                                           "",
                                           "Variable #2",
                                           "Applied: No",
                                           "Junction: 9 (not in this scenario)",
                                           "Parameter: var 1/1",
                                           "Linked: 8, not in this scenario",
                                           "",
                                           "",
                                           "================ GOALS ===============",
                                           "",
                                           "Goal #1",
                                           "Applied: Yes",
                                           "Goal Type: Point",
                                           "Object Type and ID: Branch, J5 (Main), Inlet",
                                           "Parameter: goal 1/7 >= 100 psia",
                                           "",
                                           "Goal #2",
                                           "Applied: No",
                                           "Goal Type: Point",
                                           "Object Type and ID: Branch, J5 (Main), Outlet",
                                           "Parameter: goal 1/7 = 2.5",
                                           "",
                                           "Goal #3",
                                           "Applied: Yes",
                                           "Goal Type: Differential",
                                           "Object Type and ID: Pipe, P12 (Header), Outlet",
                                           "Second Object ID: Pipe, 40 (not in this scenario)",
                                           "Parameter: goal 0/3 <= 0.125",
                                           "",
                                           "Goal #4",
                                           "Applied: Yes",
                                           "Goal Type: Point",
                                           "Object Type and ID: Group Max/Min, 4",
                                           "Parameter: goal 1/61e+06"};  // an unknown operator writes nothing between
    // Stops the test when the sizes differ, because the loop below indexes both vectors by the
    // same number.
    ASSERT_EQ(lines.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i;

    // A goal whose junction is gone from this scenario names its tag only.
    model.JunctionList().Junctions[1]->Number(model.JunctionList(), model.RawData(), 50);
    INPUTMOD::FillGoalSeekModelDataTab(OpenModel(), tabs, list);
    // Entry 25 is the object line of the first goal. The goal still holds tag 5 while the junction
    // is now 50. The first variable loses its junction too, but still takes up one line, so the
    // position holds.
    EXPECT_EQ(list.list(25), "Object Type and ID: Branch, 5 (not in this scenario)");
}

}  // namespace
