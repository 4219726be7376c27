// Compressor and fan values: flows, pressure and head rises, power and efficiency, speed, best efficiency point,
// compression ratio, polytropic constant and accumulated quantities.
#include "solver/results/CompressorOutputValues.h"

#include <cmath>
#include <cstdlib>

#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
bool compressorOutputValuesIsSet(double value) { return value > COMMON::GetSentinelValue(0, true); }

float (*factorOf(int32_t id))(const std::string&) {
    switch (id) {
        case 1: case 8: return Units::GetVolumetricFlowFactorFromCubicFeetPerSec;
        case 2: case 34: return Units::GetMassFlowFactorFromLbmPerSec;
        case 3: case 32: return Units::GetPressureDifferenceFactorFromPsid;
        case 4: return Units::GetLengthFactorFromFeet;
        case 5: case 6: case 9: case 19: case 20: case 21: case 33: return Units::GetPercentFactorFromDecimal;
        case 7: case 16: case 17: case 18: return Units::GetPowerFactorFromBtuPerSec;
        case 22: return Units::GetVolumeFactorFromCubicFeet;
        case 23: return Units::GetMassFactorFromLbm;
        case 24: case 25: case 26: case 27: return Units::GetEnergyFactorFromKilowattHour;
        // 36, the energy cost: its currency may be the model's own, converted in GetCompressorOutputValues
        default: return nullptr;
    }
}

constexpr int32_t kAnsweredIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 32, 33, 34, 35, 36};

bool answered(int32_t id) {
    for (int32_t a : kAnsweredIds)
        if (a == id) return true;
    return false;
}

bool accumulatedId(int32_t id) { return id >= 22 && id <= 27; }

struct CallFrame {
    std::string units;
    bool convert = false;
    int32_t step = -1;
    float factor = 1.0f;
    const OutputRowContext* rows = nullptr;
};

double pressureDifference(double psid, const CallFrame& f) {
    if (!compressorOutputValuesIsSet(psid)) return psid;
    return f.convert ? Units::ConvertPressure(static_cast<float>(psid), "", f.units) : psid;
}

class LiveCompressor {
public:
    LiveCompressor(const NetworkRun& parts, int32_t jct, const CJctCommon* common, const CJctCompressor* machine,
                   const CallFrame& f)
        : run(parts), jct_(jct), common_(common), machine_(machine), f_(f), j_(run.net.Jct(jct)) {
        const int32_t pipe = !j_.Pipes.empty() ? std::abs(j_.Pipes[0]) : 0;
        first_ = pipe >= 1 && pipe < static_cast<int32_t>(run.flow.Pipes.size()) ? pipe : 0;
        const int32_t second = j_.Pipes.size() >= 2 ? std::abs(j_.Pipes[1]) : 0;
        second_ = second >= 1 && second < static_cast<int32_t>(run.flow.Pipes.size()) ? second : 0;
        flow_ = first_ ? run.flow.pipe(first_).OutputFlowPipe : 0.0;
        density_ = first_ ? run.flow.pipe(first_).OutputRhoStatic[2] : 0.0;
    }

