// CJctCommon: one junction of the network with the data every junction has, its connection list, its cost
// settings and exactly one junction-type object.
#pragma once

#include "foundation/InternedText.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctRunData.h"
#include "units/UnitName.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A cost item of the cost evaluation, owned by the junction.
class CRawDataSet;
class CCustomJct;
struct JunctionsModelModuleState;
struct PipeListModuleState;
struct PipesModelModuleState;
struct PipesModelSettings;
struct ParameterPreferences;
struct WorkspacePreferences;

class JctCostItem {
public:
    virtual ~JctCostItem() = default;
    virtual int32_t CostID() const = 0;
};

// The record's application number: the first two digits of the program's version code.
inline constexpr int16_t kJctAppNum = 16;
// Marker of an unset amount (kind 3) and the threshold above which an amount counts.
inline constexpr double kUnsetAmount = -0.9e30;
inline constexpr double kCountedAmountAbove = -0.15e30;
inline constexpr const char* kAllCostDBs = "%ALL%";

// The Model Data headings of a display parameter every junction has; empty for a type's own number.
std::vector<std::string> JctCommonMDHeadings(int16_t ParamNum);

class CJctCommon {
public:
    // A junction outside any model (the program's template, a dialog's scratch copy, a snapshot's copy): the
    // defaults of the built-in preferences, which a copy or a record then overwrites.
    CJctCommon();
    // A new junction of a model: its label, its visual report flags and its preset elevation follow the model's
    // preferences.
    explicit CJctCommon(const PipesModelSettings& model);
    ~CJctCommon();
    CJctCommon(const CJctCommon&) = delete;
    CJctCommon& operator=(const CJctCommon&) = delete;

    // --- public fields (constructor values as documented) ---
    int16_t JctType = 0;
    int16_t JctDataAppNum = kJctAppNum;
    int16_t JctDataVersion = -1;
    int16_t IconRotation = 0;
    int16_t IconIndex = 1;
    bool Defined = false;
    bool Locked = false;
    bool SecondElevationUsed = false;
    float XActual = 0.0f, YActual = 0.0f, ZActual = 0.0f;
    Units::UnitName ActualXYZUnits = "None";
    float DesignFactor = 1.0f;
    int16_t NumInitialConcentrations = 0;
    InternedText CustomName = "None";
    std::string RawDataFileName = "None";
    std::string JctClosedBy;
    int16_t WorkspaceID = 1;
    float LabelX = -999999.0f, LabelY = -999999.0f, VRLabelX = -999999.0f, VRLabelY = -999999.0f;
    int16_t ShowNameNum = 1;
    int16_t ShowOnWorkspace = 5;
    bool ShowInModelData = true;
    bool ShowInOutput = true;
    int16_t ShowOnVR = 0;
    bool WSLabelDefaultLocation = true;
    InternedText WSLabelFontName;
    float WSLabelFontSize = 8.0f;
    int16_t WSLabelFontBold = 0;
    int16_t WSLabelFontItalic = 0;
    int32_t WSLabelColor = 0;
    int16_t NumService = 2;
    Units::UnitName ServiceUnits;
    float ServiceStart = -9999.0f;
    float ServiceEnd = -9999.0f;
    int16_t JctTypeIndex = 0;
    bool Selected = false;
    int16_t ImageIndex = 0, VRIndex = 0, WSLabelIndex = 0;
    std::string LabelText, FirstNameLine, SecondNameLine;
    InternedText ScenarioName;
    int16_t SourceJctNumber = 0, CustomJctStatusFlag = 0, JctDoneStatus = 0, OutputGridRow = 0;
    int16_t NumDiscreteCostInfo = 0;
    bool CostNeeded = false, CostDataAvailable = false;
    // The junction's cost in the last cost evaluation.
    double SolverCost = 0.0;
    int16_t KbaseComponentType = -1;
    bool IsKBaseJct = false;
    double OutputPressureStag = 0, OutputPressureStatic = 0, OutputTemperatureStag = 0, OutputTemperatureStatic = 0,
           OutputEnthalpyStag = 0, OutputRg = 0;
    float PipeAreaForLossSqFt = 0.0f;
    int16_t JctEqnNumber = 0;
    bool IsDynamicMixture = false;
    // The junction's flow handed to the extended-time solver, lbm/s.
    double FlowJct = 0.0;
    double OutputMassFlowAcc = 0.0, OutputVolFlowAcc = 0.0, OutputMassFlowThruAcc = 0.0, OutputVolFlowThruAcc = 0.0;
    double OldOutputPressureStag = 0.0;
    int16_t SpecialConditionSolver = 0, SpecialConditionForTimeStep = 0;
    int16_t NumClosedLegsAtJct = 0, JctInWhichLeg = 0, LegPositionIndex = 0;
    bool ThisIsATempObj = false;
    int16_t InitialPressureType = 0;
    double InitialPressure = 0.0;
    Units::UnitName InitialPressureUnits = "None";
    double InitialTemperature = 0.0;
    Units::UnitName InitialTemperatureUnits = "None";
    int16_t ModelStatus = 0;
    int16_t SolutionStatus = 0;
    std::string Notes;

