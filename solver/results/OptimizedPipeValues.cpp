// Pipe optimization table values and texts.
#include "solver/results/OptimizedPipeValues.h"

#include <stdexcept>

#include "files/OutputControl.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "solver/results/OptimizedCostValues.h"
#include "solver/results/PipeOptimizationTexts.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

namespace SOLVMOD {

namespace {

constexpr double kNotApplicable = -0.9e30;
constexpr double kSetThreshold = -0.15e30;
constexpr int16_t kSizingLevel = 4;
constexpr int16_t kCircular = 0;
constexpr int16_t kGivenByArea = 2;
constexpr int16_t kDuct = 4;
constexpr int16_t kCostParam = 6;
constexpr int16_t kNameParam = 8;
constexpr int32_t kOptimizedPipeValuesMonetaryObjective = 10;
constexpr int32_t kOptimizedPipeValuesEngineeringObjective = 11;

bool isLength(int16_t id) { return id == 4 || (id >= 9 && id <= 13); }

std::string preferredUnit(int family) { return Units::ActiveParameterPreferences().PreferredUnits[family]; }

// The value of one numeric parameter of a model pipe in base units, or the "N/A" marker.
double baseValue(const OptimizedPipe& pipe, int16_t id, int16_t level) {
    const bool sizing = level >= kSizingLevel && pipe.IsPipeDiscreteOrDependent();
    const bool circular = pipe.Geometry == kCircular, duct = pipe.Geometry == kDuct;
    switch (id) {
        case 4: return sizing && circular ? pipe.IDFeet : kNotApplicable;
        case 5:
            if (pipe.Geometry == kGivenByArea) {
                const double toBase = Units::GetAreaFactorFromSquareFeet(pipe.NonCylinderDimension1Units);
                return toBase > 0 ? pipe.NonCylinderDimension1 / toBase : kNotApplicable;
            }
            return sizing ? pipe.Area : kNotApplicable;
        case kCostParam: return level >= 1 && pipe.OptimizeFlag >= 1 ? pipe.SolverCost : kNotApplicable;
        case 9: return sizing && duct ? pipe.DuctWidthFeet : kNotApplicable;
        case 10: return sizing && duct ? pipe.DuctHeightFeet : kNotApplicable;
        case 11: return sizing && circular ? pipe.ContinuousDiaFt : kNotApplicable;
        case 12: return sizing && duct ? pipe.ContinuousWidthFt : kNotApplicable;
        case 13: return sizing && duct ? pipe.ContinuousHeightFt : kNotApplicable;
        default: return kNotApplicable;
    }
}

std::string modelText(const OptimizedPipe& pipe, int16_t id, int16_t level) {
    const bool sizing = level >= kSizingLevel && pipe.IsPipeDiscreteOrDependent();
    auto steps = [&](bool geometryFits, int16_t count) {
        return sizing && geometryFits ? DiscreteStepsFromContinuousText(count) : COMMON::GetNotApplicableText();
    };
    switch (id) {
        case 1: return sizing ? pipe.Material : COMMON::GetNotApplicableText();
        case 2: return sizing ? pipe.SolverSize : COMMON::GetNotApplicableText();
        case 3: return sizing ? pipe.SolverMaterialType : COMMON::GetNotApplicableText();
        case 7: return GetPipeLinkText(pipe.OptimizeFlag, pipe.LinkData, level);
        case kNameParam: return pipe.Name;
        case 14: return steps(pipe.Geometry == kCircular, pipe.DiaNumDiscreteFromCont);
        case 15: return steps(pipe.Geometry == kDuct, pipe.WidthNumDiscreteFromCont);
        case 16: return steps(pipe.Geometry == kDuct, pipe.HeightNumDiscreteFromCont);
        default: return {};
    }
}

}  // namespace

OptimizedPipe OptimizedPipeFromModel(const CPipe& pipe, const PipeOptimizedSize& design) {
    const PipeOptimizedSize own = design.Recorded ? PipeOptimizedSize{} : pipe.OwnOptimizedSize();
    const PipeOptimizedSize& shown = design.Recorded ? design : own;
    OptimizedPipe o;
    o.Number = pipe.Number();
    o.Name = pipe.Name();
    o.Material = pipe.Material;
    o.SolverSize = shown.Size;
    o.SolverMaterialType = shown.MaterialType;
    o.Geometry = pipe.Geometry();
    o.OptimizeFlag = pipe.OptimizeFlag;
    o.LinkData = pipe.LinkData;
    o.IDFeet = shown.Section.IDFeet;
    o.Area = pipe.Area(shown.Section, true);
    o.NonCylinderDimension1 = pipe.NonCylinderDimension1();
    o.NonCylinderDimension1Units = pipe.NonCylinderDimension1Units();
    o.SolverCost = pipe.SolverCost;
    o.DuctWidthFeet = shown.Section.WidthFeet;
    o.DuctHeightFeet = shown.Section.HeightFeet;
    o.ContinuousDiaFt = pipe.ContinuousDiaFt;
    o.ContinuousWidthFt = pipe.ContinuousWidthFt;
    o.ContinuousHeightFt = pipe.ContinuousHeightFt;
    o.DiaNumDiscreteFromCont = pipe.DiaNumDiscreteFromCont;
    o.WidthNumDiscreteFromCont = pipe.WidthNumDiscreteFromCont;
    o.HeightNumDiscreteFromCont = pipe.HeightNumDiscreteFromCont;
    return o;
}

double OptimizedPipeFactor(COutputParam& param, const OptimizedPipeSettings& settings) {
    const int16_t id = param.ID;
    if (isLength(id)) return Units::GetLengthFactorFromFeet(param.Units);
    if (id == 5) {
        const std::string unit = param.Units.empty() ? preferredUnit(Units::AreaUnits) : param.Units;
        return Units::GetAreaFactorFromSquareFeet(unit);
    }
    if (id != kCostParam) return 1.0;
    if (settings.ObjectiveKind == kOptimizedPipeValuesEngineeringObjective) {
        ObjectiveUnitsConverter* converter = Link<ObjectiveUnitsConverter>::get();
        return converter ? converter->ConvertObjectiveUnits(settings.ObjectiveUnitCategory, param.Units) : 1.0;
    }
    if (settings.ObjectiveKind != kOptimizedPipeValuesMonetaryObjective) return 1.0;
    if (!settings.ModelUnits)
        throw std::logic_error("OptimizedPipeFactor: a monetary objective's cost without the model's unit families");
    if (!Units::IsUnitInFamily(*settings.ModelUnits, Units::MonetaryUnits, param.Units))
        param.Units = preferredUnit(Units::MonetaryUnits);
    return Units::GetMonetaryFactorFromDollars(*settings.ModelUnits, param.Units);
}

std::vector<double> GetOptimizedPipeValues(const std::vector<OptimizedPipeRow>& rows, COutputParam& param,
                                           bool convert, const OptimizedPipeSettings& settings) {
    if (settings.GoalSeekActive) return {};
    const double factor = convert ? OptimizedPipeFactor(param, settings) : 1.0;
    std::vector<double> values;
    values.reserve(rows.size());
    for (const OptimizedPipeRow& row : rows) {
        double value = kNotApplicable;
        if (settings.MultiScenario && settings.Archive) {
            value = settings.Archive->FileValue(row, param.ID);
        } else if (row.Pipe) {
            value = baseValue(*row.Pipe, param.ID, settings.Level);
        }
        values.push_back(value > kSetThreshold ? value * factor : value);
    }
    return values;
}

std::vector<std::string> GetOptimizedPipeTextValues(const std::vector<OptimizedPipeRow>& rows, int16_t paramId,
                                                    const OptimizedPipeSettings& settings) {
    if (settings.GoalSeekActive) return {};
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (const OptimizedPipeRow& row : rows) {
        if (!row.Pipe) {
            texts.push_back(COMMON::GetNotApplicableText());
            continue;
        }
        if (settings.MultiScenario && paramId != kNameParam && settings.Archive) {
            std::string archived;
            if (settings.Archive->ArchiveText(row, paramId, archived)) {
                texts.push_back(archived);
                continue;
            }
            // An archive without the pipe's line: the model's pipe answers.
        } else if (settings.MultiScenario && !row.CurrentScenario) {
            // The name is never archived: another scenario's pipe shows no name rather than the current one's.
            texts.push_back(COMMON::GetNotApplicableText());
            continue;
        }
        texts.push_back(modelText(*row.Pipe, paramId, settings.Level));
    }
    return texts;
}

}  // namespace SOLVMOD
