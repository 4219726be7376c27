// "Suggested Compressors/Fans": picks the basis compressor and the proximity criteria, lists the matching
// database compressor configurations and sends the list to a file or the clipboard.
#pragma once

#include "ui/compressor/CompressorSuggestions.h"

#include "files/DatabaseObject.h"
#include "files/databases/DatabaseDirectory.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

#include <memory>
#include <string>
#include <vector>

// What the dialog searches: the model's compressors and the loaded database candidates.
class SuggestionSources : public CompressorSuggestions::OperatingPointSource {
public:
    struct Basis {
        int16_t JctIndex = 0;
        std::string NumberAndName;
    };
    struct Source {
        std::string DatabaseTitle;
        std::string DatabaseFile;
    };
    // The databases the search is read from: the source option (0 a listed database, 1 every connected
    // database, 2 the local user database, 3 a file chosen from disk, 4 every listed database), the single
    // database of options 0, 2 and 3 with its listed number (-1 for a file from disk) and the listed databases.
    struct DatabaseChoice {
        int16_t SourceType = 1;
        int16_t DatabaseNum = 0;
        const CDatabaseObject* Database = nullptr;
        std::vector<AvailableDatabaseEntry> Listed;
    };
    // The model's compressors without a special condition, in number order.
    virtual std::vector<Basis> BasisCompressors() = 0;
    // The databases available for the search, from the internal default database on (entry 2, at index 1, the
    // local user database).
    virtual std::vector<AvailableDatabaseEntry> ListDatabases() { return {}; }
    // The selection window over the listed databases: false when cancelled, else the chosen path (may be empty).
    virtual bool SelectListedDatabase(const std::vector<AvailableDatabaseEntry>& listed, std::string& path) {
        (void)listed;
        (void)path;
        return false;
    }
    // Reads the compressor components of the chosen databases afresh, releasing the earlier ones.
    virtual void LoadCandidates(const DatabaseChoice& choice) { (void)choice; }
    // The curve candidates of the loaded components, evaluated at the operating point, and where each came from.
    virtual std::vector<CompressorSuggestions::Candidate> Candidates(const CompressorSuggestions::OperatingPoint& point,
                                                                     std::vector<Source>& sources) = 0;
    // The database compressor of the candidate at a position of the last Candidates list, with the candidate's
    // configuration current, and that configuration's table (null when none); null when it cannot be given.
    virtual CJctCompressor* CandidateCompressor(int candidate, const CRawDataSet*& rawData) {
        (void)candidate;
        rawData = nullptr;
        return nullptr;
    }
};

class CompressorSuggestForm : public platform::ui::Form {
public:
    explicit CompressorSuggestForm(SuggestionSources& sources);

    platform::ui::ComboBox CMB_BasisPump{this, "CMB_BasisPump"};
    platform::ui::Label LBL_OperatingHeadHeader{this, "LBL_OperatingHeadHeader"};
    platform::ui::Label LBL_OperatingHead{this, "LBL_OperatingHead"};
    platform::ui::Label LBL_OperatingFlowHeader{this, "LBL_OperatingFlowHeader"};
    platform::ui::Label LBL_OperatingFlow{this, "LBL_OperatingFlow"};
    platform::ui::Label LBL_PressureAtMost{this, "LBL_PressureAtMost"};
    platform::ui::TextBox TXT_PressureAtMost{this, "TXT_PressureAtMost"};
    platform::ui::Label LBL_PressureAtLeast{this, "LBL_PressureAtLeast"};
    platform::ui::TextBox TXT_PressureAtLeast{this, "TXT_PressureAtLeast"};
    platform::ui::CheckBox CHK_BEP{this, "CHK_BEP"};
    platform::ui::Label LBL_BEPAtMost{this, "LBL_BEPAtMost"};
    platform::ui::TextBox TXT_BEPAtMost{this, "TXT_BEPAtMost"};
    platform::ui::Label LBL_BEPAtLeast{this, "LBL_BEPAtLeast"};
    platform::ui::TextBox TXT_BEPAtLeast{this, "TXT_BEPAtLeast"};
    platform::ui::Frame FRM_Sort{this, "FRM_Sort"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Sort{this, "OPT_Sort", {0, 1, 2}};
    platform::ui::Frame FRM_SourceDB{this, "FRM_SourceDB"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SourceDBType{this, "OPT_SourceDBType", {0, 1, 2, 3, 4}};
    platform::ui::CommandButton BTN_SelectDatabase{this, "BTN_SelectDatabase"};
    platform::ui::Label LBL_SourceDBFileNameHeader{this, "LBL_SourceDBFileNameHeader"};
    platform::ui::Label LBL_SourceDBFileName{this, "LBL_SourceDBFileName"};
    platform::ui::Label LBL_SourceDBTitleHeader{this, "LBL_SourceDBTitleHeader"};
    platform::ui::Label LBL_SourceDBTitle{this, "LBL_SourceDBTitle"};
    platform::ui::CommandButton BTN_Default{this, "BTN_Default"};
    platform::ui::CommandButton BTN_Search{this, "BTN_Search"};
    platform::ui::Grid GRD_Pumps{this, "GRD_Pumps"};
    platform::ui::Label LBL_Database{this, "LBL_Database"};
    platform::ui::Label LBL_DatabaseFile{this, "LBL_DatabaseFile"};
    platform::ui::CommandButton BTN_SendToFile{this, "BTN_SendToFile"};
    platform::ui::CommandButton BTN_CopyAll{this, "BTN_CopyAll"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_ShowCurve{this, "BTN_ShowCurve"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};

    CompressorSuggestions::OperatingPoint Point;
    std::vector<CompressorSuggestions::Candidate> CandidateList;
    std::vector<SuggestionSources::Source> CandidateSources;
    std::vector<int> Matches;
    // The databases listed for the search (entry 2, at index 1, the local user database).
    std::vector<AvailableDatabaseEntry> ListedDatabases;
    // The single database searched: its listed number (-1 for a file chosen from disk) and its connection.
    int16_t SourceDBNum = 0;
    std::unique_ptr<CDatabaseObject> SourceDBObj;

    std::string BuildSuggestionText(int32_t separator) const;
    // The listed number (1..) of the database of that description, exact comparison; 0 when none.
    int16_t FindDatabaseByTitle(const std::string& title) const;

private:
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void CMB_BasisPump_Click();
    void BTN_Default_Click();
    void BTN_Search_Click();
    void FillResultGrid();
    void ResetResultGrid();
    void ShowMatchSource(int row);
    void BTN_SendToFile_Click();
    void BTN_CopyAll_Click();
    void BTN_ShowCurve_Click();
    void ShowMatchCurve(int candidate, int tool);
    void ListDatabases();
    int16_t SourceType();
    void OPT_SourceDBType_Click(int index);
    void BTN_SelectDatabase_Click();
    void SetupSourceDatabase();
    void LoadCandidates();
    void ClearSourceLabels();
    void ShowSourceLabels(const std::string& path, const std::string& description);

    SuggestionSources& sources_;
    bool loading_ = false;
};
