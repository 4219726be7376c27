// Checks the pipe's results store and archive lines, its cost settings and amounts, constraints, sizing links
// and the transfer of the optimum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/pipes/CPipe.h"
#include "foundation/ScopedValue.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeSizingLinks.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"

namespace {

using PipeResults = pipetest::PipeModelTest;
using PipeCosts = pipetest::PipeModelTest;
using PipeSizing = pipetest::PipeModelTest;

// The ends hold 100 and 80, and the expected values fit a straight run between them over positions
// 0 to 10 for five sections: position 5 gives 90, and -1 asks for the pipe as a whole, also 90.
TEST_F(PipeResults, PressureAverage) {
    CPipe pipe;
    // Neither end pressures nor sections are set yet, so the average falls back to 14.7 instead of
    // 0.
    EXPECT_DOUBLE_EQ(pipe.OutputPipePressureAverage(-1), 14.7);
    pipe.OutputPressureStag(1, 100);
    pipe.OutputPressureStag(2, 80);
    pipe.PipeWallHT.CreateSections(5, false);
    EXPECT_DOUBLE_EQ(pipe.OutputPipePressureAverage(5), 90);
    EXPECT_DOUBLE_EQ(pipe.OutputPipePressureAverage(-1), 90);
    EXPECT_DOUBLE_EQ(pipe.OutputPipePressureAverage(0), 100);
    EXPECT_DOUBLE_EQ(pipe.OutputPipePressureAverage(10), 80);
}

TEST_F(PipeResults, ConcentrationsOutsideTheRangeReadZero) {
    CPipe pipe;
    // Two components are set up, so the writes to 0 and 3 below fall just outside either end and
    // must be dropped, not clamped onto a neighbour.
    pipe.InitializeConcentrations(2);
    pipe.OutputConc(1, 0.25);
    pipe.OutputConc(0, 9);
    pipe.OutputConc(3, 9);
    EXPECT_EQ(pipe.OutputConc(0), 0);
    EXPECT_EQ(pipe.OutputConc(3), 0);
    // The argument chooses the action: 0 saves the current values, 1 puts the saved ones back and
    // 2 clears the saved ones. The write of 0.5 in between shows that the saved copy is separate
    // from the live one.
    pipe.SaveRestoreConcentrations(0);
    pipe.OutputConc(1, 0.5);
    EXPECT_EQ(pipe.GetSavedConc(1), 0.25);
    pipe.SaveRestoreConcentrations(1);
    EXPECT_EQ(pipe.OutputConc(1), 0.25);
    pipe.SaveRestoreConcentrations(2);
    EXPECT_EQ(pipe.GetSavedConc(1), 0);
}

TEST_F(PipeResults, ResultsLineRoundTrips) {
    CPipe pipe;
    pipe.SuspendUpdates(true);
    pipe.Number(4);
    pipe.SuspendUpdates(false);
    pipe.OutputFlowPipe = 1.5;
    // A running counter gives each stored result its own value: end 1 gets 100 to 107 and end 2
    // gets 108 to 115. A swapped field or end therefore shows in the archived line.
    double value = 100;
    for (int16_t end : {1, 2}) {
        pipe.OutputPressureStag(end, value++);
        pipe.OutputTemperatureStag(end, value++);
        pipe.OutputEnthalpyStag(end, value++);
        pipe.OutputASonic(end, value++);
        pipe.OutputGamma(end, value++);
        pipe.OutputMachNumber(end, value++);
        pipe.OutputRg(end, value++);
        pipe.OutputZ(end, value++);
        // The density gets a nonzero value so that the 0 read from the second pipe proves it did
        // not travel in the line.
        pipe.OutputRhoStatic(end, 7);
    }
    pipe.InitializeConcentrations(2);
    pipe.OutputConc(2, 0.125);
    pipe.ModelStatus = 3;
    pipe.ChokeStatus = 2;
    // Model 2 brings the wall temperatures into play, so one section with a temperature of 530 is
    // filled in before the line is written.
    pipe.HeatTransferModel = 2;
    pipe.PipeWallHT.CreateSections(1, false);
    pipe.PipeWallHT.TempProfile(6, 1, 530);
    const std::string line = pipe.ArchiveOutput();
    // After the number and the flow, each quantity is written for both ends before the next one:
    // pressures 100 and 108, then temperatures 101 and 109.
    EXPECT_EQ(line.substr(0, 22), "4,1.5,100,108,101,109,");

    CPipe back;
    // The reading pipe is given the same heat transfer model before it reads the line, since the
    // wall temperature checked below belongs to that model.
    back.HeatTransferModel = 2;
    back.UnarchiveOutput(line);
    EXPECT_EQ(back.ArchiveOutput(), "0" + line.substr(1));  // the number is the pipe's own
    EXPECT_EQ(back.OutputRhoStatic(1), 0);  // not archived
    EXPECT_EQ(back.PipeWallHT.TempProfile(6, 1), 530);
    // Clearing the output zeroes the flow and the end results but leaves the concentrations, which
    // is why component 2 still reads 0.125.
    back.ClearOutput();
    EXPECT_EQ(back.OutputPressureStag(2), 0);
    EXPECT_EQ(back.OutputFlowPipe, 0);
    EXPECT_EQ(back.OutputConc(2), 0.125);

    // Without the heat transfer model the line ends right after the model status 3 and the choke
    // status 2 with a single 0, and no wall temperatures follow.
    pipe.HeatTransferModel = 0;
    const std::string plain = pipe.ArchiveOutput();
    EXPECT_EQ(plain.substr(plain.size() - 6), ",3,2,0");
}

// The tail of the line depends on the optimize flag, the third field. Flag 3 ends there, while
// flag 0 goes on with the constraint count, the column count and the statuses.
TEST_F(PipeResults, OptimizationLineOfEachFlag) {
    CPipe pipe;
    const PipeOptimizedSize own = pipe.OwnOptimizedSize();
    pipe.OptimizeFlag = 3;
    EXPECT_EQ(pipe.ArchiveOptimizationOutput(own), "0,1,3");
    pipe.OptimizeFlag = 0;
    EXPECT_EQ(pipe.ArchiveOptimizationOutput(own), "0,1,0,0,0");
    pipe.AddConstraint("A");
    pipe.ResetContinousConstraintStatus(2);
    // The arguments are constraint, column and value. Column 1 keeps its reset value 0, so the
    // line ends in 1 constraint, 2 columns, then 0 and 1.
    pipe.ContinousConstraintStatus(1, 2, 1);
    EXPECT_EQ(pipe.ArchiveOptimizationOutput(own), "0,1,0,1,2,0,1");
    pipe.OptimizeFlag = 2;
    // The second argument picks the list of amounts; 2 is the list that CostType and
    // CostTypeAmount work on.
    pipe.ResetCostTypeAmounts(1, 2);
    pipe.CostType(1, 1);
    pipe.CostTypeAmount(1, 250.5);
    // The comma inside the description is deliberate: it must come back whole although commas also
    // separate the fields of the line.
    pipe.CostTypeDBDesc(1, "Costs, 2024");
    const std::string line = pipe.ArchiveOptimizationOutput(own);
    CPipe back;
    // Flag and constraint are set up before reading because the line is matched against them; a
    // different constraint count would leave the status table empty.
    back.OptimizeFlag = 2;
    back.AddConstraint("A");
    back.UnarchiveOptimizationOutput(line);
    EXPECT_EQ(back.ArchiveOptimizationOutput(back.OwnOptimizedSize()), line);
    EXPECT_EQ(back.CostTypeDBDesc(1), "Costs, 2024");
}

TEST_F(PipeResults, OptimizationLineIsReadByTheFlagItWasWrittenUnder) {
    CPipe sized;
    sized.OptimizeFlag = 5;
    sized.SolverSize = "4 inch";
    sized.SolverMaterialType = "STD";
    sized.Material = "Steel";
    sized.ContinuousDiaFt = 0.33f;
    sized.DiaNumDiscreteFromCont = 2;
    // The section's diameter, 0.3355, differs from the continuous diameter, 0.33, so a reader that
    // mixed up the two fields would fail the checks below.
    PipeOptimizedSize design = sized.OwnOptimizedSize();
    design.Section.IDFeet = 0.3355f;
    design.Size = "4 inch";
    design.MaterialType = "STD";
    const std::string line = sized.ArchiveOptimizationOutput(design);

    CPipe now;  // the flag became 0 since
    // The reading pipe has a diameter of its own, 2 inches or about 0.1667 ft, far enough from the
    // archived 0.3355 ft to reveal an overwrite.
    now.ID(2);
    now.IDUnits("inches");
    const PipeSection ownBefore = now.OwnSection();
    now.UnarchiveOptimizationOutput(line);
    ASSERT_TRUE(now.ArchivedOptimum.Recorded);
    EXPECT_EQ(now.ArchivedOptimum.Size, "4 inch");
    EXPECT_EQ(now.ArchivedOptimum.MaterialType, "STD");
    EXPECT_FLOAT_EQ(now.ContinuousDiaFt, 0.33f);
    EXPECT_NEAR(now.ArchivedOptimum.Section.IDFeet, 0.3355, 1e-6);
    // The circle's area follows the archived diameter; the pipe's own section and its solver copy stay.
    EXPECT_NEAR(now.ArchivedOptimum.Section.AreaFeet2, 0.785398 * 0.3355 * 0.3355, 1e-6);
    EXPECT_EQ(now.OwnSection(), ownBefore);
    EXPECT_FLOAT_EQ(static_cast<float>(now.IDFeetSolver()), ownBefore.IDFeet);
    // With flag 0 the solver's size follows the pipe's own size, and the archived "4 inch" stays
    // in the archived optimum.
    EXPECT_EQ(now.SolverSize, now.Size);

    // A line with status columns for another constraint count leaves the table empty.
    CPipe other;
    // The line read below carries statuses for one constraint in two columns, 0 and 1, while this
    // pipe has two constraints.
    other.AddConstraint("A");
    other.AddConstraint("B");
    other.UnarchiveOptimizationOutput("0,1,0,1,2,0,1");
    EXPECT_EQ(other.NumConstraintStatusColumns(), 0);
}

// Puts the flag and the link it was asked for into the text, so the test can see which fields of
// the line were passed on.
class FixedLinkText : public PipeLinkTexts {
public:
    std::string GetPipeLinkText(int16_t flag, int16_t link) const override {
        return "Link " + std::to_string(flag) + "/" + std::to_string(link);
    }
};

// The number asked for names a value, not a position in the line: value 2 is the size "24x12",
// which stands in the eighth field. Each value has its own rule for when it reads "N/A".
TEST_F(PipeResults, OneValueOfAnOptimizationLine) {
    FixedLinkText texts;
    PipeLinkTextsLink::Scoped scope(&texts);
    CPipe pipe;
    // Starts as true so that the first check proves the call clears it.
    bool error = true;
    const std::string duct = "3,1,5,1,1,4,Duct,24x12,Galv,7,0,0,0,0,3,1,0,0,0,0";
    EXPECT_EQ(pipe.GetOptArchiveOutputValue(duct, 14, error), "N/A");
    EXPECT_FALSE(error);
    // The discrete counts 3 and 1 from the later part of the line come back with a plus sign
    // attached.
    EXPECT_EQ(pipe.GetOptArchiveOutputValue(duct, 15, error), "3+");
    EXPECT_EQ(pipe.GetOptArchiveOutputValue(duct, 16, error), "1+");
    EXPECT_EQ(pipe.GetOptArchiveOutputValue(duct, 2, error), "24x12");
    // The link text is looked up with the flag 5 from the third field and the link 7 that follows
    // the material type.
    EXPECT_EQ(pipe.GetOptArchiveOutputValue(duct, 7, error), "Link 5/7");
    // A line written under flag 2 carries no size fields, so asking for one gives "N/A".
    EXPECT_EQ(pipe.GetOptArchiveOutputValue("3,1,2,0,0", 1, error), "N/A");
    // Value 9 is not one the method knows. Its text is the same "N/A" as for value 14, so only the
    // error flag tells the two cases apart.
    EXPECT_EQ(pipe.GetOptArchiveOutputValue(duct, 9, error), "N/A");
    EXPECT_TRUE(error);
}

// --- costs ---

TEST_F(PipeCosts, DatabaseListAndMultipliers) {
    // A new pipe uses all cost databases; adding a first name ends that state.
    CPipe pipe;
    EXPECT_TRUE(pipe.IsAllCostDBsSelected());
    pipe.AddCostDB("B");
    EXPECT_FALSE(pipe.IsAllCostDBsSelected());
    EXPECT_FALSE(pipe.IsCostDBUsed("C"));
    pipe.ClearAllCostDBs();
    // The second "A" is not added again, so the count is 3.
    for (const char* name : {"A", "B", "C", "A"}) pipe.AddCostDB(name);
    EXPECT_EQ(pipe.NumCostDBsUsed(), 3);
    // Removal moves the last entry into the freed place: A, B, C becomes C, B. Indexes held by a
    // caller are not stable across it.
    pipe.RemoveCostDB("A");
    EXPECT_EQ(pipe.CostDatabases, (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(pipe.CostDBDesc(3), "");

    PipesModelSettings model;
    model.ParameterPrefs.PreferredUnits[Units::PercentFractionalUnits] = "Percent";
    CPipe percent(model);
    // With percent as the preferred unit a multiplier of one is held as 100. Index 7 lies past the
    // four multipliers and reads the same neutral value.
    EXPECT_FLOAT_EQ(percent.GetCostMult(7), 100);
    EXPECT_FLOAT_EQ(percent.GetCostMult(2), 100);
    // A write to a place past the end is ignored and does not lengthen the list.
    percent.SetCostMult(9, 5);
    EXPECT_EQ(percent.NumCostMults(), 4);
    percent.SetCostMultUnits("Decimal");
    EXPECT_EQ(percent.CostMultUnits, "Decimal");
    // A length unit does not fit a multiplier, so the units set before stay.
    percent.SetCostMultUnits("feet");
    EXPECT_EQ(percent.CostMultUnits, "Decimal");
}

// Plays both database roles at once: the description "Live" is found at 3, any other gives 0, and
// just the pipe cost section counts as connected.
class Connected : public CostDatabaseDescriptions, public EngineeringDatabases {
public:
    int16_t FindDatabaseByDescription(const std::string& d) const override { return d == "Live" ? 3 : 0; }
    int16_t NumDatabases() const override { return 3; }
    std::string FileName(int16_t) const override { return {}; }
    DBSourceType SourceType(int16_t) const override { return DBSourceType::OtherUserFile; }
    bool IsDBFieldConnected(int16_t, int16_t section) const override { return section == DBSection::PipeCostData; }
};

TEST_F(PipeCosts, DisconnectedDatabasesAreDropped) {
    Connected connected;
    // The links are declared after the object they point to, so they are undone first and never
    // point at a destroyed object.
    CostDatabaseDescriptionsLink::Scoped a(&connected);
    EngineeringDatabasesLink::Scoped b(&connected);
    CPipe pipe;
    pipe.ClearAllCostDBs();
    for (const char* name : {"Gone", "Live", "Lost"}) pipe.AddCostDB(name);
    // With true the call reports that something would be dropped and leaves the three names in
    // place; with false it drops them. A further call finds nothing to do and returns false.
    EXPECT_TRUE(pipe.RemoveDisconnectedDBs(true));
    EXPECT_EQ(pipe.NumCostDBsUsed(), 3);
    EXPECT_TRUE(pipe.RemoveDisconnectedDBs(false));
    EXPECT_EQ(pipe.CostDatabases, std::vector<std::string>{"Live"});
    EXPECT_FALSE(pipe.RemoveDisconnectedDBs(false));

    // When the last named database goes, the list returns to the "%ALL%" entry instead of staying
    // empty.
    pipe.ClearAllCostDBs();
    pipe.AddCostDB("Gone");
    EXPECT_TRUE(pipe.RemoveDisconnectedDBs(false));
    EXPECT_EQ(pipe.CostDatabases, std::vector<std::string>{"%ALL%"});
}

TEST_F(PipeCosts, AmountsAndTheirDescriptions) {
    CPipe pipe;
    // Three entries are made in list 2; list 4 was not set up and counts 0.
    pipe.ResetCostTypeAmounts(3, 2);
    EXPECT_EQ(pipe.NumCostTypeAmounts(2), 3);
    EXPECT_EQ(pipe.NumCostTypeAmounts(4), 0);
    EXPECT_EQ(pipe.CostType(1), 0);
    // A fresh amount reads -0.9e30, not 0, but a type that no entry carries costs 0.
    EXPECT_DOUBLE_EQ(pipe.CostTypeAmount(1), -0.9e30);
    EXPECT_EQ(pipe.GetCostForType(5, 2), 0);
    // Each call adds a description unless it is there already, so A, B, A reads "A, B".
    for (const char* d : {"A", "B", "A"}) pipe.CostTypeDBDesc(1, d);
    EXPECT_EQ(pipe.CostTypeDBDesc(1), "A, B");
    pipe.CostType(2, 5);
    pipe.CostTypeAmount(2, 12);
    EXPECT_EQ(pipe.GetCostForType(5, 2), 12);
    pipe.CostType(4, 5);  // outside: ignored
    // List 5 holds the additional loss amounts. It has one entry here, so place 2 reads 0.
    pipe.ResetCostTypeAmounts(1, 5);
    pipe.AddLossCostTypeDBDesc(1, "F");
    EXPECT_EQ(pipe.AddLossCostTypeDBDesc(1), "F");
    EXPECT_EQ(pipe.AddLossCostTypeAmount(2), 0);
}

// --- constraints, links and sizing ---

TEST_F(PipeSizing, ConstraintEdits) {
    CPipe pipe;
    for (const char* name : {"A", "B", "C"}) pipe.AddConstraint(name);
    // A copy takes the removal by name, which keeps the order, so that the deletion by index can
    // start from the same three names.
    CPipe removed = pipe;
    removed.RemoveConstraint("A", 1);
    EXPECT_EQ(removed.ConstraintNames, (std::vector<std::string>{"B", "C"}));
    // Deleting by index fills the gap with the last name: A, B, C becomes C, B.
    pipe.DeleteConstraint(1);
    EXPECT_EQ(pipe.ConstraintNames, (std::vector<std::string>{"C", "B"}));
    // Names are trimmed before they are stored, so this one is found as "D" in place 3.
    pipe.AddConstraint("  D  ");
    pipe.AddConstraint("");
    EXPECT_EQ(pipe.ConstraintName(3), "D");
    int16_t index = 0;
    EXPECT_TRUE(pipe.FindConstraint("B", index));
    EXPECT_EQ(index, 2);
    pipe.RenameConstraint(2, "E");
    EXPECT_EQ(pipe.GetConstraintIndexForPipe("E"), 2);
    // Before the status table has been sized, a read gives 0.
    EXPECT_EQ(pipe.ContinousConstraintStatus(1, 1), 0);
    pipe.ResetContinousConstraintStatus(2);
    pipe.ContinousConstraintStatus(3, 2, 2);
    // There are three constraints, so row 4 does not exist: the write is dropped and the read
    // gives 0.
    pipe.ContinousConstraintStatus(4, 1, 2);
    EXPECT_EQ(pipe.ContinousConstraintStatus(3, 2), 2);
    EXPECT_EQ(pipe.ContinousConstraintStatus(4, 1), 0);
}

// An alert number differs from the parameter number of its limit: alert 11 finds parameter 13,
// alert 16 finds 34 and alert 18 finds 7. A second argument of 1 matches limits of type 2, and 0
// matches type 1.
TEST_F(PipeSizing, DesignLimitsAndAlerts) {
    CPipe pipe;
    pipe.AddDesignLimit(13, 2, 250, "psia");
    pipe.AddDesignLimit(7, 1, 3, "feet/sec");
    pipe.AddDesignLimit(34, 2, 100, "deg. C");
    int16_t index = 0;
    EXPECT_TRUE(pipe.FindDesignLimit(7, index));
    EXPECT_EQ(index, 2);
    double value = -1;
    EXPECT_TRUE(pipe.DesignAlertExists(11, 1, value));
    EXPECT_DOUBLE_EQ(value, 250);
    // Parameter 13 has no limit of type 1, so there is no alert, and the value left by the
    // previous call is reset to 0.
    EXPECT_FALSE(pipe.DesignAlertExists(11, 0, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(pipe.DesignAlertExists(16, 1, value));
    // Temperature limits are handed out in Fahrenheit: 100 deg. C becomes 100 * 1.8 + 32 = 212.
    EXPECT_NEAR(value, 212, 1e-3);
    EXPECT_TRUE(pipe.DesignAlertExists(18, 0, value));
    EXPECT_DOUBLE_EQ(value, 3);
    EXPECT_FALSE(pipe.DesignAlertExists(99, 1, value));
    // Removing the middle limit keeps the order of the other two, unlike the removal of a cost
    // database.
    pipe.RemoveDesignLimit(7, 2);
    EXPECT_EQ(pipe.NumDesignLimits(), 2);
    EXPECT_EQ(pipe.DesignLimit(1)->Parameter, 13);
    EXPECT_EQ(pipe.DesignLimit(2)->Parameter, 34);
    pipe.UpdateDesignLimit(4, 1, 2, "lbm/sec", 2);
    EXPECT_EQ(pipe.DesignLimit(2)->Parameter, 4);
    // Place 5 does not exist, so the update is dropped and adds no limit.
    pipe.UpdateDesignLimit(4, 1, 2, "lbm/sec", 5);
    EXPECT_EQ(pipe.NumDesignLimits(), 2);
}

// Links hold pipe numbers while the answer is an index. The chain runs from pipe 9 over 7 to 3,
// where the link -1 ends it.
TEST_F(PipeSizing, LinkChainsResolve) {
    CPipe& basis = addPipe(3);
    CPipe& middle = addPipe(7);
    CPipe& dependent = addPipe(9);
    basis.OptimizeFlag = 5;
    basis.LinkData = -1;
    middle.OptimizeFlag = 1;
    middle.LinkData = 3;
    dependent.OptimizeFlag = 1;
    dependent.LinkData = 7;
    EXPECT_EQ(dependent.GetUltimateLinkPipeIndex(pipeList, false), basis.PipeIndex);
    // The last argument decides what a pipe that is its own basis answers: its own index with
    // true, -1 with false.
    EXPECT_EQ(basis.GetUltimateLinkPipeIndex(pipeList, true), basis.PipeIndex);
    EXPECT_EQ(basis.GetUltimateLinkPipeIndex(pipeList, false), -1);
    // No pipe has the number 99, so the broken chain gives -1 even with true.
    dependent.LinkData = 99;
    EXPECT_EQ(dependent.GetUltimateLinkPipeIndex(pipeList, true), -1);
}

TEST_F(PipeSizing, LinkChainsResolveInTheListHanded) {
    // The model in use holds the same numbers at other positions: a look-up there answers 1, not 3.
    addPipe(3);
    addPipe(7);
    addPipe(9);
    // Pipe 9 stands at position 1, 7 at 2 and 3 at 3, so following the links leads from position 1
    // over 2 to 3.
    PipeListModuleState held = heldPipes({9, 7, 3});
    held.Pipes[3].OptimizeFlag = 5;
    held.Pipes[3].LinkData = -1;
    held.Pipes[2].OptimizeFlag = 1;
    held.Pipes[2].LinkData = 3;
    CPipe& dependent = held.Pipes[1];
    dependent.OptimizeFlag = 1;
    dependent.LinkData = 7;
    EXPECT_EQ(dependent.GetUltimateLinkPipeIndex(held, false), 3);
}

// A single range set named "Range" at index 1, whose geometry, members and continuity each test
// fills in directly.
class OneRangeSet : public PipeSizeRangeSets {
public:
    int16_t geometry = 0;
    bool continuous = false;
    std::vector<PipeSizeRangeMember> members;
    int16_t FindPipeSizeRangeIndex(const std::string& name) const override { return name == "Range" ? 1 : 0; }
    // Compares the size text alone; the set name, material and material type are not looked at.
    bool IsSizeInPipeSizeRange(const std::string&, const std::string& size, const std::string&,
                               const std::string&) const override {
        for (const auto& m : members)
            if (m.Size == size) return true;
        return false;
    }
    bool IsContinuous(int16_t) const override { return continuous; }
    int16_t Geometry(int16_t) const override { return geometry; }
    int16_t NumMembers(int16_t) const override { return static_cast<int16_t>(members.size()); }
    // Members are numbered from 1, so the caller must stay within 1 and NumMembers.
    PipeSizeRangeMember Member(int16_t, int16_t m) const override { return members[m - 1]; }
    std::string Material(int16_t) const override { return "Steel"; }
    std::vector<std::string> CostDatabases(int16_t) const override { return {}; }
    void UniquePipeIndex(int16_t, int16_t, int16_t) override {}
};

TEST_F(PipeSizing, OptimumMatchesTheCatalogWithinATenthOfAPercent) {
    OneRangeSet set;
    set.members = {{"4 inch", "STD", 0.3355, 0, 0}, {"6 inch", "STD", 0.5, 0, 0}};
    struct Case {
        double solverFeet;
        // Against the 0.5 ft member, 0.5005 and 0.4995 are off by a tenth of a percent and match;
        // 0.501 is off by two tenths and finds nothing.
        std::string size;
    } cases[] = {{0.5005, "6 inch"}, {0.501, "Unavailable"}, {0.4995, "6 inch"}};
    for (const Case& c : cases) {
        CPipe pipe;
        pipe.OptimizeFlag = 5;
        pipe.PipeSizeRangeName = "Range";
        PipeSection finalSection = pipe.OwnSection();
        finalSection.IDFeet = static_cast<float>(c.solverFeet);
        const PipeOptimizedSize sized = pipe.OptimizedSizeOf(finalSection, &set);
        EXPECT_TRUE(sized.Recorded);
        EXPECT_EQ(sized.Size, c.size) << c.solverFeet;
        EXPECT_FLOAT_EQ(sized.Section.IDFeet, static_cast<float>(c.solverFeet));
        // Worked out on a copy: the pipe keeps its own section and size.
        EXPECT_EQ(pipe.SolverSize, "None");
        EXPECT_EQ(pipe.IDFeetSolver(), 0.0);
    }
    CPipe free;
    // This pipe is not being sized, so the update writes "N/A" as the solver's size.
    free.UpdateOptimizedParams(&set);
    EXPECT_EQ(free.SolverSize, "N/A");
    free.Size = "3 inch";
    EXPECT_EQ(free.OptimizedSizeOf(free.OwnSection(), &set).Size, "3 inch");  // not sized: its own
    // The same members are still there, but a set that calls itself continuous gives no catalog
    // size.
    set.continuous = true;
    CPipe continuous;
    continuous.OptimizeFlag = 5;
    continuous.PipeSizeRangeName = "Range";
    EXPECT_EQ(continuous.OptimizedSizeOf(continuous.OwnSection(), &set).Size, "Unavailable");
}

// The member is 2 ft wide and 1 ft high. A duct of 1 by 2 ft matches it only after its sides are
// swapped, and the result records that swap.
TEST_F(PipeSizing, DuctIsTurnedWideBeforeTheSearch) {
    OneRangeSet set;
    set.geometry = 4;
    set.members = {{"24x12", "Galv", 0, 2, 1}};
    CPipe pipe;
    pipe.Geometry(4);
    pipe.OptimizeFlag = 5;
    pipe.PipeSizeRangeName = "Range";
    pipe.DuctWidthFeetSet(1, DiameterBasis::Solver);
    pipe.DuctHeightFeetSet(2, DiameterBasis::Solver);
    // The two counts differ, so a swap of the sides that forgot the counts would be noticed.
    pipe.WidthNumDiscreteFromCont = 1;
    pipe.HeightNumDiscreteFromCont = 4;
    PipeSection tall = pipe.OwnSection();
    tall.WidthFeet = 1.0f;
    tall.HeightFeet = 2.0f;
    const PipeOptimizedSize sized = pipe.OptimizedSizeOf(tall, &set);
    EXPECT_EQ(sized.Size, "24x12");
    EXPECT_FLOAT_EQ(sized.Section.WidthFeet, 2.0f);
    EXPECT_FLOAT_EQ(sized.Section.HeightFeet, 1.0f);
    EXPECT_TRUE(sized.DuctSidesSwapped);
    EXPECT_EQ(pipe.WidthNumDiscreteFromCont, 1);  // the pipe's own counts swap where the optimizer records them
    // Unlike OptimizedSizeOf, this call changes the pipe: the solver's width becomes 2 and the
    // counts 1 and 4 trade places.
    EXPECT_TRUE(pipe.UpdateOptimizedParams(&set));
    EXPECT_EQ(pipe.SolverSize, "24x12");
    EXPECT_DOUBLE_EQ(pipe.DuctWidthFeet(DiameterBasis::Solver), 2);
    EXPECT_EQ(pipe.WidthNumDiscreteFromCont, 4);
}

// The first argument gives the direction: false moves the optimum into the pipe, true brings back
// the size and material type it had before.
TEST_F(PipeSizing, OptimumTransferIsUndone) {
    CPipe pipe;
    pipe.Material = "Steel";
    pipe.Size = "2 inch";
    pipe.MaterialType = "STD";
    pipe.OptimizeFlag = 5;
    PipeOptimizedSize optimum;
    optimum.Recorded = true;
    optimum.Size = "4 inch";
    optimum.MaterialType = "XS";
    pipe.SetPipeSizeToOptimum(false, optimum);
    EXPECT_EQ(pipe.Size, "4 inch");
    EXPECT_EQ(pipe.MaterialType, "XS");
    pipe.SetPipeSizeToOptimum(true, optimum);
    EXPECT_EQ(pipe.Material, "Steel");
    EXPECT_EQ(pipe.Size, "2 inch");
    EXPECT_EQ(pipe.MaterialType, "STD");
}

TEST_F(PipeSizing, LinkingTakesTheRangeSetAndOutsideItTheSize) {
    OneRangeSet set;
    set.members = {{"4 inch", "STD", 0.3355, 0, 0}};
    // The fixture's pipe list uses this set until the end of the test, when the previous pointer
    // comes back.
    const ScopedValue<PipeSizeRangeSets*> scope(pipeList.RangeSets, &set);
    CPipe& basis = addPipe(3);
    basis.PipeSizeRangeName = "Range";
    basis.Material = "Steel";
    basis.Size = "4 inch";
    basis.MaterialType = "STD";
    CPipe& follower = addPipe(5);
    // "10 inch" is not a member of the set, which is what makes the follower take over the basis
    // pipe's "4 inch".
    follower.Size = "10 inch";
    follower.SetLinkData(pipeList, 3);
    EXPECT_EQ(follower.LinkData, 3);
    EXPECT_EQ(follower.PipeSizeRangeName, "Range");
    EXPECT_EQ(follower.Size, "4 inch");
}

}  // namespace
