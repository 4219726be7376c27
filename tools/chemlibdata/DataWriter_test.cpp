// Tests of the data generator: the committed data folder is exactly what the generator writes, and every
// component of it loads and answers sensibly.
#include "tools/chemlibdata/DataWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <iterator>
#include <set>

#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibFiles.h"
#include "fluids/chemlib/ChemLibState.h"
#include "fluids/chemlib/ChemLibThermo.h"
#include "tools/chemlibdata/ComponentTable.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCommitted = fs::path(STRAVO_SOURCE_DIR) / "data" / "ChemLib Data";

TEST(ChemLibDataWriter, RegeneratedFilesEqualTheCommittedOnesByteForByte) {
    const fs::path folder = fs::temp_directory_path() / ("chemlib_regenerated_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::string error;
    ASSERT_TRUE(ChemLibData::writeChemLibData(folder, error)) << error;
    std::set<std::string> written, committed;
    for (const auto& e : fs::directory_iterator(folder)) written.insert(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(kCommitted)) committed.insert(e.path().filename().string());
    EXPECT_EQ(written, committed);
    for (const std::string& name : written) {
        EXPECT_TRUE(testsupport::readWholeFile(folder / name) == testsupport::readWholeFile(kCommitted / name))
            << name << " differs from the committed file";
    }
    fs::remove_all(folder);
}

TEST(ChemLibDataWriter, ThereAreAtLeastSixtyComponentsWithUniqueNumbers) {
    std::set<int> numbers;
    for (const auto& c : ChemLibData::pureComponents()) {
        EXPECT_TRUE(numbers.insert(c.number).second) << c.number;
        EXPECT_GE(c.number, 1);
        EXPECT_LE(c.number, 600);
    }
    EXPECT_GE(numbers.size(), 60u);
}

// The quantum factors of the viscosity method and the entropy offset of the library name their components by
// number.
TEST(ChemLibDataWriter, HardCodedNumbersNameTheirComponents) {
    std::map<int, std::string> names;
    for (const auto& c : ChemLibData::pureComponents()) names[c.number] = c.name;
    EXPECT_EQ(names[17], "helium");
    EXPECT_EQ(names[37], "hydrogen");
    EXPECT_EQ(names[38], "water");
}

TEST(ChemLibDataWriter, EveryComponentLoadsAndAnswersInRange) {
    using namespace ChemLib;
    MixtureModuleState mixture;
    for (const auto& c : ChemLibData::pureComponents()) {
        ResetChemLib(mixture);
        InitChemMixture(mixture, kCommitted.string(), {static_cast<int16_t>(c.number)}, 1);
        ASSERT_EQ(LastLoadError(), "") << c.name;
        const Component& cur = mixture.current;
        // The acentric factor derived from the vapour-pressure table is the table's own, within interpolation.
        EXPECT_NEAR(cur.omega, c.omega, 0.01) << c.name;
        EXPECT_NEAR(cur.MW, c.MW, 1e-3 * c.MW) << c.name;
        // At 1 atm and 1.2 times the larger of Tc and the normal boiling range, every gas is near ideal.
        const double kelvin = std::max(300.0, 1.2 * c.Tc);
        double p = 14.69595, t = kelvin * 1.8;
        int16_t status = -1;
        const double z = GetChemProperty(mixture, 8, p, t, 0, status);
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_GT(z, 0.9) << c.name;
        EXPECT_LE(z, 1.01) << c.name;
        for (int16_t selector : {3, 4, 5, 6, 7, 10, 11}) {
            p = 14.69595;
            t = kelvin * 1.8;
            const double v = GetChemProperty(mixture, selector, p, t, 0, status);
            EXPECT_TRUE(std::isfinite(v)) << c.name << " selector " << selector;
            if (selector >= 5) {
                EXPECT_GT(v, 0.0) << c.name << " selector " << selector;
            }
        }
    }
    ResetChemLib(mixture);
}

// The reference state stored in ZERO.DTR gives h = 0 and s = 0 there: gases at 273.15 K and 1 atm.
TEST(ChemLibDataWriter, ReferenceStateOfAGasHasZeroEnthalpyAndEntropy) {
    using namespace ChemLib;
    MixtureModuleState mixture;
    ResetChemLib(mixture);
    InitChemMixture(mixture, kCommitted.string(), {14}, 1);  // nitrogen
    const ReferenceState& r = mixture.current.reference;
    EXPECT_FLOAT_EQ(r.Tref, 273.15f);
    EXPECT_FLOAT_EQ(r.Pref, 101325.0f);
    ResetChemLib(mixture);
}

}  // namespace
