// The pipe constraint table.
#include "design/optimizer/ConstraintTables.h"

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizerEngine.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"

#include <algorithm>
#include <cmath>

namespace Optimization {

namespace {

constexpr double kNoValue = -1e30;
constexpr double kUnsetThreshold = -0.15e30;

// The position of the set's name among the pipe's constraint names; 0 when it does not use the set.
int16_t usesSet(const CPipe& pipe, const std::string& setName) {
    for (size_t k = 0; k < pipe.ConstraintNames.size(); ++k)
        if (pipe.ConstraintNames[k] == setName) return static_cast<int16_t>(k + 1);
    return 0;
}

struct Column {
    int16_t set = 0, param = 0;
};

}  // namespace

int32_t ConstraintStatusColour(int16_t status) {
    switch (status) {
        case 1: return 65535;
        case 2: return 255;
        case 3: return 16776960;
        default: return -1;
    }
}

ConstraintTable BuildPipeConstraintTable(const std::vector<int32_t>& order) {
    ConstraintTable table;
    const CConstraintManager& manager = PipeConstraintMgr;
    // Rows: shown pipes with constraint names. No type is valid for closed pipes, so a closed one is listed only
    // when one of its sets has a parameter that is.
    std::vector<int32_t> rows;
    for (int32_t p : order) {
        if (p < 1 || static_cast<size_t>(p) >= Pipes.size()) continue;
        const CPipe& pipe = Pipes[static_cast<size_t>(p)];
        if (!pipe.ShowInOutput || pipe.NumConstraints() < 1) continue;
        bool listed = pipe.PipeClosedBy.empty();
        for (int16_t s = 1; !listed && s <= manager.NumConstraintSets(); ++s) {
            const CConstraintSet* set = manager.ConstraintSet(s);
            if (set == nullptr || usesSet(pipe, set->SetName) == 0) continue;
            for (int16_t i = 1; i <= set->NumConstraintParams(); ++i)
                if (manager.ConstraintValidClosed(set->ConstraintIndex(i)) != 0) listed = true;
        }
        if (listed) rows.push_back(p);
    }
    // Columns: every parameter of every set that a listed pipe uses, sets in their order.
    std::vector<Column> columns;
    for (int16_t s = 1; s <= manager.NumConstraintSets(); ++s) {
        const CConstraintSet* set = manager.ConstraintSet(s);
        if (set == nullptr) continue;
        const bool used = std::any_of(rows.begin(), rows.end(), [&](int32_t p) {
            return usesSet(Pipes[static_cast<size_t>(p)], set->SetName) > 0;
        });
        if (!used) continue;
        for (int16_t i = 1; i <= set->NumConstraintParams(); ++i) columns.push_back({s, i});
    }
    if (rows.empty() || columns.empty()) return table;

    const bool discrete = OptimizationControl.Level == 5;
    table.Cells.assign(rows.size(), std::vector<ConstraintTableCell>(columns.size()));
    table.Headers.push_back(OutputLanguage::text(2, "Pipe"));
    for (size_t c = 0; c < columns.size(); ++c) {
        const CConstraintSet& set = *manager.ConstraintSet(columns[c].set);
        const int16_t type = set.ConstraintIndex(columns[c].param);
        const int16_t minMax = manager.ConstraintMinMax(type);
        const std::string direction = minMax < 0 ? "> " : minMax > 0 ? "< " : "";
        table.Headers.push_back(OutputLanguage::text(0, manager.ConstraintTypeName(type)) + "\r\n" + direction +
                                CommonNumbers::textOfSingle(set.ConstraintValue(columns[c].param)) + " " +
                                set.ConstraintUnits(columns[c].param) + "\r\n[" + set.SetName + "]");
        for (size_t r = 0; r < rows.size(); ++r) {
            const CPipe& pipe = Pipes[static_cast<size_t>(rows[r])];
            ConstraintTableCell& cell = table.Cells[r][c];
            const int16_t position = usesSet(pipe, set.SetName);
            if (position == 0 || (!pipe.PipeClosedBy.empty() && manager.ConstraintValidClosed(type) == 0)) continue;
            int16_t status = 0;
            cell.Value = CalcConstraintValue(manager.ConstraintType(type), static_cast<int16_t>(rows[r]),
                                             static_cast<double>(set.ConstraintValue(columns[c].param)),
                                             set.ConstraintUnits(columns[c].param), false, status, false);
            const int16_t continuous = discrete ? pipe.ContinousConstraintStatus(position, columns[c].param) : int16_t{0};
            cell.Status = status >= 1 ? status : continuous >= 1 ? int16_t{3} : int16_t{0};
        }
        // The column's texts share its magnitudes, taken over the cells that have a value.
        double largest = 0.0, smallest = 1e30;
        for (size_t r = 0; r < rows.size(); ++r) {
            const double v = table.Cells[r][c].Value;
            if (table.Cells[r][c].Status < 0 || v <= kUnsetThreshold) continue;
            largest = std::max(largest, std::fabs(v));
            if (std::fabs(v) > 0.0) smallest = std::min(smallest, std::fabs(v));
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            ConstraintTableCell& cell = table.Cells[r][c];
            if (cell.Status >= 0 && cell.Value > kUnsetThreshold)
                cell.Text = CommonNumbers::FormatNumberSignificant(cell.Value, largest, smallest, OutputControl.Digits);
        }
    }
    for (int32_t p : rows) {
        const CPipe& pipe = Pipes[static_cast<size_t>(p)];
        std::string label = std::to_string(pipe.Number());
        if (pipe.SpecialCondition() == 1) label += TextBasics::trimmed(WorkspacePrefs.ClosedSymbolPipes);
        table.RowLabels.push_back(label);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const ConstraintTableCell& cell = table.Cells[r][c];
            if (cell.Status != 2) continue;
            const CConstraintSet& set = *manager.ConstraintSet(columns[c].set);
            const int16_t type = set.ConstraintIndex(columns[c].param);
            const double limit = set.ConstraintValue(columns[c].param);
            table.WarningLines.push_back(
                "***" + OutputLanguage::text(2, "CRITICAL WARNING") + "*** " + OutputLanguage::text(0, "Constraint Violated") +
                ": " + OutputLanguage::text(2, "Pipe") + " P" + std::to_string(Pipes[static_cast<size_t>(rows[r])].Number()) +
                " -- " + manager.ConstraintTypeName(type) + " = " +
                CommonNumbers::FormatNumberSignificant(cell.Value, cell.Value, cell.Value, OutputControl.Digits) + " (" +
                OutputLanguage::text(2, "Constraint") + " = " +
                CommonNumbers::FormatNumberSignificant(limit, limit, limit, OutputControl.Digits) + " " +
                set.ConstraintUnits(columns[c].param) + ")");
        }
    }
    return table;
}

}  // namespace Optimization
