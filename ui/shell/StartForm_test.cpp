/*
 * Drives the start-up window's sequence and some of its steps, then compares the trace lines,
 * shared state, windows and messages they leave. The first and last tests call RunStartup as a
 * whole; the ones between call a single step on a StartForm of their own. Settings, workspace
 * values, the build mode and the matrix library creator are reached through free functions and
 * outlive a StartForm, so each test sets what its step reads before the call. A creator that was
 * replaced is put back before the test ends.
 */
#include "ui/shell/StartForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "workspace/WorkspaceModule.h"
#include "platform/matrix/MatrixLibFunctions.h"
#include "ui/shell/ShellTestFixture.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class StartSequence : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();
};

// Where each of the texts stands among the lines; -1 when it is missing.
std::vector<long> positionsOf(const std::vector<std::string>& lines, const std::vector<std::string>& texts) {
    // Gives one entry for each text, in the order of texts. The search starts at the first line
    // each time, so a text that occurs twice counts at its first place. With lines A, B, C and
    // texts C, X, A the result is 2, -1, 0.
    std::vector<long> positions;
    for (const std::string& text : texts) {
        const auto found = std::find(lines.begin(), lines.end(), text);
        positions.push_back(found == lines.end() ? -1 : static_cast<long>(found - lines.begin()));
    }
    return positions;
}

TEST_F(StartSequence, RunsItsStepsInOrderLoadsTheWindowsThatExistAndEndsWithAnUntitledModel) {
    traceSteps();
    platform::ui::Form modelData("InputForm"), output("OutputForm");
    // Slots 2 and 3 get a form for this test. Both are declared before the StartForm, so they
    // still exist when it is destroyed.
    PRIMARY::PrimaryWindowForms()[2] = &modelData;
    PRIMARY::PrimaryWindowForms()[3] = &output;
    // Any value other than 9999 would do: the check further down then shows that the sequence
    // itself wrote the limit.
    SHELL::ShellState().MaxVRImages = 5;

    StartForm start;
    start.Questions = &questions;
    ASSERT_EQ(start.RunStartup(OpenModel()), StartupOutcome::Running);

    const std::vector<std::string> lines = traceLines();
    // The debug level is read in step 5: nothing of steps 2 to 4 shows.
    const auto firstCall = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Calling ", 0) == 0; });
    // The search matches at position 0 only, so "Done Calling ..." does not count as a call. The
    // assertion stops the test before end() would be dereferenced.
    ASSERT_NE(firstCall, lines.end());
    EXPECT_EQ(*firstCall, "Calling SetInitialFileNames");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Calling SetVersionInfo"), 0);
    // Other lines may stand between these. The loading lines of the Graph and Visual windows are
    // expected although just slots 2 and 3 are loaded: the trace tells of the attempt,
    // PrimaryWindowsLoaded of the result.
    const std::vector<std::string> order = {
        "Calling SetInitialFileNames", "Calling Read_INI_INIControls", "Calling CheckNetworkInstallation",
        "Calling CheckGraphicsServer", "Setting parameters", "Calling CheckVGA",
        "Starting to read the INI file General Preferences", "Loading MDI_Form", "Starting MDIForm_Load",
        "Done with MDIForm_Load", "Loading app icons", "Starting to show splash and moving icon", "Getting 64 icon",
        "Calling InitialInfo", "Resetting toolbars", "Showing MDI form", "Loading Workspace Form", "Loading Input Form",
        "Loading Output Form", "Loading Graph Form", "Loading Visual Form", "Calling HideGraphicsServer",
        "Back from HideGraphicsServer", "Setting up units", "Setting up output parameter objects",
        "Setting up constraints", "Setting up global objects", "Calling ReadApplicationInitializationFile",
        "Done Calling ReadApplicationInitializationFile", "Calling InitializeProjectObjects",
        "Entered InitializeProjectObjects", "Leaving InitializeProjectObjects", "Calling SetupNewProject",
        "In SetupNewProject", "Leaving SetupNewProject", "Calling Read_INI_Layout", "Showing Workspace Form",
        "Unloading Start Form"};
    const std::vector<long> positions = positionsOf(lines, order);
    // A missing line has position -1 and fails the first check, and also the comparison with the
    // line before it. The loop goes on after a failure, so one run reports every misplaced step.
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_GE(positions[i], 0) << order[i];
        if (i > 0) {
            EXPECT_LT(positions[i - 1], positions[i]) << order[i - 1] << " before " << order[i];
        }
    }

    // Only the windows that exist are loaded, in window order.
    EXPECT_THAT(SHELL::PrimaryWindowsLoaded(), ElementsAre(2, 3));
    EXPECT_TRUE(modelData.isLoaded());
    EXPECT_TRUE(output.isLoaded());
    // The hourglass from step 13 to step 34.
    EXPECT_EQ(start.PointerAtStep[12], platform::ui::vbDefault);
    for (int step : {13, 15, 19, 23, 30, 31, 33}) EXPECT_EQ(start.PointerAtStep[step], platform::ui::vbHourglass) << step;
    EXPECT_EQ(start.PointerAtStep[34], platform::ui::vbDefault);
    // The settings cannot change the limit: it is set after they were read.
    EXPECT_EQ(SHELL::ShellState().MaxVRImages, 9999);
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
    ASSERT_NE(SHELL::MainWindow(), nullptr);
    EXPECT_EQ(SHELL::MainWindow()->PrimaryWindowActive, 1);
    EXPECT_EQ(SHELL::MainWindow()->caption(), "Untitled - Corvane Stravo");
    EXPECT_FALSE(start.isLoaded());
    // This is the fixture's model, taken before the sequence ran, and not a new call of OpenModel.
    // The assertion guards the pointer used on the next line.
    ASSERT_TRUE(model.Files().ScenarioManager);
    EXPECT_EQ(model.Files().ScenarioManager->CurrentPathName(), "Base Scenario");
    // Nothing was asked: no network installation, no second graph library.
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}

