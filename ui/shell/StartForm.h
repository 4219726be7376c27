// The start-up window and the start-up sequence its Load runs: identity, the matrix library, paths and settings,
// the environment checks, the main window and the primary windows, units, the output parameters, the global
// objects, then "Untitled" or the model named on the command line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Form.h"

class Model;

namespace platform {
class MatrixLibFunctions;
}
class Model;

// A question of the start-up checks with its options, as the general options window asks it.
struct StartupQuestion {
    std::string Caption;
    std::string Explanation;
    int32_t HelpID = 0;
    bool ShowCancel = false;
    bool ShowRemember = false;
    std::vector<std::string> Options;
    int Preselected = 0;
};
struct StartupAnswer {
    bool Cancelled = false;
    int OptChosen = 0;
    bool RememberChecked = false;
};

// Asks the start-up's questions; the program's own asks through the general options window.
class StartupQuestions {
public:
    virtual ~StartupQuestions() = default;
    virtual StartupAnswer Ask(const StartupQuestion& question) = 0;
};

// What the start-up leaves to the program that runs it.
enum class StartupOutcome {
    Running,  // every step ran: the program waits for its windows' events
    Ended,    // a check or the user ended the program; its message was shown
};

class StartForm : public platform::ui::Form {
public:
    StartForm();

    platform::ui::Frame FRM_Outline{this, "FRM_Outline"};
    platform::ui::Label lblProductName{this, "lblProductName"};
    platform::ui::Label lblVersion{this, "lblVersion"};
    platform::ui::Label LBL_PreRelease{this, "LBL_PreRelease"};
    platform::ui::Label lblDescription{this, "lblDescription"};
    platform::ui::Label lblAdditionalInfo{this, "lblAdditionalInfo"};
    platform::ui::Image IMG_Stravo{this, "IMG_Stravo"};
    platform::ui::Image imgLogo{this, "imgLogo"};

    // The command line's arguments (at most ten), as the program's command line reader gives them.
    std::vector<std::string> Arguments;
    // The questions of the network-installation and graphics-server checks; null asks the program's own window.
    StartupQuestions* Questions = nullptr;

    // Runs the whole sequence (the Load handler) for the model the program starts with.
    StartupOutcome RunStartup(const Model& model);
    // Set by RunStartup when the model the arguments name could not be read (its message was shown); the program
    // then goes on with an untitled model.
    bool ModelNotRead = false;

    // The logo's place and size at a step from 0 to 100 (twips).
    void MoveLogo(int16_t step);

    // The five private steps of the checks, public for the program's tests.
    void SetInitialFileNames(bool createMissingFiles = true);
    bool CheckNetworkInstallation();
    // Stopping the start-up leaves the model starting unchanged, so nothing asks to save it.
    bool CheckGraphicsServer(const Model& model);
    bool CheckVGA();
    void HideGraphicsServer();
    // The matrix library check; false ends the program.
    bool CheckMatrixLibrary();
    void InitialInfo(const Model& model);
    // The splash's caption and its product, version, pre-release and description texts.
    void ShowSplashTexts();

    // The screen's pointer at the end of each step of the sequence (index = step number; steps not recorded 0).
    std::vector<int> PointerAtStep = std::vector<int>(38, 0);

private:
    StartupAnswer ask(const StartupQuestion& question);
    void recordPointer(int step);
    StartupOutcome ended();
};

namespace SHELL {
// The version parts the matrix library must match: the program's major, minor and revision numbers.
inline constexpr int32_t kProgramMajor = 4;
inline constexpr int32_t kProgramMinor = 0;
inline constexpr int32_t kProgramRevision = 1007;

// Step traces at debug level 4.
void Trace(const std::string& text);
// The rounding of the logo's geometry: nearest, halves to the even one.
int32_t RoundHalfEven(double value);
}  // namespace SHELL
