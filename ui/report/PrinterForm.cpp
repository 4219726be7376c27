// The print preview window and the print job driver: the document of one primary window built into the print
// control, then shown, printed or written as a PDF; paging, zoom, the set-up buttons and the print menu.
#include "ui/report/PrinterForm.h"

#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "files/OutputControl.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/PictureClipboard.h"
#include "platform/canvas/Renderer.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/report/PrintRangeForm.h"
#include "files/FilesState.h"

using platform::ui::EventArgs;
using platform::ui::Event;

namespace {

// Looked up with the number of the primary window less one, so the order must follow the window
// numbers.
const char* const kWindowNames[] = {"Workspace", "Model Data", "Output", "Graph Results", "Visual Report"};
// Stands at position 0 of the zoom list. ApplyZoom recognises it by this text, other code by the
// position, so both must stay as they are.
constexpr const char* kFitToScreen = "Fit to Screen";
// Room the preview keeps around the page.
constexpr double kPreviewBorder = 360.0;
constexpr platform::canvas::Color kDeskColour = 0x808080;
constexpr platform::canvas::Color kShadowColour = 0x404040;
// What a notch of the wheel scrolls, in twips of the screen.
constexpr double kWheelStep = 720.0;
// The print control stands below the row of buttons.
constexpr double kControlTop = 600.0;

// Owns the one preview window in use, or is empty. Kept inside a function, it is created on first
// use.
std::unique_ptr<PrinterForm>& loadedForm() {
    static std::unique_ptr<PrinterForm> form;
    return form;
}
// The window unloaded last: kept until the next one goes, since it may unload itself from its own handler.
std::unique_ptr<PrinterForm>& retiredForm() {
    static std::unique_ptr<PrinterForm> form;
    return form;
}

void showMain(bool show) {
    // Without linked surroundings nothing happens, so callers need no test of their own.
    if (PrinterMod::PrintSurroundings* around = Link<PrinterMod::PrintSurroundings>::get()) around->ShowMainWindow(show);
}

// atof stops at the percent sign, so "175%" gives 175. "Fit to Screen" would give 0, which is why
// ApplyZoom handles that entry first.
double zoomOf(const std::string& entry) { return std::atof(entry.c_str()); }

platform::ui::Form* mainWindow() {
    PrinterMod::PrintSurroundings* around = Link<PrinterMod::PrintSurroundings>::get();
    return around != nullptr ? around->MainWindow() : nullptr;
}

}  // namespace

