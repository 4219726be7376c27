#include "ui/dialogs/cost/CostDatabaseForm.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "design/cost/CostDatabaseFile.h"
#include "files/DatabaseObject.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "foundation/Link.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/pipes/CostTypes.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/DialogLinks.h"
#include "ui/databases/DatabaseSectionLists.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

using namespace platform::ui;
using platform::MsgBox;

namespace {

constexpr const char* kModifiedQuestion = "The Cost database has been modified. Do you want to save it?";
constexpr const char* kNone = "None";
// The multiplier key of each value cell: pipe materials, junctions, fittings by material, installation and
// maintenance (key 7 has no cell).
constexpr int16_t kMultiplierKeys[3][3] = {{1, 2, 3}, {4, 5, 6}, {8, 9, 10}};

void warn(const std::string& text) { MsgBox(text, platform::vbExclamation, Version::AppTitle); }

int16_t connectedDatabaseWithDescription(const std::string& description) {
    for (int16_t d = 1; d <= Databases.Count(); ++d)
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(Databases(d).Description),
                                           TextBasics::trimmed(description)))
            return d;
    return 0;
}

void selectListEntry(ComboBox& combo, const std::string& text) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(combo.list(i), text)) {
            combo.setListIndex(i);
            return;
        }
}

}  // namespace

CostDatabaseForm::CostDatabaseForm() : Form("CostDatabaseForm") {
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    BTN_New.on(Event::Click, [this](EventArgs&) { BTN_New_Click(); });
    BTN_Open0.on(Event::Click, [this](EventArgs&) { BTN_Open_Click(0); });
    BTN_Open1.on(Event::Click, [this](EventArgs&) { BTN_Open_Click(1); });
    BTN_Save0.on(Event::Click, [this](EventArgs&) { BTN_Save_Click(0); });
    BTN_Save1.on(Event::Click, [this](EventArgs&) { BTN_Save_Click(1); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
    GRD_GlobalMultipliers.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_GlobalMultipliers_BeforeEdit(e); });
    GRD_GlobalMultipliers.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_GlobalMultipliers_ValidateEdit(e); });
    GRD_GlobalMultipliers.on(Event::AfterEdit, [this](EventArgs&) { DBSaved = false; });
    BTN_SetMultipliersToOne.on(Event::Click, [this](EventArgs&) { BTN_SetMultipliersToOne_Click(); });
}

void CostDatabaseForm::Form_Load() {
    setCaption("Cost Database");
    const char* tabs[9] = {"  &General  ",        "  Pipe &Materials  ", "  &Junctions  ",
                           "  Pipe Fittings && &Losses   ", "  &Flanges  ", "  &Insulation  ",
                           "   Ope&rational  ",   "  Ta&bles  ",        "  S&ummary  "};
    for (int t = 0; t < 9; ++t) TAB_Specs.setTabCaption(t, tabs[t]);
    for (Control* c : {static_cast<Control*>(&TXT_Description), static_cast<Control*>(&TXT_Notes),
                       static_cast<Control*>(&TXT_Association), static_cast<Control*>(&OPT_CostType0),
                       static_cast<Control*>(&OPT_CostType1), static_cast<Control*>(&CMB_MonetaryUnit),
                       static_cast<Control*>(&LBL_CostFilename), static_cast<Control*>(&LBL_EngineeringFilename),
                       static_cast<Control*>(&LBL_EngineeringDescription), static_cast<Control*>(&LBL_GlobalMultipliers),
                       static_cast<Control*>(&GRD_GlobalMultipliers), static_cast<Control*>(&BTN_SetMultipliersToOne)})
        TAB_Specs.placeOnTab(*c, 0);
    // Flanges, insulation and operational costs have no pages yet.
    for (int t : {4, 5, 6}) TAB_Specs.setTabVisible(t, false);
    TAB_Specs.setTab(0);
    OPT_CostType0.setCaption("M&onetary");
    OPT_CostType1.setCaption("&Non-Monetary");
    OPT_CostType0.setValue(true);
    BTN_New.setCaption("Ne&w...");
    BTN_Open0.setCaption("&Open Available...");
    BTN_Open1.setCaption("Ope&n Any...");
    BTN_Save0.setCaption("&Save");
    BTN_Save1.setCaption("S&ave As...");
    BTN_Close.setCaption("Close");
    BTN_Help.setCaption("&Help");
    BTN_SetMultipliersToOne.setCaption("&Set All Multipliers to One");
    LBL_GlobalMultipliers.setCaption("Multipliers on Cost Items:");
    LBL_ReadOnly.setCaption("Read-Only File");
    LBL_ReadOnly.setVisible(false);
    LBL_RecurringLegend.setCaption("(NR) = Nonrecurring Costs, (R) = Recurring Costs");
    LBL_NoDBMessage.setCaption(
        "No cost database loaded. Create a new database or open an existing one using the buttons below.");
    for (Label* l : {&LBL_CostFilename, &LBL_EngineeringFilename, &LBL_EngineeringDescription}) l->setCaption(kNone);
    SetupMultipliersGrid();
    Units::FillUnitsList(CMB_MonetaryUnit, Units::MonetaryUnits);
    const std::string& preferred =
        Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(Units::MonetaryUnits)];
    selectListEntry(CMB_MonetaryUnit, CommonStrings::IsStringDefined(preferred)
                                          ? preferred
                                          : Units::GetDefaultUnit(Units::MonetaryUnits, 1));
    DBLoaded = false;
    ShowTabFolders(false);
    DBSaved = true;
    ResultsCleared = false;
}

