#include "model/pipes/PIPEMod.h"

#include <gtest/gtest.h>

#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"

namespace {

using pipetest::PipeModelTest;

TEST(PipeNameTables, CodesAndTheirNames) {
    EXPECT_EQ(PIPEMod::GetPipeGeometryName(4), "Rectangular Duct");
    EXPECT_EQ(PIPEMod::GetPipeGeometryName(9), "Cylindrical Pipe");
    EXPECT_EQ(PIPEMod::GetPipeGeometryName(-1), "Cylindrical Pipe");
    EXPECT_EQ(PIPEMod::GetFrictionModelName(5), "MIT Equation - Crude Oil");
    EXPECT_EQ(PIPEMod::GetFrictionModelName(10), "");
    EXPECT_EQ(PIPEMod::GetResistanceGeometryName(1), "Linear");
    EXPECT_EQ(PIPEMod::GetInsulationLocationName(0), "(None)");
    EXPECT_EQ(PIPEMod::GetMaterialPropertyName(2, 0), "Specific Heat");
    EXPECT_EQ(PIPEMod::GetMaterialPropertyName(2, -1), "Cp");
    EXPECT_EQ(PIPEMod::GetMaterialPropertyName(2, 1), "");
    EXPECT_EQ(PIPEMod::GetSolidPropertyName(4, -1), "mu");
    EXPECT_EQ(PIPEMod::GetSolidPropertyName(3, 0), "Bulk Modulus of Elasticity");
    EXPECT_EQ(PIPEMod::GetFrictionDefaultFieldPosition(0), 10);
    EXPECT_EQ(PIPEMod::GetFrictionDefaultFieldPosition(4), 14);
}

TEST(PipeScheduleNames, WeightClassesAtTheStart) {
    const std::pair<const char*, const char*> names[] = {
        {"XXS 160", "XXS"}, {"XS", "XS"}, {"XS-XXS", "XS-XXS"}, {"Sch 40", "Sch 40"}, {"STD 40", "STD"}, {"std", "std"}};
    for (auto [type, schedule] : names) EXPECT_EQ(PIPEMod::GetScheduleName(type), schedule) << type;
    EXPECT_TRUE(PIPEMod::IsSameScheduleName("std", "STD 40"));
    EXPECT_FALSE(PIPEMod::IsSameScheduleName("XS", "XXS"));
    EXPECT_TRUE(PIPEMod::IsSameScheduleName("XS", "XS 80"));
    EXPECT_TRUE(PIPEMod::IsSameScheduleName("40", "40"));
    EXPECT_FALSE(PIPEMod::IsSameScheduleName("40", "STD 40"));
}

TEST(PipeFittingsText, OldFittingCodes) {
    struct Case {
        int32_t code;
        int16_t angle;
        int32_t id;
    } cases[] = {{1001, 45, 100004}, {1001, 30, 100001}, {1101, 60, 101005}, {1208, 0, 109001},
                 {1212, 165, 113011}, {800, 0, 8000},      {2104, 0, 201004},   {1209, 0, 110001}};
    for (const auto& c : cases) EXPECT_EQ(PIPEMod::MapOldFittingCode(c.code, c.angle), c.id) << c.code;
}

TEST(PipeFittingsText, ChainsFromTheOldestThrough05To06) {
    struct Case {
        const char* oldest;
        const char* v5;
        const char* v6;
    } cases[] = {
        {"0118002501", "00118002501", "1:1:180:0.25"},
        {"110104502", "10100400002", "101004:2"},
        {"200101", "20000101", "200001:1"},
        {"81.5", "80001.5", "800:1:1.5:-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV5(c.oldest), c.v5) << c.oldest;
        EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV6(c.v5), c.v6) << c.v5;
    }
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV5("0118002501  200101"), "00118002501 20000101");
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV6("00118002501 20000101"), "1:1:180:0.25 200001:1");
}

TEST(PipeFittingsText, MergedIdsUndefinedTextsAndABareExtraLoss) {
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV6("20000801"), "200003:1");
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV6("30200602"), "302004:2");
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV6("800"), "800:1:0:-1");
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV5("None"), "");
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV6("None"), "");
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV6(""), "");
    // An item of no known category keeps the quantity of the item before it.
    EXPECT_EQ(PIPEMod::UpgradeFittingsTextToV6("20000103 abc"), "200001:3 0:3:0:0");
}

using CatalogLookups = PipeModelTest;

TEST_F(CatalogLookups, PositionsAndKeys) {
    CUSTOM::ParsePipeMaterialRecord("0,Copper,,,,,,,10,,0,1,,0", 1);
    CUSTOM::ParsePipeMaterialRecord("0,Steel,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", 1);
    CUSTOM::ParsePipeMaterialRecord("0,Steel,2 inch,40,2.067,inches,0.154,inches,10,,0,1,,0", 1);
    CUSTOM::ParsePipeMaterialRecord("0,Steel,2 inch,STD,2.067,inches,0.154,inches,10,,0,1,,0", 1);
    int16_t m = 0, s = 0, t = 0;
    PIPEMod::FindPipeMaterialSizeType(" steel ", "2 inch", "std", m, s, t);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(t, 2);
    PIPEMod::FindPipeMaterialSizeType("Steel", "2 inch", "80", m, s, t);
    EXPECT_EQ(m + s + t, 0);
    EXPECT_EQ(PIPEMod::GetPipeMaterialKey("Steel", "2 inch", "80"), "M2S2");
    EXPECT_EQ(PIPEMod::GetPipeMaterialKey("Steel", "2 inch", "40"), "M2S2T1");
    EXPECT_EQ(PIPEMod::GetPipeMaterialKey("Steel", "3 inch", "40"), "M2");
    EXPECT_EQ(PIPEMod::GetPipeMaterialKey("Brass", "3 inch", "40"), "None");

    std::vector<std::string> names;
    int16_t count = 0;
    PIPEMod::ListTypeNames(PipesState().PipeMaterials[2], names, count, false);
    EXPECT_EQ(names, (std::vector<std::string>{"40", "STD"}));
    EXPECT_EQ(count, 2);
    PIPEMod::ListTypeNames(PipesState().PipeMaterials[1], names, count, true);
    EXPECT_EQ(count, 0);

    CPipe& pipe = addPipe(1);
    pipe.Material = "Steel";
    pipe.Size = "1 inch";
    pipe.MaterialType = "40";
    float id = 0;
    std::string units = "feet";
    PIPEMod::GetCatalogIDOfPipe(pipeList, 1, id, units);
    EXPECT_FLOAT_EQ(id, 1.049f);
    EXPECT_EQ(units, "inches");
    pipe.MaterialType = "10";
    units = "feet";
    PIPEMod::GetCatalogIDOfPipe(pipeList, 1, id, units);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(units, "feet");
}

class FakeInsulations : public InsulationLibraryNames {
public:
    int16_t FindInsulationByName(const std::string& name) const override { return name == "Calcium Silicate"; }
};

TEST(PipeInsulationNames, KnownOnlyWhenDefinedAndInTheLibrary) {
    EXPECT_FALSE(PIPEMod::IsInsulationNameKnown("Calcium Silicate"));
    FakeInsulations insulations;
    InsulationLibraryNamesLink::Scoped scope(&insulations);
    EXPECT_TRUE(PIPEMod::IsInsulationNameKnown("Calcium Silicate"));
    EXPECT_FALSE(PIPEMod::IsInsulationNameKnown("None"));
    EXPECT_FALSE(PIPEMod::IsInsulationNameKnown("Cork"));
}

}  // namespace
