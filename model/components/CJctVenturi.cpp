#include "model/components/CJctVenturi.h"

#include "model/junctions/CJctCommon.h"

using ComponentText::number;

namespace {

constexpr LossComponentLayout kVenturiLayout{
    .lossValueParam = CJctVenturi::kLossValueParam,
    .cdModel = true,
    .cdaId = 107,
    .baseAreaId = 108,
    .optimizationLevelId = 109,
    .constraintsId = 110,
    .multipliersId = 111,
    .costDatabaseId = 112,
    .pressureSlot = 2,
    .curveListSlot = 1309,
    .rawDataSetSlot = 18,
    .constraintListSlot = 1321,
};

}  // namespace

std::unique_ptr<CJctType> MakeJctVenturi() { return std::make_unique<CJctVenturi>(); }

CJctVenturi::CJctVenturi() : LossComponentType(kTypeCode, kVenturiLayout) {}

void CJctVenturi::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    InitializeLossData(CompressorsState().CompressorPreferences.HGLPressure, CompressorsState().CompressorPreferences.FlowRate);
    LossType = ComponentLossModel::KConstant;
    FlowArea = 0.0f;
    FlowAreaUnits = "None";
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    ComponentCommon::ApplyClassRules(*this, JctName, MaxNumPipes, SpcCond);
}

std::string CJctVenturi::flowAreaFields() const {
    using namespace JctRecord;
    return field(FlowArea) + textField(FlowAreaUnits);
}

void CJctVenturi::readFlowAreaFields(JctRecord::Reader& read) {
    read.single(FlowArea);
    read.text(FlowAreaUnits);
}

void CJctVenturi::copyFlowAreaFieldsFrom(const LossComponentType& other) {
    const auto& o = static_cast<const CJctVenturi&>(other);
    FlowArea = o.FlowArea;
    FlowAreaUnits = o.FlowAreaUnits;
}

bool CJctVenturi::JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool) {
    const bool area = CommonStrings::IsStringDefined(FlowAreaUnits);
    AddDefinedItem("Flow Area", area);
    const bool loss = lossValueCheck(Parent, rawData);
    const bool base = baseAreaCheck();
    return area && loss && base;
}

std::vector<std::string> CJctVenturi::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lossPopUpLines(lines, true);
    multipliersPopUpLine(lines, full);
    if (CommonStrings::IsStringDefined(FlowAreaUnits)) lines.push_back("Flow Area: " + ComponentText::valueAndUnits(FlowArea, FlowAreaUnits));
    else if (full) lines.push_back("Flow Area: Unspecified");
    cdaPopUpLine(lines, full);
    baseAreaPopUpLine(lines, full);
    optimizationPopUpLines(lines);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

std::vector<std::string> CJctVenturi::ownMDCells(int16_t ParamNum) const {
    if (ParamNum == 106) return areaCells(FlowArea, FlowAreaUnits);
    return {};
}

std::vector<ComponentGridRow> CJctVenturi::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<ComponentGridRow> rows;
    rows.push_back({true, "Loss Model", "", 0, ""});
    addLossGridRows(rows, true, 111);
    rows.push_back({false, "Flow Area", ComponentText::valueAndUnits(FlowArea, FlowAreaUnits), 106, ""});
    addBaseAreaGridRow(rows, 108);
    addCdAGridRow(rows, 107);
    rows.push_back({true, "Optional", "", 0, ""});
    AppendJctOptionalCommonRows(rows, Parent);
    addOptimizationGridRows(rows, 109, 110);
    return rows;
}

void CJctVenturi::copyOwnGridRowFrom(int16_t id, const LossComponentType& other) {
    if (id == 106) copyFlowAreaFieldsFrom(other);
}
