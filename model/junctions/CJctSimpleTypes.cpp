// The tee or wye, the separator and the dead end: defaults, record and scenario parts, copy and checks.
#include "model/junctions/CJctSimpleTypes.h"

#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"

#include <algorithm>

namespace {

constexpr int16_t kTeeType = code(JctTypeCode::TeeWye);
constexpr int16_t kSeparatorType = code(JctTypeCode::Separator);
constexpr int16_t kDeadEndType = code(JctTypeCode::DeadEnd);

// The characters pass through unsigned char because std::tolower is undefined for negative values
// other than EOF, which a plain char may hold.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Levels 2, 3 and 5 name the cost database as well. Any other level, 4 included, gives the single
// line for none.
std::vector<std::string> jctSimpleTypesOptimizationLines(int16_t level, const std::string& costDatabase) {
    switch (level) {
    case 2: return {"Optimization Level= Cost Report Only", "Cost Database= " + costDatabase};
    case 3: return {"Optimization Level= Cost in Objective", "Cost Database= " + costDatabase};
    case 5: return {"Optimization Level= Optimized", "Cost Database= " + costDatabase};
    default: return {"Optimization Level= None"};
    }
}

}  // namespace

std::unique_ptr<CJctType> MakeJctTeeWye() { return std::make_unique<CJctTeeWye>(); }
std::unique_ptr<CJctType> MakeJctSeparator() { return std::make_unique<CJctSeparator>(); }
std::unique_ptr<CJctType> MakeJctDeadEnd() { return std::make_unique<CJctDeadEnd>(); }

// ---------------------------------------------------------------- tee or wye

CJctTeeWye::CJctTeeWye() : CJctType(kTeeType) {
    JctTypeName = "Tee or Wye";
    JctTypeVerNum = 2;
}

// InitializeJctType calls this with the built-in preferences, so other preferences have to be
// applied after it or they are overwritten.
void CJctTeeWye::TakeParameterDefaults(const ParameterPreferences& parameters) {
    LossType = parameters.PreferredTeeLossType;
}

void CJctTeeWye::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    MaxNumPipes = 3;
    SpcCond = -1;
    TYType = 0;
    Angle = 90;
    Rotation = -1;
    TakeParameterDefaults(BuiltInPipesModelSettings().ParameterPrefs);
    OptimizeFlag = 0;
    JctCostDBDesc = "All Cost Databases";
    TransientSpecialCondition = -1;
    JctHasCostData = true;
    JctHasPipeValues = JctHasRestrictedArea = JctHasConstraints = JctSupportsSpecialCondition = JctHasEvents =
        JctSupportsTransientData = JctSupportsReferencePressure = false;
    JctDirectionalType = 0;
}

// Puts the pipes in the order given. If the first three already match, the parent is left
// untouched; otherwise all its pipes are removed and these three added. With pipes 1, 2, 3 in
// place, asking for 1, 2, 3 does nothing and asking for 2, 1, 3 rebuilds the list.
void CJctTeeWye::SetPipeOrder(CJctCommon& Parent, int16_t Pipe1, int16_t Pipe2, int16_t Pipe3) {
    // The count is tested first, so that no pipe is asked for at a position which may not exist.
    if (Parent.NumberOfPipes() >= 3 && Parent.PipeNumber(1) == Pipe1 && Parent.PipeNumber(2) == Pipe2 &&
        Parent.PipeNumber(3) == Pipe3)
        return;
    Parent.RemoveAllPipes();
    for (int16_t pipe : {Pipe1, Pipe2, Pipe3}) Parent.AddPipe(pipe, true, false);
}

// Writes six slots: type, angle, rotation and loss type, then the optimization level and the cost
// database. Custom data stop after the fourth. The parser and the scenario part follow the same
// numbering.
std::string CJctTeeWye::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r =
        field(int32_t{TYType}) + field(int32_t{Angle}) + field(int32_t{Rotation}) + field(int32_t{LossType});
    if (!CustomJctDataOnly) r += field(int32_t{OptimizeFlag}) + listField(TextBasics::trimmed(JctCostDBDesc));
    return r;
}

