// The equation evaluation of fluid properties: the one evaluator of the fluids layer and its variable T.
#pragma once

#include <string>

#include "platform/expr/ExpressionEvaluator.h"

namespace FluidEquations {

// The result of an equation that the evaluator refused.
inline constexpr float kEquationErrorResult = -100000.0f;

// The evaluator of the fluid equations. It stands in for the main window's evaluator control: the fluids
// layer owns it (the shell has no part in property evaluation) and answers its variables with
// VariableHandler.
platform::ExpressionEvaluator& VSAwk();

// Accepts the variable T (any case) with FluidsState().EquationTemperature; refuses every other name.
bool VariableHandler(const std::string& name, double& value);

// Evaluates the equation with T = t. On an evaluator error: a beep, the warning "Equation error- " with
// the error text, the evaluator emptied, pending events run, and the result -100000.
float EvaluateEquation(const std::string& equation, float t);

}  // namespace FluidEquations
