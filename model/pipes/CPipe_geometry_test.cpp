/*
 * Checks how a pipe turns its entered sizes, units, scaling, wall layers and catalog choice into
 * diameter, area, perimeter and roughness, and whom it tells of a change. Most tests enter sizes
 * on a pipe, call UpdatePipeOnMSTAndIDChange, then read the result per diameter basis: own or
 * solver, plain or reduced. Neighbours are replaced by fakes that a Scoped link object installs,
 * so the tests can count or log what the pipe calls. Two tests follow the model's diameter range
 * over a list, a catalog fixture loads one material, and the last test compares trial sections
 * with real writes to a copy.
 */
#include <gtest/gtest.h>

#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeRefreshLinks.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/Preferences.h"

#include <initializer_list>
#include <utility>

namespace {

using pipetest::CallLog;
using pipetest::FakeJunctions;
using pipetest::jct;
using pipetest::PipeModelTest;

using PipeGeometryTest = PipeModelTest;

// Narrows to float because EXPECT_FLOAT_EQ compares floats within a few units in the last place;
// expected values are written to float precision.
float f(double value) { return static_cast<float>(value); }

// A wall-layer stand-in with one internal layer of a given thickness.
class FakeWallLayers : public PipeWallLayersRefresh {
public:
    // Set directly by a test; while it is false the thickness reported is 0, whatever
    // thicknessFeet holds.
    bool applied = false;
    double thicknessFeet = 0;
    int insulationApplied = 0;
    bool InternalLayersApplied(const CPipe&) const override { return applied; }
    double InternalLayerThicknessFeet(const CPipe&) const override { return applied ? thicknessFeet : 0; }
    // Changes no layer. It counts the call and keeps the basis it was made for, so a test can
    // check both how often and in which order the bases were handled.
    void ApplyCatalogInsulation(CPipe&, int32_t diaChangeType) override {
        ++insulationApplied;
        insulationBases.push_back(diaChangeType);
    }
    std::vector<int32_t> insulationBases;
    // This and the next override do nothing, so wall thickness and convection take no part in the
    // values the tests expect.
    void UpdateWallThicknessFromCatalog(CPipe&) override {}
    void RecomputeConvectionCoefficients(CPipe&) override {}
};

// Counts loss recomputations, so a test can tell one refresh for a section change from none or
// from several.
class FakeFittings : public PipeFittingsRefresh {
public:
    int recomputed = 0;
    void RecomputeLosses(CPipe&) override { ++recomputed; }
};

TEST_F(PipeGeometryTest, SixInchPipeGivesHalfAFootAndItsArea) {
    CPipe& pipe = addPipe(1);
    pipe.ID(6);
    pipe.IDUnits("inches");
    // 6 inches / 12 = 0.5 ft, readable before any update because the setters convert at once.
    EXPECT_FLOAT_EQ(f(pipe.StoredIDFeet()), 0.5f);
    // The diameter follows at once, the area with the next full update.
    pipe.UpdatePipeOnMSTAndIDChange();
    // Area is pi/4 x 0.5 x 0.5 = 0.19635 ft2, and one update fills both the own and the solver
    // copy.
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Own)), 0.19634954f);
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Solver)), 0.19634954f);
    // Perimeter follows from the hydraulic diameter relation P = 4A/D, here 4 x 0.19635 / 0.5 =
    // 1.5708 ft.
    EXPECT_FLOAT_EQ(f(pipe.Perimeter(DiameterBasis::Own)), f(4 * 0.19634954 / 0.5));
    pipe.NumParallelPipes(3);
    // Three parallel pipes triple the area with no update in between.
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Own)), 3 * 0.19634954f);
    // A basis outside the known ones reads as 0 rather than indexing past the stored values.
    EXPECT_EQ(pipe.Area(7), 0);
    EXPECT_EQ(pipe.IDFeet(-1), 0);
}

