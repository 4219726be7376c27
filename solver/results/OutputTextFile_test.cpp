/*
 * Checks the text file and the delimited export by giving them sections held in memory and
 * comparing exact lines or whole file contents. HeldSections answers the OutputSectionTexts
 * interface from maps that a test fills first; its address then goes into OutputTextFileParts, and
 * the writers read names, flags, lists and tables back through it. Two counters in it, for special
 * sections loaded and whole tables asked for, let a test prove that a call was not made. Tests
 * that write files do so in a TempFolder and compare two ways of making the same file.
 */
#include "solver/results/OutputTextFile.h"

#include "solver/results/OutputPrintFormat.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using SOLVMOD::OutputSectionKind;

// Sections held as plain text, as an output built without a window holds them.
class HeldSections : public SOLVMOD::OutputSectionTexts {
public:
    // The tests fill this by position: name, control type, use, shown, reference, list, table. The
    // three bools stand side by side, so swapping them would still compile and quietly change what
    // a test sets up.
    struct Section {
        std::string Name;
        int32_t Type = kSectionListBox;
        bool Use = true, Shown = true, Reference = false;
        std::vector<std::string> List;
        SOLVMOD::OutputTextTable Table;
    };
    // A kind left out of the map counts as having no sections, so a test fills just the kinds it
    // is about.
    std::map<OutputSectionKind, std::vector<Section>> sections;
    // Left empty, it makes JunctionTabKeys answer false, the answer of an output without junction
    // tabs.
    std::vector<std::string> junctionTabs;
    // Runs on over the life of the object: a test that builds the lines twice reads the sum of
    // both runs.
    int specialLoads = 0;
    // Tables lent as rows, by section name, and how often a table was asked for whole.
    std::map<std::string, SOLVMOD::SharedTableRows> lent;
    int tableCopies = 0;

    // map::at throws for a kind that was not filled and the index is not checked, so callers have
    // to stay below SectionCount, which gives 0 for such a kind.
    const Section& at(OutputSectionKind kind, int index) const { return sections.at(kind)[static_cast<size_t>(index)]; }
    int SectionCount(OutputSectionKind kind) const override {
        const auto found = sections.find(kind);
        return found == sections.end() ? 0 : static_cast<int>(found->second.size());
    }
    std::string SectionName(OutputSectionKind kind, int index) const override { return at(kind, index).Name; }
    bool SectionUse(OutputSectionKind kind, int index) const override { return at(kind, index).Use; }
    int32_t SectionControlType(OutputSectionKind kind, int index) const override { return at(kind, index).Type; }
    bool IsReferenceSection(OutputSectionKind kind, int index) const override { return at(kind, index).Reference; }
    bool SectionShown(OutputSectionKind kind, int index) const override { return at(kind, index).Shown; }
    bool SectionList(OutputSectionKind kind, int index, std::vector<std::string>& items) override {
        items = at(kind, index).List;
        // True even for an empty list: the section then has a list to give that holds no items.
        return true;
    }
    bool SectionTable(OutputSectionKind kind, int index, SOLVMOD::OutputTextTable& table) override {
        ++tableCopies;
        table = at(kind, index).Table;
        return true;
    }
    // Lends a bare pointer found by section name. The shared_ptr in lent owns the rows, so the
    // entry must stay while they are read. With no entry, nullptr sends the writer on to
    // SectionTable, which raises tableCopies.
    const SOLVMOD::OutputTableRows* SectionRows(OutputSectionKind kind, int index) override {
        const auto found = lent.find(at(kind, index).Name);
        return found != lent.end() ? found->second.get() : nullptr;
    }
    bool JunctionTabKeys(std::vector<std::string>& keys) const override {
        keys = junctionTabs;
        return !junctionTabs.empty();
    }
    std::string ReferenceText() const override { return "Line one\r\nLine two"; }
    void LoadSpecialSections() override { ++specialLoads; }
};

std::vector<std::string> heading(const std::string& name) { return {"*** " + name + " *********************", ""}; }

