/*
 * Builds small pipe and junction models by hand, runs CheckLinkedPipeStart over them and compares
 * both the returned mask and the exact listing lines. One fixture supplies pipes and check valves
 * of a generic test type; a second derives from it and adds the real control and relief valve
 * types. Pipes must be added before the valves that join them, because the valve helpers look pipe
 * numbers up by list index. Constraint sets and range sets live in the model's optimization state,
 * which the fixture clears before and after each test. Most cases pair an element that must be
 * named with near misses that must stay out of the listing.
 */
#include "design/optimizer/StartingValueChecks.h"

#include <gtest/gtest.h>

#include "files/Model.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "design/optimizer/OptimizationState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "testsupport/OnAModelOfItsOwn.h"

namespace starting_value_checks {
namespace {

using namespace Optimization;

// Pipe and junction lists are both used from index 1 here, so the n-th element a test adds is
// found at slot n.
class StartingValueChecks : public testsupport::OnAModelOfItsOwn<pipetest::PipeModelTest> {
protected:
    StartingValueChecks() {
        InitializeConstraintManagers(model);
        ClearOptimizationSets(model);
        // Slot 0 is filled with a null entry, so the first valve pushed lands at index 1 and
        // NumJcts can stay the size less one.
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        // The recorded windows are shared by all tests, so they are emptied here; otherwise the
        // checks for exactly one window, or none, would count windows of an earlier test.
        SOLVMOD::Info::Recorded().clear();
    }
    ~StartingValueChecks() override {
        ClearOptimizationSets(model);
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        WORKMOD::JunctionDestroyed();
        SOLVMOD::Info::Recorded().clear();
    }
    // Every pipe gets the range name "Steel set", even in tests that create no such set; only the
    // friction test does, so elsewhere the name finds nothing and adds no warning. Link is -1 for
    // a link basis, 0 for an unlinked pipe, otherwise the number of the basis pipe.
    CPipe& pipe(int16_t number, int16_t optimize, int16_t link, const std::string& size) {
        CPipe& p = addPipe(number);
        p.OptimizeFlag = optimize, p.LinkData = link, p.PipeSizeRangeName = "Steel set";
        p.Material = "Steel", p.Size = size, p.MaterialType = "Sch 40";
        return p;
    }
    // A check valve between the pipes at the two indexes (0 for none).
    CJctCommon& checkValve(int16_t number, int16_t pipe1, int16_t pipe2) {
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(10);
        jct->Number(number);
        // The index is read before the push, so it equals the slot the valve is about to take:
        // with slot 0 and one valve present the size is 2, and the new valve becomes number 2 in
        // the list.
        jct->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
        // The helper takes list indexes but AddPipe is given the pipe's number, hence the lookup.
        // An index of 0 is skipped, which leaves that side without a pipe.
        for (int16_t index : {pipe1, pipe2})
            if (index > 0) jct->AddPipe(model.PipeList().Pipes[static_cast<size_t>(index)].Number(), true, true);
        jct->SetLoadFlagForObj(false);
        jct->SpecialCondition(0);  // open; the test type offers no special conditions of its own
        // Side 1 is the upstream pipe and side 2 the downstream one. Both are set after the load
        // flag is cleared, and a missing side is left untouched.
        if (pipe1 > 0) jct->PipeIndex(1, pipe1);
        if (pipe2 > 0) jct->PipeIndex(2, pipe2);
        model.JunctionList().Junctions.push_back(jct);
        // Slot 0 holds no junction and is not counted, so this is also the highest valid index and
        // the count that inOrder is given.
        model.JunctionList().NumJcts = static_cast<int16_t>(model.JunctionList().Junctions.size() - 1);
        WORKMOD::JunctionDestroyed();
        return *jct;
    }
    // Gives the indexes 1 to count, the plain order of the list; a count of 0 gives an empty
    // order, which makes the check visit nothing.
    static std::vector<int16_t> inOrder(int16_t count) {
        std::vector<int16_t> order;
        for (int16_t i = 1; i <= count; ++i) order.push_back(i);
        return order;
    }

