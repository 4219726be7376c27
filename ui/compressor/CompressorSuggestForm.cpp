#include "ui/compressor/CompressorSuggestForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "platform/system/HtmlHelp.h"

#include "foundation/CRawDataSet.h"
#include "foundation/Fields.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "model/compressors/CJctCompressor.h"
#include "ui/compressor/CompressorGraphForm.h"
#include "units/ParameterUnitPreferences.h"
#include "units/UnitCatalogue.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include "platform/Events.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/CommonDialog.h"
#include "foundation/FoundationState.h"

#include <fstream>

using namespace platform;
using namespace platform::ui;
using namespace CompressorSuggestions;

namespace {

const char* const kHeaders[] = {"", "Compressor/Fan Name", "RPM", "Impeller Diameter", "Pressure\n(psid)",
                                "BEP\n(ft3/sec)", "BEP\n(lbm/sec)", "Percent of BEP"};

std::string compressorSuggestFormNumber(double value) { return CommonNumbers::FormatNumberSignificant(value, value, value, 4); }

std::string withoutLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

CompressorSuggestForm::CompressorSuggestForm(SuggestionSources& sources)
    : Form("CompressorSuggestForm", "Suggested Compressors/Fans"), sources_(sources) {
    LBL_OperatingHeadHeader.setCaption("Operating Pressure Rise:");
    LBL_OperatingFlowHeader.setCaption("Operating Flow Rate:");
    LBL_PressureAtMost.setCaption("At &Most (%):");
    LBL_PressureAtLeast.setCaption("At L&east (%):");
    CHK_BEP.setCaption("BEP Pro&ximity");
    LBL_BEPAtMost.setCaption("A&t Most (%):");
    LBL_BEPAtLeast.setCaption("&At Least (%):");
    OPT_Sort[0].setCaption("By Operatin&g Point Proximity");
    OPT_Sort[1].setCaption("By BEP Proximity to &100%");
    OPT_Sort[2].setCaption("Alpha&betically");
    for (int i : OPT_Sort.indexes()) OPT_Sort[i].setContainer(&FRM_Sort);
    FRM_SourceDB.setCaption("Source Database");
    OPT_SourceDBType[0].setCaption("Currently Ava&ilable External");
    OPT_SourceDBType[1].setCaption("All &Connected Databases");
    OPT_SourceDBType[2].setCaption("Local &User Database");
    OPT_SourceDBType[3].setCaption("Othe&r External");
    OPT_SourceDBType[4].setCaption("All A&vailable Databases");
    for (int i : OPT_SourceDBType.indexes()) {
        OPT_SourceDBType[i].setContainer(&FRM_SourceDB);
        OPT_SourceDBType[i].on(Event::Click, [this, i](EventArgs&) { OPT_SourceDBType_Click(i); });
    }
    BTN_SelectDatabase.setCaption("Se&lect Database...");
    BTN_SelectDatabase.setEnabled(false);
    BTN_SelectDatabase.on(Event::Click, [this](EventArgs&) { BTN_SelectDatabase_Click(); });
    LBL_SourceDBFileNameHeader.setCaption("Filename:");
    LBL_SourceDBTitleHeader.setCaption("Description:");
    BTN_Default.setCaption("&Default");
    BTN_Search.setCaption("&Search");
    BTN_SendToFile.setCaption("Send To &File...");
    BTN_CopyAll.setCaption("Cop&y All");
    BTN_Close.setCaption("Cl&ose");
    BTN_Close.setCancel(true);
    LBL_Database.setCaption("Database:");
    LBL_DatabaseFile.setCaption("Database Filename:");
    BTN_ShowCurve.setCaption("Sho&w Compressor/Fan Curve...");
    ABR_Local.addTool(1, "User Preferred Units - Pressure vs. Volumetric Flowrate");
    ABR_Local.addTool(2, "User Preferred Units - Pressure vs. Mass Flowrate");
    ABR_Local.addTool(3, "Compressor/Fan Pressure and Flow Units");
    ABR_Local.addBand("Show Curve", ddBTPopup);
    for (int id = 1; id <= 3; ++id) ABR_Local.addToolToBand("Show Curve", id);

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    CMB_BasisPump.on(Event::Click, [this](EventArgs&) { CMB_BasisPump_Click(); });
    BTN_Default.on(Event::Click, [this](EventArgs&) { BTN_Default_Click(); });
    BTN_Search.on(Event::Click, [this](EventArgs&) { BTN_Search_Click(); });
    for (int i : OPT_Sort.indexes())
        OPT_Sort[i].on(Event::Click, [this](EventArgs&) {
            if (!loading_) FillResultGrid();
        });
    CHK_BEP.on(Event::Click, [this](EventArgs&) {
        const bool on = CHK_BEP.value() == 1;
        TXT_BEPAtMost.setEnabled(on);
        TXT_BEPAtLeast.setEnabled(on);
        if (on) {
            TXT_BEPAtMost.setText("110");
            TXT_BEPAtLeast.setText("70");
        }
        ResetResultGrid();
    });
    for (TextBox* box : {&TXT_PressureAtMost, &TXT_PressureAtLeast, &TXT_BEPAtMost, &TXT_BEPAtLeast})
        box->on(Event::Change, [this](EventArgs&) { ResetResultGrid(); });
    GRD_Pumps.on(Event::SelChange, [this](EventArgs&) { ShowMatchSource(GRD_Pumps.currentRow()); });
    BTN_SendToFile.on(Event::Click, [this](EventArgs&) { BTN_SendToFile_Click(); });
    BTN_CopyAll.on(Event::Click, [this](EventArgs&) { BTN_CopyAll_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_Help.setCaption("&Help");
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, 590);
    });
    BTN_ShowCurve.on(Event::Click, [this](EventArgs&) { BTN_ShowCurve_Click(); });
}

