// Fluid property warnings of the General tab: pipe ends below the saturation line, pipe ends outside the
// chemical library's range, and set flows in standard or normal volume units where gas mixtures change.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SOLVMOD {

// One pipe end with its static state and, for chemical-library components, the saturation state of one
// component; all in display units. Or, for steam, the place inside a pipe where its march crossed the line
// (CrossingAt set, in LengthUnits from the pipe's inlet): the march holds condensing steam on the line, so its
// ends need not show the crossing, and the few sections of a coarse march take too little heat from wet steam.
struct SaturationPoint {
    int16_t PipeNumber = 0;
    bool Inlet = true;
    std::string ComponentAlias;       // empty for steam
    double StaticTemperature = 0.0;
    double SaturationTemperature = 0.0;
    double PartialPressure = 0.0;
    std::optional<double> CrossingAt;
    std::string LengthUnits;
};

struct SaturationUnits {
    std::string Temperature = "deg. F";
    std::string Pressure = "psia";
};

// Points whose saturation temperature is above the static temperature, and crossings, get one grouped warning.
void CheckSaturation(const std::vector<SaturationPoint>& points, const SaturationUnits& units,
                     GeneralOutputLists& lists);

// One pipe end outside the chemical library's range: the library's range code (1 temperature below, 2 above,
// 3 pressure below, 4 above) with the actual and limit values in display units.
struct ChemicalRangePoint {
    std::string PipeLabel;  // number and name, no prefix, default name left out
    bool Inlet = true;
    int16_t RangeCode = 0;
    double Actual = 0.0;
    double Limit = 0.0;
};

void CheckChemicalPropertyRange(const std::vector<ChemicalRangePoint>& points, const SaturationUnits& units,
                                GeneralOutputLists& lists);

// One junction with a set flow: its label (number and name, default name left out), the flow's unit text,
// whether that unit is a standard or normal volume unit, the set flow converted with the mixture at its
// first pipe and that pipe's solved flow, both lbm/sec.
struct SetFlowJunction {
    std::string Label;
    std::string FlowUnits;
    bool StandardFlowUnit = false;
    double SetFlow = 0.0;
    double SolvedFlow = 0.0;
};

// Only with the chemical library, more than one system fluid and concentration tracking on.
void CheckStandardFlowUnitsWithMixing(bool chemicalLibrary, int32_t numFluids, bool concentrationBalance,
                                      const std::vector<SetFlowJunction>& junctions, GeneralOutputLists& lists);

}  // namespace SOLVMOD
