// CJctCompressor: curve computations (rise, suction, efficiency, power, best-efficiency flow, the power
// breakdown of a solution), control set points and the solver hand-over.
#include "model/compressors/CJctCompressor.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "foundation/PolynomialFits.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "units/Units.h"
#include "units/ReferenceDensities.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <algorithm>
#include <cmath>

namespace {

// 1 / 12 as the head conversion takes it.
constexpr double kFootPerInch = 0.08333333;
// 1 / (144 * 32.17404).
constexpr double kSuctionHeadFactor = 0.0002158399718807119;
// Stands in, in lbm per cubic foot, whenever getDensity gets no positive solved density, so the
// density it reports for the junction stays above zero before the first solution.
constexpr float kDefaultDensity = 0.07f;

// The coefficient getter is passed as a member pointer so that one loop serves the rise, suction
// and efficiency or power curves. Constants run from the lowest power up: 10, 2 and 0.5 at q = 4
// give 10 + 8 + 8 = 26. The running power avoids calls to pow and makes the first term count in
// full at q = 0. The stored count is capped at kMaxConsts, and a count of zero gives 0.
double polynomial(const CCompressorConfiguration& c, float (CCompressorConfiguration::*constant)(int16_t) const,
                  int16_t count, double q) {
    double y = 0.0;
    double power = 1.0;
    for (int16_t i = 0; i < count && i < CCompressorConfiguration::kMaxConsts; ++i) {
        y += static_cast<double>((c.*constant)(i)) * power;
        power *= q;
    }
    return y;
}

// Y column of the configuration's data set at q with extrapolation; 0 without a set of two points.
double dataSetValue(const CRawDataManager* rawData, const CCompressorConfiguration& c, int32_t column, double q) {
    const auto set = c.DataSet(rawData);
    // Columns are numbered from 1, so a set with fewer Y groups than the wanted column has no such
    // curve and reads as 0. Two points are the least that define a line to interpolate or
    // extrapolate on.
    if (!set || set->NumDataPoints() < 2 || set->NumYGroups() < column) return 0.0;
    return set->GetInterpolatedValue(static_cast<float>(q), column, true);
}

}  // namespace

// ---------------------------------------------------------------- curves

float CJctCompressor::CalcPressureRise(const CRawDataManager* rawData, int16_t LocalConfig, double Flowrate, float Density,
                                       float /*LocalG*/) const {
    // An index without a configuration gives 0 here and in the other curve methods, so callers
    // can't tell it from a curve that is really 0 there.
    const CCompressorConfiguration* c = CompConfig(LocalConfig);
    if (!c) return 0.0f;
    double y = 0.0;
    if (c->CurveFitType == 1) y = polynomial(*c, &CCompressorConfiguration::CurveFitConstant, c->NumCurveFitConsts, Flowrate);
    else if (c->CurveFitType == 2) y = dataSetValue(rawData, *c, 1, Flowrate);
    // For PressureType 0 the curve value is turned into a height of gas by dividing it by density
    // / 144. A curve value of 1 at a density of 0.072 gives 1 / 0.0005, about 2000. A zero density
    // gives 0 instead of a division by zero.
    if (PressureType == 0) {
        const double divisor = Density * kFootPerInch * kFootPerInch;
        y = divisor != 0.0 ? y / divisor : 0.0;
    }
    return static_cast<float>(y);
}

// Reads its own fit type and constants, apart from those of the pressure rise, or Y column 2 of
// the data set. A fit type other than 1 or 2 leaves the result at 0.
float CJctCompressor::CalcNPSHR(const CRawDataManager* rawData, int16_t LocalConfig, double Flowrate, float Density,
                                float LocalG) const {
    const CCompressorConfiguration* c = CompConfig(LocalConfig);
    if (!c) return 0.0f;
    double y = 0.0;
    if (c->NPSHCurveFitType == 1)
        y = polynomial(*c, &CCompressorConfiguration::NPSHCurveFitConstant, c->NumNPSHCurveFitConsts, Flowrate);
    else if (c->NPSHCurveFitType == 2) y = dataSetValue(rawData, *c, 2, Flowrate);
    // The conversion to head applies to PressureType 1, the reverse of the test in
    // CalcPressureRise. The value must be in psid before the division, as the factor carries the
    // 144 square inches per square foot. At a density of 0.072 and a LocalG of 32.174 the divisor
    // is about 0.0005, so 1 psid becomes about 2000 ft.
    if (PressureType == 1) {
        y *= Units::GetPressureDifferenceFactorToPsid(PressureUnits);
        const double divisor = static_cast<double>(Density) * LocalG * kSuctionHeadFactor;
        y = divisor != 0.0 ? y / divisor : 0.0;
    }
    return static_cast<float>(y);
}

