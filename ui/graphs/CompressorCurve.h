// A compressor/fan curve, alone or several combined in parallel or in series, against the system curve of the
// network around it: the rise the network needs to pass each plot flow through the machines. The machines are
// switched to a fixed mass flow, each plot flow is solved silently and the loss across them read back; the
// curve itself comes from the machines' own curve data. Whatever ends the curve, the machines and the control
// valves are put back from their copies, the model is solved again and the archived results return, so that
// the model and its results are as they were before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/graphs/SystemCurve.h"

namespace GRAPHICS {

// What the curve does to the compressors and valves beyond what a system curve does. The program installs the
// real one at start-up.
class CompressorCurveModel : public SystemCurveModel {
public:
    // 0 curve; 1 volumetric flow, 2 mass flow, 3 head rise, 4 pressure rise fixed.
    virtual int16_t CompressorType(int16_t number) = 0;
    virtual int16_t NumberParallelPumps(int16_t number) = 0;
    virtual double CompressorBaseDensity(int16_t number) = 0;
    // The density (lbm/ft3) at the outlet end of the compressor's first pipe in the last solution.
    virtual double OutletDensity(int16_t number) = 0;
    // The speed ratio when the compressor controls, else 1.
    virtual double SpeedFactor(int16_t number) = 0;
    // The runout flow of the current configuration in the plot flow unit; `massFactor` converts that unit to
    // lbm/sec. Not above 0 when the compressor has none.
    virtual double RunoutPlotFlow(int16_t number, double massFactor, double density, double speedFactor) = 0;
    // The solver's curve data of the compressor is kept until the compressor is restored, so that the curve can
    // still be evaluated while the compressor runs at a fixed flow.
    virtual void KeepCurve(int16_t number) = 0;
    // The rise (psi) on the kept curve at a mass flow (lbm/sec), speed ratio and density (not above 0: the
    // density of the current solution).
    virtual double CurveRise(int16_t number, double massFlow, double speed, double density) = 0;
    // Fixed mass flow model with its design flow in `unit`.
    virtual void SetFixedMassFlow(int16_t number, const std::string& unit) = 0;
    virtual void SetDesignFlow(int16_t number, double flow) = 0;
    virtual void SetSpecialCondition(int16_t number, int16_t condition) = 0;
    // Model status and junction statuses recomputed.
    virtual void UpdateModelStatus() = 0;
    virtual void ResetControlValveStates() = 0;
};

enum CompressorCurveTypes : int16_t { kSingleCompressor = 0, kParallelCompressors = 1, kSeriesCompressors = 2 };

struct CompressorCurveRequest {
    int16_t CurveType = kSingleCompressor;
    std::vector<int16_t> Compressors;      // in list order
    std::vector<int16_t> ControlValves;    // every valve of the list
    std::vector<int16_t> NeglectedValves;  // the chosen ones: fully open without control during the runs
    double StartFlow = 0.0, EndFlow = 0.0;
    int32_t DataPoints = 10;
    bool AllowValveStateChanges = false;
    std::string FlowUnit;      // mass flow unit of the plot flows
    std::string PressureUnit;  // pressure differential unit of the plotted rises
    double MassFactor = 1.0;   // plot flow unit to lbm/sec
    double PsiFactor = 1.0;    // 1 psi in the plotted unit
};

struct CurveSeries {
    std::vector<double> X, Y;
    // Points past the runout flow, and system points far above the compressor curve.
    std::vector<bool> Marked;
};

struct CompressorCurvePoints {
    bool CurvePlotted = false;  // the compressor curve is series 1; else the system curve is the only one
    CurveSeries Curve, System;
    bool Error = false;
};

inline constexpr int16_t kPressureLossStagnationTotal = 6;

// Whether the chosen compressors all run on their curves, from their types in list order: single, one
// compressor chosen whose type is 0 or less; composite, at least one and none above 0.
bool CompressorCurvesPlotted(int16_t curveType, const std::vector<int16_t>& compressorTypes);

// The plot flows of a range: the start replaced by one step when it is 0, then n intervals to the end.
std::vector<double> CurvePlotFlows(double start, double end, int32_t intervals);

// The curves' points; on any failure Error is set, a message has been shown, and the points are not to be
// plotted. The model and its results are restored in every case.
CompressorCurvePoints GenerateCompressorCurvePoints(const CompressorCurveRequest& request, CompressorCurveModel& model,
                                                    CurveProgress& progress);

}  // namespace GRAPHICS
