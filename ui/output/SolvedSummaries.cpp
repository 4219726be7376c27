// Component summaries and the solution balance of a solved model, and their place in the output build.
#include "ui/output/SolvedSummaries.h"

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "solver/results/ComponentTextColumns.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/HeatExchangerOutputValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/OutputRowIndex.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/TankOutputValues.h"
#include "solver/results/ValveOutputValues.h"
#include "solver/results/ValveWords.h"
#include "solver/setup/SetupNetwork.h"
#include "ui/output/SolvedOutputTables.h"
#include "units/ParameterUnitPreferences.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numeric>

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
int16_t convertFor(const std::string& unit) { return CommonStrings::IsStringDefined(unit) ? 1 : 0; }

OutputGridType gridTypeOf(SummaryMember member) {
    switch (member) {
    case SummaryMember::CompressorFan: return OutputGridType::Compressors;
    case SummaryMember::Valve: return OutputGridType::Valves;
    case SummaryMember::HeatExchanger: return OutputGridType::HeatExchangers;
    case SummaryMember::Tank: return OutputGridType::Tanks;
    }
    return OutputGridType::Tanks;
}

const CMSOutput& rowListOf(SummaryMember member) {
    const OutputRowLists& lists = RowLists();
    switch (member) {
    case SummaryMember::CompressorFan: return lists.MSCompressorOutput;
    case SummaryMember::Valve: return lists.MSValveOutput;
    case SummaryMember::HeatExchanger: return lists.MSHeatExchOutput;
    case SummaryMember::Tank: return lists.MSTankOutput;
    }
    return lists.MSTankOutput;
}

int16_t currentScenario() { return ScenarioManager ? ScenarioManager->CurrentNumber() : int16_t{1}; }

bool validJct(int32_t jct) { return jct >= 1 && jct <= Network().NumJcts(); }

const CJctCommon* modelJct(int32_t jct) {
    const auto i = static_cast<size_t>(jct);
    return jct >= 1 && i < Junctions.size() ? Junctions[i].get() : nullptr;
}

// The current scenario's rows of a component table's row index.
class CurrentScenarioComponentRows : public OutputRowSink {
public:
    explicit CurrentScenarioComponentRows(OutputGridType type) : type_(type) {}
    void ClearAll() override { rows.clear(); }
    int16_t GridType() const override { return static_cast<int16_t>(type_); }
    int16_t NumItems() const override { return static_cast<int16_t>(rows.size()); }
    void AddGridItem(int16_t objIndex, int16_t currentIndex, int16_t, int16_t scenario, int16_t,
                     const std::string& text, int16_t) override {
        // With several scenarios shown the row's own index is its results file's; the model's is kept instead.
        if (scenario == currentScenario() && validJct(currentIndex))
            rows.push_back({objIndex < 0 ? static_cast<int16_t>(-currentIndex) : currentIndex, currentIndex, text});
    }
    struct Row {
        int16_t Entry;
        int16_t Jct;
        std::string Text;
    };
    std::vector<Row> rows;

private:
    OutputGridType type_;
};

// A junction's special condition at a saved step, as its results file archived it.
int16_t archivedJctCode(const OutputRowContext* context, int16_t jct, int16_t param, int32_t step) {
    std::vector<double> values;
    GetJunctionOutputValues(context, values, param, "", jct, 0, step, -1, 3);
    const double v = static_cast<size_t>(jct) < values.size() ? values[static_cast<size_t>(jct)] : notApplicable();
    return v > COMMON::GetSentinelValue(0, true) ? static_cast<int16_t>(std::lround(v)) : int16_t{0};
}

// A three-way valve's conditions 3 and 4 close one split path: only that path's row is marked.
bool closedRow(int16_t condition, bool valve, int16_t entry) {
    return condition == 1 || (valve && ((condition == 3 && entry >= 1) || (condition == 4 && entry < 0)));
}

