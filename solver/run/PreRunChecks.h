// Checks made before the network is solved: extended-time event references, steady/extended-time
// consistency of tanks, fluids of the chemical library, a custom fluid's reference data, pipe materials and
// compressor curve fits. They read a plain view of the model, filled by the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SOLVMOD {

// Junction type codes the checks look at.
inline constexpr int16_t kJctTank = 2, kJctAssignedFlow = 3, kJctAssignedPressure = 4, kJctCompressorFan = 17;

struct CheckEvent {
    int16_t Parameter = 0;
    int16_t FirstObject = 0;   // user number of a pipe or junction
    int16_t SecondObject = 0;
};

// A value of an object's input with the name its dialog gives it, in the object's own units.
struct CheckValue {
    std::string Name;
    double Value = 0.0;
    std::string Units;
    // A pressure or temperature on its absolute scale (psia, deg. R), which must be above zero; none for others.
    std::optional<double> Absolute{};
};

struct CheckJunction {
    int16_t Number = 0;
    std::string NumberAndName;
    int16_t JctType = 0;
    int16_t NumPipes = 0;
    bool JctHasEvents = false;
    int16_t AbsoluteTime = 0;  // 0 no events, 1 one event, 2 two events
    int16_t TransientSpecialCondition = 0;
    CheckEvent Events[2];
    // Tanks, assigned flows and assigned pressures: the fluid of the junction-type object.
    std::string Fluidname;
    // Tanks: the type object's answer to SteadyTransientConsistent and its message.
    bool SteadyTransientConsistent = true;
    std::string ConsistencyMessage;
    // Compressors and fans: the curve-fit test, and the current configuration when there are several.
    bool CurveFitValid = true;
    int16_t NumConfigurations = 1;
    double ConfigurationSpeed = 0.0;
    double ImpellerDiameter = 0.0;
    std::string DiameterUnit;
    // Boundaries (tanks, assigned pressures and flows): the pressure and temperature they impose.
    std::vector<CheckValue> BoundaryState;
};

struct CheckPipe {
    int16_t Number = 0;
    std::string NumberAndName;
    bool MaterialDefined = false;
    std::string Material, Size, Type;
    bool MaterialFound = false, SizeFound = false, TypeFound = false;
    // The length of each segment, and the inner diameter of a cylindrical pipe (none for other shapes).
    std::vector<CheckValue> Dimensions;
};

struct CheckFluid {
    std::string Name;
    double ReferenceTemperature = 0.0;
    bool ReferenceEnthalpyUnitDefined = true;
};

// Fluid property modes of the system properties that the checks distinguish.
inline constexpr int16_t kFluidModeCustom = 1, kFluidModeChemLib = 2;

struct RunCheckModel {
    std::vector<CheckJunction> Junctions;
    std::vector<CheckPipe> Pipes;
    int16_t FluidPropertyMode = 0;
    std::vector<CheckFluid> Fluids;
    // A batch's number fields of the model file that did not read, each "Junction 1, field 9: "twenty""; a
    // batch runs nothing on a value it did not read.
    std::vector<std::string> UnreadableInput;
};

// True when every event refers to existing objects; otherwise the findings are listed (in batch mode as
// information lines) and false is returned.
bool CheckTransientEventReferences(const RunCheckModel& model);
// True when the input holds what the dialogs accept at entry: every pipe dimension a positive number, every
// boundary pressure and temperature a finite one. Otherwise each object is named with its value (in batch mode
// in the information lines and the batch log) and false is returned.
bool CheckInputValues(const RunCheckModel& model);
// True when there are no problems with the settings; otherwise each line is listed as CheckInputValues lists its
// findings, and false is returned.
bool CheckSettingsValues(const std::vector<std::string>& problems);
// Sets status to -27 when a tank's steady and initial extended-time input disagree.
void CheckSteadyTransientConsistency(const RunCheckModel& model, int32_t& status);
// Chemical-library mode: sets status to -5 when a tank, assigned flow or assigned pressure names a fluid the
// system does not hold.
void CheckChemLibFluids(const RunCheckModel& model, int32_t& status);
// Custom-fluid mode: sets status to -22 when the fluid lacks its reference temperature or enthalpy.
void CheckCustomFluidReference(const RunCheckModel& model, int32_t& status);
// 0, or -35 when pipes were listed whose material, size or type is not in the databases (0 in batch mode).
int16_t CheckPipeMaterials(const RunCheckModel& model);
// True when the run may go on: every curve fit closes off the first quadrant, or the user runs anyway.
bool CheckCompressorCurves(const RunCheckModel& model);

// The optimizer's set-up checks in their listing form: each returns the lines of what it found.
class OptimizationListings {
public:
    virtual ~OptimizationListings() = default;
    // Unique pipes collected, their costs prepared and the objects sorted by number.
    virtual void Prepare() = 0;
    virtual std::vector<std::string> PipeCostProblems() = 0;
    virtual std::vector<std::string> JunctionCostProblems() = 0;
    virtual std::vector<std::string> PipeLinkProblems() = 0;
    virtual std::vector<std::string> LinkedPipeStartProblems() = 0;
};

// The Optimization Assistant: lists what keeps the model's optimization from running.
void CheckOptimizationSetup(int16_t optimizationType, int16_t numObjectiveCostTypes, OptimizationListings* listings);

}  // namespace SOLVMOD