    double value(int32_t id) const {
        const int16_t s = j_.SpecialConditionSolver;
        const bool closed = !j_.JctClosedBy.empty() || s == 1;
        const bool off = s == 1 || s == 2;
        const bool curve = machine_ && machine_->CompressorType() == CompressorModel::Curve;
        const double F = f_.factor;
        switch (id) {
            case 1: {
                if (closed || flow_ == 0) return 0;
                if (density_ > 0) return F * flow_ / density_;
                const SolverPipe& p = run.flow.pipe(first_);
                double R = p.OutputRg[2], Z = p.OutputZ[2];
                const double rho = ComputeDensity(run, first_, p.OutputPressureStatic[2], p.OutputTemperatureStatic[2], R, Z);
                return rho > 0 ? F * flow_ / rho : notApplicable();
            }
            case 2: return closed ? 0.0 : F * flow_;
            case 3:
            case 32: return pressureDifference(pressureRise(id == 3), f_);
            case 4: return s != 0 ? notApplicable() : F * GetCompressorPolytropicHead(run, jct_);
            case 5: case 19: case 20: case 21: {
                if (s != 0 || !j_.JctClosedBy.empty() || !machine_) return notApplicable();
                return nonNegative(scaled(machine_->GetPowerEffValueAt(HandleOf(run), static_cast<int16_t>(id), static_cast<int16_t>(first_))));
            }
            case 7: case 16: case 17: case 18: {
                if (off || !machine_) return notApplicable();
                return nonNegative(scaled(machine_->GetPowerEffValueAt(HandleOf(run), static_cast<int16_t>(id), static_cast<int16_t>(first_))));
            }
            case 6:
                if (off) return 0;
                return curve ? F * machine_->SpeedSolver : notApplicable();
            case 8: case 34: case 9: {
                if (!j_.JctClosedBy.empty() || off || !curve) return notApplicable();
                return bestEfficiencyValue(id);
            }
            case 33: {
                if (!j_.JctClosedBy.empty() || off || !first_ || !second_) return notApplicable();
                return F * run.flow.pipe(second_).OutputPressureStag[1] / run.flow.pipe(first_).OutputPressureStag[2];
            }
            case 35:
                if (!j_.JctClosedBy.empty() || off) return notApplicable();
                return GetCompressorPolytropicExponent(run, jct_);
            case 22: return accumulated(machine_ ? machine_->OutputVolFlowAcc : notApplicable());
            case 23: return accumulated(machine_ ? machine_->OutputMassFlowAcc : notApplicable());
            case 24: return accumulated(machine_ ? machine_->OutputOverallPowerAcc : notApplicable());
            case 25: return accumulated(machine_ ? machine_->OutputIdealPowerAcc : notApplicable());
            case 26: return accumulated(machine_ ? machine_->OutputShaftPowerAcc : notApplicable());
            case 27: return accumulated(machine_ ? machine_->OutputMotorPowerAcc : notApplicable());
            // The energy cost is what the run spent, so a closed or stopped machine still shows it.
            case 36: return common_ ? F * common_->GetCostForType(kEnergyCostType) : notApplicable();
            default: return notApplicable();
        }
    }

private:
    double scaled(double base) const { return compressorOutputValuesIsSet(base) ? f_.factor * base : base; }
    static double nonNegative(double value) { return compressorOutputValuesIsSet(value) && value < 0 ? notApplicable() : value; }
    double accumulated(double base) const { return f_.step == 0 ? 0.0 : scaled(base); }

    double pressureRise(bool staticBasis) const {
        const int16_t s = j_.SpecialConditionSolver;
        if (s == 1) return notApplicable();
        if (s == 2) return 0;
        if (machine_ && (machine_->IsFixedFlowCompressor() || machine_->IsControlFlowCompressor())) {
            double loss = 0;
            if (staticBasis) {
                std::vector<double> values(static_cast<size_t>(jct_) + 1, 0.0);
                GetJunctionOutputValues(run, f_.rows, values, 5, "", static_cast<int16_t>(jct_), 0, -1, 0, 3);
                loss = values[static_cast<size_t>(jct_)];
            } else {
                loss = GetJunctionStagnationPressureLoss(run, jct_);
            }
            return compressorOutputValuesIsSet(loss) ? -loss : loss;
        }
        const ComponentResultData* data = Link<ComponentResultData>::get();
        const double rise = data ? data->CompressorCurveValue(run, jct_, flow_, staticBasis) : notApplicable();
        return compressorOutputValuesIsSet(rise) ? rise * CommonNumbers::GetFlowDirectionSign(flow_, true) : rise;
    }

