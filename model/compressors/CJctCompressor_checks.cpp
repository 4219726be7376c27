// CJctCompressor: connection and property checks, the pop-up lines, the Model Data cells, the global change
// of one parameter, the extended-time consistency check and the transient listing.
#include "model/compressors/CJctCompressor.h"

#include "foundation/ChangeCodes.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/CJctCommon.h"
#include "model/valves/ValveLinks.h"

namespace {

std::string number(float v) { return CommonNumbers::textOfSingle(v); }
// Formats the values quoted in the messages of SteadyTransientConsistent, while the pop-up lines
// and Model Data cells take their text from number().
std::string display(float v) { return CommonStrings::GetNumberFormatForValue(v, true); }

// The units decide whether a value counts as entered: with undefined units the number is dropped
// and the text is "Unspecified", even when the value is not zero.
std::string valueAndUnits(float value, const std::string& units) {
    return CommonStrings::IsStringDefined(units) ? number(value) + " " + units : std::string("Unspecified");
}

// Only codes 2, 3 and 5 have a text of their own; every other code, 0 included, reads "None".
std::string optimizationText(int16_t flag) {
    switch (flag) {
    case 3: return "Cost in Objective";
    case 2: return "Cost Report Only";
    case 5: return "Optimized";
    default: return "None";
    }
}

// The fallback is an empty text and not a null pointer, because SteadyTransientConsistent builds a
// std::string from the result even for a compressor without a control, and a std::string must not
// be built from null.
const char* controlQuantity(int16_t controlType) {
    switch (controlType) {
    case 1: return "volumetric flow rate";
    case 2: return "mass flow rate";
    case 3: return "discharge head";
    case 4: return "discharge pressure";
    case 5: return "suction head";
    case 6: return "suction pressure";
    default: return "";
    }
}

}  // namespace

// ---------------------------------------------------------------- checks