void CompressorSuggestForm::BTN_ShowCurve_Click() {
    const int row = GRD_Pumps.currentRow();
    if (row < 1 || row >= GRD_Pumps.rows() || Matches.empty()) return;
    const int tool = ABR_Local.PopupMenu("Show Curve", BTN_ShowCurve.left(), BTN_ShowCurve.top() + BTN_ShowCurve.height());
    if (tool <= 0) return;
    ShowMatchCurve(GRD_Pumps.rowData(row), tool);
}

// The operating point goes to the graph in the units the curves are drawn in: the user's preferred ones
// (tools 1 and 2) or the compressor's own (tool 3).
void CompressorSuggestForm::ShowMatchCurve(int candidate, int tool) {
    const CRawDataSet* raw = nullptr;
    CJctCompressor* compressor = sources_.CandidateCompressor(candidate, raw);
    if (!compressor || candidate < 0 || candidate >= static_cast<int>(CandidateList.size())) return;
    CompressorGraphForm graph;
    graph.Load();
    graph.Compressor = compressor;
    graph.RawData = raw;
    graph.CustomName = CandidateList[static_cast<size_t>(candidate)].Name;
    graph.OperatingPumpText = CMB_BasisPump.text();
    graph.OperatingDensity = Point.Rho;
    auto preferred = [](int family) {
        const std::string unit = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
        return unit.empty() ? UnitCatalogue::Families()[static_cast<size_t>(family)].DefaultEnglish : unit;
    };
    if (tool >= 1 && tool <= 3) {
        const bool own = tool == 3;
        const bool mass = own ? compressor->FlowType == 1 : tool == 2;
        graph.ParameterSource = own ? 1 : 0;
        graph.OperatingFlowType = mass ? 1 : 0;
        graph.OperatingFlow = Point.flowIn(mass, own ? compressor->FlowUnits
                                               : preferred(mass ? Units::MassFlowRateUnits : Units::VolumetricFlowRateUnits));
        if (own && compressor->PressureType == 0) {
            // A curve given as head: the pressure rise as the head of the operating density.
            const double headFeet = Point.Rho > 0.0f ? Point.DeltaP * 144.0 / Point.Rho : 0.0;
            graph.OperatingPressure = static_cast<float>(
                headFeet * Units::GetUnitConversionFactor(Units::LengthUnits, "feet", compressor->PressureUnits));
        } else {
            const std::string unit = own ? compressor->PressureUnits : preferred(Units::PressureDifferentialUnits);
            graph.OperatingPressure =
                Point.DeltaP * Units::GetUnitConversionFactor(Units::PressureDifferentialUnits, "psid", unit);
        }
    }
    graph.ShowForm();
}

void CompressorSuggestForm::Form_QueryUnload(EventArgs& e) {
    if (e.mode == vbFormControlMenu) {
        e.cancel = true;
        Unload();
    }
}

