// CJctHeatExch: defaults, the heat-rate constants, the record part with its older layouts and the copy between
// junctions.
#include "model/components/CJctHeatExch.h"

#include "foundation/CRawDataSet.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace {

// The count is a public field, so the index is held to the array's room as well as to the count; a
// count set too high cannot lead outside the array.
bool validConstant(int16_t index, int16_t count) {
    return index >= 0 && index < count && index < ComponentLossData::kMaxConsts;
}

// A count read from a record, held to the room of the constant lists.
int16_t heldCount(int16_t count) {
    return std::clamp<int16_t>(count, 0, ComponentLossData::kMaxConsts);
}

}  // namespace

std::unique_ptr<CJctType> MakeJctHeatExch() { return std::make_unique<CJctHeatExch>(); }

namespace HexModel {

// These codes are the numbers written to the record as HexType. Giving an existing code another
// meaning would change what saved records say; a code without a case gives an empty text.
std::string ConfigurationText(int16_t hexType) {
    switch (hexType) {
    case 0: return "Specified Heat Rate In Constant";
    case 1: return "Parallel";
    case 2: return "Counter-Flow";
    case 3: return "Cross-Flow, Both Fluids Unmixed";
    case 4: return "Cross-Flow, System Fluid Mixed";
    case 5: return "Cross-Flow, Secondary Fluid Mixed";
    case 6: return "Shell & Tube, 1 Shell Pass, Mult. of 2 Tube Passes";
    case 7: return "Controlled Downstream Temperature";
    case 8: return "Controlled Downstream Temperature (stagnation)";
    case 9: return "Shell & Tube, 2 Shell Passes, Mult. of 4 Tube Passes";
    case 10: return "Temperature Stagnation Rise";
    case 11: return "Enthalpy Stagnation Rise";
    case 12: return "Specified Heat Rate In vs. Flow";
    default: return {};
    }
}

}  // namespace HexModel

// Only the type's name and capability flags are set here. The data fields start from their
// initializers in the class and get their working defaults in InitializeJctType.
CJctHeatExch::CJctHeatExch() : CJctType(kTypeCode) {
    JctTypeName = COMPDATA::GetJunctionTypeName(kTypeCode);
    JctTypeVerNum = 2;
    JctHasPipeValues = false;
    JctHasRestrictedArea = false;
    JctHasCostData = true;
    JctHasConstraints = false;
    JctSupportsSpecialCondition = true;
    JctSupportsTransientData = false;
    JctHasEvents = false;
    JctDirectionalType = -1;
    JctSupportsReferencePressure = false;
    TransientSpecialCondition = -1;
}

// Defined here rather than in the header because the tube is held by a unique_ptr to CPipe, which
// the header only declares; deleting it needs the full type.
CJctHeatExch::~CJctHeatExch() = default;

CJctCommon* CJctHeatExch::parentJunction() const {
    return ParentJunction();
}

// An exchanger without a parent junction answers 0.
int16_t CJctHeatExch::parentNumber() const {
    const CJctCommon* parent = parentJunction();
    return parent ? parent->Number() : int16_t{0};
}

// Lowering the count hides the constants above it but does not erase them: they read as 0 and show
// again if the count is raised.
float CJctHeatExch::HeatRateCurveFitConstant(int16_t Index) const {
    return validConstant(Index, NumHeatRateCurveFitConsts) ? heatRateConsts_[static_cast<size_t>(Index)] : 0.0f;
}

// The count has to be set before the constants, since a write at or above the current count is
// dropped. The record reader and the curve copy both keep this order.
void CJctHeatExch::HeatRateCurveFitConstant(int16_t Index, float value) {
    if (validConstant(Index, NumHeatRateCurveFitConsts)) heatRateConsts_[static_cast<size_t>(Index)] = value;
}

// The solver's list has no count of its own; it shares the one of the user's constants.
float CJctHeatExch::HeatRateCurveFitConstantSolver(int16_t Index) const {
    return validConstant(Index, NumHeatRateCurveFitConsts) ? heatRateConstsSolver_[static_cast<size_t>(Index)] : 0.0f;
}

void CJctHeatExch::HeatRateCurveFitConstantSolver(int16_t Index, float value) {
    if (validConstant(Index, NumHeatRateCurveFitConsts)) heatRateConstsSolver_[static_cast<size_t>(Index)] = value;
}

void CJctHeatExch::TakeParameterDefaults(const ParameterPreferences& parameters) {
    DesignFactorHeatTransfer = parameters.PipeDesignHeatTransfer;
    RoughnessType = parameters.LossModel;
}

