#include "model/valves/ValveLossType.h"

#include <gtest/gtest.h>

#include "model/valves/ValveTypesTestSupport.h"
#include "units/UnitsConversion.h"

class ValveLossTypeTest : public ValveTypesTest {};

// A valve at the end of one pipe, plain or relief, takes that pipe as its inlet reducer while the flow leaves
// through it and as its outlet reducer while the flow comes in. Reducer loss coefficients after ISA-75.01.01
// (IEC 60534-2-1): sum K = K1 + K2 + KB1 - KB2, K1 = 0.5 (1 - b1^2)^2, K2 = (1 - b2^2)^2, KBi = 1 - bi^4, where
// bi is the valve over the reducer's pipe diameter (1 on the side without a pipe).
TEST_F(ValveLossTypeTest, AnExitValvesPipeIsItsInletOrOutletByTheFlow) {
    const float b2 = 0.25f;  // a 1-inch valve at the end of a 2-inch pipe: b squared
    const float pipeUpstream = 0.5f * (1.0f - b2) * (1.0f - b2) + (1.0f - b2 * b2);
    const float pipeDownstream = (1.0f - b2) * (1.0f - b2) - (1.0f - b2 * b2);
    struct Case {
        int16_t jctType;
        double pipeFlow;
        float sumK;
    };
    const Case cases[] = {
        {code(JctTypeCode::Valve), 1.0, pipeUpstream},
        {code(JctTypeCode::Valve), -1.0, pipeDownstream},
        {code(JctTypeCode::ReliefValve), 1.0, pipeUpstream},
        {code(JctTypeCode::ReliefValve), -1.0, pipeDownstream},
    };
    const double pipeFeet = 2.0 * Units::GetLengthFactorToFeet("inches");
    for (const Case& c : cases) {
        auto jct = placed(c.jctType);
        const int16_t index = pipes.add(1);
        pipeResults.results[index].idFeet = pipeFeet;
        pipeResults.results[index].flow = c.pipeFlow;
        pipes.at(index).area = 0.785398175 * pipeFeet * pipeFeet;
        jct->AddPipe(1, false, false);
        auto& valve = dynamic_cast<ValveLossType&>(*jct->SpecificJunctionType());
        if (c.jctType == code(JctTypeCode::Valve)) {
            valveOf(*jct).ExitType = true;
            valveOf(*jct).XTUser(0.7f);
        } else {
            reliefOf(*jct).ValveType = ReliefValveKind::AtExit;
            valve.RestrictedArea(0.7f);
        }
        valve.LossType = ValveLossModel::Cv;
        valve.UpdateBaseArea();
        valve.LossValueUser(20.0f);
        valve.IDUnits("inches");
        valve.ID(1.0f);
        EXPECT_NEAR(valve.SumK, c.sumK, 1e-5) << "type " << c.jctType << ", flow " << c.pipeFlow;
        pipes.pipes.resize(1);
    }
}
