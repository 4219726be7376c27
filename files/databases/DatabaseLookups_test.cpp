#include "files/databases/DatabaseLookups.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/databases/DatabaseLibraries.h"
#include "fluids/CFluid.h"
#include "foundation/Version.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "testsupport/TempFolder.h"
#include "files/databases/DatabasesState.h"

namespace {

const std::string kListingFixture = std::string(STRAVO_TESTDATA_DIR) + "/databases/listing.dat";

TEST(DatabaseLookups, CurvePolynomialOnlyForEquationTypes) {
    const std::array<float, 5> constants{1.0f, 2.0f, 3.0f, 0.5f, 0.25f};
    // By hand at x = 2: 1 + 2*2 + 3*4 + 0.5*8 + 0.25*16 = 25.
    EXPECT_FLOAT_EQ(CUSTOM::EvaluateCurvePolynomial(1, 2.0f, constants), 25.0f);
    EXPECT_FLOAT_EQ(CUSTOM::EvaluateCurvePolynomial(-3, 2.0f, constants), 25.0f);
    EXPECT_FLOAT_EQ(CUSTOM::EvaluateCurvePolynomial(-3, 0.0f, constants), 1.0f);
    for (int16_t other : {0, 2, 3, -1}) EXPECT_EQ(CUSTOM::EvaluateCurvePolynomial(other, 2.0f, constants), 0.0f) << other;
}

TEST(DatabaseLookups, FluidPropertyDataLevels) {
    EXPECT_EQ(CUSTOM::GetFluidPropertyDataLevel(nullptr), 0);
    const struct {
        int16_t type;
        const char* specificHeat;
        const char* refEnthalpy;
        const char* conductivity;
        int16_t level;
    } cases[] = {
        {1, "Btu/lbm-R", "Btu/lbm", "Btu/hr-ft-F", 2}, {1, "Btu/lbm-R", "Btu/lbm", "none", 1},
        {1, "NONE", "Btu/lbm", "Btu/hr-ft-F", 0},      {1, "Btu/lbm-R", "None", "Btu/hr-ft-F", 0},
        {1, "Btu/lbm-R", "", "Btu/hr-ft-F", 0},        {2, "None", "None", "None", 2},
    };
    for (const auto& c : cases) {
        CFluid fluid;
        fluid.FluidType = c.type;
        fluid.SpecificHeatUnits = c.specificHeat;
        fluid.RefEnthalpyUnits = c.refEnthalpy;
        fluid.ThermalConductivityUnits = c.conductivity;
        EXPECT_EQ(CUSTOM::GetFluidPropertyDataLevel(&fluid), c.level)
            << c.type << " " << c.specificHeat << " " << c.refEnthalpy << " " << c.conductivity;
    }
}

class OneFluidFile : public FluidDatabases {
public:
    std::string path;
    std::string DatabaseFileName(int16_t database) const override { return database == 1 ? path : std::string{}; }
};

TEST(DatabaseLookups, LibraryFluidLoadedIntoAWorkingFluid) {
    testsupport::TempFolder folder{"stravo-load-fluid"};
    CFluid stored;
    stored.Fluidname = "Test Air";
    stored.MolecularWeight = 28.96f;
    OneFluidFile databases;
    databases.path = folder.write("db.dat", "Db\n[Fluid List]\nNumber= 1\n" + stored.BuildData() + "\n").string();
    Link<FluidDatabases>::Scoped link(&databases);
    auto entry = std::make_shared<CFluid>();
    entry->Fluidname = "Test Air";
    entry->DBSourceNum = 1;
    DatabasesState().UserFluids = {nullptr, entry};

    CFluid working;
    working.Fluidname = "Untouched";
    int16_t err = -9;
    CUSTOM::LoadCustomFluid("Nitrogen", working, 0, err);
    EXPECT_EQ(err, 2);
    CUSTOM::LoadCustomFluid("", working, 2, err);
    EXPECT_EQ(err, 1);
    CUSTOM::LoadCustomFluid("", working, -1, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(working.Fluidname, "Untouched");

    CUSTOM::LoadCustomFluid("test AIR", working, 0, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(working.Fluidname, "Test Air");
    EXPECT_EQ(working.DBSourceNum, 1);
    EXPECT_FLOAT_EQ(working.MolecularWeight, 28.96f);
    DatabasesState().UserFluids.assign(1, nullptr);
}

TEST(DatabaseLookups, SectionItemsAndTheirNames) {
    Version::SetVersionInfo();
    ScopedFittingsCatalog units;
    // The count says 5 but the fourth line opens the next section: three fluids.
    auto fluids = CUSTOM::ListDatabaseSectionItems(kListingFixture, nullptr, 1, 0);
    EXPECT_EQ(fluids.ErrFlag, 0);
    EXPECT_EQ(fluids.Count, 3);
    EXPECT_EQ(fluids.ItemNames, (std::vector<std::string>{"", "Air", "Nitrogen", "Steam"}));
    EXPECT_EQ(fluids.ItemLines[2], "Nitrogen,1,deg. F");

    auto valves = CUSTOM::ListDatabaseSectionItems(kListingFixture, nullptr, 2, 8);
    EXPECT_EQ(valves.ItemNames, (std::vector<std::string>{"", "Gate A", "Gate B"}));
    EXPECT_EQ(CUSTOM::ListDatabaseSectionItems(kListingFixture, nullptr, 2, 2).Count, 0);

    auto materials = CUSTOM::ListDatabaseSectionItems(kListingFixture, nullptr, 3, 0);
    EXPECT_EQ(materials.ItemNames, (std::vector<std::string>{"", "Steel, All Sizes, All Types",
                                                             "Steel, 2 inch, All Types", "Steel, 2 inch, 40"}));

    testsupport::TempFolder folder{"stravo-section-items"};
    const std::string fitting = "1,100001,1,1,Standard Elbow,Threaded,1,90,Standard Elbow 90 deg,Crane TP-410,-3,30";
    const auto fittings = folder.write("f.dat", "F\n[ADDITIONAL LOSSES]\nNumber= 1\n" + fitting + "\n");
    CAddLoss expected;
    int32_t position = 1;
    expected.ParseData(fitting, position);
    EXPECT_EQ(CUSTOM::ListDatabaseSectionItems(fittings.string(), nullptr, 20, 0).ItemNames[1],
              expected.GetDisplayName(1, false));

    // A missing heading, a missing count line or a missing file: error flag 1 and nothing listed.
    for (const auto& [file, section, type] :
         {std::tuple{kListingFixture, int16_t{16}, int16_t{0}}, {kListingFixture, int16_t{2}, int16_t{9}},
          {folder.write("n.dat", "N\n[Fluid List]\nAir,1\n").string(), int16_t{1}, int16_t{0}},
          {(folder / "none.dat").string(), int16_t{1}, int16_t{0}}}) {
        const auto none = CUSTOM::ListDatabaseSectionItems(file, nullptr, section, type);
        EXPECT_EQ(none.ErrFlag, 1) << file << " " << section;
        EXPECT_EQ(none.Count, 0);
    }

    // An open file already past its heading.
    std::ifstream open(kListingFixture);
    for (std::string line; std::getline(open, line) && line != "[Valve List]";) {
    }
    EXPECT_EQ(CUSTOM::ListDatabaseSectionItems("", &open, 2, 8).Count, 2);
}

TEST(DatabaseLookups, SectionListingsAsTheBrowseWindowReadsThem) {
    Version::SetVersionInfo();
    testsupport::TempFolder folder{"stravo-section-listing"};
    const std::string listing = (folder / "svxtemp.fil").string();
    const struct {
        int16_t section;
        const char* text;
    } cases[] = {
        {1, "[Fluid List]\nNumber=5\nAir\nNitrogen\nSteam\n\n"},
        // The tank section's count is 0: its heading alone.
        {2, "[Tank List]\n[Valve List]\nNumber=2\nGate A\nGate B\n\n"},
        {3, "[Pipe Material List]\nNumber=3\n0,Steel,,,,,,,10,Commercial,1,Commercial,0,0.0018,inches,1,,0\n"
            "0,Steel,2 inch,,,,,,10,,0,1,,0\n0,Steel,2 inch,40,2.067,inches,0.154,inches,10,,0,1,,0\n\n"},
        {7, "[PARAMETER PREFERENCES]\nPressureType= 1\nFlowType= 2\n \n"},
        {8, "[UNIT PREFERENCES]\n"},
        {16, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(CUSTOM::WriteDatabaseSectionListing(kListingFixture, c.section, listing));
        EXPECT_EQ(testsupport::readWholeFile(listing), c.text) << c.section;
    }
}

}  // namespace
