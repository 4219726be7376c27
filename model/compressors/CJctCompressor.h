// CJctCompressor: junction type 17, "Compressor/Fan": a compressor or fan between two pipes, modelled by curve
// configurations or by a fixed flow, head rise or pressure rise; its record part, configurations, curve
// computations, control set points and solver hand-over.
#pragma once

#include "platform/Link.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/ComponentCommon.h"
#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "units/ReferenceDensities.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctCommon;
class CRawDataSet;

// Compressor models (CompressorType).
namespace CompressorModel {
inline constexpr int16_t Curve = 0;
inline constexpr int16_t FixedVolumetricFlow = 1;
inline constexpr int16_t FixedMassFlow = 2;
inline constexpr int16_t FixedHeadRise = 3;
inline constexpr int16_t FixedPressureRise = 4;
}  // namespace CompressorModel

// Speed controls of a curve compressor (ControlType).
namespace CompressorControl {
inline constexpr int16_t None = 0;
inline constexpr int16_t VolumetricFlow = 1;
inline constexpr int16_t MassFlow = 2;
inline constexpr int16_t DischargeHead = 3;
inline constexpr int16_t DischargePressure = 4;
inline constexpr int16_t SuctionHead = 5;
inline constexpr int16_t SuctionPressure = 6;
}  // namespace CompressorControl

// Compressor output parameters that GetPowerEffValueAt answers.
namespace CompressorOutput {
inline constexpr int16_t OverallEfficiency = 5;
inline constexpr int16_t OverallPower = 7;
inline constexpr int16_t IdealPower = 16;
inline constexpr int16_t ShaftPower = 17;
inline constexpr int16_t MotorInputPower = 18;
inline constexpr int16_t CompressorEfficiency = 19;
inline constexpr int16_t MotorEfficiency = 20;
inline constexpr int16_t VFDEfficiency = 21;
}  // namespace CompressorOutput

class CJctCompressor;

// What the compressor needs of the network solution above it, installed at start-up as Link<CompressorSolution>:
// the ideal compression power at a mass flow from the solved states, and the static density at the far end of the
// compressor's first (suction) or second (discharge) pipe. Without one the ideal power is 0 and the density 0.07
// lbm/ft3. Each call answers for the run its caller hands; an empty handle is a network with no solution (0),
// whatever run the program shows: a read, copy or edit outside any run takes those defaults.
class CompressorSolution {
public:
    virtual ~CompressorSolution() = default;
    virtual double GetCompressorIdealPower(RunHandle run, const CJctCompressor& compressor,
                                           double massFlowLbmPerSec) const = 0;
    // pipePosition 1 suction, 2 discharge; 0 or less when there is no such pipe or result.
    virtual float PipeOutletDensity(RunHandle run, const CJctCompressor& compressor, int16_t pipePosition) const = 0;
    // The solved mass flow of the connected pipe (lbm/s) and the stagnation pressure (psia) at one of its ends
    // (1 inlet, 2 outlet); 0 without a solution.
    virtual double PipeFlow(RunHandle run, const CJctCompressor& compressor, int16_t pipePosition) const = 0;
    virtual double PipeEndStagnationPressure(RunHandle run, const CJctCompressor& compressor, int16_t pipePosition,
                                             int16_t end) const = 0;
};

// The bounds of an applied goal-seek variable: the user's, and the solver-unit ones the run set-up writes.
struct GoalSeekVariableBounds {
    double BoundLower = 0.0, BoundUpper = 0.0;
    double BoundLowerSolver = 0.0, BoundUpperSolver = 0.0;
};

