// What the valve shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
#include "foundation/CRawDataManager.h"
#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionCurveTitles.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/valves/CJctValve.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"

#include <utility>

namespace {

std::string valveDisplayNumber(float value) { return CommonNumbers::textOfSingle(value); }

JctEditGridRow gridRow(int16_t id, std::string name, std::string value) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    return row;
}

std::string valueAndUnits(float value, const std::string& units) {
    return CommonStrings::IsStringDefined(units) ? valveDisplayNumber(value) + " " + TextBasics::trimmed(units) : std::string("Unspecified");
}

std::vector<std::string> valueAndUnitsCells(float value, const std::string& units) {
    if (CommonStrings::IsStringUndefined(units)) return {"", ""};
    return {valveDisplayNumber(value), TextBasics::trimmed(units)};
}

std::string joinedConstants(const CJctValve& valve) {
    const std::string separator = CommonNumbers::GetDecimalSeparator() == ',' ? ":" : ",";
    std::string text;
    for (int16_t i = 0; i < valve.NumCurveFitConsts(); ++i)
        text += (i ? separator : std::string()) + valveDisplayNumber(valve.CurveFitConstant(i));
    return text;
}

// The loss library item a handbook valve takes its data from; empty when the catalog has none at that place.
std::string handbookName(const CJctValve& valve) {
    const CAddLoss* item = PipesState().AddLossMgr ? std::as_const(*PipesState().AddLossMgr).AddLossItem(valve.AddLossIndex) : nullptr;
    return item ? item->GetDisplayName(2, true) : std::string();
}

bool cvModel(int16_t loss) { return loss == ValveLossModel::Cv || loss == ValveLossModel::CvFromOpenPctTable; }
bool curveModel(int16_t loss) { return loss == ValveLossModel::VariableK || loss == ValveLossModel::ResistanceCurve; }

}  // namespace

