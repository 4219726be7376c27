// The output of a solved run built by the core, and its sections as text.
#include "solver/results/DiscreteSizeCautions.h"
#include "files/FilesState.h"
#include "solver/output/SolvedOutputText.h"
#include "solver/results/GoalSeekOutputSource.h"
#include "solver/output/OptimizationOutputSource.h"

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/CommonStrings.h"
#include "platform/Link.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "solver/output/SolvedRunStatus.h"
#include "solver/output/SolvedTableSources.h"
#include "solver/results/CompositionText.h"
#include "solver/results/MixtureComponentValues.h"
#include "solver/results/InternalPipeResults.h"
#include "solver/results/JunctionDeltasText.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OutputPrintFormat.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/results/SolvedGeneralChecks.h"
#include "solver/results/SolvedGeneralInputs.h"
#include "solver/results/TransientOutputSource.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"
#include "model/pipes/Preferences.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsState.h"
#include "files/CScenario.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <numeric>

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
// Results below this are markers ("N/A", "No Solution" and the like), not values.
constexpr double kUnsetValue = -0.15e30;
// A clock time in the output shows up to ten decimals of a second; negative, the needless zeros are dropped.
constexpr int16_t kClockDecimals = -10;

// Sorts positions by the numbers users see. The result holds indexes counted from 1, not the
// numbers themselves: where objects 1, 2 and 3 carry the numbers 30, 10 and 20, it is 2, 3, 1.
// Callers go back through the index to reach the object.
template <typename Number>
std::vector<int32_t> indexesByNumber(int32_t count, Number numberOf) {
    // A negative count is taken as zero, since casting it to size_t as it stands would ask for an
    // enormous vector.
    std::vector<int32_t> indexes(static_cast<size_t>(std::max(count, 0)));
    // Filling starts at 1 because the setup network's pipes and junctions are addressed from 1 to
    // their count.
    std::iota(indexes.begin(), indexes.end(), 1);
    // A stable sort leaves objects that share a number in index order, so tables built from the
    // same network list them alike from one build to the next.
    std::stable_sort(indexes.begin(), indexes.end(), [&](int32_t a, int32_t b) { return numberOf(a) < numberOf(b); });
    return indexes;
}

std::vector<int32_t> pipeOrder(const SetupNetwork& net) {
    return indexesByNumber(net.NumPipes(), [&](int32_t i) { return net.Pipe(i).Number; });
}

std::vector<int32_t> junctionOrder(const SetupNetwork& net) {
    return indexesByNumber(net.NumJcts(), [&](int32_t i) { return net.Jct(i).Number; });
}

// A value of the extractor's all-object array, or "N/A" for an index it does not hold.
double at(const std::vector<double>& values, int32_t index) {
    // The test for 1 or more comes first because a negative index cast to size_t becomes a huge
    // number. Slot 0 is not read: an array of size 4 answers for indexes 1 to 3, and index 4 gives
    // the marker.
    return index >= 1 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)]
                                                                      : notApplicable();
}

// The flag travels beside the unit to the pipe extractor: 1 for a limit that names a unit, 0 for
// one that has none.
int16_t convertFor(const std::string& unit) { return CommonStrings::IsStringDefined(unit) ? 1 : 0; }

bool validJct(const SetupNetwork& net, int32_t jct) { return jct >= 1 && jct <= net.NumJcts(); }

// Finds the model's own junction behind a setup index. The result is null for an index below 1,
// one past the list's end or a slot that holds nothing, so callers test it before use.
const CJctCommon* modelJct(const Model& model, int32_t jct) {
    const auto i = static_cast<size_t>(jct);
    const auto& junctions = model.JunctionList().Junctions;
    return jct >= 1 && i < junctions.size() ? junctions[i].get() : nullptr;
}

// Text widths in the grids' default font without a screen to ask: every character half an em of 8.25 points.
class DefaultFontMeasure : public OutputTextMeasure {
public:
    // Measures the longest line, not the whole text. Half an em of 8.25 points at 20 twips a point
    // is 82.5 twips a character, so "Flow" above "lbm/sec" counts 7 characters, 577.5 twips, and
    // rounds to 578. Characters are counted as bytes, and empty text has no width.
    int TextWidth(const std::string& text) const override {
        constexpr double kCharacter = 8.25 * 10.0;  // twips
        size_t widest = 0, current = 0;
        for (char c : text) {
            if (c == '\r' || c == '\n') {
                // Either break character starts the count again, so a carriage return followed by
                // a line feed passes as one break with an empty line between, which cannot be the
                // widest.
                current = 0;
                continue;
            }
            widest = std::max(widest, ++current);
        }
        return static_cast<int>(std::lround(kCharacter * static_cast<double>(widest)));
    }
};

// A table filled elsewhere has something to show only with more than one row and column.
bool filled(const OutputTextTable& table) { return table.Rows() > 1 && table.Cols() > 1; }

}  // namespace

// Keeps the order list's sequence and drops ids the catalogue does not know, so the result can be
// shorter than the list. It holds pointers, not copies: a GridColumn that ShowComponentSummary
// later writes through one lands in the parameter itself.
std::vector<COutputParam*> OrderedOutputParams(const OutputOrderList& order, OutputParamCatalogue& catalogue) {
    std::vector<COutputParam*> params;
    for (int16_t id : order.ids())
        if (COutputParam* p = catalogue.param(id)) params.push_back(p);
    return params;
}

// The net mass flow column's unit, where junctions show that column, also sets the unit of the
// overall flows. The first such column decides; without one, the choice rests on the digits alone.
OverallUnits OverallUnitsForColumns(int16_t digits, const std::vector<COutputParam*>& junctionColumns) {
    constexpr int16_t kNetMassFlow = 27;
    for (const COutputParam* p : junctionColumns)
        if (p && p->ID == kNetMassFlow) return PreferredOverallUnits(digits, p->Units);
    return PreferredOverallUnits(digits);
}

// Turns a step number into elapsed time and then into the chosen form. Step 30 of 60 second steps
// in a run that starts at 600 s is 30 × 60 + 600 = 2400 s, which in minutes reads as 40. The flag
// for showing units matters only to the last form, not to the three clock forms.
std::string OutputStepTimeText(const Model& model, int32_t step, bool showTimeUnits) {
    const FilesModelModuleState& files = model.Files();
    const double seconds = static_cast<double>(step) * files.TransientControl.TimeStepSeconds + files.TransientControl.StartTimeSeconds;
    const std::string& format = files.OutputControl.TimeFormat;
    const double stop = files.TransientControl.StopTimeSeconds;
    if (format == "1") return COMMON::FormatTimeValue(seconds, false, false, kClockDecimals, stop);
    if (format == "2") return COMMON::FormatTimeValue(seconds, true, false, kClockDecimals, stop);
    if (format == "3") return COMMON::FormatTimeValue(seconds, true, true, kClockDecimals, stop);
    // A format other than "1", "2" and "3" is taken as the name of a time unit. The same text
    // finds the conversion factor and serves as the suffix.
    const double inUnit = seconds * Units::GetTimeFactorFromSeconds(format);
    std::string text = CommonNumbers::formatWithMask(inUnit, files.TransientControl.TimeDisplayMask);
    // The zeros are trimmed before the unit is added, while they still stand at the end of the
    // text.
    CommonStrings::TrimTrailingZeros(text, true);
    if (showTimeUnits) text += " " + format;
    return text;
}

// Reads the shared row list, which BuildRowIndexes refills through BuildOutputRowLists just before
// calling this. List row r becomes element r - 1 of the result, and the design alerts rely on that
// offset when they look a row up again.
std::vector<PipeOutputRow> MultiScenarioPipeRows(const NetworkRun& run, const OutputRowContext* context, int32_t step) {
    const CMSOutput& list = RowLists().MSPipeOutput;
    const ResultsModelModuleState& outputs = ScenarioOutputsOf(run.net);
    std::vector<PipeOutputRow> rows;
    for (int32_t r = 1; r <= list.NumItems(); ++r) {
        // A negative entry becomes a huge size_t, so the one size test below covers it as well as
        // an entry past the end; both give the colour -1.
        const auto entry = static_cast<size_t>(list.MSOutScenIndex(r));
        rows.push_back({GetSummaryRowLabel(run, context, 2, static_cast<int16_t>(r), true, step),
                        list.CurrentScenarioObjIndex(r),
                        entry < outputs.ScenarioOutputColors.size() ? outputs.ScenarioOutputColors[entry] : -1});
    }
    return rows;
}

