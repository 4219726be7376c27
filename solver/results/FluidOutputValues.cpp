/*
 * Works out one component's value for pipes or junctions from the concentrations in the model
 * objects and, for pipes, from the component's saturation temperature at an end.
 * GetFluidOutputValues has each row resolved to an object number or a ready value, lets
 * FillFluidParameterArray compute the object into a work array, and copies the result to the row.
 * FillFluidParameterArray can also be called alone, and then fills the array by object number.
 * Both check the id first and leave the array untouched when it is not answered. Objects, rows and
 * fluids count from 1.
 */
#include "solver/results/FluidOutputValues.h"

#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
double noSolution() { return COMMON::GetSentinelValue(4, false); }
// The comparison is strict, so a value equal to the marker itself counts as missing.
bool fluidOutputValuesIsSet(double value) { return value > COMMON::GetSentinelValue(0, true); }

bool fluidOutputValuesAnswered(int32_t objectType, int16_t id) {
    if (objectType == kPipeFluidObjects) return id == 56 || id == 57 || (id >= 123 && id <= 126);
    if (objectType == kJunctionFluidObjects) return id == 31 || id == 32;
    return false;
}

// Entry `fluid` of a mass-fraction set taken as mole fractions.
template <class MassFraction>
double moleFraction(const NetworkRun& run, int16_t fluid, MassFraction massFraction) {
    const int32_t n = NumberOfComponents(run);
    std::vector<double> mass(static_cast<size_t>(n) + 1, 0.0), mole;
    // The whole set is converted even for one fluid, because a mole fraction depends on all
    // components. Mass fractions 0.25 at weight 16 and 0.75 at weight 44 give 0.015625 and about
    // 0.01705 moles, so the first component's mole fraction is about 0.478.
    for (int32_t i = 1; i <= n; ++i) mass[static_cast<size_t>(i)] = massFraction(static_cast<int16_t>(i));
    ConvertConcentrationBasis(run, 1, mass, mole);
    return fluid >= 1 && static_cast<size_t>(fluid) < mole.size() ? mole[static_cast<size_t>(fluid)] : notApplicable();
}

double pipeValue(const NetworkRun& run, int32_t pipe, int16_t id, int16_t fluid) {
    const SetupNetwork& net = run.net;
    // Both the network and the flow data must hold the pipe, since both are indexed with it
    // further down.
    if (pipe > net.NumPipes() || pipe >= static_cast<int32_t>(run.flow.Pipes.size())) return notApplicable();
    if (net.Pipe(pipe).ModelStatus != 0) return noSolution();
    const auto& pipes = ModelOf(net).PipeList().Pipes;
    // The model's list may be shorter than the network. The concentration ids then give "N/A",
    // while the saturation ids do not need the model pipe.
    const CPipe* model = static_cast<size_t>(pipe) < pipes.size() ? &pipes[static_cast<size_t>(pipe)] : nullptr;
    switch (id) {
        case 56: return model ? model->OutputConc(fluid) : notApplicable();
        case 57:
            if (!model) return notApplicable();
            return moleFraction(run, fluid, [model](int16_t i) { return model->OutputConc(i); });
        case 123: case 124: case 125: case 126: {
            // Odd ids are for location 1 and even ids for location 2. 123 and 124 give the
            // saturation temperature, 125 and 126 the static temperature minus it: at 400 static
            // and 373 saturation, 126 gives 27 for location 2.
            const auto location = static_cast<int16_t>(id == 123 || id == 125 ? 1 : 2);
            double partial = 0;
            const double saturation = ComputeSaturationTemperature(run, pipe, fluid, location, partial);
            // Checked before the subtraction, so that a marker is never turned into an
            // ordinary-looking superheat.
            if (!fluidOutputValuesIsSet(saturation) || saturation <= 0) return notApplicable();
            if (id <= 124) return saturation;
            return run.flow.pipe(pipe).OutputTemperatureStatic[static_cast<size_t>(location)] - saturation;
        }
        default: return notApplicable();
    }
}

