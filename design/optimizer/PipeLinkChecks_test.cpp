/*
 * Runs CheckPipeLinks on small models built in memory and compares the returned mask, the
 * listing's lines and the changes made to pipes. One fixture supplies pipes and range sets, and a
 * second one built on it adds junctions and a custom component. Tests build their objects through
 * the fixture helpers, then pass index lists sorted by number, as the function expects. Some state
 * lies outside the model, such as the recorded information windows and the custom components, so
 * the fixtures reset it around each test.
 */
#include "design/optimizer/PipeLinkChecks.h"

#include <gtest/gtest.h>

#include "files/Model.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipeTestSupport.h"
#include "workspace/CGroup.h"
#include "solver/run/InfoWindow.h"
#include "design/optimizer/OptimizationState.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "files/FilesState.h"
#include "testsupport/OnAModelOfItsOwn.h"

namespace pipe_link_checks {
namespace {

using namespace Optimization;

// Gives each test two range sets: "Steel set" with 2, 3 and 4 inch sizes of one type, and "Other
// set", which exists by name but holds no sizes. A pipe can therefore name a valid set that
// differs from its basis's.
class PipeLinkChecks : public testsupport::OnAModelOfItsOwn<pipetest::PipeModelTest> {
protected:
    PipeLinkChecks() {
        ClearOptimizationSets(model);
        PipeSizeRangeSet& steel = OptimizationOf(model).PipeSizeRanges.emplace_back();
        steel.RangeName = "Steel set";
        steel.MaterialName = "Steel";
        for (const char* size : {"2 inch", "3 inch", "4 inch"}) steel.Sizes.push_back({size, "Sch 40", 0.2f, 0, 0, 0});
        OptimizationOf(model).PipeSizeRanges.emplace_back().RangeName = "Other set";
        // Shown windows are recorded in a list reached without the model, so it is emptied here
        // and again in the destructor. Otherwise a window from another test would be counted.
        SOLVMOD::Info::Recorded().clear();
    }
    ~PipeLinkChecks() override {
        ClearOptimizationSets(model);
        SOLVMOD::Info::Recorded().clear();
    }
    // Material and type match the steel set, so the size argument alone decides whether the pipe
    // fits that set, unless a test changes the material afterwards.
    CPipe& pipe(int16_t number, int16_t optimize, int16_t link, const std::string& set, const std::string& size) {
        CPipe& p = addPipe(number);
        p.OptimizeFlag = optimize, p.LinkData = link, p.PipeSizeRangeName = set;
        p.Material = "Steel", p.Size = size, p.MaterialType = "Sch 40";
        return p;
    }
    // Starts from the indexes 1 to NumPipes and sorts them by pipe number. The two orders differ
    // when a test adds a higher number before a lower one.
    std::vector<int16_t> byNumber() {
        std::vector<int16_t> order;
        for (int16_t j = 1; j <= model.PipeList().NumPipes; ++j) order.push_back(j);
        std::sort(order.begin(), order.end(), [&](int16_t a, int16_t b) { return model.PipeList().Pipes[a].Number() < model.PipeList().Pipes[b].Number(); });
        return order;
    }
    // Builds the expected line with the same arguments that writeSection uses, so the tests depend
    // on which pipes are listed and not on how a name is formatted.
    std::string listed(int16_t number) {
        return model.PipeList().Pipes[static_cast<size_t>(WORKMOD::PipeIndexByNumberIn(model.PipeList(), number))].NumberAndName(true, 3, false);
    }
};

// Pipe 16 is added before 13 to 15, so array order and number order differ. Pipes 13 and 15 fail
// the link check and 16 fails the set-name check, while 11, 12 and 17 are linked soundly to pipe
// 10.
TEST_F(PipeLinkChecks, FaultyLinksAndMissingSetsAreListedAndSoundLinksFollowTheirBasis) {
    pipe(10, 5, -1, "Steel set", "2 inch");        // the link basis
    pipe(11, 5, 10, "Other set", "3 inch");         // sound; its size is in the basis's set
    pipe(12, 1, 10, "Steel set", "8 inch");         // sound dependent design case
    pipe(16, 5, 0, "Renamed set", "2 inch");        // names no set
    // Pipe 14 has the right flag, 5, but its LinkData is 0 and not -1, so validLinkBasis refuses
    // it for a range-set pipe. Pipe 14 itself has no link and is not listed.
    pipe(13, 5, 14, "Steel set", "2 inch");         // linked to a pipe that is no link basis
    pipe(14, 5, 0, "Steel set", "2 inch");
    pipe(15, 5, 99, "Steel set", "2 inch");         // linked to no pipe
    // The reference is taken from the last pipe added, so no later addition to the list can
    // disturb it before it is read below.
    CPipe& dependent = pipe(17, 1, 10, "Other set", "8 inch");
    dependent.Material = "Copper";

    SOLVMOD::InfoListing listing;
    std::vector<std::string>& lines = listing.Lines;
    // The bits are 1 for pipes 13 and 15 and 128 for pipe 16, so the mask is 129. An exact
    // comparison also proves that no other check found a fault.
    EXPECT_EQ(CheckPipeLinks(model, byNumber(), {}, false, false, listing), kPipeNotLinkedToBasis | kPipeWithoutRangeSet);
    const std::vector<std::string> expected = {
        "These pipes are not linked to a valid link basis pipe.",
        "Either the pipe(s) they are linked to no longer exist,",
        "are not set as a Link Basis, or are not currently being",
        "optimized. Please choose new link basis pipes.",
        " ",
        listed(13),
        listed(15),
        "",
        "",
        "",
        "These pipes do not have a valid pipe range set name.",
        "The range set may have been renamed. Please choose a",
        "new range set for each pipe.",
        " ",
        listed(16)};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(SOLVMOD::Info::Recorded().empty()) << "a listing without show stays in the list";

    // "Other set" was replaced by the basis's name, and 3 inch is one of the steel sizes, so the
    // size was not touched.
    const CPipe& eleven = model.PipeList().Pipes[static_cast<size_t>(WORKMOD::PipeIndexByNumberIn(model.PipeList(), 11))];
    EXPECT_EQ(eleven.PipeSizeRangeName, "Steel set");
    EXPECT_EQ(eleven.Size, "3 inch") << "a size of the basis's set stays";
    const CPipe& twelve = model.PipeList().Pipes[static_cast<size_t>(WORKMOD::PipeIndexByNumberIn(model.PipeList(), 12))];
    EXPECT_EQ(twelve.Size, "8 inch") << "the same set name: nothing to bring into line";
    // Copper is not the steel set's material, so the pipe fails sizeInSet after taking the name
    // and receives material, size and type from pipe 10.
    EXPECT_EQ(dependent.PipeSizeRangeName, "Steel set");
    EXPECT_EQ(dependent.Material, "Steel");
    EXPECT_EQ(dependent.Size, "2 inch") << "outside the set it starts from the basis's size";
}

// The same pipe is checked twice. In a goal seek run its unknown set name is not looked at, so the
// mask is 0 and no window appears even though showing was asked for. In an ordinary run it is a
// fault and is shown.
TEST_F(PipeLinkChecks, AGoalSeekRunSkipsTheSetNamesAndShowingNeedsAFault) {
    pipe(16, 5, 0, "Renamed set", "2 inch");
    SOLVMOD::InfoListing listing;
    std::vector<std::string>& lines = listing.Lines;
    EXPECT_EQ(CheckPipeLinks(model, byNumber(), {}, true, true, listing), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(SOLVMOD::Info::Recorded().empty());

    // The listing is still empty after the first call, so it can be used again without clearing
    // and the section starts at its first line.
    EXPECT_EQ(CheckPipeLinks(model, byNumber(), {}, false, true, listing), kPipeWithoutRangeSet);
    // All faults of a call go into one listing, so one window is expected however many sections
    // there are.
    ASSERT_EQ(SOLVMOD::Info::Recorded().size(), 1u);
    const SOLVMOD::InfoListing& shown = SOLVMOD::Info::Recorded().back();
    EXPECT_EQ(shown.Caption, "Model Diagnostics");
    EXPECT_EQ(shown.Header, "The following problems were found with this model:");
    EXPECT_EQ(shown.Lines, lines);
}

// The primary pipe is 100 feet long. Pipe 11 matches it, pipe 12 is 120 feet long, and pipe 13
// names a primary that does not exist.
TEST_F(PipeLinkChecks, DependentDesignCasePipesOfAnotherLengthOnlyWhenTheCasesAreEnabled) {
    const int16_t saved = model.Files().OptimizationControl.DependentDesign;
    const auto length = [](CPipe& p, float feet) {
        p.LengthUnits("feet");
        p.AddLengthSegment(feet, 0);
    };
    length(pipe(10, 5, -1, "Steel set", "2 inch"), 100);
    length(pipe(11, 1, 10, "Steel set", "2 inch"), 100);
    length(pipe(12, 1, 10, "Steel set", "2 inch"), 120);
    length(pipe(13, 1, 77, "Steel set", "2 inch"), 120);  // its primary pipe is gone: skipped here
    SOLVMOD::InfoListing listing;
    std::vector<std::string>& lines = listing.Lines;
    model.Files().OptimizationControl.DependentDesign = 0;
    // Only the length bit is examined, because pipe 13 raises the link fault whether or not the
    // cases are enabled.
    EXPECT_EQ(CheckPipeLinks(model, byNumber(), {}, false, false, listing) & kDependentPipeLengthDiffers, 0);
    model.Files().OptimizationControl.DependentDesign = -1;
    // The first call already wrote the link section, and CheckPipeLinks appends, so the lines are
    // cleared before the second call.
    lines.clear();
    EXPECT_EQ(CheckPipeLinks(model, byNumber(), {}, false, false, listing), kPipeNotLinkedToBasis | kDependentPipeLengthDiffers);
    ASSERT_GE(lines.size(), 6u);
    // The length section is the last one written here: four message lines, a blank one and pipe 12
    // make six. Pipe 13 belongs to the link section before it.
    const std::vector<std::string> section(lines.end() - 6, lines.end());
    EXPECT_EQ(section, (std::vector<std::string>{"These pipes are linked as a dependent design case, however,",
                                                 "the pipe to which they are linked does not have the same data.",
                                                 "Please examine the data and ensure the pipes are", "the same.",
                                                 " ", listed(12)}));
    model.Files().OptimizationControl.DependentDesign = saved;
}

// Junctions of the generic test type stand for compressors (17), control valves (9) and tees (4).
class JunctionCostChecks : public PipeLinkChecks {
protected:
    // Junctions and custom components both count from 1, so each list starts with a null in slot
    // 0. That also leaves 0 free as the lookup's answer for not found.
    JunctionCostChecks() {
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        auto component = std::make_shared<CCustomJct>();
        component->CustomName = "Blower A";
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        JunctionsProgramState().CustomJcts.push_back(component);
    }
    // The custom components are program state and not part of the model, so "Blower A" has to be
    // removed here or it would still be found by later tests.
    ~JunctionCostChecks() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        WORKMOD::JunctionDestroyed();
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
    }
    // Adds a junction at the end of the list. The type is set up before the optimization level,
    // since the level is stored in the type's own object and not in the junction.
    CJctCommon& junction(int16_t type, int16_t number, int16_t level, const std::string& component = "None") {
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(type);
        jct->Number(number);
        // The size before the junction is appended is the slot it will get: with only the null in
        // slot 0, the first junction has index 1. The dependent case check relies on this index
        // when it flags conflicts.
        jct->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
        jct->SetLoadFlagForObj(false);
        jct->SpecificJunctionType()->OptimizeFlag = level;
        jct->CustomName = component;
        model.JunctionList().Junctions.push_back(jct);
        model.JunctionList().NumJcts = static_cast<int16_t>(model.JunctionList().Junctions.size() - 1);
        WORKMOD::JunctionDestroyed();
        return *jct;
    }
    std::vector<int16_t> jctsByNumber() {
        std::vector<int16_t> order;
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) order.push_back(j);
        std::sort(order.begin(), order.end(),
                  [&](int16_t a, int16_t b) { return model.JunctionList().Junctions[a]->Number() < model.JunctionList().Junctions[b]->Number(); });
        return order;
    }
    std::string jctListed(int16_t number) {
        return model.JunctionList().Junctions[static_cast<size_t>(WORKMOD::JctIndexByNumberIn(model.JunctionList(), number))]->NumberAndName(true, 3, false);
    }

