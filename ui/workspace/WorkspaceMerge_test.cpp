/*
 * Merges model texts built from the fixture's own small model back into that model, and checks
 * numbers, ends, selection and messages. The fixture lays out two tanks joined by a pipe,
 * modelText writes them as a file's base scenario, and merge saves that text in a temporary folder
 * and runs MergeModelFromFile on it. Tests of refused or broken files take a snapshot first and
 * expect the same text afterwards. The texts are built from the live model, so a test that empties
 * the model must build its text before doing so.
 */
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include "files/ModelFile.h"
#include "foundation/Version.h"
#include "workspace/WorkspaceEdit.h"
#include "testsupport/TempFolder.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

namespace {

using workspaceworktest::AtWorkTest;

// Compared for equality with the message shown, so it has to match the merge's own constant to the
// letter.
const char* const kUnknownError = "An unknown error occurred during the merge process. Merge not performed.";

class Merge : public AtWorkTest {
protected:
    // The version is set up before any title line is built or compared. The pipe runs from the
    // middle of one icon to the middle of the other, half an icon's side in from each corner, so
    // that the connection update finds a junction at both ends.
    Merge() {
        Version::SetVersionInfo();
        a = icon(code(JctTypeCode::Tank), 1, 1000, 1000);
        b = icon(code(JctTypeCode::Tank), 2, 4000, 1000);
        const float half = side() / 2;
        p = line(1, {{1000 + half, 1000 + half}, {4000 + half, 1000 + half}});
        WORKMOD::UpdateAllPipeConnections(OpenModel());
    }
    // A model file of the present junctions and pipes as its base scenario.
    std::string modelText(const std::string& title, int scenarios = 1, const std::string& extra = {}) {
        // Lines end in CR LF and the scenario's name follows "#1 " in the headings, as the merge's
        // searches expect. `extra` is placed after the pipes and before the raw data sets, which
        // is where a further scenario can go.
        std::string text = title + "\r\n\r\n[SCENARIO MANAGER]\r\nNumber of Scenarios= " + std::to_string(scenarios) +
                           "\r\nScenario #1= Base Scenario,,0,,0,0\r\n\r\n[JUNCTIONS -- SCENARIO #1 -- Base Scenario]\r\n" +
                           "NumberOfJunctions= " + std::to_string(model.JunctionList().NumJcts) + "\r\n";
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) text += jct(j).BuildData(false) + "\r\n";
        text += "\r\n[PIPES -- SCENARIO #1 -- Base Scenario]\r\nNumberOfPipes= " + std::to_string(model.PipeList().NumPipes) + "\r\n";
        for (int16_t q = 1; q <= model.PipeList().NumPipes; ++q) text += pipe(q).BuildData() + "\r\n";
        return text + extra + "\r\n[RAW DATA SETS]\r\nNumber Raw Data Sets= 0\r\n";
    }
    std::string modelText() { return modelText(DIALOG::ModelFileTitleLine()); }
    void merge(const std::string& text) { work.MergeModelFromFile(folder.write("other.svx", text).string()); }
    // What the model holds, record by record.
    std::string snapshot() {
        // The next free numbers are part of the text, so a number left registered by a failed
        // merge shows up even when the records themselves are unchanged.
        std::string text = std::to_string(model.JunctionList().NumJcts) + "/" + std::to_string(model.PipeList().NumPipes) + "\n";
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) text += jct(j).BuildData(false) + "\n";
        for (int16_t q = 1; q <= model.PipeList().NumPipes; ++q) text += pipe(q).BuildData() + "\n";
        return text + std::to_string(WORKMOD::GetNextFreeJctNumber(OpenModel(), -1)) + "," + std::to_string(WORKMOD::GetNextFreePipeNumber(OpenModel(), -1));
    }
    testsupport::TempFolder folder;
    int16_t a = 0, b = 0, p = 0;
};

// Numbers 1 and 2 are taken, so the merged junctions become 3 and 4 and the merged pipe becomes 2.
// Its ends must follow to 3 and 4, or it would hang on the original tanks.
TEST_F(Merge, IntoItselfEveryObjectIsRenumberedAndTheMergedPipeConnectsTheMergedJunctions) {
    merge(modelText());
    ASSERT_EQ(model.JunctionList().NumJcts, 4);
    ASSERT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_EQ(jct(3).Number(), 3);
    EXPECT_EQ(jct(4).Number(), 4);
    EXPECT_EQ(pipe(2).Number(), 2);
    EXPECT_EQ(pipe(2).UpstreamJctLabel, 3);
    EXPECT_EQ(pipe(2).DownstreamJctLabel, 4);
    EXPECT_TRUE(jct(3).Selected && pipe(2).Selected);
    EXPECT_FALSE(jct(1).Selected);
    EXPECT_FLOAT_EQ(jct(3).ImageLeft(), 1000);  // at the place it has in the file
    EXPECT_EQ(answers->lastMessage().rfind("Merge complete.", 0), 0u);
}

