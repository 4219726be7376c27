// Goal seek's set-up for the solver, the goals' values in a solution, the checks and the reached values.
#include "design/goalseek/GoalSeekSolver.h"

#include "design/goalseek/GoalSeekChecks.h"
#include "design/goalseek/GoalSeekParameters.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/compressors/CJctCompressor.h"
#include "model/components/CJctGenComp.h"
#include "model/compressors/ComponentLossData.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctSpray.h"
#include "model/components/CJctVenturi.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/CvLossValveType.h"
#include "model/valves/ValveLossType.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/results/JunctionOutputValues.h"
#include "platform/Link.h"
#include "foundation/WorkspaceModel.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/HeatExchangerOutputValues.h"
#include "solver/results/ValveOutputValues.h"
#include "solver/results/TankOutputValues.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/flow/HeatExchangerHeat.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegTypes.h"
#include "solver/network/NetworkSolve.h"
#include "solver/setup/JunctionLossTables.h"
#include "units/CUnitFamily.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "design/goalseek/CvqkManager.h"
#include "units/UnitCatalogue.h"
#include "units/UnitsState.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace GoalSeek {

namespace {

constexpr float kUnsetKind0 = -0.1e30f;
constexpr float kThresholdKind0 = -0.15e30f;
constexpr float kUnsetKind3 = -0.9e30f;
constexpr int kMassFlowFamily = 5;
constexpr int kTemperatureFamily = 7;
constexpr int kTemperatureDifferenceFamily = 26;

bool isPressureFamily(int f) { return f == 6 || f == 11 || f == 12; }

// The base unit is the catalogue's: no model changes it.
std::string baseUnit(int family) {
    if (family < 0 || family >= UnitCatalogue::NumberOfFamilies) return "";
    return UnitCatalogue::Families()[static_cast<size_t>(family)].BaseUnit;
}

// A value in the units text into solver units. The factors are the catalogue's, so the family is found there too.
float toSolver(float value, const std::string& units, bool differential = false) {
    const int f = Units::FindBuiltInUnitFamily(units);
    if (f < 0) return value;
    if (isPressureFamily(f)) return Units::ConvertPressure(value, units, baseUnit(f));
    if (f == kTemperatureFamily) {
        if (differential) return value * Units::GetUnitConversionFactor(kTemperatureDifferenceFamily, units, "deg. R");
        return Units::ConvertTemperature(value, units, "deg. R");
    }
    return value * Units::GetUnitConversionFactor(f, units, baseUnit(f));
}

float fromSolver(float value, const std::string& units, bool differential = false) {
    const int f = Units::FindBuiltInUnitFamily(units);
    if (f < 0) return value;
    if (isPressureFamily(f)) return Units::ConvertPressure(value, baseUnit(f), units);
    if (f == kTemperatureFamily) {
        if (differential) return value * Units::GetUnitConversionFactor(kTemperatureDifferenceFamily, "deg. R", units);
        return Units::ConvertTemperature(value, "deg. R", units);
    }
    return value * Units::GetUnitConversionFactor(f, baseUnit(f), units);
}

std::string typeName(int16_t type) { return COMPDATA::GetJunctionTypeName(type); }

// A value read counts when it is above the threshold of kind 0; otherwise 0.
double setOrZero(const std::vector<double>& values, size_t at) {
    const double v = values.size() > at ? values[at] : 0.0;
    return v > kThresholdKind0 ? v : 0.0;
}

// One pipe's result of that output code, in the goal's units when it is compared so, else in solver units.
double pipeResult(const SOLVMOD::NetworkRun& run, const CvqkGoal& goal, int16_t code, int16_t pipe) {
    if (pipe < 1 || code <= 0) return 0.0;
    std::vector<double> values;
    const bool own = goal.SolveGoalInUserUnits;
    SOLVMOD::GetPipeOutputValues(run, nullptr, values, code, own ? goal.GoalValueUnits : "", pipe, 0, own ? 1 : 0, -1, 0, 0);
    return setOrZero(values, static_cast<size_t>(pipe));
}

// One junction's result: a positive code from the junction catalogue, a negative one the result index of the
// type's own extractor (tanks, valves, heat exchangers, compressors).
double junctionResult(const SOLVMOD::NetworkRun& run, const CvqkGoal& goal, int16_t kind, int16_t code, int16_t jct) {
    if (jct < 1 || code == 0) return 0.0;
    std::vector<double> values;
    const bool own = goal.SolveGoalInUserUnits;
    const std::string units = own ? goal.GoalValueUnits : "";
    const int16_t convert = own ? 1 : 0;
    if (code > 0) {
        SOLVMOD::GetJunctionOutputValues(run, nullptr, values, code, units, jct, convert, -1, 0, 0);
        return setOrZero(values, static_cast<size_t>(jct));
    }
    const auto index = static_cast<int16_t>(-code);
    int16_t fromResults = 0;
    switch (kind) {
        case 2: SOLVMOD::GetTankOutputValues(run, nullptr, 1, {jct}, values, index, units, 1, own, -1, false); break;
        case 8:
        case 9:
        case 10:
        case 21:
        case 27: SOLVMOD::GetValveOutputValues(run, nullptr, 1, {jct}, values, index, units, 1, convert, -1, fromResults); break;
        case 15:
            SOLVMOD::GetHeatExchangerOutputValues(run, nullptr, 1, {jct}, values, index, units, 1, convert, -1, fromResults);
            break;
        case 17: SOLVMOD::GetCompressorOutputValues(run, nullptr, 1, {jct}, values, index, units, 1, convert, -1, fromResults); break;
        default: return 0.0;
    }
    return setOrZero(values, 1);
}

double readPipe(const SOLVMOD::NetworkRun& run, const CvqkGoal& goal, int16_t pipe, int16_t location) {
    return pipeResult(run, goal, Optimization::GetGoalOutputParameterCode(0, goal.ParameterType, location), pipe);
}

double readJunction(const SOLVMOD::NetworkRun& run, const CvqkGoal& goal, int16_t jct, int16_t location) {
    const int16_t kind = goal.ObjectType == kGroupMaxMinGoal ? goal.GroupMaxMinJctType : goal.ObjectType;
    return junctionResult(run, goal, kind, Optimization::GetGoalOutputParameterCode(kind, goal.ParameterType, location), jct);
}

// A group's members by their positions in the pipe and junction lists; missing members are left out.
void groupMembers(int16_t group, std::vector<int16_t>& pipes, std::vector<int16_t>& jcts) {
    pipes.clear();
    jcts.clear();
    const WorkspaceModel* workspace = Link<WorkspaceModel>::get();
    if (workspace == nullptr || group < 1) return;
    for (int16_t i = 1; i <= workspace->GroupNumPipes(group); ++i)
        if (const int16_t p = workspace->GetPipeIndexByNumber(workspace->GroupPipeTag(group, i)); p > 0) pipes.push_back(p);
    for (int16_t i = 1; i <= workspace->GroupNumJcts(group); ++i)
        if (const int16_t j = workspace->GetJctIndexByNumber(workspace->GroupJctTag(group, i)); j > 0) jcts.push_back(j);
}

// The smallest (">=") or largest ("<=") of the group's junction values, or of its pipe values when it has pipes;
// the first of equal values wins and its position is kept.
double groupMaxMinValue(const SOLVMOD::NetworkRun& run, CvqkGoal& goal) {
    std::vector<int16_t> pipes, jcts;
    groupMembers(goal.ObjectIndex1, pipes, jcts);
    const bool smallest = goal.GoalOperator == 1, largest = goal.GoalOperator == 3;
    if (!smallest && !largest) return 0.0;
    const bool overPipes = !pipes.empty();
    const std::vector<int16_t>& members = overPipes ? pipes : jcts;
    double best = 0.0;
    bool found = false;
    for (int16_t position : members) {
        const double v = overPipes ? readPipe(run, goal, position, goal.Object1Location)
                                   : readJunction(run, goal, position, goal.Object1Location);
        if (!found || (smallest && v < best) || (largest && v > best)) {
            best = v;
            goal.MaxMinObjIndex = position;
            found = true;
        }
    }
    return best;
}

// Mass flow, volumetric flow, heat rate and power of the members added up, each in solver units; an unset value
// adds 0, and a spray discharge gives its discharged flow.
double groupSumValue(const SOLVMOD::NetworkRun& run, const CvqkGoal& goal) {
    const Model model = SOLVMOD::ModelOf(run.net);
    struct Codes {
        int16_t junction, pipe;
    };
    Codes codes{0, 0};
    switch (goal.ParameterType) {
        case 0: codes = {30, 3}; break;
        case 1: codes = {29, 4}; break;
        case 2: codes = {52, 18}; break;
        case 4: codes = {35, 69}; break;
        default: break;
    }
    std::vector<int16_t> pipes, jcts;
    groupMembers(goal.ObjectIndex1, pipes, jcts);
    CvqkGoal solverUnits = goal;
    solverUnits.SolveGoalInUserUnits = false;
    double sum = 0.0;
    for (int16_t j : jcts) {
        const CJctCommon* jct = model.JunctionAt(j);
        int16_t code = codes.junction;
        if (jct != nullptr && jct->JctType == 16 && (goal.ParameterType == 0 || goal.ParameterType == 1))
            code = goal.ParameterType == 0 ? int16_t{28} : int16_t{27};
        if (code > 0) sum += junctionResult(run, solverUnits, jct ? jct->JctType : int16_t{0}, code, j);
    }
    for (int16_t p : pipes) sum += pipeResult(run, solverUnits, codes.pipe, p);
    return sum;
}

}  // namespace

