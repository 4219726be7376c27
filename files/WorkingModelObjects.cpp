#include "files/WorkingModelObjects.h"

#include "files/CScenarioManager.h"
#include "foundation/Fields.h"
#include "model/junctions/JctRawDataView.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "platform/HugePages.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"

#include <exception>

namespace {

std::string currentScenarioPath(const Model& model) {
    const CScenarioManager* manager = model.Files().ScenarioManager.get();
    return manager ? manager->CurrentPathName() : std::string();
}

}  // namespace

std::vector<std::string> WorkingModelObjects::JunctionRecords(const Model& model) const {
    const JunctionsModelModuleState& junctions = model.JunctionList();
    std::vector<std::string> records;
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i)
        if (junctions.Junctions[static_cast<size_t>(i)]) records.push_back(junctions.Junctions[static_cast<size_t>(i)]->BuildData(false));
    return records;
}

std::vector<std::string> WorkingModelObjects::PipeRecords(const Model& model) const {
    const PipeListModuleState& pipes = model.PipeList();
    std::vector<std::string> records;
    for (int16_t i = 1; i <= pipes.NumPipes && static_cast<size_t>(i) < pipes.Pipes.size(); ++i)
        records.push_back(pipes.Pipes[static_cast<size_t>(i)].BuildData());
    return records;
}

std::string WorkingModelObjects::LoadObjects(const Model& model, std::span<const std::string> jctRecords,
                                             std::span<const std::string> pipeRecords) {
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();
    COMPDATA::ClearJunctionTypeArrays(junctions);
    pipes.Pipes.resize(1);
    // A pipe is a large object whose copy costs dozens of allocations; growing the list one record at a time
    // copied every pipe read so far at each reallocation.
    pipes.Pipes.reserve(pipeRecords.size() + 1);
    // Each pipe is a few kilobytes first touched as it is made: a large list is better faulted in huge pages.
    platform::AdviseHugePages(pipes.Pipes.data(), pipes.Pipes.capacity() * sizeof(CPipe));
    pipes.NumPipes = 0;
    const std::string path = currentScenarioPath(model);

    for (const std::string& record : jctRecords) {
        if (record.empty()) continue;
        const int16_t position = static_cast<int16_t>(junctions.NumJcts + 1);
        const std::string stepText = "Reading Junction Data -- " + std::to_string(position);
        int16_t jctType = 0, status = 0;
        // A record whose type code cannot be read makes no junction: the load stops on it.
        if (COMPDATA::AddJunctionFromDataLine(junctions, model.PipeGroups(), record, position, jctType, false, status) != 0) return stepText;
        junctions.NumJcts = position;
        CJctCommon& jct = *junctions.Junctions[static_cast<size_t>(position)];
        try {
            jct.ParseData(model.PipeGroups(), model.RawData(), record, false, 0);
        } catch (const std::exception&) {
            return stepText;
        }
        jct.ScenarioName = path;
        jct.UpdateJctLabel(model.WorkspacePrefs(), true);
    }

    for (const std::string& record : pipeRecords) {
        if (record.empty()) continue;
        const int16_t position = static_cast<int16_t>(pipes.NumPipes + 1);
        pipes.Pipes.emplace_back(model.PipeGroups());
        pipes.NumPipes = position;
        CPipe& pipe = pipes.Pipes.back();
        pipe.PipeIndex = position;
        pipe.ScenarioName = path;
        try {
            pipe.ParseData(model.PipeGroups(), record, 0);
        } catch (const std::exception&) {
            return "Reading Pipe Data -- " + std::to_string(position);
        }
        pipe.Selected = false;
        pipe.UpdateLabel(model.WorkspacePrefs(), true);
    }
    // A junction's record lists its pipes by number: their places in the new pipe list follow from the numbers.
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get();
        if (jct == nullptr) continue;
        for (int16_t position = 1; position <= jct->NumberOfPipes(); ++position) {
            const int16_t tag = jct->PipeNumber(position);
            jct->PipeIndex(position, tag == 0 ? int16_t{0} : WORKMOD::PipeIndexByNumberIn(pipes, tag));
        }
    }
    return {};
}

WorkingJunctionRawData::WorkingJunctionRawData(JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups)
    : junctions_(&junctions), pipeGroups_(&pipeGroups) {}

WorkingJunctionRawData::~WorkingJunctionRawData() = default;

RawDataJunction* WorkingJunctionRawData::LoadTemplateJct(const std::string& completeRecord) {
    // A record begins with its junction type.
    int32_t start = 1;
    int16_t jctType = 0, status = 0;
    READMOD::ParseNextIntegerField(completeRecord, start, 0, jctType, status);
    if (status != READMOD::kFieldRead) return nullptr;
    if (!JunctionsProgramState().TemplateJct) CreateTemplateJct();
    if (!JunctionsProgramState().TemplateJct || !JunctionsProgramState().TemplateJct->SetInteralToJctType(jctType, true)) return nullptr;
    try {
        // The raw-data manager reads the names of the template's sets only: it looks up no curve in them.
        JunctionsProgramState().TemplateJct->ParseData(*pipeGroups_, nullptr, completeRecord, false, 0);
    } catch (const std::exception&) {
        return nullptr;
    }
    template_ = std::make_unique<JctRawDataView>(*JunctionsProgramState().TemplateJct);
    return template_.get();
}

RawDataJunction* WorkingJunctionRawData::JunctionByNumber(int16_t number) {
    for (int16_t j = 1; j <= junctions_->NumJcts; ++j) {
        CJctCommon* jct = JunctionAt(*junctions_, j);
        if (jct == nullptr || jct->Number() != number) continue;
        numbered_ = std::make_unique<JctRawDataView>(*jct);
        return numbered_.get();
    }
    return nullptr;
}

std::string ScenarioManagerRawDataMerge::BuildRawDataScenarioData(int16_t ActionType, int32_t& OwnPos,
                                                                  const std::string& OwnText, int32_t& ParentPos,
                                                                  const std::string& ParentText, int16_t SepType,
                                                                  int16_t& Origin, int16_t& DataSource,
                                                                  const std::string& ScenarioName) {
    // The manager's text starts with the table's first field; the walk appends runs that start with a comma.
    return "," + CScenarioManager::BuildRawDataScenarioData(ActionType, OwnPos, OwnText, ParentPos, ParentText,
                                                            SepType, Origin, DataSource, ScenarioName);
}