// Brings every stored field back to its default, so it also serves an exchanger that has been used
// before. The three reference arguments are results: the junction takes its name, pipe limit and
// special condition from them.
void CJctHeatExch::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    InitializeLossData(CompressorsState().CompressorPreferences.HGLPressure, CompressorsState().CompressorPreferences.FlowRate, -1.0f);
    LossType = HexLoss::KConstant;
    HexType = HexModel::SpecifiedHeatRate;
    HeatRate = 0.0f;
    HeatRateUnits = "None";
    SecondFlowRate = SecondSpecificHeat = SecondInletTemp = SecondArea = SecondConvCoefficient = 0.0f;
    SecondFlowRateUnits = SecondSpecificHeatUnits = SecondInletTempUnits = SecondAreaUnits =
        SecondConvCoefficientUnits = "None";
    // Sets the heat-transfer design factor and RoughnessType from the built-in preferences, which
    // is why neither appears among the resets around it. A caller with other preferences can call
    // TakeParameterDefaults again afterwards.
    TakeParameterDefaults(BuiltInPipesModelSettings().ParameterPrefs);
    HeatRateRawDataFileName = HeatRateCurveUnits = HeatRateFlowUnits = "None";
    HeatRateFlowType = 1;
    HeatRateMaxGraphX = 0.0f;
    HeatRateCurveFitType = 1;
    NumHeatRateCurveFitConsts = kMaxConsts;
    heatRateConsts_.fill(0.0f);
    heatRateConstsSolver_.fill(0.0f);
    LinkThermalToHexNumber = LinkThermalToHexIndex = -1;
    TubeInfoVersion = 2;
    TubeMaterial = TubeSize = TubeType = "None";
    TubeID = 0.0f;
    TubeIDUnits = RoughnessDB = RoughnessUnits = TubeLengthUnits = "None";
    Roughness = ScaleFactor = PctBlockedTubes = TubeLengthPerPass = AdditionalLossFactor = 0.0f;
    TotalNumTubes = 0;
    NumPasses = 0;
    OptimizeFlag = 0;
    JctCostDBDesc = "NA";
    TransientSpecialCondition = -1;
    // The tube pipe belongs to the old tube data, so it goes when those fields are cleared.
    tube_.reset();
    JctName = JctTypeName;
    MaxNumPipes = kMaxPipes;
    SpcCond = 0;
}

// ---------------------------------------------------------------- record

std::string CJctHeatExch::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    // The order of the fields is the format: ParseJctTypeData reads them by position, so a field
    // added, moved or left out here needs the same change there. The custom form leaves out the
    // optimize flag, the cost description and the thermal link number.
    std::string r = field(int32_t{HexType}) + field(int32_t{LossType}) + field(int32_t{PressureType}) +
                    textField(PressureUnits) + field(int32_t{FlowType}) + textField(FlowUnits) + field(MaxGraphX) +
                    field(int32_t{CurveFitType}) + field(int32_t{NumCurveFitConsts});
    // The count goes ahead of its constants because the reader needs it to know how many fields
    // follow.
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) r += field(CurveFitConstant(i));
    r += field(HeatRate) + textField(HeatRateUnits) + field(SecondFlowRate) + textField(SecondFlowRateUnits) +
         field(SecondSpecificHeat) + textField(SecondSpecificHeatUnits) + field(SecondInletTemp) +
         textField(SecondInletTempUnits) + field(SecondArea) + textField(SecondAreaUnits) +
         field(SecondConvCoefficient) + textField(SecondConvCoefficientUnits) + field(DesignFactorHeatTransfer) +
         field(LossValueUser()) + field(int32_t{ComponentLossData::BaseAreaType()}) +
         field(ComponentLossData::BaseAreaValue()) + textField(ComponentLossData::BaseAreaUnits());
    r += dataSetField(LossMultipliers().get());
    if (!CustomJctDataOnly) r += field(int32_t{OptimizeFlag}) + listField(JctCostDBDesc);
    // The tube fields are written for the tube model alone. Tube data held under another loss
    // model is therefore not saved, and the reader decides by LossType whether to expect this
    // block.
    if (LossType == HexLoss::TubeConfiguration) {
        // The leading 2 is the layout of the fields that follow, fixed here rather than taken from
        // TubeInfoVersion. The reader uses it to tell this layout from version 1, which held tubes
        // per pass and a blocked count.
        r += field(int32_t{2}) + textField(TubeMaterial) + textField(TubeSize) + textField(TubeType) + field(TubeID) +
             textField(TubeIDUnits) + textField(RoughnessDB) + field(int32_t{RoughnessType}) + field(Roughness) +
             textField(RoughnessUnits) + field(ScaleFactor) + field(TotalNumTubes) + field(int32_t{NumPasses}) +
             field(PctBlockedTubes) + field(TubeLengthPerPass) + textField(TubeLengthUnits) +
             field(AdditionalLossFactor);
    }
    r += textField(HeatRateRawDataFileName) + textField(HeatRateCurveUnits) + field(int32_t{HeatRateFlowType}) +
         textField(HeatRateFlowUnits) + field(HeatRateMaxGraphX) + field(int32_t{HeatRateCurveFitType}) +
         field(int32_t{NumHeatRateCurveFitConsts});
    for (int16_t i = 0; i < NumHeatRateCurveFitConsts; ++i) r += field(HeatRateCurveFitConstant(i));
    // The partner is stored by junction number; LinkThermalToHexIndex is not part of the record.
    if (!CustomJctDataOnly) r += field(int32_t{LinkThermalToHexNumber});
    return r;
}