// Works as MultiScenarioPipeRows does, over the junction list, with the junction's type added so
// that the tables by type can pick their rows.
std::vector<JunctionOutputRow> MultiScenarioJunctionRows(const NetworkRun& run, const OutputRowContext* context,
                                                         int32_t step) {
    const SetupNetwork& net = run.net;
    const CMSOutput& list = RowLists().MSJctOutput;
    const ResultsModelModuleState& outputs = ScenarioOutputsOf(run.net);
    std::vector<JunctionOutputRow> rows;
    for (int32_t r = 1; r <= list.NumItems(); ++r) {
        const int16_t current = list.CurrentScenarioObjIndex(r);
        const auto entry = static_cast<size_t>(list.MSOutScenIndex(r));
        JunctionOutputRow row;
        row.JctIndex = current;
        // A row can come from another scenario whose junction has no counterpart in the solved
        // network. Its type is then 0, which is not the code of a table by type, since
        // ShowJunctionTables builds those for codes above 0.
        row.JctType = current >= 1 && current <= net.NumJcts() ? net.Jct(current).JctType : int16_t{0};
        row.Label = GetSummaryRowLabel(run, context, 1, static_cast<int16_t>(r), true, step);
        row.ScenarioColor = entry < outputs.ScenarioOutputColors.size() ? outputs.ScenarioOutputColors[entry] : -1;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gathers what the design alert check needs for pipes that carry limits: where the pipe stands in
// the grid, and for each limit the lowest and highest value of the parameters it tests. A steady
// run gives one value for both; an extended-time run is searched over its saved steps.
std::vector<DesignAlertPipe> SolvedDesignAlertPipes(const NetworkRun& run, const OutputRowContext* context,
                                                    const std::vector<COutputParam*>& columns,
                                                    const std::vector<PipeOutputRow>& rows, bool extendedTime,
                                                    const SavedStepLayout& layout, bool multiScenario) {
    // Column 0 means the parameter is not among the columns shown. Its values are still read and
    // tested, so a limit can be broken without a cell to mark.
    auto gridColumnOf = [&](int16_t id) {
        for (const COutputParam* param : columns)
            if (param && param->ID == id) return static_cast<int>(param->GridColumn);
        return 0;
    };
    const SetupNetwork& net = run.net;
    const Model source = ModelOf(net);
    const FilesModelModuleState& files = source.Files();
    const auto& modelPipes = source.PipeList().Pipes;
    std::vector<DesignAlertPipe> pipes;
    for (int32_t p : indexesByNumber(net.NumPipes(), [&](int32_t i) { return net.Pipe(i).Number; })) {
        // The model's pipe list and the setup network share their indexes; one past the list's end
        // has no model pipe and so no limits to read.
        if (static_cast<size_t>(p) >= modelPipes.size()) continue;
        const CPipe& model = modelPipes[static_cast<size_t>(p)];
        if (model.NumDesignLimits() == 0) continue;
        DesignAlertPipe alert;
        alert.Number = net.Pipe(p).Number;
        alert.ShowInOutput = model.ShowInOutput;
        // The limits test the current scenario's solution: with several scenarios shown, its own row is marked.
        const int16_t current = files.ScenarioManager ? files.ScenarioManager->CurrentNumber() : int16_t{1};
        // Grid rows count from 1 and the vector from 0, so a match at rows[2] is grid row 3. With
        // several scenarios the pipe's index can recur in a row for each of them, which is why the
        // row's scenario must match too. A pipe without a matching row keeps the alert's default
        // row.
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].CurrentScenarioObjIndex == p &&
                (!multiScenario || RowLists().MSPipeOutput.ScenIndex(static_cast<int32_t>(r + 1)) == current)) {
                alert.OutputGridRow = static_cast<int>(r + 1);
                break;
            }
        for (int16_t k = 1; k <= model.NumDesignLimits(); ++k) {
            const CDesignLimit& limit = *model.DesignLimit(k);
            // The name starts empty and is filled only when the catalogue knows the parameter; the
            // limit's own value and unit go along unchanged.
            DesignAlertLimit tested{limit.Parameter, "", limit.MinMax, limit.Value, limit.Units, {}};
            if (const COutputParam* param = files.PipeOutputParams.param(limit.Parameter)) tested.ParameterName = param->OutputCtrlName;
            // One limit can stand for several output parameters, so each tested parameter gets its
            // own extremes and grid column.
            for (int16_t id : DesignAlertTestedParams(limit.Parameter)) {
                DesignAlertTest test;
                test.TestedParam = id;
                test.GridColumn = gridColumnOf(id);
                std::vector<double> values;
                // Markers ("N/A", "No Solution") are no results: they neither breach a limit nor hide a breach.
                bool found = false;
                if (!extendedTime) {
                    // The value is asked for in the limit's own unit, so it can be set against the
                    // limit's number whatever unit the output column uses. Step -1 reads the
                    // steady solution.
                    GetPipeOutputValues(run, context, values, id, limit.Units, static_cast<int16_t>(p), 0,
                                        convertFor(limit.Units), -1, 0, 0);
                    test.Minimum = test.Maximum = at(values, p);
                    found = test.Minimum > kUnsetValue;
                } else {
                    // The extremes over the run; the earliest step wins a tie.
                    for (int32_t step : layout.steps()) {
                        // The same vector is used again for each step, and only this pipe's slot
                        // is read from it afterwards.
                        GetPipeOutputValues(run, context, values, id, limit.Units, static_cast<int16_t>(p), 0,
                                            convertFor(limit.Units), step, -1, 3);
                        const double v = at(values, p);
                        if (v <= kUnsetValue) continue;
                        // The first real value starts both extremes, and the strict comparison
                        // keeps the earlier step on a tie. Values 5, "N/A", 9 and 9 give a minimum
                        // of 5 at the first step and a maximum of 9 at the third.
                        if (!found || v > test.Maximum) {
                            test.Maximum = v;
                            test.MaximumTime = OutputStepTimeText(source, step, false);
                        }
                        if (!found || v < test.Minimum) {
                            test.Minimum = v;
                            test.MinimumTime = OutputStepTimeText(source, step, false);
                        }
                        // Set after both comparisons. Set between them, the first value would be
                        // compared with the test's default minimum instead of starting it.
                        found = true;
                    }
                }
                // With no value found the extremes are left the wrong way round, the minimum at
                // the largest float and the maximum at the lowest, so that a comparison for "below
                // the minimum limit" or "above the maximum limit" does not hold for them.
                if (!found) {
                    test.Minimum = std::numeric_limits<float>::max();
                    test.Maximum = -std::numeric_limits<float>::max();
                }
                tested.Tests.push_back(test);
            }
            alert.Limits.push_back(std::move(tested));
        }
        pipes.push_back(std::move(alert));
    }
    return pipes;
}

SolvedComponentTransientSource::SolvedComponentTransientSource(const NetworkRun& run, const OutputRowContext* context,
                                                               SummaryMember member, SolvedSummaryRows rows)
    : run_(run), context_(context), member_(member), rows_(std::move(rows)) {}

// An entry keeps its sign in the listed row, while its absolute value is the junction index: entry
// -4 is listed as -4 with junction 4. The row number counts from 1 and is what ArchivedRowState
// takes back. An index outside the network gets the number 0.
std::vector<TransientListedRow> SolvedComponentTransientSource::ListedRows() const {
    std::vector<TransientListedRow> listed;
    for (size_t r = 0; r < rows_.Entries.size(); ++r) {
        const auto jct = static_cast<int16_t>(std::abs(rows_.Entries[r]));
        listed.push_back({rows_.Entries[r], jct, validJct(run_.net, jct) ? run_.net.Jct(jct).Number : int16_t{0},
                          static_cast<int32_t>(r + 1)});
    }
    return listed;
}

// The row is the number ListedRows gave, counted from 1. A row or junction outside its range reads
// as state 0 and not as an error.
int16_t SolvedComponentTransientSource::ArchivedRowState(int32_t row, int16_t param, int32_t step) const {
    if (row < 1 || static_cast<size_t>(row) > rows_.Entries.size()) return 0;
    const auto jct = static_cast<int16_t>(std::abs(rows_.Entries[static_cast<size_t>(row - 1)]));
    return validJct(run_.net, jct) ? ArchivedJunctionCode(run_, context_, jct, param, step) : int16_t{0};
}

// The step is left unnamed because the texts do not depend on it: the same ones serve for the
// whole time history, while Values passes its step on.
std::vector<std::string> SolvedComponentTransientSource::Texts(int16_t paramId, int32_t) const {
    return SolvedSummaryTexts(run_, context_, member_, rows_, paramId);
}

std::vector<double> SolvedComponentTransientSource::Values(int16_t paramId, const std::string& unit,
                                                           int32_t step) const {
    return SolvedSummaryValues(run_, context_, member_, rows_, paramId, unit, step);
}

int16_t SolvedComponentTransientSource::SolutionStatus(int16_t jctIndex) const {
    const CJctCommon* jct = modelJct(ModelOf(run_.net), jctIndex);
    return jct ? jct->SolutionStatus : int16_t{0};
}