void CostDatabaseForm::ShowTabFolders(bool on) {
    TAB_Specs.setVisible(on);
    LBL_NoDBMessage.setVisible(!on);
}

void CostDatabaseForm::setEditable(bool editable) {
    readOnly_ = !editable;
    BTN_Save0.setEnabled(editable);
    BTN_Save1.setEnabled(editable);
    LBL_ReadOnly.setVisible(!editable);
    // A knowledge-base file has its costs in its own records: only the general, tables and summary pages apply.
    for (int t : {1, 2, 3}) TAB_Specs.setTabVisible(t, editable);
    GRD_GlobalMultipliers.setEditable(editable);
    BTN_SetMultipliersToOne.setEnabled(editable);
}

void CostDatabaseForm::SetupMultipliersGrid() {
    Grid& g = GRD_GlobalMultipliers;
    g.setRows(4);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRowHeight(0, 425);
    g.setTextMatrix(0, 0, "Cost Items");
    const char* rows[3] = {"Pipe Materials", "Junctions", "Fittings/Losses"};
    for (int r = 1; r <= 3; ++r) g.setTextMatrix(r, 0, rows[r - 1]);
    for (int c = 1; c <= 3; ++c) {
        g.setTextMatrix(0, c, Optimization::GetCostTypeName(c, 0) + "\r\nMultiplier");
        g.setColAlignment(c, flexAlignCenterCenter);
        g.setFixedAlignment(c, flexAlignCenterCenter);
    }
    g.setColAlignment(0, flexAlignLeftCenter);
    SetAllMultipliersToOne();
    g.setEditable(true);
}

void CostDatabaseForm::SetAllMultipliersToOne() {
    Grid& g = GRD_GlobalMultipliers;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            if (g.textMatrix(r, c) != "NA") g.setTextMatrix(r, c, "1");
}

void CostDatabaseForm::FillGlobalMultipliers() {
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            const float value = CostMgr.GetGlobalMultiplierValue(kMultiplierKeys[r - 1][c - 1], 1);
            GRD_GlobalMultipliers.setTextMatrix(r, c, value > 0.0f ? CommonNumbers::textOfSingle(value) : "1");
        }
}

void CostDatabaseForm::storeGlobalMultipliers(const std::string& path) {
    int16_t set = CostMgr.GetGlobalMultiplierIndex(path);
    if (set == 0) set = CostMgr.AddGlobalMultiplierSet(path);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            const std::string text = TextBasics::trimmed(GRD_GlobalMultipliers.textMatrix(r, c));
            const double value = CommonNumbers::isNumericText(text) ? CommonNumbers::ParseDouble(text) : 0.0;
            CostMgr.SetGlobalMultiplierValue(kMultiplierKeys[r - 1][c - 1], set,
                                             value > 0.0 && std::isfinite(value) ? static_cast<float>(value) : 1.0f);
        }
}

