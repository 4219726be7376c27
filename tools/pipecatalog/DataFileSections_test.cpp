#include "tools/pipecatalog/DataFileSections.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class DataFileTest : public ::testing::Test {
protected:
    const fs::path file = fs::temp_directory_path() / ("stravo_sections_" + std::to_string(::getpid()) + ".dat");
    void write(const std::string& text) { std::ofstream(file) << text; }
    ~DataFileTest() override { fs::remove(file); }
    std::string error;
};

TEST_F(DataFileTest, ReplacesOnlyItsOwnSection) {
    write("My Database\n\n[Fluid List]\nNumber= 1\nAir,1\n\n[pipe material list]\nNumber= 1\nOld\n \n"
          "[INSULATION DATA]\nNumber= 0\n");
    ASSERT_TRUE(DataFile::replaceDataFileSection(file, "[Pipe Material List]",
                                                 {"[Pipe Material List]", "Number= 1", "New", " "}, error));
    EXPECT_EQ(testsupport::readWholeFile(file), "My Database\n\n[Fluid List]\nNumber= 1\nAir,1\n\n[Pipe Material List]\nNumber= 1\nNew\n \n"
                              "[INSULATION DATA]\nNumber= 0\n");
    const std::string once = testsupport::readWholeFile(file);
    ASSERT_TRUE(DataFile::replaceDataFileSection(file, "[Pipe Material List]",
                                                 {"[Pipe Material List]", "Number= 1", "New", " "}, error));
    EXPECT_EQ(testsupport::readWholeFile(file), once);
    EXPECT_EQ(DataFile::readDataFileSection(file, "[INSULATION DATA]"),
              (std::vector<std::string>{"[INSULATION DATA]", "Number= 0"}));
}

TEST_F(DataFileTest, AppendsAMissingSectionAndCreatesAMissingFile) {
    write("My Database\n[Fluid List]\nNumber= 0");
    ASSERT_TRUE(DataFile::replaceDataFileSection(file, "[ADDITIONAL LOSSES]", {"[ADDITIONAL LOSSES]", "Number= 0"}, error));
    EXPECT_EQ(testsupport::readWholeFile(file), "My Database\n[Fluid List]\nNumber= 0\n\n[ADDITIONAL LOSSES]\nNumber= 0\n");
    fs::remove(file);
    ASSERT_TRUE(DataFile::replaceDataFileSection(file, "[X]", {"[X]"}, error));
    EXPECT_EQ(testsupport::readWholeFile(file), "[X]\n");
}

TEST_F(DataFileTest, HeaderNotesAreAddedOnceAndReplaced) {
    write("Title\n\nFluid List: sources\n[Fluid List]\nNumber= 0\n");
    ASSERT_TRUE(DataFile::replaceHeaderNote(file, "Pipe Material List:", {"Pipe Material List: a", "b"}, error));
    EXPECT_EQ(testsupport::readWholeFile(file), "Title\n\nFluid List: sources\n\nPipe Material List: a\nb\n[Fluid List]\nNumber= 0\n");
    ASSERT_TRUE(DataFile::replaceHeaderNote(file, "Pipe Material List:", {"Pipe Material List: c"}, error));
    EXPECT_EQ(testsupport::readWholeFile(file), "Title\n\nFluid List: sources\n\nPipe Material List: c\n[Fluid List]\nNumber= 0\n");
}

TEST_F(DataFileTest, AnUnwritablePathIsReported) {
    EXPECT_FALSE(DataFile::replaceDataFileSection(fs::temp_directory_path(), "[X]", {"[X]"}, error));
    EXPECT_NE(error.find("Cannot write"), std::string::npos);
}

}  // namespace