// The second curve holds either efficiency or power, and this method doesn't tell which: the value
// comes back in the user's PowerUnits. CalcEfficiency and CalcPower decide from PowerType how to
// read it.
float CJctCompressor::secondCurve(const CRawDataManager* rawData, const CCompressorConfiguration& c, double q) const {
    if (c.EffCurveFitType == 1)
        return static_cast<float>(polynomial(c, &CCompressorConfiguration::EffCurveFitConstant, c.NumEffCurveFitConsts, q));
    if (c.EffCurveFitType == 2) return static_cast<float>(dataSetValue(rawData, c, 2, q));
    return 0.0f;
}

// Brings a flow from the curve's axis to lbm/s. FlowType 1 is already a mass flow and ignores the
// density; FlowType 0 is a volume flow, so 100 cubic feet per second at 0.07 gives 7 lbm/s. Other
// flow types give 0.
double CJctCompressor::massFlowAt(RunHandle run, double q, float density) const {
    if (FlowType == 1) return q * Units::GetMassFlowFactorToLbmPerSec(FlowUnits, Units::ReferenceDensitiesOf(run));
    if (FlowType == 0) return q * Units::GetVolumetricFlowFactorToCubicFeetPerSec(FlowUnits) * density;
    return 0.0;
}

// Without a linked solution the ideal power is 0. The callers then report an efficiency of 0 for
// power-type data and a shaft power of 0 when it is derived from an efficiency.
double CJctCompressor::idealPower(RunHandle run, double massFlow) const {
    const CompressorSolution* solution = Link<CompressorSolution>::get();
    return solution ? solution->GetCompressorIdealPower(run, *this, massFlow) : 0.0;
}

// The result is in percent. For PowerType 1 it calls CalcPower, and for PowerType 0 CalcPower
// calls back here. The two don't loop, because each reads secondCurve directly for the PowerType
// in which the other calls it; keep that split when adding a type.
float CJctCompressor::CalcEfficiency(RunHandle run, const CRawDataManager* rawData, int16_t LocalConfig, double Flowrate,
                                     float Density) const {
    const CCompressorConfiguration* c = CompConfig(LocalConfig);
    if (!c) return 0.0f;
    // Without efficiency data the machine counts as ideal. CalcPower starts from the same 100
    // percent on its own, so the two must stay in step.
    if (!c->EfficiencyDataExists(rawData)) return 100.0f;
    // Going through the decimal factor makes the result percent whatever unit the data is in: 0.85
    // as a decimal and 85 as a percentage both give 85.
    if (PowerType == 0) return secondCurve(rawData, *c, Flowrate) * Units::GetPercentFactorToDecimal(PowerUnits) * 100.0f;
    if (PowerType == 1) {
        const double p = CalcPower(run, rawData, LocalConfig, Flowrate, Density);
        const double w = idealPower(run, massFlowAt(run, Flowrate, Density));
        // The order of the two checks matters: no ideal power gives 0 percent even when the shaft
        // power is zero too, and only a positive ideal power over a non-positive shaft power
        // reaches the 100 below.
        if (w <= 0.0) return 0.0f;
        const double shaft = p * Units::GetPowerFactorToBtuPerSec(PowerUnits);
        if (shaft <= 0.0) return 100.0f;
        // Both powers are in Btu/s here. An ideal 30 over a shaft power of 40 gives 75 percent; 50
        // over 40 would give 125 and is held at 100.
        return static_cast<float>(std::min(100.0, w / shaft * 100.0));
    }
    return 0.0f;
}

// Gets the shaft power from the ideal power and the efficiency, or straight from the second curve
// when that curve is a power curve. The curve value is returned in PowerUnits, which is why
// CalcEfficiency converts it to Btu/s before comparing it with the ideal power.
float CJctCompressor::CalcPower(RunHandle run, const CRawDataManager* rawData, int16_t LocalConfig, double Flowrate,
                                float Density) const {
    const CCompressorConfiguration* c = CompConfig(LocalConfig);
    if (!c) return 0.0f;
    // A negative flow is taken as zero, so the polynomial and the data set are not read to the
    // left of the origin.
    const double q = std::max(Flowrate, 0.0);
    const bool hasEfficiency = c->EfficiencyDataExists(rawData);
    // With no efficiency data PowerType is ignored: branch 0 with eta at 100 returns the ideal
    // power itself.
    const int16_t branch = hasEfficiency ? PowerType : int16_t{0};
    double eta = hasEfficiency ? 0.0 : 100.0;
    if (branch == 0) {
        if (eta == 0.0) eta = CalcEfficiency(run, rawData, LocalConfig, q, Density);
        const double w = idealPower(run, massFlowAt(run, q, Density));
        // The efficiency is in percent: the shaft power is the ideal power over its fraction, in Btu/s.
        return eta > 0.0 ? static_cast<float>(w / (eta / 100.0)) : 0.0f;
    }
    if (branch == 1) return secondCurve(rawData, *c, q);
    return 0.0f;
}

