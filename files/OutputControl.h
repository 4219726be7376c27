// The output control record of the current scenario, the output parameter catalogues whose units a
// scenario stores, and the junction difference entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/ReadKeyTexts.h"

// One order list: a count and the parameter ids 1..count of one catalogue, in column order.
struct OutputOrderList {
    int16_t Count = 0;
    std::vector<int16_t> Ids{0};  // element 0 unused

    void assign(const std::vector<int16_t>& ids);
    std::vector<int16_t> ids() const;
    bool operator==(const OutputOrderList&) const = default;
};

struct OutputControlRecord {
    OutputOrderList PipeTableParams, JctTableParams, PipeTransientParams, JctTransientParams;
    OutputOrderList CompressorSummaryParams, CompressorTransientParams, ValveSummaryParams, ValveTransientParams;
    OutputOrderList HeatExchSummaryParams, HeatExchTransientParams, TankSummaryParams, TankTransientParams;
    OutputOrderList PipeOptimizationParams, CostReportParams, PipeHeatTransferParams;

    // Positions 1..15 of "General Section Options" (index 0 unused): -1 shown, 0 not shown. A new model shows
    // its title, the iterations and tolerances, the fluid data, the overall values and the compressor details.
    std::array<int16_t, 16> GeneralSection{0, -1, -1, -1, -1, -1};

    int16_t Digits = 4;
    int16_t MagnitudeLimit = 6;
    int16_t ColumnAlignment = 0;
    int16_t UseExponential = 0;
    int16_t WrapHeaders = 1;
    int16_t OutputToPrinter = 0;
    int16_t OutputToFile = 0;
    int16_t AutoTransferResults = 0;
    int16_t TransferValveState = 0;
    int16_t SaveModelAfterTransfer = 0;

    int16_t ShowOptimizedOnly = 0;
    int16_t HighlightOptimized = 0;
    int16_t DontShowZeroCost = 0;
    int16_t GroupPipeCosts = 0;
    int16_t ShowSubtotalsOnly = 0;
    int16_t UnitStyle = 0;
    int16_t SubtotalNumDecimal = 0;
    int16_t ItemsNumDecimal = 0;

    std::string AnalysisTitle;
    std::string AnalysisReference;
    std::string TimeFormat = "1";
    int16_t TimeFormatIndex = 0;  // 1..3 when TimeFormat names a clock form, else 0
    int16_t OutputExists = 0;
    int16_t MultiScenOutput = 0;
    ReadKeyTexts ReadTexts;

    bool operator==(const OutputControlRecord&) const = default;
};

// General section positions, in the order of the "General Section Options" line.
enum GeneralSectionFlag : int16_t {
    ShowTitleAndFileName = 1,
    ShowIterationsAndTolerances = 2,
    ShowModelFluidData = 3,
    ShowOverallPressures = 4,
    ShowDetailedCompressor = 5,
    ShowDetailedValve = 6,
    ShowDetailedHeatExchanger = 7,
    ShowSolutionBalance = 8,
    ShowControlValveDetail = 9,
    ShowReliefValveDetail = 10,
    ShowCheckValveDetail = 11,
    ShowValveDetail = 12,
    ShowOptimizerControls = 13,
    ShowDetailedTank = 14,
    ShowThreeWayValveDetail = 15,
};

// One output parameter of a catalogue: what it is (names, header, unit family, group, flags, what the
// results file keeps of it) and how the current scenario shows it (display order and unit text).
// Booleans are -1 true and 0 false, as model and settings files hold them.
class COutputParam {
public:
    int16_t ID = 0;
    int16_t ObjType = 0;
    int16_t DisplayOrder = 0;  // -1 never offered, 0 offered but not shown, n shown as the n-th column
    int16_t AppDefault = 0;    // position in the built-in default column order, 0 none
    int16_t CanBeSorted = 0;
    int16_t InputType = 0;
    int16_t TextOnlyOutput = 0;
    int16_t UsesUnits = 0;
    int16_t UnitType = 0;      // unit family, -1 none
    int16_t GridColumn = 0;
    int16_t TempDisplayOrder = 0;
    int16_t ParentDisplayOrder = 0;
    int32_t OutputGroup = 0;
    int32_t ArchiveTransient = 0;  // 0 not kept, 1 and 3 every saved step, 4 accumulated, -1 once per file
    std::string Units = "None";
    std::string OutputCtrlName;
    std::string VRText;
    std::string Description;
    std::string OutputCtrlNameENGLISH;
    std::string HeaderTextENGLISH;
    std::string VRTextENGLISH;
    std::string DescriptionTextENGLISH;
    std::string TempUnits;
    std::string ParentUnits = "None";

    // The bare header, then CR LF and the unit text in parentheses once a unit is chosen.
    std::string HeaderText() const;
    void HeaderText(std::string bareHeader);
    const std::string& HeaderNoUnits() const { return header_; }
    // Three lines with an empty middle one when a unit is chosen.
    std::string HeaderText2LineFeeds() const;
    // The bare header broken in two lines, then the unit line when a unit is chosen.
    std::string HeaderText3Lines() const;

    // 1 live to temporary, 2 temporary to live, 3 live to parent, 4 parent to live, 5 parent cleared;
    // any other action changes nothing.
    void SetTempVariables(int16_t action);

private:
    std::string header_;
};

// A catalogue of parameters 1..size (element 0 unused).
struct OutputParamCatalogue {
    std::vector<COutputParam> Params;
    explicit OutputParamCatalogue(int16_t size);
    int16_t size() const { return static_cast<int16_t>(Params.size() - 1); }
    // The parameter with that id; null outside 1..size.
    COutputParam* param(int16_t id);
    const COutputParam* param(int16_t id) const;
};

// One junction difference: a junction output parameter id, the unit of the difference and two junction
// numbers whose sign picks the inlet (+) or outlet (-) value.
struct JctDeltaEntry {
    int16_t DeltaType = 0;
    std::string DeltaUnits;
    int16_t UpstreamJct = 0;
    int16_t DownstreamJct = 0;
    bool operator==(const JctDeltaEntry&) const = default;
};

// Entries 1..NumJctDeltas; element 0 is a scratch entry. Room for at least five entries is kept.
struct JctDeltaList {
    int16_t NumJctDeltas = 0;
    std::vector<JctDeltaEntry> Entries = std::vector<JctDeltaEntry>(6);

    void clear();
    void resize(int16_t count);
    bool operator==(const JctDeltaList& other) const;
};


// Whether a junction with that number exists in the working model; the workspace registers it.
class JunctionNumberLookup {
public:
    virtual ~JunctionNumberLookup() = default;
    virtual bool JunctionExists(int16_t number) const = 0;
};

struct FilesModelModuleState;

namespace OUTPUT {

std::string GetDeltaKindName(int16_t kind);
// The model's junction difference at that position (0: the scratch entry), as the output control lists it.
std::string GetDeltaDescription(const FilesModelModuleState& files, int16_t index);
// Renumbers one list; the sign of each entry stays.
void RenumberDeltaEntries(JctDeltaList& list, int16_t oldNumber, int16_t newNumber);
// Renumbers the model's working list and every scenario's list of its scenario manager.
void RenumberDeltaObject(FilesModelModuleState& files, int16_t oldNumber, int16_t newNumber);
// Without a registered lookup no entry is removed.
void RemoveDeltasWithMissingObjects(FilesModelModuleState& files);

}  // namespace OUTPUT
