// File, font and print dialogs.
#include "ui/filedialogs/FileDialogs.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"
#include "platform/LineReading.h"
#include "platform/ui/HourglassPointer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "ui/common/CommonDialogErrors.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/canvas/Renderer.h"
#include "platform/graph/GraphControl.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

using namespace platform::ui;

namespace {

// Save: ask before overwriting, hide the read-only box, the path must exist, Help button.
constexpr int kSaveFlags = 2070;
// Open: the file must exist, hide the read-only box, Help button.
constexpr int kOpenFlags = 4118;
// Fonts: screen fonts, ANSI only, sizes limited, the font must exist, scalable only.
constexpr int kFontFlags = 205825;
// The font dialog honours this range only because kFontFlags contains the size-limit flag; askFont
// passes both bounds through Min and Max.
constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 42;

const std::string kSavingError = "The following error occurred while saving to file:";
const std::string kOpeningError = "The following error occurred while opening file:";
const std::string kFontError = "The following error occurred while selecting fonts:";

// Turns a common dialog error number into readable text and shows it under the given heading, with
// a blank line and an indent between the two.
void reportDialogError(const std::string& heading, int number) {
    platform::MsgBox(heading + "\r\n\r\n      " + WORKMOD::GetCommonDialogErrorText(number), platform::vbExclamation,
                     Version::Texts().AppTitle);
}

// One request to askFile. Callers fill it by brace initialisation, so the order of the fields is
// part of the contract: a field inserted in the middle shifts every value after it.
struct FileDialogSetup {
    bool save = true;
    std::string title;
    std::string filter;
    std::string defaultExt;
    std::string fileName;
    int32_t help = 0;
    // Points to a heading rather than copying it, so the string must outlive the askFile call; the
    // namespace-level constants above do.
    const std::string* errorHeading = &kSavingError;
};

// The chosen file, or "" when the user cancelled or the dialog failed (then reported).
std::string askFile(const FileDialogSetup& setup) {
    // The dialog object is shared between calls and keeps its properties, so each property used
    // here is set again every time. Otherwise a filter or file name from an earlier request would
    // show up in this one.
    CommonDialog& dialog = DIALOG::CommonDialogControl();
    dialog.DialogTitle = setup.title;
    dialog.Filter = setup.filter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = setup.defaultExt;
    dialog.FileName = setup.fileName;
    dialog.Flags = setup.save ? kSaveFlags : kOpenFlags;
    dialog.HelpContext = setup.help;
    // Makes Cancel arrive as a CommonDialogError with number cdlCancel. The catch below relies on
    // this to tell a cancelled dialog from one that returned a file name.
    dialog.CancelError = true;
    try {
        if (setup.save)
            dialog.ShowSave();
        else
            dialog.ShowOpen();
    } catch (const CommonDialogError& error) {
        // Cancelling is a normal answer and stays silent. Any other number is reported here, so
        // callers need only test for an empty path and must not show a second message.
        if (error.number() != cdlCancel) reportDialogError(*setup.errorHeading, error.number());
        return {};
    }
    return dialog.FileName;
}

// Null when no graph window is linked or the window has no graph; the graph commands then return
// without a message.
platform::graph::GraphControl* graphOfWindow() {
    GraphResultsWindow* window = Link<GraphResultsWindow>::get();
    return window ? window->Graph() : nullptr;
}

// The size test must come first: the sizes are unsigned, so for a text shorter than the ending the
// subtraction would wrap to a huge position and substr would throw.
bool endsWithIgnoringCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && TextBasics::equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// Free-format values of one line: separated by commas, each a number.
bool parseValues(const std::string& line, std::vector<double>& values) {
    values.clear();
    std::string text = line;
    // Lines may come from files with CR LF endings, where splitting at the line feed leaves the
    // carriage return behind.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::stringstream fields(text);
    std::string field;
    while (std::getline(fields, field, ',')) {
        const std::string trimmed = TextBasics::trimmed(field);
        if (!CommonNumbers::isNumericText(trimmed)) return false;
        values.push_back(CommonNumbers::ParseDouble(trimmed));
    }
    return true;
}

}  // namespace