    // --- identity ---
    int16_t Number() const { return number_; }
    // Renumbers the junction and its tag everywhere, through the list that holds it, so that the junctions of that
    // list linked to the old number follow, and the references to its data sets in `rawData` (the raw data sets of
    // the list's model) with them.
    void Number(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int16_t newNumber);
    // Numbers a junction being made (its load flag set), which nothing links to yet. Without the flag it throws
    // std::logic_error: a renumbering needs the junction's list.
    void Number(int16_t newNumber);
    const std::string& Name() const { return name_; }
    void Name(const std::string& value);
    int16_t JctIndex() const { return jctIndex_; }
    void JctIndex(int16_t value);
    void UpdateTagOnly(int16_t newTag);
    void SetLoadFlagForObj(bool LoadFlagValue) { loadFlag_ = LoadFlagValue; }
    bool LoadFlag() const { return loadFlag_; }
    std::string NumberAndName(bool ShowJ, int16_t NumSpaces, bool HideNameIfDefaultName) const;
    // `prefs` are the junction's model's: its flow marks choose the text.
    std::string JctLabelText(const WorkspacePreferences& prefs) const;
    void SplitNameLines();
    void UpdateJctLabel(const WorkspacePreferences& prefs, bool UpdateLocation);
    bool ModifiedDescendantsExist() const { return false; }

    // --- icon ---
    float ImageLeft() const { return imageLeftBase_ + imageOffset_; }
    float ImageTop() const { return imageTopBase_ + imageOffset_; }
    void ImageLeft(float value) { imageLeftBase_ = value - imageOffset_; }
    void ImageTop(float value) { imageTopBase_ = value - imageOffset_; }
    float ImageSize() const { return imageSize_; }
    void ImageSize(float value);
    // The icon's side: its own size code, or code -1, the default size of the junction's model (the workspace
    // preferences of the model it was made for or last read into).
    float JctIconSize();
    float ImageCenterX() { return ImageLeft() + JctIconSize() / 2; }
    float ImageCenterY() { return ImageTop() + JctIconSize() / 2; }
    float AbsoluteLabelX() const { return LabelX + ImageLeft(); }
    float AbsoluteLabelY() const { return LabelY + ImageTop(); }
    float AbsoluteLabelX_VR() const { return VRLabelX > -999990.0f ? VRLabelX + ImageLeft() : ImageLeft(); }
    float AbsoluteLabelY_VR() const { return VRLabelY > -999990.0f ? VRLabelY + ImageTop() : ImageTop(); }
    bool IsTextShownOnWksp(int16_t textType) const;

    // --- elevation ---
    float Elevation() const { return elevation_; }
    void Elevation(float value);
    float ElevationOut() const { return elevationOut_; }
    void ElevationOut(float value);
    const std::string& ElevationUnits() const { return elevationUnits_; }
    void ElevationUnits(const std::string& value);
    // Feet; location 2 gives the outlet elevation when a second elevation is used.
    float JctElevation(int16_t Location) const;

    // --- status ---
    int16_t SpecialCondition() const { return specialCondition_; }
    void SpecialCondition(int16_t value) {
        specialCondition_ = value;
        SpecialConditionSolver = value;
    }
    int16_t MaxNumPipes() const { return maxNumPipes_; }
    // The state the solver gives a valve (types 8, 9, 10, 21) or a compressor (17); 0 for other types.
    int16_t GetJctState() const;
    void PutJctState(int16_t state);
    // Flow area times discharge coefficient the solver uses, ft².
    void CdASolverSet(double value) { cdASolverStored_ = value; }
    double CdASolverStored() const { return cdASolverStored_; }

