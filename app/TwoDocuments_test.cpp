// Two documents side by side in one process: each opened from its own model file into pieces of its own, a pipe of
// each lengthened through the pipe dialog, both solved, and neither made the model in use at any step. Each keeps
// the answer its model gives when it is opened, changed and solved alone as the program's document.
#include "app/OpenedModelTest.h"
#include "app/batch/HeldModel.h"

#include "document/ModelPieces.h"
#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "fluids/FluidsState.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "platform/ui/TestScript.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"
#include "ui/common/JunctionDialog.h"
#include "ui/dialogs/pipe/PipeForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace two_documents {
namespace {

namespace fs = std::filesystem;

// A bundled example and the pipe lengthened in it: in the gas network a branch of its loop (the loop's flows split
// anew), in the steam line the header run (more friction and heat loss before the user).
struct ExampleEdit {
    const char* example;
    int16_t pipeIndex;
    const char* lengthBefore;
    const char* lengthAfter;
};
constexpr ExampleEdit kGasNetwork{"gas_network", 3, "1200", "2400"};
constexpr ExampleEdit kSteamLine{"steam_line", 1, "40", "90"};

// What a solve answers: every junction's stagnation pressure (psia), every pipe's flow (lbm/s) and outlet
// stagnation temperature (deg. R).
struct Answer {
    std::vector<double> pressures;
    std::vector<double> flows;
    std::vector<double> outletTemperatures;
};

Answer answerOf(SOLVMOD::RunState& run) {
    Answer answer;
    const SOLVMOD::SetupNetwork& net = run.network();
    for (int32_t j = 1; j <= net.NumJcts(); ++j) answer.pressures.push_back(net.Jct(j).OutputPressureStag);
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        answer.flows.push_back(net.Pipe(p).OutputFlowPipe);
        answer.outletTemperatures.push_back(net.Pipe(p).OutletTemperatureStag);
    }
    return answer;
}

// Equal to the solver's own tolerance: the relative changes the examples converge to are 1e-4.
void expectSameAnswer(const Answer& got, const Answer& expected, const char* what) {
    auto near = [](const std::vector<double>& a, const std::vector<double>& b, const char* quantity, const char* model) {
        ASSERT_EQ(a.size(), b.size()) << model << ": " << quantity;
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], 1e-4 * std::max(1.0, std::abs(b[i]))) << model << ": " << quantity << " " << i + 1;
    };
    ASSERT_FALSE(expected.pressures.empty()) << what;
    near(got.pressures, expected.pressures, "junction pressure", what);
    near(got.flows, expected.flows, "pipe flow", what);
    near(got.outletTemperatures, expected.outletTemperatures, "pipe outlet temperature", what);
}

class TwoDocuments : public opened_model_test::OpenedModelTest {
protected:
    void SetUp() override {
        OpenedModelTest::SetUp();
        // After the program's connections: the runs take the core's iteration window, and no output window.
        windowless_.emplace(OpenModel());
        previousFolder_ = fs::current_path();
        fs::current_path(models());
    }
    void TearDown() override {
        fs::current_path(previousFolder_);
        windowless_.reset();
        OpenedModelTest::TearDown();
    }

    // A copy of the bundled example in a folder of its own, so each model's results file lies beside it.
    fs::path copyOf(const ExampleEdit& edit, const std::string& folder) const {
        const fs::path into = models() / folder;
        fs::create_directories(into);
        const fs::path path = into / (std::string(edit.example) + ".svx");
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / path.filename(), path,
                      fs::copy_options::overwrite_existing);
        return path;
    }

    // Opens the model file as a document's opener does: its pieces named, read, its current scenario loaded (with no
    // run: each model's run starts when it is solved).
    static void openInto(const Model& model, ModelDocument& document, const fs::path& path) {
        document.ModelFilePath = path.string();
        ASSERT_EQ(DIALOG::ReadModelFile(model, nullptr, path.string()), 0) << path;
        document.ModelName = path.filename().string();
        if (!DIALOG::LastReadLoadedCurrentScenario()) {
            std::string scenario = model.Files().ScenarioManager->CurrentPathName();
            model.Files().ScenarioManager->LoadNewScenario(model, nullptr, scenario, false);
        }
    }

    // The pipe's length typed into its dialog, which was opened on the model's pipe, and OK.
    static void lengthenInItsDialog(const Model& model, const ExampleEdit& edit) {
        PipeForm dialog(model);
        dialog.CurrentPipeIndex = edit.pipeIndex;
        dialog.FormUsage(Junction::kUsageEdit);
        dialog.Show();
        ASSERT_EQ(dialog.TXT_Length.text(), edit.lengthBefore) << edit.example;
        dialog.TXT_Length.user().type(edit.lengthAfter);
        dialog.BTN_OK.user().click();
        ASSERT_FALSE(dialog.visible()) << edit.example;
    }

    static SOLVMOD::RunOutcome solve(SOLVMOD::RunState& run, const Model& model) {
        return SOLVMOD::RunModel(run, model, SOLVMOD::RunRequest{.Batch = true});
    }

    // The example opened, changed and solved alone as the program's document, which then starts a new model.
    Answer aloneInTheDocument(const ExampleEdit& edit) {
        open(copyOf(edit, std::string("alone-") + edit.example));
        const Model document = OpenModel();
        lengthenInItsDialog(document, edit);
        SOLVMOD::RunState run;
        const SOLVMOD::RunOutcome outcome = solve(run, document);
        EXPECT_EQ(outcome.Status, 0) << edit.example;
        const Answer answer = answerOf(run);
        clearModel();
        document.Files().ScenarioManager = std::make_unique<CScenarioManager>(document);
        document.SystemProperties() = savedProperties_;
        OpenModel().Document().ModelFilePath.clear();
        OpenModel().Document().ModelName = FoundationState().UntitledName;
        return answer;
    }

    fs::path previousFolder_;
    std::optional<StartUp::WindowlessBatchLinks> windowless_;
    platform::ScopedAnswerer answers_{std::make_shared<platform::DefaultAnswerer>()};
};

