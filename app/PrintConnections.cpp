// Printing in the program: the print job's surroundings, the print window the file dialogs' commands drive, the
// graph windows' printer and the output printed or written as PDF without a dialog.
#include "app/PrintConnections.h"
#include "platform/print/PrintSystem.h"

#include "app/ModelRunShell.h"
#include "app/VisualReportWindow.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "files/settings/PrinterFont.h"
#include "platform/Link.h"
#include "model/pipes/CPipe.h"
#include "ui/modeldata/ModelDataState.h"
#include "workspace/WorkspaceModule.h"
#include "platform/graph/GraphControl.h"
#include "platform/ui/Form.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/graphs/GraphForm.h"
#include "ui/modeldata/InputForm.h"
#include "ui/output/OutputForm.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrintPictures.h"
#include "ui/report/PrintSetupDialogs.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellLinks.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"

#include <filesystem>

namespace StartUp {

// The kinds 0 to 3 mean general, pipe, junction and special in all the methods that take a kind.
// An unknown kind has no sections, so a loop up to this count asks for none.
int ModelDataSections::sectionCount(int16_t kind) const {
    switch (kind) {
    case 0: return InputForm::NumPrintFormatGeneral;
    case 1: return InputForm::NumPrintFormatPipe;
    case 2: return InputForm::NumPrintFormatJunction;
    case 3: return InputForm::NumPrintFormatSpecial;
    default: return 0;
    }
}

std::string ModelDataSections::sectionName(int16_t kind, int index) const {
    switch (kind) {
    case 0: return form_.PrintFormatGeneralName(index);
    case 1: return form_.PrintFormatPipeName(index);
    case 2: return form_.PrintFormatJunctionName(index);
    case 3: return form_.PrintFormatSpecialName(index);
    default: return {};
    }
}

// The index is handed on unchecked. Callers are expected to keep it from 0 to below sectionCount
// for the same kind.
bool ModelDataSections::sectionUse(int16_t kind, int index) const {
    switch (kind) {
    case 0: return form_.PrintFormatGeneralUse(index);
    case 1: return form_.PrintFormatPipeUse(index);
    case 2: return form_.PrintFormatJunctionUse(index);
    case 3: return form_.PrintFormatSpecialUse(index);
    default: return false;
    }
}

int32_t ModelDataSections::sectionControlType(int16_t kind, int index) const {
    switch (kind) {
    case 0: return form_.PrintFormatGeneralControlType(index);
    case 1: return form_.PrintFormatPipeControlType(index);
    case 2: return form_.PrintFormatJunctionControlType(index);
    case 3: return form_.PrintFormatSpecialControlType(index);
    default: return 0;
    }
}

// Collects the controls that hold one section's data. Fields that do not apply keep the defaults
// of a new SectionControls.
SectionControls ModelDataSections::sectionControls(int16_t kind, int index) {
    SectionControls c;
    // The pair 2 and -999 is a special key that asks for the tab strip of the junction tables and
    // not for a numbered section. It has to be caught before the general lookup, which expects a
    // section index.
    if (kind == 2 && index == -999) {
        c.TabStrip1 = &form_.TBS_MDJunctions;
        return c;
    }
    bool special = false;
    // Fills in the list, grid and tab strip through its arguments and reports a special section in
    // the last one.
    form_.GetInputControl(kind, index, c.List1, c.Grid1, c.TabStrip1, special);
    // The flag is a number here, with -1 for true, so the bool is translated and not simply
    // assigned.
    if (special) c.Special = -1;
    return c;
}

std::string ModelDataSections::referenceText() const { return model_.Files().OutputControl.AnalysisReference; }

// Brings the window up to date just before its contents are needed, and costs nothing when no
// change was flagged.
void ModelDataSections::refreshIfNeeded() {
    if (!ModelDataState().ModelDataRefreshNeeded) return;
    INPUTMOD::RefreshModelDataWindow(model_, form_);
    INPUTMOD::ArrangeModelDataWindow(model_, form_);
    // Cleared last, after both steps have run, so the window is not marked as current while it is
    // still being filled.
    ModelDataState().ModelDataRefreshNeeded = false;
}

namespace {

// Null when the Model Data window was not made yet or the slot holds another type of form. Each
// user below has its own answer for that case.
InputForm* modelDataWindow() { return dynamic_cast<InputForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::ModelData)); }

