// The mixture dialog: loading, the component grid and its total, the mixture transfer file, OK and Cancel.
#include "fluids/dialogs/CreateMixtureForm.h"
#include "foundation/CommonFiles.h"
#include "platform/LineReading.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "fluids/FluidCatalogue.h"
#include "fluids/dialogs/ChemLibFluidList.h"
#include "fluids/dialogs/SystemPropertiesForm.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SystemServices.h"
#include "foundation/controls/ControlServices.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/LayoutLists.h"
#include "platform/ui/Screen.h"
#include "foundation/controls/DialogShell.h"

using namespace platform::ui;

namespace {

constexpr int kSeparator = 0;  // comma
// The text before the bar is what the user sees, the pattern after it selects the files.
constexpr const char* kTransferFilter = "ChemLib Mixture Transfer (*.cpt)|*.cpt";

// The dialog's common text form of a Single, used for captions, grid cells and tree tags, so that
// values written in one place can be compared or parsed in another.
std::string single(float value) { return CommonNumbers::textOfSingle(value); }

void showFileError(const std::string& heading, const std::string& error) {
    platform::Beep();
    platform::MsgBox(heading + "\r\n\r\n      " + error, platform::vbExclamation, Version::Texts().AppTitle);
}

// The shell supplies the wording when there is one; without it the number alone is reported.
std::string commonDialogErrorText(int number) {
    if (SystemPropertiesFormLinks::Shell()) return SystemPropertiesFormLinks::Shell()->GetCommonDialogErrorText(number);
    return "Unknown error (" + std::to_string(number) + ").";
}

}  // namespace

// --- the transfer file ---

namespace MixtureTransferFile {

// Writes the name, the basis and the component count, then three fields per component, so two
// components make 3 + 2 * 3 = 9 fields. ParseLine reads them in this same order, and the two must
// be changed together. Commas inside names are replaced, as they would otherwise split a name into
// two fields.
std::string BuildLine(const MixtureTransferRecord& record) {
    std::string line = CommonStrings::ConvertCommasToDelimiter(record.name) + "," + std::to_string(record.basis) + "," +
                       std::to_string(record.components.size());
    for (const MixtureTransferRecord::Component& c : record.components)
        line += "," + CommonStrings::ConvertCommasToDelimiter(TextBasics::trimmed(c.name)) + "," +
                std::to_string(c.libraryNumber) + "," + CommonNumbers::fileTextOfSingle(c.fraction);
    return line;
}

// Reads field by field, with `start` carried from call to call as the reading position. A field
// that cannot be read becomes an empty text or 0 instead of stopping the parse; judging the record
// is left to the import, which looks up each library number.
MixtureTransferRecord ParseLine(const std::string& line) {
    MixtureTransferRecord record;
    // Positions in the line count from 1.
    int32_t start = 1;
    int16_t status = 0;
    std::string text;
    READMOD::ParseNextStringField(line, start, kSeparator, text, status, true);
    record.name = status == READMOD::kFieldRead ? CommonStrings::ConvertDelimiterToCommas(text, true) : std::string();
    int16_t value = 0;
    READMOD::ParseNextIntegerField(line, start, kSeparator, value, status);
    record.basis = status == READMOD::kFieldRead ? value : 0;
    int16_t count = 0;
    READMOD::ParseNextIntegerField(line, start, kSeparator, count, status);
    // An unreadable count gives a record without components, as does a count of 0 or less, because
    // the loop then does not run.
    if (status != READMOD::kFieldRead) count = 0;
    for (int i = 0; i < count; ++i) {
        MixtureTransferRecord::Component component;
        READMOD::ParseNextStringField(line, start, kSeparator, text, status, true);
        // Kept now, because the two reads below overwrite the status.
        const bool pastEnd = status == READMOD::kPastEnd;
        component.name = status == READMOD::kFieldRead ? CommonStrings::ConvertDelimiterToCommas(text, true) : std::string();
        READMOD::ParseNextIntegerField(line, start, kSeparator, value, status);
        component.libraryNumber = status == READMOD::kFieldRead ? value : 0;
        float fraction = 0.0f;
        READMOD::ParseNextSingleField(line, start, kSeparator, fraction, status);
        component.fraction = status == READMOD::kFieldRead ? fraction : 0.0f;
        record.components.push_back(component);
        // A count beyond the fields gives one empty component, enough to refuse the file.
        if (pastEnd) break;
    }
    return record;
}

}  // namespace MixtureTransferFile

