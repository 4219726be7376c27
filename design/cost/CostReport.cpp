/*
 * Fills the cost report, the pipe and junction cost-source tables and a CSV cost trace from a
 * model's pipes and junctions. FillCostReport picks its columns from the output parameter
 * catalogue, has CalcModelCosts cost the model, then reads the costs back row by row while adding
 * up group, objective and overall totals. Costs are read in base units and converted for display
 * with the unit held in CostOutputUnits and a power of ten. The source tables do no costing and
 * read what the objects already hold, whereas the trace costs the model before it writes.
 */
#include "design/cost/CostReport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "design/cost/ModelCosts.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "files/SettingsRecords.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/PIPEMod_lists.h"
#include "platform/FileRewrite.h"
#include "platform/Format.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {


namespace {

constexpr int32_t kGreen = 65280;

// The cost type a report parameter shows; 0 for the text and subtotal columns.
int32_t costTypeOfParam(int16_t id) {
    // The subtotal columns 12, 16 and 17 fall to 0 here, which keeps them out of the cost lookups
    // and makes the objective test fail for them. FillCostReport forms them from other columns
    // instead.
    switch (id) {
    case 10: return 1;
    case 11: return 2;
    case 13: return 3;
    case 15: return 9;
    case 20: return 11;
    case 21: return 12;
    case 22: return 13;
    case 23: return 14;
    default: return 0;
    }
}

bool isTextParam(int16_t id) { return id == 1 || id == 2; }
bool isEngineeringParam(int16_t id) { return id >= 20 && id <= 23; }

// The displayed cost-report parameters in display order. A model that never chose its columns (an empty order
// list, as its file's empty "Cost Report Order" gives) shows the objective's default ones.
std::vector<int16_t> displayedParams(const Model& model) {
    // Sorting pairs of order and ID lets the lower ID go first when two parameters share an order:
    // (3, 11) and (3, 10) come out as 10, 11. Rows count from 1, and an order of 0 or -1 leaves
    // the parameter out.
    std::vector<std::pair<int16_t, int16_t>> shown;
    const auto& catalogue = model.Files().CostReportOutputParams;
    for (int16_t row = 1; row <= catalogue.size(); ++row) {
        const COutputParam& p = catalogue.Params[static_cast<size_t>(row)];
        if (p.DisplayOrder > 0) shown.emplace_back(p.DisplayOrder, p.ID);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<int16_t> ids;
    for (const auto& [order, id] : shown) ids.push_back(id);
    if (!ids.empty()) return ids;
    const OptimizationControlRecord& objective = model.Files().OptimizationControl;
    for (int16_t row : OUTPUT::ShownCostReportRows(model.Files().OutputControl.CostReportParams, catalogue,
                                                   objective.ObjectiveCategory, objective.ObjectiveCostTypes[1]))
        if (const COutputParam* p = catalogue.param(row)) ids.push_back(p->ID);
    return ids;
}

// Junction indices count from 1. An index outside the list and a slot holding no junction both
// give null, so callers test the pointer instead of the range.
const CJctCommon* jctAt(const Model& model, int32_t index) {
    const JunctionsModelModuleState& junctions = model.JunctionList();
    return index >= 1 && index <= junctions.NumJcts && static_cast<size_t>(index) < junctions.Junctions.size()
               ? junctions.Junctions[static_cast<size_t>(index)].get()
               : nullptr;
}

bool objectiveHasCostType(const Model& model, int32_t costType) {
    const OptimizationControlRecord& objective = model.Files().OptimizationControl;
    for (int16_t i = 1; i <= objective.NumObjectiveCostTypes && i <= 10; ++i)
        if (objective.ObjectiveCostTypes[static_cast<size_t>(i)] == costType) return true;
    return false;
}

std::string preferredUnit(int family) {
    const std::string& unit = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
    return CommonStrings::IsStringDefined(unit) ? unit : Units::GetDefaultUnit(family, 1);
}

int familyOfDataType(const Model& model) {
    const CostSettingsRecord& settings = model.Files().CostSettings;
    if (settings.CostDataType == kMonetaryCost) return Units::MonetaryUnits;
    if (settings.CostDataType == kEngineeringParameter) {
        switch (settings.CostTypes[1]) {
        case 11: return Units::VolumeUnits;
        case 12: return Units::AreaUnits;
        case 13:
        case 14: return Units::MassUnits;
        default: break;
        }
    }
    return -1;
}

struct ReportRow {
    int16_t kind;  // 2 pipe, 5 its fittings, -type a junction
    int32_t index;
    bool shown;
};

// Some item of the connected databases prices the pipe itself (its material, size and type).
bool hasPipeCostItems(const Model& model, int32_t pipeIndex) {
    // The bracket names up to four unique pipes, and an index of 0 or less is skipped. One item
    // that refers to the pipe itself is enough; items that refer to something else do not count,
    // so their presence alone still gives false.
    const UniquePipeBracket b = GetUniquePipeBracket(model, static_cast<int16_t>(pipeIndex));
    for (int16_t u : {b.Index1, b.Index2, b.Index3, b.Index4}) {
        const CUniquePipe* unique = u > 0 ? model.UniquePipes().UniquePipe(u) : nullptr;
        for (int16_t i = 1; unique && i <= unique->NumCostItems(); ++i) {
            const auto* item = dynamic_cast<const CCostItem*>(unique->CostItem(i).get());
            if (item && item->RefersToType == RefersTo::Pipe) return true;
        }
    }
    return false;
}

}  // namespace

std::string BuildCostNumberFormat(int16_t decimals) {
    return decimals <= 0 ? "#,##0" : "#,##0." + std::string(static_cast<size_t>(decimals), '0');
}

std::string FormatCostValue(double value, int16_t unitStyle, int16_t decimals, const std::string& format) {
    // unitStyle is a power of ten: 1234567 with style 3 becomes 1234.567, and with 1 decimal the
    // mask is "#,##0.0". A decimals value of -1 means that the caller hands in a finished mask,
    // which spares building it again for each cell.
    if (unitStyle != 0) value /= std::pow(10.0, unitStyle);
    return platform::formatWithMask(value, decimals == -1 ? format : BuildCostNumberFormat(decimals));
}

std::string GetMagnitudeName(int16_t unitStyle) {
    switch (unitStyle) {
    case 0: return "Whole Units";
    case 2: return "Hundreds";
    case 3: return "Thousands";
    case 6: return "Millions";
    case 9: return "Billions (10^9)";
    case 12: return "Trillions (10^12)";
    default: return {};
    }
}

// Takes the unit of the first displayed column that uses units, provided it fits the current cost
// data, and stores the result in the model, where FillCostReport reads it. A mass unit found while
// the data is monetary is replaced by the preferred monetary unit.
void SetCostTableUnits(const Model& model) {
    std::string unit = "None";
    const auto& catalogue = model.Files().CostReportOutputParams;
    for (int16_t id : displayedParams(model)) {
        const COutputParam* p = nullptr;
        for (int16_t row = 1; row <= catalogue.size(); ++row)
            if (catalogue.Params[static_cast<size_t>(row)].ID == id) p = &catalogue.Params[static_cast<size_t>(row)];
        if (p && p->UsesUnits) {
            unit = p->Units;
            break;
        }
    }
    const int family = familyOfDataType(model);
    // The order of these two steps matters: a unit of the wrong family is first set to "None", and
    // the next line takes that as undefined and puts in the family's preferred unit. With no
    // family, -1, there is no replacement.
    if (CommonStrings::IsStringDefined(unit) && (family < 0 || !Units::IsUnitInFamily(model.ModelUnits(), family, unit))) unit = "None";
    if (!CommonStrings::IsStringDefined(unit) && family >= 0) unit = preferredUnit(family);
    model.Files().CostOutputUnits = unit;
}

// Works in stages that build on each other: collect the rows, cost the model, fill the groups in
// one pass, then put the totals above them and add the header and summary. The overall totals also
// take in objects that are not listed and cost types without a column. A cost level of 0 or an
// empty set of rows gives back an empty report with no costing done. An index given twice in an
// order list is counted twice.
CostReport FillCostReport(const Model& model, const std::vector<int32_t>& pipeOrder,
                          const std::vector<int32_t>& jctOrder, const CostedDesign& design) {
    CostReport report;
    const std::vector<int16_t> params = displayedParams(model);
    const CostSettingsRecord& settings = model.Files().CostSettings;
    const OptimizationControlRecord& objective = model.Files().OptimizationControl;
    if (settings.CostLevel == 0) return report;
    const OutputControlRecord& options = model.Files().OutputControl;
    const bool subtotalsOnly = options.ShowSubtotalsOnly != 0, hideZero = options.DontShowZeroCost != 0;
    const bool highlight = options.HighlightOptimized != 0, groupPipeCosts = options.GroupPipeCosts != 0;
    const bool onlyOptimized = options.ShowOptimizedOnly != 0;
    const int16_t unitStyle = options.UnitStyle;
    const std::string itemFormat = BuildCostNumberFormat(options.ItemsNumDecimal);
    const std::string subtotalFormat = BuildCostNumberFormat(options.SubtotalNumDecimal);

    // The rows: pipes (with their fittings when grouped), the junctions type by type, then the fittings.
    std::vector<ReportRow> rows;
    // A pipe that is not to be shown still gets a row here, because its costs have to reach the
    // group's unshown sum and the totals. Indices without a pipe are dropped, which lets the main
    // loop dereference PipeAt without a test.
    for (int32_t p : pipeOrder) {
        const CPipe* pipe = model.PipeAt(p);
        if (!pipe) continue;
        rows.push_back({2, p, pipe->ShowInOutput});
        if (groupPipeCosts && PIPEMod::PipeHasLosses(model.PipeList(), static_cast<int16_t>(p))) rows.push_back({5, p, pipe->ShowInOutput});
    }
    // Types are sorted by name, and within a type the junctions keep the order of jctOrder. Rows
    // of one type must stay together, since a change of kind closes a group; scattered rows would
    // give one type several subtotals.
    std::vector<std::pair<std::string, int16_t>> types;
    for (int16_t t = 1; t <= kMaxJctTypeCode; ++t)
        if (!COMPDATA::GetJunctionTypeName(t).empty()) types.emplace_back(COMPDATA::GetJunctionTypeName(t), t);
    std::sort(types.begin(), types.end());
    for (const auto& [name, type] : types)
        for (int32_t k : jctOrder)
            if (const CJctCommon* jct = jctAt(model, k); jct && jct->JctType == type)
                rows.push_back({static_cast<int16_t>(-type), k, jct->ShowInOutput});
    if (!groupPipeCosts)
        for (int32_t p : pipeOrder)
            if (const CPipe* pipe = model.PipeAt(p); pipe && PIPEMod::PipeHasLosses(model.PipeList(), static_cast<int16_t>(p)))
                rows.push_back({5, p, pipe->ShowInOutput});
    if (rows.empty()) return report;

    // A monetary report costs these four types whether or not they have a column; the ones without
    // a column are picked up further down. Otherwise the report has the one type chosen in the
    // settings.
    std::vector<int32_t> reportTypes;
    if (settings.CostDataType == kMonetaryCost) reportTypes = {1, 2, 3, 9};
    else reportTypes = {settings.CostTypes[1]};
    // Must come before the GetCostForType calls below, which read the costs that this leaves on
    // the pipes and junctions.
    CalcModelCosts(model, reportTypes, true, true, design);
    if (!CommonStrings::IsStringDefined(model.Files().CostOutputUnits)) SetCostTableUnits(model);
    const std::string unit = model.Files().CostOutputUnits;
    const double money = Units::GetMonetaryFactorFromDollars(model.ModelUnits(), unit);
    // M is the column of the row labels. When items are listed, a column before it holds the "o"
    // that marks objects in the objective; with subtotals alone it is left out. With 9 parameters
    // and items listed, M is 1, there are 11 columns and the parameters fill columns 2 to 10.
    const int M = subtotalsOnly ? 0 : 1;
    const size_t columns = params.size() + 1 + static_cast<size_t>(M);
    const size_t first = 1 + static_cast<size_t>(M);  // column of parameter 0

    const auto inObjectiveColumn = [&](int16_t id) {
        const int32_t ct = costTypeOfParam(id);
        return ct != 0 && objectiveHasCostType(model, ct);
    };
    CostTable& table = report.table;
    table.rightAligned.assign(columns, true);
    for (size_t j = 0; j < params.size(); ++j)
        if (isTextParam(params[j])) table.rightAligned[first + j] = false;
    if (M == 1) table.rightAligned[0] = false;
    table.rightAligned[static_cast<size_t>(M)] = false;
    // These rows have the width known so far. A total column appended later widens the rows that
    // exist by then, so rows made after that point come from topRow, which uses the final width.
    const auto blankRow = [&](const std::string& label) {
        CostTableRow row;
        row.cells.assign(columns, CostTableCell{});
        row.cells[static_cast<size_t>(M)].text = label;
        return row;
    };
    table.rows.push_back(blankRow("Total of All Shown Costs"));

    const size_t n = params.size();
    // T, S and U hold displayed values: for the whole table, for the current group and for the
    // group's unlisted rows. InObj and NotInObj stay in base units and are converted when their
    // rows are written.
    std::vector<double> T(n, 0.0), InObj(n, 0.0), NotInObj(n, 0.0);
    double InObjTotal = 0.0, NotInObjTotal = 0.0;
    std::vector<double> S(n, 0.0), U(n, 0.0);
    bool groupHasUnshown = false;
    std::vector<std::string> missingCostData;
    int16_t groupKind = 0;
    size_t subtotalRow = 0;
    bool firstSubtotal = true;

    const auto kindLabel = [](int16_t kind) -> std::string {
        if (kind == 2) return "Pipe";
        if (kind == 5) return "Fitting Loss";
        return COMPDATA::GetJunctionTypeName(static_cast<int16_t>(-kind));
    };
    // Finishes the group whose subtotal row was put in ahead of its items: writes the row for
    // unlisted objects, then fills the subtotal and adds it to T. It has to run before S, U and
    // subtotalRow are set for the next group, and once more after the loop, because the last group
    // has no successor to close it.
    const auto closeGroup = [&] {
        if (groupHasUnshown && !subtotalsOnly) {
            double sumU = 0.0;
            for (double u : U) sumU += u;
            if (!(hideZero && !(sumU > 0.0))) {
                std::string label = groupKind == 2 ? "Unshown Pipe(s)"
                                    : groupKind == 5 ? "Unshown Losses"
                                                     : "Unshown " + kindLabel(groupKind) + "(s)";
                CostTableRow row = blankRow(label);
                for (size_t j = 0; j < n; ++j)
                    if (!isTextParam(params[j])) row.cells[first + j].text = FormatCostValue(U[j], unitStyle, -1, itemFormat);
                table.rows.push_back(row);
            }
        }
        // Subtotals, and through them T, cover unlisted objects too: listed pipes worth 300 and
        // unlisted ones worth 50 give a subtotal of 350.
        if (groupHasUnshown)
            for (size_t j = 0; j < n; ++j) S[j] += U[j];
        double sumS = 0.0;
        for (double s : S) sumS += s;
        // The reference is taken after the push_back above, which may move the rows in memory; one
        // taken earlier could dangle. For the same reason the subtotal row is remembered by index.
        CostTableRow& sub = table.rows[subtotalRow];
        if (sumS > 0.0 || !hideZero) {
            for (size_t j = 0; j < n; ++j) {
                if (isTextParam(params[j])) continue;
                sub.cells[first + j].text = FormatCostValue(S[j], unitStyle, -1, subtotalFormat);
                T[j] += S[j];
            }
            sub.bold = true;
            if (!subtotalsOnly || firstSubtotal) sub.borderAbove = 2;
            if (!subtotalsOnly) sub.borderBelow = 1;
            firstSubtotal = false;
        } else {
            // A zero subtotal goes, but a pipe row marked as lacking cost data can remain. The
            // rows after it shift up by one, and subtotalRow is set again when the next group
            // opens.
            table.rows.erase(table.rows.begin() + static_cast<std::ptrdiff_t>(subtotalRow));
        }
    };

    for (size_t r = 0; r < rows.size(); ++r) {
        const ReportRow& row = rows[r];
        // A grouped fittings row has kind 5 but belongs to the open pipe group. Without this test,
        // a pipe, its fittings and the next pipe would open three groups instead of sharing one.
        // groupKind stays 2, so the next pipe continues the group as well.
        const bool continuesPipeGroup = groupPipeCosts && row.kind == 5 && groupKind == 2;
        if (r == 0 || (row.kind != groupKind && !continuesPipeGroup)) {
            if (r != 0) closeGroup();
            groupKind = row.kind;
            const std::string label = row.kind == 2   ? "Pipe Subtotal"
                                      : row.kind == 5 ? "Fitting Loss Subtotal"
                                                      : kindLabel(row.kind) + " Subtotal";
            table.rows.push_back(blankRow(label));
            subtotalRow = table.rows.size() - 1;
            S.assign(n, 0.0);
            U.assign(n, 0.0);
            groupHasUnshown = false;
        }
        // Raw values of the row's columns, in base units.
        std::vector<double> raw(n, 0.0);
        std::vector<std::string> text(n);
        int32_t level = 0;
        std::string label;
        bool noCostData = false;
        if (row.kind == 2 || row.kind == 5) {
            const CPipe& pipe = *model.PipeAt(row.index);
            level = pipe.OptimizeFlag;
            label = "P" + std::to_string(pipe.Number()) + (row.kind == 5 ? " (Losses)" : "");
            // A pipe whose costs count but whose catalog entry no connected database prices is shown, marked.
            if (row.kind == 2 && pipe.OptimizeFlag != 0 && !hasPipeCostItems(model, row.index)) {
                // The mark also keeps a listed pipe's row in the table when zero rows are hidden.
                // Testing for kind 2 gives one message for the pipe and none for its fittings row.
                noCostData = true;
                label += " (No Cost Data)";
                missingCostData.push_back("Pipe P" + std::to_string(pipe.Number()) +
                                          " has no cost data in the connected cost databases: its costs count as zero.");
            }
            for (size_t j = 0; j < n; ++j) {
                const int16_t id = params[j];
                if (id == 1) text[j] = row.kind == 2 ? "Pipe" : "Fittings";
                else if (id == 2) text[j] = pipe.Name();
                else if (id == 15) raw[j] = 0.0;
                else if (const int32_t ct = costTypeOfParam(id); ct != 0)
                    raw[j] = std::max(0.0, pipe.GetCostForType(static_cast<int16_t>(ct), row.kind));
            }
        } else {
            const CJctCommon& jct = *jctAt(model, row.index);
            level = jct.JctOptimizationLevel();
            label = "J" + std::to_string(jct.Number());
            // Junctions put zero in the engineering columns 20 to 23 instead of looking a cost up,
            // as pipes do in column 15. A negative cost counts as zero for both, so it cannot
            // lower a sum.
            for (size_t j = 0; j < n; ++j) {
                const int16_t id = params[j];
                if (id == 1) text[j] = COMPDATA::GetJunctionTypeName(jct.JctType);
                else if (id == 2) text[j] = jct.Name();
                else if (isEngineeringParam(id)) raw[j] = 0.0;
                else if (const int32_t ct = costTypeOfParam(id); ct != 0)
                    raw[j] = std::max(0.0, static_cast<double>(jct.GetCostForType(static_cast<int16_t>(ct))));
            }
        }
        // Adds up displayed columns alone. With 100 and 50 in columns 10 and 11 and column 13 not
        // displayed, column 17 shows 150 even if type 3 costs 30; the scan of undisplayed types
        // gathers that 30. Columns 12, 16 and 17 are formed from components and not from each
        // other, so their order does not matter.
        const auto sumOf = [&](std::initializer_list<int16_t> ids) {
            double s = 0.0;
            for (size_t j = 0; j < n; ++j)
                if (std::find(ids.begin(), ids.end(), params[j]) != ids.end()) s += raw[j];
            return s;
        };
        for (size_t j = 0; j < n; ++j) {
            if (params[j] == 12) raw[j] = sumOf({10, 11});
            else if (params[j] == 16) raw[j] = sumOf({13, 15});
            else if (params[j] == 17) raw[j] = sumOf({10, 11, 13, 15});
        }
        // From level 3 up the object belongs to the objective. Below that, the costs it has still
        // count, but among the items not in the objective.
        const bool inObjective = level > 2;
        // Showing only optimized costs lists the objects in the objective; the others count as unshown.
        const bool listed = row.shown && (inObjective || !onlyOptimized);
        std::vector<double> shownValue(n, 0.0);
        double rowSum = 0.0;
        for (size_t j = 0; j < n; ++j) {
            if (isTextParam(params[j])) continue;
            const int16_t id = params[j];
            shownValue[j] = isEngineeringParam(id) ? ConvertEngineeringObjectiveToDisplay(costTypeOfParam(id), raw[j], unit)
                                                   : raw[j] * money;
            rowSum += raw[j];
            if (listed) S[j] += shownValue[j];
            else {
                U[j] += shownValue[j];
                groupHasUnshown = true;
            }
            // Subtotal columns repeat their components, so they stay out of the two overall sums:
            // 100 in column 10 and 50 in column 11 add 150, not the 450 that counting columns 12
            // and 17 as well would give.
            const bool counts = id == 10 || id == 11 || id == 13 || id == 15 || isEngineeringParam(id);
            // Both the object and the column's cost type must belong to the objective. Subtotal
            // columns have no cost type, so even for an optimized pipe their value lands in
            // NotInObj until reform replaces it.
            if (inObjective && inObjectiveColumn(id)) {
                InObj[j] += raw[j];
                if (counts) InObjTotal += raw[j];
            } else {
                NotInObj[j] += raw[j];
                if (counts) NotInObjTotal += raw[j];
            }
        }
        if (!subtotalsOnly && listed && (rowSum > 0.0 || !hideZero || noCostData)) {
            CostTableRow line = blankRow(label);
            if (M == 1) line.cells[0].text = inObjective ? "o" : "";
            for (size_t j = 0; j < n; ++j) {
                CostTableCell& cell = line.cells[first + j];
                cell.text = isTextParam(params[j]) ? text[j] : FormatCostValue(shownValue[j], unitStyle, -1, itemFormat);
                if (highlight && inObjective && inObjectiveColumn(params[j])) cell.backColor = kGreen;
            }
            table.rows.push_back(line);
        }
    }
    closeGroup();
    for (size_t j = 0; j < n; ++j)
        if (!isTextParam(params[j])) table.rows[0].cells[first + j].text = FormatCostValue(T[j], unitStyle, -1, subtotalFormat);
    table.rows[0].bold = true;

    // Rows 2 and 3: in and not in the objective, the subtotal columns formed again from their components.
    const auto reform = [&](std::vector<double>& v) {
        // A component without a column counts as 0. Take one optimized pipe with 100, 50 and 30 in
        // columns 10, 11 and 13, and types 1 and 2 in the objective: column 17 arrives here with 0
        // in InObj and 180 in NotInObj, and leaves with 150 and 30. Column 14 has no cost type in
        // this report, so its term adds 0.
        const auto valueOf = [&](int16_t id) {
            for (size_t j = 0; j < n; ++j)
                if (params[j] == id) return v[j];
            return 0.0;
        };
        for (size_t j = 0; j < n; ++j) {
            if (params[j] == 12) v[j] = valueOf(10) + valueOf(11);
            else if (params[j] == 16) v[j] = valueOf(13) + valueOf(15) + valueOf(14);
            else if (params[j] == 17) v[j] = valueOf(10) + valueOf(11) + valueOf(13) + valueOf(15) + valueOf(14);
        }
    };
    reform(InObj);
    reform(NotInObj);
    const auto objectiveRow = [&](const std::string& label, const std::vector<double>& v) {
        CostTableRow row = blankRow(label);
        row.bold = true;
        for (size_t j = 0; j < n; ++j) {
            if (isTextParam(params[j])) continue;
            const double shown = settings.CostDataType == kMonetaryCost
                                     ? v[j] * money
                                     : ConvertEngineeringObjectiveToDisplay(settings.CostTypes[1], v[j], unit);
            row.cells[first + j].text = FormatCostValue(shown, unitStyle, -1, subtotalFormat);
        }
        return row;
    };
    // Inserting near the top moves the rows below, so this waits until the last group is closed
    // and subtotalRow is no longer needed. Row 0 is still the total of shown costs here; the rows
    // collected in top go above it later.
    table.rows.insert(table.rows.begin() + 1, objectiveRow("Items In Objective", InObj));
    table.rows.insert(table.rows.begin() + 2, objectiveRow("Items Not In Objective", NotInObj));

    // Cost types that no displayed column shows.
    double UInObj = 0.0, UNotInObj = 0.0;
    // Gathers the reported types without a column, so that their costs still reach the overall
    // totals. In a monetary report with cost columns 10 and 11 alone, these are types 3 and 9.
    // Pipe and fittings costs are added together, since no row tells them apart here.
    for (int32_t ct : reportTypes) {
        const bool shown = std::any_of(params.begin(), params.end(), [&](int16_t id) { return costTypeOfParam(id) == ct; });
        if (shown) continue;
        for (int32_t p : pipeOrder)
            if (const CPipe* pipe = model.PipeAt(p)) {
                const double a = std::max(0.0, pipe->GetCostForType(static_cast<int16_t>(ct), 2)) +
                                 std::max(0.0, pipe->GetCostForType(static_cast<int16_t>(ct), 5));
                (pipe->OptimizeFlag > 2 && objectiveHasCostType(model, ct) ? UInObj : UNotInObj) += a;
            }
        for (int32_t k : jctOrder)
            if (const CJctCommon* jct = jctAt(model, k)) {
                const double a = std::max(0.0, static_cast<double>(jct->GetCostForType(static_cast<int16_t>(ct))));
                (jct->JctOptimizationLevel() > 2 && objectiveHasCostType(model, ct) ? UInObj : UNotInObj) += a;
            }
    }

    // The total column: the displayed total, else one appended for a monetary report.
    int totalColumn = -1;
    // Stays -1 when the data is not monetary, and then none of the top rows are made. An appended
    // column is empty in the rows built so far; the top rows are the ones that fill it.
    if (settings.CostDataType == kMonetaryCost) {
        for (size_t j = 0; j < n; ++j)
            if (params[j] == 17) totalColumn = static_cast<int>(first + j);
        if (totalColumn < 0) {
            totalColumn = static_cast<int>(columns);
            table.rightAligned.push_back(true);
            for (CostTableRow& row : table.rows) row.cells.emplace_back();
        }
    }
    const size_t width = table.rightAligned.size();
    const auto topRow = [&](const std::string& label, double value) {
        CostTableRow row;
        row.cells.assign(width, CostTableCell{});
        row.cells[static_cast<size_t>(M)].text = label;
        row.cells[static_cast<size_t>(totalColumn)].text = FormatCostValue(value * money, unitStyle, -1, subtotalFormat);
        row.bold = true;
        return row;
    };
    std::vector<CostTableRow> top;
    if (settings.CostDataType == kMonetaryCost) {
        CostTableRow all = topRow("TOTAL OF ALL MODEL COSTS", InObjTotal + NotInObjTotal + UInObj + UNotInObj);
        all.borderBelow = 2;
        top.push_back(all);
    }
    if (totalColumn >= 0 && UInObj > 0.0) top.push_back(topRow("Unshown Items In Objective", UInObj));
    if (totalColumn >= 0 && UNotInObj > 0.0) top.push_back(topRow("Unshown Items Not In Objective", UNotInObj));
    table.rows.insert(table.rows.begin(), top.begin(), top.end());

    // Header.
    table.header.assign(width, "");
    const std::string unitText = unit + (unitStyle != 0 ? " (" + GetMagnitudeName(unitStyle) + ")" : "");
    table.header[static_cast<size_t>(M)] = "Table Units:\r\n" + unitText;
    const bool wrap = options.WrapHeaders != 0;
    const std::string separator = wrap ? "\r\n" : " ";
    for (size_t j = 0; j < n; ++j) {
        const int16_t id = params[j];
        std::string h;
        if (id == 1) h = "Type";
        else if (id == 2) h = "Name";
        else if (id == 12) h = "Non-Recurring" + separator + "Sub Total";
        else if (id == 16) h = "Recurring" + separator + "Sub Total";
        else if (id == 17) h = "TOTAL";
        else {
            // With wrapping, the name breaks at its last space or slash, and that character gives
            // way to the line break. A name with neither stays on one line.
            h = GetCostTypeName(costTypeOfParam(id), 0);
            const size_t cut = h.find_last_of(" /");
            if (wrap && cut != std::string::npos) h = h.substr(0, cut) + "\r\n" + h.substr(cut + 1);
        }
        table.header[first + j] = h;
    }
    if (totalColumn == static_cast<int>(columns)) table.header[columns] = "TOTAL";

    // Summary lines.
    const double F = settings.CostDataType == kMonetaryCost
                         ? money
                         : ConvertEngineeringObjectiveToDisplay(settings.CostTypes[1], 1.0, unit);
    const auto valueText = [&](double v) { return FormatCostValue(v, unitStyle, -1, subtotalFormat) + "  " + unitText; };
    std::vector<std::string>& lines = report.summaryLines;
    lines.emplace_back();
    const OptimizerState* state = Link<OptimizerState>::get();
    if (objective.Level > 3 && state) {
        lines.push_back(std::string(state->InitialDesignFeasible() ? "Initial design was feasible"
                                                                   : "Initial design was infeasible") + ".");
        lines.push_back("Total Cost Of Items In Objective (Initial Design) = " + valueText(state->GetObjectiveValue(1)));
        if (objective.Level == 5 && objective.Method != 5)
            lines.push_back("Total Cost Of Items In Objective (Continuous) = " +
                            valueText(F * state->BestContinuousObjective()));
    }
    // The sums are in base units, and F is the displayed value of one such unit. Multiplying by it
    // relies on the conversion being a plain scale without an offset.
    lines.push_back("Total Cost Of Items In Objective = " + valueText(F * (InObjTotal + UInObj)));
    lines.push_back("Total Cost Of Items Not In Objective = " + valueText(F * (NotInObjTotal + UNotInObj)));
    lines.push_back("Total of All Model Costs = " + valueText(F * (InObjTotal + NotInObjTotal + UInObj + UNotInObj)));
    // A report of zeros says why.
    if (!(InObjTotal + NotInObjTotal + UInObj + UNotInObj > 0.0)) {
        // A missing database is reported ahead of the object settings, which make no difference
        // without one. If a database has items and some object is included, the zeros stand
        // without a reason.
        const CostModuleState& costs = CostState();
        const bool noDatabase = costs.PipeMaterialCostMgr.NumberOfCostItems() == 0 &&
                                costs.JctCostMgr.NumberOfCostItems() == 0 && costs.AddLossCostMgr.NumberOfCostItems() == 0 &&
                                costs.EnergyCostMgr.NumberOfCostItems() == 0;
        bool anyIncluded = false;
        for (int32_t p : pipeOrder)
            if (const CPipe* pipe = model.PipeAt(p)) anyIncluded = anyIncluded || pipe->OptimizeFlag != 0;
        for (int32_t k : jctOrder)
            if (const CJctCommon* jct = jctAt(model, k)) anyIncluded = anyIncluded || jct->JctOptimizationLevel() != 0;
        if (noDatabase)
            lines.push_back("All costs are zero: no cost database is connected. Connect one in the Database Manager.");
        else if (!anyIncluded)
            lines.push_back("All costs are zero: every pipe and junction is set to \"Do Not Include Cost\" on its "
                            "Optimization tab.");
    }
    if (!missingCostData.empty()) {
        lines.emplace_back();
        lines.insert(lines.end(), missingCostData.begin(), missingCostData.end());
    }
    if (settings.CostDataType == kMonetaryCost) {
        bool firstGroup = true;
        // The two lists are read in step, up to the end of the shorter one. A setter index with no
        // junction is skipped, and the blank line before the block is added once, when a first
        // line is certain to follow.
        for (const MaxCostGroupSetting& group : MaxCostGroupSettings())
            for (size_t i = 0; i < group.CostTypes.size() && i < group.SetterJctIndex.size(); ++i) {
                const CJctCommon* setter = jctAt(model, group.SetterJctIndex[i]);
                if (!setter) continue;
                if (firstGroup) lines.emplace_back();
                firstGroup = false;
                lines.push_back("The group '" + group.GroupName + "' cost for " + GetCostTypeName(group.CostTypes[i], 0) +
                                " was set by junction " + setter->NumberAndName(true, 2, false));
            }
    }
    return report;
}

// The first pipe with an OptimizeFlag of 2 or more decides the cost columns and their order for
// the whole table. With no such pipe, or an objective that is not monetary, the header comes back
// without rows.
CostTable FillPipeCostTable(const Model& model, const std::vector<int32_t>& pipeOrder) {
    CostTable table;
    table.tag = "Pipe Database Source";
    const PipeListModuleState& pipes = model.PipeList();
    const CPipe* first = nullptr;
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p)
        if (pipes.Pipes[static_cast<size_t>(p)].OptimizeFlag >= 2) {
            first = &pipes.Pipes[static_cast<size_t>(p)];
            break;
        }
    struct Column {
        int32_t costType;
        int16_t kind;
    };
    std::vector<Column> columns;
    if (first) {
        for (int16_t j = 1; j <= first->NumCostTypeAmounts(2); ++j)
            if (first->CostType(j) != 9) columns.push_back({first->CostType(j), 2});
        bool fittings = false;
        // One pipe with fitting amounts anywhere in the model is enough to add the fitting
        // columns, even if the pipe that sets the columns has none. They repeat its types: types 1
        // and 2 give pipe 1, pipe 2, fittings 1, fittings 2.
        for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p)
            fittings = fittings || pipes.Pipes[static_cast<size_t>(p)].NumCostTypeAmounts(5) > 0;
        if (fittings)
            for (int16_t j = 1; j <= first->NumCostTypeAmounts(2); ++j)
                if (first->CostType(j) != 9) columns.push_back({first->CostType(j), 5});
    }
    table.header = {"Pipe", "Name"};
    table.rightAligned = {true, false};
    for (const Column& c : columns) {
        table.header.push_back(GetCostTypeName(c.costType, 0) + "\r\n" + (c.kind == 2 ? "Pipe" : "Fittings"));
        table.rightAligned.push_back(false);
    }
    if (columns.empty() || ObjectiveCategory() != kMonetaryCost) return table;
    for (int32_t p : pipeOrder) {
        const CPipe* pipe = model.PipeAt(p);
        if (!pipe || !pipe->ShowInOutput) continue;
        CostTableRow row;
        row.cells.push_back({platform::formatWithMask(pipe->Number(), "###0")});
        row.cells.push_back({pipe->Name()});
        for (const Column& c : columns) {
            // Types are matched by value, so a pipe's own list may be in another order than the
            // columns. If a type occurs twice, the later description wins; a type not found leaves
            // the cell empty.
            std::string sources;
            const int16_t count = pipe->NumCostTypeAmounts(c.kind);
            for (int16_t j = 1; j <= count; ++j) {
                const bool match = (c.kind == 2 ? pipe->CostType(j) : pipe->AddLossCostType(j)) == c.costType;
                if (match) sources = c.kind == 2 ? pipe->CostTypeDBDesc(j) : pipe->AddLossCostTypeDBDesc(j);
            }
            row.cells.push_back({sources == "None" ? std::string() : sources});
        }
        table.rows.push_back(row);
    }
    return table;
}

