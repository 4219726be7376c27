// Tests of the module FLUID: name tables, node keys and the questions about the model's fluids.
#include "fluids/FluidCatalogue.h"

#include <gtest/gtest.h>

#include "fluids/SystemProperties.h"
#include "fluids/FluidsState.h"

namespace {

TEST(FluidCatalogue, NameTables) {
    EXPECT_EQ(FLUID::GetEquationOfStateName(5), "Redlich-Kwong");
    EXPECT_EQ(FLUID::GetEquationOfStateName(9), "Corvane ChemLib");
    EXPECT_EQ(FLUID::GetEquationOfStateName(4), "");
    EXPECT_EQ(FLUID::GetEnthalpyModelName(2), "Generalized");
    EXPECT_EQ(FLUID::GetEnthalpyModelName(6), "");
    EXPECT_EQ(FLUID::GetHeatTransferCorrelationName(99), "Dittus-Boelter");
    EXPECT_EQ(FLUID::GetHeatTransferCorrelationIndex("Dittus-Boelter"), -1);
    EXPECT_EQ(FLUID::BuildCorrelationList(), "Dittus-Boelter");
    EXPECT_EQ(FLUID::GetIndependentVariableName(0, -1, 0), "Temperature");
    EXPECT_EQ(FLUID::GetIndependentVariableName(0, 0, 1), "t");
    EXPECT_EQ(FLUID::GetIndependentVariableName(2, 0, 0), "solids concentration (Bingham Plastic)");
    EXPECT_EQ(FLUID::GetIndependentVariableName(1, 1, 1), "Solids");
    EXPECT_EQ(FLUID::GetIndependentVariableName(1, 1, 2), "");
    EXPECT_EQ(FLUID::GetIndependentVariableName(3, 1, 0), "");
    EXPECT_EQ(FLUID::GetFluidPropertyName(9, 0), "Density");
    EXPECT_EQ(FLUID::GetFluidPropertyName(6, -1), "Rig. Coef.");
    EXPECT_EQ(FLUID::GetFluidPropertyName(10, 0), "");
    EXPECT_EQ(FLUID::GetFluidPropertyName(1, 1), "");
    EXPECT_EQ(FLUID::GetPropertyUnitText(13), "lbm/s-ft");
    EXPECT_EQ(FLUID::GetPropertyUnitText(17), "None");
    EXPECT_EQ(FLUID::GetPropertyUnitText(11), "");
}

TEST(FluidCatalogue, NodeKeys) {
    EXPECT_EQ(FLUID::BuildFluidKey(1, 7), "MP0007");
    EXPECT_EQ(FLUID::BuildFluidKey(2, 12), "MC0012");
    EXPECT_EQ(FLUID::BuildFluidKey(0, 99), "PXXXXX");
    EXPECT_EQ(FLUID::BuildFluidKey(3, 1), "");
    EXPECT_EQ(FLUID::GetKeyLibraryNumber("PXXXXX357"), 357);
    EXPECT_EQ(FLUID::GetKeyLibraryNumber("MC00123"), 3);
    EXPECT_EQ(FLUID::GetKeyLibraryNumber("PXXXXX"), 0);
    EXPECT_EQ(FLUID::GetKeyMixtureNumber("MC0012357"), 12);
    EXPECT_EQ(FLUID::GetKeyMixtureNumber("MP00"), 0);
    EXPECT_EQ(FLUID::GetKeyKind("357PX"), 0);
    EXPECT_EQ(FLUID::GetKeyKind("MP0001"), 1);
    EXPECT_EQ(FLUID::GetKeyKind("MC00011"), 2);
}

class FluidQuestions : public ::testing::Test {
protected:
    FluidQuestions() { COMPDATA::SetSystemPropertiesDefaults(system_); }

    // The system properties of a model of the test's own, which the questions are asked of.
    SystemPropertiesRecord system_;

    std::shared_ptr<CFluid> addFluid(const std::string& name, int16_t mixtureNumber) {
        auto fluid = std::make_shared<CFluid>();
        fluid->FluidType = 2;
        fluid->Fluidname = name;
        fluid->FluidNameAlias = name + " alias";
        fluid->CPMixtureNumber = mixtureNumber;
        if (system_.NumberOfFluids == 0)
            system_.Fluids = {nullptr};
        system_.Fluids.push_back(fluid);
        system_.NumberOfFluids = static_cast<int16_t>(system_.Fluids.size() - 1);
        return fluid;
    }
};

TEST_F(FluidQuestions, CompletenessFollowsNameUnitsAndGravity) {
    EXPECT_FALSE(FLUID::IsSystemPropertiesComplete(system_));
    system_.Fluids[1]->Fluidname = "Air";
    EXPECT_TRUE(FLUID::IsSystemPropertiesComplete(system_));
    system_.Gravity = 0;
    EXPECT_TRUE(FLUID::IsSystemPropertiesComplete(system_));
    system_.Gravity = -1;
    EXPECT_FALSE(FLUID::IsSystemPropertiesComplete(system_));
    system_.Gravity = 1;
    for (std::string* units : {&system_.AtmosphericPressureUnits, &system_.STPPressureUnits,
                               &system_.STPTemperatureUnits}) {
        const std::string kept = *units;
        *units = "NA";
        EXPECT_FALSE(FLUID::IsSystemPropertiesComplete(system_));
        *units = kept;
    }
}

TEST_F(FluidQuestions, MixtureQuestionAndAliases) {
    auto mixture = addFluid("Mix 1", 1);
    mixture->AddMixtureItem();
    mixture->CPMixture(1)->Fluidname = "ETHANE";
    mixture->CPMixture(1)->FluidNameAlias = "Ethane in mix";
    addFluid("ETHANE", 0);
    addFluid("PROPANE", 0);
    EXPECT_FALSE(FLUID::HasChemMixture(system_));  // the source is still the fluid database
    system_.FluidDatabaseSource = 2;
    EXPECT_TRUE(FLUID::HasChemMixture(system_));
    EXPECT_EQ(FLUID::GetFluidAlias(system_, "ETHANE"), "Ethane in mix");
    EXPECT_EQ(FLUID::GetFluidAlias(system_, "PROPANE"), "PROPANE alias");
    EXPECT_EQ(FLUID::GetFluidAlias(system_, "propane"), "propane");
    EXPECT_EQ(FLUID::GetFluidAlias(system_, "Mix 1"), "Mix 1");
}

}  // namespace