// Writes into the junction object the model holds, which SolutionStatus then reads back, so a
// change made while a table is built is seen by whatever else reads that model. An index without a
// junction is passed over.
void SolvedComponentTransientSource::SetSolutionStatus(int16_t jctIndex, int16_t status) {
    const auto i = static_cast<size_t>(jctIndex);
    auto& junctions = ModelOf(run_.net).JunctionList().Junctions;
    if (jctIndex >= 1 && i < junctions.size() && junctions[i]) junctions[i]->SolutionStatus = status;
}

std::string SolvedComponentTransientSource::TimeText(int32_t step) const {
    return OutputStepTimeText(ModelOf(run_.net), step, false);
}

SolvedOutputText::SolvedOutputText(const OutputPrintFormat& format, std::string reference)
    : format_(format), reference_(std::move(reference)) {}

void SolvedOutputText::Clear() {
    Lists.clear();
    GeneralTables.clear();
    PipeTables.clear();
    JunctionTables.clear();
    JunctionTabs.clear();
}

// The sections counted are those the print format lists, whether or not this run filled them;
// SectionShown tells which have something to show.
int SolvedOutputText::SectionCount(OutputSectionKind kind) const {
    switch (kind) {
    case OutputSectionKind::General: return format_.NumPrintFormatGeneral;
    case OutputSectionKind::Pipe: return format_.NumPrintFormatPipe;
    case OutputSectionKind::Junction: return format_.NumPrintFormatJunction;
    case OutputSectionKind::Special: return format_.NumPrintFormatSpecial;
    }
    return 0;
}

// The name is also the key by which SectionTable and SectionRows search the table maps. That
// search is exact, so a table stored under a key that differs in spelling or case is not found.
std::string SolvedOutputText::SectionName(OutputSectionKind kind, int index) const {
    switch (kind) {
    case OutputSectionKind::General: return format_.PrintFormatGeneralName(index);
    case OutputSectionKind::Pipe: return format_.PrintFormatPipeName(index);
    case OutputSectionKind::Junction: return format_.PrintFormatJunctionName(index);
    case OutputSectionKind::Special: return format_.PrintFormatSpecialName(index);
    }
    return {};
}

bool SolvedOutputText::SectionUse(OutputSectionKind kind, int index) const {
    switch (kind) {
    case OutputSectionKind::General: return format_.PrintFormatGeneralUse(index) != 0;
    case OutputSectionKind::Pipe: return format_.PrintFormatPipeUse(index) != 0;
    case OutputSectionKind::Junction: return format_.PrintFormatJunctionUse(index) != 0;
    case OutputSectionKind::Special: return format_.PrintFormatSpecialUse(index) != 0;
    }
    return false;
}

int32_t SolvedOutputText::SectionControlType(OutputSectionKind kind, int index) const {
    switch (kind) {
    case OutputSectionKind::General: return format_.PrintFormatGeneralControlType(index);
    case OutputSectionKind::Pipe: return format_.PrintFormatPipeControlType(index);
    case OutputSectionKind::Junction: return format_.PrintFormatJunctionControlType(index);
    case OutputSectionKind::Special: return format_.PrintFormatSpecialControlType(index);
    }
    return kSectionNoControl;
}

bool SolvedOutputText::IsReferenceSection(OutputSectionKind kind, int index) const {
    return kind == OutputSectionKind::General && index == 0;
}

// Gives the map behind a kind of section, or null for the special sections, which have no tables
// here. Callers test for null before they search.
const std::map<std::string, SharedTableRows>* SolvedOutputText::tablesOf(OutputSectionKind kind) const {
    switch (kind) {
    case OutputSectionKind::General: return &GeneralTables;
    case OutputSectionKind::Pipe: return &PipeTables;
    case OutputSectionKind::Junction: return &JunctionTables;
    case OutputSectionKind::Special: return nullptr;
    }
    return nullptr;
}

// Each kind has its own evidence. General sections go by two fixed names, then the listed tabs,
// then a stored table; junction sections by their tab alone; pipe sections by a stored table. A
// junction table whose tab was removed is therefore not shown, though it may still be in the map.
bool SolvedOutputText::SectionShown(OutputSectionKind kind, int index) const {
    const std::string name = SectionName(kind, index);
    if (kind == OutputSectionKind::General) {
        // The General and Warnings tabs are always there; the general writers add theirs to the lists.
        if (name == "General" || name == "Warnings") return true;
        for (const GeneralOutputTab& tab : Lists.GeneralTabs)
            if (TextBasics::equalsIgnoringCase(tab.Key, name)) return true;
    }
    if (kind == OutputSectionKind::Junction)
        return std::any_of(JunctionTabs.begin(), JunctionTabs.end(),
                           [&](const std::string& key) { return TextBasics::equalsIgnoringCase(key, name); });
    // General names without a listed tab also come this far: "Valve Summary" counts as shown once
    // its table has been stored. Special sections have no map and end as false.
    const auto* tables = tablesOf(kind);
    return tables != nullptr && tables->count(name) > 0;
}

// The result says whether the section is a list at all, not whether it has lines. The two event
// message sections answer true with an empty list; for a name that is no list the caller's items
// are left untouched.
bool SolvedOutputText::SectionList(OutputSectionKind kind, int index, std::vector<std::string>& items) {
    if (kind != OutputSectionKind::General) return false;
    const std::string name = SectionName(kind, index);
    if (name == "General") items = Lists.GeneralOutput;
    else if (name == "Warnings") items = Lists.GeneralWarnings;
    else if (name == "Sonic Choking") items = Lists.SonicChoking;
    else if (name == "Event Messages By Jct" || name == "Event Messages By Time") items.clear();
    else return false;
    return true;
}

// Answers true for general, pipe and junction sections even when nothing is stored under the name,
// and then hands back an empty table. False is kept for the special sections.
bool SolvedOutputText::SectionTable(OutputSectionKind kind, int index, OutputTextTable& table) {
    const auto* tables = tablesOf(kind);
    if (tables == nullptr) return false;
    const auto found = tables->find(SectionName(kind, index));
    table = found != tables->end() && found->second ? TableTextOf(*found->second) : OutputTextTable{};
    return true;
}

// Hands out the stored rows without turning them into text. The pointer belongs to the map's
// shared entry, so it must not be kept once that entry is replaced or cleared. Null means that
// nothing is stored under the name.
const OutputTableRows* SolvedOutputText::SectionRows(OutputSectionKind kind, int index) {
    const auto* tables = tablesOf(kind);
    if (tables == nullptr) return nullptr;
    const auto found = tables->find(SectionName(kind, index));
    return found != tables->end() ? found->second.get() : nullptr;
}

// The tabs come in the order ShowJunctionTables and the later steps added them, which is not the
// alphabetical order of the table map.
bool SolvedOutputText::JunctionTabKeys(std::vector<std::string>& keys) const {
    keys = JunctionTabs;
    return true;
}

// A null text is allowed: the Show methods here then return at once, which lets a build that
// displays the tables itself share the gathering code. The row context is null for a steady run of
// one scenario and otherwise must outlive the build.
SolvedOutputTextBuild::SolvedOutputTextBuild(const SolvedRun& run, SolvedOutputText* text,
                                             SolvedOutputSettings settings, const OutputRowContext* rows, int32_t step)
    : run_(run), model_(ModelOf(run.net)), text_(text), settings_(std::move(settings)), rows_(rows), step_(step) {}

const OutputTextMeasure& SolvedOutputTextBuild::measure() const {
    static const DefaultFontMeasure measure;
    return measure;
}

// The warning level goes back to zero so that ArchiveOutput cannot store the level of an earlier
// build if the General section is not reached this time.
void SolvedOutputTextBuild::Prepare() {
    // The values derived from the solution were made by the run before it wrote its results file; the output
    // reads them as they are.
    archivedLevel_ = 0;
    ClearShownOutput();
}

// Uses the warning level WriteGeneralOutput left behind. Warnings that WriteTables adds later
// raise the level in the lists but not the one kept here.
void SolvedOutputTextBuild::ArchiveOutput() {
    LastRunSummary().WarningLevel = archivedLevel_;
    // The legs archived are those of the run this output shows, whichever run the program shows.
    const NetworkRunArchive archive(run_);
    // Without a scenario manager there is nowhere to archive to, and only the run summary's
    // warning level is updated.
    if (model_.Files().ScenarioManager) model_.Files().ScenarioManager->ArchiveOutput(model_, &archive, false, run_.flow.Designs);
}

// Comes before the other building steps: it settles which step and how many scenarios are shown,
// and BuildRowIndexes, the summaries, the tables and the goal seek tables read those members
// later.
void SolvedOutputTextBuild::BuildScenarioOutputList(int32_t step) {
    step_ = step;
    multiScenario_ = model_.Files().OutputControl.MultiScenOutput != 0;
    // One scenario's tables read its saved steps through the same slots as several scenarios' do, so its
    // results file is opened too; without it every extended-time value read as missing.
    scenarios_ = OpenScenarioOutputs(model_, ScenarioOutputsOf(run_.net), multiScenario_, Steady());
}