TEST_F(PipeGeometryTest, ScalingReducesTheReducedBasesOnly) {
    CPipe& pipe = addPipe(1);
    pipe.ID(6);
    pipe.IDUnits("inches");
    pipe.UpdatePipeOnMSTAndIDChange();
    // A factor of 10 takes 10 percent off the diameter: 0.5 ft becomes 0.45 ft, and the area falls
    // by 0.9 squared, to 0.81 of the full one. It is set after the update, so the reduced values
    // must pick it up when read.
    pipe.ScalingFactor = 10;
    EXPECT_FLOAT_EQ(f(pipe.IDFeet(DiameterBasis::OwnReduced)), 0.9f * f(pipe.IDFeet(DiameterBasis::Own)));
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::OwnReduced)), 0.81f * f(pipe.Area(DiameterBasis::Own)));
    EXPECT_FLOAT_EQ(f(pipe.IDFeet(DiameterBasis::SolverReduced)), 0.45f);
    EXPECT_FLOAT_EQ(f(pipe.IDFeet(DiameterBasis::Own)), 0.5f);
}

TEST_F(PipeGeometryTest, AnAppliedInternalLayerReducesInsteadOfTheScaling) {
    FakeWallLayers layers;
    layers.applied = true;
    layers.thicknessFeet = 0.05;
    // Declared after layers and so destroyed before it; the fake outlives the link that points to
    // it.
    PipeWallLayersRefreshLink::Scoped scope(&layers);
    CPipe& pipe = addPipe(1);
    // Would give 0.45 ft if it counted; an applied layer has to override it.
    pipe.ScalingFactor = 10;
    pipe.ID(6);
    pipe.IDUnits("inches");
    pipe.UpdatePipeOnMSTAndIDChange();
    EXPECT_TRUE(pipe.InternalLayersApplied());
    // The layer lies on both sides of the bore: 0.5 - 2 x 0.05 = 0.4 ft. The area then follows
    // from the reduced diameter, pi/4 x 0.16.
    EXPECT_FLOAT_EQ(f(pipe.IDFeet(DiameterBasis::OwnReduced)), 0.4f);
    EXPECT_FLOAT_EQ(f(pipe.IDFeet(DiameterBasis::SolverReduced)), 0.4f);
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::OwnReduced)), 0.785398175f * 0.16f);
    EXPECT_GE(layers.insulationApplied, 1);

    // The solver's section change applies the catalog insulation to the solver's copies of the layers.
    layers.insulationBases.clear();
    pipe.UpdateAreaAndDependents(DiameterBasis::Solver, true);
    pipe.UpdateAreaAndDependents(DiameterBasis::SolverReduced, true);
    EXPECT_EQ(layers.insulationBases, (std::vector<int32_t>{DiameterBasis::Solver, DiameterBasis::SolverReduced}));
}

TEST_F(PipeGeometryTest, ALayerThickerThanThePipeLeavesTheSmallestSection) {
    FakeWallLayers layers;
    layers.applied = true;
    // Twice 1 ft taken from 0.5 ft would be negative, so the reduced diameter stops at 0.001 ft.
    // Area follows from that floor and stays above zero.
    layers.thicknessFeet = 1;
    PipeWallLayersRefreshLink::Scoped scope(&layers);
    CPipe& pipe = addPipe(1);
    pipe.ID(6);
    pipe.IDUnits("inches");
    pipe.UpdatePipeOnMSTAndIDChange();
    EXPECT_FLOAT_EQ(f(pipe.IDFeet(DiameterBasis::OwnReduced)), 0.001f);
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::OwnReduced)), 0.785398175f * 0.001f * 0.001f);
}

// One row of the table: geometry code, two dimensions with their units, and the expected area and
// hydraulic diameter. What the dimensions mean depends on the geometry: sides for 4, outer and
// inner diameter for 1, flow area and perimeter for 2.
struct SectionCase {
    const char* what;
    int16_t geometry;
    float dim1;
    const char* dim1Units;
    float dim2;
    const char* dim2Units;
    float area;
    float hydraulicDiameter;
};