    // --- type object ---
    CJctType* SpecificJunctionType() const { return specific_.get(); }
    std::shared_ptr<CJctType> SpecificJunctionTypeShared() const { return specific_; }
    // The object of a type code held by this junction (the template holds all), or nullptr.
    CJctType* TypedObject(int16_t jctType) const;
    CJctType* JAreaChange() const { return TypedObject(5); }
    CJctType* JBranch() const { return TypedObject(1); }
    CJctType* JCheckValve() const { return TypedObject(10); }
    CJctType* JCompressor() const { return TypedObject(17); }
    CJctType* JControlValve() const { return TypedObject(9); }
    CJctType* JDeadEnd() const { return TypedObject(11); }
    CJctType* JElbow() const { return TypedObject(6); }
    CJctType* JFlowKnown() const { return TypedObject(3); }
    CJctType* JGenComp() const { return TypedObject(20); }
    CJctType* JHeatExch() const { return TypedObject(15); }
    CJctType* JOrifice() const { return TypedObject(12); }
    CJctType* JPresKnown() const { return TypedObject(4); }
    CJctType* JReliefValve() const { return TypedObject(21); }
    CJctType* JScreen() const { return TypedObject(14); }
    CJctType* JSeparator() const { return TypedObject(26); }
    CJctType* JSpray() const { return TypedObject(16); }
    CJctType* JTank() const { return TypedObject(2); }
    CJctType* JTeeWye() const { return TypedObject(7); }
    CJctType* JThreeWayValve() const { return TypedObject(27); }
    CJctType* JValve() const { return TypedObject(8); }
    CJctType* JVenturi() const { return TypedObject(13); }
    bool JctSupportsSpecialConditions() const { return specific_ && specific_->JctSupportsSpecialCondition; }
    // The raw data manager's view of the curve configurations (compressors; 0 and "" for other types).
    int16_t NumConfigs() const { return specific_ ? specific_->NumJctConfigs() : int16_t{0}; }
    std::string ConfigRawDataFileName(int16_t config) const {
        return specific_ ? specific_->JctConfigRawDataFileName(config) : std::string{};
    }
    void SetConfigRawDataFileName(int16_t config, const std::string& key) {
        if (specific_) specific_->SetJctConfigRawDataFileName(config, key);
    }
    int16_t GetRawDataConfigIndex(const std::string& key) const {
        return specific_ && JctType == code(JctTypeCode::CompressorFan) ? specific_->JctRawDataConfigIndex(key)
                                                                         : int16_t{0};
    }
    // Copies the curves of one configuration from another compressor junction; `rawData` is the junction's
    // model's sets, where the curves' references are.
    void CopyCompressorConfigFrom(CRawDataManager* rawData, const CJctCommon& other, int16_t config) {
        if (specific_ && config > 0) specific_->CopyJctTypeFrom(rawData, other, static_cast<int16_t>(-config));
    }
    // A type's defaults that a model's parameter preferences choose are the built-in ones here, `parameters`' in
    // the second form (a new junction of that model).
    void InitializeJctType(int16_t JctTypeValue);
    void InitializeJctType(int16_t JctTypeValue, const ParameterPreferences& parameters);
    bool SetInteralToJctType(int16_t LocalJctType, bool InitJctType);
    void SetObjWithAllJctTypes();
    int16_t GetJctTypeVerNum(int16_t LocalJctType) const;
    void SetDataOrigin(int16_t SlotNumber, const std::string& ScenarioName);

