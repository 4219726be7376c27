// The junction types with little data of their own: the tee or wye (type 7) with its geometry and loss model and
// three pipes in fixed positions, the separator (type 26) with its separated species, and the dead end (type 11).
#pragma once

#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctTeeWye : public CJctType {
public:
    CJctTeeWye();

    // 0 sharp straight run, 1 rounded straight run, 2 sharp with area change, 3 symmetrical wye.
    int16_t TYType = 0;
    int16_t Angle = 90;
    // -1 follows the junction's icon rotation.
    int16_t Rotation = -1;
    // 0 Noriel 2.0, 1 detailed, 2 simple (no loss).
    int16_t LossType = 2;

    // The loss model of a new tee: the preferred one.
    void TakeParameterDefaults(const ParameterPreferences& parameters) override;

    // Fixes the pipes of legs A, B and C; a list already in that order is left as it is.
    void SetPipeOrder(CJctCommon& Parent, int16_t Pipe1, int16_t Pipe2, int16_t Pipe3);

    JCT_TYPE_RECORD_MEMBERS
    bool JctConnectionsOK(CJctCommon& Parent) override;
    std::vector<int16_t> DefaultMDParams() const override { return {102, 105, 103, 104}; }
    // What the junction shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_GRID_COPY_MEMBERS
    int16_t DataOriginRow(int16_t Slot) const override { return Slot >= 1 && Slot <= 6 ? static_cast<int16_t>(Slot + 1) : int16_t{0}; }
};

class CJctSeparator : public CJctType {
public:
    CJctSeparator();

    // 0 external (two pipes); any other value internal (a third pipe takes the separated species).
    int16_t SeparatorType = 0;
    std::string FlowrateUnits = "None";

    int16_t NumSpecies() const { return static_cast<int16_t>(species_.size()); }
    // "None" and 0 outside 1..NumSpecies.
    std::string SpeciesName(int16_t Index) const;
    float SpeciesFlowrate(int16_t Index) const;
    // A name already listed (letter case ignored) is not added again.
    void AddSpecies(const std::string& SpeciesName, float Flowrate);
    void ClearAllSpecies() { species_.clear(); }
    int16_t GetSpeciesNumber(const std::string& SpeciesName) const;

    JCT_TYPE_RECORD_MEMBERS
    JCT_TYPE_CHECK_MEMBERS
    std::vector<int16_t> DefaultMDParams() const override { return {102, 104, 103}; }
    // What the junction shows outside its dialog: global-edit rows and pop-up lines.
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override;
    bool JctSingleElevation() const override { return true; }
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    std::vector<JctMDGroup> MDGroups() const override;
    JCT_TYPE_GRID_COPY_MEMBERS
    int16_t DataOriginRow(int16_t Slot) const override;

private:
    struct Species {
        std::string name;
        float flowrate = 0.0f;
    };
    std::vector<Species> species_;
};

class CJctDeadEnd : public CJctType {
public:
    CJctDeadEnd();

    JCT_TYPE_RECORD_MEMBERS
    bool JctConnectionsOK(CJctCommon& Parent) override;
    // The global-edit rows: the optional common rows and the optimization level.
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override;
    bool JctSingleElevation() const override { return true; }
    std::vector<JctMDGroup> MDGroups() const override;
    JCT_TYPE_GRID_COPY_MEMBERS
    int16_t DataOriginRow(int16_t Slot) const override { return Slot == 1 || Slot == 2 ? static_cast<int16_t>(Slot + 1) : int16_t{0}; }
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
};

std::unique_ptr<CJctType> MakeJctTeeWye();
std::unique_ptr<CJctType> MakeJctSeparator();
std::unique_ptr<CJctType> MakeJctDeadEnd();
