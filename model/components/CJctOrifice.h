// CJctOrifice: junction type 12, "Orifice": a sharp-edged, round-edged or user-specified orifice between two
// pipes, or an exit orifice discharging a single pipe to a back pressure and temperature. The standard types
// compute their loss factor from the orifice-to-pipe area ratios.
#pragma once

#include "model/components/AreaRatioLossType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrificeKind {
inline constexpr int16_t SharpEdged = 0;
inline constexpr int16_t RoundEdged = 1;
inline constexpr int16_t UserSpecified = 2;
}  // namespace OrificeKind

// Goal-seek parameters of an orifice (VQKParameter).
namespace OrificeGoalSeekParameter {
inline constexpr int16_t DiameterOrArea = 0;
inline constexpr int16_t LossFactor = 1;
inline constexpr int16_t CdA = 3;
inline constexpr int16_t CdASonicSubsonic = 4;
}  // namespace OrificeGoalSeekParameter

class CJctOrifice : public AreaRatioLossType {
public:
    static constexpr int16_t kTypeCode = 12;
    static constexpr int32_t kLossValueParam = 1200;

    CJctOrifice();

    int16_t OrificeType = OrificeKind::SharpEdged;
    int16_t BackPressureType = 1;
    float BackPressure = 0.0f;
    std::string BackPressureUnits = "None";
    float BackTemperature = 0.0f;
    std::string BackTemperatureUnits = "None";

    // -1 for an exit orifice.
    int16_t ExitType() const { return exitType_; }
    void ExitType(int16_t value) { exitType_ = value; }
    // 0: the flow dimension is an area, 1 a diameter.
    int16_t FlowAreaType() const { return flowAreaType_; }
    void FlowAreaType(int16_t value);

    bool JctConnectionsOK(CJctCommon& Parent) override;
    std::vector<int16_t> DefaultMDParams() const override { return {106, 108, 107, 109, 102, 103, 104, 105}; }

    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override;
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;

protected:
    int16_t& kind() override { return OrificeType; }
    const char* kindText() const override;
    // The exit orifice's back pressure and temperature.
    void initializeOwnFields() override;
    void ownPropertyItems(const std::function<void(const char*, bool)>& item) const override;
    void ownPopUpLines(std::vector<std::string>& lines, bool full) const override;
    void lossGridRows(std::vector<ComponentGridRow>& rows) const override;
    void ownGridRows(std::vector<ComponentGridRow>& rows) const override;
    bool usesUserLossValue() const override { return OrificeType == OrificeKind::UserSpecified; }
    bool computesLossFactor() const override {
        return OrificeType == OrificeKind::SharpEdged || OrificeType == OrificeKind::RoundEdged;
    }
    float userFlowAreaSqFt() const override;
    // Without a second pipe the second ratio counts as 1.
    double areaWithoutSecondPipe(double) const override { return 0.0; }
    std::optional<float> standardLossFactor(float firstRatio, float secondRatio, float baseRatio) const override;

    std::string flowAreaFields() const override;
    void readFlowAreaFields(JctRecord::Reader& read) override;
    void copyFlowAreaFieldsFrom(const LossComponentType& other) override;
    std::string trailingFields() const override;
    void readTrailingFields(JctRecord::Reader& read, int16_t DataStringVersion) override;
    void copyTrailingFieldsFrom(const LossComponentType& other) override;
    void scenarioTrailingFields(JctScenarioWalk& walk, int16_t ScenarioAppNum, int16_t ScenarioDataVer) override;
    void copyAreaRowFrom(int16_t id, const LossComponentType& other) override;
    std::vector<std::string> ownMDCells(int16_t ParamNum) const override;

private:
    // The user's flow dimension for a flow area in ft2: the area, or the diameter for a diameter dimension.
    float userDimensionOf(float areaSqFt) const;

    int16_t exitType_ = 0;
    int16_t flowAreaType_ = 0;
};

std::unique_ptr<CJctType> MakeJctOrifice();
