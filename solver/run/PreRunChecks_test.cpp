/*
 * Runs the pre-run checks and the Optimization Assistant on small hand-built models and compares
 * return values, status codes and wording. Interactive findings are read back from
 * `Info::Recorded()` and, for message boxes, from the scripted answerer; batch findings come from
 * `InfoLines()` and from BATCH.LOG in the current folder. These records and the batch switch
 * outlive a single test, so the fixture clears them around each of its tests. A batch test must
 * switch `BatchMode` on before calling the check, and one that expects the model's name in the log
 * first creates a `BatchLogModel` for it.
 */
#include "solver/run/PreRunChecks.h"

#include "foundation/AppGlobals.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "platform/Prompt.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunStatus.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace SOLVMOD {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives each test empty records, a working folder of its own and scripted replies in place of a
// user. The two builders return objects that raise no finding by themselves, so a test sets just
// the fields that matter to it.
class PreRunChecks : public ::testing::Test {
protected:
    void SetUp() override {
        Info::Recorded().clear();
        InfoLines().clear();
        // The old folder has to be noted before the move, or TearDown could not go back to it.
        previousFolder_ = fs::current_path();
        // BATCH.LOG is later read from this folder, so the checks must run with it as the current
        // one.
        fs::current_path(folder_.path());
    }
    void TearDown() override {
        // Reset here rather than in the tests, because a failed ASSERT leaves a test early and the
        // next one would then run in batch mode.
        FoundationState().BatchMode = false;
        // The members are destroyed after TearDown, so the process has left `folder_` by the time
        // that object goes away.
        fs::current_path(previousFolder_);
        Info::Recorded().clear();
        InfoLines().clear();
    }
    // Number 4 gives the name "4 (J4)", which the messages print after the word Junction. Two
    // pipes is the default so that the one-pipe finding for differential events appears just where
    // a test asks for it.
    static CheckJunction junction(int16_t number, int16_t type, int16_t pipes = 2) {
        CheckJunction j;
        j.Number = number;
        j.NumberAndName = std::to_string(number) + " (J" + std::to_string(number) + ")";
        j.JctType = type;
        j.NumPipes = pipes;
        return j;
    }
    // All material flags stay false; with `MaterialDefined` false the pipe is passed over by the
    // material check.
    static CheckPipe pipe(int16_t number) {
        CheckPipe p;
        p.Number = number;
        p.NumberAndName = "P" + std::to_string(number);
        return p;
    }
    // Must stay declared before `guard`, which is initialized from it; members are built in
    // declaration order.
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard{answers};
    testsupport::TempFolder folder_{"stravo-prerun"};
    fs::path previousFolder_;
};