// --- the dialog ---

CreateMixtureForm::CreateMixtureForm(SystemPropertiesForm& properties)
    : Form("CreateMixtureForm", "Create Mixture"), properties_(properties) {
    FRM_Mixture.setCaption("Mi&xture Properties");
    for (Control* c : std::initializer_list<Control*>{&LBL_NewMixtureName, &TXT_NewMixtureName, &LBL_Composition, &GRD_Data,
                                                      &LBL_TotalFractionCaption, &LBL_TotalFraction, &LBL_TotalPercent,
                                                      &BTN_MixRemove, &BTN_Clear, &BTN_Remainder, &BTN_Ratio, &BTN_SameAs,
                                                      &BTN_ExportMixture, &BTN_ImportMixture})
        c->setContainer(&FRM_Mixture);
    LBL_NewMixtureName.setCaption("&New Mixture Name:");
    LBL_Composition.setCaption("Com&position:");
    LBL_TotalFractionCaption.setCaption("Tota&l Fraction:");
    LBL_TotalPercent.setCaption("%");
    BTN_MixRemove.setCaption("&Remove Component");
    BTN_Clear.setCaption("&Clear All Components");
    BTN_Remainder.setCaption("Set as Re&mainder");
    BTN_Ratio.setCaption("Ratio Fractions to &Total 100%");
    BTN_SameAs.setCaption("&Same as Other Mixture...");
    BTN_ExportMixture.setCaption("Exp&ort Mixture to File...");
    BTN_ImportMixture.setCaption("&Import Mixture from File...");
    FRM_Available.setCaption("Fluids Available In &Database");
    for (Control* c : std::initializer_list<Control*>{&LVW_AvailableFluids, &BTN_Search, &CMB_Fraction, &LBL_Fraction,
                                                      &LBL_FractionPercent, &BTN_AddtoMixture})
        c->setContainer(&FRM_Available);
    BTN_Search.setCaption("S&earch...");
    LBL_Fraction.setCaption("&Fraction:");
    LBL_FractionPercent.setCaption("%");
    BTN_AddtoMixture.setCaption("v  &Add Fluid to Mixture  v");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    // OK starts disabled, since an empty mixture has no total of 100%. LBL_TotalFraction_Change
    // enables it later.
    BTN_OK.setEnabled(false);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");

    // The mixture being made over the fluids it is made from: the components' table under the name, the fraction
    // to add beside the button that adds it.
    constexpr int kComponentsWidth = 600 + 2500 + 1100 + 240 + 75;
    declareLayout(*this,
                  column({frame(FRM_Mixture, {wide(field(LBL_NewMixtureName, TXT_NewMixtureName), 3600), item(LBL_Composition),
                                              row({grow(item(GRD_Data, kComponentsWidth, 2400), false, false), grow(space(0, 0), true, false)}),
                                              // The total is empty at load; it grows to eight characters ("99.99998").
                                              wide(field(LBL_TotalFractionCaption, LBL_TotalFraction, &LBL_TotalPercent), 1080),
                                              row({item(BTN_MixRemove), item(BTN_Clear), item(BTN_Remainder), item(BTN_Ratio)}),
                                              row({item(BTN_SameAs), item(BTN_ExportMixture), item(BTN_ImportMixture)})}),
                          grow(frame(FRM_Available, {grow(item(LVW_AvailableFluids, 8400, 2700)), item(BTN_Search),
                                                     row({field(LBL_Fraction, CMB_Fraction, &LBL_FractionPercent),
                                                          item(BTN_AddtoMixture)})})),
                          buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { SetupMixtureName(); });
    // An unload that has been cancelled leaves the dialog open, so its mixture must stay.
    on(Event::Unload, [this](EventArgs& e) {
        if (!e.cancel) Form_Unload();
    });
    // Closing the window from its title bar or system menu counts as Cancel, so the caller does
    // not take it for OK.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu) Cancelled = true;
    });
    on(Event::KeyDown, [](EventArgs& e) {
        if (e.keyCode == vbKeyF1 && e.shift == 0) {
            if (SystemPropertiesFormLinks::Shell()) SystemPropertiesFormLinks::Shell()->ShowHelpTopic(kHelpTopic);
            // Clearing the key code marks F1 as dealt with.
            e.keyCode = 0;
        }
    });
    // The mixture exists just between load and unload. Text set before that is picked up by
    // Form_Load.
    TXT_NewMixtureName.on(Event::Change, [this](EventArgs&) {
        if (mixture_) mixture_->Fluidname = TXT_NewMixtureName.text();
    });
    GRD_Data.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_Data_BeforeEdit(e); });
    GRD_Data.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_Data_ValidateEdit(e); });
    // The edit is over, so the remembered cell is cleared before the total is taken again from the
    // grid.
    GRD_Data.on(Event::AfterEdit, [this](EventArgs&) {
        editedRow_ = 0;
        editedCol_ = 0;
        RefreshTotal();
    });
    // A double click does the same as the Add button, and is ignored while that button is
    // disabled.
    LVW_AvailableFluids.on(Event::DblClick, [this](EventArgs&) {
        if (BTN_AddtoMixture.isEffectivelyEnabled()) BTN_AddtoMixture_Click();
    });
    // The event counts columns from 1, the sort from 0, so a click on the first column sorts by 0.
    // A second click on the same column sorts ascending again.
    LVW_AvailableFluids.on(Event::ColumnClick, [this](EventArgs& e) { LVW_AvailableFluids.sort(e.item - 1, lvwAscending); });
    BTN_AddtoMixture.on(Event::Click, [this](EventArgs&) { BTN_AddtoMixture_Click(); });
    BTN_MixRemove.on(Event::Click, [this](EventArgs&) { BTN_MixRemove_Click(); });
    BTN_Clear.on(Event::Click, [this](EventArgs&) { BTN_Clear_Click(); });
    BTN_Remainder.on(Event::Click, [this](EventArgs&) { BTN_Remainder_Click(); });
    BTN_Ratio.on(Event::Click, [this](EventArgs&) { BTN_Ratio_Click(); });
    BTN_SameAs.on(Event::Click, [this](EventArgs&) { BTN_SameAs_Click(); });
    BTN_Search.on(Event::Click, [this](EventArgs&) { BTN_Search_Click(); });
    BTN_ExportMixture.on(Event::Click, [this](EventArgs&) { BTN_ExportMixture_Click(); });
    BTN_ImportMixture.on(Event::Click, [this](EventArgs&) { BTN_ImportMixture_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        if (SystemPropertiesFormLinks::Shell()) SystemPropertiesFormLinks::Shell()->ShowHelpTopic(kHelpTopic);
    });
}

