// The model's graph sets saved with the model and read back when it is opened again, with the links the program
// connects at start-up.
#include "app/Startup.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "platform/graph/GraphControl.h"
#include "testsupport/TempFolder.h"
#include "ui/graphs/CGraphSet.h"
#include "ui/graphs/GraphsState.h"
#include "files/FilesState.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace StartUp {
namespace {

namespace fs = std::filesystem;

// The text from the graph sets heading to the next heading.
std::string graphSetsOf(const std::string& text) {
    // Takes the text from one heading up to the next. A missing heading or a reversed order gives
    // an empty string, which keeps substr from being called with npos or a wrapped length.
    const size_t from = text.find("[GRAPH SETS]");
    const size_t to = text.find("[VQK DATA]");
    return from == std::string::npos || to == std::string::npos || to < from ? std::string() : text.substr(from, to - from);
}

// Each test works on its own copy of an example model, opened through the program's real links.
// The document, pipe list, junctions and graph sets belong to the program and not to the fixture,
// so TearDown has to put them back for the tests that follow.
class GraphSetsFile : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        ConnectLayers();
        Version::SetVersionInfo();
        // Saving overwrites the model file, so the example is copied into the temporary folder
        // first.
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", model_);
    }
    void TearDown() override {
        DIALOG::ForgetKeptSections(model);
        GraphsState().GraphSets.ClearAllSets();
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        // One unused element stays in slot 0, because pipes are numbered from 1; the count is
        // reset along with it.
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        OpenModel().Document().ModelFilePath.clear();
        OpenModel().Document().ModelFilePath.clear();
    }
    // Kept sections are dropped before reading, so what a test finds afterwards comes from the
    // file. ASSERT_EQ leaves only this helper when the read fails, and the answerer's last message
    // then tells why.
    void open() {
        DIALOG::ForgetKeptSections(model);
        OpenModel().Document().ModelFilePath = model_.string();
        ASSERT_EQ(DIALOG::ReadModelFile(model, testsupport::ShownRunSolver().get(), OpenModel().Document().ModelFilePath), 0) << answers_->lastMessage();
    }
    // Declaration order matters: model_ is built from folder_, and answererGuard_ from answers_.
    // Destruction runs backwards, so the guard goes before the fixture lets go of its answerer.
    testsupport::TempFolder folder_{"stravo-graph-sets"};
    fs::path model_ = folder_ / "network.svx";
    std::shared_ptr<platform::ScriptedAnswerer> answers_ = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answererGuard_{answers_};
};

TEST_F(GraphSetsFile, SetsSurviveSaveAndReopenByteForByte) {
    open();
    EXPECT_EQ(GraphsState().GraphSets.NumGraphSets(), 0);
    platform::graph::GraphControl graph;
    graph.GraphTitle = "Pressure along the main";
    CGraphSet selection;
    selection.GraphType = CGraphSet::kProfile;
    selection.NumSelectedPipes(2);
    selection.SelectedPipes(1, 1);
    selection.SelectedPipes(2, 2);
    selection.YUnits = "psig";
    // The comma in the name is deliberate: set records are comma-separated, so an unprotected name
    // would shift the fields after it.
    ASSERT_EQ(GraphsState().GraphSets.AddSet("Main, north", selection, graph), 1);
    ASSERT_EQ(GraphsState().GraphSets.AddSet("Flows", CGraphSet{}, graph), 2);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    const std::string first = graphSetsOf(testsupport::readWholeFile(model_));
    EXPECT_NE(first.find("Number of Graph Sets=2\r\n"), std::string::npos);

    // With the sets cleared from memory, the two found after reopening must have been read from
    // the file.
    GraphsState().GraphSets.ClearAllSets();
    open();
    ASSERT_EQ(GraphsState().GraphSets.NumGraphSets(), 2);
    EXPECT_EQ(GraphsState().GraphSets.GraphSetName(1), "Main, north");
    // "Flows" was added last, so it is the recent set that the file recorded.
    EXPECT_EQ(GraphsState().GraphSets.RecentSet, "Flows");
    // Saved again unchanged, the section is the same to the byte.
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    EXPECT_EQ(graphSetsOf(testsupport::readWholeFile(model_)), first);
    platform::graph::GraphControl shown;
    CGraphSet window;
    ASSERT_TRUE(GraphsState().GraphSets.LoadSet("Main, north", window, shown));
    EXPECT_EQ(shown.GraphTitle, "Pressure along the main");
    EXPECT_EQ(window.SelectedPipes(2), 2);
    EXPECT_EQ(window.YUnits, "psig");
    // Loading a set makes it the recent one, in place of "Flows".
    EXPECT_EQ(GraphsState().GraphSets.RecentSet, "Main, north");
    // A new model starts without sets.
    DIALOG::ForgetKeptSections(model);
    // ForgetKeptSections alone must empty the sets, as ClearAllSets is not called again here.
    EXPECT_EQ(GraphsState().GraphSets.NumGraphSets(), 0);
    EXPECT_EQ(GraphsState().GraphSets.RecentSet, "None");
}

TEST_F(GraphSetsFile, ADamagedSectionWarnsAndKeepsTheReadableSets) {
    std::string text = testsupport::readWholeFile(model_);
    // This must match the example's empty section exactly, line ends included; otherwise find
    // fails and the test stops before replacing anything.
    const std::string empty = "[GRAPH SETS]\r\nNumber of Graph Sets=0\r\nRecentSet = None\r\n";
    const size_t at = text.find(empty);
    ASSERT_NE(at, std::string::npos);
    // Set 1 has a data line but no template line, while set 2 has both. The stated count of 2
    // makes the reader look for set 1's template, which gives the warning checked below.
    text.replace(at, empty.size(),
                 "[GRAPH SETS]\r\nNumber of Graph Sets=2\r\nGraph Set #1 Data = Lost,3,0,0,0,0\r\n"
                 "Graph Set #2 Data = Kept,1,1,1,4\r\nGraph Set #2 Template = GraphTitle=kept\r\nRecentSet = Kept\r\n");
    testsupport::TempFolder other;
    // open() reads from model_, so pointing it at the damaged copy is enough to load that file.
    model_ = other.write("damaged.svx", text);
    open();
    EXPECT_NE(answers_->lastMessage().find("Can't find variable name Graph Set #1 Template"), std::string::npos);
    // Sets are renumbered as they are kept: the file's set 2 becomes set 1, because the unreadable
    // one leaves no gap.
    ASSERT_EQ(GraphsState().GraphSets.NumGraphSets(), 1);
    EXPECT_EQ(GraphsState().GraphSets.GraphSetName(1), "Kept");
    EXPECT_EQ(GraphsState().GraphSets.GraphSetTemplate(1), "GraphTitle=kept");
}

}  // namespace
}  // namespace StartUp