    static std::unique_ptr<CJctType> compressor() { return std::make_unique<CJctGenericTestType>(17); }
    static std::unique_ptr<CJctType> valve() { return std::make_unique<CJctGenericTestType>(9); }
    static std::unique_ptr<CJctType> tee() { return std::make_unique<CJctGenericTestType>(4); }
    // These connect types 17, 9 and 4 to the generic test type and are members so that they last
    // for the whole test. The junction helper needs them when it sets up a type.
    JctTypeFactory::Scoped compressors{17, &compressor};
    JctTypeFactory::Scoped valves{9, &valve};
    JctTypeFactory::Scoped tees{4, &tee};
};

// Covers the two level limits: from 3 up the component must be in the database, and from 2 up a
// compressor or valve must belong to the groups it follows. Junction 22 at level 2 and junction 24
// at level 1 each stay just below the limit that would report them.
TEST_F(JunctionCostChecks, CostedJunctionsNeedTheirComponentAndTheirCostGroup) {
    junction(17, 30, 3, "blower a");           // found whatever the letter case
    junction(4, 25, 3, "Custom Tee");           // costed, but no such component
    junction(4, 22, 2, "Custom Tee");           // not costed from the database
    junction(17, 20, 2, "Blower A").SetMaxCostGroup(9, "Station");  // a member of its group
    junction(17, 21, 2, "Blower A").SetMaxCostGroup(9, "Station");  // not a member
    // The trailing blank is trimmed before the lookup, so the name searched for is "Gone", which
    // is no group either way.
    junction(9, 23, 2).SetMaxCostGroup(3, "Gone ");                 // no such group
    junction(9, 24, 1).SetMaxCostGroup(3, "Gone");                  // its cost is not calculated
    WORKMOD::WorkspaceContentOf(model).GroupManager.ClearAllGroups();
    WORKMOD::WorkspaceContentOf(model).GroupManager.AddGroup("Station");
    // Only junction 20 is a member. Junction 21 follows "Station" from outside, which is a fault
    // of its own but does not make the group's members disagree.
    WORKMOD::WorkspaceContentOf(model).GroupManager.Group(1)->AddJct(20);

    SOLVMOD::InfoListing listing;
    // The mask is 2 + 32 = 34. The order of arguments also puts junction 25 in the first section
    // and 21 and 23, by number, in the second.
    EXPECT_EQ(CheckPipeLinks(model, {}, jctsByNumber(), false, false, listing),
              kJunctionNotInComponentDatabase | kJunctionOutsideItsCostGroup);
    const std::vector<std::string> expected = {
        "These junctions are set to have their cost calculated",
        "but are not part of the Custom Component Database.",
        "Only items in the Custom Component Database can have",
        "costs calculated. Please choose an item from the",
        "Custom Component Database or choose Do Not Calculate",
        "Costs for each of these junctions.",
        " ",
        jctListed(25),
        "",
        "",
        "",
        "These junctions are set to have their cost calculated",
        "based on a group. However, the group specified does not",
        "exist or is not valid or the junction is not a member",
        "of the group. Please choose a valid group",
        "on the Optimization tab of the Specifications Window",
        "for each of these junctions.",
        " ",
        jctListed(21),
        jctListed(23)};
    EXPECT_EQ(listing.Lines, expected);
    EXPECT_EQ(listing.HelpTopic, 2517) << "the first section's topic stays";
    WORKMOD::WorkspaceContentOf(model).GroupManager.ClearAllGroups();
}

// A group is marked when a costed member follows it for a cost type that another member of the same type follows
// another group for; cost type 3 is not compared for compressors.
TEST_F(JunctionCostChecks, GroupsWhoseMembersFollowDifferentCostGroups) {
    WORKMOD::WorkspaceContentOf(model).GroupManager.ClearAllGroups();
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckPipeLinks(model, {}, jctsByNumber(), false, false, listing), 0) << "no groups, no section";
    for (const char* name : {"Pumps", "Valves", "Quiet"}) WORKMOD::WorkspaceContentOf(model).GroupManager.AddGroup(name);
    // Junction 20 follows "Pumps" for cost type 1 and its fellow member 21 follows another name,
    // so "Pumps" is marked. "Elsewhere" is no group and cannot be marked itself.
    junction(17, 20, 2, "Blower A").SetMaxCostGroup(1, "Pumps");
    junction(17, 21, 2, "Blower A").SetMaxCostGroup(1, "Elsewhere");
    // No junction has the number 99; the scan of the members has to pass over it.
    WORKMOD::WorkspaceContentOf(model).GroupManager.Group(1)->AddJct(20), WORKMOD::WorkspaceContentOf(model).GroupManager.Group(1)->AddJct(21), WORKMOD::WorkspaceContentOf(model).GroupManager.Group(1)->AddJct(99);
    junction(9, 30, 2).SetMaxCostGroup(3, "Valves");
    junction(9, 31, 0);  // not costed, and follows no group for cost type 3: it disagrees all the same
    WORKMOD::WorkspaceContentOf(model).GroupManager.Group(2)->AddJct(30), WORKMOD::WorkspaceContentOf(model).GroupManager.Group(2)->AddJct(31);
    // Both are members of "Quiet" and differ, but only for cost type 3, which is not compared for
    // type 17. "Quiet" is therefore expected to be missing from the section.
    junction(17, 40, 2, "Blower A").SetMaxCostGroup(3, "Quiet");
    junction(17, 41, 2, "Blower A").SetMaxCostGroup(3, "Pumps");
    WORKMOD::WorkspaceContentOf(model).GroupManager.Group(3)->AddJct(40), WORKMOD::WorkspaceContentOf(model).GroupManager.Group(3)->AddJct(41);
    for (int16_t number : {21, 40, 41}) model.JunctionList().Junctions[static_cast<size_t>(WORKMOD::JctIndexByNumberIn(model.JunctionList(), number))]->SetMaxCostGroup(9, "None");