// SetGridRowCount comes first, because the loops over the rows and the limit on components depend
// on the row count it sets. Row 0 is the heading and column 0 the row number, which leaves columns
// 1 and 2 for the name and the percentage.
void CreateMixtureForm::Form_Load() {
    COMMON::SetGridRowCount(GRD_Data);
    GRD_Data.setCols(3);
    GRD_Data.setFixedRows(1);
    GRD_Data.setFixedCols(1);
    GRD_Data.setEditable(true);
    GRD_Data.setRowHeight(0, 450);
    for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setRowHeight(r, 255);
    GRD_Data.setColWidth(0, 600);
    GRD_Data.setColWidth(1, 2500);
    GRD_Data.setColWidth(2, 1100);
    // At 15 twips per pixel this is 4200 + 240 + 75 = 4515, the same as kComponentsWidth in the
    // layout. A changed column width has to be changed in both places.
    GRD_Data.setWidth(600 + 2500 + 1100 + 240 + 5 * screen().twipsPerPixelX());
    GRD_Data.setColAlignment(1, flexAlignLeftCenter);
    GRD_Data.setColAlignment(2, flexAlignRightCenter);
    GRD_Data.setTextMatrix(0, 1, "Components in Mixture");
    for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setTextMatrix(r, 0, std::to_string(r));
    CMB_Fraction.Clear();
    // Offers 5, 10 and so on up to 100, twenty entries. Other values come in as text, such as the
    // remainder set by RefreshTotal.
    for (int percent = 5; percent <= 100; percent += 5) CMB_Fraction.AddItem(std::to_string(percent));
    CMB_Fraction.setText("100");
    BTN_ExportMixture.setEnabled(false);
    // A new mixture for this showing of the dialog. Its name is copied at once, because the Change
    // handler ignored texts set while there was no mixture.
    mixture_ = std::make_shared<CFluid>();
    mixture_->Fluidname = TXT_NewMixtureName.text();
}

