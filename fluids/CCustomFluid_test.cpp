// Tests of CCustomFluid: evaluation, record round trip and database look-up.
#include "fluids/CCustomFluid.h"
#include "platform/Link.h"

#include <gtest/gtest.h>

#include <memory>

#include "fluids/CFluid.h"
#include "platform/Prompt.h"

namespace {

TEST(CCustomFluid, NewFluidEvaluatesToZero) {
    CCustomFluid fluid;
    for (float t : {-40.0f, 0.0f, 300.0f}) {
        EXPECT_EQ(fluid.GetDensityValue(t), 0.0f);
        EXPECT_EQ(fluid.GetViscosityValue(t), 0.0f);
        EXPECT_EQ(fluid.GetVaporPressureValue(t), 0.0f);
        EXPECT_EQ(fluid.GetSpecificHeatValue(t), 0.0f);
        EXPECT_EQ(fluid.GetThermalConductivityValue(t), 0.0f);
    }
}

TEST(CCustomFluid, PolynomialOrEquation) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped(answers);
    CCustomFluid fluid;
    fluid.SetDensityConstant(0, 1);
    fluid.SetDensityConstant(4, 1);
    EXPECT_EQ(fluid.GetDensityValue(2), 17.0f);
    fluid.SetDensityConstant(5, 9);
    EXPECT_EQ(fluid.DensityConstant(5), 0.0f);
    EXPECT_EQ(fluid.GetDensityValue(2), 17.0f);

    fluid.DensityEquation = "";  // empty: the coefficients
    EXPECT_EQ(fluid.GetDensityValue(2), 17.0f);
    fluid.DensityEquation = "2*T";
    EXPECT_EQ(fluid.GetDensityValue(2), 4.0f);
    fluid.DensityEquation = "none";  // not exactly "None": an equation, and a failing one
    EXPECT_EQ(fluid.GetDensityValue(2), -100000.0f);
    EXPECT_EQ(answers->messages.size(), 1u);
}

TEST(CCustomFluid, RecordRoundTrip) {
    CCustomFluid fluid;
    fluid.CustomName = "Brine";
    fluid.TemperatureUnits = "deg. C";
    fluid.ViscosityUnits = "cP";
    fluid.MaxTemp = 80;
    fluid.MinTemp = -10;
    fluid.SetViscosityConstant(2, 0.5f);
    fluid.SetThermalConductivityConstant(4, -1.25f);
    fluid.SpecificHeatEquation = "0.9+T/1000";
    fluid.FileName = "brine.dat";
    fluid.RefTemp = 20;
    fluid.RefEnthalpy = 1.5f;
    fluid.RefEnthalpyUnits = "kJ/kg";
    const std::string record = fluid.BuildData();
    EXPECT_EQ(record.rfind("Brine, deg. C, None, cP, None, None, None, 80, -10, 0, ", 0), 0u);
    EXPECT_TRUE(record.ends_with(", 0.9+T/1000, None, brine.dat, 20, 1.5, kJ/kg")) << record;
    CCustomFluid copy;
    copy.ParseData(record);
    EXPECT_EQ(copy.BuildData(), record);
    EXPECT_EQ(copy.ViscosityConstant(2), 0.5f);

    CCustomFluid partial;
    partial.RefEnthalpyUnits = "kept";
    partial.ParseData("Short, deg. F, lbm/ft3");
    EXPECT_EQ(partial.DensityUnits, "lbm/ft3");
    EXPECT_EQ(partial.ViscosityUnits, "None");
    EXPECT_EQ(partial.RefEnthalpyUnits, "kept");
}

TEST(CCustomFluid, CopyMeFromTakesTheIdentityOnly) {
    CCustomFluid other;
    other.CustomName = "X";
    other.DBSourceNum = 4;
    other.ReadOnly = true;
    other.MaxTemp = 9;
    CCustomFluid fluid;
    fluid.CopyMeFrom(other);
    EXPECT_EQ(fluid.CustomName, "X");
    EXPECT_EQ(fluid.DBSourceNum, 4);
    EXPECT_TRUE(fluid.ReadOnly);
    EXPECT_EQ(fluid.MaxTemp, 0.0f);
}

class CustomDatabases : public FluidDatabases {
public:
    std::string DatabaseFileName(int16_t number) const override {
        return std::string(STRAVO_TESTDATA_DIR) + (number == 1 ? "/fluids/CustomFluids.dat" : "/fluids/NoFluidSection.dat");
    }
};

TEST(CCustomFluid, DatabaseLookUp) {
    CustomDatabases databases;
    Link<FluidDatabases>::Scoped link(&databases);
    struct Case {
        const char* name;
        int16_t database;
        int16_t errFlag;
    };
    for (const Case& c : {Case{"Oil A", 1, 0}, Case{"Oil B", 1, 1}, Case{"Oil C", 1, -1}, Case{"oil a", 1, 1},
                          Case{"Oil A", 2, 1}}) {
        CCustomFluid fluid;
        fluid.CustomName = c.name;
        fluid.DBSourceNum = c.database;
        int16_t errFlag = 7;
        fluid.SetUpCustomData(errFlag);
        EXPECT_EQ(errFlag, c.errFlag) << c.name;
    }
    CCustomFluid oil;
    oil.CustomName = "Oil A";
    oil.DBSourceNum = 1;
    int16_t errFlag = 0;
    oil.SetUpCustomData(errFlag);
    EXPECT_EQ(oil.VaporPressureEquation, "T/100");
    EXPECT_FLOAT_EQ(oil.GetDensityValue(100), 54.0f);
    EXPECT_FLOAT_EQ(oil.GetVaporPressureValue(50), 0.5f);
    EXPECT_EQ(oil.RefEnthalpyUnits, "Btu/lbm");
}

}  // namespace
