// The equation evaluation of fluid properties on the fluids layer's own evaluator.
#include "fluids/FluidEquations.h"

#include "foundation/Version.h"
#include "foundation/CommonStrings.h"
#include "foundation/TextBasics.h"
#include "platform/Events.h"
#include "platform/Prompt.h"
#include "fluids/FluidsState.h"

namespace FluidEquations {

platform::ExpressionEvaluator& VSAwk() {
    static platform::ExpressionEvaluator evaluator;
    static const bool handlerSet = (evaluator.setVariableHandler(VariableHandler), true);
    (void)handlerSet;
    return evaluator;
}

bool VariableHandler(const std::string& name, double& value) {
    if (TextBasics::upperCased(name) != "T") return false;
    value = FluidsState().EquationTemperature;
    return true;
}

float EvaluateEquation(const std::string& equation, float t) {
    FluidsState().EquationTemperature = t;
    platform::ExpressionEvaluator& evaluator = VSAwk();
    evaluator.setExpression(equation);
    const int16_t error = evaluator.errorNumber();
    if (error > 0) {
        platform::Beep();
        platform::MsgBox("Equation error- " + CommonStrings::GetFileErrorText(error), platform::vbExclamation,
                         Version::Texts().AppTitle);
        evaluator.setExpression("");
        platform::DoEvents();
        return kEquationErrorResult;
    }
    return static_cast<float>(evaluator.value());
}

}  // namespace FluidEquations