bool SetupGoalSolver(const Model& model, CvqkGoal& goal, std::string& text) {
    if (!goal.Apply) return true;
    goal.SetObjectIndices(model);
    bool ok = true;
    const bool pipeGoal = goal.ObjectType == 0;
    const bool groupGoal = goal.ObjectType == kGroupSumGoal || goal.ObjectType == kGroupMaxMinGoal;
    auto missing = [&](const std::string& tag) {
        text += "\n";
        text += (pipeGoal ? "Pipe " : "Junction ") + tag + " is used as a goal, but doesn't exists in the current scenario. Cannot use goal.";
        ok = false;
    };
    if (groupGoal) {
        if (goal.ObjectIndex1 < 1) {
            text += "\nGroup " + goal.Object1Tag + " is used as a goal, but it no longer exists. Cannot use goal.";
            ok = false;
        }
    } else {
        if (goal.ObjectIndex1 < 1) missing(goal.Object1Tag);
        if (goal.Differential && goal.ObjectIndex2 < 1) missing(goal.Object2Tag);
    }
    goal.SolveGoalInUserUnits = false;
    const bool defined = CommonStrings::IsStringDefined(goal.GoalValueUnits);
    const int f = defined ? Units::FindBuiltInUnitFamily(goal.GoalValueUnits) : -1;
    if (!(goal.GoalValue > kThresholdKind0)) {
        goal.GoalValueSolver = goal.GoalValue;
    } else if (f < 0) {
        goal.GoalValueSolver = goal.GoalValue;
    } else if (f == kMassFlowFamily) {
        // With the gas mixed as it flows, a standard volume has no fixed mass: such a goal is compared in its own
        // units.
        goal.SolveGoalInUserUnits = DynamicGasMixing(model) && Units::IsStandardFlowUnit(goal.GoalValueUnits);
        goal.GoalValueSolver = goal.SolveGoalInUserUnits ? goal.GoalValue : toSolver(goal.GoalValue, goal.GoalValueUnits);
    } else {
        goal.GoalValueSolver = toSolver(goal.GoalValue, goal.GoalValueUnits, goal.Differential);
    }
    if (!goal.GoalSteady())
        if (CRawDataSet* table = GoalSeekOf(model).VqkManager ? GoalSeekOf(model).VqkManager->TransientTableByName(goal.TransientTableName) : nullptr)
            table->SetupArraysInSolverUnits();
    goal.MaxMinObjIndex = 0;
    if (!pipeGoal && !groupGoal) {
        auto wrongType = [&](int16_t index, const std::string& tag) {
            const CJctCommon* jct = model.JunctionAt(index);
            if (jct == nullptr || jct->JctType == goal.ObjectType) return;
            text += "\nJunction " + tag + " is a " + typeName(jct->JctType) + " but the Goal Seek & Control Manager has it as a " +
                    typeName(goal.ObjectType) + ".\nRedefine goal in Goal Seek & Control Manager.";
            goal.Apply = false;
            ok = false;
        };
        wrongType(goal.ObjectIndex1, goal.Object1Tag);
        if (goal.Differential) wrongType(goal.ObjectIndex2, goal.Object2Tag);
    }
    return ok;
}

