// Pipe design alerts of the Warnings list.
#include "solver/results/PipeDesignAlerts.h"

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kMessageGroup = 13;

struct TestedPair {
    int16_t limit, inlet, outlet;
};
// A limit on an average is tested at both ends; 0 as outlet means the parameter itself, without prefix.
constexpr TestedPair kTested[] = {{3, 1, 2},    {4, 4, 0},    {7, 5, 6},    {10, 8, 9},
                                  {13, 11, 12}, {23, 23, 0},  {34, 32, 33}, {37, 35, 36},
                                  {41, 39, 40}, {44, 42, 43}, {85, 83, 84}};

const TestedPair* testedPair(int16_t limit) {
    for (const TestedPair& pair : kTested)
        if (pair.limit == limit) return &pair;
    return nullptr;
}

// The catalogue name cut before "Average " when that does not start the name.
std::string limitName(const std::string& name) {
    const std::string average = OutputLanguage::text(2, "Average") + " ";
    const size_t at = name.find(average);
    return at != std::string::npos && at >= 1 ? TextBasics::trimmed(name.substr(0, at)) : name;
}

}  // namespace

std::vector<int16_t> DesignAlertTestedParams(int16_t limitParameter) {
    const TestedPair* pair = testedPair(limitParameter);
    if (!pair) return {};
    if (pair->outlet == 0) return {pair->inlet};
    return {pair->inlet, pair->outlet};
}

std::vector<MarkedCell> CheckPipeDesignAlerts(const std::vector<DesignAlertPipe>& pipes, bool steady,
                                              GeneralOutputLists& lists) {
    std::vector<MarkedCell> marked;
    bool headingWritten = false;
    for (const DesignAlertPipe& pipe : pipes) {
        for (const DesignAlertLimit& limit : pipe.Limits) {
            const TestedPair* pair = testedPair(limit.Parameter);
            if (!pair) continue;
            for (size_t pass = 0; pass < limit.Tests.size() && pass < 2; ++pass) {
                const DesignAlertTest& test = limit.Tests[pass];
                // Compared as single precision: a value equal to the limit is no breach.
                const auto minimum = static_cast<float>(test.Minimum);
                const auto maximum = static_cast<float>(test.Maximum);
                const bool isMinimum = limit.MinMax == static_cast<int16_t>(DesignLimitKind::Minimum);
                const bool isMaximum = limit.MinMax == static_cast<int16_t>(DesignLimitKind::Maximum);
                const bool breached = (isMinimum && limit.Value > minimum) || (isMaximum && maximum > limit.Value);
                if (!breached) continue;

                const std::string prefix =
                    pair->outlet == 0 ? std::string() : OutputLanguage::text(2, pass == 0 ? "Inlet" : "Outlet") + " ";
                std::string text = LangText(kMessageGroup,
                                            isMinimum ? "xxxx is below the minimum design alert of yyyy at Pipe zzzz"
                                                      : "xxxx is above the maximum design alert of yyyy at Pipe zzzz",
                                            limitName(limit.ParameterName),
                                            CommonNumbers::textOfSingle(limit.Value) + " " + limit.Units);
                text = prefix + ReplacePlaceholder(std::move(text), "zzzz", std::to_string(pipe.Number));
                if (!steady) text += "(" + (isMinimum ? test.MinimumTime : test.MaximumTime) + " seconds)";

                if (!headingWritten) {
                    if (!lists.GeneralWarnings.empty() && !lists.GeneralWarnings.back().empty() &&
                        lists.GeneralWarnings.back() != " ")
                        lists.GeneralWarnings.push_back(" ");
                    lists.GeneralWarnings.push_back("===== Pipe Design Alerts =====");
                    headingWritten = true;
                }
                lists.GeneralWarnings.push_back(text);
                lists.raiseWarningLevel(WarningLevel::Warning);
                if (pipe.ShowInOutput && test.GridColumn >= 1 && pipe.OutputGridRow >= 1)
                    marked.push_back({pipe.OutputGridRow, test.GridColumn});
            }
        }
    }
    return marked;
}

}  // namespace SOLVMOD
