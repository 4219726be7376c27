// Whole junction records of the boundary and fitting types: the common part with its pipes, then the type part.
#include <gtest/gtest.h>

#include "model/pipes/PipesState.h"

#include "model/junctions/BoundaryTestSupport.h"

class BoundaryRecordTest : public BoundaryTest {};

// Each case fills a junction, writes its record, reads that into a bare junction of the same type
// and writes again. Equal text means that reading kept everything the record holds.
TEST_F(BoundaryRecordTest, EveryTypeRoundTripsThroughTheJunctionRecord) {
    struct Case {
        JctTypeCode type;
        std::vector<int16_t> tags;
        // A plain function pointer, so the lambdas in the table can't capture anything.
        void (*fill)(CJctType&);
    };
    const Case cases[] = {
        {JctTypeCode::Tank, {1, -2, 3},
         [](CJctType& t) {
             // A cast to a reference throws std::bad_cast if the factory made another type, so a
             // wrong registration can't go unnoticed.
             auto& tank = dynamic_cast<CJctTank&>(t);
             tank.K_In(3, 0.5f);
             tank.PipeDepthElev(2, 4.0f);
             tank.SurfacePressure = 14.7f;
             tank.SurfacePressureUnits = "psia";
         }},
        {JctTypeCode::AssignedPressure, {-4},
         [](CJctType& t) {
             auto& p = dynamic_cast<CJctPressureKnown&>(t);
             p.K_Out(1, 0.25f);
             p.Pressure = 100.0f;
             p.PressureUnits = "kPa";
         }},
        {JctTypeCode::Branch, {1, -2, -3, 4},
         [](CJctType& t) {
             auto& b = dynamic_cast<CJctBranch&>(t);
             b.ElevationDelta(4, 2.0f);
             b.BoundaryFlowValue = 1.0f;
             b.BoundaryFlowUnits = "kg/sec";
         }},
        {JctTypeCode::AssignedFlow, {5},
         [](CJctType& t) {
             auto& f = dynamic_cast<CJctFlowKnown&>(t);
             f.FlowValue = 3.0f;
             f.FlowUnits = "lbm/sec";
         }},
        {JctTypeCode::Bend, {1, -2},
         [](CJctType& t) {
             auto& b = dynamic_cast<CJctElbow&>(t);
             b.AddConstraint("Velocity");
             b.R_D(1.5f);
             b.BaseAreaType(FittingBaseArea::DownstreamPipe);  // works out the base area and the loss factor
         }},
        {JctTypeCode::AreaChange, {1, -2}, [](CJctType& t) { dynamic_cast<CJctAreaChange&>(t).Angle = 30.0f; }},
        {JctTypeCode::TeeWye, {1, -2, -3}, [](CJctType& t) { dynamic_cast<CJctTeeWye&>(t).TYType = 1; }},
        {JctTypeCode::Separator, {1, -2},
         [](CJctType& t) { dynamic_cast<CJctSeparator&>(t).AddSpecies("Water", 0.5f); }},
        {JctTypeCode::DeadEnd, {7}, [](CJctType& t) { t.OptimizeFlag = 2; }},
    };
    for (const Case& c : cases) {
        auto jct = placed(code(c.type));
        // Pipes are connected before the fill because the fills address them by place: K_In(3,
        // ...) of the tank needs its third pipe.
        connect(*jct, c.tags);
        c.fill(*jct->SpecificJunctionType());
        // Reading turns the type's cost database into the junction's own list.
        jct->SpecificJunctionType()->JctCostDBDesc = "NA";
        const std::string record = jct->BuildData(false);
        // The copy takes its own slot, index 2, so the source stays in the list at index 1.
        auto copy = placed(code(c.type), 2, 2);
        // Reading gets a fresh pipe state for each case, so nothing carries over from the one
        // before.
        PipesModelModuleState readInto;
        copy->ParseData(readInto, nullptr, record, false, 0.0f);
        EXPECT_EQ(copy->BuildData(false), record) << code(c.type);
        // The count is checked apart from the text, against the tags that were connected.
        EXPECT_EQ(copy->NumberOfPipes(), static_cast<int16_t>(c.tags.size())) << code(c.type);
    }
}
