// The goal seek records' rows of the Output window.
#include "design/goalseek/GoalSeekOutput.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekParameters.h"
#include "design/goalseek/GoalSeekServices.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "foundation/CommonStrings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace GoalSeek {

namespace {

// An index that resolves to no pipe gives an empty string, so callers can pass the result of a
// number lookup straight in without testing it first.
std::string pipeText(const Model& model, int16_t index) {
    const CPipe* pipe = model.PipeAt(index);
    return pipe != nullptr ? pipe->NumberAndName(true, 2, false) : "";
}

std::string junctionText(const Model& model, int16_t index) {
    const CJctCommon* jct = model.JunctionAt(index);
    return jct != nullptr ? jct->NumberAndName(true, 2, false) : "";
}

// An object of the goal by its number: the pipe's or junction's number and name; empty when it is missing.
std::string objectText(const Model& model, const CvqkGoal& goal, const std::string& tag) {
    // atoi gives 0 for an empty tag or one that does not start with a number, so such a tag is
    // looked up as object number 0.
    const auto number = static_cast<int16_t>(std::atoi(tag.c_str()));
    if (goal.ObjectType == 0) return pipeText(model, WORKMOD::PipeIndexByNumberIn(model.PipeList(), number));
    return junctionText(model, WORKMOD::JctIndexByNumberIn(model.JunctionList(), number));
}

// Bounds below this are unset.
constexpr float kUnsetBoundLimit = -0.1e30f;

// The applied variables the seek left at one of their bounds, a sentence each: why a goal stayed unmet.
std::string variablesAtBounds(CvqkManager& manager) {
    // Each sentence starts with a space so the text can be appended directly to a goal's message.
    // An empty result means no variable is at a bound, and GoalResults relies on that.
    std::string text;
    for (int16_t i = 1; i <= manager.NumVariables(); ++i) {
        const CvqkVariable& v = *manager.VariableObj(i);
        // Passes over variables that are not applied, that carry a link tag or that have no solver
        // value yet.
        if (!v.Apply || v.LinkTag != 0 || !v.HasSolverValue()) continue;
        const double x = v.VariableValueSolver();
        // The user's bound only tells whether a bound was set; the comparison uses the solver-unit
        // bound, because x is in solver units. The tolerance is relative, with a small absolute
        // part that keeps it above zero for a bound of 0. An upper bound of 120 psig is 134.696
        // psia, so values within about 0.0135 psia of it count as at the bound, while 60 psia does
        // not.
        const auto at = [x](float user, float solver) {
            return user > kUnsetBoundLimit && std::fabs(x - solver) <= 1e-4 * std::fabs(solver) + 1e-6;
        };
        // The seek holds a negative lower bound at 0.
        const bool lower = at(v.BoundLower, std::max(v.BoundLowerSolver, 0.0f));
        // The lower bound wins when both match, as with equal bounds, so a variable gets one
        // sentence at most.
        const bool upper = !lower && at(v.BoundUpper, v.BoundUpperSolver);
        if (!lower && !upper) continue;
        char bound[32];
        // The bound is printed as the user entered it, not in solver units; %g drops trailing
        // zeros, so 120.0 reads "120".
        std::snprintf(bound, sizeof bound, "%g", static_cast<double>(lower ? v.BoundLower : v.BoundUpper));
        // The space belongs to the units, so a bound without units is followed directly by the
        // full stop.
        const std::string units = CommonStrings::IsStringDefined(v.VariableUserUnits()) ? " " + v.VariableUserUnits() : "";
        text += " The variable " + Optimization::GetVariableParameterName(v.ObjectType, v.ParameterType) + " of " +
                COMPDATA::GetJunctionTypeName(v.ObjectType) + " junction " + std::to_string(v.ObjectTag) +
                " stopped at its " + (lower ? "lower" : "upper") + " bound of " + bound + units + ".";
    }
    return text;
}

}  // namespace

// The namespace must be spelled out: inside the class the plain name finds this member, which
// hides the free function.
bool ModelGoalSeekOutput::GoalSeekInUse() const { return GoalSeek::GoalSeekInUse(model_); }

// Gives one result per goal in record order, unapplied ones included, so positions match the rows
// of GoalEntries. Without a manager the list is empty.
std::vector<SOLVMOD::GoalResult> ModelGoalSeekOutput::GoalResults() const {
    std::vector<SOLVMOD::GoalResult> results;
    if (!GoalSeekOf(model_).VqkManager) return results;
    for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumGoals(); ++i) {
        const CvqkGoal& goal = *GoalSeekOf(model_).VqkManager->GoalObj(i);
        SOLVMOD::GoalResult r;
        r.Apply = goal.Apply;
        if (goal.Apply) r.Met = CheckGoalResult(goal, r.Message);
        if (goal.Apply && !r.Met) {
            // The variables are not matched to a particular goal, so every unmet goal gets the
            // same sentences after its own check message.
            const std::string bounds = variablesAtBounds(*GoalSeekOf(model_).VqkManager);
            r.Message += bounds;
            r.VariableAtBound = !bounds.empty();
        }
        results.push_back(r);
    }
    return results;
}