// Reads the fields in the order BuildJctTypeData writes them, converts the older layouts on the
// way, and settles what depends on several fields only at the end. IPos is where reading starts in
// the text.
void CJctHeatExch::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                    bool CustomJctDataOnly, int16_t /*DataStringVersion*/, int16_t& ErrFlag,
                                    float ConvertFromVer) {
    // Both flags hold during the whole read. Base-area updates stay suspended because the type,
    // value and units arrive one after another, and an update in between would use a mix of old
    // and new values.
    JctTypeRules::FlagScope loadingScope(loading_, true);
    JctTypeRules::FlagScope suspend(SuspendBaseAreaUpdate, true);
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);

    read.integer(HexType);
    read.integer(LossType);
    // The pressure type as read is kept aside, because the decision to clear the curve is taken
    // only after the rest of the record has been read.
    const int16_t pressureTypeRead = readLossCurveFields(read);

    read.single(HeatRate);
    read.text(HeatRateUnits);
    read.single(SecondFlowRate);
    read.text(SecondFlowRateUnits);
    read.single(SecondSpecificHeat);
    read.text(SecondSpecificHeatUnits);
    read.single(SecondInletTemp);
    read.text(SecondInletTempUnits);
    read.single(SecondArea);
    read.text(SecondAreaUnits);
    read.single(SecondConvCoefficient);
    read.text(SecondConvCoefficientUnits);
    read.single(DesignFactorHeatTransfer);
    float lossValue = LossValueUser();
    read.single(lossValue);
    LossValueUser(lossValue);
    if (ConvertFromVer == 2.0f && LossType < 2) {
        // Version 2 kept the loss value in the first curve constant.
        const int16_t savedCount = NumCurveFitConsts;
        // With a count of 0, index 0 lies outside the list, so the count is raised to at least 1
        // for the move and then put back. The constant is zeroed so that the loss value is not
        // held twice.
        NumCurveFitConsts = std::max<int16_t>(NumCurveFitConsts, 1);
        LossValueUser(CurveFitConstant(0));
        CurveFitConstant(0, 0.0f);
        NumCurveFitConsts = savedCount;
    }
    int16_t baseType = ComponentLossData::BaseAreaType();
    if (read.integer(baseType)) ComponentLossData::BaseAreaType(baseType);
    float baseValue = ComponentLossData::BaseAreaValue();
    if (read.single(baseValue)) ComponentLossData::BaseAreaValue(baseValue);
    std::string baseUnits = ComponentLossData::BaseAreaUnits();
    // An empty field is the empty text, as it was written.
    if (read.text(baseUnits) || read.status() == READMOD::kFieldEmpty) ComponentLossData::BaseAreaUnits(baseUnits);

    // Clearing first means that a record without multipliers leaves none behind from earlier data.
    // The data set is parsed only while fields remain and the position is still inside the text.
    ClearAllLossMultipliers(false);
    if (READMOD::CountFieldsFrom(DataString, IPos) > 0 && IPos <= static_cast<int32_t>(DataString.size())) {
        LossMultipliers()->ParseDataSetData(DataString, IPos, true);
        // A set with fewer than four Y groups is brought up to four.
        if (LossMultipliers()->NumYGroups() < 4) LossMultipliers()->ResetNumYGroups(4);
    }
    SetLossMultDiamUnitFactor();

    if (!CustomJctDataOnly) {
        read.integer(OptimizeFlag);
        read.listText(JctCostDBDesc);
    }
    if (LossType == HexLoss::TubeConfiguration) {
        int16_t version = 2;
        read.integer(version);
        read.text(TubeMaterial);
        read.text(TubeSize);
        read.text(TubeType);
        read.single(TubeID);
        read.text(TubeIDUnits);
        read.text(RoughnessDB);
        read.integer(RoughnessType);
        read.single(Roughness);
        read.text(RoughnessUnits);
        read.single(ScaleFactor);
        // Version 1 gave tubes per pass and a number of blocked tubes; both become the present
        // total and percentage. For example, 50 tubes per pass, 2 passes and 5 blocked give 100
        // tubes and 5 / 50 * 100 = 10 percent. With no tubes per pass the percentage is 0, which
        // avoids dividing by zero.
        if (version == 1) {
            int32_t perPass = 0;
            int16_t blocked = 0;
            read.longValue(perPass);
            read.integer(NumPasses);
            read.integer(blocked);
            TotalNumTubes = perPass * NumPasses;
            PctBlockedTubes = perPass != 0 ? static_cast<float>(blocked) / static_cast<float>(perPass) * 100.0f : 0.0f;
        } else {
            read.longValue(TotalNumTubes);
            read.integer(NumPasses);
            read.single(PctBlockedTubes);
        }
        read.single(TubeLengthPerPass);
        read.text(TubeLengthUnits);
        read.single(AdditionalLossFactor);
        // Whichever layout was read, the fields now hold the version 2 meaning.
        TubeInfoVersion = 2;
    }
    read.text(HeatRateRawDataFileName);
    read.text(HeatRateCurveUnits);
    read.integer(HeatRateFlowType);
    const int16_t heatRateFlowTypeRead = HeatRateFlowType;
    read.text(HeatRateFlowUnits);
    read.single(HeatRateMaxGraphX);
    read.integer(HeatRateCurveFitType);
    int16_t heatCount = NumHeatRateCurveFitConsts;
    read.integer(heatCount);
    heatCount = static_cast<int16_t>(read.count(heatCount));
    // The held count limits what is kept, while the loop below still runs over the count from the
    // record. Surplus constants are thus read and dropped by the setter, and the link number after
    // them is still found at its place.
    NumHeatRateCurveFitConsts = heldCount(heatCount);
    for (int16_t i = 0; i < heatCount; ++i) {
        float value = HeatRateCurveFitConstant(i);
        read.single(value);
        HeatRateCurveFitConstant(i, value);
    }
    if (!CustomJctDataOnly) read.integer(LinkThermalToHexNumber);

    // The tube pipe is set up only now, when the tube fields have been read and converted.
    SetupHexTubeObj();
    if (pressureTypeRead == 0) {
        // A head-based curve is no longer offered: the curve is cleared.
        PressureType = FlowType = 1;
        PressureUnits = FlowUnits = "None";
        // The number of constants stays as it was; only their values go to zero.
        for (int16_t i = 0; i < NumCurveFitConsts; ++i) CurveFitConstant(i, 0.0f);
    }
    // A heat-rate curve with flow type 0 is treated the same way: type 1, no flow units and zero
    // constants. Its file name, curve units and fit type stay as read.
    if (heatRateFlowTypeRead == 0) {
        HeatRateFlowType = 1;
        HeatRateFlowUnits = "None";
        for (int16_t i = 0; i < NumHeatRateCurveFitConsts; ++i) HeatRateCurveFitConstant(i, 0.0f);
    }
    {
        // Lifts the suspension for this one update, now that all the base-area fields are in
        // place.
        JctTypeRules::FlagScope settle(SuspendBaseAreaUpdate, false);
        UpdateBaseAreaSqFt();
    }
}

