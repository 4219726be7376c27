// Printing of the primary windows: each window's print set-up, the page set-up dialogs, the framed page header
// and page numbers of table pages, the tables of the Model Data and Output windows, graph pictures, and the
// print job driver that builds a window's document into the preview window and prints it or writes a PDF.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "files/settings/PrimarySettings.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "platform/canvas/DisplayList.h"
#include "platform/print/PrintControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

class PrintSectionWindow;
class PrinterForm;

namespace PrinterMod {

enum PrimaryWindows : int16_t { kWorkspace = 1, kModelData = 2, kOutput = 3, kGraphResults = 4, kVisualReport = 5 };

// Statuses of the document builders.
enum BuildStatus : int16_t { kBuildDone = 0, kBuildRetry = 1, kBuildCancelled = 2, kBuildErrorReported = 3 };

// The print set-up one primary window keeps. MarginTop below 0: never set up yet.
struct WindowPrintSetup {
    int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
    int16_t Orientation = 0;
    int16_t PaperSize = 0;
    int16_t PaperBin = 0;
    std::string DeviceName;
    // Picture windows (Workspace and Visual Report) only.
    bool AllBW = false;
    bool PrintBWIcons = false;
    int16_t FitToPage = 0;  // 0 normal, 1 one page, n >= 2 n pages across and down
    bool HCenter = false, VCenter = false;
    bool PrintBackgroundPicture = false;
    bool PrintGrid = false;
};

// The set-up of window 1 to 5 (any other number gives a scratch set-up that nothing reads).
WindowPrintSetup& WindowSetup(int16_t window);
// Every window back to the set-up of a new window.
void ResetWindowSetups();
// The fields the settings file keeps ("[Primary]"), to and from a window's set-up.
IOFILES::PrimaryPrintSettings StoredPrintSettings(const WindowPrintSetup& setup);
void TakeStoredPrintSettings(WindowPrintSetup& setup, const IOFILES::PrimaryPrintSettings& stored);

// The options of the document being built, carried by the preview window.
struct PrintJobOptions {
    int16_t PrimaryWindow = 0;
    bool Preview = false;
    int16_t SendTo = 0;  // 0 printer, 1 PDF file
    std::string ExportFileName;
    bool FitToPage = false;
    int16_t FitPages = 0;
    bool CenterHorizontal = false, CenterVertical = false;
    bool Monochrome = false;
    bool PrintSelectedObjects = false;
    bool PrintHiddenObjects = false;
    bool PrintBackgroundPicture = false;
    bool PrintGrid = false;
    int16_t PageBorderPenWidth = 20;
};

// The Output window's internal results of every pipe, chosen one after another.
class InternalPipeResultsSource {
public:
    virtual ~InternalPipeResultsSource() = default;
    virtual int PipeCount() = 0;
    virtual int ChosenPipe() = 0;
    // Chooses entry i (0-based): the window refills its internal-results grid.
    virtual void ChoosePipe(int entry) = 0;
    virtual int32_t PipeNumber(int entry) = 0;
    virtual std::string PipeName(int entry) = 0;
};

// A table window as it prints: its sections and its print choices.
struct TableWindowPrint {
    PrintSectionWindow* Sections = nullptr;
    bool PrintSectionNewPage = false;
    bool PrintIgnoreEmpty = true;
    bool PrintModelDataExtra = false;  // Output window only
    InternalPipeResultsSource* InternalPipes = nullptr;  // Output window only
    // The pipe of the internal results shown (pipe section 1 of the Output window).
    int32_t ShownInternalPipeNumber = 0;
    std::string ShownInternalPipeName;
};

// The picture of one primary window to print (Workspace, Visual Report): drawn by the picture printer.
class PicturePrinter {
public:
    virtual ~PicturePrinter() = default;
    // Builds the document of the model's window 1 or 5 for purpose 0 all, 1 selected, 2 clipboard, 3 file; a
    // BuildStatus.
    virtual int16_t PrintPictureWindow(const Model& model, PrinterForm& form, int16_t window, int16_t purpose) = 0;
};

// What printing reaches of the windows above it, installed by the application as Link<PrinterMod::PrintSurroundings>.
// Without it the active window is the one the job names and no table or graph window has content.
class PrintSurroundings {
public:
    virtual ~PrintSurroundings() = default;
    virtual int16_t ActivePrimaryWindow() = 0;
    // Window 2 or 3; Sections null when the window does not exist.
    virtual TableWindowPrint TableWindow(int16_t window) = 0;
    // The Graph Results window's graph picture, null when there is none.
    virtual std::shared_ptr<const platform::canvas::DisplayList> GraphPicture() = 0;
    virtual PicturePrinter* Pictures() = 0;
    virtual void ShowMainWindow(bool show) = 0;
    // The main window, whose place and state the preview takes when it opens and gives back when it closes;
    // null when there is none.
    virtual platform::ui::Form* MainWindow() { return nullptr; }
    virtual bool WorkspaceHasBackgroundPicture() { return false; }
    // The workspace's background picture file and its size in workspace units; false when there is none.
    virtual bool BackgroundPicture(std::string& /*path*/, double& /*width*/, double& /*height*/) { return false; }
};

// ---- set-up ----

// The control's printer, orientation, paper and bin (and with margins its margins) into the window's set-up.
void StorePrintSettings(platform::print::PrintControl& control, int16_t window, bool includeMargins);
// The window's set-up into the control; a refused printer name brings back the printer that was set.
void ApplyPrintSettings(platform::print::PrintControl& control, int16_t window, bool includeMargins);
// True when the window's set-up differs from the control's (case ignored for texts).
bool PrintSettingsChanged(const platform::print::PrintControl& control, int16_t window, bool includeMargins);
// Store when the window was never set up, apply otherwise (margins included).
void ApplyOrStorePrintSettings(platform::print::PrintControl& control, int16_t window);
// The printer (margins false) or page set-up dialog: false when cancelled or nothing changed; otherwise the
// control's new values are stored into the window and true is returned.
bool RunSetupDialog(platform::print::PrintControl& control, int16_t window, bool pageSetup);

// The model's name and the window's, as the print job is named.
std::string GetPrintDocumentName(const Model& model, int16_t window);
std::string GetPrintErrorText(int32_t code);
// The warning after a set-up dialog when the control reports an error.
std::string SetupErrorMessage(bool pageSetup, int32_t code);
// True when n lines of the control's font no longer fit above the bottom margin.
bool IsNearPageEnd(const platform::print::PrintControl& control, int lines);
// The user line of table page headers: the "PrintUserLine" setting, else the login name.
std::string PageHeaderUserLine();

// ---- table pages ----

// The framed header of the page just started (window 2 or 3).
void PrintPageHeader(PrinterForm& form, int16_t window);
// "(i of n)" centred on line 1 of every page.
void AddPageNumbers(platform::print::PrintControl& control);

// ---- tables ----

int CountHeaderLines(const platform::ui::Grid& grid);
bool IsGridColumnEmpty(const platform::ui::Grid& grid, int column);
// The pitches left on the page for a block of the grid; starts a new page when fewer than header + 2 fit.
int GetRowsThatFit(platform::print::PrintControl& control, int headerLines);
void PrintGridTable(platform::print::PrintControl& control, const platform::ui::Grid& grid, int headerLines,
                    bool printEmpty);
void PrintListSection(platform::print::PrintControl& control, const platform::ui::ListBox& list);
void PrintReferenceInfo(platform::print::PrintControl& control, const std::string& reference);
// The document of the active table window (2 or 3); a BuildStatus.
int16_t PrintTableWindow(PrinterForm& form);
// The Graph Results window's graph on one page.
int16_t PrintGraphWindow(PrinterForm& form);
// A graph's picture on one page in a document of its own, printed at once.
bool PrintGraphPicture(const Model& model, const platform::canvas::DisplayList& picture);

// ---- the print job ----

// The preview window of the job in progress, loaded and unloaded by the job; null when none.
PrinterForm* LoadedPrinterForm();
// The loaded preview window when it prints that model, else a new one for it.
PrinterForm& LoadPrinterForm(const Model& model);
void UnloadPrinterForm();

// The print job driver: builds the document of the job's window and previews, prints or writes it. False when
// the build failed or was cancelled, or nothing was printed or written.
bool PrintPrimaryWindow(const Model& model, bool showDialog);
// The job's window set-up applied (or stored) and its document built again into the form's control.
int16_t RebuildDocument(PrinterForm& form);
// Asks for a PDF file name; empty when cancelled or the dialog failed.
std::string GetExportFileName();

// The picture of the current page on the clipboard (mode 2) or in a file (mode 3, ".emf" written as SVG).
void CopyOrSaveVisualReportPicture(const Model& model, int16_t window, int16_t mode, const std::string& path);

// The system printer's font, kept in the settings' printer font: a name or size that a print control refuses
// leaves the font it had, so the settings read back what the printer really uses.
class SystemPrinterFont final : public IOFILES::PrinterFontSetting {
public:
    bool SetFontName(const std::string& name) override;
    std::string FontName() const override { return IOFILES::SettingsState().PrinterFontName; }
    void SetFontSize(float points) override;
    float FontSize() const override { return IOFILES::SettingsState().PrinterFontSize; }
    void SetFontBold(bool on) override { IOFILES::SettingsState().PrinterFontBold = on ? int16_t{-1} : int16_t{0}; }
    bool FontBold() const override { return IOFILES::SettingsState().PrinterFontBold != 0; }
    void SetFontItalic(bool on) override { IOFILES::SettingsState().PrinterFontItalic = on ? int16_t{-1} : int16_t{0}; }
    bool FontItalic() const override { return IOFILES::SettingsState().PrinterFontItalic != 0; }

private:
    // Judges names and sizes by the print control's own rules.
    platform::print::PrintControl judge_;
};

}  // namespace PrinterMod
