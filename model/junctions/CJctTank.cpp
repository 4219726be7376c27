// CJctTank: defaults, per-pipe values, record and scenario parts, copy, checks, consistency and solver hand-over.
#include "model/junctions/CJctTank.h"

#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumericUtilities.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PIPEMod_events.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace {

constexpr int16_t kTankType = code(JctTypeCode::Tank);
constexpr float kGravity = 32.17404f;

// One Y group over a length in feet. The Y units stay "None" until real data arrives, which marks
// the set as not yet filled in.
std::shared_ptr<CRawDataSet> newVolumeSet() {
    auto set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(1);
    set->XUnits = "feet";
    set->SetYUnits(1, "None");
    return set;
}

// Gives null for a junction of another type and also when the type object is not a tank, so
// callers test the result once instead of checking the type code themselves.
const CJctTank* tankOf(const CJctCommon& jct) {
    return jct.JctType == kTankType ? dynamic_cast<const CJctTank*>(jct.SpecificJunctionType()) : nullptr;
}

}  // namespace

std::unique_ptr<CJctType> MakeJctTank() { return std::make_unique<CJctTank>(); }

CJctTank::CJctTank() : CJctType(kTankType), volume_(newVolumeSet()) {
    JctTypeName = "Tank";
    // The current record layout. BuildJctTypeScenarioData compares texts against it to choose
    // between the short and the full field order.
    JctTypeVerNum = 2;
}

// ---------------------------------------------------------------- per pipe

float CJctTank::PipeDepth(int16_t Index) const {
    // Without depth units, or with an index outside the pipe range, the depth counts as 0.
    if (!CommonStrings::IsStringDefined(DepthUnits) || !ok(Index)) return 0.0f;
    const float value = pipe(Index).depthElev * Units::GetLengthFactorToFeet(DepthUnits);
    // With UsePipeElevation 1 the stored number is an elevation, and the depth is the junction's
    // elevation less that number, both in feet. A junction at 100 feet with a pipe at 90 feet
    // gives a depth of 10. With no parent junction the stored number is returned as if it were a
    // depth.
    if (const CJctCommon* parent = UsePipeElevation == 1 ? ParentJunction() : nullptr)
        return parent->Elevation() * Units::GetLengthFactorToFeet(parent->ElevationUnits()) - value;
    return value;
}

bool CJctTank::AllPipesSameDepth() const {
    // Compares the stored numbers exactly, without unit conversion, since all pipes share
    // DepthUnits. With no pipe or one pipe the loop does not run and the answer is true.
    for (int16_t i = 2; i <= std::min(NumJctTypePipes, kMaxPipes); ++i)
        if (pipe(i).depthElev != pipe(1).depthElev) return false;
    return true;
}

float CJctTank::HydroPressAtPipe(int16_t PipeConnectionNum) const {
    if (!ok(PipeConnectionNum) || pipe(PipeConnectionNum).depthElev < 0.0f) return 0.0f;
    const float g = kGravity * GravityFactor;
    // The two factors of 1/12 make 1/144, turning a force per square foot into one per square
    // inch. The gravity constant cancels, leaving GravityFactor as a plain multiplier: density
    // 62.4 at a depth of 10 feet and factor 1 gives 624 / 144, about 4.33.
    return TankDensity * PipeDepth(PipeConnectionNum) * g * 0.08333333f * 0.08333333f / kGravity;
}

// With true the set is dropped and volume_ is null; with false a new empty set takes its place.
// Code that is about to fill volume_ calls this with false first, so that there is a set to write
// into. Other holders of the old shared set keep their data, as it is replaced and not emptied.
void CJctTank::ClearAllTankVolumeData(bool TerminateObject) { volume_ = TerminateObject ? nullptr : newVolumeSet(); }

void CJctTank::ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex,
                           const JunctionsModelModuleState* OtherJcts) {
    const auto inRange = [](int16_t i) { return i >= 1 && i <= kMaxPipes; };
    // An index of 0 or more names another junction in the list and copies one pipe's values from
    // it; a negative index moves values within this tank.
    if (OtherJctIndex >= 0) {
        const CJctCommon* otherJct = JctTypeRules::JunctionInList(OtherJcts, OtherJctIndex);
        // A bad target slot, an unknown junction or one that is not a tank leaves this tank's
        // values as they were.
        if (!inRange(ToIndex) || !otherJct) return;
        const CJctTank* other = tankOf(*otherJct);
        if (!other) return;
        // A source slot outside 1..kMaxPipes, such as 0, resets the target slot to default values,
        // so a newly attached pipe does not inherit numbers from an earlier one.
        pipes_[static_cast<size_t>(ToIndex)] =
            inRange(FromIndex) ? other->pipes_[static_cast<size_t>(FromIndex)] : PipeValues{};
        return;
    }
    JctTypeRules::ShiftWithin(pipes_, FromIndex, ToIndex);
}

