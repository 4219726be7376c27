// The field layouts of the real pipe and junction records for the scenario difference rules, and what the
// scenarios need to know of the junction model: offered types, the template junction, data origins and the
// raw-data sets a record uses.
#pragma once

#include <map>
#include <tuple>

#include "files/ScenarioLinks.h"

class ModelRecordLayouts : public ScenarioRecordModel {
public:
    // `pipeGroups` is the model whose template and scratch junctions these read records into: a record without
    // label defaults takes its workspace preferences.
    explicit ModelRecordLayouts(const PipesModelModuleState& pipeGroups) : pipeGroups_(&pipeGroups) {}

    const ScenarioDifferences::RecordLayout& PipeLayout() const override;
    const ScenarioDifferences::RecordLayout& JctLayout(int16_t jctType, int16_t appNumber,
                                                       int16_t recordVersion) const override;
    int16_t TemplateJctAppNum() const override;
    bool IsJctTypeAvailable(int16_t jctType) const override;
    void ShowPipeDataOrigins(PipesModelModuleState& pipeGroups, CPipe& scratch, const std::string& completeRecord,
                             const std::map<int16_t, std::string>& originBySlot) override;
    void ShowJctDataOrigins(const std::string& completeRecord,
                            const std::map<int16_t, std::string>& originBySlot) override;
    std::vector<std::string> RawDataKeysOfRecord(int16_t jctType, const std::string& completeRecord) const override;

private:
    const PipesModelModuleState* pipeGroups_;
    mutable std::map<std::tuple<int16_t, bool, bool>, ScenarioDifferences::RecordLayout> jctLayouts_;
};
