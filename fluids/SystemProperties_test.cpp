// Tests of the system properties record: defaults, sharing and deep copy, and the scenario data keys.
#include "fluids/SystemProperties.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fluids/FluidCatalogue.h"
#include "foundation/SectionReader.h"
#include "units/UnitsPressureTemperature.h"
#include "units/UnitsTestFixture.h"
#include "fluids/FluidsState.h"

namespace {

// Checks the system properties record through what it stores and through the key lines it writes
// and reads. The fixture holds a record with new-model defaults and links it as the reference
// conditions for the length of each test. Key lines travel as text into the reader's section
// table, and ReadKeys then lays them over a record that already holds its starting values. Records
// are mostly compared by building their key lines again, so one text comparison covers all the
// written keys. Sharing is checked separately, by comparing pointers.
class SystemPropertiesTest : public UnitsTest {
protected:
    SystemPropertiesTest() { COMPDATA::SetSystemPropertiesDefaults(system_); }
    // The system properties of a model of the test's own; the gauge conversions read them through the link.
    SystemPropertiesRecord system_;
    // Declared after system_ because members are built in order and destroyed in reverse, so the
    // link ends before the record it points to.
    Link<ReferenceConditions>::Scoped systemConditions_{&system_};

    // Loads key lines as the scenario reader does and reads them into the record.
    static void readLines(const std::string& lines, SystemPropertiesRecord& record) {
        // BuildKeyLines leaves its last line without a line break, so one is added here to end it
        // like the others.
        std::istringstream file("[SYSTEM PROPERTIES]\r\n" + lines + "\r\n");
        int32_t count = 0;
        // Fills the section table that ReadKeys takes its values from, so it must run first. The
        // count is not needed here.
        READMOD::LoadFileSection(file, "[SYSTEM PROPERTIES]", count);
        SystemPropertiesData::ReadKeys(record);
    }
};

TEST_F(SystemPropertiesTest, DefaultsOfANewScenario) {
    SystemPropertiesRecord record;
    COMPDATA::SetSystemPropertiesDefaults(record);
    EXPECT_EQ(record.NumberOfFluids, 0);
    ASSERT_NE(record.Fluid(1), nullptr);
    EXPECT_EQ(record.Fluid(1)->Fluidname, "None");
    EXPECT_EQ(record.Fluid(1)->FluidType, 1);
    // The array holds the unused element 0 and fluid 1, so index 2 lies outside it and gives null.
    EXPECT_EQ(record.Fluid(2), nullptr);
    EXPECT_NEAR(record.AtmosphericPressureSolver, 14.69598f, 1e-4);
    EXPECT_EQ(record.AtmosphericPressureUnits, "atm");
    EXPECT_EQ(record.STPTemperatureUnits, "deg. F");
    EXPECT_EQ(record.StateModel, 5);
    EXPECT_EQ(record.EnthalpyModel, 2);
    EXPECT_EQ(record.GammaAccuracy, 1);
    EXPECT_EQ(record.SonicAccuracy, 2);
    EXPECT_EQ(record.InterpolationType, 2);
    EXPECT_EQ(record.ReTransLam, 2300.0f);
    EXPECT_EQ(record.ReTransTurb, 4000.0f);
    EXPECT_EQ(record.FluidDensityUnits, "None");
    ASSERT_NE(record.SystemViscosityModel, nullptr);
    EXPECT_EQ(record.SystemViscosityModel->ViscosityModel(), 0);
    // Fluid 1 is undefined: the system properties are not complete.
    EXPECT_FALSE(FLUID::IsSystemPropertiesComplete(record));
}

TEST_F(SystemPropertiesTest, AssignmentSharesFluidsDeepCopySharesNothing) {
    system_.Fluid(1)->Fluidname = "Air";
    SystemPropertiesRecord scenario = system_;
    // Compares the pointers, not the contents: both records hold the same fluid object.
    EXPECT_EQ(scenario.Fluid(1), system_.Fluid(1));
    EXPECT_EQ(scenario.SystemViscosityModel, system_.SystemViscosityModel);

    SystemPropertiesRecord backup = SystemPropertiesData::DeepCopy(system_);
    EXPECT_NE(backup.Fluid(1), system_.Fluid(1));
    EXPECT_NE(backup.SystemViscosityModel, system_.SystemViscosityModel);
    // The copy is another object, yet its data line is the same text, so nothing that is written
    // was lost.
    EXPECT_EQ(backup.Fluid(1)->BuildData(), system_.Fluid(1)->BuildData());

    // Changing the fluids replaces the element: the scenario's record keeps its fluid.
    auto replacement = std::make_shared<CFluid>();
    replacement->Fluidname = "Methane";
    system_.Fluids[1] = replacement;
    EXPECT_EQ(scenario.Fluid(1)->Fluidname, "Air");
}

// Nearly every written field gets a value other than its default, so a key dropped on the way
// shows up as a difference. EnthalpyModel keeps its default 2. One fluid is a single substance and
// the other a mixture, which covers both forms of the fluid line.
SystemPropertiesRecord sampleRecord() {
    SystemPropertiesRecord record;
    COMPDATA::SetSystemPropertiesDefaults(record);
    record.FluidDatabaseSource = 2;
    record.NumberOfFluids = 2;
    // Fluids count from 1, so two fluids take an array of three with a null in front.
    record.Fluids = {nullptr, std::make_shared<CFluid>(), std::make_shared<CFluid>()};
    record.Fluids[1]->FluidType = 2;
    record.Fluids[1]->Fluidname = "METHANE";
    record.Fluids[1]->FluidNameAlias = "Methane";
    record.Fluids[1]->CPMixtureNumber = 0;
    record.Fluids[1]->CPFluid_IR = 57;
    record.Fluids[2]->FluidType = 2;
    record.Fluids[2]->Fluidname = "Mixture 1";
    record.Fluids[2]->CPMixtureNumber = 1;
    record.Fluids[2]->AddMixtureItem();
    record.Fluids[2]->CPMixture(1)->Fluidname = "ETHANE";
    record.Fluids[2]->CPMixture(1)->FluidNameAlias = "Ethane";
    record.Fluids[2]->CPMixture(1)->MixtureFraction = 1;
    record.InterpolationType = 1;
    // Only the entered value and its unit are set. AtmosphericPressureSolver stays at the default
    // 14.696 until the keys are read.
    record.AtmosphericPressure = 100;
    record.AtmosphericPressureUnits = "kPa";
    record.StateModel = 3;
    record.GammaAccuracy = 2;
    record.GammaSource = 1;
    record.GammaUser = 1.4f;
    record.ZUser = 0.95f;
    record.SonicAccuracy = 1;
    record.FractionUnitsType = 2;
    record.AccelerationSource = 1;
    record.Gravity = 3000;
    record.ReTransLam = 2000;
    record.ReTransTurb = 3500;
    record.STPPressure = 101.325f;
    record.STPPressureUnits = "kPa";
    record.STPTemperature = 15;
    record.STPTemperatureUnits = "deg. C";
    return record;
}

// The chemical library asks each model's own record: its source and its interpolation, as they stand when asked.
TEST(ChemLibSettings, EachAnswersItsOwnModelsRecord) {
    SystemPropertiesRecord library, steam;
    library.FluidDatabaseSource = FluidSource::ChemicalLibrary;
    library.InterpolationType = 2;
    steam.FluidDatabaseSource = FluidSource::SteamTables;
    steam.InterpolationType = 0;
    // Both objects keep a pointer to their record, so the records must outlive them.
    const SystemPropertiesData::ChemLibSettings ofLibrary{library}, ofSteam{steam};
    EXPECT_TRUE(ofLibrary.ChemicalLibraryIsSource());
    EXPECT_EQ(ofLibrary.InterpolationType(), 2);
    EXPECT_FALSE(ofSteam.ChemicalLibraryIsSource());
    // The stored 0 is passed on as it is; the library itself takes anything but high accuracy as
    // standard.
    EXPECT_EQ(ofSteam.InterpolationType(), 0);
    // Changed after ofSteam was built, to show that the answer is read from the record at each
    // call and not kept.
    steam.FluidDatabaseSource = FluidSource::ChemicalLibrary;
    EXPECT_TRUE(ofSteam.ChemicalLibraryIsSource());
}

TEST_F(SystemPropertiesTest, KeyLinesOfABaseScenario) {
    // Without a parent there is nothing to compare with, so each key is written.
    const std::string lines = SystemPropertiesData::BuildKeyLines(sampleRecord(), nullptr);
    std::vector<std::string> keys;
    std::istringstream in(lines);
    // Cutting at the equals sign also drops the carriage return that getline leaves at the line's
    // end. The vector keeps the order, so a key that moves fails the test too.
    for (std::string line; std::getline(in, line);) keys.push_back(line.substr(0, line.find('=')));
    const std::vector<std::string> expected{
        "Fluid Database Source", "Number of Fluids", "Fluid 1", "Fluid 2", "Interpolation Type",
        "Atmospheric Pressure", "StateModel", "EnthalpyModel", "Gamma Accuracy", "Gamma Source", "Gamma User",
        "Z User", "Sonic Accuracy", "Fraction Units Type", "Acceleration Source", "Gravity", "ReTransLam",
        "ReTransTurb", "STP Pressure", "STP Temperature"};
    EXPECT_EQ(keys, expected);
    EXPECT_NE(lines.find("Atmospheric Pressure= 100,kPa\r\n"), std::string::npos);
    EXPECT_NE(lines.find("Fluid 1= METHANE,2,0,0,None,0,1,METHANE,Methane,57,1\r\n"), std::string::npos);
}

TEST_F(SystemPropertiesTest, KeysRoundTrip) {
    const SystemPropertiesRecord original = sampleRecord();
    SystemPropertiesRecord read;
    COMPDATA::SetSystemPropertiesDefaults(read);
    readLines(SystemPropertiesData::BuildKeyLines(original, nullptr), read);
    EXPECT_EQ(SystemPropertiesData::BuildKeyLines(read, nullptr), SystemPropertiesData::BuildKeyLines(original, nullptr));
    // 100 kPa is about 14.504 psia. The record started from 14.696, so this value can only come
    // from the recalculation on reading.
    EXPECT_NEAR(read.AtmosphericPressureSolver, 100 / 6.894757f, 1e-3);
    ASSERT_EQ(read.NumberOfFluids, 2);
    EXPECT_EQ(read.Fluid(2)->CPMixture(1)->FluidNameAlias, "Ethane");
}

TEST_F(SystemPropertiesTest, ChildWritesOnlyWhatDiffersAndReadsOverItsParent) {
    const SystemPropertiesRecord parent = sampleRecord();
    // Starts equal to the parent in every key, so only the changes below can be written.
    SystemPropertiesRecord child = SystemPropertiesData::DeepCopy(parent);
    child.Gravity = 2;
    child.Fluids[2] = std::make_shared<CFluid>();
    child.Fluids[2]->FluidType = 2;
    child.Fluids[2]->Fluidname = "PROPANE";
    child.Fluids[2]->CPMixtureNumber = 0;
    const std::string lines = SystemPropertiesData::BuildKeyLines(child, &parent);
    // Fluid 1 is a separate object in the child but has the same contents and is not written:
    // fluids are compared by their data, not by pointer. The exact match also fixes that no line
    // break follows the last key.
    EXPECT_EQ(lines, "Fluid 2= PROPANE,2,0,0,None,0,1,PROPANE,None,0,1\r\nGravity= 2");

    SystemPropertiesRecord loaded = SystemPropertiesData::DeepCopy(parent);
    // The record already holds the parent's values, so the two lines are enough to rebuild the
    // child.
    readLines(lines, loaded);
    EXPECT_EQ(SystemPropertiesData::BuildKeyLines(loaded, nullptr), SystemPropertiesData::BuildKeyLines(child, nullptr));
    EXPECT_EQ(parent.Fluid(2)->Fluidname, "Mixture 1");  // the parent's fluid was replaced, not changed
}

TEST_F(SystemPropertiesTest, ReadingRules) {
    SystemPropertiesRecord record;
    COMPDATA::SetSystemPropertiesDefaults(record);
    // A mark on the old fluid 1, to show below whether reading the fluid count replaced it.
    record.Fluids[1]->Z = 0.8f;
    readLines("Number of Fluids= 0\r\nInterpolation Type= 0\r\nGamma Accuracy= 0\r\nSonic Accuracy= 0\r\n"
              "StateModel= 2\r\nZ User= 0\r\nAtmospheric Pressure= 12,None",
              record);
    EXPECT_EQ(record.NumberOfFluids, 1);
    EXPECT_EQ(record.Fluid(1)->Fluidname, "None");
    EXPECT_EQ(record.InterpolationType, 2);
    // A new model has 1 here, so the 2 comes from reading the 0 and is not a value left over.
    EXPECT_EQ(record.GammaAccuracy, 2);
    EXPECT_EQ(record.SonicAccuracy, 2);
    EXPECT_EQ(record.ZUser, 0.0f);  // the fluid read for the count 0 is a new one, with Z 0
    EXPECT_EQ(record.AtmosphericPressure, 12.0f);
    EXPECT_NEAR(record.AtmosphericPressureSolver, 14.69598f, 1e-4);  // unit undefined: not recomputed

    SystemPropertiesRecord withFluid;
    COMPDATA::SetSystemPropertiesDefaults(withFluid);
    // The lines below carry no fluid count, so fluid 1 and its Z of 0.8 stay in place. With
    // StateModel 2 a Z User of 0 then takes the fluid's value.
    withFluid.NumberOfFluids = 1;
    withFluid.Fluids[1]->Z = 0.8f;
    readLines("StateModel= 2\r\nZ User= 0", withFluid);
    EXPECT_EQ(withFluid.ZUser, 0.8f);
}

TEST_F(SystemPropertiesTest, MalformedValuesReadWithoutFailing) {
    SystemPropertiesRecord record;
    COMPDATA::SetSystemPropertiesDefaults(record);
    // Three kinds of incomplete fluid: fluid 1 has no key, fluid 2 has only empty fields and fluid
    // 3 has an empty value. Each must still give an object, since callers use fluids up to the
    // count.
    readLines("Number of Fluids= 3\r\nFluid 2= ,,,\r\nGravity= abc\r\nSTP Pressure= \r\nFluid 3=", record);
    EXPECT_EQ(record.NumberOfFluids, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(record.Fluid(i), nullptr) << i;
    // The default is 1, so 0 shows that the key was read and its text gave no number.
    EXPECT_EQ(record.Gravity, 0.0f);
}

TEST_F(SystemPropertiesTest, OlderFluidModelsMoveIntoTheRecord) {
    SystemPropertiesRecord record;
    COMPDATA::SetSystemPropertiesDefaults(record);
    record.NumberOfFluids = 1;
    // The last two fields, 3 and 1, are the older state and enthalpy models. They differ from the
    // record's defaults 5 and 2, so the move can be seen.
    readLines("Number of Fluids= 1\r\nFluid 1= Air,1,Air,0,deg. F,0,0,29,0,0,None,0,None,0,3,1", record);
    EXPECT_EQ(record.Fluid(1)->StateModel_NOTUSED, 3);
    // Holds the old object past the move, as a second record sharing the fluid would.
    const std::shared_ptr<CFluid> before = record.Fluid(1);
    SystemPropertiesData::MoveOlderFluidModels(record);
    EXPECT_EQ(record.StateModel, 3);
    EXPECT_EQ(record.EnthalpyModel, 1);
    EXPECT_EQ(record.Fluid(1)->StateModel_NOTUSED, 0);
    EXPECT_EQ(record.Fluid(1)->EnthalpyModel_NOTUSED, 0);
    EXPECT_EQ(before->StateModel_NOTUSED, 3);  // a shared fluid is replaced, not changed
}

TEST_F(SystemPropertiesTest, GaugeConversionsReadTheRegisteredRecord) {
    Link<ReferenceConditions>::Scoped link(&system_);
    // Differs from the default on purpose: 10 psig gives 10 + 12 = 22 psia, where the default
    // would give about 24.7.
    system_.AtmosphericPressureSolver = 12;
    EXPECT_FLOAT_EQ(Units::ConvertPressure(10, "psig", "psia"), 22.0f);
    SystemPropertiesData::ResetForNewModel(system_);
    EXPECT_EQ(system_.FluidDensityUnits, "None");
}

}  // namespace