// ---------------------------------------------------------------- defaults

void CJctTank::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    MaxNumPipes = kMaxPipes;
    // Goes with JctSupportsSpecialCondition = false below: a tank has no steady special condition
    // to offer.
    SpcCond = -1;
    pipes_ = {};
    // The 1 is only a placeholder while the units are "None". JctPropertiesOK reports the pressure
    // as undefined, and SetupInitialSolverData does not convert it.
    SurfacePressure = 1.0f;
    SurfacePressureUnits = "None";
    DepthUnits = DensityUnits = TemperatureUnits = "None";
    BalanceEnergy = BalanceConcentration = false;
    UsePipeElevation = TankType = KnownParametersInitially = LiquidSurfaceType = 0;
    IsReferencePressure = true;
    UseTankVolumeData = false;
    TankElevationBottom = TankHeight = TankArea = PressureMax = PressureMin = 0.0f;
    TankElevationBottomUnits = TankHeightUnits = TankAreaUnits = PressureMaxUnits = PressureMinUnits = "None";
    PolytropicConstant = 1.0f;
    OptimizeFlag = 0;
    JctCostDBDesc = "NA";
    Fluidname = "None";
    volume_ = newVolumeSet();
    InitializeExtendedTimeBlock();
    TransientSpecialCondition = 0;
    TransientModel = TankTransientModel::None;
    // These flags tell the common junction code which features a tank has. They are the same for
    // every tank and are not part of the record built below.
    JctHasPipeValues = true;
    JctHasRestrictedArea = false;
    JctHasCostData = true;
    JctHasConstraints = false;
    JctSupportsSpecialCondition = false;
    JctHasEvents = true;
    JctSupportsTransientData = true;
    JctDirectionalType = 0;
    JctSupportsReferencePressure = false;
}

// The columns shown by default are a subset of MDGroups; the fluid name, optimization level and
// cost database have to be chosen.
std::vector<int16_t> CJctTank::DefaultMDParams() const { return {103, 105, 106, 107, 108}; }

// ---------------------------------------------------------------- record

std::string CJctTank::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    // The order of the fields is a contract with ParseJctTypeData and with the slot numbers in
    // BuildJctTypeScenarioData. A field added, moved or dropped here must change in all three
    // places, or every later value lands in the wrong member.
    std::string r;
    // Five fields per pipe come first, so three pipes take 15 fields. The number of pipes is not
    // written; a reader has to know it beforehand. Library data belongs to no particular junction
    // and leaves the pipes out.
    if (!CustomJctDataOnly)
        for (int16_t i = 1; i <= std::min(NumJctTypePipes, kMaxPipes); ++i) {
            const PipeValues& p = pipe(i);
            r += field(p.kIn) + field(p.kOut) + field(int32_t{p.lossType}) + field(p.rD) + field(p.depthElev);
        }
    // The leading 0 is a reserved field that the parser reads and discards. It still holds slot 2
    // in the scenario numbering, so it has to stay.
    r += ",0" + textField(DepthUnits) + field(SurfacePressure) + textField(SurfacePressureUnits) + field(Density) +
         textField(DensityUnits) + field(Temperature) + textField(TemperatureUnits) + flagField(BalanceEnergy) +
         flagField(BalanceConcentration) + field(int32_t{UsePipeElevation});
    if (!CustomJctDataOnly) r += field(int32_t{OptimizeFlag}) + listField(TextBasics::trimmed(JctCostDBDesc));
    r += listField(TextBasics::trimmed(Fluidname)) + field(int32_t{TankType}) + field(int32_t{LiquidSurfaceType}) +
         field(LiquidElevation) + textField(LiquidElevationUnits) + field(int32_t{KnownParametersInitially}) +
         field(TankElevationBottom) + textField(TankElevationBottomUnits) + field(TankHeight) +
         textField(TankHeightUnits) + flagField(UseTankVolumeData) + field(TankArea) + textField(TankAreaUnits) +
         field(PolytropicConstant) + dataSetField(volume_.get());
    if (!CustomJctDataOnly)
        r += field(int32_t{TransientModel}) + BuildExtendedTimeFields(TransientSpecialCondition) + field(PressureMax) +
             textField(PressureMaxUnits) + field(PressureMin) + textField(PressureMinUnits);
    return r;
}

