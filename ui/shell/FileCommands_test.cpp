// The File menu driven as a user drives it (clicks, answers to the save question, the file dialogs), and the
// automatic save: no command may lose the model.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "document/DocumentViews.h"
#include "files/CScenario.h"
#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/TestScript.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrinterMod.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/ExportCommands.h"
#include "platform/canvas/Renderer.h"
#include "ui/common/ModelChange.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/ModelWindowsView.h"
#include "ui/shell/ShellTestFixture.h"
#include "testsupport/ShownRunSolver.h"

namespace shell_test {
namespace {

class PictureWorkspace : public SHELL::PrimaryWindowStates {
public:
    std::string BackgroundPicturePath() const override { return picture; }
    void SetBackgroundPicturePath(const std::string& path) override { picture = path; }
    bool SavePicture(const Model&, int16_t window, const std::string& file) override {
        saved.push_back(std::to_string(window) + " " + file);
        return true;
    }
    std::string picture;
    std::vector<std::string> saved;
};

class RecordingPrintWindow : public PrintWindowLink {
public:
    void LoadPrintWindow() override { steps.push_back("load"); }
    void UnloadPrintWindow() override { steps.push_back("unload"); }
    PrintWindowOptions& Options() override { return options; }
    void SetMainActivePrimaryWindow(PrimaryWindow) override {}
    void SetPrintPrimaryWindow(PrimaryWindow window) override { steps.push_back("window " + std::to_string(static_cast<int>(window))); }
    PictureWindowPrintSettings PictureWindowSettings(PrimaryWindow) override { return {}; }
    void SetExport(const std::string& fileName, int16_t sendTo) override {
        steps.push_back("export " + fileName + " " + std::to_string(sendTo));
    }
    void SetPdfProperties() override { steps.push_back("pdf"); }
    void PrintPrimaryWindow(bool showDialog) override {
        steps.push_back(showDialog ? "print with dialog" : "print");
        std::ofstream(exportFile, std::ios::binary) << "%PDF-1.4\n";
    }
    platform::ui::Font PrinterFont() override { return {}; }
    void ApplyPrinterFont(const platform::ui::Font&) override {}
    PrintWindowOptions options;
    std::vector<std::string> steps;
    std::string exportFile;
};

// Answers the file dialogs from a list (an empty entry cancels) and keeps what was asked.
class ListedFileDialogs : public platform::ui::CancellingDialogs {
public:
    std::optional<platform::ui::FileAnswer> file(const platform::ui::FileRequest& request) override {
        asked.push_back(request);
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.erase(answers.begin());
        if (!answer) return std::nullopt;
        return platform::ui::FileAnswer{*answer, 0};
    }
    std::vector<std::optional<std::string>> answers;
    std::vector<platform::ui::FileRequest> asked;
};

class FileCommands : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        ShellFixture::SetUp();
        // The File menu's list of recent files starts empty, whatever an earlier test read or saved into it.
        IOFILES::SettingsState().RecentFiles = {};
        IOFILES::SetupGlobalPaths();
        StartForm start;
        start.SetInitialFileNames();
        main = &SHELL::CreateMainWindow();
        SHELL::BuildBuiltInLayout(main->ABR_Main);
        WORKMOD::InitializeProjectObjects(OpenModel());
        WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
        main->Show();
    }
    void TearDown() override {
        platform::ui::setDialogs(previousDialogs_);
        OpenModel().Document().ModelFilePath.clear();
        IOFILES::SettingsState().RecentFiles = {};
        ShellFixture::TearDown();
    }
    // A titled model with unsaved changes in the work folder.
    void changedModel(const std::string& name) {
        OpenModel().Document().ModelName = name;
        OpenModel().Document().ModelFilePath = (workFolder() / name).string();
        OpenModel().Document().ModelSavedFlag(0);
    }
    void click(int32_t tool) { main->ABR_Main_Click(tool); }

