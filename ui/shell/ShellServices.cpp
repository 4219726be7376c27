// The shell's objects made at start-up, the object steps shared with a batch, and the start-up questions.
#include "ui/shell/ShellServices.h"

#include <algorithm>
#include <filesystem>

#include "files/ModelFile.h"
#include "files/OutputParamCatalogue.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/StartupSettings.h"
#include "foundation/AppGlobals.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/FileOperations.h"
#include "platform/LineReading.h"
#include "platform/matrix/MatrixLibFunctions.h"
#include "units/Units.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/common/TipForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StartForm.h"

namespace SHELL {

namespace {

bool globalObjectsMade = false;

std::unique_ptr<CAutoSave>& autoSaveSlot() {
    static std::unique_ptr<CAutoSave> autoSave;
    return autoSave;
}

}  // namespace

std::unique_ptr<platform::MatrixLibFunctions>& MatrixLibrary() {
    static std::unique_ptr<platform::MatrixLibFunctions> library;
    return library;
}

void CAutoSave::StartAutoSave() {
    running_ = true;
    minutes_ = 0;
}

void CAutoSave::StopAutoSave() {
    running_ = false;
    minutes_ = 0;
}

void CAutoSave::NumMinuesToAutoSave(int16_t minutes) {
    if (minutes >= 1 && minutes <= 59) {
        interval_ = minutes;
        return;
    }
    interval_ = 10;
    IOFILES::GeneralPreferences.AutoSaveTime = 10;
}

bool CAutoSave::Increment() {
    if (!running_) return false;
    if (++minutes_ < interval_) return false;
    minutes_ = 0;
    MDI_Form* main = MainWindow();
    if (main == nullptr) return false;
    main->MNU_FileSave();
    return true;
}

CAutoSave* AutoSave() { return autoSaveSlot().get(); }

void RenewAutoSave() { autoSaveSlot() = std::make_unique<CAutoSave>(); }

void ReleaseAutoSave() { autoSaveSlot().reset(); }

void RunCommonObjectSteps(bool batch) {
    Trace("Setting up units");
    Units::BuildUnitFamilies();
    Trace("Setting up output parameter objects");
    OUTPUT::BuildOutputParameterCatalogue();
    // The constraint managers come with the optimizer; the extended-time results object and the text buffer are
    // the program's own globals already.
    Trace("Setting up constraints");
    Trace("Setting up global objects");
    CreateTemplateJct();
    if (TemplateJct) TemplateJct->SetMDDefaults();
    TemplatePipe = CPipe();
    Pipes.assign(1, CPipe());
    NumPipes = 0;
    globalObjectsMade = true;
    Trace("Calling ReadApplicationInitializationFile");
    if (batch) ReadSettingsWithoutWriting([] { IOFILES::ReadApplicationInitializationFile(); });
    else IOFILES::ReadApplicationInitializationFile();
    Trace("Done Calling ReadApplicationInitializationFile");
}

bool GlobalObjectsMade() { return globalObjectsMade && TemplateJct != nullptr; }

void ForgetGlobalObjects() { globalObjectsMade = false; }

void ReadSettingsWithoutWriting(const std::function<void()>& readers) {
    namespace fs = std::filesystem;
    const std::string settings = IOFILES::SettingsFilePath;
    if (settings.empty() || !platform::isRegularFile(settings)) return;
    // The readers may write defaults back: they write to a private copy, under a name made unique when it is
    // created (a link planted at a name known in advance would be followed), gone however the reading ends.
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error) return;
    const fs::path copy = platform::CopyToNewFile(settings, folder, "stravo-settings-");
    if (copy.empty()) return;
    struct Restore {
        std::string settings;
        fs::path copy;
        ~Restore() {
            IOFILES::SettingsFilePath = settings;
            IOFILES::SettingsFileShownPath().clear();
            std::error_code ignored;
            fs::remove(copy, ignored);
        }
    } restore{settings, copy};
    IOFILES::SettingsFilePath = copy.string();
    IOFILES::SettingsFileShownPath() = settings;
    readers();
}

StartupAnswer AskStartupQuestion(const StartupQuestion& question) {
    GeneralOptionsForm form;
    form.Load();
    form.setCaption(question.Caption);
    form.SetShowCancel(question.ShowCancel);
    form.SetShowRemember(question.ShowRemember);
    form.SetHelpID(question.HelpID);
    form.NumOptions = static_cast<int16_t>(std::min<size_t>(question.Options.size(), GeneralOptionsForm::kMaxOptions));
    form.LBL_GeneralOptions.setCaption(question.Explanation);
    for (int16_t i = 0; i < form.NumOptions; ++i) form.OPT_GeneralOptions[i].setCaption(question.Options[static_cast<size_t>(i)]);
    if (question.Preselected >= 0 && question.Preselected < form.NumOptions)
        form.OPT_GeneralOptions[static_cast<int16_t>(question.Preselected)].setValue(true);
    form.ArrangeForm(false);
    StartupAnswer answer;
    try {
        form.Show(platform::ui::vbModal);
        answer.Cancelled = form.CancelProp;
        answer.OptChosen = form.OptChosen;
        answer.RememberChecked = form.RememberChecked;
    } catch (const platform::ui::ModalError&) {
        // No one is there to answer (a program without a display): the preselected option stands.
        answer.OptChosen = question.Preselected;
    }
    if (form.isLoaded()) form.Unload();
    return answer;
}

std::vector<int16_t>& PrimaryWindowsLoaded() {
    static std::vector<int16_t> loaded;
    return loaded;
}

void ShowTipOfTheDayAtStartup() {
    TipForm tips;
    tips.Load();
    try {
        tips.ShowFromStartup();
    } catch (const platform::ui::ModalError&) {
        // No one is there to read it.
    }
    if (tips.isLoaded()) tips.Unload();
}

}  // namespace SHELL