// Reads the fields in the order BuildJctTypeData writes them and moves IPos along.
// CustomJctDataOnly must match the way the text was built, and NumJctTypePipes must already be
// right, because the text does not say how many pipe blocks it starts with; a wrong value for
// either shifts all the fields that follow.
void CJctTank::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                                int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    // This older layout has two values per pipe instead of five and lacks the depth units,
    // density, UsePipeElevation, optimization level and cost database. Members without a field in
    // the text keep the value they had before the call.
    const bool older = ConvertFromVer == 2.0f;
    if (!CustomJctDataOnly)
        for (int16_t i = 1; i <= std::min(NumJctTypePipes, kMaxPipes); ++i) {
            PipeValues& p = pipe(i);
            read.single(p.kIn);
            read.single(p.kOut);
            if (older) continue;
            read.integer(p.lossType);
            read.single(p.rD);
            read.single(p.depthElev);
        }
    if (!older) {
        std::string reserved;
        read.text(reserved);
        read.text(DepthUnits);
    }
    read.single(SurfacePressure);
    read.text(SurfacePressureUnits);
    if (!older) {
        read.single(Density);
        read.text(DensityUnits);
    }
    read.single(Temperature);
    read.text(TemperatureUnits);
    read.flag(BalanceEnergy);
    read.flag(BalanceConcentration);
    if (!older) read.integer(UsePipeElevation);
    if (!CustomJctDataOnly && !older) {
        read.integer(OptimizeFlag);
        read.listText(JctCostDBDesc);
    }
    read.listText(Fluidname);
    read.integer(TankType);
    read.integer(LiquidSurfaceType);
    read.single(LiquidElevation);
    read.text(LiquidElevationUnits);
    read.integer(KnownParametersInitially);
    read.single(TankElevationBottom);
    read.text(TankElevationBottomUnits);
    read.single(TankHeight);
    read.text(TankHeightUnits);
    read.flag(UseTankVolumeData);
    read.single(TankArea);
    read.text(TankAreaUnits);
    read.single(PolytropicConstant);
    // Makes sure there is an empty set to parse into, since volume_ may be null and old points
    // must not mix with the new ones.
    ClearAllTankVolumeData(false);
    // The data set parser moves the same IPos that the reader uses, so the transient fields are
    // read from the point where the set ends.
    volume_->ParseDataSetData(DataString, IPos, true);
    if (!CustomJctDataOnly) {
        read.integer(TransientModel);
        // Starts from the present condition and goes back through the setter, instead of having
        // the parser write the member directly.
        int16_t condition = TransientSpecialCondition;
        ParseExtendedTimeFields(DataString, IPos, SepType, condition, ErrFlag);
        SetTransientSpecialCondition(condition);
        read.single(PressureMax);
        read.text(PressureMaxUnits);
        read.single(PressureMin);
        read.text(PressureMinUnits);
        // The data's values are in the units of the quantity they prescribe.
        std::string units;
        // Has to follow the reads above, because PressureMaxUnits is among the last fields. An
        // infinite tank driven by liquid elevation in feet gets sets labelled feet, an open finite
        // tank those of the surface pressure, a closed finite tank those of the maximum pressure.
        // Other combinations leave the sets' units alone.
        bool set = true;
        if (TankType == TankModel::Infinite && TransientModel == TankTransientModel::LiquidElevation)
            units = LiquidElevationUnits;
        else if (TankType == TankModel::Infinite && TransientModel == TankTransientModel::SurfacePressure)
            units = SurfacePressureUnits;
        else if (TankType == TankModel::FiniteOpen)
            units = SurfacePressureUnits;
        else if (TankType == TankModel::Finite)
            units = PressureMaxUnits;
        else
            set = false;
        // Visits both transient data sets and skips one that is missing or has no points.
        for (int16_t i = 0; i < 2 && set; ++i)
            if (CRawDataSet* data = TransientData(i); data && data->NumDataPoints() > 0) data->SetYUnits(1, units);
    }
    // Data of version 1 or below is taken as an infinite tank with its liquid surface at the
    // junction's elevation. This runs last so that it overrides what the reads above left in these
    // members. Without a parent junction only the tank type is set.
    if (DataStringVersion <= 1) {
        TankType = TankModel::Infinite;
        if (const CJctCommon* parent = ParentJunction()) {
            LiquidElevation = parent->Elevation();
            LiquidElevationUnits = parent->ElevationUnits();
        }
    }
}