// Sets bepFlow_ from the first source that applies: the user's own value, the peak of an
// efficiency data set, or a scan of CalcEfficiency from zero to an upper flow. bepFlow_ is cleared
// first, so an early return leaves 0, not the value of an earlier configuration.
void CJctCompressor::UpdateBEP(RunHandle run, const CRawDataManager* rawData, int16_t FlowTolType, int16_t LocalConfig,
                               float MaxFlow, float Density, int32_t /*NumSteps*/) {
    bepFlow_ = 0.0;
    const CCompressorConfiguration* c = CompConfig(LocalConfig);
    if (!c) return;
    // Defined units are what marks the user's flow as given. It is then taken as it stands,
    // without a conversion, and no curve is looked at.
    if (CommonStrings::IsStringDefined(c->BEPUserUnits)) {
        bepFlow_ = c->BEPUser;
        return;
    }
    // Power-type data needs the ideal power of a solution to become an efficiency, so the scan is
    // skipped while the model is loading.
    if (!c->EfficiencyDataExists(rawData) || (PowerType == 1 && loading_)) return;
    // The tabulated efficiencies hold their own peak, so the flow at the largest entry of column 2
    // is used and no scan is needed.
    if (PowerType == 0 && c->EffCurveFitType == 2) {
        const auto set = c->DataSet(rawData);
        if (set && set->NumDataPoints() >= 2) bepFlow_ = set->GetIndependentAtMaxValue(2);
        return;
    }
    double upper = 0.0;
    // A MaxFlow of 0 asks for a limit to be found here. The constants are those of the pressure
    // rise curve, not of the efficiency: the flow where the rise falls to zero ends the useful
    // range.
    if (c->EffCurveFitType == 1 && MaxFlow == 0.0f) {
        std::vector<float> constants(static_cast<size_t>(CCompressorConfiguration::kMaxConsts));
        for (int16_t i = 0; i < CCompressorConfiguration::kMaxConsts; ++i) constants[static_cast<size_t>(i)] = c->CurveFitConstant(i);
        upper = CommonNumbers::FindCurveFitZeroCrossing(constants, c->NumCurveFitConsts, FlowTolType);
        // The negated test also catches NaN, which a plain upper <= 0 would let through. The
        // graph's width, or else 50, then serves as the limit.
        if (!(upper > 0.0)) upper = c->MaxGraphX > 0.0f ? c->MaxGraphX : 50.0;
    } else if (c->EffCurveFitType == 1) {
        upper = MaxFlow;
    } else {
        const auto set = c->DataSet(rawData);
        if (set && set->NumDataPoints() >= 2) upper = set->XValue(set->NumDataPoints());
    }
    // The runout flow can only shorten the range, never widen it.
    if (c->RunoutFlow > 0.0f && c->RunoutFlow < upper) upper = c->RunoutFlow;
    if (!(upper > 0.0) || !std::isfinite(upper)) return;
    // The step is a ten-thousandth of the range, so the best flow is found to within that step:
    // with an upper flow of 50 the scan moves by 0.005.
    const double h = 1.0e-4 * upper;
    double best = 0.0;
    for (int32_t k = 0; k <= 10000; ++k) {
        // The flow is computed from the index, not summed up, so rounding errors don't build up
        // over the 10000 steps.
        const double q = k * h;
        const double e = CalcEfficiency(run, rawData, LocalConfig, q, Density);
        // The strict comparison keeps the lowest flow among equal efficiencies, and leaves
        // bepFlow_ at 0 if no point has an efficiency above zero.
        if (e > best) {
            best = e;
            bepFlow_ = q;
        }
    }
}

// Walks from gas to supply and returns at the quantity asked for. With an ideal power of 72 and
// efficiencies of 0.8, 0.9 and 0.8, the shaft takes 90, the motor 100 and the drive 125; the
// overall efficiency is 0.576, which is 72 / 125. An unknown location gives kNoResult.
float CJctCompressor::GetPowerEffValueAt(RunHandle run, int16_t CalcLocation, int16_t /*PipeIndex*/, bool /*ViscDataExist*/) const {
    // The ideal power of the last solution at the suction pipe's solved flow; without a solution, the stored one.
    double w = IdealPower;
    if (const CompressorSolution* solution = Link<CompressorSolution>::get())
        w = solution->GetCompressorIdealPower(run, *this, solution->PipeFlow(run, *this, 1));
    if (CalcLocation == CompressorOutput::IdealPower) return static_cast<float>(w);
    // The fixed flow and fixed rise models, types 1 to 4, have no curve to read an efficiency
    // from, so they use the nominal one that InitializeSolverVariables sets.
    double e = compressorType_ >= 1 && compressorType_ <= 4 ? NominalEfficiencyDecimal : EfficiencyDecimal;
    if (CalcLocation == CompressorOutput::CompressorEfficiency) return e <= 0.0 ? kNoResult : static_cast<float>(e);
    if (e <= 0.0) e = 1.0;
    // With a power curve the shaft power comes from PowerBtups, not from the ideal power over e.
    const double shaft = compressorType_ == CompressorModel::Curve && PowerType == 1 ? PowerBtups : w / e;
    if (CalcLocation == CompressorOutput::ShaftPower) return static_cast<float>(shaft);
    double motor = CalcMotorEfficiency(static_cast<float>(shaft));
    if (CalcLocation == CompressorOutput::MotorEfficiency) return static_cast<float>(motor);
    if (motor <= 0.0) motor = 1.0;
    const double input = shaft / motor;
    if (CalcLocation == CompressorOutput::MotorInputPower) return static_cast<float>(input);
    double vfd = CalcVFDEfficiency(static_cast<float>(input));
    if (CalcLocation == CompressorOutput::VFDEfficiency) return static_cast<float>(vfd);
    if (vfd <= 0.0) vfd = 1.0;
    if (CalcLocation == CompressorOutput::OverallPower) return static_cast<float>(input / vfd);
    if (CalcLocation == CompressorOutput::OverallEfficiency) return static_cast<float>(e * motor * vfd);
    return kNoResult;
}

