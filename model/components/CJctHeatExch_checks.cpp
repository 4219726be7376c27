// CJctHeatExch: connection and property checks, one-parameter global-edit changes, the copy of ticked
// global-edit rows, the pop-up lines and the Model Data cells.
#include "model/components/CJctHeatExch.h"

#include "foundation/CRawDataManager.h"
#include "foundation/ChangeCodes.h"
#include "foundation/NumberText.h"
#include "model/components/LossComponentType.h"
#include "model/components/LossCurveTitles.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeJunctions.h"
#include "units/UnitsPressureTemperature.h"
#include "foundation/FoundationState.h"

using CommonStrings::IsStringDefined;

namespace {

// Tests whether a heat exchanger junction is fully defined, changes its data in bulk and turns it
// into text for the pop-up, the Model Data columns and the global-edit grid. LossType and HexType
// decide which fields count, and HeatRate holds a heat rate, a temperature, a temperature rise or
// an enthalpy rise depending on HexType. For the thermal quantities a defined unit string, not the
// number, marks a value as entered. GlobalEditRows gives its rows the same ids that
// CopyJctTypeDataFromGrid switches on, and MDCells follows that numbering too, so a new id must be
// added in each of them.
std::string jctHeatExchChecksNumber(float v) { return CommonNumbers::textOfSingle(v); }

// Scenario 0 stands in when no scenario object is registered, so references can still be added and
// removed without one.
int16_t currentScenario() {
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    return scenarios ? scenarios->CurrentScenarioIndex() : 0;
}

// Moves a junction's reference from its own data set to the template's.
void takeOverReference(CRawDataManager* rawData, std::string& ownKey, const std::string& templateKey,
                       int16_t jctNumber) {
    // Equal names mean the reference is already the right one. Leaving here avoids dropping and
    // re-adding it, and the steps below can rely on the two names being different.
    if (ownKey == templateKey) return;
    // The old reference has to go while ownKey still holds the old name, because the next line
    // overwrites it. References are kept per data set, junction number and current scenario, so
    // removing and adding use the same pair of numbers.
    if (rawData && IsStringDefined(ownKey)) rawData->RemoveRawDataReference(ownKey, jctNumber, currentScenario());
    ownKey = templateKey;
    // An undefined template name is still taken over as it stands, but there is nothing to
    // reference, so the junction ends up without a data set.
    if (!IsStringDefined(ownKey)) return;
    // A result below 1 means the manager did not add the reference, for example because it holds
    // no set of that name. The name then becomes "None", so that the junction never points to a
    // set in which it is not registered. A null manager ends the same way.
    if (!rawData || rawData->AddRawDataReference(ownKey, jctNumber, currentScenario(), 1) < 1) ownKey = "None";
}

}  // namespace

// ---------------------------------------------------------------- checks

