// Internal pipe results: the flow state at every computed point along a pipe.
#include "solver/results/InternalPipeResults.h"

#include <algorithm>
#include <cmath>

#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "foundation/MagnitudeRange.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/OutputTableHeadings.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace OUTPUT {

namespace {

using SOLVMOD::PipeSectionRecord;

constexpr int16_t kNoSolutionLangGroup = 5;
constexpr int16_t kOutputWindowRequester = 3;
// The records hold temperatures and pressures in these units, so each conversion starts from them.
const std::string kBaseTemperature = "deg. R";
const std::string kBasePressure = "psia";

// An empty unit text means "leave the value in base units" throughout this code.
bool defined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

// Both floats are widened before multiplying, so the product is not rounded to float precision.
double scaled(float value, float factor) { return static_cast<double>(value) * static_cast<double>(factor); }

// Temperature scales differ by an offset as well as a factor, so no plain factor will do: 540 deg.
// R is 540 / 1.8 - 273.15 = 26.85 deg. C.
double temperature(float value, const std::string& units) {
    return defined(units) ? Units::ConvertTemperature(value, kBaseTemperature, units) : value;
}

double pressure(float value, const std::string& units) {
    return defined(units) ? Units::ConvertPressure(value, kBasePressure, units) : value;
}

// A pressure change in a difference unit takes the plain factor; an absolute unit goes through the converter.
double pressureChange(float value, const std::string& units) {
    if (!defined(units)) return value;
    if (Units::IsBuiltInUnitOfFamily(Units::PressureDifferentialUnits, units))
        return scaled(value, Units::GetPressureDifferenceFactorFromPsid(units));
    return Units::ConvertPressure(value, kBasePressure, units);
}

// Takes the lookup function rather than its result, so that no factor is looked up for an empty
// unit text.
float factorOrOne(float (*factor)(const std::string&), const std::string& units) {
    return defined(units) ? factor(units) : 1.0f;
}

// Picks the record field for an internal parameter id and converts it. Dimensionless fields such
// as the Mach number ignore the unit. Mass flow is not a field of the record:
// GetInternalResultValues fills it in before it gets here. An id without a case gives 0, which
// would print as a real number, so a new parameter needs its own case.
double pointValue(const PipeSectionRecord& r, int16_t id, const std::string& u) {
    switch (id) {
    case 1: return scaled(r.Length, factorOrOne(Units::GetLengthFactorFromFeet, u));
    case 2: return r.MachNumber;
    case 3: return temperature(r.TemperatureStatic, u);
    case 4: return temperature(r.TemperatureStagnation, u);
    case 5: return pressure(r.PressureStatic, u);
    case 6: return pressure(r.PressureStagnation, u);
    case 7: return scaled(r.DensityStatic, factorOrOne(Units::GetDensityFactorFromLbmPerCubicFoot, u));
    case 8: return scaled(r.DensityStagnation, factorOrOne(Units::GetDensityFactorFromLbmPerCubicFoot, u));
    case 9: return scaled(r.EnthalpyStatic, factorOrOne(Units::GetEnthalpyFactorFromBtuPerLbm, u));
    case 10: return scaled(r.EnthalpyStagnation, factorOrOne(Units::GetEnthalpyFactorFromBtuPerLbm, u));
    case 11: return scaled(r.Conductivity, factorOrOne(Units::GetConductivityFactorFromBtuPerHrFtR, u));
    case 12: return scaled(r.Viscosity, factorOrOne(Units::GetViscosityFactorFromLbmPerSecFt, u));
    case 13: return scaled(r.SpecificHeat, factorOrOne(Units::GetSpecificHeatFactorFromBtuPerLbmR, u));
    case 14: return scaled(r.Velocity, factorOrOne(Units::GetVelocityFactorFromFeetPerSec, u));
    case 15: return scaled(r.SonicVelocity, factorOrOne(Units::GetVelocityFactorFromFeetPerSec, u));
    case 16: return r.ReynoldsNumber;
    case 17:
        return scaled(r.VolumetricFlowRate, factorOrOne(Units::GetVolumetricFlowFactorFromCubicFeetPerSec, u));
    case 19: return r.CompressibilityFactor;
    case 20: return r.Gamma;
    case 21: return r.FrictionFactor;
    case 22:
        return scaled(r.ConvectionCoefficientOverall, factorOrOne(Units::GetConvectionCoefficientFactorFromBase, u));
    case 23:
        return scaled(r.ConvectionCoefficientInternal, factorOrOne(Units::GetConvectionCoefficientFactorFromBase, u));
    case 24: return temperature(r.WallTemperature, u);
    // The records hold losses as negative changes. The sign is turned after conversion, so a
    // recorded -0.5 reads as a loss of 0.5.
    case 25: return -pressureChange(r.PressureLossGravity, u);
    case 26: return -pressureChange(r.PressureLossStaticAcceleration, u);
    case 27: return -pressureChange(r.PressureLossStaticComponent, u);
    case 28: return -pressureChange(r.PressureLossStaticFriction, u);
    default: return 0.0;
    }
}

// The solved run's own values, read when nobody registered others.
class SolvedRunValues : public InternalPipeRunValues {
public:
    // Fetches the value from the pipe table's own calculation, so both outputs agree on the flow.
    // Conversion is requested only when a unit is given.
    double MassFlow(const SOLVMOD::NetworkRun& run, int16_t pipe, const std::string& units) const override {
        std::vector<double> values;
        SOLVMOD::GetPipeOutputValues(run, nullptr, values, 4, units, pipe, 0,
                                     defined(units) ? 1 : 0, -1, 0, kOutputWindowRequester);
        // The vector starts empty and is sized by the call above, so the index is checked before
        // reading; a pipe outside it gives 0.
        return pipe >= 0 && static_cast<size_t>(pipe) < values.size() ? values[static_cast<size_t>(pipe)] : 0.0;
    }
    // The status comes from the model's pipe list, not from the run's flow data. A pipe outside
    // that list gives 0, which callers take as solved.
    int16_t SolutionStatus(const SOLVMOD::NetworkRun& run, int16_t pipe) const override {
        const auto& pipes = ModelOf(run.net).PipeList().Pipes;
        return pipe >= 0 && static_cast<size_t>(pipe) < pipes.size() ? pipes[static_cast<size_t>(pipe)].SolutionStatus : 0;
    }
};

// The link is looked up on each call, so registering or removing a provider takes effect at once.
// Don't keep the returned reference beyond the registration; the fallback object itself lives
// until the program ends.
const InternalPipeRunValues& runValues() {
    static const SolvedRunValues solved;
    const InternalPipeRunValues* registered = Link<InternalPipeRunValues>::get();
    return registered ? *registered : solved;
}

}  // namespace