// ---------------------------------------------------------------- control

bool CJctCompressor::IsControlDischargePressureCompressor() const {
    // The flag alone is not enough: a special condition of 2 on the parent junction suspends
    // control without clearing the flags, so control resumes when the condition is lifted. Ask
    // these methods, not the fields, whether pressure control is in force.
    return isControlDischarge_ && parentSpecialCondition() != 2;
}

bool CJctCompressor::IsControlSuctionPressureCompressor() const {
    return isControlSuction_ && parentSpecialCondition() != 2;
}

bool CJctCompressor::IsCompressorControlling() const { return isControlling_ && parentSpecialCondition() != 2; }

// The dynamic pressure is added only when ControlPressureStagnation is set; otherwise DynPressure
// has no effect.
float CJctCompressor::CompressorControlPressure(float DynPressure) const {
    return ControlPressureStagnation != 0 ? controlPressure_ + DynPressure : controlPressure_;
}

// Derives the flags from controlType_ and then refreshes the control values, so it is the call to
// make after the type changes. While loading it does neither, which is why SetupInitialSolverData
// lowers loading_ first.
void CJctCompressor::UpdateControlFlags(RunHandle run) {
    if (loading_) return;
    switch (controlType_) {
    case CompressorControl::None:
        isControlFlow_ = isControlDischarge_ = isControlSuction_ = isControlling_ = false;
        break;
    case CompressorControl::VolumetricFlow: case CompressorControl::MassFlow:
        isControlFlow_ = true;
        isControlDischarge_ = isControlSuction_ = false;
        isControlling_ = true;
        break;
    case CompressorControl::DischargeHead: case CompressorControl::DischargePressure:
        isControlFlow_ = isControlSuction_ = false;
        isControlDischarge_ = true;
        // When control applies only if the limit is exceeded, isControlling_ is left as it was,
        // because whether the limit is exceeded can't be known from the settings. The same holds
        // for suction control below.
        if (controlIfExceeded_ == 0) isControlling_ = true;
        break;
    case CompressorControl::SuctionHead: case CompressorControl::SuctionPressure:
        isControlFlow_ = isControlDischarge_ = false;
        isControlSuction_ = true;
        if (controlIfExceeded_ == 0) isControlling_ = true;
        break;
    default:
        break;
    }
    UpdateDensityDependentValues(run);
}

// Location 1 or 2 gives the density at that pipe and 0 the mean of both. Each side falls back on
// its own: a solved 0.08 at one side and none at the other gives (0.08 + 0.07) / 2 = 0.075. Any
// other location gives 0.
float CJctCompressor::getDensity(RunHandle run, int16_t Location) const {
    const CompressorSolution* solution = Link<CompressorSolution>::get();
    auto at = [&](int16_t position) {
        const float rho = solution && parentJunction() ? solution->PipeOutletDensity(run, *this, position) : 0.0f;
        return rho > 0.0f ? rho : kDefaultDensity;
    };
    switch (Location) {
    case 0: return (at(1) + at(2)) / 2.0f;
    case 1: return at(1);
    case 2: return at(2);
    default: return 0.0f;
    }
}

void CJctCompressor::UpdateDensityDependentValues(RunHandle run) {
    UpdateDensityDependentValues(run, Units::ReferenceDensitiesOf(run));
}