TEST(OutputTextFile, SectionsInPrintOrderReferenceOnceNoWarningsLeftOutJunctionsInTabOrder) {
    HeldSections held;
    SOLVMOD::OutputTextTable table;
    table.Cells = {{"Jct", "P\r\n(psia)"}, {"1", "14.7"}};
    // One case per entry: the second reference must not repeat the first, the "No Warnings" list
    // is dropped, "Sonic Choking" is in use but not shown, and "Cost Report" is shown but not in
    // use. Only the first reference and "General" remain.
    held.sections[OutputSectionKind::General] = {
        {"Model Reference Information", kSectionNoControl, true, true, true, {}, {}},
        {"Model Reference Information", kSectionNoControl, true, true, true, {}, {}},
        {"General", kSectionListBox, true, true, false, {"a", "b"}, {}},
        {"Warnings", kSectionListBox, true, true, false, {"No Warnings"}, {}},
        {"Sonic Choking", kSectionListBox, true, false, false, {"hidden"}, {}},
        {"Cost Report", kSectionListBox, false, true, false, {"unused"}, {}},
    };
    held.sections[OutputSectionKind::Pipe] = {{"Pipe Output Table", kSectionListBox, true, false, false, {"x"}, {}}};
    // Held in a different order from the tabs, so the expected text proves that the tabs decide.
    // "tank table" must find "Tank Table" in spite of its case, and "Valve Table" stays out
    // although it has a tab, because its use is off.
    held.sections[OutputSectionKind::Junction] = {
        {"All Junction Table", kSectionGrid, true, true, false, {}, table},
        {"Tank Table", kSectionListBox, true, true, false, {"tank"}, {}},
        {"Valve Table", kSectionListBox, false, true, false, {"valve"}, {}},
    };
    held.junctionTabs = {"tank table", "Valve Table", "All Junction Table"};
    held.sections[OutputSectionKind::Special] = {{"Linking Summary", kSectionListBox, false, true, false, {}, {}}};

    std::vector<std::string> expected = heading("Model Reference Information");
    // The reference is followed by two empty lines. The lists below end in three, as
    // WriteListAsText adds one of its own.
    expected.insert(expected.end(), {"Line one", "Line two", "", ""});
    for (const auto& [name, items] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"General", {"a", "b", "", "", ""}}, {"Tank Table", {"tank", "", "", ""}}}) {
        const std::vector<std::string> h = heading(name);
        expected.insert(expected.end(), h.begin(), h.end());
        expected.insert(expected.end(), items.begin(), items.end());
    }
    const std::vector<std::string> all = heading("All Junction Table");
    expected.insert(expected.end(), all.begin(), all.end());
    // Each full row is 13 characters long. The second column ends at character 12, so "P",
    // "(psia)" and "14.7" line up on the right with one blank after them. The two-line heading
    // takes two rows, and a line of one blank parts it from the data.
    expected.insert(expected.end(), {"Jct        P ", "      (psia) ", " ", "   1    14.7 ", "", "", ""});

    SOLVMOD::OutputTextFileParts parts;
    parts.Output = &held;
    EXPECT_EQ(SOLVMOD::OutputTextFileLines(parts), expected);
    // No special section is printed, so none is loaded.
    EXPECT_EQ(held.specialLoads, 0);
}

TEST(OutputTextFile, ModelDataFirstUnderBannersLeavesTheOutputsSpecialSectionsOut) {
    HeldSections output, modelData;
    output.sections[OutputSectionKind::General] = {{"General", kSectionListBox, true, true, false, {"out"}, {}}};
    output.sections[OutputSectionKind::Special] = {{"Linking Summary", kSectionListBox, true, true, false, {"s"}, {}}};
    modelData.sections[OutputSectionKind::General] = {{"General", kSectionListBox, true, true, false, {"in"}, {}}};
    SOLVMOD::OutputTextFileParts parts;
    parts.Output = &output;
    parts.ModelData = &modelData;
    parts.ModelDataFirst = true;
    const std::vector<std::string> lines = SOLVMOD::OutputTextFileLines(parts);
    // The rules are as long as the banner text, 29 characters for input and 30 for output. After
    // "in" come five empty lines: three close the list section and two more part the model data
    // from the next banner.
    const std::vector<std::string> expected = {
        std::string(29, '='), "== BEGINNING OF INPUT DATA ==", std::string(29, '='), "", "",
        "*** General *********************", "", "in", "", "", "", "", "",
        std::string(30, '='), "== BEGINNING OF OUTPUT DATA ==", std::string(30, '='), "", "",
        "*** General *********************", "", "out", "", "", ""};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(output.specialLoads, 0);

    // Alone, the output's special sections follow.
    parts.ModelDataFirst = false;
    const std::vector<std::string> alone = SOLVMOD::OutputTextFileLines(parts);
    ASSERT_GE(alone.size(), 3u);
    // The special list comes last, so "s" stands before the three empty lines that end a list
    // section, fourth from the end.
    EXPECT_EQ(alone[alone.size() - 4], "s");
    EXPECT_EQ(output.specialLoads, 1);
}