TEST_F(StartSequence, ScrollScaleFollowsTheWorkspaceScaleFactor) {
    // The scale is 0.125 divided by the factor, and factor 0 counts as 1. Factor 2 gives 0.0625
    // and a largest width of 32767 / 0.0625 = 524272; factor 4 gives 0.03125 and 1048544.
    const struct {
        int16_t factor;
        float scale;
    } cases[] = {{0, 0.125f}, {1, 0.125f}, {2, 0.0625f}, {4, 0.03125f}};
    for (const auto& c : cases) {
        IOFILES::SettingsState().INIControls.WorkspaceScaleFactor = c.factor;
        StartForm start;
        start.InitialInfo(OpenModel());
        // The workspace itself scrolls at that scale: the start-up once set a copy of its own that nothing read.
        EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().ScrollScale, c.scale) << c.factor;
        EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().MaxWorkspaceWidth, static_cast<float>(32767.0 / c.scale)) << c.factor;
        EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().MaxWorkspaceHeight, static_cast<float>(32767.0 / c.scale)) << c.factor;
    }
    // The last pass left the workspace at factor 4, and that state outlives this test.
    WORKMOD::SetWorkspaceScaleFactor(1);
}

TEST_F(StartSequence, CommandLineArgumentsChooseTheModelAndTheValidationMode) {
    // One argument is the model's name, kept whole with its space. Two arguments switch the
    // validation mode to -1 and neither is taken as the model, which stays "Untitled".
    const struct {
        std::vector<std::string> arguments;
        const char* model;
        int16_t validation;
    } cases[] = {
        {{}, "Untitled", 0},
        {{"C:/models/Plant A.svx"}, "C:/models/Plant A.svx", 0},
        {{"first.svx", "second.svx"}, "Untitled", -1},
    };
    for (const auto& c : cases) {
        StartForm start;
        start.Arguments = c.arguments;
        start.InitialInfo(OpenModel());
        EXPECT_EQ(OpenModel().Document().ModelName, c.model);
        EXPECT_EQ(SHELL::ShellState().KbaseValidationMode, c.validation);
    }
}

