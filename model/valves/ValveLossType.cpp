#include "model/valves/ValveLossType.h"

#include "foundation/CRawDataManager.h"
#include "foundation/Fields.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/ValveLinks.h"
#include "units/UnitsConversion.h"
#include "foundation/FoundationState.h"

ValveLossType::ValveLossType(int16_t typeCode) : CJctType(typeCode) {}

CJctCommon* ValveLossType::parentJunction() const { return ParentJunction(); }

// ---------------------------------------------------------------- properties

void ValveLossType::LossValueUser(float value) {
    lossValueUser_ = value;
    LossValueChanged = value;
}

float ValveLossType::LossValue(int32_t diaChangeType) const {
    switch (diaChangeType) {
    case 0: case 2: return lossValueUser_;
    case 1: case 3: return LossValueChanged;
    default: return 0.0f;
    }
}

void ValveLossType::ID(float value) {
    id_ = value;
    if (updateIDSolver()) UpdateLossFactor(0);
}

void ValveLossType::IDUnits(const std::string& value) {
    idUnits_ = value;
    ID(id_);
}

void ValveLossType::BaseAreaType(int16_t value) {
    baseAreaType_ = value;
    UpdateBaseArea();
}

void ValveLossType::BaseAreaValue(float value) {
    baseAreaValue_ = value;
    UpdateBaseArea();
}

void ValveLossType::BaseAreaUnits(const std::string& value) {
    baseAreaUnits_ = value;
    UpdateBaseArea();
}

void ValveLossType::BaseAreaSqFt(float value) {
    if (value == baseAreaSqFt_) return;
    baseAreaSqFt_ = value;
    UpdateLossFactor(0);
}

void ValveLossType::UpdateBaseArea() {
    if (SuppressBaseAreaUpdate) return;
    BaseAreaSqFt(baseAreaFromInputs(parentJunction()));
}

void ValveLossType::CopyOptimizationData(const CJctType& other) {
    ClearConstraints();
    OptimizeFlag = other.OptimizeFlag;
    if (const auto* names = dynamic_cast<const ValveConstraintNames*>(&other))
        for (const std::string& name : names->ConstraintNames()) AddConstraint(name);
}

bool ValveLossType::usesRawDataCurve() const {
    return LossType == ValveLossModel::VariableK || LossType == ValveLossModel::ResistanceCurve;
}

void ValveLossType::UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber) {
    if (CommonStrings::IsStringUndefined(RawDataKey)) return;
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    const int16_t scenario = scenarios ? scenarios->CurrentScenarioIndex() : 0;
    if (usesRawDataCurve()) {
        const bool registered =
            rawData && rawData->AddRawDataReference(RawDataKey, JctNumber, scenario, kJunctionObjectKind) != 0;
        if (!registered) RawDataKey = "None";
        return;
    }
    if (rawData) rawData->RemoveRawDataReference(RawDataKey, JctNumber, scenario);
    RawDataKey = "None";
}

void ValveLossType::initializeLossInputs() {
    PressureType = ValvesState().ValvePreferences.HGLPressure;
    PressureUnits = "None";
    FlowType = ValvesState().ValvePreferences.FlowRate;
    FlowUnits = "None";
    MaxGraphX = -1.0f;
    CurveFitType = 1;
    numCurveFitConsts_ = kMaxCurveFitConsts;
    curveFitConstants_.fill(0.0f);
    restrictedArea_ = 0.0f;
    restrictedAreaUnits_ = "None";
    RestrictedAreaSqFt = 0.0f;
    ValveLossType::LossValueUser(0.0f);
    baseAreaType_ = ValveBaseArea::UpstreamPipe;
    baseAreaValue_ = 0.0f;
    baseAreaUnits_ = "None";
    baseAreaSqFt_ = 0.0f;
    FD = 0.0f;
    FL = 0.0f;
    id_ = 0.0f;
    idUnits_ = "None";
    IDSolver = 0.0f;
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
}

// ---------------------------------------------------------------- connections