// One scenario takes its rows straight from the solved network; several take theirs from the
// shared row lists. The tables and the design alerts both use the result, so a row's position
// means the same in each.
void SolvedOutputTextBuild::BuildRowIndexes() {
    if (!multiScenario_) {
        pipeRows_ = SolvedPipeRows(run_);
        jctRows_ = SolvedJunctionRows(run_);
        return;
    }
    // Must run before the next two calls, which read the lists it fills.
    BuildOutputRowLists(run_);
    pipeRows_ = MultiScenarioPipeRows(run_, rows_, step_);
    jctRows_ = MultiScenarioJunctionRows(run_, rows_, step_);
}

// Closes what BuildScenarioOutputList opened. Tables of saved steps and of other scenarios have to
// be complete by then, since their values are read from those files.
void SolvedOutputTextBuild::CloseResultsFiles() { CloseScenarioOutputFiles(ScenarioOutputsOf(run_.net)); }

namespace {

// Check, control and relief valves in number order with the solved values that tell whether an optimized design
// broke their own limits. A relief valve's cracking pressure is a difference, so it takes the difference its own
// state test reads of the solved network.
std::vector<OptimizedValve> solvedOptimizedValves(const NetworkRun& run) {
    SetupNetwork& net = run.net;
    std::vector<int32_t> order(static_cast<size_t>(std::max<int32_t>(net.NumJcts(), 0)));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return net.Jct(a).Number < net.Jct(b).Number; });
    std::vector<OptimizedValve> valves;
    for (int32_t j : order) {
        const SetupJct& jct = net.Jct(j);
        const auto type = static_cast<JctTypeCode>(jct.JctType);
        if (type != JctTypeCode::CheckValve && type != JctTypeCode::ControlValve && type != JctTypeCode::ReliefValve)
            continue;
        OptimizedValve valve;
        valve.JctType = jct.JctType;
        // The model's label is used only when the junction at that index also bears the number of
        // the solved one. Otherwise the label is made from the solved network: number 12 named
        // "Main" gives "12 Main", and without a name just "12".
        const CJctCommon* model = ModelOf(net).JunctionAt(j);
        valve.Label = model && model->Number() == jct.Number ? model->NumberAndName(false, 1, false)
                                                             : std::to_string(jct.Number) + (jct.Name.empty() ? "" : " " + jct.Name);
        valve.SpecialConditionSolver = jct.SpecialConditionSolver;
        // Looks for the first connected pipe. Zeros are empty places and are skipped, and the sign
        // is dropped, so 0, -5, 7 gives pipe 5. The search ends at the first entry that is not
        // zero even if it lies past the pipe count, and the valve then has no first pipe flow.
        for (int16_t signedPipe : jct.Pipes) {
            const int32_t p = std::abs(signedPipe);
            if (p == 0) continue;
            if (p <= net.NumPipes()) {
                valve.HasFirstPipe = true;
                valve.FirstPipeFlow = net.Pipe(p).OutputFlowPipe;
            }
            break;
        }
        // Only the fields the valve's own kind is judged by are filled. A check valve takes
        // neither branch, as the flow in its first pipe is what it brings.
        if (type == JctTypeCode::ControlValve) {
            valve.ControlValveType = jct.ValveType;
            valve.StagnationPressureLoss = GetJunctionStagnationPressureLoss(run, j);
        } else if (type == JctTypeCode::ReliefValve) {
            const SpecialJct relief = SpecialJctFrom(run, j);
            NetworkStateSolution solution(run);
            valve.ValveState = relief.ValveState;
            valve.PressureDifference = ReliefValvePressureDifference(relief, solution);
            valve.PrCrackDiff = relief.PrCrackDiff;
        }
        valves.push_back(std::move(valve));
    }
    return valves;
}

// The optimizer's settings listing, the maximum initial cost check, the optimized valves' checks and the cost
// databases used, from the optimizer when it is connected.
void addOptimizationSettings(const NetworkRun& parts, GeneralOutputInputs& in, bool solved) {
    OptimizationOutputSource* optimizer = Link<OptimizationOutputSource>::get();
    if (optimizer == nullptr) return;
    // The listing is fetched first because the valve checks below read its level. The goal seek
    // flag must already be set in the inputs, which is why WriteGeneralOutput adds the goal seek
    // checks before calling this.
    in.Optimization = optimizer->SettingsListing(in.GoalSeekInUse);
    in.CostDatabaseLines = optimizer->CostDatabaseLines();
    // Goal seek takes the listing and the database lines but neither the initial cost check nor
    // the valve checks.
    if (in.GoalSeekInUse) return;
    in.InitialCost = optimizer->InitialCost(parts);
    // The valves are examined only for a run that solved, since their flows, losses and states
    // come from the solution, and only at an optimization level of 4 or more.
    if (solved && in.Optimization->Level > 3) in.OptimizedValves = solvedOptimizedValves(parts);
}

}  // namespace

// Collects the inputs of the General section, has its lists written and keeps them in lists_. The
// later steps go on adding warnings and tabs to that same member, so this must run before
// WriteTables and FinishWarnings.
void SolvedOutputTextBuild::WriteGeneralOutput() {
    // Works on a copy, so that a status message can be filled in here without changing the
    // settings.
    SolvedRunDescription run = settings_.Run;
    if (run.SolverStatusMessage.empty()) run.SolverStatusMessage = SolvedRunStatusText(run.SolverStatus);
    GeneralOutputInputs in = GeneralInputsFromSolvedModel(run_, run_.handOver.SpeciesList, run, settings_.Units,
                                                                   !settings_.ExtendedTime);
    in.SolutionControl = settings_.SolutionControl;
    in.SystemProperties = settings_.SystemProperties;
    // A tolerance of zero or less counts as not given, and the value already in the inputs stays.
    if (settings_.SolutionControl && settings_.SolutionControl->LocalIterationTolerance > 0.0f)
        in.LocalIterationTolerance = settings_.SolutionControl->LocalIterationTolerance;
    // An option is on when its stored flag is exactly -1. Another value, 1 included, reads as off.
    const auto option = [this](GeneralSectionFlag flag) { return model_.Files().OutputControl.GeneralSection[static_cast<size_t>(flag)] == -1; };
    in.Header.ShowTitleAndFileName = option(ShowTitleAndFileName);
    in.Header.ShowIterationsAndTolerances = option(ShowIterationsAndTolerances);
    in.ShowModelFluidData = settings_.SystemProperties != nullptr && option(ShowModelFluidData);
    in.ShowOverall = option(ShowOverallPressures);
    // Needs both the fluid's properties and a run that solved, because the points gathered here
    // are states of the solution.
    if (settings_.SystemProperties && run.SolverStatus == 0) {
        in.ChemicalComponentLines = SolvedChemicalComponentLines(run_, run_.handOver.SpeciesList,
                                                                 *settings_.SystemProperties, settings_.Units.Digits);
        in.FluidRange = FluidRangeOfSystemProperties(*settings_.SystemProperties);
        // Set before the two calls that follow, which hand their points back for display in these
        // units.
        in.SaturationDisplayUnits = {settings_.Units.Temperature, settings_.Units.Pressure};
        in.SaturationPoints = SolvedSaturationPoints(run_, *settings_.SystemProperties, in.SaturationDisplayUnits);
        in.ChemicalRangePoints = SolvedChemicalRangePoints(run_, *settings_.SystemProperties, in.SaturationDisplayUnits);
        in.ChemicalLibrary = settings_.SystemProperties->FluidDatabaseSource == ::FluidSource::ChemicalLibrary;
        in.NumFluids = settings_.SystemProperties->FluidCount();
    }
    // The state messages the run's special junction checks stored come first among the valve lines.
    if (in.Valves) {
        in.Valves->RunStateMessages = run_.driver.SpecialStateMessages;
        // An extended-time run names the saved step of a valve's first failure.
        const TransientOutputSource* steps = Link<TransientOutputSource>::get();
        // A failure time in seconds is turned into a saved step and then into text, so the message
        // names a step the output can show. Without a transient source the step is 0, which reads
        // as the run's starting time.
        for (ValveWarningJunction& valve : in.Valves->JunctionsByNumber)
            if (settings_.ExtendedTime && (valve.ValveFailed || valve.ValveAddedPressure))
                valve.FailureTimeText =
                    OutputStepTimeText(model_, steps ? steps->TimeToStepIndex(valve.FailureTimeSeconds) : 0, true);
    }
    if (settings_.ExtendedTime && run.SolverStatus == 0) {
        // The simulated time against the cost settings' system life, both in hours.
        SystemLifeCheck life;
        life.CostLevel = model_.Files().CostSettings.CostLevel;
        life.Steady = false;
        life.SystemLife = model_.Files().CostSettings.SystemLife;
        life.SystemLifeUnits = model_.Files().CostSettings.SystemLifeUnits;
        life.TimeSteps = model_.Files().TransientControl.TotalSteps;
        // Seconds become hours here to agree with the unit named below: steps of 900 s are 0.25 h,
        // so 96 of them make a simulated day.
        life.TimeStep = model_.Files().TransientControl.TimeStepSeconds / 3600.0;
        life.TimeStepUnits = "hours";
        in.SystemLife = life;
    }
    in.ShowDetailedCompressors = option(ShowDetailedCompressor);
    in.ShowDetailedOptimizerControls = option(ShowOptimizerControls);
    in.MultiScenario = multiScenario_;
    if (const CScenarioManager* manager = model_.Files().ScenarioManager.get(); multiScenario_ && manager) {
        for (const ScenarioOutputEntry& entry : scenarios_.Entries)
            if (const CScenario* shown = manager->Scenario(entry.Scenario)) in.ShownScenarioPaths.push_back(shown->FullPath);
        // Errors are held from 0 while the manager counts its output scenarios from 1, hence i +
        // 1. Codes of zero or less are not failures. A scenario the manager cannot find is still
        // reported, with an empty path.
        for (size_t i = 0; i < scenarios_.Errors.size(); ++i) {
            if (scenarios_.Errors[i] <= 0) continue;
            const CScenario* missing = manager->Scenario(manager->MSOutputScenarioIndex(static_cast<int16_t>(i + 1)));
            in.ScenariosNotShown.push_back({missing ? missing->FullPath : std::string(), scenarios_.Errors[i]});
        }
    }
    // Comes before the optimizer's settings, which read the goal seek flag this sets.
    addGoalSeekChecks(in);
    addOptimizationSettings(run_, in, run.SolverStatus == 0);
    // The namespace is spelled out because this method has the same name and would otherwise hide
    // the free function.
    GeneralOutputResult result = SOLVMOD::WriteGeneralOutput(in);
    lists_ = std::move(result.Lists);
    // Input warnings join the lists before the level is taken for the archive, so they count
    // towards the archived level.
    for (const std::string& line : settings_.InputWarnings) {
        lists_.GeneralWarnings.push_back(SeverityPrefix("WARNING") + line);
        lists_.raiseWarningLevel(WarningLevel::Warning);
    }
    vqkWarning_ = result.VQKWarning;
    // The General and Warnings tabs and those of the general writers come before the difference table's.
    ShowGeneralLists(lists_);
    // The run's general data keeps the warning level the General section reached.
    archivedLevel_ = lists_.Level;
    ShowJunctionDeltas(model_.Files().JctDeltas, SolvedJunctionDeltaValues(run_, rows_));
    // The cost report adds lines and a tab to lists that have already been shown once; they reach
    // the output when FinishWarnings shows the lists again. The goal seek tabs added next depend
    // on that as well.
    ShowCostReport(lists_, model_.Files().CostSettings.CostLevel, pipeOrder(run_.net), junctionOrder(run_.net));
    writeGoalSeekTables();
}