// Goal seek and the control speed (Link<CompressorGoalSeek>): whether an applied goal-seek variable of a
// parameter code acts on this junction, that variable's bounds, and the relative speed that meets the control
// point.
class CompressorGoalSeek {
public:
    virtual ~CompressorGoalSeek() = default;
    virtual bool IsVQKVariableTypeUsed(const CJctCompressor& compressor, int16_t parameterCode) const = 0;
    // Of the run handed; a caller with no run, or a compressor the run does not solve, gets full speed (1).
    virtual float ComputeCompressorControlSpeed(RunHandle run, const CJctCompressor& compressor) const = 0;
    // The applied variable of a parameter code acting on this junction; null when the model uses no goal seek
    // and control or no such variable acts on it.
    virtual GoalSeekVariableBounds* AppliedVariable(const CJctCompressor& compressor, int16_t parameterCode) const = 0;
};

// One row of the global-edit grid: a group heading, or a parameter with its value text and id (and the action
// text of a list row).
using CompressorGridRow = JctEditGridRow;

struct SealDragEntry {
    std::string Name;
    float Value = 0.0f;
    std::string Units;
};

class CJctCompressor : public CJctType, public JctExtendedTimeBlock, public ComponentConstraintList {
public:
    static constexpr int16_t kTypeCode = 17;
    static constexpr float kNoResult = -0.9e30f;
    static constexpr float kSetAbove = -0.15e30f;

    CJctCompressor();

    // --- stored data ---
    int16_t DesignFlowHeadType = 0;
    int16_t Stagnation = 0;
    int16_t PressureType = 1;
    std::string PressureUnits = "None";
    int16_t FlowType = 0;
    std::string FlowUnits = "None";
    int16_t PowerType = 0;
    std::string PowerUnits = "None";
    int16_t SubmergedPump = 0, SubmergedPumpPressureType = 0;
    float SubmergedPumpPressure = 0.0f;
    std::string SubmergedPumpPressureUnits;
    int16_t CurrentConfig = 0;
    float Speed = 1.0f;
    int16_t CompressorState = 0;
    bool IntegralCheckValve = false;
    int16_t CurrentSealDrag = -1;
    float ShaftSize = 0.0f;
    std::string ShaftSizeUnits = "None";
    float MaxImpellerDia = 0.0f, MinImpellerDia = 0.0f;
    std::string MaxMinImpellerDiaUnits = "None";
    float ControlValue = 0.0f;
    std::string ControlUnits = "None";
    int16_t ControlPressureStagnation = 1;
    int16_t RemoteJct = 0, RemoteJctInOut = 1;
    int16_t ViscosityCorrection = 0, MaxEfficiencyType = 0;
    float MaxEfficiencyFlow = 0.0f;
    std::string MaxEfficiencyFlowUnits;
    int16_t ThermalEffType = 0;
    float ThermalPercentage = 0.0f;
    std::string ThermalPercentageUnits = "Percent";
    bool AdjustCurveForDensity = false;
    float BaseFanDensity = 0.0f;
    std::string BaseFanDensityUnits = "None";
    std::string CompressorListName = "None";
    int16_t LinkData = 0;
    int16_t JctLinkData() const override { return LinkData; }
    float NPSHRefElevation = 0.0f;
    float NominalNPSH = 0.0f;
    std::string NominalNPSHUnits = "None";
    float PumpCQ = 1.0f, PumpCH = 1.0f, PumpCE = 1.0f, PumpCH_Flow = 0.0f;
    float CompressorBaseDensity = 0.0f;

    // --- last solution ---
    float EfficiencyDecimal = 0.0f;
    float PowerBtups = 0.0f;
    double IdealStagEnthalpyRise = 0.0, IdealPower = 0.0;
    float ControlPressureSolver = 0.0f;
    bool TransientExists = false;
    float SteadySpeed = 0, SteadyFlow = 0, SteadyPressureUpstream = 0, SteadyPressureDownstream = 0,
          SteadyPressureRise = 0, SpeedSolver = 0, ImpellerSolver = 0, LastDP = 0, LastPower = 0;
    int16_t StartIndex = 0;
    double CompressorFlowSolver = 0, DischargePressureSolver = 0, SuctionPressureSolver = 0, PressureRiseSolver = 0,
           HeadRiseSolver = 0, VolFlowSolver = 0;
    bool IntegralCheckValveClosed = false, PumpIsControllingTransient = false;
    float OutputVolFlowAcc = 0, OutputMassFlowAcc = 0, OutputOverallPowerAcc = 0, OutputIdealPowerAcc = 0,
          OutputShaftPowerAcc = 0, OutputMotorPowerAcc = 0;
    float ControlValueSolver = 0.0f, ImpellerRatioSolver = 1.0f, ImpellerSizeSolver = -1.0f;

