// Tests of CFluid: defaults and curve-fit rules, tables, mixtures, records of every kind, the database
// look-up, the older sibling text and the property evaluation.
#include "fluids/CFluid.h"
#include "platform/Link.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "fluids/FluidEquations.h"
#include "platform/Prompt.h"
#include "fluids/FluidsState.h"

namespace {

TEST(CFluid, NewFluidDefaults) {
    CFluid fluid;
    EXPECT_EQ(fluid.FluidType, 1);
    EXPECT_EQ(fluid.Fluidname, "None");
    EXPECT_EQ(fluid.FluidNameAlias, "None");
    EXPECT_EQ(fluid.TemperatureUnits, "None");
    EXPECT_EQ(fluid.TcUnits, "None");
    EXPECT_EQ(fluid.RefTemp, -99999.0f);
    EXPECT_EQ(fluid.CPMixtureNumber, 1);
    EXPECT_EQ(fluid.NumRawDataSets(), 0);
    EXPECT_EQ(fluid.RawDataSet(), nullptr);
    EXPECT_EQ(fluid.CPNumFluidsInMixture(), 0);
    // Every single-curve property starts as a polynomial of five zeros, the density one included.
    for (int16_t n : {fluid.NumDensityCurveFitConstants(), fluid.NumViscosityCurveFitConstants(),
                      fluid.NumVaporPressureCurveFitConstants(), fluid.NumSpecificHeatCurveFitConstants(),
                      fluid.NumThermalConductivityCurveFitConstants(), fluid.NumRigidityCoefCurveFitConstants(),
                      fluid.NumYieldStressCurveFitConstants(), fluid.NumBulkModulusCurveFitConstants()})
        EXPECT_EQ(n, 5);
    EXPECT_EQ(fluid.NumPressure_EnthalpyCurves(), 0);
    EXPECT_EQ(fluid.NumEnthalpyCurveFitConstants(), 0);
    EXPECT_EQ(fluid.NumPressure_DensityCurves(), 0);
    EXPECT_EQ(fluid.NumDensityTableCurveFitConstants(), 0);
    EXPECT_EQ(fluid.DensityTableCurveFitType(), -3);
}

TEST(CFluid, DensityTablePolynomialLeavesTheDensityPolynomialAlone) {
    CFluid fluid;
    fluid.SetDensityCurveFitType(-3);
    fluid.SetDensityConstant(1, 0.5f);
    fluid.ReDimDensityArrays(2, 3);
    fluid.SetDensityTableCurveFitType(-3);
    EXPECT_EQ(fluid.NumDensityCurveFitConstants(), 5);
    EXPECT_EQ(fluid.DensityConstant(1), 0.5f);
    EXPECT_EQ(fluid.NumDensityTableCurveFitConstants(), 0);
    EXPECT_EQ(fluid.NumPressure_DensityCurves(), 0);
}

TEST(CFluid, CurveFitTypeSideEffects) {
    CFluid fluid;
    fluid.ViscosityEquation = "T*2";
    fluid.SetViscosityCurveFitType(1);
    EXPECT_EQ(fluid.ViscosityEquation, "T*2");
    EXPECT_EQ(fluid.NumViscosityCurveFitConstants(), 5);
    fluid.SetViscosityCurveFitType(-3);
    EXPECT_EQ(fluid.ViscosityEquation, "None");

    fluid.VaporPressureEquation = "T+1";
    fluid.SetVaporPressureCurveFitType(1);
    EXPECT_EQ(fluid.VaporPressureEquation, "None");
    EXPECT_EQ(fluid.NumVaporPressureCurveFitConstants(), 0);

    fluid.SetRigidityCoefCurveFitType(2);
    EXPECT_EQ(fluid.RigidityCoefCurveFitType(), 2);
    EXPECT_EQ(fluid.NumRigidityCoefCurveFitConstants(), 5);

    fluid.ReDimEnthalpyArrays(3, 4);
    fluid.SetEnthalpyCurveFitType(-3);
    EXPECT_EQ(fluid.NumEnthalpyCurveFitConstants(), 0);
    EXPECT_EQ(fluid.NumPressure_EnthalpyCurves(), 0);
}

TEST(CFluid, CoefficientAccessorsIgnoreIndexesOutsideTheCount) {
    CFluid fluid;
    fluid.SetSpecificHeatConstant(4, 7);
    fluid.SetSpecificHeatConstant(5, 9);
    fluid.SetSpecificHeatConstant(-1, 9);
    EXPECT_EQ(fluid.SpecificHeatConstant(4), 7.0f);
    EXPECT_EQ(fluid.SpecificHeatConstant(5), 0.0f);
    EXPECT_EQ(fluid.SpecificHeatConstant(-1), 0.0f);
}

TEST(CFluid, TablesByPressure) {
    CFluid fluid;
    fluid.ReDimEnthalpyArrays(2, 3);
    fluid.SetEnthalpyConstant(1, 2, 8);
    fluid.SetEnthalpyPressurePoint(1, 100);
    fluid.SetEnthalpyConstant(2, 0, 5);  // no third curve
    EXPECT_EQ(fluid.EnthalpyConstant(1, 2), 8.0f);
    EXPECT_EQ(fluid.EnthalpyPressurePoint(1), 100.0f);
    EXPECT_EQ(fluid.EnthalpyConstant(2, 0), 0.0f);
    EXPECT_EQ(fluid.EnthalpyConstant(0, 3), 0.0f);

    fluid.ReDimDensityArrays(3, 0);  // curves without coefficients have no pressure either
    fluid.SetDensityTablePressurePoint(0, 50);
    EXPECT_EQ(fluid.DensityTablePressurePoint(0), 0.0f);
    fluid.ReDimDensityArrays(3, 2);
    fluid.SetDensityPressurePoint(2, 75);
    EXPECT_EQ(fluid.DensityTablePressurePoint(2), 75.0f);
    fluid.SetDensityTablePressurePoint(1, 60);
    EXPECT_EQ(fluid.DensityPressurePoint(1), 60.0f);
    EXPECT_EQ(CFluid::GetEnthalpyTableRawDataFirstCol(), 6);
    EXPECT_EQ(CFluid::GetDensityTableRawDataFirstCol(), 16);
}

TEST(CFluid, MixtureComponents) {
    CFluid fluid;
    fluid.AddMixtureItem();
    fluid.RemoveMixtureItem(1);
    EXPECT_EQ(fluid.CPNumFluidsInMixture(), 0);
    for (const char* name : {"A", "B", "C"}) {
        fluid.AddMixtureItem();
        fluid.CPMixture(fluid.CPNumFluidsInMixture())->Fluidname = name;
    }
    fluid.RemoveMixtureItem(1);
    ASSERT_EQ(fluid.CPNumFluidsInMixture(), 2);
    EXPECT_EQ(fluid.CPMixture(1)->Fluidname, "B");
    EXPECT_EQ(fluid.CPMixture(2)->Fluidname, "C");
    EXPECT_EQ(fluid.CPMixture(3), nullptr);
    fluid.RemoveMixtureItem(7);  // outside the list: nothing
    EXPECT_EQ(fluid.CPNumFluidsInMixture(), 2);
    auto replacement = std::make_shared<CCPMixture>();
    replacement->Fluidname = "D";
    fluid.SetCPMixture(2, replacement);
    EXPECT_EQ(fluid.CPMixture(2), replacement);
    fluid.ClearAllMixtures();
    EXPECT_EQ(fluid.CPNumFluidsInMixture(), 0);
}

TEST(CFluid, PropertyClassification) {
    struct Row {
        int16_t index;
        int16_t column0;
        int16_t column2;
        bool used;
        bool polynomial;
    };
    const Row rows[] = {{0, 1, 1, false, true},  {1, 2, 2, true, true},   {2, 3, 0, true, true},
                        {3, 4, 0, true, true},   {4, 5, 0, false, true},  {5, 0, 0, false, false},
                        {6, 0, 3, false, true},  {7, 0, 4, false, true},  {8, 0, 0, true, true},
                        {9, 0, 0, true, true},   {10, 0, 0, false, false}};
    for (const auto& r : rows) {
        EXPECT_EQ(CFluid::InterpolatedColumnFor(0, r.index), r.column0) << r.index;
        EXPECT_EQ(CFluid::InterpolatedColumnFor(1, r.index), r.column0) << r.index;
        EXPECT_EQ(CFluid::InterpolatedColumnFor(2, r.index), r.column2) << r.index;
        EXPECT_EQ(CFluid::PhysicalPropertyIsUsed(r.index), r.used) << r.index;
        EXPECT_EQ(CFluid::PhysicalPropertyIsPolynomial(r.index), r.polynomial) << r.index;
    }
}

TEST(CFluid, RawDataSetIsOwnedAsACopy) {
    CRawDataSet table;
    table.AddXYData(1, 2, 1, 0);
    CFluid fluid;
    fluid.CreateRawDataSet(table);
    table.AddXYData(3, 4, 1, 0);
    EXPECT_EQ(fluid.NumRawDataSets(), 1);
    EXPECT_EQ(fluid.RawDataSet()->NumDataPoints(), 1);
    fluid.DestroyRawDataSet();
    EXPECT_EQ(fluid.NumRawDataSets(), 0);
    EXPECT_EQ(fluid.RawDataSet(), nullptr);
}

TEST(CFluid, CopyMeFromTakesOnlyTheLibraryIdentity) {
    CFluid library;
    library.Fluidname = "Methane";
    library.DBSourceNum = 2;
    library.ReadOnly = true;
    library.MolecularWeight = 16;
    CFluid fluid;
    fluid.CopyMeFrom(library);
    EXPECT_EQ(fluid.Fluidname, "Methane");
    EXPECT_EQ(fluid.DBSourceNum, 2);
    EXPECT_TRUE(fluid.ReadOnly);
    EXPECT_EQ(fluid.MolecularWeight, 0.0f);
}

// A property-data fluid that uses every part of the record.
std::unique_ptr<CFluid> propertyDataFluid() {
    auto fluid = std::make_unique<CFluid>();
    fluid->Fluidname = "Flue gas, wet";
    fluid->FluidNameAlias = "Flue, gas";
    fluid->IndependentVariableType = 0;
    fluid->TemperatureUnits = "deg. F";
    fluid->MaxTemp = 1200;
    fluid->MinTemp = -40;
    fluid->MolecularWeight = 28.5f;
    fluid->Z = 0.99f;
    fluid->TC = 300;
    fluid->TcUnits = "deg. R";
    fluid->PC = 600;
    fluid->PcUnits = "psia";
    fluid->AcentricFactor = 0.04f;
    fluid->DensityUnits = "lbm/ft3";
    fluid->SetDensityConstant(0, 0.075f);
    fluid->SetDensityConstant(1, -0.0001f);
    fluid->SetViscosityCurveFitType(2);
    fluid->ViscosityUnits = "lbm/s-ft";
    fluid->SpecificHeatUnits = "Btu/lbm-R";
    fluid->SetSpecificHeatConstant(0, 0.24f);
    fluid->SetSpecificHeatConstant(4, 1.5e-12f);
    fluid->EnthalpyUnits = "Btu/lbm";
    fluid->Pressure_EnthalpyUnits = "psia";
    fluid->ReDimEnthalpyArrays(2, 3);
    fluid->SetEnthalpyConstant(0, 0, 100);
    fluid->SetEnthalpyConstant(1, 2, 0.25f);
    fluid->SetEnthalpyPressurePoint(0, 14.7f);
    fluid->SetEnthalpyPressurePoint(1, 100);
    fluid->FileName = "C:\\data\\gas, wet.dat";
    fluid->RefTemp = 77;
    fluid->RefEnthalpy = 10.5f;
    fluid->RefEnthalpyUnits = "Btu/lbm";
    CRawDataSet table;
    table.ResetNumYGroups(2);
    table.XUnits = "deg. F";
    table.SetYUnits(2, "cP");
    table.AddXYData(0, 0.1f, 1, 0);
    table.AddXYData(0, 0.017f, 2, -1);
    table.AddXYData(100, 0.08f, 1, 0);
    table.AddXYData(100, 0.02f, 2, -1);
    fluid->CreateRawDataSet(table);
    fluid->BulkModulusUnits = "psia";
    fluid->SetBulkModulusConstant(0, 3e5f);
    fluid->SetYieldStressCurveFitType(7);  // a stored type without meaning
    fluid->SetDensityTableCurveFitType(2);
    fluid->DensityTableUnits = "lbm/ft3";
    fluid->Pressure_DensityUnits = "psig";
    fluid->ReDimDensityArrays(1, 2);
    fluid->SetDensityTableConstant(0, 1, 0.5f);
    fluid->SetDensityTablePressurePoint(0, 50);
    return fluid;
}

TEST(CFluid, PropertyDataRecordRoundTripsEveryValue) {
    auto original = propertyDataFluid();
    const std::string record = original->BuildData();
    CFluid copy;
    copy.ParseData(record);
    EXPECT_EQ(copy.BuildData(), record);
    EXPECT_EQ(copy.Fluidname, "Flue gas, wet");
    EXPECT_EQ(copy.FluidNameAlias, "Flue, gas");
    EXPECT_EQ(copy.FileName, "C:\\data\\gas, wet.dat");
    EXPECT_EQ(copy.NumDensityCurveFitConstants(), 5);
    EXPECT_EQ(copy.DensityConstant(1), -0.0001f);
    EXPECT_EQ(copy.SpecificHeatConstant(4), 1.5e-12f);
    EXPECT_EQ(copy.ViscosityCurveFitType(), 2);
    EXPECT_EQ(copy.EnthalpyConstant(1, 2), 0.25f);
    EXPECT_EQ(copy.EnthalpyPressurePoint(1), 100.0f);
    ASSERT_NE(copy.RawDataSet(), nullptr);
    EXPECT_FALSE(original->RawDataSet()->HasDataChanged(*copy.RawDataSet()));
    EXPECT_EQ(copy.BulkModulusConstant(0), 3e5f);
    EXPECT_EQ(copy.YieldStressCurveFitType(), 7);
    EXPECT_EQ(copy.DensityTableCurveFitType(), 2);
    EXPECT_EQ(copy.DensityTableConstant(0, 1), 0.5f);
    EXPECT_EQ(copy.DensityTablePressurePoint(0), 50.0f);
    EXPECT_EQ(copy.Pressure_DensityUnits, "psig");
}

TEST(CFluid, ReadingKeepsTheDensityPolynomialWhateverTheDensityTableType) {
    for (int16_t tableType : {-3, 0, 2}) {
        auto original = propertyDataFluid();
        original->SetDensityTableCurveFitType(tableType);
        CFluid copy;
        copy.ParseData(original->BuildData());
        EXPECT_EQ(copy.NumDensityCurveFitConstants(), 5) << tableType;
        EXPECT_EQ(copy.DensityConstant(0), 0.075f) << tableType;
    }
}

TEST(CFluid, NamesWithCommasSurviveEveryRecordKind) {
    for (int16_t type : {0, 4, -1, 1, 2, 3, 9}) {
        CFluid fluid;
        fluid.FluidType = type;
        fluid.Fluidname = "Nitrogen, dry";
        fluid.FluidNameAlias = "N2, dry";
        fluid.CPMixtureNumber = 0;
        const std::string record = fluid.BuildData();
        ASSERT_FALSE(record.empty()) << type;
        CFluid copy;
        copy.ParseData(record);
        EXPECT_EQ(copy.FluidType, type) << record;
        EXPECT_EQ(copy.Fluidname, "Nitrogen, dry") << record;
        EXPECT_EQ(copy.FluidNameAlias, "N2, dry") << record;
        EXPECT_EQ(copy.BuildData(), record) << type;
    }
}

TEST(CFluid, NameOnlyRecordLayout) {
    CFluid fluid;
    fluid.FluidType = 4;
    fluid.Fluidname = "ASME '97 Steam";
    fluid.FluidNameAlias = "Steam";
    EXPECT_EQ(fluid.BuildData(), "ASME '97 Steam,4,Steam");
}

TEST(CFluid, ChemicalLibraryRecords) {
    CFluid pure;
    pure.FluidType = 2;
    pure.Fluidname = "METHANE";
    pure.FluidNameAlias = "Methane";
    pure.CPFluid_IR = 57;
    pure.CPMixtureNumber = 0;
    pure.TemperatureUnits = "deg. F";
    pure.MaxTemp = 500;
    EXPECT_EQ(pure.BuildData(), "METHANE,2,500,0,deg. F,0,1,METHANE,Methane,57,1");
    CFluid pureBack;
    pureBack.ParseData(pure.BuildData());
    EXPECT_EQ(pureBack.CPNumFluidsInMixture(), 0);
    EXPECT_EQ(pureBack.CPFluid_IR, 57);
    EXPECT_EQ(pureBack.FluidNameAlias, "Methane");

    // With the default mixture number the same record is a mixture of one component.
    pure.CPMixtureNumber = 1;
    CFluid asMixture;
    asMixture.ParseData(pure.BuildData());
    ASSERT_EQ(asMixture.CPNumFluidsInMixture(), 1);
    EXPECT_EQ(asMixture.CPMixture(1)->Fluid_IR, 57);
    EXPECT_EQ(asMixture.CPMixture(1)->MixtureFraction, 1.0f);

    CFluid mixture;
    mixture.FluidType = 3;
    mixture.Fluidname = "Mixture 2";
    mixture.CPMixtureNumber = 2;
    for (auto [name, ir, fraction] : {std::tuple{"NITROGEN", 46, 0.75f}, {"OXYGEN, LIQ", 47, 0.25f}}) {
        mixture.AddMixtureItem();
        auto& c = *mixture.CPMixture(mixture.CPNumFluidsInMixture());
        c.Fluidname = name;
        c.FluidNameAlias = name;
        c.Fluid_IR = static_cast<int16_t>(ir);
        c.MixtureFraction = fraction;
    }
    CFluid mixtureBack;
    mixtureBack.AddMixtureItem();  // reading releases what the fluid held
    mixtureBack.ParseData(mixture.BuildData());
    ASSERT_EQ(mixtureBack.CPNumFluidsInMixture(), 2);
    EXPECT_EQ(mixtureBack.CPMixture(2)->Fluidname, "OXYGEN, LIQ");
    EXPECT_EQ(mixtureBack.CPMixture(2)->MixtureFraction, 0.25f);
    EXPECT_EQ(mixtureBack.BuildData(), mixture.BuildData());
}

TEST(CFluid, OlderRecordEndingAfterTheRawDataHasEmptyLaterBlocks) {
    CFluid older;
    older.ParseData("Old gas,1,Old gas,0,deg. F,100,0,20,0,0,None,0,None,0,0,0,"
                    "-3,lbm/ft3,1,0.5,-3,cP,1,0.01,0,None,0,-3,Btu/lbm-R,1,0.3,-3,Btu/hr-ft-R,1,0.02,"
                    "-3,Btu/lbm,psia,0,0,,77,0,Btu/lbm,0");
    EXPECT_EQ(older.Fluidname, "Old gas");
    EXPECT_EQ(older.VaporPressureCurveFitType(), -3);  // written 0, read as polynomial
    EXPECT_EQ(older.DensityConstant(0), 0.5f);
    EXPECT_EQ(older.SpecificHeatConstant(0), 0.3f);
    EXPECT_EQ(older.RefTemp, 77.0f);
    EXPECT_EQ(older.BulkModulusUnits, "None");
    EXPECT_EQ(older.NumBulkModulusCurveFitConstants(), 0);
    EXPECT_EQ(older.NumRigidityCoefCurveFitConstants(), 0);
    EXPECT_EQ(older.NumYieldStressCurveFitConstants(), 0);
    EXPECT_EQ(older.DensityTableUnits, "None");
    EXPECT_EQ(older.NumPressure_DensityCurves(), 0);
    EXPECT_EQ(older.NumDensityCurveFitConstants(), 1);
}

TEST(CFluid, MalformedRecordsReadWithoutFailing) {
    const char* records[] = {
        "",
        ",",
        "Gas,1",
        "Gas,1,Gas,x,deg. F,abc,,",
        "Gas,1,Gas,0,deg. F,1,0,1,0,0,None,0,None,0,0,0,-3,None,32767,1,2",
        "Gas,1,Gas,0,deg. F,1,0,1,0,0,None,0,None,0,0,0,-3,None,-4,-3,None,0,-3,None,0,-3,None,0,-3,None,0,"
        "-3,None,None,32767,32767,1,2,3",
        "Gas,1,Gas,0,deg. F,1,0,1,0,0,None,0,None,0,0,0,-3,None,0,-3,None,0,-3,None,0,-3,None,0,-3,None,0,"
        "-3,None,None,0,0,,0,0,None,1,RDS,1,3,sec,psia,1",
        "Mix,2,0,0,None,5,3,A,A,1",
        "Mix,3,0,0,None,0,-7",
    };
    for (const char* record : records) {
        CFluid fluid;
        fluid.ParseData(record);
        const std::string rebuilt = fluid.BuildData();
        CFluid again;
        again.ParseData(rebuilt);
        EXPECT_EQ(again.BuildData(), rebuilt) << record;
    }
}

// A record shorter than its counts keeps small promised blocks, zero-filled; a large promise is cut to what the
// record can fill, so that one short line cannot make megabytes of zeros. A record that holds its values keeps them.
TEST(CFluid, ShortRecordsCannotPromiseLargeBlocks) {
    const std::string head = "Gas,1,Gas,0,deg. F,1,0,1,0,0,None,0,None,0,0,0,";
    const std::string emptyCurves = "-3,None,0,-3,None,0,-3,None,0,-3,None,0,-3,None,0,";
    std::string heldTable = "-3,Btu/lbm,psia,1500,2";
    for (int k = 0; k < 2 * 1501; ++k) heldTable += ",1";
    struct Case {
        std::string record;
        int16_t viscosityConstants;
        int16_t enthalpyConstants;
        int16_t enthalpyCurves;
    };
    const Case cases[] = {
        {head + emptyCurves + "-3,Btu/lbm,psia,3,2", 0, 3, 2},
        {head + emptyCurves + "-3,Btu/lbm,psia,32767,31", 0, 32767, 0},
        {head + emptyCurves + "-3,Btu/lbm,psia,100,31", 0, 100, 10},
        {head + emptyCurves + heldTable, 0, 1500, 2},
        {head + "-3,None,0,-3,cP,900", 900, 0, 0},
        {head + "-3,None,0,-3,cP,32767", 1024, 0, 0},
    };
    for (const auto& c : cases) {
        CFluid fluid;
        fluid.ParseData(c.record);
        EXPECT_EQ(fluid.NumViscosityCurveFitConstants(), c.viscosityConstants) << c.record.substr(0, 120);
        EXPECT_EQ(fluid.NumEnthalpyCurveFitConstants(), c.enthalpyConstants) << c.record.substr(0, 120);
        EXPECT_EQ(fluid.NumPressure_EnthalpyCurves(), c.enthalpyCurves) << c.record.substr(0, 120);
        EXPECT_LT(fluid.BuildData().size(), c.record.size() + 16384) << c.record.substr(0, 120);
    }
    CFluid held;
    held.ParseData(head + emptyCurves + heldTable);
    EXPECT_EQ(held.EnthalpyConstant(1, 1499), 1.0f);
    EXPECT_EQ(held.EnthalpyPressurePoint(1), 1.0f);

    // Mixture components take four fields each.
    std::string heldMixture = "Mix,2,0,0,None,5,300";
    for (int k = 1; k <= 300; ++k) heldMixture += ",C" + std::to_string(k) + ",A,1,0.01";
    const std::pair<std::string, int16_t> mixtures[] = {
        {"Mix,2,0,0,None,5,3,A,A,1", 3}, {"Mix,2,0,0,None,5,32767", 256}, {heldMixture, 300}};
    for (const auto& [record, components] : mixtures) {
        CFluid mixture;
        mixture.ParseData(record);
        EXPECT_EQ(mixture.CPNumFluidsInMixture(), components) << record.substr(0, 40);
    }
}

TEST(CFluid, CopyMeFromFluidDataCopiesThroughTheRecord) {
    auto original = propertyDataFluid();
    CFluid copy;
    copy.DBSourceNum = 3;  // not in the record: stays
    copy.CopyMeFromFluidData(*original);
    EXPECT_EQ(copy.BuildData(), original->BuildData());
    EXPECT_EQ(copy.DBSourceNum, 3);
    EXPECT_NE(copy.RawDataSet(), original->RawDataSet());
}

class TestDatabases : public FluidDatabases {
public:
    std::string DatabaseFileName(int16_t number) const override {
        if (number == 1) return std::string(STRAVO_TESTDATA_DIR) + "/fluids/FluidDatabase.dat";
        if (number == 2) return std::string(STRAVO_TESTDATA_DIR) + "/fluids/NoSuchDatabase.dat";
        return std::string(STRAVO_TESTDATA_DIR) + "/fluids/NoFluidSection.dat";
    }
};

TEST(CFluid, SetUpCustomDataFindsTheFluidByItsExactName) {
    TestDatabases databases;
    Link<FluidDatabases>::Scoped link(&databases);
    struct Case {
        const char* name;
        int16_t database;
        int16_t errFlag;
    };
    const Case cases[] = {{"Air Test", 1, 0}, {"Gas 2", 1, 0}, {"air test", 1, 1}, {"Nothing", 1, 1},
                          {"Air Test", 2, 2}, {"Air Test", 3, 1}};
    for (const auto& c : cases) {
        CFluid fluid;
        fluid.Fluidname = c.name;
        fluid.DBSourceNum = c.database;
        int16_t errFlag = -5;
        fluid.SetUpCustomData(errFlag);
        EXPECT_EQ(errFlag, c.errFlag) << c.name << " in " << c.database;
        if (c.errFlag == 0) {
            EXPECT_GT(fluid.MolecularWeight, 0.0f) << c.name;
        }
    }
    CFluid air;
    air.Fluidname = "Air Test";
    air.DBSourceNum = 1;
    int16_t errFlag = 0;
    air.SetUpCustomData(errFlag);
    EXPECT_FLOAT_EQ(air.MolecularWeight, 28.97f);
    EXPECT_FLOAT_EQ(air.ViscosityConstant(1), 2e-8f);
    EXPECT_EQ(air.NumDensityCurveFitConstants(), 2);
}

TEST(CFluid, SiblingProductFluidText) {
    std::string text = "Old Air,deg. F,300,0,28.97,1,-221,deg. F,547,psia,0.03,1,2,3,"
                       "lbm/s-ft,1,2,3,4,5,x,"
                       "Btu/hr-ft-R,6,7,8,9,10,x,"
                       "Btu/lbm-R,0.24,0,0,0,0,x,"
                       "skip,1,2,3,4,5,skip,"
                       "Btu/lbm,psia,12.5,70";
    text += ",0,0,0,0,0,14.7,x";  // a curve without data
    text += ",1,2,0,0,0,100,x";
    for (int k = 0; k < 8; ++k) text += ",0,0,0,0,0,0,x";
    CFluid fluid;
    fluid.ReadInBrisel2FluidString(text);
    EXPECT_EQ(fluid.FluidType, 1);
    EXPECT_EQ(fluid.Fluidname, "Old Air");
    EXPECT_EQ(fluid.PcUnits, "psia");
    EXPECT_EQ(fluid.ViscosityConstant(4), 5.0f);
    EXPECT_EQ(fluid.ThermalConductivityConstant(0), 6.0f);
    EXPECT_EQ(fluid.SpecificHeatConstant(0), 0.24f);
    EXPECT_EQ(fluid.RefEnthalpy, 12.5f);
    EXPECT_EQ(fluid.RefTemp, 70.0f);
    EXPECT_EQ(fluid.RefEnthalpyUnits, "Btu/lbm");
    ASSERT_EQ(fluid.NumPressure_EnthalpyCurves(), 1);
    EXPECT_EQ(fluid.NumEnthalpyCurveFitConstants(), 5);
    EXPECT_EQ(fluid.EnthalpyConstant(0, 1), 2.0f);  // the curve with data is the first
    EXPECT_EQ(fluid.EnthalpyPressurePoint(0), 100.0f);
}

TEST(CFluid, PolynomialEvaluation) {
    CFluid fluid;
    for (int i = 0; i < 3; ++i) {
        fluid.SetDensityConstant(i, static_cast<float>(i + 1));
        fluid.SetVaporPressureConstant(i, static_cast<float>(i + 1));
    }
    EXPECT_EQ(fluid.GetDensityValue(1), 6.0f);
    EXPECT_EQ(fluid.GetDensityValue(0), 1.0f);
    EXPECT_EQ(fluid.GetVaporPressureValue(2), 17.0f);
    fluid.SetVaporPressureCurveFitType(1);  // no coefficients, equation "None"
    EXPECT_EQ(fluid.NumVaporPressureCurveFitConstants(), 0);
    fluid.SetViscosityCurveFitType(5);  // a type without meaning
    EXPECT_EQ(fluid.GetViscosityValue(3), 0.0f);
}

TEST(CFluid, RawDataEvaluation) {
    CFluid fluid;
    fluid.SetSpecificHeatCurveFitType(2);
    fluid.SetYieldStressCurveFitType(2);
    EXPECT_EQ(fluid.GetSpecificHeatValue(50), 0.0f);  // no raw data set
    CRawDataSet table;
    table.ResetNumYGroups(8);
    table.AddXYData(0, 0.2f, 3, 0);
    table.AddXYData(0, 4, 8, -1);
    table.AddXYData(100, 0.3f, 3, 0);
    table.AddXYData(100, 6, 8, -1);
    fluid.CreateRawDataSet(table);
    EXPECT_FLOAT_EQ(fluid.GetSpecificHeatValue(50), 0.25f);
    EXPECT_FLOAT_EQ(fluid.GetSpecificHeatValue(200), 0.4f);  // extrapolated
    EXPECT_FLOAT_EQ(fluid.GetYieldStressValue(50), 5.0f);
}

TEST(CFluid, EquationEvaluation) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped(answers);
    CFluid fluid;
    fluid.SetThermalConductivityCurveFitType(1);
    fluid.ThermalConductivityEquation = "t^2 + 1";
    EXPECT_FLOAT_EQ(fluid.GetThermalConductivityValue(3), 10.0f);
    EXPECT_TRUE(answers->messages.empty());