    static std::unique_ptr<CJctType> valveType() { return std::make_unique<CJctGenericTestType>(10); }
    // Ties junction type 10 to the generic test type. As a member it outlives the destructor's
    // body, so the type is still registered while the junctions are dropped there.
    JctTypeFactory::Scoped valves{10, &valveType};
};

// Only pipe 11 may be named: it starts at 3 inch while its basis, pipe 10, starts at 2 inch. Pipe
// 13 also differs from the pipe it links to, but pipe 14 has link 0 rather than -1, so the two are
// not compared.
TEST_F(StartingValueChecks, LinkedPipesStartingElsewhereThanTheirBasisAreNamedWithBothTriples) {
    pipe(10, 5, -1, "2 inch");
    pipe(11, 5, 10, "3 inch");
    pipe(12, 5, 10, "2 inch");  // starts where its basis does
    pipe(13, 5, 14, "4 inch");  // linked to no link basis: the link check's business
    pipe(14, 5, 0, "2 inch");
    // Slot 2 is the second pipe added, number 11. It is looked up after the last pipe has been
    // added.
    const CPipe& eleven = model.PipeList().Pipes[2];
    SOLVMOD::InfoListing listing;
    // The junction order is empty, so no valve section can appear, and the mask must be exactly 1.
    EXPECT_EQ(CheckLinkedPipeStart(model, inOrder(model.PipeList().NumPipes), {}, true, listing), kLinkedPipeStartDiffers);
    // The line gives the pipe's own triple first and then its basis's, led by the basis number.
    // The entry of a single space parts the explanation from the names.
    EXPECT_EQ(listing.Lines,
              (std::vector<std::string>{"These pipes have a different starting material, size and",
                                        "type than the pipe to which they are linked. This may cause",
                                        "constraint violations and an infeasible design after they",
                                        "are set to the values of the linked pipe when the optimizer",
                                        "is started. You may want to reevaluate the linking or set",
                                        "the starting material, size and type equal to the linked pipe.", " ",
                                        eleven.NumberAndName(true, 3, false) +
                                            "   [Steel, 3 inch, Sch 40] vs [P10: Steel, 2 inch, Sch 40]"}));
    EXPECT_EQ(eleven.Size, "3 inch") << "a warning changes nothing";
    ASSERT_EQ(SOLVMOD::Info::Recorded().size(), 1u);
    EXPECT_EQ(SOLVMOD::Info::Recorded().back().Caption, "Model Diagnostics");
}

// Covers two sections in one listing, and first the case of a model with nothing to report, which
// must add no lines at all.
TEST_F(StartingValueChecks, EmptyConstraintSetsAndUnguardedCheckValves) {
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckLinkedPipeStart(model, {}, {}, false, listing), 0) << "no sets, no section";
    EXPECT_TRUE(listing.Lines.empty());

