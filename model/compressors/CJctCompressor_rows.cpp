// CJctCompressor: the global-edit rows (as data; the views target puts them in the grid) and the Model Data
// row text of one column group.
#include "model/compressors/CJctCompressor.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"

namespace {

std::string jctCompressorRowsNumber(float v) { return CommonNumbers::textOfSingle(v); }
std::string jctCompressorRowsValueAndUnits(float value, const std::string& units) {
    return CommonStrings::IsStringDefined(units) ? jctCompressorRowsNumber(value) + " " + units : std::string("Unspecified");
}

}  // namespace

std::vector<CompressorGridRow> CJctCompressor::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<CompressorGridRow> rows;
    auto group = [&](const char* text) { rows.push_back({true, text, "", 0, ""}); };
    auto row = [&](int16_t id, std::string name, std::string value, std::string action = "") {
        rows.push_back({false, std::move(name), std::move(value), id, std::move(action)});
    };
    const int16_t model = compressorType_;
    group("Compressor Model");
    if (model == CompressorModel::Curve) {
        const CCompressorConfiguration* c = CompConfig(CurrentConfig);
        if (CurrentConfig < 1 || !c) row(104, "All Configuration Data", "No Configurations Defined");
        else if (CommonStrings::IsStringDefined(c->ConfigName)) row(104, "All Configuration Data", "(Current = " + c->ConfigName + ")");
        else row(104, "All Configuration Data", "(Current = #" + std::to_string(CurrentConfig) + ")");
    }
    const std::string design = jctCompressorRowsValueAndUnits(designFlowHead_, designFlowHeadUnits_);
    if (model == 1 || model == 2) row(102, "Fixed Flow", design);
    else if (model == 3) row(102, "Fixed Head Rise", design);
    else if (model == 4) row(102, "Fixed Pressure Rise", design);
    if (model >= 1 && model <= 4) row(128, "Nominal Efficiency", jctCompressorRowsNumber(nominalEfficiency_));
    if (model == 0 || model == 3 || model == 4)
        row(151, "Static/Stagnation Properties", Stagnation != 0 ? "Static Pressure Rise" : "Stagnation Pressure Rise");
    if (model == CompressorModel::Curve && OptimizeFlag == 5) row(105, "Design Flow Rate", design);
    row(150, "Check Valve at Discharge", IntegralCheckValve ? "Yes" : "No");
    if (ThermalEffType == 1)
        row(124, "Compression Process",
            "Polytropic Constant: " + (ThermalPercentage > 0.0f ? jctCompressorRowsNumber(ThermalPercentage) : std::string("Unspecified")));
    else row(124, "Compression Process", ThermalEffType == 2 ? "Use Efficiency Data" : "Adiabatic");
    if (AdjustCurveForDensity)
        row(114, "Gas Density for Curve",
            CommonStrings::IsStringDefined(BaseFanDensityUnits) ? jctCompressorRowsNumber(BaseFanDensity) + " " + BaseFanDensityUnits
                                                                 : "Unspecified " + BaseFanDensityUnits);
    else row(114, "Gas Density for Curve", "None");

    group("Variable Speed");
    const bool pressureControl = controlType_ >= 3 && controlType_ <= 6;
    if (controlType_ != 0) {
        std::string value = jctCompressorRowsValueAndUnits(ControlValue, ControlUnits);
        if (pressureControl && CommonStrings::IsStringDefined(ControlUnits)) {
            const bool discharge = controlType_ <= 4;
            value += std::string(discharge ? " (Discharge " : " (Suction ") + (ControlPressureStagnation ? "Static)" : "Stagnation)");
        }
        row(152, "Pump Control", value);
    }
    if (pressureControl) {
        static const char* const kWhen[] = {"Always", "Only if value above", "Only if value below"};
        row(107, "Control Type", controlIfExceeded_ >= 0 && controlIfExceeded_ <= 2 ? kWhen[controlIfExceeded_] : "");
    }
    if (controlType_ == 0) row(106, "Speed", Speed > 0.0f ? jctCompressorRowsNumber(Speed * 100.0f) + "%" : std::string("Unspecified"));

    group("Thermal");
    if (CommonStrings::IsStringUndefined(ThermalPercentageUnits)) row(124, "Thermal Energy Transfer", "Unspecified");
    else if (ThermalEffType == 2) row(124, "User Specified Heat Input", jctCompressorRowsNumber(ThermalPercentage) + " " + ThermalPercentageUnits);
    else
        row(124, "Thermal Energy Transfer",
            jctCompressorRowsNumber(ThermalPercentage) + (ThermalEffType == 1 ? "% of inefficiency" : "% of ideal efficiency"));

    group("Transient Data");
    for (int16_t e = 0; e < 2; ++e) {
        const int16_t code = Event[static_cast<size_t>(e)].EventParameter;
        row(static_cast<int16_t>(148 + e), e == 0 ? "First Event" : "Second Event",
            code < 0 ? std::string("Undefined") : ValveEvents::GetEventParameterText(code));
    }
    static const char* const kStart[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
    row(147, "Transient Initiation", AbsoluteTime >= 0 && AbsoluteTime <= 3 ? kStart[AbsoluteTime] : "");
    row(142, "First Transient Data", TransientSetVaries(0) ? "Apply New Transient Data" : "None");
    row(143, "Second Transient Data", TransientSetVaries(1) ? "Apply New Transient Data" : "None");
    row(146, "Repeat Transient", RepeatTransient(0) || RepeatTransient(1) ? "Yes" : "No");
    if (TransientSpecialCondition == 0 || TransientSpecialCondition == 1)
        row(145, "Transient Special Condition", TransientSpecialCondition == 1 ? "Ignore Transient Data" : "None");

    group("Optional");
    AppendJctOptionalCommonRows(rows, Parent);
    static const char* const kConditions[] = {"None", "Off", "Off With Flow Through"};
    if (Parent.SpecialCondition() >= 0 && Parent.SpecialCondition() <= 2)
        row(101, "Special Condition", kConditions[Parent.SpecialCondition()]);
    if (NumPumps == 0 || NumPumps == 1) row(140, "Number of Compressor/Fans", std::to_string(NumberParallelPumps()));
    else if (NumPumps >= 2) row(140, "Number of Parallel Compressor/Fans", std::to_string(NumPumps));
    else if (NumPumps <= -2) row(140, "Number of Series Compressor/Fans", std::to_string(-NumPumps));
    row(139, "Motor and VFD Efficiencies", "Apply New Efficiencies");

    group("Optimization");
    const char* level = OptimizeFlag == 3 ? "Cost in Objective" : OptimizeFlag == 2 ? "Cost Report Only"
                                                                : OptimizeFlag == 5 ? "Optimized" : "None";
    row(115, "Optimization Level", level);
    std::string constraints = std::to_string(ConstraintCount());
    if (ConstraintCount() == 1) constraints = "1 (" + ConstraintName(1) + ")";
    row(117, "# Constraints", constraints, "Replace With");
    return rows;
}

void CJctCompressor::FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString) const {
    for (const std::string& cell : MDCells(ParamNum)) ClipString += "\t" + cell;
}

void CJctCompressor::TransferMDSettings() {
    const CJctType* model = JunctionsProgramState().TemplateJct ? JunctionsProgramState().TemplateJct->TypedObject(kTypeCode) : nullptr;
    if (!model || model == this) return;
    ClearAllJctTypeMDParams();
    for (int16_t i = 1; i <= model->NumMDParams(); ++i) SetJctTypeMDParam(model->MDParam(i), true);
}
