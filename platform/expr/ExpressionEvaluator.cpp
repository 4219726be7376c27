// The evaluator on muParser, with the arithmetic operators and the functions that can fail
// defined here so that a division by zero, a domain error or a singularity gets its own number.
#include "platform/expr/ExpressionEvaluator.h"

#include <muParser.h>

#include <cmath>
#include <limits>
#include <map>

namespace platform {

namespace {

// The error a callback found; muParser only carries its own codes through its exception.
// stands alone: one per thread, set and read within one evaluation.
thread_local int16_t pendingError = kExprNoError;

[[noreturn]] void fail(int16_t code) {
    pendingError = code;
    throw mu::ParserError(mu::ecGENERIC);
}

double add(double a, double b) { return a + b; }
double subtract(double a, double b) { return a - b; }
double multiply(double a, double b) { return a * b; }
double divide(double a, double b) {
    if (b == 0.0) fail(kExprDivisionByZero);
    return a / b;
}
double power(double a, double b) {
    if (a == 0.0 && b < 0.0) fail(kExprArgumentSingularity);
    if (a < 0.0 && b != std::floor(b)) fail(kExprArgumentDomain);
    return std::pow(a, b);
}
double less(double a, double b) { return a < b; }
double greater(double a, double b) { return a > b; }
double lessEqual(double a, double b) { return a <= b; }
double greaterEqual(double a, double b) { return a >= b; }
double equal(double a, double b) { return a == b; }
double notEqual(double a, double b) { return a != b; }

double checkedSqrt(double x) {
    if (x < 0.0) fail(kExprArgumentDomain);
    return std::sqrt(x);
}
double logarithmArgument(double x) {
    if (x < 0.0) fail(kExprArgumentDomain);
    if (x == 0.0) fail(kExprArgumentSingularity);
    return x;
}
double checkedLn(double x) { return std::log(logarithmArgument(x)); }
double checkedLog10(double x) { return std::log10(logarithmArgument(x)); }
double checkedLog2(double x) { return std::log2(logarithmArgument(x)); }
double checkedAsin(double x) {
    if (x < -1.0 || x > 1.0) fail(kExprArgumentDomain);
    return std::asin(x);
}
double checkedAcos(double x) {
    if (x < -1.0 || x > 1.0) fail(kExprArgumentDomain);
    return std::acos(x);
}
double checkedTan(double x) {
    if (std::fabs(std::cos(x)) < 1e-15) fail(kExprArgumentSingularity);
    return std::tan(x);
}

int16_t errorNumberOf(const mu::ParserError& error) {
    switch (error.GetCode()) {
    case mu::ecGENERIC: return pendingError != kExprNoError ? pendingError : int16_t{kExprUnknownError};
    case mu::ecUNEXPECTED_PARENS:
    case mu::ecMISSING_PARENS: return kExprUnbalancedBrackets;
    case mu::ecEXPRESSION_TOO_LONG: return kExprLineTooLong;
    case mu::ecIDENTIFIER_TOO_LONG: return kExprFieldTooLong;
    case mu::ecDIV_BY_ZERO: return kExprDivisionByZero;
    case mu::ecDOMAIN_ERROR: return kExprArgumentDomain;
    case mu::ecINTERNAL_ERROR:
    case mu::ecUNREASONABLE_NUMBER_OF_COMPUTATIONS: return kExprUnknownError;
    default: return kExprSyntaxError;
    }
}

}  // namespace

struct ExpressionEvaluator::Engine {
    mu::Parser parser;
    std::map<std::string, double> variables;  // map nodes keep their addresses, which the parser holds

    static double* createVariable(const char* name, void* user) {
        auto* engine = static_cast<Engine*>(user);
        return &engine->variables[name];
    }

    Engine() {
        parser.EnableBuiltInOprt(false);
        parser.DefineOprt("+", add, mu::prADD_SUB);
        parser.DefineOprt("-", subtract, mu::prADD_SUB);
        parser.DefineOprt("*", multiply, mu::prMUL_DIV);
        parser.DefineOprt("/", divide, mu::prMUL_DIV);
        parser.DefineOprt("^", power, mu::prPOW, mu::oaRIGHT);
        parser.DefineOprt("<", less, mu::prCMP);
        parser.DefineOprt(">", greater, mu::prCMP);
        parser.DefineOprt("<=", lessEqual, mu::prCMP);
        parser.DefineOprt(">=", greaterEqual, mu::prCMP);
        parser.DefineOprt("==", equal, mu::prCMP);
        parser.DefineOprt("!=", notEqual, mu::prCMP);
        parser.DefineFun("sqrt", checkedSqrt, false);
        parser.DefineFun("ln", checkedLn, false);
        parser.DefineFun("log", checkedLn, false);
        parser.DefineFun("log10", checkedLog10, false);
        parser.DefineFun("log2", checkedLog2, false);
        parser.DefineFun("asin", checkedAsin, false);
        parser.DefineFun("acos", checkedAcos, false);
        parser.DefineFun("tan", checkedTan, false);
        parser.SetVarFactory(createVariable, this);
    }
};

ExpressionEvaluator::ExpressionEvaluator() : engine_(std::make_unique<Engine>()) {}

ExpressionEvaluator::~ExpressionEvaluator() = default;

void ExpressionEvaluator::setExpression(const std::string& text) {
    expression_ = text;
    error_ = kExprNoError;
    value_ = 0.0;
    if (text.find_first_not_of(" \t") == std::string::npos) return;

    pendingError = kExprNoError;
    try {
        // The parser keeps the variables of the last expression; they are made again on demand.
        engine_->parser.ClearVar();
        engine_->parser.SetExpr(text);
        for (const auto& [name, address] : engine_->parser.GetUsedVar()) {
            double answer = 0.0;
            if (!variableHandler_ || !variableHandler_(name, answer)) {
                error_ = kExprUnrecognizedVariable;
                return;
            }
            *address = answer;
        }
        const double result = engine_->parser.Eval();
        if (!std::isfinite(result)) {
            error_ = std::isnan(result) ? kExprArgumentDomain : kExprOverflow;
            return;
        }
        value_ = result;
    } catch (const mu::ParserError& error) {
        error_ = errorNumberOf(error);
    } catch (...) {
        error_ = kExprUnknownError;
    }
}

}  // namespace platform