void CompressorSuggestForm::Form_Load() {
    loading_ = true;
    GRD_Pumps.setCols(8);
    GRD_Pumps.setRows(1);
    GRD_Pumps.setFixedRows(1);
    GRD_Pumps.setFixedCols(1);
    ListDatabases();
    CMB_BasisPump.Clear();
    for (const auto& b : sources_.BasisCompressors()) {
        CMB_BasisPump.AddItem(b.NumberAndName);
        CMB_BasisPump.setItemData(CMB_BasisPump.newIndex(), b.JctIndex);
    }
    OPT_Sort[0].setValue(true);
    BTN_Default_Click();
    OPT_SourceDBType[1].setValue(true);
    if (CMB_BasisPump.listCount() >= 1) CMB_BasisPump.setListIndex(0);
    if (Point.usable()) BTN_Search_Click();
    loading_ = false;
    FillResultGrid();
}

void CompressorSuggestForm::ListDatabases() { ListedDatabases = sources_.ListDatabases(); }

int16_t CompressorSuggestForm::SourceType() {
    for (int i : OPT_SourceDBType.indexes())
        if (OPT_SourceDBType[i].value()) return static_cast<int16_t>(i);
    return 1;
}

int16_t CompressorSuggestForm::FindDatabaseByTitle(const std::string& title) const {
    for (size_t i = 0; i < ListedDatabases.size(); ++i)
        if (ListedDatabases[i].Description == title) return static_cast<int16_t>(i + 1);
    return 0;
}

void CompressorSuggestForm::ClearSourceLabels() {
    LBL_SourceDBFileName.setCaption("");
    LBL_SourceDBTitle.setCaption("");
}

void CompressorSuggestForm::ShowSourceLabels(const std::string& path, const std::string& description) {
    LBL_SourceDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(path, 100));
    LBL_SourceDBTitle.setCaption(description);
}

// The connection of the chosen listed database, its sections marked from its file.
void CompressorSuggestForm::SetupSourceDatabase() {
    SourceDBObj.reset();
    if (SourceDBNum <= 0 || static_cast<size_t>(SourceDBNum) > ListedDatabases.size()) return;
    const AvailableDatabaseEntry& listed = ListedDatabases[static_cast<size_t>(SourceDBNum - 1)];
    SourceDBObj = std::make_unique<CDatabaseObject>();
    SourceDBObj->ParseDBInfo("0," + CommonStrings::ConvertCommasToDelimiter(listed.Description) + ",1," +
                                 std::to_string(listed.Kind) + ",None",
                             listed.Path);
}

void CompressorSuggestForm::LoadCandidates() {
    SuggestionSources::DatabaseChoice choice;
    choice.SourceType = SourceType();
    choice.DatabaseNum = SourceDBNum;
    choice.Database = SourceDBObj.get();
    choice.Listed = ListedDatabases;
    CandidateList.clear();
    CandidateSources.clear();
    Matches.clear();
    sources_.LoadCandidates(choice);
}

void CompressorSuggestForm::OPT_SourceDBType_Click(int index) {
    BTN_SelectDatabase.setEnabled(false);
    LBL_SourceDBFileNameHeader.setEnabled(true);
    LBL_SourceDBTitleHeader.setEnabled(true);
    ResetResultGrid();
    platform::DoEvents();
    switch (index) {
    case 0:
    case 3:
        // Nothing is searched until a database is chosen: the components of the earlier choice are released.
        SourceDBNum = 0;
        SourceDBObj.reset();
        LoadCandidates();
        BTN_SelectDatabase.setEnabled(true);
        ClearSourceLabels();
        BTN_Search.setEnabled(false);
        BTN_SelectDatabase.SetFocus();
        break;
    case 2:
        SourceDBNum = 2;
        if (ListedDatabases.size() >= 2) ShowSourceLabels(ListedDatabases[1].Path, ListedDatabases[1].Description);
        else ClearSourceLabels();
        SetupSourceDatabase();
        LoadCandidates();
        BTN_Search.SetFocus();
        break;
    default:
        SourceDBNum = 0;
        SourceDBObj.reset();
        ClearSourceLabels();
        LBL_SourceDBFileNameHeader.setEnabled(false);
        LBL_SourceDBTitleHeader.setEnabled(false);
        LoadCandidates();
        BTN_Search.SetFocus();
        break;
    }
}

