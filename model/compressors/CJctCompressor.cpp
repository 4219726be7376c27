// CJctCompressor: defaults, properties, configurations, efficiency tables, seal drags, the record part with
// its older versions, the custom-library subset, copy and raw-data references.
#include "model/compressors/CJctCompressor.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonSort.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctTypeHelpers.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <numeric>

namespace {

// Keeps a compressor junction's settings, curve configurations, seal drags and two efficiency
// tables, and writes and reads them as one comma-separated record in which position alone
// identifies a field. Several setters also refresh derived values: design flow in internal units,
// control flags and the decimal efficiency. Code that stores such a member directly has to refresh
// them itself. Parsing fills the members in record order, converts older versions on the way, and
// derives the BEP, control flags and solver variables at the end. Raw data references are
// registered under the parent junction's number and the current scenario.
int16_t currentScenario() {
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    return scenarios ? scenarios->CurrentScenarioIndex() : 0;
}

// One Y group holds efficiency against power on X. While the X units are undefined,
// tableEfficiency answers kNoResult for the table.
std::shared_ptr<CRawDataSet> newEfficiencyTable() {
    auto set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(1);
    set->XUnits = "None";
    set->SetYUnits(1, "None");
    return set;
}

}  // namespace

std::unique_ptr<CJctType> MakeJctCompressor() { return std::make_unique<CJctCompressor>(); }

CJctCompressor::CJctCompressor() : CJctType(kTypeCode) {
    JctTypeName = COMPDATA::GetJunctionTypeName(kTypeCode);
    // ParseJctTypeData treats versions 0 and 1 as older layouts, so a change to the record's
    // fields needs a new number here and a branch there.
    JctTypeVerNum = 2;
    motorEff_ = newEfficiencyTable();
    vfdEff_ = newEfficiencyTable();
}

CJctCommon* CJctCompressor::parentJunction() const {
    return ParentJunction();
}

// 0 stands for no parent; SortConfigsByImpeller registers references from number 1 upwards.
int16_t CJctCompressor::parentNumber() const {
    const CJctCommon* parent = parentJunction();
    return parent ? parent->Number() : int16_t{0};
}

int16_t CJctCompressor::parentSpecialCondition() const {
    const CJctCommon* parent = parentJunction();
    return parent ? parent->SpecialCondition() : int16_t{0};
}

// ---------------------------------------------------------------- properties

void CJctCompressor::CompressorType(int16_t value) {
    compressorType_ = value;
    // The flag is derived from the type, so code that writes compressorType_ directly must set it
    // as well.
    isFixedFlow_ = value == CompressorModel::FixedVolumetricFlow || value == CompressorModel::FixedMassFlow;
}

void CJctCompressor::ControlType(int16_t value) {
    controlType_ = value;
    // The empty RunHandle stands for no run, so the flags are settled from the settings alone.
    UpdateControlFlags(RunHandle{});
}

void CJctCompressor::ControlIfExceeded(int16_t value) {
    controlIfExceeded_ = value;
    UpdateControlFlags(RunHandle{});
}

void CJctCompressor::DesignFlowHead(float value) {
    designFlowHead_ = value;
    updateDesignFlows();
}

void CJctCompressor::DesignFlowHeadUnits(const std::string& value) {
    designFlowHeadUnits_ = value;
    updateDesignFlows();
}

void CJctCompressor::updateDesignFlows() {
    // Both results are cleared first, so going from a volumetric to a mass unit leaves no old
    // volume flow behind. The unit's family picks the one that is filled: 120 cubic feet per
    // minute becomes 2 cubic feet per second and the mass flow stays 0. Undefined units leave both
    // at 0.
    designFlowMass_ = 0.0f;
    designFlowVolInput_ = 0.0f;
    if (CommonStrings::IsStringDefined(designFlowHeadUnits_)) {
        if (Units::IsBuiltInUnitOfFamily(Units::VolumetricFlowRateUnits, designFlowHeadUnits_))
            designFlowVolInput_ = designFlowHead_ * Units::GetVolumetricFlowFactorToCubicFeetPerSec(designFlowHeadUnits_);
        else if (Units::IsBuiltInUnitOfFamily(Units::MassFlowRateUnits, designFlowHeadUnits_))
            designFlowMass_ = designFlowHead_ * Units::GetMassFlowFactorToLbmPerSec(designFlowHeadUnits_);
    }
    // The working value starts again from the input, so a value stored through
    // CompressorDesignFlowVolSet with basis 1 is lost when the design flow or its units change.
    designFlowVolWorking_ = designFlowVolInput_;
}

