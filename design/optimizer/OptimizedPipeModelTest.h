#pragma once
// Test fixture shared by the optimizer's run tests: a real air model whose one pipe is sized by the optimizer.

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "solver/connect/AirModelTestSupport.h"
#include "design/optimizer/OptimizationState.h"
#include "files/Model.h"

#include <gtest/gtest.h>

namespace Optimization {

class OptimizedPipeModelTest : public SOLVMOD::AirModelTest {
protected:
    // Tank J1 at 100 psia -> pipe 1 (optimized in the continuous range "Round", starting at D0 feet, 100 ft,
    // f = 0.02) -> outflow J2 of W lbm/s (air at 70 deg. F), under a maximum velocity in ft/s (constraint set
    // "Vmax"). With `downstream` other than 2, pipe 1 ends at the junction of that number, which the caller added
    // before, and the caller joins it to J2.
    CPipe& optimizedPipeUnderMaximumVelocity(double D0, float W, float maximumVelocity, int16_t downstream = 2) {
        airTank(1, 100.0f);
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 2));
        flow.FlowType = 1;
        flow.FlowValue = W;
        flow.FlowUnits = "lbm/sec";
        flow.PositionCode = FlowKnownPosition::Outflow;
        // Complete as a run's front ends require, so that a test may turn it into an inflow: an inflow brings
        // the fluid at its own temperature, and one without a temperature never reaches the solver.
        flow.Temperature = 70.0f;
        flow.TemperatureUnits = "deg. F";
        flow.Fluidname = "Air Test";
        CPipe& pipe = frictionPipe(1, indexOf(1), indexOf(downstream), D0, 100.0, 0.02f);
        PipeSizeRangeSet range;
        range.RangeName = "Round";
        range.IsContinuous = 1;
        range.Sizes.push_back({"small", "", 0.05f, 0, 0, 0});
        range.Sizes.push_back({"large", "", 1.0f, 0, 0, 0});
        OptimizationOf(model).PipeSizeRanges.push_back(range);
        pipe.OptimizeFlag = 5;
        pipe.PipeSizeRangeName = "Round";
        const int16_t set = OptimizationOf(model).PipeConstraintMgr.CreateConstraintSet("Vmax");
        OptimizationOf(model).PipeConstraintMgr.ConstraintSet(set)->AddConstraintParam(1, "", maximumVelocity, "feet/sec");
        pipe.ConstraintNames = {"Vmax"};
        return pipe;
    }

    // Pipes are drawn between junction indexes, which follow the order the junctions were added in: the index
    // of the junction numbered `number`.
    static int16_t indexOf(int16_t number) {
        const JunctionsModelModuleState& junctions = OpenModel().JunctionList();
        for (size_t i = 1; i < junctions.Junctions.size(); ++i)
            if (junctions.Junctions[i] && junctions.Junctions[i]->Number() == number) return static_cast<int16_t>(i);
        ADD_FAILURE() << "no junction numbered " << number;
        return 0;
    }
};

}  // namespace Optimization