bool SetupVariableSolver(const Model& model, CvqkVariable& variable, std::string& text) {
    if (!variable.Apply) return true;
    variable.SetObjectIndices(model);
    const CJctCommon* jct = model.JunctionAt(variable.ObjectIndex);
    const std::string tag = std::to_string(variable.ObjectTag);
    if (jct == nullptr) {
        text += "\nJunction " + tag + " is used as a Goal Seek & Control variable, but doesn't exist in the current scenario.\n" +
                "   Cannot use it as a Goal Seek & Control variable.";
        variable.Apply = false;
        return false;
    }
    // A variable that follows another junction's variable needs that junction in the scenario too.
    if (variable.LinkTag > 0 && variable.LinkIndex < 1) {
        text += "\nJunction " + tag + " is linked to Junction " + std::to_string(variable.LinkTag) +
                " as a Goal Seek & Control variable,\n   but doesn't exist in the current scenario. Cannot use it as a "
                "Goal Seek & Control variable.";
        variable.Apply = false;
        return false;
    }
    if (jct->JctType == variable.ObjectType) return true;
    text += "\nJunction " + tag + " is a " + typeName(jct->JctType) + " but the Goal Seek & Control Manager has it as a " +
            typeName(variable.ObjectType) + ".\n   Redefine variable in Goal Seek & Control Manager.";
    variable.Apply = false;
    return false;
}

bool SetupSolver(const Model& model, CvqkManager& manager, std::string& text) {
    text.clear();
    bool ok = true;
    for (int16_t i = 1; i <= manager.NumGoals(); ++i) ok = SetupGoalSolver(model, *manager.GoalObj(i), text) && ok;
    for (int16_t i = 1; i <= manager.NumVariables(); ++i) ok = SetupVariableSolver(model, *manager.VariableObj(i), text) && ok;
    const int16_t goals = manager.NumAppliedGoals(-1);
    const int16_t unique = manager.NumAppliedUniqueVariables(-1);
    manager.StoreAppliedCounts(goals, manager.NumAppliedVariables(-1), unique);
    if (goals != unique) {
        text += "\nThe number of applied goals (" + std::to_string(goals) + ") and the number applied, unlinked variables (" +
                std::to_string(unique) + ") do not match. This may not yield a valid, unique result.";
        manager.SetObjectIndices(model);
        return false;
    }
    manager.SetObjectIndices(model);
    return ok;
}