PrinterForm::PrinterForm(Model model)
    : platform::ui::Form("PrinterForm", Version::Texts().AppTitle + " Print Preview"), model_(model) {
    BTN_Print.setCaption("&Print     ");
    BTN_Setup.setCaption("Print &Setup...");
    BTN_PageSetup.setCaption("P&age Setup...");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    const char* const arrows[] = {"|<", "<", ">", ">|"};
    const char* const pageTips[] = {"First Page", "Previous Page", "Next Page", "Last Page"};
    const char* const zoomTips[] = {"Smallest Zoom", "Zoom Out", "Zoom In", "Largest Zoom"};
    lblZoom.setCaption("Zoom:");
    for (int i = 0; i < 4; ++i) {
        cmdPage[i].setCaption(arrows[i]);
        cmdZoom[i].setCaption(arrows[i]);
        cmdPage[i].setToolTipText(pageTips[i]);
        cmdZoom[i].setToolTipText(zoomTips[i]);
        // The number i is copied into the handler, since the loop variable is gone by the time a
        // button is clicked.
        cmdPage[i].on(Event::Click, [this, i](EventArgs&) { pageButton(i); });
        cmdZoom[i].on(Event::Click, [this, i](EventArgs&) { zoomButton(i); });
    }
    BTN_Fit.setCaption("Fit");
    BTN_100.setCaption("100%");
    FRM_SendTo.setCaption("Send To");
    for (int i : {0, 1}) OPT_SendTo[i].setContainer(&FRM_SendTo);
    OPT_SendTo[0].setCaption("Printer");
    OPT_SendTo[1].setCaption("PDF File");
    OPT_SendTo[0].setValue(true);
    CMB_Zoom.setStyle(2);
    ABR_Local.addBand("Main", platform::ui::ddBTPopup);
    // The numbers 1, 2 and 3 come back as args.item and are the cases of PrintMenu.
    ABR_Local.addTool(1, " Print All Pages");
    ABR_Local.addTool(2, "Print Range...");
    ABR_Local.addTool(3, "Print Page");
    for (int id : {1, 2, 3}) ABR_Local.addToolToBand("Main", id);
    ABR_Local.on(Event::Click, [this](EventArgs& args) { PrintMenu(args.item); });
    BTN_Print.on(Event::Click, [this](EventArgs&) {
        // Opens the menu just under the Print button: the button's place is added to that of the
        // window.
        ABR_Local.PopupMenu("Main", left() + BTN_Print.left(), top() + BTN_Print.top() + BTN_Print.height());
    });
    placeButtonRow();
    setWidth(12000);
    setHeight(9000);
    vsPrinter.Move(0.0, kControlTop);
    PIC_Page.setBackColor(kDeskColour);
    // From here on the picture box paints from pageSurface_; showPage draws there, and the
    // destructor ends the link.
    platform::canvas::paintBoxWith(PIC_Page, &pageSurface_);
    PIC_Page.on(Event::Scroll, [this](EventArgs& e) { scrollPage(e.item, (e.shift & platform::ui::vbShiftMask) != 0); });
    fitControl();
    on(Event::Resize, [this](EventArgs&) {
        // A minimized window has no useful client size, so the last layout is kept until it is
        // restored.
        if (windowState() != platform::ui::vbMinimized) fitControl();
    });
    FillZoomList();
    vsPrinter.Zoom(100.0);
    // Runs whenever the control starts a page. It reads Options at that moment, so the primary
    // window must be set before a document is built. Pictures and graphs get no header from here.
    vsPrinter.onNewPage = [this] {
        if (Options.PrimaryWindow == PrinterMod::kModelData || Options.PrimaryWindow == PrinterMod::kOutput)
            PrinterMod::PrintPageHeader(*this, Options.PrimaryWindow);
    };
    // Each choice in the list arrives here, also one made by code. The zoom and Fit buttons rely
    // on that: they only move the list index.
    CMB_Zoom.on(Event::Click, [this](EventArgs&) { ApplyZoom(); });
    BTN_Fit.on(Event::Click, [this](EventArgs&) { CMB_Zoom.setListIndex(0); });
    BTN_100.on(Event::Click, [this](EventArgs&) { CMB_Zoom.setListIndex(CMB_Zoom.indexOf("100%")); });
    BTN_Setup.on(Event::Click, [this](EventArgs&) { SetupButton(false); });
    BTN_PageSetup.on(Event::Click, [this](EventArgs&) { SetupButton(true); });
    BTN_Close.on(Event::Click, [this](EventArgs&) {
        // The document is dropped and the main window shown first. The unload then retires this
        // form instead of destroying it, because this handler still runs inside it.
        closing();
        PrinterMod::UnloadPrinterForm();
    });
    on(Event::Load, [this](EventArgs&) {
        platform::ui::Form* main = mainWindow();
        if (main != nullptr) {
            // The preview takes over the state and place of the main window. A minimized main
            // window passes on its place but not its state.
            if (main->windowState() == platform::ui::vbMaximized) setWindowState(platform::ui::vbMaximized);
            else if (main->windowState() == platform::ui::vbNormal) setWindowState(platform::ui::vbNormal);
            Move(main->left(), main->top(), main->width(), main->height());
        }
        // The window is not shown yet, so no resize follows the move; the fitted zoom needs the control's size.
        fitControl();
    });
    on(Event::Activate, [this](EventArgs&) {
        // The focus is only moved to a button that is enabled and visible at this moment.
        if (BTN_Print.enabled() && BTN_Print.visible()) BTN_Print.SetFocus();
    });
    // The close box closes as the Close button does; this unload then goes on by itself.
    on(Event::QueryUnload, [this](EventArgs& args) {
        // Only the close box needs this. An unload from code arrives with another mode and leaves
        // the flag unset.
        if (args.mode != platform::ui::vbFormControlMenu) return;
        closing();
        closedByBox_ = true;
    });
    on(Event::Unload, [this](EventArgs&) {
        if (platform::ui::Form* main = mainWindow(); main != nullptr && main->visible()) main->SetForeground();
        // After the close box, loadedForm still owns this window, as UnloadPrinterForm did not
        // run. Moving it to retiredForm clears the slot for the next preview and keeps the object
        // alive until its handlers have returned.
        if (closedByBox_ && loadedForm().get() == this) retiredForm() = std::move(loadedForm());
        closedByBox_ = false;
    });
}

