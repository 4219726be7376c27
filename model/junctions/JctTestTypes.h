// A generic junction type for tests, benchmarks and fuzzing before the real type classes exist: per-pipe values
// (loss factors into and out of each pipe, connection heights) and a small record part.
#pragma once

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// Stands in for a real junction type by keeping its state in public members that a test can set or
// read directly. InitializeJctType picks the pipe limit and clears the per-pipe arrays.
// BuildJctTypeData and ParseJctTypeData then write and read the same fields in the same order, and
// both take their loop count from NumJctTypePipes, which the inherited JctConnectionsOK sets.
// ShiftPipeValues keeps the arrays in step when pipes move or come from another junction. Several
// overrides only count or log their calls, so a test can see that they were reached.
class CJctGenericTestType : public CJctType {
public:
    explicit CJctGenericTestType(int16_t typeCode) : CJctType(typeCode) {
        // These four codes get the per-pipe flag, but the arrays exist and answer for every code.
        JctHasPipeValues = typeCode == 1 || typeCode == 2 || typeCode == 4 || typeCode == 16;
        JctHasCostData = true;
    }

    // Pipe numbers index the arrays directly from 1, so position 0 stays unused and 26 positions
    // hold pipes 1 to 25, the default pipe limit below.
    static constexpr size_t kPositions = 26;
    std::array<float, kPositions> KIn{}, KOut{}, Delta{};
    std::string DeltaUnits = "None";
    bool PropertiesComplete = true;
    // Makes both checks throw before they change anything: NumJctTypePipes and the defined-item
    // list stay as they were.
    bool ThrowInChecks = false;
    // A pipe limit other than the code's (0 keeps the code's).
    int16_t MaxPipesWanted = 0;
    float BaseArea = 0.0f;
    int16_t BaseAreaCode = 0;
    int lossFactorUpdates = 0;

    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override {
        JctName = JctTypeName;
        switch (TypeCode()) {
        case 7: case 27: MaxNumPipes = 3; break;
        case 3: case 11: MaxNumPipes = 1; break;
        case 5: case 6: case 8: case 9: case 10: case 12: case 13: case 14: case 15: case 17: case 20: case 21:
            MaxNumPipes = 2;
            break;
        default: MaxNumPipes = 25; break;
        }
        // Comes after the switch so that a wanted limit wins over the code's; it must be set
        // before this method is called to have an effect.
        if (MaxPipesWanted > 0) MaxNumPipes = MaxPipesWanted;
        // Code 8 starts with condition 0, which turns JctSupportsSpecialCondition on; every other
        // code hands back -1 and turns it off.
        SpcCond = TypeCode() == 8 ? 0 : -1;
        JctSupportsSpecialCondition = SpcCond >= 0;
        KIn.fill(0.0f);
        KOut.fill(0.0f);
        Delta.fill(0.0f);
    }

    // The full record is the description, the units and three numbers per pipe: with 2 pipes that
    // makes 8 fields, each after a comma. The pipe count itself is not written, so the reader must
    // already have the same NumJctTypePipes.
    std::string BuildJctTypeData(bool CustomJctDataOnly) override {
        // A comma inside the description would split it into two fields, so it is swapped for a
        // delimiter here and swapped back when parsed.
        std::string text = "," + CommonStrings::ConvertCommasToDelimiter(JctCostDBDesc);
        if (CustomJctDataOnly) return text;
        text += "," + DeltaUnits;
        for (int16_t i = 1; i <= NumJctTypePipes && static_cast<size_t>(i) < kPositions; ++i)
            text += "," + CommonNumbers::fileTextOfSingle(KIn[static_cast<size_t>(i)]) + "," +
                    CommonNumbers::fileTextOfSingle(KOut[static_cast<size_t>(i)]) + "," +
                    CommonNumbers::fileTextOfSingle(Delta[static_cast<size_t>(i)]);
        return text;
    }