// The Output window's internal results, one pipe of the model after another through its pipe choice.
class OutputInternalPipes final : public PrinterMod::InternalPipeResultsSource {
public:
    // Keeps a reference to the form, so the Output window has to outlive this object.
    OutputInternalPipes(Model model, OutputForm& form) : model_(model), form_(form) {}
    int PipeCount() override { return form_.CMB_PipeInternal.listCount(); }
    int ChosenPipe() override { return form_.CMB_PipeInternal.listIndex(); }
    // Changes the selection in the window itself. Entries outside the list are ignored and leave
    // the current choice as it is.
    void ChoosePipe(int entry) override {
        if (entry >= 0 && entry < PipeCount()) form_.CMB_PipeInternal.setListIndex(entry);
    }
    // Answers 0 when the entry leads to no pipe, and PipeName answers an empty string for the same
    // case.
    int32_t PipeNumber(int entry) override {
        const CPipe* pipe = pipeOf(entry);
        return pipe != nullptr ? pipe->Number() : 0;
    }
    std::string PipeName(int entry) override {
        const CPipe* pipe = pipeOf(entry);
        return pipe != nullptr ? pipe->Name() : std::string();
    }

private:
    const CPipe* pipeOf(int entry) {
        if (entry < 0 || entry >= PipeCount()) return nullptr;
        // A row's position is not taken as the pipe's index. The row's item data carries it, so
        // row 0 with item data 5 leads to PipeAt(5).
        return model_.PipeAt(static_cast<int16_t>(form_.CMB_PipeInternal.itemData(entry)));
    }
    Model model_;
    OutputForm& form_;
};

// Lets the print job read the program's windows without knowing them. It owns the adapters it
// hands out as plain pointers, so it must stay alive while a job uses them.
class ProgramPrintSurroundings final : public PrinterMod::PrintSurroundings {
public:
    int16_t ActivePrimaryWindow() override { return SHELL::OutputWindowMain().PrimaryWindowActive(); }

    // Describes a table window for printing. The pointers in the result stay good until the next
    // call for the same window, which replaces the adapters behind them. Windows other than Output
    // and Model Data get the default description.
    PrinterMod::TableWindowPrint TableWindow(int16_t window) override {
        PrinterMod::TableWindowPrint t;
        // Each window's tables are of the model it shows.
        if (window == PrinterMod::kOutput) {
            OutputForm& outputWindow = ModelRunShell::Instance().Window();
            const Model& model = outputWindow.model();
            OutputPrintFormat& format = ProgramPrintFormat();
            // The analysis reference is read now and passed in, so the adapter is built afresh for
            // each request to pick up the current model and text.
            output_ = std::make_unique<OutputWindowSections>(outputWindow, format, model.Files().OutputControl.AnalysisReference);
            t.Sections = output_.get();
            // The output format stores its switches as numbers, so any value other than zero
            // counts as on.
            t.PrintSectionNewPage = format.PrintSectionNewPage != 0;
            t.PrintIgnoreEmpty = format.PrintIgnoreEmpty != 0;
            t.PrintModelDataExtra = format.PrintModelDataExtra != 0;
            internalPipes_ = std::make_unique<OutputInternalPipes>(model, outputWindow);
            t.InternalPipes = internalPipes_.get();
            // Notes which pipe the window shows before a job steps through the others with
            // ChoosePipe, as that moves the window's own selection. If nothing valid is chosen,
            // the number is 0 and the name empty.
            const int shown = internalPipes_->ChosenPipe();
            t.ShownInternalPipeNumber = internalPipes_->PipeNumber(shown);
            t.ShownInternalPipeName = internalPipes_->PipeName(shown);
        } else if (window == PrinterMod::kModelData) {
            InputForm* form = modelDataWindow();
            // Before the Model Data window exists, the caller gets the default description with no
            // sections filled in here.
            if (form == nullptr) return t;
            modelData_ = std::make_unique<ModelDataSections>(form->model(), *form);
            t.Sections = modelData_.get();
            t.PrintSectionNewPage = form->PrintSectionNewPage;
            t.PrintIgnoreEmpty = form->PrintIgnoreEmpty;
        }
        return t;
    }