TEST_F(PipeGeometryTest, NonCircularSections) {
    // Hydraulic diameter is 4A/P in each defined case. The duct has A = 2 and P = 6, giving 1.333
    // ft. The annulus has A = pi/4 x (4 - 1) = 2.356 and a diameter of 2 - 1 = 1 ft. A side
    // without units leaves the section undefined, so area and diameter are both 0 instead of
    // keeping a half-valid size.
    const SectionCase cases[] = {
        {"duct 2 ft by 1 ft", 4, 2, "feet", 1, "feet", 2.0f, 4.0f * 2 / 6},
        {"annulus 2 ft outside 1 ft inside", 1, 2, "feet", 1, "feet", 2.3561945f, 1.0f},
        {"noncylindrical 2 ft2 over 6 ft", 2, 2, "feet2", 6, "feet", 2.0f, 4.0f * 2 / 6},
        {"duct without height units", 4, 2, "feet", 1, "None", 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // A new pipe per row, numbered after the last one, so no dimension carries over from the
        // row before.
        CPipe& pipe = addPipe(static_cast<int16_t>(pipeList.NumPipes + 1));
        pipe.Geometry(c.geometry);
        pipe.NonCylinderDimension1(c.dim1);
        pipe.NonCylinderDimension1Units(c.dim1Units);
        pipe.NonCylinderDimension2(c.dim2);
        pipe.NonCylinderDimension2Units(c.dim2Units);
        pipe.UpdatePipeOnMSTAndIDChange();
        EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Own)), c.area) << c.what;
        EXPECT_FLOAT_EQ(f(pipe.IDFeet(DiameterBasis::Own)), c.hydraulicDiameter) << c.what;
        EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Solver)), c.area) << c.what;
    }
}

TEST_F(PipeGeometryTest, DuctSidesAndTheirSolverCopies) {
    CPipe& pipe = addPipe(1);
    pipe.Geometry(4);
    pipe.NonCylinderDimension1(24);
    pipe.NonCylinderDimension1Units("inches");
    pipe.NonCylinderDimension2(12);
    pipe.NonCylinderDimension2Units("inches");
    // Both copies follow the side setters directly; this test never calls the full update.
    EXPECT_FLOAT_EQ(f(pipe.DuctWidthFeet(DiameterBasis::Own)), 2.0f);
    EXPECT_FLOAT_EQ(f(pipe.DuctHeightFeet(DiameterBasis::Solver)), 1.0f);
    // Writes the solver's width only. Its section becomes 4 x 1 ft: area 4, perimeter 10,
    // hydraulic diameter 4 x 4 / 10 = 1.6 ft. The own section stays 2 x 1.
    pipe.DuctWidthFeetSet(4, DiameterBasis::Solver);
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Solver)), 4.0f);
    EXPECT_FLOAT_EQ(f(pipe.IDFeetSolver()), 4.0f * 4 / 10);
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Own)), 2.0f);
    // An edit of the own sides brings the solver's copy back to them.
    pipe.NonCylinderDimension1(12);
    // The width of 4 ft set on the solver's copy is lost here: 12 inches gives 1 ft on both
    // copies, and the area is 1 x 1.
    EXPECT_FLOAT_EQ(f(pipe.DuctWidthFeet(DiameterBasis::Solver)), 1.0f);
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Solver)), 1.0f);
}

TEST_F(PipeGeometryTest, NegativeDiameterIsStoredAsZeroAndUndefinedUnitsClearTheSection) {
    CPipe& pipe = addPipe(1);
    pipe.ID(-3);
    EXPECT_EQ(pipe.ID(), 0);
    pipe.ID(4);
    pipe.IDUnits("inches");
    pipe.IDUnits("NA");
    // The setter keeps the text as given; the update is what turns undefined units into "None" and
    // clears the stored diameter and area.
    EXPECT_EQ(pipe.IDUnits(), "NA");
    pipe.UpdatePipeOnMSTAndIDChange();
    EXPECT_EQ(pipe.IDUnits(), "None");
    EXPECT_EQ(pipe.StoredIDFeet(), 0);
    EXPECT_EQ(pipe.Area(DiameterBasis::Own), 0);
}