float CJctCompressor::CompressorDesignFlowVol(int16_t basis) const {
    // Bases 2 and 3 are read-only aliases of 0 and 1: the setter ignores them.
    if (basis == 0 || basis == 2) return designFlowVolInput_;
    if (basis == 1 || basis == 3) return designFlowVolWorking_;
    return 0.0f;
}

void CJctCompressor::CompressorDesignFlowVolSet(float value, int16_t basis) {
    if (basis == 0) designFlowVolInput_ = value;
    else if (basis == 1) designFlowVolWorking_ = value;
}

void CJctCompressor::NominalEfficiency(float value) {
    nominalEfficiency_ = value;
    // 85 in percent gives 0.85. With undefined units there is no factor to apply, and the decimal
    // keeps its earlier value.
    if (CommonStrings::IsStringDefined(nominalEfficiencyUnits_))
        NominalEfficiencyDecimal = value * Units::GetPercentFactorToDecimal(nominalEfficiencyUnits_);
}

void CJctCompressor::NominalEfficiencyUnits(const std::string& value) {
    nominalEfficiencyUnits_ = value;
    // Running the value setter again recomputes the decimal, so value and units may be set in
    // either order.
    NominalEfficiency(nominalEfficiency_);
}

// ---------------------------------------------------------------- configurations

CCompressorConfiguration* CJctCompressor::CompConfig(int16_t index) const {
    // Indexes start at 1, and 0 in CurrentConfig means none chosen. Callers get null for both ends
    // of the range and must test it.
    if (index < 1 || index > NumConfigs()) return nullptr;
    return configs_[static_cast<size_t>(index - 1)].get();
}

// The new configuration goes last with its default values; CurrentConfig does not move to it.
void CJctCompressor::AddPumpConfig() { configs_.push_back(std::make_unique<CCompressorConfiguration>()); }

void CJctCompressor::ClearConfigs(CRawDataManager* rawData) {
    const int16_t number = parentNumber();
    for (auto it = configs_.rbegin(); it != configs_.rend(); ++it) {
        // The sort empties the list through here after moving every configuration out of it.
        if (!*it) continue;
        // References are dropped under the same number and scenario that the sort uses to add
        // them. Without a manager the list is emptied and the references stay.
        if (rawData && ParentJctIndex > 0 && CommonStrings::IsStringDefined((*it)->RawDataFileName))
            rawData->RemoveRawDataReference((*it)->RawDataFileName, number, currentScenario());
    }
    configs_.clear();
    // The old index would point into an empty list. A caller that wants to keep the choice must
    // save it before the call, as the sort does.
    CurrentConfig = 0;
}

int16_t CJctCompressor::GetRawDataConfigIndex(const std::string& key) const {
    // When several configurations share a data set, the lowest index is returned; 0 means no
    // match.
    for (int16_t i = 1; i <= NumConfigs(); ++i)
        if (CompConfig(i)->RawDataFileName == key) return i;
    return 0;
}

std::string CJctCompressor::JctConfigRawDataFileName(int16_t config) const {
    const CCompressorConfiguration* c = CompConfig(config);
    return c ? c->RawDataFileName : std::string{};
}

void CJctCompressor::SetJctConfigRawDataFileName(int16_t config, const std::string& key) {
    // Just the name changes here; references in the raw data manager are left to the caller. An
    // index out of range does nothing.
    if (CCompressorConfiguration* c = CompConfig(config)) c->RawDataFileName = key;
}

