// CJctGenComp: junction type 20, "General Component": any element between two pipes with a constant-K or curve
// loss, an optional CdA for sonic choking, a closed special condition, its base area and loss multipliers.
#pragma once

#include "model/components/LossComponentType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctGenComp : public LossComponentType {
public:
    static constexpr int16_t kTypeCode = 20;
    static constexpr int32_t kLossValueParam = 2000;

    CJctGenComp();

    // The kind of component; kept in the record and copied, nothing else.
    int16_t GenCompType = 0;

    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override;
    bool JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) override;
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 103, 104, 105}; }
    std::vector<ComponentGridRow> GlobalEditRows(const CJctCommon& Parent) const override;

protected:
    std::string leadingFields() const override;
    void readLeadingFields(JctRecord::Reader& read) override { read.integer(GenCompType); }
    void copyLeadingFieldsFrom(const LossComponentType& other) override;
};

std::unique_ptr<CJctType> MakeJctGenComp();
