// Values that belong to one kind of junction: a compressor's polytropic exponent and head, a valve's equivalent
// orifice area, a heat exchanger's log mean temperature difference. Base units (ft, ft², deg. R).
#pragma once

#include <cstdint>

namespace SOLVMOD {

struct NetworkRun;

// The heat exchanger and compressor data these values read, which the junction models hold.
struct HeatExchangerSolverValues {
    int16_t HexType = 0;
    double HeatRateSolver = 0;          // Btu/s, positive into the system fluid
    double SecondInletTempSolver = 0;   // deg. R
    double HexCSecond = 0;              // Btu/s per deg. R; 0 or below when not given
    int16_t LossType = 0;               // 4 "Tube Configuration"
    double OutputEnergyAcc = 0;         // Btu of heat into the fluid since the run's start
};

// Each question names the run whose solution it asks about: the caller's, whichever run the program shows.
class ComponentResultData {
public:
    virtual ~ComponentResultData() = default;
    virtual float CompressorEfficiencyDecimal(const NetworkRun& run, int32_t jct) const = 0;
    virtual HeatExchangerSolverValues HeatExchanger(const NetworkRun& run, int32_t jct) const = 0;
    // Spray discharge: choked at its exit, and its resistance RSpray (psi per (lbm/s)²).
    virtual bool SprayIsChoked(const NetworkRun& run, int32_t jct) const = 0;
    virtual double RSpray(const NetworkRun& run, int32_t jct) const = 0;
    // Tee or wye: its LossType (2: the tee takes no loss).
    virtual int16_t TeeLossType(const NetworkRun& run, int32_t jct) const = 0;
    // Compressor or fan: the pressure rise (psid) of its curve at its first pipe's mass flow (a negative flow
    // counts as 0), on the static or the stagnation basis.
    virtual double CompressorCurveValue(const NetworkRun& run, int32_t jct, double massFlow, bool staticBasis) const = 0;
};

double GetCompressorPolytropicExponent(const NetworkRun& run, int32_t jct);
double GetCompressorPolytropicHead(const NetworkRun& run, int32_t jct);
// pipe 0 takes the junction's first pipe and hands it back; "N/A" when the area does not settle.
double GetValveEquivalentOrificeArea(const NetworkRun& run, int32_t jct, double K, int32_t& pipe, double Cd);
double GetHeatExchangerLMTD(const NetworkRun& run, int32_t jct);

}  // namespace SOLVMOD
