// The scenario output list's results files and the row lists of an output build.
#include "solver/results/OutputRowLists.h"

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ResultsState.h"
#include "files/FilesState.h"

namespace SOLVMOD {

namespace {

// Opens each scenario's file into its slot; a file that is missing or was run with other time-step settings
// is closed again and its slot emptied.
class SlotFiles : public ScenarioResultsFiles {
public:
    SlotFiles(const Model& model, ResultsModelModuleState& outputs, bool steady)
        : model_(model), outputs_(outputs), steady_(steady) {}
    int16_t OpenScenarioFile(int16_t scenario, int16_t slot) override {
        // Slot 0 stands for the run's own file, so scenario files start at slot 1.
        if (slot < 1) return static_cast<int16_t>(ScenarioOutputError::FileNotOpened);
        // A slot number is used directly as the vector index, so slot 3 needs a size of at least
        // 4. The vector only grows here; OpenScenarioOutputs trims it afterwards.
        if (outputs_.ScenarioTransientOutputs.size() <= static_cast<size_t>(slot)) outputs_.ScenarioTransientOutputs.resize(static_cast<size_t>(slot) + 1);
        auto& file = outputs_.ScenarioTransientOutputs[static_cast<size_t>(slot)];
        // The slot may still hold a file from an earlier call, which is closed before its object
        // is replaced.
        if (file) file->CloseFile(true);
        file = std::make_unique<CTransientOutput>();
        file->OpenFile(model_, steady_, scenario, true);
        if (!file->FileIsOpen) {
            file.reset();
            return static_cast<int16_t>(ScenarioOutputError::FileNotOpened);
        }
        // A steady build needs just an open file; the time-step settings are compared for extended
        // time only.
        if (steady_) return static_cast<int16_t>(ScenarioOutputError::Shown);
        const auto& control = model_.Files().TransientControl;
        const auto code = static_cast<int16_t>(file->CheckMultiScenFile(control.LastStep(), control.SavedStepFrequency(),
                                                                        control.StartTimeSeconds, control.TimeStepSeconds));
        // A code other than 0 means the file does not fit the current settings. The slot is
        // emptied, so later lookups find null there, and the code goes back to the caller as the
        // reason.
        if (code != 0) {
            file->CloseFile(true);
            file.reset();
        }
        return code;
    }

private:
    Model model_;
    // Held by reference: the files opened here land directly in the caller's lists, which must
    // outlive this object.
    ResultsModelModuleState& outputs_;
    bool steady_;
};

// Adapts a row list to the row index builder.
class ListSink : public OutputRowSink {
public:
    explicit ListSink(CMSOutput& list) : list_(list) {}
    void ClearAll() override { list_.ClearAll(); }
    int16_t GridType() const override { return list_.GridType; }
    int16_t NumItems() const override { return static_cast<int16_t>(list_.NumItems()); }
    void AddGridItem(int16_t objIndex, int16_t currentIndex, int16_t tag, int16_t scenario, int16_t entry,
                     const std::string& text, int16_t typeIndex) override {
        list_.AddGridItem(objIndex, currentIndex, tag, scenario, entry, text, typeIndex);
    }

private:
    // The sink does not own the list and must not outlive it.
    CMSOutput& list_;
};

// The result points into the model's files state and is not owned by the caller. A value outside
// the enumerators gives null, which TextOnlyOutput checks for.
const OutputParamCatalogue* catalogueOf(const FilesModelModuleState& files, OutputRowTable table) {
    switch (table) {
        case OutputRowTable::Pipe: return &files.PipeOutputParams;
        case OutputRowTable::Junction: return &files.JctOutputParams;
        case OutputRowTable::Compressor: return &files.CompressorOutputParams;
        case OutputRowTable::Valve: return &files.ValveOutputParams;
        case OutputRowTable::HeatExchanger: return &files.HeatExchOutputParams;
        case OutputRowTable::Tank: return &files.TankOutputParams;
        case OutputRowTable::OptimizedPipe: return &files.OptPipeOutputParams;
    }
    return nullptr;
}

}  // namespace

// BuildOutputRowIndex gets only the run and a sink, so the grid type set here is how it learns
// which kind of rows a list takes. It must be in place before the first build.
OutputRowLists::OutputRowLists() {
    MSPipeOutput.GridType = static_cast<int16_t>(OutputGridType::Pipes);
    MSJctOutput.GridType = static_cast<int16_t>(OutputGridType::Junctions);
    MSCompressorOutput.GridType = static_cast<int16_t>(OutputGridType::Compressors);
    MSValveOutput.GridType = static_cast<int16_t>(OutputGridType::Valves);
    MSHeatExchOutput.GridType = static_cast<int16_t>(OutputGridType::HeatExchangers);
    MSTankOutput.GridType = static_cast<int16_t>(OutputGridType::Tanks);
    MSOptPipeOutput.GridType = static_cast<int16_t>(OutputGridType::OptimizedPipes);
}

CMSOutput* OutputRowLists::list(OutputRowTable table) {
    // Shares the switch of the const overload. Casting const away is valid because this overload
    // is called on a non-const object.
    return const_cast<CMSOutput*>(static_cast<const OutputRowLists*>(this)->list(table));
}

// Callers in this code dereference the result without a check, so the table must be one of the
// seven enumerators.
const CMSOutput* OutputRowLists::list(OutputRowTable table) const {
    switch (table) {
        case OutputRowTable::Pipe: return &MSPipeOutput;
        case OutputRowTable::Junction: return &MSJctOutput;
        case OutputRowTable::Compressor: return &MSCompressorOutput;
        case OutputRowTable::Valve: return &MSValveOutput;
        case OutputRowTable::HeatExchanger: return &MSHeatExchOutput;
        case OutputRowTable::Tank: return &MSTankOutput;
        case OutputRowTable::OptimizedPipe: return &MSOptPipeOutput;
    }
    return nullptr;
}

OutputRowLists& RowLists() {
    // One instance for the whole program, created at the first call. Every RowListsContext reads
    // it, whichever model it was made for, so a new build replaces what earlier contexts see.
    static OutputRowLists lists;
    return lists;
}

void ResetMultiScenarioOutput(ResultsModelModuleState& outputs) {
    // Files are closed while their objects still exist; the resize below destroys those above slot
    // 0.
    CloseScenarioOutputFiles(outputs);
    // Leaves slot 0 alone as a filler, and also creates it when the vector was empty, so
    // NumScenarioOutputs gives 0. The three lists below get the same filler, which lets entry
    // numbers from 1 serve as indexes.
    outputs.ScenarioTransientOutputs.resize(1);
    outputs.ScenarioOutputFileIndexes.assign(1, 0);
    outputs.ScenarioOutputNumbers.assign(1, 0);
    outputs.ScenarioOutputColors.assign(1, 0);
    // Rows refer to scenario entries by number, so they must go together with the entries.
    for (OutputRowTable table : {OutputRowTable::Pipe, OutputRowTable::Junction, OutputRowTable::Compressor,
                                 OutputRowTable::Valve, OutputRowTable::HeatExchanger, OutputRowTable::Tank,
                                 OutputRowTable::OptimizedPipe})
        RowLists().list(table)->ClearAll();
}

void CloseScenarioOutputFiles(ResultsModelModuleState& outputs) {
    // The objects stay in their slots, so entry and slot numbers remain valid after closing. Empty
    // slots are skipped.
    for (auto& file : outputs.ScenarioTransientOutputs)
        if (file) file->CloseFile(false);
}

ScenarioOutputList OpenScenarioOutputs(const Model& model, ResultsModelModuleState& outputs, bool multiScenario,
                                       bool steady) {
    if (multiScenario) ResultsState().TransientOutput.CloseFile(false);
    ResetMultiScenarioOutput(outputs);
    MultiScenarioOrder order;
    CScenarioManager* manager = model.Files().ScenarioManager.get();
    // Without a scenario manager the order keeps its defaults and no errors are reported at the
    // end.
    if (manager) {
        order.Current = manager->CurrentNumber();
        order.Place = static_cast<CurrentScenarioPlace>(manager->MSOutputDispCurrent);
        // The manager counts from 1 and the vectors from 0: scenario i of the manager's order is
        // stored at position i - 1.
        for (int16_t i = 1; i <= manager->NumMSOutputScenarios(); ++i) {
            order.Scenarios.push_back(manager->MSOutputScenarioIndex(i));
            order.Colors.push_back(manager->MSOutputScenarioColor(i));
        }
    }
    // While the list is built, this object opens files straight into
    // outputs.ScenarioTransientOutputs, so the reset above has to come first.
    SlotFiles files(model, outputs, steady);
    ScenarioOutputList list = BuildScenarioOutputList(multiScenario, order, files);
    // Slots beyond the last entry held only files that did not match.
    outputs.ScenarioTransientOutputs.resize(list.Entries.size() + 1);
    // Appending after the filler puts the first entry at index 1 of all three lists. Two entries
    // give lists of size 3. The file slot is stored separately because it need not equal the entry
    // number.
    for (const ScenarioOutputEntry& entry : list.Entries) {
        outputs.ScenarioOutputNumbers.push_back(entry.Scenario);
        outputs.ScenarioOutputColors.push_back(entry.Color);
        outputs.ScenarioOutputFileIndexes.push_back(entry.FileSlot);
    }
    // Errors follows the manager's order, so position 0 belongs to its scenario 1. Negative values
    // are skipped and leave the manager's own value as it was.
    if (manager)
        for (size_t i = 0; i < list.Errors.size(); ++i)
            if (list.Errors[i] >= 0) manager->MSOutputScenarioError(static_cast<int16_t>(i + 1), list.Errors[i]);
    return list;
}

// Call this after OpenScenarioOutputs, because the rows are built from the entries it fills. Each
// list is filled through its own short-lived sink, whose grid type selects the rows.
void BuildOutputRowLists(const NetworkRun& run) {
    OutputRowLists& lists = RowLists();
    for (CMSOutput* list : {&lists.MSPipeOutput, &lists.MSJctOutput, &lists.MSCompressorOutput, &lists.MSValveOutput,
                            &lists.MSHeatExchOutput, &lists.MSTankOutput, &lists.MSOptPipeOutput}) {
        ListSink sink(*list);
        BuildOutputRowIndex(run, sink);
    }
}

int16_t RowListsContext::NumItems(OutputRowTable table) const {
    return static_cast<int16_t>(RowLists().list(table)->NumItems());
}
int16_t RowListsContext::ObjIndex(OutputRowTable table, int16_t row) const { return RowLists().list(table)->ObjIndex(row); }
int16_t RowListsContext::MSOutScenIndex(OutputRowTable table, int16_t row) const {
    return RowLists().list(table)->MSOutScenIndex(row);
}
int16_t RowListsContext::ScenIndex(OutputRowTable table, int16_t row) const { return RowLists().list(table)->ScenIndex(row); }
// An unknown table or parameter counts as not text-only. The answer matters for rows of other
// scenarios: when it is true, the row resolvers return index -1 for them.
bool RowListsContext::TextOnlyOutput(OutputRowTable table, int16_t paramId) const {
    const OutputParamCatalogue* catalogue = catalogueOf(model_.Files(), table);
    const COutputParam* param = catalogue ? catalogue->param(paramId) : nullptr;
    return param && param->TextOnlyOutput != 0;
}
// The object's position within its own component type, which ResolveComponentRow uses as the index
// into the results file.
int16_t RowListsContext::ObjTypeIndex(OutputRowTable table, int16_t row) const {
    return static_cast<int16_t>(RowLists().list(table)->ObjTypeIndex(row));
}
std::string RowListsContext::DispText(OutputRowTable table, int16_t row) const { return RowLists().list(table)->DispText(row); }
// GetSummaryRowLabel uses this index to read a row's condition from the network; valve rows take
// their object index instead.
int16_t RowListsContext::CurrentScenarioObjIndex(OutputRowTable table, int16_t row) const {
    return RowLists().list(table)->CurrentScenarioObjIndex(row);
}

}  // namespace SOLVMOD