    // Null when there is no graph window, so the caller has to test the result before drawing.
    std::shared_ptr<const platform::canvas::DisplayList> GraphPicture() override {
        auto* graph = dynamic_cast<GraphForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Graph));
        return graph != nullptr ? graph->GRA_Data.Picture() : nullptr;
    }

    // Refreshes the report and both zooms on each call, because the user may have changed them
    // since the last job. The returned pointer is to a member and remains valid as long as this
    // object.
    PrinterMod::PicturePrinter* Pictures() override {
        pictures_.Report = &VisualReportWindow();
        pictures_.ReportZoom = VisualReportWindow().Zoom;
        // A zoom of zero or less is replaced by 1.0, while a small one such as 0.02 is kept. This
        // keeps a zoom that was not set yet from reaching the picture printer.
        pictures_.WorkspaceZoom = WORKMOD::WorkspaceState().WorkspaceView.Zoom > 0 ? WORKMOD::WorkspaceState().WorkspaceView.Zoom : 1.0;
        return &pictures_;
    }

    void ShowMainWindow(bool show) override {
        platform::ui::Form* main = platform::ui::mainForm();
        // A main window that is missing or not loaded is left alone, so output without a visible
        // program does not bring one up.
        if (main == nullptr || !main->isLoaded()) return;
        if (show) main->Show();
        else main->Hide();
    }
    platform::ui::Form* MainWindow() override {
        platform::ui::Form* main = platform::ui::mainForm();
        return main != nullptr && main->isLoaded() ? main : nullptr;
    }

    // The path and size are written just when the answer is true. On false the caller's variables
    // keep their old values.
    bool BackgroundPicture(std::string& path, double& width, double& height) override {
        auto* workspace = dynamic_cast<WorkspaceForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Workspace));
        if (workspace == nullptr || !workspace->BackgroundPictureExists()) return false;
        path = workspace->BackgroundPicturePath();
        width = workspace->BackgroundPictureWidth();
        height = workspace->BackgroundPictureHeight();
        return true;
    }

    bool WorkspaceHasBackgroundPicture() override {
        auto* workspace = dynamic_cast<WorkspaceForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Workspace));
        return workspace != nullptr && workspace->BackgroundPictureExists();
    }

private:
    // These keep the adapters alive after TableWindow returns, since its result holds plain
    // pointers to them.
    std::unique_ptr<OutputWindowSections> output_;
    std::unique_ptr<ModelDataSections> modelData_;
    std::unique_ptr<OutputInternalPipes> internalPipes_;
    PrinterMod::NetworkPicturePrinter pictures_;
};

// A window with no sections: the Model Data window before it was made.
class NoSections final : public PrintSectionWindow {
public:
    int sectionCount(int16_t) const override { return 0; }
    std::string sectionName(int16_t, int) const override { return {}; }
    bool sectionUse(int16_t, int) const override { return false; }
    int32_t sectionControlType(int16_t, int) const override { return 0; }
    SectionControls sectionControls(int16_t, int) override { return {}; }
    std::string referenceText() const override { return {}; }
};

// The print format dialog's window: the Output window in a batch or when it is active, else the Model Data window.
// Which one is decided afresh on every call, so the dialog serves the window that is active while it is open.
class ProgramPrintFormatWindow final : public PrintFormatWindow {
public:
    bool IsOutput() const override {
        // Batch mode is tested first and settles the answer, so the active window then plays no
        // part.
        return FoundationState().BatchMode || SHELL::OutputWindowMain().PrimaryWindowActive() == PrinterMod::kOutput;
    }

    // Builds a new adapter on each call, and the returned reference lasts until the next call that
    // builds the same kind. Callers should fetch it again and not keep it.
    PrintSectionWindow& Sections() override {
        // Each window's sections are of the model it shows.
        if (IsOutput()) {
            OutputForm& outputWindow = ModelRunShell::Instance().Window();
            output_ = std::make_unique<OutputWindowSections>(outputWindow, ProgramPrintFormat(),
                                                             outputWindow.model().Files().OutputControl.AnalysisReference);
            return *output_;
        }
        if (InputForm* form = modelDataWindow()) {
            modelData_ = std::make_unique<ModelDataSections>(form->model(), *form);
            return *modelData_;
        }
        // With no Model Data window the dialog still gets a valid object, one that reports zero
        // sections.
        return none_;
    }