void CJctCompressor::SortConfigsByImpeller(CRawDataManager* rawData) {
    const int16_t n = NumConfigs();
    if (n < 2 || CurrentConfig == 0) return;
    const CCompressorConfiguration* current = CompConfig(CurrentConfig);
    // Through the text form, as the record would carry them.
    const float currentRpm = current ? CommonNumbers::ParseSingle(CommonNumbers::fileTextOfSingle(current->RPM), true) : 0.0f;
    const float currentDia =
        current ? CommonNumbers::ParseSingle(CommonNumbers::fileTextOfSingle(current->ImpellerDia), true) : 0.0f;

    // Positions are sorted instead of the pointers, so the comparison can read configs_ while it
    // is still whole.
    std::vector<int16_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), int16_t{0});
    auto diaFeet = [&](int16_t i) {
        const CCompressorConfiguration& c = *configs_[static_cast<size_t>(i)];
        // Diameters are compared in feet because configurations may use different units: 10 inches
        // is about 0.83 and sorts before 1 foot. Undefined units leave the number as it is.
        return CommonStrings::IsStringDefined(c.ImpellerDiaUnits) ? c.ImpellerDia * Units::GetLengthFactorToFeet(c.ImpellerDiaUnits)
                                                                  : c.ImpellerDia;
    };
    // By speed, then by diameter, both ascending; equal pairs keep their order.
    std::stable_sort(order.begin(), order.end(), [&](int16_t a, int16_t b) {
        const float ra = configs_[static_cast<size_t>(a)]->RPM, rb = configs_[static_cast<size_t>(b)]->RPM;
        if (ra != rb) return ra < rb;
        return diaFeet(a) < diaFeet(b);
    });

    std::vector<std::unique_ptr<CCompressorConfiguration>> sorted;
    sorted.reserve(configs_.size());
    // From here until configs_ is assigned again its entries are null, so nothing may read a
    // configuration through it.
    for (int16_t i : order) sorted.push_back(std::move(configs_[static_cast<size_t>(i)]));
    // ClearConfigs sets CurrentConfig to 0, so the index is saved before that call.
    const int16_t oldCurrent = CurrentConfig;
    ClearConfigs(rawData);
    configs_ = std::move(sorted);
    const int16_t number = parentNumber();
    for (const auto& c : configs_)
        if (rawData && number >= 1 && CommonStrings::IsStringDefined(c->RawDataFileName))
            rawData->AddRawDataReference(c->RawDataFileName, number, currentScenario(), kJunctionObjectKind);
    // The old index is the fallback when the search below finds no match. With speeds 3600 and
    // 1800 and the first one current, the sort puts 1800 first and the search moves CurrentConfig
    // to 2. Of equal pairs the first is taken.
    CurrentConfig = oldCurrent;
    for (int16_t i = 1; i <= NumConfigs(); ++i) {
        if (CompConfig(i)->ImpellerDia == currentDia && CompConfig(i)->RPM == currentRpm) {
            CurrentConfig = i;
            break;
        }
    }
}

// ---------------------------------------------------------------- efficiency tables and seal drags

void CJctCompressor::AddMotorEff(float Power, float Efficiency) {
    // The table is null after ClearAllMotorAndVFDEffData(true), so it is made again on demand.
    if (!motorEff_) motorEff_ = newEfficiencyTable();
    motorEff_->AddXYData(Power, Efficiency, 1, -2);
}

void CJctCompressor::AddVFDEff(float Power, float Efficiency) {
    if (!vfdEff_) vfdEff_ = newEfficiencyTable();
    vfdEff_->AddXYData(Power, Efficiency, 1, -2);
}

void CJctCompressor::ClearAllMotorAndVFDEffData(bool TerminateObject) {
    // With true both tables stay null until data is added or this is called with false;
    // tableEfficiency accepts null.
    if (TerminateObject) {
        motorEff_.reset();
        vfdEff_.reset();
        return;
    }
    motorEff_ = newEfficiencyTable();
    vfdEff_ = newEfficiencyTable();
}

float CJctCompressor::tableEfficiency(CRawDataSet* table, float powerBtuPerSec) const {
    if (!table || CommonStrings::IsStringUndefined(table->XUnits)) return kNoResult;
    // The table is looked up in its own X units, so the power is converted before the call and not
    // after it.
    const float x = powerBtuPerSec * Units::GetPowerFactorFromBtuPerSec(table->XUnits);
    const float y = table->GetInterpolatedValue(x, 1, false);
    // Table values are percentages and callers get a fraction: 93 becomes 0.93. A value not above
    // kSetAbove passes through undivided, so a marker for no result is not scaled.
    return y > kSetAbove ? y / 100.0f : y;
}

void CJctCompressor::AddSealDrag(const std::string& DragName, float DragValue, const std::string& DragUnits) {
    // Entries are appended as given, duplicates included; the order is the one the record keeps.
    sealDrags_.push_back({DragName, DragValue, DragUnits});
}

std::string CJctCompressor::SealDragName(int16_t i) const {
    return i >= 1 && i <= NumSealDrags() ? sealDrags_[static_cast<size_t>(i - 1)].Name : std::string{};
}

