// CAddLoss: one catalog item's record, display name and loss factor.
#include "model/pipes/CAddLoss.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/Junction_correlations.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kFeetPerInch = 0.08333333f;
// The kind-0 unset threshold: a flow above it is a known flow.
constexpr double kFlowKnownAbove = -0.15e30;

// Reads a record field by field; a field that cannot be converted is passed over, so one damaged number
// does not shift every later field onto the wrong member.
class RecordFields {
public:
    RecordFields(const std::string& record, int32_t& position) : record_(record), position_(position) {}

    void text(std::string& value) {
        int16_t status = 0;
        std::string field = value;
        READMOD::ParseNextStringField(record_, position_, 0, field, status, true);
        if (status == READMOD::kFieldRead) value = CommonStrings::ConvertDelimiterToCommas(field, true);
        else if (status == READMOD::kFieldEmpty) value.clear();
    }
    void number(int32_t& value) { read(value, READMOD::ParseNextLongField); }
    void number(int16_t& value) { read(value, READMOD::ParseNextIntegerField); }
    void number(float& value) { read(value, READMOD::ParseNextSingleField); }

private:
    template <class T, class Reader>
    void read(T& value, Reader reader) {
        int16_t status = 0;
        reader(record_, position_, 0, value, status);
        if (status == READMOD::kFieldError) skip();
    }
    void skip() {
        std::string ignored;
        int16_t status = 0;
        READMOD::ParseNextStringField(record_, position_, 0, ignored, status, false);
    }

    const std::string& record_;
    int32_t& position_;
};

bool carriesLossValue(int32_t model) {
    return model == static_cast<int32_t>(LossModel::KConstant) || model == static_cast<int32_t>(LossModel::KOverFT) ||
           model == static_cast<int32_t>(LossModel::SmoothBendCrane);
}

bool carriesTable(int32_t model) {
    return model == static_cast<int32_t>(LossModel::KOfD) || model == static_cast<int32_t>(LossModel::KOfDOverFT);
}

std::string listText(const std::string& text) { return CommonStrings::ConvertCommasToDelimiter(text, {}, true); }

float lossOrZero(double k) {
    if (!std::isfinite(k) || std::fabs(k) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(k);
}

}  // namespace

CAddLoss::CAddLoss(const CAddLoss& other) { *this = other; }

CAddLoss& CAddLoss::operator=(const CAddLoss& other) {
    if (this == &other) return *this;
    ID = other.ID;
    Source = other.Source;
    Category = other.Category;
    AddLossType = other.AddLossType;
    AddLossSubType = other.AddLossSubType;
    AddLossGeometry = other.AddLossGeometry;
    AddLossGeometryValue = other.AddLossGeometryValue;
    Name = other.Name;
    Reference = other.Reference;
    LossModelType = other.LossModelType;
    LossValue = other.LossValue;
    AddLossRawData = other.AddLossRawData ? std::make_unique<CRawDataSet>() : nullptr;
    if (AddLossRawData) {
        AddLossRawData->CopyMeFrom(*other.AddLossRawData);
        AddLossRawData->SetupArraysInSolverUnits();
    }
    BendRadiusRatio = other.BendRadiusRatio;
    IsDynamicK = other.IsDynamicK;
    OrigFromModelFile = other.OrigFromModelFile;
    DBSourceNum = other.DBSourceNum;
    ReadOnly = other.ReadOnly;
    CurveFitType = other.CurveFitType;
    NumCurveFitConsts = other.NumCurveFitConsts;
    PressureType = other.PressureType;
    PressureUnits = other.PressureUnits;
    FlowType = other.FlowType;
    FlowUnits = other.FlowUnits;
    return *this;
}

std::string CAddLoss::BuildData() const {
    std::string record = std::to_string(DBSourceNum) + "," + std::to_string(ID) + "," + std::to_string(Source) + "," +
                         std::to_string(Category) + "," + listText(AddLossType) + "," + listText(AddLossSubType) + "," +
                         std::to_string(AddLossGeometry) + "," + CommonNumbers::fileTextOfSingle(AddLossGeometryValue) +
                         "," + listText(Name) + "," + listText(Reference) + "," + std::to_string(LossModelType);
    if (carriesLossValue(LossModelType)) {
        record += "," + CommonNumbers::fileTextOfSingle(LossValue);
    } else if (carriesTable(LossModelType)) {
        // The raw data text without its reference key begins with its own separator.
        record += AddLossRawData ? AddLossRawData->BuildDataSetData(false) : CRawDataSet().BuildDataSetData(false);
    }
    return record;
}

