// The working settings records that a scenario keeps per block: solution control, extended-time control,
// cost settings, optimization and goal seek control, visual report and database connections.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "files/DatabaseObject.h"
#include "files/ReadKeyTexts.h"

struct WorkspacePreferences;

// Settings that steer the solution of the current scenario. Fields the defaults leave alone hold 0.
struct SolutionControlRecord {
    int16_t MatrixMethod = 0;             // "Matrix Method": 0 Gaussian elimination, 1 with pivoting, 2 LU
    float GSRelax = 0.0f;                 // "GS Relax": carried along, read by nothing
    int32_t AutoDetect = 0;               // iterations without progress before the flow relaxation drops
    int16_t Method = 0;                   // 2..7, see SolutionMethod
    float MachSize = 0.0f;                // "Mach Size"
    float Segments = 0.0f;                // a count when SegmentUnits is "None", else a length
    std::string SegmentUnits;             // "Segment Units"
    float IsothermalTemp = 0.0f;
    std::string IsothermalTempUnits;
    float IsothermalTempSolver = 0.0f;    // deg. R, set when a run starts; never stored
    bool UsePipeIsothermal = false;
    bool UseLumpedMethodToInitialize = false;
    int16_t PresTolType = 0;
    int16_t PresAbsTolType = 0;
    float PresAbsTol = 0.0f;
    std::string PresAbsTolUnits;
    float PresRelTol = 0.0f;
    bool Exhaustive = false;
    int16_t FlowTolType = 0;
    int16_t FlowAbsTolType = 0;
    float FlowAbsTol = 0.0f;
    std::string FlowAbsTolUnits;
    float FlowRelTol = 0.0f;
    int16_t EnthTolType = 0;
    float EnthAbsTol = 0.0f;
    std::string EnthAbsTolUnits;
    float EnthRelTol = 0.0f;
    int16_t ConsTolType = 0;
    float ConsAbsTol = 0.0f;
    std::string ConsAbsTolUnits;
    float ConsRelTol = 0.0f;
    int16_t RelaxationType = 0;           // 0 automatic, 1 fixed
    float FlowRelaxation = 0.0f;
    float PresRelaxation = 0.0f;
    float ResistRelaxation = 0.0f;
    bool AutoRelax = false;
    int32_t MaximumIterations = 0;        // "Maximum Iterations"
    int32_t MaximumLocalIterations = 0;   // "Maximum Local Iterations"
    int32_t SolverNonProgress = 0;
    int16_t MaxLocalIterationRetries = 0;
    int16_t NumInternalSectionsSimplied = 0;
    float LocalIterationTolerance = 0.0f; // "Local Iteration Tolerance"
    float TempLimitUpper = 0.0f;
    float TempLimitLower = 0.0f;
    std::string TempLimitUnits;
    float PresLimitUpper = 0.0f;
    float PresLimitLower = 0.0f;
    std::string PresLimitUnits;
    bool EnergyBalance = false;
    bool FlowBalance = false;
    bool ConcentrationBalance = false;
    int16_t KeepIterationHistory = 0;     // "Keep Iteration History": 1 on
    ReadKeyTexts ReadTexts;

    bool operator==(const SolutionControlRecord&) const = default;
};

enum class SolutionMethod : int16_t {
    LumpedAdiabaticOld = 1,
    MachNumberMarch = 2,
    LengthMarch = 3,
    MachMarchWithLengthLimits = 4,
    LengthMarchWithMachLimits = 5,
    LumpedAdiabatic = 6,
    LumpedIsothermal = 7,
};

enum class ToleranceType : int16_t { Absolute = 0, Relative = 1, Either = 2, Both = 3 };

// A limit at this value is not given.
inline constexpr float kNoLimit = -10000.0f;

// The extended-time control record; the defaults touch only the fields listed with them.
struct TransientControlRecord {
    float StartTime = 0.0f;
    float StopTime = 0.0f;
    float TimeStep = 0.0f;
    std::string TimeUnits;
    std::string TimeStepUnits;
    float StartTimeSeconds = 0.0f;
    float StopTimeSeconds = 0.0f;
    float TimeStepSeconds = 0.0f;
    int32_t Frequency = 0;
    int32_t TotalSteps = 0;
    int16_t DifferenceMethod = 0;
    float RelativeTolerance = 0.0f;
    float AbsoluteTolerance = 0.0f;
    std::string AbsoluteToleranceUnits;
    int32_t MaxIterations = 0;
    float Relaxation = 0.0f;
    // Number mask of times shown in a time unit; derived from the time step and the output time format.
    std::string TimeDisplayMask;
    ReadKeyTexts ReadTexts;

    // The last step an extended-time run solves and saves. A control whose stop time was never set (the
    // defaults: -1 steps) still solves the start time, so the run, its results file and the output that reads
    // it all count from this one value, never from a negative step count.
    int32_t LastStep() const { return TotalSteps > 0 ? TotalSteps : 0; }
    // Every saved step is a multiple of this.
    int32_t SavedStepFrequency() const { return Frequency > 1 ? Frequency : 1; }

