/*
 * Builds a junction type on LossComponentType that has no flow area of its own: loss value, base
 * area, CdA and multipliers all come from the base class. It adds one leading record field,
 * GenCompType, and shows the parent junction's special condition in its texts.
 */
#include "model/components/CJctGenComp.h"

#include "model/junctions/CJctCommon.h"

namespace {

// GlobalEditRows repeats the ids 106 to 110 as plain numbers, so a change here must be made there
// too; base area, for one, is 107 in both.
constexpr LossComponentLayout kGenCompLayout{
    .lossValueParam = CJctGenComp::kLossValueParam,
    .cdModel = false,
    .cdaId = 106,
    .baseAreaId = 107,
    .optimizationLevelId = 108,
    .constraintsId = 109,
    .multipliersId = 110,
    .costDatabaseId = 111,
    .pressureSlot = 3,
    .curveListSlot = 2010,
    .rawDataSetSlot = 17,
    .constraintListSlot = 2020,
};

}  // namespace

std::unique_ptr<CJctType> MakeJctGenComp() { return std::make_unique<CJctGenComp>(); }

CJctGenComp::CJctGenComp() : LossComponentType(kTypeCode, kGenCompLayout) {}

void CJctGenComp::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    InitializeLossData(CompressorsState().CompressorPreferences.HGLPressure, CompressorsState().CompressorPreferences.FlowRate);
    GenCompType = 0;
    LossType = ComponentLossModel::KConstant;
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    ComponentCommon::ApplyClassRules(*this, JctName, MaxNumPipes, SpcCond);
}

std::string CJctGenComp::leadingFields() const { return JctRecord::field(int32_t{GenCompType}); }

void CJctGenComp::copyLeadingFieldsFrom(const LossComponentType& other) {
    // The cast is unchecked: the caller must pass a junction type of this same class.
    GenCompType = static_cast<const CJctGenComp&>(other).GenCompType;
}

bool CJctGenComp::JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool) {
    // Both checks run before they are combined, so a failed loss value does not keep the base area
    // from being checked.
    const bool loss = lossValueCheck(Parent, rawData);
    const bool base = baseAreaCheck();
    return loss && base;
}

std::vector<std::string> CJctGenComp::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    // Closed appears in both the short and the full text, None only in the full one; other
    // conditions add no line.
    if (Parent.SpecialCondition() == 1) lines.push_back("Special Condition: Closed");
    else if (full && Parent.SpecialCondition() == 0) lines.push_back("Special Condition: None");
    lossPopUpLines(lines, false);
    multipliersPopUpLine(lines, full);
    baseAreaPopUpLine(lines, full);
    cdaPopUpLine(lines, full);
    optimizationPopUpLines(lines);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

std::vector<ComponentGridRow> CJctGenComp::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<ComponentGridRow> rows;
    rows.push_back({true, "Loss Model", "", 0, ""});
    addLossGridRows(rows, false, 110);
    addBaseAreaGridRow(rows, 107);
    addCdAGridRow(rows, 106);
    rows.push_back({true, "Optional", "", 0, ""});
    AppendJctOptionalCommonRows(rows, Parent);
    // Unlike the pop-up, the grid lists None every time, which gives the row 101 for either
    // condition.
    if (Parent.SpecialCondition() == 1) rows.push_back({false, "Special Condition", "Closed", 101, ""});
    else if (Parent.SpecialCondition() == 0) rows.push_back({false, "Special Condition", "None", 101, ""});
    addOptimizationGridRows(rows, 108, 109);
    return rows;
}
