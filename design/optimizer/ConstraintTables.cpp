// The pipe constraint table.
#include "design/optimizer/ConstraintTables.h"

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizerEngine.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/Preferences.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Optimization {

namespace {

// Builds the constraint tables for pipes and junctions from a solved run. The two public builders
// filter the model's objects into a common TableObject form, and buildTable does the rest for
// both. It picks the rows first, then the columns those rows need, then fills the cells column by
// column, and last writes labels and warning lines. Later steps rely on earlier ones: texts need
// the whole column's values, and warnings need the final statuses.
constexpr double kUnsetThreshold = -0.15e30;

// Both numbers count from 1: the set within its manager and the parameter within that set.
struct Column {
    int16_t set = 0, param = 0;
};

}  // namespace

// Yellow for active, red for violated and cyan for status 3: 16776960 is 256 * 255 + 65536 * 255,
// full green and blue without red. Satisfied and empty cells get no colour.
int32_t ConstraintStatusColour(int16_t status) {
    switch (status) {
        case 1: return 65535;
        case 2: return 255;
        case 3: return 16776960;
        default: return -1;
    }
}

namespace {

// One object that may be listed: its array index and number, its constraint set names, whether it is closed,
// its special condition, and its stored status at the continuous optimum.
struct TableObject {
    // The index finds the object in the model and its results, while the number is what the user
    // sees; the two can differ, as with index 2 and number 5.
    int32_t index = 0;
    int16_t number = 0;
    std::vector<std::string> names;
    bool closed = false;
    bool special = false;
    // Takes the set's position among this object's names and the parameter's number, both from 1.
    // It refers to the model's object, which must stay in place while the table is built.
    std::function<int16_t(int16_t, int16_t)> continuousStatus;
};

// Finds the set by exact name and returns the first match counted from 1, or 0 when the object
// does not use it.
int16_t positionOf(const TableObject& object, const std::string& setName) {
    for (size_t k = 0; k < object.names.size(); ++k)
        if (object.names[k] == setName) return static_cast<int16_t>(k + 1);
    return 0;
}

struct Words {
    std::string header, object, letter, symbol;
};

ConstraintTable buildTable(const SOLVMOD::NetworkRun& run, const CConstraintManager& manager, const std::vector<TableObject>& candidates,
                           const Words& words) {
    const Model model = ModelOf(run.net);
    const int16_t digits = model.Files().OutputControl.Digits;
    ConstraintTable table;
    // Rows: no type is valid for closed objects, so a closed one is listed only when one of its sets has a
    // parameter that is.
    std::vector<const TableObject*> rows;
    // Rows keep the order of the candidates and point into that list, so it must outlive them.
    for (const TableObject& object : candidates) {
        // An open object is listed without checking that its set names exist, so its row can
        // consist of empty cells.
        bool listed = !object.closed;
        for (int16_t s = 1; !listed && s <= manager.NumConstraintSets(); ++s) {
            const CConstraintSet* set = manager.ConstraintSet(s);
            if (set == nullptr || positionOf(object, set->SetName) == 0) continue;
            for (int16_t i = 1; i <= set->NumConstraintParams(); ++i)
                if (manager.ConstraintValidClosed(set->ConstraintIndex(i)) != 0) listed = true;
        }
        if (listed) rows.push_back(&object);
    }
    // Columns: every parameter of every set that a listed object uses, sets in their order.
    std::vector<Column> columns;
    for (int16_t s = 1; s <= manager.NumConstraintSets(); ++s) {
        const CConstraintSet* set = manager.ConstraintSet(s);
        if (set == nullptr) continue;
        // Only listed objects count, so a set used solely by a closed object that was left out
        // gets no column.
        const bool used = std::any_of(rows.begin(), rows.end(), [&](const TableObject* o) { return positionOf(*o, set->SetName) > 0; });
        if (!used) continue;
        for (int16_t i = 1; i <= set->NumConstraintParams(); ++i) columns.push_back({s, i});
    }
    // Returning before any header is added makes Empty() true.
    if (rows.empty() || columns.empty()) return table;

    // Level 5 is the discrete optimization, the only level at which the stored continuous status
    // is consulted.
    const bool discrete = model.Files().OptimizationControl.Level == 5;
    // Cells start as not applicable, so those skipped below need no further handling.
    table.Cells.assign(rows.size(), std::vector<ConstraintTableCell>(columns.size()));
    // This heading belongs to the label column, which makes Headers one longer than a row of
    // Cells.
    table.Headers.push_back(OutputLanguage::text(2, words.header));
    for (size_t c = 0; c < columns.size(); ++c) {
        const CConstraintSet& set = *manager.ConstraintSet(columns[c].set);
        const int16_t type = set.ConstraintIndex(columns[c].param);
        const int16_t minMax = manager.ConstraintMinMax(type);
        // A negative minMax marks a lower limit and a positive one an upper limit, so a maximum of
        // 5 psid reads "< 5 psid".
        const std::string direction = minMax < 0 ? "> " : minMax > 0 ? "< " : "";
        table.Headers.push_back(OutputLanguage::text(0, manager.ConstraintTypeName(type)) + "\r\n" + direction +
                                CommonNumbers::textOfSingle(set.ConstraintValue(columns[c].param)) + " " +
                                set.ConstraintUnits(columns[c].param) + "\r\n[" + set.SetName + "]");
        for (size_t r = 0; r < rows.size(); ++r) {
            const TableObject& object = *rows[r];
            ConstraintTableCell& cell = table.Cells[r][c];
            const int16_t position = positionOf(object, set.SetName);
            if (position == 0 || (object.closed && manager.ConstraintValidClosed(type) == 0)) continue;
            int16_t status = 0;
            cell.Value = CalcConstraintValue(run, manager.ConstraintType(type), static_cast<int16_t>(object.index),
                                             static_cast<double>(set.ConstraintValue(columns[c].param)),
                                             set.ConstraintUnits(columns[c].param), false, status, false);
            const int16_t continuous = discrete ? object.continuousStatus(position, columns[c].param) : int16_t{0};
            // The current status wins: 2 stays 2 whatever the continuous optimum had, while 0 now
            // with 1 stored becomes 3.
            cell.Status = status >= 1 ? status : continuous >= 1 ? int16_t{3} : int16_t{0};
        }
        // The column's texts share its magnitudes, taken over the cells that have a value.
        double largest = 0.0, smallest = 1e30;
        for (size_t r = 0; r < rows.size(); ++r) {
            const double v = table.Cells[r][c].Value;
            // A value at or below -1.5e29 means none, as the cell's default of -1e30 does;
            // counting it would swamp the column's largest magnitude.
            if (table.Cells[r][c].Status < 0 || v <= kUnsetThreshold) continue;
            largest = std::max(largest, std::fabs(v));
            if (std::fabs(v) > 0.0) smallest = std::min(smallest, std::fabs(v));
        }
        // This needs a second pass, because the magnitudes are known only after all rows are seen.
        // An applicable cell without a value keeps an empty text.
        for (size_t r = 0; r < rows.size(); ++r) {
            ConstraintTableCell& cell = table.Cells[r][c];
            if (cell.Status >= 0 && cell.Value > kUnsetThreshold)
                cell.Text = CommonNumbers::FormatNumberSignificant(cell.Value, largest, smallest, digits);
        }
    }
    // The symbol follows the number directly, so number 5 with symbol X gives "5X".
    for (const TableObject* object : rows)
        table.RowLabels.push_back(std::to_string(object->number) + (object->special ? TextBasics::trimmed(words.symbol) : ""));
    // Going row by row keeps an object's warnings together, in column order. Status 3 gives no
    // line, since the constraint holds now.
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const ConstraintTableCell& cell = table.Cells[r][c];
            if (cell.Status != 2) continue;
            const CConstraintSet& set = *manager.ConstraintSet(columns[c].set);
            const int16_t type = set.ConstraintIndex(columns[c].param);
            const double limit = set.ConstraintValue(columns[c].param);
            // Value and limit are each formatted by their own magnitude, so the text here can
            // differ from the one in the table cell.
            table.WarningLines.push_back(
                "***" + OutputLanguage::text(2, "CRITICAL WARNING") + "*** " + OutputLanguage::text(0, "Constraint Violated") +
                ": " + OutputLanguage::text(2, words.object) + " " + words.letter + std::to_string(rows[r]->number) +
                " -- " + manager.ConstraintTypeName(type) + " = " +
                CommonNumbers::FormatNumberSignificant(cell.Value, cell.Value, cell.Value, digits) + " (" +
                OutputLanguage::text(2, "Constraint") + " = " +
                CommonNumbers::FormatNumberSignificant(limit, limit, limit, digits) + " " +
                set.ConstraintUnits(columns[c].param) + ")");
        }
    }
    return table;
}

}  // namespace