TEST_F(TwoDocuments, EachOpenedEditedAndSolvedBesideTheOtherKeepsItsOwnAnswer) {
    const Answer gasAlone = aloneInTheDocument(kGasNetwork);
    const Answer steamAlone = aloneInTheDocument(kSteamLine);
    const Model inUse = OpenModel();
    ASSERT_EQ(inUse.PipeList().NumPipes, 0);

    ModelPieces gasPieces, steamPieces;
    StartAsModelInUse(gasPieces);
    StartAsModelInUse(steamPieces);
    const Model gas(gasPieces);
    const Model steam(steamPieces);
    SOLVMOD::RunState gasRun, steamRun;

    openInto(gas, gasPieces.Document, copyOf(kGasNetwork, "gas"));
    openInto(steam, steamPieces.Document, copyOf(kSteamLine, "steam"));
    ASSERT_EQ(gas.PipeList().NumPipes, 10);
    ASSERT_EQ(steam.PipeList().NumPipes, 4);
    lengthenInItsDialog(gas, kGasNetwork);
    lengthenInItsDialog(steam, kSteamLine);
    const SOLVMOD::RunOutcome gasSolved = solve(gasRun, gas);
    const SOLVMOD::RunOutcome steamSolved = solve(steamRun, steam);

    EXPECT_EQ(gasSolved.Status, 0);
    EXPECT_EQ(steamSolved.Status, 0);
    expectSameAnswer(answerOf(gasRun), gasAlone, "gas network");
    expectSameAnswer(answerOf(steamRun), steamAlone, "steam line");
    // The two answers are two models' answers, not one model's twice.
    EXPECT_NE(answerOf(gasRun).pressures.size(), answerOf(steamRun).pressures.size());
    EXPECT_NE(answerOf(gasRun).pressures.front(), answerOf(steamRun).pressures.front());

    // Each model's scenario names a results file of its own, beside its own model file, and both are there.
    const CScenario* gasScenario = gas.Files().ScenarioManager->ActiveScenario();
    const CScenario* steamScenario = steam.Files().ScenarioManager->ActiveScenario();
    ASSERT_NE(gasScenario, nullptr);
    ASSERT_NE(steamScenario, nullptr);
    EXPECT_EQ(fs::path(gasScenario->TransientOutputFileNameFullPath()).parent_path(), models() / "gas");
    EXPECT_EQ(fs::path(steamScenario->TransientOutputFileNameFullPath()).parent_path(), models() / "steam");
    EXPECT_NE(gasScenario->TransientOutputFileNameFullPath(), steamScenario->TransientOutputFileNameFullPath());
    EXPECT_TRUE(fs::exists(gasScenario->TransientOutputFileNameFullPath()));
    EXPECT_TRUE(fs::exists(steamScenario->TransientOutputFileNameFullPath()));

    // The document, a new model all along, holds no pipe of either.
    EXPECT_EQ(OpenModel(), inUse);
    EXPECT_EQ(inUse.PipeList().NumPipes, 0);
    EXPECT_EQ(gas.PipeList().NumPipes, 10);
}

// An edit in a dialog marks the model it was made in as changed, and no other: the save question on closing each
// document asks for its own edits.
TEST_F(TwoDocuments, AnEditInADialogMarksOnlyItsOwnDocumentChanged) {
    ModelPieces steamPieces;
    StartAsModelInUse(steamPieces);
    const Model steam(steamPieces);
    openInto(steam, steamPieces.Document, copyOf(kSteamLine, "steam"));
    steamPieces.Document.ModelSavedFlag(-1);
    OpenModel().Document().ModelSavedFlag(-1);
    lengthenInItsDialog(steam, kSteamLine);
    EXPECT_EQ(steamPieces.Document.ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
}

}  // namespace
}  // namespace two_documents