bool CJctHeatExch::JctConnectionsOK(CJctCommon& Parent) {
    // The stored pipe count is brought in line with the parent before anything is judged, so it is
    // refreshed even when the check fails.
    if (NumJctTypePipes != Parent.NumberOfPipes()) NumJctTypePipes = Parent.NumberOfPipes();
    // The sign of a pipe number tells which way the pipe meets the junction, so one pipe in and
    // one out give a negative product: 11 and -12 give -132 and pass, 11 and 12 give 132 and fail.
    // A zero number in either place fails as well. The count is tested first, so the pipes are
    // read only when there are exactly two.
    const bool ok = Parent.NumberOfPipes() == 2 && Parent.PipeNumber(1) != 0 &&
                    static_cast<int32_t>(Parent.PipeNumber(1)) * Parent.PipeNumber(2) < 0;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

// Adds one named entry per requirement of the current loss and thermal models and returns true
// only if each of them is defined. The entries appear in the order of the calls below, which
// callers that read the list line by line depend on.
bool CJctHeatExch::JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool /*AllowExtendedResults*/) {
    bool ok = true;
    // The entry is recorded before the results are combined, so a failure does not hide later
    // entries and the user sees the whole list of what is undefined.
    auto item = [&](const std::string& text, bool defined) {
        AddDefinedItem(text, defined);
        ok = ok && defined;
    };

    if (LossType == HexLoss::TubeConfiguration) {
        item("Tube Inner Diameter", TubeID > 0.0f && IsStringDefined(TubeIDUnits));
        // What makes friction data complete depends on RoughnessType. Types 0 and 10 carry a
        // length and need a unit, types 3 and 4 are plain factors and must not be zero, and the
        // other types pass with no further data.
        bool friction = true;
        if (RoughnessType == 0 || RoughnessType == 10) friction = IsStringDefined(RoughnessUnits);
        else if (RoughnessType == 3 || RoughnessType == 4) friction = Roughness != 0.0f;
        item("Roughness/Friction", friction);
        item("Number of Tubes and Passes", TotalNumTubes > 0 && NumPasses > 0);
        item("Percent Blocked Tubes", PctBlockedTubes >= 0.0f && PctBlockedTubes <= 100.0f);
        item("Tube Length", TubeLengthPerPass > 0.0f && IsStringDefined(TubeLengthUnits));
    } else {
        bool loss = true;
        if (LossType == HexLoss::KConstant) {
            // Zero is a valid K, while a negative value means that none was entered.
            // CopyJctTypeDataFromGrid relies on this when it stores -1.
            loss = LossValueUser() >= 0.0f;
        } else if (LossType == HexLoss::KVariable || LossType == HexLoss::ResistanceCurve) {
            if (CurveFitType == 2) {
                // Fit type 2 reads its points from the raw data set named by the parent junction,
                // so that set must hold a curve. Coefficients are not looked at in this case.
                loss = JctDataSetHasCurve(rawData, Parent.RawDataFileName);
            } else {
                // For the other fit types one non-zero coefficient is enough. All zeros, or no
                // coefficients at all, leave the loss undefined: {0, 0, 2.5} passes and {0, 0, 0}
                // does not.
                loss = false;
                for (int16_t i = 0; i < NumCurveFitConsts; ++i) loss = loss || CurveFitConstant(i) != 0.0f;
            }
        }
        item("Loss Value", loss);
    }

    // With a thermal link the flow rate, specific heat and inlet temperature of the second fluid
    // count as defined without units of their own. Heat transfer area and coefficient are still
    // demanded, since they belong to this exchanger. Whether the linked number exists is a
    // separate entry further down.
    const bool linked = LinkThermalToHexNumber > 0;
    switch (HexType) {
    // Only the unit is tested in these cases. The value may be zero or negative, as with heat
    // removed or a temperature below zero, so it cannot show whether anything was entered.
    case HexModel::SpecifiedHeatRate: item("Heat Rate", IsStringDefined(HeatRateUnits)); break;
    case HexModel::ControlledTemperature:
    case HexModel::ControlledTemperatureStagnation: item("Discharge Temperature", IsStringDefined(HeatRateUnits)); break;
    case HexModel::TemperatureRise: item("Temperature Rise", IsStringDefined(HeatRateUnits)); break;
    case HexModel::EnthalpyRise: item("Enthalpy Rise", IsStringDefined(HeatRateUnits)); break;
    case HexModel::HeatRateCurve: item("Variable Heat Rate Data", IsStringDefined(HeatRateCurveUnits)); break;
    default:
        if (HexModel::UsesSecondaryFluid(HexType)) {
            item("Secondary Fluid Flow Rate", linked || IsStringDefined(SecondFlowRateUnits));
            item("Secondary Fluid Specific Heat", linked || IsStringDefined(SecondSpecificHeatUnits));
            item("Secondary Fluid Inlet Temp.", linked || IsStringDefined(SecondInletTempUnits));
            item("Heat Transfer Area", IsStringDefined(SecondAreaUnits));
            item("Overall Heat Transfer Coef.", IsStringDefined(SecondConvCoefficientUnits));
        }
        break;
    }
    item("Design Factor Heat Transfer", DesignFactorHeatTransfer > 0.0f);
    // Types 0 and 1 take the area from the upstream or downstream pipe and add no entry. Higher
    // types need a positive value with a unit.
    if (ComponentLossData::BaseAreaType() > 1)
        item("Base Area", ComponentLossData::BaseAreaValue() > 0.0f && IsStringDefined(ComponentLossData::BaseAreaUnits()));
    // The check is reached from the junction's own definition check, which hands no list: the partner is looked
    // for among the junctions the model's pipes see (the program registers the model in use's); with none
    // registered there is no partner.
    if (LinkThermalToHexNumber >= 1) {
        // An index above 0 means the number was found. With no junctions registered the entry is
        // added as undefined, not left out, so the whole check fails.
        const PipeEndJunctions* junctions = PipeEndJunctionsLink::get();
        item("Thermal Link to Heat Exchanger", junctions && junctions->GetJctIndexByNumber(LinkThermalToHexNumber) > 0);
    }
    return ok;
}

