// The File menu's print commands beside Print: Print Preview/Special, Print Setup and Bill of Materials.
#include "ui/shell/MDIForm.h"

#include "workspace/WorkspaceEdit.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/Form.h"
#include "ui/report/BillForm.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"
#include "workspace/WorkspaceState.h"

namespace {

// Printing may have moved or copied the workspace's objects into the print picture's lists: nothing is left to
// undo on the workspace afterwards.
void clearWorkspaceUndo() {
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    WORKMOD::UpdateEditMenus();
}

}  // namespace

void MDI_Form::MNU_FilePrintSpecial() {
    const Model model = OpenModel();
    PrintSpecialForm form{model};
    form.PrimaryWindow = PrimaryWindowActive;
    try {
        form.ShowPrint();
    } catch (const platform::ui::ModalError&) {
        form.Cancelled = true;  // no one is there to choose
    }
    const bool cancelled = form.Cancelled;
    if (form.isLoaded()) form.Unload();
    if (cancelled) return;
    PrinterMod::PrintPrimaryWindow(model, false);
    if (PrimaryWindowActive == PrinterMod::kWorkspace) clearWorkspaceUndo();
}

void MDI_Form::MNU_FilePrintSetup() {
    PrinterForm& preview = PrinterMod::LoadPrinterForm(OpenModel());
    PrinterMod::ApplyPrintSettings(preview.vsPrinter, PrimaryWindowActive, false);
    if (preview.vsPrinter.ShowSetupDialog(platform::print::SetupDialog::Printer)) {
        PrinterMod::StorePrintSettings(preview.vsPrinter, PrimaryWindowActive, false);
        if (PrimaryWindowActive == PrinterMod::kWorkspace) clearWorkspaceUndo();
    }
    PrinterMod::UnloadPrinterForm();
}

void MDI_Form::MNU_FileBill() {
    try {
        MAINCOMMANDS::ShowBillOfMaterials(OpenModel());
    } catch (const platform::ui::ModalError&) {
        // No one is there to read the bill.
    }
    clearWorkspaceUndo();
}
