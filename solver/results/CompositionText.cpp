// Composition tables as text.
#include "solver/results/CompositionText.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "solver/results/OutputTableHeadings.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace SOLVMOD {

namespace {

// Parameter ids that the two builders recognise; a parameter with another id adds no column.
constexpr int16_t kMassFlow = 4;
constexpr int16_t kMassFraction = 56;
constexpr int16_t kMoleFraction = 57;
constexpr int16_t kPipeName = 114;
// A component's saturation temperature at the pipe's inlet and outlet, then its superheat there.
constexpr int16_t kSaturationInlet = 123;
constexpr int16_t kSaturationOutlet = 124;
// Id 125 has no constant of its own but is covered by the range test from 123 to 126.
constexpr int16_t kSuperheatOutlet = 126;
// This id and the next two belong to the junction table, the ones above to the pipe table.
constexpr int16_t kMassConcentration = 31;
constexpr int16_t kMoleConcentration = 32;
constexpr int16_t kJunctionName = 40;

// Changes its own copy, so the component list keeps its spelling. The check protects name[0] for
// an empty name.
std::string capitalised(std::string name) {
    if (!name.empty()) name[0] = TextBasics::upperChar(name[0]);
    return name;
}

// Three lines: the parameter, the component and the unit in brackets, for example "Mass Fraction",
// "Methane", "(%)".
std::string componentHeading(const COutputParam& param, const std::string& component) {
    return param.HeaderNoUnits() + "\r\n" + capitalised(component) + "\r\n(" + param.Units + ")";
}

// The table from its columns: a row's first cell is never empty, so the row keeps its place.
CompositionText assemble(const std::string& corner, const std::vector<std::string>& labels,
                         const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& columns,
                         std::vector<int16_t> ids, const std::string& missing) {
    // Headings and ids must run parallel to the columns: headings are indexed by column without a
    // check.
    CompositionText table;
    // Without a column there is no table at all, not even the labels.
    if (columns.empty()) return table;
    // The label column has no id, so entry c belongs to table column c + 1.
    table.ColumnIds = std::move(ids);
    std::vector<std::vector<std::string>>& cells = table.Text.Cells;
    cells.assign(labels.size() + 1, std::vector<std::string>(columns.size() + 1));
    cells[0][0] = corner;
    for (size_t c = 0; c < columns.size(); ++c) cells[0][c + 1] = headings[c];
    for (size_t r = 0; r < labels.size(); ++r) {
        cells[r + 1][0] = labels[r];
        for (size_t c = 0; c < columns.size(); ++c) {
            // A column shorter than the label list is filled up with the missing text instead of
            // being read past its end.
            std::string cell = r < columns[c].size() ? columns[c][r] : missing;
            // Column 0 of the data is the first one after the label. The test follows the fill-up
            // above, so an empty missing text becomes a space here too.
            if (c == 0 && cell.empty()) cell = " ";
            cells[r + 1][c + 1] = std::move(cell);
        }
    }
    return table;
}

}  // namespace