void CompressorSuggestForm::BTN_SelectDatabase_Click() {
    const int16_t source = SourceType();
    std::string path;
    if (source == 0) {
        if (!sources_.SelectListedDatabase(ListedDatabases, path) || path.empty()) return;
        const std::string description = CUSTOM::ReadDatabaseDescription(path);
        ShowSourceLabels(path, description);
        SourceDBNum = FindDatabaseByTitle(description);
        SetupSourceDatabase();
        // A file browsed to that no listed database describes is still the one searched.
        if (!SourceDBObj) {
            SourceDBObj = std::make_unique<CDatabaseObject>();
            SourceDBObj->ParseDBInfo("0," + CommonStrings::ConvertCommasToDelimiter(description) + ",1,1,None", path);
        }
    } else if (source == 3) {
        CommonDialog dialog(this, "CMD_Open");
        dialog.DialogTitle = "Select External Database";
        dialog.Filter = "Database (*.dat)|*.dat|All (*.*)|*.*";
        dialog.FilterIndex = 1;
        dialog.DefaultExt = "dat";
        dialog.FileName = "*.dat";
        dialog.Flags = 2070;
        dialog.HelpContext = 511;
        if (!dialog.ShowOpen()) return;
        path = dialog.FileName;
        const std::string description = CUSTOM::ReadDatabaseDescription(path);
        ShowSourceLabels(path, description);
        SourceDBNum = -1;
        SourceDBObj = std::make_unique<CDatabaseObject>();
        SourceDBObj->ParseDBInfo("0," + CommonStrings::ConvertCommasToDelimiter(description) + ",1,1,None", path);
        if (!SourceDBObj->IsValidDBFile()) {
            MsgBox("This is not a valid engineering database. It does not contain any database sections.",
                   vbExclamation);
            ClearSourceLabels();
            SourceDBObj.reset();
        }
    } else {
        return;
    }
    ResetResultGrid();
    LoadCandidates();
    BTN_Search.SetFocus();
}

void CompressorSuggestForm::CMB_BasisPump_Click() {
    Point = OperatingPoint{};
    const int i = CMB_BasisPump.listIndex();
    if (i < 0 || CMB_BasisPump.itemData(i) == 0) return;
    Point = sources_.OperatingPointOf(static_cast<int16_t>(CMB_BasisPump.itemData(i)));
    LBL_OperatingHead.setCaption(Point.usable() ? compressorSuggestFormNumber(Point.DeltaP) + " psid" : "");
    LBL_OperatingFlow.setCaption(Point.usable() ? compressorSuggestFormNumber(Point.Q) + " ft3/sec, " + compressorSuggestFormNumber(Point.Q * Point.Rho) + " lbm/sec"
                                                : "");
    ResetResultGrid();
}

void CompressorSuggestForm::BTN_Default_Click() {
    CHK_BEP.setValue(1);
    TXT_PressureAtMost.setText("125");
    TXT_PressureAtLeast.setText("100");
    TXT_BEPAtMost.setText("110");
    TXT_BEPAtLeast.setText("70");
    OPT_Sort[0].setValue(true);
    ResetResultGrid();
}

void CompressorSuggestForm::BTN_Search_Click() {
    CandidateSources.clear();
    CandidateList = sources_.Candidates(Point, CandidateSources);
    Matches.clear();
    if (CandidateList.empty()) {
        MsgBox("There are no compressor/fans with compressor/fan curves in the specified database(s). Thus there are "
               "no matches.",
               vbExclamation);
        return;
    }
    Criteria criteria;
    criteria.PressureAtMost = TXT_PressureAtMost.text();
    criteria.PressureAtLeast = TXT_PressureAtLeast.text();
    criteria.UseBEP = CHK_BEP.value() == 1;
    criteria.BEPAtMost = TXT_BEPAtMost.text();
    criteria.BEPAtLeast = TXT_BEPAtLeast.text();
    Matches = FindMatches(CandidateList, Point, criteria);
    FillResultGrid();
    if (Matches.empty() && !loading_) MsgBox("Could not find any compressor/fans that meet the criteria.", vbInformation);
}

void CompressorSuggestForm::ResetResultGrid() {
    if (loading_) return;
    GRD_Pumps.setCols(8);
    GRD_Pumps.setRows(1);
    for (int c = 0; c < 8; ++c) GRD_Pumps.setTextMatrix(0, c, kHeaders[c]);
    GRD_Pumps.setRowHeight(0, 450);
    LBL_Database.setCaption("Database:");
    LBL_DatabaseFile.setCaption("Database Filename:");
    BTN_Search.setEnabled(true);
}

