// Row resolution for the output columns and the lookups into the scenarios' results files.
#include "solver/results/OutputRows.h"

#include "files/CScenarioManager.h"
#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLibState.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/Preferences.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "model/pipes/Preferences.h"
#include "solver/results/ResultsState.h"
#include "files/FilesState.h"

#include <cmath>
#include <cstdlib>


int16_t NumScenarioOutputs(const ResultsModelModuleState& outputs) {
    // Slot 0 is not a scenario file and is not counted: three slots mean two outputs. An empty
    // vector gives -1, which loops from 1 and the range check in scenarioFile also handle as none.
    return static_cast<int16_t>(outputs.ScenarioTransientOutputs.size()) - 1;
}

namespace SOLVMOD {

namespace {

// Null means either an index outside 1 to NumScenarioOutputs or an empty slot, so callers must
// test for it. Slot 0 gives null too; callers turn to the run's own file themselves. The lists
// keep ownership.
CTransientOutput* scenarioFile(const ResultsModelModuleState& outputs, int16_t index) {
    if (index < 1 || index > NumScenarioOutputs(outputs)) return nullptr;
    return outputs.ScenarioTransientOutputs[static_cast<size_t>(index)].get();
}

// The results file of an entry of the scenario output lists: its slot (0 the run's own file), or `outside` for an
// entry the lists do not hold.
int16_t fileIndexOfEntry(const ResultsModelModuleState& outputs, int16_t entry, int16_t outside) {
    // With file indexes {0, 0, 2}, entry 1 gives slot 0, entry 2 gives slot 2, and entry 3 gives
    // `outside`. Entry 0 is the filler and also gives `outside`.
    return entry >= 1 && static_cast<size_t>(entry) < outputs.ScenarioOutputFileIndexes.size()
               ? outputs.ScenarioOutputFileIndexes[static_cast<size_t>(entry)]
               : outside;
}

// A per-fluid row carries the fluid's library identifier (fluidId 1 or above, objectType 13 or 14); any other
// row passes fluidId 0 and reads the table's own object type.
void resolveRow(const NetworkRun& run, const OutputRowContext* rows, OutputRowTable table, int32_t objectType, int16_t fluidId,
                int16_t rowSelection, int16_t row, int16_t paramId, int32_t step, bool fromResults, int16_t& objIndex,
                double& value) {
    // Plain rows pass the table's own object type, so any other type marks the row as per-fluid.
    const bool perFluid = objectType != static_cast<int32_t>(table);
    const Model model = ModelOf(run.net);
    int16_t fileIndex = 0;
    // With -1, `row` is a line of the row list, which supplies the object and the scenario entry.
    // Any other selection means `row` is already the object index.
    if (rowSelection == -1) {
        objIndex = rows ? rows->ObjIndex(table, row) : int16_t{0};
        const int16_t entry = rows ? rows->MSOutScenIndex(table, row) : int16_t{0};
        // An entry the lists do not hold becomes -1, which leads to no file and thus to a marker,
        // not to the run's own file.
        fileIndex = entry >= 1 ? fileIndexOfEntry(ScenarioOutputsOf(run.net), entry, -1) : int16_t{-1};
    } else {
        objIndex = row;
    }
    // A fluid without a library identifier, such as the -1 from GetTableFluidIndex, is handled
    // like a missing object.
    if (perFluid && fluidId <= 0) objIndex = 0;
    // On return, objIndex 0 means `value` is final. A positive index leaves the value for the
    // caller to take from the solution, and -1 flags a text-only parameter on a row of another
    // scenario.
    if (objIndex <= 0) {
        value = COMMON::GetSentinelValue(3, false);
        objIndex = 0;
        return;
    }
    if (fromResults) {
        const ResultsModelModuleState& outputs = ScenarioOutputsOf(run.net);
        // A single object has no list row to name its file. The current scenario's file is taken
        // if it is open, then the run's own if that is open, and otherwise -1, which yields the
        // marker.
        if (rowSelection >= 0) {
            fileIndex = FindTransientOutputForScenario(model, outputs);
            if (fileIndex > 0 && !(scenarioFile(outputs, fileIndex) && scenarioFile(outputs, fileIndex)->FileIsOpen)) fileIndex = 0;
            if (fileIndex == 0 && !ResultsState().TransientOutput.FileIsOpen) fileIndex = -1;
        }
        CTransientOutput* file = fileIndex > 0 ? scenarioFile(outputs, fileIndex) : fileIndex == 0 ? &ResultsState().TransientOutput : nullptr;
        value = file ? ExactOutputMarker(file->GetSingleValue(objectType, objIndex, paramId, 0, step, "None", true,
                                                              perFluid ? fluidId : int16_t{0}))
                     : COMMON::GetSentinelValue(3, false);
        objIndex = 0;
        return;
    }
    value = 0;
    // Per-fluid rows skip the text-only check and keep their positive index.
    if (perFluid) return;
    const FilesModelModuleState& files = model.Files();
    if (rowSelection == -1 && rows && rows->TextOnlyOutput(table, paramId) && files.ScenarioManager &&
        rows->ScenIndex(table, row) != files.ScenarioManager->CurrentNumber())
        objIndex = -1;
}
}  // namespace

// A marker rounded to single precision and widened again need not equal the double it came from,
// just as 0.1f widened is about 0.1000000015 and not 0.1. Each marker is therefore compared in
// single precision and returned in its exact form. Other values are only widened.
double ExactOutputMarker(float value) {
    // Files and single-precision routines hold markers as singles; the output compares them with the exact ones.
    for (int16_t kind = 0; kind <= 6; ++kind)
        if (static_cast<float>(COMMON::GetSentinelValue(kind, false)) == value) return COMMON::GetSentinelValue(kind, false);
    return value;
}

// Without a row context the analysis counts as steady.
int16_t OutputAnalysisType(const OutputRowContext* rows) { return rows ? rows->AnalysisType() : int16_t{1}; }

void SettleOutputStep(const OutputRowContext* rows, int16_t rowSelection, int32_t& step, bool& fromResults,
                      int16_t requester) {
    // In extended time, -1 together with fromResults asks for the step on display: if that is 12,
    // the step becomes 12. A step of 0 or more always turns fromResults on, while -1 without it
    // stays as it is and reads the solution.
    if (OutputAnalysisType(rows) == 0) {
        if (step == -1 && fromResults) {
            step = !rows ? 0 : requester == 5 ? rows->VisualReportCurrentStep() : rows->OutputCurrentStep();
        }
        if (step >= 0) fromResults = true;
        return;
    }
    // A steady run's result is step 0 of each scenario's file; one object or all objects read the solution.
    if (rowSelection == -1) {
        step = fromResults ? 0 : -1;
    } else {
        fromResults = false;
        step = -1;
    }
}

void ResolvePipeRow(const NetworkRun& run, const OutputRowContext* rows, int16_t rowSelection, int16_t row, int16_t paramId, int32_t step,
                    bool fromResults, int16_t& objIndex, double& value) {
    // Object type 0 is the pipe table's own type, so no fluid applies and the fluid argument stays
    // 0.
    resolveRow(run, rows, OutputRowTable::Pipe, 0, 0, rowSelection, row, paramId, step, fromResults, objIndex, value);
}

void ResolveJunctionRow(const NetworkRun& run, const OutputRowContext* rows, int16_t rowSelection, int16_t row, int16_t paramId, int32_t step,
                        bool fromResults, int16_t& objIndex, double& value) {
    resolveRow(run, rows, OutputRowTable::Junction, 1, 0, rowSelection, row, paramId, step, fromResults, objIndex, value);
}

// Works like resolveRow, with one main difference: the results file is indexed by the object's
// position within its component type, while the network is indexed by junction. Both indexes are
// therefore tracked until the source of the value is known.
void ResolveComponentRow(const NetworkRun& run, const OutputRowContext* list, OutputRowTable table, int16_t rowSelection, int16_t row,
                         const std::vector<int16_t>& rows, int16_t paramId, int32_t step, bool fromResults,
                         int16_t& jctIndex, double& value) {
    const int32_t type = static_cast<int32_t>(table);
    int16_t archivedIndex = 0;
    CTransientOutput* file = nullptr;
    if (rowSelection == -1) {
        jctIndex = list ? list->ObjIndex(table, row) : int16_t{0};
        archivedIndex = list ? list->ObjTypeIndex(table, row) : int16_t{0};
        const int16_t entry = list ? list->MSOutScenIndex(table, row) : int16_t{0};
        const int16_t fileIndex = entry >= 1 ? fileIndexOfEntry(ScenarioOutputsOf(run.net), entry, -1) : int16_t{-1};
        file = fileIndex > 0 ? scenarioFile(ScenarioOutputsOf(run.net), fileIndex)
               : fileIndex == 0 ? &ResultsState().TransientOutput
                                : nullptr;
    } else {
        // Here `row` counts from 1 into the component's junction list; a row outside it becomes 0
        // and ends in the marker below.
        jctIndex = row >= 1 && static_cast<size_t>(row) <= rows.size() ? rows[static_cast<size_t>(row - 1)] : int16_t{0};
    }
    // A valve's second path carries a negative index, so -3 becomes 3. This has to precede the
    // test below, which would otherwise treat such rows as missing.
    if (table == OutputRowTable::Valve) jctIndex = static_cast<int16_t>(std::abs(jctIndex));
    if (jctIndex <= 0) {
        value = COMMON::GetSentinelValue(3, false);
        jctIndex = 0;
        return;
    }
    const Model model = ModelOf(run.net);
    if (fromResults) {
        // A list row already has its file and archived index. For a single object the file is
        // chosen here and the index is looked up in it by junction number: a junction with index 3
        // and number 12 is searched as 12.
        if (rowSelection != -1) {
            const ResultsModelModuleState& outputs = ScenarioOutputsOf(run.net);
            const int16_t entry = FindTransientOutputForScenario(model, outputs);
            if (entry > 0 && scenarioFile(outputs, entry) && scenarioFile(outputs, entry)->FileIsOpen) file = scenarioFile(outputs, entry);
            else if (ResultsState().TransientOutput.FileIsOpen) file = &ResultsState().TransientOutput;
            const SetupNetwork& net = run.net;
            // An index beyond the network's junctions gives number 0 instead of an out-of-range
            // access.
            const int16_t number = jctIndex <= net.NumJcts() ? net.Jct(jctIndex).Number : int16_t{0};
            if (file) archivedIndex = file->GetObjIndexFromTag(type, number);
        }
        value = file ? ExactOutputMarker(file->GetSingleValue(type, archivedIndex, paramId, 0, step, "None", true, 0))
                     : COMMON::GetSentinelValue(3, false);
        // Index 0 tells the caller that the value is complete and nothing is to be computed from
        // the solution.
        jctIndex = 0;
        return;
    }
    value = 0;
    const FilesModelModuleState& files = model.Files();
    // The network holds the current scenario only, so a text-only parameter on a row of another
    // scenario gets index -1 in place of its junction.
    if (rowSelection == -1 && list && list->TextOnlyOutput(table, paramId) && files.ScenarioManager &&
        list->ScenIndex(table, row) != files.ScenarioManager->CurrentNumber())
        jctIndex = -1;
}

namespace {

// The row list and results-file table of each grid type; false for a type without rows here.
bool tablesOfGrid(int16_t gridType, OutputRowTable& list, int32_t& fileTable) {
    // Component grids have row lists of their own but use file table 1, the junction table;
    // optimized pipes use the pipe table 0. For an unknown type both outputs keep the values they
    // came with.
    switch (gridType) {
        case 1: list = OutputRowTable::Junction; fileTable = 1; return true;
        case 2: list = OutputRowTable::Pipe; fileTable = 0; return true;
        case 12: list = OutputRowTable::OptimizedPipe; fileTable = 0; return true;
        case 21: list = OutputRowTable::Compressor; fileTable = 1; return true;
        case 22: list = OutputRowTable::HeatExchanger; fileTable = 1; return true;
        case 23: list = OutputRowTable::Valve; fileTable = 1; return true;
        case 26: list = OutputRowTable::Tank; fileTable = 1; return true;
        default: return false;
    }
}

}  // namespace

int16_t GetArchivedRowCode(const NetworkRun& run, const OutputRowContext* rows, int16_t gridType, int16_t row, int16_t paramId,
                           int32_t step) {
    OutputRowTable list = OutputRowTable::Pipe;
    int32_t fileTable = 0;
    // A negative step, as a steady display passes it, reads step 0.
    if (step < 0) step = 0;
    if (row == 0 || !rows || !tablesOfGrid(gridType, list, fileTable)) return 0;
    // The file knows a valve by its positive index, so both paths of a three-way valve read the
    // same code.
    const auto objIndex = static_cast<int16_t>(std::abs(rows->ObjIndex(list, row)));
    const int16_t entry = rows->MSOutScenIndex(list, row);
    // Unlike the row resolvers, a row without a valid entry falls back to slot 0, the run's own
    // file. An entry whose slot is empty still returns 0 below.
    const int16_t fileIndex = entry >= 1 ? fileIndexOfEntry(ScenarioOutputsOf(run.net), entry, 0) : int16_t{0};
    CTransientOutput* file = fileIndex > 0 ? scenarioFile(ScenarioOutputsOf(run.net), fileIndex) : &ResultsState().TransientOutput;
    if (!file) return 0;
    const double value = file->GetSingleValue(fileTable, objIndex, paramId, 0, step, "None", true, 0);
    // A code read back from the results file: a damaged one must not overflow the integer.
    return value > COMMON::GetSentinelValue(0, true) ? CommonNumbers::VariantToIntegerClamped(value) : int16_t{0};
}

std::string GetSummaryRowLabel(const NetworkRun& run,
                               const OutputRowContext* rows, int16_t gridType, int16_t row, bool multiScenario,
                               int32_t step) {
    // The spacer is returned even when there is no row context or the grid type has no rows, so
    // multi-scenario labels begin with the same three blanks.
    const std::string spacer = multiScenario ? "   " : "";
    OutputRowTable list = OutputRowTable::Pipe;
    int32_t fileTable = 0;
    if (!rows || !tablesOfGrid(gridType, list, fileTable)) return spacer;
    const bool pipeRow = gridType == 2 || gridType == 12;
    const bool valveRow = gridType == 23;
    const int16_t objIndex = rows->ObjIndex(list, row);
    const SetupNetwork& net = run.net;
    int16_t condition = 0;
    // The network can answer only for the current scenario's solution. A saved step or a
    // multi-scenario display takes the code from the results file; in the latter case step -1 is
    // read as step 0.
    if (step < 0 && !multiScenario) {
        // The range checks below leave the condition at 0 for an index outside the network, so
        // such a row stays unmarked.
        const int16_t current = valveRow ? static_cast<int16_t>(std::abs(objIndex)) : rows->CurrentScenarioObjIndex(list, row);
        if (pipeRow && current >= 1 && current <= net.NumPipes()) condition = net.Pipe(current).SpecialConditionSolver;
        if (!pipeRow && current >= 1 && current <= net.NumJcts()) condition = net.Jct(current).SpecialConditionSolver;
    } else {
        // The code is stored under a different parameter for pipes (145) than for the junction
        // table (61).
        condition = GetArchivedRowCode(run, rows, gridType, row, pipeRow ? int16_t{145} : int16_t{61}, step);
    }
    // A three-way valve marks only the row of its closed path.
    const bool marked = condition == 1 || (valveRow && ((condition == 3 && objIndex >= 1) || (condition == 4 && objIndex < 0)));
    // The symbol comes from the model of the run's network and is trimmed like the row text. A
    // marked row with text " 5 " and symbol " X " reads "X5", or "   X5" in multi-scenario
    // display.
    const std::string marker =
        marked ? TextBasics::trimmed(pipeRow ? ModelOf(run.net).WorkspacePrefs().ClosedSymbolPipes : ModelOf(run.net).WorkspacePrefs().ClosedSymbolJunctions) : "";
    return spacer + marker + TextBasics::trimmed(rows->DispText(list, row));
}

// Returns the slot of the first file made for the current scenario. It does not check that the
// file is open, so callers do. The 0 for no match or no manager is also the number of the run's
// own file, which callers fall back to.
int16_t FindTransientOutputForScenario(const Model& model, const ResultsModelModuleState& outputs) {
    const FilesModelModuleState& files = model.Files();
    if (!files.ScenarioManager) return 0;
    for (int16_t i = 1; i <= NumScenarioOutputs(outputs); ++i) {
        const CTransientOutput* file = scenarioFile(outputs, i);
        if (file && file->ScenarioIndexForFile == files.ScenarioManager->CurrentNumber()) return i;
    }
    return 0;
}

int16_t GetTransientObjectIndex(const ResultsModelModuleState& outputs, int16_t fileIndex, int32_t objectType,
                                int16_t tag) {
    // Slot 0 has to be handled here, since scenarioFile gives null for it. An empty or unknown
    // slot returns 0.
    if (fileIndex == 0) return ResultsState().TransientOutput.GetObjIndexFromTag(objectType, tag);
    const CTransientOutput* file = scenarioFile(outputs, fileIndex);
    return file ? file->GetObjIndexFromTag(objectType, tag) : int16_t{0};
}

bool MixtureFollowsConcentrations(const NetworkRun& run) {
    return run.flow.SystemProperties.FluidDatabaseSource == ::FluidSource::ChemicalLibrary && run.flow.Settings.ConcentrationBalance;
}

// Turns a position in the mixture into the library's fluid number, which the per-fluid resolvers
// take as tableFluid. The -1 for other fluid sources or positions makes those resolvers return a
// marker.
int16_t GetTableFluidIndex(const SystemPropertiesRecord& system, const ChemLib::MixtureModuleState& library, int16_t fluid) {
    const int16_t source = system.FluidDatabaseSource;
    if (source != ::FluidSource::ChemicalLibrary && source != ::FluidSource::ChemicalLibraryOther) return -1;
    // Positions count from 1 and element 0 is not used: with 3 components and a set of size 4,
    // fluid 3 reads set[3] and fluid 4 gives -1. The size test also covers a set shorter than the
    // component count.
    if (fluid < 1 || fluid > library.componentCount || static_cast<size_t>(fluid) >= library.set.size()) return -1;
    return library.set[static_cast<size_t>(fluid)].number;
}

void ResolvePipeFluidRow(const NetworkRun& run, const OutputRowContext* rows, int16_t rowSelection, int16_t row, int16_t paramId,
                         int16_t tableFluid, int32_t step, bool fromResults, int16_t& objIndex, double& value) {
    // The fluid object type differs from the pipe table's own, which is what makes resolveRow read
    // the value per fluid. Without fromResults the value is 0 and the caller keeps the pipe index.
    resolveRow(run, rows, OutputRowTable::Pipe, kPipeFluidObjects, tableFluid, rowSelection, row, paramId,
               step, fromResults, objIndex, value);
}

void ResolveJunctionFluidRow(const NetworkRun& run, const OutputRowContext* rows, int16_t rowSelection, int16_t row, int16_t paramId,
                             int16_t tableFluid, int32_t step, bool fromResults, int16_t& objIndex, double& value) {
    resolveRow(run, rows, OutputRowTable::Junction, kJunctionFluidObjects, tableFluid, rowSelection, row,
               paramId, step, fromResults, objIndex, value);
}

void ReadGoalSeekStepValues(const Model& model, const ResultsModelModuleState& outputs, int32_t step,
                            std::vector<GoalTableEntry>& goals, std::vector<GoalVariableEntry>& variables) {
    // No saved step is selected, so the tables keep the values of the last solution.
    if (step < 0) return;
    // The current scenario's entry of the output build, or the run's own file as the row resolver reads it.
    CTransientOutput* file = scenarioFile(outputs, FindTransientOutputForScenario(model, outputs));
    // FileIsOpen holds -1 for an open file, so the comparison is with -1 and not with 1. If the
    // run's own file is not open either, the tables stay unchanged.
    if (file == nullptr || file->FileIsOpen != -1) file = &ResultsState().TransientOutput;
    if (file->FileIsOpen != -1) return;
    constexpr int32_t kVariables = 6, kGoals = 7;
    // The target is passed by reference, so one lambda serves both goal and variable entries. It
    // writes only when a real value was read.
    const auto read = [&](int32_t table, size_t position, const std::string& units, auto& value) {
        const float stored = file->GetSingleValue(table, static_cast<int16_t>(position), 1, 0.0f, step, units, false, 0);
        // A value the file does not hold reads as a marker; the table then keeps the last solution's.
        if (stored > COMMON::GetSentinelValue(0, true)) value = stored;
    };
    // The file position is the entry's place in the whole table, counted from 1, not its place
    // among the applied ones. If the second of three goals is not applied, positions 1 and 3 are
    // read.
    for (size_t i = 0; i < goals.size(); ++i)
        if (goals[i].Apply) read(kGoals, i + 1, goals[i].GoalValueUnits, goals[i].ActualValue);
    for (size_t i = 0; i < variables.size(); ++i)
        if (variables[i].Apply) read(kVariables, i + 1, variables[i].VariableUserUnits, variables[i].Value);
}

}  // namespace SOLVMOD