TEST_F(PipeGeometryTest, RoughnessModelsGiveEps) {
    CPipe& pipe = addPipe(1);
    pipe.ID(6);
    pipe.IDUnits("inches");
    pipe.UpdatePipeOnMSTAndIDChange();
    // Type 1 is relative roughness: eps = 0.001 x 0.5 ft = 0.0005 ft, so the diameter must be
    // known first.
    pipe.RoughnessType(1);
    pipe.Roughness(0.001f);
    EXPECT_FLOAT_EQ(pipe.eps(), 0.0005f);
    // Type 2 gives an eps of 0 even though a roughness value is still stored.
    pipe.RoughnessType(2);
    EXPECT_EQ(pipe.eps(), 0);
    pipe.RoughnessType(0);
    pipe.Roughness(0.0018f);
    // Type 0 is an absolute height in its own units. The blanks are trimmed before the unit is
    // matched, the solver's copy gets the same unit, and 0.0018 in / 12 = 0.00015 ft.
    pipe.RoughnessUnits(" inches ");
    EXPECT_EQ(pipe.RoughnessUnits(), "inches");
    EXPECT_EQ(pipe.RoughnessUnitsSelect(DiameterBasis::Solver), "inches");
    EXPECT_FLOAT_EQ(pipe.eps(), 0.00015f);
    pipe.RoughnessUnits("");
    EXPECT_EQ(pipe.RoughnessUnits(), "None");
    EXPECT_EQ(pipe.eps(), 0);
}

TEST_F(PipeGeometryTest, ASectionChangeTellsBothEndJunctionsOnce) {
    CallLog log;
    FakeJunctions junctions(log, pipeList);
    FakeFittings fittings;
    PipeEndJunctionsLink::Scoped s1(&junctions);
    PipeFittingsRefreshLink::Scoped s2(&fittings);
    junctions.add(jct(1));
    junctions.add(jct(2));
    CPipe& pipe = addPipe(1);
    // Only the labels are set; the update resolves the upstream one to its junction index, as
    // checked below.
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 2;
    pipe.ID(6);
    pipe.IDUnits("inches");
    pipe.UpdatePipeOnMSTAndIDChange();
    // The setters and the update together give one call per end, upstream first. The trailing 0
    // marks a change of the own section; a change of the solver's section logs 1.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"UpdatePipeAreaForLoss J1 0", "UpdatePipeAreaForLoss J2 0"}));
    EXPECT_EQ(pipe.UpstreamJctIndex, 1);
    EXPECT_EQ(fittings.recomputed, 1);
    log.calls.clear();
    // With the same section nothing is sent, so repeated updates cost the junctions nothing.
    pipe.UpdatePipeOnMSTAndIDChange();
    EXPECT_TRUE(log.calls.empty());
    // A solver diameter is passed on at once, without a full update.
    pipe.IDFeetSet(0.25, DiameterBasis::Solver);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"UpdatePipeAreaForLoss J1 1", "UpdatePipeAreaForLoss J2 1"}));
}

TEST_F(PipeGeometryTest, TheScratchPipeNeverUpdatesItsNeighbours) {
    CallLog log;
    FakeJunctions junctions(log, pipeList);
    FakeFittings fittings;
    PipeEndJunctionsLink::Scoped s1(&junctions);
    PipeFittingsRefreshLink::Scoped s2(&fittings);
    junctions.add(jct(1));
    // Slot 0 is the scratch pipe. It computes its own section as others do but must stay silent,
    // even though its label matches a junction that exists and would log the call.
    CPipe& scratch = pipeList.Pipes[0];
    scratch.UpstreamJctLabel = 1;
    scratch.ID(6);
    scratch.IDUnits("inches");
    scratch.UpdatePipeOnMSTAndIDChange();
    EXPECT_FLOAT_EQ(f(scratch.Area(DiameterBasis::Own)), 0.19634954f);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(fittings.recomputed, 0);
}

