// CJctReliefValve: defaults, the record part with the version-0 conversion, copy, checks and run set-up.
#include "model/valves/CJctReliefValve.h"

#include "foundation/Fields.h"
#include "model/junctions/CJctCommon.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveLinks.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace {

constexpr int16_t kReliefValveType = code(JctTypeCode::ReliefValve);

// A pressure of an old record in psi: absolute and gauge pressure units through the pressure conversion (a
// difference of two such values is a pressure difference), anything else as a pressure difference.
float toPsi(float value, const std::string& units) {
    // Gauge units need the atmospheric offset, which only the pressure conversion adds; a factor
    // alone would lose it.
    if (Units::IsBuiltInUnitOfFamily(Units::PressureUnits, units)) return Units::ConvertPressure(value, units, "psia");
    return value * Units::GetPressureDifferenceFactorToPsid(units);
}

}  // namespace

std::unique_ptr<CJctType> MakeJctReliefValve() { return std::make_unique<CJctReliefValve>(); }

CJctReliefValve::CJctReliefValve() : CvLossValveType(kReliefValveType) {
    JctTypeName = "Relief Valve";
    JctTypeVerNum = 2;
}

// Unit "None", not the value 0, marks a pressure as undefined: the checks and the solver set-up
// look at the units. The pressure type comes from the user's preferences and may differ from the
// member's initial value.
void CJctReliefValve::initializeOwnFields() {
    ValveType = ReliefValveKind::Internal;
    CrackPressureType = ValvesState().ValvePreferences.HGLPressure;
    CrackPressure = 0.0f;
    CrackPressureUnits = "None";
    BackPressure = 0.0f;
    BackPressureUnits = "None";
}

// ---------------------------------------------------------------- record

std::string CJctReliefValve::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    // The fields carry no names, so their order here must match the order in which
    // ParseJctTypeData reads them.
    std::string r;
    r.reserve(384);
    r += field(int32_t{ValveType}) + field(int32_t{LossType}) + curveFields() + field(int32_t{ValveState}) +
         field(int32_t{CrackPressureType}) + field(CrackPressure) + textField(CrackPressureUnits) +
         field(BackPressure) + textField(BackPressureUnits) + lossAndBaseAreaFields();
    r += multiplierAndOptimizationFields(CustomJctDataOnly);
    r += diameterFields();
    return r;
}

void CJctReliefValve::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                       bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag,
                                       float) {
    // Base area updates are held back while the fields arrive one by one. The earlier setting goes
    // to finishRecordRead at the end, so an early return added in between would leave updates
    // suppressed.
    const bool savedSuppress = SuppressBaseAreaUpdate;
    SuppressBaseAreaUpdate = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);

    read.integer(ValveType);
    // The variable-Cv model (5) is read back as stored: mapping it to Cv would drop the valve's curve on every
    // save and reload and on every database entry.
    read.integer(LossType);
    const int16_t pressureTypeRead = readCurveFields(read);
    read.integer(ValveState);
    read.integer(CrackPressureType);
    read.single(CrackPressure);
    read.text(CrackPressureUnits);
    read.single(BackPressure);
    read.text(BackPressureUnits);
    // Type 0 is not kept: it becomes type 1 with both pressures undefined. This comes before the
    // version-0 step, which then finds no unit and has nothing to convert.
    if (CrackPressureType == 0) {
        CrackPressureType = 1;
        CrackPressure = 0.0f;
        CrackPressureUnits = "None";
        BackPressure = 0.0f;
        BackPressureUnits = "None";
    }
    readRestrictedAreaFields(read);
    // An internal valve loses its old cracking pressure, as does type 1 without a unit. Type 1
    // with a unit is converted to a difference, and other types on exit valves stay as read.
    if (DataStringVersion == 0) {
        const bool undefined = !CommonStrings::IsStringDefined(CrackPressureUnits);
        if (ValveType == ReliefValveKind::Internal || (CrackPressureType == 1 && undefined)) {
            CrackPressure = 0.0f;
            CrackPressureUnits = "None";
        } else if (CrackPressureType == 1) {
            // Old exit valves held the cracking pressure as an absolute pressure: keep the difference to the exit.
            const float back = CommonStrings::IsStringDefined(BackPressureUnits) ? toPsi(BackPressure, BackPressureUnits) : 0.0f;
            // Both pressures are brought to psi first, so the atmospheric offset cancels: 100 psig
            // against a back pressure of 20 psig gives 80 psi.
            const float differencePsi = toPsi(CrackPressure, CrackPressureUnits) - back;
            // The difference is stored in the user's preferred unit, or in psid if none is set.
            // Unit and value must change together, since the old unit may be a gauge or absolute
            // one.
            std::string preferred = Units::ActiveParameterPreferences().PreferredUnits[Units::PressureDifferentialUnits];
            if (!CommonStrings::IsStringDefined(preferred)) preferred = "psid";
            CrackPressureUnits = preferred;
            CrackPressure = differencePsi * Units::GetPressureDifferenceFactorFromPsid(preferred);
        }
    }
    // The value is read into a local, starting from the current one, because it has to go in
    // through the LossValueUser setter and not straight into the field.
    float loss = lossValueUser_;
    read.single(loss);
    LossValueUser(loss);
    readBaseAreaFields(read);
    readMultiplierAndOptimizationFields(read, DataString, IPos, CustomJctDataOnly);
    finishRecordRead(read, pressureTypeRead, savedSuppress);
}