void CJctTeeWye::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                  bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(TYType);
    read.integer(Angle);
    read.integer(Rotation);
    read.integer(LossType);
    if (CustomJctDataOnly) return;
    read.integer(OptimizeFlag);
    read.listText(JctCostDBDesc);
}

std::string CJctTeeWye::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    JctScenarioWalk walk(*this, merge);
    for (int16_t slot = 1; slot <= 4; ++slot) walk.field(slot);
    // Slots 5 and 6 are the optimization data, which a library comparison does not hold.
    if (merge.ActionType != CommonStrings::kEditCompareAction) {
        walk.field(5);
        walk.field(6);
    }
    return walk.result();
}

void CJctTeeWye::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    const auto* other =
        OtherJct.JctType == kTeeType ? dynamic_cast<const CJctTeeWye*>(OtherJct.SpecificJunctionType()) : nullptr;
    // A null pointer here means another junction type; this tee then keeps its own values.
    if (!other || other == this) return;
    TYType = other->TYType;
    Angle = other->Angle;
    Rotation = other->Rotation;
    LossType = other->LossType;
    CopyOptimizationData(*other);
}

// The optimization level, parameter 5, is all that can be changed on a tee; any other id is
// answered with 2.
int32_t CJctTeeWye::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float, int16_t NewIntParam,
                                            const std::string&) {
    return PrameterID == 5 ? JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam) : 2;
}

bool CJctTeeWye::JctConnectionsOK(CJctCommon& Parent) {
    // The parent's count is stored here too, so NumJctTypePipes is current once the connections
    // have been checked.
    NumJctTypePipes = Parent.NumberOfPipes();
    const bool ok = NumJctTypePipes == 3;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

// ---------------------------------------------------------------- separator

CJctSeparator::CJctSeparator() : CJctType(kSeparatorType) {
    JctTypeName = "Separator";
    JctTypeVerNum = 2;
}

// Species are numbered from 1. An index outside 1 to NumSpecies() gives "None" here and a flowrate
// of 0 in SpeciesFlowrate, so callers need no range check of their own.
std::string CJctSeparator::SpeciesName(int16_t Index) const {
    return Index >= 1 && Index <= NumSpecies() ? species_[static_cast<size_t>(Index - 1)].name : std::string("None");
}

float CJctSeparator::SpeciesFlowrate(int16_t Index) const {
    return Index >= 1 && Index <= NumSpecies() ? species_[static_cast<size_t>(Index - 1)].flowrate : 0.0f;
}

// Compares without regard to case and returns the number from 1, or 0 if the name is not in the
// list.
int16_t CJctSeparator::GetSpeciesNumber(const std::string& SpeciesName) const {
    const std::string key = lowered(SpeciesName);
    for (size_t i = 0; i < species_.size(); ++i)
        if (lowered(species_[i].name) == key) return static_cast<int16_t>(i + 1);
    return 0;
}

// A name already present is ignored and its first flowrate stays: adding "Air" with 5 and then
// "AIR" with 7 leaves one species with 5. Both reading and copying go through here, so names stay
// unique.
void CJctSeparator::AddSpecies(const std::string& SpeciesName, float Flowrate) {
    if (GetSpeciesNumber(SpeciesName) == 0) species_.push_back({SpeciesName, Flowrate});
}

void CJctSeparator::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    // An internal separator takes its separated stream through a third pipe.
    MaxNumPipes = 3;
    // The tee and the dead end give -1 here; the separator gives 0 and sets
    // JctSupportsSpecialCondition to true.
    SpcCond = 0;
    SeparatorType = 0;
    FlowrateUnits = "None";
    species_.clear();
    OptimizeFlag = 0;
    JctCostDBDesc = "All Cost Databases";
    TransientSpecialCondition = -1;
    JctHasCostData = JctSupportsSpecialCondition = true;
    JctHasPipeValues = JctHasRestrictedArea = JctHasConstraints = JctHasEvents = JctSupportsTransientData =
        JctSupportsReferencePressure = false;
    JctDirectionalType = 0;
}

// The species count comes before the name and flowrate pairs, because the reader needs it to know
// where the list ends and the optimization data begin.
std::string CJctSeparator::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r = field(int32_t{SeparatorType}) + textField(FlowrateUnits) + field(int32_t{NumSpecies()});
    for (const Species& s : species_) r += textField(s.name) + field(s.flowrate);
    if (!CustomJctDataOnly) r += field(int32_t{OptimizeFlag}) + listField(TextBasics::trimmed(JctCostDBDesc));
    return r;
}