std::string CJctCompressor::SealDrag(int16_t i) const {
    // The value comes back in the text form used for files, so an empty string for a bad index can
    // be told from a drag of 0.
    return i >= 1 && i <= NumSealDrags() ? CommonNumbers::fileTextOfSingle(sealDrags_[static_cast<size_t>(i - 1)].Value)
                                         : std::string{};
}

std::string CJctCompressor::SealDragUnits(int16_t i) const {
    return i >= 1 && i <= NumSealDrags() ? sealDrags_[static_cast<size_t>(i - 1)].Units : std::string{};
}

// ---------------------------------------------------------------- defaults

std::vector<int16_t> CJctCompressor::DefaultMDParams() const {
    return {101, 102, 105, 103, 118, 119, 123, 151, 106, 107, 124, 115, 116, 117};
}

void CJctCompressor::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctHasPipeValues = false;
    JctHasRestrictedArea = false;
    JctHasCostData = true;
    JctHasConstraints = true;
    JctSupportsSpecialCondition = true;
    JctHasEvents = true;
    JctSupportsTransientData = true;
    JctDirectionalType = -1;
    JctSupportsReferencePressure = false;

    DesignFlowHeadType = 0;
    compressorType_ = CompressorModel::Curve;
    isFixedFlow_ = false;
    designFlowHead_ = 0.0f;
    designFlowHeadUnits_ = "None";
    // The design flow was stored directly above, so its derived flows are brought to 0 here.
    updateDesignFlows();
    Stagnation = 0;
    const ParameterUnitPreferences& preferred = Units::ActiveParameterPreferences();
    auto preferredUnit = [&](int family) {
        const std::string& unit = preferred.PreferredUnits[static_cast<size_t>(family)];
        // An empty preference becomes "None", the text that the other unit members use when
        // nothing is chosen.
        return unit.empty() ? std::string("None") : unit;
    };
    PressureType = CompressorsState().CompressorPreferences.HGLPressure;
    // The unit family follows PressureType, which therefore has to be set first; FlowType and
    // FlowUnits below depend on each other in the same way.
    PressureUnits = preferredUnit(PressureType == 0 ? Units::LengthUnits : Units::PressureDifferentialUnits);
    FlowType = CompressorsState().CompressorPreferences.FlowRate;
    FlowUnits = preferredUnit(FlowType == 1 ? Units::MassFlowRateUnits : Units::VolumetricFlowRateUnits);
    PowerType = 0;
    PowerUnits = "None";
    SubmergedPump = SubmergedPumpPressureType = 0;
    SubmergedPumpPressure = 0.0f;
    configs_.clear();
    CurrentConfig = 0;
    Speed = 1.0f;
    CompressorState = 0;
    IntegralCheckValve = false;
    CurrentSealDrag = -1;
    sealDrags_.clear();
    ShaftSize = 0.0f;
    ShaftSizeUnits = "None";
    MaxImpellerDia = MinImpellerDia = 0.0f;
    MaxMinImpellerDiaUnits = "None";
    controlType_ = CompressorControl::None;
    controlIfExceeded_ = 0;
    ControlValue = 0.0f;
    ControlUnits = "None";
    ControlPressureStagnation = 1;
    RemoteJct = 0;
    RemoteJctInOut = 1;
    ViscosityCorrection = MaxEfficiencyType = 0;
    MaxEfficiencyFlow = 0.0f;
    MaxEfficiencyFlowUnits.clear();
    ThermalEffType = 0;
    ThermalPercentage = 0.0f;
    ThermalPercentageUnits = "Percent";
    AdjustCurveForDensity = false;
    BaseFanDensity = 0.0f;
    BaseFanDensityUnits = "None";
    OptimizeFlag = 0;
    CompressorListName = "None";
    LinkData = 0;
    ClearConstraints();
    NPSHRefElevation = 0.0f;
    nominalEfficiency_ = 0.0f;
    nominalEfficiencyUnits_ = "None";
    NominalEfficiencyDecimal = 0.0f;
    NominalNPSH = 0.0f;
    NominalNPSHUnits = "None";
    JctCostDBDesc = "NA";
    PumpCQ = PumpCH = PumpCE = 1.0f;
    ImpellerData = 1001.0f;
    NumPumps = 0;
    bepFlow_ = 0.0;
    // False leaves two fresh tables instead of null pointers.
    ClearAllMotorAndVFDEffData(false);
    TransientSpecialCondition = 0;
    InitializeExtendedTimeBlock();
    PctDependentValues = 0;
    // controlType_ was stored without its setter, so the control flags are cleared by hand.
    isFixedFlow_ = isControlFlow_ = isControlDischarge_ = isControlSuction_ = isControlling_ = false;

    // The name, the limit of two pipes and the special condition belong to the caller, which
    // receives them through the reference parameters.
    JctName = JctTypeName;
    MaxNumPipes = 2;
    SpcCond = 0;
}