// Builds the summaries by component and their time histories from one table of members, then the
// solution balance. A member appears only when its option is on and the network has a junction of
// one of its types.
void SolvedOutputTextBuild::WriteSummaries(int32_t step) {
    // A failed run has no solution to summarize; its General list says why.
    if (settings_.Run.SolverStatus != 0) return;
    const SetupNetwork& net = run_.net;
    auto hasType = [&](std::initializer_list<SetupJctType> types) {
        for (int32_t j = 1; j <= net.NumJcts(); ++j)
            for (SetupJctType t : types)
                if (net.Jct(j).Is(t)) return true;
        return false;
    };
    auto option = [this](GeneralSectionFlag flag) { return model_.Files().OutputControl.GeneralSection[static_cast<size_t>(flag)] == -1; };
    const bool extendedTime = settings_.ExtendedTime;
    // For a steady run this is -1, whatever step was passed in, and the extractors then read the
    // solution itself. The test for zero or more further down uses it to leave out the step's
    // time.
    const int32_t shownStep = extendedTime ? step : -1;
    struct Member {
        SummaryMember member;
        TransientMember transient;
        bool show;
        const std::vector<COutputParam*>* columns;
        const std::vector<COutputParam*>* transientColumns;
    };
    // The entries point at column lists inside the settings, which this object holds, so nothing
    // is copied and the pointers stay good through the loop.
    const Member members[] = {
        {SummaryMember::CompressorFan, TransientMember::CompressorFan,
         option(ShowDetailedCompressor) && hasType({SetupJctType::CompressorFan}), &settings_.CompressorSummaryColumns,
         &settings_.CompressorTransientColumns},
        {SummaryMember::Valve, TransientMember::Valve,
         option(ShowDetailedValve) && hasType({SetupJctType::Valve, SetupJctType::ReliefValve, SetupJctType::CheckValve,
                                               SetupJctType::ControlValve, SetupJctType::ThreeWayValve}),
         &settings_.ValveSummaryColumns, &settings_.ValveTransientColumns},
        {SummaryMember::HeatExchanger, TransientMember::HeatExchanger,
         option(ShowDetailedHeatExchanger) && hasType({SetupJctType::HeatExchanger}),
         &settings_.HeatExchangerSummaryColumns, &settings_.HeatExchangerTransientColumns},
        {SummaryMember::Tank, TransientMember::Tank, option(ShowDetailedTank) && hasType({SetupJctType::Tank}),
         &settings_.TankSummaryColumns, &settings_.TankTransientColumns},
    };
    for (const Member& m : members) {
        if (!m.show) continue;
        SolvedSummaryRows rows = SolvedSummaryRowsFor(run_, rows_, m.member, multiScenario_, shownStep);
        // The valve summary is built only over valves its row index shows.
        if (m.member == SummaryMember::Valve && rows.Rows.empty()) continue;
        SummarySettings summary;
        summary.MultiScenario = multiScenario_;
        summary.Digits = settings_.Units.Digits;
        summary.WrapHeaders = model_.Files().OutputControl.WrapHeaders != 0;
        if (shownStep >= 0) summary.StepTimeText = OutputStepTimeText(model_, shownStep, false);
        ShowComponentSummary(m.member, *m.columns, rows.Rows, SolvedSummarySource(run_, rows_, m.member, rows, shownStep),
                             summary);
        // No companion without columns for valves, nor for a summary left without rows.
        const bool companion = m.columns->empty() ? m.member != SummaryMember::Valve : !rows.Rows.empty();
        // For example, a tank summary without summary columns still gets its time history, while a
        // valve summary without columns does not. Once there are columns, at least one row is
        // needed.
        if (!companion) continue;
        if (!extendedTime) {
            HideTransientCompanion(m.member);
            continue;
        }
        // The time history is the current scenario's own, from its results file.
        SolvedComponentTransientSource source(run_, rows_, m.member, SolvedSummaryRowsFor(run_, rows_, m.member, false, shownStep));
        ComponentTransientSettings transient;
        transient.Digits = settings_.Units.Digits;
        transient.WrapHeaders = model_.Files().OutputControl.WrapHeaders != 0;
        transient.ClosedMark = TextBasics::trimmed(model_.WorkspacePrefs().ClosedSymbolJunctions);
        // The source is not passed as const because it can change a junction's solution status in
        // the model. It is made over one scenario's rows, so row numbers in the time history need
        // not match those of a summary of several scenarios.
        ShowComponentTransient(m.transient, *m.transientColumns, source.ListedRows(),
                               SavedStepLayout{model_.Files().TransientControl.TotalSteps, model_.Files().TransientControl.Frequency}, source,
                               transient);
    }
    if (option(ShowSolutionBalance)) {
        BalanceSummarySettings balance = SolvedBalanceSettings(settings_.PipeColumns, settings_.Units.Digits);
        ShowBalanceSummary(SolvedBalanceJunctions(run_, rows_, balance, step), balance);
    }
}