ValveRowState liveValveState(int16_t entry) {
    const int16_t jct = static_cast<int16_t>(std::abs(entry));
    const SetupJct& solved = Network().Jct(jct);
    ValveRowState state;
    state.Live = true;
    state.RowEntry = entry;
    state.JctType = solved.JctType;
    state.ControlValveType = solved.ValveType;
    state.SpecialCondition = solved.SpecialConditionSolver;
    state.ModelStatus = solved.ModelStatus;
    state.ValveState = solved.State;
    state.ClosedBy = solved.JctClosedBy;
    const CJctCommon* model = modelJct(jct);
    state.Name = model ? model->Name() : solved.Name;
    for (int16_t signedPipe : solved.Pipes) {
        const int32_t p = std::abs(signedPipe);
        if (p < 1 || p > Network().NumPipes()) continue;
        state.FirstPipeFlow = Network().Pipe(p).OutputFlowPipe;
        break;
    }
    return state;
}

// Words of every row: the component text routines fill entries 1..n.
std::vector<std::string> componentTexts(const OutputRowContext* context, SummaryMember member,
                                        const SolvedSummaryRows& rows, int16_t paramId) {
    const size_t n = rows.Rows.size();
    if (member == SummaryMember::Valve) {
        std::vector<ValveRowState> states;
        const CMSOutput& list = rowListOf(member);
        for (size_t r = 0; r < n; ++r) {
            if (!rows.MultiScenario) {
                states.push_back(liveValveState(rows.Entries[r]));
                continue;
            }
            const auto row = static_cast<int32_t>(r + 1);
            const int16_t current = list.CurrentScenarioObjIndex(row);
            const int16_t sign = list.ObjIndex(row) < 0 ? int16_t{-1} : int16_t{1};
            if (list.ScenIndex(row) == currentScenario() && validJct(current)) {
                states.push_back(liveValveState(static_cast<int16_t>(sign * current)));
                continue;
            }
            // Another scenario's valve: its type from the current model, its condition from its own file.
            ValveRowState other;
            other.Live = false;
            other.RowEntry = sign;
            if (validJct(current)) {
                other.JctType = Network().Jct(current).JctType;
                other.ControlValveType = Network().Jct(current).ValveType;
            }
            other.SpecialCondition = GetArchivedRowCode(context, 23, static_cast<int16_t>(row), 61, -1);
            states.push_back(other);
        }
        std::vector<std::string> texts(n, COMMON::GetNotApplicableText());
        GetValveTextColumns(states, texts, paramId);
        return texts;
    }
    const auto count = static_cast<int16_t>(n);
    const int16_t mode = rows.MultiScenario ? int16_t{-1} : int16_t{0};
    std::vector<std::string> all;
    switch (member) {
    case SummaryMember::CompressorFan: GetCompressorTextValues(context, count, rows.Entries, all, paramId, mode); break;
    case SummaryMember::HeatExchanger:
        GetHeatExchangerTextValues(context, count, rows.Entries, all, paramId, mode);
        break;
    default: GetTankTextValues(context, count, rows.Entries, all, paramId, mode); break;
    }
    std::vector<std::string> texts;
    for (size_t r = 1; r <= n; ++r) texts.push_back(r < all.size() ? all[r] : COMMON::GetNotApplicableText());
    return texts;
}

std::vector<double> componentValues(const OutputRowContext* context, SummaryMember member,
                                    const SolvedSummaryRows& rows, int16_t paramId, const std::string& unit,
                                    int32_t step) {
    const size_t n = rows.Rows.size();
    const auto count = static_cast<int16_t>(n);
    const int16_t selection = rows.MultiScenario ? int16_t{-1} : int16_t{0};
    int16_t fromResults = rows.MultiScenario ? int16_t{-1} : int16_t{0};
    std::vector<double> all;
    switch (member) {
    case SummaryMember::CompressorFan:
        GetCompressorOutputValues(context, count, rows.Entries, all, paramId, unit, selection, convertFor(unit), step,
                                  fromResults);
        break;
    case SummaryMember::Valve:
        GetValveOutputValues(context, count, rows.Entries, all, paramId, unit, selection, convertFor(unit), step,
                             fromResults);
        break;
    case SummaryMember::HeatExchanger:
        GetHeatExchangerOutputValues(context, count, rows.Entries, all, paramId, unit, selection, convertFor(unit),
                                     step, fromResults);
        break;
    case SummaryMember::Tank:
        GetTankOutputValues(context, count, rows.Entries, all, paramId, unit, selection, convertFor(unit) != 0, step,
                            rows.MultiScenario);
        break;
    }
    std::vector<double> values;
    for (size_t r = 1; r <= n; ++r) values.push_back(r < all.size() ? all[r] : notApplicable());
    return values;
}

}  // namespace

