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

// Junction numbers are 1-based in the solver network, so 0 is rejected and NumJcts() itself is
// accepted.
bool validJct(int32_t jct) { return jct >= 1 && jct <= Network().NumJcts(); }

// Looks a junction up in the model's list rather than in the solver network. Slot 0 is never
// returned, and the result is null for a number out of range or an empty slot, so callers must
// test it. A negative number turns into a huge index in the cast, but the jct >= 1 test rejects it
// before the list is read.
const CJctCommon* modelJct(int32_t jct) {
    const auto i = static_cast<size_t>(jct);
    return jct >= 1 && i < Junctions.size() ? Junctions[i].get() : nullptr;
}

}  // namespace

// The context is kept as a bare pointer, so it must outlive this object. The row set is taken by
// value and moved in, which gives the source its own copy.
SolvedComponentTransientSource::SolvedComponentTransientSource(const OutputRowContext* context, const OutputForm& form,
                                                               SummaryMember member, SolvedSummaryRows rows)
    : context_(context), form_(form), member_(member), rows_(std::move(rows)) {}

// An entry's sign is kept in the first field, while its absolute value gives the junction. Entries
// {4, -7} list as row 1 with entry 4 and junction 4, then row 2 with entry -7 and junction 7. A
// junction outside the network still gets its row, with number 0, so row numbers stay in step with
// Entries.
std::vector<TransientListedRow> SolvedComponentTransientSource::ListedRows() const {
    std::vector<TransientListedRow> listed;
    for (size_t r = 0; r < rows_.Entries.size(); ++r) {
        const auto jct = static_cast<int16_t>(std::abs(rows_.Entries[r]));
        listed.push_back({rows_.Entries[r], jct, validJct(jct) ? Network().Jct(jct).Number : int16_t{0},
                          static_cast<int32_t>(r + 1)});
    }
    return listed;
}

// Takes the 1-based row number that ListedRows hands out, so row 1 reads Entries[0]. A row or
// junction out of range gives 0.
int16_t SolvedComponentTransientSource::ArchivedRowState(int32_t row, int16_t param, int32_t step) const {
    if (row < 1 || static_cast<size_t>(row) > rows_.Entries.size()) return 0;
    const auto jct = static_cast<int16_t>(std::abs(rows_.Entries[static_cast<size_t>(row - 1)]));
    return validJct(jct) ? ArchivedJunctionCode(context_, jct, param, step) : int16_t{0};
}

// The step is ignored: a row's texts are the same throughout the time history.
std::vector<std::string> SolvedComponentTransientSource::Texts(int16_t paramId, int32_t) const {
    return SolvedSummaryTexts(context_, member_, rows_, paramId);
}

// The step asked for is passed on, so one row set serves every step of the history.
std::vector<double> SolvedComponentTransientSource::Values(int16_t paramId, const std::string& unit,
                                                           int32_t step) const {
    return SolvedSummaryValues(context_, member_, rows_, paramId, unit, step);
}

int16_t SolvedComponentTransientSource::SolutionStatus(int16_t jctIndex) const {
    const CJctCommon* jct = modelJct(jctIndex);
    return jct ? jct->SolutionStatus : int16_t{0};
}

// Writes to the shared model junction, so the new status outlasts this source. A missing junction
// is skipped silently, matching the 0 that SolutionStatus returns for it.
void SolvedComponentTransientSource::SetSolutionStatus(int16_t jctIndex, int16_t status) {
    const auto i = static_cast<size_t>(jctIndex);
    if (jctIndex >= 1 && i < Junctions.size() && Junctions[i]) Junctions[i]->SolutionStatus = status;
}

std::string SolvedComponentTransientSource::TimeText(int32_t step) const { return form_.CurrentTimeText(step, false); }

void SolvedOutputBuild::WriteSummaries(int32_t step) {
    // A failed run has no solution to summarize; its General list says why.
    if (settings_.Run.SolverStatus != 0) return;
    const SetupNetwork& net = Network();
    // True as soon as one junction in the network is of one of the listed types.
    auto hasType = [&](std::initializer_list<SetupJctType> types) {
        for (int32_t j = 1; j <= net.NumJcts(); ++j)
            for (SetupJctType t : types)
                if (net.Jct(j).Is(t)) return true;
        return false;
    };
    // Only -1 counts as switched on; any other value, 1 included, reads as off.
    auto option = [](GeneralSectionFlag flag) { return OutputControl.GeneralSection[static_cast<size_t>(flag)] == -1; };
    const bool extendedTime = settings_.ExtendedTime;
    // -1 stands for no particular step. Step 0 is a real step, which is why the later test for a
    // time text is >= 0.
    const int32_t shownStep = extendedTime ? step : -1;
    struct Member {
        SummaryMember member;
        TransientMember transient;
        bool show;
        const std::vector<COutputParam*>* columns;
        const std::vector<COutputParam*>* transientColumns;
    };
    // A summary is shown only if its option is on and the network holds a fitting junction; with
    // the option off, the junction scan is not run. The column lists are pointed to, not copied,
    // so they are read from the settings as each table is filled.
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
            // Without extended time there is no history to show, so the companion table is taken
            // away instead of filled.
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
        // The source supplies both the row list and the cell contents, so the row numbers in the
        // list refer to the same entries that it later looks up.
        FillComponentTransientTable(form_, m.transient, *m.transientColumns, source.ListedRows(),
                                    SavedStepLayout{TransientControl.TotalSteps, TransientControl.Frequency}, source,
                                    transient);
    }
    // The balance depends only on its own option and is written even if each component summary was
    // skipped. It takes step itself, not shownStep, so the -1 of a run without extended time does
    // not reach it.
    if (option(ShowSolutionBalance)) {
        BalanceSummarySettings balance = SolvedBalanceSettings(settings_.PipeColumns, settings_.Units.Digits);
        FillSolutionBalanceSummary(form_, SolvedBalanceJunctions(rows_, balance, step), balance);
    }
}

}  // namespace SOLVMOD