// The main window stays shown behind the preview and where it stood: hidden, it left the screen around the preview
// black, as if the program had gone.
void PrinterForm::closing() {
    vsPrinter.KillDoc();
    showMain(true);
}

// One row above the page: the print buttons, page turning with the page number between the arrows, the zoom with
// its list between the arrows, and where the print goes.
void PrinterForm::placeButtonRow() {
    // Narrow arrows: the row must fit the width the preview gets on a screen 1280 pixels wide.
    constexpr int top = 90, height = 390, gap = 60, group = 240, arrow = 540;
    int x = 90;
    // Puts a control at x and moves x past it. A first button of width 1000 that needs no widening
    // goes to 90, and the next one starts at 90 + 1000 + 60 = 1150. Group ends pass 240 instead of
    // the usual gap.
    auto place = [&](platform::ui::Control& c, int width, int after = -1) {
        if (after < 0) after = gap;
        // A caption wider in the screen's font than the width planned for it widens its button.
        width = std::max(width, platform::ui::captionRoom(c));
        c.Move(x, top, width, height);
        x += width + after;
    };
    place(BTN_Print, 1000);
    place(BTN_Setup, 1400);
    place(BTN_PageSetup, 1400);
    place(BTN_Close, 900, group);
    place(cmdPage[0], arrow);
    place(cmdPage[1], arrow);
    // The label starts 90 lower and is 90 less high than the buttons, so its bottom edge still
    // lines up with theirs.
    lblPage.Move(x, top + 90, 1100, height - 90);
    x += 1100 + gap;
    place(cmdPage[2], arrow);
    place(cmdPage[3], arrow, group);
    lblZoom.Move(x, top + 90, platform::ui::captionRoom(lblZoom), height - 90);
    x += lblZoom.width() + gap;
    place(cmdZoom[0], arrow);
    place(cmdZoom[1], arrow);
    place(CMB_Zoom, 1800);
    place(cmdZoom[2], arrow);
    place(cmdZoom[3], arrow);
    place(BTN_Fit, 600);
    place(BTN_100, 700, group);
    // The frame uses the whole strip above the page and ends 30 short of the print control. The
    // option buttons lie inside it, so their positions count from the frame and not from the
    // window.
    FRM_SendTo.Move(x, 0, 2700, static_cast<int>(kControlTop) - 30);
    OPT_SendTo[0].Move(120, 210, 1100, 300);
    OPT_SendTo[1].Move(1300, 210, 1300, 300);
}

// The box must let go of pageSurface_ before the members are destroyed.
PrinterForm::~PrinterForm() { platform::canvas::paintBoxWith(PIC_Page, nullptr); }

void PrinterForm::fitControl() {
    vsPrinter.Width(scaleWidth());
    const double below = scaleHeight() - vsPrinter.Top();
    // In a window lower than the button row nothing is left for the page. The control then keeps
    // its last height, while the picture box below is given height 0.
    if (below > 0.0) vsPrinter.Height(below);
    PIC_Page.Move(static_cast<int>(vsPrinter.Left()), static_cast<int>(vsPrinter.Top()),
                  static_cast<int>(vsPrinter.Width()), static_cast<int>(std::max(0.0, below)));
    showPage();
}

