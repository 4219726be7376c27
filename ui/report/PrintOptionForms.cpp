// The print option dialog and the print format dialog: filled from the window being served, their handlers, and
// the choices moved into the print job, the window's set-up and the window's sections.
#include "ui/report/PrintOptionForms.h"

#include <cmath>
#include <utility>

#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/Preferences.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/SystemColors.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/output/TextExport.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"

using platform::ui::Event;
using platform::ui::EventArgs;
using platform::ui::vbChecked;
using platform::ui::vbUnchecked;

namespace {

void showHelp(int32_t topic) {
    try {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, topic);
    } catch (...) {
        // Help is a convenience: a failing viewer must not end the dialog.
    }
}

// Gives 0 when no print surroundings are linked; callers pass that number on to WindowSetup and
// pictureWindow like any other.
int16_t activeWindow() {
    if (PrinterMod::PrintSurroundings* around = Link<PrinterMod::PrintSurroundings>::get()) return around->ActivePrimaryWindow();
    return 0;
}

bool workspaceHasBackground() {
    PrinterMod::PrintSurroundings* around = Link<PrinterMod::PrintSurroundings>::get();
    return around != nullptr && around->WorkspaceHasBackgroundPicture();
}

// The two windows whose printout is a drawing. Graphics, fitting and centering choices apply to
// them; for other windows Prepare disables these and ApplyChoices leaves them alone.
bool pictureWindow(int16_t w) { return w == PrinterMod::kWorkspace || w == PrinterMod::kVisualReport; }

// A whole number above 0, else 0.
int pagesOf(const std::string& text) {
    const std::optional<double> value = CommonNumbers::plainWrittenNumber(text);
    // "3" gives 3, while "0", "2.5", "abc" and "40000" give 0. The upper limit is the largest
    // int16_t, because ApplyChoices narrows the result to that type.
    if (!value || *value < 1 || *value != std::floor(*value) || *value > 32767) return 0;
    return static_cast<int>(*value);
}

}  // namespace

// ---- print options ----

