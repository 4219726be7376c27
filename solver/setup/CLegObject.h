// A leg: a chain of pipes joined by junctions that only pass the flow on, between two junctions that are nodes
// of the pressure matrix (or boundaries). All its pipes carry the one leg flow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SOLVMOD {

// How a leg's flow is determined.
enum class LegTypeCode : int32_t {
    Var = 0, DepInDir = 1, DepDir = 2, Sum = 3, SetExt = 4, SetInt = 5, Cls = 6, Top = 7,
};
enum class FlowGroupCode : int32_t { Var = 0, Dep = 1, Inflow = 2, Outflow = 3, Closed = 4 };
enum class LegChokeStatus : int32_t { NotChoked = 0, ChokeDep = 1, Choked = 2, ChokeUnique = 3, ChokeExceed = 4 };

constexpr int32_t code(LegTypeCode t) { return static_cast<int32_t>(t); }
constexpr int32_t code(FlowGroupCode g) { return static_cast<int32_t>(g); }

class CLegObject {
public:
    CLegObject() { ReinitializeLeg(); }

    // Members run from eight-byte to one-byte fields so that the record, one per leg, carries no padding.
    double RLeg = 0.0;
    // The part of the leg's loss that grows with the flow itself (psi per lbm/s): with RLeg the loss law
    // e = RLeg·w|w| + SLeg·w, which meets both the march's loss and its growth with the flow at the present flow,
    // so that a laminar leg (loss in proportion to the flow) is as exact to the pressure matrix as a turbulent
    // one. 0 for the square law alone.
    double SLeg = 0.0;
    // A boundary of set static pressure at an end of the leg (its only pipe) holds the stagnation pressure its
    // static pressure gives at the leg's flow, which moves with the square of the flow. The law carries that: its
    // RLeg less the upstream boundary's head over the flow squared and plus the downstream one's, and this, the
    // last end's head less the first end's at the flow marched (psi), added to the end pressures. 0 without such
    // an end.
    double StaticBoundaryHead = 0.0;
    // The part of the loss that grows with the cube of the flow (psi per (lbm/s)³): a leg whose loss grows faster
    // than the square of its flow (its friction rising with the Reynolds number between laminar and turbulent
    // flow) has the law e = RLeg·w|w| + CLeg·w|w|², SLeg 0, and below CubicLawLinearBelow (lbm/s) goes on linearly
    // through the law's loss there. 0 everywhere else.
    double CLeg = 0.0;
    double CubicLawLinearBelow = 0.0;
    // The last march's flow (lbm/s, unsigned) and its loss times the sum of its end pressures (psi²: for a gas
    // at one temperature the difference of the squared end pressures, which no longer depends on the pressure
    // level), from which the next march's loss exponent is taken; 0 before the first march.
    double MarchedFlow = 0.0;
    double MarchedSquareLoss = 0.0;
    // How the loss grows with the flow, d ln(loss) / d ln(flow): 2 for the square law, 1 for laminar flow.
    double LossExponent = 2.0;
    // The step of ln(flow) between the two marches that gave LossExponent; 0 before a secant.
    double LossExponentSpan = 0.0;
    // The flow of the leg's last march of all its pipes, whose states the pipe ends now hold (lbm/s, signed).
    double StatesMarchedAt = 0.0;
    // What the last march for the leg's resistance started from (the solution method, the flow in lbm/s, the
    // upstream junction's stagnation pressure in psia, temperature in °R and enthalpy in Btu/lbm) and the loss
    // it found along the leg (psi), with the leg's march count after it. A pass whose start differs from it only
    // by rounding, with no other march of the leg since, takes that loss again instead of marching.
    struct ResistanceMarch {
        double Flow = 0.0, P0 = 0.0, T0 = 0.0, h0 = 0.0;
        double Loss = 0.0;
        uint32_t Marches = 0;
        int16_t Method = 0;
        bool Valid = false;
    };
    ResistanceMarch LastResistanceMarch;
    double RLegChoke = 0.0;
    double FlowLeg = 0.0;
    double CompressorDPArray = 0.0;
    double JetPumpDPArray = 0.0;
    double LegDP_Hydro = 0.0;
    double AddedTYPressureInLeg = 0.0;

    // Ignored when the tag or the index is 0. The junction follows the pipe upstreamPipeIndex (by absolute
    // index, searched from the last pipe back) when the leg has it; otherwise it is appended.
    void AddJct(int16_t jctTag, int16_t jctIndex, int16_t upstreamPipeIndex);
    // Appends a pipe; the index carries the direction sign. Ignored when either is 0.
    void AddPipe(int16_t pipeTag, int16_t pipeIndexSigned);

    double dPAddLeg() const { return CompressorDPArray + JetPumpDPArray + LegDP_Hydro + AddedTYPressureInLeg; }
    // A machine running on its curve: the rise's slope against the leg's flow (psi per lbm/s, along the leg) at
    // the flow CompressorFlowAtRise that CompressorDPArray was taken at. The leg's law takes the rise as the
    // curve's tangent there, rise + slope (q - q0): a falling curve then acts as a linear resistance, and the
    // pressures meet the curve's answer to the flows as Newton's method does instead of lagging a pass behind.
    double CompressorDPSlope = 0.0;
    double CompressorFlowAtRise = 0.0;
    // The leg's marches so far: each leaves its states in the leg's pipes and inner junctions.
    uint32_t Marches = 0;
    int32_t LegType = 0;
    int32_t FlowGroup = 0;
    int32_t ChokeStatus = 0;
    float FlowLegUserUnits = 0.0f;
    float SmallFlow = 1e-6f;
    int16_t CriticalPressureStatus = 0;
    int16_t LegDoneStatus = 0;
    bool StartingJctMissing = true;
    bool IsAPumpInLeg = false;
    bool BackFlowAllowedInLeg = true;

