// The pipe material import dialog.
#include "ui/databases/ImportMaterialForm.h"
#include "platform/LineReading.h"

#include <array>
#include <fstream>

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/pipes/PipeDatabaseWriters.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/views/PipeNameLists.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"
#include "model/pipes/MaterialImportLines.h"

using namespace platform::ui;

namespace {

constexpr int kImportMaterialFormHelpTopic = 529;

// One row per geometry code 0 to 4, naming the file columns after the three common ones. Rows have
// to stay in code order because CMB_Geometry_Click indexes them with the code: code 2 gives flow
// area, wetted perimeter and wall thickness. Row 0 has only two entries, and its nullptr is
// skipped.
const char* const kColumns[5][3] = {
    {"4) Inner Diameter", "5) Wall Thickness (optional)", nullptr},
    {"4) Outer Pipe ID", "5) Inner Pipe OD", "6) Wall Thickness (optional)"},
    {"4) Flow Area", "5) Wetted Perimeter", "6) Wall Thickness (optional)"},
    {"4) Inner Diameter", "5) Coil Diameter", "6) Wall Thickness (optional)"},
    {"4) Duct Width", "5) Duct Height", "6) Wall Thickness (optional)"},
};

}  // namespace

// Sets captions, styles and handlers only; the lists are filled in Form_Load, which the Load event
// runs.
ImportMaterialForm::ImportMaterialForm(const Units::UnitsModelModuleState& units)
    : Form("ImportMaterialForm", "Import Material Data File"), units_(units) {
    LBL_Geometry.setCaption("&Geometry:");
    LBL_DiameterUnits.setCaption("&Pipe Diameter Units:");
    LBL_NonCylinder1Units.setCaption("Flow Area &Units:");
    LBL_WallThicknessUnits.setCaption("W&all Thickness Units (Optional):");
    LBL_Description.setCaption("Friction Data &Set Description:");
    LBL_FrictionModel.setCaption("Friction &Model:");
    LBL_Roughness.setCaption("Fr&iction Value:");
    LBL_SeparationType.setCaption("&Delimiter:");
    BTN_Import.setCaption("Import &File...");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    // With a drop-down list the user can only pick an entry, so the unit texts that ImportFile
    // reads are ones the lists offered.
    for (ComboBox* c : {&CMB_Geometry, &CMB_DiameterUnits, &CMB_NonCylinder1Units, &CMB_WallThicknessUnits,
                        &CMB_FrictionModel, &CMB_RoughnessUnits, &CMB_SeparationType})
        c->setStyle(vbComboDropdownList);
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { BTN_Close.SetFocus(); });
    // Only closing from the window's own menu is checked here. The Close button makes its own
    // check before Unload, and a finished import unloads without one, so the user is not asked
    // twice.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu && !closeAllowed()) e.cancel = true;
    });
    CMB_Geometry.on(Event::Click, [this](EventArgs&) { CMB_Geometry_Click(); });
    BTN_Import.on(Event::Click, [this](EventArgs&) { BTN_Import_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) {
        if (closeAllowed()) Unload();
    });
}

// Fills the lists before the closing call to CMB_Geometry_Click, which reads the chosen geometry.
void ImportMaterialForm::Form_Load() {
    CommonControls::CenterForm(*this);
    CMB_SeparationType.Clear();
    const char* const separators[] = {"Comma", "Space", "Tab"};
    for (int i = 0; i < 3; ++i) {
        CMB_SeparationType.AddItem(separators[i]);
        CMB_SeparationType.setItemData(CMB_SeparationType.newIndex(), i);
    }
    // Comma is preselected. ImportFile passes the list index on, not the item data, so the order
    // of the entries matters as much as their numbers.
    CMB_SeparationType.setListIndex(0);
    PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
    Units::FillDiameterUnitsList(units_, CMB_DiameterUnits);
    Units::FillDiameterUnitsList(units_, CMB_WallThicknessUnits);
    // The friction value is entered as a length, so it takes the same unit list as the diameters.
    Units::FillDiameterUnitsList(units_, CMB_RoughnessUnits);
    Units::FillAreaUnitsList(units_, CMB_NonCylinder1Units);
    PIPEMod::FillFrictionModelCombo(CMB_FrictionModel);
    TXT_Description.setText("Standard");
    // Called directly so that the instructions and the area unit box match the first geometry
    // before the user touches the list.
    CMB_Geometry_Click();
}

// The code comes from the item data, not the list position; with nothing chosen it is 0.
int16_t ImportMaterialForm::geometry() const {
    const int i = CMB_Geometry.listIndex();
    return static_cast<int16_t>(i < 0 ? 0 : CMB_Geometry.itemData(i));
}

