// Fluid property warnings.
#include "solver/results/FluidPropertyWarnings.h"

#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "foundation/OutputLanguage.h"
#include "solver/results/GeneralOutputChecks.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kWordGroup = 2;
constexpr int16_t kFluidGroup = 14;
constexpr double kAgreementRatio = 0.99999;

std::string word(const char* english) { return OutputLanguage::text(kWordGroup, english); }
std::string fluidLabel(const char* english) { return OutputLanguage::text(kFluidGroup, english); }
// The end words are listed in lower case ("inlet", "outlet").
std::string lowerCasedWord(std::string text) {
    // Only the plain letters A to Z are changed, so other bytes of a translated word pass through
    // as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Narrowed to single precision first, so the text shows a float's digits rather than those of the
// double.
std::string single(double value) { return CommonNumbers::textOfSingle(static_cast<float>(value)); }

}  // namespace

// Adds one line for each point below saturation, under a heading written just before the first of
// them. When no point qualifies, neither the lists nor the warning level change.
void CheckSaturation(const std::vector<SaturationPoint>& points, const SaturationUnits& units,
                     GeneralOutputLists& lists) {
    bool headerWritten = false;
    for (const SaturationPoint& point : points) {
        // A point is listed when it has a crossing or its saturation temperature is strictly above
        // the static one: 373 against 370 is listed, equal temperatures are not. Written as a
        // negated comparison, the test also skips a point where either temperature is not a
        // number.
        if (!point.CrossingAt && !(point.SaturationTemperature > point.StaticTemperature)) continue;
        lists.raiseWarningLevel(WarningLevel::Warning);
        if (!headerWritten) {
            AddSeparatorLine(lists.GeneralWarnings);
            lists.GeneralWarnings.push_back(SeverityPrefix("WARNING") +
                                            fluidLabel("Temperature is below the saturation line for the following") +
                                            ":");
            headerWritten = true;
        }
        // A crossing takes precedence over the temperatures: the point gets this line alone, with
        // the distance in its own length units instead of one from the shared units.
        if (point.CrossingAt) {
            lists.GeneralWarnings.push_back(
                "\t" + word("Pipe") + " " + std::to_string(point.PipeNumber) + " " +
                fluidLabel("crosses the saturation line") + " " + single(*point.CrossingAt) + " " + point.LengthUnits +
                " " + fluidLabel("from its inlet") + "; " +
                fluidLabel("refine the pipe's segments to follow the condensing steam"));
            continue;
        }
        // In English, a point with a component reads: Pipe 3 outlet, Fluid,  Steam,  Actual
        // Temperature = 370 K,  Saturated Temperature = 373 K, and then the partial pressure.
        std::string line = "\t" + word("Pipe") + " " + std::to_string(point.PipeNumber) + " " +
                           lowerCasedWord(word(point.Inlet ? "Inlet" : "Outlet")) + ", ";
        if (!point.ComponentAlias.empty()) line += word("Fluid") + ",  " + point.ComponentAlias + ",  ";
        line += fluidLabel("Actual Temperature") + " = " + single(point.StaticTemperature) + " " + units.Temperature +
                ",  " + fluidLabel("Saturated Temperature") + " = " + single(point.SaturationTemperature) + " " +
                units.Temperature;
        // The partial pressure goes with a named component. Without an alias, both it and the
        // fluid's name are left out of the line.
        if (!point.ComponentAlias.empty())
            line += ",  " + fluidLabel("Partial Pressure") + " = " + single(point.PartialPressure) + " " + units.Pressure;
        lists.GeneralWarnings.push_back(line);
    }
}

void CheckChemicalPropertyRange(const std::vector<ChemicalRangePoint>& points, const SaturationUnits& units,
                                GeneralOutputLists& lists) {
    constexpr int16_t kMessageGroup = 13;
    auto message = [](const char* english) { return OutputLanguage::text(kMessageGroup, english); };
    bool headerWritten = false;
    for (const ChemicalRangePoint& point : points) {
        // Codes outside 1 to 4 are skipped before the warning level is raised. The choices below
        // depend on this, as their last branch takes whatever remains to be code 4.
        if (point.RangeCode < 1 || point.RangeCode > 4) continue;
        lists.raiseWarningLevel(WarningLevel::Warning);
        if (!headerWritten) {
            AddSeparatorLine(lists.GeneralWarnings);
            lists.GeneralWarnings.push_back(SeverityPrefix("WARNING") +
                                            message("ChemLib temperature and/or pressure is out of range for the "
                                                    "following") +
                                            ":");
            headerWritten = true;
        }
        // Codes 1 and 2 concern temperature, 3 and 4 pressure; within each pair the first is the
        // minimum and the second the maximum. Code 3 therefore prints the actual pressure and the
        // lower pressure limit, both in the pressure unit.
        const bool temperature = point.RangeCode <= 2;
        const std::string& unit = temperature ? units.Temperature : units.Pressure;
        const char* actual = temperature ? "Actual Temperature" : "Actual Pressure";
        const char* limit = point.RangeCode == 1   ? "Minimum Range of Temperature"
                            : point.RangeCode == 2 ? "Maximum Range of Temperature"
                            : point.RangeCode == 3 ? "Miniumum Range of Pressure"
                                                   : "Maximum Range of Pressure";
        // The pipe is named by its label text here, and the end word keeps its capital, unlike in
        // the saturation lines.
        lists.GeneralWarnings.push_back("\t" + word("Pipe") + " " + point.PipeLabel + " " +
                                        word(point.Inlet ? "Inlet" : "Outlet") + ", " + message(actual) + " = " +
                                        single(point.Actual) + " " + unit + ",  " + message(limit) + " = " +
                                        single(point.Limit) + " " + unit);
    }
}

// Reports junctions whose flow was set in standard units but solved to something else while the
// gas mixture varies through the network.
void CheckStandardFlowUnitsWithMixing(bool chemicalLibrary, int32_t numFluids, bool concentrationBalance,
                                      const std::vector<SetFlowJunction>& junctions, GeneralOutputLists& lists) {
    // All three conditions are needed: a chemical library, more than one fluid and a concentration
    // balance. Otherwise no junction is looked at.
    if (!chemicalLibrary || numFluids <= 1 || !concentrationBalance) return;
    bool first = true;
    for (const SetFlowJunction& jct : junctions) {
        if (!jct.StandardFlowUnit) continue;
        // The flows are compared by ratio instead of for equality, so a tiny numerical difference
        // does not raise a critical warning.
        if (CommonNumbers::IsWithinRatio(jct.SetFlow, jct.SolvedFlow, kAgreementRatio)) continue;
        lists.raiseWarningLevel(WarningLevel::Critical);
        // The separator comes once, before the first junction reported. There is no shared
        // heading, because each junction's message is complete in itself.
        if (first) AddSeparatorLine(lists.GeneralWarnings);
        first = false;
        // The label and the flow units are passed in the order in which xxxx and yyyy appear in
        // the text.
        lists.GeneralWarnings.push_back(
            SeverityPrefix("CRITICAL WARNING") +
            LangText(kFluidGroup,
                     "Junction xxxx uses normal or standard flow units like yyyy in a flow path with dynamic gas "
                     "mixing. Flows cannot be calculated accurately unless VQK module is used.",
                     jct.Label, jct.FlowUnits));
    }
}

}  // namespace SOLVMOD