// What the pipe and boundary dialogs refuse at entry is refused before a run, object by object.
TEST_F(PreRunChecks, InputValuesTheDialogsRefuseAreListedWithTheirObjects) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    // Pipe values go to pipe 1 and junction values to tank 4; an empty `lines` means the model
    // must pass. Rows without a fourth number leave `Absolute` unset, so -5 psig passes just by
    // being finite. With it set, the limit is strict: 0.0 is refused and 1e-9 accepted.
    const struct {
        const char* what;
        std::vector<CheckValue> pipeValues, junctionValues;
        std::vector<std::string> lines;
    } cases[] = {
        {"usable input", {{"length", 1200.0, "feet"}, {"inner diameter", 0.5, "feet"}},
         {{"pressure", -5.0, "psig"}, {"temperature", -40.0, "deg. F"}}, {}},
        {"negative length", {{"length", -1200.0, "feet"}}, {}, {"Pipe P1: length -1200 feet must be a positive number."}},
        {"zero length", {{"length", 0.0, "m"}}, {}, {"Pipe P1: length 0 m must be a positive number."}},
        {"NaN diameter", {{"inner diameter", nan, "inches"}}, {}, {"Pipe P1: inner diameter nan inches must be a positive number."}},
        {"infinite diameter", {{"inner diameter", inf, "inches"}}, {}, {"Pipe P1: inner diameter inf inches must be a positive number."}},
        {"boundary state", {}, {{"pressure", nan, "psia"}, {"temperature", -inf, "deg. F"}},
         {"Junction 4 (J4): pressure nan psia is not a number.", "Junction 4 (J4): temperature -inf deg. F is not a number."}},
        // On their absolute scales: -20 psig is -5.3 psia, -500 deg. F is -40.3 deg. R.
        {"boundary state below absolute zero", {},
         {{"pressure", -20.0, "psig", -5.304}, {"temperature", -500.0, "deg. F", -40.33}},
         {"Junction 4 (J4): pressure -20 psig must be above absolute zero.",
          "Junction 4 (J4): temperature -500 deg. F must be above absolute zero."}},
        {"boundary state at absolute zero", {}, {{"pressure", 0.0, "psia", 0.0}},
         {"Junction 4 (J4): pressure 0 psia must be above absolute zero."}},
        {"boundary state above absolute zero", {}, {{"pressure", -5.0, "psig", 9.696}, {"temperature", 0.0, "K", 1e-9}}, {}},
    };
    for (const auto& c : cases) {
        // Without this the listing of an earlier row would still be counted by the size checks
        // below.
        Info::Recorded().clear();
        RunCheckModel model;
        model.Pipes = {pipe(1)};
        model.Pipes[0].Dimensions = c.pipeValues;
        model.Junctions = {junction(4, kJctTank)};
        model.Junctions[0].BoundaryState = c.junctionValues;
        // The check has to return true exactly for the rows that expect no lines.
        EXPECT_EQ(CheckInputValues(model), c.lines.empty()) << c.what;
        if (c.lines.empty()) {
            EXPECT_TRUE(Info::Recorded().empty()) << c.what;
            continue;
        }
        // Two bad values still make one listing with two lines. ASSERT stops the test here, since
        // indexing an empty record below would be undefined.
        ASSERT_EQ(Info::Recorded().size(), 1u) << c.what;
        EXPECT_EQ(Info::Recorded()[0].Lines, c.lines) << c.what;
    }
}

// A batch runs nothing on a number of the model file that did not read: the value put in its place is not the one
// the model asks for.
TEST_F(PreRunChecks, NumbersThatDidNotReadAreRefusedWithTheirObjectAndField) {
    RunCheckModel model;
    model.Pipes = {pipe(1)};
    // A usable length, so that the refusal can come from the unreadable fields alone.
    model.Pipes[0].Dimensions = {{"length", 1200.0, "feet"}};
    // The entries are finished text that the check extends with its own sentence. 1e308 would fit
    // in a double, yet it is refused because it is on the list.
    model.UnreadableInput = {"Junction 1, field 77: \"twenty\"", "Junction 1, field 79: \"1e308\""};
    Info::Recorded().clear();
    EXPECT_FALSE(CheckInputValues(model));
    ASSERT_EQ(Info::Recorded().size(), 1u);
    EXPECT_EQ(Info::Recorded()[0].Lines,
              (std::vector<std::string>{"Junction 1, field 77: \"twenty\" is not a number that can be used.",
                                        "Junction 1, field 79: \"1e308\" is not a number that can be used."}));
}

TEST_F(PreRunChecks, InputValuesRefusedInBatchGoToTheStatusLinesAndTheLog) {
    FoundationState().BatchMode = true;
    // The batch step of the model at that path, whose lines the log names.
    ModelDocument batchModel;
    // Set before the log model is built from it; the expected log line begins with this path.
    batchModel.ModelFilePath = "plant.svx";
    COMMON::BatchLogModel logModel(batchModel);
    RunCheckModel model;
    model.Pipes = {pipe(2)};
    model.Pipes[0].Dimensions = {{"length", -3.0, "feet"}};
    EXPECT_FALSE(CheckInputValues(model));
    // The status line carries a leading tab, while the log line has the model path in front
    // instead.
    EXPECT_THAT(InfoLines(), ::testing::Contains("\tPipe P2: length -3 feet must be a positive number."));
    EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"),
                HasSubstr("plant.svx: Pipe P2: length -3 feet must be a positive number."));
}