TEST_F(StartSequence, LogoTravelsFromTheProgramPictureToItsCornerWhileItGrows) {
    StartForm start;
    start.IMG_Stravo.Move(2000, 1000);
    const struct {
        // The path runs from the picture's place to (405, 465), a way of 1595 and 535, while the
        // size grows from 480 to 960, 4.8 for each step. Rounding halves up would give 1203 and
        // 733 at step 50.
        int16_t step;
        int left, top, size;
    } cases[] = {
        {0, 2000, 1000, 480},
        // 2000 - 1595 / 2 = 1202.5 and 1000 - 535 / 2 = 732.5: halves go to the even whole number
        {50, 1202, 732, 720},
        {100, 405, 465, 960},
    };
    // One form serves all three steps: the place follows from the picture and the step, not from
    // where the logo stood before.
    for (const auto& c : cases) {
        start.MoveLogo(c.step);
        EXPECT_EQ(start.imgLogo.left(), c.left) << c.step;
        EXPECT_EQ(start.imgLogo.top(), c.top) << c.step;
        EXPECT_EQ(start.imgLogo.width(), c.size) << c.step;
        EXPECT_EQ(start.imgLogo.height(), c.size) << c.step;
    }
}

// Differs from the real library in part 3 alone. Major and minor come from the base class, so with
// 1006 against the program's 1007 the revision decides the check.
class FixedVersionLibrary : public platform::MatrixLibFunctions {
public:
    explicit FixedVersionLibrary(int32_t revision) : revision_(revision) {}
    int32_t VerInfo(int16_t part) const override { return part == 3 ? revision_ : MatrixLibFunctions::VerInfo(part); }

private:
    int32_t revision_;
};

TEST_F(StartSequence, AnOlderMatrixLibraryEndsAReleasedBuildButNotADevelopmentOne) {
    // The setter hands back the creator it replaces; it is kept to be restored below.
    const auto previous = platform::setMatrixLibraryCreator(
        [](const std::string&) { return std::make_unique<FixedVersionLibrary>(1006); });
    StartForm start;
    FoundationState().ExeMode = true;
    EXPECT_FALSE(start.CheckMatrixLibrary());
    EXPECT_EQ(answers->lastMessage(), "One or more application files are corrupted. Please rerun setup.");
    ASSERT_FALSE(answers->messages.empty());
    EXPECT_EQ(answers->messages.back().title, "Corvane Stravo");
    // Emptied so that the check after the second call sees that call's messages alone. The same
    // library now passes without one, because ExeMode is off.
    answers->messages.clear();
    FoundationState().ExeMode = false;
    EXPECT_TRUE(start.CheckMatrixLibrary());
    EXPECT_TRUE(answers->messages.empty());

    // The return type is spelled out because the body only throws, and would otherwise be deduced
    // as void. CheckMatrixLibrary must turn this exception into a message and false.
    platform::setMatrixLibraryCreator([](const std::string&) -> std::unique_ptr<platform::MatrixLibFunctions> {
        throw platform::MatrixLibError(platform::kMatrixLibCannotCreate, "");
    });
    FoundationState().ExeMode = true;
    EXPECT_FALSE(start.CheckMatrixLibrary());
    EXPECT_THAT(answers->lastMessage(), HasSubstr("Please copy the matrix library file 'MatLibStravo40.dll'"));
    platform::setMatrixLibraryCreator(previous);
    EXPECT_TRUE(start.CheckMatrixLibrary());
    // Drops the library the shell still holds from the last check, so it does not reach the next
    // test.
    SHELL::MatrixLibrary().reset();
}

TEST_F(StartSequence, MatrixLibraryOfAnotherVersionEndsTheWholeStartUp) {
    traceSteps();
    const auto previous = platform::setMatrixLibraryCreator(
        [](const std::string&) { return std::make_unique<FixedVersionLibrary>(1006); });
    StartForm start;
    EXPECT_EQ(start.RunStartup(OpenModel()), StartupOutcome::Ended);
    // Restored before the remaining checks, and no assertion that could leave the test early
    // stands above it.
    platform::setMatrixLibraryCreator(previous);
    EXPECT_EQ(SHELL::MainWindow(), nullptr);
    EXPECT_FALSE(start.isLoaded());
}

}  // namespace
}  // namespace shell_test
