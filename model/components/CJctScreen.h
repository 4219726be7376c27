// CJctScreen: junction type 14, "Screen": a perforated plate, wire or silk-thread screen, or a user-specified
// screen across the flow between two pipes. The standard types compute their loss factor from the open-area
// ratios.
#pragma once

#include "model/components/AreaRatioLossType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ScreenKind {
inline constexpr int16_t PerforatedPlateSharpEdged = 0;
inline constexpr int16_t PerforatedPlateRoundEdged = 1;
inline constexpr int16_t CircularWire = 2;
inline constexpr int16_t SilkThread = 3;
inline constexpr int16_t UserSpecified = 4;
}  // namespace ScreenKind

// Goal-seek parameters of a screen (VQKParameter).
namespace ScreenGoalSeekParameter {
inline constexpr int16_t OpenArea = 0;
inline constexpr int16_t LossFactor = 1;
inline constexpr int16_t CdA = 2;
}  // namespace ScreenGoalSeekParameter

class CJctScreen : public AreaRatioLossType {
public:
    static constexpr int16_t kTypeCode = 14;
    static constexpr int32_t kLossValueParam = 1400;

    CJctScreen();

    int16_t ScreenType = ScreenKind::PerforatedPlateSharpEdged;

    std::vector<int16_t> DefaultMDParams() const override { return {106, 108, 107, 109, 102, 103, 104, 105}; }

    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override;
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;

protected:
    int16_t& kind() override { return ScreenType; }
    const char* kindText() const override;
    // A loss model other than K constant or a kind beyond the known ones needs no flow area.
    bool flowAreaGiven() const override;
    // A user-specified constant K shows its value; a variable loss or resistance curve its data.
    void lossGridRows(std::vector<ComponentGridRow>& rows) const override;
    bool usesUserLossValue() const override { return ScreenType == ScreenKind::UserSpecified; }
    bool computesLossFactor() const override {
        return ScreenType >= ScreenKind::PerforatedPlateSharpEdged && ScreenType <= ScreenKind::SilkThread;
    }
    float userFlowAreaSqFt() const override;
    // Without a second pipe both ratios are to the first pipe.
    double areaWithoutSecondPipe(double firstArea) const override { return firstArea; }
    std::optional<float> standardLossFactor(float firstRatio, float secondRatio, float baseRatio) const override;

    std::string flowAreaFields() const override;
    void readFlowAreaFields(JctRecord::Reader& read) override;
    void copyFlowAreaFieldsFrom(const LossComponentType& other) override;
    void copyAreaRowFrom(int16_t id, const LossComponentType& other) override;
    std::vector<std::string> ownMDCells(int16_t ParamNum) const override;
};

std::unique_ptr<CJctType> MakeJctScreen();