SolvedSummaryRows SolvedSummaryRowsFor(const OutputRowContext* context, SummaryMember member, bool multiScenario,
                                       int32_t step) {
    SolvedSummaryRows result;
    result.MultiScenario = multiScenario;
    const OutputGridType type = gridTypeOf(member);
    if (multiScenario) {
        const CMSOutput& list = rowListOf(member);
        for (int32_t r = 1; r <= list.NumItems(); ++r) {
            const auto entry = static_cast<size_t>(list.MSOutScenIndex(r));
            result.Rows.push_back(
                {GetSummaryRowLabel(context, static_cast<int16_t>(type), static_cast<int16_t>(r), true, step),
                 list.CurrentScenarioObjIndex(r),
                 entry < ScenarioOutputColors.size() ? ScenarioOutputColors[entry] : -1});
            result.Entries.push_back(list.ObjIndex(r));
        }
        return result;
    }
    CurrentScenarioComponentRows sink(type);
    BuildOutputRowIndex(sink);
    const bool valve = member == SummaryMember::Valve;
    const std::string mark = TextBasics::trimmed(WorkspacePrefs.ClosedSymbolJunctions);
    for (const auto& row : sink.rows) {
        const int16_t condition =
            step < 0 ? Network().Jct(row.Jct).SpecialConditionSolver : archivedJctCode(context, row.Jct, 61, step);
        result.Rows.push_back({(closedRow(condition, valve, row.Entry) ? mark : std::string()) + TextBasics::trimmed(row.Text),
                               row.Jct, -1});
        result.Entries.push_back(row.Entry);
    }
    return result;
}

SolvedSummarySource::SolvedSummarySource(const OutputRowContext* context, SummaryMember member, SolvedSummaryRows rows,
                                         int32_t step)
    : context_(context), member_(member), rows_(std::move(rows)), step_(step) {}

std::vector<std::string> SolvedSummarySource::Texts(int16_t paramId) const {
    return componentTexts(context_, member_, rows_, paramId);
}

std::vector<double> SolvedSummarySource::Values(int16_t paramId, const std::string& unit) const {
    return componentValues(context_, member_, rows_, paramId, unit, step_);
}

SolvedComponentTransientSource::SolvedComponentTransientSource(const OutputRowContext* context, const OutputForm& form,
                                                               SummaryMember member, SolvedSummaryRows rows)
    : context_(context), form_(form), member_(member), rows_(std::move(rows)) {}

std::vector<TransientListedRow> SolvedComponentTransientSource::ListedRows() const {
    std::vector<TransientListedRow> listed;
    for (size_t r = 0; r < rows_.Entries.size(); ++r) {
        const auto jct = static_cast<int16_t>(std::abs(rows_.Entries[r]));
        listed.push_back({rows_.Entries[r], jct, validJct(jct) ? Network().Jct(jct).Number : int16_t{0},
                          static_cast<int32_t>(r + 1)});
    }
    return listed;
}

int16_t SolvedComponentTransientSource::ArchivedRowState(int32_t row, int16_t param, int32_t step) const {
    if (row < 1 || static_cast<size_t>(row) > rows_.Entries.size()) return 0;
    const auto jct = static_cast<int16_t>(std::abs(rows_.Entries[static_cast<size_t>(row - 1)]));
    return validJct(jct) ? archivedJctCode(context_, jct, param, step) : int16_t{0};
}

std::vector<std::string> SolvedComponentTransientSource::Texts(int16_t paramId, int32_t) const {
    return componentTexts(context_, member_, rows_, paramId);
}

