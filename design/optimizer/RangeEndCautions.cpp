// Range-end cautions after a discrete optimization.
#include "design/optimizer/RangeEndCautions.h"

#include "design/optimizer/ConstraintTables.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "foundation/NumericUtilities.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "model/pipes/PipeSection.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"

namespace Optimization {

namespace {

// The search goes on behind the inserted text, so a replacement that itself contains the
// placeholder is not replaced again and the loop ends. The placeholder must not be empty, since an
// empty one is found at every position.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The caution for a value at the lowest or highest of the listed values (first and last, in list order).
void caution(std::vector<std::string>& lines, const CPipe& pipe, const PipeSizeRangeSet& set, double value,
             double lowest, double highest, const std::string& what) {
    // The lowest end is tested first, so a value that matches both ends is reported as the lowest.
    // A value at neither end adds no line.
    std::string end;
    if (CommonNumbers::IsWithinRatio(value, lowest, 0.99999)) end = "lowest";
    else if (CommonNumbers::IsWithinRatio(value, highest, 0.99999)) end = "highest";
    else return;
    // The placeholders stay in the text until it has been through OutputLanguage, so what is
    // looked up does not vary with the pipe or the set.
    std::string message =
        OutputLanguage::text(7, "Pipe xxxx discrete " + what + " is the " + end + " in the range set 'yyyy'.");
    // The number goes in before the name, so a set name that contains "xxxx" is left intact.
    message = replaced(replaced(message, "xxxx", std::to_string(pipe.Number())), "yyyy", set.RangeName);
    const std::string advice =
        OutputLanguage::text(7, "You may be able to obtain a better optimum if you increase the size of the range set.");
    lines.push_back("***" + OutputLanguage::text(2, "CAUTION") + "*** " + message + " " + advice);
}

}  // namespace

std::vector<std::string> RangeEndCautionLines::RangeEndCautions(const SOLVMOD::NetworkRun& run,
                                                               const std::vector<int32_t>& pipeOrder) {
    return DiscreteRangeEndCautions(model_, run.flow.Designs, pipeOrder);
}

std::vector<std::string> RangeEndCautionLines::PipeConstraintWarnings(const SOLVMOD::NetworkRun& run,
                                                                     const std::vector<int32_t>& pipeOrder) {
    return BuildPipeConstraintTable(run, pipeOrder).WarningLines;
}

std::vector<std::string> RangeEndCautionLines::JunctionConstraintWarnings(const SOLVMOD::NetworkRun& run,
                                                                         const std::vector<int32_t>& jctOrder) {
    std::vector<std::string> lines;
    // The lines come grouped by kind in this order, and within a kind in the order of its table.
    for (int16_t kind : {int16_t{17}, int16_t{9}, int16_t{0}}) {
        const std::vector<std::string> more = BuildJunctionConstraintTable(run, kind, jctOrder).WarningLines;
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

std::vector<std::string> DiscreteRangeEndCautions(const Model& model, const std::vector<PipeOptimizedSize>& designs,
                                                  const std::vector<int32_t>& pipeOrder) {
    std::vector<std::string> lines;
    // Level 5 is the lowest level that gets past this test, and at least one design variable is
    // needed.
    if (GetNumDesignVariables() < 1 || model.Files().OptimizationControl.Level <= 4) return lines;
    for (int32_t p : pipeOrder) {
        const CPipe* found = model.PipeAt(p);
        if (found == nullptr) continue;
        const CPipe& pipe = *found;
        // Pipes with any other flag are not sized from a range set, so its ends say nothing about
        // them.
        if (pipe.OptimizeFlag != 1 && pipe.OptimizeFlag != 5) continue;
        // The designs are indexed by the pipe index itself, without subtracting 1. A pipe beyond
        // their end or without a recorded design is passed over.
        if (p < 1 || static_cast<size_t>(p) >= designs.size() || !designs[static_cast<size_t>(p)].Recorded) continue;
        const PipeSection& finalSize = designs[static_cast<size_t>(p)].Section;
        const int16_t index = FindPipeSizeRangeIndex(model, pipe.PipeSizeRangeName);
        // The index is 0 when no set has the pipe's set name. A pipe with LinkData above 0 gets no
        // line of its own.
        if (index < 1 || index > NumPipeSizeRanges(model) || pipe.LinkData > 0) continue;
        const PipeSizeRangeSet& set = OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(index - 1)];
        if (pipe.Geometry() == 0) {
            // With one or two sizes every choice is an end of the set, so a caution would say
            // nothing. The ends are the first and last entries as listed, not the smallest and
            // largest: in a set 0.2, 0.1, 0.3 the "lowest" is 0.2.
            if (set.Sizes.size() > 2)
                caution(lines, pipe, set, finalSize.IDFeet, set.Sizes.front().InnerDiameter,
                        set.Sizes.back().InnerDiameter, "diameter");
        } else if (pipe.Geometry() == kRectangularDuctGeometry) {
            // These lists are built ascending, so front and back are the true extremes here. Width
            // and height are judged separately, and one duct can give two lines.
            if (set.UniqueWidths.size() > 2)
                caution(lines, pipe, set, finalSize.WidthFeet, set.UniqueWidths.front().Width,
                        set.UniqueWidths.back().Width, "duct width");
            if (set.UniqueHeights.size() > 2)
                caution(lines, pipe, set, finalSize.HeightFeet, set.UniqueHeights.front().Height,
                        set.UniqueHeights.back().Height, "duct height");
        }
    }
    return lines;
}

}  // namespace Optimization