void CJctSeparator::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                     bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(SeparatorType);
    read.text(FlowrateUnits);
    // The count is read into a local, since the real number of species is the length of the list.
    int16_t count = 0;
    read.integer(count);
    // Reading replaces the list.
    species_.clear();
    // Two is the number of fields a species takes in the record, its name and its flowrate.
    const int32_t n = read.count(count, 2);
    for (int32_t i = 0; i < n; ++i) {
        std::string name;
        float flowrate = 0.0f;
        read.text(name);
        // If the data end within the list, the loop stops before an entry without data is added.
        if (read.pastEnd()) break;
        read.single(flowrate);
        // Repeated names are dropped, so NumSpecies() can be lower than the count in the data.
        AddSpecies(name, flowrate);
    }
    if (CustomJctDataOnly) return;
    read.integer(OptimizeFlag);
    read.listText(JctCostDBDesc);
}

std::string CJctSeparator::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    JctScenarioWalk walk(*this, merge);
    walk.field(1);
    walk.field(2);
    // The counted block covers slots 3 and 4, the species count and the species list, which is why
    // the next slot passed is 5.
    walk.countedBlock(3, 2604, 2);
    if (merge.ActionType != CommonStrings::kEditCompareAction) {
        walk.field(5);
        walk.field(6);
    }
    return walk.result();
}

void CJctSeparator::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    const auto* other = OtherJct.JctType == kSeparatorType
                            ? dynamic_cast<const CJctSeparator*>(OtherJct.SpecificJunctionType())
                            : nullptr;
    // The test for the same object is essential: species_ is cleared further down, and copying
    // from itself would empty the very list being read.
    if (!other || other == this) return;
    SeparatorType = other->SeparatorType;
    FlowrateUnits = other->FlowrateUnits;
    species_.clear();
    for (const Species& s : other->species_) AddSpecies(s.name, s.flowrate);
    CopyOptimizationData(*other);
}

int32_t CJctSeparator::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float, int16_t NewIntParam,
                                               const std::string&) {
    return PrameterID == 5 ? JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam) : 2;
}

// The sign of a pipe number carries its direction, so the check looks at signs as well as at the
// count. The rule depends on SeparatorType, which must be set before this is called.
bool CJctSeparator::JctConnectionsOK(CJctCommon& Parent) {
    NumJctTypePipes = Parent.NumberOfPipes();
    // Zero stands for a missing pipe, so the parent is not asked for positions beyond its count.
    const int16_t first = NumJctTypePipes >= 1 ? Parent.PipeNumber(1) : 0;
    const int16_t second = NumJctTypePipes >= 2 ? Parent.PipeNumber(2) : 0;
    bool ok = false;
    // With a nonzero type, the first two of three pipes must have opposite signs in either order,
    // and the third must not be positive: 4, -7, -9 and -7, 4, -9 pass, while 4, 7, -9 fails. With
    // type 0 there are two pipes and the order counts: 4, -7 passes and -7, 4 fails. The count is
    // tested first, so PipeNumber(3) is asked for when there are three pipes.
    if (SeparatorType != 0)
        ok = NumJctTypePipes == 3 && first != 0 && second != 0 && ((first > 0) != (second > 0)) &&
             Parent.PipeNumber(3) <= 0;
    else
        ok = NumJctTypePipes == 2 && first > 0 && second < 0;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctSeparator::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) {
    if (!CommonStrings::IsStringDefined(FlowrateUnits)) AddDefinedItem("Flowrate Units", false);
    // A flowrate of exactly -1 is let through although it is negative: 0 and -1 pass, -0.5 and -2
    // fail. The first failing species ends the check.
    for (const Species& s : species_)
        if (s.flowrate < 0.0f && s.flowrate != -1.0f) return false;
    return true;
}

// ---------------------------------------------------------------- dead end

CJctDeadEnd::CJctDeadEnd() : CJctType(kDeadEndType) {
    JctTypeName = "Dead End";
    JctTypeVerNum = 2;
}