    const int16_t mask = CheckPipeLinks(model, {}, jctsByNumber(), false, false, listing);
    // Other bits are left out of the comparison, since junction 21 also follows a group that does
    // not exist and raises the cost group fault.
    EXPECT_EQ(mask & kGroupCostGroupsDiffer, kGroupCostGroupsDiffer);
    ASSERT_GE(listing.Lines.size(), 7u);
    // Four message lines, a blank one and two group names make seven, with the names in the order
    // the groups were added.
    const std::vector<std::string> section(listing.Lines.end() - 7, listing.Lines.end());
    EXPECT_EQ(section, (std::vector<std::string>{"The junctions in these groups do not all specify the",
                                                 "same cost group dependency. Please choose the same",
                                                 "group on the Optimization tab of the Specifications",
                                                 "Window for each of the junctions in the group.", " ", "Pumps",
                                                 "Valves"}));
    WORKMOD::WorkspaceContentOf(model).GroupManager.ClearAllGroups();
}

// Starts with everything in place for a report except the missing energy cost, then changes one
// condition at a time. The steps build on each other, so their order matters.
TEST_F(JunctionCostChecks, OperationCostWithoutEnergyDataIsReportedOnlyWhenACompressorIsCosted) {
    const OptimizationControlRecord savedControl = model.Files().OptimizationControl;
    const CostSettingsRecord savedCosts = model.Files().CostSettings;
    model.Files().OptimizationControl.NumObjectiveCostTypes = 2;
    // Slot 0 is not read, so the two cost types go into slots 1 and 2; the 9 in slot 2 is the
    // operation cost.
    model.Files().OptimizationControl.ObjectiveCostTypes[1] = 1, model.Files().OptimizationControl.ObjectiveCostTypes[2] = 9;
    model.Files().CostSettings.EnergyCostSource = 1;
    model.Files().CostSettings.EnergyCostUnits = "U.S. Dollars", model.Files().CostSettings.EnergyCostPerUnits = "kW-hr";
    // Each call uses a new listing and looks at one bit, so earlier calls and other faults do not
    // affect the answer.
    const auto energyFault = [&] {
        SOLVMOD::InfoListing listing;
        return (CheckPipeLinks(model, {}, jctsByNumber(), false, false, listing) & kNoEnergyCostData) != 0;
    };
    junction(17, 30, 3, "Blower A");
    model.Files().CostSettings.EnergyCost = 0;
    EXPECT_FALSE(energyFault()) << "a fixed energy cost of 0 is a cost";
    model.Files().CostSettings.EnergyCost = -1;
    EXPECT_TRUE(energyFault());
    // The cost itself is valid again, so the fault now comes from the undefined units alone.
    model.Files().CostSettings.EnergyCost = 0.05f, model.Files().CostSettings.EnergyCostPerUnits = "None";
    EXPECT_TRUE(energyFault());
    // With source 0 the fixed cost and its units are no longer read, and the answer depends on the
    // databases.
    model.Files().CostSettings.EnergyCostSource = 0;
    EXPECT_TRUE(energyFault()) << "no connected database supplies energy costs";
    // The energy data is still missing at this point, so only the changed objective can remove the
    // fault. The next line puts the operation cost back for the last case.
    model.Files().OptimizationControl.ObjectiveCostTypes[2] = 2;
    EXPECT_FALSE(energyFault()) << "no operation cost in the objective";
    model.Files().OptimizationControl.ObjectiveCostTypes[2] = 9;
    // The compressor is the first junction added and so has index 1. Level 2 is just below the
    // level 3 that makes it count as costed.
    model.JunctionList().Junctions[1]->SpecificJunctionType()->OptimizeFlag = 2;
    EXPECT_FALSE(energyFault()) << "no compressor costed";
    model.Files().OptimizationControl = savedControl;
    model.Files().CostSettings = savedCosts;
}