// ---------------------------------------------------------------- copy

void CJctReliefValve::copyOwnFieldsFrom(const CvLossValveType& source) {
    // The cast is unchecked, so the caller must pass a relief valve. Solver-side values are not
    // copied here; set-up fills them again from the fields below.
    const auto& other = static_cast<const CJctReliefValve&>(source);
    ValveType = other.ValveType;
    CrackPressureType = other.CrackPressureType;
    CrackPressure = other.CrackPressure;
    CrackPressureUnits = other.CrackPressureUnits;
    BackPressure = other.BackPressure;
    BackPressureUnits = other.BackPressureUnits;
}

// ---------------------------------------------------------------- checks

bool CJctReliefValve::JctConnectionsOK(CJctCommon& Parent) {
    // The inline exit form sits between two pipes too: without them it could never be solved.
    if (ValveType == ReliefValveKind::AtExit || ValveType == ReliefValveKind::Internal ||
        ValveType == ReliefValveKind::InlineExit)
        return inlineOrExitConnections(Parent, ValveType == ReliefValveKind::AtExit);
    // Reached only with a form outside the three known ones: the pipes are counted and any number
    // is accepted.
    NumJctTypePipes = Parent.NumberOfPipes();
    AddDefinedItem("Pipe Connections", true);
    return true;
}

bool CJctReliefValve::VariableCvOK(CJctCommon&, std::string&) const { return false; }

bool CJctReliefValve::JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool) {
    bool ok = true;
    // Records an item whether or not it is defined, so the user sees the full list of what is
    // missing and not just the first gap.
    auto require = [&](const std::string& name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    // An internal valve needs no back pressure, as it has a pipe on its downstream side.
    if (ValveType == ReliefValveKind::Internal) {
        require("Cracking Pressure", CommonStrings::IsStringDefined(CrackPressureUnits));
    } else if (ValveType == ReliefValveKind::AtExit || ValveType == ReliefValveKind::InlineExit) {
        require("Cracking Pressure", CommonStrings::IsStringDefined(CrackPressureUnits));
        require("Back Pressure", CommonStrings::IsStringDefined(BackPressureUnits));
    }
    // VariableCvOK returns false in every case, so a valve with this loss model does not pass the
    // check.
    if (LossType == kReliefVariableCvLoss) {
        std::string message;
        require(message, VariableCvOK(Parent, message));
    } else {
        // The call stands before "&& ok" so that it still runs, and lists its item, after an
        // earlier failure. The base area check in the return is placed first for the same reason.
        ok = lossValueDefined(Parent, rawData, "Cv") && ok;
    }
    return baseAreaDefined() && ok;
}

// ---------------------------------------------------------------- loss model and solver

bool CJctReliefValve::usesRawDataCurve() const {
    // The variable-Cv model belongs to this valve alone, so the base class test does not cover it.
    return CvLossValveType::usesRawDataCurve() || LossType == kReliefVariableCvLoss;
}

void CJctReliefValve::reducerDiameters(const CJctCommon* parent, float d, float& D1, float& D2) const {
    inlineOrExitReducerDiameters(parent, d, ValveType == ReliefValveKind::AtExit, D1, D2);
}

void CJctReliefValve::SetupInitialSolverData(int32_t, RunHandle) {
    // The back pressure goes over as an absolute pressure and the cracking pressure as a
    // difference: 50 psig becomes about 64.7 psia, but 50 psid stays 50. A pressure without a unit
    // leaves its solver value as it was.
    if (CrackPressureType == 1) {
        if (CommonStrings::IsStringDefined(BackPressureUnits))
            BackPressureSolver = Units::ConvertPressure(BackPressure, BackPressureUnits, "psia");
        if (CommonStrings::IsStringDefined(CrackPressureUnits))
            CrackPressureSolver = CrackPressure * Units::GetPressureDifferenceFactorToPsid(CrackPressureUnits);
    }
    // These run for every pressure type, so that no value of an earlier run is carried into this
    // one.
    DPValve = 0.0f;
    CvLast = -1.0f;
    SetSolverLossValue(lossValueUser_);
}