    double CurveResistance() const { return CompressorDPSlope < 0.0 ? -CompressorDPSlope : 0.0; }
    // The leg's law with the machine's tangent: R q|q| + (S + curve) q = dP + rise + curve q0.
    double LinearResistanceWithCurve() const { return SLeg + CurveResistance(); }
    double dPAddLegWithCurve() const { return dPAddLeg() + CurveResistance() * CompressorFlowAtRise; }
    // What the leg's law is met with besides its end pressures: the added pressures with the machine's tangent
    // and the dynamic heads of boundaries of set static pressure at its ends (StaticBoundaryHead).
    double LawPressureAdd() const { return dPAddLegWithCurve() + StaticBoundaryHead; }
    // Defined here: the pressure loop asks for a leg's ends for every leg of every junction row, and a call into
    // another unit for a few loads cost as much as the loads.
    int16_t FirstJctIndex() const {
        if (numJcts_ <= 0 || StartingJctMissing) return 0;
        return positions_[0].jctIndex;
    }
    int16_t LastJctIndex() const {
        if (numJcts_ <= 0) return 0;
        if (numJcts_ == NumPipes() + 1 && !StartingJctMissing) return JctIndex(numJcts_ - 1);
        if (numJcts_ == NumPipes()) return JctIndex(numJcts_);
        return 0;
    }
    int32_t LocationInLeg(int16_t pipeIndex) const;
    // Fraction of the leg's total pipe length up to and including the pipe at the position.
    template <class LengthOf> float PercentLengthAlongLeg(int32_t pipePosition, LengthOf lengthOfPipe) const {
        double total = 0.0, upTo = 0.0;
        for (int32_t k = 1; k <= NumPipes(); ++k) {
            const double length = lengthOfPipe(PipeIndex(k));
            total += length;
            if (k <= pipePosition) upTo += length;
        }
        return total == 0.0 ? 0.0f : static_cast<float>(upTo / total);
    }
    int16_t GetOtherJctIndex(int16_t currentJctIndex) const;
    int16_t GetPipeDirectionSign(int16_t inputPipeIndex) const;
    int16_t JctIndexAtEndPoint(int16_t endPoint) const { return endPoint == 1 ? FirstJctIndex() : LastJctIndex(); }
    int16_t LastPipeIndex(bool returnSigned) const;
    int32_t NumPipes() const { return numPipes_; }
    int32_t NumJcts() const { return numJcts_; }
    int16_t PipeTag(int32_t position) const;
    int16_t PipeIndex(int32_t position) const;
    int16_t PipeIndexSigned(int32_t position) const;
    int16_t JctIndex(int32_t position) const {
        return position >= 0 && static_cast<size_t>(position) < positions_.size()
                   ? positions_[static_cast<size_t>(position)].jctIndex
                   : 0;
    }
    int16_t JctTag(int32_t position) const;
    void ReinitializeLeg();
    void ReverseLeg();
    // Chooses CriticalPressureStatus of a choked leg from its end pressures and equation numbers.
    template <class PressureOf, class EquationOf>
    void SetCriticalPressureStatus(PressureOf pressureStag, EquationOf jctEqnNumber) {
        int16_t result = 0;
        if (ChokeStatus > 1) {
            const int16_t first = FirstJctIndex(), last = LastJctIndex();
            const double p1 = pressureStag(first), p2 = pressureStag(last);
            // The upstream end is the first junction for forward flow, the last for reverse flow.
            const bool forward = FlowLeg >= 0.0;
            const double pUp = forward ? p1 : p2, pDown = forward ? p2 : p1;
            const double added = forward ? dPAddLeg() : -dPAddLeg();
            const int16_t downstream = forward ? last : first, upstream = forward ? first : last;
            if (pUp + added - pDown >= 0.0) {
                if (jctEqnNumber(downstream) != 0) {
                    result = 2;
                    if (pUp * (1.0 - pUp * RLeg / (RLegChoke * RLegChoke)) < pDown) result = 1;
                }
            } else {
                result = jctEqnNumber(upstream) != 0 ? 1 : 0;
            }
        }
        CriticalPressureStatus = result;
    }

private:
    // The leg's pipes and junctions by position, in one list: a leg is one heap block where four lists were four
    // (each of a few bytes in a block of 32), and there is one leg for every few pipes of a network. The pipe at a
    // position holds pipes 1..numPipes_ (position 0 has none); the junction at a position holds what AddJct put
    // there, 0 elsewhere, the list's length the larger of the two parts'.
    struct Position {
        int16_t pipeTag = 0, pipeIndexSigned = 0;
        int16_t jctTag = 0, jctIndex = 0;
    };
    std::vector<Position> positions_{Position{}};
    int32_t numPipes_ = 0;
    int32_t numJcts_ = 0;
};

}  // namespace SOLVMOD