// The file written section by section as it is made holds the same bytes as the lines of the whole output
// written at once: every section, the reference, the banners and the model data in between.
TEST(OutputTextFile, TheFileWrittenAsItIsMadeIsTheFileOfTheWholeLines) {
    HeldSections output, modelData;
    SOLVMOD::OutputTextTable table;
    table.Cells = {{"Pipe", "Flow\r\n(lbm/sec)"}, {"1", "1.5"}, {"2", "-0.25"}};
    output.sections[OutputSectionKind::General] = {
        {"Model Reference Information", kSectionNoControl, true, true, true, {}, {}},
        {"General", kSectionListBox, true, true, false, {"out", "second"}, {}}};
    output.sections[OutputSectionKind::Pipe] = {{"Pipe Output Table", kSectionGrid, true, true, false, {}, table}};
    output.sections[OutputSectionKind::Special] = {{"Linking Summary", kSectionListBox, true, true, false, {"s"}, {}}};
    modelData.sections[OutputSectionKind::General] = {{"General", kSectionListBox, true, true, false, {"in"}, {}}};
    testsupport::TempFolder folder{"stravo-output-text"};
    for (const bool modelDataFirst : {false, true}) {
        SOLVMOD::OutputTextFileParts parts;
        parts.Output = &output;
        parts.ModelData = &modelData;
        parts.ModelDataFirst = modelDataFirst;
        const auto whole = folder / "whole.dat", made = folder / "made.dat";
        ASSERT_TRUE(SOLVMOD::WriteTextFileLines(whole.string(), SOLVMOD::OutputTextFileLines(parts)));
        ASSERT_TRUE(SOLVMOD::WriteOutputTextFile(made.string(), parts));
        const std::string expected = testsupport::readWholeFile(whole);
        // Two empty files would also be equal, so the text is first shown to hold the table.
        EXPECT_NE(expected.find("Flow"), std::string::npos);
        EXPECT_EQ(testsupport::readWholeFile(made), expected) << modelDataFirst;
    }
    // Nothing to write to: no file, and the reason for it; a write that worked leaves none.
    SOLVMOD::OutputTextFileParts parts;
    parts.Output = &output;
    std::string reason = "left over";
    // The folder is missing and is not made for the caller. The old text in reason must be
    // replaced, not added to.
    EXPECT_FALSE(SOLVMOD::WriteOutputTextFile((folder / "no folder" / "out.dat").string(), parts, &reason));
    EXPECT_EQ(reason, "Path not found");
    // The link points to a file that exists, so the refusal is about the link itself and not about
    // a missing target.
    std::filesystem::create_symlink(folder / "whole.dat", folder / "link.dat");
    EXPECT_FALSE(SOLVMOD::WriteOutputTextFile((folder / "link.dat").string(), parts, &reason));
    EXPECT_NE(reason.find("is a symbolic link"), std::string::npos) << reason;
    // The reason still holds the words of the refused link here, so the empty text afterwards
    // shows that success clears it. The file is already there from the loop and is replaced.
    EXPECT_TRUE(SOLVMOD::WriteOutputTextFile((folder / "made.dat").string(), parts, &reason));
    EXPECT_EQ(reason, "");
}

// A table lent as rows is written and exported from them, never asked for whole, and gives the same file as the
// same table held as texts.
TEST(OutputTextFile, ATableLentAsRowsIsWrittenAndExportedWithoutACopy) {
    SOLVMOD::OutputTextTable table;
    // The third column is empty from heading to last row, and the first has cells of different
    // length, so both ways of reading must agree on empty columns and on widths.
    table.Cells = {{"Pipe", "Flow\r\n(lbm/sec)", "", "Status", "A", "B", "C"},
                   {"1", "1.5", "", "Open", "1", "2", "3"},
                   {"12", "-0.25", "", "Closed", "4", "5", "6"}};
    HeldSections held, lent;
    for (HeldSections* sections : {&held, &lent})
        sections->sections[OutputSectionKind::Pipe] = {{"Pipe Output Table", kSectionGrid, true, true, false, {}, {}}};
    held.sections[OutputSectionKind::Pipe][0].Table = table;
    // Only the rows get the cells; the Table of this section stays empty. Had the writer asked for
    // it whole, the text would differ as well as the count.
    lent.lent["Pipe Output Table"] = std::make_shared<SOLVMOD::TextTableRows>(table);
    testsupport::TempFolder folder{"stravo-output-rows"};
    for (const bool exported : {false, true}) {
        std::string texts;
        // held goes first, as its text is what the lent one is compared with. Both write to the
        // same path, so each text is read before the next write replaces it.
        for (HeldSections* sections : {&held, &lent}) {
            SOLVMOD::OutputTextFileParts parts;
            parts.Output = sections;
            const auto path = folder / "out.txt";
            ASSERT_TRUE(exported ? SOLVMOD::ExportSectionsToFile(path.string(), ",", "\"", false, parts)
                                 : SOLVMOD::WriteOutputTextFile(path.string(), parts));
            const std::string text = testsupport::readWholeFile(path);
            if (sections == &held) {
                EXPECT_NE(text.find("Closed"), std::string::npos) << exported;
                texts = text;
            } else {
                EXPECT_EQ(text, texts) << exported;
            }
        }
    }
    EXPECT_EQ(lent.tableCopies, 0);
    // One whole table for the text file and one for the export.
    EXPECT_EQ(held.tableCopies, 2);
}

}  // namespace