void CompressorSuggestForm::FillResultGrid() {
    ResetResultGrid();
    if (Matches.empty()) return;
    SortOption option = SortOption::OperatingPoint;
    if (OPT_Sort[1].value()) option = SortOption::BEPProximity;
    if (OPT_Sort[2].value()) option = SortOption::Alphabetical;
    const std::vector<int> order = SortMatches(Matches, CandidateList, Point, option);
    GRD_Pumps.setRows(static_cast<int>(order.size()) + 1);
    const std::string na = COMMON::GetOutputCellText(CRawDataSet::kNoResult);
    for (size_t i = 0; i < order.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const Candidate& c = CandidateList[static_cast<size_t>(order[i])];
        GRD_Pumps.setRowHeight(row, 225);
        GRD_Pumps.setTextMatrix(row, 0, std::to_string(row));
        GRD_Pumps.setTextMatrix(row, 1, c.Name);
        GRD_Pumps.setTextMatrix(row, 2, c.RPM < 0.0f ? na : CommonNumbers::textOfSingle(c.RPM));
        const bool noDia = c.RPM < 0.0f || c.ImpellerDia < 0.0f || !CommonStrings::IsStringDefined(c.ImpellerDiaUnits);
        GRD_Pumps.setTextMatrix(row, 3, noDia ? na : CommonNumbers::textOfSingle(c.ImpellerDia) + " " + c.ImpellerDiaUnits);
        GRD_Pumps.setTextMatrix(row, 4, compressorSuggestFormNumber(c.PressureRise));
        const double percent = PercentOfBEP(c, Point);
        GRD_Pumps.setTextMatrix(row, 5, percent >= 0.0 ? compressorSuggestFormNumber(c.BEPFlow) : na);
        GRD_Pumps.setTextMatrix(row, 6, percent >= 0.0 ? compressorSuggestFormNumber(c.BEPFlow * Point.Rho) : na);
        GRD_Pumps.setTextMatrix(row, 7, percent >= 0.0 ? compressorSuggestFormNumber(percent) : na);
        GRD_Pumps.setRowData(row, order[i]);
    }
    ShowMatchSource(1);
    BTN_Search.setEnabled(false);
}

void CompressorSuggestForm::ShowMatchSource(int row) {
    if (row <= 0 || row >= GRD_Pumps.rows()) return;
    const size_t m = static_cast<size_t>(GRD_Pumps.rowData(row));
    if (m >= CandidateSources.size()) return;
    LBL_Database.setCaption("Database: " + CandidateSources[m].DatabaseTitle);
    LBL_DatabaseFile.setCaption("Database Filename: " + CandidateSources[m].DatabaseFile);
}

std::string CompressorSuggestForm::BuildSuggestionText(int32_t separator) const {
    const std::string sep = CommonStrings::GetSeparatorText(separator);
    std::string text = "Suggested Pumps\r\n\r\n" + CMB_BasisPump.text() + " Operating Data:\r\n";
    text += LBL_OperatingHeadHeader.caption() + sep + LBL_OperatingHead.caption() + "\r\n";
    text += LBL_OperatingFlowHeader.caption() + sep + LBL_OperatingFlow.caption() + "\r\n\r\n";
    text += "Compressor/Fan Pressure Proximity:\r\n";
    text += LBL_PressureAtMost.caption() + sep + TXT_PressureAtMost.text() + "\r\n";
    text += LBL_PressureAtLeast.caption() + sep + TXT_PressureAtLeast.text() + "\r\n";
    text += LBL_BEPAtMost.caption() + sep + TXT_BEPAtMost.text() + "\r\n";
    text += LBL_BEPAtLeast.caption() + sep + TXT_BEPAtLeast.text() + "\r\n";
    for (int r = 0; r < GRD_Pumps.rows(); ++r) {
        text += "\r\n";
        for (int c = 0; c < GRD_Pumps.cols(); ++c) text += (c ? sep : "") + withoutLineBreaks(GRD_Pumps.textMatrix(r, c));
        if (r == 0) {
            text += sep + sep;
        } else {
            const size_t m = static_cast<size_t>(GRD_Pumps.rowData(r));
            if (m < CandidateSources.size())
                text += sep + CandidateSources[m].DatabaseTitle + sep + CandidateSources[m].DatabaseFile;
        }
    }
    return text;
}

void CompressorSuggestForm::BTN_SendToFile_Click() {
    CommonDialog dialog(this, "CMD_Save");
    dialog.DialogTitle = "Save Suggestions As";
    dialog.Filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = ".txt";
    dialog.FileName = "*.txt";
    dialog.Flags = 2070;
    if (!dialog.ShowSave()) return;
    const bool written = CommonFiles::RewriteFile(dialog.FileName, [this](std::ostream& file) {
        file << BuildSuggestionText(0) << "\r\n";
        return static_cast<bool>(file);
    });
    if (!written) {
        MsgBox("The following error occurred while saving to file:\r\n\r\n      " + dialog.FileName, vbExclamation);
    }
}

void CompressorSuggestForm::BTN_CopyAll_Click() {
    system::clipboard().Clear();
    system::clipboard().SetText(BuildSuggestionText(2));
}