// ---------------------------------------------------------------- global edit

int32_t CJctHeatExch::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                              int16_t NewIntParam, const std::string& /*NewStringParam*/) {
    // Changes one numeric parameter for a global edit and returns a status code. Parameters shared
    // with other components are offered to ChangeCommonParam first, and its status counts only if
    // it sets handled. Otherwise the code goes to the switch below. The list {0, 2} restricts the
    // integer values taken there: for parameter 4 with change code 11, the value 2 is applied and
    // 1 is refused.
    bool handled = false;
    const int32_t common = ComponentCommon::ChangeCommonParam(*this, PrameterID, ChangeCode, NewIntParam, {0, 2}, handled);
    if (handled) return common;

    // ChangeSingleValue works out the new number from the change code and writes the field only if
    // accept agrees. With a field of 4, change code 2 and value 1 the result is 5, and a refused
    // value leaves the field as it was.
    auto change = [&](float& field, auto accept) {
        return ComponentCommon::ChangeSingleValue(ChangeCode, NewSingleParam, field, accept);
    };
    auto positive = [](float v) { return v > 0.0f; };
    // A temperature must lie above absolute zero in its own unit. Positive numbers pass at once
    // and others are converted to Rankine: -20 deg. C is about 456 deg. R and passes, -500 deg. F
    // is about -40 deg. R and is refused. The unit is captured by value, so the returned test does
    // not depend on the string passed in.
    auto absoluteTemperature = [](const std::string& units) {
        return [units](float v) { return v > 0.0f || Units::ConvertTemperature(v, units, "deg. R") > 0.0f; };
    };
    const bool effectiveness = HexType >= 1 && HexType <= 6;

    switch (PrameterID) {
    case 1500: {
        // A single K makes sense only for a constant loss or one not yet chosen. Curve and tube
        // models report a conflict and keep their data.
        if (LossType != 0 && LossType != 1) return ComponentCommon::kConflict;
        // The loss value sits behind a getter and a setter, so it cannot be passed as a reference.
        // The change is made on a local copy, which is stored only when the status says it was
        // applied.
        float value = LossValueUser();
        // Zero is accepted only for loss type 1. While the type is still 0, the new value has to
        // be positive.
        const int32_t status = change(value, [&](float v) { return v > 0.0f || (v == 0.0f && LossType == 1); });
        if (status == ComponentCommon::kApplied) LossValueUser(value);
        return status;
    }
    case 1501:
        // HeatRate is shared by several thermal models, so the model is tested before the field is
        // touched. Otherwise a heat rate could overwrite a discharge temperature. Any sign is
        // accepted here.
        if (HexType != HexModel::SpecifiedHeatRate) return ComponentCommon::kConflict;
        return change(HeatRate, [](float) { return true; });
    case 1502:
        if (HexType != 7 && HexType != 8) return ComponentCommon::kConflict;
        return change(HeatRate, absoluteTemperature(HeatRateUnits));
    case 1503:
        if (!effectiveness) return ComponentCommon::kConflict;
        return change(SecondFlowRate, positive);
    case 1504:
        if (!effectiveness) return ComponentCommon::kConflict;
        return change(SecondInletTemp, absoluteTemperature(SecondInletTempUnits));
    case 1505:
        if (!effectiveness) return ComponentCommon::kConflict;
        return change(SecondSpecificHeat, positive);
    case 1506:
        if (!effectiveness) return ComponentCommon::kConflict;
        return change(SecondConvCoefficient, positive);
    case 1507:
        if (!effectiveness) return ComponentCommon::kConflict;
        return change(SecondArea, positive);
    case 1508:
        // The design factor applies to every thermal model, so unlike the cases above it has no
        // model test, only the rule that it must stay positive.
        return change(DesignFactorHeatTransfer, positive);
    default:
        return ComponentCommon::kInvalidParameter;
    }
}

