// The working model's pipes and junctions as the scenarios see them: their complete records, and new objects
// made from records when a scenario is loaded.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/ScenarioLinks.h"
#include "model/junctions/JctScenarioWalk.h"

#include <memory>

// Declared only: the model's pieces hold these links, and what reads the pieces rarely reads through them.
class JctRawDataView;
struct FilesModelModuleState;
struct JunctionsModelModuleState;
struct PipesModelModuleState;

class WorkingModelObjects : public ScenarioWorkingObjects {
public:
    std::vector<std::string> JunctionRecords(const Model& model) const override;
    std::vector<std::string> PipeRecords(const Model& model) const override;
    // The junctions first, in record order, then the pipes; on the first record that cannot be read the step
    // text of that object ("Reading Junction Data -- 3") and the objects made so far stay.
    std::string LoadObjects(const Model& model, std::span<const std::string> jctRecords,
                            std::span<const std::string> pipeRecords) override;
};

// One model's junctions as its raw data manager reaches them through the scenario manager: a scenario's complete
// junction record read into the template junction, and the model's junction of a number. Each answer stays valid
// until the next call of its kind.
class WorkingJunctionRawData final : public RawDataJunctionSource {
public:
    // Out of line, where the views' type is complete.
    // `pipeGroups` is the same model's: a record without label defaults takes its workspace preferences.
    WorkingJunctionRawData(JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups);
    ~WorkingJunctionRawData() override;
    WorkingJunctionRawData(const WorkingJunctionRawData&) = delete;
    WorkingJunctionRawData& operator=(const WorkingJunctionRawData&) = delete;

    RawDataJunction* LoadTemplateJct(const std::string& completeRecord) override;
    RawDataJunction* JunctionByNumber(int16_t number) override;

private:
    JunctionsModelModuleState* junctions_;
    const PipesModelModuleState* pipeGroups_;
    std::unique_ptr<JctRawDataView> template_, numbered_;
};

// What one model's raw-data manager reads of that model: its scenario tree and its junctions. Kept with the model's
// pieces, for as long as they live.
class ModelRawDataLink {
public:
    ModelRawDataLink(FilesModelModuleState& files, JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups)
        : junctions_(junctions, pipeGroups), scenarios_(files, &junctions_) {}
    ModelRawDataLink(const ModelRawDataLink&) = delete;
    ModelRawDataLink& operator=(const ModelRawDataLink&) = delete;

    ScenarioModel* Scenarios() { return &scenarios_; }

private:
    WorkingJunctionRawData junctions_;
    ScenarioRawDataModel scenarios_;
};

// The junction types' raw data sets in a scenario text go through the scenario manager's table rule, the rule
// of every other table of a record: counts marked equal, units and points compared as lists.
class ScenarioManagerRawDataMerge final : public ScenarioRawDataMerge {
public:
    std::string BuildRawDataScenarioData(int16_t ActionType, int32_t& OwnPos, const std::string& OwnText,
                                         int32_t& ParentPos, const std::string& ParentText, int16_t SepType,
                                         int16_t& Origin, int16_t& DataSource,
                                         const std::string& ScenarioName) override;
};