ConstraintTable BuildPipeConstraintTable(const SOLVMOD::NetworkRun& run, const std::vector<int32_t>& order) {
    const PipeListModuleState& pipes = ModelOf(run.net).PipeList();
    std::vector<TableObject> objects;
    for (int32_t p : order) {
        // Pipe indexes start at 1, so entry 0 of the list is never taken; indexes outside the list
        // are skipped.
        if (p < 1 || static_cast<size_t>(p) >= pipes.Pipes.size()) continue;
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        if (!pipe.ShowInOutput || pipe.NumConstraints() < 1) continue;
        TableObject object;
        object.index = p;
        object.number = pipe.Number();
        object.names = pipe.ConstraintNames;
        object.closed = !pipe.PipeClosedBy.empty();
        object.special = pipe.SpecialCondition() == 1;
        // The pipe is captured by reference, which holds because buildTable finishes before this
        // function returns.
        object.continuousStatus = [&pipe](int16_t position, int16_t param) { return pipe.ContinousConstraintStatus(position, param); };
        objects.push_back(std::move(object));
    }
    return buildTable(run, OptimizationOf(ModelOf(run.net)).PipeConstraintMgr, objects, {"Pipe", "Pipe", "P", ModelOf(run.net).WorkspacePrefs().ClosedSymbolPipes});
}

