#include "solver/results/GeneralOutputTexts.h"

#include "files/SettingsRecords.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

SolutionControlRecord lengthMarch() {
    SolutionControlRecord c;
    c.Method = 3;
    c.Segments = 10;
    c.SegmentUnits = "feet";
    c.PresTolType = 3;
    c.PresAbsTol = 0.0001f;
    c.PresAbsTolUnits = "psid";
    c.PresRelTol = 1e-5f;
    c.FlowTolType = 1;
    c.FlowRelTol = 0.0001f;
    c.EnthTolType = 2;
    c.EnthAbsTol = 0.5f;
    c.EnthAbsTolUnits = " Btu/lbm ";
    c.EnthRelTol = 0.001f;
    c.ConsTolType = 0;
    c.ConsAbsTol = 0.01f;
    c.ConsAbsTolUnits = "percent";
    c.RelaxationType = 0;
    c.FlowBalance = true;
    c.EnergyBalance = true;
    return c;
}

std::vector<std::string> methodLines(const SolutionControlRecord& c, float relaxation = 0, float tolerance = 0) {
    std::vector<std::string> list;
    OUTPUT::BuildSolutionMethodText(list, c, relaxation, tolerance);
    return list;
}

TEST(GeneralOutputTexts, LengthMarchWithAutomaticRelaxation) {
    const std::vector<std::string> expected = {
        " ",
        "Length March Solution Method",
        "Length Step Size= 10 feet",
        "Pressure Tolerance= 0.0001 psid",
        "AND = 1E-05 relative change",
        "Mass Flow Rate Tolerance= 0.0001 relative change",
        "Enthalpy Tolerance= 0.5 Btu/lbm",
        "OR = 0.001 relative change",
        "Flow Relaxation=  (Automatic)",
        "Pressure Relaxation=  (Automatic)",
        "Resistance Relaxation=  (Automatic)",
    };
    EXPECT_EQ(methodLines(lengthMarch()), expected);
}

TEST(GeneralOutputTexts, LoweredRelaxationFixedFactorsLimitsAndConcentration) {
    auto c = lengthMarch();
    c.Method = 5;
    c.SegmentUnits = "none";
    c.MachSize = 0.05f;
    c.RelaxationType = 1;
    c.FlowRelaxation = 0.5f;
    c.PresRelaxation = 1;
    c.ResistRelaxation = 0.25f;
    c.ConcentrationBalance = true;
    c.FlowBalance = false;
    c.TempLimitUnits = "deg. F";
    c.TempLimitUpper = 500;
    c.PresLimitUnits = "None";
    c.PresLimitUpper = 900;
    const auto lines = methodLines(c, 0.1f, 0.00011f);
    const std::vector<std::string> head(lines.begin() + 1, lines.begin() + 4);
    EXPECT_EQ(head, (std::vector<std::string>{"Length March Solution Method with Mach Number Limits",
                                              "Segments Per Pipe= 10", "Mach Number Increment= 0.05"}));
    auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    const auto lowered = at("Relative flow tolerance lowered to 1.1E-04 because relaxation was reduced automatically.");
    EXPECT_EQ(lowered, at("Mass Flow Rate Tolerance= 0.0001 relative change") + 1);
    EXPECT_EQ(at("Enthalpy Tolerance= 0.5 Btu/lbm"), lowered + 1);
    EXPECT_LT(at("Concentration Tolerance= 0.01 percent"), static_cast<long>(lines.size()));
    EXPECT_EQ(at("Flow relaxation automatically lowered to 0.1"), at("Flow Relaxation= 0.5") + 1);
    EXPECT_EQ(at("Pressure Relaxation= 1"), at("Flow Relaxation= 0.5") + 2);
    EXPECT_EQ(at("Resistance Relaxation= 0.25") + 1, at("Global Mass Balance Disabled"));
    EXPECT_EQ(lines.back(), "Maximum Temperature Limit= 500 deg. F");
}

TEST(GeneralOutputTexts, MethodLinesByCode) {
    struct Case { int16_t method; std::vector<std::string> lines; };
    const Case cases[] = {
        {2, {"Mach Number March Solution Method", "Mach Number Increment= 0.1"}},
        {4, {"Mach Number March Solution Method with Length Limits", "Mach Number Increment= 0.1",
             "Length Step Size= 10 feet"}},
        {6, {"Lumped Adiabatic Method"}},
        {7, {"Lumped Isothermal Method", "Temperature= 70 deg. F"}},
        {9, {}},
    };
    for (const Case& c : cases) {
        auto control = lengthMarch();
        control.Method = c.method;
        control.MachSize = 0.1f;
        control.IsothermalTemp = 70;
        control.IsothermalTempUnits = "deg. F ";
        const auto lines = methodLines(control);
        const std::vector<std::string> methodPart(lines.begin() + 1, lines.begin() + 1 + c.lines.size());
        EXPECT_EQ(methodPart, c.lines) << c.method;
        EXPECT_EQ(lines[1 + c.lines.size()], "Pressure Tolerance= 0.0001 psid") << c.method;
    }
}

