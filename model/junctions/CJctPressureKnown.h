// CJctPressureKnown: junction type 4, "Assigned Pressure": a pressure boundary at which the pressure (static or
// stagnation) and the temperature are given. Per pipe it keeps the loss factors into and out of the junction and
// the connection's height; it has a restricted flow area, a base area and the shared extended-time block, whose
// data always prescribe the pressure.
#pragma once

#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctPipeLossType.h"
#include "model/junctions/JctRestrictedArea.h"
#include "units/UnitName.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CJctPressureKnown : public CJctPipeLossType, public JctExtendedTimeBlock, public JctRestrictedArea {
public:
    CJctPressureKnown();

    // What Pressure is: 0 the stagnation pressure, 1 the static pressure at the pipe's end (such a boundary takes
    // one pipe only).
    int16_t Stagnation = 0;
    float Pressure = 0.0f;
    Units::UnitName PressureUnits = "None";
    float Temperature = 0.0f;
    Units::UnitName TemperatureUnits = "None";
    bool BalanceEnergy = false;
    bool BalanceConcentration = false;
    InternedText Fluidname = "None";
    int16_t FluidNumber = 0;
    int16_t BaseAreaTypeCode = 0;
    float BaseAreaValueNumber = 0.0f;
    Units::UnitName BaseAreaUnitsText = "None";
    Units::UnitName ElevationDeltaUnitsText = "None";

    // Solver copies: pressures psia, temperature deg. R.
    float PressureSteady = 0.0f;
    float PressureSolver = 0.0f;
    float TemperatureSolver = 0.0f;
    float LastPressure = 0.0f;
    bool TransientExists = false;
    int16_t StartIndex = 0;

    float CdAMultiplier() const { return 1.0f; }

    int16_t BaseAreaType() const override { return BaseAreaTypeCode; }
    void BaseAreaValue(float value) override { BaseAreaValueNumber = value; }
    void BaseAreaUnits(const std::string& units) override { BaseAreaUnitsText = units; }
    std::string ElevationDeltaUnits() const override { return ElevationDeltaUnitsText; }


    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    JCT_TYPE_CHECK_MEMBERS
    JCT_TYPE_BOUNDARY_TIME_MEMBERS
    void ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex = -1,
                         const JunctionsModelModuleState* OtherJcts = nullptr) override;
    std::vector<int16_t> DefaultMDParams() const override;
    // What the junction shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_GRID_COPY_MEMBERS

    JCT_TYPE_SOLVER_MEMBERS

private:
    float keptPressure_ = 0.0f;
    float keptTemperature_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctPressureKnown();
