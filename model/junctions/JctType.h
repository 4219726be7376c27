// The contract every junction-type class answers, the type codes with their names and library headings, and
// the factory that creates a type object from its code.
#pragma once

#include "foundation/InternedText.h"
#include "foundation/RunHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctCommon;
class CCustomJct;
class CRawDataManager;
struct JunctionsModelModuleState;
struct JctEditGridRow;
struct ParameterPreferences;

// Junction type codes; 0 means no type yet. 18, 19 and 22 to 25 name no type.
enum class JctTypeCode : int16_t {
    None = 0,
    Branch = 1,
    Tank = 2,
    AssignedFlow = 3,
    AssignedPressure = 4,
    AreaChange = 5,
    Bend = 6,
    TeeWye = 7,
    Valve = 8,
    ControlValve = 9,
    CheckValve = 10,
    DeadEnd = 11,
    Orifice = 12,
    Venturi = 13,
    Screen = 14,
    HeatExchanger = 15,
    SprayDischarge = 16,
    CompressorFan = 17,
    GeneralComponent = 20,
    ReliefValve = 21,
    Separator = 26,
    ThreeWayValve = 27,
};

inline constexpr int16_t kMaxJctTypeCode = 27;

constexpr int16_t code(JctTypeCode type) { return static_cast<int16_t>(type); }

// Types whose three pipe positions each have their own meaning and never move.
constexpr bool HasFixedPipePositions(int16_t jctType) {
    return jctType == code(JctTypeCode::TeeWye) || jctType == code(JctTypeCode::ThreeWayValve);
}

namespace COMPDATA {

// The display name of a type code; the empty text for a code that names no type.
std::string GetJunctionTypeName(int16_t jctType);
// The first code 1 to 27 whose display name equals the text, case ignored (the empty text matches 18); 0 when none.
int16_t GetJunctionTypeByName(const std::string& name);
// A stored code that the program does not offer becomes 1 (Branch).
int16_t GetOfferedJunctionType(int16_t jctType);
// True for the 21 codes that have a class.
bool NamesJctType(int16_t jctType);
// The section heading of the type's user-library entries ("[Tank List]"); empty for a code without a class.
std::string GetJctLibraryHeading(int16_t jctType);

}  // namespace COMPDATA

// One defined-item line of a checks list.
struct JctDefinedItem {
    InternedText Text;
    int16_t State = 0;  // 0 undefined; 1 (or -1) defined
};

// One Model Data column group the preferences list offers for a type.
struct JctMDGroup {
    int16_t Code = 0;
    std::string Text;
};

// The line protocol shared by the type objects' and the junction's defined-item lists. PrevLineNumber -2
// empties the list; another negative value returns the number of lines of ReturnStatus (0 undefined, 1 defined,
// 2 all) in it; 0 and above returns the next selected line after it, 0 and "" when none is left.
void WalkDefinedItems(std::vector<JctDefinedItem>& items, int16_t& PrevLineNumber, int16_t ReturnStatus,
                      bool DefinitionOnly, std::string& DefinedString);

// Whether `key` names a set of `rawData` with a curve to read (two points or more): a junction's data curve is
// defined only then. False without a manager (a junction of no model).
bool JctDataSetHasCurve(const CRawDataManager* rawData, const std::string& key);

// One junction type's part of a scenario merge (see JctScenarioWalk): the scenario's own text and its parent's, each
// read on from its position and left after the type part, what each side's record header says (pipe count, program
// number, type version), and where the merged fields came from (set to 1 when one is the scenario's own).
struct JctTypeScenarioMerge {
    int16_t ActionType = 0;
    int32_t& IPos;
    const std::string& ScenarioString;
    int16_t NumScenarioPipes = 0;
    int32_t& ParentPos;
    const std::string& ParentString;
    int16_t NumParentPipes = 0;
    int16_t SepType = 0;
    int16_t& JctTypeDataSource;
    const std::string& ScenarioName;
    int16_t ScenarioAppNum = 0;
    int16_t ScenarioDataVer = 0;
    int16_t ParentAppNum = 0;
    int16_t ParentDataVer = 0;

    // A record held in this program's memory (a negative program number) is read at the type's current version.
    int16_t ownVersion(int16_t typeVersion) const { return ScenarioAppNum < 0 ? typeVersion : ScenarioDataVer; }
    int16_t parentVersion(int16_t typeVersion) const { return ScenarioAppNum < 0 ? typeVersion : ParentDataVer; }
    // The first records the program wrote (program version 6, type version 0) have the older type layouts.
    bool oldLayout(int16_t typeVersion) const { return ScenarioAppNum == 6 && ownVersion(typeVersion) == 0; }
};