    // Stores one section's choice where the active window keeps it: as a number in the output
    // format, or as a bool in the Model Data form.
    void SetSectionUse(int16_t kind, int index, bool use) override {
        if (IsOutput()) {
            OutputPrintFormat& f = ProgramPrintFormat();
            // The output format marks a used section with -1 and an unused one with 0, the form
            // its readers test against zero.
            const int16_t flag = use ? int16_t{-1} : int16_t{0};
            switch (kind) {
            case 0: f.PrintFormatGeneralUse(index, flag); break;
            case 1: f.PrintFormatPipeUse(index, flag); break;
            case 2: f.PrintFormatJunctionUse(index, flag); break;
            case 3: f.PrintFormatSpecialUse(index, flag); break;
            default: break;
            }
            return;
        }
        InputForm* form = modelDataWindow();
        // The lower bound is common to all kinds and checked here. The upper bound differs by kind
        // and is checked in each case below, so an index past the end changes nothing.
        if (form == nullptr || index < 0) return;
        switch (kind) {
        case 0: if (index < InputForm::NumPrintFormatGeneral) form->PrintFormatGeneralUse(index, use); break;
        case 1: if (index < InputForm::NumPrintFormatPipe) form->PrintFormatPipeUse(index, use); break;
        case 2: if (index < InputForm::NumPrintFormatJunction) form->PrintFormatJunctionUse(index, use); break;
        case 3: if (index < InputForm::NumPrintFormatSpecial) form->PrintFormatSpecialUse(index, use); break;
        default: break;
        }
    }

    bool PrintSectionNewPage() const override {
        if (IsOutput()) return ProgramPrintFormat().PrintSectionNewPage != 0;
        const InputForm* form = modelDataWindow();
        return form != nullptr && form->PrintSectionNewPage;
    }
    bool PrintIgnoreEmpty() const override {
        if (IsOutput()) return ProgramPrintFormat().PrintIgnoreEmpty != 0;
        const InputForm* form = modelDataWindow();
        // Without a window empty sections count as ignored, whereas PrintSectionNewPage answers
        // false in the same situation. The two defaults differ, so the null tests are written the
        // opposite way round.
        return form == nullptr || form->PrintIgnoreEmpty;
    }
    // Model data can be added to the output's tables but not to its own, so the answer is false
    // for the Model Data window.
    bool PrintModelDataExtra() const override { return IsOutput() && ProgramPrintFormat().PrintModelDataExtra != 0; }

    // Takes the dialog's three switches together. The third has no place in the Model Data window
    // and is dropped there.
    void SetChoices(bool newPage, bool ignoreEmpty, bool modelDataExtra) override {
        if (IsOutput()) {
            OutputPrintFormat& f = ProgramPrintFormat();
            f.PrintSectionNewPage = newPage ? int16_t{-1} : int16_t{0};
            f.PrintIgnoreEmpty = ignoreEmpty ? int16_t{-1} : int16_t{0};
            f.PrintModelDataExtra = modelDataExtra ? int16_t{-1} : int16_t{0};
            return;
        }
        if (InputForm* form = modelDataWindow()) {
            form->PrintSectionNewPage = newPage;
            form->PrintIgnoreEmpty = ignoreEmpty;
        }
    }

    // Exports the tables of the window the dialog serves. The adapters are local and are passed as
    // plain pointers, which is enough because the export runs before this method returns.
    bool ExportToFile(const std::string& path, const std::string& separator, const std::string& quote) override {
        const bool output = IsOutput();
        // Each window's tables are of the model it shows.
        std::unique_ptr<ModelDataSections> modelData;
        // Built even when the output is exported, since the model data may have to go in front of
        // it.
        if (InputForm* form = modelDataWindow()) modelData = std::make_unique<ModelDataSections>(form->model(), *form);
        OutputForm& shownOutput = ModelRunShell::Instance().Window();
        OutputWindowSections outputWindow(shownOutput, ProgramPrintFormat(), shownOutput.model().Files().OutputControl.AnalysisReference);
        ExportWindows windows;
        windows.activeWindow = output ? PrinterMod::kOutput : PrinterMod::kModelData;
        windows.output = output ? &outputWindow : nullptr;
        windows.modelData = modelData.get();
        // Three things must hold: the output is being exported, the Model Data window exists and
        // the extra switch is on. With the switch at -1 but no such window, the output is exported
        // alone.
        windows.modelDataFirst = output && modelData != nullptr && ProgramPrintFormat().PrintModelDataExtra != 0;
        windows.printIgnoreEmpty = PrintIgnoreEmpty();
        // With the Model Data window as source and no such window made, there is nothing to export
        // and no file is started.
        if (!output && modelData == nullptr) return false;
        return OUTPUT::ExportOutputToFile(path, separator, quote, false, windows);
    }

private:
    std::unique_ptr<OutputWindowSections> output_;
    std::unique_ptr<ModelDataSections> modelData_;
    NoSections none_;
};