    void ParseJctTypeData(CRawDataManager*, const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float) override {
        lastDataVersion = DataStringVersion;
        int16_t status = 0;
        // Read into a copy, so JctCostDBDesc changes only when a field was really read.
        std::string description = JctCostDBDesc;
        READMOD::ParseNextStringField(DataString, IPos, SepType, description, status, true);
        if (status == READMOD::kFieldRead) JctCostDBDesc = CommonStrings::ConvertDelimiterToCommas(description);
        if (CustomJctDataOnly) return;
        READMOD::ParseNextStringField(DataString, IPos, SepType, DeltaUnits, status, true);
        for (int16_t i = 1; i <= NumJctTypePipes && static_cast<size_t>(i) < kPositions; ++i) {
            READMOD::ParseNextSingleField(DataString, IPos, SepType, KIn[static_cast<size_t>(i)], status);
            READMOD::ParseNextSingleField(DataString, IPos, SepType, KOut[static_cast<size_t>(i)], status);
            READMOD::ParseNextSingleField(DataString, IPos, SepType, Delta[static_cast<size_t>(i)], status);
            // Tests the status left by the pipe's third read. ErrFlag is only ever raised here,
            // never cleared, so the caller must start it at its no-error value.
            if (status == READMOD::kPastEnd) ErrFlag = 1;
        }
    }

    bool JctConnectionsOK(CJctCommon& Parent) override {
        if (ThrowInChecks) throw std::runtime_error("CJctGenericTestType::JctConnectionsOK: check failed");
        return CJctType::JctConnectionsOK(Parent);
    }
    bool JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) override {
        if (ThrowInChecks) throw std::runtime_error("CJctGenericTestType::JctPropertiesOK: check failed");
        // Appends a line on each call, so repeated checks pile up lines unless the list is emptied
        // first with PrevLineNumber -2.
        AddDefinedItem("Properties", PropertiesComplete);
        return PropertiesComplete;
    }

    void ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex,
                         const JunctionsModelModuleState* OtherJcts) override {
        ++shifts;
        // A negative FromIndex turns into a huge size_t and leaves here, so 0 is the only value
        // below 1 that gets past this test.
        if (ToIndex < 1 || static_cast<size_t>(ToIndex) >= kPositions || static_cast<size_t>(FromIndex) >= kPositions)
            return;
        // Index 0 already counts as another junction; only a negative index, such as the default
        // -1, means a move within this object.
        if (OtherJctIndex >= 0) {
            copyFrom(OtherJcts, OtherJctIndex, FromIndex, ToIndex);
            return;
        }
        for (auto* values : {&KIn, &KOut, &Delta}) {
            // FromIndex 0 means the pipe has no earlier position: its target is cleared and
            // nothing else moves.
            if (FromIndex < 1) {
                (*values)[static_cast<size_t>(ToIndex)] = 0.0f;
                continue;
            }
            // Move From to To; the values between shift one place toward From.
            const float moved = (*values)[static_cast<size_t>(FromIndex)];
            // Moving 1 to 3 turns a, b, c into b, c, a; moving 3 to 1 turns them into c, a, b.
            // Each loop starts at the vacated position, so no value is overwritten before it is
            // copied. Equal indexes change nothing.
            if (FromIndex < ToIndex)
                for (int16_t k = FromIndex; k < ToIndex; ++k)
                    (*values)[static_cast<size_t>(k)] = (*values)[static_cast<size_t>(k + 1)];
            else
                for (int16_t k = FromIndex; k > ToIndex; --k)
                    (*values)[static_cast<size_t>(k)] = (*values)[static_cast<size_t>(k - 1)];
            (*values)[static_cast<size_t>(ToIndex)] = moved;
        }
    }

    float K_In(int16_t Index) const override { return valueAt(KIn, Index); }
    float K_Out(int16_t Index) const override { return valueAt(KOut, Index); }
    float ElevationDelta(int16_t Index) const override { return valueAt(Delta, Index); }
    std::string ElevationDeltaUnits() const override { return DeltaUnits; }
    // Reads the same array as ElevationDelta, so a test that sets Delta changes both answers.
    float PipeDepth(int16_t Index) const override { return valueAt(Delta, Index); }
    int16_t BaseAreaType() const override { return BaseAreaCode; }
    float BaseAreaSqFt() const override { return BaseArea; }
    void BaseAreaValue(float value) override { BaseArea = value; }
    void BaseAreaUnits(const std::string& units) override { BaseAreaUnitsText = units; }
    void SetBaseAreaType(int16_t value) override { BaseAreaCode = value; }
    std::string BaseAreaUnitsText = "None";
    void UpdateLossFactor(int32_t) override { ++lossFactorUpdates; }

    // Replaces the base method, so DataOrigin stays empty for this type and only the latest call
    // is kept, as "3 Base" for slot 3 and scenario Base.
    void SetDataOrigin(int16_t SlotNumber, const std::string& ScenarioName) override {
        lastOrigin = std::to_string(SlotNumber) + " " + ScenarioName;
    }

    int16_t GetJctState() const override { return state; }
    void PutJctState(int16_t value) override { state = value; }

    // Curve configurations' data sets, the heat rate's data set and the sizing link, answered for any code.
    std::vector<std::string> ConfigKeys;
    std::string HeatRateKey = "None";
    int16_t Link = 0;
    // The size of ConfigKeys is the number of configurations. The setter below cannot add one, so
    // a test sizes the vector first.
    int16_t NumJctConfigs() const override { return static_cast<int16_t>(ConfigKeys.size()); }
    std::string JctConfigRawDataFileName(int16_t config) const override {
        return config >= 1 && config <= NumJctConfigs() ? ConfigKeys[static_cast<size_t>(config - 1)] : std::string{};
    }
    void SetJctConfigRawDataFileName(int16_t config, const std::string& key) override {
        if (config >= 1 && config <= NumJctConfigs()) ConfigKeys[static_cast<size_t>(config - 1)] = key;
    }
    // With duplicate keys the lowest configuration number wins.
    int16_t JctRawDataConfigIndex(const std::string& key) const override {
        for (int16_t config = 1; config <= NumJctConfigs(); ++config)
            if (JctConfigRawDataFileName(config) == key) return config;
        return 0;
    }
    std::string JctHeatRateRawDataFileName() const override { return HeatRateKey; }
    void SetJctHeatRateRawDataFileName(const std::string& key) override { HeatRateKey = key; }
    int16_t JctLinkData() const override { return Link; }
    // Only logs the call: the key is left unchanged and the manager is not used.
    void JctUpdateRawDataRefs(CRawDataManager* /*rawData*/, std::string& RawDataKey, int16_t JctNumber) override {
        rawDataRefCalls.push_back(RawDataKey + " " + std::to_string(JctNumber));
    }
    std::vector<std::string> rawDataRefCalls;

    int shifts = 0;
    int16_t state = 0;
    std::string lastOrigin;
    int16_t lastDataVersion = -1;