// From here on ComponentCount gives 0 and the name handler does nothing.
void CreateMixtureForm::Form_Unload() { mixture_.reset(); }

// Basis 1 is mass and 2 is mole; another value leaves both texts as they are.
void CreateMixtureForm::SetFractionBasisTexts(int basis) {
    if (basis != 1 && basis != 2) return;
    const std::string word = basis == 1 ? "Mass" : "Mole";
    // The heading cell exists after Form_Load has given the grid three columns; before that just
    // the label is set.
    if (GRD_Data.cols() > 2) GRD_Data.setTextMatrix(0, 2, word + "\r\nFraction (%)");
    LBL_Fraction.setCaption(word + " &Fraction:");
}

int CreateMixtureForm::ComponentCount() const { return mixture_ ? mixture_->CPNumFluidsInMixture() : 0; }

// Clears the grid and the mixture together, because grid row n and component n describe the same
// fluid. The row numbers in column 0 stay. The total is not touched, so SetupEditMixtures and the
// import call RefreshTotal after refilling.
void CreateMixtureForm::EmptyDialog() {
    for (int r = 1; r < GRD_Data.rows(); ++r) {
        GRD_Data.setTextMatrix(r, 1, "");
        GRD_Data.setTextMatrix(r, 2, "");
    }
    if (GRD_Data.rows() > 1) GRD_Data.select(1, 1);
    if (mixture_) mixture_->ClearAllMixtures();
}

// Sums the percentages down to the first row without a name. The components must therefore stand
// without gaps from row 1, or those below a gap would not count.
float CreateMixtureForm::TotalFraction() const {
    float total = 0.0f;
    for (int r = 1; r < GRD_Data.rows() && !GRD_Data.textMatrix(r, 1).empty(); ++r)
        total += CommonNumbers::ParseSingle(GRD_Data.textMatrix(r, 2));
    return total;
}

// Brings the total, the two buttons that depend on it and the proposed next fraction into line
// with the grid. It has to run after each change to the rows.
void CreateMixtureForm::RefreshTotal() {
    const float total = TotalFraction();
    const std::string text = single(total);
    // The change routine is called by hand, and just when the text differs.
    if (text != LBL_TotalFraction.caption()) {
        LBL_TotalFraction.setCaption(text);
        LBL_TotalFraction_Change();
    }
    // Proposes what is still missing: with 30 and 45 in the grid the box shows 25. Above 100 it
    // shows 0 instead of a negative number.
    CMB_Fraction.setText(total <= 100.0f ? single(100.0f - total) : std::string("0"));
}

// OK and Export need a total of 100 within 0.001, which absorbs the rounding of Single sums:
// 99.9995 is accepted, 99.99 is not. The figure comes from the caption, so what the user sees
// decides.
void CreateMixtureForm::LBL_TotalFraction_Change() {
    const float shown = CommonNumbers::ParseSingle(LBL_TotalFraction.caption());
    const bool complete = std::fabs(shown - 100.0f) < 0.001f;
    BTN_OK.setEnabled(complete);
    BTN_ExportMixture.setEnabled(complete);
}