int32_t PipeLastPointIndex(const SOLVMOD::NetworkRun& run, int16_t pipe) {
    const SOLVMOD::FlowSolverData& flow = run.flow;
    // Pipes are numbered from 1 and slot 0 is unused, so pipe 0 is refused like one past the end.
    if (pipe < 1 || static_cast<size_t>(pipe) >= flow.PipeSectionResults.size()) return -1;
    // The size is made signed before 1 is taken off, so an empty list gives -1 instead of wrapping
    // around.
    const int32_t recorded = static_cast<int32_t>(flow.PipeSectionResults[static_cast<size_t>(pipe)].size()) - 1;
    // PipeSectionCount is used as the index of the last point, not as a number of points: 8 means
    // points 0 to 8. With 11 records, a count of 8 gives 8 and a count of 20 gives 10.
    const int32_t counted = static_cast<size_t>(pipe) < flow.PipeSectionCount.size()
                                ? flow.PipeSectionCount[static_cast<size_t>(pipe)]
                                : recorded;
    // The count never reaches past the records, whatever an unfinished run left behind.
    return std::min(counted, recorded);
}

void GetInternalResultValues(const SOLVMOD::NetworkRun& run, std::vector<double>& values, int16_t internalId,
                             const std::string& units, int16_t pipe, int32_t lastPoint) {
    // Leaves before the resize, so a refused call changes neither the contents nor the size.
    if (internalId < 1 || internalId > kNumInternalParams || lastPoint < 0) return;
    // Point p goes to element p + 1 and element 0 is left alone, so a last point of 10 needs 12
    // elements. A larger vector is never shrunk.
    if (values.size() < static_cast<size_t>(lastPoint) + 2) values.resize(static_cast<size_t>(lastPoint) + 2, 0.0);
    if (internalId == kInternalMassFlow) {
        const double flow = runValues().MassFlow(run, pipe, units);
        // The mass flow is the same along the pipe, so one value fills elements 1 to lastPoint +
        // 1. This comes before the record checks because it needs no records.
        std::fill(values.begin() + 1, values.begin() + lastPoint + 2, flow);
        return;
    }
    const SOLVMOD::FlowSolverData& data = run.flow;
    if (pipe < 1 || static_cast<size_t>(pipe) >= data.PipeSectionResults.size()) return;
    const auto& records = data.PipeSectionResults[static_cast<size_t>(pipe)];
    // Points beyond the records keep what the caller put there; the table builder relies on this
    // to recognise cells without a value.
    const int32_t last = std::min<int32_t>(lastPoint, static_cast<int32_t>(records.size()) - 1);
    for (int32_t p = 0; p <= last; ++p)
        values[static_cast<size_t>(p) + 1] = pointValue(records[static_cast<size_t>(p)], internalId, units);
}

