// The library fluid table read from the data files, the Search command and the library-number look-up.
#include "fluids/dialogs/ChemLibFluidList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "fluids/FluidCatalogue.h"
#include "fluids/chemlib/ChemLibFiles.h"
#include "fluids/dialogs/NameForm.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"

using namespace platform::ui;
namespace fs = std::filesystem;

namespace {

// The search results window answered by the test.
struct ResultsChooser : FLUID::SearchResultsWindow {
    using Choose = std::function<std::optional<int32_t>(const std::vector<FLUID::SearchResult>&)>;
    explicit ResultsChooser(Choose c) : choose(std::move(c)) {}
    // Hands the results to the test's function, so a test can record what was offered and decide
    // the answer.
    std::optional<int32_t> ChooseResult(const std::vector<FLUID::SearchResult>& results) override { return choose(results); }
    Choose choose;
};

struct Component {
    int number;
    std::string formula, name, synonym1, synonym2, structure;
};

// Writes "CP0.DTR" (six 2-byte records per component, the data-present flag fifth) and "CP18.DTR" (five
// 40-byte texts per component) for 750 library numbers, only the given ones present.
void writeDataFiles(const fs::path& folder, const std::vector<Component>& components, bool withCp18 = true) {
    // The folder must exist before the streams below are opened, since an output stream creates a
    // file but not its directory.
    fs::create_directories(folder);
    std::string cp0, cp18;
    // Absent numbers are written too, because the loader finds a component by its record position.
    // Leaving one out would shift those after it.
    for (int n = 1; n <= 750; ++n) {
        const Component* c = nullptr;
        for (const Component& k : components)
            if (k.number == n) c = &k;
        for (int r = 1; r <= 6; ++r) ChemLib::appendInteger(cp0, r == 5 && c ? 1 : 0);
        // The order formula, name, synonyms, structure is the one the loader reads back from its
        // five records.
        for (const std::string& text : {c ? c->formula : "", c ? c->name : "", c ? c->synonym1 : "", c ? c->synonym2 : "",
                                        c ? c->structure : ""})
            ChemLib::appendText(cp18, text);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // test loads or shortens it.
    std::ofstream(folder / "CP0.DTR", std::ios::binary) << cp0;
    if (withCp18) std::ofstream(folder / "CP18.DTR", std::ios::binary) << cp18;
}

class ChemLibFluidListTest : public ::testing::Test {
protected:
    ChemLibFluidListTest() {
        // The seed and the test's name go into the folder name, which keeps the tests of this
        // fixture from sharing files.
        folder = fs::temp_directory_path() / ("stravo_chemlist_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    ~ChemLibFluidListTest() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that was never made or
        // cannot be removed does not upset the teardown.
        fs::remove_all(folder, ignored);
    }
    // The settings give the folder with blanks around it.
    struct PaddedFolder : FLUID::ChemLibDataFolder {
        explicit PaddedFolder(const fs::path& f) : folder(f) {}
        std::string Folder() const override { return "  " + folder.string() + " "; }
        // A reference, because the fixture's constructor body sets the path after this object has
        // been built. A copy would stay empty.
        const fs::path& folder;
    };
    // The order of these three members matters: the path is built first, then the provider that
    // refers to it, then the link that points to the provider. They are destroyed in reverse, so
    // the link goes before its target.
    fs::path folder;
    PaddedFolder dataFolder{folder};
    Link<FLUID::ChemLibDataFolder>::Scoped dataFolderLink{&dataFolder};
};

// Uses the first and the last library number to check both ends of the record arithmetic, and
// number 4 as a component without data. The padded folder name shows that the path is trimmed.
TEST_F(ChemLibFluidListTest, LoadsPresentEntriesAndLeavesTheOthersEmpty) {
    writeDataFiles(folder, {{1, "CH4", "methane", "", "marsh gas", "CH4"},
                            {2, "C2H6", "ethane", "dimethyl", "", "CH3CH3"},
                            {3, "H2O", "water", "", "", "H2O"},
                            {750, "N2", "nitrogen", "azote", "", "N2"}});
    TestScript script;
    FLUID::LoadChemLibFluidList();
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidCount, 750);
    // Asserted, not just expected, since the lines below index up to 750.
    ASSERT_EQ(FLUID::FluidDialogsState().ChemFluidList.size(), 751u);
    const FLUID::ChemFluidEntry& methane = FLUID::FluidDialogsState().ChemFluidList[1];
    EXPECT_EQ(methane.Name, "methane");
    EXPECT_EQ(methane.Formula, "CH4");
    EXPECT_EQ(methane.Synonym1, "-");
    EXPECT_EQ(methane.Synonym2, "marsh gas");
    EXPECT_EQ(methane.Structure, "CH4");
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidList[2].Synonym2, "-");
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidList[3].Name, "steam");
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidList[750].Synonym1, "azote");
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidList[4].Name, "");
    // No dash here: an absent component is skipped before the dashes are filled in.
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidList[4].Synonym1, "");
    EXPECT_EQ(screen().mousePointer(), vbDefault);
    EXPECT_TRUE(script.messages().empty());
}