std::vector<JctEditGridRow> CJctValve::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    if (ValveSource == ValveLossSource::Handbook)
        own.push_back(gridRow(111, "Valve Data Source", "Handbook - " + handbookName(*this)));
    else if (ValveSource == ValveLossSource::UserSpecified)
        own.push_back(gridRow(111, "Valve Data Source", "User Specified (Not Handbook)"));
    if (LossType == ValveLossModel::Cv) {
        if (LossValueUser() >= 0.0f) own.push_back(gridRow(102, "User Specified Cv", "Cv= " + valveDisplayNumber(LossValueUser())));
        if (XTUser() >= 0.0f) own.push_back(gridRow(130, "Xt", "Xt= " + valveDisplayNumber(XTUser())));
    }
    if (LossType == ValveLossModel::CvFromOpenPctTable && PctOpen >= 0.0f)
        own.push_back(gridRow(102, "Cv From Open % Table", "% Open= " + valveDisplayNumber(PctOpen)));
    if (cvModel(LossType)) {
        if (FL >= 0.0f) own.push_back(gridRow(128, "FL", "FL= " + valveDisplayNumber(FL)));
        if (FD >= 0.0f) own.push_back(gridRow(127, "FD", "FD= " + valveDisplayNumber(FD)));
        if (ID() >= 0.0f) own.push_back(gridRow(129, "ID", "ID= " + valveDisplayNumber(ID()) + " " + IDUnits()));
    }
    if (LossType == ValveLossModel::ConstantK && LossValueUser() >= 0.0f)
        own.push_back(gridRow(102, "Constant Loss Type", "K= " + valveDisplayNumber(LossValueUser())));
    if (curveModel(LossType)) {
        own.push_back(gridRow(102, "Variable Loss Type",
                              Junction::GetCurveTitle(LossType, PressureType, FlowType, PressureUnits, FlowUnits)));
        if (CurveFitType == 1 || CurveFitType == -2)
            own.push_back(gridRow(105, "Constants", NumCurveFitConsts() == 0 ? std::string("Unspecified") : joinedConstants(*this)));
        else if (CurveFitType == 2)
            own.push_back(gridRow(105, "Values", "X-Y Interpolated"));
    }
    if (LossMultipliers && LossMultipliers->NumDataPoints() > 0)
        own.push_back(gridRow(114, "Loss Multipliers", "Losses Change with Diameter"));
    own.push_back(gridRow(107, "Exit Pressure/HGL", valueAndUnits(BackPressure, BackPressureUnits)));
    own.push_back(gridRow(108, "Exit Temperature", valueAndUnits(BackTemperature, BackTemperatureUnits)));
    switch (BaseAreaType()) {
    case 0: own.push_back(gridRow(110, "Base Area", "Upstream Pipe Area")); break;
    case 1: own.push_back(gridRow(110, "Base Area", "Downstream Pipe Area")); break;
    case 2: own.push_back(gridRow(110, "Base Area", valveDisplayNumber(BaseAreaValue()) + " " + BaseAreaUnits())); break;
    case 3: own.push_back(gridRow(110, "Base Diameter", valveDisplayNumber(BaseAreaValue()) + " " + BaseAreaUnits())); break;
    case 4: own.push_back(gridRow(110, "Base Area", "Upstream Pipe Area Reduced")); break;
    case 5: own.push_back(gridRow(110, "Base Area", "Downstream Pipe Area Reduced")); break;
    default: break;
    }
    own.push_back(gridRow(109, "CdA", valueAndUnits(RestrictedArea(), RestrictedAreaUnits())));
    for (JctEditGridRow& row : ExtendedTimeGridRows(116, TransientSpecialCondition)) own.push_back(std::move(row));
    std::vector<JctEditGridRow> optional;
    const int16_t condition = Parent.SpecialCondition();
    if (condition == 0 || condition == 1) optional.push_back(gridRow(101, "Special Condition", condition == 1 ? "Closed" : "None"));
    optional.push_back(gridRow(125, "Open Percentages", "Apply New Table"));
    std::vector<JctEditGridRow> rows = JctTypeGridPattern(Parent, "Loss Model", std::move(own), std::move(optional), 112, OptimizeFlag);
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = CommonStrings::GetGlobalEditActionText(0);
    const int16_t count = NumConstraints();
    JctEditGridRow constraints =
        gridRow(113, "# Constraints", count == 1 ? "1 (" + ConstraintName(1) + ")" : std::to_string(count));
    constraints.Action = JunctionsProgramState().JctGlobalEditActions[kConstraintListAction];
    constraints.ActionCode = static_cast<int16_t>(kConstraintListAction);
    rows.push_back(constraints);
    return rows;
}

std::vector<JctMDGroup> CJctValve::MDGroups() const {
    return {{101, "Special Condition"}, {106, "Exit Valve"},        {107, "Exit Pressure"},
            {108, "Exit Temperature"},  {109, "CdA"},               {102, "Loss Model"},
            {103, "Loss Value"},        {130, "Xt"},                {126, "Open Pecentage Value"},
            {125, "Open Percentage Data"}, {110, "Base Area"},      {104, "Curve Fit Parameters"},
            {105, "Polynomial Constants"}, {111, "Valve Source"},   {127, "FD"},
            {128, "FL"},                {129, "Valve Diameter"},    {112, "Optimization Level"},
            {113, "Constraint List"},   {115, "Cost Database"}};
}

