// The inputs of the General area's component and fluid checks taken from the solved network: sonic choking,
// valve states and openings, valves by the flow parameter method, the special pipe loss models and the
// built-in fluid's temperature range. Each reads the run's network view, the solver's pipe and junction
// results, the junction loss store and, where a result is kept only there, the model's junction objects.
#pragma once

#include "solver/results/CTransientOutput.h"
#include "solver/results/ComponentChecks.h"
#include "solver/results/EnergyBalanceCheck.h"
#include "solver/results/FluidPropertyWarnings.h"
#include "solver/results/GeneralListings.h"
#include "solver/results/GeneralOutputChecks.h"
#include "solver/results/SonicChokingWarnings.h"
#include "solver/results/SpecialPipeLossListing.h"
#include "solver/results/ValveStateWarnings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SystemPropertiesRecord;

namespace SOLVMOD {

struct NetworkRun;
struct Species;

// Legs, pipes and junctions of the solved network as the choking warnings read them.
SonicChokingInputs SolvedChokingInputs(const NetworkRun& run);

// Check and control valves (and every other junction) in number order with their solved states. The run's
// stored state messages are the caller's, who keeps them.
ValveWarningInputs SolvedValveWarningInputs(const NetworkRun& run, bool steady, int16_t digits, const std::string& pressureDifferenceUnit);

// Control valves in number order with their solved open fraction.
std::vector<ControlValveOpening> SolvedControlValveOpenings(const NetworkRun& run);

// Valves by the flow parameter method in array order with the pressures across them; `anyValve` is set when
// the run holds such a valve at all, which turns the listing on.
std::vector<SpecialCurveValve> SolvedSpecialCurveValves(const NetworkRun& run, bool& anyValve);

// Every pipe with its static-pressure and momentum-mixing settings and the pipes that set them at the ends
// its flow reaches.
std::vector<SpecialLossPipe> SolvedSpecialLossPipes(const NetworkRun& run);

// The first system fluid's temperature range when it is a built-in-data fluid of the built-in database;
// empty otherwise. The pipes' stagnation temperatures at both ends go with it.
std::optional<FluidTemperatureRange> FluidRangeOfSystemProperties(const SystemPropertiesRecord& properties);
std::vector<PipeEndTemperatures> SolvedPipeEndTemperatures(const NetworkRun& run);

// Separators in array order with each species they remove that names a component of the run: the rate asked
// for and the rate its first pipe brings.
std::vector<SeparatorCheck> SolvedSeparatorChecks(const NetworkRun& run, const std::vector<Species>& species);

// Compressors and fans in number order: the added pressure of a fixed-flow machine, and for a machine on its
// curve the runout flow at its speed against the flow through it, and its efficiency.
std::vector<CompressorCheck> SolvedCompressorChecks(const NetworkRun& run, int16_t digits);

// Every junction in array order with the energy its pipes bring, what leaves or enters at it and the largest
// pipe and energy flows the tolerance band scales with. A junction discharging to a back pressure lets out what
// its pipes bring, at its own enthalpy.
std::vector<EnergyBalanceJunction> SolvedEnergyBalanceJunctions(const NetworkRun& run);

// Junctions in number order whose loss factors assume forward flow, with the flow through them (spray
// discharges: their net flow), lbm/sec, of the steady solution.
std::vector<NegativeFlowJunction> SolvedNegativeFlowJunctions(const NetworkRun& run);

// A junction the negative-flow check looks at: its number, its label and the output parameter of its flow.
struct NegativeFlowCandidate {
    int16_t Number = 0;
    std::string Label;
    int16_t Parameter = 29;
};
std::vector<NegativeFlowCandidate> NegativeFlowCandidates(const NetworkRun& run);

// The time of a saved step as the output shows it, without its unit: the file's start time plus the step's
// multiple of its time step, in the clock form or time unit of the model's output control.
std::string SavedStepTimeText(const Model& model, const CTransientOutput& file, int32_t step);

// Each candidate's smallest flow (lbm/sec) over the saved steps of an open results file (0, the output
// frequency, ... up to the run's steps), with the time of the step where it first occurs. A candidate the file
// holds no value of is left out.
std::vector<NegativeFlowJunction> SmallestFlowsOverSavedSteps(const Model& model,
                                                             const std::vector<NegativeFlowCandidate>& candidates,
                                                             CTransientOutput& file);

// The extended-time form of the check's input: the current scenario's results file read step by step; without a
// readable file, the final state's flows with no time.
std::vector<NegativeFlowJunction> SavedStepsNegativeFlowJunctions(const NetworkRun& run);

// Junctions in number order whose flow is set (outflow assigned flows, compressors set by a mass or controlled
// flow, flow control valves) with the set flow's unit; a setting in standard or normal volumes is turned into a
// mass flow at the standard density of the mixture in the junction's first pipe, as the solve turns it, and
// goes with the flow that pipe brings to the junction.
std::vector<SetFlowJunction> SolvedSetFlows(const NetworkRun& run);

// The first junction in array order that is a branch, tank, assigned flow or assigned pressure whose fluid,
// without any parenthesised part, is the named one (case ignored); 0 when none is.
int32_t FindBoundaryJunctionOfFluid(const NetworkRun& run, const std::string& fluidName);

// With the chemical library: the molecular weight and gas constant of every component the run loaded and of
// every mixture among the system fluids (taken from the boundary junction that supplies it).
std::vector<std::string> SolvedChemicalComponentLines(const NetworkRun& run, const std::vector<Species>& species,
                                                      const SystemPropertiesRecord& properties, int16_t digits);

// When the first system fluid is a chemical-library fluid: each pipe end in number order (pipes of closed or
// top legs left out) whose static state lies outside the library's range, with the value and the limit crossed
// in the given display units.
std::vector<ChemicalRangePoint> SolvedChemicalRangePoints(const NetworkRun& run, const SystemPropertiesRecord& properties,
                                                          const SaturationUnits& units);

// With steam or the chemical library: each end of every pipe in number order (pipes of closed or top legs
// left out) with its static temperature and the saturation temperature of the steam, or of each component
// present there with its partial pressure, in the given display units.
std::vector<SaturationPoint> SolvedSaturationPoints(const NetworkRun& run, const SystemPropertiesRecord& properties,
                                                    const SaturationUnits& units);

}  // namespace SOLVMOD