namespace {

constexpr int32_t kGoalSeekValue = 2;  // the junctions' value kind of goal seek inputs
constexpr int16_t kBranchType = 1, kTankType = 2, kAssignedFlowType = 3, kAssignedPressureType = 4, kValveType = 8,
                  kControlValveType = 9, kCheckValveType = 10, kOrificeType = 12, kVenturiType = 13, kScreenType = 14,
                  kHeatExchangerType = 15, kSprayType = 16, kGoalSeekSolverCompressorType = 17, kGeneralComponentType = 20,
                  kReliefValveType = 21;
// The density (lbm/ft3) an actual volume's first trial weighs at when no solution has weighed it yet.
constexpr double kStartingDensity = 0.07;
constexpr int16_t kMassFlowInput = 1;  // a flow type or control type that holds the value itself, in a mass flow
constexpr int16_t kHeadRiseInput = 2, kPressureRiseInput = 5;  // a compressor's fixed rises
constexpr int16_t kSprayAreaInput = 0, kSprayHolesInput = 3, kSprayCdAInput = 5;  // a spray's inputs

// The compressor's fixed rise of that model is the variable.
bool isFixedRise(const CJctCompressor& machine, int16_t parameter) {
    return (parameter == kHeadRiseInput && machine.CompressorType() == CompressorModel::FixedHeadRise) ||
           (parameter == kPressureRiseInput && machine.CompressorType() == CompressorModel::FixedPressureRise);
}

// The junction keeps a restricted (choking) flow area: its type's restricted-area units are given.
bool hasRestrictedArea(const CJctCommon& jct) {
    if (const auto* valve = dynamic_cast<const ValveLossType*>(jct.SpecificJunctionType()))
        return CommonStrings::IsStringDefined(valve->RestrictedAreaUnits());
    if (const auto* component = dynamic_cast<const ComponentLossData*>(jct.SpecificJunctionType()))
        return CommonStrings::IsStringDefined(component->RestrictedAreaUnits());
    return false;
}

// The restricted-area (CdA) input of the junction's type, if it has one.
bool isCdAInput(int16_t type, int16_t parameter) {
    switch (type) {
        case kValveType: return parameter == ValveGoalSeekParameter::CdA;
        case kCheckValveType:
        case kReliefValveType: return parameter == CvLossValveGoalSeekParameter::CdA;
        case kOrificeType:
            return parameter == OrificeGoalSeekParameter::CdA || parameter == OrificeGoalSeekParameter::CdASonicSubsonic;
        case kScreenType: return parameter == ScreenGoalSeekParameter::CdA;
        case kVenturiType:
        case kGeneralComponentType: return parameter == 1;
        case kSprayType: return parameter == kSprayCdAInput;
        default: return false;
    }
}

// The inputs a run can hand to the solve between trials: a boundary pressure (tank, assigned pressure), a
// branch's imposed flow and an assigned flow given as a mass flow (the solve takes the junction's flow directly)
// or as an actual volume (the solve weighs it at its density as it goes), an inflow's temperature, a control
// valve's pressure, flow or pressure drop setpoint given as a value, a flow control valve's actual volume, a valve's
// or a check valve's Cv, given or from its open percentage, or its K given by the user, the K a check valve, an
// orifice, a screen, a venturi, a general component, a relief valve or a heat exchanger is given and a venturi's
// discharge coefficient (the loss data are rebuilt from the junction before every trial's solve), a standard
// orifice's or screen's flow area (its K follows the area over its pipes), a user-specified orifice's area and
// its CdA for both regimes under its Cd model, the restricted area of a junction that keeps one, a spray's
// discharge area and a sparger's holes, the heat input of a heat exchanger's model, a compressor's speed, head
// rise or pressure rise (the solve's machine takes them directly), a fixed mass flow or volumetric flow
// compressor's flow and the mass flow, volumetric flow, discharge or suction pressure or head a curve compressor
// is controlled to.
// A branch's or an assigned flow's flow given as an actual volume.
bool isActualVolumeInput(const CJctCommon& jct) {
    if (const auto* branch = dynamic_cast<const CJctBranch*>(jct.SpecificJunctionType()))
        return JctTypeRules::IsActualVolumeFlow(branch->BoundaryFlowType, branch->BoundaryFlowUnits);
    if (const auto* flow = dynamic_cast<const CJctFlowKnown*>(jct.SpecificJunctionType()))
        return JctTypeRules::IsActualVolumeFlow(flow->FlowType, flow->FlowUnits);
    return false;
}

bool solveTakesInput(const CJctCommon& jct, int16_t parameter) {
    switch (jct.JctType) {
        case kBranchType: {
            const auto* branch = dynamic_cast<const CJctBranch*>(jct.SpecificJunctionType());
            return parameter == 0 && branch != nullptr &&
                   (branch->BoundaryFlowType == kMassFlowInput ||
                    JctTypeRules::IsActualVolumeFlow(branch->BoundaryFlowType, branch->BoundaryFlowUnits));
        }
        case kAssignedFlowType: {
            // An outflow leaves at the network's own temperature: only an inflow's temperature is an input.
            const auto* flow = dynamic_cast<const CJctFlowKnown*>(jct.SpecificJunctionType());
            if (flow == nullptr) return false;
            return (parameter == 0 && (flow->FlowType == kMassFlowInput ||
                                       JctTypeRules::IsActualVolumeFlow(flow->FlowType, flow->FlowUnits))) ||
                   (parameter == 2 && flow->PositionCode == FlowKnownPosition::Inflow);
        }
        case kControlValveType: {
            const auto* valve = dynamic_cast<const CJctControlValve*>(jct.SpecificJunctionType());
            return parameter == 0 && valve != nullptr && (valve->ControlType == kMassFlowInput || valve->HoldsActualVolume());
        }
        case kTankType: return parameter == 0 || parameter == 1;
        case kAssignedPressureType: return parameter == 0 || parameter == 2;
        case kValveType: {
            const auto* valve = dynamic_cast<const ValveLossType*>(jct.SpecificJunctionType());
            if (valve == nullptr) return false;
            // A K the user gives is the working K the set-up takes in a steady run; a handbook K follows the
            // valve's size and is not the user's to vary.
            const auto* plain = dynamic_cast<const CJctValve*>(valve);
            const bool userK = valve->LossType == ValveLossModel::ConstantK && plain != nullptr &&
                               plain->ValveSource == ValveLossSource::UserSpecified;
            return (parameter == 0 && (valve->LossType == ValveLossModel::Cv || userK)) ||
                   (parameter == 3 && valve->LossType == ValveLossModel::CvFromOpenPctTable) ||
                   (parameter == ValveGoalSeekParameter::CdA && hasRestrictedArea(jct));
        }
        case kCheckValveType:
        case kReliefValveType: {
            const auto* valve = dynamic_cast<const ValveLossType*>(jct.SpecificJunctionType());
            return valve != nullptr &&
                   ((parameter == CvLossValveGoalSeekParameter::LossValue &&
                     (valve->LossType == ValveLossModel::Cv || valve->LossType == ValveLossModel::ConstantK)) ||
                    (parameter == CvLossValveGoalSeekParameter::CdA && hasRestrictedArea(jct)));
        }
        case kOrificeType: {
            const auto* orifice = dynamic_cast<const CJctOrifice*>(jct.SpecificJunctionType());
            if (orifice == nullptr) return false;
            // A user-specified orifice's own area counts under its Cd model, where the flow area and the Cd make its
            // CdA; one CdA for both regimes sets the choking area and, at the Cd, the flow area.
            const bool byCd = orifice->OrificeType == OrificeKind::UserSpecified && orifice->LossType == ComponentLossModel::CdConstant;
            return (parameter == OrificeGoalSeekParameter::DiameterOrArea &&
                    (orifice->OrificeType != OrificeKind::UserSpecified || byCd) &&
                    CommonStrings::IsStringDefined(orifice->FlowAreaUnits())) ||
                   (parameter == OrificeGoalSeekParameter::CdASonicSubsonic && byCd && hasRestrictedArea(jct) &&
                    CommonStrings::IsStringDefined(orifice->FlowAreaUnits())) ||
                   (parameter == OrificeGoalSeekParameter::LossFactor && orifice->OrificeType == OrificeKind::UserSpecified &&
                    orifice->LossType == ComponentLossModel::KConstant) ||
                   (parameter == OrificeGoalSeekParameter::CdA && hasRestrictedArea(jct));
        }
        case kVenturiType: {
            // A venturi's constant K or its discharge coefficient over its own flow area.
            const auto* venturi = dynamic_cast<const CJctVenturi*>(jct.SpecificJunctionType());
            if (venturi == nullptr) return false;
            return (parameter == 0 && (venturi->LossType == ComponentLossModel::KConstant ||
                                       venturi->LossType == ComponentLossModel::CdConstant)) ||
                   (parameter == 1 && hasRestrictedArea(jct));
        }
        case kScreenType: {
            const auto* screen = dynamic_cast<const CJctScreen*>(jct.SpecificJunctionType());
            if (screen == nullptr) return false;
            return (parameter == ScreenGoalSeekParameter::OpenArea && screen->ScreenType < ScreenKind::UserSpecified &&
                    CommonStrings::IsStringDefined(screen->FlowAreaUnits())) ||
                   (parameter == ScreenGoalSeekParameter::LossFactor && screen->ScreenType == ScreenKind::UserSpecified &&
                    screen->LossType == ComponentLossModel::KConstant) ||
                   (parameter == ScreenGoalSeekParameter::CdA && hasRestrictedArea(jct));
        }
        case kHeatExchangerType: {
            const auto* hex = dynamic_cast<const CJctHeatExch*>(jct.SpecificJunctionType());
            if (hex == nullptr) return false;
            switch (parameter) {
                case 0: return hex->LossType == HexLoss::KConstant;
                case 1: return hex->HexType == HexModel::SpecifiedHeatRate;
                case 2: return hex->HexType == HexModel::ControlledTemperature || hex->HexType == HexModel::ControlledTemperatureStagnation;
                case 3: return hex->HexType == HexModel::TemperatureRise;
                case 4: return hex->HexType == HexModel::EnthalpyRise;
                case 5:
                case 6: return hex->HexType >= HexModel::Parallel && hex->HexType <= HexModel::ShellTubeOnePass;
                // A secondary stream that another exchanger's solution gives is not an input.
                case 7:
                case 8:
                    return hex->HexType >= HexModel::Parallel && hex->HexType <= HexModel::ShellTubeOnePass &&
                           hex->LinkThermalToHexNumber <= 0;
                default: return false;
            }
        }
        case kGeneralComponentType: {
            const auto* general = dynamic_cast<const CJctGenComp*>(jct.SpecificJunctionType());
            return general != nullptr && ((parameter == 0 && general->LossType == ComponentLossModel::KConstant) ||
                                          (parameter == 1 && hasRestrictedArea(jct)));
        }
        case kSprayType: {
            // The discharge area and a sparger's holes make the CdA of a discharge coefficient model.
            const auto* spray = dynamic_cast<const CJctSpray*>(jct.SpecificJunctionType());
            if (spray == nullptr) return false;
            const bool byCd = spray->LossType == SprayLoss::DischargeCoefficient && CommonStrings::IsStringDefined(spray->FlowAreaUnits);
            return (parameter == kSprayAreaInput && byCd) ||
                   (parameter == kSprayHolesInput && byCd && spray->SprayType != SprayKind::Nozzle) ||
                   (parameter == kSprayCdAInput && hasRestrictedArea(jct));
        }
        case kGoalSeekSolverCompressorType: {
            const auto* machine = dynamic_cast<const CJctCompressor*>(jct.SpecificJunctionType());
            return parameter == 0 ||
                   ((parameter == kHeadRiseInput || parameter == kPressureRiseInput) && machine != nullptr &&
                    isFixedRise(*machine, parameter)) ||
                   (parameter == 1 && machine != nullptr && (machine->CompressorType() == CompressorModel::FixedMassFlow ||
                                                             machine->CompressorType() == CompressorModel::FixedVolumetricFlow)) ||
                   (parameter == 4 && machine != nullptr && (machine->ControlType() == CompressorControl::MassFlow ||
                                                             machine->ControlType() == CompressorControl::VolumetricFlow ||
                                                             machine->ControlType() == CompressorControl::DischargePressure ||
                                                             machine->ControlType() == CompressorControl::SuctionPressure ||
                                                             machine->ControlType() == CompressorControl::DischargeHead ||
                                                             machine->ControlType() == CompressorControl::SuctionHead));
        }
        default: return false;
    }
}

}  // namespace