// Covers three outcomes in one model: objects that are missing, a differential at a junction with
// a single pipe, and an event that is not looked at. The findings must share one listing, in the
// order of the junctions.
TEST_F(PreRunChecks, EventReferencesListEachMissingObjectAndOnePipeDifferentials) {
    RunCheckModel model;
    model.Pipes = {pipe(1), pipe(2)};
    // Has no events itself; it is the existing junction that the differential event of junction 4
    // refers to.
    CheckJunction onePipe = junction(7, 1, 1);
    CheckJunction two = junction(3, 8);
    two.JctHasEvents = true;
    // With 2 both event slots are read and the messages say "first" and "second"; with 1 just slot
    // 0 counts.
    two.AbsoluteTime = 2;
    two.Events[0] = {1, 40, 0};   // static pressure of pipe 40, deleted
    two.Events[1] = {15, 1, 41};  // two pipes, the second deleted
    CheckJunction diff = junction(4, 8);
    diff.JctHasEvents = true;
    diff.AbsoluteTime = 1;
    diff.Events[0] = {11, 7, 0};  // differential at a junction with one pipe
    CheckJunction skipped = junction(5, 8);
    skipped.JctHasEvents = true;
    skipped.AbsoluteTime = 1;
    // A nonzero special condition takes the junction out of the check: its event names pipe 99,
    // which does not exist, and still no line is expected.
    skipped.TransientSpecialCondition = 1;
    skipped.Events[0] = {1, 99, 0};
    model.Junctions = {onePipe, two, diff, skipped};

    EXPECT_FALSE(CheckTransientEventReferences(model));
    ASSERT_EQ(Info::Recorded().size(), 1u);
    EXPECT_EQ(Info::Recorded()[0].Caption, "Invalid Events");
    EXPECT_THAT(Info::Recorded()[0].Lines,
                ElementsAre("The first event for Junction 3 (J3) was based on Pipe 40, which does not exist.",
                            "The second event for Junction 3 (J3) was based on Pipe 41, which does not exist.",
                            "Transient event at Junction 4 (J4) is not valid. Event uses differential pressure or head "
                            "at Junction 7 (J7), but there is only one pipe at the junction."));
}

// The same kind of finding in batch mode must open no listing. With a single event the message
// says "The event", without an ordinal.
TEST_F(PreRunChecks, EventReferencesInBatchModeGoToInformationLines) {
    FoundationState().BatchMode = true;
    RunCheckModel model;
    CheckJunction j = junction(3, 8);
    j.JctHasEvents = true;
    j.AbsoluteTime = 1;
    j.Events[0] = {7, 12, 0};  // junction 12 does not exist
    model.Junctions = {j};
    EXPECT_FALSE(CheckTransientEventReferences(model));
    EXPECT_TRUE(Info::Recorded().empty());
    EXPECT_THAT(InfoLines(), ElementsAre("  - Error: See information below", "\tInvalid Events",
                                         "\tThe following events were based on pipes or junctions that no longer exist:",
                                         "\tThe event for Junction 3 (J3) was based on Junction 12, which does not exist."));
    // Parameter 0 passes although no object has number 0, so the object numbers must not be looked
    // up for it.
    model.Junctions[0].Events[0] = {0, 0, 0};  // a time event reads no object
    EXPECT_TRUE(CheckTransientEventReferences(model));
}

