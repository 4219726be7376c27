// CHTResistance: one of a pipe's six heat-transfer wall layers; CPipeWallHT: the solver's wall temperature
// profile of one pipe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The kinds of layer, which are also the slots a pipe keeps them in.
namespace HTLayerKind {
inline constexpr int16_t InternalConvection = 1;
inline constexpr int16_t PipeWall = 2;
inline constexpr int16_t Insulation1 = 3;
inline constexpr int16_t Insulation2 = 4;
inline constexpr int16_t Insulation3 = 5;
inline constexpr int16_t ExternalConvection = 6;
}  // namespace HTLayerKind

class CPipe;

class CHTResistance {
public:
    int16_t ResistanceType = 0;
    int16_t LayerRecordVersion = 1;
    bool Applied = false;
    float HTAreaRatio = 1;
    int16_t ConductivitySourceType = 0;
    std::string SolverConductivitySourceName = "None";
    float Conductivity = 0;
    // In the pipe's U_Units; -1 marks an internal coefficient the solver computes.
    float ConvectionCoeff = 0;
    bool InternalResistanceFlag = false;

    float Thickness() const { return thickness_; }
    void Thickness(float value);
    const std::string& ThicknessUnits() const { return thicknessUnits_; }
    void ThicknessUnits(const std::string& units);
    float SolverThickness() const { return solverThickness_; }
    void SolverThickness(float value);
    const std::string& SolverThicknessUnits() const { return solverThicknessUnits_; }
    void SolverThicknessUnits(const std::string& units);
    // Basis 0 the user's thickness in feet, 1 the solver's; any other basis 0.
    float ThicknessFeet(int32_t basis) const;

    const std::string& ConductivitySourceName() const { return conductivitySourceName_; }
    // Also sets the solver's name.
    void ConductivitySourceName(const std::string& name);

    std::string BuildData() const;
    // Reads the layer from the 1-based position and leaves it after the layer.
    void ParseData(const std::string& text, int32_t& position);
    void CopyMeFrom(const CHTResistance& other);
    bool IsHTResistanceDefined() const;
    // The layer's part of a scenario's pipe data: its fields merged with the parent scenario's, each after a
    // comma. With examineScenarioOnly 1 the scenario's fields are taken as they are. Composing with origins marks
    // the scenario's fields on originPipe (the scratch pipe of the model composed for; nullptr marks none).
    std::string BuildConfigScenarioData(int16_t actionType, int32_t& position, const std::string& scenarioString,
                                        int32_t& parentPosition, const std::string& parentString,
                                        int32_t separatorCode, int16_t& overallDataSource,
                                        const std::string& scenarioName, int16_t examineScenarioOnly,
                                        CPipe* originPipe) const;
    // The pipe data slot a layer's inherited fields are recorded under.
    static constexpr int16_t kPipeDataSlot = 94;

private:
    float thickness_ = 0;
    std::string thicknessUnits_ = "None";
    float thicknessFeet_ = 0;
    float solverThickness_ = 0;
    std::string solverThicknessUnits_ = "None";
    float solverThicknessFeet_ = 0;
    std::string conductivitySourceName_ = "None";
};

class CPipeWallHT {
public:
    static constexpr int16_t kRadialNodes = 6;

    // The solver's mark of a place no march filled.
    static constexpr double kUnset = -1;

    int32_t NumSections() const { return numSections_; }
    // count > 0: axial nodes 0..count, the present values kept when asked; otherwise the profile is released.
    void CreateSections(int32_t count, bool KeepOldData);
    // count > 0: axial nodes 0..count with no room for temperatures, every place reading kUnset until one is
    // set; otherwise the profile is released. A pipe without heat transfer through its wall has nothing else.
    void CountSections(int32_t count);
    bool HasTemperatures() const { return !profile_.empty(); }
    // Outside 0..6 or 0..NumSections: get gives 0, set does nothing.
    double TempProfile(int32_t RadialNode, int32_t AxialNode) const;
    void TempProfile(int32_t RadialNode, int32_t AxialNode, double value);

    std::string ArchiveOutput() const;
    void UnarchiveOutput(const std::string& text, int32_t& position);

private:
    int32_t numSections_ = 0;
    // (kRadialNodes + 1) values per axial node.
    std::vector<double> profile_;
};
