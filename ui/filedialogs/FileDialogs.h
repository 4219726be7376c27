// The program's file, font and print dialogs outside the model-file commands: graph pictures and graph data
// saved and imported, fonts chosen, the print commands of the primary windows with the print window's
// options preset, the export of the output to a PDF file, and help topics.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/Link.h"
#include "platform/ui/Control.h"

namespace platform::graph {
class GraphControl;
}
namespace platform::ui {
class CommonDialog;
}

// The primary windows, numbered as the main window and the print window number them.
enum class PrimaryWindow : int16_t { Workspace = 1, ModelData = 2, Output = 3, Graph = 4, VisualReport = 5 };

// The Graph Results window: its graph and the names of its curves. Without one the graph commands do nothing.
class GraphResultsWindow {
public:
    virtual ~GraphResultsWindow() = default;
    virtual platform::graph::GraphControl* Graph() = 0;
    virtual void AddCurveName(const std::string& name) = 0;
};

// The print window's options that the print commands preset.
struct PrintWindowOptions {
    bool Preview = false;
    bool FitToPage = false;
    int16_t FitPages = 1;
    bool HCenter = false;
    bool VCenter = false;
    bool Monochrome = false;
    bool SelectedObjectsOnly = false;
    bool HiddenObjects = false;
    bool BackgroundPicture = false;
    bool Grid = false;
};

// The print settings a picture window (workspace, visual report) keeps for itself.
struct PictureWindowPrintSettings {
    int16_t FitToPage = 0;  // pages across, 0 for none
    bool HCenter = false;
    bool VCenter = false;
    bool AllBW = false;
    bool PrintBackgroundPicture = false;
    bool PrintGrid = false;
};

// The print window and the printer layer. Without one nothing is printed.
class PrintWindowLink {
public:
    virtual ~PrintWindowLink() = default;
    virtual void LoadPrintWindow() = 0;
    virtual void UnloadPrintWindow() = 0;
    virtual PrintWindowOptions& Options() = 0;
    // The main window's active primary window, and the one the print window prints.
    virtual void SetMainActivePrimaryWindow(PrimaryWindow window) = 0;
    virtual void SetPrintPrimaryWindow(PrimaryWindow window) = 0;
    virtual PictureWindowPrintSettings PictureWindowSettings(PrimaryWindow window) = 0;
    // The file printed into and the destination (1: the file).
    virtual void SetExport(const std::string& fileName, int16_t sendTo) = 0;
    virtual void SetPdfProperties() = 0;
    // PrinterMod.PrintPrimaryWindow: with showDialog the print window asks first.
    virtual void PrintPrimaryWindow(bool showDialog) = 0;
    // The printer font: read, and applied to the printer, kept and written to the settings file.
    virtual platform::ui::Font PrinterFont() = 0;
    virtual void ApplyPrinterFont(const platform::ui::Font& font) = 0;
};

// The Model Data and Output windows' text files (the output layer). Without one nothing is saved.
class WindowTextFiles {
public:
    virtual ~WindowTextFiles() = default;
    // The primary window that is active now.
    virtual PrimaryWindow ActiveWindow() = 0;
    // The window's print sections as a text file; false when it could not be written.
    virtual bool SaveWindowTextToFile(const std::string& path, PrimaryWindow window) = 0;
    // Why the last SaveWindowTextToFile failed, in the system's words; empty when no reason is known.
    virtual std::string WindowTextProblem() { return {}; }
};

namespace DIALOG {

// The file dialogs' module state.
// program-wide: the window's last output file; a held model writes where its batch says.
struct FileDialogsModuleState {
    // The text file the output was saved to last; a new document has none.
    std::string OutputFilePath;
};
FileDialogsModuleState& FileDialogsState();


// The main window's common dialog, or one of this module's own when there is no main window.
platform::ui::CommonDialog& CommonDialogControl();

// The save dialog for the active window's text, then the file written; output saved there names the file in the
// model's active scenario.
void ShowOutputFileDialog(const Model& model);
// The output written again to the file it went to last, or to a file asked for when there is none.
void SaveOutputToLastFile(const Model& model);

void ShowSaveGraphDialog();
void ShowSaveGraphDataDialog();
void ImportGraphData();
// Reads value pairs into the graph; false (counts restored, nothing added) on any error.
bool ImportGraphDataFile(platform::graph::GraphControl& graph, const std::string& path);
bool WriteGraphData(const platform::graph::GraphControl& graph, const std::string& path);

// A font dialog preset from the record; `cancelled` -1 when the user cancelled, else 0.
void ShowFontDialog(platform::ui::Font& font, int16_t& cancelled);
void ShowPrinterFontDialog();

void SetPrintOptions(PrimaryWindow kind);
void PrintWorkspace();
void PrintModelData();
void PrintOutput();
void PrintGraph();
void PrintVisualReport();
// Prints the Output window into a PDF file without a dialog.
void ExportPrintToFile(const std::string& fileName);

void ShowHelpTopic(int32_t contextId);

}  // namespace DIALOG