    // --- checks ---
    // `rawData` is the raw data sets of the junction's model, where its curves of data are looked up; code that
    // holds no model hands the one of the pipes in force (JctPipes().RawData()).
    int16_t IsJctDefined(const CRawDataManager* rawData, bool AllowExtendedResults, bool UpdateTheCheckList);
    void GetPropertyDefinedString(int16_t& PrevLineNumber, int16_t ReturnStatus, bool DefinitionOnly,
                                  std::string& DefinedString);
    // The undefined-item lines of the Specifications window's list; `rawData` as for IsJctDefined.
    std::vector<std::string> ShowSpecWindowStatus(const CRawDataManager* rawData);
    int32_t ChangeJctParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                            const std::string& NewStringParam);
    int16_t AddStringToErrorArray(const std::string& NewErrorString) {
        errors_.push_back(NewErrorString);
        return 0;
    }
    int16_t GetNumErrorArray() const { return static_cast<int16_t>(errors_.size()); }
    std::string GetErrorArray(int16_t index) const;
    void ClearErrorArray() { errors_.clear(); }

    // --- record ---
    std::string BuildData(bool CustomJctDataOnly);
    // `pipeGroups` and `rawData` are the junction's model's: a record with no label font or colour takes its
    // workspace preferences, the junction's icon is placed by that model's default icon size from then on, and a
    // curve the record names is looked up in that model's raw data sets (null: a junction of no model).
    void ParseData(const PipesModelModuleState& pipeGroups, CRawDataManager* rawData, const std::string& DataString,
                   bool CommonJctDataOnly, float ConvertFromVer);

    // --- connections ---
    int16_t NumberOfPipes() const { return numJctTypePipes_; }
    int16_t PipeNumber(int16_t Index) const;
    int16_t PipeIndex(int16_t Index) const;
    void PipeIndex(int16_t Index, int16_t value);
    int16_t PipeIndexSigned(int16_t Index) const;
    int16_t PipeConnectedAt(int16_t PipeTag) const;
    int16_t GetUpstreamPipeIndex() const;
    int16_t GetDownstreamPipeIndex() const;
    float PipeElevationFeet(int16_t PipeTag) const;
    int16_t AddPipe(int16_t PipeTag, bool UpdatePipeTags, bool ForcePipeAdd);
    bool RemovePipe(int16_t PipeTag);
    void RemoveAllPipes();
    bool SetConnectedPipes(bool FastCheck);
    // The same, testing only the pipes listed (ascending positions): they must include every pipe with an end on
    // this junction's icon, as a spatial index of the icons gives them.
    bool SetConnectedPipes(bool FastCheck, const std::vector<int16_t>& candidatePipes);
    bool ReorderPipes(int16_t NumPipeTagOrder, const std::vector<int16_t>& PipeTagOrder);
    bool ChangePipeTag(int16_t OldPipeTag, int16_t NewPipeTag);
    bool ReversePipeTag(int16_t PipeTag);
    void UpdatePipeAreaForLoss(int32_t diaChangeType);
    float BaseAreaRatio() const;
    // The icon square the pipes' end points are tested against.
    bool IsPointInIconSquare(float x, float y);
    // After a paste: OldPipeNumber(pipe index) is the old tag of each pasted pipe (indexes above OldNumPipes).
    void ResetJctTypePipeValues(const JunctionsModelModuleState& junctions, int16_t OldJctIndex, int16_t OldNumPipes,
                                const std::vector<int16_t>& OldPipeNumber);
    // A diagnostic listing of the connected pipes; changes nothing.
    std::vector<std::string> DbgPrintPipeInfo(bool IncludePipeObjRef) const;
    void AddLegToJct(int16_t LegIndex, bool ClearAllLegs);
    int16_t LegsAtJct(int16_t Index) const;
    int16_t LegsAtJctSigned(int16_t Index) const;
    int16_t NumLegsAtJct() const { return static_cast<int16_t>(legs_.size()); }
    int16_t NumOpenLegsAtJct() const { return static_cast<int16_t>(NumLegsAtJct() - NumClosedLegsAtJct); }

    // --- costs ---
    void AddCostDB(const std::string& DBDesc, bool IsEnergyCost);
    void RemoveCostDB(const std::string& DBDesc, bool IsEnergyCost);
    void ClearAllCostDBs(bool IsEnergyCost) { costDbList(IsEnergyCost).clear(); }
    bool IsAllCostDBsSelected(bool IsEnergyCost) const;
    bool IsCostDBUsed(const std::string& DBDesc, bool IsEnergyCost) const;
    std::string CostDBDesc(int16_t i) const { return listEntry(costDBs_, i); }
    std::string EnergyCostDBDesc(int16_t i) const { return listEntry(energyCostDBs_, i); }
    int16_t NumCostDBsUsed() const { return static_cast<int16_t>(costDBs_.size()); }
    int16_t NumEnergyCostDBsUsed() const { return static_cast<int16_t>(energyCostDBs_.size()); }
    bool RemoveDisconnectedDBs(bool CheckOnly);
    float GetCostMult(int32_t CostMultType) const;
    void SetCostMult(int32_t CostMultType, float CostMultValue);
    int32_t CostMultTypeAt(int16_t i) const;
    const std::string& CostMultUnits() const { return costMultUnits_; }
    void CostMultUnits(const std::string& value);
    int16_t NumCostMults() const { return static_cast<int16_t>(costMults_.size()); }
    std::string GetMaxCostGroup(int32_t MaxCostGrpType) const;
    void SetMaxCostGroup(int32_t MaxCostGrpType, const std::string& GroupName);
    int16_t NumMaxCostGroups() const { return static_cast<int16_t>(maxCostGroups_.size()); }
    void ResetCostTypeAmounts(int16_t NumCostTypes);
    int16_t CostType(int16_t i) const;
    void CostType(int16_t i, int16_t value);
    double CostTypeAmount(int16_t i) const;
    void CostTypeAmount(int16_t i, double value);
    std::string CostTypeDBDesc(int16_t i) const;
    void CostTypeDBDesc(int16_t i, const std::string& value);
    float GetCostForType(int16_t LocalCostType) const;
    int16_t NumCostTypeAmounts() const { return static_cast<int16_t>(costTypes_.size()); }
    void AddDiscreteCostInfo(int16_t DCType, double DCAmount, double DCSize, const std::string& DCDBDesc,
                             const std::string& DCTable);
    void ClearDiscreteCostInfo();
    void AddCost(std::shared_ptr<JctCostItem> LocalCostItem, bool AllowOnlyUniqueCosts);
    std::shared_ptr<JctCostItem> CostItem(int16_t i) const;
    void CostItem(int16_t i, std::shared_ptr<JctCostItem> item);
    int16_t NumCostItems() const { return static_cast<int16_t>(costItems_.size()); }
    void RemoveAllCostItems() { costItems_.clear(); }
    void AddKBaseCostIndex(int16_t value) { kBaseCostIndexes_.push_back(value); }
    int16_t KBaseCostIndex(int16_t i) const;
    int16_t NumKBaseCosts() const { return static_cast<int16_t>(kBaseCostIndexes_.size()); }
    void ClearAllKBaseCostIndexes() { kBaseCostIndexes_.clear(); }
    // Takes over another junction's cost settings (used by the copy between junctions).
    void CopyCostSettings(const CJctCommon& other);

    // --- Model Data column settings of the type objects (on the template junction) ---
    // Type 0: every type that has an object here.
    void MakeTempMDSettings(int16_t LocalJctType);
    // Every type object here takes the common groups 2, 9, 5, 6, 3 followed by its own default groups.
    void SetMDDefaults();
    void ResetMDToTempSettings(int16_t LocalJctType, bool ClearTempOnly);
    void ClearAllMDParams(int16_t LocalJctType);
    void SetMDParam(int16_t LocalJctType, int16_t Param, bool Selected);
    std::string BuildMDParams(int16_t LocalJctType);
    // This junction's type object takes the list of the template junction's object of its type.
    void TransferMDSettings();

    // --- copies, solver set-up and result archive (CJctCommon_copy.cpp) ---
    // `rawData` is the manager of this junction's model, where the copied curves are referenced: level 4 (a
    // junction taking another's place with another type) reads the source's data set there and registers a
    // carried-over curve there, and a compressor in a junction list references its configurations' sets there.
    // Null for a junction of no model: a curve of data is carried over unregistered, and a listed compressor's
    // configurations keep no set.
    void CopyMeFrom(const CJctCommon& OtherJct, int16_t CopyLevel, CRawDataManager* rawData);
    // As above; at level 4 the source's constraint set names that name a set of `constraintSets` (the model's) that
    // suits this junction's type are kept, and without them none is.
    void CopyMeFrom(const CJctCommon& OtherJct, int16_t CopyLevel, CRawDataManager* rawData,
                    const JctConstraintManager* constraintSets);
    void CopyPressureDropData(CRawDataManager* rawData, const CJctCommon& OtherJct);
    // The junction stands in the list handed, the run's model's, whose raw data sets are `rawData`.
    void SetupInitialSolverData(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int32_t SolverType,
                                bool ClearMessagesFlag, RunHandle run);
    // Flow area times discharge coefficient, ft²: for a valve type with a Cv loss computed from the run's
    // solution, else the stored one (CdASolverStored).
    double CdASolver(RunHandle run) const;
    bool CdASolverExists() const;
    std::string ArchiveOutput() const;
    void UnarchiveOutput(const std::string& ArchiveString);
    std::string GetCustomHeader(int16_t LocalJctType) const;
    // Takes over the library entry's type object (shared with every junction that takes it); always false.
    bool SetInternalToCustomJct(CCustomJct& CustomJct);
    // The type object of a custom entry, or of a new type: the entry may replace it.
    void TransferNonCustomInfo(CCustomJct& CustJct);
    // Model Data: the headings and this junction's cells of one display parameter (common or the type's).
    std::vector<std::string> MDHeadings(int16_t ParamNum) const;
    std::vector<std::string> MDCells(int16_t ParamNum) const;
    // The junction's Model Data row as tab-separated cells: the number (with " - " and the scenario name when one
    // is given) and the cells of every display parameter of its type.
    std::string MDRowText(const std::string& ScenarioName) const;
    // The workspace pop-up lines (mode 0) or the full listing (mode 2); NumPopUpLines is set to their count.
    std::vector<std::string> FillPopUp(int16_t TypeFlag);
    int16_t NumPopUpLines = 0;
    // Global-edit grid rows: all rows of this junction (the template or the source of a copy).
    std::vector<JctEditGridRow> EditGridRows() const;
    // With CommonData the "Common Data" grid; without it the optional common rows of a type's grid. Values come
    // from this junction, label texts from the parent.
    std::vector<JctEditGridRow> EditGridJctCommonRows(const CJctCommon& Parent, bool CommonData) const;
    // Copies every ticked parameter (row numbers in grid order) from the template; the type's own rows only in a
    // type grid. -1 when a row was refused (the reasons are on the error list), else 0.
    // `rawData` is the junction's model's raw data sets, where a data set the type takes is referenced.
    int16_t CopyDataFromGridRows(CRawDataManager* rawData, const CJctCommon& Template,
                                 const std::vector<int16_t>& TickedIds, bool CommonDataGrid);
    // Global edit of the type data: the ticked row codes in grid order, taken from the source junction.
    bool CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,
                                 const std::vector<int16_t>& TickedIds) {
        return specific_ && SourceJct.JctType == JctType &&
               specific_->JctCopyTypeDataFromGrid(rawData, SourceJct, TickedIds);
    }

    // --- run hand-over (CJctCommon_solver.cpp) ---
    bool TransientDataExtrapolated = false;
    double TransientJctPressure = 0.0;
    bool TransientExists = false;
    bool JctHasEvents = false;
    bool JctSupportsTransientData = false;
    float EventStartTime = 0.0f;
    float TimeLastEvent = 0.0f;
    int16_t PctDependentValues = 0;
    int16_t TransientSpecialCondition = 0;
    int16_t AbsoluteTime = 0;
    int16_t StartIndex = 0;
    bool TransEventFlag = false;
    std::shared_ptr<CRawDataSet> TransientData0, TransientData1;
    bool IsVQKGoal = false, IsVQKVariable = false;
    float StoredCdAUser = 0.0f;
    // The count of constraint status parameters of the archive.
    int16_t NumConstraintStatusParams = 0;

    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag);
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet);
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue);
    void SetupTransientData(RunHandle run);
    void TransientUpdate();
    int32_t JctOptimizationLevel() const { return specific_ ? specific_->OptimizeFlag : 0; }
    bool JctUsesGeneralConstraints() const;
    // The type's sizing link at optimization level 5; 0 otherwise.
    int16_t OptLinking() const { return JctOptimizationLevel() == 5 ? specific_->JctLinkData() : int16_t{0}; }
    // Registers the junction's raw data set with the manager of its model `rawData` through its type (see
    // CJctType::JctUpdateRawDataRefs).
    void UpdateRawDataRefs(CRawDataManager* rawData) {
        if (specific_) specific_->JctUpdateRawDataRefs(rawData, RawDataFileName, Number());
    }
    bool TransientDataExists() const { return false; }
    bool RepeatTransient(int16_t i) const { return event(i).RepeatTransient != 0; }
    int16_t EventParameter(int16_t i) const { return event(i).EventParameter; }
    int16_t EventOperator(int16_t i) const { return event(i).EventOperator; }
    int16_t EventFirstLocation(int16_t i) const { return event(i).EventFirstLocation; }
    int16_t EventFirstObject(int16_t i) const { return event(i).EventFirstObject; }
    int16_t EventSecondLocation(int16_t i) const { return event(i).EventSecondLocation; }
    int16_t EventSecondObject(int16_t i) const { return event(i).EventSecondObject; }
    int16_t EventFirstObjectIndex(int16_t i) const { return event(i).EventFirstObjectIndex; }
    int16_t EventSecondObjectIndex(int16_t i) const { return event(i).EventSecondObjectIndex; }
    float EventValueSolver(int16_t i) const { return event(i).EventValueSolver; }
    // Keeps the message and files it, with the junction's number, in its model's list of them (the junction list's
    // ModelTransientMessages).
    void AddTransientMessage(const std::string& NewMessage, float CurrentTime,
                             std::vector<ModelTransientMessage>& ModelMessages);
    void ClearTransientMessages() { transientMessages_.clear(); }
    int32_t NumTransientMessages() const { return static_cast<int32_t>(transientMessages_.size()); }
    std::string TransientMessages(int32_t i) const;
    float TransientMessageTime(int32_t i) const;
    void ClearOutput();
    void ClearOutputVariables();
    void SaveRecentOutputToTempVars();
    void LoadRecentOutputFromTempVars();
    void InitializeConcentrations(int16_t NumConcentrations);
    int16_t NumOutputConcs() const { return static_cast<int16_t>(conc_.size()) - 1; }
    double OutputConc(int16_t FluidNumber) const;
    void OutputConc(int16_t FluidNumber, double value);
    double GetSavedConc(int16_t FluidNumber) const;
    void SaveRestoreConcentrations(int16_t Action);
    void ResetContinousConstraintStatus(int16_t MaxParams);
    int16_t ContinousConstraintStatus(int16_t nConst, int16_t nParam) const;
    void ContinousConstraintStatus(int16_t nConst, int16_t nParam, int16_t value);
    bool IsVQKVariableTypeUsed(int16_t VQKVarType) const;
    bool SpecialSymbolsExist() const;
    // A loss factor that refers to the first or second pipe's reduced size takes that size, from the junction's
    // model's pipes, as a user diameter.
    void ConvertReduceBaseArea(const PipeListModuleState& pipes);

