// The system curve's model on the loaded model and the run driver.
#include "ui/graphs/SystemCurveSolverModel.h"

#include <utility>
#include <vector>

#include "document/DocumentRun.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "model/components/CJctSpray.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/setup/LegConstruction.h"
#include "solver/setup/ModelNetwork.h"
#include "solver/setup/ModelStatus.h"
#include "units/UnitsConversion.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunState.h"
#include "files/FilesState.h"

namespace GRAPHICS {

namespace {

// Passed to CopyMeFrom when the copy is taken and again when it is put back, so both directions
// cover the same fields.
constexpr int16_t kCopyAll = 5;
constexpr int16_t kTank = 2, kSystemCurveSolverModelAssignedFlow = 3, kAssignedPressure = 4, kSprayDischarge = 16;

// The curve works on the run the document shows: its solves are trials on that run, which keeps the user's run
// aside (KeptRun) and gets it back at the curve's end.
SOLVMOD::NetworkRun documentRun() { return DocumentRun().solveParts(); }
// The model that run is of.
Model runModel() { return SOLVMOD::ModelOf(DocumentRun().network()); }

// The number is the lasting key. The index is looked up afresh on each call, so no list position
// is held across a solve or a sort.
int16_t indexOf(int16_t number) { return WORKMOD::JctIndexByNumberIn(runModel().JunctionList(), number); }
CJctCommon* junction(int16_t number) { return runModel().JunctionAt(indexOf(number)); }

// The boundary pressure field of the junction's type; null for other types.
float* boundaryPressureField(int16_t number) {
    // The result points into the loaded junction itself: writing through it changes the input of
    // the next solve.
    CJctCommon* j = junction(number);
    if (j == nullptr) return nullptr;
    // If the part behind the type is not of the expected class, the cast gives null and the break
    // ends in the same null as an unknown type.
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
    SOLVMOD::GetJunctionOutputValues(documentRun(), nullptr, values, parameter, unit, index, 1, -1, 0, 0);
    // Indices count from 1, so index 7 needs at least 8 values. A junction that is not found gives
    // 0.0, which the caller cannot tell from a true zero.
    return index >= 1 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0.0;
}

CJctCompressor* compressor(int16_t number) {
    CJctCommon* j = junction(number);
    return j ? dynamic_cast<CJctCompressor*>(j->JCompressor()) : nullptr;
}

// The solver's data of the junction in the last set-up network; null when the run has none.
SOLVMOD::SolverJct* solverJunction(int16_t number) {
    // The pointer reaches into the run's own vector and is for immediate use, since
    // RestoreArchivedResults replaces that vector.
    const int16_t index = indexOf(number);
    auto& jcts = documentRun().solve.Jcts;
    return index >= 1 && static_cast<size_t>(index) < jcts.size() ? &jcts[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// Both are defined here because the header only declares CJctCommon, and destroying the kept
// copies needs the full class.
SolverSystemCurveModel::SolverSystemCurveModel() = default;
SolverSystemCurveModel::~SolverSystemCurveModel() = default;

double SolverSystemCurveModel::FlowRelaxation() { return runModel().Files().SolutionControl.FlowRelaxation; }
void SolverSystemCurveModel::SetFlowRelaxation(double factor) {
    // The setting is a float. A factor read by FlowRelaxation and handed back here returns
    // unchanged, as a double holds a float exactly.
    runModel().Files().SolutionControl.FlowRelaxation = static_cast<float>(factor);
}
bool SolverSystemCurveModel::AllowValveStateChanges() { return documentRun().solve.AllowValveStateChanges; }
void SolverSystemCurveModel::SetAllowValveStateChanges(bool allow) {
    // The switch is part of the solve data that SolveSilently keeps and RestoreArchivedResults
    // puts back. That restore returns it to its value at the first solve, so a value meant to last
    // is set afterwards.
    documentRun().solve.AllowValveStateChanges = allow;
}

void SolverSystemCurveModel::KeepJunction(int16_t number) {
    // An older copy goes first: if the junction is not found, a later RestoreJunction then has
    // nothing stale to put back.
    kept_.erase(number);
    const CJctCommon* j = junction(number);
    if (j == nullptr) return;
    auto copy = std::make_unique<CJctCommon>();
    copy->InitializeJctType(j->JctType);
    copy->ThisIsATempObj = true;
    copy->CopyMeFrom(*j, kCopyAll, runModel().RawData());
    kept_[number] = std::move(copy);
    if (const auto* c = dynamic_cast<const CJctCompressor*>(j->JCompressor())) keptDesignTypes_[number] = c->DesignFlowHeadType;
}

// The kept fields are copied into the existing junction object, so pointers to it stay valid. The
// copy is dropped even when the junction is gone, and a second call without KeepJunction changes
// nothing.
void SolverSystemCurveModel::RestoreJunction(int16_t number) {
    const auto found = kept_.find(number);
    CJctCommon* j = junction(number);
    if (j != nullptr && found != kept_.end()) j->CopyMeFrom(*found->second, kCopyAll, runModel().RawData());
    if (found != kept_.end()) kept_.erase(found);
    // From here on CurveRise evaluates the compressor data of the run again, not the curve that
    // KeepCurve stored.
    keptCurves_.erase(number);
    const auto type = keptDesignTypes_.find(number);
    if (type == keptDesignTypes_.end()) return;
    if (j != nullptr)
        if (auto* c = dynamic_cast<CJctCompressor*>(j->JCompressor())) c->DesignFlowHeadType = type->second;
    keptDesignTypes_.erase(type);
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
    // A junction without a boundary pressure also reads 0.0, so a caller needs JunctionType to
    // tell it from a real pressure of 0.
    return field ? *field : 0.0;
}

void SolverSystemCurveModel::SetBoundaryPressure(int16_t number, double pressure) {
    // The field is a float. Near 100 its steps are about 0.0000076, so a smaller change can vanish
    // and BoundaryPressure may read back a slightly different value.
    if (float* field = boundaryPressureField(number)) *field = static_cast<float>(pressure);
}

void SolverSystemCurveModel::SetAssignedMassFlow(int16_t number, double value, const std::string& unit) {
    CJctCommon* j = junction(number);
    if (j == nullptr || j->JctType != kSystemCurveSolverModelAssignedFlow) return;
    if (auto* flow = dynamic_cast<CJctFlowKnown*>(j->JFlowKnown())) {
        // Kind, unit and value change together, otherwise the new number would be read in the
        // junction's old unit.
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

// The user's run as the curve found it. The curve's solves are trials: after the curve, the Output window, the
// internal results and the profiles along a path read this solution, section records included, not that of the
// curve's last point.
struct SolverSystemCurveModel::KeptRun {
    // These are values, while NetworkRun refers to the run's parts, so trial solves leave them
    // alone. A part added here also has to be added, in the same order, to the braces in
    // SolveSilently and to the moves in RestoreArchivedResults.
    SOLVMOD::SetupNetwork net;
    SOLVMOD::FlowSolverData flow;
    SOLVMOD::JunctionLossData losses;
    SOLVMOD::NetworkSolveData solve;
    SOLVMOD::JunctionSolverTables tables;
    SOLVMOD::PipeEndLossValues ends;
};

bool SolverSystemCurveModel::SolveSilently() {
    // Only the first solve takes the copy. Taking it again on a later solve would replace the
    // user's results with those of a trial.
    if (!keptRun_) {
        const SOLVMOD::NetworkRun run = documentRun();
        keptRun_ = std::make_unique<KeptRun>(KeptRun{run.net, run.flow, run.losses, run.solve, run.tables, run.ends});
    }
    int16_t error = 0;
    std::string text;
    SOLVMOD::RunState& trial = DocumentRun();
    SOLVMOD::RunSolver(trial, static_cast<int32_t>(SOLVMOD::RunMode::Silent), error, text);
    // A check that stops the run (a missing reference pressure, relief valves in one path) shows its own message
    // and sets no error: the point has no solution all the same.
    return error == 0 && !trial.driver().EndedQuietly;
}

void SolverSystemCurveModel::SortObjectIndicesByNumber() {
    if (auto* net = Link<SOLVMOD::NetworkSolver>::get()) net->SortObjectIndicesByNumber(SOLVMOD::ConnectionRunOf(DocumentRun()));
}

void SolverSystemCurveModel::RestoreArchivedResults() {
    // The archived output comes back first and the kept run is laid over it, so the solver data
    // ends as it was before the first trial. Without a scenario manager only the second step
    // happens.
    if (const Model model = runModel(); model.Files().ScenarioManager) {
        SOLVMOD::NetworkRunArchive archive(documentRun());
        model.Files().ScenarioManager->UnarchiveOutput(model, &archive, 1, false);
    }
    if (!keptRun_) return;
    // The bundle is const but its members are references, so the assignments below reach the
    // document's run.
    const SOLVMOD::NetworkRun run = documentRun();
    run.net = std::move(keptRun_->net);
    run.flow = std::move(keptRun_->flow);
    run.losses = std::move(keptRun_->losses);
    run.solve = std::move(keptRun_->solve);
    run.tables = std::move(keptRun_->tables);
    run.ends = std::move(keptRun_->ends);
    // The moves have emptied the kept parts. Clearing the pointer makes the next SolveSilently
    // take a new copy, of the state just put back.
    keptRun_.reset();
}

void SolverSystemCurveModel::TransferResultsToInitialGuesses() {
    constexpr int16_t kFromGraphWindow = -1;
    // The guesses are taken from whatever the run holds now, so RestoreArchivedResults has to come
    // before this or the last trial would supply them.
    if (auto* net = Link<SOLVMOD::NetworkSolver>::get())
        net->TransferResultsToInitialGuesses(SOLVMOD::ConnectionRunOf(DocumentRun()), kFromGraphWindow);
}

}  // namespace GRAPHICS

namespace GRAPHICS {

int16_t SolverSystemCurveModel::CompressorType(int16_t number) {
    const CJctCompressor* c = compressor(number);
    return c ? c->CompressorType() : int16_t{0};
}

int16_t SolverSystemCurveModel::NumberParallelPumps(int16_t number) {
    const CJctCompressor* c = compressor(number);
    // The fallback is 1, not 0, so that a flow multiplied or divided by the count stays as it is.
    return c ? c->NumberParallelPumps() : int16_t{1};
}

double SolverSystemCurveModel::CompressorBaseDensity(int16_t number) {
    const CJctCompressor* c = compressor(number);
    return c ? c->CompressorBaseDensity : 0.0;
}

double SolverSystemCurveModel::OutletDensity(int16_t number) {
    const CJctCommon* j = junction(number);
    if (j == nullptr || j->PipeIndex(1) < 1) return 0.0;
    return SOLVMOD::GetPipeEndDensity(documentRun(), j->PipeIndex(1), 2, SOLVMOD::kNoFlowGiven);
}

double SolverSystemCurveModel::SpeedFactor(int16_t number) {
    const CJctCompressor* c = compressor(number);
    const int16_t index = indexOf(number);
    const SOLVMOD::NetworkRun run = documentRun();
    // The ratio is read from the set-up network, so the index has to lie within its junctions. A
    // compressor that is not controlling counts as factor 1.
    if (c == nullptr || !c->IsCompressorControlling() || index < 1 || index > run.net.NumJcts()) return 1.0;
    return SOLVMOD::GetCompressorSpeedRatio(run, index);
}

double SolverSystemCurveModel::RunoutPlotFlow(int16_t number, double massFactor, double density, double speedFactor) {
    const CJctCompressor* c = compressor(number);
    if (c == nullptr) return 0.0;
    // Worked example for a volumetric curve: with massFactor 1, density 0.5 and a unit factor of
    // 60, g is 60 * 1 / 0.5 = 120, so a runout of 1200 at speed 1 and speedFactor 1 is a plot flow
    // of 10.
    const CCompressorConfiguration* config = c->CompConfig(c->CurrentConfig);
    if (config == nullptr) return 0.0;
    // The factor from the plot unit to the curve's own flow unit.
    const double g = c->FlowType == 0
                         ? (density > 0 ? Units::GetVolumetricFlowFactorFromCubicFeetPerSec(c->FlowUnits) * massFactor / density : 0.0)
                         : Units::GetMassFlowFactorFromLbmPerSec(c->FlowUnits) * massFactor;
    // A volumetric curve with no positive density ends here, before the division.
    if (g == 0) return 0.0;
    // A speed other than exactly 1 on the compressor wins over speedFactor; the two are never
    // multiplied together.
    return config->RunoutFlow / g * (c->Speed == 1.0f ? speedFactor : c->Speed);
}

void SolverSystemCurveModel::KeepCurve(int16_t number) {
    // This has to run while the solver's data still holds the real curve, before a set-up with the
    // fixed flow of SetFixedMassFlow. Without solver data nothing is stored.
    if (const SOLVMOD::SolverJct* j = solverJunction(number)) keptCurves_[number] = j->Compressor;
}

double SolverSystemCurveModel::CurveRise(int16_t number, double massFlow, double speed, double density) {
    SOLVMOD::SolverJct* j = solverJunction(number);
    const int16_t index = indexOf(number);
    const SOLVMOD::NetworkRun run = documentRun();
    if (j == nullptr || index > run.net.NumJcts()) return 0.0;
    // The kept curve is put in for the evaluation only: the run goes on with the fixed flow.
    const auto found = keptCurves_.find(number);
    // A copy by value, because the next step may overwrite the original. With no kept curve the
    // running data is evaluated as it stands.
    const SOLVMOD::CompressorMachine running = j->Compressor;
    if (found != keptCurves_.end()) j->Compressor = found->second;
    const double rise =
        SOLVMOD::GetCompressorCurveValue(run, index, massFlow, true, speed, false, false, density);
    j->Compressor = running;
    return rise;
}

void SolverSystemCurveModel::SetFixedMassFlow(int16_t number, const std::string& unit) {
    constexpr int16_t kFlowDesign = 1, kFixedMassFlow = 2;
    if (CJctCompressor* c = compressor(number)) {
        // KeepJunction has to come first: it alone records the old design type that
        // RestoreJunction puts back. The flow itself follows through SetDesignFlow, in the unit
        // set here.
        c->DesignFlowHeadType = kFlowDesign;
        c->CompressorType(kFixedMassFlow);
        c->DesignFlowHeadUnits(unit);
    }
}

void SolverSystemCurveModel::SetDesignFlow(int16_t number, double flow) {
    if (CJctCompressor* c = compressor(number)) c->DesignFlowHead(static_cast<float>(flow));
}

void SolverSystemCurveModel::SetSpecialCondition(int16_t number, int16_t condition) {
    if (CJctCommon* j = junction(number)) j->SpecialCondition(condition);
}

void SolverSystemCurveModel::UpdateModelStatus() {
    // The network changed here is one of the kept parts, so status changes made after the first
    // solve are undone by RestoreArchivedResults. The same holds for ResetControlValveStates.
    SOLVMOD::SetupNetwork& net = documentRun().net;
    SOLVMOD::UpdateModelStatusOfModel(net, true, false, true);
    SOLVMOD::DetermineJunctionStatus(net, false);
}

void SolverSystemCurveModel::ResetControlValveStates() {
    SOLVMOD::ResetControlValveStates(documentRun().net);
}

}  // namespace GRAPHICS