// The junction-type contract. Members every type answers are pure or have the common behaviour; members that
// only some types have answer the documented "absent" value here, and the capability flags say which types
// really have them, so the junction asks for them only where a flag (or its type code) allows.
class CJctType {
public:
    explicit CJctType(int16_t typeCode);
    virtual ~CJctType() = default;
    CJctType(const CJctType&) = delete;
    CJctType& operator=(const CJctType&) = delete;

    int16_t TypeCode() const { return typeCode_; }

    // Public variables of every type class.
    InternedText JctTypeName;
    int16_t JctTypeVerNum = 2;
    bool JctHasPipeValues = false;
    bool JctHasRestrictedArea = false;
    bool JctHasCostData = false;
    bool JctHasConstraints = false;
    bool JctSupportsSpecialCondition = false;
    bool JctHasEvents = false;
    bool JctSupportsTransientData = false;
    int16_t JctDirectionalType = 0;
    bool JctSupportsReferencePressure = false;
    int16_t ParentJctIndex = 0;
    // The junction this object is the type of: the junction that holds it, when that junction stands at the index
    // the object names, whichever model's list it is in. Null for an index below 1 and for an object no junction
    // at that index holds (a dialog's working copy, one that outlived its junction): a list looked up by index
    // would answer with whatever model is open, which need not be the one the object belongs to.
    CJctCommon* ParentJunction() const;
    // The junction that holds this object among its types: set and cleared by that junction alone.
    CJctCommon* HoldingJunction() const { return holder_; }
    void HoldingJunction(CJctCommon* jct) { holder_ = jct; }
    int16_t NumJctTypePipes = 0;
    int16_t NumJctTypePopUpLines = 0;
    InternedText JctCostDBDesc = "NA";
    int16_t OptimizeFlag = 0;
    int16_t TransientSpecialCondition = 0;

