/*
 * Turns database compressors into candidates and picks those that suit an operating point.
 * CandidatesOf evaluates each configuration at the operating flow and brings the results to psid
 * and ft3/sec, so the later steps compare plain numbers. FindMatches filters by percentage windows
 * and returns positions, which SortMatches reorders without touching the candidates. Those
 * positions hold only for the candidate list they were made from.
 */
#include "ui/compressor/CompressorSuggestions.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "model/compressors/CJctCompressor.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <cmath>
#include "foundation/FoundationState.h"

namespace CompressorSuggestions {

bool OperatingPoint::usable() const {
    // The sign tests alone would let infinity through, hence isfinite. Density is not checked
    // here, so code that divides by it has its own test.
    return std::isfinite(DeltaP) && std::isfinite(Q) && DeltaP > 0.0f && Q > 0.0f;
}

double CriterionFactor(const std::string& text, bool upper) {
    // The comparison is on the text, so "100.0" is parsed and gives exactly 1 without the
    // widening.
    if (text == "100") return upper ? 1.000001 : 0.999999;
    return CommonNumbers::ParseDouble(text) / 100.0;
}

double OperatingPoint::flowIn(bool mass, const std::string& unit) const {
    // Volumetric flow times density gives lbm/sec: 10 ft3/sec x 0.075 lbm/ft3 = 0.75 lbm/sec.
    if (mass) return Units::ConvertValue(Units::MassFlowRateUnits, static_cast<double>(Q) * Rho, "lbm/sec", unit);
    return Units::ConvertValue(Units::VolumetricFlowRateUnits, Q, "ft3/sec", unit);
}

std::vector<Candidate> CandidatesOf(CJctCompressor& compressor, const std::string& name,
                                    const std::vector<const CRawDataSet*>& rawData, const OperatingPoint& point) {
    std::vector<Candidate> out;
    if (compressor.CompressorType() != 0) return out;
    const bool mass = compressor.FlowType == 1;
    // The operating flow in the compressor's own flow unit.
    const double flow = point.flowIn(mass, compressor.FlowUnits);
    for (int16_t i = 1; i <= compressor.NumConfigs(); ++i) {
        const CCompressorConfiguration& cfg = *compressor.CompConfig(i);
        Candidate c;
        c.Name = name;
        c.Config = i;
        c.RPM = cfg.RPM;
        c.ImpellerDia = cfg.ImpellerDia;
        c.ImpellerDiaUnits = cfg.ImpellerDiaUnits;
        // Configurations count from 1 and tables from 0. A list that is too short, or empty,
        // counts as having no table.
        const CRawDataSet* raw = static_cast<size_t>(i - 1) < rawData.size() ? rawData[static_cast<size_t>(i - 1)] : nullptr;
        float rise = 0.0f;
        if (cfg.CurveFitType == 1) {
            rise = compressor.CalcPressureRise(nullptr, i, flow, point.Rho, 1.0f);
        } else if (cfg.CurveFitType == 2 && raw) {
            // Interpolates on a copy, so the caller's table stays as it was. Without a table the
            // rise remains 0.
            CRawDataSet copy;
            copy.CopyMeFrom(*raw);
            rise = copy.GetInterpolatedValue(static_cast<float>(flow), 1, true);
        }
        c.PressureRise = Units::ConvertPressure(rise, compressor.PressureUnits, "psid");
        // Zero marks a missing best-efficiency flow; FindMatches and PercentOfBEP both test for a
        // value above 0.
        c.BEPFlow = 0.0f;
        if (cfg.EfficiencyDataExistsInSet(raw)) {
            double bep = 0.0;
            if (cfg.EffCurveFitType == 1) {
                // A library entry is of no model: the built-in tolerance type.
                compressor.UpdateBEP(RunHandle{}, nullptr, FoundationModelSettings{}.FlowTolType, i, 0.0f, point.Rho, 0);
                // UpdateBEP leaves its result in the compressor, so it must be read before the
                // next configuration replaces it. This is also why the compressor is not const.
                bep = compressor.BEP_Flow();
            } else if (cfg.EffCurveFitType == 2 && raw) {
                bep = raw->GetIndependentAtMaxValue(3);
            }
            if (mass) {
                bep *= Units::GetUnitConversionFactor(Units::MassFlowRateUnits, compressor.FlowUnits, "lbm/sec");
                // Mass flow becomes volumetric through the density, for example 0.75 / 0.075 = 10
                // ft3/sec. A zero density gives 0, meaning no data, instead of a division by zero.
                bep = point.Rho > 0.0f ? bep / point.Rho : 0.0;
            } else {
                bep *= Units::GetUnitConversionFactor(Units::VolumetricFlowRateUnits, compressor.FlowUnits, "ft3/sec");
            }
            c.BEPFlow = std::isfinite(bep) ? static_cast<float>(bep) : 0.0f;
        }
        out.push_back(c);
    }
    return out;
}

std::vector<int> FindMatches(const std::vector<Candidate>& candidates, const OperatingPoint& point,
                             const Criteria& criteria) {
    std::vector<int> matches;
    if (!point.usable()) return matches;
    const double pHigh = CriterionFactor(criteria.PressureAtMost, true);
    const double pLow = CriterionFactor(criteria.PressureAtLeast, false);
    const double bHigh = CriterionFactor(criteria.BEPAtMost, true);
    const double bLow = CriterionFactor(criteria.BEPAtLeast, false);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        // Written as a negated "inside the window" so that a NaN pressure rise, which fails both
        // comparisons, is rejected too.
        if (!(c.PressureRise >= pLow * point.DeltaP && c.PressureRise <= pHigh * point.DeltaP)) continue;
        // The window is placed around the candidate's own best flow. With 70 to 110 % and a best
        // flow of 10, it accepts operating flows from 7 to 11.
        if (criteria.UseBEP && !(c.BEPFlow > 0.0f && point.Q >= bLow * c.BEPFlow && point.Q <= bHigh * c.BEPFlow))
            continue;
        matches.push_back(static_cast<int>(i));
    }
    return matches;
}