std::vector<std::string> CJctValve::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {"Loss\r\nModel"};
    case 103: return {"Loss\r\nValue"};
    case 104: return {"Independent\r\nVariable", "Ind. Variable\r\nUnits", "Dependent\r\nVariable", "Dep. Variable\r\nUnits"};
    case 105: {
        std::vector<std::string> headings;
        for (char c = 'a'; c <= 'e'; ++c) headings.push_back(std::string("Loss\r\nConstant ") + c);
        return headings;
    }
    case 106: return {"Exit\r\nValve"};
    case 107: return {"Exit\r\nPressure", "Exit\r\nPressure Units"};
    case 108: return {"Exit\r\nTemperature", "Exit\r\nTemperature Units"};
    case 109: return {"CdA", "CdA\r\nUnits"};
    case 110: return {"Base Area", "Base Area\r\nUnits"};
    case 111: return {"Valve\r\nSource"};
    case 112: return {"Optimization\r\nLevel"};
    case 113: return {"Constraints"};
    case 115: return {"Jct. Cost\r\nDatabase"};
    case 116: return {"First Transient\r\nData Exists"};
    case 117: return {"Second Transient\r\nData Exists"};
    case 118: return {"Absolute\r\nTransient Data"};
    case 119: return {"Transient\r\nSpecial Condition"};
    case 120: return {"Repeat\r\nTransient"};
    case 121: return {"Transient\r\nStart"};
    case 122: return {"First\r\nEvent"};
    case 123: return {"Second\r\nEvent"};
    case 125: return {"Open Pct.\r\nData Exists"};
    case 126: return {"Percent\r\nOpen"};
    case 127: return {"FD"};
    case 128: return {"FL"};
    case 129: return {"Valve Diam.", "Valve Diam.\r\nUnits"};
    case 130: return {"Xt"};
    default: return {};
    }
}

std::vector<std::string> CJctValve::JctTypeMDCells(const CJctCommon&, int16_t ParamNum) const {
    const bool cv = cvModel(LossType);
    switch (ParamNum) {
    case 102:
        switch (LossType) {
        case ValveLossModel::Cv: return {LossValueUser() > 0.0f ? "Cv Constant" : ""};
        case ValveLossModel::ConstantK: return {"K Constant"};
        case ValveLossModel::VariableK: return {"K Variable"};
        case ValveLossModel::ResistanceCurve: return {"Resistance Curve"};
        default: return {""};
        }
    case 103:
        if ((LossType == ValveLossModel::Cv && LossValueUser() > 0.0f) || LossType == ValveLossModel::ConstantK)
            return {valveDisplayNumber(LossValueUser())};
        return {curveModel(LossType) ? "Variable" : ""};
    case 104: {
        if (!curveModel(LossType)) return {"", "", "", ""};
        std::vector<std::string> cells;
        switch (FlowType) {
        case 0: cells = {"Vol. Flow Rate", TextBasics::trimmed(FlowUnits)}; break;
        case 1: cells = {"Mass Flow Rate", TextBasics::trimmed(FlowUnits)}; break;
        case 2: cells = {"Velocity", TextBasics::trimmed(FlowUnits)}; break;
        default: cells = {"Reynolds No.", "None"}; break;
        }
        if (LossType == ValveLossModel::VariableK) cells.insert(cells.end(), {"K", "None"});
        else cells.insert(cells.end(), {PressureType != 0 ? "Pressure Loss" : "Head Loss", TextBasics::trimmed(PressureUnits)});
        return cells;
    }
    case 105: {
        std::vector<std::string> cells(5);
        if (LossType == ValveLossModel::Cv || LossType == ValveLossModel::ConstantK) return cells;
        for (int16_t i = 0; i < 5; ++i) {
            if (CurveFitType == 1 || CurveFitType == -2)
                cells[static_cast<size_t>(i)] = i < NumCurveFitConsts() ? valveDisplayNumber(CurveFitConstant(i)) : std::string("0");
            else if (CurveFitType == 2)
                cells[static_cast<size_t>(i)] = "XY-Data";
        }
        return cells;
    }
    case 106: return {ExitType ? "Yes" : "No"};
    case 107: return valueAndUnitsCells(BackPressure, BackPressureUnits);
    case 108: return valueAndUnitsCells(BackTemperature, BackTemperatureUnits);
    case 109: return valueAndUnitsCells(RestrictedArea(), RestrictedAreaUnits());
    case 110:
        switch (BaseAreaType()) {
        case 0: return {"Upstream Pipe", ""};
        case 1: return {"Downstream Pipe", ""};
        case 2:
        case 3: return {valveDisplayNumber(BaseAreaValue()), TextBasics::trimmed(BaseAreaUnits())};
        case 4: return {"Upstream Pipe Reduced", ""};
        case 5: return {"Downstream Pipe Reduced", ""};
        default: return {"", ""};
        }
    case 111: return {ValveSource == ValveLossSource::Handbook ? "Generic" : ValveSource == ValveLossSource::UserSpecified ? "User Specified" : ""};
    case 112: return {JctOptimizationLevelText(OptimizeFlag)};
    case 113: {
        std::string names;
        for (int16_t i = 1; i <= NumConstraints(); ++i) names += (i > 1 ? ", " : "") + ConstraintName(i);
        return {names.empty() ? std::string("None") : names};
    }
    case 115: return {JctCostDBDesc};
    case 116:
    case 117: return {TransientSetVaries(static_cast<int16_t>(ParamNum - 116)) ? "Yes" : "No"};
    case 118: return {PctDependentValues != 0 ? "No" : "Yes"};
    case 119: return {TransientSpecialCondition == 0 ? "None" : TransientSpecialCondition == 1 ? "Ignore Transient" : ""};
    case 120: return {RepeatTransient(0) ? "Yes" : "No"};
    case 121: return {AbsoluteTime != 0 ? "Event" : "Start Time"};
    case 122:
    case 123: return {Event[static_cast<size_t>(ParamNum - 122)].EventParameter < 0 ? "Does Not Exist" : "Exists"};
    case 125: return {OpenPctInfo && OpenPctInfo->NumDataPoints() > 0 ? "Yes" : "No"};
    case 126: return {PctOpen > 0.0f ? valveDisplayNumber(PctOpen) : std::string()};
    case 127: return {cv && FD > 0.0f ? valveDisplayNumber(FD) : std::string()};
    case 128: return {cv && FL > 0.0f ? valveDisplayNumber(FL) : std::string()};
    case 129:
        if (cv && CommonStrings::IsStringDefined(IDUnits())) return {valveDisplayNumber(ID()), TextBasics::trimmed(IDUnits())};
        return {"", ""};
    case 130: return {cv && XTUser() > 0.0f ? valveDisplayNumber(XTUser()) : std::string()};
    default: return {};
    }
}