// Rebuilds the grid and the mixture from the children of the selected project node, the reverse of
// what BTN_OK_Click writes there. Without a selected node or a loaded dialog the result is an
// empty grid.
void CreateMixtureForm::SetupEditMixtures() {
    const TreeView& tree = properties_.TVW_ProjectFluids;
    const int node = tree.selectedItem();
    // Remembered because EmptyDialog moves the selection to the first cell; it is put back at the
    // end.
    const int row = GRD_Data.currentRow();
    const int col = GRD_Data.currentCol();
    EmptyDialog();
    if (node > 0 && mixture_) {
        int r = 1;
        for (int child : tree.children(node)) {
            // Stops at the last grid row, so the mixture does not hold a component without a row.
            if (r >= GRD_Data.rows()) break;
            const TreeNode& c = tree.node(child);
            mixture_->AddMixtureItem();
            // The new item is the last one, and the items count from 1, so the count is its index.
            const std::shared_ptr<CCPMixture> component = mixture_->CPMixture(mixture_->CPNumFluidsInMixture());
            // The node text reads like "methane (40%)"; without the part in parentheses the plain
            // name is left.
            component->Fluidname = CommonStrings::StripParenthesized(c.text);
            component->Fluid_IR = static_cast<int16_t>(FLUID::GetKeyLibraryNumber(c.key));
            // The tag holds the fraction itself, from 0 to 1, so nothing has to be read out of the
            // percentage in the text.
            component->MixtureFraction = CommonNumbers::ParseSingle(c.tag);
            GRD_Data.setTextMatrix(r, 1, component->Fluidname);
            // The detour through text drops digits beyond Single precision. Widened directly, 0.1f
            // would give 10.0000001490116 percent; from the text "0.1" it gives 10.
            const double percent = 100.0 * CommonNumbers::ParseDouble(single(component->MixtureFraction));
            GRD_Data.setTextMatrix(r, 2, CommonNumbers::textOfNumber(percent));
            ++r;
        }
    }
    GRD_Data.select(row, col);
    RefreshTotal();
}

// Runs when the dialog is activated: puts the cursor on the name, remembers that name and decides
// whether there is another mixture to copy from.
void CreateMixtureForm::SetupMixtureName() {
    // A control that is disabled or hidden cannot take the focus.
    if (TXT_NewMixtureName.isEffectivelyEnabled() && TXT_NewMixtureName.isEffectivelyVisible()) {
        TXT_NewMixtureName.selectAll();
        TXT_NewMixtureName.SetFocus();
    }
    OriginalMixtureName = TXT_NewMixtureName.text();
    bool other = false;
    const TreeView& tree = properties_.TVW_ProjectFluids;
    for (int node : tree.roots()) {
        const TreeNode& n = tree.node(node);
        // Key kind 1 marks a mixture at the top level. The suffix " (mixture)" is stripped before
        // comparing, so the mixture being edited does not count as another one.
        if (FLUID::GetKeyKind(n.key) == 1 && CommonStrings::StripParenthesized(n.text) != OriginalMixtureName) other = true;
    }
    BTN_SameAs.setEnabled(other);
}