PrintSpecialForm::PrintSpecialForm(Model model)
    : platform::ui::Form("PrintSpecialForm", "Print Preview/Special"), model_(model) {
    FRM_Orientation.setCaption("Orientation");
    OPT_Orient[0].setCaption("P&ortrait");
    OPT_Orient[1].setCaption("&Landscape");
    FRM_Options.setCaption("Layout");
    OPT_Type[0].setCaption("Print &Normal");
    OPT_Type[1].setCaption("&Fit on One Page");
    OPT_Type[2].setCaption("Fit to &Multiple Pages");
    LBL_Pages.setCaption("x 1");
    CHK_Horizontal.setCaption("Center Hori&zontal");
    CHK_Vertical.setCaption("C&enter Vertical");
    FRA_Print.setCaption("Graphics");
    OPT_PrintIcons[0].setCaption("Icons Same Color as &Workspace");
    OPT_PrintIcons[1].setCaption("Icons &Black and White ");
    CHK_Monochrome.setCaption("&All Graphics Black and White");
    CHK_BackgroundPicture.setCaption("Print Bac&kground Picture");
    CHK_PrintGrid.setCaption("Print &Grid");
    FRM_Special.setCaption("Special");
    CHK_Hidden.setCaption("Include Hi&dden Pipes and Junctions");
    CHK_Selected.setCaption("Only Print &Selected Pipes and Junctions");
    BTN_Print.setCaption("&Print");
    BTN_Preview.setCaption("Print Pre&view...");
    BTN_PrintFormat.setCaption("P&rint Content...");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // The frames matter beyond their looks: Prepare switches whole groups of controls off through
    // the frame that holds them.
    for (int i : {0, 1}) OPT_Orient[i].setContainer(&FRM_Orientation), imgOrient[i].setContainer(&FRM_Orientation);
    for (int i : {0, 1, 2}) OPT_Type[i].setContainer(&FRM_Options);
    for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{&CMB_Pages, &LBL_Pages, &CHK_Horizontal, &CHK_Vertical})
        c->setContainer(&FRM_Options);
    for (int i : {0, 1}) OPT_PrintIcons[i].setContainer(&FRA_Print);
    for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{&CHK_Monochrome, &CHK_BackgroundPicture, &CHK_PrintGrid})
        c->setContainer(&FRA_Print);
    CHK_Hidden.setContainer(&FRM_Special);
    CHK_Selected.setContainer(&FRM_Special);

    // The index is captured by value, so each handler keeps its own number after the loop has
    // ended.
    for (int16_t i : {0, 1, 2}) OPT_Type[i].on(Event::Click, [this, i](EventArgs&) { layoutClicked(i); });
    for (int16_t i : {0, 1}) OPT_Orient[i].on(Event::Click, [this, i](EventArgs&) { orientationClicked(i); });
    // Change covers a number typed into the box, Click one picked from its list.
    CMB_Pages.on(Event::Change, [this](EventArgs&) { pagesChanged(); });
    CMB_Pages.on(Event::Click, [this](EventArgs&) { pagesChanged(); });
    CHK_Monochrome.on(Event::Click, [this](EventArgs&) { monochromeClicked(); });
    BTN_Print.on(Event::Click, [this](EventArgs&) {
        // ApplyChoices has to come first: it loads the print job whose Preview flag is set next.
        // Hide ends the dialog but keeps the form, so Cancelled can still be read.
        ApplyChoices();
        if (PrinterForm* job = PrinterMod::LoadedPrinterForm()) job->Options.Preview = false;
        Hide();
    });
    BTN_Preview.on(Event::Click, [this](EventArgs&) {
        platform::ui::HourglassPointer hourglass;
        // Same order as for Print: the choices go into the job first, then it is marked as a
        // preview.
        ApplyChoices();
        PrinterMod::LoadPrinterForm(model_).Options.Preview = true;
        Hide();
    });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        // ApplyChoices isn't called here, so the print job and the window's remembered setup stay
        // as they were.
        Cancelled = true;
        Hide();
    });
    on(Event::QueryUnload, [this](EventArgs& args) {
        // Just the window's own close box is turned into a cancel. The unload is refused and the
        // form hidden, so the form and its Cancelled flag outlive the dialog; other reasons to
        // unload go through.
        if (args.mode != platform::ui::vbFormControlMenu) return;
        Cancelled = true;
        args.cancel = true;
        Hide();
    });
    on(Event::Deactivate, [this](EventArgs&) {
        // Losing the activation counts as a cancel, except while the format dialog is open on top.
        // The visibility test matters as well: a Deactivate that follows the Hide of Print or
        // Preview must not mark the job as cancelled.
        if (formatOpen_ || !isLoaded() || !visible()) return;
        Cancelled = true;
        Hide();
    });
    BTN_Help.on(Event::Click, [this](EventArgs&) { showHelp(mode_ == 0 ? 538 : mode_ == 1 ? 561 : 562); });
    // Every option group starts with its first choice on; Prepare then replaces these with what
    // the window remembers.
    OPT_Type[0].setValue(true);
    OPT_PrintIcons[0].setValue(true);
    OPT_Orient[0].setValue(true);
    for (int i : {0, 1}) platform::canvas::paintBoxWith(imgOrient[i], &orientPages_[i]);
    // Drawn once the form is laid out (a handler of its own for Resize would keep the layout off the form).
    on(Event::Activate, [this](EventArgs&) { drawOrientationPages(); });
}

PrintSpecialForm::~PrintSpecialForm() {
    // The picture boxes point at canvases that are members of this form. They are detached first,
    // so that none can paint from a canvas already destroyed.
    for (int i : {0, 1}) platform::canvas::paintBoxWith(imgOrient[i], nullptr);
}