    // Construction: every item to its default; hands back the display name, the pipe limit and the special
    // condition a new junction starts with (-1 when the type supports none).
    virtual void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) = 0;
    // The defaults a model's parameter preferences choose for a new junction of the type; InitializeJctType
    // takes the built-in ones.
    virtual void TakeParameterDefaults(const ParameterPreferences& /*parameters*/) {}

    // The type part of the junction record, each field preceded by ",".
    virtual std::string BuildJctTypeData(bool CustomJctDataOnly) = 0;
    // `rawData` is the raw data sets of the junction's model, where a curve the record names is looked up; null
    // for a junction of no model (a library entry).
    virtual void ParseJctTypeData(CRawDataManager* rawData, const std::string& DataString, int32_t& IPos,
                                  int16_t SepType, bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag,
                                  float ConvertFromVer) = 0;
    // The merged type part; empty for a type without one.
    virtual std::string BuildJctTypeScenarioData(const JctTypeScenarioMerge& /*Merge*/) { return {}; }
    virtual std::string RemoveNonCustomData(const std::string& InString) { return InString; }
    virtual std::string GetCustomHeader() const { return COMPDATA::GetJctLibraryHeading(typeCode_); }
    // Records which scenario set a property row's value while a scenario's data are composed. A slot identifier
    // of the form 100 x type code + slot counts as that slot; a slot the type maps to no row is ignored.
    virtual void SetDataOrigin(int16_t SlotNumber, const std::string& ScenarioName);
    // The scenario recorded for a property row (rows from 2); empty when none.
    std::string DataOrigin(int16_t Row) const;
    // The property row of a scenario slot; 0 for the types and slots that keep no origin.
    virtual int16_t DataOriginRow(int16_t /*Slot*/) const { return 0; }

    virtual void CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& /*OtherJct*/, int16_t /*CopyLevel*/) {}
    virtual void CopyOptimizationData(const CJctType& other) { OptimizeFlag = other.OptimizeFlag; }
    // A type that keeps data outside the library entry hands it to the entry the junction takes over.
    virtual void TransferNonCustomJctType(CCustomJct& /*CustJct*/) {}
    // Global edit: copies from the source junction's object of the same type what each ticked row (by its row
    // code, in grid order) names; a data set it takes is referenced in `rawData`, the junction's model's. True when
    // a row was refused (its messages are on the junction's error list).
    // (Each type's own CopyJctTypeDataFromGrid does the work; this is how the junction reaches it.)
    virtual bool JctCopyTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& /*SourceJct*/,
                                         const std::vector<int16_t>& /*TickedIds*/) {
        return false;
    }
    // The type's global-edit rows, appended after the junction's general rows (see JctTypeGridPattern).
    virtual std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& /*Parent*/) const;
    // A type with one elevation shows "Elevation" and no outlet elevation row.
    virtual bool JctSingleElevation() const { return false; }
    // Model Data: the headings of one of the type's own display parameters (one per column; a heading's two lines
    // are joined by a carriage return and line feed) and this junction's cells, as many as headings. Empty for a
    // number that is not the type's.
    virtual std::vector<std::string> JctTypeMDHeadings(int16_t /*ParamNum*/) const { return {}; }
    virtual std::vector<std::string> JctTypeMDCells(const CJctCommon& /*Parent*/, int16_t /*ParamNum*/) const {
        return {};
    }
    // Whether the global-edit grid lists the junction's library source.
    virtual bool JctShowsDatabaseSource() const { return true; }
    virtual std::vector<std::string> FillJctTypePopUp(int16_t /*TypeFlag*/, const CJctCommon& /*Parent*/) {
        NumJctTypePopUpLines = 0;
        return {};
    }
    // Status 0 applied, 2 not a parameter of the type, 3 conflict, 4 invalid value, 5 invalid change code.
    virtual int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                            int16_t NewIntParam, const std::string& NewStringParam);

    // Checks: each appends its lines to the defined-item list.
    virtual bool JctConnectionsOK(CJctCommon& Parent);
    // `rawData` is the raw data sets of the junction's model, where a type that takes a curve of data finds it;
    // null for a junction of no model, whose data curves are then undefined.
    virtual bool JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults);
    void GetPropertyDefinedString(int16_t& PrevLineNumber, int16_t ReturnStatus, bool DefinitionOnly,
                                  std::string& DefinedString) {
        WalkDefinedItems(definedItems_, PrevLineNumber, ReturnStatus, DefinitionOnly, DefinedString);
    }

    // Model Data column list.
    int16_t NumMDParams() const { return static_cast<int16_t>(mdParams_.size()); }
    int16_t MDParam(int16_t Index) const;
    int16_t MDParamIndex(int16_t Param) const;
    void SetJctTypeMDParam(int16_t Param, bool Selected);
    void ClearAllJctTypeMDParams() { mdParams_.clear(); }
    void MakeTempJctTypeMDSettings() { tempMdParams_ = mdParams_; }
    void ResetJctTypeMDToTempSettings(bool ClearTempOnly);
    // The common codes first, then the type's own defaults, then the common codes after.
    void SetMDDefaults(const std::vector<int16_t>& CommonArray, int16_t NumBefore, int16_t NumAfter);
    virtual std::vector<int16_t> DefaultMDParams() const { return {}; }
    // The type's column groups in the order of the preferences list.
    virtual std::vector<JctMDGroup> MDGroups() const { return {}; }
    // The whole list, for taking over another object's choice.
    const std::vector<int16_t>& MDParams() const { return mdParams_; }
    void MDParams(const std::vector<int16_t>& list) { mdParams_ = list; }

    // Solver hand-over. SolverType is the analysis kind: 0 extended time, 1 steady state.
    virtual void SetupInitialSolverData(int32_t /*SolverType*/, RunHandle /*run*/) {}
    // Then the type's ties to other junctions of the run's list, the list its junction lives in (a Heat
    // Exchanger's thermal partner takes its settings); none elsewhere.
    virtual void SetupRunLinks(JunctionsModelModuleState& /*junctions*/) {}
    // The run is the caller's, handed on to what the type reads of the solution.
    virtual void SetupTransientData(RunHandle /*run*/) {}
    virtual void TransientUpdate() {}
    // The type's accumulated flows (and powers or energy) of an extended-time run become 0.
    virtual void ClearAccumulatedOutput() {}
    virtual float GetSolverValueInUserUnits(int32_t /*solverValueType*/, int16_t /*VQKParameter*/,
                                            std::string& ReturnUnits, float& SolverValue) {
        ReturnUnits.clear();
        SolverValue = 0.0f;
        return 0.0f;
    }
    virtual void TransferSolverValuesToUser(int32_t /*solverValueType*/, int16_t /*VQKParameter*/, bool /*ResetFlag*/) {}
    virtual void TransferYVRAndVQKValuesToSolver(int32_t /*solverValueType*/, int16_t /*VQKParameter*/,
                                                 float /*ValueToSet*/) {}

    // Members of some types only (see the capability flags and the type codes that name them).
    // Per-pipe values (JctHasPipeValues): OtherJctIndex >= 0 copies from the object of the junction at that index of
    // OtherJcts (the junction's model's list; none handed finds no junction there).
    virtual void ShiftPipeValues(int16_t /*FromIndex*/, int16_t /*ToIndex*/, int16_t /*OtherJctIndex*/ = -1,
                                 const JunctionsModelModuleState* /*OtherJcts*/ = nullptr) {}
    virtual float K_In(int16_t /*Index*/) const { return 0.0f; }
    virtual float K_Out(int16_t /*Index*/) const { return 0.0f; }
    // Branch, Assigned Pressure, Spray Discharge.
    virtual float ElevationDelta(int16_t /*Index*/) const { return 0.0f; }
    virtual std::string ElevationDeltaUnits() const { return "None"; }
    // Tank: depth of a pipe's connection below the junction elevation, feet.
    virtual float PipeDepth(int16_t /*Index*/) const { return 0.0f; }
    // Base area of the loss factor (types with BaseAreaType).
    virtual int16_t BaseAreaType() const { return 0; }
    virtual float BaseAreaSqFt() const { return 0.0f; }
    virtual void BaseAreaValue(float /*value*/) {}
    virtual void BaseAreaUnits(const std::string& /*units*/) {}
    virtual void SetBaseAreaType(int16_t /*value*/) {}
    virtual void UpdateLossFactor(int32_t /*diaChangeType*/) {}
    // Branch: BoundaryFlow; Assigned Flow: Flow and Position (the label's flow marks).
    virtual float BoundaryFlow() const { return 0.0f; }
    virtual float Flow() const { return 0.0f; }
    virtual int16_t Position() const { return 0; }
    virtual int16_t NumConstraints() const { return 0; }
    // Valve, Control Valve, Check Valve, Relief Valve answer their ValveState, Compressor/Fan its CompressorState.
    virtual int16_t GetJctState() const { return 0; }
    virtual void PutJctState(int16_t /*state*/) {}
    // The junction of `junctions` was renumbered: data that hold its number (a compressor's raw data link, a heat
    // exchanger's partner and heat-rate data, referenced in `rawData`, the list's model's) follow it.
    virtual void UpdateRawDataLink(JunctionsModelModuleState& /*junctions*/, CRawDataManager* /*rawData*/,
                                   int16_t /*OldNumber*/, int16_t /*NewNumber*/) {}
    // The junction is being deleted from the list handed: a type that other junctions of it refer to releases them.
    virtual void ReleaseFromModel(JunctionsModelModuleState& /*junctions*/) {}
    // Compressor/Fan: its curve configurations 1..count and the shared data sets they name; none elsewhere.
    virtual int16_t NumJctConfigs() const { return 0; }
    virtual std::string JctConfigRawDataFileName(int16_t /*config*/) const { return {}; }
    virtual void SetJctConfigRawDataFileName(int16_t /*config*/, const std::string& /*key*/) {}
    virtual int16_t JctRawDataConfigIndex(const std::string& /*key*/) const { return 0; }
    // Types that read raw data register the junction's set as used with `rawData`, the manager of the junction's
    // model (a name the manager does not know, or a set the type's current model no longer reads, becomes "None");
    // other types read none. (Each type's own UpdateRawDataRefs does the work; this is how the junction reaches it.)
    virtual void JctUpdateRawDataRefs(CRawDataManager* /*rawData*/, std::string& /*RawDataKey*/, int16_t /*JctNumber*/) {}
    // Heat Exchanger: the data set of its heat rate; none elsewhere.
    virtual std::string JctHeatRateRawDataFileName() const { return {}; }
    virtual void SetJctHeatRateRawDataFileName(const std::string& /*key*/) {}
    // Types that take part in sizing (Control Valve, Compressor/Fan): their LinkData; 0 elsewhere.
    virtual int16_t JctLinkData() const { return 0; }
    // Valve: the loss of an older record named as a catalog item; an ID above 0 makes it a handbook valve of that
    // item, 0 leaves its loss user-specified.
    virtual void SetHandbookLossItem(int32_t /*addLossId*/) {}