// The order of the steps matters: pipes come before junctions, and each main table before its
// extras. Warnings found on the way are added to the lists after the General section was first
// shown, so FinishWarnings has to follow.
void SolvedOutputTextBuild::WriteTables(int32_t step) {
    // A failed run has no solution to tabulate; its General list says why.
    if (settings_.Run.SolverStatus != 0) return;
    PipeTableSettings pipeSettings;
    pipeSettings.Digits = settings_.Units.Digits;
    pipeSettings.MultiScenario = multiScenario_;
    pipeSettings.PipeOrder = pipeOrder(run_.net);
    // The component names are worked out once here and used again for the junction tables, so both
    // sets of columns carry the same names in the same order.
    pipeSettings.Components = CompositionComponentNames(run_, run_.handOver.SpeciesList);
    ShowPipeTables(settings_.PipeColumns, pipeRows_,
                   SolvedPipeTableSource(run_, rows_, pipeRows_, settings_.Units.Digits, step, multiScenario_), pipeSettings);
    // Violated pipe constraints, then sizes a discrete optimization left at an end of their range set.
    if (DiscreteSizeCautions* cautions = Link<DiscreteSizeCautions>::get()) {
        // The pipe order is handed over so that these warnings can be listed as the tables list
        // their pipes. A violated constraint raises the level to critical, while a size at the end
        // of its range raises it only to a caution.
        for (const std::string& line : cautions->PipeConstraintWarnings(run_, pipeSettings.PipeOrder)) {
            lists_.GeneralWarnings.push_back(line);
            lists_.raiseWarningLevel(WarningLevel::Critical);
        }
        for (const std::string& line : cautions->RangeEndCautions(run_, pipeSettings.PipeOrder)) {
            lists_.GeneralWarnings.push_back(line);
            lists_.raiseWarningLevel(WarningLevel::Caution);
        }
    }
    const SavedStepLayout layout{model_.Files().TransientControl.TotalSteps, model_.Files().TransientControl.Frequency};
    ShowPipeExtras(step, layout);
    // Uses the same rows the pipe table was just built from, since an alert names its cell by the
    // row's position among them.
    ShowDesignAlertCells(CheckPipeDesignAlerts(
        SolvedDesignAlertPipes(run_, rows_, settings_.PipeColumns, pipeRows_, settings_.ExtendedTime, layout, multiScenario_),
        !settings_.ExtendedTime, lists_));
    JunctionTableSettings jctSettings;
    jctSettings.Digits = settings_.Units.Digits;
    jctSettings.MultiScenario = multiScenario_;
    jctSettings.JctOrder = junctionOrder(run_.net);
    jctSettings.Components = pipeSettings.Components;
    if (settings_.ExtendedTime && step >= 0) jctSettings.StepTimeText = OutputStepTimeText(model_, step, true);
    ShowJunctionTables(settings_.JunctionColumns, jctRows_, SolvedJunctionTableSource(run_, rows_, jctRows_, step, multiScenario_),
                       jctSettings);
    if (DiscreteSizeCautions* cautions = Link<DiscreteSizeCautions>::get()) {
        for (const std::string& line : cautions->JunctionConstraintWarnings(run_, jctSettings.JctOrder)) {
            lists_.GeneralWarnings.push_back(line);
            lists_.raiseWarningLevel(WarningLevel::Critical);
        }
    }
    // Has to follow ShowJunctionTables, which empties the tab list before refilling it; a
    // transient tab added earlier would be lost.
    ShowJunctionExtras(step, layout);
    constexpr int16_t kStagnationPressureLoss = 6, kLossFactor = 38;
    JunctionLossColumns lossColumns;
    // Both columns start switched off and are turned on by the junction columns the user chose.
    // With neither among them no loss table is built.
    lossColumns.ShowLoss = lossColumns.ShowK = false;
    lossColumns.Digits = settings_.Units.Digits;
    for (const COutputParam* param : settings_.JunctionColumns) {
        if (param->ID == kStagnationPressureLoss) {
            lossColumns.ShowLoss = true;
            lossColumns.LossUnits = param->Units;
            lossColumns.LossHeader = param->HeaderText();
        } else if (param->ID == kLossFactor) {
            lossColumns.ShowK = true;
            lossColumns.KHeader = param->HeaderText();
        }
    }
    if (lossColumns.ShowLoss || lossColumns.ShowK) showSolvedJunctionLoss(lossColumns);
}

// The last step on the lists: it completes them and shows them a second time, because the tables,
// the cost report and goal seek added to them after WriteGeneralOutput showed them.
void SolvedOutputTextBuild::FinishWarnings() {
    SOLVMOD::FinishWarnings(lists_);
    ShowGeneralLists(lists_);
}

void SolvedOutputTextBuild::ShowJunctionDeltas(const JctDeltaList& deltas, const JunctionDeltaValues& values) {
    if (!text_) return;
    JunctionDeltasText table = BuildJunctionDeltasText(model_, deltas, values, measure());
    if (table.Text.Rows() > 0) text_->GeneralTables["Junction Deltas"] = TextRows(std::move(table.Text));
}

// A cost level of 1 or less, or no connected cost source, leaves the report out. The summary lines
// go into the General list even when the table has nothing to show; the tab and the table are then
// skipped.
void SolvedOutputTextBuild::ShowCostReport(GeneralOutputLists& lists, int16_t costLevel,
                                           const std::vector<int32_t>& pipes, const std::vector<int32_t>& jcts) {
    if (!text_) return;
    OutputCostTexts* costs = Link<OutputCostTexts>::get();
    if (costLevel <= 1 || !costs) return;
    OutputCostReport report = costs->CostReport(run_, pipes, jcts);
    for (std::string& line : report.SummaryLines) lists.GeneralOutput.push_back(std::move(line));
    if (!filled(report.Table)) return;
    // The tab has a translated caption and a fixed key. The key must match the table's name below,
    // because sections are searched by key and not by caption.
    lists.addGeneralTab(OutputLanguage::text(2, "Cost Report"), "Cost Report");
    text_->GeneralTables["Cost Report"] = TextRows(std::move(report.Table));
}

namespace {

// These names are the keys the summaries are stored under, and a section finds its summary by the
// same text. Changing one here alone would leave its section empty.
const char* summaryKeyOf(SummaryMember member) {
    switch (member) {
    case SummaryMember::CompressorFan: return "Compressor/Fan Summary";
    case SummaryMember::Valve: return "Valve Summary";
    case SummaryMember::HeatExchanger: return "Heat Exchanger Summary";
    case SummaryMember::Tank: return "Tank Summary";
    }
    return "";
}

}  // namespace

void SolvedOutputTextBuild::ShowComponentSummary(SummaryMember member, const std::vector<COutputParam*>& columns,
                                                 const std::vector<SummaryRow>& rows, const SummarySource& source,
                                                 const SummarySettings& settings) {
    if (!text_) return;
    if (!settings.Show || columns.empty()) return;
    // Columns are numbered from 1 before the test for rows, so the parameters know their places in
    // this summary even when it has no rows and no table is stored.
    for (size_t k = 0; k < columns.size(); ++k) columns[k]->GridColumn = static_cast<int16_t>(k + 1);
    if (rows.empty()) return;
    text_->GeneralTables[summaryKeyOf(member)] =
        TextRows(BuildComponentSummaryTable(member, columns, rows, source, settings, measure()).Text);
}

// There is nothing to take away here, because a transient table enters the text only through
// ShowComponentTransient, which a steady run does not reach.
void SolvedOutputTextBuild::HideTransientCompanion(SummaryMember) {}

void SolvedOutputTextBuild::ShowComponentTransient(TransientMember member, const std::vector<COutputParam*>& columns,
                                                   const std::vector<TransientListedRow>& rows,
                                                   const SavedStepLayout& layout, ComponentTransientSource& source,
                                                   const ComponentTransientSettings& settings) {
    if (!text_) return;
    if (!settings.Show) return;
    ComponentTransientText table =
        BuildComponentTransientText(member, columns, rows, layout, source, settings, measure());
    // One row alone is not worth a section, so more than one is needed before the table is stored.
    if (table.Text.Rows() > 1) text_->GeneralTables[TransientMemberTabOf(member).Key] = TextRows(std::move(table.Text));
}

void SolvedOutputTextBuild::ShowBalanceSummary(const std::vector<BalanceJunction>& junctions,
                                                const BalanceSummarySettings& settings) {
    if (!text_) return;
    if (!settings.Show) return;
    text_->GeneralTables["Solution Balance Summary"] = TextRows(BuildSolutionBalanceText(junctions, settings, measure()).Text);
}

void SolvedOutputTextBuild::ShowPipeTables(const std::vector<COutputParam*>& columns,
                                           const std::vector<PipeOutputRow>& rows, const PipeTableSource& source,
                                           const PipeTableSettings& settings) {
    if (!text_) return;
    // Columns without rows end the work here, the composition and cost tables included. Having no
    // columns does not: the main table is then skipped, but those other tables are still built.
    if (!columns.empty() && rows.empty()) return;
    if (!PipeTableColumns(columns).empty()) {
        text_->PipeTables["Pipe Output Table"] = BuildPipeOutputRows(columns, rows, source, settings, measure());
        // The internal results shown are those of the pipe shown in output with the lowest number, which a new
        // Output window shows first.
        const SetupNetwork& net = run_.net;
        // Finds the lowest pipe number among those shown; 0 means none so far. With numbers 12, 5
        // and 8 at indexes 1 to 3 and the second pipe hidden, the result is index 3. On equal
        // numbers the lower index stays.
        int16_t first = 0;
        for (int16_t p = 1; p <= net.NumPipes(); ++p) {
            const auto& pipes = model_.PipeList().Pipes;
            // A pipe beyond the model's list has no setting of its own and counts as shown.
            const bool shown = static_cast<size_t>(p) >= pipes.size() || pipes[static_cast<size_t>(p)].ShowInOutput;
            if (shown && (first == 0 || net.Pipe(p).Number < net.Pipe(first).Number)) first = p;
        }
        if (first != 0)
            text_->PipeTables["Internal Pipe Results Table (Currently Displayed Only)"] =
                TextRows(OUTPUT::BuildInternalPipeText(run_, first, model_.Files().OutputControl.Digits,
                                                       model_.Files().OutputControl.WrapHeaders == 1, measure())
                             .Text);
    }
    CompositionText composition = BuildPipeCompositionText(columns, rows, source, settings);
    OutputCostTexts* costs = Link<OutputCostTexts>::get();
    // The window's tabs: the constraint and cost-source tables first, then the composition.
    const auto keepComposition = [&] {
        // Moves the text out, so it may run only once; the two paths below each call it a single
        // time.
        if (composition.Text.Rows() > 0) text_->PipeTables["Composition"] = TextRows(std::move(composition.Text));
    };
    if (!costs) {
        keepComposition();
        return;
    }
    // Asks whether there are constraint sets before having the table built, and keeps the table
    // only when it has more than one row and column.
    if (costs->HasPipeConstraintSets()) {
        OutputTextTable constraints = costs->PipeConstraintTable(run_, settings.PipeOrder);
        if (filled(constraints)) text_->PipeTables["Pipe Constraints"] = TextRows(std::move(constraints));
    }
    OutputTextTable sources = costs->PipeCostTable(settings.PipeOrder);
    if (filled(sources)) text_->PipeTables["Database Sources"] = TextRows(std::move(sources));
    keepComposition();
}

