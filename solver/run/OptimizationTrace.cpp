// Writing the optimization trace: numbers always with "." as decimal point, whatever the locale.
#include "solver/run/OptimizationTrace.h"

#include "platform/FileRewrite.h"

#include <cstdio>
#include <sstream>

namespace SOLVMOD {

namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "#####0.0#####": at least one decimal, at most six, trailing zeros beyond the first dropped.
std::string oneToSixDecimals(double value) {
    std::string text = fixed(value, 6);
    while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
    return text;
}

std::string general(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// The first call starts the trace afresh (a whole new file, never written through a link at the name); each call
// after it adds its lines at the end.
bool writeTrace(const std::string& path, bool firstCall, const std::ostringstream& lines) {
    if (!lines) return false;
    const std::string text = lines.str();
    if (!firstCall) return platform::appendToFile(path, text).ok;
    return platform::rewriteFile(path, [&](std::ostream& out) { return static_cast<bool>(out << text); },
                                 platform::LinkAtPath::Refuse)
        .ok;
}

}  // namespace

std::string TraceSeparator(int16_t setting) {
    if (setting == 1 || setting == 2) return ",";
    if (setting == 3) return "\t";
    return {};
}

bool WriteOptimizationTrace(const std::string& path, bool firstCall, const OptimizationTraceCall& c) {
    const std::string sep = TraceSeparator(c.Setting);
    if (sep.empty() || c.OptimizationType < 4) return false;
    std::ostringstream file;
    if (firstCall) {
        if (c.OptimizationType == 5) {
            file << "Valid Discrete Sizes - Diameter Units (" << c.DiameterUnit << ")" << sep << sep << sep << sep;
            for (const auto& column : c.Columns) file << sep << column.Heading;
            file << '\n';
            for (size_t rank = 0;; ++rank) {
                bool any = false;
                std::string line = sep + sep + sep + sep;
                for (const auto& column : c.Columns) {
                    line += sep;
                    if (rank < column.DiscreteSizesFeet.size()) {
                        line += fixed(column.DiscreteSizesFeet[rank] * c.FeetToDiameterUnit, 4);
                        any = true;
                    }
                }
                if (!any) break;
                file << line << '\n';
            }
            file << '\n';
        }
        file << "Solver Call" << sep << "Cost (" << general(c.ObjectiveScaleDivisor) << ")" << sep << "Objective" << sep
             << "Constraints" << sep << "Discrete?";
        for (const auto& column : c.Columns) file << sep << column.Heading;
        file << '\n';
    }
    std::string phase = "Normal ";
    if (c.Phase == 1) phase = "Continuous ";
    else if (c.Phase == 2) phase = c.PenaltyContinuousPart ? "Continuous " : "Discrete ";
    file << phase << c.SolverCall << " - " << c.DiscreteDesignCount;
    if (c.LastStepAccepted) file << (c.Phase == 2 && c.SizesDiscrete ? " (**)" : " (*)");
    file << sep << general(c.Objective2) << sep << general(c.Objective3) << sep << (c.Infeasible ? "Violated (" : "OK (")
         << general(c.LargestConstraint) << ")" << sep << (c.SizesDiscrete ? "Yes" : "");
    for (const auto& column : c.Columns) file << sep << fixed(column.PresentSizeFeet * c.FeetToDiameterUnit, 4);
    file << '\n';
    return writeTrace(path, firstCall, file);
}

bool WriteGoalSeekTrace(const std::string& path, bool firstCall, const GoalSeekTraceCall& c) {
    const std::string sep = TraceSeparator(c.Setting);
    if (sep.empty()) return false;
    std::ostringstream file;
    if (firstCall) {
        file << "Solver Call" << sep << "Objective";
        for (const auto& v : c.Variables) {
            const std::string heading = std::to_string(v.Number) + " (DV #" + std::to_string(v.DesignVariable) + ")";
            file << sep << heading << sep << heading;
        }
        for (const auto& g : c.Goals) file << sep << "Goal #" << g.Number;
        file << '\n' << sep;
        for (size_t i = 0; i < c.Variables.size(); ++i) file << sep << "Scaled" << sep << "Unscaled";
        file << '\n';
    }
    file << "Continuous " << c.SolverCall << " - " << c.AcceptedDesignCount << (c.LastStepAccepted ? " (*)" : "") << sep
         << general(c.Objective3);
    for (const auto& v : c.Variables) file << sep << oneToSixDecimals(v.Value) << sep << oneToSixDecimals(v.Scaled);
    for (const auto& g : c.Goals) file << sep << fixed(g.PresentValue, 9);
    file << '\n';
    return writeTrace(path, firstCall, file);
}

}  // namespace SOLVMOD