SystemPropertiesRecord airProperties() {
    SystemPropertiesRecord p;
    auto air = std::make_shared<CFluid>();
    air->Fluidname = "AIR";
    air->FluidNameAlias = "Plant Air";
    air->MaxTemp = 2000;
    air->MinTemp = -100;
    air->TemperatureUnits = "deg. F";
    air->MolecularWeight = 28.97f;
    p.Fluids = {nullptr, air};
    p.FluidDatabaseSource = 1;
    return p;
}

TEST(GeneralOutputTexts, BuiltInGasFluidLines) {
    std::vector<std::string> list;
    OUTPUT::BuildFluidPropertiesText(list, airProperties(), {});
    ASSERT_GE(list.size(), 7u);
    const std::vector<std::string> head(list.begin(), list.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{" ", "Fluid Database: Corvane Standard", "Fluid: Plant Air (AIR)",
                                              "Max Fluid Temperature Data= 2000 deg. F",
                                              "Min Fluid Temperature Data= -100 deg. F", "Molecular Weight =28.97 amu",
                                              "Gas Constant =0.06855 Btu/lbm-R"}));
    EXPECT_EQ(list[list.size() - 2].rfind("Equation of State= ", 0), 0u);
    EXPECT_EQ(list.back().rfind("Enthalpy Model= ", 0), 0u);
}

TEST(GeneralOutputTexts, UndefinedFluidLeavesOnlyTheBlankLine) {
    for (int16_t source : {1, 4}) {
        auto p = airProperties();
        p.FluidDatabaseSource = source;
        p.Fluids[1]->Fluidname = "None";
        std::vector<std::string> list;
        OUTPUT::BuildFluidPropertiesText(list, p, {});
        EXPECT_EQ(list, std::vector<std::string>{" "}) << source;
    }
}

TEST(GeneralOutputTexts, SteamAndChemicalLibraryMixtures) {
    auto steam = airProperties();
    steam.FluidDatabaseSource = 4;
    steam.Fluids[1]->Fluidname = "Steam";
    steam.Fluids[1]->FluidNameAlias = "steam";
    std::vector<std::string> list;
    OUTPUT::BuildFluidPropertiesText(list, steam, {});
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[2], "Fluid: Steam");  // the alias differs only in case
    EXPECT_EQ(list[3], "Molecular Weight= 18.016 amu");
    EXPECT_EQ(list[4].rfind("Gas Constant= 0.110227", 0), 0u);

    auto chem = airProperties();
    chem.FluidDatabaseSource = 2;
    auto mix = std::make_shared<CFluid>();
    mix->Fluidname = "Fuel gas";
    auto component = [](const char* name, float fraction) {
        auto c = std::make_shared<CCPMixture>();
        c->Fluidname = name;
        c->FluidNameAlias = name;
        c->MixtureFraction = fraction;
        return c;
    };
    mix->AddMixtureItem();
    mix->AddMixtureItem();
    mix->SetCPMixture(1, component("METHANE", 0.85f));
    mix->SetCPMixture(2, component("ETHANE", 0.15f));
    chem.Fluids = {nullptr, mix};
    list.clear();
    OUTPUT::BuildFluidPropertiesText(list, chem, {});
    EXPECT_EQ(list, (std::vector<std::string>{" ", "Fluid Database: ChemLib", "Fraction Basis for Mixture= Mass",
                                              "Fluid 1: Fuel gas (mixture)", "Fluid 1: METHANE (85%)",
                                              "Fluid 2: ETHANE (15%)"}));
}

TEST(GeneralOutputTexts, OptionLines) {
    auto p = airProperties();
    p.GammaAccuracy = 1;
    p.Gravity = 1;
    std::vector<std::string> list;
    OUTPUT::BuildSolutionOptionsText(list, p, 4);
    const std::vector<std::string> expected = {
        "Specific Heat Ratio Accuracy = High",  "Atmospheric Pressure= 1 atm",
        "Gravitational Acceleration= 1 g",      "Standard Pressure= 14.696 psia",
        "Standard Temperature= 60 deg. F",      "Turbulent Flow Above Reynolds Number= 4000",
        "Laminar Flow Below Reynolds Number= 2300",
    };
    EXPECT_EQ(list, expected);

    p.Gravity = 0.5f;
    p.FluidDatabaseSource = 2;
    p.GammaSource = 1;
    p.GammaUser = 1.4f;
    list.clear();
    OUTPUT::BuildSolutionOptionsText(list, p, 4);
    EXPECT_EQ(list[0], "State Property Accuracy = Standard");
    EXPECT_EQ(list[1], "Sonic Velocity Accuracy = Standard");
    EXPECT_EQ(list[2], "Specific Heat Ratio User Specified = 1.400");
    EXPECT_EQ(list[4], "Gravitational Acceleration= 0.5 g's");
    p.AccelerationSource = 1;
    p.Gravity = 3000;
    list.clear();
    OUTPUT::BuildSolutionOptionsText(list, p, 4);
    EXPECT_EQ(list[4], "Rotational Velocity= 3000 rpm");
}

}  // namespace