// A pipe does not know its model: a change of its diameter makes every model's range scan its own pipes again at
// its next read, and a range read with no change since its scan is not scanned.
TEST_F(PipeGeometryTest, TheModelDiameterRangeFollowsThePipes) {
    PipeListModuleState pipes;
    // Three slots for two pipes, as the pipes counted by NumPipes start at index 1.
    pipes.Pipes.assign(3, CPipe{});
    pipes.NumPipes = 2;
    WorkspacePreferences range;
    pipes.Pipes[1].ID(6);
    pipes.Pipes[1].IDUnits("inches");
    pipes.Pipes[2].ID(12);
    pipes.Pipes[2].IDUnits("inches");
    PIPEMod::RefreshPipeDiameterRange(pipes, range);
    EXPECT_FLOAT_EQ(f(range.MaxPipeDiameterFeet), 1.0f);
    EXPECT_FLOAT_EQ(f(range.MinPipeDiameterFeet), 0.5f);
    // The old maximum of 1 ft belongs to no pipe any more. A range that could only widen would
    // keep it; a full scan gives 3/12 = 0.25 and 2/12 = 0.1667 ft.
    pipes.Pipes[2].ID(3);  // the largest shrinks below the other
    pipes.Pipes[1].ID(2);
    PIPEMod::RefreshPipeDiameterRange(pipes, range);
    EXPECT_FLOAT_EQ(f(range.MaxPipeDiameterFeet), 0.25f);
    EXPECT_FLOAT_EQ(f(range.MinPipeDiameterFeet), 1.0f / 6);
    // Nothing changed since: the range read is the one scanned, not a new scan.
    range.MaxPipeDiameterFeet = 7;
    PIPEMod::RefreshPipeDiameterRange(pipes, range);
    EXPECT_EQ(range.MaxPipeDiameterFeet, 7);
    // Setting a diameter a pipe already has is no change.
    pipes.Pipes[1].ID(2);
    PIPEMod::RefreshPipeDiameterRange(pipes, range);
    EXPECT_EQ(range.MaxPipeDiameterFeet, 7);
    // A pipe of another list changes: this range scans again and stays its own pipes'.
    CPipe other;
    // At 4 ft this would be the new maximum if it leaked into the list's range. Instead the
    // planted 7 is replaced by 0.25, which shows that a scan ran over the list's own pipes.
    other.ID(48);
    other.IDUnits("inches");
    PIPEMod::RefreshPipeDiameterRange(pipes, range);
    EXPECT_FLOAT_EQ(f(range.MaxPipeDiameterFeet), 0.25f);
    pipes.NumPipes = 0;
    // Scans without waiting for a diameter change. With no pipes the start values remain, maximum
    // below minimum, so callers must not read them as sizes.
    PIPEMod::UpdatePipeDiameterRange(pipes, range);
    EXPECT_EQ(range.MaxPipeDiameterFeet, -9999999);
    EXPECT_EQ(range.MinPipeDiameterFeet, 9999999);
}

// The range is taken over the list handed into the preferences handed: a list of a 24- and a 3-inch pipe beside
// another model's one 6-inch pipe, each with its own range.
TEST_F(PipeGeometryTest, TheDiameterRangeIsTakenOverTheListHanded) {
    // Builds a separate list from sizes in inches, with one slot more than there are sizes because
    // slot 0 is not counted as a pipe. The index moves on only after both the size and the unit of
    // a pipe are set.
    auto listOf = [](std::initializer_list<float> inches) {
        PipeListModuleState pipes;
        pipes.Pipes.assign(inches.size() + 1, CPipe{});
        pipes.NumPipes = static_cast<int16_t>(inches.size());
        size_t index = 1;
        for (float size : inches) {
            pipes.Pipes[index].ID(size);
            pipes.Pipes[index++].IDUnits("inches");
        }
        return pipes;
    };
    const PipeListModuleState one = listOf({6.0f});
    const PipeListModuleState held = listOf({24.0f, 3.0f});
    WorkspacePreferences oneRange, heldRange;
    PIPEMod::UpdatePipeDiameterRange(one, oneRange);
    PIPEMod::UpdatePipeDiameterRange(held, heldRange);
    EXPECT_FLOAT_EQ(f(heldRange.MaxPipeDiameterFeet), 2.0f);
    EXPECT_FLOAT_EQ(f(heldRange.MinPipeDiameterFeet), 0.25f);
    EXPECT_FLOAT_EQ(f(oneRange.MaxPipeDiameterFeet), 0.5f);
    EXPECT_FLOAT_EQ(f(oneRange.MinPipeDiameterFeet), 0.5f);
}