    double bestEfficiencyValue(int32_t id) const {
        const double speed = machine_->SpeedSolver;
        const double bep = machine_->BEP_Flow();
        const double F = f_.factor;
        const int16_t flowType = machine_->FlowType;
        // A curve in standard volumes was read at the run's densities of its gas, and so is its best point.
        const Units::ReferenceDensities gas = ReferenceDensitiesOf(run.losses);
        if (id == 9) {
            double q = 0;
            if (flowType == 0) {
                q = density_ == 0 ? 0.0 : flow_ / density_ * Units::GetVolumetricFlowFactorFromCubicFeetPerSec(machine_->FlowUnits);
            } else if (flowType == 1) {
                q = flow_ * Units::GetMassFlowFactorFromLbmPerSec(machine_->FlowUnits, gas);
            } else {
                return notApplicable();
            }
            if (speed > 0) q /= speed;
            return bep > 0 ? F * q / bep : notApplicable();
        }
        if (bep <= 0 || (flowType != 0 && flowType != 1)) return notApplicable();
        double value = 0;
        if (id == 8) {
            value = flowType == 0 ? F * speed * bep * Units::GetVolumetricFlowFactorToCubicFeetPerSec(machine_->FlowUnits)
                                  : (density_ > 0 ? F * speed * bep * Units::GetMassFlowFactorToLbmPerSec(machine_->FlowUnits, gas) / density_
                                                  : notApplicable());
            return nonNegative(value);
        }
        return flowType == 0 ? F * speed * bep * density_ * Units::GetVolumetricFlowFactorToCubicFeetPerSec(machine_->FlowUnits)
                             : F * speed * bep * Units::GetMassFlowFactorToLbmPerSec(machine_->FlowUnits, gas);
    }

    static constexpr int16_t kEnergyCostType = 9;

    // The run whose solution the machine is read from.
    NetworkRun run;
    int32_t jct_;
    const CJctCommon* common_;
    const CJctCompressor* machine_;
    const CallFrame& f_;
    const SetupJct& j_;
    int32_t first_ = 0, second_ = 0;
    double flow_ = 0, density_ = 0;
};

}  // namespace

void GetCompressorOutputValues(const NetworkRun& run,
                               const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                               std::vector<double>& values, int32_t paramId, const std::string& units, int16_t objIndex,
                               int16_t convert, int32_t step, int16_t& fromResults) {
    bool fromFile = fromResults != 0;
    SettleOutputStep(list, objIndex, step, fromFile, 3);
    fromResults = fromFile ? -1 : 0;
    int32_t first = 1, last = count;
    if (objIndex >= 1) first = last = objIndex;
    if (objIndex == -1) last = list ? list->NumItems(OutputRowTable::Compressor) : 0;
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);
    // A row that finds no value must not show the previous call's number.
    for (int32_t row = first; row <= last; ++row) values[static_cast<size_t>(row)] = notApplicable();
    if (!answered(paramId) || (accumulatedId(paramId) && OutputAnalysisType(list) == 1)) return;

    CallFrame frame;
    frame.rows = list;
    frame.units = units;
    frame.convert = convert != 0;
    frame.step = step;
    if (frame.convert && paramId == 36) frame.factor = Units::GetMonetaryFactorFromDollars(ModelOf(run.net).ModelUnits(), units);
    else if (frame.convert && factorOf(paramId)) frame.factor = factorOf(paramId)(units);

    const int32_t jcts = run.net.NumJcts();
    const auto& junctions = ModelOf(run.net).JunctionList().Junctions;
    for (int32_t row = first; row <= last; ++row) {
        double& out = values[static_cast<size_t>(row)];
        if (accumulatedId(paramId) && step == 0) {
            out = 0;
            continue;
        }
        int16_t jct = 0;
        double stored = notApplicable();
        ResolveComponentRow(run, list, OutputRowTable::Compressor, objIndex, static_cast<int16_t>(row), rows,
                            static_cast<int16_t>(paramId), step, fromFile, jct, stored);
        if (jct < 1) {
            // The polytropic constant is a pure number; every other stored value takes the call's factor.
            out = paramId == 35 || !compressorOutputValuesIsSet(stored) ? stored : stored * frame.factor;
            continue;
        }
        if (jct > jcts) continue;
        const CJctCommon* common = static_cast<size_t>(jct) < junctions.size() ? junctions[static_cast<size_t>(jct)].get() : nullptr;
        const CJctCompressor* machine =
            common ? dynamic_cast<const CJctCompressor*>(common->SpecificJunctionType()) : nullptr;
        out = LiveCompressor(run, jct, common, machine, frame).value(paramId);
    }
}

}  // namespace SOLVMOD
