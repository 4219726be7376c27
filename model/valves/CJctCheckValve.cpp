// CJctCheckValve: defaults, the record part with the version-0 conversion, copy, checks and run set-up.
#include "model/valves/CJctCheckValve.h"

#include "foundation/Fields.h"
#include "model/junctions/CJctCommon.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveLinks.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

namespace {
constexpr int16_t kCheckValveType = code(JctTypeCode::CheckValve);
}  // namespace

std::unique_ptr<CJctType> MakeJctCheckValve() { return std::make_unique<CJctCheckValve>(); }

CJctCheckValve::CJctCheckValve() : CvLossValveType(kCheckValveType) {
    JctTypeName = "Check Valve";
    JctTypeVerNum = 2;
}

void CJctCheckValve::initializeOwnFields() {
    DeltaPressureType = ValvesState().ValvePreferences.HGLPressure;
    DeltaPressure = 0.0f;
    DeltaPressureUnits = "None";
}

// ---------------------------------------------------------------- record

std::string CJctCheckValve::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r;
    r.reserve(384);
    r += field(int32_t{LossType}) + curveFields() + field(int32_t{ValveState}) + lossAndBaseAreaFields();
    r += multiplierAndOptimizationFields(CustomJctDataOnly);
    r += field(int32_t{DeltaPressureType}) + field(DeltaPressure) + textField(DeltaPressureUnits);
    r += diameterFields();
    return r;
}

void CJctCheckValve::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                      bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag, float) {
    const bool savedSuppress = SuppressBaseAreaUpdate;
    SuppressBaseAreaUpdate = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);

    read.integer(LossType);
    const int16_t pressureTypeRead = readCurveFields(read);
    read.integer(ValveState);
    readLossAndBaseAreaFields(read);
    readMultiplierAndOptimizationFields(read, DataString, IPos, CustomJctDataOnly);
    if (DataStringVersion == 0) {
        // Records of that age had no re-open pressure: it is taken in the preferred unit of its kind.
        const auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
        DeltaPressureUnits = DeltaPressureType != 0 ? preferred[Units::PressureDifferentialUnits] : preferred[Units::LengthUnits];
    } else {
        read.integer(DeltaPressureType);
        read.single(DeltaPressure);
        read.text(DeltaPressureUnits);
        if (DeltaPressureType == 0) {
            DeltaPressureType = 1;
            DeltaPressure = 0.0f;
            DeltaPressureUnits = "None";
        }
    }
    finishRecordRead(read, pressureTypeRead, savedSuppress);
}

// ---------------------------------------------------------------- copy

void CJctCheckValve::copyOwnFieldsFrom(const CvLossValveType& source) {
    const auto& other = static_cast<const CJctCheckValve&>(source);
    DeltaPressureType = other.DeltaPressureType;
    DeltaPressure = other.DeltaPressure;
    DeltaPressureUnits = other.DeltaPressureUnits;
}

// ---------------------------------------------------------------- checks

bool CJctCheckValve::JctConnectionsOK(CJctCommon& Parent) { return inlineOrExitConnections(Parent, false); }

bool CJctCheckValve::JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool) {
    bool ok = lossValueDefined(Parent, rawData, "Loss Value");
    const bool reopen = CommonStrings::IsStringDefined(DeltaPressureUnits);
    AddDefinedItem("Delta Pressure to Reopen", reopen);
    ok = ok && reopen;
    return baseAreaDefined() && ok;
}

// ---------------------------------------------------------------- loss model and solver

void CJctCheckValve::reducerDiameters(const CJctCommon* parent, float d, float& D1, float& D2) const {
    D1 = D2 = d;
    if (!parent) return;
    ValvePipeResults& results = ValvePipes();
    const int16_t first = parent->NumberOfPipes() >= 1 ? parent->PipeIndex(1) : 0;
    const int16_t second = parent->NumberOfPipes() >= 2 ? parent->PipeIndex(2) : 0;
    auto diameter = [&](int16_t pipeIndex) {
        return pipeIndex >= 1 ? static_cast<float>(results.IDFeet(pipeIndex, 3)) : d;
    };
    auto flow = [&](int16_t pipeIndex) { return pipeIndex >= 1 ? results.OutputFlowPipe(pipeIndex) : 0.0; };
    const bool firstForward = flow(first) >= 0.0;
    const int16_t examined = firstForward ? first : second;
    const int16_t otherPipe = firstForward ? second : first;
    if (flow(examined) >= 0.0) {
        D1 = diameter(examined);
        D2 = diameter(otherPipe);
    } else {
        D2 = diameter(examined);
        D1 = diameter(otherPipe);
    }
}

void CJctCheckValve::SetupInitialSolverData(int32_t, RunHandle) {
    if (!CommonStrings::IsStringDefined(DeltaPressureUnits)) return;
    DeltaPressureSolver = DeltaPressure * Units::GetPressureDifferenceFactorToPsid(DeltaPressureUnits);
    SetSolverLossValue(lossValueUser_);
}
