// A junction type for the tests of copies, set-up and archives: the generic test type with the optional run data
// (pressure-drop values, Cv, failure and control flags, events, constraint names) that real types carry.
#pragma once

#include "foundation/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JctTestTypes.h"

#include <memory>
#include <string>
#include <vector>

class CJctRunTestType : public CJctGenericTestType,
                        public JctPressureDropData,
                        public JctCvValveData,
                        public JctValveFailureData,
                        public JctCompressorRunData,
                        public JctExtendedTimeData,
                        public JctConstraintNames {
public:
    explicit CJctRunTestType(int16_t typeCode) : CJctGenericTestType(typeCode) {
        JctHasRestrictedArea = true;
        JctHasEvents = true;
    }

    // Type data the copies carry when both junctions are of the same type.
    float TypeValue = 0.0f;
    JctPressureDropValues Loss;
    int16_t SubType = 0;
    float Restricted = 0.0f;
    std::string RestrictedUnits = "None";
    double Cv = 0.0, Xt = 0.0, Fp = 1.0;
    bool Failed = false;
    float FailedAt = 0.0f;
    bool Controlling = false;
    int16_t PctDependent = 0, Absolute = 0, TransientSpecial = 0;
    JctEventSettings Events[2];
    std::shared_ptr<CRawDataSet> Tables[2];
    bool TransientNow = false;
    std::vector<std::string> Constraints;
    int setupCalls = 0;
    int32_t lastSolverType = -1;
    int accumulatedClears = 0;

    void CopyJctTypeFrom(CRawDataManager*, const CJctCommon& OtherJct, int16_t CopyLevel) override {
        lastCopyLevel = CopyLevel;
        auto* other = dynamic_cast<const CJctRunTestType*>(OtherJct.SpecificJunctionType());
        if (!other || other->TypeCode() != TypeCode()) return;
        TypeValue = other->TypeValue;
        KIn = other->KIn;
    }
    int16_t lastCopyLevel = -99;

    int16_t PressureDropLossType() const override { return Loss.LossType; }
    int16_t PressureDropSubType() const override { return SubType; }
    void PressureDropSubType(int16_t value) override { SubType = value; }
    JctPressureDropValues GetPressureDropValues() const override { return Loss; }
    void SetPressureDropValues(const JctPressureDropValues& values) override { Loss = values; }
    float RestrictedAreaValue() const override { return Restricted; }
    std::string RestrictedAreaUnitsText() const override { return RestrictedUnits; }
    void SetRestrictedArea(float value, const std::string& units) override {
        Restricted = value;
        RestrictedUnits = units;
    }

    int16_t CvLossType() const override { return Loss.LossType; }
    double CvForChoking() const override { return Cv; }
    double XtForChoking() const override { return Xt; }
    double FpForChoking() const override { return Fp; }

    bool ValveFailedFlag() const override { return Failed; }
    float ValveFailedAt() const override { return FailedAt; }
    void SetValveFailure(bool failed, float time) override {
        Failed = failed;
        FailedAt = time;
    }
    bool CompressorControlling() const override { return Controlling; }
    void CompressorControlling(bool value) override { Controlling = value; }

    int16_t PctDependentValuesSetting() const override { return PctDependent; }
    int16_t AbsoluteTimeSetting() const override { return Absolute; }
    int16_t TransientSpecialConditionSetting() const override { return TransientSpecial; }
    JctEventSettings Event(int16_t index) const override { return Events[index == 1 ? 1 : 0]; }
    std::shared_ptr<CRawDataSet> TransientTable(int16_t index) const override { return Tables[index == 1 ? 1 : 0]; }
    bool TransientExistsNow() const override { return TransientNow; }

    int16_t NumConstraints() const override { return static_cast<int16_t>(Constraints.size()); }
    std::string ConstraintNameAt(int16_t index) const override {
        return index >= 1 && index <= NumConstraints() ? Constraints[static_cast<size_t>(index - 1)] : "";
    }
    void AddConstraintName(const std::string& name) override { Constraints.push_back(name); }

    void SetupInitialSolverData(int32_t SolverType, RunHandle) override {
        ++setupCalls;
        lastSolverType = SolverType;
    }
    void ClearAccumulatedOutput() override { ++accumulatedClears; }
};

template <int16_t Code>
std::unique_ptr<CJctType> MakeRunTestType() {
    return std::make_unique<CJctRunTestType>(Code);
}