double junctionValue(const NetworkRun& run, int32_t jct, int16_t id, int16_t fluid) {
    const SetupNetwork& net = run.net;
    if (jct > net.NumJcts()) return notApplicable();
    if (net.Jct(jct).ModelStatus != 0) return noSolution();
    const auto& junctions = ModelOf(net).JunctionList().Junctions;
    // The list holds pointers, so an empty slot is possible as well as an index past its end; both
    // end as "N/A".
    const CJctCommon* model = static_cast<size_t>(jct) < junctions.size() ? junctions[static_cast<size_t>(jct)].get() : nullptr;
    if (!model) return notApplicable();
    if (id == 31) return model->OutputConc(fluid);
    // Anything other than 31 is taken as mole fractions. This relies on both entry points having
    // let through only 31 and 32 for junctions.
    return moleFraction(run, fluid, [model](int16_t i) { return model->OutputConc(i); });
}

}  // namespace

void FillFluidParameterArray(const NetworkRun& run, int32_t objectType, int16_t paramId, int16_t fluid, int16_t objIndex,
                             std::vector<double>& values) {
    if (!fluidOutputValuesAnswered(objectType, paramId)) return;
    const bool pipes = objectType == kPipeFluidObjects;
    const int32_t count = pipes ? run.net.NumPipes() : run.net.NumJcts();
    const int32_t first = objIndex >= 1 ? objIndex : 1;
    const int32_t last = objIndex >= 1 ? objIndex : count;
    // One element more than the last object, as element 0 is counted too. Elements added here hold
    // "N/A" until filled.
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, notApplicable());
    for (int32_t object = first; object <= last; ++object)
        values[static_cast<size_t>(object)] = pipes ? pipeValue(run, object, paramId, fluid) : junctionValue(run, object, paramId, fluid);
}

void GetFluidOutputValues(const NetworkRun& run, const OutputRowContext* list, std::vector<double>& values, int32_t objectType,
                          int16_t paramId, int16_t fluid, int16_t rowSelection, int32_t step, bool fromResults) {
    if (!fluidOutputValuesAnswered(objectType, paramId)) return;
    SettleOutputStep(list, rowSelection, step, fromResults, 3);
    const bool pipes = objectType == kPipeFluidObjects;
    const OutputRowTable table = pipes ? OutputRowTable::Pipe : OutputRowTable::Junction;
    const int32_t objects = pipes ? run.net.NumPipes() : run.net.NumJcts();
    int32_t first = 1, last = objects;
    // A selection of 2 computes row 2 alone, and -1 takes the list's rows. With -1 and no list,
    // last is 0 and the loop does not run. Any other selection gives one row per object.
    if (rowSelection >= 1) first = last = rowSelection;
    if (rowSelection == -1) last = list ? list->NumItems(table) : 0;
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);

    // Indexed by object while values is indexed by row, since a list may put objects in another
    // order than their numbers.
    std::vector<double> work(static_cast<size_t>(objects) + 1, notApplicable());
    // The row resolvers get this table index, whereas the concentrations are read by the fluid's
    // position in the mixture. In a library run, position 2 may stand for library number 47.
    const int16_t tableFluid = GetTableFluidIndex(run.flow.SystemProperties, MixtureOf(run.net), fluid);
    for (int32_t row = first; row <= last; ++row) {
        int16_t object = 0;
        double value = notApplicable();
        const auto r = static_cast<int16_t>(row);
        if (pipes) ResolvePipeFluidRow(run, list, rowSelection, r, paramId, tableFluid, step, fromResults, object, value);
        else ResolveJunctionFluidRow(run, list, rowSelection, r, paramId, tableFluid, step, fromResults, object, value);
        // No object number means the resolver has settled the row itself, so its value is stored
        // as it came.
        if (object < 1) {
            values[static_cast<size_t>(row)] = value;
            continue;
        }
        if (object > objects) {
            values[static_cast<size_t>(row)] = notApplicable();
            continue;
        }
        FillFluidParameterArray(run, objectType, paramId, fluid, object, work);
        values[static_cast<size_t>(row)] = work[static_cast<size_t>(object)];
    }
}

}  // namespace SOLVMOD
