#include "model/pipes/DatabaseSectionRewrite.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/pipes/EngineeringDatabases.h"
#include "testsupport/TempFolder.h"

namespace {

using CUSTOM::SectionEdit;
using CUSTOM::SectionEditKind;
using CUSTOM::SectionEditResult;

SectionEdit addEdit(const std::string& heading, const std::string& line, bool blank = true) {
    SectionEdit edit;
    edit.Kind = SectionEditKind::Add;
    edit.Heading = heading;
    edit.NewLine = line;
    edit.BlankLineAfter = blank;
    return edit;
}

SectionEdit namedEdit(SectionEditKind kind, const std::string& heading, const std::string& name,
                      const std::string& replacement = {}) {
    SectionEdit edit;
    edit.Kind = kind;
    edit.Heading = heading;
    edit.Name = name;
    edit.NewLine = replacement;
    edit.NewName = replacement;
    return edit;
}

struct RewriteCase {
    const char* what;
    std::string before;
    SectionEdit edit;
    std::string after;
    int32_t matched;
};

TEST(DatabaseSectionRewrite, WholeFilesAfterEachKindOfEdit) {
    const std::string fluids = "Title\n[Fluid List]\nNumber= 2\n  Air ,1,2\nWater,3,4\n \n[Other]\nNumber= 0\n";
    SectionEdit byId;
    byId.Kind = SectionEditKind::Delete;
    byId.Heading = "[ADDITIONAL LOSSES]";
    byId.MatchById = true;
    byId.Id = 7;
    const RewriteCase cases[] = {
        {"added to a file without the section: blank line, heading, count, line, blank", "Title\nLast line\n",
         addEdit("[Fluid List]", "Gas,1"), "Title\nLast line\n \n[Fluid List]\nNumber= 1\nGas,1\n \n", 0},
        {"added to a file ending in an empty line: no second blank", "Title\n\n", addEdit("[Fluid List]", "Gas,1"),
         "Title\n\n[Fluid List]\nNumber= 1\nGas,1\n \n", 0},
        {"added after the third item of three, no blank for fittings",
         "T\n[ADDITIONAL LOSSES]\nNumber= 3\na,1\nb,2\nc,3\n\n[X]\n",
         addEdit("[additional losses]", "d,4", false), "T\n[ADDITIONAL LOSSES]\nNumber= 4\na,1\nb,2\nc,3\nd,4\n\n[X]\n",
         0},
        {"added before an old closing line keeps its own blank", fluids, addEdit("[Fluid List]", "Gas, 5 "),
         "Title\n[Fluid List]\nNumber= 3\nAir ,1,2\nWater,3,4\nGas, 5 \n \n\n[Other]\nNumber= 0\n", 0},
        {"deleted where the name stands twice, the count is the lines kept",
         "T\n[Fluid List]\nNumber= 3\nAir,1\nWater,2\nAIR,3\n \n",
         namedEdit(SectionEditKind::Delete, "[Fluid List]", " air"), "T\n[Fluid List]\nNumber= 1\nWater,2\n\n", 2},
        {"renamed keeps the line's tail", fluids, namedEdit(SectionEditKind::Rename, "[Fluid List]", "air", "Dry Air"),
         "Title\n[Fluid List]\nNumber= 2\nDry Air ,1,2\nWater,3,4\n\n[Other]\nNumber= 0\n", 1},
        {"changed line replaced", fluids, namedEdit(SectionEditKind::Change, "[Fluid List]", "Water", "Water,9"),
         "Title\n[Fluid List]\nNumber= 2\nAir ,1,2\nWater,9\n\n[Other]\nNumber= 0\n", 1},
        {"fitting removed by the id in its second field",
         "T\n[ADDITIONAL LOSSES]\nNumber= 3\nValve, 7 ,x\nTee,8\nElbow,7\n", byId,
         "T\n[ADDITIONAL LOSSES]\nNumber= 1\nTee,8\n", 2},
        {"a count past the next heading stops there; the next section is never touched",
         "T\n[Fluid List]\nNumber= 5\nA,1\nB,2\nC,3\n[Tank List]\nNumber= 1\nA,9\n",
         namedEdit(SectionEditKind::Delete, "[Fluid List]", "A"),
         "T\n[Fluid List]\nNumber= 2\nB,2\nC,3\n[Tank List]\nNumber= 1\nA,9\n", 1},
    };
    testsupport::TempFolder folder{"stravo-section-rewrite"};
    for (const auto& c : cases) {
        const auto path = folder.write("db.dat", c.before);
        const auto outcome = CUSTOM::RewriteDatabaseSection(path.string(), c.edit);
        EXPECT_EQ(outcome.Result, SectionEditResult::Done) << c.what << ": " << outcome.Failure;
        EXPECT_EQ(outcome.Matched, c.matched) << c.what;
        EXPECT_EQ(testsupport::readWholeFile(path), c.after) << c.what;
    }
}

TEST(DatabaseSectionRewrite, FailedEditsLeaveTheFileByteForByte) {
    const std::string withoutCount = "T \r\n[Fluid List]\r\nAir,1\r\n";
    const std::string withFluids = "T \n[Fluid List]\nNumber= 1\nAir,1\n";
    const struct {
        const char* what;
        std::string before;
        SectionEdit edit;
        SectionEditResult result;
    } cases[] = {
        {"rename without the section", "T \n[Tank List]\nNumber= 0\n",
         namedEdit(SectionEditKind::Rename, "[Fluid List]", "Air", "Gas"), SectionEditResult::SectionMissing},
        {"delete without the section", "T \n", namedEdit(SectionEditKind::Delete, "[Fluid List]", "Air"),
         SectionEditResult::SectionMissing},
        {"change without a count line", withoutCount, namedEdit(SectionEditKind::Change, "[Fluid List]", "Air", "x"),
         SectionEditResult::CountMissing},
        {"addition without a count line", withoutCount, addEdit("[Fluid List]", "Gas,1"),
         SectionEditResult::CountMissing},
        {"count that is no number", "T\n[Fluid List]\nNumber= many\nAir\n", addEdit("[Fluid List]", "Gas,1"),
         SectionEditResult::CountMissing},
        {"delete of a name the section lacks", withFluids, namedEdit(SectionEditKind::Delete, "[Fluid List]", "Gas"),
         SectionEditResult::ItemMissing},
    };
    testsupport::TempFolder folder{"stravo-section-rewrite-fail"};
    for (const auto& c : cases) {
        const auto path = folder.write("db.dat", c.before);
        const auto outcome = CUSTOM::RewriteDatabaseSection(path.string(), c.edit);
        EXPECT_EQ(outcome.Result, c.result) << c.what;
        EXPECT_FALSE(outcome.Failure.empty()) << c.what;
        EXPECT_EQ(testsupport::readWholeFile(path), c.before) << c.what;
    }
    // A file that is not there is created only by an addition that allows it.
    SectionEdit add = addEdit("[Fluid List]", "Gas,1");
    EXPECT_EQ(CUSTOM::RewriteDatabaseSection((folder / "none.dat").string(), add).Result,
              SectionEditResult::ReadFailed);
    EXPECT_FALSE(std::filesystem::exists(folder / "none.dat"));
    add.MissingFileIsEmpty = true;
    ASSERT_TRUE(CUSTOM::RewriteDatabaseSection((folder / "none.dat").string(), add).ok());
    EXPECT_EQ(testsupport::readWholeFile(folder / "none.dat"), "[Fluid List]\nNumber= 1\nGas,1\n \n");
    // A folder that does not exist cannot be written: nothing is created.
    EXPECT_EQ(CUSTOM::RewriteDatabaseSection((folder / "no folder" / "x.dat").string(), add).Result,
              SectionEditResult::WriteFailed);
    EXPECT_FALSE(std::filesystem::exists(folder / "no folder"));
}

TEST(DatabaseSectionRewrite, DescriptionOfADatabaseFile) {
    testsupport::TempFolder folder{"stravo-db-description"};
    EXPECT_EQ(DatabaseFileDescription(folder.write("a.dat", "  Plant Data  \r\n[Fluid List]\n").string()),
              "Plant Data");
    EXPECT_EQ(DatabaseFileDescription(folder.write("b.dat", "[Fluid List]\n").string()), "UNTITLED DATABASE");
    EXPECT_EQ(DatabaseFileDescription(folder.write("c.dat", "\nTitle\n").string()), "UNTITLED DATABASE");
    EXPECT_EQ(DatabaseFileDescription((folder / "missing.dat").string()), "UNTITLED DATABASE");
}

}  // namespace
