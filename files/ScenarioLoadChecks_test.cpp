#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ScenarioLinks.h"
#include "files/Model.h"
#include "files/ScenarioTestFixture.h"
#include "files/WorkingModelObjects.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctValve.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace {

// The shell's windows as a test answers them, recording what each showed.
class RecordingWindows : public ScenarioLoadCheckWindows {
public:
    struct Shown {
        std::string caption, upper, lower;
        std::vector<std::string> lines;
    };
    int16_t ShowYesNoCancelWithArray(const std::string& caption, const std::string& upper, const std::string& lower,
                                     const std::vector<std::string>& lines) override {
        shown.push_back({caption, upper, lower, lines});
        const int16_t answer = answers.empty() ? int16_t{7} : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return answer;
    }
    bool VerifyCustomJunctions(const Model&, const std::vector<int16_t>& jctIndexes) override {
        verified = jctIndexes;
        return cancelVerification;
    }
    std::vector<int16_t> answers;
    std::vector<Shown> shown;
    std::vector<int16_t> verified;
    bool cancelVerification = false;
};

class LoadChecksTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
        JunctionsProgramState().CustomJcts.resize(1);
    }
    void TearDown() override {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
        JunctionsProgramState().CustomJcts.resize(1);
        FoundationState().BatchMode = false;
        ScenarioTest::TearDown();
    }
    CJctCommon& addJunction(JctTypeCode type, int16_t number, const std::string& name) {
        int16_t jctType = code(type), status = 0;
        const int16_t position = static_cast<int16_t>(model.JunctionList().NumJcts + 1);
        EXPECT_EQ(COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, jctType, false, status), 0);
        model.JunctionList().NumJcts = position;
        CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(position)];
        jct.Number(model.JunctionList(), model.RawData(), number);
        jct.Name(name);
        return jct;
    }
    CJctValve& addHandbookValve(int16_t number, int32_t addLossId) {
        CJctCommon& jct = addJunction(JctTypeCode::Valve, number, "Gate");
        auto* valve = dynamic_cast<CJctValve*>(jct.JValve());
        EXPECT_NE(valve, nullptr);
        valve->ValveSource = ValveLossSource::Handbook;
        valve->AddLossID = addLossId;
        valve->LossType = ValveLossModel::Cv;
        return *valve;
    }
    CPipe& addPipe(int16_t number, const std::string& losses) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        CPipe& pipe = model.PipeList().Pipes.back();
        pipe.PipeIndex = model.PipeList().NumPipes;
        pipe.Number(number);
        pipe.Name("Pipe");
        pipe.SetPipeLossString(losses);
        return pipe;
    }

    JctTypeFactory::Scoped branch_{code(JctTypeCode::Branch), &MakeJctBranch};
    JctTypeFactory::Scoped valve_{code(JctTypeCode::Valve), &MakeJctValve};
    RecordingWindows windows;
    Link<ScenarioLoadCheckWindows>::Scoped windowsLink{&windows};
};

TEST_F(LoadChecksTest, UndefinedPipeLossesAreListedAndYesRemovesOnlyCatalogueCategories) {
    // No catalogue is connected: every entry has catalogue index 0. Category 0 ID 3 is the pipe's own loss;
    // category 0 ID 7 is an old custom loss; 500123 is an entrance/exit item of a missing database.
    CPipe& pipe = addPipe(4, "3:1:0:0 7:2:0:0 500123:1");
    ASSERT_EQ(pipe.AddLossObj().NumAddLosses(), 3);
    windows.answers = {6};
    EXPECT_EQ(manager().Scenario(1)->CheckUndefinedFittingsAndLosses(model), 0);
    ASSERT_EQ(windows.shown.size(), 1u);
    const auto& shown = windows.shown[0];
    EXPECT_EQ(shown.caption, "Undefined Custom Fittings & Losses");
    EXPECT_EQ(shown.upper, "The following pipes have undefinded custom fittings and losses:");
    EXPECT_EQ(shown.lower, "Do you want to remove the Fitting && Loss IDs?\n(Yes=remove, No=keep, Cancel=stop loading model/scenario)");
    ASSERT_EQ(shown.lines.size(), 27u);
    EXPECT_EQ(shown.lines[0], "These pipes have user-specified, custom fittings and losses which are not defined.");
    EXPECT_EQ(shown.lines[23], "Do you want to remove the Fitting & Loss IDs?");
    EXPECT_EQ(shown.lines[25], "Pipe P4 - Loss Type= Area Change, ID=7, Quantity=2");
    EXPECT_EQ(shown.lines[26], "Pipe P4 - Loss Type= Entrance/Exit, ID=500123, Quantity=1");
    // Yes keeps the category-0 entries, listed or not.
    EXPECT_EQ(pipe.AddLossObj().NumAddLosses(), 2);
    EXPECT_EQ(pipe.AddLossObj().LossID(1), 3);
    EXPECT_EQ(pipe.AddLossObj().LossID(2), 7);
    EXPECT_EQ(pipe.PipeLossString, pipe.AddLossObj().BuildLossString());
}