protected:
    void AddDefinedItem(const std::string& text, bool defined) {
        definedItems_.push_back({text, static_cast<int16_t>(defined ? 1 : 0)});
    }

private:
    int16_t typeCode_;
    CJctCommon* holder_ = nullptr;
    std::vector<JctDefinedItem> definedItems_;
    std::vector<int16_t> mdParams_;
    std::vector<int16_t> tempMdParams_;
    std::vector<std::string> dataOrigins_;
};

// Member lists that many type classes declare alike, each written once here; a type class names the lists whose
// members it defines, in its public part. (Every override must be declared in the class that defines it; the
// lists keep those declarations, and any later change to a member's form, in one place.)

// The type's record: its defaults, its part of the junction record and of a scenario merge, a copy from another
// junction and a change of one parameter.
#define JCT_TYPE_RECORD_MEMBERS                                                                                        \
    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override;                     \
    std::string BuildJctTypeData(bool CustomJctDataOnly) override;                                                     \
    void ParseJctTypeData(CRawDataManager* rawData, const std::string& DataString, int32_t& IPos, int16_t SepType,     \
                          bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag,                         \
                          float ConvertFromVer) override;                                                              \
    std::string BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) override;                                  \
    void CopyJctTypeFrom(CRawDataManager* rawData, const CJctCommon& OtherJct, int16_t CopyLevel) override;            \
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam, \
                                    const std::string& NewStringParam) override;