std::vector<std::string> CJctValve::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    if (Parent.SpecialCondition() == 1) lines.emplace_back("Special Condition: Closed");
    else if (Parent.SpecialCondition() == 0 && full) lines.emplace_back("Special Condition: None");
    if (full || ValveSource == ValveLossSource::Handbook)
        lines.push_back(std::string("Loss Data Source:") +
                        (ValveSource == ValveLossSource::Handbook ? " Handbook - " + handbookName(*this) : std::string(" User Specified")));
    if (cvModel(LossType)) {
        if (LossType == ValveLossModel::CvFromOpenPctTable && PctOpen > 0.0f) lines.push_back("Open Percent= " + valveDisplayNumber(PctOpen) + "%");
        if (LossValueUser() >= 0.0f) lines.push_back("Cv= " + valveDisplayNumber(LossValueUser()));
        if (XTUser() > 0.0f) lines.push_back("Xt= " + valveDisplayNumber(XTUser()));
        if (full) {
            if (FD >= 0.0f) lines.push_back("FD= " + valveDisplayNumber(FD));
            if (FL >= 0.0f) lines.push_back("FL= " + valveDisplayNumber(FL));
            if (CommonStrings::IsStringDefined(IDUnits())) lines.push_back("Valve Diameter= " + valveDisplayNumber(ID()) + " " + TextBasics::trimmed(IDUnits()));
        }
    } else if (LossType == ValveLossModel::ConstantK) {
        if (LossValueUser() >= 0.0f) lines.push_back("K= " + valveDisplayNumber(LossValueUser()));
    } else if (curveModel(LossType)) {
        lines.push_back(Junction::GetVariableCurveTitle(LossType, PressureType, FlowType, PressureUnits, FlowUnits));
        if (CurveFitType == 1 || CurveFitType == -2)
            lines.push_back("Constants= " + (NumCurveFitConsts() == 0 ? std::string("Unspecified") : joinedConstants(*this)));
        else if (CurveFitType == 2)
            lines.emplace_back("Loss Data: X-Y Interpolated");
    }
    if (full && LossMultipliers && LossMultipliers->NumDataPoints() > 0) lines.emplace_back("Losses Change with Diameter");
    if (ExitType || full) {
        auto exitLine = [&](const char* head, float value, const std::string& units) {
            if (CommonStrings::IsStringDefined(units)) lines.push_back(head + valveDisplayNumber(value) + " " + TextBasics::trimmed(units));
            else if (full) lines.push_back(std::string(head) + "Unspecified");
        };
        exitLine("Exit Pressure= ", BackPressure, BackPressureUnits);
        exitLine("Exit Temperature= ", BackTemperature, BackTemperatureUnits);
    }
    switch (BaseAreaType()) {
    case 2: lines.push_back("Base Area= " + valveDisplayNumber(BaseAreaValue()) + " " + BaseAreaUnits()); break;
    case 3: lines.push_back("Base Diameter= " + valveDisplayNumber(BaseAreaValue()) + " " + BaseAreaUnits()); break;
    case 0: if (full) lines.emplace_back("Base Area= Upstream Pipe Area"); break;
    case 1: if (full) lines.emplace_back("Base Area= Downstream Pipe Area"); break;
    case 4: if (full) lines.emplace_back("Base Area= Upstream Pipe Area Reduced"); break;
    case 5: if (full) lines.emplace_back("Base Area= Downstream Pipe Area Reduced"); break;
    default: break;
    }
    if (CommonStrings::IsStringDefined(RestrictedAreaUnits()))
        lines.push_back("CdA= " + valveDisplayNumber(RestrictedArea()) + " " + TextBasics::trimmed(RestrictedAreaUnits()));
    else if (full) lines.emplace_back("CdA= Unspecified");
    const std::string level = JctOptimizationLevelText(OptimizeFlag);
    lines.push_back("Optimization Level= " + level);
    if (level != "None") lines.push_back("Cost Database= " + JctCostDBDesc);
    const int16_t count = NumConstraints();
    lines.push_back("# Constraints= " + std::to_string(count) + (count == 1 ? " (" + ConstraintName(1) + ")" : std::string()));
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