// Recomputes the control point in solver units from the user's ControlValue. Everything is zeroed
// first, so a value left from another control type can't survive, and all stay 0 without a control
// type, a parent junction or units.
void CJctCompressor::UpdateDensityDependentValues(RunHandle run, const Units::ReferenceDensities& densities) {
    controlPressure_ = controlFlow_ = controlFlowVol_ = 0.0f;
    if (controlType_ == CompressorControl::None || !parentJunction() || CommonStrings::IsStringUndefined(ControlUnits)) return;
    const float rho = getDensity(run, 0);
    switch (controlType_) {
    case CompressorControl::VolumetricFlow:
        if (rho > 0.0f) {
            // The control value is per machine and the stored flow is for the whole parallel
            // group: 10 cubic feet per second for each of two machines gives 20, and at 0.07 a
            // mass flow of 1.4 lbm/s.
            controlFlowVol_ = ControlValue * Units::GetVolumetricFlowFactorToCubicFeetPerSec(ControlUnits) * NumberParallelPumps();
            controlFlow_ = controlFlowVol_ * rho;
        }
        break;
    case CompressorControl::MassFlow:
        controlFlow_ = ControlValue * Units::GetMassFlowFactorToLbmPerSec(ControlUnits, densities) * NumberParallelPumps();
        break;
    case CompressorControl::DischargePressure: case CompressorControl::SuctionPressure:
        // Besides the pressure, this case refreshes bepFlow_. The 0 passed as MaxFlow makes
        // UpdateBEP find its own upper limit.
        controlPressure_ = ControlValue * Units::GetPressureFactorToPsi(ControlUnits);
        // A control update is handed no model: the data sets and the tolerance type are those of the pipes in force
        // (during a run, the run's model's).
        if (rho > 0.0f) UpdateBEP(run, JctPipes().RawData(), JctPipes().FlowTolType(), CurrentConfig, 0.0f, rho);
        break;
    // Dividing by 144 turns pounds per square foot into psi: at 0.07 lbm per cubic foot, 1440 ft
    // of gas adds 0.7 psi to the atmosphere. Density is taken at the controlled side, not as the
    // mean that the flow types use.
    case CompressorControl::DischargeHead: case CompressorControl::SuctionHead:
        // A head is the height of a column of the gas, at its density on the side held, that the side's pressure
        // holds above the atmosphere: p = p_atm + rho g H. Of the absolute pressure alone it would say nothing, as
        // p / rho = Z R T of a gas is the same at any pressure. The run weighs it again at the density it solves.
        controlPressure_ = static_cast<float>(Units::ConvertPressure(0.0f, "psig", "psia") +
                                              getDensity(run, controlType_ == CompressorControl::DischargeHead ? 2 : 1) *
                                                  ControlHeadFeet() / 144.0);
        break;
    default:
        break;
    }
}

// Gives 0 for control types that are not heads and for undefined units, so callers need no check
// of their own.
double CJctCompressor::ControlHeadFeet() const {
    if (controlType_ != CompressorControl::DischargeHead && controlType_ != CompressorControl::SuctionHead) return 0.0;
    return CommonStrings::IsStringDefined(ControlUnits) ? ControlValue * Units::GetLengthFactorToFeet(ControlUnits) : 0.0;
}

// Copies what the solver found back into the single-precision control point. The numbers are those
// used throughout: 1 volume flow, 2 mass flow, 3 and 4 discharge head and pressure, 5 and 6
// suction head and pressure.
void CJctCompressor::UpdateSolverControlPoint() {
    switch (controlType_) {
    case 1: case 2: controlFlow_ = static_cast<float>(CompressorFlowSolver); break;
    case 3: case 4: controlPressure_ = static_cast<float>(DischargePressureSolver); break;
    case 5: case 6: controlPressure_ = static_cast<float>(SuctionPressureSolver); break;
    default: break;
    }
}

void CJctCompressor::InitializeSolverVariables(RunHandle run, bool ForceUpdate) {
    InitializeSolverVariables(run, ForceUpdate, Units::ReferenceDensitiesOf(run));
}

