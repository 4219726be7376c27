// The system curve's model on the loaded model and the run driver.
#include "ui/graphs/SystemCurveSolverModel.h"

#include <vector>

#include "files/CScenarioManager.h"
#include "files/SettingsRecords.h"
#include "model/components/CJctSpray.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"

namespace GRAPHICS {

namespace {

constexpr int16_t kCopyAll = 5;
constexpr int16_t kTank = 2, kAssignedFlow = 3, kAssignedPressure = 4, kSprayDischarge = 16;

int16_t indexOf(int16_t number) { return WORKMOD::GetJctIndexByNumber(number); }
CJctCommon* junction(int16_t number) { return JunctionAt(indexOf(number)); }

// The boundary pressure field of the junction's type; null for other types.
float* boundaryPressureField(int16_t number) {
    CJctCommon* j = junction(number);
    if (j == nullptr) return nullptr;
    switch (j->JctType) {
    case kTank:
        if (auto* t = dynamic_cast<CJctTank*>(j->JTank())) return &t->SurfacePressure;
        break;
    case kAssignedPressure:
        if (auto* t = dynamic_cast<CJctPressureKnown*>(j->JPresKnown())) return &t->Pressure;
        break;
    case kSprayDischarge:
        if (auto* t = dynamic_cast<CJctSpray*>(j->JSpray())) return &t->ExitPressure;
        break;
    default: break;
    }
    return nullptr;
}

double output(int16_t number, int16_t parameter, const std::string& unit) {
    std::vector<double> values;
    const int16_t index = indexOf(number);
    SOLVMOD::GetJunctionOutputValues(nullptr, values, parameter, unit, index, 1, -1, 0, 0);
    return index >= 1 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0.0;
}

}  // namespace

SolverSystemCurveModel::SolverSystemCurveModel() = default;
SolverSystemCurveModel::~SolverSystemCurveModel() = default;

double SolverSystemCurveModel::FlowRelaxation() { return SolutionControl.FlowRelaxation; }
void SolverSystemCurveModel::SetFlowRelaxation(double factor) { SolutionControl.FlowRelaxation = static_cast<float>(factor); }
bool SolverSystemCurveModel::AllowValveStateChanges() { return SOLVMOD::NetSolve().AllowValveStateChanges; }
void SolverSystemCurveModel::SetAllowValveStateChanges(bool allow) { SOLVMOD::NetSolve().AllowValveStateChanges = allow; }

void SolverSystemCurveModel::KeepJunction(int16_t number) {
    kept_.reset();
    const CJctCommon* j = junction(number);
    if (j == nullptr) return;
    kept_ = std::make_unique<CJctCommon>();
    kept_->InitializeJctType(j->JctType);
    kept_->ThisIsATempObj = true;
    kept_->CopyMeFrom(*j, kCopyAll);
}

void SolverSystemCurveModel::RestoreJunction(int16_t number) {
    CJctCommon* j = junction(number);
    if (j != nullptr && kept_) j->CopyMeFrom(*kept_, kCopyAll);
    kept_.reset();
}

int16_t SolverSystemCurveModel::JunctionType(int16_t number) {
    const CJctCommon* j = junction(number);
    return j ? j->JctType : int16_t{0};
}

int16_t SolverSystemCurveModel::FirstPipeNumber(int16_t number) {
    const CJctCommon* j = junction(number);
    return j ? j->PipeNumber(1) : int16_t{0};
}

double SolverSystemCurveModel::BoundaryPressure(int16_t number) {
    const float* field = boundaryPressureField(number);
    return field ? *field : 0.0;
}

void SolverSystemCurveModel::SetBoundaryPressure(int16_t number, double pressure) {
    if (float* field = boundaryPressureField(number)) *field = static_cast<float>(pressure);
}

void SolverSystemCurveModel::SetAssignedMassFlow(int16_t number, double value, const std::string& unit) {
    CJctCommon* j = junction(number);
    if (j == nullptr || j->JctType != kAssignedFlow) return;
    if (auto* flow = dynamic_cast<CJctFlowKnown*>(j->JFlowKnown())) {
        flow->FlowType = 1;
        flow->FlowUnits = unit;
        flow->FlowValue = static_cast<float>(value);
    }
}

double SolverSystemCurveModel::JunctionFlow(int16_t number, const std::string& unit) {
    return output(number, kMassFlowThroughJunction, unit);
}

double SolverSystemCurveModel::JunctionOutput(int16_t number, int16_t parameter, const std::string& unit) {
    return output(number, parameter, unit);
}

bool SolverSystemCurveModel::SolveSilently() {
    int16_t error = 0;
    std::string text;
    SOLVMOD::RunSolver(static_cast<int32_t>(SOLVMOD::RunMode::Silent), error, text);
    return error == 0;
}

void SolverSystemCurveModel::SortObjectIndicesByNumber() {
    if (auto* net = Link<SOLVMOD::NetworkSolver>::get()) net->SortObjectIndicesByNumber();
}

void SolverSystemCurveModel::RestoreArchivedResults() {
    if (ScenarioManager) ScenarioManager->UnarchiveOutput(1, false);
}

void SolverSystemCurveModel::TransferResultsToInitialGuesses() {
    constexpr int16_t kFromGraphWindow = -1;
    if (auto* net = Link<SOLVMOD::NetworkSolver>::get()) net->TransferResultsToInitialGuesses(kFromGraphWindow);
}

}  // namespace GRAPHICS