// ---------------------------------------------------------------- copy

void CJctHeatExch::copyHeatRateCurve(const CJctHeatExch& other) {
    // The solver's constants are not taken over, only the user's. The count is copied before the
    // loop because the setter checks against this exchanger's own count.
    HeatRateRawDataFileName = other.HeatRateRawDataFileName;
    HeatRateCurveUnits = other.HeatRateCurveUnits;
    HeatRateFlowType = other.HeatRateFlowType;
    HeatRateFlowUnits = other.HeatRateFlowUnits;
    HeatRateMaxGraphX = other.HeatRateMaxGraphX;
    HeatRateCurveFitType = other.HeatRateCurveFitType;
    NumHeatRateCurveFitConsts = other.NumHeatRateCurveFitConsts;
    for (int16_t i = 0; i < NumHeatRateCurveFitConsts; ++i) HeatRateCurveFitConstant(i, other.HeatRateCurveFitConstant(i));
}

void CJctHeatExch::copyTube(const CJctHeatExch& other) {
    // Copies the tube's data but not its pipe: each exchanger owns its own, so the caller has to
    // run SetupHexTubeObj afterwards.
    TubeInfoVersion = other.TubeInfoVersion;
    TubeMaterial = other.TubeMaterial;
    TubeSize = other.TubeSize;
    TubeType = other.TubeType;
    TubeID = other.TubeID;
    TubeIDUnits = other.TubeIDUnits;
    RoughnessDB = other.RoughnessDB;
    RoughnessType = other.RoughnessType;
    Roughness = other.Roughness;
    RoughnessUnits = other.RoughnessUnits;
    ScaleFactor = other.ScaleFactor;
    TotalNumTubes = other.TotalNumTubes;
    NumPasses = other.NumPasses;
    PctBlockedTubes = other.PctBlockedTubes;
    TubeLengthPerPass = other.TubeLengthPerPass;
    TubeLengthUnits = other.TubeLengthUnits;
    AdditionalLossFactor = other.AdditionalLossFactor;
}