// One set of options for the pipe and the junction histories; each kind has its own mark for
// closed objects, so both marks are filled.
ObjectTransientSettings SolvedOutputTextBuild::transientSettings() const {
    ObjectTransientSettings transient;
    transient.ExtendedTime = settings_.ExtendedTime;
    transient.Digits = settings_.Units.Digits;
    transient.WrapHeaders = model_.Files().OutputControl.WrapHeaders != 0;
    transient.PipeClosedMark = model_.WorkspacePrefs().ClosedSymbolPipes;
    transient.JunctionClosedMark = model_.WorkspacePrefs().ClosedSymbolJunctions;
    return transient;
}

void SolvedOutputTextBuild::ShowPipeExtras(int32_t, const SavedStepLayout& layout) {
    const SolvedOutputSettings& run = settings_;
    // The bracketed test is the one by which ShowPipeTables gives up, columns chosen but no rows,
    // so the time history is left out when the main table is.
    if (run.ExtendedTime && !(pipeRows_.empty() && !run.PipeColumns.empty())) {
        const std::vector<TransientObject> objects = SolvedTransientObjects(run_, ObjectTransientKind::Pipes);
        const SolvedTransientSource source(run_, rows_, ObjectTransientKind::Pipes, objects, run.Units.Digits);
        ShowPipeTransient(run.PipeTransientColumns, objects, layout, source, transientSettings());
    }
    if (!run.PipeHeatTransferColumns.empty())
        ShowPipeHeatTransfer(run.PipeHeatTransferColumns, SolvedPipeHeatTransferRows(run_), run.Units.Digits);
    if (!run.PipeOptimizationColumns.empty() && model_.Files().OptimizationControl.Level != 0) {
        // Declared outside the call that fills it so that the copies stay alive until
        // ShowPipeOptimization has finished with the rows made along with them.
        std::vector<OptimizedPipe> copies;
        const std::vector<PipeOptimizationTableRow> rows =
            multiScenario_ ? MultiScenarioOptimizedPipeRows(run_, rows_, copies) : SolvedOptimizedPipeRows(run_, copies);
        // The settings below keep only this object's address, so it must stay in scope until the
        // table has been built.
        const ResultsFileOptimizedPipes files(ScenarioOutputsOf(run_.net));
        OptimizedPipeSettings optimization;
        optimization.MultiScenario = multiScenario_;
        optimization.Archive = &files;
        optimization.Level = model_.Files().OptimizationControl.Level;
        optimization.ObjectiveKind = model_.Files().OptimizationControl.ObjectiveCategory;
        optimization.ObjectiveUnitCategory = model_.Files().OptimizationControl.ObjectiveCostTypes[1];
        optimization.GoalSeekActive = run_.driver.GoalSeekActive;
        optimization.ModelUnits = &model_.ModelUnits();
        ShowPipeOptimization(run.PipeOptimizationColumns, rows, optimization, run.Units.Digits);
    }
}

void SolvedOutputTextBuild::ShowPipeTransient(const std::vector<COutputParam*>& columns,
                                              const std::vector<TransientObject>& objects,
                                              const SavedStepLayout& layout, const ObjectTransientSource& source,
                                              const ObjectTransientSettings& settings) {
    if (!text_) return;
    ObjectTransientText table =
        BuildObjectTransientText(ObjectTransientKind::Pipes, columns, objects, layout, source, settings, measure());
    // The pipe history has a member of its own and is not in the map of pipe tables, so
    // SectionTable and SectionShown do not find it there. It is replaced only when the new table
    // has rows that stand for pipes.
    if (!table.RowObjects.empty()) text_->PipeTransient = std::move(table.Text);
}

void SolvedOutputTextBuild::ShowPipeHeatTransfer(const std::vector<COutputParam*>& columns,
                                                 const std::vector<PipeHeatTransferRow>& pipes, int16_t digits) {
    if (!text_) return;
    SharedTableRows table =
        BuildPipeHeatTransferRows(columns, pipes, model_.WorkspacePrefs().ClosedSymbolPipes, digits, model_.Files().OutputControl.WrapHeaders == 1, measure());
    // The builder may hand back nothing, so the pointer is tested before its row count is read.
    if (table && table->Rows() > 1) text_->PipeTables["Pipe Heat Transfer Table"] = std::move(table);
}

void SolvedOutputTextBuild::ShowPipeOptimization(const std::vector<COutputParam*>& columns,
                                                 const std::vector<PipeOptimizationTableRow>& rows,
                                                 const OptimizedPipeSettings& settings, int16_t digits) {
    if (!text_) return;
    PipeOptimizationText table =
        BuildPipeOptimizationText(columns, rows, settings, digits, model_.Files().OutputControl.WrapHeaders == 1, measure());
    if (table.Text.Rows() > 0) text_->PipeTables["Pipe Optimized Output Table"] = TextRows(std::move(table.Text));
}

void SolvedOutputTextBuild::ShowJunctionExtras(int32_t, const SavedStepLayout& layout) {
    const SolvedOutputSettings& run = settings_;
    if (run.ExtendedTime && !jctRows_.empty() && !run.JunctionTransientColumns.empty()) {
        const std::vector<TransientObject> objects = SolvedTransientObjects(run_, ObjectTransientKind::Junctions);
        const SolvedTransientSource source(run_, rows_, ObjectTransientKind::Junctions, objects, run.Units.Digits);
        ShowJunctionTransient(run.JunctionTransientColumns, objects, layout, source, transientSettings());
        return;
    }
    // Reached by a steady run, or when there are no junction rows or no transient columns. The tab
    // has to go then, since a junction tab alone makes its section count as shown.
    HideJunctionTransient();
}

void SolvedOutputTextBuild::ShowJunctionTransient(const std::vector<COutputParam*>& columns,
                                                  const std::vector<TransientObject>& objects,
                                                  const SavedStepLayout& layout, const ObjectTransientSource& source,
                                                  const ObjectTransientSettings& settings) {
    if (!text_) return;
    ObjectTransientText table =
        BuildObjectTransientText(ObjectTransientKind::Junctions, columns, objects, layout, source, settings, measure());
    if (table.RowObjects.empty()) return;
    const std::string key = "Junction Transient Data";
    text_->JunctionTables[key] = TextRows(std::move(table.Text));
    // ShowJunctionTables may have listed this key already, and adding it again would show the tab
    // twice.
    if (std::find(text_->JunctionTabs.begin(), text_->JunctionTabs.end(), key) == text_->JunctionTabs.end())
        text_->JunctionTabs.push_back(key);
}

// Removes the table and its tab together. Leaving the tab would give a section that counts as
// shown but has an empty table.
void SolvedOutputTextBuild::HideJunctionTransient() {
    if (!text_) return;
    const std::string key = "Junction Transient Data";
    text_->JunctionTables.erase(key);
    text_->JunctionTabs.erase(std::remove(text_->JunctionTabs.begin(), text_->JunctionTabs.end(), key),
                             text_->JunctionTabs.end());
}