std::string CJctTank::RemoveNonCustomData(const std::string& InString) {
    return CommonStrings::ClearDelimitedField(InString, 2, 0);
}

std::string CJctTank::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    // The slot numbers follow the record: slot 2 is the reserved field, 3 the depth units, 4 the
    // surface pressure, and so on up to 57 for the minimum pressure's units. The walk goes through
    // the scenario and parent texts in step, so slots must be visited in record order with none
    // skipped that the text contains.
    const bool oldLayout = merge.oldLayout(JctTypeVerNum);
    const bool libraryCompare = merge.ActionType == CommonStrings::kEditCompareAction;
    JctScenarioWalk walk(*this, merge);
    // Library text has no pipe block. The scenario and its parent may have different numbers of
    // pipes, so both counts are passed, with two or five values for each pipe.
    if (!libraryCompare) walk.pipeBlock(201, oldLayout ? 2 : 5, merge.NumScenarioPipes, merge.NumParentPipes);
    if (oldLayout) {
        // The short layout has seven fields after the pipes: pressure and its units, temperature
        // and its units, the two balance flags and the fluid.
        for (int16_t slot = 2; slot <= 8; ++slot) walk.field(slot);
        return walk.result();
    }
    for (int16_t slot = 2; slot <= 12; ++slot) walk.field(slot);
    if (!libraryCompare) {
        // Slots 13 and 14 are the optimization level and cost database, which BuildJctTypeData
        // also leaves out of library text.
        walk.field(13);
        walk.field(14);
    }
    for (int16_t slot = 15; slot <= 28; ++slot) walk.field(slot);
    // The tank volume data. A data set spans a varying number of fields, so it needs its own step
    // and cannot be walked as a single field.
    walk.rawDataSet(29);
    if (!libraryCompare) {
        // The transient part, present only in full records: the model and extended time fields,
        // the two transient data sets in slots 52 and 53, then the maximum and minimum pressures
        // with their units.
        for (int16_t slot = 30; slot <= 51; ++slot) walk.field(slot);
        walk.rawDataSet(52);
        walk.rawDataSet(53);
        for (int16_t slot = 54; slot <= 57; ++slot) walk.field(slot);
    }
    return walk.result();
}

// ---------------------------------------------------------------- copy

void CJctTank::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    const CJctTank* other = tankOf(OtherJct);
    // Copying a tank onto itself must stop here, because the volume data is emptied below before
    // it is read from the other tank.
    if (!other || other == this) return;
    DepthUnits = other->DepthUnits;
    SurfacePressure = other->SurfacePressure;
    SurfacePressureUnits = other->SurfacePressureUnits;
    Density = other->Density;
    DensityUnits = other->DensityUnits;
    Temperature = other->Temperature;
    TemperatureUnits = other->TemperatureUnits;
    BalanceEnergy = other->BalanceEnergy;
    BalanceConcentration = other->BalanceConcentration;
    TankType = other->TankType;
    LiquidSurfaceType = other->LiquidSurfaceType;
    LiquidElevation = other->LiquidElevation;
    LiquidElevationUnits = other->LiquidElevationUnits;
    KnownParametersInitially = other->KnownParametersInitially;
    TankElevationBottom = other->TankElevationBottom;
    TankElevationBottomUnits = other->TankElevationBottomUnits;
    TankHeight = other->TankHeight;
    TankHeightUnits = other->TankHeightUnits;
    UseTankVolumeData = other->UseTankVolumeData;
    PolytropicConstant = other->PolytropicConstant;
    PressureMax = other->PressureMax;
    PressureMaxUnits = other->PressureMaxUnits;
    PressureMin = other->PressureMin;
    PressureMinUnits = other->PressureMinUnits;
    TankArea = other->TankArea;
    TankAreaUnits = other->TankAreaUnits;
    ClearAllTankVolumeData(false);
    // Copies the contents into this tank's own set instead of sharing the pointer, so that the two
    // tanks do not edit one set. If the other tank has none, this one ends up with an empty set.
    if (other->volume_) volume_->CopyMeFrom(*other->volume_);
    UsePipeElevation = other->UsePipeElevation;
    // The other junction's pipe count sets the range. If it has two pipes, slots 3 and up keep
    // this tank's own values.
    for (int16_t i = 1; i <= std::min<int16_t>(OtherJct.NumberOfPipes(), kMaxPipes); ++i)
        pipes_[static_cast<size_t>(i)] = other->pipes_[static_cast<size_t>(i)];
    CopyOptimizationData(*other);
    Fluidname = other->Fluidname;
    CopyExtendedTimeBlockFrom(*other);
    SetTransientSpecialCondition(other->TransientSpecialCondition);
    TransientModel = other->TransientModel;
}