bool CJctCompressor::JctConnectionsOK(CJctCommon& Parent) {
    // The stored pipe count is brought in line with the junction before the check, so it is
    // updated even when the connections turn out not to be valid.
    if (NumJctTypePipes != Parent.NumberOfPipes()) NumJctTypePipes = Parent.NumberOfPipes();
    // Besides there being exactly two pipes, their numbers must have opposite signs, which the
    // negative product shows: 3 and -7 give -21 and pass, 3 and 7 give 21 and fail. The count is
    // tested first, so the pipe numbers are read only when there are two. The cast makes the
    // multiplication 32 bits wide.
    const bool ok = Parent.NumberOfPipes() == 2 && Parent.PipeNumber(1) != 0 &&
                    (static_cast<int32_t>(Parent.PipeNumber(1)) * Parent.PipeNumber(2)) < 0;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

// Tells whether the current configuration has a usable curve, by a test that depends on how the
// curve is held: interpolated data must have points, a fitted curve must have constants.
bool CJctCompressor::currentCurveDefined(const CRawDataManager* rawData, bool AllowExtendedResults) const {
    const CCompressorConfiguration* c = CompConfig(CurrentConfig);
    // CurrentConfig counts from 1 and starts at 0, for which CompConfig gives null, so a
    // compressor with no configuration chosen has no defined curve.
    if (!c) return false;
    if (c->CurveFitType == 2) {
        const auto set = c->DataSet(rawData);
        // Interpolation needs at least two points, so a set with a single point counts as
        // undefined.
        if (set) return set->NumDataPoints() > 1;
        // The data set could not be found in the manager, or there is no manager; the caller's
        // flag alone then decides whether the curve passes.
        return AllowExtendedResults;
    }
    // One constant other than zero is enough. A configuration whose constants are all zero, or
    // which has none, is treated as not entered.
    for (int16_t i = 0; i < c->NumCurveFitConsts; ++i)
        if (c->CurveFitConstant(i) != 0.0f) return true;
    return false;
}

// Each requirement that applies is registered with AddDefinedItem even after an earlier one has
// failed, so the list shows everything still to be entered and not just the first gap. The results
// are therefore computed into locals first and only then joined into ok.
bool CJctCompressor::JctPropertiesOK(CJctCommon& /*Parent*/, const CRawDataManager* rawData, bool AllowExtendedResults) {
    bool ok = true;
    if (compressorType_ == CompressorModel::Curve) {
        const bool curve = currentCurveDefined(rawData, AllowExtendedResults);
        AddDefinedItem("Compressor/Fan Curve", curve);
        ok = curve;
        if (controlType_ > 0) {
            // The set point is judged by its units alone, so a control value of 0 passes here; the
            // fixed flow or rise below must also differ from 0.
            const bool setpoint = CommonStrings::IsStringDefined(ControlUnits);
            AddDefinedItem("Control Setpoint", setpoint);
            ok = ok && setpoint;
        }
    } else if (compressorType_ >= 1 && compressorType_ <= 4) {
        const bool fixed = CommonStrings::IsStringDefined(designFlowHeadUnits_) && designFlowHead_ != 0.0f;
        AddDefinedItem(compressorType_ <= 2 ? "Fixed Flow" : "Fixed Pressure Rise", fixed);
        ok = fixed;
    }
    // AbsoluteTime above 0 means the transient is started by events: 1 uses a single event and 2
    // or more use two, which is why the item is named "First Event Value" only in the second case.
    // An event parameter whose location type is 3 or more adds no item and cannot fail the check.
    if (AbsoluteTime > 0 && ValveEvents::EventParameterLocationType(Event[0].EventParameter) < 3) {
        const bool defined = CommonStrings::IsStringDefined(Event[0].EventValueUnits);
        AddDefinedItem(AbsoluteTime == 1 ? "Event Value" : "First Event Value", defined);
        ok = ok && defined;
    }
    if (AbsoluteTime >= 2 && ValveEvents::EventParameterLocationType(Event[1].EventParameter) <= 2) {
        const bool defined = CommonStrings::IsStringDefined(Event[1].EventValueUnits);
        AddDefinedItem("Second Event Value", defined);
        ok = ok && defined;
    }
    return ok;
}

// ---------------------------------------------------------------- pop-up

std::vector<std::string> CJctCompressor::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    std::vector<std::string> lines;
    // The id list belongs to the last pop-up only, so it is emptied before new lines are built.
    PopUpIds.clear();
    // Every line must go in through this lambda, because PopUpIds and the returned lines are
    // matched by position; pushing to one of them alone would shift the ids of all lines after it.
    auto add = [&](int16_t id, std::string text) {
        PopUpIds.push_back(id);
        lines.push_back(std::move(text));
    };
    // Flag 2 asks for the full listing, which also names settings that are at their default or
    // unspecified; other flags leave most of those out. Flag 0 adds the short description of the
    // current configuration or its curve.
    const bool all = TypeFlag == 2;
    if (Parent.SpecialCondition() == 1) add(101, "Special Condition: Off");
    else if (Parent.SpecialCondition() == 0 && all) add(101, "Special Condition: None");

    if (compressorType_ == CompressorModel::Curve) {
        const CCompressorConfiguration* c = CompConfig(CurrentConfig);
        if (CurrentConfig > 0 && c) {
            const bool named = CommonStrings::IsStringDefined(c->ConfigName);
            const bool diameter = c->ImpellerDia >= 0.0f && CommonStrings::IsStringDefined(c->ImpellerDiaUnits);
            // With several configurations the line identifies the current one by the best label it
            // has: its name, else its number when the RPM is negative (not given), else the RPM,
            // with the impeller diameter added when that is defined. An unnamed configuration of
            // 1800 RPM and a 10 inch impeller shows both figures.
            if (TypeFlag == 0 && NumConfigs() > 1) {
                if (named) add(103, "Current Config. = " + c->ConfigName);
                else if (c->RPM < 0.0f) add(103, "Current Config. # = " + std::to_string(CurrentConfig));
                else if (!diameter) add(103, "Current Config. = " + number(c->RPM) + " RPM");
                else add(103, "Current Config. = " + number(c->RPM) + " RPM, " + number(c->ImpellerDia) + " " + c->ImpellerDiaUnits);
            } else if (TypeFlag == 0) {
                // With a single configuration there is nothing to tell apart, so the line shows
                // the curve itself.
                if (c->CurveFitType == 2) {
                    add(119, "Pump Data: X-Y Interpolated");
                } else {
                    std::string constants;
                    for (int16_t i = 0; i < c->NumCurveFitConsts; ++i)
                        constants += (i ? "," : "") + number(c->CurveFitConstant(i));
                    // "Unspecified" appears only when the configuration has no constants at all;
                    // constants that are all zero are still listed as zeros.
                    add(119, "Comp./Fan Constants= " + (constants.empty() ? std::string("Unspecified") : constants));
                }
            } else if (all) {
                const std::string head = "All Config. Data (Current=";
                if (named) add(104, head + c->ConfigName + ")");
                else if (c->RPM < 0.0f) add(104, head + " # = " + std::to_string(CurrentConfig) + ")");
                else if (!diameter) add(104, head + " = " + number(c->RPM) + " RPM)");
                else add(104, head + " = " + number(c->RPM) + " RPM, " + number(c->ImpellerDia) + " " + c->ImpellerDiaUnits + ")");
            }
        }
        add(151, Stagnation != 0 ? "Static Pressure Rise" : "Stagnation Pressure Rise");
    }
    // Built once for all types, because the design value serves both as the fixed flow or rise
    // and, further down, as the design flow rate of an optimized curve compressor.
    const std::string fixed = valueAndUnits(designFlowHead_, designFlowHeadUnits_);
    const char* basis = Stagnation != 0 ? "Static" : "Stagnation";
    if (compressorType_ == 1 || compressorType_ == 2) add(102, "Fixed Flow= " + fixed);
    else if (compressorType_ == 3) add(102, std::string("Fixed ") + basis + " Head Rise= " + fixed);
    else if (compressorType_ == 4) add(102, std::string("Fixed ") + basis + " Pressure Rise= " + fixed);
    if (compressorType_ == CompressorModel::Curve && OptimizeFlag == 5) {
        if (CommonStrings::IsStringDefined(designFlowHeadUnits_)) add(105, "Design Flowrate= " + fixed);
        else if (all) add(105, "Design Flowrate= Unspecified");
    }
    if (all && compressorType_ >= 1 && compressorType_ <= 4)
        add(128, "Nominal Efficiency= " + valueAndUnits(nominalEfficiency_, nominalEfficiencyUnits_));
    // Speed is stored as a ratio and shown in percent, so 0.9 reads 90%. Outside the full listing
    // the line appears only for a positive speed other than 1.
    if (all || (Speed > 0.0f && Speed != 1.0f))
        add(106, Speed > 0.0f ? "Speed= " + number(Speed * 100.0f) + "%" : std::string("Speed= Unspecified"));
    if (CommonStrings::IsStringDefined(ControlUnits)) {
        // The set point itself, then when it applies: a user reading the pop-up needs both.
        if (controlType_ > 0) {
            std::string value = "Compressor/Fan Control= " + valueAndUnits(ControlValue, ControlUnits);
            if (controlType_ >= 3 && controlType_ <= 6)
                value += std::string(controlType_ <= 4 ? " (Discharge " : " (Suction ") +
                         (ControlPressureStagnation != 0 ? "Static)" : "Stagnation)");
            add(152, value);
        }
        static const char* const kWhen[] = {"Always", "Only if value above", "Only if value below"};
        if (controlIfExceeded_ >= 0 && controlIfExceeded_ <= 2) add(107, std::string("Control Type: ") + kWhen[controlIfExceeded_]);
    } else if (all) {
        add(107, "Discharge Control= Unspecified");
    }
    // A polytropic setting without a positive constant falls through to "Adiabatic".
    if (ThermalEffType == 1 && ThermalPercentage > 0.0f) add(124, "Polytropic Constant= " + number(ThermalPercentage));
    else if (ThermalEffType == 2) add(124, "Use Efficiency Data");
    else add(124, "Adiabatic");
    if (AdjustCurveForDensity) add(114, "Gas Density for Curve= " + number(BaseFanDensity) + " " + BaseFanDensityUnits);
    else if (all) add(114, "Gas Density for Curve= None");
    add(115, "Optimization Level= " + optimizationText(OptimizeFlag));
    std::string constraints = "# Constraints= " + std::to_string(ConstraintCount());
    if (ConstraintCount() == 1) constraints += " (" + ConstraintName(1) + ")";
    add(117, constraints);
    if (all) add(139, "Motor and VFD Efficiencies");
    // The count is taken after the last line has been added, so it matches both the returned lines
    // and PopUpIds.
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// ---------------------------------------------------------------- Model Data cells

std::vector<std::string> CJctCompressor::MDCells(int16_t ParamNum) const {
    // This may be null when no configuration is current, so each case that reads it tests it first
    // and gives a blank or a substitute text.
    const CCompressorConfiguration* c = CompConfig(CurrentConfig);
    const bool curve = compressorType_ == CompressorModel::Curve;
    auto units = [](const std::string& u) { return CommonStrings::IsStringDefined(u) ? u : std::string(); };
    // Each case returns the same number of cells whatever the data, with blanks where a value does
    // not apply, since the cells are appended to the row one per column and a missing one would
    // shift the columns after it.
    switch (ParamNum) {
    case 102: {
        static const char* const kTypes[] = {"Pump Curve", "Vol. Flow", "Mass Flow", "Fixed Head Rise", "Fixed Pressure Rise"};
        return {compressorType_ >= 0 && compressorType_ <= 4 ? kTypes[compressorType_] : ""};
    }
    case 103: return {!curve ? "N/A" : c ? c->ConfigName : "Undefined"};
    case 105: return {number(designFlowHead_), units(designFlowHeadUnits_)};
    // The speed is an input only for a curve compressor without a control; with a control the set
    // point determines it, so the cell stays blank.
    case 106: return {curve && controlType_ == 0 ? number(Speed * 100.0f) : ""};
    case 107: {
        static const char* const kWhen[] = {"No", "Above", "Below"};
        // The above or below condition is shown for head and pressure controls (3 to 6) and left
        // blank for flow controls.
        const bool pressure = controlType_ >= 3 && controlType_ <= 6;
        return {pressure && controlIfExceeded_ >= 0 && controlIfExceeded_ <= 2 ? kWhen[controlIfExceeded_] : ""};
    }
    case 111: {
        // CurrentSealDrag counts from 1 and starts at -1, so the range test must come before the
        // vector is indexed: drag 2 is sealDrags_[1], and -1 gives three blank cells.
        const bool current = CurrentSealDrag >= 1 && CurrentSealDrag <= NumSealDrags();
        return {current ? SealDragName(CurrentSealDrag) : "", current ? number(sealDrags_[CurrentSealDrag - 1].Value) : "",
                current ? SealDragUnits(CurrentSealDrag) : ""};
    }
    case 112: return {number(ShaftSize), units(ShaftSizeUnits)};
    case 113: return {number(MaxImpellerDia), number(MinImpellerDia), units(MaxMinImpellerDiaUnits)};
    case 114: return {number(BaseFanDensity), units(BaseFanDensityUnits)};
    case 115: return {optimizationText(OptimizeFlag)};
    case 116: return {OptimizeFlag == 5 ? CompressorListName : "N/A"};
    case 117: {
        std::string names;
        for (const std::string& n : ConstraintNames()) names += (names.empty() ? "" : ", ") + n;
        return {names.empty() ? "None" : names};
    }
    case 118:
        if (!curve) return {"", "", "", ""};
        return {FlowType == 1 ? "Mass Flow Rate" : "Vol. Flow Rate", units(FlowUnits),
                PressureType != 0 ? "Pressure Rise" : "Head Rise", units(PressureUnits)};
    case 119: case 121: {
        std::vector<std::string> cells;
        // The loop runs over the maximum number of constants and not over those in use, which
        // keeps the column count equal for all compressors.
        for (int16_t i = 0; i < CCompressorConfiguration::kMaxConsts; ++i)
            cells.push_back(c ? number(ParamNum == 119 ? c->CurveFitConstant(i) : c->EffCurveFitConstant(i)) : "");
        return cells;
    }
    case 123: return {c ? number(c->RunoutFlow) : "", c ? units(c->RunoutFlowUnits) : ""};
    case 124: return {ThermalPercentage > 0.0f && ThermalEffType == 1 ? number(ThermalPercentage) : "Adiabatic"};
    case 128: return {number(nominalEfficiency_), units(nominalEfficiencyUnits_)};
    // The two codes map onto the transient sets by subtraction: 142 reads set 0 and 143 reads set
    // 1. Codes 148 and 149 pick the two events in the same way.
    case 142: case 143: return {TransientSetVaries(static_cast<int16_t>(ParamNum - 142)) ? "Yes" : "No"};
    // The flag is shown inverted: "Yes" means the transient values are absolute and not
    // percentages of the steady value.
    case 144: return {PctDependentValues ? "No" : "Yes"};
    case 145: return {TransientSpecialCondition == 1 ? "Ignore Transient" : "None"};
    case 146: return {RepeatTransient(0) ? "Yes" : "No"};
    case 147: return {AbsoluteTime != 0 ? "Event" : "Start Time"};
    case 148: case 149: return {Event[static_cast<size_t>(ParamNum - 148)].EventParameter < 0 ? "Does Not Exist" : "Exists"};
    case 151: return {Stagnation != 0 ? "Static" : "Stagnation"};
    case 152: {
        if (!curve || CommonStrings::IsStringUndefined(ControlUnits)) return {"", "", ""};
        std::string basis;
        if (controlType_ == 3 || controlType_ == 4) basis = ControlPressureStagnation ? "Discharge Static" : "Discharge Stagnation";
        else if (controlType_ == 5 || controlType_ == 6) basis = ControlPressureStagnation ? "Suction Static" : "Suction Stagnation";
        return {number(ControlValue), ControlUnits, basis};
    }
    default: return {};
    }
}

// ---------------------------------------------------------------- global change

int32_t CJctCompressor::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                                int16_t NewIntParam, const std::string& /*NewStringParam*/) {
    using namespace ComponentCommon;
    // The special condition is held by the junction and not by this type, so the value is only
    // judged here, 0 and 1 being accepted, and nothing is stored.
    if (PrameterID == kSpecialConditionParam) return NewIntParam == 0 || NewIntParam == 1 ? kApplied : kInvalidValue;
    bool handled = false;
    // The returned status means something only when handled comes back true; otherwise the id is
    // looked up among the compressor's own parameters below.
    const int32_t common = ChangeCommonParam(*this, PrameterID, ChangeCode, NewIntParam, {0, 1}, handled);
    if (handled) return common;
    // Works out the changed value in result without touching the member, so a refused change
    // leaves the compressor as it was. A result of zero or less is refused even when the
    // arithmetic succeeded.
    auto applyPositive = [&](float current, float value, float& result) {
        int32_t status = kApplied;
        result = current;
        CommonNumbers::ApplySingleParamChange(ChangeCode, value, result, status);
        if (status != kApplied) return status;
        return result > 0.0f ? kApplied : kInvalidValue;
    };
    float result = 0.0f;
    switch (PrameterID) {
    case 1700: {
        if (compressorType_ != CompressorModel::Curve || controlType_ != 0) return kInvalidValue;
        // Speed is a ratio while these two change codes bring a percentage, so 90 becomes 0.9;
        // under other codes the number is passed on as given.
        const float value = ChangeCode == 1 || ChangeCode == 2 ? NewSingleParam / 100.0f : NewSingleParam;
        const int32_t status = applyPositive(Speed, value, result);
        if (status == kApplied) Speed = result;
        return status;
    }
    case 1701: {
        if (compressorType_ != 1 && compressorType_ != 2) return kInvalidValue;
        const int32_t status = applyPositive(designFlowHead_, NewSingleParam, result);
        // Goes through the setter, one of the properties with effects, instead of writing the
        // member directly.
        if (status == kApplied) DesignFlowHead(result);
        return status;
    }
    case 1702: {
        if (compressorType_ != CompressorModel::Curve || controlType_ <= 0) return kInvalidValue;
        const int32_t status = applyPositive(ControlValue, NewSingleParam, result);
        if (status == kApplied) {
            ControlValue = result;
            // Must follow the assignment, since the values derived from the set point are
            // refreshed from it. The empty handle means no run, so no solution is read for the
            // densities.
            UpdateDensityDependentValues(RunHandle{});
        }
        return status;
    }
    default:
        // An unknown id is reported differently from a known parameter that does not apply to this
        // compressor's type or control, which gives kInvalidValue.
        return kInvalidParameter;
    }
}