    // --- properties with effects ---
    int16_t CompressorType() const { return compressorType_; }
    void CompressorType(int16_t value);
    int16_t ControlType() const { return controlType_; }
    void ControlType(int16_t value);
    int16_t ControlIfExceeded() const { return controlIfExceeded_; }
    void ControlIfExceeded(int16_t value);
    float DesignFlowHead() const { return designFlowHead_; }
    void DesignFlowHead(float value);
    const std::string& DesignFlowHeadUnits() const { return designFlowHeadUnits_; }
    void DesignFlowHeadUnits(const std::string& value);
    // Basis 0 or 2 the input value, 1 or 3 the working value, any other 0 (ft3/s).
    float CompressorDesignFlowVol(int16_t basis) const;
    void CompressorDesignFlowVolSet(float value, int16_t basis);
    float CompressorDesignFlowMass() const { return designFlowMass_; }
    float NominalEfficiency() const { return nominalEfficiency_; }
    void NominalEfficiency(float value);
    const std::string& NominalEfficiencyUnits() const { return nominalEfficiencyUnits_; }
    void NominalEfficiencyUnits(const std::string& value);
    float NominalEfficiencyDecimal = 0.0f;
    float PolytropicConstant() const { return ThermalPercentage; }
    void PolytropicConstant(float value) { ThermalPercentage = value; }
    int16_t NumPumps = 0;
    float ImpellerData = 1001.0f;
    double BEP_Flow() const { return bepFlow_ > 0.0 ? bepFlow_ : 0.0; }

    // Control predicates; the last three read false while the junction's special condition is 2.
    bool IsFixedFlowCompressor() const { return isFixedFlow_; }
    bool IsControlFlowCompressor() const { return isControlFlow_; }
    bool IsControlDischargePressureCompressor() const;
    bool IsControlSuctionPressureCompressor() const;
    bool IsCompressorControlling() const;
    void IsCompressorControlling(bool value) { isControlling_ = value; }
    float CompressorControlPressure(float DynPressure) const;
    float CompressorControlFlow() const { return controlFlow_; }
    float CompressorControlFlowVol() const { return controlFlowVol_; }
    void CompressorControlFlowVolSet(float value) { controlFlowVol_ = value; }

    // --- configurations ---
    int16_t NumConfigs() const { return static_cast<int16_t>(configs_.size()); }
    // 1..NumConfigs; null outside.
    CCompressorConfiguration* CompConfig(int16_t index) const;
    void AddPumpConfig();
    // Drops every configuration and its data set's reference in `rawData`, the manager of the compressor's model.
    void ClearConfigs(CRawDataManager* rawData);
    // Registers the sorted configurations' data sets with `rawData`, the manager of the compressor's model.
    void SortConfigsByImpeller(CRawDataManager* rawData);
    // The configuration whose data-set name equals the key; 0 when none.
    int16_t GetRawDataConfigIndex(const std::string& key) const;
    int16_t NumJctConfigs() const override { return NumConfigs(); }
    std::string JctConfigRawDataFileName(int16_t config) const override;
    void SetJctConfigRawDataFileName(int16_t config, const std::string& key) override;
    int16_t JctRawDataConfigIndex(const std::string& key) const override { return GetRawDataConfigIndex(key); }

