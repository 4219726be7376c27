// The print preview window: it owns the print control and the PDF control, carries the options of the job
// being built, and lets the user page through the document, zoom, change the set-up and print or write a PDF.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/print/PdfConverter.h"
#include "platform/print/PrintControl.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "ui/report/PrinterMod.h"

class PrinterForm : public platform::ui::Form {
public:
    // The model whose windows the job prints.
    explicit PrinterForm(Model model);
    ~PrinterForm() override;

    // --- controls ---
    platform::ui::CommandButton BTN_Print{this, "BTN_Print"};
    platform::ui::CommandButton BTN_Setup{this, "BTN_Setup"};
    platform::ui::CommandButton BTN_PageSetup{this, "BTN_PageSetup"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::ControlArray<platform::ui::CommandButton> cmdPage{this, "cmdPage", {0, 1, 2, 3}};
    // The zoom's arrows look like the page's: the caption before them tells the two rows apart.
    platform::ui::Label lblZoom{this, "lblZoom"};
    platform::ui::ControlArray<platform::ui::CommandButton> cmdZoom{this, "cmdZoom", {0, 1, 2, 3}};
    platform::ui::ComboBox CMB_Zoom{this, "CMB_Zoom"};
    platform::ui::CommandButton BTN_Fit{this, "BTN_Fit"};
    platform::ui::CommandButton BTN_100{this, "BTN_100"};
    platform::ui::Label lblPage{this, "lblPage"};
    platform::ui::Frame FRM_SendTo{this, "FRM_SendTo"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SendTo{this, "OPT_SendTo", {0, 1}};
    // The print menu: band "Main" with " Print All Pages" (1), "Print Range..." (2) and "Print Page" (3).
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};

    // The shown page at the zoom, on a grey desk; the wheel scrolls a page larger than the box (Shift across).
    platform::ui::PictureBox PIC_Page{this, "PIC_Page"};

    platform::print::PrintControl vsPrinter;
    platform::print::PdfConverter VSPDF;

    // The job's options; SendTo through its setter, which also chooses the option button.
    PrinterMod::PrintJobOptions Options;
    int16_t SendTo() const { return Options.SendTo; }
    void SendTo(int16_t destination);

    // The print menu's tools: 1 all pages, 2 a range, 3 the shown page.
    void PrintMenu(int tool);
    void SetPDFProperties();
    void UpdateControlBar();
    void FillZoomList();
    void ApplyZoom();
    void CloseButton() { BTN_Close.user().click(); }
    // The rebuilt document after a set-up change from the preview's buttons.
    void SetupButton(bool pageSetup);
    const Model& PrintedModel() const { return model_; }

private:
    Model model_;
    // The print control fills the window's width and the height below its top (when there is any).
    void fitControl();
    void placeButtonRow();
    // Draws the preview page anew: after a page turn, a zoom, a rebuilt document or a resize.
    void showPage();
    void scrollPage(int notches, bool across);
    platform::canvas::Canvas pageSurface_;
    // Twips of the page scrolled out of sight at the top and the left.
    double scrollX_ = 0.0, scrollY_ = 0.0;
    void pageButton(int index);
    void zoomButton(int index);
    int16_t sendToChoice();
    // The document discarded and the main window back in the preview's place and state.
    void closing();
    bool applyingZoom_ = false;
    bool closedByBox_ = false;
};