// No value here belongs to the dead end alone; the fields reset are the shared ones, with the cost
// database set to "NA".
void CJctDeadEnd::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    MaxNumPipes = 1;
    SpcCond = -1;
    OptimizeFlag = 0;
    JctCostDBDesc = "NA";
    TransientSpecialCondition = -1;
    NumJctTypePopUpLines = 0;
    JctHasCostData = true;
    JctHasPipeValues = JctHasRestrictedArea = JctHasConstraints = JctSupportsSpecialCondition = JctHasEvents =
        JctSupportsTransientData = JctSupportsReferencePressure = false;
    JctDirectionalType = 0;
}

std::string CJctDeadEnd::BuildJctTypeData(bool CustomJctDataOnly) {
    // A dead end has no custom data, so its custom part is empty, and the record holds just the
    // optimization level and the cost database.
    if (CustomJctDataOnly) return {};
    return JctRecord::field(int32_t{OptimizeFlag}) + JctRecord::listField(TextBasics::trimmed(JctCostDBDesc));
}

void CJctDeadEnd::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                   bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float) {
    // Returning before the reader is made leaves IPos where it was, which fits the empty text
    // written for custom data.
    if (CustomJctDataOnly) return;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(OptimizeFlag);
    read.listText(JctCostDBDesc);
}

std::string CJctDeadEnd::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    // Both slots are optimization data, so a library comparison has nothing to compare.
    if (merge.ActionType == CommonStrings::kEditCompareAction) return {};
    JctScenarioWalk walk(*this, merge);
    walk.field(1);
    walk.field(2);
    return walk.result();
}

// The optimization data sit in the common base type, so no cast to CJctDeadEnd is needed once the
// type code matches. A junction without a type object changes nothing.
void CJctDeadEnd::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    if (OtherJct.JctType == kDeadEndType && OtherJct.SpecificJunctionType() && OtherJct.SpecificJunctionType() != this)
        CopyOptimizationData(*OtherJct.SpecificJunctionType());
}

int32_t CJctDeadEnd::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float, int16_t NewIntParam,
                                             const std::string&) {
    return PrameterID == 5 ? JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam) : 2;
}

bool CJctDeadEnd::JctConnectionsOK(CJctCommon& Parent) {
    NumJctTypePipes = Parent.NumberOfPipes();
    const bool ok = NumJctTypePipes == 1;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

// NumJctTypePopUpLines is set from the lines just made: 2 for levels 2, 3 and 5, and 1 otherwise.
// It is 0 after initialization, until this is called.
std::vector<std::string> CJctDeadEnd::FillJctTypePopUp(int16_t, const CJctCommon&) {
    std::vector<std::string> lines = jctSimpleTypesOptimizationLines(OptimizeFlag, JctCostDBDesc);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// The ids do not follow the order of the list: the loss type, 105, stands before the angle, 103.
// An entry should be looked up by id, not by position.
std::vector<JctMDGroup> CJctTeeWye::MDGroups() const {
    return {{102, "Tee/Wye Type"}, {105, "Loss Type"}, {103, "Angle"}, {104, "Pipes A, B, C"},
            {106, "Optimization Level"}, {107, "Cost Database"}};
}

std::vector<JctMDGroup> CJctSeparator::MDGroups() const {
    return {{101, "Special Condition"}, {102, "Separator Type"}, {104, "Species"}, {103, "Flowrate Units"},
            {105, "Optimization Level"}, {106, "Cost Database"}};
}

// Maps a slot of the scenario part to a row. The rows agree with the ids in MDGroups less 100 and
// not with the order there: slot 2, the flowrate unit, has id 103 and gives row 3, though it is
// fourth in that list.
int16_t CJctSeparator::DataOriginRow(int16_t Slot) const {
    // The species count and the species list share the species row; the optimization level and the cost database,
    // which the scenario part passes as slots 5 and 6, each keep a row of their own.
    switch (Slot) {
    case 1: return 2;
    case 2: return 3;
    case 3:
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    // 0 means that the slot has no row.
    default: return 0;
    }
}

std::vector<JctMDGroup> CJctDeadEnd::MDGroups() const { return {{102, "Optimization Level"}, {103, "Cost Database"}}; }
