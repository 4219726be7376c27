// The shell's objects made at start-up, the object steps shared with a batch, and the start-up questions.
#include "ui/shell/ShellServices.h"

#include <algorithm>

#include "files/Model.h"
#include "files/settings/ProgramStartupSteps.h"
#include "files/settings/SettingsState.h"
#include "model/junctions/JunctionList.h"
#include "platform/matrix/MatrixLibFunctions.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/common/TipForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/shell/StartForm.h"
#include "model/junctions/JunctionsState.h"

namespace SHELL {

namespace {

// The holder is a local static, built empty on the first call, so AutoSave() gives null until
// RenewAutoSave() fills it.
std::unique_ptr<CAutoSave>& autoSaveSlot() {
    static std::unique_ptr<CAutoSave> autoSave;
    return autoSave;
}

}  // namespace

std::unique_ptr<platform::MatrixLibFunctions>& MatrixLibrary() {
    static std::unique_ptr<platform::MatrixLibFunctions> library;
    return library;
}

// Calling this while already running also throws away the minutes counted so far, so the next save
// is a full interval away.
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
    IOFILES::SettingsState().GeneralPreferences.AutoSaveTime = 10;
}

// With interval_ at 10, nine ticks return false; the tenth sets the count back to 0 and saves. The
// reset comes before the window lookup, so without a main window another full interval passes
// before the next try.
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

// The new object starts stopped and with an interval of 10, so both must be set again. A pointer
// taken earlier from AutoSave() is dangling after this.
void RenewAutoSave() { autoSaveSlot() = std::make_unique<CAutoSave>(); }

void ReleaseAutoSave() { autoSaveSlot().reset(); }

// The flag is set last, so an exception from the build leaves the objects counted as not made.
void RunCommonObjectSteps(const Model& model) {
    IOFILES::BuildCommonObjects(model, false);
    ShellState().GlobalObjectsMade = true;
}

bool GlobalObjectsMade() { return ShellState().GlobalObjectsMade && JunctionsProgramState().TemplateJct != nullptr; }

void ForgetGlobalObjects() { ShellState().GlobalObjectsMade = false; }

StartupAnswer AskStartupQuestion(const StartupQuestion& question) {
    GeneralOptionsForm form;
    form.Load();
    form.setCaption(question.Caption);
    form.SetShowCancel(question.ShowCancel);
    form.SetShowRemember(question.ShowRemember);
    form.SetHelpID(question.HelpID);
    // Options beyond kMaxOptions are dropped. NumOptions then bounds both the caption loop and the
    // preselection below.
    form.NumOptions = static_cast<int16_t>(std::min<size_t>(question.Options.size(), GeneralOptionsForm::kMaxOptions));
    form.LBL_GeneralOptions.setCaption(question.Explanation);
    for (int16_t i = 0; i < form.NumOptions; ++i) form.OPT_GeneralOptions[i].setCaption(question.Options[static_cast<size_t>(i)]);
    // An index outside the shown options, such as -1, selects nothing here.
    if (question.Preselected >= 0 && question.Preselected < form.NumOptions)
        form.OPT_GeneralOptions[static_cast<int16_t>(question.Preselected)].setValue(true);
    form.ArrangeForm(false);
    StartupAnswer answer;
    try {
        form.Show(platform::ui::vbModal);
        // The answer is copied out of the form before the Unload below.
        answer.Cancelled = form.CancelProp;
        answer.OptChosen = form.OptChosen;
        answer.RememberChecked = form.RememberChecked;
    } catch (const platform::ui::ModalError&) {
        // No one is there to answer (a program without a display): the preselected option stands.
        answer.OptChosen = question.Preselected;
    }
    // The form may already have been unloaded while it was shown.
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