// Copies the field groups behind the ticked row ids from a template junction into this one, in the
// order of the list. The return value is 0 in every case, also when nothing was copied because the
// source is another junction type or this very object, so callers learn nothing from it.
int16_t CJctHeatExch::CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,
                                              const std::vector<int16_t>& TickedCodes) {
    const auto* source = dynamic_cast<const CJctHeatExch*>(SourceJct.SpecificJunctionType());
    if (!source || source == this) return 0;
    // Base area updates are held back while fields change one by one, since type, value and unit
    // are set by separate calls and do not match in between. The caller's setting is kept for the
    // end.
    const bool savedSuspend = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    CJctCommon* parent = parentJunction();
    const int16_t jctNumber = parentNumber();
    for (int16_t code : TickedCodes) {
        switch (code) {
        case 102: case 103: case 105:
            // Any of these three ids brings the complete loss model: type, curve, value and data
            // set. Copying one alone could leave a curve type without its coefficients or with
            // points from another set.
            LossType = source->LossType;
            copyLossCurveFrom(*source);
            LossValueUser(source->LossValueUser());
            // The name of the loss data set lives in the parent junction, not in this object, so
            // without a parent there is no reference to move.
            if (parent) takeOverReference(rawData, parent->RawDataFileName, SourceJct.RawDataFileName, jctNumber);
            break;
        case 115:
            ComponentLossData::BaseAreaType(source->ComponentLossData::BaseAreaType());
            ComponentLossData::BaseAreaValue(source->ComponentLossData::BaseAreaValue());
            ComponentLossData::BaseAreaUnits(source->ComponentLossData::BaseAreaUnits());
            break;
        case 106: HexType = source->HexType; break;
        case 107: case 108: case 127: case 128:
            // The model comes along with the number, because HeatRate means something different
            // under each HexType. A rise of 20 degrees copied without it could be read as a
            // discharge temperature.
            HeatRate = source->HeatRate;
            HeatRateUnits = source->HeatRateUnits;
            HexType = source->HexType;
            break;
        case 129: {
            // The junction's own data set name is put back after the curve copy so that
            // takeOverReference still sees the old one. If the template's name were already there,
            // the two would compare equal and neither the old reference would be removed nor the
            // new one added.
            std::string key = HeatRateRawDataFileName;
            copyHeatRateCurve(*source);
            HeatRateRawDataFileName = key;
            takeOverReference(rawData, HeatRateRawDataFileName, source->HeatRateRawDataFileName, jctNumber);
            break;
        }
        case 109: case 110: case 111: case 112: case 113: {
            if (code == 109) { SecondFlowRate = source->SecondFlowRate; SecondFlowRateUnits = source->SecondFlowRateUnits; }
            if (code == 110) { SecondSpecificHeat = source->SecondSpecificHeat; SecondSpecificHeatUnits = source->SecondSpecificHeatUnits; }
            if (code == 111) { SecondInletTemp = source->SecondInletTemp; SecondInletTempUnits = source->SecondInletTempUnits; }
            if (code == 112) { SecondArea = source->SecondArea; SecondAreaUnits = source->SecondAreaUnits; }
            if (code == 113) {
                SecondConvCoefficient = source->SecondConvCoefficient;
                SecondConvCoefficientUnits = source->SecondConvCoefficientUnits;
            }
            // Secondary fluid data has no use in a model without a second fluid, so such a target
            // takes over the template's model. A target that already has one keeps it: type 2
            // stays 2 even if the template has 4.
            if (!HexModel::UsesSecondaryFluid(HexType)) HexType = source->HexType;
            break;
        }
        case 114: DesignFactorHeatTransfer = source->DesignFactorHeatTransfer; break;
        case 117: copyLossMultipliersFrom(*source); break;
        case 116: OptimizeFlag = source->OptimizeFlag; break;
        case 119:
            TubeMaterial = source->TubeMaterial;
            TubeSize = source->TubeSize;
            TubeType = source->TubeType;
            TubeID = source->TubeID;
            TubeIDUnits = source->TubeIDUnits;
            break;
        case 120:
            RoughnessDB = source->RoughnessDB;
            RoughnessType = source->RoughnessType;
            Roughness = source->Roughness;
            RoughnessUnits = source->RoughnessUnits;
            break;
        case 121: case 122: case 123: case 124:
            ScaleFactor = source->ScaleFactor;
            TotalNumTubes = source->TotalNumTubes;
            NumPasses = source->NumPasses;
            PctBlockedTubes = source->PctBlockedTubes;
            break;
        case 125:
            TubeLengthPerPass = source->TubeLengthPerPass;
            TubeLengthUnits = source->TubeLengthUnits;
            break;
        case 126: AdditionalLossFactor = source->AdditionalLossFactor; break;
        default: break;
        }
    }
    // A junction that still has no loss model becomes a constant K of -1. JctPropertiesOK reports
    // that value as undefined, so the user is still asked for a loss.
    if (LossType == 0) {
        LossType = HexLoss::KConstant;
        LossValueUser(-1.0f);
    }
    // The flag is set to false here, not to its saved value, so the two updates run with it off
    // even if the caller had it on. The loss factor follows the base area, and the caller's
    // setting returns only after both.
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    UpdateLossFactor(0);
    SuspendBaseAreaUpdate = savedSuspend;
    return 0;
}