// ---------------------------------------------------------------- extended time

bool CJctCompressor::SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) {
    const bool curve = compressorType_ == CompressorModel::Curve;
    const bool controlled = curve && controlType_ > 0;
    // Without units there is no steady value to compare, and JctPropertiesOK already lists that
    // gap. The returns before the clear below leave ErrorMessage as the caller passed it, so it
    // should be read only after a false result.
    if (controlled && CommonStrings::IsStringUndefined(ControlUnits)) return true;
    if (!curve && CommonStrings::IsStringUndefined(designFlowHeadUnits_)) return true;
    if (ModelAnalysisType() == kSteadyStateAnalysis) return true;
    ErrorMessage.clear();
    CRawDataSet* first = TransientData(0);
    if (!first || first->NumDataPoints() == 0 || TransientSpecialCondition != 0) return true;

    const int16_t sc = ParentObj.SpecialCondition();
    const bool percent = PctDependentValues != 0;
    const std::string q = controlQuantity(controlType_);
    const bool fixedFlow = compressorType_ == 1 || compressorType_ == 2;
    const bool fixedRise = compressorType_ == 3 || compressorType_ == 4;
    // Holds the steady value in the terms of the transient data: 0 when the special condition
    // turns the quantity off, 100 when the data are percentages, otherwise the input itself. It is
    // compared with the first transient point below.
    float v = 0.0f;
    if (curve && !controlled) {
        // As the messages show, special condition 1 is off without flow and 2 is off with flow
        // through. Each mode accepts only the condition its driving quantity can express: a speed
        // of 0 still lets gas through, so condition 1 is refused here.
        if (sc == 1) {
            ErrorMessage = "This Compressor has a Special Condition to allow no flow, which is not consistent with transient "
                           "Compressor curve usage. The proper Special Condition for a Compressor curve is 'Off With Flow Through'";
            return false;
        }
        v = sc == 2 ? 0.0f : percent ? 100.0f : Speed * 100.0f;
    } else if (controlled) {
        if (sc == 2) {
            ErrorMessage = "This Compressor has a Special Condition to allow uncontrolled through flow, which is not consistent "
                           "with transient controlled " + q + " usage.";
            ErrorMessage += controlType_ <= 2 ? " The proper Special Condition for a Compressor with controlled " + q + " is 'Off With No Flow'"
                                              : " Special Conditions should not be used for a Compressor with controlled " + q + ".";
            return false;
        }
        // Zero flow can stand for a closed compressor under flow control, but no head or pressure
        // can, so condition 1 is refused for controls 3 to 6.
        if (sc == 1 && controlType_ > 2) {
            ErrorMessage = "This Compressor has a Special Condition to allow no through flow, which is not consistent with "
                           "transient controlled " + q + " usage. Special Conditions should not be used for a Compressor with controlled " +
                           q + ".";
            return false;
        }
        v = sc == 1 ? 0.0f : percent ? 100.0f : ControlValue;
    } else if (fixedFlow) {
        if (sc == 2) {
            ErrorMessage = "This Compressor has a Special Condition to allow uncontrolled through flow, which is not consistent "
                           "with transient flow specification usage.";
            return false;
        }
        v = sc == 1 ? 0.0f : percent ? 100.0f : designFlowHead_;
    } else if (fixedRise) {
        if (sc == 1 || sc == 2) {
            ErrorMessage = "Compressors which use fixed pressure or head rise cannot have a special condition.";
            return false;
        }
        v = percent ? 100.0f : designFlowHead_;
    }

    const float y0 = FirstTransientValue(0);
    // The first transient point has to match the steady state, or the run would begin with a jump.
    // The ratio leaves room for small rounding differences. For example, a Speed of 0.85 gives 85,
    // which disagrees with a first point of 100.
    if (!CommonNumbers::IsWithinRatio(v, y0, 0.999)) {
        std::string detail;
        if (curve && !controlled) {
            detail = sc == 2 ? "Steady-state speed is 0% because of Special Condition." : "Steady-state speed is " + display(v) + "%.";
            detail += " Initial transient speed is " + display(y0) + "%.";
        } else if (controlled && percent) {
            detail = sc == 1 ? "Steady-state Compressor is off with no flow. Initial transient " + q + " percentage should be 0%."
                             : "Initial transient " + q + " percentage should be 100%, but is specified as " + display(y0) + "%.";
        } else if (controlled) {
            detail = sc == 1 ? "Steady-state Compressor is off with no flow." : "Steady-state " + q + " is " + display(v) + ".";
            detail += " Initial transient " + q + " is " + display(y0) + ".";
        } else {
            const std::string what = fixedFlow ? "flow" : "pressure/head rise";
            if (percent)
                detail = sc == 1 ? "Steady-state Compressor is off with no flow.\r\nInitial transient " + what + " percentage should be 0%."
                                 : "Initial transient " + what + " percentage should be 100%, but is specified as " + display(y0) + "%.";
            else
                detail = (sc == 1 ? std::string("Steady-state flow is off with no flow..") : "Steady-state " + what + " is " + display(v) + ".") +
                         "\r\nInitial transient " + what + " is " + display(y0) + ".";
        }
        ErrorMessage = "Inconsistent input.\r\n\r\n" + detail;
        return false;
    }
    // Reached when the steady value and the first transient value are both zero. That is
    // legitimate only when a special condition explains it.
    if (v == 0.0f && sc == 0) {
        ErrorMessage = "Steady-state Compressor has zero speed. If the speed is zero, the Compressor should have a Special Condition set.";
        return false;
    }
    if (RepeatTransient(0)) return RepeatValuesAgree(0, 0.99999, ErrorMessage);
    if (RepeatTransient(1) && AbsoluteTime >= 2) return RepeatValuesAgree(1, 0.99999, ErrorMessage);
    // Only flow-controlled and fixed-flow compressors get here with condition 1, as the other
    // modes have already refused it. Their steady flow is 0, so a percentage of it has no meaning.
    if (PctDependentValues == 1 && sc == 1) {
        ErrorMessage = std::string("The Compressor is closed (using a Special Condition) and the transient is specified") +
                       " as a percentage of steady-state. Since the steady-state condition is closed" +
                       " the steady-state is undefined. This operation is not allowed." + "\r\n\r\n" +
                       "It is recommended that you change the transient to use Absolute Values.";
        return false;
    }
    return true;
}