// A catalog of one material in the internal database: a size with two types and a friction default.
class CatalogChoice : public PipeModelTest {
protected:
    CatalogChoice() {
        // Holds the two friction sets, Commercial (0.0018 inches, the default) and Rough (0.01
        // inches). The two records after it add types 40 and XS 80 of the 2 inch size, with inside
        // diameters of 2.067 and 1.939 inches.
        CUSTOM::ParsePipeMaterialRecord(
            "0,Steel,,,,,,,10,Commercial,2,Commercial,0,0.0018,inches,Rough,0,0.01,inches,1,,0", 1);
        CUSTOM::ParsePipeMaterialRecord("0,Steel,2 inch,40,2.067,inches,0.154,inches,10,,0,1,,0", 1);
        CUSTOM::ParsePipeMaterialRecord("0,Steel,2 inch,XS 80,1.939,inches,0.218,inches,10,,0,1,,0", 1);
    }
    CallLog log;
    FakeJunctions junctions{log, pipeList};
    PipeEndJunctionsLink::Scoped scope{&junctions};
};

TEST_F(CatalogChoice, SetsIDUnitsAndTheDefaultFrictionSetAndUpdatesTheEnds) {
    junctions.add(jct(1));
    junctions.add(jct(2));
    CPipe& pipe = addPipe(1);
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 2;
    // Case differs from the catalog on purpose: material and size must match regardless of it.
    pipe.Material = "steel";
    pipe.Size = "2 INCH";
    pipe.MaterialType = "40";
    // A set the catalog does not have falls back to the material's default, Commercial, with its
    // type, value and units.
    pipe.RoughnessDB("Unknown set");
    int16_t error = 0;
    std::string text;
    pipe.ChkPipeMSTConsistency(pipeList, 0, 0, error, text);
    EXPECT_EQ(error, 0);
    EXPECT_FLOAT_EQ(pipe.ID(), 2.067f);
    EXPECT_EQ(pipe.IDUnits(), "inches");
    pipe.UpdatePipeOnMSTAndIDChange();
    EXPECT_FLOAT_EQ(f(pipe.Area(DiameterBasis::Own)), f(0.785398175 * (2.067 / 12) * (2.067 / 12)));
    EXPECT_EQ(pipe.RoughnessDB(), "Commercial");
    EXPECT_EQ(pipe.RoughnessType(), 0);
    EXPECT_FLOAT_EQ(pipe.Roughness(), 0.0018f);
    EXPECT_EQ(pipe.RoughnessUnits(), "inches");
    // Over the consistency check and the update together, each end is told once.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"UpdatePipeAreaForLoss J1 0", "UpdatePipeAreaForLoss J2 0"}));
}

TEST_F(CatalogChoice, ConvertsIntoThePipesOwnUnitsAndFindsAWeightClass) {
    CPipe& pipe = addPipe(1);
    pipe.ID(1);
    pipe.IDUnits("feet");
    pipe.Material = "Steel";
    pipe.Size = "2 inch";
    // A weight class alone, in any case, finds the type "XS 80".
    pipe.MaterialType = "xs";
    int16_t error = 0;
    std::string text;
    pipe.ChkPipeMSTConsistency(pipeList, 0, 0, error, text);
    // Units already chosen on the pipe are kept and the catalog value is converted to them: 1.939
    // / 12 = 0.1616 ft.
    EXPECT_EQ(pipe.IDUnits(), "feet");
    EXPECT_NEAR(pipe.ID(), 1.939 / 12, 1e-6);
}