// ---------------------------------------------------------------- checks

bool CJctTank::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) {
    using CommonStrings::IsStringDefined;
    bool all = true;
    // Lists the item first and then folds it into the result, so the items after a missing one are
    // still reported and the user sees the whole list at once.
    const auto add = [&](const std::string& text, bool defined) {
        AddDefinedItem(text, defined);
        all = all && defined;
    };
    // A value counts as given once its units are defined; the number itself is not looked at. A
    // pressure of 0 psia passes, while a new tank's 1 with units "None" does not.
    add("Pressure", IsStringDefined(SurfacePressureUnits));
    add("Temperature", IsStringDefined(TemperatureUnits));
    add("Fluid Name", IsStringDefined(Fluidname));
    if (TankType > 0) {
        add("Tank Area", IsStringDefined(TankAreaUnits));
        add("Tank Bottom Elevation", IsStringDefined(TankElevationBottomUnits));
    }
    // This constant has no units to test, so its value decides: it must be above 0. The default of
    // 1 passes.
    if (TankType == TankModel::Finite) add("Polytropic Constant", PolytropicConstant > 0.0f);
    // A depth is measured from the liquid surface, so it says nothing while that level is unknown.
    // Pipe elevations are needed then, and the second item fails the check to say so.
    if (KnownParametersInitially == 1) {
        if (UsePipeElevation != 0)
            add("Pipe Depth/Elevation Data", true);
        else
            add("Pipe Depth Not Defined When Liquid Surface Level is Unknown", false);
    }
    for (const JctDefinedItem& item : EventDefinedItems()) add(item.Text, item.State != 0);
    return all;
}

bool CJctTank::SteadyTransientConsistent(const CJctCommon&, std::string& ErrorMessage) const {
    // Picks the units that belong to the quantity the transient model prescribes. With no model
    // this falls through to the pressure units, which does no harm because steadyDefined is false
    // in that case.
    const std::string& units = TransientModel == TankTransientModel::LiquidElevation ? LiquidElevationUnits
                               : TransientModel == TankTransientModel::SurfacePressure ? SurfacePressureUnits
                                                                                        : PressureMaxUnits;
    // Transient data given in percent must start at 100, whatever the steady value is. Otherwise
    // the first point is compared with the steady elevation, surface pressure or maximum pressure
    // that the tank type calls for.
    float steady = 100.0f;
    if (PctDependentValues == 0) {
        if (TankType == TankModel::Infinite)
            steady = TransientModel == TankTransientModel::LiquidElevation ? LiquidElevation : SurfacePressure;
        else if (TankType == TankModel::FiniteOpen)
            steady = SurfacePressure;
        else
            steady = PressureMax;
    }
    const auto number = [](float v) { return CommonStrings::GetNumberFormatForValue(v, true); };
    const auto mismatch = [&](float initial) {
        if (PctDependentValues != 0)
            return "Inconsistent input.\r\n\r\nInitial transient surface elevation percentage should be 100%, but is "
                   "specified as " + number(initial) + "%.";
        static const char* const kWhat[] = {"surface elevation", "surface pressure", "relief pressure"};
        // The clamp keeps the index within the three names: model 0 would otherwise give -1 and
        // read before the array.
        const char* what = kWhat[std::clamp<int16_t>(TransientModel, 1, 3) - 1];
        return std::string("Inconsistent input.\r\n\r\nSteady-state ") + what + " is " + number(steady) +
               ".\r\nInitial transient " + what + " is " + number(initial) + ".";
    };
    const bool steadyDefined = TransientModel != TankTransientModel::None && CommonStrings::IsStringDefined(units);
    // The helper may return no verdict, and that counts as consistent. The message function is
    // handed over so that the text is built from the initial value the helper found.
    return SteadyStartConsistent(steadyDefined, TransientSpecialCondition, true, steady, mismatch, ErrorMessage)
        .value_or(true);
}