void PrintSpecialForm::drawOrientationPages() {
    // A sheet of paper's proportions, a few lines of print on it, the corner turned down.
    constexpr double kSheetRatio = 1.3;
    for (int i : {0, 1}) {
        platform::canvas::Canvas& page = orientPages_[i];
        const double w = imgOrient[i].width(), h = imgOrient[i].height();
        // Before the layout has run a box may have no size yet. It is skipped, and the drawing is
        // made up for on Activate or on the next orientation click.
        if (w <= 0 || h <= 0) continue;
        page.setSize(w, h);
        page.BackColor(static_cast<platform::canvas::Color>(platform::ui::displayedColor(imgOrient[i].backColor())));
        page.Cls();
        const bool upright = i == 0;
        const double room = 0.8;
        // The sheet fills at most 80 percent of the box either way. Upright in a 100 by 100 box it
        // is 80 high and about 61.5 wide.
        double across = upright ? h * room / kSheetRatio : w * room, down = upright ? h * room : w * room / kSheetRatio;
        // Too wide: the width is cut and the height follows. Upright in a box 40 wide and 100
        // high, 61.5 becomes 32 and the height 41.6.
        if (across > w * room) across = w * room, down = upright ? across * kSheetRatio : across / kSheetRatio;
        // Too high: the same the other way round. Landscape in a box 200 wide and 100 high starts
        // as 160 by 123 and ends as 104 by 80.
        if (down > h * room) down = h * room, across = upright ? down / kSheetRatio : down * kSheetRatio;
        const double left = (w - across) / 2, top = (h - down) / 2, right = left + across, bottom = top + down;
        const double fold = across / 6;
        // The white sheet is filled before the outline is drawn, otherwise it would cover the
        // lines.
        page.Box(left, top, right, bottom, platform::canvas::vbWhite, true);
        page.DrawWidth(1);
        page.ForeColor(platform::canvas::vbBlack);
        // The outline leaves out the upper right corner: the top edge stops one fold short and a
        // slanted line leads to the right edge. The last two lines draw the flap that is turned
        // down.
        page.Line(left, top, right - fold, top);
        page.Line(right - fold, top, right, top + fold);
        page.Line(right, top + fold, right, bottom);
        page.Line(right, bottom, left, bottom);
        page.Line(left, bottom, left, top);
        page.Line(right - fold, top, right - fold, top + fold);
        page.Line(right - fold, top + fold, right, top + fold);
        // The print lines start one step below the fold and stop above the bottom margin. On a
        // sheet 80 high and 61.5 wide the step is about 8.9, which gives six lines.
        const double margin = across / 8, step = down / 9;
        for (double y = top + fold + step; y < bottom - margin; y += step)
            page.Line(left + margin, y, right - margin, y, platform::canvas::RGB(128, 128, 128));
    }
}

void PrintSpecialForm::setFrameEnabled(platform::ui::Frame& frame, bool on) {
    // Handles the controls inside the frame; the frame itself is switched separately below.
    CommonControls::SetFrameControlsEnabled(*this, frame, on, false, false);
    frame.setEnabled(on);
}