std::vector<SOLVMOD::GoalTableEntry> ModelGoalSeekOutput::GoalEntries() const {
    std::vector<SOLVMOD::GoalTableEntry> entries;
    if (!GoalSeekOf(model_).VqkManager) return entries;
    for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumGoals(); ++i) {
        // Not const, because SetObjectIndices below works on the manager's own record, even though
        // this method is const.
        CvqkGoal& goal = *GoalSeekOf(model_).VqkManager->GoalObj(i);
        SOLVMOD::GoalTableEntry e;
        e.Apply = goal.Apply;
        e.Differential = goal.Differential;
        e.ObjectType = goal.ObjectType;
        // A group goal's first tag is shown as it stands instead of being looked up as an object
        // number, its location is reported as 0, and it gets no second object.
        const bool group = goal.ObjectType == kGroupSumGoal || goal.ObjectType == kGroupMaxMinGoal;
        if (goal.ObjectType == 0) e.ObjectTypeName = "Pipe";
        else if (goal.ObjectType == kGroupSumGoal) e.ObjectTypeName = "Group Sum";
        else if (goal.ObjectType == kGroupMaxMinGoal) e.ObjectTypeName = "Group Max/Min";
        else e.ObjectTypeName = COMPDATA::GetJunctionTypeName(goal.ObjectType);
        if (goal.Apply && goal.ObjectType == kGroupMaxMinGoal) goal.SetObjectIndices(model_);
        e.Object1Text = group ? goal.Object1Tag : objectText(model_, goal, goal.Object1Tag);
        e.Object1Location = group ? int16_t{0} : goal.Object1Location;
        if (goal.Differential && !group) {
            e.Object2Text = objectText(model_, goal, goal.Object2Tag);
            e.Object2Location = goal.Object2Location;
        }
        // For a maximum or minimum goal ObjectType holds only the group code, so the parameter
        // name is looked up by the kind of the members, where 0 means pipes.
        const int16_t kind = goal.ObjectType == kGroupMaxMinGoal ? goal.GroupMaxMinJctType : goal.ObjectType;
        e.ParameterName = Optimization::GetGoalParameterName(kind, goal.ParameterType);
        e.GoalValue = goal.GoalValue;
        e.GoalValueUnits = goal.GoalValueUnits;
        e.ActualValue = goal.GoalActualUser;
        // The member that gave a group's maximum or minimum: a pipe of a pipe group, else a junction.
        if (goal.ObjectType == kGroupMaxMinGoal && goal.MaxMinObjIndex > 0)
            e.MaxMinObjectText = goal.GroupMaxMinJctType == 0 ? pipeText(model_, goal.MaxMinObjIndex) : junctionText(model_, goal.MaxMinObjIndex);
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<SOLVMOD::GoalVariableEntry> ModelGoalSeekOutput::VariableEntries() const {
    std::vector<SOLVMOD::GoalVariableEntry> entries;
    if (!GoalSeekOf(model_).VqkManager) return entries;
    for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumVariables(); ++i) {
        const CvqkVariable& v = *GoalSeekOf(model_).VqkManager->VariableObj(i);
        SOLVMOD::GoalVariableEntry e;
        e.Apply = v.Apply;
        e.JunctionTypeName = COMPDATA::GetJunctionTypeName(v.ObjectType);
        // ObjectTag is the junction's number, not its position in the list, so it must be turned
        // into an index first.
        e.JunctionText = junctionText(model_, WORKMOD::JctIndexByNumberIn(model_.JunctionList(), v.ObjectTag));
        e.ParameterName = Optimization::GetVariableParameterName(v.ObjectType, v.ParameterType);
        // The value is in the user's units, unlike VariableValues: 84.696 psia in the solver shows
        // here as 70 psig.
        e.Value = v.VariableValueUser();
        e.VariableUserUnits = v.VariableUserUnits();
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<int32_t> ModelGoalSeekOutput::VariableIds(bool appliedOnly) const {
    std::vector<int32_t> ids;
    if (!GoalSeekOf(model_).VqkManager) return ids;
    for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumVariables(); ++i) {
        const CvqkVariable& v = *GoalSeekOf(model_).VqkManager->VariableObj(i);
        // With variable 7 applied and 8 not, appliedOnly gives {7}; otherwise the result is {7,
        // 8}, in record order.
        if (v.Apply || !appliedOnly) ids.push_back(v.VariableID);
    }
    return ids;
}

std::vector<int32_t> ModelGoalSeekOutput::GoalIds(bool appliedOnly) const {
    std::vector<int32_t> ids;
    if (!GoalSeekOf(model_).VqkManager) return ids;
    for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumGoals(); ++i) {
        const CvqkGoal& g = *GoalSeekOf(model_).VqkManager->GoalObj(i);
        if (g.Apply || !appliedOnly) ids.push_back(g.GoalID);
    }
    return ids;
}

// Returns one value per requested ID in the same order, in solver units. An unknown ID or an
// absent manager yields kUnsetBound rather than being dropped, so the caller can pair values with
// IDs by position: {7, 99} with only 7 known gives its value, then kUnsetBound.
std::vector<double> ModelGoalSeekOutput::VariableValues(const std::vector<int32_t>& ids) const {
    std::vector<double> values;
    for (int32_t id : ids) {
        const CvqkVariable* v = GoalSeekOf(model_).VqkManager ? GoalSeekOf(model_).VqkManager->VariableObj(GoalSeekOf(model_).VqkManager->GetVariableIndexFromID(id)) : nullptr;
        values.push_back(v != nullptr ? static_cast<double>(v->VariableValueSolver()) : static_cast<double>(kUnsetBound));
    }
    return values;
}

std::vector<double> ModelGoalSeekOutput::GoalValues(const std::vector<int32_t>& ids) const {
    std::vector<double> values;
    for (int32_t id : ids) {
        const CvqkGoal* g = GoalSeekOf(model_).VqkManager ? GoalSeekOf(model_).VqkManager->GoalObj(GoalSeekOf(model_).VqkManager->GetGoalIndexFromID(id)) : nullptr;
        // Takes the solver-unit result, so the number can differ from the ActualValue that
        // GoalEntries shows for the same goal.
        values.push_back(g != nullptr ? static_cast<double>(g->GoalActualSolver) : static_cast<double>(kUnsetBound));
    }
    return values;
}

}  // namespace GoalSeek