    bool operator==(const TransientControlRecord&) const = default;
};

// The cost settings record (its owner adds the rest).
struct CostSettingsRecord {
    int16_t CostLevel = 0;
    int32_t CostDataType = 10;
    int16_t NumCostTypes = 0;
    std::array<int32_t, 11> CostTypes{};  // positions 1..10
    float SystemLife = 0.0f;
    std::string SystemLifeUnits = "None";
    float InterestRate = 0.0f;
    float InflationRate = 0.0f;
    std::string RateUnits = "years";
    float MaxInitialCost = -1.0f;
    std::string MaxInitialCostUnits = "None";
    int16_t EnergyCostSource = 1;
    float EnergyCost = 0.0f;
    std::string EnergyCostUnits = "None";
    std::string EnergyCostPerUnits = "None";
    int16_t WarnPipeSubCosts = -1;
    // The unit the objective's value is reported in, the preferred unit of its family; set before a run.
    std::string ObjectiveUnits = "None";

    bool operator==(const CostSettingsRecord&) const = default;
};

// One optimizer parameter: value kinds 0 and 2 hold integers, 1 and 3 reals. For kinds 0 and 1 the number is
// the slot in the outside optimizer's parameter arrays, for 2 and 3 only the key of the help text.
struct OptimizerParameter {
    int16_t Number = 0;
    int16_t ValueKind = 1;
    double Value = 0.0;
    std::string Name;

    bool operator==(const OptimizerParameter&) const = default;
};

// The optimization control record; the goal seek and control record has the same type.
struct OptimizationControlRecord {
    int16_t Level = 0;
    int16_t GeneralStrategy = 0;
    int16_t Method = 1;
    int16_t MinMaxFlag = 0;
    int32_t ObjectiveCategory = 10;
    int16_t NumObjectiveCostTypes = 0;
    std::array<int32_t, 11> ObjectiveCostTypes{};  // positions 1..10
    int16_t DependentDesign = 0;
    int16_t Perturbation = 0;
    std::vector<OptimizerParameter> GradientInfo;  // 1..count; element 0 unused
    std::vector<OptimizerParameter> GeneticInfo;
    ReadKeyTexts ReadTexts;

    int16_t NumGradientInfo() const { return GradientInfo.empty() ? 0 : static_cast<int16_t>(GradientInfo.size() - 1); }
    int16_t NumGeneticInfo() const { return GeneticInfo.empty() ? 0 : static_cast<int16_t>(GeneticInfo.size() - 1); }
    bool operator==(const OptimizationControlRecord&) const = default;
};

inline constexpr int16_t kGradientParameterCount = 24;
inline constexpr int16_t kGeneticParameterCount = 12;

struct VisualReportFont {
    std::string Name = "Arial";
    float Size = 8.0f;
    int16_t Bold = 0;
    int16_t Italic = 0;
    bool operator==(const VisualReportFont&) const = default;
};

// Comparison operators of a colour map entry, by their stored index.
enum class ColorMapOperation : int16_t { Less = 0, LessOrEqual = 1, Equal = 2, GreaterOrEqual = 3, Greater = 4 };

// One kind of colour map (0 input parameters, 1 output parameters); rows 1..NumColorMaps, sorted with larger
// thresholds first and, for equal thresholds, the larger operator index first.
struct VisualReportColorMap {
    int16_t NumColorMaps = 0;
    int16_t Param = -1;  // pipe parameter id; 0 or -1 none
    std::string Units = "None";
    int16_t Absolute = 0;
    std::vector<float> Values{0.0f};
    std::vector<int16_t> Operations{0};
    std::vector<int32_t> Colors{0};
    bool operator==(const VisualReportColorMap&) const = default;
};

// A parameter list of the visual report: a count and the ids 1..count.
struct ParameterIdList {
    int16_t Count = 0;
    std::vector<int16_t> Ids{0};
    bool operator==(const ParameterIdList&) const = default;
};

// Display modes of the visual report; None while no report has been made.
inline constexpr int16_t kVisualReportNoMode = -1;
inline constexpr int16_t kVisualReportInputMode = 0;
inline constexpr int16_t kVisualReportOutputMode = 1;

// Bits of ColorMapOptions, counted from 1.
inline constexpr int16_t kColorMapColorPipes = 1;
inline constexpr int16_t kColorMapColorPipeLabels = 2;
inline constexpr int16_t kColorMapInLegend = 4;
inline constexpr int16_t kColorMapPrintBlackAndWhite = 8;

