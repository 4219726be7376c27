// What the three-way valve asks of goal seek and control before a run: whether goal seek is in use, and the
// applied variable of a junction with its user and solver bounds. Reached through Link<ValveGoalSeekVariables>;
// without an implementation no variable is in use.
#pragma once

#include "platform/Link.h"

#include <cstdint>

class ValveGoalSeekVariables {
public:
    virtual ~ValveGoalSeekVariables() = default;
    // MDI_Form.vqkAccess is 1.
    virtual bool GoalSeekInUse() const = 0;
    // CJctCommon.IsVQKVariableTypeUsed: an applied variable of that parameter type refers to the junction.
    virtual bool IsVQKVariableTypeUsed(int16_t jctNumber, int16_t parameterType) const = 0;
    // CvqkManager.GetVarIndexForJunction; 0 when none.
    virtual int32_t GetVarIndexForJunction(int16_t jctNumber, int16_t parameterType) const = 0;
    // The user's bounds (the kind-0 marker -0.1e30 when not set) and the bounds goal seek works with.
    virtual double LowerBoundUser(int32_t varIndex) const = 0;
    virtual double UpperBoundUser(int32_t varIndex) const = 0;
    virtual double LowerBoundSolver(int32_t varIndex) const = 0;
    virtual double UpperBoundSolver(int32_t varIndex) const = 0;
    virtual void SetLowerBoundSolver(int32_t varIndex, double value) = 0;
    virtual void SetUpperBoundSolver(int32_t varIndex, double value) = 0;
};

// A user bound above this marker is set.
inline constexpr double kGoalSeekBoundSetAbove = -0.1e30;