// Redraws the whole preview from the control's current page and zoom and the two scroll offsets.
// Everything that changes one of these has to end here, directly or through UpdateControlBar.
void PrinterForm::showPage() {
    const double boxWidth = std::max(0, PIC_Page.width()), boxHeight = std::max(0, PIC_Page.height());
    pageSurface_.setSize(boxWidth, boxHeight);
    pageSurface_.Cls();
    pageSurface_.Box(0.0, 0.0, boxWidth, boxHeight, kDeskColour, true);
    const auto page = vsPrinter.PagePicture(vsPrinter.PreviewPage());
    if (!page) {
        // An empty desk alone reads as a window that failed to draw.
        const std::string text = "There is no page to preview.";
        pageSurface_.ForeColor(platform::canvas::vbWhite);
        pageSurface_.TextOut((boxWidth - pageSurface_.TextWidth(text)) / 2.0, boxHeight / 3.0, text);
        return;
    }
    const double scale = vsPrinter.Zoom() / 100.0;
    const double width = page->width * scale, height = page->height * scale;
    // A page smaller than the box stands in its middle; a larger one starts at the border and scrolls.
    const double room = kPreviewBorder / 2.0;
    const double spareX = boxWidth - width, spareY = boxHeight - height;
    // The offset is held to the part of the page that does not fit. With a box of 10000 and a page
    // of 12000 the spare is -2000 and the offset runs from 0 to 2360: at 0 the page starts at 180,
    // at 2360 it ends at 9820, again 180 from the edge.
    scrollX_ = spareX >= 2.0 * room ? 0.0 : std::clamp(scrollX_, 0.0, 2.0 * room - spareX);
    scrollY_ = spareY >= 2.0 * room ? 0.0 : std::clamp(scrollY_, 0.0, 2.0 * room - spareY);
    const double x = (spareX >= 2.0 * room ? spareX / 2.0 : room) - scrollX_;
    const double y = (spareY >= 2.0 * room ? spareY / 2.0 : room) - scrollY_;
    const double shadow = 60.0;
    // Drawn before the white page, which covers all of it but a strip of 60 at the right and
    // bottom.
    pageSurface_.Box(x + shadow, y + shadow, x + width + shadow, y + height + shadow, kShadowColour, true);
    pageSurface_.Box(x, y, x + width, y + height, platform::canvas::vbWhite, true);
    pageSurface_.DrawPicture(page, x, y, width, height);
}

void PrinterForm::scrollPage(int notches, bool across) {
    (across ? scrollX_ : scrollY_) -= notches * kWheelStep;
    // Only the near end is checked here; the far end depends on page size and zoom, and showPage
    // limits it.
    if (across ? scrollX_ < 0.0 : scrollY_ < 0.0) (across ? scrollX_ : scrollY_) = 0.0;
    showPage();
}

void PrinterForm::SendTo(int16_t destination) {
    Options.SendTo = destination;
    // Any destination is stored, but only 0 and 1 have a button. PrintMenu reads the buttons and
    // PrintPrimaryWindow reads Options, so both are set together.
    if (destination == 0 || destination == 1) OPT_SendTo[destination].setValue(true);
}

int16_t PrinterForm::sendToChoice() { return OPT_SendTo[1].value() ? int16_t{1} : int16_t{0}; }

// Position 0 is the fit, 1 to 15 are 10% to 150%, and 16 to 19 are the larger steps. The
// percentages must rise, since ApplyZoom looks for the first one above the fitted zoom.
void PrinterForm::FillZoomList() {
    CMB_Zoom.Clear();
    CMB_Zoom.AddItem(kFitToScreen);
    for (int z = 10; z <= 150; z += 10) CMB_Zoom.AddItem(std::to_string(z) + "%");
    for (int z : {175, 200, 300, 400}) CMB_Zoom.AddItem(std::to_string(z) + "%");
}

void PrinterForm::ApplyZoom() {
    platform::ui::HourglassPointer hourglass;
    const int index = CMB_Zoom.listIndex();
    if (index < 0) return;
    const std::string entry = CMB_Zoom.list(index);
    double zoom;
    if (entry == kFitToScreen) {
        // The fit is worked out for the paper plus one margin in each direction, less the border,
        // and the tighter direction decides.
        const double across = (vsPrinter.Width() - kPreviewBorder) / (vsPrinter.PaperWidth() + vsPrinter.MarginLeft());
        const double down = (vsPrinter.Height() - kPreviewBorder) / (vsPrinter.PaperHeight() + vsPrinter.MarginTop());
        zoom = 100.0 * std::min(across, down);
    } else {
        zoom = zoomOf(entry);
    }
    zoom = std::clamp(zoom, vsPrinter.MinZoom(), vsPrinter.MaxZoom());
    if (entry == kFitToScreen) {
        // A fitted zoom mostly lies between two entries. The tag keeps the position of the next
        // larger one for zoomButton: a fit of 73.5 stores 8, the place of "80%". If no entry is
        // larger, the last one is stored.
        int position = CMB_Zoom.listCount() - 1;
        for (int i = 1; i < CMB_Zoom.listCount(); ++i)
            if (zoomOf(CMB_Zoom.list(i)) > zoom) {
                position = i;
                break;
            }
        CMB_Zoom.setTag(std::to_string(position));
    } else {
        // Zero tells zoomButton that the zoom is an entry of the list and that it can step from
        // the chosen index.
        CMB_Zoom.setTag("0");
    }
    vsPrinter.Zoom(zoom);
    UpdateControlBar();
}