// Builds the full junction table once, takes the tables by type from it, and settles which tabs
// exist. The steps after the main table either add a missing tab or remove one that turned out
// empty. Without rows nothing is touched, the earlier tabs included.
void SolvedOutputTextBuild::ShowJunctionTables(const std::vector<COutputParam*>& columns,
                                               const std::vector<JunctionOutputRow>& rows,
                                               const JunctionTableSource& source,
                                               const JunctionTableSettings& settings) {
    if (!text_) return;
    const std::vector<COutputParam*> tableColumns = JunctionTableColumns(columns);
    if (rows.empty()) return;
    OutputCostTexts* costs = Link<OutputCostTexts>::get();
    std::vector<int16_t> sets;
    if (costs)
        for (const JunctionConstraintTab& tab : kJunctionConstraintTabs)
            if (costs->HasJunctionConstraintSets(tab.Set)) sets.push_back(tab.Set);
    if (!tableColumns.empty()) {
        // Emptied only when a new table is about to refill it; with no table columns the existing
        // tabs stay, and the steps below still adjust them.
        text_->JunctionTabs.clear();
        // The tables by type are made from these rows, so values are not extracted again for each
        // type and a junction reads the same in both tables.
        const SharedTableRows all = BuildJunctionOutputRows(columns, rows, source, settings, measure());
        for (const JunctionOutputTab& tab : JunctionOutputTabs(columns, rows, settings, costs != nullptr, sets)) {
            text_->JunctionTabs.push_back(tab.Key);
            // A junction type's tab carries its type code: its table holds the rows of that type.
            const int type = std::atoi(tab.Tag.c_str());
            // A tag that is not a number converts to 0, and such a tab gets no table here. Its
            // table comes from one of the later steps, which store theirs under the tab's key.
            if (type > 0) text_->JunctionTables[tab.Key] = BuildJunctionTypeRows(all, rows, static_cast<int16_t>(type), settings);
        }
        text_->JunctionTables["All Junction Table"] = all;
    }
    // The composition of a mixture: its tab is among the junction tabs while there are species to show.
    CompositionText composition = BuildJunctionCompositionText(columns, rows, source, settings);
    if (composition.Text.Rows() > 0) {
        text_->JunctionTables["Composition"] = TextRows(std::move(composition.Text));
        if (std::find(text_->JunctionTabs.begin(), text_->JunctionTabs.end(), "Composition") == text_->JunctionTabs.end())
            text_->JunctionTabs.push_back("Composition");
    }
    // Constraint and cost-source tables with nothing to show lose their tabs.
    const auto keepIfFilled = [&](const std::string& key, OutputTextTable table) {
        // A filled table is stored without adding a tab, because the tab list made above was told
        // of the cost source and its constraint sets. An empty table costs its key that tab.
        if (filled(table)) {
            text_->JunctionTables[key] = TextRows(std::move(table));
            return;
        }
        text_->JunctionTabs.erase(std::remove(text_->JunctionTabs.begin(), text_->JunctionTabs.end(), key),
                                 text_->JunctionTabs.end());
    };
    if (!costs) return;
    // Repeats the test by which the sets were collected, so a table is asked for only where there
    // are constraints, and the tabs of the other sets are not touched.
    for (const JunctionConstraintTab& tab : kJunctionConstraintTabs)
        if (costs->HasJunctionConstraintSets(tab.Set))
            keepIfFilled(tab.Key, costs->JunctionConstraintTable(run_, tab.Set, settings.JctOrder));
    keepIfFilled("Database Sources", costs->JunctionCostTable(settings.JctOrder));
}

void SolvedOutputTextBuild::showSolvedJunctionLoss(const JunctionLossColumns& columns) {
    // The text is made one junction at a time, so that a large network's entries are not all held beside the
    // tables already built; a build that shows the table itself is handed the entries.
    if (text_) keepJunctionLossText(BuildSolvedJunctionLossText(run_, columns, measure()));
    else ShowJunctionLoss(SolvedJunctionLossEntries(run_), columns);
}

void SolvedOutputTextBuild::ShowJunctionLoss(const std::vector<JunctionLossEntry>& junctions,
                                             const JunctionLossColumns& columns) {
    if (!text_) return;
    keepJunctionLossText(BuildJunctionLossText(junctions, columns, measure()));
}

void SolvedOutputTextBuild::keepJunctionLossText(JunctionLossText table) {
    // One row alone does not count as a table. The tab is then removed, so that the section does
    // not appear with nothing in it.
    if (table.Text.Rows() > 1) {
        text_->JunctionTables["Junction Loss Table"] = TextRows(std::move(table.Text));
        return;
    }
    text_->JunctionTabs.erase(
        std::remove(text_->JunctionTabs.begin(), text_->JunctionTabs.end(), std::string("Junction Loss Table")),
        text_->JunctionTabs.end());
}

// Runs the whole build for one solved run and tells whether it produced output. The order of the
// steps lies with GenerateOutput, which is given the build object to work through.
bool BuildSolvedOutputText(const SolvedRun& run, SolvedOutputText& text, const SolvedOutputSettings& settings,
                           int32_t step) {
    // Not used by name again, but it must live to the end of the function so that the chosen
    // number format covers the whole build.
    const CommonNumbers::OutputFormatInForce numberFormat(settings.NumberFormat);
    const bool multiScenario = ModelOf(run.net).Files().OutputControl.MultiScenOutput != 0;
    // A new output shows the first saved step of an extended-time run.
    const int32_t shown = settings.ExtendedTime ? std::max(step, 0) : -1;
    // A steady run of one scenario has its values in the solved network, so it needs no row
    // context, and its step is -1.
    if (!settings.ExtendedTime && !multiScenario) {
        SolvedOutputTextBuild build(run, &text, settings, nullptr, shown);
        int32_t built = -1;
        GenerateOutput(false, settings.ArchiveResults, built, build);
        return build.OutputExists();
    }
    // The extractors read saved steps and other scenarios' rows through a row context, which answers from the
    // row lists this build fills.
    RowListsContext context(ModelOf(run.net), settings.ExtendedTime, shown);
    // The build keeps the context's address. Declared before it, the context is also destroyed
    // after it.
    SolvedOutputTextBuild build(run, &text, settings, &context, shown);
    int32_t built = shown;
    GenerateOutput(false, settings.ArchiveResults, built, build);
    return build.OutputExists();
}

// Goal seek's part of the General section: each applied goal's check among the warnings, then the goals and
// variables tables, from the records of the goal seek model when it is connected.
void SolvedOutputTextBuild::addGoalSeekChecks(GeneralOutputInputs& in) const {
    const GoalSeekOutputSource* goalSeek = Link<GoalSeekOutputSource>::get();
    if (goalSeek == nullptr || !goalSeek->GoalSeekInUse()) return;
    in.GoalSeekInUse = true;
    in.Goals = goalSeek->GoalResults();
}

void SolvedOutputTextBuild::ShowGoalSeekTables(const std::vector<GoalTableEntry>& goals,
                                               const GoalTableSettings& goalSettings,
                                               const std::vector<GoalVariableEntry>& variables,
                                               const GoalVariablesSettings& variableSettings) {
    if (!text_) return;
    // Variables come before goals, which fixes the order of their tabs. Each tab is added along
    // with its table, so a goal seek without variables or goals leaves no empty tab.
    GoalSeekTableText variableTable = BuildGoalSeekVariablesText(variables, variableSettings);
    if (variableTable.Text.Rows() > 0) {
        lists_.addGeneralTab(OutputLanguage::text(2, "VQK Variables"), "VQK Variables");
        text_->GeneralTables["VQK Variables"] = TextRows(std::move(variableTable.Text));
    }
    GoalSeekTableText goalTable = BuildGoalSeekGoalsText(goals, goalSettings);
    if (goalTable.Text.Rows() > 0) {
        lists_.addGeneralTab(OutputLanguage::text(2, "VQK Goals"), "VQK Goals");
        text_->GeneralTables["VQK Goals"] = TextRows(std::move(goalTable.Text));
    }
}

void SolvedOutputTextBuild::writeGoalSeekTables() {
    const GoalSeekOutputSource* goalSeek = Link<GoalSeekOutputSource>::get();
    if (goalSeek == nullptr || !goalSeek->GoalSeekInUse()) return;
    GoalTableSettings goals;
    goals.GoalSeekInUse = true;
    goals.Digits = settings_.Units.Digits;
    GoalVariablesSettings variables;
    variables.GoalSeekInUse = true;
    variables.Digits = settings_.Units.Digits;
    // These vectors belong to this function, so overwriting their values with those of a saved
    // step does not alter the goal seek model's records of its last step.
    std::vector<GoalTableEntry> goalEntries = goalSeek->GoalEntries();
    std::vector<GoalVariableEntry> variableEntries = goalSeek->VariableEntries();
    // An extended-time run's goal seek records hold its last step; the step shown is read from its results file.
    if (settings_.ExtendedTime && step_ >= 0) {
        // Reads from the scenario results files, so it has to run before CloseResultsFiles.
        ReadGoalSeekStepValues(model_, ScenarioOutputsOf(run_.net), step_, goalEntries, variableEntries);
        goals.StepTimeText = OutputStepTimeText(model_, step_, true);
        variables.StepTimeText = OutputStepTimeText(model_, step_, false);
    }
    ShowGoalSeekTables(goalEntries, goals, variableEntries, variables);
}

}  // namespace SOLVMOD