// With CP0.DTR present and CP18.DTR missing, the load has to stop with one message and a count of
// 0, even though component 1 is flagged as present.
TEST_F(ChemLibFluidListTest, MissingFileIsNamedAndNothingIsLoaded) {
    writeDataFiles(folder, {{1, "CH4", "methane", "", "", ""}}, false);
    TestScript script;
    script.expectMessage().answer(platform::vbOK);
    FLUID::LoadChemLibFluidList();
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidCount, 0);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
              "Cannot find ChemLib data file " + (folder / "CP18.DTR").string() + ". ChemLib fluids cannot be loaded.");
    EXPECT_EQ(script.messages()[0].style, platform::vbExclamation);
    EXPECT_EQ(script.messages()[0].title, Version::Texts().AppTitle);
    // The early return must restore the pointer as the normal end does.
    EXPECT_EQ(screen().mousePointer(), vbDefault);
}

TEST_F(ChemLibFluidListTest, ShortDataFilesLeaveTheMissingEntriesEmpty) {
    writeDataFiles(folder, {{1, "CH4", "methane", "", "", ""}, {700, "Ar", "argon", "", "", ""}});
    // Keeps 40 * 5 * 10 = 2000 bytes, the texts of components 1 to 10. CP0.DTR stays whole, so
    // component 700 is still flagged as present and it is the reading of its texts that fails.
    fs::resize_file(folder / "CP18.DTR", 40 * 5 * 10);
    TestScript script;
    FLUID::LoadChemLibFluidList();
    // A short file is not a failed load: the count stays at 750 and no message is expected.
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidCount, 750);
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidList[1].Name, "methane");
    EXPECT_EQ(FLUID::FluidDialogsState().ChemFluidList[700].Name, "");
}

// A list view as the System Properties dialog builds it: name, key, synonyms, formula and structure.
class SearchTest : public ::testing::Test {
protected:
    SearchTest() {
        list.addColumn("Name");
        list.addColumn("Synonym 1");
        list.addColumn("Synonym 2");
        list.addColumn("Formula");
        list.addColumn("Structure");
        add(1, "methane", "-", "-", "CH4", "CH4");
        add(2, "ethane", "-", "-", "C2H6", "CH3CH3");
        add(3, "Propane", "-", "-", "C3H8", "CH3CH2CH3");
        add(4, "ethylene", "ethene", "-", "C2H4", "CH2=CH2");
        add(5, "acetylene", "ethyne", "acetylene gas", "C2H2", "HC=CH");
        add(6, "nitrogen", "azote", "azote gas", "N2", "N2");
    }

    void add(int number, const std::string& name, const std::string& s1, const std::string& s2, const std::string& formula,
             const std::string& structure) {
        // The key is built in the form the search rebuilds from a chosen number, so the selection
        // can find the item.
        const int item = list.Add(FLUID::BuildFluidKey(0, 0) + std::to_string(number), name);
        list.setSubItem(item, 1, s1);
        list.setSubItem(item, 2, s2);
        list.setSubItem(item, 3, formula);
        list.setSubItem(item, 4, structure);
    }
    // Runs Search with the text typed into the name dialog; the results offered, the last one chosen.
    std::vector<FLUID::SearchResult> search(TestScript& script, const std::string& text, bool cancelResults = false,
                                            bool expectNoMatch = false) {
        std::vector<FLUID::SearchResult> offered;
        ResultsChooser chooser([&](const std::vector<FLUID::SearchResult>& results) -> std::optional<int32_t> {
            // Copied, because `results` belongs to the search and is gone when it returns.
            offered = results;
            if (cancelResults) return std::nullopt;
            // back() needs at least one result. That holds because the search reports an empty
            // result list itself and does not open the window.
            return results.back().itemData;
        });
        Link<FLUID::SearchResultsWindow>::Scoped window(&chooser);
        // The script answers the modal name dialog while SearchFluidList is running, so it has to
        // be registered before the call below.
        script.onModal<NameForm>([text](NameForm& form) {
            EXPECT_EQ(form.caption(), "Search for Fluid");
            form.TXT_Name.user().type(text);
            form.BTN_OK.user().click();
        });
        if (expectNoMatch) script.expectMessage().answer(platform::vbOK);
        FLUID::SearchFluidList(list);
        return offered;
    }
    ListView list{nullptr, "LVW_Fluids"};
};

