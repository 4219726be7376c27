// Sorted object indexes, matrix junction trimming and the transfer of results to initial guesses.
#include "solver/run/RunPreparation.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace SOLVMOD {

namespace {

template <class Objects>
void sortByNumber(const Objects& objects, int32_t count, std::vector<int16_t>& indexes, std::vector<int16_t>& numbers) {
    std::vector<int16_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), static_cast<int16_t>(1));
    std::stable_sort(order.begin(), order.end(),
                     [&](int16_t a, int16_t b) { return objects[static_cast<size_t>(a)].Number < objects[static_cast<size_t>(b)].Number; });
    indexes.assign(1, 0);
    numbers.assign(1, 0);
    for (int16_t i : order) {
        indexes.push_back(i);
        numbers.push_back(objects[static_cast<size_t>(i)].Number);
    }
}

}  // namespace

void SortObjectIndicesByNumber(const SetupNetwork& net) {
    sortByNumber(net.Pipes, net.NumPipes(), PipeIndexByNumber, PipeNumbersSorted);
    sortByNumber(net.Jcts, net.NumJcts(), JctIndexByNumber, JctNumbersSorted);
}

void DropFixedFlowMatrixJunctions(SetupNetwork& net) {
    for (int32_t place = net.NumJctEqns; place >= 1; --place) {
        SetupJct& j = net.Jct(net.EqnJctIndex[static_cast<size_t>(place)]);
        const bool anyVariableGroup = std::any_of(j.LegsAtJctSigned.begin(), j.LegsAtJctSigned.end(), [&](int32_t signedLeg) {
            return net.Leg(std::abs(signedLeg)).FlowGroup == 0;
        });
        if (anyVariableGroup) continue;
        j.JctEqnNumber = 0;
        const int32_t last = net.NumJctEqns;
        net.EqnJctIndex[static_cast<size_t>(place)] = net.EqnJctIndex[static_cast<size_t>(last)];
        if (place != last) net.Jct(net.EqnJctIndex[static_cast<size_t>(place)]).JctEqnNumber = place;
        net.EqnJctIndex.pop_back();
        --net.NumJctEqns;
    }
    if (net.NumJctEqns == 0) net.EqnJctIndex.assign(1, 0);
}

bool TransferResultsToInitialGuesses(std::vector<TransferPipe>& pipes, std::vector<TransferJunction>& junctions,
                                     int16_t flag, int16_t optimizationType, TransferPreferences& p) {
    if (flag != -1 && optimizationType >= 4) return false;
    const bool volumetric = p.VolumetricFlowPreferred();
    const std::string flowUnit = p.PreferredFlowUnit();
    for (TransferPipe& pipe : pipes) {
        pipe.InitialFlowType = volumetric ? 1 : 0;
        pipe.InitialFlowUnit = flowUnit;
        double flow = pipe.SolvedFlow;
        if (volumetric) flow = pipe.PipeEndDensity > 0.0 ? flow / pipe.PipeEndDensity : 0.0;
        pipe.InitialFlow = p.FlowInUnit(flow, flowUnit);
    }
    const bool head = p.HeadPreferred();
    const std::string pressureUnit = p.PreferredPressureUnit();
    const std::string temperatureUnit = p.PreferredTemperatureUnit();
    for (TransferJunction& jct : junctions) {
        // A head would need a value of its own; the type, unit and value stay together as they were rather
        // than a head unit standing over a pressure value.
        if (!head) {
            jct.InitialPressureType = p.PreferredPressureType();
            jct.InitialPressureUnit = pressureUnit;
            jct.InitialPressure = p.PressureInUnit(jct.SolvedPressureStag, pressureUnit);
        }
        jct.InitialTemperatureUnit = temperatureUnit;
        jct.InitialTemperature =
            p.TemperatureInUnit(p.ClampTemperatureToPropertyRange(jct.SolvedTemperatureStag), temperatureUnit);
    }
    return true;
}

}  // namespace SOLVMOD