    MDI_Form* main = nullptr;
    std::shared_ptr<ListedFileDialogs> files = std::make_shared<ListedFileDialogs>();
    std::shared_ptr<platform::ui::DialogAnswerer> previousDialogs_ = platform::ui::setDialogs(files);
    PictureWorkspace windows;
    Link<SHELL::PrimaryWindowStates>::Scoped windowsLink{&windows};
};

TEST_F(FileCommands, NewOnAnUnchangedModelAsksNothing) {
    OpenModel().Document().ModelName = "Plant.svx";
    OpenModel().Document().ModelSavedFlag(-1);
    click(1001);
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
    EXPECT_EQ(main->AnalysisType(), 1);
}

TEST_F(FileCommands, CancelAtTheSaveQuestionKeepsTheModel) {
    changedModel("Plant.svx");
    answers->answerMessage(platform::vbCancel);
    click(1001);
    EXPECT_EQ(answers->lastMessage(), "Save changes to 'Plant.svx'?");
    EXPECT_EQ(OpenModel().Document().ModelName, "Plant.svx");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

TEST_F(FileCommands, YesSavesFirstAndAFailedSaveKeepsTheModel) {
    changedModel("Plant.svx");
    answers->answerMessage(platform::vbYes);
    click(1001);
    EXPECT_TRUE(std::filesystem::exists(workFolder() / "Plant.svx"));
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");

    // A folder that does not exist: the write fails, is reported, and New stops with the model as it was.
    OpenModel().Document().ModelName = "Lost.svx";
    OpenModel().Document().ModelFilePath = (workFolder() / "no such folder" / "Lost.svx").string();
    OpenModel().Document().ModelSavedFlag(0);
    answers->messages.clear();
    answers->answerMessage(platform::vbYes);
    click(1001);
    ASSERT_GE(answers->messages.size(), 2u);
    EXPECT_EQ(OpenModel().Document().ModelName, "Lost.svx");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    int16_t flag = 0;
    DIALOG::SaveModel(OpenModel(), flag);
    EXPECT_EQ(flag, -1) << "a failed save is never reported as done";
}

// A write the system refuses part way (a file size limit stands in for a full disk): the Save command shows the
// system's reason, the file on disk keeps its old bytes and the model in memory keeps its change, still unsaved.
TEST_F(FileCommands, SaveThatTheDiskRefusesKeepsTheFileAndTheModel) {
    changedModel("Plant.svx");
    click(1004);
    ASSERT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    const std::filesystem::path file = workFolder() / "Plant.svx";
    const auto bytes = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();
    ASSERT_GT(before.size(), 64u);

    ASSERT_NE(before.find("Maximum Iterations= 1000000\r\n"), std::string::npos);
    model.Files().SolutionControl.MaximumIterations = 4321;
    OpenModel().Document().ModelSavedFlag(0);
    // A numbered backup, if an earlier test asked for them, would fail on the same limit with its own message.
    FilesProgramState().NumberOfBackups = 0;
    answers->messages.clear();

    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    click(1004);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_NE(answers->lastMessage().find("File too large"), std::string::npos) << answers->lastMessage();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelName, "Plant.svx");
    EXPECT_EQ(OpenModel().Document().ModelFilePath, file.string());
    EXPECT_EQ(model.Files().SolutionControl.MaximumIterations, 4321);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(workFolder()), std::filesystem::directory_iterator()), 1)
        << "no half-written file is left beside the model";

    // With room again the same command saves the change.
    click(1004);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    EXPECT_NE(bytes().find("Maximum Iterations= 4321\r\n"), std::string::npos);
}