// ---------------------------------------------------------------- record

std::string CJctCompressor::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r;
    r.reserve(1024);
    // Each field brings its own leading comma. The literal ",0" fills a slot that the parser reads
    // into a dropped text, and removing it would shift the fields that follow.
    r += field(int32_t{compressorType_}) + ",0" + field(designFlowHead_) + textField(designFlowHeadUnits_) +
         field(int32_t{Stagnation}) + field(int32_t{PressureType}) + textField(PressureUnits) +
         field(int32_t{FlowType}) + textField(FlowUnits) + field(int32_t{PowerType}) + textField(PowerUnits) +
         field(int32_t{CurrentConfig}) + field(int32_t{NumConfigs()});
    // 9999 is above every version test in BuildData, so the BEP pair is included; the count
    // written just before tells the parser how many configurations follow.
    for (const auto& c : configs_) r += c->BuildData(9999);
    r += field(Speed) + field(int32_t{CompressorState}) + field(int32_t{CurrentSealDrag}) + field(int32_t{NumSealDrags()});
    for (const SealDragEntry& d : sealDrags_) r += listField(d.Name) + field(d.Value) + textField(d.Units);
    r += field(ShaftSize) + textField(ShaftSizeUnits) + field(MaxImpellerDia) + field(MinImpellerDia) +
         textField(MaxMinImpellerDiaUnits);
    // A lone comma leaves an empty field, which the parser reads as legacyControl and uses for
    // versions 0 and 1.
    r += ",";
    r += field(int32_t{controlType_}) + field(ControlValue) + textField(ControlUnits) + field(int32_t{controlIfExceeded_});
    r += field(int32_t{RemoteJct}) + field(int32_t{RemoteJctInOut}) + field(int32_t{ViscosityCorrection}) +
         field(int32_t{MaxEfficiencyType}) + field(MaxEfficiencyFlow) + textField(MaxEfficiencyFlowUnits);
    r += field(int32_t{ThermalEffType}) + field(ThermalPercentage) + flagField(AdjustCurveForDensity) +
         field(BaseFanDensity) + textField(BaseFanDensityUnits);
    // The library subset leaves out this block and the others under the same test. The parser must
    // be given the same flag, or it takes later fields for these.
    if (!CustomJctDataOnly) {
        r += field(int32_t{OptimizeFlag}) + listField(CompressorListName) + field(int32_t{LinkData}) +
             field(int32_t{ConstraintCount()});
        for (const std::string& name : ConstraintNames()) r += listField(name);
    }
    r += field(NPSHRefElevation) + field(nominalEfficiency_) + textField(nominalEfficiencyUnits_) + field(NominalNPSH) +
         textField(NominalNPSHUnits);
    if (!CustomJctDataOnly) r += listField(JctCostDBDesc);
    r += field(int32_t{ControlPressureStagnation});
    if (!CustomJctDataOnly) {
        r += dataSetField(motorEff_.get()) + dataSetField(vfdEff_.get());
        r += field(int32_t{NumPumps}) + field(ImpellerData);
        r += BuildExtendedTimeFields(TransientSpecialCondition);
        r += flagField(IntegralCheckValve);
    }
    // This field stands last in both forms, after the block that the subset omits.
    r += textField(ThermalPercentageUnits);
    return r;
}