// Sets the dialog up for printing (0), copying a graphic (1) or exporting one (2), from the active
// window and its remembered setup. It expects a newly built form: the layout and orientation
// frames and the Preview button that copy and export switch off aren't switched on again for mode
// 0.
void PrintSpecialForm::Prepare(int16_t mode) {
    mode_ = mode;
    formatOpen_ = false;
    PrimaryWindow = activeWindow();
    const int16_t w = PrimaryWindow;
    const PrinterMod::WindowPrintSetup& setup = PrinterMod::WindowSetup(w);
    setCaption(mode == 0 ? "Print Preview/Special" : mode == 1 ? "Copy Graphic" : "Export Graphic");
    CMB_Pages.Clear();
    const bool picture = pictureWindow(w);
    if (mode == 0) {
        if (picture) {
            // The list offers 1 to 4, but a larger remembered number still appears as text below.
            for (int n = 1; n <= 4; ++n) CMB_Pages.AddItem(std::to_string(n));
            CMB_Pages.setText("1");
            OPT_PrintIcons[setup.PrintBWIcons ? 1 : 0].setValue(true);
            // The remembered number stands for the layout as well: 0 is normal, 1 is one page, and
            // anything else is the number of pages. A stored 3 selects the third layout and puts
            // "3" in the box.
            if (setup.FitToPage == 0) {
                OPT_Type[0].setValue(true);
            } else if (setup.FitToPage == 1) {
                OPT_Type[1].setValue(true);
            } else {
                OPT_Type[2].setValue(true);
                CMB_Pages.setText(std::to_string(setup.FitToPage));
            }
            // Called directly so that the dependent controls match the layout even if setting the
            // option raised no click.
            layoutClicked(setup.FitToPage == 0 ? 0 : setup.FitToPage == 1 ? 1 : 2);
            // Has to follow layoutClicked, which clears both centering boxes for the normal
            // layout.
            CHK_Horizontal.setValue(setup.HCenter ? vbChecked : vbUnchecked);
            CHK_Vertical.setValue(setup.VCenter ? vbChecked : vbUnchecked);
            CHK_Monochrome.setValue(setup.AllBW ? vbChecked : vbUnchecked);
            CHK_Hidden.setEnabled(true);
            // Without a background picture the box is both disabled and unticked, whatever the
            // window remembers. The grid box below works the same way with the workspace's grid
            // lines.
            const bool background = workspaceHasBackground();
            CHK_BackgroundPicture.setEnabled(background);
            CHK_BackgroundPicture.setValue(background && setup.PrintBackgroundPicture ? vbChecked : vbUnchecked);
            const bool gridShown = model_.WorkspacePrefs().ShowGridLines;
            CHK_PrintGrid.setEnabled(gridShown);
            CHK_PrintGrid.setValue(gridShown && setup.PrintGrid ? vbChecked : vbUnchecked);
        } else {
            // Windows without a drawing print in the normal layout only, so the other layouts, the
            // graphics choices and the special choices are switched off.
            OPT_PrintIcons[0].setValue(true);
            OPT_PrintIcons[1].setEnabled(false);
            OPT_Type[0].setValue(true);
            layoutClicked(0);
            OPT_Type[1].setEnabled(false);
            OPT_Type[2].setEnabled(false);
            setFrameEnabled(FRA_Print, false);
            setFrameEnabled(FRM_Special, false);
        }
        // The content dialog chooses among sections, which the model data and output windows have.
        BTN_PrintFormat.setVisible(w == PrinterMod::kModelData || w == PrinterMod::kOutput);
        CHK_Selected.setEnabled(w == PrinterMod::kWorkspace);
        // Any stored value other than 1 counts as portrait. The direct call below draws the sheets
        // and shows the matching one.
        OPT_Orient[setup.Orientation == 1 ? 1 : 0].setValue(true);
        orientationClicked(setup.Orientation == 1 ? 1 : 0);
        return;
    }
    // A copied or exported graphic has no pages, so layout, orientation and preview are off. The
    // Print button turns into OK but keeps its handler: the choices still travel through
    // ApplyChoices into the print job's options.
    setFrameEnabled(FRM_Options, false);
    setFrameEnabled(FRM_Orientation, false);
    BTN_PrintFormat.setVisible(false);
    BTN_Preview.setEnabled(false);
    BTN_Print.setCaption("OK");
    const bool workspace = w == PrinterMod::kWorkspace;
    CHK_Selected.setEnabled(workspace);
    // Copying from the workspace starts with just the selected objects, exporting starts with all
    // of them.
    CHK_Selected.setValue(workspace && mode == 1 ? vbChecked : vbUnchecked);
    CHK_Selected.setCaption(mode == 1 ? "Only Copy &Selected Pipes and Junctions" : "Only Save &Selected Pipes and Junctions");
    OPT_PrintIcons[setup.PrintBWIcons ? 1 : 0].setValue(true);
    CHK_Monochrome.setValue(setup.AllBW ? vbChecked : vbUnchecked);
    CHK_Hidden.setEnabled(true);
    const bool background = workspaceHasBackground();
    CHK_BackgroundPicture.setEnabled(background);
    // Unlike for printing, the background starts ticked whenever there is one, without regard to
    // the remembered choice. The grid is left out of copies and exports.
    CHK_BackgroundPicture.setValue(background ? vbChecked : vbUnchecked);
    CHK_PrintGrid.setEnabled(false);
    CHK_PrintGrid.setValue(vbUnchecked);
}

