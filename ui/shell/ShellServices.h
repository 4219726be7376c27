// The shell's own objects and shared steps: the matrix library and the auto-save object made at start-up, the
// object steps of the start-up (IOFILES::BuildCommonObjects, which a batch runs without the shell), and the
// questions of the start-up checks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/settings/GeneralPreferences.h"
#include "ui/shell/StartForm.h"

namespace platform {
class MatrixLibFunctions;
}

namespace SHELL {

// The matrix library object the start-up created; null before the start-up and after the release.
std::unique_ptr<platform::MatrixLibFunctions>& MatrixLibrary();

// The automatic saving: every minute of the main window's timer counts; after the preference's number of minutes
// the main window's Save command runs (an untitled model asks for its name).
class CAutoSave : public IOFILES::AutoSaveControl {
public:
    void SetInterval(int16_t minutes) override { NumMinuesToAutoSave(minutes); }
    void StartAutoSave() override;
    void StopAutoSave() override;
    int16_t NumMinuesToAutoSave() const { return interval_; }
    // 1 to 59 is stored; any other value stores 10 and sets the preference "AutoSaveTime" to 10 as well.
    void NumMinuesToAutoSave(int16_t minutes);
    // One tick of the timer; true when it ran the Save command.
    bool Increment();
    bool Running() const { return running_; }
    int16_t Interval() const { return interval_; }

private:
    int16_t interval_ = 10;
    int16_t minutes_ = 0;
    bool running_ = false;
};
CAutoSave* AutoSave();
// Releases the auto-save object and makes a new one.
void RenewAutoSave();
void ReleaseAutoSave();

// Units, the output parameters, the constraints, the global objects and the settings file's application
// sections, with their traces (IOFILES::BuildCommonObjects), the global objects then counted as made.
void RunCommonObjectSteps(const Model& model);
// True once the global objects exist (the template junction among them).
bool GlobalObjectsMade();
void ForgetGlobalObjects();

// The question of a start-up check through the general options window (in a batch, or with no one to answer, the
// preselected option).
StartupAnswer AskStartupQuestion(const StartupQuestion& question);

// The codes of the primary windows the start-up loaded, in order.
std::vector<int16_t>& PrimaryWindowsLoaded();

// The tip of the day shown from the start-up.
void ShowTipOfTheDayAtStartup();

}  // namespace SHELL