ConstraintTable BuildJunctionConstraintTable(const SOLVMOD::NetworkRun& run, int16_t kind,
                                             const std::vector<int32_t>& order) {
    const Model model = ModelOf(run.net);
    const CConstraintManager& manager = kind == 17 ? OptimizationOf(model).CompressorConstraintMgr : kind == 9 ? OptimizationOf(model).ControlValveConstraintMgr : OptimizationOf(model).JctConstraintMgr;
    const int16_t numJcts = model.JunctionList().NumJcts;
    std::vector<TableObject> objects;
    for (int32_t j : order) {
        // Numbers outside 1..NumJcts become null here and are dropped by the next test.
        const CJctCommon* jct = j >= 1 && j <= numJcts ? model.JunctionAt(j) : nullptr;
        if (jct == nullptr || !jct->ShowInOutput) continue;
        const CJctType* type = jct->SpecificJunctionType();
        if (type == nullptr) continue;
        // Kinds 17 and 9 need a junction of exactly that type with constraints switched on;
        // otherwise the junction itself says whether it takes general constraints. A valve of type
        // 8 can thus appear for kind 0 but not for 17 or 9.
        const bool considered = kind == 17 || kind == 9 ? jct->JctType == kind && type->JctHasConstraints
                                                        : jct->JctUsesGeneralConstraints();
        if (!considered || type->NumConstraints() < 1) continue;
        // The set names are reached through a separate interface, and a junction type that does
        // not offer it is left out.
        const auto* names = dynamic_cast<const JctConstraintNames*>(type);
        if (names == nullptr) continue;
        TableObject object;
        object.index = j;
        object.number = jct->Number();
        // Names are copied in order so that positions agree with the junction's own numbering:
        // name 2 goes to names[1], and positionOf gives 2 again for the status lookup.
        for (int16_t i = 1; i <= type->NumConstraints(); ++i) object.names.push_back(names->ConstraintNameAt(i));
        object.closed = !jct->JctClosedBy.empty();
        object.special = jct->SpecialCondition() == 1;
        object.continuousStatus = [jct](int16_t position, int16_t param) { return jct->ContinousConstraintStatus(position, param); };
        objects.push_back(std::move(object));
    }
    return buildTable(run, manager, objects, {"Jct", "Junction", "J", model.WorkspacePrefs().ClosedSymbolJunctions});
}

}  // namespace Optimization
