// Component checks of the Warnings list: compressors and fans, separators, negative flow through junctions
// whose loss factors assume forward flow, and energy balance at junctions.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct CompressorCheck {
    int16_t Number = 0;
    std::string Label;              // number and name, default name left out
    bool FixedFlow = false;
    double AddedPressure = 0.0;     // psid, the fixed-flow compressor's rise less its stagnation loss
    int16_t SolutionStatus = 0;
    bool CurveInUse = false;        // a curve configuration in use and compressor type 0
    bool RunoutUnitsDefined = false;
    double RunoutMassFlow = 0.0;    // lbm/sec at the current speed
    double LegFlow = 0.0;           // lbm/sec, the leg holding its first pipe
    std::string RunoutFlowText;     // runout flow × speed ratio, formatted, with its unit
    double EfficiencyDecimal = -0.9e30;
};
void CheckCompressorResults(const std::vector<CompressorCheck>& compressors, bool steady, int16_t digits,
                            GeneralOutputLists& lists);

struct SeparatorSpecies {
    std::string Name;
    float Flowrate = 0.0f;          // as entered, in FlowrateUnits; below 0 asks to remove
    std::string FlowrateUnits;
    double FlowrateLbmPerSec = 0.0; // converted
    double EnteringLbmPerSec = 0.0; // first pipe's flow × its concentration of the component
    double EnteringInUnits = 0.0;   // the entering flow in FlowrateUnits
};
struct SeparatorCheck {
    int16_t Number = 0;
    std::vector<SeparatorSpecies> Species;  // the species named like a library component
};
void CheckSeparatorRemoval(const std::vector<SeparatorCheck>& separators, int16_t digits, GeneralOutputLists& lists);

// Junctions in number order with their smallest flow (lbm/sec) and, in extended time, when it occurred.
struct NegativeFlowJunction {
    std::string Label;  // number and name, the name always shown
    double Flow = 0.0;
    std::string TimeText;
};
void CheckNegativeJunctionFlow(const std::vector<NegativeFlowJunction>& junctions, const std::string& timeUnits,
                               GeneralOutputLists& lists);

}  // namespace SOLVMOD