namespace {

// One digit stands before the decimal point, so 4 digits give "0.000E+00"; 1 or fewer give
// "0.E+00".
std::string reynoldsMask(int16_t digits) {
    return "0." + std::string(static_cast<size_t>(std::max<int16_t>(digits - 1, 0)), '0') + "E+00";
}

}  // namespace

// Builds the cells column by column: it fetches a parameter for the points, finds the column's
// range, formats each number, and adds the headings last. Without points n is -1, and the sizes
// below still work out: one heading row, and a value vector holding only the unused element 0.
InternalPipeText BuildInternalPipeText(const SOLVMOD::NetworkRun& run, int16_t pipe, int16_t digits, bool wrapHeaders,
                                       const SOLVMOD::OutputTextMeasure& measure) {
    InternalPipeText table;
    const int32_t n = PipeLastPointIndex(run, pipe);
    const FilesModelModuleState& files = ModelOf(run.net).Files();
    const size_t cols = static_cast<size_t>(files.NumInternalColumns) + 1;
    std::vector<std::vector<std::string>>& cells = table.Text.Cells;
    cells.assign(static_cast<size_t>(std::max(n + 1, 0)) + 1, std::vector<std::string>(cols));
    for (int32_t p = 0; p <= n; ++p) cells[static_cast<size_t>(p) + 1][0] = std::to_string(p + 1);

    // The status is not asked for when there are no points, as no cell would show it.
    const bool solved = n < 0 || runValues().SolutionStatus(run, pipe) == 0;
    for (int j = 1; j <= files.NumInternalColumns; ++j) {
        const int16_t k = files.InternalColumnOrder[static_cast<size_t>(j)];
        const COutputParam* param = files.PipeSectionOutputParams.param(k);
        // A null parameter is stored too, so that Columns and ColumnIds stay in step; its values
        // are shown in base units.
        table.Columns.push_back(param);
        table.ColumnIds.push_back(k);
        const std::string units = param ? param->Units : std::string();
        // Six times the threshold lies on the marker side of the tests below, so an element that
        // is not filled in becomes a text instead of a number.
        std::vector<double> values(static_cast<size_t>(n) + 2, SOLVMOD::kOutputMarkerThreshold * 6.0);
        GetInternalResultValues(run, values, k, units, pipe, n);
        // Leaves out element 0, which still holds the marker and is not a point.
        const std::vector<double> set(values.begin() + 1, values.end());
        double largest = 0.0, smallest = 0.0;
        CommonNumbers::GetMagnitudeRange(set, largest, smallest);
        for (int32_t p = 0; p <= n; ++p) {
            const double v = values[static_cast<size_t>(p) + 1];
            std::string text;
            // The threshold is tested here as well, so a Reynolds number without a value falls
            // through to the texts below rather than being printed in scientific form.
            if (k == kInternalReynoldsNumber && v > SOLVMOD::kOutputMarkerThreshold)
                text = CommonNumbers::formatWithMask(v, reynoldsMask(digits));
            else if (v > SOLVMOD::kOutputMarkerThreshold)
                text = CommonNumbers::FormatNumberSignificant(v, largest, smallest, digits);
            else if (!solved)
                text = OutputLanguage::text(kNoSolutionLangGroup, "No Solution");
            else
                text = COMMON::GetOutputCellText(v);
            cells[static_cast<size_t>(p) + 1][static_cast<size_t>(j)] = text;
        }
    }
    table.ColumnWidths = SOLVMOD::HeadOutputTableColumns(table.Text, table.Columns, wrapHeaders, measure);
    // Set after the heading call, which therefore sees this cell empty; the point column's width
    // stays 0.
    cells[0][0] = "Point";
    return table;
}

}  // namespace OUTPUT