TEST_F(Merge, IntoAModelWithoutThoseNumbersTheNumbersStay) {
    // Taken before the deletion, while the model still has something to write.
    const std::string text = modelText();
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jct(j).Selected = true;
    pipe(p).Selected = true;
    WORKMOD::BuildSelectionLists(OpenModel());
    WORKMOD::DeleteSelection(OpenModel());
    ASSERT_EQ(model.JunctionList().NumJcts, 0);
    merge(text);
    ASSERT_EQ(model.JunctionList().NumJcts, 2);
    // The sum is 3 for the numbers 1 and 2 in either order, so the test does not depend on the
    // order of the records.
    EXPECT_EQ(jct(1).Number() + jct(2).Number(), 3);
    EXPECT_EQ(pipe(1).Number(), 1);
    EXPECT_EQ(answers->lastMessage().rfind("Merge complete.", 0), 0u);
}

TEST_F(Merge, TwoScenariosAskFirstAndOnlyTheBaseScenarioIsMerged) {
    // This record has no numeric type code, so reading it would fail the merge. Reaching 4
    // junctions below shows that the second scenario was passed over.
    const std::string second =
        "\r\n[JUNCTIONS -- SCENARIO #2 -- Low Flow]\r\nNumberOfJunctions= 1\r\nDELETED,1,5,Valve\r\n";
    // Cancels the question of the first merge only; the second one goes through and adds the two
    // junctions.
    answers->answerMessage(platform::vbCancel);
    merge(modelText(DIALOG::ModelFileTitleLine(), 2, second));
    EXPECT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_NE(answers->messages.front().text.find("Only the Base Scenario will be merged"), std::string::npos);
    merge(modelText(DIALOG::ModelFileTitleLine(), 2, second));
    EXPECT_EQ(model.JunctionList().NumJcts, 4);
    EXPECT_EQ(model.PipeList().NumPipes, 2);
}

TEST_F(Merge, FilesThatAreNotModelsOrAreOlderAreRefused) {
    const std::string before = snapshot();
    merge("Hello\r\n");
    EXPECT_EQ(answers->lastMessage().rfind("Input file is not an ", 0), 0u);
    // A valid model text apart from its version, so the refusal can only come from the version
    // check.
    merge(modelText("Corvane STRAVO VERSION 0.5 INPUT FILE"));
    EXPECT_EQ(answers->lastMessage().rfind("Merge file is in and older ", 0), 0u);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Merge, AFileCutAfterAnySectionLeavesTheModelAsItWas) {
    const std::string text = modelText();
    const std::string before = snapshot();
    // Cut after the title, the scenario heading, its count, the junction heading, its count, the first junction,
    // the pipe heading and the pipe count.
    const std::vector<std::string> cuts = {"\r\n\r\n[SCENARIO", "Number of Scenarios", "[JUNCTIONS", "NumberOfJunctions=",
                                           "\r\n2,", "[PIPES", "NumberOfPipes=", "NumberOfPipes= 1\r\n"};
    // The cuts run one after another on the same model, so anything left by one would also spoil
    // the next. Those in the pipe section come after both junctions were appended and therefore
    // test the rollback.
    for (const std::string& mark : cuts) {
        const size_t at = text.find(mark);
        ASSERT_NE(at, std::string::npos) << mark;
        // The text is cut before the mark, except for the last one, which is kept so that the file
        // announces one pipe and then ends.
        merge(text.substr(0, at + (mark == "NumberOfPipes= 1\r\n" ? mark.size() : 0)));
        EXPECT_EQ(answers->lastMessage(), kUnknownError) << mark;
        EXPECT_EQ(snapshot(), before) << mark;
    }
}

TEST_F(Merge, TooManyJunctionsAddsNothing) {
    // Two present and two merged junctions make 4, one above this limit.
    WORKMOD::WorkspaceState().MaxJunctions = 3;
    const std::string before = snapshot();
    merge(modelText());
    WORKMOD::WorkspaceState().MaxJunctions = 9999;
    EXPECT_NE(answers->lastMessage().find("(Max = 3)."), std::string::npos);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