// ---------------------------------------------------------------- pop-up

std::vector<std::string> CJctHeatExch::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    // Builds the pop-up lines from the current models. TypeFlag 2 asks for the full list, which
    // also names defaults and missing values; other flags give a short list that leaves most of
    // them out.
    std::vector<std::string> lines;
    const bool all = TypeFlag == 2;
    // A negative K means no value was entered, so no loss line appears, not even in the full list.
    if (LossType == HexLoss::KConstant && LossValueUser() >= 0.0f) {
        lines.push_back("K= " + jctHeatExchChecksNumber(LossValueUser()));
    } else if (LossType == HexLoss::KVariable || LossType == HexLoss::ResistanceCurve) {
        lines.push_back(Junction::GetVariableCurveTitle(LossType, PressureType, FlowType, PressureUnits, FlowUnits));
        if (CurveFitType == 1 || CurveFitType == -2) {
            const std::string constants = LossCurveTitles::JoinedConstants(*this, NumCurveFitConsts);
            lines.push_back("Constants= " + (constants.empty() ? std::string("Unspecified") : constants));
        } else if (CurveFitType == 2) {
            lines.push_back("Loss Data: X-Y Interpolated");
        }
    }
    if (all && LossMultipliers() && LossMultipliers()->NumDataPoints() > 0) lines.push_back("Losses Change with Diameter");
    const int16_t baseType = ComponentLossData::BaseAreaType();
    // The short list skips the plain pipe areas of types 0 and 1. Types 4 and 5 get into this
    // block but add a line only for the full list.
    if (all || baseType > 1) {
        const std::string value = jctHeatExchChecksNumber(ComponentLossData::BaseAreaValue()) + " " + ComponentLossData::BaseAreaUnits();
        if (baseType == 2) lines.push_back("Base Area= " + value);
        else if (baseType == 3) lines.push_back("Base Diameter= " + value);
        else if (all && baseType == 1) lines.push_back("Base Area= Downstream Pipe Area");
        else if (all && baseType == 0) lines.push_back("Base Area= Upstream Pipe Area");
        else if (all && baseType == 4) lines.push_back("Base Area= Upstream Pipe Area Reduced");
        else if (all && baseType == 5) lines.push_back("Base Area= Downstream Pipe Area Reduced");
    }
    lines.push_back("Heat Exchanger Type: " + HexModel::ConfigurationText(HexType));

    // A quantity without a unit appears as "Unspecified" in the full list and is dropped from the
    // short one.
    auto valueLine = [&](const std::string& label, float value, const std::string& units) {
        if (IsStringDefined(units)) lines.push_back(label + jctHeatExchChecksNumber(value) + " " + units);
        else if (all) lines.push_back(label + "Unspecified");
    };
    switch (HexType) {
    case HexModel::SpecifiedHeatRate: valueLine("Heat Rate= ", HeatRate, HeatRateUnits); break;
    case HexModel::ControlledTemperature:
    case HexModel::ControlledTemperatureStagnation: valueLine("Discharge Temperature= ", HeatRate, HeatRateUnits); break;
    case HexModel::TemperatureRise: valueLine("Temperature Rise= ", HeatRate, HeatRateUnits); break;
    case HexModel::EnthalpyRise: valueLine("Enthalpy Rise= ", HeatRate, HeatRateUnits); break;
    case HexModel::HeatRateCurve:
        if (all || IsStringDefined(HeatRateCurveUnits)) lines.push_back("Heat Rate Variable");
        break;
    default:
        if (HexModel::UsesSecondaryFluid(HexType)) {
            valueLine("Secondary Fluid Flow Rate= ", SecondFlowRate, SecondFlowRateUnits);
            valueLine("Secondary Fluid Specific Heat= ", SecondSpecificHeat, SecondSpecificHeatUnits);
            valueLine("Secondary Fluid Inlet Temp.= ", SecondInletTemp, SecondInletTempUnits);
            valueLine("Heat Transfer Area= ", SecondArea, SecondAreaUnits);
            valueLine("Overall Heat Transfer Coef.= ", SecondConvCoefficient, SecondConvCoefficientUnits);
        }
        break;
    }
    // A factor of 1 changes nothing, so the short list mentions it only when it differs.
    if (all || DesignFactorHeatTransfer != 1.0f)
        lines.push_back("Design Factor Heat Transfer= " + jctHeatExchChecksNumber(DesignFactorHeatTransfer));
    if (Parent.SpecialCondition() == 2) lines.push_back("Special Condition: No Heat Transfer");
    else if (Parent.SpecialCondition() == 0 && all) lines.push_back("Special Condition: None");
    ComponentText::optimizationPopUpLines(lines, OptimizeFlag, JctCostDBDesc);
    // The line count is stored as a side effect, so this call must come before
    // NumJctTypePopUpLines is read.
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// ---------------------------------------------------------------- Model Data cells