// The print window behind the file dialogs' print commands.
class ProgramPrintWindow final : public PrintWindowLink {
public:
    // The file dialogs write their choices into options_, and these reach the print form when
    // PrintPrimaryWindow runs. Window, file name and target go to the form at once.
    explicit ProgramPrintWindow(const Model& model) : model_(model) {}
    void LoadPrintWindow() override { preview(); }
    // Goes straight to the unload call. Going through preview() would load the form just to remove
    // it.
    void UnloadPrintWindow() override { PrinterMod::UnloadPrinterForm(); }
    PrintWindowOptions& Options() override { return options_; }
    void SetMainActivePrimaryWindow(PrimaryWindow window) override {
        SHELL::OutputWindowMain().SetPrimaryWindowActive(static_cast<int16_t>(window));
    }
    void SetPrintPrimaryWindow(PrimaryWindow window) override {
        preview().Options.PrimaryWindow = static_cast<int16_t>(window);
    }
    // Copies the stored set-up of one window into a new struct, so the dialog starts from that
    // window's own settings and not from those of the last job.
    PictureWindowPrintSettings PictureWindowSettings(PrimaryWindow window) override {
        const PrinterMod::WindowPrintSetup& s = PrinterMod::WindowSetup(static_cast<int16_t>(window));
        PictureWindowPrintSettings p;
        p.FitToPage = s.FitToPage;
        p.HCenter = s.HCenter;
        p.VCenter = s.VCenter;
        p.AllBW = s.AllBW;
        p.PrintBackgroundPicture = s.PrintBackgroundPicture;
        p.PrintGrid = s.PrintGrid;
        return p;
    }
    // Sets the target on the form directly. PrintPrimaryWindow does not copy a file name, so this
    // value is still in place when the job starts.
    void SetExport(const std::string& fileName, int16_t sendTo) override {
        PrinterForm& form = preview();
        form.Options.ExportFileName = fileName;
        form.SendTo(sendTo);
    }
    void SetPdfProperties() override { preview().SetPDFProperties(); }
    // Moves the dialog's choices to the form's options, then starts the job. The primary window
    // and export file name are not among them, so they must have been set on the form before.
    void PrintPrimaryWindow(bool showDialog) override {
        PrinterMod::PrintJobOptions& o = preview().Options;
        o.Preview = options_.Preview;
        o.FitToPage = options_.FitToPage;
        o.FitPages = options_.FitPages;
        o.CenterHorizontal = options_.HCenter;
        o.CenterVertical = options_.VCenter;
        o.Monochrome = options_.Monochrome;
        o.PrintSelectedObjects = options_.SelectedObjectsOnly;
        o.PrintHiddenObjects = options_.HiddenObjects;
        o.PrintBackgroundPicture = options_.BackgroundPicture;
        o.PrintGrid = options_.Grid;
        PrinterMod::PrintPrimaryWindow(model_, showDialog);
    }
    platform::ui::Font PrinterFont() override {
        platform::ui::Font font;
        // An empty stored name leaves the name a new Font starts with, while size, bold and italic
        // are taken from the settings in any case.
        if (!IOFILES::SettingsState().PrinterFontName.empty()) font.name = IOFILES::SettingsState().PrinterFontName;
        font.size = IOFILES::SettingsState().PrinterFontSize;
        font.bold = IOFILES::SettingsState().PrinterFontBold != 0;
        font.italic = IOFILES::SettingsState().PrinterFontItalic != 0;
        return font;
    }
    // The printer takes the font first; what it accepted is kept and stored.
    void ApplyPrinterFont(const platform::ui::Font& font) override {
        // The link may be empty, and then the requested font itself is stored below.
        IOFILES::PrinterFontSetting* printer = Link<IOFILES::PrinterFontSetting>::get();
        if (printer != nullptr) {
            printer->SetFontName(font.name);
            printer->SetFontSize(static_cast<float>(font.size));
            printer->SetFontBold(font.bold);
            printer->SetFontItalic(font.italic);
        }
        // Read back after all four values were set, because a printer may settle on something
        // other than what was asked. If it turns a request for size 11 into 10, then 10 is stored.
        IOFILES::SettingsState().PrinterFontName = printer != nullptr ? printer->FontName() : font.name;
        IOFILES::SettingsState().PrinterFontSize = printer != nullptr ? printer->FontSize() : static_cast<float>(font.size);
        IOFILES::SettingsState().PrinterFontBold = (printer != nullptr ? printer->FontBold() : font.bold) ? int16_t{-1} : int16_t{0};
        IOFILES::SettingsState().PrinterFontItalic = (printer != nullptr ? printer->FontItalic() : font.italic) ? int16_t{-1} : int16_t{0};
        // Comes last, so that all four settings are up to date when they are written out.
        IOFILES::WritePrinterFont();
    }

private:
    // Gets the form through the loader each time, so the methods above work even if
    // LoadPrintWindow was not called first.
    PrinterForm& preview() const { return PrinterMod::LoadPrinterForm(model_); }
    // The file dialogs' print commands print the model the main window shows.
    Model model_;
    PrintWindowOptions options_;
};