void ImportMaterialForm::CMB_Geometry_Click() {
    const int16_t g = geometry();
    std::string text = "Pipe material must be in the following order, with all elements in the same row:\n\n"
                       "1) Material Name\n2) Nominal Size\n3) Type, Class or Schedule";
    // A code outside 0 to 4 falls back to row 0 instead of reading past the table.
    for (const char* column : kColumns[g >= 0 && g <= 4 ? g : 0])
        if (column) text += std::string("\n") + column;
    LBL_Instructions.setCaption(text);
    // One unit box serves several dimensions, so its label follows the geometry: wetted perimeter
    // for code 2, duct width for code 4, pipe diameter for the rest.
    LBL_DiameterUnits.setCaption(g == 2 ? "Wetted Perimeter Units:" : g == 4 ? "Duct Width Units:"
                                                                             : "&Pipe Diameter Units:");
    // Only geometry 2 has a column holding an area, so the area unit can be chosen there alone.
    CMB_NonCylinder1Units.setEnabled(g == 2);
    LBL_NonCylinder1Units.setEnabled(g == 2);
}

bool ImportMaterialForm::closeAllowed() {
    // The check answers true when it refused the text.
    return !roughness.refused();
}

void ImportMaterialForm::BTN_Import_Click() {
    // Stricter than closing, which accepts zero. Written as a negated comparison so that a value
    // that is not a number is refused along with zero and negatives.
    if (!(CommonNumbers::ParseSingle(TXT_Roughness.text()) > 0)) {
        platform::MsgBox("A negative or zero roughness height is not accepted.", platform::vbExclamation,
                         Version::Texts().AppTitle);
        TXT_Roughness.SetFocus();
        return;
    }
    DLG_File.DialogTitle = "Import File";
    DLG_File.Filter = "All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
    DLG_File.FilterIndex = 1;
    DLG_File.FileName = "*.*";
    DLG_File.HelpContext = kImportMaterialFormHelpTopic;
    DLG_File.Flags = cdlOFNFileMustExist | cdlOFNHideReadOnly | cdlOFNHelpButton;
    // Makes Cancel arrive as a CommonDialogError, which the handler below tells apart by its
    // number: cancelling returns silently, while any other error is shown.
    DLG_File.CancelError = true;
    try {
        DLG_File.ShowOpen();
    } catch (const CommonDialogError& e) {
        if (e.number() == cdlCancel) return;
        platform::Beep();
        platform::MsgBox(std::string("The following error occurred while opening file:\n\n      ") + e.what(),
                         platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    ImportFile(DLG_File.FileName);
}

// Takes the dialog's choices once, before reading, so every line of the file is read with the same
// settings.
void ImportMaterialForm::ImportFile(const std::string& path) {
    MaterialImportSettings settings;
    settings.geometry = geometry();
    settings.delimiter = CommonStrings::GetSeparatorText(CMB_SeparationType.listIndex());
    settings.diameterUnits = CMB_DiameterUnits.text();
    settings.areaUnits = CMB_NonCylinder1Units.text();
    settings.wallThicknessUnits = CMB_WallThicknessUnits.text();
    settings.description = TXT_Description.text();
    const int model = CMB_FrictionModel.listIndex();
    settings.frictionModel = static_cast<int16_t>(model < 0 ? 0 : CMB_FrictionModel.itemData(model));
    // The number is passed on without conversion, and its unit follows in frictionUnits: 0.05 with
    // mm chosen is stored as 0.05 mm.
    settings.frictionValueText = CommonNumbers::NumberToFileText(TXT_Roughness.text());
    settings.frictionUnits = CMB_RoughnessUnits.text();

    screen().setMousePointer(vbHourglass);
    std::ifstream file = platform::openRegularFile(path);
    std::string line;
    bool tooLong = false;
    // n counts every line read, refused ones too, so the number in the question is the line's
    // place in the file. Reading stops at the end of the file or at a line over the length limit,
    // which sets tooLong.
    for (int32_t n = 1; file && platform::readBoundedLine(file, line, tooLong); ++n) {
        // Files with Windows line ends leave a carriage return here, which would otherwise become
        // part of the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const MaterialImportLine read = ReadMaterialImportLine(line, settings);
        if (!read.refusedField.empty()) {
            platform::Beep();
            const auto answer = platform::MsgBox(
                "A negative or zero " + read.refusedField + " was detected in your input file on line " +
                    std::to_string(n) + "." + " This entry will be discarded. Do you want " + Version::Texts().AppTitle +
                    " to continue " + " reading the file?",
                platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle);
            // Yes goes on with the next line. No ends the reading but keeps the records already
            // imported, and the completion message still follows.
            if (answer == platform::vbYes) continue;
            break;
        }
        if (n == 1) CUSTOM::ParsePipeMaterialRecord(MaterialImportRecord(read, settings), CUSTOM::kLocalUserDatabase);
        CUSTOM::ParsePipeMaterialRecord(read.typeRecord, CUSTOM::kLocalUserDatabase);
    }
    screen().setMousePointer(vbDefault);
    // An overlong line leaves the dialog open after its message, whereas a normal finish unloads
    // it.
    if (tooLong) {
        platform::MsgBox(path + ": " + platform::LineTooLong(platform::kMaxLineLength).what() +
                             " The lines before it were imported.",
                         platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    platform::MsgBox("Pipe material data file import complete.", platform::vbInformation, Version::Texts().AppTitle);
    Unload();
}