int32_t CJctTank::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                          int16_t NewIntParam, const std::string&) {
    // Id 5 is the optimization level that other junction types accept too; 200 and 201 are the
    // tank's pressure and temperature. The result 2 tells the caller that the parameter is not
    // handled here.
    switch (PrameterID) {
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 200:
        return JctTypeRules::ChangeAbsoluteValue(SurfacePressure, SurfacePressureUnits,
                                                 JctTypeRules::Absolute::Pressure, ChangeCode, NewSingleParam);
    case 201:
        return JctTypeRules::ChangeAbsoluteValue(Temperature, TemperatureUnits, JctTypeRules::Absolute::Temperature,
                                                 ChangeCode, NewSingleParam);
    default: return 2;
    }
}

// ---------------------------------------------------------------- solver

void CJctTank::SetupInitialSolverData(int32_t SolverType, RunHandle /*run*/) {
    IsReferencePressure = true;
    // A pressure not given yet (units "None", as a new tank has) has nothing to convert: opening or printing a model
    // sets its objects up too, and the model check tells of the missing pressure before any run.
    SurfacePressureSteady = SurfacePressureSolver = CommonStrings::IsStringDefined(SurfacePressureUnits)
                                                        ? Units::ConvertPressure(SurfacePressure, SurfacePressureUnits, "psia")
                                                        : 0.0f;
    // A value of -1 stands for a limit that is not given. It stays for any solver type other than
    // 0, and a maximum entered as 0 is turned back into it.
    PressureMaxSolver = PressureMinSolver = -1.0f;
    if (SolverType == 0) {
        if (CommonStrings::IsStringDefined(PressureMaxUnits)) {
            PressureMaxSolver = Units::ConvertPressure(PressureMax, PressureMaxUnits, "psia");
            if (PressureMax == 0.0f) PressureMaxSolver = -1.0f;
        }
        if (CommonStrings::IsStringDefined(PressureMinUnits))
            PressureMinSolver =
                PressureMin == 0.0f ? 0.0f : Units::ConvertPressure(PressureMin, PressureMinUnits, "psia");
        StartIndex = 0;
        // The surface varies in time only when no transient special condition above 0 is set and
        // the first data set really changes. GetSolverValueInUserUnits depends on this flag.
        TransientExists = TransientSpecialCondition <= 0 && TransientSetVaries(0);
    }
    if (CommonStrings::IsStringDefined(TemperatureUnits))
        TemperatureSolver = Units::ConvertTemperature(Temperature, TemperatureUnits, "deg. R");
    // Must come after the conversion above, so that the previous and the current pressure are
    // equal when the run starts.
    SurfacePressureSolverPreviousTime = SurfacePressureSolver;
}

float CJctTank::surfacePressureInUserUnits() const {
    return Units::ConvertPressure(SurfacePressureSolver, "psia", SurfacePressureUnits);
}

// Returns the value in user units and hands the same quantity back in solver units, psia or
// degrees Rankine, through SolverValue. Empty ReturnUnits with a result of 0 mean that the tank
// has nothing for this request, as for type 1 without a transient.
float CJctTank::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                          float& SolverValue) {
    ReturnUnits.clear();
    SolverValue = 0.0f;
    const bool pressure = (solverValueType == 1 && TransientExists) || (solverValueType == 2 && VQKParameter == 0);
    if (pressure) {
        ReturnUnits = SurfacePressureUnits;
        SolverValue = SurfacePressureSolver;
        return surfacePressureInUserUnits();
    }
    if (solverValueType == 2 && VQKParameter == 1) {
        ReturnUnits = TemperatureUnits;
        SolverValue = TemperatureSolver;
        return Units::ConvertTemperature(TemperatureSolver, "deg. R", TemperatureUnits);
    }
    return 0.0f;
}