std::vector<std::string> CJctHeatExch::MDCells(int16_t ParamNum) const {
    // Returns the cells of one column group. The number of cells per group must not depend on the
    // loss or base area type, because each group fills a fixed set of columns; where nothing
    // applies, empty cells hold the place. A value with its unit takes two cells, both empty while
    // the unit is undefined.
    auto valueOrEmpty = [](float value, const std::string& units) -> std::vector<std::string> {
        if (!IsStringDefined(units)) return {"", ""};
        return {jctHeatExchChecksNumber(value), units};
    };
    const bool curve = LossType == HexLoss::KVariable || LossType == HexLoss::ResistanceCurve;
    switch (ParamNum) {
    case 102:
        switch (LossType) {
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        case 4: return {"Tube Configuration"};
        default: return {""};
        }
    case 103:
        if (LossType == HexLoss::KConstant) return {jctHeatExchChecksNumber(LossValueUser())};
        if (LossType >= 2 && LossType <= 4) return {"Variable"};
        return {""};
    case 104: {
        // This group is four cells wide: two for the flow variable and two for the loss variable.
        // Models without a curve return four empty ones.
        if (!curve) return {"", "", "", ""};
        std::vector<std::string> cells = ComponentText::flowVariableCells(FlowType, FlowUnits);
        if (LossType == HexLoss::KVariable) {
            cells.insert(cells.end(), {"K", "None"});
        } else {
            cells.push_back(PressureType != 0 ? "Pressure Loss" : "Head Loss");
            cells.push_back(PressureUnits);
        }
        return cells;
    }
    case 105: {
        if (!curve) return std::vector<std::string>(5, "");
        if (CurveFitType == 2) return std::vector<std::string>(5, "XY-Data");
        std::vector<std::string> cells;
        // Unused coefficient places are filled with "0" up to kMaxConsts. The other two branches
        // return five cells, so kMaxConsts has to match that width.
        for (int16_t i = 0; i < kMaxConsts; ++i) cells.push_back(i < NumCurveFitConsts ? jctHeatExchChecksNumber(CurveFitConstant(i)) : "0");
        return cells;
    }
    case 106: return {HexModel::ConfigurationText(HexType)};
    case 107: case 108: case 127: case 128: return valueOrEmpty(HeatRate, HeatRateUnits);
    case 109: return valueOrEmpty(SecondFlowRate, SecondFlowRateUnits);
    case 110: return valueOrEmpty(SecondSpecificHeat, SecondSpecificHeatUnits);
    case 111: return valueOrEmpty(SecondInletTemp, SecondInletTempUnits);
    case 112: return valueOrEmpty(SecondArea, SecondAreaUnits);
    case 113: return valueOrEmpty(SecondConvCoefficient, SecondConvCoefficientUnits);
    case 114: return {jctHeatExchChecksNumber(DesignFactorHeatTransfer)};
    case 115:
        switch (ComponentLossData::BaseAreaType()) {
        case 0: return {"Upstream Pipe", ""};
        case 1: return {"Downstream Pipe", ""};
        case 2: case 3: return {jctHeatExchChecksNumber(ComponentLossData::BaseAreaValue()), ComponentLossData::BaseAreaUnits()};
        case 4: return {"Upstream Pipe Reduced", ""};
        case 5: return {"Downstream Pipe Reduced", ""};
        default: return {"", ""};
        }
    case 116: return {ComponentText::optimizationLevel(OptimizeFlag)};
    case 118: return {JctCostDBDesc};
    case 129:
        if (HexType != HexModel::HeatRateCurve) return {""};
        return {IsStringDefined(HeatRateCurveUnits) ? "Apply New Heat Rate Data" : "Unspecified"};
    // An unknown group returns no cells at all, so FillJctTypeMDGrid appends nothing for it.
    default: return {};
    }
}