bool CanVaryInput(const CJctCommon& jct, int16_t parameter) {
    return Optimization::IsVariableParameterOffered(jct.JctType, parameter) &&
           VariableRefusalReason(jct, parameter).empty() && solveTakesInput(jct, parameter);
}

namespace {

// The legs the junction ends hold the flow it sets as theirs from the set-up on: they take it again from the
// junction's new input.
void refreshFixedLegs(const SOLVMOD::NetworkRun& run, int32_t index) {
    SOLVMOD::SetupNetwork& net = run.net;
    for (int32_t signedLeg : net.Jct(index).LegsAtJctSigned) {
        const int32_t leg = std::abs(signedLeg);
        if (leg < 1 || leg > net.NumLegs()) continue;
        const int32_t type = net.Leg(leg).LegType;
        if (type != SOLVMOD::code(SOLVMOD::LegTypeCode::SetExt) && type != SOLVMOD::code(SOLVMOD::LegTypeCode::SetInt))
            continue;
        net.Leg(leg).FlowLeg = SOLVMOD::GetFixedLegFlow(net, leg, SOLVMOD::PhysicsOf(run));
        SOLVMOD::CopyLegFlowsToPipes(net, leg);
    }
}

// An actual volume (ft3/s, signed as the junction's flow) handed to the solve: the trial's mass flow starts at the
// density the last solution found for the old volume, and the solve weighs it again as it goes.
double takeActualVolume(const SOLVMOD::NetworkRun& run, CJctCommon& jct, int32_t index, double volume) {
    SOLVMOD::SetupJct& j = run.net.Jct(index);
    const double rho = j.VolumetricFlow != 0.0 && j.FlowJct / j.VolumetricFlow > 0.0 ? j.FlowJct / j.VolumetricFlow : kStartingDensity;
    j.VolumetricFlow = volume;
    j.FlowJct = jct.FlowJct = rho * volume;
    return j.FlowJct;
}

// A junction's imposed flow (lbm/s, positive into the network) handed to the solve.
void takeFixedFlow(const SOLVMOD::NetworkRun& run, CJctCommon& jct, int32_t index, double flow) {
    run.net.Jct(index).FlowJct = flow;
    jct.FlowJct = flow;
    refreshFixedLegs(run, index);
}

}  // namespace

bool ReadVariableInput(const Model& model, const CvqkVariable& variable, double& solverValue, std::string& units) {
    CJctCommon* jct = model.JunctionAt(variable.ObjectIndex);
    solverValue = 0.0;
    units.clear();
    if (jct == nullptr || !solveTakesInput(*jct, variable.ParameterType)) return false;
    float solver = 0.0f;
    jct->GetSolverValueInUserUnits(kGoalSeekValue, variable.ParameterType, units, solver);
    solverValue = solver;
    // A fixed rise is the user's rise of one machine; the run's own value is that of the machines in series.
    if (const auto* machine = dynamic_cast<const CJctCompressor*>(jct->SpecificJunctionType());
        machine != nullptr && isFixedRise(*machine, variable.ParameterType) && CommonStrings::IsStringDefined(units)) {
        const double toSolver = variable.ParameterType == kHeadRiseInput ? Units::GetLengthFactorToFeet(units)
                                                                         : Units::GetPressureDifferenceFactorToPsid(units);
        solverValue = static_cast<double>(machine->DesignFlowHead()) * toSolver;
    }
    return true;
}