// Brings the page label, the arrow buttons and the picture in line with the print control. Call it
// after any change of page, page count or zoom.
void PrinterForm::UpdateControlBar() {
    const int page = vsPrinter.PreviewPage(), count = vsPrinter.PageCount();
    lblPage.setCaption(std::to_string(page) + "  of  " + std::to_string(count));
    cmdPage[0].setEnabled(page > 1);
    cmdPage[1].setEnabled(page > 1);
    cmdPage[2].setEnabled(page < count);
    cmdPage[3].setEnabled(page < count);
    const double zoom = vsPrinter.Zoom();
    cmdZoom[0].setEnabled(zoom > vsPrinter.MinZoom());
    cmdZoom[1].setEnabled(zoom > vsPrinter.MinZoom());
    cmdZoom[2].setEnabled(zoom < vsPrinter.MaxZoom());
    cmdZoom[3].setEnabled(zoom < vsPrinter.MaxZoom());
    // From 150 percent on the control steps by 25 instead of 10.
    vsPrinter.ZoomStep = zoom >= 150.0 ? 25.0 : 10.0;
    showPage();
}

void PrinterForm::pageButton(int index) {
    const int page = vsPrinter.PreviewPage();
    // A new page is shown from its top.
    scrollY_ = 0.0;
    switch (index) {
    case 0: vsPrinter.PreviewPage(1); break;
    // No range check is made here: UpdateControlBar disables the back arrows on page 1 and the
    // forward arrows on the last page.
    case 1: vsPrinter.PreviewPage(page - 1); break;
    case 2: vsPrinter.PreviewPage(page + 1); break;
    default: vsPrinter.PreviewPage(vsPrinter.PageCount()); break;
    }
    UpdateControlBar();
}

void PrinterForm::zoomButton(int index) {
    const int chosen = CMB_Zoom.listIndex(), last = CMB_Zoom.listCount() - 1;
    const int fit = std::atoi(CMB_Zoom.tag().c_str());
    switch (index) {
    case 0: CMB_Zoom.setListIndex(1); break;
    case 1:
        // From a fitted zoom the step goes to a neighbour in the list: with 8 stored, zooming out
        // picks 7 (70%) and zooming in picks 8 (80%).
        if (fit > 0) CMB_Zoom.setListIndex(fit - 1);
        else if (chosen >= 2) CMB_Zoom.setListIndex(chosen - 1);
        break;
    case 2:
        if (fit > 0) CMB_Zoom.setListIndex(fit);
        else if (chosen >= 1 && chosen <= last - 1) CMB_Zoom.setListIndex(chosen + 1);
        break;
    default: CMB_Zoom.setListIndex(last); break;
    }
}

// Must run before ConvertDocument, which is called on the same VSPDF object. Window 3 gives a
// subject ending in "Output"; a number outside 1 to 5 leaves the window name out.
void PrinterForm::SetPDFProperties() {
    const int16_t w = Options.PrimaryWindow;
    VSPDF.Title = model_.Files().OutputControl.AnalysisTitle;
    VSPDF.Subject = Version::Texts().AppTitle + " " + (w >= 1 && w <= 5 ? kWindowNames[w - 1] : "");
    VSPDF.Author = Version::Texts().ProductName;
}