std::string CJctCompressor::TransientValueHeading() const {
    std::string name;
    std::string units;
    if (compressorType_ == CompressorModel::Curve && controlType_ == 0) {
        name = " Speed ";
        units = "Percent";
    } else if (compressorType_ == CompressorModel::Curve) {
        // Indexed by the control type, with an empty entry for 0; the range test on the next line
        // keeps other codes from reading past the end.
        static const char* const kNames[] = {"", " Volumetric Flow ", " Mass Flow ", " Discharge Head ", " Discharge Pressure ",
                                             " Suction Head ", " Suction Pressure "};
        name = controlType_ >= 1 && controlType_ <= 6 ? kNames[controlType_] : " ";
        units = ControlUnits;
    } else {
        static const char* const kNames[] = {"", " Volumetric Flow ", " Mass Flow ", " Head Rise ", " Pressure Rise "};
        name = compressorType_ >= 1 && compressorType_ <= 4 ? kNames[compressorType_] : " ";
        units = designFlowHeadUnits_;
    }
    // Replaces whatever units were chosen above, since percentages have no units of their own. A
    // mass flow control in lbm/sec otherwise gives "Time", a tab and " Mass Flow (lbm/sec)".
    if (PctDependentValues) units = "Percent of Steady Value";
    return "Time\t" + name + "(" + units + ")";
}

std::string CJctCompressor::GetTransientTextData() const {
    if (!TransientSetVaries(0) && !TransientSetVaries(1)) return "";
    const std::string next = "\r\n\t";
    const CJctCommon* parent = parentJunction();
    std::string text = (parent ? parent->NumberAndName(true, 1, false) : std::string("J0")) + " Transient Data:";
    if (TransientSpecialCondition == 1) text += next + "Transient Special Condition set - transient data will be ignored";
    if (PctDependentValues == 1) text += next + "Dependent values are a percent of steady-state values";
    if (const std::string start = StartListingLine(); !start.empty()) text += next + start;
    for (int16_t j = 0; j < 2; ++j) {
        // The second data set is used only with two events, so data it may still hold from another
        // setting are not listed.
        if (j == 1 && AbsoluteTime < 2) break;
        // Skips only this set, because the second can vary while the first does not.
        if (!TransientSetVaries(j)) continue;
        for (const std::string& line : EventListingLines(j)) text += next + line;
        text += next + TransientValueHeading();
        for (const std::string& line : PointListingLines(j)) text += next + line;
    }
    return text;
}