void CAddLoss::ParseData(const std::string& record, int32_t& position) {
    RecordFields fields(record, position);
    int16_t databaseNumber = 0;  // set by the database reader, not by the record
    fields.number(databaseNumber);
    fields.number(ID);
    fields.number(Source);
    fields.number(Category);
    fields.text(AddLossType);
    fields.text(AddLossSubType);
    fields.number(AddLossGeometry);
    fields.number(AddLossGeometryValue);
    fields.text(Name);
    fields.text(Reference);
    fields.number(LossModelType);
    if (carriesLossValue(LossModelType)) {
        fields.number(LossValue);
    } else if (LossModelType == static_cast<int32_t>(LossModel::Polynomial)) {
        IsDynamicK = true;
    } else if (carriesTable(LossModelType)) {
        AddLossRawData = std::make_unique<CRawDataSet>();
        AddLossRawData->ParseDataSetData(record, position, false);
        AddLossRawData->SetupArraysInSolverUnits();
    }
    BendRadiusRatio = 0.0f;
    if (Category == static_cast<int32_t>(LossCategory::ElbowBend) && AddLossSubType.rfind("r/D=", 0) == 0)
        BendRadiusRatio = CommonNumbers::ParseSingle(std::string_view(AddLossSubType).substr(4), true);
}

std::string CAddLoss::GetDisplayName(int16_t ShowType, bool ShowSourceLetter) const {
    const std::string value = CommonNumbers::textOfSingle(AddLossGeometryValue);
    const bool subTypeDefined = CommonStrings::IsStringDefined(AddLossSubType);
    const std::string sourcePart = " (" + CAddLossMgr::GetSourceLetterFromNumber(Source) + ")";

    if (ShowType == 4) {
        if (Category != static_cast<int32_t>(LossCategory::Valve)) return "Not A Valve";
        std::string text = AddLossType;
        if (subTypeDefined) {
            std::string subType = AddLossSubType;
            if (const size_t slash = subType.find('\\'); slash != std::string::npos) subType[slash] = '/';
            text += " - " + subType;
        }
        if (AddLossGeometry == static_cast<int32_t>(LossGeometry::OpenPercentage)) text += "  PO=" + value;
        return text + sourcePart;
    }
    if (ShowType < 1 || ShowType > 3) return {};

    std::string text;
    auto append = [&text](const std::string& part) { text += text.empty() ? part : ", " + part; };
    if (ShowType == 1) text = CAddLossMgr::GetAddLossCatText(Category, ID);
    if (ShowType == 1 || ShowType == 2) {
        append(AddLossType);
        if (subTypeDefined) text += ", " + AddLossSubType;
    }
    switch (static_cast<LossGeometry>(AddLossGeometry)) {
        case LossGeometry::None:
            if (ShowType == 3) append(subTypeDefined ? AddLossSubType : AddLossType);
            break;
        case LossGeometry::Angle: append(value + " deg."); break;
        case LossGeometry::OpenPercentage: append("PO=" + value); break;
        case LossGeometry::AreaRatio: append("AR=" + value); break;
        case LossGeometry::LOverD: append("L/D=" + value); break;
        case LossGeometry::ROverD: append("r/D=" + value); break;
        case LossGeometry::Type: append("Type " + value); break;
        default: break;
    }
    if (ShowSourceLetter) text += sourcePart;
    return text;
}

float CAddLoss::CalcLossForItem(int32_t pipeIndex, float InputPipeDia, double InputPipeFlow,
                                const PipeListModuleState* pipes) const {
    const float working = pipeIndex == -1 ? InputPipeDia : AddLossPipeDiameterFeet(pipes, pipeIndex, false);
    const float withFallback = pipeIndex == -1 ? InputPipeDia : AddLossPipeDiameterFeet(pipes, pipeIndex, true);
    auto fT = [withFallback] { return static_cast<double>(Junction::CraneFrictionFactorFT(withFallback / kFeetPerInch)); };
    bool extrapolated = false;

    switch (static_cast<LossModel>(LossModelType)) {
        case LossModel::KConstant:
            return LossValue;
        case LossModel::KOverFT:
            return lossOrZero(LossValue * fT());
        case LossModel::SmoothBendCrane:
            if (BendRadiusRatio > 0.0f && AddLossGeometry == static_cast<int32_t>(LossGeometry::Angle))
                return Junction::BendLossKForAngle(withFallback, BendRadiusRatio, AddLossGeometryValue);
            return lossOrZero(LossValue * fT());
        case LossModel::KOfD:
            if (!AddLossRawData) return 0.0f;
            return AddLossRawData->GetInterpolatedValueSolverUnits(working, 1, true, 0, extrapolated);
        case LossModel::KOfDOverFT: {
            if (!AddLossRawData) return 0.0f;
            const float kOverFT = AddLossRawData->GetInterpolatedValueSolverUnits(working, 1, true, 0, extrapolated);
            return lossOrZero(kOverFT * fT());
        }
        case LossModel::Polynomial:
            // No polynomial in flow is defined yet: with a known flow the item says it cannot give a loss.
            return InputPipeFlow > kFlowKnownAbove ? -1.0f : 0.0f;
        default:
            return 0.0f;
    }
}