// Fills the solver variables from the user's input. It reads controlFlow_ and controlPressure_, so
// UpdateControlFlags or UpdateDensityDependentValues must have run before it. Taking the densities
// as an argument lets a caller supply them instead of having them looked up for the run.
void CJctCompressor::InitializeSolverVariables(RunHandle run, bool ForceUpdate, const Units::ReferenceDensities& densities) {
    if (loading_ || !parentJunction()) return;
    const CompressorGoalSeek* goalSeek = Link<CompressorGoalSeek>::get();
    // A variable that goal seeking varies is left alone unless ForceUpdate is set; otherwise a
    // refresh between trials would put the user's input back over the trial value.
    auto free = [&](int16_t code) { return ForceUpdate || !goalSeek || !goalSeek->IsVQKVariableTypeUsed(*this, code); };
    // A negative speed means none was given and becomes full speed, 1.0. A speed of 0 is kept.
    if (free(0)) SpeedSolver = Speed < 0.0f ? 1.0f : Speed;
    if (free(3)) {
        ImpellerRatioSolver = 1.0f;
        ImpellerSizeSolver = -1.0f;
    }
    // Flow and rises are cleared for every model, then the switch sets the one that the model
    // holds fixed. A model whose units are undefined therefore starts from 0.
    if (free(1)) CompressorFlowSolver = 0.0;
    if (free(2)) HeadRiseSolver = 0.0;
    if (free(5)) PressureRiseSolver = 0.0;
    const bool unitsDefined = CommonStrings::IsStringDefined(designFlowHeadUnits_);
    switch (compressorType_) {
    case CompressorModel::Curve:
        // The solver's control value has a unit that depends on the type: lbm/s for both flow
        // controls, feet for heads and psi for pressures.
        if (free(4)) {
            if (controlType_ == 0) ControlValueSolver = 0.0f;
            else if (controlType_ <= 2) ControlValueSolver = controlFlow_;
            else if (controlType_ == CompressorControl::DischargeHead || controlType_ == CompressorControl::SuctionHead)
                ControlValueSolver = static_cast<float>(ControlHeadFeet());
            else if (controlType_ <= 6) ControlValueSolver = CompressorControlPressure(0.0f);
        }
        break;
    case CompressorModel::FixedVolumetricFlow:
        // Flows are multiplied by the number of machines in parallel, as these share the flow,
        // while the fixed rises below are multiplied by the number in series: 5 psid each for two
        // in series gives 10.
        if (free(1)) {
            const float rho = getDensity(run, 0);
            if (rho > 0.0f && unitsDefined)
                CompressorFlowSolver = static_cast<double>(designFlowHead_) *
                                       Units::GetVolumetricFlowFactorToCubicFeetPerSec(designFlowHeadUnits_) * rho *
                                       NumberParallelPumps();
        }
        break;
    case CompressorModel::FixedMassFlow:
        if (free(1) && unitsDefined)
            CompressorFlowSolver = static_cast<double>(designFlowHead_) *
                                   Units::GetMassFlowFactorToLbmPerSec(designFlowHeadUnits_, densities) *
                                   NumberParallelPumps();
        break;
    case CompressorModel::FixedHeadRise:
        if (free(2) && unitsDefined && getDensity(run, 0) > 0.0f)
            HeadRiseSolver = static_cast<double>(designFlowHead_) * Units::GetLengthFactorToFeet(designFlowHeadUnits_) * NumberSeriesPumps();
        break;
    case CompressorModel::FixedPressureRise:
        if (free(5) && unitsDefined)
            PressureRiseSolver = static_cast<double>(designFlowHead_) * Units::GetPressureDifferenceFactorToPsid(designFlowHeadUnits_) *
                                 NumberSeriesPumps();
        break;
    default:
        break;
    }
    NominalEfficiencyDecimal = CommonStrings::IsStringDefined(nominalEfficiencyUnits_)
                                   ? nominalEfficiency_ * Units::GetPercentFactorToDecimal(nominalEfficiencyUnits_)
                                   : kNoResult;
}

// Prepares a run in a fixed order: flags and control point first, then the solver variables that
// read them, with ForceUpdate so that no value of an earlier run remains.
void CJctCompressor::SetupInitialSolverData(int32_t SolverType, RunHandle run) {
    // Both calls return at once while loading_ is set, so it is lowered for them and then put back
    // as it was.
    const bool saved = loading_;
    loading_ = false;
    UpdateControlFlags(run);
    InitializeSolverVariables(run, true);
    loading_ = saved;
    if (SolverType == 0) {
        TransientExists = TransientSpecialCondition <= 0 && TransientSetVaries(0);
        IntegralCheckValveClosed = CompressorState != 0;
    }
    // A control-value variable without a bound is handed to the solver as unbounded on that side.
    if (compressorType_ == CompressorModel::Curve) {
        const CompressorGoalSeek* goalSeek = Link<CompressorGoalSeek>::get();
        // The bounds are written into the goal seek's own variable. A missing bound is marked by a
        // value below -1e29 on either side, so the upper bound is also tested against a large
        // negative number.
        if (GoalSeekVariableBounds* variable = goalSeek ? goalSeek->AppliedVariable(*this, 4) : nullptr) {
            if (variable->BoundLower < -0.1e30) variable->BoundLowerSolver = kNoResult;
            if (variable->BoundUpper < -0.1e30) variable->BoundUpperSolver = kNoResult;
        }
    }
    // What the run set-up hands the solver beside: the curve's base density and neutral corrections.
    CompressorBaseDensity = AdjustCurveForDensity && CommonStrings::IsStringDefined(BaseFanDensityUnits)
                                ? BaseFanDensity * Units::GetDensityFactorToLbmPerCubicFoot(BaseFanDensityUnits)
                                : -1.0f;
    PumpCQ = PumpCH = PumpCE = 1.0f;
    // The accumulated outputs start from zero so that the totals of an earlier run are not carried
    // into this one.
    OutputVolFlowAcc = OutputMassFlowAcc = OutputOverallPowerAcc = OutputIdealPowerAcc = OutputShaftPowerAcc =
        OutputMotorPowerAcc = 0.0f;
}