// Tank 3 is consistent and adds nothing between the other two. The message of tank 1 is split at
// its line breaks and loses its inner blank line; the one blank line expected stands between the
// two findings, with none after the last.
TEST_F(PreRunChecks, InconsistentTanksSetStatusWithSeparatedFindings) {
    RunCheckModel model;
    CheckJunction a = junction(1, kJctTank);
    a.SteadyTransientConsistent = false;
    a.ConsistencyMessage = "Pressure differs.\r\n\r\nUse one value.";
    CheckJunction b = junction(2, kJctTank);
    b.SteadyTransientConsistent = false;
    b.ConsistencyMessage = "Temperature differs.";
    model.Junctions = {a, junction(3, kJctTank), b};
    int32_t status = 0;
    CheckSteadyTransientConsistency(model, status);
    EXPECT_EQ(status, -27);
    ASSERT_EQ(Info::Recorded().size(), 1u);
    EXPECT_THAT(Info::Recorded()[0].Lines,
                ElementsAre("Junction 1 (J1) - Pressure differs.", "Use one value.", "", "Junction 2 (J2) - Temperature differs."));
}

// "METHANE (ChemLib)" has to match the system's "Methane", so the case and the part in parentheses
// do not count. Ethane is not held, and that one junction is enough for -5.
TEST_F(PreRunChecks, ChemLibFluidsIgnoreCaseAndParenthesesAndListUnknownOnes) {
    RunCheckModel model;
    model.FluidPropertyMode = kFluidModeChemLib;
    model.Fluids = {{"Methane", 0, true}};
    CheckJunction tank = junction(1, kJctTank);
    tank.Fluidname = "METHANE (ChemLib)";
    CheckJunction flow = junction(2, kJctAssignedFlow);
    flow.Fluidname = "Ethane";
    model.Junctions = {tank, flow};
    int32_t status = 0;
    CheckChemLibFluids(model, status);
    EXPECT_EQ(status, -5);
    ASSERT_EQ(Info::Recorded().size(), 1u);
    EXPECT_EQ(Info::Recorded()[0].Caption, "ChemLib Fluid Problems");
    EXPECT_THAT(Info::Recorded()[0].Lines, ElementsAre("The following junctions do not have a defined fluid.",
                                                       "Please check System Properties for the fluids listed.",
                                                       "   J2 - fluid: Ethane"));
}

// The status must be -5 as in an interactive run, but neither a listing nor a message box may
// appear, since either would hold up the batch.
TEST_F(PreRunChecks, ChemLibProblemsInBatchModeWaitForNobody) {
    FoundationState().BatchMode = true;
    // The batch step of the model at that path, whose lines the log names.
    ModelDocument batchModel;
    batchModel.ModelFilePath = "C:/models/a.svx";
    COMMON::BatchLogModel logModel(batchModel);
    RunCheckModel model;
    model.FluidPropertyMode = kFluidModeChemLib;
    CheckJunction tank = junction(1, kJctTank);
    tank.Fluidname = "Argon";
    model.Junctions = {tank};
    int32_t status = 0;
    CheckChemLibFluids(model, status);
    EXPECT_EQ(status, -5);
    EXPECT_TRUE(Info::Recorded().empty());
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"), HasSubstr("J1 - fluid: Argon"));
}

