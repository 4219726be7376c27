// The system curve seen from one boundary junction with a single pipe: the junction pressure needed to pass
// each flow of a range through the network, found by silent solves. An assigned flow is set to each plot flow;
// a pressure boundary is first bracketed and refined to the pressures of the range's ends, and the plot points
// are solved at pressures spaced evenly between them. Whatever ends the curve, the junction, the last results
// and the flow relaxation are put back and the results become the initial guesses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Link.h"

namespace GRAPHICS {

// What the curve does to the model and its solver. The program installs the real one at start-up.
class SystemCurveModel {
public:
    virtual ~SystemCurveModel() = default;
    virtual double FlowRelaxation() = 0;
    virtual void SetFlowRelaxation(double factor) = 0;
    virtual bool AllowValveStateChanges() = 0;
    virtual void SetAllowValveStateChanges(bool allow) = 0;
    // A full copy of junction `number` is kept until RestoreJunction puts it back.
    virtual void KeepJunction(int16_t number) = 0;
    virtual void RestoreJunction(int16_t number) = 0;
    virtual int16_t JunctionType(int16_t number) = 0;
    // The number of the junction's first connected pipe, negative when the pipe ends at the junction.
    virtual int16_t FirstPipeNumber(int16_t number) = 0;
    // The boundary pressure of a tank, assigned pressure or spray discharge, in the object's own units.
    virtual double BoundaryPressure(int16_t number) = 0;
    virtual void SetBoundaryPressure(int16_t number, double pressure) = 0;
    // An assigned flow becomes a mass flow of `value` in `unit`.
    virtual void SetAssignedMassFlow(int16_t number, double value, const std::string& unit) = 0;
    // Results of the last solve: the flow through the junction, one of its output parameters.
    virtual double JunctionFlow(int16_t number, const std::string& unit) = 0;
    virtual double JunctionOutput(int16_t number, int16_t parameter, const std::string& unit) = 0;
    // One silent solve; false when it failed (the run driver has said why).
    virtual bool SolveSilently() = 0;
    virtual void SortObjectIndicesByNumber() = 0;
    // The current scenario's archived results become the model's results again.
    virtual void RestoreArchivedResults() = 0;
    virtual void TransferResultsToInitialGuesses() = 0;
};

// The progress window of the curve, polled before every solve.
class CurveProgress {
public:
    virtual ~CurveProgress() = default;
    virtual void Open(const std::string& caption, const std::string& label) = 0;
    virtual bool Cancelled() = 0;
    virtual void SetLabel(const std::string& label) = 0;
    virtual void DisableCancel() = 0;
    virtual void ProcessEvents() = 0;
    virtual void Close() = 0;
};

struct SystemCurveRequest {
    int16_t Junction = 0;
    double StartFlow = 0.0, EndFlow = 0.0;
    int32_t DataPoints = 10;
    bool Incremental = false;
    bool AllowValveStateChanges = false;
    std::string FlowUnit;      // mass flow unit of the plot flows
    std::string PressureUnit;  // gauge pressure unit of the plotted pressures
};

struct SystemCurvePoints {
    std::vector<double> X, Y;
    bool Error = false;
};

inline constexpr int16_t kPressureStagnationInlet = 3, kPressureStagnationOutlet = 4, kMassFlowThroughJunction = 29;

// The curve's points; on any failure Error is set, a message has been shown, and the points are not to be
// plotted. The model is reset in every case.
SystemCurvePoints GenerateSystemCurvePoints(const SystemCurveRequest& request, SystemCurveModel& model,
                                            CurveProgress& progress);

// Why curves solved from the model's inputs differ from the results of an extended-time or goal-seek run, and
// how to get curves from those results; empty for a steady model without goal seek.
std::string InitialStateCurveWarning(bool extendedTime, bool goalSeek);

}  // namespace GRAPHICS