std::vector<std::string> texts(const std::vector<FLUID::SearchResult>& results) {
    std::vector<std::string> t;
    for (const auto& r : results) t.push_back(r.text);
    return t;
}

TEST_F(SearchTest, NameMatchesIgnoreCaseAndTheChosenItemIsSelected) {
    TestScript script;
    const auto offered = search(script, "ANE");
    EXPECT_EQ(texts(offered), (std::vector<std::string>{"methane", "ethane", "Propane"}));
    // The item data is the library number, which here equals the item's position because the
    // fixture adds 1 to 6 in order.
    EXPECT_EQ(offered[2].itemData, 3);
    EXPECT_EQ(list.selectedItem(), 3);
}

// "c2" occurs in three formulas but in no structure: "CH3CH3" and "CH2=CH2" have an H between the
// C and the digit. Hence one result per fluid.
TEST_F(SearchTest, FormulaMatchesShowTheMatchingColumn) {
    TestScript script;
    const auto offered = search(script, "c2");
    EXPECT_EQ(texts(offered), (std::vector<std::string>{"ethane (C2H6)", "ethylene (C2H4)", "acetylene (C2H2)"}));
    EXPECT_EQ(list.selectedItem(), 5);
}

// "acetylene" is also part of the synonym "acetylene gas", yet the name match leaves a single
// result. "azote" is not in the name nitrogen, so both synonyms are listed.
TEST_F(SearchTest, NameMatchWinsAndEachMatchingSynonymCounts) {
    TestScript script;
    EXPECT_EQ(texts(search(script, "acetylene")), (std::vector<std::string>{"acetylene"}));
    TestScript again;
    EXPECT_EQ(texts(search(again, "azote")), (std::vector<std::string>{"nitrogen (azote)", "nitrogen (azote gas)"}));
}

TEST_F(SearchTest, NoMatchIsReportedAndNothingIsSelected) {
    TestScript script;
    EXPECT_TRUE(search(script, "xenon", false, true).empty());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Could not find any matches to: xenon.");
    EXPECT_EQ(script.messages()[0].style, platform::vbOKOnly);
    // 0 means that no item is selected.
    EXPECT_EQ(list.selectedItem(), 0);
}

// Item 2 is selected beforehand so that a wrong selection would show. The first chooser would pick
// number 1, and the search for "methane" would lead to item 1 as well.
TEST_F(SearchTest, CancellingTheNameDialogOrTheResultsChangesNothing) {
    list.setSelected(2, true);
    {
        TestScript script;
        bool asked = false;
        ResultsChooser chooser([&](const auto&) -> std::optional<int32_t> {
            asked = true;
            return 1;
        });
        Link<FLUID::SearchResultsWindow>::Scoped window(&chooser);
        script.onModal<NameForm>([](NameForm& form) { form.BTN_Cancel.user().click(); });
        FLUID::SearchFluidList(list);
        EXPECT_FALSE(asked);
    }
    TestScript script;
    EXPECT_EQ(search(script, "methane", true).size(), 1u);
    EXPECT_EQ(list.selectedItem(), 2);
}

TEST_F(SearchTest, LibraryNumberLookupForTheImport) {
    TestScript script;
    std::string name = "unchanged";
    EXPECT_TRUE(FLUID::FindLibraryComponentInList(list, 4, name));
    EXPECT_EQ(name, "ethylene");
    script.expectMessage().answer(platform::vbOK);
    // Number 99 is not in the list, so the look-up shows its message and leaves the name found by
    // the call before.
    EXPECT_FALSE(FLUID::FindLibraryComponentInList(list, 99, name));
    EXPECT_EQ(name, "ethylene");
    EXPECT_EQ(script.messages().at(0).text,
              "Unable to import the selected ChemLib mixture file. One or more of the ChemLib mixture components is "
              "unavailable in Corvane Brisel.");
}

}  // namespace