// The compressor, fluid and quick graph windows' Print buttons.
class ProgramGraphPrinter final : public platform::graph::GraphPrinter {
public:
    explicit ProgramGraphPrinter(const Model& model) : model_(model) {}
    bool Print(const platform::canvas::DisplayList& picture) override { return PrinterMod::PrintGraphPicture(model_, picture); }

private:
    Model model_;
};

}  // namespace

// Prints the output without a dialog, on paper when pdfFile is empty and to that file otherwise.
// The result tells whether the job ran and, for a file, whether the file is there afterwards.
bool PrintOutputWindow(const Model& model, const std::string& pdfFile) {
    PrinterForm& form = PrinterMod::LoadPrinterForm(model);
    // Starts from fresh options, so page choices or a file name left by an earlier job on the same
    // form do not carry over.
    form.Options = PrinterMod::PrintJobOptions{};
    form.Options.PrimaryWindow = PrinterMod::kOutput;
    form.SendTo(pdfFile.empty() ? int16_t{0} : int16_t{1});
    form.Options.ExportFileName = pdfFile;
    // Called once the target and the file name are in place on the form.
    form.SetPDFProperties();
    std::error_code error;
    // An old file of the same name has to go first, or the existence test at the end would accept
    // it as this job's result. The error code form does not throw, so a file that was not there is
    // no problem.
    if (!pdfFile.empty()) std::filesystem::remove(pdfFile, error);
    const bool done = PrinterMod::PrintPrimaryWindow(model, false);
    // For paper the job's own answer is enough. For a PDF a finished job with no file on disk
    // still counts as failed.
    return done && (pdfFile.empty() || std::filesystem::exists(pdfFile, error));
}

// Installs the objects through which the rest of the program prints. They are static because the
// links keep plain pointers, which must stay valid after this function returns. They are built on
// the first call, and a later call sets the same objects again.
void ConnectPrinting(const Model& model) {
    static ProgramPrintSurroundings surroundings;
    static ProgramPrintWindow printWindow(model);
    static ProgramGraphPrinter graphPrinter(model);
    static ProgramPrintFormatWindow formatWindow;
    static PrinterMod::SystemPrinterFont printerFont;
    // ApplyPrinterFont looks this link up, so from here on a font choice passes through the
    // printer before it is stored.
    Link<IOFILES::PrinterFontSetting>::set(&printerFont);
    Link<PrinterMod::PrintSurroundings>::set(&surroundings);
    Link<PrintWindowLink>::set(&printWindow);
    Link<platform::graph::GraphPrinter>::set(&graphPrinter);
    Link<PrintFormatWindow>::set(&formatWindow);
    // The printer and page set-up dialogs are the program's common printer dialog.
    static PrintSetupDialogs setupDialogs;
    Link<platform::print::SetupDialogs>::set(&setupDialogs);
}

}  // namespace StartUp