bool WriteVariableInput(const CvqkVariable& variable, double v, const SOLVMOD::NetworkRun& run) {
    const Model model = SOLVMOD::ModelOf(run.net);
    CJctCommon* jct = model.JunctionAt(variable.ObjectIndex);
    if (jct == nullptr || !solveTakesInput(*jct, variable.ParameterType)) return false;
    const auto value = static_cast<float>(v);
    jct->TransferYVRAndVQKValuesToSolver(kGoalSeekValue, variable.ParameterType, value);
    const auto index = static_cast<size_t>(variable.ObjectIndex);
    SOLVMOD::SetupNetwork& net = run.net;
    if (index >= net.Jcts.size()) return true;
    SOLVMOD::SetupJct& j = net.Jct(variable.ObjectIndex);
    // The refresh of the loss factors before the trial's solve makes the restricted area from the entered one:
    // the trial's area is kept apart for it.
    if (isCdAInput(jct->JctType, variable.ParameterType) && index < run.losses.Jcts.size())
        run.losses.Jcts[index].TrialCdASolver = v;
    switch (jct->JctType) {
        case kTankType:
        case kAssignedPressureType:
            if (variable.ParameterType == 0) {
                j.BoundaryPressure = v;
                j.OutputPressureStag = v;
                // A tank's state is its pressure and temperature: its enthalpy (a real gas's changes with the
                // pressure) is the trial's, not the one the run started with.
                if (jct->JctType == kTankType && index < run.solve.Jcts.size())
                    run.solve.Jcts[index].OutputEnthalpyStag = SOLVMOD::JunctionStateEnthalpy(run, variable.ObjectIndex);
            } else if (index < run.solve.Jcts.size()) {
                // A boundary's temperature (deg. R) is its state for the energy balance: its enthalpy follows.
                SOLVMOD::SolverJct& s = run.solve.Jcts[index];
                s.OutputTemperatureStag = s.OutputTemperatureStatic = v;
                jct->OutputTemperatureStag = jct->OutputTemperatureStatic = v;
                if (jct->JctType == kAssignedPressureType && index < run.tables.JctBoundaryTempOrEnth.size())
                    run.tables.JctBoundaryTempOrEnth[index] = v;
                s.OutputEnthalpyStag = SOLVMOD::JunctionStateEnthalpy(run, variable.ObjectIndex);
            }
            break;
        case kBranchType:
            // Positive into the network, as the user enters it.
            if (j.VolumetricFlow != 0.0 || isActualVolumeInput(*jct)) {
                j.BoundaryFlow = takeActualVolume(run, *jct, variable.ObjectIndex, v);
                break;
            }
            j.FlowJct = v;
            jct->FlowJct = v;
            break;
        case kAssignedFlowType: {
            if (variable.ParameterType == 2) {
                // The inflow's temperature (deg. R) is its boundary state: the set-up holds it as the junction's
                // boundary temperature, and the energy balance takes the enthalpy that follows from it.
                if (index < run.tables.JctBoundaryTempOrEnth.size()) run.tables.JctBoundaryTempOrEnth[index] = v;
                jct->OutputTemperatureStag = jct->OutputTemperatureStatic = v;
                if (index < run.solve.Jcts.size()) {
                    SOLVMOD::SolverJct& s = run.solve.Jcts[index];
                    s.OutputTemperatureStag = s.OutputTemperatureStatic = v;
                    s.OutputEnthalpyStag = SOLVMOD::JunctionStateEnthalpy(run, variable.ObjectIndex);
                }
                break;
            }
            // The user gives the size of the flow; the solve carries an outflow as a negative flow.
            const auto* flow = dynamic_cast<const CJctFlowKnown*>(jct->SpecificJunctionType());
            const double signedValue = flow != nullptr && flow->PositionCode == FlowKnownPosition::Outflow ? -v : v;
            takeFixedFlow(run, *jct, variable.ObjectIndex,
                          isActualVolumeInput(*jct) ? takeActualVolume(run, *jct, variable.ObjectIndex, signedValue)
                                                    : signedValue);
            break;
        }
        case kControlValveType: {
            auto* valve = dynamic_cast<CJctControlValve*>(jct->SpecificJunctionType());
            if (valve == nullptr) break;
            if (valve->ValveType == ControlValveKind::PDCV) {
                // Its drop (psid) is the loss row the solve takes across the valve; the loss data's rebuild
                // before a trial leaves that row alone.
                j.PressureControlSteady = j.PressureControlSolver = v;
                if (index < run.losses.Jcts.size()) run.losses.Jcts[index].JctLossCoefficients[0] = value;
            } else if (valve->HoldsActualVolume()) {
                j.FlowControlSteady = v;
                takeActualVolume(run, *jct, variable.ObjectIndex, v);
                refreshFixedLegs(run, variable.ObjectIndex);
            } else if (valve->ValveType == ControlValveKind::FCV) {
                j.FlowJct = v;
                j.FlowControlSteady = v;
                jct->FlowJct = v;
            } else {
                valve->PrSet = value;
                j.PrSet = v;
                j.PressureControlSteady = v;
                j.PressureControlSolver = v;
                // A valve in control holds its set pressure; one that is open or closed keeps its solved state.
                if (valve->ValveState == 0 && jct->SpecialCondition() == 0) j.OutputPressureStag = v;
            }
            break;
        }
        case kHeatExchangerType: {
            // The exchanger's working values, as its set-up makes them from its inputs, go to its solve data.
            auto* hex = dynamic_cast<CJctHeatExch*>(jct->SpecificJunctionType());
            if (hex == nullptr) break;
            hex->HexHeatRate = hex->HeatRateSolver;
            hex->DischargeTemperatureR = hex->DischargeTemperatureSolver;
            hex->TemperatureRiseR = hex->TemperatureRiseSolver;
            hex->EnthalpyRise = hex->EnthalpyRiseSolver;
            if (variable.ParameterType >= 5) {
                hex->HexArea = hex->SecondAreaSolver;
                hex->HexU = hex->SecondConvCoefficientSolver;
                hex->HexCSecond = hex->SecondFlowRateSolver * hex->SecondSpecificHeatSolver;
                hex->HexInletTemp = hex->SecondInletTempSolver;
            }
            if (index >= run.solve.Jcts.size()) break;
            SOLVMOD::HeatExchangerData& data = run.solve.Jcts[index].HeatExchanger;
            data.HexHeatRate = hex->HexHeatRate;
            data.DischargeTemperatureR = hex->DischargeTemperatureR;
            data.TemperatureRiseR = hex->TemperatureRiseR;
            data.EnthalpyRise = hex->EnthalpyRise;
            data.HexArea = hex->HexArea;
            data.HexU = hex->HexU;
            data.HexCSecond = hex->HexCSecond;
            data.HexInletTemp = hex->HexInletTemp;
            break;
        }
        case kSprayType: {
            // The spray's working area or holes, which its hand-over has taken, make the CdA it discharges
            // through, and the one it chokes at when it has no restricted area; the solve's resistance follows
            // the discharge CdA.
            const auto* spray = dynamic_cast<const CJctSpray*>(jct->SpecificJunctionType());
            if (spray == nullptr || index >= run.losses.Jcts.size()) break;
            SOLVMOD::SolverJunction& loss = run.losses.Jcts[index];
            if (variable.ParameterType == kSprayCdAInput) {
                loss.CdASolver = v;
            } else {
                const float discharge = spray->SolverDischargeCdA();
                loss.JctLossCoefficients[0] = discharge;
                if (!hasRestrictedArea(*jct)) loss.CdASolver = discharge;
            }
            // A leg that stays choked at the spray keeps the flow it was choked at: the new area must be tested
            // for choking afresh.
            for (int32_t signedLeg : j.LegsAtJctSigned) {
                const int32_t leg = std::abs(signedLeg);
                if (leg < 1 || leg > net.NumLegs()) continue;
                net.Leg(leg).ChokeStatus = 0;
                SOLVMOD::SetLegPipeChokeStatus(net, leg, 0, 0);
            }
            break;
        }
        case kGoalSeekSolverCompressorType: {
            SOLVMOD::NetworkSolveData& solve = run.solve;
            auto* curve = dynamic_cast<CJctCompressor*>(jct->SpecificJunctionType());
            // A fixed mass flow machine's flow (lbm/s, its machines in parallel together) is the flow it imposes; a
            // fixed volume (ft3/s at its suction) is held by the solve at the density it finds there, as in a
            // plain run.
            if (variable.ParameterType == 1 && curve != nullptr && curve->CompressorType() == CompressorModel::FixedVolumetricFlow) {
                j.CompressorDesignFlowVol = v;
                refreshFixedLegs(run, variable.ObjectIndex);
            } else if (variable.ParameterType == 1) {
                takeFixedFlow(run, *jct, variable.ObjectIndex, v);
            }
            // A curve machine controlled to a volume at its suction (ft3/s) is held to it the same way.
            if (variable.ParameterType == 4 && curve != nullptr && curve->ControlType() == CompressorControl::VolumetricFlow) {
                j.CompressorControlFlowVol = v;
                refreshFixedLegs(run, variable.ObjectIndex);
            }
            // A curve machine that holds a mass flow imposes its setpoint as that flow, which is the machine's flow
            // that its setpoint reads.
            if (variable.ParameterType == 4 && curve != nullptr && curve->ControlType() == CompressorControl::MassFlow) {
                takeFixedFlow(run, *jct, variable.ObjectIndex, v);
                curve->CompressorFlowSolver = v;
            }
            // One that holds its discharge pressure sets the junction's pressure to it while it controls.
            if (variable.ParameterType == 4 && curve != nullptr && curve->ControlType() == CompressorControl::DischargePressure) {
                j.CompressorControlPressure = v;
                if (SOLVMOD::IsDischargeControlCompressorAt(net, variable.ObjectIndex)) j.OutputPressureStag = v;
            }
            // One that holds a head (feet) on either side: the solve weighs its control pressure from it.
            if (variable.ParameterType == 4 && curve != nullptr &&
                (curve->ControlType() == CompressorControl::DischargeHead || curve->ControlType() == CompressorControl::SuctionHead))
                j.CompressorControlHead = v;
            // One that holds its suction pressure the same on its inlet side.
            if (variable.ParameterType == 4 && curve != nullptr && curve->ControlType() == CompressorControl::SuctionPressure) {
                j.CompressorControlPressure = v;
                if (SOLVMOD::IsSuctionControlCompressorAt(net, variable.ObjectIndex)) j.OutputPressureStag = v;
            }
            if (index < solve.Jcts.size()) {
                SOLVMOD::CompressorMachine& machine = solve.Jcts[index].Compressor;
                if (variable.ParameterType == 0) machine.SpeedSolver = v;
                // The machines in series each give the trial's rise, as a plain run takes the user's.
                const double series = curve != nullptr ? curve->NumberSeriesPumps() : 1;
                if (variable.ParameterType == kHeadRiseInput) machine.HeadRiseSolver = v * series;
                if (variable.ParameterType == kPressureRiseInput) machine.PressureRiseSolver = v * series;
            }
            break;
        }
        default: break;
    }
    return true;
}