void PrinterForm::SetupButton(bool pageSetup) {
    // False from the dialog leaves the document and the view as they are.
    if (!PrinterMod::RunSetupDialog(vsPrinter, Options.PrimaryWindow, pageSetup)) return;
    platform::ui::HourglassPointer hourglass;
    if (vsPrinter.Error() != platform::print::kPrintOK) {
        platform::Beep();
        platform::MsgBox(PrinterMod::SetupErrorMessage(pageSetup, vsPrinter.Error()), platform::vbExclamation,
                         Version::Texts().AppTitle);
        return;
    }
    // The pages laid out under the old settings are dropped before the document is built anew.
    vsPrinter.KillDoc();
    PrinterMod::RebuildDocument(*this);
    // New paper or margins change what fits. The list index stays at 0, so the zoom is worked out
    // again by a direct call.
    if (CMB_Zoom.listIndex() == 0) ApplyZoom();
    UpdateControlBar();
}

void PrinterForm::PrintMenu(int tool) {
    // The destination comes from the option buttons at the moment of printing, since the user may
    // have changed it in the preview.
    const bool pdf = sendToChoice() == 1;
    // An empty name means that the user cancelled or the dialog failed; each caller then gives up
    // without writing anything.
    auto pdfName = [this]() {
        SetPDFProperties();
        return PrinterMod::GetExportFileName();
    };
    auto askRange = [this](int& from, int& to) {
        PrintRangeForm range;
        range.Fill(vsPrinter.PageCount());
        range.Show(platform::ui::vbModal, this);
        const bool ok = !range.Cancelled;
        // The dialog has only hidden itself, so its lists can still be read; it is unloaded after
        // that. With no pages the texts are empty, atoi gives 0 and the range is refused.
        from = std::atoi(range.CMB_StartPage.text().c_str());
        to = std::atoi(range.CMB_StopPage.text().c_str());
        range.Unload();
        return ok && from >= 1 && to >= from;
    };
    switch (tool) {
    case 1: {
        std::string file;
        // The name is asked for only when a PDF is wanted, and before the hourglass appears.
        if (pdf && (file = pdfName()).empty()) return;
        {
            platform::ui::HourglassPointer hourglass;
            vsPrinter.DocName = PrinterMod::GetPrintDocumentName(model_, Options.PrimaryWindow);
            if (pdf)
                VSPDF.ConvertDocument(vsPrinter, file);
            else
                vsPrinter.PrintDoc();
        }
        showMain(true);
        PrinterMod::UnloadPrinterForm();  // this window is gone after this line
        return;
    }
    case 2: {
        int from = 0, to = 0;
        if (!askRange(from, to)) return;
        if (pdf) {
            const std::string file = pdfName();
            if (file.empty()) return;
            platform::ui::HourglassPointer hourglass;
            VSPDF.ConvertDocument(vsPrinter, file, from, to);
            return;
        }
        platform::ui::HourglassPointer hourglass;
        // Each page is turned to and printed as a job of its own; afterwards the preview goes back
        // to the page the user was looking at.
        const int shown = vsPrinter.PreviewPage();
        for (int page = from; page <= to; ++page) {
            vsPrinter.PreviewPage(page);
            // A printer that failed has said why once; the pages after are not tried.
            if (!vsPrinter.PrintDoc(vsPrinter.PreviewPage(), vsPrinter.PreviewPage())) break;
        }
        vsPrinter.PreviewPage(shown);
        return;
    }
    case 3: {
        if (pdf) {
            const std::string file = pdfName();
            if (file.empty()) return;
            platform::ui::HourglassPointer hourglass;
            // atoi reads the number at the start of the label, so "3  of  12" gives 3. This relies
            // on the wording set in UpdateControlBar.
            const int page = std::atoi(lblPage.caption().c_str());
            VSPDF.ConvertDocument(vsPrinter, file, page, page);
            return;
        }
        platform::ui::HourglassPointer hourglass;
        vsPrinter.DocName = PrinterMod::GetPrintDocumentName(model_, Options.PrimaryWindow);
        vsPrinter.PrintDoc(vsPrinter.PreviewPage(), vsPrinter.PreviewPage());
        return;
    }
    default: return;
    }
}

// ---- print range ----