// The first junction at level 2 or more sets the cost columns, and the header comes back without
// rows under the same conditions as in the pipe table.
CostTable FillJunctionCostTable(const Model& model, const std::vector<int32_t>& jctOrder) {
    CostTable table;
    const CJctCommon* first = nullptr;
    for (int16_t k = 1; k <= model.JunctionList().NumJcts && !first; ++k)
        if (const CJctCommon* jct = jctAt(model, k); jct && jct->JctOptimizationLevel() >= 2) first = jct;
    table.header = {"Jct", "Name", "Type"};
    table.rightAligned = {true, false, false};
    std::vector<int32_t> costTypes;
    if (first)
        for (int16_t j = 1; j <= first->NumCostTypeAmounts(); ++j) {
            costTypes.push_back(first->CostType(j));
            table.header.push_back(GetCostTypeName(first->CostType(j), 0));
            table.rightAligned.push_back(false);
        }
    if (costTypes.empty() || ObjectiveCategory() != kMonetaryCost) return table;
    for (int32_t k : jctOrder) {
        const CJctCommon* jct = jctAt(model, k);
        if (!jct || !jct->ShowInOutput) continue;
        CostTableRow row;
        row.cells.push_back({platform::formatWithMask(jct->Number(), "###0")});
        row.cells.push_back({jct->Name()});
        row.cells.push_back({COMPDATA::GetJunctionTypeName(jct->JctType)});
        // Descriptions are read by position, not matched by type as for pipes, so the junctions'
        // cost type lists have to share the order of the first junction's list.
        for (size_t j = 1; j <= costTypes.size(); ++j) {
            const std::string sources = jct->CostTypeDBDesc(static_cast<int16_t>(j));
            row.cells.push_back({CommonStrings::IsStringDefined(sources) ? sources : std::string()});
        }
        table.rows.push_back(row);
    }
    return table;
}

