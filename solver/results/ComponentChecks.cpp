// Compressor, separator and negative-flow checks.
#include "solver/results/ComponentChecks.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kCompressorGroup = 10;
constexpr int16_t kMessageGroup = 13;

bool isSet(double value) { return value > COMMON::GetSentinelValue(0, false); }

void warn(GeneralOutputLists& lists, const char* severity, const std::string& text, WarningLevel level) {
    lists.GeneralWarnings.push_back(SeverityPrefix(severity) + text);
    lists.raiseWarningLevel(level);
}

}  // namespace

void CheckCompressorResults(const std::vector<CompressorCheck>& compressors, bool steady, int16_t digits,
                            GeneralOutputLists& lists) {
    for (const CompressorCheck& c : compressors) {
        const std::string number = std::to_string(c.Number);
        if (c.FixedFlow && c.AddedPressure < 0.0 && c.SolutionStatus != 10)
            warn(lists, "WARNING", LangText(kCompressorGroup, "Junction xxxx Compressor/Fan Added Negative Pressure", number),
                 WarningLevel::Warning);
        if (c.CurveInUse) {
            if (c.RunoutUnitsDefined && c.RunoutMassFlow < c.LegFlow)
                warn(lists, "WARNING",
                     LangText(kCompressorGroup, "Junction xxxx Exceeded Runout Flow Rate of", number, c.RunoutFlowText) +
                         " " + c.RunoutFlowText,
                     WarningLevel::Warning);
            if (c.LegFlow < 0.0)
                warn(lists, "CRITICAL WARNING",
                     LangText(kCompressorGroup,
                              "Junction xxxx Had Reverse Flow - Compressor/Fan Pressure Rise Could Not Be Predicted", number),
                     WarningLevel::Critical);
            if (steady && isSet(c.EfficiencyDecimal) && c.EfficiencyDecimal * 100.0 > 100.0) {
                const double percent = c.EfficiencyDecimal * 100.0;
                warn(lists, "WARNING",
                     LangText(kCompressorGroup, "Junction xxxx Compressore/Fan has an efficiency of yyyy", c.Label,
                              CommonNumbers::FormatNumberSignificant(percent, percent, percent, digits)) +
                         "%. " +
                         OutputLanguage::text(kCompressorGroup,
                                              "This is over 100%. This may be due to a density sufficiently greater "
                                              "than the basis of the power input data or an error in the power input "
                                              "data. This affects only the output values for efficiency and power."),
                     WarningLevel::Warning);
            }
        }
    }
}

void CheckSeparatorRemoval(const std::vector<SeparatorCheck>& separators, int16_t digits, GeneralOutputLists& lists) {
    for (const SeparatorCheck& separator : separators) {
        const std::string number = std::to_string(separator.Number);
        for (const SeparatorSpecies& species : separator.Species) {
            if (species.Flowrate < 0.0f && species.EnteringLbmPerSec <= 0.0) {
                warn(lists, "WARNING",
                     LangText(kMessageGroup, "Separator junction xxxx is trying to remove yyyy but none is entering junction.",
                              number, species.Name),
                     WarningLevel::Warning);
            } else if (species.FlowrateLbmPerSec > species.EnteringLbmPerSec) {
                const double in = species.EnteringInUnits;
                std::string text = LangText(kMessageGroup,
                                            "Separator junction xxxx is trying to remove yyyy of zzzz but only aaaa is "
                                            "entering junction.",
                                            number, CommonNumbers::textOfSingle(species.Flowrate) + " " + species.FlowrateUnits);
                text = ReplacePlaceholder(std::move(text), "zzzz", species.Name);
                text = ReplacePlaceholder(std::move(text), "aaaa",
                                          CommonNumbers::FormatNumberSignificant(in, in, in, digits) + " " +
                                              species.FlowrateUnits);
                warn(lists, "WARNING", text, WarningLevel::Warning);
            }
        }
    }
}

void CheckNegativeJunctionFlow(const std::vector<NegativeFlowJunction>& junctions, const std::string& timeUnits,
                               GeneralOutputLists& lists) {
    for (const NegativeFlowJunction& jct : junctions) {
        if (!(jct.Flow < 0.0) || !isSet(jct.Flow)) continue;
        std::string text = LangText(kMessageGroup, "Flow is negative through Junction xxxx", jct.Label) + ". " +
                           OutputLanguage::text(kMessageGroup, "Loss factors may be in error") + ".";
        if (!jct.TimeText.empty()) text += " (" + jct.TimeText + " " + timeUnits + ")";
        warn(lists, "CAUTION", text, WarningLevel::Caution);
    }
}

}  // namespace SOLVMOD