// The visual report settings: what the report shows and where its title and legend stand. The member
// initialisers are a new record's values; ScenarioRecordDefaults::SetVisualReportDefaults is the reset.
struct VisualReportControlRecord {
    // Fields 5..14 of "VRShowOptions"; the accessors below name them.
    std::array<int16_t, 10> ShowOptions{-1, -1, 0, 0, 0, -1, -1, 0, 0, -1};
    int16_t AutoRefresh = -1;
    int16_t NumDigits = 2;
    VisualReportFont DataFont;
    VisualReportFont TitleFont{"Arial", 11.2f, 0, 0};
    VisualReportFont LegendFont{"Arial", 9.6f, 0, 0};
    int16_t ColorMapOptions = 5;
    std::array<VisualReportColorMap, 2> ColorMaps;  // by display mode
    int16_t OutputFilter = 0;  // 0 the output control's parameters, 1 all available ones
    ParameterIdList PipeOutput, JctOutput;
    int16_t InputFilter = 1;
    ParameterIdList PipeInput, JctInput;
    float TitleLeft = -1.0f, TitleTop = -1.0f;    // report units; negative: not placed
    float LegendLeft = -1.0f, LegendTop = -1.0f;
    int16_t MaxDraggableLabels = 9999;  // most objects that get a draggable text block
    int16_t NumTextLabels = 0;          // text labels of the last build
    int16_t DisplayMode = 0;            // kVisualReportNoMode, kVisualReportInputMode or kVisualReportOutputMode

    int16_t& ShowTitle() { return ShowOptions[0]; }
    int16_t& ShowFileName() { return ShowOptions[1]; }
    int16_t& ReservedOption1() { return ShowOptions[2]; }
    int16_t& ShowUnitsInLegend() { return ShowOptions[3]; }
    int16_t& ReservedOption2() { return ShowOptions[4]; }
    int16_t& ShowClosedSymbols() { return ShowOptions[5]; }
    int16_t& UseClosedObjectStyle() { return ShowOptions[6]; }
    int16_t& ShowBackgroundPicture() { return ShowOptions[7]; }
    int16_t& ShowGrid() { return ShowOptions[8]; }
    int16_t& ShowScenarioName() { return ShowOptions[9]; }
    bool showsTitle() const { return ShowOptions[0] != 0; }
    bool showsFileName() const { return ShowOptions[1] != 0; }
    bool showsUnitsInLegend() const { return ShowOptions[3] != 0; }
    bool showsClosedSymbols() const { return ShowOptions[5] != 0; }
    bool usesClosedObjectStyle() const { return ShowOptions[6] != 0; }
    bool showsBackgroundPicture() const { return ShowOptions[7] != 0; }
    bool showsGrid() const { return ShowOptions[8] != 0; }
    bool showsScenarioName() const { return ShowOptions[9] != 0; }
    bool hasColorMapOption(int16_t bit) const { return (ColorMapOptions & bit) != 0; }

    // The lists of a display mode (0 input, 1 output; any other value is taken as output).
    int16_t& ParamFilter(int16_t mode) { return mode == 0 ? InputFilter : OutputFilter; }
    ParameterIdList& PipeParams(int16_t mode) { return mode == 0 ? PipeInput : PipeOutput; }
    ParameterIdList& JctParams(int16_t mode) { return mode == 0 ? JctInput : JctOutput; }
    const ParameterIdList& PipeParams(int16_t mode) const { return mode == 0 ? PipeInput : PipeOutput; }
    const ParameterIdList& JctParams(int16_t mode) const { return mode == 0 ? JctInput : JctOutput; }
    VisualReportColorMap& ColorMap(int16_t mode) { return ColorMaps[mode == 0 ? 0 : 1]; }
    const VisualReportColorMap& ColorMap(int16_t mode) const { return ColorMaps[mode == 0 ? 0 : 1]; }
    bool operator==(const VisualReportControlRecord&) const = default;
};

// The preferred pressure and flow rate types of the parameter preferences, which the settings layer
// registers. Without one both are 1.
class ParameterTypePreferences {
public:
    virtual ~ParameterTypePreferences() = default;
    virtual int16_t PreferredPressureType() const = 0;
    virtual int16_t PreferredFlowRateType() const = 0;
};

namespace COMPDATA {

void SetSolutionControlDefaults(SolutionControlRecord& record);
void SetTimeControlDefaults(TransientControlRecord& record);

}  // namespace COMPDATA

namespace ScenarioRecordDefaults {

// Level 0, data type 10, no cost types, rates 0 "years", no maximum initial cost, energy source 1.
void SetCostSettingsDefaults(CostSettingsRecord& record);
// The 24 gradient and 12 genetic entries with their defaults, strategy 0, method 1; unless goalSeekForm
// also level 0, minimum, category 10, no objective cost types and no dependent design.
void SetOptimizationDefaults(OptimizationControlRecord& record, bool goalSeekForm);
// The reset of the visual report settings: every field to its default except the font styles,
// ReservedOption2, NumTextLabels and DisplayMode, which are kept. The three fonts take the workspace font's
// name, the text font its size, the title 1.4 and the legend 1.2 times that size; ShowClosedSymbols follows
// the workspace's "Use Closed Symbols" (the workspace preferences of the model whose record it is).
void SetVisualReportDefaults(VisualReportControlRecord& record, const WorkspacePreferences& workspace);

}  // namespace ScenarioRecordDefaults

// The unit a tolerance of that type stores: "None" for a relative tolerance, else the unit chosen
// (concentration: "Percent").
std::string ToleranceUnitsForType(int16_t toleranceType, const std::string& chosenUnits);