    // --- efficiency tables and seal drags ---
    std::shared_ptr<CRawDataSet> MotorEfficiency() const { return motorEff_; }
    void MotorEfficiency(std::shared_ptr<CRawDataSet> set) { motorEff_ = std::move(set); }
    std::shared_ptr<CRawDataSet> VFDEfficiency() const { return vfdEff_; }
    void VFDEfficiency(std::shared_ptr<CRawDataSet> set) { vfdEff_ = std::move(set); }
    void AddMotorEff(float Power, float Efficiency);
    void AddVFDEff(float Power, float Efficiency);
    void ClearAllMotorAndVFDEffData(bool TerminateObject);
    float CalcMotorEfficiency(float PowerBtuPerSec) const { return tableEfficiency(motorEff_.get(), PowerBtuPerSec); }
    float CalcVFDEfficiency(float PowerBtuPerSec) const { return tableEfficiency(vfdEff_.get(), PowerBtuPerSec); }
    int16_t NumSealDrags() const { return static_cast<int16_t>(sealDrags_.size()); }
    void AddSealDrag(const std::string& DragName, float DragValue, const std::string& DragUnits);
    std::string SealDragName(int16_t i) const;
    std::string SealDrag(int16_t i) const;
    std::string SealDragUnits(int16_t i) const;

    // --- curve computations (curve units; densities lbm/ft3) ---
    // Those that read the solution (a power curve's efficiency, the ideal power, the densities at the pipes) read
    // the run handed; an empty handle is a caller with no run, which reads no solution. A curve of data is read
    // in `rawData`, the raw data sets of the compressor's model (without one such a curve reads as absent).
    float CalcPressureRise(const CRawDataManager* rawData, int16_t LocalConfig, double Flowrate, float Density,
                           float LocalG) const;
    float CalcNPSHR(const CRawDataManager* rawData, int16_t LocalConfig, double Flowrate, float Density,
                    float LocalG) const;
    float CalcEfficiency(RunHandle run, const CRawDataManager* rawData, int16_t LocalConfig, double Flowrate,
                         float Density) const;
    float CalcPower(RunHandle run, const CRawDataManager* rawData, int16_t LocalConfig, double Flowrate,
                    float Density) const;
    // `rawData` and `FlowTolType` are the model's: its data sets and its flow tolerance type (FoundationModelSettings),
    // by which the end of a curve fit is searched.
    void UpdateBEP(RunHandle run, const CRawDataManager* rawData, int16_t FlowTolType, int16_t LocalConfig, float MaxFlow,
                   float Density, int32_t NumSteps = 0);
    float GetPowerEffValueAt(RunHandle run, int16_t CalcLocation, int16_t PipeIndex = 0, bool ViscDataExist = false) const;
    int16_t NumberParallelPumps() const { return NumPumps >= 2 ? NumPumps : int16_t{1}; }
    int16_t NumberSeriesPumps() const { return NumPumps <= -2 ? static_cast<int16_t>(-NumPumps) : int16_t{1}; }

    // --- control and solver hand-over ---
    void UpdateDensityDependentValues(RunHandle run);
    // The same with the densities (of the run's gas) that weigh a control flow given in standard volumes.
    void UpdateDensityDependentValues(RunHandle run, const Units::ReferenceDensities& densities);
    void UpdateSolverControlPoint();
    // The head (feet) a discharge- or suction-head control holds, 0 for any other control or without units.
    double ControlHeadFeet() const;
    void InitializeSolverVariables(RunHandle run, bool ForceUpdate);
    // The same with the densities (of the run's gas) that weigh a fixed flow given in standard volumes.
    void InitializeSolverVariables(RunHandle run, bool ForceUpdate, const Units::ReferenceDensities& densities);
    JCT_TYPE_SOLVER_MEMBERS
    void SetupTransientData(RunHandle run) override;
    // The density (lbm/ft3) at location 0 mean, 1 suction, 2 discharge.
    float getDensity(RunHandle run, int16_t Location) const;