double PercentOfBEP(const Candidate& candidate, const OperatingPoint& point) {
    if (!(candidate.BEPFlow > 0.0f) || !point.usable()) return -1.0;
    return 100.0 * point.Q / candidate.BEPFlow;
}

std::vector<int> SortMatches(const std::vector<int>& matches, const std::vector<Candidate>& candidates,
                             const OperatingPoint& point, SortOption option) {
    std::vector<int> order = matches;
    const size_t n = order.size();
    if (option == SortOption::Alphabetical) {
        // Writing pass + 1 < n keeps the unsigned arithmetic from wrapping when there are no
        // matches. Swapping only on a strict "greater" keeps equal names in their order.
        for (size_t pass = 0; pass + 1 < n; ++pass)
            for (size_t j = 0; j + 1 < n - pass; ++j)
                if (candidates[static_cast<size_t>(order[j])].Name > candidates[static_cast<size_t>(order[j + 1])].Name)
                    std::swap(order[j], order[j + 1]);
        return order;
    }
    auto key = [&](int m) {
        const Candidate& c = candidates[static_cast<size_t>(m)];
        double k = 0.0;
        if (option == SortOption::BEPProximity)
            k = c.BEPFlow > 0.0f && point.usable() ? static_cast<double>(point.Q) / c.BEPFlow : 0.0;
        else k = point.usable() ? static_cast<double>(c.PressureRise) / point.DeltaP : 0.0;
        if (!std::isfinite(k) || k <= 0.0) return 0.0;
        // Folds ratios above 1 back below it, so 1.25 and 0.8 both give 0.8 and rank as equally
        // close. Unusable ratios have already become 0 and sort last.
        return k > 1.0 ? 1.0 / k : k;
    };
    std::vector<double> keys;
    for (int m : order) keys.push_back(key(m));
    for (size_t pass = 0; pass + 1 < n; ++pass)
        for (size_t j = 0; j + 1 < n - pass; ++j)
            if (keys[j + 1] > keys[j]) {
                // Keys and positions must move together, or the next comparison would use another
                // match's key.
                std::swap(keys[j], keys[j + 1]);
                std::swap(order[j], order[j + 1]);
            }
    return order;
}

}  // namespace CompressorSuggestions