void PrintSpecialForm::ShowPrint() {
    // Everything must be filled in before the modal Show, which returns only when the dialog is
    // over.
    Prepare(0);
    Show(platform::ui::vbModal, platform::ui::mainForm());
}
void PrintSpecialForm::ShowCopy() {
    Prepare(1);
    Show(platform::ui::vbModal, platform::ui::mainForm());
}
void PrintSpecialForm::ShowFile() {
    Prepare(2);
    Show(platform::ui::vbModal, platform::ui::mainForm());
}

// Switches everything off first, then turns on what the layout uses: centering for one page, the
// page number for several. The normal layout also clears the centering ticks; going from one page
// to several keeps them, though disabled.
void PrintSpecialForm::layoutClicked(int16_t index) {
    CHK_Horizontal.setEnabled(false);
    CHK_Vertical.setEnabled(false);
    CMB_Pages.setEnabled(false);
    if (index == 0) {
        CHK_Horizontal.setValue(vbUnchecked);
        CHK_Vertical.setValue(vbUnchecked);
    } else if (index == 1) {
        CHK_Horizontal.setEnabled(true);
        CHK_Vertical.setEnabled(true);
    } else {
        CMB_Pages.setEnabled(true);
    }
}

void PrintSpecialForm::pagesChanged() {
    const std::string text = CMB_Pages.text();
    // The label repeats the number beside the box, so the row reads "3 x 3". Text that is no
    // usable page number leaves a bare "x".
    LBL_Pages.setCaption(pagesOf(text) > 0 ? "x " + text : "x ");
}

void PrintSpecialForm::monochromeClicked() {
    if (CHK_Monochrome.value() == vbChecked) {
        // Black and white for everything includes the icons, so that option is selected before the
        // coloured one is disabled. Unticking makes the coloured option available again but
        // doesn't go back to it.
        OPT_PrintIcons[1].setValue(true);
        OPT_PrintIcons[0].setEnabled(false);
    } else {
        OPT_PrintIcons[0].setEnabled(true);
    }
}

void PrintSpecialForm::orientationClicked(int16_t index) {
    drawOrientationPages();
    imgOrient[index].setVisible(true);
    // The index must be 0 or 1, as the other image is found by subtraction.
    imgOrient[1 - index].setVisible(false);
}

// Moves the choices to two places: the print job, which uses them now, and the window's setup,
// from which the next Prepare fills the dialog. It loads the job form, so code that runs
// afterwards can count on it.
void PrintSpecialForm::ApplyChoices() {
    PrimaryWindow = activeWindow();
    PrinterForm& job = PrinterMod::LoadPrinterForm(model_);
    PrinterMod::PrintJobOptions& o = job.Options;
    PrinterMod::WindowPrintSetup& setup = PrinterMod::WindowSetup(PrimaryWindow);
    // For other windows the job's graphics options stay untouched; they take just the orientation
    // and the window number at the end.
    if (pictureWindow(PrimaryWindow)) {
        o.Monochrome = CHK_Monochrome.value() == vbChecked;
        o.PrintBackgroundPicture = CHK_BackgroundPicture.value() == vbChecked;
        o.PrintGrid = CHK_PrintGrid.value() == vbChecked;
        o.PrintSelectedObjects = CHK_Selected.value() == vbChecked;
        o.PrintHiddenObjects = CHK_Hidden.value() == vbChecked;
        int pages = pagesOf(CMB_Pages.text());
        // An unusable number falls back to 1. So does the one page layout, whose page box may
        // still show a number left from the several pages layout.
        if (pages == 0 || OPT_Type[1].value()) pages = 1;
        o.FitPages = static_cast<int16_t>(pages);
        o.CenterHorizontal = CHK_Horizontal.value() == vbChecked;
        o.CenterVertical = CHK_Vertical.value() == vbChecked;
        // The job has a plain flag here with the number beside it in FitPages, while the window's
        // setup packs both into one number below.
        o.FitToPage = OPT_Type[1].value() || OPT_Type[2].value();
        // The icon choice is kept in the window's setup; no field of the job options is set from
        // it here.
        setup.PrintBWIcons = OPT_PrintIcons[1].value();
        setup.AllBW = o.Monochrome;
        setup.HCenter = o.CenterHorizontal;
        setup.VCenter = o.CenterVertical;
        setup.PrintBackgroundPicture = o.PrintBackgroundPicture;
        setup.PrintGrid = o.PrintGrid;
        // Normal stores 0, one page 1, and several pages the number, so "3" comes back as 3.
        // Several pages with "1" or unusable text stores 1, which the next Prepare shows as the
        // one page layout.
        setup.FitToPage = OPT_Type[0].value() ? int16_t{0} : OPT_Type[1].value() ? int16_t{1} : o.FitPages;
    }
    // Outside the branch above, so that text windows remember their orientation too.
    const int16_t orientation = OPT_Orient[1].value() ? int16_t{1} : int16_t{0};
    job.vsPrinter.Orientation(orientation);
    setup.Orientation = orientation;
    o.PrimaryWindow = PrimaryWindow;
}

