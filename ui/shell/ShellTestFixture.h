// A program folder and an application-data folder of the test's own, the clock moved by the event pump so that the
// start-up's one-second wait passes at once, messages answered by script, and everything the shell made released.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "document/DocumentViews.h"
#include "files/ModelFile.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/shell/ShellLinks.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/WORKMOD.h"
#include "files/Model.h"

namespace shell_test {

// Answers the start-up checks' questions from a list and keeps what was asked.
class RecordedQuestions : public StartupQuestions {
public:
    // Answers are used up in list order, one for each question. Once the list is empty, the
    // preselected option is chosen with both flags false, so a test needs to script just the
    // answers that differ from that.
    StartupAnswer Ask(const StartupQuestion& question) override {
        asked.push_back(question);
        if (answers.empty()) return StartupAnswer{false, question.Preselected, false};
        StartupAnswer answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<StartupQuestion> asked;
    std::vector<StartupAnswer> answers;
};

// SetUp and TearDown both reset the process-wide state (environment variables, current folder,
// settings, open document, window table), because tests in one process share it and a value left
// behind would leak into the next one.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Version::SetVersionInfo();
        const char* old = std::getenv("XDG_DATA_HOME");
        // The text is copied at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (old != nullptr) oldDataHome_ = old;
        std::filesystem::create_directories(programFolder());
        std::filesystem::create_directories(temp.path() / "appdata");
        std::filesystem::create_directories(temp.path() / "work");
        platform::system::setProgramFolder(programFolder().string());
        setenv("XDG_DATA_HOME", (temp.path() / "appdata").string().c_str(), 1);
        // Built here and not as a plain member, so that TearDown can end the override at a chosen
        // point with reset().
        configHome_.emplace("XDG_CONFIG_HOME", (temp.path() / "config").string());
        previousFolder_ = std::filesystem::current_path();
        // The work folder was created above; current_path throws when the folder does not exist.
        std::filesystem::current_path(temp.path() / "work");
        FoundationState().DebugLevel = 0;
        IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
        IOFILES::SettingsState().INIControls = INIControlsRecord{};
        OpenModel().Document().ModelName = FoundationState().UntitledName;
        OpenModel().Document().ModelSavedFlag(-1);
        screenBefore_ = platform::ui::screen().metrics();
        WORKMOD::ResetProgramEnded();
        SHELL::PrimaryWindowsLoaded().clear();
        PRIMARY::PrimaryWindowForms().fill(nullptr);
    }
    void TearDown() override {
        // The window is unloaded while it is still registered as the main form, then unregistered,
        // and only then released, so the registration never points at a destroyed window.
        if (MDI_Form* main = SHELL::MainWindow(); main && main->isLoaded()) main->Unload(platform::ui::vbFormCode);
        platform::ui::setMainForm(nullptr);
        SHELL::ReleaseMainWindow();
        PRIMARY::PrimaryWindowForms().fill(nullptr);
        platform::ui::screen().setMetrics(screenBefore_);
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        // Leaves the temporary folder before the temp member is destroyed, which happens after
        // TearDown.
        std::filesystem::current_path(previousFolder_);
        platform::system::resetProgramFolder();
        // A variable that was not set before is removed again, not set to an empty text, so later
        // code sees the same environment as before the test.
        if (oldDataHome_) setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        configHome_.reset();
        IOFILES::SettingsState().PathObjs.clear();
        IOFILES::SettingsState().SettingsFilePath.clear();
        IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
        IOFILES::SettingsState().INIControls = INIControlsRecord{};
        FoundationState().DebugLevel = 0;
        FoundationState().ExeMode = true;
        OpenModel().Document().ModelName = FoundationState().UntitledName;
        OpenModel().Document().ModelSavedFlag(-1);
    }

    std::filesystem::path programFolder() const { return temp.path() / "program"; }
    std::filesystem::path workFolder() const { return temp.path() / "work"; }
    // The step trace asks for debug level 4 through the control file.
    void traceSteps() const {
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        // Binary mode keeps the \r\n as written.
        std::ofstream(programFolder() / "Control.corvane", std::ios::binary) << "[CONTROL FLAGS]\r\nGeneralDebugFlag= 4\r\n";
    }
    // The trace lines without their time stamps.
    std::vector<std::string> traceLines() const {
        // A missing trace file gives an empty list, since the first getline fails.
        std::vector<std::string> lines;
        std::ifstream in(programFolder() / "GeneralDebugFile.txt");
        std::string line;
        while (std::getline(in, line)) {
            // The mark is five characters long, so "10:15 <-> Loading MDI_Form" becomes "Loading
            // MDI_Form". A line without the mark is kept whole.
            const size_t mark = line.find(" <-> ");
            lines.push_back(mark == std::string::npos ? line : line.substr(mark + 5));
        }
        return lines;
    }

    // Members are destroyed in reverse order, so the declaration order matters: the folder
    // outlives everything below it, and each guard ends before the object it was given loses the
    // fixture's reference.
    testsupport::TempFolder temp{"stravo-shell"};
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerGuard{answers};
    // Each pass of the window events moves the clock a tenth of a second.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard{clock};
    // The lambda holds its own shared reference to the clock. At a tenth of a second per pass, ten
    // passes make up a one-second wait.
    platform::ScopedEventPump pumpGuard{[clock = clock] { clock->advance(0.1); }};
    Link<CommonFiles::SearchPaths>::Scoped searchPaths{&pathObjSearchPaths};
    RecordedQuestions questions;
    SHELL::ModelFileShell modelFileShell;
    Link<DIALOG::ModelFileShell>::Scoped modelFileLink{&modelFileShell};
    // The windows made hear of the model's changes as the program's do.
    Link<DocumentAnnouncer>::Scoped documentViews{&OpenDocumentViews()};

private:
    // Static, so one object serves all the tests; the scoped link above attaches it for the length
    // of each test.
    static inline IOFILES::PathObjSearchPaths pathObjSearchPaths;
    std::optional<std::string> oldDataHome_;
    std::optional<testsupport::ScopedEnvironment> configHome_;
    std::filesystem::path previousFolder_;
    platform::ui::ScreenMetrics screenBefore_;
};

}  // namespace shell_test