// What the junction shows outside its dialog: its global-edit rows, Model Data column groups, headings and cells,
// and pop-up lines.
#define JCT_TYPE_DISPLAY_MEMBERS                                                                                       \
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override;                           \
    std::vector<JctMDGroup> MDGroups() const override;                                                               \
    std::vector<std::string> JctTypeMDHeadings(int16_t ParamNum) const override;                                     \
    std::vector<std::string> JctTypeMDCells(const CJctCommon& Parent, int16_t ParamNum) const override;              \
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;

// A global-edit copy done by the type's own CopyJctTypeDataFromGrid (true when a ticked row was refused), and the
// junction's way to it.
#define JCT_TYPE_GRID_COPY_MEMBERS                                                                                     \
    bool CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,                            \
                                 const std::vector<int16_t>& TickedIds);                                             \
    bool JctCopyTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,                            \
                                 const std::vector<int16_t>& TickedIds) override {                                   \
        return CopyJctTypeDataFromGrid(rawData, SourceJct, TickedIds);                                               \
    }

// The type's checks: its pipe connections and its properties, each with its lines on the defined-item list.
#define JCT_TYPE_CHECK_MEMBERS                                                                                         \
    bool JctConnectionsOK(CJctCommon& Parent) override;                                                              \
    bool JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) override;

// A boundary type's extended-time data: their agreement with the steady state (the message when they do not
// agree) and their listing (empty unless a data set varies).
#define JCT_TYPE_BOUNDARY_TIME_MEMBERS                                                                                 \
    bool SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) const;                   \
    std::string GetTransientTextData() const;

// The solver hand-over: the run's initial values, and a solver value read, kept as the user's or set (goal seek).
#define JCT_TYPE_SOLVER_MEMBERS                                                                                        \
    void SetupInitialSolverData(int32_t SolverType, RunHandle run) override;                                                     \
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,        \
                                    float& SolverValue) override;                                                    \
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;         \
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;

// Type classes live in later targets; each is made known here by an explicit call at start-up (app/) or in a
// test's set-up, since a static initialiser in a static library would be dropped by the linker.
namespace JctTypeFactory {

using Maker = std::unique_ptr<CJctType> (*)();

// Sets the maker of a code that names a type and returns the previous one; a code without a class is refused
// (nullptr returned, nothing stored).
Maker set(int16_t jctType, Maker maker);
Maker get(int16_t jctType);
// A new object of the code's class; nullptr for a code without a class or without a maker.
std::shared_ptr<CJctType> Create(int16_t jctType);

// Sets one maker for one scope and restores the previous one afterwards.
class Scoped {
public:
    Scoped(int16_t jctType, Maker maker) : jctType_(jctType), previous_(set(jctType, maker)) {}
    ~Scoped() { set(jctType_, previous_); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    int16_t jctType_;
    Maker previous_;
};

}  // namespace JctTypeFactory