bool ValveLossType::inlineOrExitConnections(CJctCommon& Parent, bool atExit) {
    const int16_t pipes = Parent.NumberOfPipes();
    NumJctTypePipes = pipes;
    const bool ok = atExit ? pipes == 1 && Parent.PipeNumber(1) > 0 : ValveTables::TwoPipesInline(Parent);
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

void ValveLossType::inlineOrExitReducerDiameters(const CJctCommon* parent, float d, bool atExit, float& D1,
                                                 float& D2) const {
    D1 = D2 = d;
    if (!parent) return;
    ValvePipeResults& results = ValvePipes();
    auto diameter = [&](int16_t pipeIndex) {
        return pipeIndex >= 1 ? static_cast<float>(results.IDFeet(pipeIndex, 3)) : d;
    };
    const int16_t pipes = parent->NumberOfPipes();
    if (pipes == 2 && !atExit) {
        const int16_t first = parent->PipeIndex(1);
        const int16_t second = parent->PipeIndex(2);
        const bool reversed = first >= 1 && second >= 1 && results.OutputFlowPipe(first) < 0.0 &&
                              results.OutputFlowPipe(second) >= 0.0;
        D1 = diameter(reversed ? second : first);
        D2 = diameter(reversed ? first : second);
    } else if (pipes == 1 && atExit) {
        const int16_t only = parent->PipeIndex(1);
        if (only < 1 || results.OutputFlowPipe(only) >= 0.0) D1 = diameter(only);
        else D2 = diameter(only);
    }
}

// ---------------------------------------------------------------- loss factor pieces

void ValveLossType::updateMultipliersAt(CJctCommon* parent, float D) {
    cdaMultiplier_ = positiveOrOne(GetCdAMultiplierFromDiameter(D));
    if (parent) parent->CdASolverSet(static_cast<double>(RestrictedAreaSqFt * cdaMultiplier_));
    flMultiplier_ = positiveOrOne(GetFLMultiplierFromDiameter(D));
    idMultiplier_ = positiveOrOne(GetIDMultiplierFromDiameter(D));
}

void ValveLossType::updatePipingGeometry(const CJctCommon* parent) {
    if (!(IDSolver > 0.0f)) return;
    const float d = IDSolver;
    float D1 = d, D2 = d;
    reducerDiameters(parent, d, D1, D2);
    // The reducer terms are clipped at 0: a valve wider than its pipes would otherwise give negative KB terms
    // and an xTP denominator that can reach 0 or go negative.
    const ValveTables::PipingGeometry g = ValveTables::ComputePipingGeometry(
        d, D1, D2, d / ValveTables::kFeetPerInch, lossValueUser_ * lossMultiplier_, XtSolver);
    SumK = g.SumK;
    FP = g.FP;
    if (g.SumK > 0.0f) XtpSolver = g.Xtp;
}

// ---------------------------------------------------------------- record pieces

std::string ValveLossType::curveFields() const {
    using namespace JctRecord;
    std::string r = field(int32_t{PressureType}) + textField(PressureUnits) + field(int32_t{FlowType}) +
                    textField(FlowUnits) + field(MaxGraphX) + field(int32_t{CurveFitType}) +
                    field(int32_t{numCurveFitConsts_});
    for (int16_t i = 0; i < numCurveFitConsts_; ++i) r += field(curveFitConstants_[static_cast<size_t>(i)]);
    return r;
}

int16_t ValveLossType::readCurveFields(JctRecord::Reader& read) {
    read.integer(PressureType);
    const int16_t pressureTypeRead = PressureType;
    read.text(PressureUnits);
    read.integer(FlowType);
    read.text(FlowUnits);
    read.single(MaxGraphX);
    read.integer(CurveFitType);
    int16_t constants = numCurveFitConsts_;
    read.integer(constants);
    NumCurveFitConsts(constants);
    for (int16_t i = 0; i < numCurveFitConsts_; ++i) read.single(curveFitConstants_[static_cast<size_t>(i)]);
    // A damaged count beyond five places still has its fields in the record: step over them.
    const int32_t extra = read.count(static_cast<int16_t>(constants - numCurveFitConsts_));
    for (int32_t i = 0; i < extra && !read.pastEnd(); ++i) {
        float skipped = 0.0f;
        read.single(skipped);
    }
    return pressureTypeRead;
}

std::string ValveLossType::lossAndBaseAreaFields() const {
    using namespace JctRecord;
    return field(restrictedArea_) + textField(restrictedAreaUnits_) + field(lossValueUser_) +
           field(int32_t{baseAreaType_}) + field(baseAreaValue_) + textField(baseAreaUnits_);
}

void ValveLossType::readRestrictedAreaFields(JctRecord::Reader& read) {
    float area = restrictedArea_;
    read.single(area);
    RestrictedArea(area);
    std::string areaUnits = restrictedAreaUnits_;
    read.text(areaUnits);
    RestrictedAreaUnits(areaUnits);
}

void ValveLossType::readBaseAreaFields(JctRecord::Reader& read) {
    int16_t baseType = baseAreaType_;
    read.integer(baseType);
    BaseAreaType(baseType);
    float baseValue = baseAreaValue_;
    read.single(baseValue);
    BaseAreaValue(baseValue);
    std::string baseUnits = baseAreaUnits_;
    read.text(baseUnits);
    BaseAreaUnits(baseUnits);
}

std::string ValveLossType::multiplierAndOptimizationFields(bool CustomJctDataOnly) const {
    using namespace JctRecord;
    std::string r = dataSetField(LossMultipliers.get());
    if (!CustomJctDataOnly) {
        r += field(int32_t{OptimizeFlag}) + constraintNameFields();
        r += listField(JctCostDBDesc);
    }
    return r;
}

void ValveLossType::readMultiplierAndOptimizationFields(JctRecord::Reader& read, const std::string& record,
                                                        int32_t& position, bool CustomJctDataOnly) {
    ClearAllLossMultipliers(false);
    LossMultipliers->ParseDataSetData(record, position, true);
    SetLossMultDiamUnitFactor();
    if (CustomJctDataOnly) return;
    read.integer(OptimizeFlag);
    readConstraintNames(read);
    read.listText(JctCostDBDesc);
}

std::string ValveLossType::diameterFields() const {
    using namespace JctRecord;
    return field(FD) + field(FL) + field(id_) + textField(idUnits_);
}

void ValveLossType::readDiameterFields(JctRecord::Reader& read, bool emptyUnitsAreNone) {
    read.single(FD);
    read.single(FL);
    float id = id_;
    read.single(id);
    ID(id);
    std::string units = idUnits_;
    if ((!read.text(units) && read.pastEnd()) || (emptyUnitsAreNone && units.empty())) units = "None";
    IDUnits(units);
}

void ValveLossType::dropOldCurve() {
    PressureType = 1;
    PressureUnits = "None";
    FlowType = 1;
    FlowUnits = "None";
    curveFitConstants_.fill(0.0f);
}

// ---------------------------------------------------------------- copies

void ValveLossType::copyCurveFrom(const ValveLossType& other) {
    PressureType = other.PressureType;
    PressureUnits = other.PressureUnits;
    FlowType = other.FlowType;
    FlowUnits = other.FlowUnits;
    MaxGraphX = other.MaxGraphX;
    CurveFitType = other.CurveFitType;
    numCurveFitConsts_ = other.numCurveFitConsts_;
    curveFitConstants_ = other.curveFitConstants_;
}

void ValveLossType::copyMultipliersFrom(const ValveLossType& other) {
    ClearAllLossMultipliers(false);
    if (other.LossMultipliers && LossMultipliers) LossMultipliers->CopyMeFrom(*other.LossMultipliers);
    SetLossMultDiamUnitFactor();
}

// ---------------------------------------------------------------- checks

bool ValveLossType::curveDefined(const CJctCommon& Parent, const CRawDataManager* rawData) const {
    if (CurveFitType == 2) return JctDataSetHasCurve(rawData, Parent.RawDataFileName);
    for (int16_t i = 0; i < numCurveFitConsts_; ++i)
        if (curveFitConstants_[static_cast<size_t>(i)] != 0.0f) return true;
    return false;
}

bool ValveLossType::baseAreaDefined() {
    if (baseAreaType_ != ValveBaseArea::UserArea && baseAreaType_ != ValveBaseArea::UserDiameter) return true;
    const bool defined = baseAreaValue_ > 0.0f && CommonStrings::IsStringDefined(baseAreaUnits_);
    AddDefinedItem("Base Area", defined);
    return defined;
}

// ---------------------------------------------------------------- goal seek

float ValveLossType::solverLossValue(std::string& ReturnUnits, float& SolverValue) const {
    SolverValue = LossValueChanged;
    ReturnUnits = "None";
    return LossValueChanged;
}

float ValveLossType::solverCdAInUserUnits(std::string& ReturnUnits, float& SolverValue) const {
    const CJctCommon* parent = parentJunction();
    SolverValue = parent ? static_cast<float>(parent->CdASolverStored()) : 0.0f;
    ReturnUnits = restrictedAreaUnits_;
    if (!CommonStrings::IsStringDefined(restrictedAreaUnits_)) return 0.0f;
    return SolverValue * Units::GetAreaFactorFromSquareFeet(restrictedAreaUnits_);
}

void ValveLossType::cdaToSolver(float ValueToSet) {
    if (CJctCommon* parent = parentJunction()) parent->CdASolverSet(ValueToSet);
}