    // CreateConstraintSet returns the index that ConstraintSet takes, so the set is made and
    // filled in one statement. This is the set that clears valve 50.
    OptimizationOf(model).PipeConstraintMgr.ConstraintSet(OptimizationOf(model).PipeConstraintMgr.CreateConstraintSet("Flow floor"))
        ->AddConstraintParam(8, "", 1.0f, "ft3/sec");
    // Holds a constraint, so it is not reported as empty, yet it does not count as a minimum flow
    // for valve 51.
    OptimizationOf(model).PipeConstraintMgr.ConstraintSet(OptimizationOf(model).PipeConstraintMgr.CreateConstraintSet("Speed"))->AddConstraintParam(1, "", 30.0f, "feet/sec");
    // One empty set in each of two managers, because the listing heads each name with the kind of
    // its manager and writes pipe sets before junction sets.
    OptimizationOf(model).PipeConstraintMgr.CreateConstraintSet("Pipe spare");
    OptimizationOf(model).JctConstraintMgr.CreateConstraintSet("Junction spare");
    pipe(1, 0, 0, "2 inch");
    pipe(2, 0, 0, "2 inch").AddConstraint("Flow floor");
    pipe(3, 0, 0, "2 inch").AddConstraint("Speed");
    // A minimum flow on either side is enough: pipe 1 has no constraint, but pipe 2 has one, so
    // the valve is not named.
    checkValve(50, 1, 2);  // its downstream pipe has a minimum flow
    checkValve(51, 3, 0);  // only a velocity limit, and no second pipe
    // Neither pipe 3 nor pipe 1 has a minimum flow, so this valve would be listed if it were open;
    // its special condition alone keeps it out.
    checkValve(52, 3, 1).SpecialCondition(1);  // closed
    // The pipe order is empty, yet the valves' pipes are still examined, since they are reached
    // through the junctions. The mask is 4 + 16 = 20.
    EXPECT_EQ(CheckLinkedPipeStart(model, {}, inOrder(model.JunctionList().NumJcts), false, listing), kEmptyConstraintSet | kCheckValveWithoutMinimumFlow);
    // Sections follow the order of their bits, with three empty lines between them. The single
    // space within a section is a different string from those empty lines, and the comparison is
    // exact. Slot 2 is valve 51.
    const std::vector<std::string> expected = {
        "The following constraint sets are empty and will thus have no",
        "impact on the optimization.",
        " ",
        "Pipe Constraint Set: Pipe spare",
        "General Junction Constraint Set: Junction spare",
        "",
        "",
        "",
        "The following check valves do not have a constraint on minimum flow set in",
        "the upstream or downstream pipe. Stravo will permit reverse flow through",
        "these valves during the optimization search. A constraint should be added",
        "to the upstream or downstream pipe to avoid allowing this condition to",
        "exist as a final optimized solution. Choose Pipe Optimization from the",
        "Optimization menu to define a constraint. Apply the constraint to the pipes",
        "in the Pipe Specifications window in the Optimization tab.",
        " ",
        model.JunctionList().Junctions[2]->NumberAndName(true, 3, false)};
    EXPECT_EQ(listing.Lines, expected);
    EXPECT_TRUE(SOLVMOD::Info::Recorded().empty()) << "without show the listing is only kept";
}

// Real control and relief valve types, whose valve kinds decide whether they are looked at.
class ValveGuardChecks : public StartingValueChecks {
protected:
    // Works as checkValve does but for a type given by the caller, 9 for control and 21 for relief
    // valves, and with an upstream pipe only; pipe1 of 0 leaves the valve without a pipe.
    CJctCommon& valve(int16_t type, int16_t number, int16_t kind, int16_t pipe1) {
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(type);
        jct->Number(number);
        jct->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
        if (pipe1 > 0) jct->AddPipe(model.PipeList().Pipes[static_cast<size_t>(pipe1)].Number(), true, true);
        jct->SetLoadFlagForObj(false);
        jct->SpecialCondition(0);
        if (pipe1 > 0) jct->PipeIndex(1, pipe1);
        // At most one of the two casts succeeds, so kind is read as a ControlValveKind or a
        // ReliefValveKind according to the type passed in.
        if (auto* control = dynamic_cast<CJctControlValve*>(jct->SpecificJunctionType())) control->ValveType = kind;
        if (auto* relief = dynamic_cast<CJctReliefValve*>(jct->SpecificJunctionType())) relief->ValveType = kind;
        model.JunctionList().Junctions.push_back(jct);
        model.JunctionList().NumJcts = static_cast<int16_t>(model.JunctionList().Junctions.size() - 1);
        WORKMOD::JunctionDestroyed();
        return *jct;
    }
    // Only for valves made with type 9: for another type the cast yields null, and there is
    // nothing to refer to.
    static CJctControlValve& controlOf(CJctCommon& jct) { return *dynamic_cast<CJctControlValve*>(jct.SpecificJunctionType()); }
    static std::unique_ptr<CJctType> controlType() { return std::make_unique<CJctControlValve>(); }
    static std::unique_ptr<CJctType> reliefType() { return std::make_unique<CJctReliefValve>(); }
    // These add to the base fixture's registration of type 10, so all three valve types can be
    // created here.
    JctTypeFactory::Scoped controls{9, &controlType};
    JctTypeFactory::Scoped reliefs{21, &reliefType};
};

// The eight valves fill slots 1 to 8 in the order they are added. Slots 2 and 3 (valves 61 and 62)
// and slot 7 (valve 71) must be named; the other five are each left out for a reason of their own.
TEST_F(ValveGuardChecks, ControlAndReliefValvesWithoutTheConstraintThatKeepsThemPhysical) {
    OptimizationOf(model).ControlValveConstraintMgr.ConstraintSet(OptimizationOf(model).ControlValveConstraintMgr.CreateConstraintSet("Cv cap"))
        ->AddConstraintParam(108, "", 300.0f, "None");
    OptimizationOf(model).ControlValveConstraintMgr.ConstraintSet(OptimizationOf(model).ControlValveConstraintMgr.CreateConstraintSet("Drop cap"))
        ->AddConstraintParam(101, "", 20.0f, "psid");
    // Sits on the pipe, not on a valve: relief valves are judged by the constraints of their
    // upstream pipe, control valves by the constraints they carry themselves.
    OptimizationOf(model).PipeConstraintMgr.ConstraintSet(OptimizationOf(model).PipeConstraintMgr.CreateConstraintSet("Inlet cap"))
        ->AddConstraintParam(18, "", 150.0f, "psia");
    pipe(1, 0, 0, "2 inch").AddConstraint("Inlet cap");
    pipe(2, 0, 0, "2 inch");
    controlOf(valve(9, 60, ControlValveKind::PRV, 0)).AddConstraint("Cv cap");
    controlOf(valve(9, 61, ControlValveKind::FCV, 0)).AddConstraint("Drop cap");  // limits the wrong side
    // A name that matches no existing set gives no protection, so the valve is listed just as if
    // it had no constraint.
    controlOf(valve(9, 62, ControlValveKind::PSV, 0)).AddConstraint("No such set");
    // Has no constraint either, but a constant pressure drop valve is exempt. The next valve is
    // passed over because it is not open.
    valve(9, 63, ControlValveKind::PDCV, 0);
    valve(9, 64, ControlValveKind::PRV, 0).SpecialCondition(1);
    // Pipe 1 carries the pressure limit, so this valve passes. The next two share the unlimited
    // pipe 2, but only the exit valve is named; the inline exit kind is not examined.
    valve(21, 70, ReliefValveKind::Internal, 1);
    valve(21, 71, ReliefValveKind::AtExit, 2);
    valve(21, 72, ReliefValveKind::InlineExit, 2);

    SOLVMOD::InfoListing listing;
    // The mask is 8 + 32 = 40. Every constraint set made above has an entry, so the bit for empty
    // sets stays clear.
    EXPECT_EQ(CheckLinkedPipeStart(model, {}, inOrder(model.JunctionList().NumJcts), false, listing),
              kControlValveUnguarded | kReliefValveWithoutPressureLimit);
    const std::vector<std::string> expected = {
        "The following control valves do not have a constraint on minimum dP, ",
        "or do not have a constraint on maximum Cv or Open Percentage. Stravo will",
        "allow these valve to operate at a condition to maintain control, even if",
        "the control valve has to add pressure (negative dP). A constraint should",
        "be added to avoid allowing this condition to exist as a final optimized",
        "solution. Choose Control Valve Optimization from the Optimization menu to",
        "define a constraint. Apply the constraint for each junction in the Junction",
        "Specifications window in the Optimization tab.",
        " ",
        model.JunctionList().Junctions[2]->NumberAndName(true, 3, false),
        model.JunctionList().Junctions[3]->NumberAndName(true, 3, false),
        "",
        "",
        "",
        "The following relief valves do not have a constraint on maximum pressure",
        "set in the upstream pipe. Stravo will permit excess pressure upstream of",
        "these valves during the optimization search. A constraint should be added",
        "to the upstream pipe to avoid allowing this condition to exist as a final",
        "optimized solution. Choose Pipe Optimization from the Optimization menu",
        "to define a constraint. Apply the constraint to the pipes in the Pipe",
        "Specifications window in the Optimization tab.",
        " ",
        model.JunctionList().Junctions[7]->NumberAndName(true, 3, false)};
    EXPECT_EQ(listing.Lines, expected);
}

// Compares each size of the range set with the friction data set of the pipes sized from it, and
// checks that a combination shared by several pipes is written once, under the first of them.
TEST_F(StartingValueChecks, RangeSetSizesWithoutThePipesFrictionDataSetAreNamedOnce) {
    PipesState().PipeMaterials.emplace_back();
    // The count is a field apart from the vector, so adding the material does not change it and it
    // is set by hand.
    PipesState().NumPipeMaterials = 1;
    CPipeMaterial& steel = PipesState().PipeMaterials.back();
    steel.Name("Steel");
    for (const char* size : {"2 inch", "3 inch", "4 inch"}) {
        CPipeSize& added = steel.PipeSize(steel.AddNewSize(size));
        CPipeType& type = added.PipeType(added.AddNewType("Sch 40"));
        // The catalogue is uneven on purpose: 2 and 3 inch have only "Commercial", 4 inch has only
        // "Smooth", so either name is missing somewhere.
        const std::string set = std::string(size) == "4 inch" ? "Smooth" : "Commercial";
        type.AddFrictionModels("0,Steel," + std::string(size) + ",Sch 40,2,inches,0.15,inches,10," + set + ",1," + set +
                                   ",0,0.0018,inches",
                               1);
        // Stops the test if the text was not taken in as one data set; otherwise a failed setup
        // would look like missing friction data later on.
        ASSERT_EQ(type.NumFrictionDataSets(), 1) << size;
    }
    PipeSizeRangeSet& range = OptimizationOf(model).PipeSizeRanges.emplace_back();
    range.RangeName = "Steel set";
    range.MaterialName = "Steel";
    // A size without a catalogue type is passed over, so 8 inch appears in none of the expected
    // lines.
    for (const char* size : {"2 inch", "3 inch", "4 inch", "8 inch"})  // 8 inch is not in the catalogue
        range.Sizes.push_back({size, "Sch 40", 0.2f, 0, 0, 0});
    // "Commercial" is missing only at 4 inch, which gives the first expected line.
    pipe(10, 5, 0, "2 inch").RoughnessDB("Commercial");
    pipe(11, 5, -1, "2 inch").RoughnessDB("Commercial");  // the same combinations: not named again
    // "Rough" is in no catalogue type, so testing this pipe would add lines. It starts with the
    // same material, size and type as pipe 11, so the link warning stays out too.
    pipe(12, 5, 11, "2 inch").RoughnessDB("Rough");       // linked: never tested
    // "Smooth" is missing at 2 and 3 inch, which gives the last two lines.
    pipe(13, 1, 0, "2 inch").RoughnessDB("Smooth");
    pipe(14, 3, 0, "2 inch").RoughnessDB("Rough");        // not sized from the set
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckLinkedPipeStart(model, inOrder(model.PipeList().NumPipes), {}, false, listing), kRangeSetSizeWithoutFriction);
    // Lines run by pipe first and by the set's size order second, which is why 4 inch for pipe 10
    // comes before 2 inch for pipe 13.
    EXPECT_EQ(listing.Lines,
              (std::vector<std::string>{
                  "The following range set pipe sizes do not have a friction data set",
                  "corresponding to the set used in the pipes in the model. The",
                  "optimization can still be run, but the default friction data set",
                  "will be used for these range set sizes. This may influence the", "the optimization.", " ",
                  "Pipe Size Range Set: Steel set, Pipe Size: 4 inch Sch 40, Missing Friction Data Set: Commercial, "
                  "Used By Pipe #10",
                  "Pipe Size Range Set: Steel set, Pipe Size: 2 inch Sch 40, Missing Friction Data Set: Smooth, "
                  "Used By Pipe #13",
                  "Pipe Size Range Set: Steel set, Pipe Size: 3 inch Sch 40, Missing Friction Data Set: Smooth, "
                  "Used By Pipe #13"}));
    EXPECT_TRUE(SOLVMOD::Info::Recorded().empty()) << "list mode leaves the listing to its caller";

    // A second pass in list mode finds its lines already listed: the combinations are not named again.
    EXPECT_EQ(CheckLinkedPipeStart(model, inOrder(model.PipeList().NumPipes), {}, false, listing), 0);
}

}  // namespace
}  // namespace starting_value_checks