// The pipe checked is a pipe of another model: its catalog data is read where it stands in that model's list, not
// from the pipe at its index in the model in use.
TEST_F(CatalogChoice, ThePipeIsLookedUpInTheListHanded) {
    CPipe& inUse = addPipe(1);
    inUse.Material = "Steel";
    inUse.Size = "2 inch";
    inUse.MaterialType = "40";
    PipeListModuleState other;
    CPipe& held = other.Pipes.emplace_back();
    // The pipe stands at position 0 of its list while its index is 1, the same index as the pipe
    // in use. Reading the wrong pipe would give type 40 and 2.067 instead of 1.939.
    held.PipeIndex = 1;
    held.Material = "Steel";
    held.Size = "2 inch";
    held.MaterialType = "XS 80";
    other.NumPipes = 1;
    int16_t error = 0;
    std::string text;
    held.ChkPipeMSTConsistency(other, 0, 0, error, text);
    EXPECT_EQ(error, 0);
    EXPECT_FLOAT_EQ(held.ID(), 1.939f);
}

TEST_F(CatalogChoice, AMissingTypeIsReported) {
    CPipe& pipe = addPipe(4);
    pipe.Material = "Steel";
    pipe.Size = "2 inch";
    // The size exists but has no such type, so error becomes 1 and the text names the pipe's
    // number and the three names looked for.
    pipe.MaterialType = "160";
    int16_t error = 0;
    std::string text;
    pipe.ChkPipeMSTConsistency(pipeList, 0, 0, error, text);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(text, "Pipe 4, error setting 'Steel 2 inch 160");
    // A pipe with no material chosen is no error, and the call resets the 1 left over from the
    // pipe before.
    CPipe& undefined = addPipe(5);
    undefined.ChkPipeMSTConsistency(pipeList, 0, 0, error, text);
    EXPECT_EQ(error, 0);
}

TEST_F(CatalogChoice, ARoughnessInThePipesUnitsIsConvertedFromTheSet) {
    CPipe& pipe = addPipe(1);
    pipe.Material = "Steel";
    pipe.Size = "2 inch";
    pipe.MaterialType = "40";
    pipe.RoughnessDB("Rough");
    pipe.RoughnessType(0);
    // A placeholder the catalog set must overwrite. The set's 0.01 inches is stored in the pipe's
    // own feet, 0.01 / 12 = 0.000833, while the known set name and the unit stay.
    pipe.Roughness(1);
    pipe.RoughnessUnits("feet");
    pipe.ID(2.067f);
    pipe.IDUnits("inches");
    pipe.UpdatePipeOnMSTAndIDChange();
    EXPECT_EQ(pipe.RoughnessDB(), "Rough");
    EXPECT_EQ(pipe.RoughnessUnits(), "feet");
    EXPECT_NEAR(pipe.Roughness(), 0.01 / 12, 1e-7);
}

}  // namespace