TEST_F(PreRunChecks, CustomFluidWithoutReferencesGivesOneWarningWithBothSentences) {
    RunCheckModel model;
    model.FluidPropertyMode = kFluidModeCustom;
    // This temperature and the false unit flag are each reported as not entered, giving two
    // sentences in a single message.
    model.Fluids = {{"Mine", -99999.0, false}};
    int32_t status = 0;
    CheckCustomFluidReference(model, status);
    EXPECT_EQ(status, -22);
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage(),
              "This model uses a user specified custom fluid. This fluid is not properly specified. No reference "
              "temperature was entered. No reference enthalpy was entered. This data can be entered in the Fluid "
              "Database window.");

    model.Fluids = {{"Mine", 520.0, true}};
    // Put back to 0 by hand, so that the 0 expected next shows that a complete fluid leaves the
    // status alone.
    status = 0;
    CheckCustomFluidReference(model, status);
    EXPECT_EQ(status, 0);
    // Still the one message from the first call; the valid fluid added none.
    EXPECT_EQ(answers->messages.size(), 1u);

    // A batch waits for nobody: the warning goes to the batch log and the run still fails.
    FoundationState().BatchMode = true;
    // The batch step of the model at that path, whose lines the log names.
    ModelDocument batchModel;
    batchModel.ModelFilePath = "fluid.svx";
    COMMON::BatchLogModel logModel(batchModel);
    // The temperature is present this time, so just the enthalpy sentence may appear in the log.
    model.Fluids = {{"Mine", 520.0, false}};
    CheckCustomFluidReference(model, status);
    EXPECT_EQ(status, -22);
    EXPECT_EQ(answers->messages.size(), 1u);
    EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"),
                HasSubstr("fluid.svx: This model uses a user specified custom fluid. This fluid is not properly "
                          "specified. No reference enthalpy was entered."));
}

// Pipe 1 has no material defined and is not listed, although none of its found flags is set. One
// missing item, size or type, is enough to list a pipe.
TEST_F(PreRunChecks, PipeMaterialsListMissingSizesNotUndefinedMaterials) {
    RunCheckModel model;
    CheckPipe undefinedMaterial = pipe(1);
    CheckPipe missingSize = pipe(9);
    missingSize.MaterialDefined = true;
    missingSize.MaterialFound = missingSize.TypeFound = true;
    missingSize.Material = "Steel";
    missingSize.Size = "13 inch";
    missingSize.Type = "STD";
    CheckPipe fine = pipe(4);
    fine.MaterialDefined = fine.MaterialFound = fine.SizeFound = fine.TypeFound = true;
    // Copied from pipe 9 and then given a found size and a missing type, so both lines show the
    // same material text.
    CheckPipe missingType = missingSize;
    missingType.Number = 2;
    missingType.NumberAndName = "P2";
    missingType.SizeFound = true;
    missingType.TypeFound = false;
    // The order is 1, 9, 4, 2 on purpose: P2 is expected before P9, which shows that the listing
    // is sorted by number.
    model.Pipes = {undefinedMaterial, missingSize, fine, missingType};
    EXPECT_EQ(CheckPipeMaterials(model), -35);
    ASSERT_EQ(Info::Recorded().size(), 1u);
    EXPECT_THAT(Info::Recorded()[0].Lines, ElementsAre("P2 -- Steel, 13 inch, STD", "P9 -- Steel, 13 inch, STD"));

    FoundationState().BatchMode = true;
    // The same faulty pipes give 0 here, so missing materials do not stop a batch.
    EXPECT_EQ(CheckPipeMaterials(model), 0);
}

