// Sorted object indexes, matrix junction trimming and the transfer of results to initial guesses.
#include "solver/run/RunPreparation.h"

#include "foundation/TextBasics.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace SOLVMOD {

namespace {

// Takes objects stored from index 1 and leaves their order in two parallel lists: position k of
// both describes the object with the k-th smallest number. Position 0 is never read. The count
// must fit an int16_t, since indexes and results use that type.
template <class Objects>
void sortByNumber(const Objects& objects, int32_t count, std::vector<int16_t>& indexes, std::vector<int16_t>& numbers) {
    std::vector<int16_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), static_cast<int16_t>(1));
    // A stable sort keeps objects with equal numbers in index order, so duplicates come out the
    // same way each time.
    std::stable_sort(order.begin(), order.end(),
                     [&](int16_t a, int16_t b) { return objects[static_cast<size_t>(a)].Number < objects[static_cast<size_t>(b)].Number; });
    // Both lists start over with a 0 at the unused position, which drops whatever the caller's
    // vectors held before.
    indexes.assign(1, 0);
    numbers.assign(1, 0);
    for (int16_t i : order) {
        indexes.push_back(i);
        numbers.push_back(objects[static_cast<size_t>(i)].Number);
    }
}

}  // namespace

ObjectNumberOrder SortObjectIndicesByNumber(const SetupNetwork& net) {
    ObjectNumberOrder order;
    sortByNumber(net.Pipes, net.NumPipes(), order.PipeIndexByNumber, order.PipeNumbersSorted);
    sortByNumber(net.Jcts, net.NumJcts(), order.JctIndexByNumber, order.JctNumbersSorted);
    return order;
}

// Walks the list from its end, so the entry swapped into a freed place has already been examined
// and kept. The list stays dense, but its order may change. EqnJctIndex must hold NumJctEqns + 1
// entries on entry.
void DropFixedFlowMatrixJunctions(SetupNetwork& net) {
    for (int32_t place = net.NumJctEqns; place >= 1; --place) {
        SetupJct& j = net.Jct(net.EqnJctIndex[static_cast<size_t>(place)]);
        // The sign of a listed leg is dropped before the lookup. A junction without legs has no
        // leg of group 0 either, so it is removed too.
        const bool anyVariableGroup = std::any_of(j.LegsAtJctSigned.begin(), j.LegsAtJctSigned.end(), [&](int32_t signedLeg) {
            return net.Leg(std::abs(signedLeg)).FlowGroup == 0;
        });
        if (anyVariableGroup) continue;
        j.JctEqnNumber = 0;
        const int32_t last = net.NumJctEqns;
        net.EqnJctIndex[static_cast<size_t>(place)] = net.EqnJctIndex[static_cast<size_t>(last)];
        // Keeps JctEqnNumber and the list position in step for the moved junction. When the
        // removed junction is itself the last entry nothing moves, and writing here would undo the
        // 0 just set.
        if (place != last) net.Jct(net.EqnJctIndex[static_cast<size_t>(place)]).JctEqnNumber = place;
        net.EqnJctIndex.pop_back();
        --net.NumJctEqns;
    }
    if (net.NumJctEqns == 0) net.EqnJctIndex.assign(1, 0);
}

void ResetValveStates(SetupNetwork& net, bool clearClosedBy) {
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        j.ModelStatus = 0;
        // Junction types not named in these two branches keep their State.
        if (j.Is(SetupJctType::ControlValve) || j.Is(SetupJctType::CheckValve)) j.State = 0;
        else if (j.Is(SetupJctType::ReliefValve)) j.State = 1;
        if (clearClosedBy && !j.Is(SetupJctType::DeadEnd)) j.JctClosedBy.clear();
    }
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        net.Pipe(p).ModelStatus = 0;
        if (clearClosedBy) net.Pipe(p).PipeClosedBy.clear();
    }
}

// Copies member by member, so a new solver member of CLegObject reaches the target only when it is
// added here. Index 0 is accepted, and an index outside the legs leaves both untouched.
void CopyLegState(SetupNetwork& net, int32_t source, int32_t target) {
    if (source < 0 || target < 0 || source > net.NumLegs() || target > net.NumLegs()) return;
    const CLegObject& from = net.Leg(source);
    CLegObject& to = net.Leg(target);
    to.LegType = from.LegType;
    to.RLeg = from.RLeg;
    to.SLeg = from.SLeg;
    to.StaticBoundaryHead = from.StaticBoundaryHead;
    to.CLeg = from.CLeg;
    to.CubicLawLinearBelow = from.CubicLawLinearBelow;
    to.MarchedFlow = from.MarchedFlow;
    to.MarchedSquareLoss = from.MarchedSquareLoss;
    to.LossExponent = from.LossExponent;
    to.LossExponentSpan = from.LossExponentSpan;
    to.RLegChoke = from.RLegChoke;
    to.FlowLeg = from.FlowLeg;
    to.FlowLegUserUnits = from.FlowLegUserUnits;
    to.CompressorDPArray = from.CompressorDPArray;
    to.JetPumpDPArray = from.JetPumpDPArray;
    to.LegDP_Hydro = from.LegDP_Hydro;
    to.AddedTYPressureInLeg = from.AddedTYPressureInLeg;
    to.FlowGroup = from.FlowGroup;
    to.IsAPumpInLeg = from.IsAPumpInLeg;
    to.ChokeStatus = from.ChokeStatus;
}

void GetLocalIterationOptions(int16_t& first, int16_t& second) {
    first = 2;
    second = -1;
}

bool CheckConcentrationBalance(const SetupNetwork& net, bool balanceOn, const std::vector<bool>& supplies,
                               const std::vector<std::string>& fluidNames) {
    if (!balanceOn || net.NumLegs() == 1) return false;
    const std::string* first = nullptr;
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const auto at = static_cast<size_t>(i);
        // A junction beyond the end of either list counts as not supplying.
        if (at >= supplies.size() || at >= fluidNames.size() || !supplies[at]) continue;
        if (first == nullptr) first = &fluidNames[at];
        else if (!TextBasics::equalsIgnoringCase(*first, fluidNames[at])) return true;
    }
    return false;  // one fluid everywhere: nothing to balance
}

bool TransferResultsToInitialGuesses(std::vector<TransferPipe>& pipes, std::vector<TransferJunction>& junctions,
                                     int16_t flag, int16_t optimizationType, TransferPreferences& p) {
    // Returns before anything is written, so the earlier guesses survive whole. Flag -1 passes
    // whatever the optimization type.
    if (flag != -1 && optimizationType >= 4) return false;
    const bool volumetric = p.VolumetricFlowPreferred();
    const std::string flowUnit = p.PreferredFlowUnit();
    for (TransferPipe& pipe : pipes) {
        pipe.InitialFlowType = volumetric ? 1 : 0;
        pipe.InitialFlowUnit = flowUnit;
        double flow = pipe.SolvedFlow;
        // Mass flow over density gives volume flow. A zero or negative density gives 0 instead of
        // a division.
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
        // The limit is applied in °R, before conversion, and the temperature is transferred under
        // a head preference too.
        jct.InitialTemperature =
            p.TemperatureInUnit(p.ClampTemperatureToPropertyRange(jct.SolvedTemperatureStag), temperatureUnit);
    }
    // Also true when both lists are empty.
    return true;
}

}  // namespace SOLVMOD
