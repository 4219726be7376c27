// The start-up sequence of the start-up window's Load, with its logo, InitialInfo and the matrix library check.
#include "ui/shell/StartForm.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OutputParamCatalogue.h"
#include "files/databases/DatabaseLoad.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PathObjs.h"
#include "files/settings/ProgramStartupSteps.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "files/settings/StartupSettings.h"
#include "files/settings/Version3Settings.h"
#include "files/settings/WindowLayout.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/FoundationState.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberText.h"
#include "foundation/SystemServices.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Events.h"
#include "platform/FileRewrite.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/matrix/MatrixLibFunctions.h"
#include "platform/system/Folders.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowServices.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "units/Units.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "solver/connect/ScenarioSolverConnection.h"
#include "document/DocumentRun.h"

namespace SHELL {

// Writes at level 4 exactly, not at 4 and above. The caller builds the text before the level is
// tested.
void Trace(const std::string& text) {
    if (FoundationState().DebugLevel == 4) CommonFiles::WriteDebugLine(text);
}

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
int32_t RoundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace SHELL

namespace {

using SHELL::Trace;

// The logo's end point and its sizes (twips).
constexpr double kLogoEndLeft = 405;
constexpr double kLogoEndTop = 465;
// The two sizes belong together: 480 + 4.8 * 100 = 960 at the last step, the size the constructor
// gives imgLogo.
constexpr double kLogoStartSize = 480;
constexpr double kLogoGrowthPerStep = 4.8;

// Resource pictures of the main window's icon and the program picture.
constexpr int32_t kMainIconIndex = 0;
constexpr int32_t kProgramPictureIndex = 1;

constexpr const char* kGraphicsServerLibrary = "GSWDLL32.DLL";
constexpr const char* kGraphicsServerRenamed = "GSWDLL32.Corvane";
constexpr const char* kGraphicsServerWindow = "Graphics Server";

std::string inFolder(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

// The error_code overload reports a path that cannot be examined as false where the other overload
// would throw.
bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The settings file's title line, then the lines of the version-3 file after its first line: an
// "Elevation Specified" line in its fixed form, the "[Additional Loss Defaults]" section dropped up to and with
// the next blank line.
// Each is made only where nothing is: a FIFO or a link at the name (no regular file, so "missing") is left alone.
void writeNewSettingsFile(const std::string& path, const std::string& oldPath) {
    // The version-3 file is optional: when it does not open, the new file holds the title line
    // alone. The returned stream state tells createNewFile whether the writing worked.
    platform::createNewFile(path, [&](std::ostream& out) {
        out << IOFILES::UpperCased(Version::Texts().AppTitleWithVersion) << " INI FILE\r\n";
        std::ifstream old = IOFILES::OpenSettingsInput(oldPath);
        if (old) IOFILES::CopyVersion3Settings(old, out);
        return static_cast<bool>(out);
    });
}

void writeOneLineFile(const std::string& path, const std::string& line) {
    platform::createNewFile(path, [&](std::ostream& out) { return static_cast<bool>(out << line << "\r\n"); });
}

}  // namespace

StartForm::StartForm() : Form("StartForm") {
    // Everything stands in the outline frame, so the logo's end point and the labels share one origin. The logo
    // grows from the hidden product picture in the middle to its corner at the top left, beside the product's name.
    FRM_Outline.Move(120, 60, 6960, 3660);
    for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{
             &lblProductName, &lblVersion, &LBL_PreRelease, &lblDescription, &lblAdditionalInfo, &IMG_Stravo, &imgLogo})
        c->setContainer(&FRM_Outline);
    IMG_Stravo.Move(3240, 1500, 480, 480);
    IMG_Stravo.setVisible(false);
    // This is the end position of the animation; MoveLogo(0) puts the logo back to its start
    // before the window is shown.
    imgLogo.Move(static_cast<int>(kLogoEndLeft), static_cast<int>(kLogoEndTop), 960, 960);
    platform::ui::Font title = lblProductName.font();
    title.size = 18;
    title.bold = true;
    lblProductName.setFont(title);
    lblProductName.Move(1605, 405, 5160, 540);
    lblVersion.Move(1605, 1005, 5160, 285);
    LBL_PreRelease.Move(1605, 1290, 5160, 285);
    lblDescription.setWordWrap(true);
    lblDescription.Move(405, 1605, 6360, 1680);
    lblAdditionalInfo.Move(405, 3315, 6360, 255);
    // The difference between outer and inner size is the window's border, added so that the inner
    // area is 7200 by 3840. The frame ends at 120 + 6960 = 7080 and 60 + 3660 = 3720, which leaves
    // a margin of 120 at the right and at the bottom.
    setWidth(7200 + (width() - scaleWidth()));
    setHeight(3840 + (height() - scaleHeight()));
}

void StartForm::ShowSplashTexts() {
    // No title of its own: a window titled as the program is would be taken for the main window or one of its
    // message boxes until the main window stands.
    lblProductName.setCaption(Version::GetVersionText(5));
    lblVersion.setCaption(Version::GetVersionText(1));
    LBL_PreRelease.setCaption(Version::GetVersionText(4));
    lblDescription.setCaption(Version::GetDescriptionText());
}

// Keeps the mouse pointer as it stood at a numbered step of RunStartup; a step outside the array
// is ignored.
void StartForm::recordPointer(int step) {
    if (step >= 0 && step < static_cast<int>(PointerAtStep.size())) PointerAtStep[static_cast<size_t>(step)] = platform::ui::screen().mousePointer();
}

// The early exits of RunStartup go through here, so the start-up window does not stay loaded after
// a refused check.
StartupOutcome StartForm::ended() {
    if (isLoaded()) Unload();
    return StartupOutcome::Ended;
}

// A Questions object, when set, replaces the window, which lets the checks run without a display.
StartupAnswer StartForm::ask(const StartupQuestion& question) {
    if (Questions != nullptr) return Questions->Ask(question);
    return SHELL::AskStartupQuestion(question);
}

// The new library stays in a local pointer until it has passed the checks and is then moved into
// SHELL::MatrixLibrary(). On failure that holder keeps what it had, a message is shown and
// RunStartup ends.
bool StartForm::CheckMatrixLibrary() {
    // The library is linked into the program: it cannot be missing, only fail to be created. Registration does not
    // exist here, so a library that cannot be created ends the program with the missing-file message.
    const std::string fileName = [] {
        // Dots and spaces are dropped from the name, so a product text of "Name 9.0" would give
        // "MatLibName90.dll". The result is used for the message alone.
        std::string name = "MatLib" + Version::Texts().ProductNameWithVersion;
        std::string kept;
        for (char c : name)
            if (c != '.' && c != ' ') kept += c;
        return kept + ".dll";
    }();
    try {
        std::unique_ptr<platform::MatrixLibFunctions> library = platform::createMatrixLibrary(platform::kMatrixLibProgId);
        // Thrown inside the try so that a null result and an exception from the creation end in
        // the same message.
        if (!library) throw platform::MatrixLibError(platform::kMatrixLibCannotCreate, "");
        const bool same = library->VerInfo(1) == SHELL::kProgramMajor && library->VerInfo(2) == SHELL::kProgramMinor &&
                          library->VerInfo(3) == SHELL::kProgramRevision;
        // All three version numbers must match in ExeMode. Outside it a library with other numbers
        // is accepted.
        if (!same && FoundationState().ExeMode) {
            platform::MsgBox("One or more application files are corrupted. Please rerun setup.", platform::vbCritical,
                             Version::Texts().AppTitle);
            return false;
        }
        SHELL::MatrixLibrary() = std::move(library);
        return true;
    } catch (...) {
        platform::MsgBox("Please copy the matrix library file '" + fileName + "' to the folder where " +
                             Version::Texts().ProductName + " is located and register it using 'regsvr32'.",
                         platform::vbExclamation, Version::Texts().AppTitle);
        return false;
    }
}

// Moves in a straight line from IMG_Stravo's place to the end point, computed afresh from the step
// and not from the previous position, so rounding errors do not add up. From 3240, 1500, step 20
// gives left 3240 - 28.35 * 20 = 2673, top 1500 - 10.35 * 20 = 1293 and size 480 + 96 = 576. Step
// 0 is the start and step 100 the corner, 405, 465 with size 960.
void StartForm::MoveLogo(int16_t step) {
    const double left = IMG_Stravo.left();
    const double top = IMG_Stravo.top();
    const int32_t size = SHELL::RoundHalfEven(kLogoStartSize + kLogoGrowthPerStep * step);
    imgLogo.Move(SHELL::RoundHalfEven(left - (left - kLogoEndLeft) / 100.0 * step),
                 SHELL::RoundHalfEven(top - (top - kLogoEndTop) / 100.0 * step), size, size);
}

// Takes the file names from fixed positions in PathObjs, so that list must be filled first;
// RunStartup calls SetupGlobalPaths before this. With createMissingFiles false the names are set
// and no file is touched.
void StartForm::SetInitialFileNames(bool createMissingFiles) {
    // A position past the end of the list gives an empty name, and the steps below skip a file
    // whose name is empty.
    auto pathObject = [](size_t index) {
        return index < IOFILES::SettingsState().PathObjs.size() ? IOFILES::SettingsState().PathObjs[index].FileNameAndPath() : std::string();
    };
    SHELL::ShellState().UserDataFile = pathObject(1);
    SHELL::ShellState().NetworkAvailDBFile = pathObject(2);
    SHELL::ShellState().UserAvailDBFile = pathObject(3);
    SHELL::ShellState().DefInternalDBFile = pathObject(4);
    SHELL::ShellState().INIFile = pathObject(5);
    SHELL::ShellState().CustomToolbarFile = pathObject(6);
    IOFILES::NameSettingsFiles();
    if (!createMissingFiles) return;

    // The settings an earlier version kept in the data folder move to the configuration folder once: copied, so
    // that nothing the user saved is lost whatever happens to the copy.
    if (IOFILES::SettingsState().SettingsFilePath != SHELL::ShellState().INIFile && !SHELL::ShellState().INIFile.empty()) {
        // A copy of the path, because SettingsFilePath may be reassigned before the trace line
        // below names the old file.
        const std::string earlier = IOFILES::SettingsState().SettingsFilePath;
        std::ifstream in = platform::openRegularFile(earlier);
        const platform::RewriteResult copied =
            in ? platform::createNewFile(SHELL::ShellState().INIFile, [&in](std::ostream& out) {
                     // An empty file copies as an empty file (streaming no characters marks the stream failed).
                     if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
                     return static_cast<bool>(out);
                 })
               : platform::RewriteResult{};
        // The path changes only after a successful copy, so a failed one leaves the earlier file
        // in use.
        if (copied) IOFILES::SettingsState().SettingsFilePath = SHELL::ShellState().INIFile;
        IOFILES::SettingsTrace("Settings copied from " + earlier + ": " + (copied ? std::string("done") : copied.reason));
    }
    // Comes after the copy, so a file that was just copied is found here and is not taken for a
    // missing one.
    if (!SHELL::ShellState().INIFile.empty() && !fileExists(SHELL::ShellState().INIFile)) {
        IOFILES::SettingsTrace("INI does not exist: " + SHELL::ShellState().INIFile);
        writeNewSettingsFile(SHELL::ShellState().INIFile, pathObject(11));
    }
    if (!SHELL::ShellState().DefInternalDBFile.empty() && !fileExists(SHELL::ShellState().DefInternalDBFile))
        writeOneLineFile(SHELL::ShellState().DefInternalDBFile, "Corvane DEFAULT INTERNAL DATABASE");
    if (!SHELL::ShellState().UserDataFile.empty() && !fileExists(SHELL::ShellState().UserDataFile)) {
        IOFILES::SettingsTrace("UserData does not exist: " + SHELL::ShellState().UserDataFile);
        writeOneLineFile(SHELL::ShellState().UserDataFile, IOFILES::UpperCased(Version::Texts().AppTitle) + " LOCAL USER DATABASE");
    }
    const std::string oldUserList = inFolder(platform::system::windowsFolder(), "CDB_user.dat");
    // The old list is moved only when no file stands at the new name, so an existing list is not
    // overwritten.
    if (!SHELL::ShellState().UserAvailDBFile.empty() && fileExists(oldUserList) && !fileExists(SHELL::ShellState().UserAvailDBFile)) {
        std::error_code error;
        // The error is taken into a variable and not looked at: a move that fails leaves the old
        // list in place and the start-up goes on.
        std::filesystem::rename(oldUserList, SHELL::ShellState().UserAvailDBFile, error);
    }
}

// Returns false when the start-up is to stop. Without Install.dat in the program folder nothing is
// asked, nor when the "ClientSetup" setting is present and reads "Done".
bool StartForm::CheckNetworkInstallation() {
    if (!fileExists(inFolder(platform::system::programFolder(), "Install.dat"))) return true;
    bool found = false;
    std::string value;
    COMMON::ReadRegistrySetting("ClientSetup", found, value);
    if (found && value == "Done") return true;
    StartupQuestion question;
    question.Caption = "Network Installation";
    question.HelpID = 566;
    question.Explanation = "This appears to be the first time " + Version::Texts().AppTitle + " has been run on this client." +
                           " The system files need to be registered locally in order for " + Version::Texts().AppTitle +
                           " to run properly." + " This is done by running the ClientSetup located on the network." +
                           "\r\n\r\nWhat would you like to do?";
    question.Options = {"Stop loading " + Version::Texts().AppTitle + ".", "Continue loading " + Version::Texts().AppTitle + "."};
    // Option 0 stops the loading, so when nobody can answer, AskStartupQuestion returns it and the
    // start-up ends.
    question.Preselected = 0;
    platform::Beep();
    const StartupAnswer answer = ask(question);
    return !(answer.Cancelled || answer.OptChosen == 0);
}

// Returns false for the stop choice alone. Nothing is asked or written unless the library stands
// in the program folder and also in at least one other folder.
bool StartForm::CheckGraphicsServer(const Model& model) {
    const std::string programFolder = platform::system::programFolder();
    if (!fileExists(inFolder(programFolder, kGraphicsServerLibrary))) return true;
    // The System and Windows folders are the program's own folder here: the copy found there is the program's own,
    // never a second one.
    std::vector<std::string> others;
    for (const std::string& folder : {platform::system::systemFolder(), platform::system::windowsFolder()}) {
        if (folder == programFolder) continue;
        // The system and the Windows folder can be the same one; the search in the list keeps it
        // from being listed and renamed twice.
        if (fileExists(inFolder(folder, kGraphicsServerLibrary)) &&
            std::find(others.begin(), others.end(), folder) == others.end())
            others.push_back(folder);
    }
    if (others.empty()) return true;

    GraphicsServerSettings settings = IOFILES::ReadGraphicsServerSettings();
    // With PromptState off, the question is skipped and the stored ActionToTake decides below.
    if (settings.PromptState) {
        StartupQuestion question;
        question.Caption = "Graphics Server Conflict";
        question.HelpID = 565;
        question.ShowRemember = true;
        std::string text = "A copy of the Graphics Server was found in the following folders:\r\n";
        for (const std::string& folder : others) text += "     " + folder + "\r\n";
        text += "     " + programFolder + "\r\n\r\nIt should only exist in one location for " + Version::Texts().AppTitle +
                " to function properly.\r\n\r\nWhat would you like to do?";
        question.Explanation = text;
        question.Options = {"Rename the Windows and/or system copies (restoring their names when " + Version::Texts().AppTitle +
                                " is ended).",
                            "Continue loading " + Version::Texts().AppTitle + ".", "Stop loading " + Version::Texts().AppTitle + "."};
        platform::Beep();
        const StartupAnswer answer = ask(question);
        // The order of the options differs from the stored codes: option 0 (rename) becomes 2,
        // option 1 (continue) becomes 1, and option 2 (stop) or Cancel becomes 0.
        settings.ActionToTake = (answer.Cancelled || answer.OptChosen == 2) ? int16_t{0} : answer.OptChosen == 0 ? int16_t{2} : int16_t{1};
        // Ticking "remember" turns the prompt off, and the writes below store that together with
        // the action.
        settings.PromptState = !answer.RememberChecked;
    }
    switch (settings.ActionToTake) {
    case 0:
        // Written before the return, so that a remembered choice to stop is kept although the
        // start-up ends here.
        IOFILES::WriteGraphicsServerSettings(settings);
        model.Document().ModelSavedFlag(-1);
        return false;
    case 1: IOFILES::WriteGraphicsServerSettings(settings); return true;
    case 2: {
        for (const std::string& folder : others) {
            // A fresh error variable per folder, not looked at: a copy that cannot be renamed does
            // not keep the others from being tried.
            std::error_code error;
            std::filesystem::rename(inFolder(folder, kGraphicsServerLibrary), inFolder(folder, kGraphicsServerRenamed), error);
        }
        settings.LastFileName = kGraphicsServerRenamed;
        // Stored as 3 and not 2. Read back unchanged with the prompt off, 3 falls to the default
        // branch, which loads on without renaming or writing.
        settings.ActionToTake = 3;
        IOFILES::WriteGraphicsServerSettings(settings);
        return true;
    }
    default: return true;
    }
}

// Widths under 800 pixels are refused. At exactly 800, 12 twips per pixel in either direction is
// refused too: an inch has 1440 twips, so 12 means 120 dots per inch, while the usual 15 means 96.
// Wider screens pass at either setting.
bool StartForm::CheckVGA() {
    const platform::ui::Screen& screen = platform::ui::screen();
    const int width = screen.metrics().widthPixels;
    if (width < 800) {
        platform::MsgBox(std::string("This application requires video resolution of SVGA (800x600) quality or better.") +
                             " Cannot load application.",
                         platform::vbCritical, Version::Texts().AppTitle);
        return false;
    }
    if (width == 800 && (screen.twipsPerPixelX() == 12 || screen.twipsPerPixelY() == 12)) {
        platform::MsgBox(std::string("Cannot load application.") +
                             " In 800x600 mode this application requires the use of Small Fonts." +
                             "\r\n\r\nPlease either change your font size to Small Fonts or increase your display to a "
                             "higher resolution." +
                             " You can do these by choosing Display in the Control Panel and going to the Settings tab.",
                         platform::vbCritical, Version::Texts().AppTitle);
        return false;
    }
    return true;
}

// The error and result texts are fixed; only the handle line depends on the search, "1" for a
// window found and "0" for none.
void StartForm::HideGraphicsServer() {
    Trace("Error = 0, ");
    Trace(std::string("Finding window handle for: ") + kGraphicsServerWindow);
    Trace("Error = 0, ");
    platform::ui::Form* window = platform::ui::FindWindow(kGraphicsServerWindow);
    Trace("Window handle = " + std::string(window != nullptr ? "1" : "0"));
    if (window == nullptr) return;
    window->Hide();
    Trace("Error = 0, ");
    Trace("ShowWindow Result = 1");
}

// Sets the captions, the model name and the limits the later steps read. It must run after the
// main window is created, or its caption is not set, and before step 31 of RunStartup, which
// chooses between a new project and a file by the model name.
void StartForm::InitialInfo(const Model& model) {
    MDI_Form* main = SHELL::MainWindow();
    if (main != nullptr) main->setCaption(Version::Texts().AppTitle);
    PRIMARY::SetToolCaption(1020, "&Create " + Version::Texts().AppTitle + " Superfile...");
    PRIMARY::SetToolCaption(1907, "&About " + Version::Texts().AppTitle + "...");
    PRIMARY::SetToolCaption(1902, Version::Texts().AppTitle + " &Overview...");
    PRIMARY::SetToolCaption(1913, "Internet: &Latest Release...");
    if (!FoundationState().ExeMode) PRIMARY::SetToolCheck(2007, -1);

    const std::vector<std::string>& arguments = Arguments;
    // Exactly one argument is taken as the model to open. With none the model is untitled and
    // KbaseValidationMode is 0; with two or more it is untitled as well, but the mode is -1.
    if (arguments.size() == 1) {
        model.Document().ModelName = arguments.front();
        SHELL::ShellState().KbaseValidationMode = 0;
    } else {
        model.Document().ModelName = FoundationState().UntitledName;
        SHELL::ShellState().KbaseValidationMode = arguments.size() >= 2 ? int16_t{-1} : int16_t{0};
    }

    WORKMOD::WorkspaceState().MaxPipes = 9999;
    WORKMOD::WorkspaceState().MaxJunctions = 9999;
    WORKMOD::WindowState().MaxJctIcons = 9999;
    SHELL::ShellState().Win9xIconLimit = 200;
    SHELL::ShellState().MaxVRImages = 9999;
    SHELL::ShellState().StartDirectory = platform::system::currentFolder();
    // The factor comes from the settings that RunStartup reads in step 7, well before this step.
    const int16_t factor = IOFILES::SettingsState().INIControls.WorkspaceScaleFactor;
    WORKMOD::SetWorkspaceScaleFactor(factor);
    SHELL::ShellState().OptHistoryFileName = "opt_corvane.txt";
    model.JunctionList().NumJctsOfType.fill(0);
    SHELL::ShellState().MinPressure = 0.0001;
    // These keys of the "[INI Controls]" section are read in step 7; the values set here replace them.
    IOFILES::SettingsState().INIControls.CheckRelaxResistance = true;
    IOFILES::SettingsState().INIControls.ResistanceTol = 0.001f;
    // Called after the two assignments above, so that SettingsState holds the final values when
    // the options are handed over.
    IOFILES::HandOverSolverOptions();
}

// Runs the numbered steps in a fixed order. The matrix library, network, graphics server and
// screen checks can each return Ended, and they all stand before the main window is created, so a
// refused start has no main window to take down. After them the sequence goes through to Running,
// even when the model could not be read.
StartupOutcome StartForm::RunStartup(const Model& model) {
    ModelNotRead = false;
    Load();
    platform::ui::Screen& screen = platform::ui::screen();
    // 1
    FoundationState().DebugLevel = 0;
    recordPointer(1);
    // 2
    Trace("Calling SetVersionInfo");
    // Comes before the checks because their messages are built from Version::Texts().
    Version::SetVersionInfo();
    // 3
    recordPointer(3);
    if (!CheckMatrixLibrary()) return ended();
    // 4
    Trace("Calling SetRegionalSettings");
    SetRegionalSettings();
    // 5
    Trace("Calling SetupGlobalPaths");
    IOFILES::SetupGlobalPaths();
    // The level was set to 0 in step 1, so this holds only if a step since then has raised it to
    // 4.
    if (FoundationState().DebugLevel == 4) COMMON::ShowMemoryStatus(0);
    // 6
    Trace("Calling SetInitialFileNames");
    SetInitialFileNames();
    // 7
    Trace("Calling Read_INI_INIControls");
    IOFILES::Read_INI_INIControls();
    // 8
    Trace("Calling CheckNetworkInstallation");
    // The answer "stop" ends the start-up here, after the file names and the settings have been
    // read.
    if (!CheckNetworkInstallation()) return ended();
    // 9
    Trace("Calling CheckGraphicsServer");
    if (!CheckGraphicsServer(model)) return ended();
    // 10
    Trace("Setting parameters");
    model.Document().ModelSavedFlag(-1);
    // 11
    Trace("Calling CheckVGA");
    if (!CheckVGA()) return ended();
    // 12
    SHELL::RenewAutoSave();
    recordPointer(12);
    // 13
    Trace("Starting to read the INI file General Preferences");
    IOFILES::ReadGeneralPreferences(1);
    // The hourglass stays until step 34 sets the default pointer again; recordPointer lets both
    // changes be checked afterwards.
    screen.setMousePointer(platform::ui::vbHourglass);
    recordPointer(13);
    // 14
    ShowSplashTexts();
    // 15
    Trace("Loading MDI_Form");
    MDI_Form& main = SHELL::CreateMainWindow();
    // Registered before Load, so that code run during the loading already finds the main form.
    platform::ui::setMainForm(&main);
    main.Load();
    recordPointer(15);
    // 16
    Trace("Loading app icons");
    Trace("Set MDI_Form.Icon");
    main.Icon = std::to_string(Version::GetImageResourceId(kMainIconIndex));
    Trace("IMG_Stravo.Picture");
    IMG_Stravo.setPicture(std::to_string(Version::GetImageResourceId(kProgramPictureIndex)));
    Trace("imgLogo.Picture");
    // Takes the picture from the hidden control, so it must follow the line that gives IMG_Stravo
    // its picture.
    imgLogo.setPicture(IMG_Stravo.picture());
    // 17
    Trace("Starting to show splash and moving icon");
    // Placed at the start before Show; otherwise the logo would first appear at the end position
    // the constructor gave it.
    MoveLogo(0);
    Show();
    for (int16_t step = 1; step <= 100; ++step) {
        MoveLogo(step);
        // Handles the waiting window events at each step, so the window can repaint; without it
        // the loop would run through with no chance to draw the positions in between.
        platform::DoEvents();
    }
    // 18
    Trace("Getting 64 icon");
    imgLogo.setPicture("IMG_Stravo64");
    COMMON::WaitSeconds(1);
    SetForeground();
    // 19
    Trace("Calling InitialInfo");
    // The main window exists by now, and step 31 has not yet looked at the model name set here.
    InitialInfo(model);
    recordPointer(19);
    // 21
    Trace("Resetting toolbars");
    PRIMARY::SetToolVisible(1400, -1);
    PRIMARY::SetToolVisible(1304, -1);
    PRIMARY::SetToolVisible(1310, 0);
    // 22
    Trace("Showing MDI form");
    main.Show();
    SetForeground();
    // 23: the windows not built yet are skipped
    constexpr const char* kLoadTraces[] = {"", "Loading Workspace Form", "Loading Input Form", "Loading Output Form",
                                           "Loading Graph Form", "Loading Visual Form"};
    // The codes start at 1, which is why the trace table begins with an empty text. The trace is
    // written even for a window that does not exist, and a code is added to the list only after
    // its window has loaded.
    for (int16_t code = 1; code <= 5; ++code) {
        Trace(kLoadTraces[code]);
        if (platform::ui::Form* window = PRIMARY::GetPrimaryWindowForm(code)) {
            window->Load();
            SHELL::PrimaryWindowsLoaded().push_back(code);
        }
    }
    recordPointer(23);
    // 24
    if (platform::ui::Form* workspace = PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Workspace);
        workspace && workspace->isEffectivelyEnabled() && workspace->visible())
        workspace->SetFocus();
    // 25
    Trace("Calling HideGraphicsServer");
    HideGraphicsServer();
    Trace("Back from HideGraphicsServer");
    // 26 to 30
    SHELL::RunCommonObjectSteps(model);
    recordPointer(30);
    // 31
    if (TextBasics::equalsIgnoringCase(model.Document().ModelName, FoundationState().UntitledName)) {
        // The names are compared without regard to case, so an argument that spells the untitled
        // name also starts a new project. ModelNotRead keeps the false set at the beginning.
        Trace("Calling InitializeProjectObjects");
        WORKMOD::InitializeProjectObjects(model);
        Trace("Calling SetupNewProject");
        SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
        WORKMOD::SetupNewProject(model, &solver);
    } else {
        Trace("Hiding splash screen");
        // Only hidden: the window stays loaded, since the remaining steps still run in it and step
        // 37 unloads it.
        Hide();
        Trace("Calling ReadUserDataFile");
        ReadUserDataFile();
        Trace("Reading project file: " + model.Document().ModelName);
        SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
        // A model that cannot be opened does not end the start-up. The failure is kept in
        // ModelNotRead for the caller, and the steps below run as usual.
        ModelNotRead = !WORKMOD::OpenStartupProject(model, &solver);
    }
    recordPointer(31);
    // 32
    Trace("Calling Read_INI_Layout");
    IOFILES::Read_INI_Layout();
    // 33
    if (IOFILES::SettingsState().LayoutLoaded == 0) {
        Trace("Showing Workspace Form");
        // The pointer is null when this window has not been built, and then nothing is shown.
        if (platform::ui::Form* workspace = PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Workspace)) {
            // Shown when the open left it hidden; a model opened with its results keeps its Output in front.
            if (!workspace->visible()) workspace->Show();
            if (workspace->windowState() == platform::ui::vbMinimized) workspace->setWindowState(platform::ui::vbNormal);
        }
    }
    recordPointer(33);
    // 34
    screen.setMousePointer(platform::ui::vbDefault);
    recordPointer(34);
    // 35
    if (IOFILES::SettingsState().GeneralPreferences.TipAtStartUp != 0) {
        // Takes the start-up window off the screen before the tip window is shown; after a file
        // was opened it is hidden already.
        Hide();
        SHELL::ShowTipOfTheDayAtStartup();
    }
    // 36
    if (main.PrimaryWindowActive == 0) main.PrimaryWindowActive = 1;
    // The menus of the window in front: a model opened with its results shows the Output.
    PRIMARY::UpdateMenusForWindow(main.PrimaryWindowActive);
    // Follows the line that turns an active window code of 0 into 1, so the menus and tools are
    // not updated while no window counts as active.
    PRIMARY::UpdatePrimaryWindowTools();
    // 37
    if (FoundationState().DebugLevel == 4) COMMON::ShowMemoryStatus(0);
    Trace("Unloading Start Form");
    Unload();
    // The array belongs to the StartForm object and not to its loaded window, so it can still be
    // written after Unload.
    recordPointer(37);
    return StartupOutcome::Running;
}