namespace {

// A run's section is what the pipe's solver copy would become for the same sizes (a lined pipe's inner values
// included), worked out without a write to the pipe or to its junctions.
TEST_F(PipeGeometryTest, ARunsSectionFollowsThePipesSectionRulesAndLeavesThePipeAlone) {
    FakeWallLayers layers;
    layers.applied = true;
    layers.thicknessFeet = 0.02;
    PipeWallLayersRefreshLink::Scoped layersLink(&layers);
    CallLog log;
    FakeJunctions junctions(log, pipeList);
    PipeEndJunctionsLink::Scoped junctionsLink(&junctions);
    junctions.add(jct(1));
    junctions.add(jct(2));
    int16_t number = 0;
    // Each case changes a single size, the diameter of a round pipe or one side of a duct; sizes
    // left out of the trial keep the pipe's own value.
    struct Case {
        const char* what;
        int16_t geometry;
        PipeTrialSize trial;
    };
    // With the 0.02 ft lining, the round trial of 0.8 ft has a reduced diameter of 0.8 - 2 x 0.02
    // = 0.76 ft. The ducts start at 2 x 1 ft and become 3 x 1 (area 3) and 2 x 0.5 (area 1).
    for (const Case& c : {Case{"round", 0, {.IDFeet = 0.8}}, Case{"duct width", 4, {.WidthFeet = 3.0}},
                          Case{"duct height", 4, {.HeightFeet = 0.5}}}) {
        CPipe& pipe = addPipe(++number);
        pipe.UpstreamJctLabel = 1;
        pipe.DownstreamJctLabel = 2;
        pipe.Geometry(c.geometry);
        pipe.ID(6);
        pipe.IDUnits("inches");
        pipe.NonCylinderDimension1(24);
        pipe.NonCylinderDimension1Units("inches");
        pipe.NonCylinderDimension2(12);
        pipe.NonCylinderDimension2Units("inches");
        pipe.UpdatePipeOnMSTAndIDChange();
        // Taken after the update, as both the reference for the final comparison and the source of
        // the copy that is really resized.
        const CPipe untouched = pipe;
        const PipeSection own = pipe.OwnSection();
        // Before any resizing, the pipe's own section must agree with the solver bases, plain and
        // reduced; otherwise the trial would start from other values than the copy.
        EXPECT_FLOAT_EQ(own.IDFeet, f(pipe.IDFeet(DiameterBasis::Solver))) << c.what;
        EXPECT_FLOAT_EQ(own.AreaFeet2, f(pipe.Area(DiameterBasis::Solver))) << c.what;
        EXPECT_FLOAT_EQ(f(pipe.IDFeet(own, true)), f(pipe.IDFeet(DiameterBasis::SolverReduced))) << c.what;
        EXPECT_FLOAT_EQ(f(pipe.Area(own, true)), f(pipe.Area(DiameterBasis::SolverReduced))) << c.what;
        // Drops the calls from setting up the pipe, so that the log shows only what ResizedSection
        // causes.
        log.calls.clear();
        const PipeSection trial = pipe.ResizedSection(own, c.trial);
        EXPECT_TRUE(log.calls.empty()) << c.what;  // no junction hears of it
        // Each trial differs from the starting size, so returning the section unchanged would fail
        // here.
        EXPECT_NE(trial, own) << c.what;

        // The same sizes set on a copy's solver copy give the same values.
        CPipe copy = untouched;
        // Writing the sizes for real is the reference. It comes after the log check because the
        // copy still carries the junction labels and its setters can reach the junctions.
        if (c.trial.IDFeet > 0) copy.IDFeetSet(c.trial.IDFeet, DiameterBasis::Solver);
        if (c.trial.WidthFeet > 0) copy.DuctWidthFeetSet(c.trial.WidthFeet, DiameterBasis::Solver);
        if (c.trial.HeightFeet > 0) copy.DuctHeightFeetSet(c.trial.HeightFeet, DiameterBasis::Solver);
        // Compared as doubles, so both routes have to agree far beyond float precision.
        EXPECT_DOUBLE_EQ(pipe.IDFeet(trial, false), copy.IDFeet(DiameterBasis::Solver)) << c.what;
        EXPECT_DOUBLE_EQ(pipe.Area(trial, false), copy.Area(DiameterBasis::Solver)) << c.what;
        EXPECT_DOUBLE_EQ(pipe.IDFeet(trial, true), copy.IDFeet(DiameterBasis::SolverReduced)) << c.what;
        EXPECT_DOUBLE_EQ(pipe.Area(trial, true), copy.Area(DiameterBasis::SolverReduced)) << c.what;
        EXPECT_DOUBLE_EQ(pipe.Perimeter(trial, true), copy.Perimeter(DiameterBasis::SolverReduced)) << c.what;

        // The model pipe is as it was.
        for (int32_t basis : {DiameterBasis::Own, DiameterBasis::Solver, DiameterBasis::SolverReduced}) {
            // Exact equality, since these values should not have been written at all since the
            // snapshot.
            EXPECT_EQ(pipe.IDFeet(basis), untouched.IDFeet(basis)) << c.what << " " << basis;
            EXPECT_EQ(pipe.Area(basis), untouched.Area(basis)) << c.what << " " << basis;
            EXPECT_EQ(pipe.DuctWidthFeet(basis), untouched.DuctWidthFeet(basis)) << c.what << " " << basis;
        }
    }
}

}  // namespace