PrintRangeForm::PrintRangeForm() : platform::ui::Form("PrintRangeForm", "Print Range") {
    LBL_StartPage.setCaption("&From Page:");
    LBL_StopPage.setCaption("&To Page:");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    CMB_StartPage.setStyle(2);
    CMB_StopPage.setStyle(2);
    CMB_StartPage.on(Event::Click, [this](EventArgs&) { startChanged(); });
    CMB_StopPage.on(Event::Click, [this](EventArgs&) { stopChanged(); });
    // Hiding ends the modal Show, and the form stays loaded so that the caller can read the two
    // lists.
    BTN_OK.on(Event::Click, [this](EventArgs&) { Hide(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
    on(Event::QueryUnload, [this](EventArgs& args) {
        if (args.mode == platform::ui::vbFormControlMenu) {
            Cancelled = true;
            // The close box would unload the form before the caller has read it, so the unload is
            // stopped and the form hidden as with Cancel.
            args.cancel = true;
            Hide();
        }
    });
}

void PrintRangeForm::Fill(int pageCount) {
    // While moving_ is set the change handlers do nothing; otherwise they would compare lists that
    // are only half filled.
    moving_ = true;
    CMB_StartPage.Clear();
    CMB_StopPage.Clear();
    for (int p = 1; p <= pageCount; ++p) {
        CMB_StartPage.AddItem(std::to_string(p));
        CMB_StopPage.AddItem(std::to_string(p));
    }
    // The whole document is offered at first. With no pages both lists stay empty.
    if (pageCount > 0) {
        CMB_StartPage.setListIndex(0);
        CMB_StopPage.setListIndex(pageCount - 1);
    }
    moving_ = false;
}

void PrintRangeForm::startChanged() {
    if (moving_ || CMB_StopPage.listIndex() < 0) return;
    // The start may not pass the stop: with the stop at page 3, choosing page 5 puts the start
    // back to 3. The flag keeps this correction from calling the handler again.
    if (CMB_StartPage.listIndex() > CMB_StopPage.listIndex()) {
        moving_ = true;
        CMB_StartPage.setListIndex(CMB_StopPage.listIndex());
        moving_ = false;
    }
}

void PrintRangeForm::stopChanged() {
    if (moving_ || CMB_StartPage.listIndex() < 0) return;
    // The mirror case: a stop before the start is moved up to the start, so the list just changed
    // is the one that gives way.
    if (CMB_StopPage.listIndex() < CMB_StartPage.listIndex()) {
        moving_ = true;
        CMB_StopPage.setListIndex(CMB_StartPage.listIndex());
        moving_ = false;
    }
}

// ---- the print job ----

namespace PrinterMod {

// Null when no preview is loaded; the caller does not own the form.
PrinterForm* LoadedPrinterForm() { return loadedForm().get(); }

// Returns the loaded form if it belongs to the same model, and otherwise replaces it. The
// reference holds only until the form is unloaded.
PrinterForm& LoadPrinterForm(const Model& model) {
    if (loadedForm() && !(loadedForm()->PrintedModel() == model)) UnloadPrinterForm();
    if (!loadedForm()) {
        loadedForm() = std::make_unique<PrinterForm>(model);
        loadedForm()->Load();
    }
    return *loadedForm();
}

void UnloadPrinterForm() {
    // The slot is emptied first, so code that runs during Unload finds no loaded form. The form is
    // then kept as the retired one, which destroys the one retired before it.
    std::unique_ptr<PrinterForm> form = std::move(loadedForm());
    if (!form) return;
    form->Unload();
    retiredForm() = std::move(form);
}

namespace {

int16_t build(PrinterForm& form) {
    const int16_t window = form.Options.PrimaryWindow;
    switch (window) {
    case kWorkspace:
    case kVisualReport: {
        PrintSurroundings* around = Link<PrintSurroundings>::get();
        PicturePrinter* pictures = around != nullptr ? around->Pictures() : nullptr;
        // Workspace and visual report are drawn by a linked picture printer; without one the job
        // counts as cancelled.
        if (pictures == nullptr) return kBuildCancelled;
        return pictures->PrintPictureWindow(form.PrintedModel(), form, window, form.Options.PrintSelectedObjects ? int16_t{1} : int16_t{0});
    }
    case kModelData:
    case kOutput: return PrintTableWindow(form);
    case kGraphResults: return PrintGraphWindow(form);
    default: return kBuildCancelled;
    }
}

}  // namespace

// Builds the document of the primary window named in Options. The stored settings are applied
// first because the layout depends on them. Preview is switched on for the building, and
// PrintPrimaryWindow sets the wanted value afterwards.
int16_t RebuildDocument(PrinterForm& form) {
    ApplyOrStorePrintSettings(form.vsPrinter, form.Options.PrimaryWindow);
    form.vsPrinter.Preview = true;
    form.vsPrinter.DocName = GetPrintDocumentName(form.PrintedModel(), form.Options.PrimaryWindow);
    return build(form);
}

// Builds the document first and then previews, writes or prints it. True means that the preview
// was opened or the output succeeded; a cancelled dialog or a failed build gives false.
bool PrintPrimaryWindow(const Model& model, bool showDialog) {
    platform::ui::HourglassPointer hourglass;
    int16_t status;
    while (true) {
        PrinterForm& form = LoadPrinterForm(model);
        status = RebuildDocument(form);
        if (status != kBuildRetry) break;
        // The repeated job prints the same window to the same place: its options survive the new window.
        const PrintJobOptions options = form.Options;
        UnloadPrinterForm();
        PrinterForm& again = LoadPrinterForm(model);
        again.Options = options;
        again.SendTo(options.SendTo);
    }
    // The model is the same, so this is the form that the loop has just built.
    PrinterForm& form = LoadPrinterForm(model);
    if (status != kBuildDone) {
        showMain(true);
        UnloadPrinterForm();
        return false;
    }
    form.vsPrinter.Preview = form.Options.Preview;
    if (form.Options.Preview) {
        // Choosing the first entry fits the page through the list's Click handler. The window then
        // stays open after this function returns, owned by loadedForm.
        form.CMB_Zoom.setListIndex(0);
        form.UpdateControlBar();
        form.Show();
        return true;
    }
    bool done = false;
    platform::print::PrintControl& c = form.vsPrinter;
    const int16_t window = form.Options.PrimaryWindow;
    if (form.Options.SendTo == 1) {
        bool write = true;
        if (showDialog) {
            const PrintJobOptions before = form.Options;
            if (!c.ShowSetupDialog(platform::print::SetupDialog::PageSetup)) {
                write = false;
            } else if (PrintSettingsChanged(c, window, true)) {
                StorePrintSettings(c, window, true);
                c.KillDoc();
                write = RebuildDocument(form) == kBuildDone;
            }
            // The options are put back after the dialog and a possible rebuild, so the file name
            // used below is the one the job started with.
            form.Options = before;
        }
        if (write) {
            form.SetPDFProperties();
            done = form.VSPDF.ConvertDocument(c, form.Options.ExportFileName);
        }
    } else {
        bool print = true;
        if (showDialog) {
            // A refused dialog leaves done false, and the form is still unloaded and the main
            // window shown below.
            if (!c.ShowSetupDialog(platform::print::SetupDialog::Printer)) {
                print = false;
            } else if (PrintSettingsChanged(c, window, false)) {
                StorePrintSettings(c, window, false);
                c.KillDoc();
                print = RebuildDocument(form) == kBuildDone;
            }
        }
        if (print) done = c.PrintDoc();
    }
    UnloadPrinterForm();
    showMain(true);
    return done;
}

// Asks for the name of the PDF. An empty result stands for both a cancel and an error, and the
// error has then already been reported to the user.
std::string GetExportFileName() {
    platform::ui::CommonDialog dialog(nullptr, "CMDialog");
    dialog.Flags = 2054;
    dialog.DialogTitle = "Create Adobe PDF";
    dialog.Filter = "Adobe PDF (*.pdf)|*.pdf";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = "pdf";
    dialog.FileName = "*.pdf";
    std::error_code error;
    // With the error code passed in, a working folder that cannot be read gives an empty path
    // instead of an exception.
    dialog.InitDir = std::filesystem::current_path(error).string();
    // Makes the dialog report a cancel as an error, which the handler below tells from real errors
    // by its number.
    dialog.CancelError = true;
    try {
        dialog.ShowSave();
    } catch (const platform::ui::CommonDialogError& e) {
        if (e.number() == platform::ui::cdlCancel) return {};
        platform::Beep();
        platform::MsgBox("The following error occurred while exporting file:\r\n\r\n      " + std::string(e.what()),
                         platform::vbExclamation, Version::Texts().AppTitle);
        return {};
    }
    return dialog.FileName;
}

}  // namespace PrinterMod
