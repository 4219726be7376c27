// The model of the system curve and of the compressor/fan curves: the loaded junctions, the solution control
// settings, the solver's compressor data and silent runs of the run driver. Installed at start-up as both.
#pragma once

#include <map>
#include <memory>

#include "solver/flow/CompressorSolver.h"
#include "ui/graphs/CompressorCurve.h"

class CJctCommon;

namespace GRAPHICS {

class SolverSystemCurveModel : public CompressorCurveModel {
public:
    SolverSystemCurveModel();
    ~SolverSystemCurveModel() override;
    double FlowRelaxation() override;
    void SetFlowRelaxation(double factor) override;
    bool AllowValveStateChanges() override;
    void SetAllowValveStateChanges(bool allow) override;
    void KeepJunction(int16_t number) override;
    void RestoreJunction(int16_t number) override;
    int16_t JunctionType(int16_t number) override;
    int16_t FirstPipeNumber(int16_t number) override;
    double BoundaryPressure(int16_t number) override;
    void SetBoundaryPressure(int16_t number, double pressure) override;
    void SetAssignedMassFlow(int16_t number, double value, const std::string& unit) override;
    double JunctionFlow(int16_t number, const std::string& unit) override;
    double JunctionOutput(int16_t number, int16_t parameter, const std::string& unit) override;
    bool SolveSilently() override;
    void SortObjectIndicesByNumber() override;
    void RestoreArchivedResults() override;
    void TransferResultsToInitialGuesses() override;

    int16_t CompressorType(int16_t number) override;
    int16_t NumberParallelPumps(int16_t number) override;
    double CompressorBaseDensity(int16_t number) override;
    double OutletDensity(int16_t number) override;
    double SpeedFactor(int16_t number) override;
    double RunoutPlotFlow(int16_t number, double massFactor, double density, double speedFactor) override;
    void KeepCurve(int16_t number) override;
    double CurveRise(int16_t number, double massFlow, double speed, double density) override;
    void SetFixedMassFlow(int16_t number, const std::string& unit) override;
    void SetDesignFlow(int16_t number, double flow) override;
    void SetSpecialCondition(int16_t number, int16_t condition) override;
    void UpdateModelStatus() override;
    void ResetControlValveStates() override;

private:
    struct KeptRun;
    // Taken at the first solve of a curve, or the first after the archived results came back; put back with them.
    std::unique_ptr<KeptRun> keptRun_;
    std::map<int16_t, std::unique_ptr<CJctCommon>> kept_;
    std::map<int16_t, SOLVMOD::CompressorMachine> keptCurves_;
    // The junction copy leaves a compressor's design flow type out.
    std::map<int16_t, int16_t> keptDesignTypes_;
};

}  // namespace GRAPHICS
