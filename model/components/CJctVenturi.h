// CJctVenturi: junction type 13, "Venturi": a throat between two pipes with a Cd, constant-K or curve loss
// model, an optional CdA for sonic choking, the base area of its loss factor and its loss multipliers.
#pragma once

#include "model/components/LossComponentType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctVenturi : public LossComponentType {
public:
    static constexpr int16_t kTypeCode = 13;
    static constexpr int32_t kLossValueParam = 1300;

    CJctVenturi();

    // Throat flow area as entered; the solver set-up reads both directly.
    float FlowArea = 0.0f;
    std::string FlowAreaUnits = "None";

    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override;
    bool JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) override;
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    std::vector<int16_t> DefaultMDParams() const override { return {106, 102, 103, 104, 105}; }
    std::vector<ComponentGridRow> GlobalEditRows(const CJctCommon& Parent) const override;

protected:
    std::string flowAreaFields() const override;
    void readFlowAreaFields(JctRecord::Reader& read) override;
    void copyFlowAreaFieldsFrom(const LossComponentType& other) override;
    void copyOwnGridRowFrom(int16_t id, const LossComponentType& other) override;
    std::vector<std::string> ownMDCells(int16_t ParamNum) const override;
};

std::unique_ptr<CJctType> MakeJctVenturi();
