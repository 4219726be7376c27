// CJctSpray: junction type 16, "Spray Discharge": the end of a network where the gas leaves through a spray
// nozzle or a sparger into a space at a known exit pressure and temperature. One to four pipes end at it, each
// with its own entrance and exit loss factors and elevation offset. Its record part, copy, discharge CdA, solver
// and goal-seek hand-over, extended-time data, checks, pop-up and Model Data cells.
#pragma once

#include "model/compressors/ComponentCommon.h"
#include "model/compressors/CJctCompressor.h"
#include "model/compressors/ComponentLossData.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctCommon;

namespace SprayKind {
inline constexpr int16_t Nozzle = 0;
inline constexpr int16_t Sparger = 1;
}  // namespace SprayKind

// Loss models (LossType) of the spray.
namespace SprayLoss {
inline constexpr int16_t DischargeCoefficient = 0;
inline constexpr int16_t SprinklerK = 1;
inline constexpr int16_t VariableK = 2;
inline constexpr int16_t ResistanceCurve = 3;
}  // namespace SprayLoss

class CJctSpray : public CJctType,
                  public ComponentLossData,
                  public JctExtendedTimeBlock,
                  public ComponentConstraintList {
public:
    static constexpr int16_t kTypeCode = 16;
    static constexpr int16_t kMaxPipes = 4;

    CJctSpray();

    // --- stored data (the loss curve from ComponentLossData) ---
    int16_t SprayType = SprayKind::Nozzle;
    float FlowArea = 0.0f;
    std::string FlowAreaUnits = "None";
    int16_t SpargerHoles = 0;
    // Cd (LossType 0) or the sprinkler K (LossType 1).
    float LossValue = 1.0f;
    int16_t ExitPressureType = 1;
    float ExitPressure = 1.0f;
    std::string ExitPressureUnits = "None";
    float ExitTemperature = 0.0f;
    std::string ExitTemperatureUnits = "None";
    std::string ElevationDeltaUnitsText = "None";

    // --- solver values ---
    float RSpray = 0.0f;
    bool IsChoked = false;
    double FlowOut = 0.0;
    bool TransientExists = false;
    float ExitPressureSolver = 0.0f;
    double SteadyCdA = 0.0, ExitFlowrate = 0.0, LastCdA = 0.0;
    float CdASolver = 0.0f, SpargerHolesSolver = 1.0f;

    // The restricted area (CdA for sonic choking); its area in ft2 is -1 while its units are undefined, and the
    // junction's CdA follows every change.
    using ComponentLossData::RestrictedArea;
    using ComponentLossData::RestrictedAreaUnits;
    void RestrictedArea(float value);
    void RestrictedAreaUnits(const std::string& value);

    // --- per-pipe values, positions 1..NumJctTypePipes; 0 and no write outside ---
    float K_In(int16_t Index) const override { return pipeValue(kIn_, Index, NumJctTypePipes); }
    float K_Out(int16_t Index) const override { return pipeValue(kOut_, Index, NumJctTypePipes); }
    float ElevationDelta(int16_t Index) const override { return pipeValue(elev_, Index, NumJctTypePipes); }
    void K_In(int16_t Index, float value) { setPipeValue(kIn_, Index, value); }
    void K_Out(int16_t Index, float value) { setPipeValue(kOut_, Index, value); }
    void ElevationDelta(int16_t Index, float value) { setPipeValue(elev_, Index, value); }
    std::string ElevationDeltaUnits() const override { return ElevationDeltaUnitsText; }
    void ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex = -1,
                         const JunctionsModelModuleState* OtherJcts = nullptr) override;

    // --- junction-type operations ---
    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    void CopyOptimizationData(const CJctType& other) override;
    int16_t NumConstraints() const override { return ConstraintCount(); }
    std::vector<int16_t> DefaultMDParams() const override { return {102, 109, 107, 103, 104, 105, 106, 112, 113}; }
    void UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber);

    // --- discharge and solver hand-over ---
    // Cd x flow area in ft2, times the holes of a sparger.
    float SprayCdA() const;
    // The CdA the solver discharges through from the run's working values: CdASolver, times the holes of a
    // sparger.
    float SolverDischargeCdA() const;
    void UpdateLossFactor(int32_t diaChangeType) override;
    JCT_TYPE_SOLVER_MEMBERS
    void SetupTransientData(RunHandle run) override;
    void TransientUpdate() override {}
    // True when the first transient value agrees with the steady data (and a repeated set closes on itself).
    bool SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage);
    std::string GetTransientTextData() const;

    // --- checks, global edit, pop-up and Model Data cells ---
    JCT_TYPE_CHECK_MEMBERS
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    // The spray's global-edit rows (group headings and parameter rows with their codes; the constraint row carries
    // the action text of code 0).
    std::vector<CompressorGridRow> GlobalEditRows(const CJctCommon& Parent) const;
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override { return GlobalEditRows(Parent); }
    bool JctSingleElevation() const override { return true; }
    // Takes the data of every ticked global-edit row from the template junction's spray; the action of the
    // constraint row (116) is given as a code; a data set taken is referenced in `rawData`, the junction's model's.
    // True when a transient data set was refused for its units.
    bool CopyJctTypeDataFromGrid(CRawDataManager* rawData, CJctCommon& Parent, const CJctCommon& SourceJct,
                                 const std::vector<int16_t>& TickedCodes, int16_t ConstraintAction = 0);
    std::vector<std::string> MDCells(int16_t ParamNum, const CJctCommon* Parent = nullptr) const;
    void FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString, const CJctCommon* Parent = nullptr) const;

protected:
    CJctCommon* lossOwner() const override { return parentJunction(); }
    bool usesUserLossValue() const override { return false; }

private:
    static float pipeValue(const std::array<float, 5>& values, int16_t index, int16_t pipesInUse);
    void setPipeValue(std::array<float, 5>& values, int16_t index, float value);
    CJctCommon* parentJunction() const;
    int16_t parentSpecialCondition() const;

    std::array<float, 5> kIn_{}, kOut_{}, elev_{};
    float savedFlowArea_ = 0.0f, savedSpargerHoles_ = 0.0f, savedRestrictedArea_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctSpray();
