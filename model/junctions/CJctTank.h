// CJctTank: junction type 2, "Tank": a pressure boundary whose surface pressure and temperature fix the
// conditions where its pipes connect. Per pipe it keeps the entrance and exit loss data and the connection's depth
// (or elevation); it carries the tank model (infinite, finite open, finite) with its volume table, and the shared
// extended-time block whose data prescribe the liquid elevation, surface pressure or relief pressure.
#pragma once

#include "foundation/CRawDataSet.h"
#include "foundation/InternedText.h"
#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Tank models (TankType).
namespace TankModel {
inline constexpr int16_t Infinite = 0;
inline constexpr int16_t FiniteOpen = 1;
inline constexpr int16_t Finite = 2;
}  // namespace TankModel

// The quantity the extended-time data prescribe (TransientModel).
namespace TankTransientModel {
inline constexpr int16_t None = 0;
inline constexpr int16_t LiquidElevation = 1;
inline constexpr int16_t SurfacePressure = 2;
inline constexpr int16_t ReliefPressure = 3;
}  // namespace TankTransientModel

class CJctTank : public CJctType, public JctExtendedTimeBlock {
public:
    static constexpr int16_t kMaxPipes = 25;

    CJctTank();

    float SurfacePressure = 1.0f;
    std::string SurfacePressureUnits = "None";
    float Density = 0.0f;
    std::string DensityUnits = "None";
    float Temperature = 0.0f;
    std::string TemperatureUnits = "None";
    bool BalanceEnergy = false;
    bool BalanceConcentration = false;

    // What the junction shows outside its dialog: the global-edit rows of the tank's model, transient data and
    // optimization, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_BOUNDARY_TIME_MEMBERS
    InternedText Fluidname = "None";
    int16_t TankType = TankModel::Infinite;
    int16_t LiquidSurfaceType = 0;
    float LiquidElevation = 0.0f;
    std::string LiquidElevationUnits;
    int16_t KnownParametersInitially = 0;
    float TankElevationBottom = 0.0f;
    std::string TankElevationBottomUnits = "None";
    float TankHeight = 0.0f;
    std::string TankHeightUnits = "None";
    float TankArea = 0.0f;
    std::string TankAreaUnits = "None";
    bool UseTankVolumeData = false;
    float PolytropicConstant = 1.0f;
    float PressureMax = 0.0f;
    std::string PressureMaxUnits = "None";
    float PressureMin = 0.0f;
    std::string PressureMinUnits = "None";
    bool IsReferencePressure = true;
    std::string DepthUnits = "None";
    int16_t UsePipeElevation = 0;
    int16_t TransientModel = TankTransientModel::None;
    // Density of the tank's liquid for the hydrostatic pressure at a connection, lbm/ft3; the solver sets it.
    float TankDensity = 0.0f;
    // The system's gravity relative to standard gravity; the solver sets it with the density.
    float GravityFactor = 1.0f;

    // Solver copies: pressures psia (-1 no limit), temperature deg. R.
    float SurfacePressureSteady = 0.0f;
    float SurfacePressureSolver = 0.0f;
    float SurfacePressureSolverPreviousTime = 0.0f;
    float TemperatureSolver = 0.0f;
    float PressureMaxSolver = -1.0f;
    float PressureMinSolver = -1.0f;
    bool TransientExists = false;
    int16_t StartIndex = 0;

    // Per connected pipe, 1..NumJctTypePipes; other indexes read 0 and store nothing.
    float K_In(int16_t Index) const override { return ok(Index) ? pipe(Index).kIn : 0.0f; }
    void K_In(int16_t Index, float value) { if (ok(Index)) pipe(Index).kIn = value; }
    float K_Out(int16_t Index) const override { return ok(Index) ? pipe(Index).kOut : 0.0f; }
    void K_Out(int16_t Index, float value) { if (ok(Index)) pipe(Index).kOut = value; }
    int16_t LossType(int16_t Index) const { return ok(Index) ? pipe(Index).lossType : int16_t{0}; }
    void LossType(int16_t Index, int16_t value) { if (ok(Index)) pipe(Index).lossType = value; }
    float R_D(int16_t Index) const { return ok(Index) ? pipe(Index).rD : 0.0f; }
    void R_D(int16_t Index, float value) { if (ok(Index)) pipe(Index).rD = value; }
    float PipeDepthElev(int16_t Index) const { return ok(Index) ? pipe(Index).depthElev : 0.0f; }
    void PipeDepthElev(int16_t Index, float value) { if (ok(Index)) pipe(Index).depthElev = value; }
    // Depth of the connection below the surface, feet (an elevation becomes a depth below the junction).
    float PipeDepth(int16_t Index) const override;
    bool AllPipesSameDepth() const;
    // Hydrostatic pressure of the liquid above a connection, psi.
    float HydroPressAtPipe(int16_t PipeConnectionNum) const;

    CRawDataSet* TankVolumeData() const { return volume_.get(); }
    void TankVolumeData(std::shared_ptr<CRawDataSet> set) { volume_ = std::move(set); }
    void ClearAllTankVolumeData(bool TerminateObject);

    // A negative condition is stored as 0.
    void SetTransientSpecialCondition(int16_t value) { TransientSpecialCondition = value < 0 ? int16_t{0} : value; }

    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    bool JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) override;
    void ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex = -1,
                         const JunctionsModelModuleState* OtherJcts = nullptr) override;
    std::vector<int16_t> DefaultMDParams() const override;
    JCT_TYPE_GRID_COPY_MEMBERS

    JCT_TYPE_SOLVER_MEMBERS

private:
    struct PipeValues {
        float kIn = 0.0f, kOut = 0.0f;
        int16_t lossType = 0;
        float rD = 0.0f, depthElev = 0.0f;
    };
    bool ok(int16_t i) const { return i >= 1 && i <= NumJctTypePipes && i <= kMaxPipes; }
    PipeValues& pipe(int16_t i) { return pipes_[static_cast<size_t>(i)]; }
    const PipeValues& pipe(int16_t i) const { return pipes_[static_cast<size_t>(i)]; }
    float surfacePressureInUserUnits() const;

    std::array<PipeValues, kMaxPipes + 1> pipes_{};
    std::shared_ptr<CRawDataSet> volume_;
    float keptSurfacePressure_ = 0.0f;
    float keptTemperature_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctTank();