private:
    // Overwrites one position without shifting the others. The caller has already checked both
    // upper bounds and the target's lower bound, so only fromIndex below 1 is left to test.
    void copyFrom(const JunctionsModelModuleState* otherJcts, int16_t otherJctIndex, int16_t fromIndex, int16_t toIndex) {
        if (!otherJcts || otherJctIndex < 0 || static_cast<size_t>(otherJctIndex) >= otherJcts->Junctions.size() ||
            !otherJcts->Junctions[static_cast<size_t>(otherJctIndex)])
            return;
        // The cast gives null for a junction of another class, and the values here then stay as
        // they are.
        auto* other = dynamic_cast<CJctGenericTestType*>(otherJcts->Junctions[static_cast<size_t>(otherJctIndex)]->SpecificJunctionType());
        if (!other || fromIndex < 1) return;
        KIn[static_cast<size_t>(toIndex)] = other->KIn[static_cast<size_t>(fromIndex)];
        KOut[static_cast<size_t>(toIndex)] = other->KOut[static_cast<size_t>(fromIndex)];
        Delta[static_cast<size_t>(toIndex)] = other->Delta[static_cast<size_t>(fromIndex)];
    }
    static float valueAt(const std::array<float, kPositions>& values, int16_t index) {
        return index >= 1 && static_cast<size_t>(index) < kPositions ? values[static_cast<size_t>(index)] : 0.0f;
    }
};

// A JctTypeFactory::Maker takes no arguments, so the type code has to be part of the function
// itself; MakeGenericTestType<8> can be handed to set or Scoped as it stands.
template <int16_t Code>
std::unique_ptr<CJctType> MakeGenericTestType() {
    return std::make_unique<CJctGenericTestType>(Code);
}