TEST_F(LoadChecksTest, AnswersToTheTwoWindowsDecideWhatIsKept) {
    struct Case {
        std::vector<int16_t> answers;
        int16_t result;
        size_t windowsShown;
        int16_t lossesLeft;
        int16_t valveSource;
    };
    for (const Case& c : {Case{{7, 7}, 0, 2, 2, ValveLossSource::Handbook},
                          Case{{0}, -1, 1, 2, ValveLossSource::Handbook},
                          Case{{7, 0}, -1, 2, 2, ValveLossSource::Handbook},
                          Case{{6, 6}, 0, 2, 1, ValveLossSource::UserSpecified}}) {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
        CPipe& pipe = addPipe(2, "7:1:0:0 500123:1");
        CJctValve& valve = addHandbookValve(9, 200077);
        windows.shown.clear();
        windows.answers = c.answers;
        EXPECT_EQ(manager().Scenario(1)->CheckUndefinedFittingsAndLosses(model), c.result);
        ASSERT_EQ(windows.shown.size(), c.windowsShown);
        EXPECT_EQ(pipe.AddLossObj().NumAddLosses(), c.lossesLeft);
        EXPECT_EQ(valve.ValveSource, c.valveSource);
        if (c.windowsShown == 2) {
            const auto& shown = windows.shown[1];
            EXPECT_EQ(shown.caption, "Undefined Handbook Valves");
            EXPECT_EQ(shown.upper, "The following valves have undefinded handbook IDs.");
            ASSERT_EQ(shown.lines.size(), 30u);
            EXPECT_EQ(shown.lines[26], "");
            EXPECT_EQ(shown.lines[27], "Do you want to remove the valve IDs?");
            EXPECT_EQ(shown.lines[29], "Junction J9 (Gate) - ID=200077");
        }
        if (c.valveSource == ValveLossSource::UserSpecified) {
            EXPECT_EQ(valve.LossType, ValveLossModel::ConstantK);
        } else {
            EXPECT_EQ(valve.LossType, ValveLossModel::Cv);
        }
    }
}

TEST_F(LoadChecksTest, DefinedItemsShowNoWindow) {
    addPipe(1, "3:1:0:0 800:1:0:0");
    CJctValve& valve = addHandbookValve(3, 200077);
    valve.ValveSource = ValveLossSource::UserSpecified;
    EXPECT_EQ(manager().Scenario(1)->CheckUndefinedFittingsAndLosses(model), 0);
    EXPECT_TRUE(windows.shown.empty());
}

TEST_F(LoadChecksTest, CustomJunctionsNotFoundAreCountedExceptHandbookValves) {
    CJctCommon& plain = addJunction(JctTypeCode::Branch, 1, "Plain");
    plain.CustomName = "None";
    plain.CustomJctStatusFlag = 2;
    CJctCommon& branch = addJunction(JctTypeCode::Branch, 2, "Split");
    branch.CustomName = "Missing Splitter";
    addHandbookValve(3, 200077);
    model.JunctionList().Junctions[3]->CustomName = "Missing Valve";
    model.JunctionList().Junctions[3]->CustomJctStatusFlag = 1;

    EXPECT_EQ(manager().Scenario(1)->CheckCustomJunctions(model), 0);
    EXPECT_EQ(plain.CustomJctStatusFlag, 0);
    EXPECT_EQ(branch.CustomJctStatusFlag, 2);
    EXPECT_EQ(model.JunctionList().Junctions[3]->CustomJctStatusFlag, 0);
    EXPECT_EQ(windows.verified, (std::vector<int16_t>{2}));

    windows.cancelVerification = true;
    EXPECT_EQ(manager().Scenario(1)->CheckCustomJunctions(model), -1);
}