void CvqkVariable::SetVariableValueSolver(const Model& model, float value, bool forced) {
    CJctCommon* jct = model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), ObjectTag));
    if (jct == nullptr) return;
    std::string units;
    float solver = 0.0f;
    const float user = jct->GetSolverValueInUserUnits(kGoalSeekValue, ParameterType, units, solver);
    userUnits_ = units;
    hasValue_ = true;
    if (!forced) {
        valueSolver_ = solver;
        valueUser_ = user;
        return;
    }
    valueSolver_ = value;
    if (!CommonStrings::IsStringDefined(units)) valueUser_ = value;
    else if (Units::FindBuiltInUnitFamily(units) < 0) valueUser_ = user;
    else valueUser_ = fromSolver(value, units, jct->JctType == kHeatExchangerType && ParameterType == 3);
}

void CvqkGoal::SetGoalValueSolver(float value, bool forced, const SOLVMOD::NetworkRun& run) {
    GoalActualSolver = forced ? value : GetCurrentSolverValue(*this, run);
    GoalActualUser = CommonStrings::IsStringDefined(GoalValueUnits) && !SolveGoalInUserUnits
                         ? fromSolver(GoalActualSolver, GoalValueUnits, Differential)
                         : GoalActualSolver;
}

float CvqkGoal::GetGoalSolverValue(CvqkManager& manager, float time, bool extendedTime) const {
    if (GoalSteady() || !extendedTime) return GoalValueSolver;
    const CRawDataSet* table = manager.TransientTableByName(TransientTableName);
    if (table == nullptr || table->NumDataPoints() == 0) return GoalValueSolver;
    bool extrapolated = false;
    const float value = table->GetInterpolatedValueSolverUnits(time, 1, true, 0, extrapolated);
    // A table without units of its own holds values in the goal's units.
    if (CommonStrings::IsStringDefined(table->YUnits(1)) || !CommonStrings::IsStringDefined(GoalValueUnits) || SolveGoalInUserUnits)
        return value;
    return toSolver(value, GoalValueUnits, Differential);
}

void TransferSolverValuesToUser(const Model& model, CvqkManager& manager, bool reset) {
    for (int16_t i = 1; i <= manager.NumVariables(); ++i) {
        CvqkVariable& v = *manager.VariableObj(i);
        if (!v.Apply) continue;
        if (CJctCommon* jct = model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), v.ObjectTag)))
            jct->TransferSolverValuesToUser(kGoalSeekValue, v.ParameterType, reset);
    }
}

