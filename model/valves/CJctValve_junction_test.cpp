#include "model/valves/CJctValve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/valves/ValveTestSupport.h"

namespace {

using JctValveHandOverTest = ValveTest;

TEST_F(JctValveHandOverTest, ReplacingAValveCarriesItsLossDataAndSharesTheMultipliers) {
    auto from = placed(8, 1, 1);
    CJctValve& source = valveOf(*from);
    source.LossType = ValveLossModel::VariableK;
    source.BaseAreaType(ValveBaseArea::UserDiameter);
    source.BaseAreaUnits("inches");
    source.BaseAreaValue(4.0f);
    source.CurveFitType = 1;
    source.NumCurveFitConsts(3);
    source.CurveFitConstant(0, 1.5f);
    source.CurveFitConstant(2, 2.5f);
    source.LossValueUser(7.0f);
    source.RestrictedAreaUnits("in2");
    source.RestrictedArea(3.0f);
    from->SpecialCondition(1);
    from->Defined = true;

    auto to = placed(8, 2, 2);
    to->SpecialCondition(0);
    to->CopyMeFrom(*from, 4, nullptr);
    CJctValve& target = valveOf(*to);
    EXPECT_EQ(target.LossType, ValveLossModel::VariableK);
    EXPECT_EQ(target.BaseAreaType(), ValveBaseArea::UserDiameter);
    EXPECT_EQ(target.BaseAreaValue(), 4.0f);
    EXPECT_EQ(target.NumCurveFitConsts(), 3);
    EXPECT_EQ(target.CurveFitConstant(2), 2.5f);
    EXPECT_EQ(target.LossValueUser(), 7.0f);
    EXPECT_EQ(target.RestrictedArea(), 3.0f);
    EXPECT_EQ(target.LossMultipliers.get(), source.LossMultipliers.get());
    EXPECT_EQ(to->SpecialCondition(), 0);
    EXPECT_FALSE(to->Defined);

    // A Cv valve's loss is not carried onto another valve.
    auto cv = placed(8, 3, 3);
    valveOf(*cv).LossType = ValveLossModel::Cv;
    valveOf(*cv).LossValueUser(99.0f);
    to->CopyPressureDropData(nullptr, *cv);
    EXPECT_EQ(target.LossValueUser(), 7.0f);
}

class FlowStates : public JctSolverFlow {
public:
    PipeEndState outlet;
    PipeEndState PipeEnd(RunHandle, int16_t, int16_t) const override { return outlet; }
    double OutputFlowPipe(RunHandle, int16_t) const override { return 1.0; }
    double ComputeDensity(double p, double T, double Rg, double Z) const override { return 144.0 * p / (Z * Rg * T); }
    double GetIsentropicFlowParameter(double k, double, double Rg) const override {
        return std::sqrt(k * 32.174 / Rg) * std::pow(2.0 / (k + 1.0), (k + 1.0) / (2.0 * (k - 1.0)));
    }
};

TEST_F(JctValveHandOverTest, CvValveCdAUsesItsCvXtAndFp) {
    FlowStates flow;
    flow.outlet = {150.0, 540.0, 140.0, 1.4, 0.7, 1.0};
    Link<JctSolverFlow>::Scoped scope(&flow);
    auto jct = placed(8, 1, 1);
    connect(*jct, 1, 2, 0.5, 0.5);
    jct->OutputRg = 53.35;
    CJctValve& valve = valveOf(*jct);
    valve.LossType = ValveLossModel::Cv;
    valve.LossValueUser(30.0f);
    valve.XtSolver = 0.65f;
    valve.FP = 0.95f;
    const double cv = valve.LossValue(0) * valve.LossMultiplierValue();
    const double w = cv * 0.667 * 63.3 * static_cast<double>(0.95f) * std::sqrt(1.0 * 0.65f * 140.0 * 0.7) / 3600.0;
    const double expected = w * std::sqrt(540.0) / (150.0 * flow.GetIsentropicFlowParameter(1.4, 1.0, 53.35));
    EXPECT_NEAR(jct->CdASolver(RunHandle{}), expected, 1e-9);
    EXPECT_TRUE(jct->CdASolverExists());
    valve.LossType = ValveLossModel::ConstantK;
    jct->CdASolverSet(0.02);
    EXPECT_EQ(jct->CdASolver(RunHandle{}), 0.02);
}

TEST_F(JctValveHandOverTest, ControlValveArchiveEndsWithItsFailure) {
    auto jct = placed(9, 4, 1);
    CJctControlValve& valve = controlValveOf(*jct);
    valve.ValveFailed = true;
    valve.ValveFailureTime = 12.5f;
    const std::string text = jct->ArchiveOutput();
    EXPECT_TRUE(text.ends_with(",0,0,9,-1,12.5")) << text;
    auto back = placed(9, 5, 2);
    back->UnarchiveOutput(text);
    EXPECT_TRUE(controlValveOf(*back).ValveFailed);
    EXPECT_EQ(controlValveOf(*back).ValveFailureTime, 12.5f);
    EXPECT_FALSE(back->JctUsesGeneralConstraints());
}

}  // namespace