TEST_F(LoadChecksTest, JunctionsEqualToTheirComponentKeepTheirStatusOthersDiffer) {
    // The component is the library entry written from a valve with a back pressure of 14.7.
    CJctValve& same = addHandbookValve(1, 200077);
    same.ValveSource = ValveLossSource::UserSpecified;
    same.BackPressure = 14.7f;
    auto component = std::make_shared<CCustomJct>();
    component->JctType = code(JctTypeCode::Valve);
    component->CustomName = "Gate 4in";
    component->DataLine = "Gate 4in,16040007," + std::to_string(same.JctTypeVerNum) + ",0" + same.BuildJctTypeData(true);
    JunctionsProgramState().CustomJcts.push_back(component);
    model.JunctionList().Junctions[1]->CustomName = "Gate 4in";
    model.JunctionList().Junctions[1]->CustomJctStatusFlag = 2;

    CJctValve& changed = addHandbookValve(2, 200077);
    changed.ValveSource = ValveLossSource::UserSpecified;
    changed.BackPressure = 20.0f;
    model.JunctionList().Junctions[2]->CustomName = "GATE 4IN";

    EXPECT_EQ(manager().Scenario(1)->CheckCustomJunctions(model), 0);
    EXPECT_EQ(model.JunctionList().Junctions[1]->CustomJctStatusFlag, 2);
    EXPECT_EQ(model.JunctionList().Junctions[2]->CustomJctStatusFlag, 1);
    EXPECT_EQ(windows.verified, (std::vector<int16_t>{2}));
    // The component was loaded for the check only.
    EXPECT_EQ(component->InternalJctObj(), nullptr);
}

TEST_F(LoadChecksTest, BatchRunsExamineNoCustomJunctionAndAskNothing) {
    CJctCommon& branch = addJunction(JctTypeCode::Branch, 2, "Split");
    branch.CustomName = "Missing Splitter";
    addPipe(1, "500123:1");
    FoundationState().BatchMode = true;
    EXPECT_EQ(manager().Scenario(1)->CheckCustomJunctions(model), 0);
    EXPECT_EQ(branch.CustomJctStatusFlag, 0);
    EXPECT_EQ(manager().Scenario(1)->CheckUndefinedFittingsAndLosses(model), 0);
    EXPECT_TRUE(windows.shown.empty());
    EXPECT_TRUE(windows.verified.empty());
    EXPECT_EQ(model.PipeList().Pipes[1].AddLossObj().NumAddLosses(), 1);
}

TEST_F(LoadChecksTest, CancelInEitherCheckStopsTheLoadWithItsOwnSpelling) {
    // A base scenario holding one branch from a missing component and one pipe with a missing item.
    addJunction(JctTypeCode::Branch, 2, "Split").CustomName = "Missing Splitter";
    addPipe(1, "500123:1");
    WorkingModelObjects objects;
    const std::vector<std::string> jcts = objects.JunctionRecords(model);
    const std::vector<std::string> pipes = objects.PipeRecords(model);
    CScenario& base = *manager().Scenario(1);
    for (const auto& line : jcts) base.AddStoredLine(1, line);
    for (const auto& line : pipes) base.AddStoredLine(2, line);
    manager().RegisterScenarioTags(1, 1, {});
    manager().RegisterScenarioTags(1, 2, {});
    Link<ScenarioWorkingObjects>::Scoped working(&objects);

    windows.cancelVerification = true;
    EXPECT_EQ(base.LoadScenario(model, true), "User canceled scenario loading.");
    windows.cancelVerification = false;
    windows.answers = {0};
    EXPECT_EQ(base.LoadScenario(model, true), "User cancelled scenario loading.");
    windows.answers = {7};
    EXPECT_EQ(base.LoadScenario(model, true), "");
    EXPECT_EQ(model.JunctionList().NumJcts, 1);
    EXPECT_EQ(model.PipeList().NumPipes, 1);
}

}  // namespace