// Columns come in the order of the given parameters, and one parameter can give several. With
// three components, name, mass flow and mass fraction make 1 + 4 + 3 = 8 columns, since mass flow
// adds a total.
CompositionText BuildPipeCompositionText(const std::vector<COutputParam*>& order, const std::vector<PipeOutputRow>& rows,
                                         const PipeTableSource& source, const PipeTableSettings& settings) {
    const auto n = static_cast<int>(settings.Components.size());
    // A single component has no composition to compare, so fewer than two give an empty result, as
    // does an empty row list.
    if (n < 2 || rows.empty()) return {};
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> columns;
    std::vector<int16_t> ids;
    for (COutputParam* param : order) {
        const int16_t id = param->ID;
        if (id == kPipeName) {
            headings.push_back(param->HeaderText());
            columns.push_back(source.Texts(id));
            ids.push_back(id);
        } else if (id == kMassFlow) {
            // The total arrives in the column's unit and the fractions are plain decimals, so the
            // products need no conversion: a total of 20 and a fraction of 0.25 give 5.
            const std::vector<double> total = source.Values(id, param->Units);
            headings.push_back(param->HeaderNoUnits() + "\r\n" + OutputLanguage::text(2, "Total") + "\r\n(" +
                               param->Units + ")");
            columns.push_back(FormatOutputColumn(total, settings.Digits));
            ids.push_back(id);
            // The source counts components from 1 while the name list starts at 0, hence the c - 1
            // in the headings.
            for (int c = 1; c <= n; ++c) {
                const std::vector<double> fraction = source.ComponentValues(kMassFraction, c);
                std::vector<double> flows(rows.size());
                for (size_t r = 0; r < rows.size(); ++r) {
                    const double t = r < total.size() ? total[r] : -0.9e30;
                    const double f = r < fraction.size() ? fraction[r] : -0.9e30;
                    // Markers must not be multiplied: a fraction of 0 would turn the total's
                    // marker into a plain 0. A bad fraction passes on its own marker, otherwise a
                    // bad total passes on its.
                    flows[r] = t > kOutputMarkerThreshold && f > kOutputMarkerThreshold
                                   ? t * f
                                   : (f > kOutputMarkerThreshold ? t : f);
                }
                headings.push_back(componentHeading(*param, settings.Components[static_cast<size_t>(c - 1)]));
                columns.push_back(FormatOutputColumn(flows, settings.Digits));
                // Component columns repeat their parameter's id, so an id alone does not identify
                // a column.
                ids.push_back(id);
            }
        } else if (id >= kSaturationInlet && id <= kSuperheatOutlet) {
            const bool saturation = id <= kSaturationOutlet;
            // Superheat is a temperature difference and is only scaled: 18 degrees F become 10
            // degrees C, without the offset of 32. Saturation temperatures go through the full
            // conversion instead.
            const double factor = saturation ? 1.0 : Units::GetTemperatureDifferenceFactorFromDegF(param->Units);
            for (int c = 1; c <= n; ++c) {
                std::vector<double> values = source.ComponentValues(id, c);
                for (double& v : values) {
                    // Markers stay as they are, so that the formatter can still recognise them.
                    if (v <= kOutputMarkerThreshold) continue;
                    v = saturation ? Units::ConvertTemperature(static_cast<float>(v), "", param->Units) : v * factor;
                }
                headings.push_back(componentHeading(*param, settings.Components[static_cast<size_t>(c - 1)]));
                columns.push_back(FormatOutputColumn(values, settings.Digits));
                ids.push_back(id);
            }
        } else if (id == kMassFraction || id == kMoleFraction) {
            // The source's fractions are decimals; with a percent unit 0.25 is shown as 25.
            const double factor = Units::GetPercentFactorFromDecimal(param->Units);
            for (int c = 1; c <= n; ++c) {
                std::vector<double> values = source.ComponentValues(id, c);
                for (double& v : values)
                    if (v > kOutputMarkerThreshold) v *= factor;
                headings.push_back(componentHeading(*param, settings.Components[static_cast<size_t>(c - 1)]));
                columns.push_back(FormatOutputColumn(values, settings.Digits));
                ids.push_back(id);
            }
        }
    }
    std::vector<std::string> labels;
    for (const PipeOutputRow& row : rows) labels.push_back(row.Label);
    // Cells that a short column lacks stay blank in the pipe table, unlike in the junction table.
    return assemble(OutputLanguage::text(2, "Pipe"), labels, headings, columns, std::move(ids), "");
}

// Same scheme as the pipe table, but only the name and the two concentrations give columns, and
// there is no total. Name and one concentration with three components make four columns.
CompositionText BuildJunctionCompositionText(const std::vector<COutputParam*>& order,
                                             const std::vector<JunctionOutputRow>& rows,
                                             const JunctionTableSource& source, const JunctionTableSettings& settings) {
    const auto species = static_cast<int>(settings.Components.size());
    if (species < 2 || rows.empty()) return {};
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> columns;
    std::vector<int16_t> ids;
    for (const COutputParam* param : order) {
        if (param->ID == kJunctionName) {
            headings.push_back(param->HeaderText());
            columns.push_back(source.Texts(kJunctionName));
            ids.push_back(kJunctionName);
        } else if (param->ID == kMassConcentration || param->ID == kMoleConcentration) {
            const double factor = Units::GetPercentFactorFromDecimal(param->Units);
            for (int c = 1; c <= species; ++c) {
                std::vector<double> values = source.ComponentValues(param->ID, c);
                // Short lists are filled with a marker before scaling and formatting, so the
                // formatter chooses the text for those rows. The call also cuts entries beyond the
                // last row.
                values.resize(rows.size(), COMMON::GetSentinelValue(3, false));
                for (double& v : values)
                    if (v > kOutputMarkerThreshold) v *= factor;
                headings.push_back(componentHeading(*param, settings.Components[static_cast<size_t>(c - 1)]));
                columns.push_back(FormatOutputColumn(values, settings.Digits));
                ids.push_back(param->ID);
            }
        }
    }
    std::vector<std::string> labels;
    for (const JunctionOutputRow& row : rows) labels.push_back(row.Label);
    // The "N/A" passed here mainly serves the name column, because the concentration lists were
    // already brought to the row count.
    return assemble(JunctionTableCorner(OutputLanguage::text(2, "Jct"), settings), labels, headings, columns,
                    std::move(ids), COMMON::GetNotApplicableText());
}

}  // namespace SOLVMOD