namespace DIALOG {

// The single instance is built on the first call and lives until the program ends, so the
// remembered output path is shared by all callers.
FileDialogsModuleState& FileDialogsState() {
    static FileDialogsModuleState state;
    return state;
}

// Prefers the shell's dialog control and falls back to a private one when no shell is linked or it
// has no control. The link is looked up on each call, so the answer can change as the shell comes
// and goes; fetch the control when needed instead of keeping the reference.
CommonDialog& CommonDialogControl() {
    if (auto* shell = Link<DialogLinks::Shell>::get())
        if (CommonDialog* dialog = shell->CMDialog()) return *dialog;
    static CommonDialog own(nullptr, "CMDialog");
    return own;
}

// --- window texts ---

namespace {
void saveWindowText(WindowTextFiles& windows, const std::string& path, PrimaryWindow window) {
    HourglassPointer hourglass;
    if (windows.SaveWindowTextToFile(path, window)) return;
    // The batch names the system's reason the same way.
    const std::string reason = windows.WindowTextProblem();
    // The detailed reason is shown only for the Output window and only when there is one; every
    // other case gets the general sentence.
    platform::MsgBox(reason.empty() || window != PrimaryWindow::Output
                         ? "The file '" + path + "' could not be written completely."
                         : "Output could not be written to file " + path + ": " + reason,
                     platform::vbExclamation, Version::Texts().AppTitle);
}
}  // namespace

// Saves the text of whichever window is active. Model data is offered as "inp", any other window
// as "dat". The active window is read once, before the dialog opens, so the title, filter,
// extension and saved text all refer to the same window.
void ShowOutputFileDialog(const Model& model) {
    WindowTextFiles* windows = Link<WindowTextFiles>::get();
    if (windows == nullptr) return;
    const PrimaryWindow active = windows->ActiveWindow();
    const bool modelData = active == PrimaryWindow::ModelData;
    const std::string extension = modelData ? "inp" : "dat";
    const std::string kind = modelData ? " Input (*." : " Output (*.";
    // A model saved under the model extension offers its own name with the text file's extension.
    const std::string initialName = endsWithIgnoringCase(model.Document().ModelName, ".svx")
                                        ? model.Document().ModelName.substr(0, model.Document().ModelName.size() - 4) + "." + extension
                                        : "*." + extension;
    const std::string path =
        askFile({true, modelData ? "Save Model Data As" : "Save Output As",
                 Version::Texts().AppTitle + kind + extension + ")|*." + extension, extension, initialName,
                 modelData ? 601 : 573, &kSavingError});
    if (path.empty()) return;
    // Only the Output path is remembered, for SaveOutputToLastFile. The active scenario, if there
    // is one, receives just the file name without its folder.
    if (active == PrimaryWindow::Output) {
        FileDialogsState().OutputFilePath = path;
        const FilesModelModuleState& files = model.Files();
        if (files.ScenarioManager && files.ScenarioManager->ActiveScenario())
            files.ScenarioManager->ActiveScenario()->ScenarioOutputFileName(std::filesystem::path(path).filename().string());
    }
    saveWindowText(*windows, path, active);
}

// Writes straight to the remembered path without asking. Until a path has been remembered, it goes
// through the dialog, which stores one when the Output window is the active one.
void SaveOutputToLastFile(const Model& model) {
    WindowTextFiles* windows = Link<WindowTextFiles>::get();
    if (windows == nullptr) return;
    if (FileDialogsState().OutputFilePath.empty()) {
        ShowOutputFileDialog(model);
        return;
    }
    saveWindowText(*windows, FileDialogsState().OutputFilePath, PrimaryWindow::Output);
}

// --- graphs ---

void ShowSaveGraphDialog() {
    platform::graph::GraphControl* graph = graphOfWindow();
    if (graph == nullptr) return;
    const std::string path = askFile({true, "Save Graph As", "MetaFile (*.wmf)|*.wmf|Bitmap (*.bmp)|*.bmp", "wmf",
                                      "*.wmf", 572, &kSavingError});
    if (path.empty()) return;
    HourglassPointer hourglass;
    platform::canvas::SaveResult result;
    // The format follows the name the user ends up with, not the filter picked in the dialog: a
    // name ending in "wmf" is written as a metafile, any other name as a bitmap.
    if (endsWithIgnoringCase(path, "wmf")) {
        // The control writes the metafile itself while drawing in write mode, so ImageFile must be
        // set before DrawMode, and the outcome can be read only afterwards.
        graph->ImageFile = path;
        graph->DrawMode(platform::graph::kDrawWrite);
        result = graph->lastImageWrite();
    } else {
        // The bitmap is taken from the control's picture, so the graph is drawn first to have the
        // picture show the current data.
        graph->DrawMode(platform::graph::kDrawDraw);
        if (auto picture = graph->Picture()) result = platform::canvas::writeBmp(*picture, path);
    }
    // Takes the control back out of write mode after a metafile; the window then shows the graph
    // normally again.
    graph->DrawMode(platform::graph::kDrawDraw);
    if (!result.ok)
        platform::MsgBox("The graph could not be saved to '" + path + "'. " + result.message, platform::vbExclamation,
                         Version::Texts().AppTitle);
}

// Writes one line per set, holding an x and y pair for each point: two points give "x1, y1, x2,
// y2". ImportGraphDataFile reads the same layout. Returns what RewriteFile reports.
bool WriteGraphData(const platform::graph::GraphControl& graph, const std::string& path) {
    // The control is read through its current-point cursor, which reading moves; a copy keeps the window's.
    platform::graph::GraphControl copy = graph;
    // The loops place the cursor themselves, so automatic advancing is turned off; otherwise
    // reading a value could move the cursor between x and y.
    copy.AutoInc = false;
    return CommonFiles::RewriteFile(path, [&](std::ostream& file) {
        for (int set = 1; set <= copy.NumSets(); ++set) {
            copy.ThisSet(set);
            for (int point = 1; point <= copy.NumPoints(); ++point) {
                copy.ThisPoint(point);
                if (point > 1) file << ", ";
                file << CommonNumbers::fileTextOfNumber(copy.XPosData()) << ", "
                     << CommonNumbers::fileTextOfNumber(copy.GraphData());
            }
            file << "\r\n";
        }
        // Passes the stream's state to RewriteFile, so a failed write counts as a failure and not
        // as a finished file.
        return static_cast<bool>(file);
    });
}

void ShowSaveGraphDataDialog() {
    platform::graph::GraphControl* graph = graphOfWindow();
    if (graph == nullptr) return;
    const std::string path = askFile({true, "Save Graph Data As",
                                      "Comma-Separated Text (*.csv)|*.csv|Text (*.txt)|*.txt|All (*.*)|*.*", "csv",
                                      "*.csv", 571, &kSavingError});
    if (path.empty()) return;
    HourglassPointer hourglass;
    if (!WriteGraphData(*graph, path))
        platform::MsgBox("The graph data could not be written to '" + path + "'.", platform::vbExclamation,
                         Version::Texts().AppTitle);
}

// Adds the file's curves to the graph beside the existing ones. In this control a "point" number
// selects a curve and a "set" number a position along it, so each line of the file is a set and
// each pair of columns becomes a new point. The whole file is read and parsed before the graph is
// resized, so bad text is rejected while the existing data is still untouched.
bool ImportGraphDataFile(platform::graph::GraphControl& graph, const std::string& path) {
    const int oldSets = graph.NumSets();
    const int oldPoints = graph.NumPoints();
    const bool oldAutoInc = graph.AutoInc;
    // Every failure leaves through here, putting back the counts and the AutoInc setting. Before
    // the resizing starts this merely assigns the values already in place.
    auto fail = [&] {
        graph.NumSets(oldSets);
        graph.NumPoints(oldPoints);
        graph.AutoInc = oldAutoInc;
        return false;
    };
    std::vector<std::string> lines;
    {
        std::ifstream file = platform::openRegularFile(path);
        if (!file) return fail();
        std::string line;
        bool tooLong = false;
        while (platform::readBoundedLine(file, line, tooLong)) {
            if (TextBasics::trimmed(line).empty()) continue;
            lines.push_back(line);
        }
        if (tooLong) return fail();
    }
    if (lines.empty()) return fail();
    // The first line decides the number of pairs for the whole file: "0, 5, 0, 7" has three
    // commas, so (3 + 1) / 2 = 2 pairs. A line without a comma gives 1 / 2 = 0 and is refused.
    // With an odd number of columns the last one must still be numeric but isn't imported.
    const auto commas = static_cast<int>(std::count(lines.front().begin(), lines.front().end(), ','));
    const int pairs = (commas + 1) / 2;
    if (pairs < 1) return fail();
    std::vector<std::vector<double>> values(lines.size());
    // Later lines may have more values than the first line calls for, but not fewer, since the
    // loops below index 2 * pairs values in each line without checking.
    for (size_t i = 0; i < lines.size(); ++i)
        if (!parseValues(lines[i], values[i]) || values[i].size() < static_cast<size_t>(2 * pairs)) return fail();

    graph.AutoInc = false;
    const auto lineCount = static_cast<int>(lines.size());
    if (!graph.NumPoints(oldPoints + pairs)) return fail();
    // The graph grows only when the file has more lines than it has sets. With 3 sets and 5 lines,
    // sets 4 and 5 are added and the old curves repeat their set 3 values there, which gives the
    // new sets defined values for the old curves.
    if (lineCount > oldSets) {
        if (!graph.NumSets(lineCount)) return fail();
        // New sets repeat the last existing set's points.
        for (int point = 1; point <= oldPoints; ++point) {
            graph.ThisSet(oldSets);
            graph.ThisPoint(point);
            const double x = graph.XPosData(), y = graph.GraphData();
            for (int set = oldSets + 1; set <= lineCount; ++set) {
                graph.ThisSet(set);
                graph.XPosData(x);
                graph.GraphData(y);
            }
        }
    }
    GraphResultsWindow* window = Link<GraphResultsWindow>::get();
    for (int j = 1; j <= pairs; ++j) {
        // New curves go after the old ones: with 4 existing points, the first pair becomes point
        // 5. The label is given to both the control and the window's own list of curve names.
        graph.ThisPoint(oldPoints + j);
        const std::string label = "Import Set " + std::to_string(j);
        graph.LabelText(label);
        if (window) window->AddCurveName(label);
        for (int set = 1; set <= lineCount; ++set) {
            graph.ThisSet(set);
            // Sets and pairs count from 1, the vectors from 0. Set 3 and pair 2 therefore read x
            // from line index 2, column 2, and y from column 3.
            graph.XPosData(values[static_cast<size_t>(set - 1)][static_cast<size_t>(2 * (j - 1))]);
            graph.GraphData(values[static_cast<size_t>(set - 1)][static_cast<size_t>(2 * (j - 1) + 1)]);
        }
    }
    // AutoInc is restored only after the last cursor-based write, and the redraw then makes the
    // new curves visible.
    graph.AutoInc = oldAutoInc;
    graph.DrawMode(platform::graph::kDrawDraw);
    return true;
}

void ImportGraphData() {
    platform::graph::GraphControl* graph = graphOfWindow();
    if (graph == nullptr) return;
    const std::string path = askFile({false, "Import Graph Data", "Text (*.txt)|*.txt|Data (*.dat)|*.dat|All (*.*)|*.*",
                                      "*.txt", "", 569, &kOpeningError});
    if (path.empty()) return;
    if (!ImportGraphDataFile(*graph, path))
        platform::MsgBox("Could not open graph data file.", platform::vbExclamation, Version::Texts().AppTitle);
}

// --- fonts ---

namespace {
enum class FontChoice { Chosen, Cancelled, Failed };

// The font dialog preset from `font`; a chosen font is copied back into it, a failure reported.
FontChoice askFont(Font& font) {
    CommonDialog& dialog = CommonDialogControl();
    dialog.Flags = kFontFlags;
    dialog.Min = kMinFontSize;
    dialog.Max = kMaxFontSize;
    dialog.FontName = font.name;
    dialog.FontSize = font.size;
    dialog.FontBold = font.bold;
    dialog.FontItalic = font.italic;
    dialog.CancelError = true;
    try {
        dialog.ShowFont();
    } catch (const CommonDialogError& error) {
        if (error.number() == cdlCancel) return FontChoice::Cancelled;
        reportDialogError(kFontError, error.number());
        return FontChoice::Failed;
    }
    font.name = dialog.FontName;
    font.size = dialog.FontSize;
    font.bold = dialog.FontBold;
    font.italic = dialog.FontItalic;
    return FontChoice::Chosen;
}
}  // namespace

void ShowFontDialog(Font& font, int16_t& cancelled) {
    // The flag uses the Basic convention of -1 for true. It is 0 both for a chosen font and for a
    // failure, which askFont has already reported and which leaves `font` unchanged.
    cancelled = askFont(font) == FontChoice::Cancelled ? int16_t{-1} : int16_t{0};
}

void ShowPrinterFontDialog() {
    PrintWindowLink* print = Link<PrintWindowLink>::get();
    if (print == nullptr) return;
    // Edits a local copy, so the printer font changes only through ApplyPrinterFont and only after
    // a confirmed choice.
    Font font = print->PrinterFont();
    if (askFont(font) == FontChoice::Chosen) print->ApplyPrinterFont(font);
}

// --- printing ---

void SetPrintOptions(PrimaryWindow kind) {
    PrintWindowLink* print = Link<PrintWindowLink>::get();
    if (print == nullptr) return;
    PrintWindowOptions& options = print->Options();
    options.Preview = false;
    options.SelectedObjectsOnly = false;
    options.HiddenObjects = false;
    if (kind != PrimaryWindow::Workspace && kind != PrimaryWindow::VisualReport) {
        options.FitToPage = false;
        options.HCenter = false;
        options.VCenter = false;
        options.Monochrome = false;
        options.BackgroundPicture = false;
        options.Grid = false;
        return;
    }
    const PictureWindowPrintSettings settings = print->PictureWindowSettings(kind);
    // One setting holds both the switch and the page count: 3 means fit to 3 pages, while 0 turns
    // fitting off and leaves FitPages at 1.
    options.FitToPage = settings.FitToPage > 0;
    options.FitPages = settings.FitToPage > 0 ? settings.FitToPage : int16_t{1};
    options.HCenter = settings.HCenter;
    options.VCenter = settings.VCenter;
    options.Monochrome = settings.AllBW;
    options.BackgroundPicture = settings.PrintBackgroundPicture;
    options.Grid = settings.PrintGrid;
}

namespace {
// The window is selected and its options are set before printing starts, because the print call
// takes no options itself. The pointer is put back to the default at the end.
void printWindow(PrimaryWindow window, PrimaryWindow optionsKind) {
    PrintWindowLink* print = Link<PrintWindowLink>::get();
    if (print == nullptr) return;
    print->SetPrintPrimaryWindow(window);
    SetPrintOptions(optionsKind);
    print->PrintPrimaryWindow(true);
    screen().setMousePointer(vbDefault);
}
}  // namespace

void PrintWorkspace() {
    try {
        printWindow(PrimaryWindow::Workspace, PrimaryWindow::Workspace);
    } catch (const std::exception& error) {
        // An exception skips the reset at the end of printWindow, so the pointer is restored here
        // before the message appears.
        screen().setMousePointer(vbDefault);
        platform::MsgBox(std::string("The following error occcurred during the print process: ") + error.what() +
                             ". Print process aborted.",
                         platform::vbExclamation, Version::Texts().AppTitle);
    }
}
void PrintModelData() { printWindow(PrimaryWindow::ModelData, PrimaryWindow::ModelData); }
void PrintOutput() { printWindow(PrimaryWindow::Output, PrimaryWindow::Output); }
void PrintGraph() { printWindow(PrimaryWindow::Graph, PrimaryWindow::Graph); }
void PrintVisualReport() { printWindow(PrimaryWindow::VisualReport, PrimaryWindow::VisualReport); }

// Prints the Output window to a file without a dialog from this module. The order matters: the
// print window is loaded first, then given its target, window and options, then printed, and
// finally unloaded.
void ExportPrintToFile(const std::string& fileName) {
    PrintWindowLink* print = Link<PrintWindowLink>::get();
    if (print == nullptr) return;
    HourglassPointer hourglass;
    print->LoadPrintWindow();
    print->SetExport(fileName, 1);
    print->SetMainActivePrimaryWindow(PrimaryWindow::Output);
    print->SetPrintPrimaryWindow(PrimaryWindow::Output);
    // ModelData and Output take the same branch in SetPrintOptions, so this gives the plain text
    // options that Output would get.
    SetPrintOptions(PrimaryWindow::ModelData);
    print->SetPdfProperties();
    print->PrintPrimaryWindow(false);
    print->UnloadPrintWindow();
}

void ShowHelpTopic(int32_t contextId) {
    try {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, contextId);
    } catch (...) {
        // Help is a convenience: a failing viewer must not end the command that asked for it.
    }
}

}  // namespace DIALOG