// Pipe 10 ends at compressor 40 and is the primary of the other three, which end at 41, 42 and 43.
// Each of these ends is compared with junction 40.
TEST_F(JunctionCostChecks, DependentDesignCaseJunctionsThatConflictWithThePrimaryCase) {
    const int16_t saved = model.Files().OptimizationControl.DependentDesign;
    model.Files().OptimizationControl.DependentDesign = -1;
    junction(17, 40, 0, "Blower A");
    junction(17, 41, 1, "Blower A");  // both usage fractions unset: 1 + 1 > 1
    // The level is 0, so this is reported purely for its type, which is compared before the level.
    junction(4, 42, 0);               // a tee where the primary case has a compressor
    junction(17, 43, 0, "Blower A");  // not costed: no conflict
    pipe(10, 5, -1, "Steel set", "2 inch").DownstreamJctLabel = 40;
    pipe(11, 1, 10, "Steel set", "2 inch").DownstreamJctLabel = 41;
    pipe(12, 1, 10, "Steel set", "2 inch").DownstreamJctLabel = 42;
    pipe(13, 1, 10, "Steel set", "2 inch").DownstreamJctLabel = 43;
    SOLVMOD::InfoListing listing;
    // The levels 0 and 1 are too low for the component and cost group checks, and the links and
    // set names are valid, so the junction conflict is the only bit expected.
    EXPECT_EQ(CheckPipeLinks(model, byNumber(), jctsByNumber(), false, false, listing), kDependentJunctionConflicts);
    const std::vector<std::string> expected = {
        "These junctions are in a dependent design case, however,",
        "one of the following problems exists: 1) The junction types",
        "are not the same, 2) The usage fraction for pumps is greater",
        "than one, or 3) Cost information is requested for the",
        "junctions in both the Dependent Design Case and the Primary",
        "Design Case.",
        "Please examine the data and correct the problems.",
        " ",
        jctListed(41),
        jctListed(42)};
    EXPECT_EQ(listing.Lines, expected);
    model.Files().OptimizationControl.DependentDesign = saved;
}

}  // namespace
}  // namespace pipe_link_checks
