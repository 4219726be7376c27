// The refusal reasons of goals and variables against the way their objects are modelled.
#include "design/goalseek/GoalSeekChecks.h"

#include "design/goalseek/GoalSeekParameters.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/CommonStrings.h"
#include "foundation/Geometry.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctSpray.h"
#include "model/compressors/CJctCompressor.h"
#include "model/compressors/ComponentLossData.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveLossType.h"
#include "units/UnitsPressureTemperature.h"

namespace GoalSeek {

namespace {

// The reason texts leave out their subject. CheckVariablesAndGoals puts the object's name before
// them and a closing sentence after, as in "junction 6 does not have CdA data. Cannot use as a VQK
// variable." So a reason starts with a lower-case verb and ends with a full stop, with no space or
// line break at either end.
const std::string kNoCdA = "does not have CdA data.";
const std::string kNotConstantCvOrK = "does not use a constant Cv or K loss model.";
const std::string kNotConstantK = "does not use a constant K loss model.";
const std::string kNoCurve = "does not have a compressor/fan curve.";

bool defined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

// The loss model and the CdA data of the junction types that keep them in one of the two loss records.
struct LossModel {
    // These defaults also stand for a junction type that keeps neither loss record: loss type 0
    // passes the "2 or higher" tests below, while the missing CdA data still refuses the CdA
    // parameters.
    int16_t lossType = 0;
    bool hasCdA = false;
};

// Asks the type object which of the two loss records it carries, trying the valve record first. A
// null pointer fails both casts and so yields the defaults, which lets callers pass on whatever
// SpecificJunctionType returned.
LossModel lossModelOf(const CJctType* type) {
    LossModel m;
    if (const auto* valve = dynamic_cast<const ValveLossType*>(type)) {
        m.lossType = valve->LossType;
        // CdA data counts as present when its units are defined; the area value itself is not
        // looked at.
        m.hasCdA = defined(valve->RestrictedAreaUnits());
    } else if (const auto* component = dynamic_cast<const ComponentLossData*>(type)) {
        m.lossType = component->LossType;
        m.hasCdA = defined(component->RestrictedAreaUnits());
    }
    return m;
}

// Parameters 0 and 3 need a curve without a controller and parameter 4 a curve with one, so no
// machine accepts both 0 and 4. The remaining numbered parameters each need the fixed model whose
// value they vary.
std::string compressorRefusal(const CJctCompressor& c, int16_t parameter) {
    const int16_t type = c.CompressorType(), control = c.ControlType();
    switch (parameter) {
        case 0:
        case 3:
            // The curve is asked for before the controller, so a fixed mass flow machine gets the
            // missing curve as its reason whatever its control type is.
            if (type != CompressorModel::Curve) return kNoCurve;
            if (control != 0) return "has a flow or pressure controller to vary speed.";
            return "";
        case 1:
            return type == CompressorModel::FixedVolumetricFlow || type == CompressorModel::FixedMassFlow
                       ? ""
                       : "is not a fixed flow compressor/fan.";
        case 2: return type == CompressorModel::FixedHeadRise ? "" : "is not a fixed head rise compressor/fan.";
        case 4:
            if (type != CompressorModel::Curve) return kNoCurve;
            if (control == 0) return "does not have a flow or pressure controller with a setpoint that can be varied.";
            return "";
        case 5: return type == CompressorModel::FixedPressureRise ? "" : "is not a fixed pressure rise compressor/fan.";
        default: return "";
    }
}

// Each of parameters 1 to 4 belongs to one way of modelling the heat transfer and is refused under
// the others. The loss model comes from the caller, which has already read it, and matters to
// parameter 0 alone.
std::string heatExchangerRefusal(const CJctHeatExch& hex, int16_t parameter, const LossModel& loss) {
    const int16_t type = hex.HexType;
    switch (parameter) {
        case 0: return loss.lossType > 1 ? kNotConstantK : "";
        case 1: return type != HexModel::SpecifiedHeatRate ? "does not use a constant heat rate model." : "";
        case 2:
            return type != HexModel::ControlledTemperature && type != HexModel::ControlledTemperatureStagnation
                       ? "does not use a controlled discharge temperature model."
                       : "";
        case 3: return type != HexModel::TemperatureRise ? "does not use a fixed temperature rise model." : "";
        case 4: return type != HexModel::EnthalpyRise ? "does not use a fixed enthalpy rise model." : "";
        case 5:
        case 6:
        case 7:
        case 8:
            // The accepted models are 1 to 6 with both ends included: 0 and 7 are refused. A model
            // added to the numbering outside that range is refused here until the bounds are
            // changed.
            return type < 1 || type > 6 ? "does not use a heat exchanger model which supports this variable." : "";
        default: return "";
    }
}

}  // namespace

// Both conditions are read from the model handed in, so two models side by side can give different
// answers. A chemical library source with ConcentrationBalance off gives false.
bool DynamicGasMixing(const Model& model) {
    const int16_t source = model.SystemProperties().FluidDatabaseSource;
    return (source == FluidSource::ChemicalLibrary || source == FluidSource::ChemicalLibraryOther) &&
           model.Files().SolutionControl.ConcentrationBalance;
}

// Reads the loss model and special condition once, then picks the rules by junction type. A type
// or parameter without a rule falls through to an empty string, which means accepted, so a new
// junction type that can refuse an input needs its own case. A failed cast also ends in no reason
// or in default values instead of a crash.
std::string VariableRefusalReason(const CJctCommon& jct, int16_t parameter) {
    const CJctType* type = jct.SpecificJunctionType();
    const LossModel loss = lossModelOf(type);
    const bool special = jct.SpecialCondition() != 0;
    switch (jct.JctType) {
        case 1:
            // An imposed flow is recognised by its units being defined, not by its value, so a
            // flow of zero with units still counts as modelled.
            if (const auto* branch = dynamic_cast<const CJctBranch*>(type); branch && parameter == 0)
                return defined(branch->BoundaryFlowUnits) ? "" : "does not have an imposed flow modeled.";
            return "";
        case 3:
            // Any special condition other than 0 refuses parameters 0 and 2; parameter 1 stays
            // available.
            return (parameter == 0 || parameter == 2) && special ? "has a special condition and thus does not maintain flow."
                                                                 : "";
        case 8: {
            const auto* valve = dynamic_cast<const CJctValve*>(type);
            if (parameter == 0) {
                // Loss types 2 and up are refused first, so the handbook question arises for type
                // 1 alone. A type 0 valve passes whatever its ValveSource says.
                if (loss.lossType >= 2) return kNotConstantCvOrK;
                if (loss.lossType == 1 && valve && valve->ValveSource == ValveLossSource::Handbook)
                    return "uses a handbook K value which cannot be changed. Change to a User Specified K value for goal seeking.";
            }
            if (parameter == 2 && !loss.hasCdA) return kNoCdA;
            // One exact loss model is required here, unlike the range tests above, because the
            // open percentage is an input of that model alone.
            if (parameter == 3 && loss.lossType != ValveLossModel::CvFromOpenPctTable)
                return "does not use an open percentage loss model.";
            return "";
        }
        case 9:
            return parameter == 0 && special ? "has a special condition and is thus not controlling to a setpoint." : "";
        case 10:
        case 21:
            if (parameter == 0 && loss.lossType >= 2) return kNotConstantCvOrK;
            if (parameter == 1 && !loss.hasCdA) return kNoCdA;
            return "";
        case 12: {
            const auto* orifice = dynamic_cast<const CJctOrifice*>(type);
            // A failed cast leaves kind 0, which takes the same path as an orifice whose
            // OrificeType is 0.
            const int16_t kind = orifice ? orifice->OrificeType : int16_t{0};
            const int16_t lt = loss.lossType;
            if (parameter == 0) {
                // With loss type 1 the area can vary for kinds 0 and 1. With loss type 0 the kind
                // is not asked, and from 2 up the area is refused for all kinds.
                if (lt == 1 && kind >= 2)
                    return "can only vary the area or diameter when using a sharp-edged or round-edged model.";
                if (lt >= 2) return "cannot vary the area or diameter when a vairable K or resistance curve model.";
            } else if (parameter == 1) {
                // K can vary for the single pair of kind 2 and loss type 1. Loss type 3 gets the
                // first text, while kind 1 with loss type 1, or kind 2 with loss type 0, gets the
                // second.
                if (lt >= 2) return kNotConstantK;
                if (!(kind == 2 && lt == 1)) return "does not use a user specified K loss model.";
            } else if (parameter == 3) {
                if (!loss.hasCdA) return kNoCdA;
            } else if (parameter == 4) {
                // The combined test has to come first, or an orifice lacking both would be told of
                // one lack at a time. Loss type 1 without CdA gives the double reason, type 1 with
                // CdA the Cd reason, type 0 without CdA the CdA reason, and type 0 with CdA
                // passes.
                if (lt != 0 && !loss.hasCdA) return "does not have CdA data and does not use a Cd loss model.";
                if (lt != 0) return "does not use a Cd loss model.";
                if (!loss.hasCdA) return kNoCdA;
            }
            return "";
        }
        case 13:
        case 20:
            if (parameter == 0 && loss.lossType >= 2) return kNotConstantK;
            if (parameter == 1 && !loss.hasCdA) return kNoCdA;
            return "";
        case 14: {
            const auto* screen = dynamic_cast<const CJctScreen*>(type);
            const int16_t kind = screen ? screen->ScreenType : int16_t{0};
            // Relies on the order of the ScreenKind values: kinds below UserSpecified can vary the
            // area, UserSpecified itself can vary K, and kinds above it can vary neither.
            if (parameter == 0 && kind >= ScreenKind::UserSpecified)
                return "can only vary the area when using a standard screen type model.";
            if (parameter == 1) {
                if (loss.lossType >= 2) return kNotConstantK;
                if (kind != ScreenKind::UserSpecified) return "does not use a user specified K loss model.";
            }
            if (parameter == 2 && !loss.hasCdA) return kNoCdA;
            return "";
        }
        case 15:
            if (const auto* hex = dynamic_cast<const CJctHeatExch*>(type)) return heatExchangerRefusal(*hex, parameter, loss);
            return "";
        case 16: {
            const auto* spray = dynamic_cast<const CJctSpray*>(type);
            // Parameter 0 needs loss type 0 exactly. Parameter 3 also takes loss type 1, and there
            // the nozzle question is not asked: a nozzle is refused for it under type 0 and
            // accepted under type 1.
            if (parameter == 0 && loss.lossType != 0) return "does not use a constant Cd model.";
            if (parameter == 3) {
                if (loss.lossType >= 2) return "does not use a constant Cd or K model.";
                if (loss.lossType == 0 && spray && spray->SprayType == SprayKind::Nozzle) return "is a single spray element.";
            }
            if (parameter == 5 && !loss.hasCdA) return kNoCdA;
            return "";
        }
        case 17:
            if (const auto* c = dynamic_cast<const CJctCompressor*>(type)) return compressorRefusal(*c, parameter);
            return "";
        default: return "";
    }
}

// Splits by ObjectType into pipes (0), the two group goals and junctions, where ObjectType is the
// junction type number. The position is a place in a list counted from 1, not the number shown to
// the user, and SetObjectIndices leaves 0 when it finds nothing. An empty answer therefore does
// not prove that the object exists.
std::string GoalRefusalReason(const Model& model, const CvqkGoal& goal, int16_t position) {
    if (position < 1) return "";
    const int16_t k = goal.ParameterType;
    if (goal.ObjectType == 0) {
        const CPipe* found = model.PipeAt(position);
        if (found == nullptr) return "";
        const CPipe& pipe = *found;
        // A pipe is closed either by a name in PipeClosedBy or by special condition 1. Other
        // special conditions do not close it.
        const bool closed = !pipe.PipeClosedBy.empty() || pipe.SpecialCondition() == 1;
        const std::string name = Optimization::GetGoalParameterName(0, k);
        // The parameters refused on a closed pipe stand in two lists because their texts differ
        // slightly ("it is closed" here, "is closed" below). For parameter 1 the name is "Mass
        // Flow Rate", and the tests compare the whole text.
        if ((k == 0 || k == 1 || k == 2 || k == 9 || k == 10) && closed)
            return "has a goal for " + name + " but it is closed and has no flow.";
        if ((k == 13 || k == 14 || k == 15 || k == 17 || k == 18) && closed)
            return "has a goal for " + name + " but is closed and has no flow.";
        // The heat transfer model is asked before the closure, so a closed pipe with another model
        // hears about the model, and the closure is reported once the model is 2.
        if (k == 16 && pipe.HeatTransferModel != 2)
            return "has a goal for " + name + " and it's heat transfer model must be Convective but it's not.";
        if (k == 16 && closed) return "has a goal for " + name + " but is closed and has no flow.";
        return "";
    }
    if (goal.ObjectType == kGroupMaxMinGoal || goal.ObjectType == kGroupSumGoal) {
        std::string reason;
        // One call sorts the group into a single state. Subgroups, emptiness and missing members
        // refuse both kinds of group goal.
        switch (COMMON::CheckGroupUsable(position, true)) {
            case COMMON::kGroupHasSubGroups: reason = "has subgroups, which are not allowed in goal seek and control."; break;
            case COMMON::kGroupIsEmpty: reason = "does not have any pipes or junctions."; break;
            case COMMON::kGroupHasMissingObjects:
                reason = "is based on a group which has missing pipes and/or junctions in this scenario.";
                break;
            // A sum can add over a mixture, so this state and the next leave its reason empty. A
            // maximum or minimum compares like with like and is refused.
            case COMMON::kGroupHasPipesAndJunctions:
                if (goal.ObjectType == kGroupMaxMinGoal)
                    reason = "is based on a Group which has both pipes and junctions. This type of goal only works with "
                             "Groups which have either all pipes or all junctions of the same type.";
                break;
            case COMMON::kGroupJunctionsDiffer:
                if (goal.ObjectType == kGroupMaxMinGoal)
                    reason = "is based on a Group which has multiple types of junctions. This type of goal only works "
                             "with Groups which have all the same type of junction.";
                break;
            default: break;
        }
        // This runs after the group checks and replaces their reason: a sum goal in a standard
        // flow unit over an empty group reports the units when the gas is mixed dynamically.
        // Max/min goals are not held to this rule.
        if (goal.ObjectType == kGroupSumGoal && DynamicGasMixing(model) && Units::IsStandardFlowUnit(goal.GoalValueUnits))
            reason = "is a group sum goal which cannot use dynamic gas mixing and 'Normal' or 'Standard' volumetric flow "
                     "rate units at the same time.";
        return reason;
    }
    const CJctCommon* jct = model.JunctionAt(position);
    if (jct == nullptr) return "";
    const CJctType* type = jct->SpecificJunctionType();
    const int16_t special = jct->SpecialCondition();
    switch (goal.ObjectType) {
        case 1:
            // With three or more pipes there is no single flow through the branch for a goal to
            // mean. Two pipes pass, and parameter 2, the stagnation pressure, is accepted for any
            // number.
            return (k == 0 || k == 1 || k == 3) && jct->NumberOfPipes() > 2 ? "has more than two pipes." : "";
        case 9: {
            const auto* valve = dynamic_cast<const CJctControlValve*>(type);
            if (valve == nullptr) return "";
            const int16_t kind = valve->ValveType;
            if (k == 0 || k == 1) {
                // Closure comes before the valve kind, so a closed flow control valve is reported
                // as closed. The kind matters only with special condition 0, since a valve under a
                // special condition is not holding its setpoint and leaves the flow free to be a
                // goal.
                if (special == 1) return "has a closed special condition.";
                if (kind == ControlValveKind::FCV && special == 0)
                    return "has a goal for flow while the valve itself is a flow control valve. This type of goal only "
                           "works with pressure control valves.";
            }
            if ((k == 2 || k == 3) && (kind == ControlValveKind::PRV || kind == ControlValveKind::PSV) && special == 0)
                return "has a goal for pressure/head while the valve itself is a pressure control valve. This type of "
                       "goal only works with pressure drop or flow control valves.";
            if (k == 6 && kind == ControlValveKind::PDCV && special == 0)
                return "has a goal for pressure/head loss while the valve itself is a pressure drop control valve. This "
                       "type of goal only works with non-pressure drop control valves.";
            if (k == 8 && special != 0) return "has a goal for valve Cv but also has a special condition.";
            // The null test must stay on the left, as it guards the call on its right. A table of
            // one point is refused too: at least two are needed to read a percentage between them.
            if (k == 9 && (!valve->OpenPctInfo || valve->OpenPctInfo->NumDataPoints() <= 1))
                return "has a goal for valve open percent but does not have open percent data.";
            if (k == 10 && (!jct->JctClosedBy.empty() || special == 1))
                return "has a goal for " + Optimization::GetGoalParameterName(9, k) + " but is closed and has no flow.";
            return "";
        }
        case 15: {
            const auto* hex = dynamic_cast<const CJctHeatExch*>(type);
            if (hex == nullptr) return "";
            const int16_t kind = hex->HexType;
            if (k == 0 && kind == HexModel::SpecifiedHeatRate)
                return "has a goal for heat rate but is an assigned heat rate heat exchanger. This type of goal only "
                       "works on non-assigned heat rate heat exchangers.";
            if (k == 5) {
                // True for a difference between two places of one exchanger, such as tag "4" at
                // locations 1 and 2. The rise models fix that difference, so it cannot be a goal.
                // A difference between two exchangers is not fixed by either and passes.
                const bool sameObject = goal.Differential && goal.Object1Tag == goal.Object2Tag &&
                                        goal.Object1Location != goal.Object2Location;
                // A controlled discharge exchanger fixes its outlet, location 2, and nothing else.
                // A goal at another location, or a differential goal, is let through.
                if ((kind == HexModel::ControlledTemperature || kind == HexModel::ControlledTemperatureStagnation) &&
                    goal.Object1Location == 2 && !goal.Differential)
                    return "has a goal for outlet temperature while the heat exchanger itself is a controlled discharge "
                           "temperature. This type of goal only works with heat exchangers that are not controlled "
                           "discharge temperature.";
                if (kind == HexModel::TemperatureRise && sameObject)
                    return "has a goal for temperature differential while the heat exchanger itself is a fixed "
                           "temperature rise type. This type of goal only works with heat exchangers that are not fixed "
                           "temperature rise types.";
                if (kind == HexModel::EnthalpyRise && sameObject)
                    return "has a goal for temperature differential while the heat exchanger itself is a fixed enthalpy "
                           "rise type. This type of goal only works with heat exchangers that are not fixed enthalpy rise "
                           "types.";
            }
            return "";
        }
        case 16: return (k == 0 || k == 1) && special == 1 ? "has a goal for flow but is closed." : "";
        case 17: {
            const auto* c = dynamic_cast<const CJctCompressor*>(type);
            if (c == nullptr) return "";
            const int16_t kind = c->CompressorType(), control = c->ControlType();
            // A machine given its flow cannot also have the flow as a goal. A curve machine can,
            // unless a controller is already varying its speed. The control type of the other
            // models is not asked.
            if (k == 0 || k == 1) {
                if (kind == CompressorModel::FixedVolumetricFlow || kind == CompressorModel::FixedMassFlow)
                    return "has a goal for flow but is an assigned flow type compressor/fan. This type of goal only works "
                           "on non-assigned flow compressor/fans.";
                if (kind == CompressorModel::Curve && control != 0)
                    return "has a flow or pressure controller to vary speed. If there is a compressor/fan curve, this type "
                           "of goal requries a fixed speed compressor/fan.";
            }
            if ((k == 2 || k == 3) && kind == CompressorModel::Curve && control != 0)
                return "has a goal for pressure/head while the compressor/fan itself has a controller. This type of goal "
                       "only works with compressor/fans without controllers.";
            // Each fixed rise model refuses both parameters, so a fixed pressure rise machine
            // turns down the head goal as well as the pressure goal.
            if ((k == 6 || k == 7) &&
                (kind == CompressorModel::FixedHeadRise || kind == CompressorModel::FixedPressureRise))
                return "has a goal for pressure/head rise but is already a fixed pressure/head rise type compressor/fan. "
                       "This type of goal only works with non-fixed pressure/head rise compressor/fans.";
            return "";
        }
        default: return "";
    }
}

}  // namespace GoalSeek