TEST_F(PreRunChecks, CompressorCurvesAskInteractivelyAndStopQuietlyInBatch) {
    RunCheckModel model;
    CheckJunction fan = junction(5, kJctCompressorFan);
    fan.CurveFitValid = false;
    // More than one configuration makes the message name the current one, with its speed and
    // impeller diameter.
    fan.NumConfigurations = 2;
    fan.ConfigurationSpeed = 1800;
    fan.ImpellerDiameter = 12.5;
    fan.DiameterUnit = "inches";
    model.Junctions = {fan};

    // Replies are used in the order of the boxes, so the one for the listing must be queued before
    // the one for the question. Cancel on the second box is what makes the check return false.
    answers->answerMessage(platform::vbOK);     // the listing
    answers->answerMessage(platform::vbCancel); // "run anyway?"
    EXPECT_FALSE(CheckCompressorCurves(model));
    ASSERT_EQ(answers->messages.size(), 2u);
    EXPECT_THAT(answers->messages[0].text,
                HasSubstr("Junction 5 (J5) - Configuration: RPM= 1800, Impeller= 12.5 inches\r\n"));
    EXPECT_EQ(answers->messages[1].text, "Do you still want to run this model?");

    // Both boxes come up again, and OK to the question lets the run go on despite the bad curve.
    answers->answerMessage(platform::vbOK);
    answers->answerMessage(platform::vbOK);
    EXPECT_TRUE(CheckCompressorCurves(model));

    FoundationState().BatchMode = true;
    // The batch step of the model at that path, whose lines the log names.
    ModelDocument batchModel;
    batchModel.ModelFilePath = "m.svx";
    COMMON::BatchLogModel logModel(batchModel);
    // The boxes of the two interactive runs are still recorded, so the batch part compares with
    // this count rather than with zero.
    const size_t boxes = answers->messages.size();
    // Nobody can agree to run anyway in a batch, so a bad curve fit means false at once.
    EXPECT_FALSE(CheckCompressorCurves(model));
    EXPECT_EQ(answers->messages.size(), boxes);
    EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"), HasSubstr("do not close off the first quandrant"));

    // With a valid fit the batch may run, which shows that the false above came from the curve and
    // not from the mode.
    model.Junctions[0].CurveFitValid = true;
    EXPECT_TRUE(CheckCompressorCurves(model));
}

}  // namespace
}  // namespace SOLVMOD

namespace SOLVMOD {
namespace {

// Stands in for the optimizer: two of the four problem lists can be filled by the test, the other
// two stay empty, and the calls to `Prepare` are counted.
class Listings : public OptimizationListings {
public:
    std::vector<std::string> pipeCosts, links;
    int prepared = 0;
    void Prepare() override { ++prepared; }
    std::vector<std::string> PipeCostProblems() override { return pipeCosts; }
    std::vector<std::string> JunctionCostProblems() override { return {}; }
    std::vector<std::string> PipeLinkProblems() override { return links; }
    std::vector<std::string> LinkedPipeStartProblems() override { return {}; }
};

// Does not use the fixture, so it clears the shared record itself at both ends.
TEST(CheckOptimizationSetup, ListsWhatKeepsTheOptimizationFromRunning) {
    Info::Recorded().clear();
    Listings listings;
    // Type 0 and, in the next call, zero objective cost types each end the check with their own
    // line before `Prepare` runs, hence the count of 0 below.
    CheckOptimizationSetup(0, 1, &listings);
    CheckOptimizationSetup(4, 0, &listings);
    EXPECT_EQ(listings.prepared, 0);
    // The first call to get past both conditions. All lists are empty, so the single "No problems"
    // line is expected.
    CheckOptimizationSetup(4, 2, &listings);
    listings.pipeCosts = {"Pipe 3 has no cost data."};
    listings.links = {"Pipe 5 is linked to itself."};
    // Lines of different lists are joined into one listing, pipe costs ahead of links.
    CheckOptimizationSetup(5, 2, &listings);
    ASSERT_EQ(Info::Recorded().size(), 4u);
    EXPECT_EQ(Info::Recorded()[0].Caption, "Optimization Assistant");
    EXPECT_EQ(Info::Recorded()[0].Header, "Items found analyzing model:");
    EXPECT_EQ(Info::Recorded()[0].Lines.front(), "The model is not being optimized. ");
    EXPECT_EQ(Info::Recorded()[1].Lines.front(), "No objective has been set for the optimization. ");
    EXPECT_EQ(Info::Recorded()[2].Lines, std::vector<std::string>{"No problems found with model."});
    EXPECT_EQ(Info::Recorded()[3].Lines,
              (std::vector<std::string>{"Pipe 3 has no cost data.", "Pipe 5 is linked to itself."}));
    // Just the last two of the four calls reached the preparation, once each.
    EXPECT_EQ(listings.prepared, 2);
    Info::Recorded().clear();
}

}  // namespace
}  // namespace SOLVMOD