    // --- junction-type operations ---
    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    void CopyOptimizationData(const CJctType& other) override;
    int16_t NumConstraints() const override { return ConstraintCount(); }
    int16_t GetJctState() const override { return CompressorState; }
    void PutJctState(int16_t state) override { CompressorState = state; }
    void UpdateRawDataLink(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int16_t OldNumber,
                           int16_t NewNumber) override;
    void UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber);
    void JctUpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber) override {
        UpdateRawDataRefs(rawData, RawDataKey, JctNumber);
    }
    std::vector<int16_t> DefaultMDParams() const override;

    // --- checks, pop-up, Model Data cells, extended time ---
    JCT_TYPE_CHECK_MEMBERS
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    // The parameter id of each line of the last pop-up.
    std::vector<int16_t> PopUpIds;
    // The cell texts of one Model Data column group, one per column; none for a code the type does not know.
    std::vector<std::string> MDCells(int16_t ParamNum) const;
    // The group's cells appended to a Model Data row text, each as a tab and the cell.
    void FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString) const;
    // Makes the column-group list a copy of the template junction's compressor's (the model's settings).
    void TransferMDSettings();
    // The compressor's global-edit rows after the junction's common ones.
    std::vector<CompressorGridRow> GlobalEditRows(const CJctCommon& Parent) const;
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override { return GlobalEditRows(Parent); }
    bool JctSingleElevation() const override { return true; }
    // Takes the data of every ticked global-edit row (by id, in order) from the template junction's compressor;
    // true when a transient data set was refused for its units (the reasons go to the junction's error list).
    JCT_TYPE_GRID_COPY_MEMBERS
    bool SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage);
    // The column header of the transient listing: time and the driving quantity with its units.
    std::string TransientValueHeading() const;
    std::string GetTransientTextData() const;

    bool Loading() const { return loading_; }

private:
    CJctCommon* parentJunction() const;
    int16_t parentNumber() const;
    int16_t parentSpecialCondition() const;
    void UpdateControlFlags(RunHandle run);
    bool currentCurveDefined(const CRawDataManager* rawData, bool AllowExtendedResults) const;
    void updateDesignFlows();
    float tableEfficiency(CRawDataSet* table, float powerBtuPerSec) const;
    // The second curve at Q in PowerUnits (efficiency or power).
    float secondCurve(const CRawDataManager* rawData, const CCompressorConfiguration& c, double q) const;
    // Of the run handed: a curve in standard volumes weighs them with its gas.
    double massFlowAt(RunHandle run, double q, float density) const;
    double idealPower(RunHandle run, double massFlow) const;

    int16_t compressorType_ = CompressorModel::Curve;
    int16_t controlType_ = CompressorControl::None;
    int16_t controlIfExceeded_ = 0;
    float designFlowHead_ = 0.0f;
    std::string designFlowHeadUnits_ = "None";
    float designFlowMass_ = 0.0f;
    float designFlowVolInput_ = 0.0f;
    float designFlowVolWorking_ = 0.0f;
    float nominalEfficiency_ = 0.0f;
    std::string nominalEfficiencyUnits_ = "None";
    bool isFixedFlow_ = false, isControlFlow_ = false, isControlDischarge_ = false, isControlSuction_ = false,
         isControlling_ = false;
    float controlPressure_ = 0.0f, controlFlow_ = 0.0f, controlFlowVol_ = 0.0f;
    double bepFlow_ = 0.0;
    std::vector<std::unique_ptr<CCompressorConfiguration>> configs_;
    std::shared_ptr<CRawDataSet> motorEff_, vfdEff_;
    std::vector<SealDragEntry> sealDrags_;
    bool loading_ = false;
    float savedSpeed_ = 1.0f, savedControlValue_ = 0.0f, savedDesignFlowHead_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctCompressor();
