/*
 * Checks which final pipe sizes draw a range-end caution, and the exact wording and order of the
 * lines. The fixture builds pipes between pairs of tanks, records a final design for each and
 * hands both to DiscreteRangeEndCautions directly, so no optimization is run. It changes the
 * shared optimization control, the engine and the range sets, and puts the control record back and
 * clears the rest afterwards.
 */
#include "design/optimizer/RangeEndCautions.h"

#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "model/pipes/PipeSection.h"
#include "solver/connect/AirModelTestSupport.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

namespace rangeendcautionstest {

using namespace Optimization;

const std::string kAdvice = " You may be able to obtain a better optimum if you increase the size of the range set.";

class RangeEndCautions : public SOLVMOD::AirModelTest {
protected:
    RangeEndCautions() {
        model.Files().OptimizationControl.Level = 5;
        ClearOptimizerArrays();
        // Set after the arrays are cleared, so that the clearing cannot undo it. One design
        // variable and level 5 are the least that lets cautions through.
        Engine().NumDesignVariables = 1;
    }
    ~RangeEndCautions() override {
        ClearOptimizerArrays();
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        model.Files().OptimizationControl = saved_;
    }
    void set(const std::string& name, const std::vector<float>& diameters) {
        PipeSizeRangeSet s;
        s.RangeName = name;
        for (float d : diameters) s.Sizes.push_back({"s", "", d, 0, 0, 0});
        OptimizationOf(OpenModel()).PipeSizeRanges.push_back(s);
    }
    // Pipe `number` between two tanks, optimized on the set, ending at D feet.
    CPipe& sized(int16_t number, const std::string& setName, double D) {
        // The size before the tanks are added is the position the first one gets, so the two tanks
        // stand at from and from + 1. Their numbers follow from the pipe's: pipe 7 gets tanks 13
        // and 14.
        const auto from = static_cast<int16_t>(model.JunctionList().Junctions.size());
        airTank(static_cast<int16_t>(2 * number - 1), 100.0f);
        airTank(static_cast<int16_t>(2 * number), 100.0f);
        CPipe& pipe = frictionPipe(number, from, static_cast<int16_t>(from + 1), D, 100.0, 0.02f);
        pipe.OptimizeFlag = 5;
        pipe.PipeSizeRangeName = setName;
        design(pipe).Section.IDFeet = static_cast<float>(D);
        return pipe;
    }
    // The final design the run left the pipe.
    PipeOptimizedSize& design(const CPipe& pipe) {
        // Grows the designs to reach the pipe's own index. A later call may grow them again, so
        // the returned reference is for immediate use.
        const auto at = static_cast<size_t>(pipe.PipeIndex);
        if (designs_.size() <= at) designs_.resize(at + 1);
        designs_[at].Recorded = true;
        return designs_[at];
    }
    std::vector<std::string> cautions() {
        std::vector<int32_t> order;
        for (int32_t p = 1; p <= model.PipeList().NumPipes; ++p) order.push_back(p);
        return DiscreteRangeEndCautions(model, designs_, order);
    }

private:
    std::vector<PipeOptimizedSize> designs_;
    // Initialized before the constructor body sets the level to 5, so it holds the record as it
    // was before the test.
    OptimizationControlRecord saved_ = model.Files().OptimizationControl;
};

TEST_F(RangeEndCautions, EachEndOfASetOfThreeGivesItsLine) {
    set("Sched 40", {0.1f, 0.2f, 0.3f});
    set("Two", {0.1f, 0.3f});
    sized(7, "Sched 40", 0.1 * (1.0 + 5e-6));  // within 0.001 percent of the first size
    sized(8, "Sched 40", 0.3);
    // The middle size of three is at neither end and gives no line.
    sized(9, "Sched 40", 0.2);
    sized(10, "Two", 0.1);  // a set of two sizes never cautions
    EXPECT_EQ(cautions(), (std::vector<std::string>{
                              "***CAUTION*** Pipe 7 discrete diameter is the lowest in the range set 'Sched 40'." + kAdvice,
                              "***CAUTION*** Pipe 8 discrete diameter is the highest in the range set 'Sched 40'." + kAdvice}));
}

TEST_F(RangeEndCautions, NothingOutsideADiscreteOptimizationOrForALinkedPipe) {
    set("Three", {0.1f, 0.2f, 0.3f});
    sized(1, "Three", 0.1);
    // Shows that the pipe does give a caution, so each empty result below comes from the one
    // setting changed before it. Each setting is put back before the next is changed.
    ASSERT_EQ(cautions().size(), 1u);
    model.Files().OptimizationControl.Level = 4;
    EXPECT_TRUE(cautions().empty());
    model.Files().OptimizationControl.Level = 5;
    Engine().NumDesignVariables = 0;
    EXPECT_TRUE(cautions().empty());
    Engine().NumDesignVariables = 1;
    model.PipeList().Pipes[1].LinkData = 2;
    EXPECT_TRUE(cautions().empty());
}

// The ends are the first and last entries as listed. Pipe 1 at 0.1 stays silent, while pipe 2 at
// 0.2 is called the lowest.
TEST_F(RangeEndCautions, AnUnorderedSetComparesWithItsFirstAndLastEntries) {
    set("Unordered", {0.2f, 0.1f, 0.3f});
    sized(1, "Unordered", 0.1);  // the smallest, but not the first entry
    sized(2, "Unordered", 0.2);
    const std::vector<std::string> lines = cautions();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "***CAUTION*** Pipe 2 discrete diameter is the lowest in the range set 'Unordered'." + kAdvice);
}

TEST_F(RangeEndCautions, ADuctGivesItsWidthLineThenItsHeightLine) {
    PipeSizeRangeSet s;
    s.RangeName = "Ducts";
    for (float w : {0.5f, 1.0f, 1.5f}) s.UniqueWidths.push_back({"", "", 0, 0, w, 0});
    for (float h : {0.4f, 0.8f, 1.2f}) s.UniqueHeights.push_back({"", "", 0, 0, 0, h});
    s.Sizes = s.UniqueWidths;
    OptimizationOf(OpenModel()).PipeSizeRanges.push_back(s);
    // The 0.5 only fills the diameter, which is not looked at once the geometry is that of a duct.
    // The width 1.5 is the last of its list and the height 0.4 the first of its own, hence one
    // line of each kind.
    CPipe& duct = sized(3, "Ducts", 0.5);
    duct.Geometry(kRectangularDuctGeometry);
    design(duct).Section.WidthFeet = 1.5f;
    design(duct).Section.HeightFeet = 0.4f;
    EXPECT_EQ(cautions(), (std::vector<std::string>{
                              "***CAUTION*** Pipe 3 discrete duct width is the highest in the range set 'Ducts'." + kAdvice,
                              "***CAUTION*** Pipe 3 discrete duct height is the lowest in the range set 'Ducts'." + kAdvice}));
}

}  // namespace rangeendcautionstest
