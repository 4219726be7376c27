// The optimization and goal-seek data's side of the model file and of the pipes' range-set look-ups.
#pragma once

#include "files/Model.h"
#include "files/ModelFile.h"
#include "model/pipes/PipeSizingLinks.h"

namespace Optimization {

// Reads and writes "[VQK DATA]" through the handed model's goal-seek manager and the eight sections of range sets,
// component lists and constraint sets through their section readers and writers, into and from the handed model's
// own pieces.
class ModelFileOptimizationData : public DIALOG::ModelOptimizationSections {
public:
    void WriteGoalSeekData(const Model& model, std::ostream& file) override;
    void WriteOptimizationSections(const Model& model, std::ostream& file) override;
    std::string ReadGoalSeekData(const Model& model) override;
    bool ReadOptimizationSection(const Model& model, std::istream& file, const std::string& heading) override;
    void ClearOptimizationData(const Model& model) override;
};

// A model's range sets as the pipes, the unique-pipe rebuild and the cost dialogs look them up.
class ModelPipeSizeRangeSets : public PipeSizeRangeSets {
public:
    explicit ModelPipeSizeRangeSets(Model model) : model_(model) {}
    int16_t FindPipeSizeRangeIndex(const std::string& setName) const override;
    bool IsSizeInPipeSizeRange(const std::string& material, const std::string& size, const std::string& type,
                               const std::string& setName) const override;
    bool IsContinuous(int16_t set) const override;
    int16_t Geometry(int16_t set) const override;
    int16_t NumMembers(int16_t set) const override;
    std::string Material(int16_t set) const override;
    std::vector<std::string> CostDatabases(int16_t set) const override;
    void UniquePipeIndex(int16_t set, int16_t member, int16_t uniquePipe) override;
    PipeSizeRangeMember Member(int16_t set, int16_t member) const override;
    std::string SetName(int16_t set) const override;
    void ClearCostDatabases(int16_t set) override;
    void AddCostDatabase(int16_t set, const std::string& description) override;
    void RemoveCostDatabase(int16_t set, const std::string& description) override;

private:
    Model model_;
};

}  // namespace Optimization
