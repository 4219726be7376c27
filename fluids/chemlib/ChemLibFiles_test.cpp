// Tests of the data-file loaders: record positions, stored mixtures, limits and damaged files.
#include "fluids/chemlib/ChemLibFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibState.h"
#include "testsupport/TempFolder.h"

namespace {

using namespace ChemLib;
namespace fs = std::filesystem;

const fs::path kDataFolder = fs::path(STRAVO_SOURCE_DIR) / "data" / "ChemLib Data";

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A copy of the data folder with extra components made from methane's records (component 1).
class ChemLibFilesTest : public ::testing::Test {
protected:
    // The model's mixture the test loads and reads; the library's tables stay shared.
    MixtureModuleState mixture_;
    void SetUp() override {
        ResetChemLib(mixture_);
        folder_ = temp_ / "data";
        fs::copy(kDataFolder, folder_);
    }
    void TearDown() override { ResetChemLib(mixture_); }
    testsupport::TempFolder temp_{"chemlib-files"};
    // Writes component n as a copy of methane with the given class code, Tmin and Tmax.
    void addComponent(int n, int16_t classCode, float tmin, float tmax) {
        auto block = [&](const char* name, int length, int records, const std::string& replacement = "") {
            std::string bytes = testsupport::readWholeFile(folder_ / name);
            std::string methane =
                replacement.empty() ? bytes.substr(0, static_cast<size_t>(length) * records) : replacement;
            const size_t at = static_cast<size_t>(length) * records * (n - 1);
            if (bytes.size() < at + methane.size()) bytes.resize(at + methane.size(), '\0');
            bytes.replace(at, methane.size(), methane);
            writeFile(folder_ / name, bytes);
        };
        std::string cp0;
        for (int16_t v : {classCode, int16_t{0}, int16_t{0}, int16_t{0}, int16_t{1}, int16_t{0}}) appendInteger(cp0, v);
        block("CP0.DTR", 2, 6, cp0);
        std::string cp1 = testsupport::readWholeFile(folder_ / "CP1.DTR").substr(0, 13 * 4);
        std::string tminBytes, tmaxBytes;
        appendReal(tminBytes, tmin);
        appendReal(tmaxBytes, tmax);
        cp1.replace(4, 4, tminBytes);
        cp1.replace(8, 4, tmaxBytes);
        block("CP1.DTR", 4, 13, cp1);
        for (const char* table : kComponentTableFiles) block(table, 4, 11);
        block("ZERO.DTR", 4, 6);
    }
    fs::path folder_;
};

TEST_F(ChemLibFilesTest, StoredMixtureReadsItsPseudoCriticalSetsFromItsCp21Block) {
    addComponent(1001, 16, 90.69f, 190.56f);
    std::string cp21;
    for (int r = 1; r <= 20; ++r) appendReal(cp21, static_cast<float>(r * 10));
    writeFile(folder_ / "CP21.DTR", cp21);
    InitChemMixture(mixture_, folder_.string(), {1001}, 1);
    ASSERT_EQ(LastLoadError(), "");
    const Component& c = mixture_.current;
    EXPECT_EQ(c.viscosity.Tc, 50.0f);  // records 5 to 8
    EXPECT_EQ(c.viscosity.Zc, 80.0f);
    EXPECT_EQ(c.conductivity.Tc, 90.0f);  // records 9 to 12
    EXPECT_EQ(c.conductivity.Zc, 120.0f);
}

TEST_F(ChemLibFilesTest, StoredMixtureWithoutItsBlockIsReported) {
    addComponent(1001, 16, 90.69f, 190.56f);
    InitChemMixture(mixture_, folder_.string(), {1001}, 1);  // the shipped CP21.DTR is empty
    EXPECT_NE(LastLoadError().find("CP21.DTR"), std::string::npos);
}

TEST_F(ChemLibFilesTest, TminAboveTcKeepsTheMinimumPressureAt100Pa) {
    addComponent(700, 1, 200.0f, 250.0f);
    InitChemMixture(mixture_, folder_.string(), {700}, 1);
    ASSERT_EQ(LastLoadError(), "");
    EXPECT_EQ(mixture_.current.Pmin, 100.0f);
    EXPECT_EQ(mixture_.current.Pmax, 20.0f * mixture_.current.Pc);
}

TEST_F(ChemLibFilesTest, ReferenceStateOfOrdinaryClassesComesFromZero) {
    addComponent(700, 1, 90.69f, 190.56f);
    std::string zero = testsupport::readWholeFile(folder_ / "ZERO.DTR");
    std::string ref;
    for (float v : {111.0f, 222.0f, 333.0f, 444.0f, 555.0f, 666.0f}) appendReal(ref, v);
    zero.replace(static_cast<size_t>(6 * 4 * 699), ref.size(), ref);
    writeFile(folder_ / "ZERO.DTR", zero);
    InitChemMixture(mixture_, folder_.string(), {700}, 1);
    ASSERT_EQ(LastLoadError(), "");
    const ReferenceState& r = mixture_.current.reference;
    EXPECT_EQ(r.Tref, 111.0f);
    EXPECT_EQ(r.sref, 666.0f);
}

TEST_F(ChemLibFilesTest, ComponentNumbersOutsideTheLibraryAreRefused) {
    for (int16_t n : {int16_t{0}, int16_t{-3}, int16_t{1501}}) {
        InitChemMixture(mixture_, folder_.string(), {n}, 1);
        EXPECT_EQ(LastLoadError().rfind("Error reading ", 0), 0u) << n;
    }
}

TEST_F(ChemLibFilesTest, ConstantsThatCannotBePhysicalAreReported) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<int, float> damaged[] = {{0, 0.0f}, {0, inf}, {5, -190.0f}, {5, inf},
                                             {6, std::nanf("")}, {7, inf}, {2, inf}, {1, -inf}};
    for (const auto& [index, value] : damaged) {
        addComponent(700, 1, 90.69f, 190.56f);
        std::string cp1 = testsupport::readWholeFile(folder_ / "CP1.DTR");
        std::string bytes;
        appendReal(bytes, value);
        cp1.replace(static_cast<size_t>(13 * 4 * 699 + 4 * index), 4, bytes);
        writeFile(folder_ / "CP1.DTR", cp1);
        InitChemMixture(mixture_, folder_.string(), {700}, 1);
        EXPECT_NE(LastLoadError().find("CP1.DTR"), std::string::npos) << index << " " << value;
        EXPECT_FALSE(mixture_.currentUsable) << index << " " << value;
    }
    addComponent(700, 1, 90.69f, 190.56f);
    InitChemMixture(mixture_, folder_.string(), {700}, 1);
    EXPECT_EQ(LastLoadError(), "");
}

TEST_F(ChemLibFilesTest, MissingGeneralizedTableIsReportedByName) {
    fs::remove(folder_ / "VDH2.DTR");
    InitChemMixture(mixture_, folder_.string(), {1}, 1);
    EXPECT_NE(LastLoadError().find("VDH2.DTR"), std::string::npos);
}

TEST(ChemLibRecords, LittleEndianRoundTrip) {
    const fs::path file = fs::temp_directory_path() / ("chemlib_records_" + std::to_string(::getpid()));
    std::string bytes;
    appendInteger(bytes, -2);
    appendInteger(bytes, 300);
    writeFile(file, bytes);
    int16_t values[2] = {};
    std::string error;
    ASSERT_TRUE(readIntegerRecords(file, 1, 2, values, error));
    EXPECT_EQ(values[0], -2);
    EXPECT_EQ(values[1], 300);
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 300 & 0xFF);
    EXPECT_FALSE(readIntegerRecords(file, 2, 2, values, error));  // past the end
    EXPECT_EQ(error, "Error reading " + file.string());
    fs::remove(file);
}

}  // namespace
