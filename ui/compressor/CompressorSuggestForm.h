// "Suggested Compressors/Fans": picks the basis compressor and the proximity criteria, lists the matching
// database compressor configurations and sends the list to a file or the clipboard.
#pragma once

#include "ui/compressor/CompressorSuggestions.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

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
    // The model's compressors without a special condition, in number order.
    virtual std::vector<Basis> BasisCompressors() = 0;
    // The curve candidates of the chosen databases, evaluated at the operating point, and where each came from.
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
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Sort{this, "OPT_Sort", {0, 1, 2}};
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

    std::string BuildSuggestionText(int32_t separator) const;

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

    SuggestionSources& sources_;
    bool loading_ = false;
};