// Writes the mixture into the project tree as a root with one child per component. A new mixture
// with a name already in the project is refused before anything changes, and the dialog stays open
// with the name selected.
void CreateMixtureForm::BTN_OK_Click() {
    const std::string name = TXT_NewMixtureName.text();
    // When editing, the mixture's own name is in the project already, so the check is left out.
    if (!EditMode && properties_.FluidAlreadyInProject(name)) {
        platform::Beep();
        platform::MsgBox("The mixture name " + name + " is already used in this project. Please rename this mixture.",
                         platform::vbInformation, Version::Texts().AppTitle);
        TXT_NewMixtureName.SetFocus();
        TXT_NewMixtureName.selectAll();
        return;
    }
    screen().setMousePointer(vbHourglass);
    TreeView& tree = properties_.TVW_ProjectFluids;
    // Done before the search for a number, so that the search sees the tree as it is after the
    // removal.
    if (EditMode) properties_.RemoveFluid();
    // Takes the lowest number whose key is free: with mixtures 1 and 3 in the tree, the new one
    // becomes 2.
    int number = 1;
    while (tree.find(FLUID::BuildFluidKey(1, number)) >= 0) ++number;
    const std::string key = FLUID::BuildFluidKey(1, number);
    const int node = tree.Add("", tvwLast, key, name + " (mixture)");
    for (int i = 1; i <= ComponentCount(); ++i) {
        const std::shared_ptr<CCPMixture> component = mixture_->CPMixture(i);
        // The child key joins the mixture number and the library number, so the same fluid can
        // belong to several mixtures but has one key within each.
        const std::string childKey = FLUID::BuildFluidKey(2, number) + std::to_string(component->Fluid_IR);
        if (tree.find(childKey) >= 0) continue;
        const int child = tree.Add(key, tvwChild, childKey,
                                   component->Fluidname + " (" + single(100.0f * component->MixtureFraction) + "%)");
        // The text shows a percentage for the user, the tag keeps the fraction: 0.4 appears as 40%
        // and is stored as 0.4. SetupEditMixtures relies on this tag.
        tree.setTag(child, single(component->MixtureFraction));
        properties_.AddNewAlias(component->Fluidname);
    }
    tree.setExpanded(node, true);
    // Hidden and not unloaded, so the caller can still read Cancelled and the dialog's contents.
    Cancelled = false;
    Hide();
    screen().setMousePointer(vbDefault);
}

void CreateMixtureForm::BTN_Cancel_Click() {
    Cancelled = true;
    Hide();
}

// Returns true when a file was chosen, whose name is then in CMDialog.FileName. Cancel and a
// failing dialog both give false, so the callers simply return; a failure has been reported by
// then.
bool CreateMixtureForm::showFileDialog(bool save) {
    // Makes the dialog throw on Cancel, which the handler below tells apart from real errors by
    // its number.
    CMDialog.CancelError = true;
    CMDialog.FilterIndex = 1;
    CMDialog.Filter = kTransferFilter;
    CMDialog.HelpContext = kHelpTopic;
    if (save) {
        CMDialog.DialogTitle = "Export ChemLib Mixture";
        CMDialog.DefaultExt = "cpt";
        CMDialog.FileName = TXT_NewMixtureName.text() + ".cpt";
        std::error_code error;
        // With the error code this call does not throw; if the current folder cannot be found, the
        // start folder is left empty.
        CMDialog.InitDir = std::filesystem::current_path(error).string();
        CMDialog.Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly | cdlOFNHelpButton | cdlOFNPathMustExist;
    } else {
        CMDialog.DialogTitle = "Import ChemLib Mixture";
        CMDialog.DefaultExt = ".cpt";
        CMDialog.FileName = "*.cpt";
        CMDialog.Flags = cdlOFNFileMustExist | cdlOFNHideReadOnly | cdlOFNHelpButton;
    }
    const std::string heading = save ? "The following error occurred while saving to file:"
                                     : "The following error occurred while opening the file:";
    try {
        return save ? CMDialog.ShowSave() : CMDialog.ShowOpen();
    } catch (const CommonDialogError& error) {
        // Cancel is the user's choice and brings no message.
        if (error.number() != cdlCancel) showFileError(heading, commonDialogErrorText(error.number()));
        return false;
    }
}

// Exports from the mixture and not from the grid, so the file gets fractions from 0 to 1 and not
// percentages. The mixture must therefore follow each edit of the grid.
void CreateMixtureForm::BTN_ExportMixture_Click() {
    if (!showFileDialog(true)) return;
    MixtureTransferRecord record;
    record.name = TXT_NewMixtureName.text();
    record.basis = static_cast<int16_t>(properties_.SelectedFractionBasis());
    for (int i = 1; i <= ComponentCount(); ++i) {
        const std::shared_ptr<CCPMixture> component = mixture_->CPMixture(i);
        record.components.push_back({component->Fluidname, component->Fluid_IR, component->MixtureFraction});
    }
    // The stream state is returned so that a failed write is reported below as an error and not
    // taken for a finished export.
    const bool written = CommonFiles::RewriteFile(CMDialog.FileName, [&](std::ostream& file) {
        file << MixtureTransferFile::BuildLine(record) << "\r\n";
        return static_cast<bool>(file);
    });
    if (!written) showFileError("The following error occurred while saving to file:", CommonStrings::GetFileErrorText(1));
}