void CJctTank::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    std::string units;
    float solver = 0.0f;
    if (solverValueType == 0 || solverValueType == 1) {
        if (ResetFlag) {
            SurfacePressure = keptSurfacePressure_;
        } else {
            keptSurfacePressure_ = SurfacePressure;
            // The request for type 1 gives 0 when there is no transient, so a steady tank converts
            // its solver pressure directly instead.
            SurfacePressure =
                TransientExists ? GetSolverValueInUserUnits(1, 0, units, solver) : surfacePressureInUserUnits();
        }
    }
    // Type 1 ends here, while type 0 covers both kinds and goes on to the parameter chosen by
    // VQKParameter.
    if (solverValueType != 0 && solverValueType != 2) return;
    if (VQKParameter == 0) {
        if (ResetFlag) {
            SurfacePressure = keptSurfacePressure_;
        } else {
            keptSurfacePressure_ = SurfacePressure;
            SurfacePressure = GetSolverValueInUserUnits(2, 0, units, solver);
        }
    } else if (VQKParameter == 1) {
        if (ResetFlag) {
            Temperature = keptTemperature_;
        } else {
            // The user's temperature is put aside before it is overwritten, so a later call with
            // ResetFlag can restore it. A reset without an earlier transfer would bring back
            // whatever the kept member holds.
            keptTemperature_ = Temperature;
            Temperature = GetSolverValueInUserUnits(2, 1, units, solver);
        }
    }
}

// The value must already be in solver units, psia or degrees Rankine, because nothing is converted
// here. The user's own pressure and temperature stay unchanged until TransferSolverValuesToUser
// runs.
void CJctTank::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    if (VQKParameter == 0) SurfacePressureSolver = ValueToSet;
    if (VQKParameter == 1) TemperatureSolver = ValueToSet;
}

// The ids from 103 to 110 are the ones JctTypeGridRows gives its rows, so a group and its row have
// to be renumbered together.
std::vector<JctMDGroup> CJctTank::MDGroups() const {
    return {{110, "Fluid Name"},         {103, "Pressure"},        {105, "Temperature"},
            {106, "Balance Energy"},     {107, "Balance Concentration"}, {108, "Pipe K Factors"},
            {112, "Optimization Level"}, {113, "Cost Database"}};
}

namespace {

JctEditGridRow tankRow(int16_t id, std::string name, std::string value) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    return row;
}

std::string tankValueAndUnits(float value, const std::string& units) {
    // The units decide, as in JctPropertiesOK: a number without units is shown as "Unspecified"
    // and not as a value.
    return CommonStrings::IsStringDefined(units) ? CommonNumbers::textOfSingle(value) + " " + units
                                                 : std::string("Unspecified");
}

}  // namespace

std::vector<JctEditGridRow> CJctTank::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    own.push_back(tankRow(110, "Fluid", CommonStrings::IsStringDefined(Fluidname) ? TextBasics::trimmed(Fluidname)
                                                                                 : std::string("Unspecified")));
    own.push_back(tankRow(103, "Pressure", tankValueAndUnits(SurfacePressure, SurfacePressureUnits)));
    own.push_back(tankRow(105, "Temperature", tankValueAndUnits(Temperature, TemperatureUnits)));
    own.push_back(tankRow(106, "Energy balance", BalanceEnergy ? "ON" : "OFF"));
    own.push_back(tankRow(107, "Concentration balance", BalanceConcentration ? "ON" : "OFF"));
    // A heading without id or value, which has to come directly before the loss row it introduces.
    JctEditGridRow lossGroup;
    lossGroup.Group = true;
    lossGroup.Name = "Loss Coefficients";
    own.push_back(lossGroup);
    own.push_back(tankRow(108, "K Factor Data", "Apply New K Factor Data"));
    static const char* const kModels[] = {"None", "Liquid Elevation", "Surface Pressure", "Relief Pressure"};
    std::vector<JctEditGridRow> transient = ExtendedTimeGridRows(122, TransientSpecialCondition);
    // The range test guards the lookup in kModels, so an unknown model simply gets no row. The row
    // goes in second place, behind the first extended time row, and so relies on that list having
    // at least one row.
    if (TransientModel >= 0 && TransientModel <= 3)
        transient.insert(transient.begin() + 1, tankRow(121, "Transient Model", kModels[TransientModel]));
    own.insert(own.end(), transient.begin(), transient.end());
    // The common pattern puts the tank's rows together with the shared ones; 112 is the
    // optimization level's id, as in MDGroups.
    return JctTypeGridPattern(Parent, "Tank Model", std::move(own), {}, 112, OptimizeFlag);
}