TEST_F(FileCommands, NoDeletesTheResultsFilesOfScenariosNeverSaved) {
    changedModel("Plant.svx");
    ASSERT_TRUE(model.Files().ScenarioManager);
    CScenario* base = model.Files().ScenarioManager->Scenario(1);
    ASSERT_NE(base, nullptr);
    base->TransientOutputFileName("Plant_1.out");
    base->ScenarioDataSavedFlag = false;
    const std::string results = base->TransientOutputFileNameFullPath();
    ASSERT_FALSE(results.empty());
    std::ofstream(results, std::ios::binary) << "results";
    answers->answerMessage(platform::vbNo);
    click(1001);
    EXPECT_FALSE(std::filesystem::exists(results));
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
}

TEST_F(FileCommands, ARecentEntryOpensTheFileItNamesAndNoOther) {
    OpenModel().Document().ModelName = "Plant.svx";
    OpenModel().Document().ModelFilePath = (workFolder() / "Plant.svx").string();
    int16_t flag = 0;
    DIALOG::SaveModel(OpenModel(), flag);
    ASSERT_EQ(flag, 0);
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    // Blanks at the ends of an entry are part of the name it holds: not this model.
    IOFILES::SettingsState().RecentFiles[2] = (workFolder() / "Plant.svx").string() + " ";
    click(1022);
    EXPECT_NE(OpenModel().Document().ModelName, "Plant.svx");
    answers->messages.clear();
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    IOFILES::SettingsState().RecentFiles[2] = (workFolder() / "Plant.svx").string();
    click(1022);
    EXPECT_EQ(OpenModel().Document().ModelName, "Plant.svx");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    EXPECT_TRUE(answers->messages.empty());
}

