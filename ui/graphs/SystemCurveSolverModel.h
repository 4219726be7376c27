// The system curve's model: the loaded junctions, the solution control settings and silent runs of the run
// driver. Installed at start-up as the system curve's model.
#pragma once

#include <memory>

#include "ui/graphs/SystemCurve.h"

class CJctCommon;

namespace GRAPHICS {

class SolverSystemCurveModel : public SystemCurveModel {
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

private:
    std::unique_ptr<CJctCommon> kept_;
};

}  // namespace GRAPHICS