void CostDatabaseForm::GRD_GlobalMultipliers_BeforeEdit(EventArgs& e) {
    if (readOnly_ || e.row < 1 || e.col < 1 || GRD_GlobalMultipliers.textMatrix(e.row, e.col) == "NA") e.cancel = true;
}

void CostDatabaseForm::GRD_GlobalMultipliers_ValidateEdit(EventArgs& e) {
    const std::string text = TextBasics::trimmed(GRD_GlobalMultipliers.editText());
    if (text.empty()) return;
    const char* problem = !CommonNumbers::isNumericText(text)          ? "Only real numbers allowed in this field."
                          : !(CommonNumbers::ParseDouble(text) > 0.0) ? "Value must be greater than zero."
                                                                       : nullptr;
    if (!problem) return;
    platform::Beep();
    warn(problem);
    e.cancel = true;
}

void CostDatabaseForm::BTN_SetMultipliersToOne_Click() {
    SetAllMultipliersToOne();
    DBSaved = false;
}

bool CostDatabaseForm::askToSaveChanges() {
    if (!DBLoaded || readOnly_ || DBSaved) return true;
    switch (MsgBox(kModifiedQuestion, platform::vbYesNoCancel + platform::vbQuestion, Version::AppTitle)) {
    case platform::vbCancel: return false;
    case platform::vbNo: return true;
    default:
        BTN_Save_Click(0);
        return DBSaved && !SaveFailed;
    }
}

std::string CostDatabaseForm::SelectEngineeringDatabase() {
    DatabaseSelectionForm selection;
    selection.Load();
    selection.DBLoadType = DatabaseCategory::Engineering;
    selection.ShowStaticDBLevel = 1;
    selection.LoadDBList();
    selection.SetInformation(
        std::string("The Cost database must be associated with an Engineering database ") +
        "of components and materials. Please choose a engineering " +
        "database to which this new cost database should be associated.");
    selection.Show(vbModal, this);
    const bool cancelled = selection.Cancelled;
    const std::string chosen = selection.SelectedDBFilename;
    if (selection.isLoaded()) selection.Unload();
    return cancelled || !CommonStrings::IsStringDefined(chosen) ? std::string() : chosen;
}

void CostDatabaseForm::setEngineeringDatabase(const std::string& fileName, const std::string& description) {
    EngDBFileName = fileName;
    EngDBDescription = description;
    EngDBIndex = FindConnectedDatabaseByDescription(description);
    LBL_EngineeringFilename.setCaption(CommonFiles::ShortenPathForDisplay(fileName, 100));
    LBL_EngineeringDescription.setCaption(description);
}

void CostDatabaseForm::LoadPipeMaterials() {
    EngMaterials.clear();
    std::ifstream file(EngDBFileName, std::ios::binary);
    if (!file) return;
    // The engineering file is read by the library's own reader into an empty library, which is then taken as the
    // dialog's copy; the program's library is put back untouched.
    std::vector<CPipeMaterial> library;
    library.swap(PipeMaterials);
    const int16_t count = NumPipeMaterials;
    NumPipeMaterials = 0;
    PipeMaterials.resize(1);
    CUSTOM::ReadPipeMaterialSection(file, EngDBIndex);
    EngMaterials.swap(PipeMaterials);
    PipeMaterials.swap(library);
    NumPipeMaterials = count;
}

void CostDatabaseForm::BTN_New_Click() {
    // Nothing is cleared before the user has both settled the open database and chosen the new association.
    if (!askToSaveChanges()) return;
    const std::string chosen = SelectEngineeringDatabase();
    if (chosen.empty()) return;
    CostMgr = Optimization::CCostManager();
    SetAllMultipliersToOne();
    setEditable(true);
    ShowTabFolders(true);
    setEngineeringDatabase(chosen, DatabaseFileDescription(chosen));
    LBL_EngineeringFilename.setCaption(chosen);
    TXT_Description.setText("");
    TXT_Description.setEnabled(true);
    TXT_Notes.setText("");
    OPT_CostType0.setValue(true);
    LoadPipeMaterials();
    CostDBPath = kNone;
    LBL_CostFilename.setCaption(kNone);
    DBSaved = true;
    DBLoaded = true;
}