// Goes through reading, checking and merging before it touches the dialog. The steps up to
// EmptyDialog may return early; from there on the grid, the name and the mixture are replaced
// together.
void CreateMixtureForm::BTN_ImportMixture_Click() {
    if (!showFileDialog(false)) return;
    std::ifstream file = platform::openRegularFile(CMDialog.FileName);
    if (!file) {
        showFileError("The following error occurred while opening the file:", CommonStrings::GetFileErrorText(1));
        return;
    }
    std::string line;
    bool tooLong = false;
    // The transfer record is the first line; anything after it is not read. The length is bounded,
    // so a file of another kind does not end up in memory as one huge line.
    platform::readBoundedLine(file, line, tooLong);
    if (tooLong) {
        showFileError("The following error occurred while opening the file:", CommonStrings::GetFileErrorText(1));
        return;
    }
    // The export ends the line with CR LF. A CR left over would otherwise become part of the last
    // fraction.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const MixtureTransferRecord record = MixtureTransferFile::ParseLine(line);

    // Every component is found in the library list before anything changes: a refused file leaves the
    // dialog and the fraction basis as they were.
    std::vector<MixtureTransferRecord::Component> components;
    for (const MixtureTransferRecord::Component& c : record.components) {
        std::string listName;
        // The look-up has shown its message already. One unknown component refuses the whole file,
        // since the others alone would not make up the mixture.
        if (!FLUID::FindLibraryComponentInList(LVW_AvailableFluids, c.libraryNumber, listName)) return;
        bool merged = false;
        // A fluid listed twice becomes one row with the summed fraction: 0.2 and 0.3 give 0.5.
        // BTN_OK_Click builds its child keys from the library number, so two rows of one fluid
        // would get the same key.
        for (MixtureTransferRecord::Component& earlier : components)
            if (earlier.libraryNumber == c.libraryNumber) {
                earlier.fraction += c.fraction;
                merged = true;
            }
        // The name comes from the library list and not from the file, so it matches the list the
        // user sees.
        if (!merged) components.push_back({listName, c.libraryNumber, c.fraction});
    }
    // Row 0 is the heading, so a grid of 21 rows holds 20 components. Checked after merging,
    // because repeated fluids take one row.
    if (static_cast<int>(components.size()) > GRD_Data.rows() - 1) {
        platform::MsgBox("Unable to import the selected ChemLib mixture file. It lists " +
                             std::to_string(components.size()) + " components; a mixture holds at most " +
                             std::to_string(GRD_Data.rows() - 1) + ".",
                         platform::vbOKOnly, Version::Texts().AppTitleWithVersion);
        return;
    }

    EmptyDialog();
    TXT_NewMixtureName.setText(record.name);
    // A basis other than 1 or 2, such as the 0 of an unreadable field, keeps the present choice.
    if (record.basis == 1 || record.basis == 2) {
        properties_.OPT_MixtureFraction[record.basis].setValue(true);
        SetFractionBasisTexts(record.basis);
    }
    int row = 1;
    for (const MixtureTransferRecord::Component& c : components) {
        GRD_Data.setTextMatrix(row, 1, c.name);
        // The grid shows percent while the mixture keeps the fraction: 0.25 in the file is 25 in
        // the cell. Row and component are added in step, so both have the same number.
        GRD_Data.setTextMatrix(row, 2, single(100.0f * c.fraction));
        mixture_->AddMixtureItem();
        const std::shared_ptr<CCPMixture> component = mixture_->CPMixture(mixture_->CPNumFluidsInMixture());
        component->Fluid_IR = c.libraryNumber;
        component->Fluidname = c.name;
        component->MixtureFraction = c.fraction;
        ++row;
    }
    // Sets the total from the new rows, which also decides whether OK and Export are available for
    // the imported mixture.
    RefreshTotal();
}
