// The commands that carry a window's content out through the print dialogs: the text export of the Output and
// Model Data windows, their print content, the picture of the Workspace or Visual Report on the clipboard.
#include "ui/shell/ExportCommands.h"

#include <map>

#include "files/Model.h"
#include "platform/Link.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/ui/Form.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrinterMod.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "workspace/WorkspaceState.h"

using SHELL::MenuSteps::Hourglass;

namespace {

// The print format dialog over the window it serves (the active one), in the mode given or, with -1, in the
// dialog's own; modal over the main window. False when it was cancelled or no window is there to serve.
bool showPrintFormat(MDI_Form& main, int16_t formatType) {
    PrintFormatWindow* window = Link<PrintFormatWindow>::get();
    if (window == nullptr) return false;
    PrintFormatForm form(OpenModel(), *window);
    if (formatType >= 0) form.FormatType = formatType;
    try {
        form.Show(platform::ui::vbModal, &main);
    } catch (const platform::ui::ModalError&) {
        form.Cancelled = true;  // no one is there to choose
    }
    const bool cancelled = form.Cancelled;
    if (form.isLoaded()) form.Unload();
    return !cancelled;
}

// The picture dialog in copy (true) or file mode; false when cancelled.
bool choosePictureOptions(MDI_Form& main, bool copy) {
    PrintSpecialForm form{OpenModel()};
    form.PrimaryWindow = main.PrimaryWindowActive;
    try {
        if (copy) form.ShowCopy();
        else form.ShowFile();
    } catch (const platform::ui::ModalError&) {
        form.Cancelled = true;
    }
    const bool cancelled = form.Cancelled;
    if (form.isLoaded()) form.Unload();
    return !cancelled;
}

using Procedure = void (*)(MDI_Form&, int32_t);

const std::map<std::string, Procedure>& exportProcedures() {
    static const std::map<std::string, Procedure> table = {
        {"MNU_FileExport", [](MDI_Form& m, int32_t) { m.MNU_FileExport(); }},
        {"MNU_FileExportInput", [](MDI_Form& m, int32_t) { m.MNU_FileExportInput(); }},
        {"MNU_ViewModelDataPrintContent", [](MDI_Form& m, int32_t) { m.MNU_ViewModelDataPrintContent(); }},
        {"MNU_ViewOutputPrintContent", [](MDI_Form& m, int32_t) { m.MNU_ViewOutputPrintContent(); }},
        {"MNU_EditCopyGraphics", [](MDI_Form& m, int32_t) { m.MNU_EditCopyGraphics(); }},
    };
    return table;
}

}  // namespace

namespace SHELL {

bool RunExportProcedure(MDI_Form& main, const std::string& procedure, int32_t argument) {
    const auto found = exportProcedures().find(procedure);
    if (found == exportProcedures().end()) return false;
    found->second(main, argument);
    return true;
}

}  // namespace SHELL

void MDI_Form::MNU_FileExport() {
    Hourglass hourglass;
    showPrintFormat(*this, 1);
}

// The dialog serves the active window, so exporting the model data is the same command on the Model Data window.
void MDI_Form::MNU_FileExportInput() { MNU_FileExport(); }

void MDI_Form::MNU_ViewModelDataPrintContent() {
    if (!showPrintFormat(*this, -1)) return;
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::UpdateEditMenus();
}

void MDI_Form::MNU_ViewOutputPrintContent() { showPrintFormat(*this, -1); }

void MDI_Form::MNU_EditCopyGraphics() {
    if (!choosePictureOptions(*this, true)) return;
    Hourglass hourglass;
    PrinterMod::CopyOrSaveVisualReportPicture(OpenModel(), PrimaryWindowActive, 2, "");
}

bool SHELL::ChoosePictureFileOptions(MDI_Form& main) { return choosePictureOptions(main, false); }