// The tab goes before each cell, so the text continues a row that has already been started. Base
// area type 5 in group 115 appends a tab, "Downstream Pipe Reduced" and another tab, the last one
// standing for the empty unit cell.
void CJctHeatExch::FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString) const {
    for (const std::string& cell : MDCells(ParamNum)) ClipString += "\t" + cell;
}

// ---------------------------------------------------------------- global-edit rows

std::vector<CompressorGridRow> CJctHeatExch::GlobalEditRows(const CJctCommon& Parent) const {
    // Lists the rows a user can tick, with their present values. Only rows that fit the current
    // loss and thermal models are added, so the list changes with LossType and HexType.
    std::vector<CompressorGridRow> rows;
    // Headings carry id 0, which CopyJctTypeDataFromGrid does not handle, so they copy nothing.
    auto group = [&](const char* text) { rows.push_back({true, text, "", 0, ""}); };
    auto row = [&](int16_t id, std::string name, std::string value) {
        rows.push_back({false, std::move(name), std::move(value), id, ""});
    };
    auto valueText = [](float value, const std::string& units) {
        return IsStringDefined(units) ? jctHeatExchChecksNumber(value) + " " + units : std::string("Unspecified");
    };

    group("Loss Model");
    if (LossType == HexLoss::KConstant && LossValueUser() >= 0.0f) {
        row(102, "Constant Loss Type", "K = " + jctHeatExchChecksNumber(LossValueUser()));
    } else if (LossType == HexLoss::KVariable || LossType == HexLoss::ResistanceCurve) {
        row(102, "Variable Loss Type", Junction::GetCurveTitle(LossType, PressureType, FlowType, PressureUnits, FlowUnits));
        if (CurveFitType == 1 || CurveFitType == -2) {
            const std::string constants = LossCurveTitles::JoinedConstants(*this, NumCurveFitConsts);
            row(105, "Constants", constants.empty() ? "Unspecified" : constants);
        } else if (CurveFitType == 2) {
            row(105, "Values", "X-Y Interpolated");
        }
    } else if (LossType == HexLoss::TubeConfiguration) {
        row(102, "Loss Model", "Tube Configuration");
    }
    if (LossMultipliers() && LossMultipliers()->NumDataPoints() > 0)
        row(117, "Loss Multipliers", "Losses Change with Diameter");
    switch (ComponentLossData::BaseAreaType()) {
    case 0: row(115, "Base Area", "Upstream Pipe Area"); break;
    case 1: row(115, "Base Area", "Downstream Pipe Area"); break;
    case 2: row(115, "Base Area", valueText(ComponentLossData::BaseAreaValue(), ComponentLossData::BaseAreaUnits())); break;
    case 3: row(115, "Base Diameter", valueText(ComponentLossData::BaseAreaValue(), ComponentLossData::BaseAreaUnits())); break;
    case 4: row(115, "Base Area", "Upstream Pipe Area Reduced"); break;
    case 5: row(115, "Base Area", "Downstream Pipe Area Reduced"); break;
    default: break;
    }
    if (LossType == HexLoss::TubeConfiguration) {
        // Rows may share an id when their fields are copied together: ticking 119 brings material,
        // size, type and inner diameter at once.
        row(119, "Tube Material", IsStringDefined(TubeMaterial) ? TubeMaterial : "Unspecified");
        if (IsStringDefined(TubeSize)) row(119, "Tube Nominal Size", TubeSize);
        if (IsStringDefined(TubeType)) row(119, "Tube Material Type", TubeType);
        row(120, "Friction Data Set", IsStringDefined(RoughnessDB) ? RoughnessDB : "Unspecified");
        // RoughnessType decides how the number is to be read: a length with a unit, a ratio to the
        // diameter, a plain factor, or no number at all, in which case a name is shown.
        switch (RoughnessType) {
        case 0: case 10: row(120, "Roughness", valueText(Roughness, RoughnessUnits)); break;
        case 1: row(120, "Roughness (e/D)", jctHeatExchChecksNumber(Roughness) + " (Relative)"); break;
        case 2: case 5: case 6: row(120, "Roughness", PIPEMod::GetFrictionModelName(RoughnessType)); break;
        case 3: row(120, "C Hazen Williams", jctHeatExchChecksNumber(Roughness)); break;
        case 4: row(120, "Friction Factor", jctHeatExchChecksNumber(Roughness)); break;
        case 7: row(120, "Roughness", "Frictionless"); break;
        default: break;
        }
        row(121, "Scaling Factor", jctHeatExchChecksNumber(ScaleFactor) + "%");
        // Ids 121 to 124 have a row each but share one branch in the copy, so ticking any of them
        // brings all four values.
        row(122, "Total Number of Tubes", std::to_string(TotalNumTubes));
        row(123, "Number of Tube Passes", std::to_string(NumPasses));
        row(124, "Percent Blocked Tubes", jctHeatExchChecksNumber(PctBlockedTubes));
        row(125, "Tube Length", valueText(TubeLengthPerPass, TubeLengthUnits));
        row(126, "Tube Fittings & Losses", jctHeatExchChecksNumber(AdditionalLossFactor));
    }

    group("Thermal Data");
    row(106, "Heat Exchanger Type", HexModel::ConfigurationText(HexType));
    switch (HexType) {
    // These four ids stand for the same HeatRate field and differ only in the label that fits the
    // model.
    case HexModel::SpecifiedHeatRate: row(107, "Heat Rate", valueText(HeatRate, HeatRateUnits)); break;
    case HexModel::ControlledTemperature:
    case HexModel::ControlledTemperatureStagnation: row(108, "Discharge Temperature", valueText(HeatRate, HeatRateUnits)); break;
    case HexModel::TemperatureRise: row(127, "Temperature Rise", valueText(HeatRate, HeatRateUnits)); break;
    case HexModel::EnthalpyRise: row(128, "Enthalpy Rise", valueText(HeatRate, HeatRateUnits)); break;
    case HexModel::HeatRateCurve:
        row(129, "Heat Rate Variable", IsStringDefined(HeatRateCurveUnits) ? "Apply New Heat Rate Data" : "Unspecified");
        break;
    default:
        if (HexModel::UsesSecondaryFluid(HexType)) {
            row(112, "Heat Transfer Area", valueText(SecondArea, SecondAreaUnits));
            row(113, "Overall Heat Transfer Coef.", valueText(SecondConvCoefficient, SecondConvCoefficientUnits));
            row(109, "Secondary Fluid Flow Rate", valueText(SecondFlowRate, SecondFlowRateUnits));
            row(110, "Secondary Fluid Specific Heat", valueText(SecondSpecificHeat, SecondSpecificHeatUnits));
            row(111, "Secondary Fluid Inlet Temp.", valueText(SecondInletTemp, SecondInletTempUnits));
        }
        break;
    }

    group("Optional");
    AppendJctOptionalCommonRows(rows, Parent);
    // Values other than 0 and 2 get no row, which agrees with the list {0, 2} used in
    // ChangeJctSpecificParams.
    if (Parent.SpecialCondition() == 2) row(101, "Special Condition", "No Heat Transfer");
    else if (Parent.SpecialCondition() == 0) row(101, "Special Condition", "None");
    row(114, "Design Factor Heat Transfer", jctHeatExchChecksNumber(DesignFactorHeatTransfer));

    group("Optimization");
    row(116, "Optimization Level", ComponentText::optimizationLevel(OptimizeFlag));
    return rows;
}