// ---- print format ----

PrintFormatForm::PrintFormatForm(Model model, PrintFormatWindow& window)
    : platform::ui::Form("PrintFormatForm", "Print Format"), model_(model), window_(window) {
    FRM_GeneralOptions.setCaption("General Options");
    CHK_ModelData.setCaption("Include &Model Data With Output");
    FRA_Format.setCaption("Formatting Options");
    CHK_NewPage.setCaption("Start Each Sectio&n on New Page");
    CHK_Empty.setCaption("&Ignore Empty Columns");
    FRA_Font.setCaption("Font");
    BTN_Font.setCaption("&Fonts...");
    FRM_Format.setCaption("Format");
    // The order must match the separators in exportToFile, which picks its separator by the index
    // of the chosen option.
    const char* const formats[] = {"&Comma Separated", "&Single Space Separated", "&Double Space Separated", "&Tab Separated"};
    for (int i = 0; i < 4; ++i) OPT_Format[i].setCaption(formats[i]), OPT_Format[i].setContainer(&FRM_Format);
    OPT_Format[0].setValue(true);
    CHK_Quotes.setCaption("&Enclose Text in Quotes");
    CHK_Quotes.setContainer(&FRM_Format);
    CHK_ModelData.setContainer(&FRM_GeneralOptions);
    CHK_NewPage.setContainer(&FRA_Format);
    CHK_Empty.setContainer(&FRA_Format);
    BTN_Font.setContainer(&FRA_Font);
    LBL_Font.setContainer(&FRA_Font);
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    for (platform::ui::ListBox* list : {&LST_General, &LST_Pipes, &LST_Junctions, &LST_Special}) list->setMultiSelect(1);
    // Each list of sections under its caption, two beside two, and the choices of the kind of file at the right
    // (laid out from their order, the four captions stood together above the four lists).
    using namespace platform::ui;
    const auto captioned = [](Label& caption, ListBox& list) {
        return grow(column({item(caption), grow(item(list))}), true, false);
    };
    LayoutNode lists = column({row({captioned(LBL_General, LST_General), captioned(LBL_Pipes, LST_Pipes)}),
                               row({captioned(LBL_Junction, LST_Junctions), captioned(LBL_Special, LST_Special)}),
                               automatic(FRM_GeneralOptions)});
    LayoutNode choices = column({automatic(FRA_Format), automatic(FRA_Font), automatic(FRM_Format)});
    declareLayout(*this, column({row({std::move(lists), std::move(choices)}), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
    // The lists and captions are filled while the form loads, so FormatType has to be set before
    // that.
    on(Event::Load, [this](EventArgs&) { Fill(); });
    // The event may name the row clicked; if it doesn't, the list's current row is used.
    LST_Pipes.on(Event::Click, [this](EventArgs& args) { pipeListClicked(args.item >= 0 ? args.item : LST_Pipes.listIndex()); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
    BTN_Help.on(Event::Click, [](EventArgs&) { showHelp(537); });
    BTN_Font.on(Event::Click, [this](EventArgs&) { BTN_Font_Click(); });
}

void PrintFormatForm::BTN_Font_Click() {
    DIALOG::ShowPrinterFontDialog();
    // Read again from the settings, in case the dialog changed the font.
    fontLabel();
}

void PrintFormatForm::Fill() {
    // Selecting rows while filling may raise clicks. The flag keeps pipeListClicked from undoing
    // selections that are just being restored.
    filling_ = true;
    fillLists();
    const bool output = window_.IsOutput();
    // 0 chooses what to print and shows font and formatting, 1 exports text and shows the
    // separators, and the rest save to a file and need neither.
    switch (FormatType) {
    case 0:
        setCaption("Print Content");
        FRA_Font.setVisible(true);
        FRA_Format.setVisible(true);
        FRM_Format.setVisible(false);
        break;
    case 1:
        setCaption(output ? "Export Output" : "Export Model Data");
        FRA_Font.setVisible(false);
        FRA_Format.setVisible(false);
        FRM_Format.setVisible(true);
        break;
    default:
        setCaption(output ? "Save Output" : "Save Model Data to File");
        FRA_Font.setVisible(false);
        FRA_Format.setVisible(false);
        FRM_Format.setVisible(false);
        break;
    }
    fontLabel();
    filling_ = false;
}

void PrintFormatForm::fillLists() {
    PrintSectionWindow& w = window_.Sections();
    const bool output = window_.IsOutput();
    FRM_GeneralOptions.setVisible(output);
    // Adding the model data makes sense for output alone, so for the model data window the box is
    // hidden and unticked.
    CHK_ModelData.setValue(output && window_.PrintModelDataExtra() ? vbChecked : vbUnchecked);
    CHK_NewPage.setValue(window_.PrintSectionNewPage() ? vbChecked : vbUnchecked);
    CHK_Empty.setValue(window_.PrintIgnoreEmpty() ? vbChecked : vbUnchecked);
    const char* const outputLabels[] = {"&General Output:", "&Pipe Output:", "&Junction Output:", "Speci&al Output:"};
    const char* const inputLabels[] = {"&General Input:", "&Pipe Input:", "&Junction Input:", "Speci&al Input:"};
    platform::ui::Label* labels[] = {&LBL_General, &LBL_Pipes, &LBL_Junction, &LBL_Special};
    platform::ui::ListBox* lists[] = {&LST_General, &LST_Pipes, &LST_Junctions, &LST_Special};
    // The kinds 0 to 3 are general, pipes, junctions and special. The arrays of labels and lists
    // here and the one in BTN_OK_Click must keep that order.
    for (int16_t kind = 0; kind < 4; ++kind) {
        labels[kind]->setCaption(output ? outputLabels[kind] : inputLabels[kind]);
        platform::ui::ListBox& list = *lists[kind];
        list.Clear();
        for (int i = 0; i < w.sectionCount(kind); ++i) {
            // Special sections have no tab strip to look in. They get empty controls and are
            // listed without a tab.
            const SectionControls c = kind == 3 ? SectionControls{} : w.sectionControls(kind, i);
            const std::string name = w.sectionName(kind, i);
            // A section normally counts as shown when the strip has a tab of its name. In the
            // output window the third pipe section also gets in without one, provided an earlier
            // pipe section is already listed.
            const bool tab = c.TabStrip1 != nullptr && OUTPUT::FindTabIndex(*c.TabStrip1, -9999, name) > 0;
            // Output: the first three general sections always; otherwise only sections with a tab shown.
            const bool listed = kind == 3 || tab || (output && kind == 0 && i <= 2) || (output && kind == 1 && i == 2 && lists[1]->listCount() > 0);
            if (!listed) {
                // A section that isn't listed is switched off in the window as well, or an old
                // choice the user can no longer see would still be printed or exported.
                window_.SetSectionUse(kind, i, false);
                continue;
            }
            list.AddItem(name);
            // Skipped sections make rows and section numbers differ: with sections 0 and 2 listed,
            // row 1 holds section 2. The item data keeps the real number for pipeListClicked and
            // BTN_OK_Click.
            list.setItemData(list.newIndex(), i);
            list.setSelected(list.newIndex(), w.sectionUse(kind, i));
        }
    }
}

void PrintFormatForm::fontLabel() {
    // The size is rounded to whole points for display only: 9.75 shows as "10 pt."
    std::string text = IOFILES::SettingsState().PrinterFontName + " " + std::to_string(static_cast<int>(std::lround(IOFILES::SettingsState().PrinterFontSize))) + " pt.";
    if (IOFILES::SettingsState().PrinterFontBold != 0) text += ", Bold";
    if (IOFILES::SettingsState().PrinterFontItalic != 0) text += ", Italic";
    LBL_Font.setCaption(text);
}

// The internal results of the pipe shown and of every pipe exclude each other.
void PrintFormatForm::pipeListClicked(int current) {
    if (filling_ || !window_.IsOutput()) return;
    // Only a row just selected clears its counterpart; taking a selection away changes nothing
    // else.
    if (current < 0 || !LST_Pipes.selected(current)) return;
    const int32_t section = LST_Pipes.itemData(current);
    if (section != 1 && section != 2) return;
    const int32_t other = section == 1 ? 2 : 1;
    // The counterpart is looked up by its section number, since its row can vary and it may not be
    // listed at all.
    for (int i = 0; i < LST_Pipes.listCount(); ++i)
        if (LST_Pipes.itemData(i) == other) LST_Pipes.setSelected(i, false);
}

void PrintFormatForm::BTN_OK_Click() {
    // All choices go to the window before anything is written or printed, so that whatever follows
    // finds them there.
    window_.SetChoices(CHK_NewPage.value() == vbChecked, CHK_Empty.value() == vbChecked, CHK_ModelData.value() == vbChecked);
    platform::ui::ListBox* lists[] = {&LST_General, &LST_Pipes, &LST_Junctions, &LST_Special};
    for (int16_t kind = 0; kind < 4; ++kind)
        for (int i = 0; i < lists[kind]->listCount(); ++i)
            window_.SetSectionUse(kind, lists[kind]->itemData(i), lists[kind]->selected(i));
    if (FormatType == 1) {
        // Returns without hiding, because exportToFile decides itself whether the dialog closes; a
        // cancelled file dialog leaves it open.
        exportToFile();
        return;
    }
    // 2 writes to the last file used and 3 asks for one. With 0 nothing is written: the dialog
    // just closes with the choices stored.
    if (FormatType == 2) DIALOG::SaveOutputToLastFile(model_);
    else if (FormatType == 3) DIALOG::ShowOutputFileDialog(model_);
    Hide();
}

void PrintFormatForm::exportToFile() {
    const bool output = window_.IsOutput();
    CMDialog.Flags = 2070;
    CMDialog.DialogTitle = output ? "Export Output As" : "Export Model Data As";
    CMDialog.Filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = "txt";
    CMDialog.FileName = "*.txt";
    CMDialog.HelpContext = 537;
    // A cancel in the file dialog then arrives as an error, which the handler below tells apart by
    // its number.
    CMDialog.CancelError = true;
    try {
        CMDialog.ShowSave();
    } catch (const platform::ui::CommonDialogError& error) {
        if (error.number() == platform::ui::cdlCancel) return;  // the dialog stays open
        // Any other error of the file dialog is reported, and this dialog stays open too, so the
        // user can try again.
        platform::Beep();
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " + std::string(error.what()),
                         platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    const char* const separators[] = {",", " ", "  ", "\t"};
    // Comma separation applies if no option is on.
    int chosen = 0;
    for (int i = 0; i < 4; ++i)
        if (OPT_Format[i].value()) chosen = i;
    const std::string quote = CHK_Quotes.value() == vbChecked ? "\"" : "";
    bool ok;
    {
        // The block limits the hourglass to the writing itself, so the normal pointer is back
        // before a message appears.
        platform::ui::HourglassPointer hourglass;
        ok = window_.ExportToFile(CMDialog.FileName, separators[chosen], quote);
    }
    if (!ok)
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " + CMDialog.FileName + " could not be written.",
                         platform::vbExclamation, Version::Texts().AppTitle);
    // The dialog closes after a failed write as well, once the message has been answered.
    Hide();
}