std::vector<double> SolvedComponentTransientSource::Values(int16_t paramId, const std::string& unit,
                                                           int32_t step) const {
    return componentValues(context_, member_, rows_, paramId, unit, step);
}

int16_t SolvedComponentTransientSource::SolutionStatus(int16_t jctIndex) const {
    const CJctCommon* jct = modelJct(jctIndex);
    return jct ? jct->SolutionStatus : int16_t{0};
}

void SolvedComponentTransientSource::SetSolutionStatus(int16_t jctIndex, int16_t status) {
    const auto i = static_cast<size_t>(jctIndex);
    if (jctIndex >= 1 && i < Junctions.size() && Junctions[i]) Junctions[i]->SolutionStatus = status;
}

std::string SolvedComponentTransientSource::TimeText(int32_t step) const { return form_.CurrentTimeText(step, false); }

BalanceSummarySettings SolvedBalanceSettings(const std::vector<COutputParam*>& pipeColumns, int16_t digits) {
    constexpr int16_t kMassFlow = 4, kEnergyInlet = 78, kEnergyOutlet = 79, kHeatRate = 69;
    auto shownUnit = [&](int16_t id) -> const std::string* {
        for (const COutputParam* p : pipeColumns)
            if (p && p->ID == id) return &p->Units;
        return nullptr;
    };
    const ParameterUnitPreferences& prefs = Units::ActiveParameterPreferences();
    BalanceSummarySettings settings;
    settings.Digits = digits;
    if (CommonStrings::IsStringDefined(prefs.PreferredUnits[5])) settings.MassFlowUnit = prefs.PreferredUnits[5];
    if (CommonStrings::IsStringDefined(prefs.PreferredUnits[25])) settings.EnergyUnit = prefs.PreferredUnits[25];
    if (const std::string* unit = shownUnit(kMassFlow)) settings.MassFlowUnit = *unit;
    for (int16_t id : {kEnergyInlet, kEnergyOutlet, kHeatRate})
        if (const std::string* unit = shownUnit(id)) {
            settings.EnergyUnit = *unit;
            break;
        }
    return settings;
}

std::vector<BalanceJunction> SolvedBalanceJunctions(const OutputRowContext* context,
                                                    const BalanceSummarySettings& settings, int32_t step) {
    constexpr int16_t kMassFlow = 4, kEnergyInlet = 78, kEnergyOutlet = 79, kInletStagnationEnthalpy = 19;
    const SetupNetwork& net = Network();
    std::vector<double> massFlows;
    GetPipeOutputValues(context, massFlows, kMassFlow, settings.MassFlowUnit, 0, 0, 1, step, 0, 3);
    auto pipeValue = [](const std::vector<double>& values, int32_t p) {
        const double v = static_cast<size_t>(p) < values.size() ? values[static_cast<size_t>(p)] : notApplicable();
        return v > COMMON::GetSentinelValue(0, true) ? v : 0.0;
    };
    std::vector<int32_t> order(static_cast<size_t>(std::max<int32_t>(net.NumJcts(), 0)));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return net.Jct(a).Number < net.Jct(b).Number; });
    std::vector<BalanceJunction> junctions;
    for (int32_t j : order) {
        const SetupJct& solved = net.Jct(j);
        BalanceJunction jct;
        const CJctCommon* model = modelJct(j);
        jct.JunctionText = model ? model->NumberAndName(false, 3, false) : std::to_string(solved.Number);
        for (int16_t signedPipe : solved.Pipes) {
            const int32_t p = std::abs(signedPipe);
            if (p < 1 || p > net.NumPipes()) continue;
            BalanceConnection connection;
            connection.SignedPipeNumber = static_cast<int16_t>(signedPipe > 0 ? net.Pipe(p).Number : -net.Pipe(p).Number);
            connection.PipeText = static_cast<size_t>(p) < Pipes.size()
                                      ? Pipes[static_cast<size_t>(p)].NumberAndName(false, 3, false)
                                      : std::to_string(net.Pipe(p).Number);
            connection.MassFlow = pipeValue(massFlows, p);
            std::vector<double> energy;
            const int16_t id = signedPipe > 0 ? kEnergyOutlet : kEnergyInlet;
            GetPipeOutputValues(context, energy, id, settings.EnergyUnit, static_cast<int16_t>(p), 0, 1, -1, 0, 3);
            (signedPipe > 0 ? connection.OutletEnergy : connection.InletEnergy) = pipeValue(energy, p);
            jct.Connections.push_back(std::move(connection));
        }
        // Only a branch whose boundary flow has a unit carries a flow into or out of the system.
        if (solved.Is(SetupJctType::Branch) && solved.BoundaryFlowUnitsDefined) {
            jct.HasBoundaryFlow = true;
            jct.BoundaryFlow = solved.FlowJct * Units::GetMassFlowFactorFromLbmPerSec(settings.MassFlowUnit);
            std::vector<double> enthalpy;
            GetJunctionOutputValues(context, enthalpy, kInletStagnationEnthalpy, "BTU/lbm", static_cast<int16_t>(j), 1,
                                    -1, 0, 3);
            jct.InletStagnationEnthalpy = pipeValue(enthalpy, j);
        }
        junctions.push_back(std::move(jct));
    }
    return junctions;
}