void CJctCompressor::ParseJctTypeData(CRawDataManager* rawData, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                      bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag,
                                      float /*ConvertFromVer*/) {
    // The setters called below refresh flags while half of the record is still unread; loading_
    // stays true meanwhile and goes back when the method ends.
    JctTypeRules::FlagScope loadingScope(loading_, true);
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    int16_t firstError = 0;
    auto note = [&] {
        if (firstError == 0 && read.status() > 0) firstError = read.status();
    };

    // Members with setters are read into locals that begin with the present value, then stored
    // through the setter so that derived values follow.
    int16_t type = compressorType_;
    read.integer(type); note();
    CompressorType(type);
    std::string dropped;
    read.text(dropped); note();
    float design = designFlowHead_;
    read.single(design); note();
    std::string designUnits = designFlowHeadUnits_;
    read.text(designUnits); note();
    // The number is stored directly and the units go through their setter, so the flows are worked
    // out once, with both new values in place.
    designFlowHead_ = design;
    DesignFlowHeadUnits(designUnits);
    read.integer(Stagnation); note();
    read.integer(PressureType); note();
    read.text(PressureUnits); note();
    read.integer(FlowType); note();
    read.text(FlowUnits); note();
    read.integer(PowerType); note();
    read.text(PowerUnits); note();

    // `rawData` is the sets of the model read into: the configurations replaced drop their references there.
    ClearConfigs(rawData);
    // This read has to come after ClearConfigs, which would set the index back to 0.
    read.integer(CurrentConfig); note();
    int16_t numConfigs = 0;
    read.integer(numConfigs); note();
    // Each configuration holds at least 19 fields.
    const int32_t configs = read.count(numConfigs, 19);
    // The pastEnd test ends the loop on a short record, so a large count does not add a row of
    // default configurations.
    for (int32_t i = 0; i < configs && !read.pastEnd(); ++i) {
        AddPumpConfig();
        // ParseData overwrites its error argument, with 0 after a good read. A separate variable
        // keeps that from hiding an earlier error. The configuration reads on from the shared IPos
        // and leaves it at the next field.
        int16_t configError = 0;
        configs_.back()->ParseData(DataString, IPos, SepType, DataStringVersion, configError);
        if (firstError == 0 && configError > 0) firstError = configError;
    }

    read.single(Speed); note();
    read.integer(CompressorState); note();
    read.integer(CurrentSealDrag); note();
    int16_t numDrags = 0;
    read.integer(numDrags); note();
    // Cleared so that reading into the same compressor again replaces the drags.
    sealDrags_.clear();
    const int32_t drags = read.count(numDrags, 3);
    for (int32_t i = 0; i < drags && !read.pastEnd(); ++i) {
        SealDragEntry d;
        read.listText(d.Name); note();
        read.single(d.Value); note();
        read.text(d.Units); note();
        sealDrags_.push_back(std::move(d));
    }
    read.single(ShaftSize); note();
    read.text(ShaftSizeUnits); note();
    read.single(MaxImpellerDia); note();
    read.single(MinImpellerDia); note();
    read.text(MaxMinImpellerDiaUnits); note();

    int16_t legacyControl = 0;
    read.integer(legacyControl); note();
    int16_t control = controlType_;
    read.integer(control); note();
    read.single(ControlValue); note();
    read.text(ControlUnits); note();
    int16_t ifExceeded = controlIfExceeded_;
    read.integer(ifExceeded); note();
    // In versions 0 and 1 the legacy field decides whether there is control at all. Legacy 0 gives
    // None whatever control says; legacy 2 with control 0 gives MassFlow; legacy 1 with control 3
    // keeps 3. An ifExceeded of 2 becomes 1 when the legacy field is 1 or more.
    if (DataStringVersion <= 1) {
        if (legacyControl < 1) control = CompressorControl::None;
        else if (legacyControl == 1 && (control == 0 || control == 1)) control = CompressorControl::DischargePressure;
        else if (legacyControl == 2 && (control == 0 || control == 1)) control = CompressorControl::MassFlow;
        if (legacyControl >= 1 && ifExceeded != 0) ifExceeded = 1;
    }
    // The setters run after the conversion, so the control flags are worked out from the converted
    // numbers.
    ControlType(control);
    ControlIfExceeded(ifExceeded);

    read.integer(RemoteJct); note();
    read.integer(RemoteJctInOut); note();
    read.integer(ViscosityCorrection); note();
    read.integer(MaxEfficiencyType); note();
    read.single(MaxEfficiencyFlow); note();
    read.text(MaxEfficiencyFlowUnits); note();
    read.integer(ThermalEffType); note();
    read.single(ThermalPercentage); note();
    // In version 0 a percentage above zero implies type 1: 5 percent replaces whatever type was
    // read. The test must follow both reads.
    if (DataStringVersion == 0 && ThermalPercentage > 0.0f) ThermalEffType = 1;
    read.flag(AdjustCurveForDensity); note();
    read.single(BaseFanDensity); note();
    read.text(BaseFanDensityUnits); note();

    if (!CustomJctDataOnly) {
        read.integer(OptimizeFlag); note();
        read.listText(CompressorListName); note();
        read.integer(LinkData); note();
        int16_t count = 0;
        read.integer(count); note();
        // A record read again into the same compressor replaces the list rather than adding to it.
        ClearConstraints();
        // The names are stored one by one through AddConstraint, in record order.
        const int32_t names = read.count(count);
        for (int32_t i = 0; i < names; ++i) {
            std::string name;
            read.listText(name); note();
            AddConstraint(name);
        }
    }
    read.single(NPSHRefElevation); note();
    float nominal = nominalEfficiency_;
    read.single(nominal); note();
    std::string nominalUnits = nominalEfficiencyUnits_;
    read.text(nominalUnits); note();
    // Stored directly, then the units setter computes the decimal from the new pair.
    nominalEfficiency_ = nominal;
    NominalEfficiencyUnits(nominalUnits);
    read.single(NominalNPSH); note();
    read.text(NominalNPSHUnits); note();
    if (!CustomJctDataOnly) {
        read.listText(JctCostDBDesc); note();
        if (DataStringVersion <= 1) {
            // Cost fields of older records belong to the junction now.
            CJctCommon* parent = parentJunction();
            float real = 0.0f;
            std::string text;
            // The read stands before the parent test on purpose: without a parent the field must
            // still be passed over, or the reads after it would start too early. The same holds
            // for the lines below.
            if (read.single(real) && parent) parent->SetCostMult(9, real);
            if (read.text(text) && parent) parent->CostMultUnits(text);
            for (int32_t t = 1; t <= 3; ++t) {
                real = 0.0f;
                if (read.single(real) && parent) parent->SetCostMult(t, real);
            }
            for (int32_t t = 1; t <= 3; ++t) {
                text.clear();
                // The old wording for no restriction is turned into "None"; other names pass
                // unchanged.
                if (read.listText(text) && parent) parent->SetMaxCostGroup(t, text == "All Cost Databases" ? "None" : text);
            }
            // One more field of the old layout is read and dropped to keep the position right.
            read.text(text);
        }
    }
    read.integer(ControlPressureStagnation); note();

    // Both tables start empty, also for the subset, whose record has no table fields.
    ClearAllMotorAndVFDEffData(false);
    if (!CustomJctDataOnly) {
        // The tables are parsed straight from IPos and not through the reader, so the test first
        // makes sure that fields remain. If none do, both tables stay empty.
        if (READMOD::CountFieldsFrom(DataString, IPos) > 0 && IPos <= static_cast<int32_t>(DataString.size())) {
            motorEff_->ParseDataSetData(DataString, IPos, true);
            vfdEff_->ParseDataSetData(DataString, IPos, true);
        }
        // Set before the reads so that values from an earlier record do not remain when these
        // fields are absent.
        NumPumps = 0;
        ImpellerData = 1001.0f;
        read.integer(NumPumps); note();
        read.single(ImpellerData); note();
        // As with the configurations, the block reports into its own variable and counts only if
        // nothing failed before it.
        int16_t blockError = 0;
        ParseExtendedTimeFields(DataString, IPos, SepType, TransientSpecialCondition, blockError);
        if (firstError == 0 && blockError > 0) firstError = blockError;
        // No status is noted for this field or for the percentage units, so a record that ends
        // before them is accepted without an error.
        read.flag(IntegralCheckValve);
    }
    read.text(ThermalPercentageUnits);

    // Adjusting needs a base density above zero. A record with the flag set and a density of 0 has
    // the adjustment turned off and its units cleared.
    if (BaseFanDensity <= 0.0f && AdjustCurveForDensity) {
        AdjustCurveForDensity = false;
        BaseFanDensity = 0.0f;
        BaseFanDensityUnits = "None";
    }
    // A model being read has no run: its curves are settled without a solution.
    UpdateBEP(RunHandle{}, rawData, JctPipes().FlowTolType(), CurrentConfig, 0.0f, 0.07f);
    {
        // The record is complete now, so loading_ is lowered for these two calls; it is true again
        // after the block, until the outer scope ends.
        JctTypeRules::FlagScope settled(loading_, false);
        UpdateControlFlags(RunHandle{});
        InitializeSolverVariables(RunHandle{}, true);
    }
    // The caller gets the first error found, or 0 when no noted read failed; members read after an
    // error have still been stored.
    ErrFlag = firstError;
}