void SetupBoundsSolver(const Model& model, CvqkManager& manager) {
    manager.SetObjectIndices(model);
    for (int16_t i = 1; i <= manager.NumVariables(); ++i) {
        CvqkVariable& v = *manager.VariableObj(i);
        if (!v.Apply) continue;
        v.BoundLowerSolver = v.BoundLower;
        v.BoundUpperSolver = v.BoundUpper;
        CJctCommon* jct = model.JunctionAt(v.ObjectIndex);
        // An input the run cannot vary has no units to take the bounds in: the checks refuse the variable whole.
        if (jct == nullptr || !CanVaryInput(*jct, v.ParameterType)) continue;
        const bool lowerSet = v.BoundLower > kUnsetKind0, upperSet = v.BoundUpper > kUnsetKind0;
        if (!lowerSet && !upperSet) continue;
        // The bounds are in the units of the junction's own input.
        std::string units;
        float ignored = 0.0f;
        jct->GetSolverValueInUserUnits(kGoalSeekValue, v.ParameterType, units, ignored);
        if (!CommonStrings::IsStringDefined(units)) continue;
        if (Units::FindBuiltInUnitFamily(units) < 0) {
            v.BoundLowerSolver = v.BoundUpperSolver = kUnsetKind3;
            continue;
        }
        // A temperature rise is a difference of temperatures, whatever temperature unit it is given in.
        const bool difference = jct->JctType == kHeatExchangerType && v.ParameterType == 3;
        const auto bound = [&](float value) { return toSolver(value < kUnsetKind3 ? 0.0f : value, units, difference); };
        v.BoundLowerSolver = lowerSet ? bound(v.BoundLower) : kUnsetKind3;
        v.BoundUpperSolver = upperSet ? bound(v.BoundUpper) : kUnsetKind3;
    }
}

float GetCurrentSolverValue(CvqkGoal& goal, const SOLVMOD::NetworkRun& run) {
    double value = 0.0;
    if (goal.ObjectType == 0) {
        if (goal.ObjectIndex1 < 1) return 0.0f;
        value = readPipe(run, goal, goal.ObjectIndex1, goal.Object1Location);
        if (goal.Differential && goal.ObjectIndex2 > 0) value -= readPipe(run, goal, goal.ObjectIndex2, goal.Object2Location);
    } else if (goal.ObjectType > 0) {
        if (goal.ObjectIndex1 < 1) return 0.0f;
        value = readJunction(run, goal, goal.ObjectIndex1, goal.Object1Location);
        if (goal.Differential && goal.ObjectIndex2 > 0)
            value -= readJunction(run, goal, goal.ObjectIndex2, goal.Object2Location);
    } else if (goal.ObjectType == kGroupMaxMinGoal) {
        value = groupMaxMinValue(run, goal);
    } else if (goal.ObjectType == kGroupSumGoal) {
        value = groupSumValue(run, goal);
    }
    return static_cast<float>(value);
}

void InitializeGoals(CvqkManager& manager, const SOLVMOD::NetworkRun& run) {
    for (int16_t i = 1; i <= manager.NumGoals(); ++i) {
        CvqkGoal& goal = *manager.GoalObj(i);
        if (goal.Apply) goal.InitialValue = GetCurrentSolverValue(goal, run);
    }
}

void UpdateFinalValues(CvqkManager& manager, const SOLVMOD::NetworkRun& run) {
    const Model model = SOLVMOD::ModelOf(run.net);
    for (int16_t i = 1; i <= manager.NumVariables(); ++i) {
        CvqkVariable& v = *manager.VariableObj(i);
        if (v.Apply) v.SetVariableValueSolver(model, 0.0f, false);
    }
    for (int16_t i = 1; i <= manager.NumGoals(); ++i) {
        CvqkGoal& goal = *manager.GoalObj(i);
        if (goal.Apply) goal.SetGoalValueSolver(0.0f, false, run);
    }
}

bool CheckGoalResult(const CvqkGoal& goal, std::string& message) {
    message.clear();
    const double a = goal.GoalActualUser, g = goal.GoalValue;
    bool met = false;
    if (std::fabs(g) > 0.1) {
        met = (a > 0) == (g > 0) && 0.995 * std::fabs(g) <= std::fabs(a) && std::fabs(a) <= std::fabs(g) / 0.995;
    } else if (g != 0.0) {
        met = std::fabs((a - g) / g) <= 0.001;
    } else {
        met = std::fabs(a) <= 0.01;
    }
    if (met) return true;
    char goalText[64], reached[64];
    std::snprintf(goalText, sizeof goalText, "%g", g);
    std::snprintf(reached, sizeof reached, "%.6g", a);
    message = "VQK Goal may not be valid. User goal = " + std::string(goalText) + " " + goal.GoalValueUnits +
              ". Final goal result = " + reached + " " + goal.GoalValueUnits + ".";
    return false;
}

bool CheckVariablesAndGoals(const Model& model, CvqkManager& manager, std::string& text) {
    text.clear();
    bool ok = true;
    for (int16_t i = 1; i <= manager.NumGoals(); ++i) {
        const CvqkGoal& goal = *manager.GoalObj(i);
        if (!goal.Apply) continue;
        auto check = [&](int16_t position, const std::string& tag) {
            const std::string reason = GoalRefusalReason(model, goal, position);
            if (reason.empty()) return;
            std::string object;
            if (goal.ObjectType == 0) object = "Pipe ";
            else if (goal.ObjectType < 0) object = "Group ";
            else object = typeName(goal.ObjectType) + " junction ";
            text += object + tag + " " + reason + " Cannot use as a goal.";
            ok = false;
        };
        check(goal.ObjectIndex1, goal.Object1Tag);
        if (goal.Differential) check(goal.ObjectIndex2, goal.Object2Tag);
    }
    for (int16_t i = 1; i <= manager.NumVariables(); ++i) {
        const CvqkVariable& v = *manager.VariableObj(i);
        if (!v.Apply || v.ObjectIndex < 1) continue;
        const CJctCommon* jct = model.JunctionAt(v.ObjectIndex);
        if (jct == nullptr) continue;
        std::string reason = VariableRefusalReason(*jct, v.ParameterType);
        double value = 0.0;
        std::string units;
        // Inputs this program cannot yet hand to the solve: refused rather than varied without effect.
        if (reason.empty() && !ReadVariableInput(model, v, value, units)) reason = "has an input that goal seek cannot vary in this version.";
        if (reason.empty()) continue;
        text += typeName(jct->JctType) + " junction " + std::to_string(v.ObjectTag) + " " + reason + " Cannot use as a VQK variable.\n";
        ok = false;
    }
    return ok;
}

}  // namespace GoalSeek