// Level 6 takes the loss curve alone; other levels take the full data. If the other junction is no
// heat exchanger, or is this same one, nothing is copied but the closing steps still run.
void CJctHeatExch::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t CopyLevel) {
    JctTypeRules::FlagScope loadingScope(loading_, true);
    // This flag is saved and restored by hand, so each way out of the method must put it back; a
    // new early return needs the same line.
    const bool savedSuspend = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    const auto* other = dynamic_cast<const CJctHeatExch*>(OtherJct.SpecificJunctionType());
    if (other && other != this) {
        if (CopyLevel == 6) {
            copyLossCurveFrom(*other);
            SuspendBaseAreaUpdate = savedSuspend;
            // Leaving here skips the tube setup and the base-area and loss-factor updates below,
            // as well as the change of an unset loss model.
            return;
        }
        HexType = other->HexType;
        LossType = other->LossType;
        copyLossCurveFrom(*other);
        HeatRate = other->HeatRate;
        HeatRateUnits = other->HeatRateUnits;
        SecondFlowRate = other->SecondFlowRate;
        SecondFlowRateUnits = other->SecondFlowRateUnits;
        SecondSpecificHeat = other->SecondSpecificHeat;
        SecondSpecificHeatUnits = other->SecondSpecificHeatUnits;
        SecondInletTemp = other->SecondInletTemp;
        SecondInletTempUnits = other->SecondInletTempUnits;
        SecondArea = other->SecondArea;
        SecondAreaUnits = other->SecondAreaUnits;
        SecondConvCoefficient = other->SecondConvCoefficient;
        SecondConvCoefficientUnits = other->SecondConvCoefficientUnits;
        // Only the partner's number is taken over; LinkThermalToHexIndex keeps this exchanger's
        // own value.
        LinkThermalToHexNumber = other->LinkThermalToHexNumber;
        copyHeatRateCurve(*other);
        DesignFactorHeatTransfer = other->DesignFactorHeatTransfer;
        LossValueUser(other->LossValueUser());
        ComponentLossData::BaseAreaType(other->ComponentLossData::BaseAreaType());
        ComponentLossData::BaseAreaValue(other->ComponentLossData::BaseAreaValue());
        ComponentLossData::BaseAreaUnits(other->ComponentLossData::BaseAreaUnits());
        copyLossMultipliersFrom(*other);
        CopyOptimizationData(*other);
        copyTube(*other);
    }
    // The loss models start at 1, so 0 names none. It becomes a constant K of -1, replacing
    // whatever value came with the copy. This stands outside the copy block and so applies even
    // when nothing was copied.
    if (LossType == 0) {
        LossType = HexLoss::KConstant;
        LossValueUser(-1.0f);
    }
    SetupHexTubeObj();
    // The suspension is lifted even if the caller had set it, so that the base area is worked out
    // once from the complete data. The caller's setting returns at the end.
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    // The loss factor is refreshed only with a parent index above 0, and while the suspension is
    // still off.
    if (ParentJctIndex > 0) UpdateLossFactor(0);
    SuspendBaseAreaUpdate = savedSuspend;
}