// Takes the solved steady state as the transient's starting point. The Steady values are per
// machine, while the solver variables set further down are for the whole group.
void CJctCompressor::SetupTransientData(RunHandle run) {
    const CompressorSolution* solution = Link<CompressorSolution>::get();
    const CJctCommon* parent = parentJunction();
    const double parallel = NumberParallelPumps();
    const double series = NumberSeriesPumps();
    // A group flow of 6 over three parallel machines is stored as 2 here and becomes 6 again in
    // CompressorFlowSolver. Without a solution the steady values are 0.
    SteadyFlow = solution ? static_cast<float>(solution->PipeFlow(run, *this, 1) / parallel) : 0.0f;
    SteadyPressureUpstream = solution ? static_cast<float>(solution->PipeEndStagnationPressure(run, *this, 1, 2)) : 0.0f;
    SteadyPressureDownstream = solution ? static_cast<float>(solution->PipeEndStagnationPressure(run, *this, 2, 1)) : 0.0f;
    SteadyPressureRise = static_cast<float>((SteadyPressureDownstream - SteadyPressureUpstream) / series);

    const int16_t condition = parent ? parent->SpecialCondition() : int16_t{0};
    const CompressorGoalSeek* goalSeek = Link<CompressorGoalSeek>::get();
    // The order sets the priority: a goal-sought speed wins, then the user's speed if nothing is
    // controlled, then the speed computed for the control, and full speed last. Any special
    // condition starts the machine at 0.
    if (condition == 0) {
        if (goalSeek && goalSeek->IsVQKVariableTypeUsed(*this, 0)) SteadySpeed = SpeedSolver;
        else if (Speed > 0.0f && controlType_ == 0) SteadySpeed = Speed;
        else if (controlType_ > 0 && goalSeek) SteadySpeed = goalSeek->ComputeCompressorControlSpeed(run, *this);
        else SteadySpeed = 1.0f;
    } else {
        SteadySpeed = 0.0f;
    }
    SpeedSolver = SteadySpeed;
    // A design factor of 0 counts as 1, which avoids a division by zero. With 5 per machine, two
    // in series and a factor of 1.25, the solver's rise is 5 * 2 / 1.25 = 8.
    const float designFactor = parent && parent->DesignFactor != 0.0f ? parent->DesignFactor : 1.0f;
    PressureRiseSolver = SteadyPressureRise * series / designFactor;
    CompressorFlowSolver = SteadyFlow * parallel;

    if (controlType_ == 0) {
        ControlValueSolver = 0.0f;
    } else if (!goalSeek || !goalSeek->IsVQKVariableTypeUsed(*this, 4)) {
        switch (controlType_) {
        case 2:
            ControlValueSolver = ControlValue * Units::GetMassFlowFactorToLbmPerSec(ControlUnits, Units::ReferenceDensitiesOf(run)) *
                                 static_cast<float>(parallel);
            break;
        case 3: case 5: ControlValueSolver = ControlValue * Units::GetLengthFactorToFeet(ControlUnits); break;
        case 4: case 6: ControlValueSolver = ControlValue * Units::GetPressureFactorToPsi(ControlUnits); break;
        // Type 1 ends here and keeps the ControlValueSolver it already has.
        default: break;
        }
    }
    // Flow control counts whenever its flag is set; pressure control must also be active at this
    // moment. Special conditions 1 and 2 rule out both.
    PumpIsControllingTransient = controlType_ != 0 && condition != 1 && condition != 2 &&
                                 (isControlFlow_ || IsCompressorControlling());
    StartIndex = 0;
}