// Costs the model for the objective's cost types even when write is false, so a call without
// output still runs the costing. With an objective Level of 0 it does neither.
void WriteCostDebugFile(const Model& model, bool write) {
    const OptimizationControlRecord& objective = model.Files().OptimizationControl;
    if (objective.Level == 0) return;
    const std::vector<int32_t> costTypes = CostTypeList(objective.NumObjectiveCostTypes, objective.ObjectiveCostTypes.data());
    const double total = CalcModelCosts(model, costTypes, false, true);
    if (!write) return;
    const std::filesystem::path folder = std::filesystem::path(model.Document().ModelFilePath).parent_path();
    const std::filesystem::path file = folder / "CostDebug.csv";
    // The flag is shared state that outlives the call, which is how a later table knows that it is
    // to be added to the file.
    const bool fresh = !CostState().CostDebugFileCreated;
    CostState().CostDebugFileCreated = true;
    std::ostringstream out;
    const auto number = [](double v) { return CommonNumbers::fileTextOfNumber(v); };
    out << "Total Objective = ," << number(total) << '\n';
    const PipeListModuleState& pipes = model.PipeList();
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        if (pipe.OptimizeFlag <= 2) continue;
        double sum = 0.0;
        std::string amounts;
        for (int16_t j = 1; j <= pipe.NumCostTypeAmounts(2); ++j) {
            const double a = pipe.CostTypeAmount(j);
            // An undefined amount is left out of the sum but still written, so the amounts after
            // it keep their places in the row. Junctions follow the same rule below.
            if (a > kDefinedAbove) sum += a;
            amounts += "," + number(a);
        }
        out << p << ",P" << pipe.Number() << ',' << number(sum) << amounts << '\n';
    }
    for (int16_t k = 1; k <= model.JunctionList().NumJcts; ++k) {
        const CJctCommon* jct = jctAt(model, k);
        if (!jct || jct->JctOptimizationLevel() <= 2) continue;
        double sum = 0.0;
        std::string amounts;
        for (int16_t j = 1; j <= jct->NumCostTypeAmounts(); ++j) {
            const double a = jct->CostTypeAmount(j);
            if (a > kDefinedAbove) sum += a;
            amounts += "," + number(a);
        }
        out << k << ",J" << jct->Number() << ',' << number(sum) << amounts << '\n';
    }
    // The first table of a run starts the file afresh (never through a link at the name); the later ones are added.
    const std::string text = out.str();
    if (fresh) platform::rewriteFile(file, [&](std::ostream& to) { return static_cast<bool>(to << text); }, platform::LinkAtPath::Refuse);
    else platform::appendToFile(file, text);
}

bool WriteCostDebugFileForSolverCall(const Model& model, int32_t solverCalls) {
    // The limits are tested against the number of the next call. With limits of 3 and 5,
    // solverCalls of 2 gives call 3 and goes ahead, while 5 gives call 6 and returns false without
    // any costing. True means that the call is within the limits, even if a Level of 0 kept the
    // table from being written.
    const int32_t call = solverCalls + 1;
    if (call < IOFILES::SettingsState().INIControls.CostDebugStartIter || call > IOFILES::SettingsState().INIControls.CostDebugEndIter) return false;
    WriteCostDebugFile(model, true);
    return true;
}

}  // namespace Optimization
