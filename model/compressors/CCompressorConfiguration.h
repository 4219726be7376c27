// CCompressorConfiguration: one curve configuration of a compressor or fan (one speed or impeller diameter)
// with its rise, efficiency-or-power and suction curves, each as polynomial constants or a shared X-Y set.
#pragma once

#include "foundation/Fields.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CRawDataManager;
class CRawDataSet;
class JctScenarioWalk;

class CCompressorConfiguration {
public:
    static constexpr int16_t kMaxConsts = 5;

    CCompressorConfiguration();

    std::string ConfigName = "Default";
    float RPM = -1.0f;
    float ImpellerDia = -1.0f;
    std::string ImpellerDiaUnits = "None";
    float MaxGraphX = -1.0f;
    int16_t CurveFitType = 1;
    int16_t NumCurveFitConsts = kMaxConsts;
    std::string RawDataFileName = "None";
    int16_t NPSHCurveFitType = 1;
    int16_t NumNPSHCurveFitConsts = kMaxConsts;
    float NPSHAffinityExponent = 1.7f;
    float NPSHMinAllowable = -9999.0f;
    int16_t EffCurveFitType = 1;
    int16_t NumEffCurveFitConsts = kMaxConsts;
    int16_t RunoutFlowType = 0;
    float RunoutFlow = 0.0f;
    std::string RunoutFlowUnits = "None";
    float BEPUser = 0.0f;
    std::string BEPUserUnits = "None";

    // Index 0..count-1; 0 and no store outside.
    float CurveFitConstant(int16_t i) const { return get(curve_, NumCurveFitConsts, i); }
    void CurveFitConstant(int16_t i, float v) { put(curve_, NumCurveFitConsts, i, v); }
    float NPSHCurveFitConstant(int16_t i) const { return get(npsh_, NumNPSHCurveFitConsts, i); }
    void NPSHCurveFitConstant(int16_t i, float v) { put(npsh_, NumNPSHCurveFitConsts, i, v); }
    float EffCurveFitConstant(int16_t i) const { return get(eff_, NumEffCurveFitConsts, i); }
    void EffCurveFitConstant(int16_t i, float v) { put(eff_, NumEffCurveFitConsts, i, v); }

    // The configuration's shared data set (X flow, Y1 rise, Y2 efficiency or power) in `rawData`, the raw data
    // sets of the compressor's model; null when that manager does not hold it, or without one.
    std::shared_ptr<CRawDataSet> DataSet(const CRawDataManager* rawData) const;
    bool EfficiencyDataExists(const CRawDataManager* rawData) const;
    // The same with the configuration's data set given (a library entry's, which no model's manager holds).
    bool EfficiencyDataExistsInSet(const CRawDataSet* dataSet) const;
    bool NPSHDataExists() const;
    void CopyCurveConstantsFrom(const CCompressorConfiguration& source);

    std::string BuildData(int16_t BuildToVersionNum) const;
    void ParseData(const std::string& DataString, int32_t& IPos, int16_t SepType, int16_t DataStringVersion,
                   int16_t& ErrFlag);
    // This configuration's part of a scenario text, walked with the compressor's walk (scenario and parent
    // texts, positions, action): merged or compared slot by slot.
    void BuildConfigScenarioData(JctScenarioWalk& walk, int16_t ActionType, int16_t ScenarioDataVer,
                                 int16_t ParentDataVer);
    // How many fields BuildData(9999) writes.
    int32_t NumRecordFields() const;

private:
    using Consts = std::array<float, kMaxConsts>;
    static float get(const Consts& c, int16_t n, int16_t i) {
        return i < 0 || i >= n || i >= kMaxConsts ? 0.0f : c[static_cast<size_t>(i)];
    }
    static void put(Consts& c, int16_t n, int16_t i, float v) {
        if (i >= 0 && i < n && i < kMaxConsts) c[static_cast<size_t>(i)] = v;
    }
    Consts curve_{};
    Consts npsh_{};
    Consts eff_{};
};

// The parameter preferences' choices for new compressors and configurations: "Flow Rate" (0 volumetric,
// 1 mass) and "HGL/Pressure" (0 head, 1 pressure); their units are the preferred units of those families.
struct CompressorParameterPreferences {
    int16_t FlowRate = 0;
    int16_t HGLPressure = 1;
};
// The compressor module's program-wide state: the preferences in force, which the settings file fills.
// Assigning a fresh CompressorsModuleState resets it.
// program-wide: the settings file's compressor preferences.
struct CompressorsModuleState {
    CompressorParameterPreferences CompressorPreferences;
};
inline CompressorsModuleState& CompressorsState() {
    static CompressorsModuleState state;
    return state;
}