// Each model saved under a name or opened shows in the File menu at once, most recent first, and the list is in the
// settings file before the program ends.
TEST_F(FileCommands, SavedAndOpenedModelsAreListedInTheFileMenuAtOnce) {
    SHELL::RecentFileTools tools;
    Link<IOFILES::RecentFileTools>::Scoped toolsLink{&tools};
    IOFILES::SettingsState().StartupFolder = workFolder().string();
    for (const char* name : {"One.svx", "Two.svx"}) {
        files->answers.push_back((workFolder() / name).string());
        int16_t flag = -1;
        DIALOG::ShowSaveAsDialog(OpenModel(), flag);
        ASSERT_EQ(flag, 0) << name;
    }
    EXPECT_TRUE(main->ABR_Main.tool(1021).visible);
    EXPECT_EQ(main->ABR_Main.tool(1021).caption, "&1 Two.svx");
    EXPECT_EQ(main->ABR_Main.tool(1022).caption, "&2 One.svx");
    EXPECT_FALSE(main->ABR_Main.tool(1023).visible);

    click(1001);  // File > New, then File > Open of the first
    files->answers.push_back((workFolder() / "One.svx").string());
    click(1002);
    ASSERT_EQ(OpenModel().Document().ModelName, "One.svx") << answers->lastMessage();
    EXPECT_EQ(main->ABR_Main.tool(1021).caption, "&1 One.svx");
    EXPECT_EQ(main->ABR_Main.tool(1022).caption, "&2 Two.svx");
    std::ifstream in(IOFILES::SettingsState().SettingsFilePath, std::ios::binary);
    const std::string settings{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(settings.find("[Last Files]\r\n1=" + (workFolder() / "One.svx").string() + "\r\n2=" +
                            (workFolder() / "Two.svx").string() + "\r\n"),
              std::string::npos)
        << settings;
    IOFILES::SettingsState().StartupFolder.clear();
}

// The title marks a model changed since its file from its first change to its save, as editors mark an unsaved
// document; a new model and one saved again are unmarked.
TEST_F(FileCommands, TheTitleMarksAChangedModelUntilItIsSaved) {
    DocumentViews::Shown pages{SHELL::MainWindowPages()};
    EXPECT_EQ(main->caption(), "Untitled - Corvane Stravo");
    files->answers.push_back((workFolder() / "Plant.svx").string());
    int16_t flag = -1;
    DIALOG::ShowSaveAsDialog(OpenModel(), flag);
    ASSERT_EQ(flag, 0);
    EXPECT_EQ(main->caption(), "Plant.svx - Corvane Stravo");
    COMPDATA::MarkModelChanged(OpenModel(), false);
    EXPECT_EQ(main->caption(), "*Plant.svx - Corvane Stravo");
    click(1004);  // File > Save
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    EXPECT_EQ(main->caption(), "Plant.svx - Corvane Stravo");
    COMPDATA::MarkModelChanged(OpenModel(), false);
    answers->answerMessage(platform::vbNo);
    click(1001);  // File > New, the change not saved
    EXPECT_EQ(main->caption(), "Untitled - Corvane Stravo");
}

TEST_F(FileCommands, ExportAsPictureNeedsSomethingToSave) {
    main->PrimaryWindowActive = 1;
    click(1017);
    EXPECT_EQ(answers->lastMessage(), "Nothing to save!");
    EXPECT_EQ(answers->beeps, 1);
    // Only a background picture: the dialog comes, then the picture options in their file mode.
    windows.picture = "/pictures/site.bmp";
    platform::ui::TestScript script;
    script.expectFileDialog("Export As Picture").choose((workFolder() / "plan").string());
    std::string options;
    script.onModal<PrintSpecialForm>([&options](PrintSpecialForm& form) {
        options = form.caption();
        form.BTN_Print.user().click();
    });
    click(1017);
    EXPECT_EQ(main->CMDialog.Filter, SHELL::kPictureExportFilter);
    EXPECT_EQ(options, "Export Graphic");
    ASSERT_EQ(windows.saved.size(), 1u);
    EXPECT_EQ(windows.saved[0], "1 plan.svg") << "a plain name gets the first type's extension";
    // Cancelled in the picture options: nothing is saved.
    script.expectFileDialog("Export As Picture").choose((workFolder() / "plan.svg").string());
    script.onModal<PrintSpecialForm>([](PrintSpecialForm& form) { form.BTN_Cancel.user().click(); });
    click(1017);
    EXPECT_EQ(windows.saved.size(), 1u);
    PrinterMod::UnloadPrinterForm();
}

// Every file type Export As Picture offers is one the picture writer makes under exactly the name chosen.
TEST_F(FileCommands, ExportAsPictureOffersOnlyTypesWrittenUnderTheNameChosen) {
    const std::string filter = SHELL::kPictureExportFilter;
    std::vector<std::string> patterns;
    for (size_t start = 0, k = 0; start <= filter.size(); ++k) {
        const size_t bar = filter.find('|', start);
        if (k % 2 == 1) patterns.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    ASSERT_EQ(patterns.size(), 4u);
    platform::canvas::DisplayList picture;
    picture.width = 600;  // twips
    picture.height = 450;
    for (const std::string& pattern : patterns) {
        SCOPED_TRACE(pattern);
        ASSERT_EQ(pattern.rfind("*.", 0), 0u);
        const std::string path = (workFolder() / ("picture" + pattern.substr(1))).string();
        const platform::canvas::SaveResult result = platform::canvas::SavePicture(picture, path);
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.path, path);
        EXPECT_TRUE(result.message.empty()) << result.message;
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
}

TEST_F(FileCommands, TheBackgroundPictureLoadsAndUnloads) {
    OpenModel().Document().ModelSavedFlag(-1);
    const std::string picture = (workFolder() / "site.bmp").string();
    std::ofstream(picture, std::ios::binary) << "BM";
    files->answers.push_back(picture);
    click(1018);
    EXPECT_EQ(windows.picture, picture);
    EXPECT_EQ(main->CMDialog.DialogTitle, "Load Picture");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    // A picture already there goes without a dialog.
    click(1018);
    EXPECT_TRUE(windows.picture.empty());
}

// A file dialog cancelled changes nothing of the model: File > Exit then asks nothing.
TEST_F(FileCommands, ACancelledFileDialogLeavesTheModelUnchanged) {
    RecordingPrintWindow print;
    Link<PrintWindowLink>::Scoped printLink(&print);
    windows.picture.clear();
    const struct {
        int32_t tool;
        const char* command;
    } commands[] = {{1002, "Open"},
                    {1005, "Save As"},
                    {1027, "Create Adobe PDF"},
                    {1018, "Load Background Picture"},
                    {1017, "Export As Picture"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.command);
        OpenModel().Document().ModelName = "Plant.svx";
        OpenModel().Document().ModelFilePath = (workFolder() / "Plant.svx").string();
        OpenModel().Document().ModelSavedFlag(-1);
        // Export As Picture asks for a file only when there is something to draw.
        windows.picture = command.tool == 1017 ? "/pictures/site.bmp" : "";
        const size_t asked = files->asked.size();
        click(command.tool);
        EXPECT_EQ(files->asked.size(), asked + 1) << "the command asks for a file";
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    }
    // The question File > Exit asks first.
    int16_t cancel = 0;
    DIALOG::PromptSaveChanges(OpenModel(), cancel);
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}

TEST_F(FileCommands, CreatePdfPrintsTheActiveWindowIntoTheChosenFile) {
    RecordingPrintWindow print;
    Link<PrintWindowLink>::Scoped printLink(&print);
    const std::string file = (workFolder() / "Plant.pdf").string();
    print.exportFile = file;
    main->PrimaryWindowActive = 3;
    files->answers.push_back(file);
    click(1027);
    EXPECT_EQ(print.steps, (std::vector<std::string>{"load", "export " + file + " 1", "window 3", "pdf", "print with dialog",
                                                     "unload"}));
    EXPECT_TRUE(std::filesystem::exists(file));
    // Cancelled: nothing printed.
    print.steps.clear();
    files->answers.push_back(std::nullopt);
    click(1027);
    EXPECT_TRUE(print.steps.empty());
}

TEST_F(FileCommands, TheAutoSaveIntervalKeepsToOneToFiftyNineMinutes) {
    SHELL::CAutoSave autoSave;
    IOFILES::SettingsState().GeneralPreferences.AutoSaveTime = 10;
    for (int16_t wrong : {0, 60, -5}) {
        IOFILES::SettingsState().GeneralPreferences.AutoSaveTime = 33;
        autoSave.NumMinuesToAutoSave(wrong);
        EXPECT_EQ(autoSave.NumMinuesToAutoSave(), 10) << wrong;
        EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.AutoSaveTime, 10) << wrong;
    }
    for (int16_t right : {1, 59}) {
        autoSave.NumMinuesToAutoSave(right);
        EXPECT_EQ(autoSave.NumMinuesToAutoSave(), right);
    }
}

TEST_F(FileCommands, AutoSaveEveryTickWithOneMinuteAndAnUntitledModelAsksForItsName) {
    ASSERT_NE(SHELL::AutoSave(), nullptr);
    SHELL::CAutoSave& autoSave = *SHELL::AutoSave();
    autoSave.NumMinuesToAutoSave(1);
    autoSave.StartAutoSave();
    changedModel("Plant.svx");
    EXPECT_TRUE(autoSave.Increment());
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    std::filesystem::remove(workFolder() / "Plant.svx");
    EXPECT_TRUE(autoSave.Increment());
    EXPECT_TRUE(std::filesystem::exists(workFolder() / "Plant.svx"));
    // Untitled: the save dialog, each time; cancelled, the model stays unsaved.
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    OpenModel().Document().ModelSavedFlag(0);
    autoSave.NumMinuesToAutoSave(2);
    autoSave.StartAutoSave();
    files->asked.clear();
    int saves = 0;
    for (int minute = 0; minute < 4; ++minute)
        if (autoSave.Increment()) ++saves;
    EXPECT_EQ(saves, 2);
    ASSERT_EQ(files->asked.size(), 2u) << "the save dialog every second minute";
    EXPECT_TRUE(files->asked[0].save);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
}

}  // namespace
}  // namespace shell_test