private:
    void convertCustomLossItem();

    struct CostMult {
        int32_t type;
        float value;
    };
    struct MaxCostGroup {
        int32_t type;
        std::string name;
    };
    struct DiscreteCost {
        int16_t type;
        double amount;
        double size;
        std::string dbDesc;
        std::string table;
    };

    // The run copy of one event (index 0 or 1).
    struct EventRunCopy {
        int16_t RepeatTransient = 0;
        int16_t EventParameter = 0, EventOperator = 0, EventFirstLocation = 0, EventFirstObject = 0;
        int16_t EventSecondLocation = 0, EventSecondObject = 0, EventFirstObjectIndex = 0, EventSecondObjectIndex = 0;
        float EventValueSolver = 0.0f;
    };
    EventRunCopy event(int16_t i) const { return i == 0 || i == 1 ? events_[static_cast<size_t>(i)] : EventRunCopy{}; }
    // The event's objects are looked up in the list handed, the run's model's.
    void convertEvent(const JunctionsModelModuleState& junctions, int16_t i, const JctEventSettings& settings);
    void copyCommonData(const CJctCommon& other, int16_t level, CRawDataManager* rawData,
                        const JctConstraintManager* constraintSets);
    // A copy renumbers while loading, when no linked junction or data set follows: it has no list to hand.
    void renumber(JunctionsModelModuleState* junctions, CRawDataManager* rawData, int16_t newNumber);
    // A new name, number or copied data relabels without the model's preferences at hand: the flow marks that
    // `labelled` (numbered `labelledNumber` when it was labelled) was last given with them stay.
    void relabelKeepingMarks(const CJctCommon& labelled, int16_t labelledNumber);

    static std::string listEntry(const std::vector<std::string>& list, int16_t i);
    std::vector<std::string>& costDbList(bool energy) { return energy ? energyCostDBs_ : costDBs_; }
    const std::vector<std::string>& costDbList(bool energy) const { return energy ? energyCostDBs_ : costDBs_; }
    void setNumJctTypePipes(int16_t value);
    bool setConnectedPipes(bool FastCheck, const std::vector<int16_t>* candidatePipes);
    void releaseJctType();
    void resetPipeLists();
    void setCompressorCostDefaults();
    void shiftPipeValues(int16_t fromIndex, int16_t toIndex);
    bool hasPipeValues() const { return specific_ && specific_->JctHasPipeValues; }
    int16_t lastPipePosition() const { return HasFixedPipePositions(JctType) ? 3 : numJctTypePipes_; }
    int16_t updatePipeEnd(int16_t pipeTag);
    bool removeDisconnected(std::vector<std::string>& list, int16_t section, bool checkOnly);
    void parseCostBlock(const std::string& record, int32_t& position);
    void readPipeEntries(const std::string& record, int32_t& position);

    int16_t number_ = 0;
    std::string name_;
    int16_t jctIndex_ = 0;
    bool loadFlag_ = false;
    float imageLeftBase_ = 0.0f;
    float imageTopBase_ = 0.0f;
    float imageOffset_ = 0.0f;
    float imageSize_ = -1.0f;
    // The workspace preferences of the junction's model, whose icon size a code of -1 takes: the reader, the writer,
    // the copies and the connection edits place the icon by them. Set by the constructor and by ParseData; the
    // model's pieces, which hold the junction, outlive it.
    const WorkspacePreferences* modelWorkspace_ = nullptr;
    float elevation_ = 0.0f;
    float elevationOut_ = 1e31f;
    Units::UnitName elevationUnits_ = "None";
    float elevationFeet_ = 0.0f;
    float elevationOutFeet_ = 0.0f;
    int16_t specialCondition_ = -1;
    int16_t maxNumPipes_ = 0;
    double cdASolverStored_ = 0.0;

    std::shared_ptr<CJctType> specific_;
    // The type objects by type code. A junction holds one (all of them only while every type's data are read
    // or edited together), so a short list instead of a slot for every code: on a large model the empty slots
    // were a fifth of a junction's size. Each object is told that this junction holds it, and told no more
    // when it leaves (unless another junction took it meanwhile), so that it finds its junction in a model
    // held apart from the open one.
    class TypedObjects {
    public:
        explicit TypedObjects(CJctCommon* holder) : holder_(holder) {}
        TypedObjects(const TypedObjects&) = delete;
        TypedObjects& operator=(const TypedObjects&) = delete;
        ~TypedObjects() { clear(); }
        std::shared_ptr<CJctType> get(int16_t code) const {
            for (const auto& [c, object] : objects_)
                if (c == code) return object;
            return nullptr;
        }
        // A null object removes the code's.
        void set(int16_t code, std::shared_ptr<CJctType> object) {
            if (object) object->HoldingJunction(holder_);
            for (auto it = objects_.begin(); it != objects_.end(); ++it)
                if (it->first == code) {
                    if (it->second != object) release(*it->second);
                    if (object) it->second = std::move(object);
                    else objects_.erase(it);
                    return;
                }
            if (object) objects_.emplace_back(code, std::move(object));
        }
        void clear() {
            for (auto& entry : objects_) {
                release(*entry.second);
                entry.second.reset();
            }
            objects_.clear();
        }

    private:
        void release(CJctType& object) const {
            if (object.HoldingJunction() == holder_) object.HoldingJunction(nullptr);
        }
        CJctCommon* holder_;
        std::vector<std::pair<int16_t, std::shared_ptr<CJctType>>> objects_;
    };
    TypedObjects typed_{this};

    std::vector<JctDefinedItem> ownItems_;
    std::vector<std::string> errors_;

    // Connection lists, positions 1.. (element 0 unused).
    std::vector<int16_t> pipeTags_{0};
    std::vector<int16_t> pipeIndexes_{0};
    int16_t numJctTypePipes_ = 0;
    std::vector<int16_t> legs_;

    std::vector<std::string> costDBs_;
    std::vector<std::string> energyCostDBs_;
    std::vector<CostMult> costMults_;
    Units::UnitName costMultUnits_;
    std::vector<MaxCostGroup> maxCostGroups_;
    // Cost type amounts: element 0 of the amounts holds the total.
    std::vector<int16_t> costTypes_;
    std::vector<double> costAmounts_{0.0};
    std::vector<std::string> costTypeDBDescs_;
    std::vector<DiscreteCost> discreteCosts_;
    std::vector<std::shared_ptr<JctCostItem>> costItems_;
    std::vector<int16_t> kBaseCostIndexes_;

    std::array<EventRunCopy, 2> events_{};
    struct TransientMessage {
        std::string text;
        float time;
    };
    std::vector<TransientMessage> transientMessages_;
    double savedPressureStag_ = 0.0, savedTemperatureStag_ = 0.0;
    // Concentrations 1..count (element 0 unused).
    std::vector<double> conc_{0.0};
    std::vector<double> savedConc_{0.0};
    // Status by parameter 0..constraintParams_ and constraint 0..NumConstraints.
    std::vector<std::vector<int16_t>> constraintStatus_;
    int16_t constraintParams_ = 0;
};
