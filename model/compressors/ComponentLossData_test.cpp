#include "model/compressors/ComponentLossData.h"

#include <gtest/gtest.h>

#include "model/compressors/CompressorTestSupport.h"

namespace {

// A component type carrying the loss data, as the component classes do.
class LossComponent : public CJctType, public ComponentLossData {
public:
    LossComponent() : CJctType(20) {}
    void InitializeJctType(std::string& name, int16_t& pipes, int16_t& condition) override {
        InitializeLossData(1, 0);
        name = "Test";
        pipes = 2;
        condition = 0;
    }
    std::string BuildJctTypeData(bool) override { return {}; }
    void ParseJctTypeData(CRawDataManager*, const std::string&, int32_t&, int16_t, bool, int16_t, int16_t&, float) override {}
    int16_t BaseAreaType() const override { return ComponentLossData::BaseAreaType(); }
    float BaseAreaSqFt() const override { return ComponentLossData::BaseAreaSqFt(); }
    void BaseAreaValue(float value) override { ComponentLossData::BaseAreaValue(value); }
    void BaseAreaUnits(const std::string& units) override { ComponentLossData::BaseAreaUnits(units); }
    void UpdateLossFactor(int32_t kind) override { ComponentLossData::UpdateLossFactor(kind); }
    using ComponentLossData::BaseAreaType;
    using ComponentLossData::BaseAreaSqFt;
    using ComponentLossData::BaseAreaValue;
    using ComponentLossData::BaseAreaUnits;

    CJctCommon* owner = nullptr;

protected:
    CJctCommon* lossOwner() const override { return owner; }
};

}  // namespace

class ComponentLossTest : public CompressorTest {};

TEST_F(ComponentLossTest, BaseAreaFromAUserDiameterOrArea) {
    LossComponent c;
    c.BaseAreaType(ComponentBaseArea::UserDiameter);
    c.BaseAreaUnits("inches");
    c.BaseAreaValue(6.0f);
    EXPECT_NEAR(c.BaseAreaSqFt(), 0.19635f, 1e-5);
    c.BaseAreaType(ComponentBaseArea::UserArea);
    c.BaseAreaUnits("inches2");
    c.BaseAreaValue(144.0f);
    EXPECT_NEAR(c.BaseAreaSqFt(), 1.0f, 1e-6);
    c.BaseAreaUnits("None");
    EXPECT_FLOAT_EQ(c.BaseAreaSqFt(), -1.0f);
    // Back to a pipe area: the user value and units are cleared; without a junction there is no pipe.
    c.BaseAreaUnits("inches2");
    c.BaseAreaType(ComponentBaseArea::UpstreamPipe);
    EXPECT_FLOAT_EQ(c.BaseAreaValue(), 0.0f);
    EXPECT_EQ(c.BaseAreaUnits(), "None");
    EXPECT_FLOAT_EQ(c.BaseAreaSqFt(), -1.0f);
}

TEST_F(ComponentLossTest, LossMultiplierInterpolatedAtTheDiameter) {
    LossComponent c;
    c.LossMultipliers()->XUnits = "inches";
    c.SetLossMultDiamUnitFactor();
    c.AddLossMultiplier(6.0f, 0.5f, 0.0f, 1.0f, 0.0f);
    c.AddLossMultiplier(4.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(c.LossMultipliers()->XValue(1), 4.0f);
    c.BaseAreaType(ComponentBaseArea::UserDiameter);
    c.BaseAreaUnits("inches");
    c.BaseAreaValue(5.0f);
    EXPECT_NEAR(c.LossMultiplierValue(), 0.75f, 1e-5);

    // An empty table gives the unset marker and so the multiplier 1.
    c.ClearAllLossMultipliers(false);
    EXPECT_FLOAT_EQ(c.GetLossMultiplierFromDiameter(5.0f / 12.0f), ComponentLossData::kNoResult);
    c.UpdateLossFactor(0);
    EXPECT_FLOAT_EQ(c.LossMultiplierValue(), 1.0f);

    // A negative multiplier reads as 0 and so as 1.
    c.AddLossMultiplier(5.0f, -2.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(c.GetLossMultiplierFromDiameter(5.0f / 12.0f), 0.0f);
    c.UpdateLossFactor(0);
    EXPECT_FLOAT_EQ(c.LossMultiplierValue(), 1.0f);
}

TEST_F(ComponentLossTest, RestrictedAreaAndTheJunctionsCdA) {
    auto jct = placed();
    LossComponent c;
    c.owner = jct.get();
    c.RestrictedAreaUnits("inches2");
    c.RestrictedArea(2.0f);
    EXPECT_NEAR(c.RestrictedAreaSqFt, 2.0f / 144.0f, 1e-7);
    c.RestrictedAreaUnits("None");
    EXPECT_NEAR(c.RestrictedAreaSqFt, 2.0f / 144.0f, 1e-7);
    c.RestrictedAreaUnits("inches2");

    c.LossMultipliers()->XUnits = "inches";
    c.SetLossMultDiamUnitFactor();
    c.AddLossMultiplier(4.0f, 1.0f, 0.0f, 1.2f, 0.0f);
    c.AddLossMultiplier(8.0f, 1.0f, 0.0f, 1.2f, 0.0f);
    c.BaseAreaType(ComponentBaseArea::UserDiameter);
    c.BaseAreaUnits("inches");
    c.BaseAreaValue(6.0f);
    EXPECT_NEAR(c.CdAMultiplier(), 1.2f, 1e-6);
    EXPECT_NEAR(jct->CdASolverStored(), 2.4 / 144.0, 1e-7);
}

TEST_F(ComponentLossTest, LossValueByCaseAndConstants) {
    LossComponent c;
    c.LossValueUser(3.0f);
    c.LossValueSolver = 4.0f;
    const std::pair<int32_t, float> cases[] = {{0, 3.0f}, {2, 3.0f}, {1, 4.0f}, {3, 4.0f}, {7, 0.0f}, {-1, 0.0f}};
    for (const auto& [kind, value] : cases) EXPECT_FLOAT_EQ(c.LossValue(kind), value) << kind;
    c.NumCurveFitConsts = 3;
    c.CurveFitConstant(3, 9.0f);
    EXPECT_FLOAT_EQ(c.CurveFitConstant(3), 0.0f);
    c.CurveFitConstant(2, 9.0f);
    EXPECT_FLOAT_EQ(c.CurveFitConstant(2), 9.0f);
}

TEST_F(ComponentLossTest, MultiplierRowsAreSortedByDiameter) {
    LossComponent c;
    for (float d : {6.0f, 2.0f, 4.0f}) c.AddLossMultiplier(d, d / 10.0f, 0.0f, 1.0f, 0.0f);
    ASSERT_EQ(c.LossMultipliers()->NumDataPoints(), 3);
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(c.LossMultipliers()->XValue(i), 2.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(c.LossMultipliers()->YValue(i, 1), 0.2f * static_cast<float>(i));
    }
}
