// A junction as the raw data manager sees it. CJctCommon keeps JctType and RawDataFileName as public fields, so
// the manager's interface is answered by this view of one junction; the junction model hands the view of each
// junction to the scenario manager, which returns it from JunctionByNumber and LoadTemplateJct.
#pragma once

#include "foundation/ScenarioModel.h"
#include "model/junctions/CJctCommon.h"

class JctRawDataView final : public RawDataJunction {
public:
    explicit JctRawDataView(CJctCommon& jct) : jct_(jct) {}
    CJctCommon& Junction() const { return jct_; }

    int16_t Number() const override { return jct_.Number(); }
    int16_t JctType() const override { return jct_.JctType; }
    std::string RawDataFileName() const override { return jct_.RawDataFileName; }
    void SetRawDataFileName(const std::string& key) override { jct_.RawDataFileName = key; }
    // Curve configurations are the compressor type's; other types have none.
    int16_t NumConfigs() const override { return jct_.NumConfigs(); }
    std::string ConfigRawDataFileName(int16_t config) const override { return jct_.ConfigRawDataFileName(config); }
    void SetConfigRawDataFileName(int16_t config, const std::string& key) override {
        jct_.SetConfigRawDataFileName(config, key);
    }
    int16_t GetRawDataConfigIndex(const std::string& key) const override { return jct_.GetRawDataConfigIndex(key); }
    void CopyMeFrom(CRawDataManager& rawData, const RawDataJunction& other, int16_t copyLevel) override;
    void CopyCompressorConfigFrom(CRawDataManager& rawData, const RawDataJunction& other, int16_t config) override;

private:
    CJctCommon& jct_;
};