    fluid.ThermalConductivityEquation = "T * (2";
    EXPECT_EQ(fluid.GetThermalConductivityValue(3), -100000.0f);
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->messages[0].text.rfind("Equation error- ", 0), 0u);
    EXPECT_EQ(answers->beeps, 1);
    EXPECT_EQ(FluidEquations::VSAwk().expression(), "");

    fluid.ThermalConductivityEquation = "P + 1";
    EXPECT_EQ(fluid.GetThermalConductivityValue(3), -100000.0f);
    EXPECT_EQ(answers->messages.back().text, "Equation error- Unrecognized variable.");

    fluid.SetRigidityCoefCurveFitType(1);
    EXPECT_EQ(fluid.GetRigidityCoefValue(3), 0.0f);
}

TEST(CFluid, VariableHandlerAnswersOnlyT) {
    FluidsState().EquationTemperature = 42.5f;
    double value = 0;
    EXPECT_TRUE(FluidEquations::VariableHandler("T", value));
    EXPECT_EQ(value, 42.5);
    value = 0;
    EXPECT_TRUE(FluidEquations::VariableHandler("t", value));
    EXPECT_EQ(value, 42.5);
    EXPECT_FALSE(FluidEquations::VariableHandler("TT", value));
    EXPECT_FALSE(FluidEquations::VariableHandler("x", value));
}

}  // namespace