void CostDatabaseForm::BTN_Open_Click(int index) {
    if (!askToSaveChanges()) return;
    std::string path;
    if (index == 0) {
        DatabaseSelectionForm selection;
        selection.Load();
        selection.DBLoadType = DatabaseCategory::Cost;
        selection.ShowStaticDBLevel = 6;
        selection.LoadDBList();
        selection.Show(vbModal, this);
        const bool cancelled = selection.Cancelled;
        path = selection.SelectedDBFilename;
        if (selection.isLoaded()) selection.Unload();
        if (cancelled) return;
    } else {
        path = CUSTOM::SelectEngineeringDatabaseFile(*this, DatabaseCategory::Cost);
    }
    if (!CommonStrings::IsStringDefined(path)) return;
    HourglassPointer hourglass;
    readFile(path);
}

bool CostDatabaseForm::readFile(const std::string& path) {
    const bool knowledgeBase = path.find(".kbc") != std::string::npos;
    const int16_t expected = knowledgeBase ? DatabaseCategory::KnowledgeBaseCost : DatabaseCategory::Cost;
    std::ifstream file(path, std::ios::binary);
    Optimization::CostDatabaseHeader header;
    std::string error;
    if (!file || !Optimization::ReadCostDatabaseHeader(file, header, error, expected) ||
        header.DatabaseType != expected) {
        // The database shown so far stays as it was.
        platform::Beep();
        warn("This is not a valid cost database.");
        return false;
    }
    std::string engFile = header.EngDataFileName, engDescription = header.EngDataDescription;
    bool repaired = false;
    if (!knowledgeBase && !CommonFiles::FileExists(engFile)) {
        if (const int16_t d = connectedDatabaseWithDescription(engDescription); d > 0) {
            engFile = Databases(d).FileName;
            engDescription = DatabaseFileDescription(engFile);
            repaired = true;
        } else {
            warn("The parent engineering database cannot be found.\r\nFilename: " + engFile + "\r\nDescription: " +
                 engDescription + "\r\nPlease select the engineering database associated with this cost database.");
            const std::string chosen = SelectEngineeringDatabase();
            // Without its engineering database the costs cannot be read, and a save would write the file
            // without them: the database shown so far stays.
            if (chosen.empty()) return false;
            engFile = chosen;
            engDescription = DatabaseFileDescription(chosen);
            repaired = true;
        }
    }
    CostMgr = Optimization::CCostManager();
    CostDBPath = path;
    LBL_CostFilename.setCaption(CommonFiles::ShortenPathForDisplay(path, 100));
    TXT_Description.setText(header.Description);
    TXT_Description.setEnabled(false);
    ShowTabFolders(true);
    (header.CostType == 12 ? OPT_CostType1 : OPT_CostType0).setValue(true);
    TXT_Association.setText(header.Association);
    selectListEntry(CMB_MonetaryUnit, header.MonetaryUnits);
    TXT_Notes.setText(header.Notes);
    setEngineeringDatabase(engFile, engDescription);
    setEditable(!knowledgeBase);
    CostMgr.ReadDBGlobalMultipliers(path, file);
    FillGlobalMultipliers();
    if (knowledgeBase) {
        EngMaterials.clear();
        CostMgr.ReadAllPipeMaterialCosts(PipeMaterials, NumPipeMaterials, path, file, false, expected);
        CostMgr.ReadAllJctCosts(path, file, false, expected);
        CostMgr.ConvertKBaseToScaleTables(path);
    } else {
        LoadPipeMaterials();
        CostMgr.ReadAllPipeMaterialCosts(EngMaterials, static_cast<int16_t>(EngMaterials.size() - 1), path, file,
                                         false, expected);
        CostMgr.ReadAllJctCosts(path, file, false, expected);
        CostMgr.ReadAllAddLossCosts(path, file, false, false);
        CostMgr.ReadAllScaleTables(path, file, false, 0);
    }
    DBLoaded = true;
    DBSaved = !repaired;
    return true;
}