// Goal-seek parameters: 0 speed, 1 fixed flow, 2 fixed head rise, 3 impeller (no transfer), 4 control value,
// 5 fixed pressure rise.
float CJctCompressor::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                                float& SolverValue) {
    // Both outputs are reset first, so an unsupported request returns 0 with no units and no value
    // left from an earlier call. SolverValue gets the number in solver units, and the return value
    // is the same quantity in ReturnUnits.
    ReturnUnits.clear();
    SolverValue = 0.0f;
    auto controlValue = [&](bool extendedTime) -> float {
        ReturnUnits = ControlUnits;
        switch (controlType_) {
        case 1:
            // In a transient the volume flow is derived from the solved mass flow; for goal
            // seeking it is controlFlowVol_, the field that TransferYVRAndVQKValuesToSolver writes
            // for type 1.
            if (extendedTime) {
                const float rho = getDensity(RunHandle{}, 0);
                SolverValue = rho > 0.0f ? static_cast<float>(CompressorFlowSolver) / rho : 0.0f;
            } else {
                SolverValue = controlFlowVol_;
            }
            return SolverValue * Units::GetVolumetricFlowFactorFromCubicFeetPerSec(ControlUnits);
        case 2:
            SolverValue = static_cast<float>(CompressorFlowSolver);
            return SolverValue * Units::GetMassFlowFactorFromLbmPerSec(ControlUnits);
        case 4: case 6:
            SolverValue = static_cast<float>(controlType_ == 4 ? DischargePressureSolver : SuctionPressureSolver);
            return SolverValue * Units::GetPressureFactorFromPsi(ControlUnits);
        case 3: case 5:
            SolverValue = ControlValueSolver;
            return SolverValue * Units::GetLengthFactorFromFeet(ControlUnits);
        default:
            return 0.0f;
        }
    };
    auto fixedValue = [&](int16_t model) -> float {
        ReturnUnits = designFlowHeadUnits_;
        switch (model) {
        case 1: {
            const float rho = getDensity(RunHandle{}, 0);
            SolverValue = rho > 0.0f ? static_cast<float>(CompressorFlowSolver) / rho : 0.0f;
            return SolverValue * Units::GetVolumetricFlowFactorFromCubicFeetPerSec(designFlowHeadUnits_);
        }
        case 2:
            SolverValue = static_cast<float>(CompressorFlowSolver);
            return SolverValue * Units::GetMassFlowFactorFromLbmPerSec(designFlowHeadUnits_);
        case 3:
            SolverValue = static_cast<float>(HeadRiseSolver);
            return SolverValue * Units::GetLengthFactorFromFeet(designFlowHeadUnits_);
        case 4:
            SolverValue = static_cast<float>(PressureRiseSolver);
            return SolverValue * Units::GetPressureDifferenceFactorFromPsid(designFlowHeadUnits_);
        default:
            return 0.0f;
        }
    };
    // Type 1 reads the transient state and picks the quantity from the compressor model, ignoring
    // VQKParameter. Type 2 reads the goal-seek variable that VQKParameter names.
    if (solverValueType == 1) {
        if (!TransientExists) return 0.0f;
        if (compressorType_ == CompressorModel::Curve && controlType_ == 0) {
            SolverValue = SpeedSolver;
            ReturnUnits = "Percent";
            // The speed is stored as a fraction, so 0.95 is reported as 95 percent;
            // TransferSolverValuesToUser divides by 100 to undo this.
            return SpeedSolver * 100.0f;
        }
        if (compressorType_ == CompressorModel::Curve) return controlValue(true);
        return fixedValue(compressorType_);
    }
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case 0:
        SolverValue = SpeedSolver;
        ReturnUnits = "Percent";
        return SpeedSolver * 100.0f;
    case 1:
        ReturnUnits = designFlowHeadUnits_;
        if (compressorType_ == 1) {
            // Reads back the working volume flow that the trial value was written to, so no
            // density enters the result.
            SolverValue = designFlowVolWorking_;
            return designFlowVolWorking_ * Units::GetVolumetricFlowFactorFromCubicFeetPerSec(designFlowHeadUnits_);
        }
        if (compressorType_ == 2) return fixedValue(2);
        return 0.0f;
    case 2: return fixedValue(3);
    case 4: return controlValue(false);
    case 5: return fixedValue(4);
    default: return 0.0f;
    }
}

// Puts a goal-seek result in place of the user's input, or restores the input when ResetFlag is
// set. There is one saved value per quantity: a second transfer without a reset between them would
// save the first result over the user's input.
void CJctCompressor::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (solverValueType != 0 && solverValueType != 2) return;
    std::string units;
    float solver = 0.0f;
    switch (VQKParameter) {
    case 0:
        if (ResetFlag) {
            Speed = savedSpeed_;
        } else {
            // The input must be saved before it is overwritten, here and in the cases below.
            savedSpeed_ = Speed;
            Speed = GetSolverValueInUserUnits(2, 0, units, solver) / 100.0f;
        }
        break;
    case 1: case 2:
        if (ResetFlag) {
            // Flow and head rise share one design field, so parameters 1 and 2 share one saved
            // value as well.
            DesignFlowHead(savedDesignFlowHead_);
        } else {
            savedDesignFlowHead_ = designFlowHead_;
            DesignFlowHead(GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        }
        break;
    case 4:
        if (ResetFlag) {
            ControlValue = savedControlValue_;
        } else {
            savedControlValue_ = ControlValue;
            ControlValue = GetSolverValueInUserUnits(2, 4, units, solver);
        }
        // The value becomes the user's input outside any run: the control point takes no solved density until a
        // run's set-up weighs it at that run's own.
        UpdateDensityDependentValues(RunHandle{});
        break;
    default:
        break;
    }
}

// Writes a trial value, already in solver units, to the variable that GetSolverValueInUserUnits
// later reads for the same parameter. The two must be changed together.
void CJctCompressor::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    switch (VQKParameter) {
    case 0: SpeedSolver = ValueToSet; break;
    case 1:
        if (compressorType_ == 1) designFlowVolWorking_ = ValueToSet;
        else if (compressorType_ == 2) CompressorFlowSolver = ValueToSet;
        break;
    case 2: HeadRiseSolver = ValueToSet; break;
    // For pressure control both the side's solver pressure and ControlValueSolver are set, so that
    // readers of either see the same trial value.
    case 4:
        if (controlType_ == 1) controlFlowVol_ = ValueToSet;
        else if (controlType_ == 2) ControlValueSolver = ValueToSet;
        else if (controlType_ == 4) DischargePressureSolver = ControlValueSolver = ValueToSet;
        else if (controlType_ == 6) SuctionPressureSolver = ControlValueSolver = ValueToSet;
        else if (controlType_ == 3 || controlType_ == 5) ControlValueSolver = ValueToSet;
        break;
    case 5: PressureRiseSolver = ValueToSet; break;
    default: break;
    }
}
