// Row index building for the pipe, junction and component output tables.
#include "solver/results/OutputRowIndex.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "foundation/CommonStrings.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "solver/results/ResultsState.h"
#include "files/CScenario.h"

namespace SOLVMOD {

namespace {

struct ShownObject {
    int16_t index = 0;
    int16_t number = 0;
    int16_t jctType = 0;
};

bool pipeShown(const Model& model, int16_t index) {
    const auto& pipes = model.PipeList().Pipes;
    return static_cast<size_t>(index) >= pipes.size() || pipes[static_cast<size_t>(index)].ShowInOutput;
}
bool jctShown(const Model& model, int16_t index) {
    const auto i = static_cast<size_t>(index);
    const auto& junctions = model.JunctionList().Junctions;
    return i >= junctions.size() || !junctions[i] || junctions[i]->ShowInOutput;
}

std::vector<ShownObject> sortedByNumber(std::vector<ShownObject> objects) {
    std::stable_sort(objects.begin(), objects.end(),
                     [](const ShownObject& a, const ShownObject& b) { return a.number < b.number; });
    return objects;
}

std::vector<ShownObject> shownPipes(const NetworkRun& run, bool optimizedOnly) {
    const SetupNetwork& net = run.net;
    const Model model = ModelOf(net);
    const auto& pipes = model.PipeList().Pipes;
    std::vector<ShownObject> objects;
    for (int16_t i = 1; i <= net.NumPipes(); ++i) {
        if (!pipeShown(model, i)) continue;
        const bool optimized = static_cast<size_t>(i) < pipes.size() && pipes[static_cast<size_t>(i)].IsPipeDiscreteOrDependent();
        if (optimizedOnly && !optimized) continue;
        objects.push_back({i, net.Pipe(i).Number, 0});
    }
    return sortedByNumber(objects);
}

std::vector<ShownObject> shownJunctions(const NetworkRun& run, const std::vector<SetupJctType>& types) {
    const SetupNetwork& net = run.net;
    const Model model = ModelOf(net);
    std::vector<ShownObject> objects;
    for (int16_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& j = net.Jct(i);
        const bool wanted = types.empty() || std::any_of(types.begin(), types.end(), [&](SetupJctType t) { return j.Is(t); });
        if (wanted && jctShown(model, i)) objects.push_back({i, j.Number, j.JctType});
    }
    return sortedByNumber(objects);
}

bool generalOption(const Model& model, GeneralSectionFlag flag) {
    return model.Files().OutputControl.GeneralSection[static_cast<size_t>(flag)] == -1;
}

// Valves grouped by kind, each kind only when its detail is shown in the general output.
std::vector<ShownObject> shownValves(const NetworkRun& run) {
    const struct {
        SetupJctType type;
        GeneralSectionFlag option;
    } kinds[] = {
        {SetupJctType::Valve, ShowValveDetail},
        {SetupJctType::ControlValve, ShowControlValveDetail},
        {SetupJctType::CheckValve, ShowCheckValveDetail},
        {SetupJctType::ReliefValve, ShowReliefValveDetail},
        {SetupJctType::ThreeWayValve, ShowThreeWayValveDetail},
    };
    const Model model = ModelOf(run.net);
    std::vector<ShownObject> objects;
    for (const auto& kind : kinds) {
        if (!generalOption(model, kind.option)) continue;
        const std::vector<ShownObject> ofKind = shownJunctions(run, {kind.type});
        objects.insert(objects.end(), ofKind.begin(), ofKind.end());
    }
    return objects;
}

// The results-file table of a grid type, and the table an object is found in by number.
int32_t fileTableOf(OutputGridType type) {
    switch (type) {
        case OutputGridType::Pipes: return 0;
        case OutputGridType::Junctions: return 1;
        case OutputGridType::Compressors: return 2;
        case OutputGridType::Valves: return 3;
        case OutputGridType::HeatExchangers: return 4;
        case OutputGridType::Tanks: return 5;
        case OutputGridType::OptimizedPipes: return 8;
    }
    return 0;
}

const CTransientOutput* fileObject(const ResultsModelModuleState& outputs, int16_t entry) {
    if (entry < 1 || entry > NumScenarioOutputs(outputs)) return nullptr;
    return outputs.ScenarioTransientOutputs[static_cast<size_t>(entry)].get();
}

std::string branchPipeText(const NetworkRun& run, int16_t jct, size_t connection) {
    const SetupNetwork& net = run.net;
    const std::vector<int16_t>& list = net.Jct(jct).Pipes;
    const int32_t pipe = connection <= list.size() ? std::abs(list[connection - 1]) : 0;
    const int16_t number = pipe >= 1 && pipe <= net.NumPipes() ? net.Pipe(pipe).Number : int16_t{0};
    return CommonStrings::Bracket("P" + std::to_string(number));
}

}  // namespace

void BuildOutputRowIndex(const NetworkRun& run, OutputRowSink& rowIndex) {
    rowIndex.ClearAll();
    const auto type = static_cast<OutputGridType>(rowIndex.GridType());
    std::vector<ShownObject> objects;
    switch (type) {
        case OutputGridType::Pipes: objects = shownPipes(run, false); break;
        case OutputGridType::OptimizedPipes: objects = shownPipes(run, true); break;
        case OutputGridType::Junctions: objects = shownJunctions(run, {}); break;
        case OutputGridType::Compressors: objects = shownJunctions(run, {SetupJctType::CompressorFan}); break;
        case OutputGridType::HeatExchangers: objects = shownJunctions(run, {SetupJctType::HeatExchanger}); break;
        case OutputGridType::Tanks: objects = shownJunctions(run, {SetupJctType::Tank}); break;
        case OutputGridType::Valves: objects = shownValves(run); break;
        default: return;
    }
    const bool pipeTable = type == OutputGridType::Pipes || type == OutputGridType::OptimizedPipes;
    const bool plainTable = type == OutputGridType::Pipes || type == OutputGridType::Junctions;
    const int32_t fileTable = fileTableOf(type);
    const Model model = ModelOf(run.net);
    FilesModelModuleState& files = model.Files();
    auto& junctions = model.JunctionList().Junctions;
    const int16_t current = files.ScenarioManager ? files.ScenarioManager->CurrentNumber() : int16_t{1};
    auto noteGridRow = [&](const ShownObject& object) {
        if (type != OutputGridType::Junctions) return;
        const auto i = static_cast<size_t>(object.index);
        if (i < junctions.size() && junctions[i]) junctions[i]->OutputGridRow = rowIndex.NumItems();
    };
    // One row, or two for a three-way valve (its second path marked by negated index and tag).
    auto addRows = [&](const ShownObject& object, int16_t objIndex, int16_t scenario, int16_t slot,
                       const std::string& suffix, int16_t typeIndex) {
        const std::string number = std::to_string(object.number);
        if (type == OutputGridType::Valves && object.jctType == static_cast<int16_t>(SetupJctType::ThreeWayValve)) {
            rowIndex.AddGridItem(objIndex, object.index, object.number, scenario, slot,
                                 number + " " + branchPipeText(run, object.index, 2) + suffix, typeIndex);
            rowIndex.AddGridItem(static_cast<int16_t>(-objIndex), object.index, static_cast<int16_t>(-object.number),
                                 scenario, slot, number + " " + branchPipeText(run, object.index, 3) + suffix,
                                 typeIndex > 0 ? static_cast<int16_t>(typeIndex + 1) : int16_t{0});
            return;
        }
        rowIndex.AddGridItem(objIndex, object.index, object.number, scenario, slot, number + suffix, typeIndex);
    };

    if (files.OutputControl.MultiScenOutput == 0) {
        const CTransientOutput* file = fileObject(ScenarioOutputsOf(run.net), 1);
        for (const ShownObject& object : objects) {
            const int16_t typeIndex =
                plainTable || !file ? int16_t{0} : file->GetObjIndexFromTag(fileTable, object.number);
            addRows(object, object.index, current, 1, "", typeIndex);
            noteGridRow(object);
        }
        return;
    }
    // One row per scenario output list entry that holds the object; a scenario of the order whose file was not
    // shown has no entry.
    const ResultsModelModuleState& outputs = ScenarioOutputsOf(run.net);
    const int16_t entries = NumScenarioOutputs(outputs);
    for (const ShownObject& object : objects) {
        for (int32_t entry = 1; entry <= entries; ++entry) {
            const auto e = static_cast<size_t>(entry);
            const int16_t scenario = e < outputs.ScenarioOutputNumbers.size() ? outputs.ScenarioOutputNumbers[e] : int16_t{0};
            const int16_t fileIndex = e < outputs.ScenarioOutputFileIndexes.size() ? outputs.ScenarioOutputFileIndexes[e] : int16_t{0};
            const CTransientOutput* file = fileObject(outputs, fileIndex);
            const CScenario* owner = files.ScenarioManager ? files.ScenarioManager->Scenario(scenario) : nullptr;
            if (!file || !owner) continue;
            const int16_t index = file->GetObjIndexFromTag(pipeTable ? 0 : 1, object.number);
            if (index < 1) continue;
            const int16_t typeIndex = plainTable ? int16_t{0} : file->GetObjIndexFromTag(fileTable, object.number);
            if (type == OutputGridType::OptimizedPipes && typeIndex < 1) continue;
            const std::string name = files.ScenarioManager->MSOutputNameFormat != 0 ? owner->FullPath : owner->Name;
            addRows(object, index, scenario, entry, " - " + name, typeIndex);
            if (scenario == current) noteGridRow(object);
        }
    }
}

namespace {

class CurrentScenarioRows : public OutputRowSink {
public:
    CurrentScenarioRows(const Model& model, OutputGridType type, int32_t objectCount)
        : model_(model), type_(type), count_(objectCount) {}
    void ClearAll() override { rows.clear(); }
    int16_t GridType() const override { return static_cast<int16_t>(type_); }
    int16_t NumItems() const override { return static_cast<int16_t>(rows.size()); }
    void AddGridItem(int16_t, int16_t currentIndex, int16_t, int16_t scenario, int16_t, const std::string& text,
                     int16_t) override {
        const FilesModelModuleState& files = model_.Files();
        const int16_t current = files.ScenarioManager ? files.ScenarioManager->CurrentNumber() : int16_t{1};
        if (scenario == current && currentIndex >= 1 && currentIndex <= count_) rows.push_back({currentIndex, text});
    }
    std::vector<SolvedShownRow> rows;

private:
    Model model_;
    OutputGridType type_;
    int32_t count_;
};

}  // namespace

std::vector<SolvedShownRow> SolvedShownRows(const NetworkRun& run, OutputGridType type) {
    const SetupNetwork& net = run.net;
    CurrentScenarioRows sink(ModelOf(net), type, type == OutputGridType::Pipes ? net.NumPipes() : net.NumJcts());
    BuildOutputRowIndex(run, sink);
    return sink.rows;
}

}  // namespace SOLVMOD