void CostDatabaseForm::BTN_Save_Click(int index) {
    SaveFailed = false;
    if (!ResultsCleared) {
        if (auto* shell = Link<DialogLinks::Shell>::get(); shell && shell->ConfirmClearResults() == -1) {
            SaveFailed = true;
            return;
        }
    }
    std::string description = TXT_Description.text();
    for (char& c : description)
        if (c == '\r' || c == '\n') c = ' ';
    description = TextBasics::trimmed(description);
    if (description.empty()) {
        TAB_Specs.setTab(0);
        platform::Beep();
        warn("Please enter a description for the database");
        if (TXT_Description.visible() && TXT_Description.enabled()) TXT_Description.SetFocus();
        SaveFailed = true;
        return;
    }
    if (!DBLoaded || readOnly_) {
        SaveFailed = true;
        return;
    }
    std::string path = CostDBPath;
    if (!CommonStrings::IsStringDefined(path) || index == 1) {
        CMDialog.DialogTitle = "Save Cost Database As";
        CMDialog.Filter = "Database (*.kzq)|*.kzq|All Files (*.*)|*.*";
        CMDialog.FilterIndex = 1;
        CMDialog.DefaultExt = "kzq";
        CMDialog.FileName = "*.kzq";
        CMDialog.HelpContext = 2507;
        CMDialog.Flags = 2070;
        if (!CMDialog.ShowSave()) {
            SaveFailed = true;
            return;
        }
        path = CMDialog.FileName;
    }
    storeGlobalMultipliers(path);
    Optimization::CostDatabaseHeader header;
    header.Description = description;
    header.DatabaseType = DatabaseCategory::Cost;
    header.CostType = OPT_CostType1.value() ? 12 : 10;
    header.Association = TXT_Association.text();
    header.EngDataFileName = EngDBFileName;
    header.EngDataDescription = EngDBDescription;
    header.MonetaryUnits = CMB_MonetaryUnit.text();
    header.Notes = TXT_Notes.text();
    std::string failure;
    const bool written = CommonFiles::RewriteFile(
        path,
        [&](std::ostream& out) {
            Optimization::WriteCostDatabase(out, header, CostMgr, path);
            return static_cast<bool>(out);
        },
        &failure);
    if (!written) {
        // Nothing is marked saved that is not on disk.
        platform::Beep();
        warn("The following error occurred while creating database:\r\n\r\n      " + failure);
        SaveFailed = true;
        return;
    }
    CostDBPath = path;
    LBL_CostFilename.setCaption(path);
    DBSaved = true;
    if (connectedDatabaseWithDescription(description) == 0 && connectedDatabaseWithDescription(EngDBDescription) > 0 &&
        MsgBox("Do you want to make this cost database available and connected? (This can also be done using the "
               "Database Manager)",
               platform::vbYesNo + platform::vbQuestion, Version::AppTitle) == platform::vbYes) {
        CDatabaseObject connection;
        connection.FileName = path;
        connection.DBSourceType = DatabaseSource::UserAdded;
        connection.DBCategory = DatabaseCategory::Cost;
        connection.Description = description;
        connection.DBParentDesc = EngDBDescription;
        connection.DBParentFileName = EngDBFileName;
        for (int16_t section : {DatabaseSection::ComponentCosts, DatabaseSection::PipeCosts,
                                DatabaseSection::AddLossCosts, DatabaseSection::CostScaleTables})
            connection.DBField(section, 1);
        Databases.Add(connection);
    }
    ResultsCleared = true;
}

void CostDatabaseForm::BTN_Close_Click() { Unload(); }

void CostDatabaseForm::Form_QueryUnload(EventArgs& e) {
    if (DBLoaded && !DBSaved && !readOnly_) {
        if (!askToSaveChanges()) {
            e.cancel = true;
            return;
        }
    } else if (DBLoaded && readOnly_) {
        warn("Any changes made to the read-only file will be discarded.");
    }
    RebuildIndexes();
    if (ResultsCleared)
        if (auto* shell = Link<DialogLinks::Shell>::get()) shell->ClearResultsAfterChange();
}