void SolvedOutputBuild::WriteSummaries(int32_t step) {
    // A failed run has no solution to summarize; its General list says why.
    if (settings_.Run.SolverStatus != 0) return;
    const SetupNetwork& net = Network();
    auto hasType = [&](std::initializer_list<SetupJctType> types) {
        for (int32_t j = 1; j <= net.NumJcts(); ++j)
            for (SetupJctType t : types)
                if (net.Jct(j).Is(t)) return true;
        return false;
    };
    auto option = [](GeneralSectionFlag flag) { return OutputControl.GeneralSection[static_cast<size_t>(flag)] == -1; };
    const bool extendedTime = settings_.ExtendedTime;
    const int32_t shownStep = extendedTime ? step : -1;
    struct Member {
        SummaryMember member;
        TransientMember transient;
        bool show;
        const std::vector<COutputParam*>* columns;
        const std::vector<COutputParam*>* transientColumns;
    };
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
        SolvedSummaryRows rows = SolvedSummaryRowsFor(rows_, m.member, multiScenario_, shownStep);
        // The valve summary is built only over valves its row index shows.
        if (m.member == SummaryMember::Valve && rows.Rows.empty()) continue;
        SummarySettings summary;
        summary.MultiScenario = multiScenario_;
        summary.Digits = settings_.Units.Digits;
        summary.WrapHeaders = OutputControl.WrapHeaders != 0;
        if (shownStep >= 0) summary.StepTimeText = form_.CurrentTimeText(shownStep, false);
        FillComponentSummary(form_, m.member, *m.columns, rows.Rows,
                             SolvedSummarySource(rows_, m.member, rows, shownStep), summary);
        // No companion without columns for valves, nor for a summary left without rows.
        const bool companion = m.columns->empty() ? m.member != SummaryMember::Valve : !rows.Rows.empty();
        if (!companion) continue;
        if (!extendedTime) {
            RemoveTransientCompanion(form_, m.member);
            continue;
        }
        // The time history is the current scenario's own, from its results file.
        SolvedComponentTransientSource source(rows_, form_, m.member,
                                              SolvedSummaryRowsFor(rows_, m.member, false, shownStep));
        ComponentTransientSettings transient;
        transient.Digits = settings_.Units.Digits;
        transient.WrapHeaders = OutputControl.WrapHeaders != 0;
        transient.ClosedMark = TextBasics::trimmed(WorkspacePrefs.ClosedSymbolJunctions);
        FillComponentTransientTable(form_, m.transient, *m.transientColumns, source.ListedRows(),
                                    SavedStepLayout{TransientControl.TotalSteps, TransientControl.Frequency}, source,
                                    transient);
    }
    if (option(ShowSolutionBalance)) {
        BalanceSummarySettings balance = SolvedBalanceSettings(settings_.PipeColumns, settings_.Units.Digits);
        FillSolutionBalanceSummary(form_, SolvedBalanceJunctions(rows_, balance, step), balance);
    }
}

}  // namespace SOLVMOD