namespace {

std::string sourceModelText(int16_t loss) {
    return loss == 0 ? "Cv Constant" : loss == 1 ? "K Constant" : "";
}

std::string ownModelText(int16_t loss) {
    static const char* const kModels[] = {"Cv Constant", "K Constant", "K Variable", "Resistance Curve"};
    return loss >= 0 && loss <= 3 ? kModels[loss] : "";
}

}  // namespace

bool CJctValve::CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,
                                        const std::vector<int16_t>& TickedIds) {
    const auto* source = SourceJct.JctType == TypeCode() ? dynamic_cast<const CJctValve*>(SourceJct.SpecificJunctionType())
                                                         : nullptr;
    if (!source || source == this) return false;
    const bool savedSuppress = SuppressBaseAreaUpdate;
    SuppressBaseAreaUpdate = true;
    CJctCommon* parent = ParentJunction();
    bool refused = false;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 102:
        case 103:
        case 105:
            LossType = source->LossType;
            PressureType = source->PressureType;
            FlowType = source->FlowType;
            PressureUnits = source->PressureUnits;
            FlowUnits = source->FlowUnits;
            MaxGraphX = source->MaxGraphX;
            PctOpen = source->PctOpen;
            ValveSource = source->ValveSource;
            AddLossID = source->AddLossID;
            AddLossIndex = source->AddLossIndex;
            CurveFitType = source->CurveFitType;
            NumCurveFitConsts(source->NumCurveFitConsts());
            for (int16_t i = 0; i < source->NumCurveFitConsts(); ++i) CurveFitConstant(i, source->CurveFitConstant(i));
            LossValueUser(source->LossValueUser());
            if (parent && parent != &SourceJct && parent->RawDataFileName != SourceJct.RawDataFileName) {
                // The junction lets go of its own curve data set before it takes the source's.
                const JctScenarios* scenarios = Link<JctScenarios>::get();
                if (rawData && CommonStrings::IsStringDefined(parent->RawDataFileName))
                    rawData->RemoveRawDataReference(parent->RawDataFileName, parent->Number(),
                                                    scenarios ? scenarios->CurrentScenarioIndex() : 0);
                parent->RawDataFileName = SourceJct.RawDataFileName;
                UpdateRawDataRefs(rawData, parent->RawDataFileName, parent->Number());
            }
            break;
        case 125:
            ClearAllOpenPctData(false);
            if (OpenPctInfo && source->OpenPctInfo) OpenPctInfo->CopyMeFrom(*source->OpenPctInfo);
            break;
        case 110:
            BaseAreaType(source->BaseAreaType());
            BaseAreaValue(source->BaseAreaValue());
            BaseAreaUnits(source->BaseAreaUnits());
            break;
        case 107:
            ExitType = source->ExitType;
            BackPressureType = source->BackPressureType;
            BackPressure = source->BackPressure;
            BackPressureUnits = TextBasics::trimmed(source->BackPressureUnits);
            break;
        case 108:
            ExitType = source->ExitType;
            BackTemperature = source->BackTemperature;
            BackTemperatureUnits = TextBasics::trimmed(source->BackTemperatureUnits);
            break;
        case 109:
            RestrictedArea(source->RestrictedArea());
            RestrictedAreaUnits(TextBasics::trimmed(source->RestrictedAreaUnits()));
            break;
        case 127: FD = source->FD; break;
        case 128: FL = source->FL; break;
        case 129:
            ID(source->ID());
            IDUnits(source->IDUnits());
            break;
        case 130: XTUser(source->XTUser()); break;
        case 126: PctOpen = source->PctOpen; break;
        case 114:
            ClearAllLossMultipliers(false);
            if (source->LossMultipliers && LossMultipliers) LossMultipliers->CopyMeFrom(*source->LossMultipliers);
            SetLossMultDiamUnitFactor();
            break;
        case 112: OptimizeFlag = source->OptimizeFlag; break;
        case 113:
            CopyConstraintsByGlobalEditAction(*this, source->ConstraintNames());
            break;
        case 111:
            ValveSource = source->ValveSource;
            if (ValveSource == ValveLossSource::UserSpecified) {
                AddLossID = 0;
                AddLossIndex = 0;
            } else {
                AddLossID = source->AddLossID;
                AddLossIndex = source->AddLossIndex;
                LossType = ValveLossModel::ConstantK;
            }
            break;
        case 116:
        case 117: {
            const int16_t set = static_cast<int16_t>(id - 116);
            const CRawDataSet* from = source->TransientData(set);
            if (source->LossType == LossType || (from && from->YUnits(1) == "Percent")) {
                ClearAllTransientData(set, false);
                if (TransientData(set) && from) TransientData(set)->CopyMeFrom(*from);
                PctDependentValues = source->PctDependentValues;
                break;
            }
            refused = true;
            if (parent) {
                const std::string n = std::to_string(parent->Number());
                parent->AddStringToErrorArray("Junction J" + n + " - New Valve transient Loss Model (" +
                                              sourceModelText(source->LossType) +
                                              ") does not match original Valve Loss Model (" + ownModelText(LossType) + ").");
                parent->AddStringToErrorArray("  -- Set the transient Loss Model for J" + n +
                                              " by selecting the correct Valve Loss Model");
                parent->AddStringToErrorArray("  -- on the Loss Model tab, or by applying changes to the J" + n +
                                              " Loss Model.");
            }
            break;
        }
        case 119: TransientSpecialCondition = source->TransientSpecialCondition; break;
        case 120:
            RepeatTransient(0, source->RepeatTransient(0) != 0);
            RepeatTransient(1, source->RepeatTransient(1) != 0);
            break;
        case 121: AbsoluteTime = source->AbsoluteTime; break;
        case 122:
        case 123: Event[static_cast<size_t>(id - 122)] = source->Event[static_cast<size_t>(id - 122)]; break;
        default: break;
        }
    }
    SuppressBaseAreaUpdate = false;
    UpdateBaseArea();
    UpdateLossFactor(0);
    SuppressBaseAreaUpdate = savedSuppress;
    return refused;
}
