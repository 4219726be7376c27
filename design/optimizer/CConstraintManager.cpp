// The constraint type tables of pipes, control valves, compressors and general junctions, and the sets that
// the engineer builds from them.
#include "design/optimizer/CConstraintManager.h"

#include <algorithm>

#include "foundation/Fields.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "design/optimizer/OptimizationState.h"

namespace Optimization {


namespace {

// Unit families of the limits.
constexpr int16_t kNoUnit = -1;
// These families are answered by ConstraintUnitType. kNoUnit is -1 and not 0 because 0 is the
// answer for a position that has no row.
constexpr int16_t kVelocity = 3;
constexpr int16_t kVolumeFlow = 4;
constexpr int16_t kMassFlow = 5;
constexpr int16_t kPressure = 6;
constexpr int16_t kTemperature = 7;
constexpr int16_t kPower = 9;
constexpr int16_t kPressureDifference = 11;
constexpr int16_t kPressureGradient = 13;
constexpr int16_t kEnthalpy = 21;
constexpr int16_t kPercent = 22;

// The direction is a sign, +1 or -1, which leaves 0 free as the ConstraintMinMax answer for a
// position outside the table.
constexpr int16_t kMax = 1;
constexpr int16_t kMin = -1;

// A type has two numbers: its Code, which is fixed and goes into files, and its position, which is
// the 1-based place of the row here. Rows stand in name order, so the two differ: code 1,
// "Velocity Maximum", is at position 49. Inserting or moving a row shifts the positions behind it,
// while the codes keep their meaning. Codes 11 to 13 and 24 to 37 have no row.
const std::vector<ConstraintTypeRow> kPipeTypes{
    {62, "Enthalpy Stagnation Inlet Maximum", kMax, kEnthalpy},
    {66, "Enthalpy Stagnation Inlet Minimum", kMin, kEnthalpy},
    {64, "Enthalpy Stagnation Outlet Maximum", kMax, kEnthalpy},
    {68, "Enthalpy Stagnation Outlet Minimum", kMin, kEnthalpy},
    {63, "Enthalpy Static Inlet Maximum", kMax, kEnthalpy},
    {67, "Enthalpy Static Inlet Minimum", kMin, kEnthalpy},
    {65, "Enthalpy Static Outlet Maximum", kMax, kEnthalpy},
    {69, "Enthalpy Static Outlet Minimum", kMin, kEnthalpy},
    {46, "Mach Number Inlet Maximum", kMax, kNoUnit},
    {47, "Mach Number Inlet Minimum", kMin, kNoUnit},
    {48, "Mach Number Outlet Maximum", kMax, kNoUnit},
    {49, "Mach Number Outlet Minimum", kMin, kNoUnit},
    {44, "Mach Number Overall Maximum", kMax, kNoUnit},
    {45, "Mach Number Overall Minimum", kMin, kNoUnit},
    {9, "Mass Flowrate Maximum", kMax, kMassFlow},
    {10, "Mass Flowrate Minimum", kMin, kMassFlow},
    {50, "Pressure Drop Stagnation Maximum", kMax, kPressureDifference},
    {51, "Pressure Drop Stagnation Minimum", kMin, kPressureDifference},
    {52, "Pressure Drop Static Maximum", kMax, kPressureDifference},
    {53, "Pressure Drop Static Minimum", kMin, kPressureDifference},
    {5, "Pressure Gradient Maximum", kMax, kPressureGradient},
    {6, "Pressure Gradient Minimum", kMin, kPressureGradient},
    {15, "Pressure Stagnation Inlet Maximum", kMax, kPressure},
    {20, "Pressure Stagnation Inlet Minimum", kMin, kPressure},
    {17, "Pressure Stagnation Outlet Maximum", kMax, kPressure},
    {22, "Pressure Stagnation Outlet Minimum", kMin, kPressure},
    {14, "Pressure Stagnation Overall Maximum", kMax, kPressure},
    {19, "Pressure Stagnation Overall Minimum", kMin, kPressure},
    {16, "Pressure Static Inlet Maximum", kMax, kPressure},
    {21, "Pressure Static Inlet Minimum", kMin, kPressure},
    {18, "Pressure Static Outlet Maximum", kMax, kPressure},
    {23, "Pressure Static Outlet Minimum", kMin, kPressure},
    {3, "Pressure Static Overall Maximum", kMax, kPressure},
    {4, "Pressure Static Overall Minimum", kMin, kPressure},
    {40, "Reynolds Number Inlet Maximum", kMax, kNoUnit},
    {41, "Reynolds Number Inlet Minimum", kMin, kNoUnit},
    {42, "Reynolds Number Outlet Maximum", kMax, kNoUnit},
    {43, "Reynolds Number Outlet Minimum", kMin, kNoUnit},
    {38, "Reynolds Number Overall Maximum", kMax, kNoUnit},
    {39, "Reynolds Number Overall Minimum", kMin, kNoUnit},
    {54, "Temperature Stagnation Inlet Maximum", kMax, kTemperature},
    {58, "Temperature Stagnation Inlet Minimum", kMin, kTemperature},
    {56, "Temperature Stagnation Outlet Maximum", kMax, kTemperature},
    {60, "Temperature Stagnation Outlet Minimum", kMin, kTemperature},
    {55, "Temperature Static Inlet Maximum", kMax, kTemperature},
    {59, "Temperature Static Inlet Minimum", kMin, kTemperature},
    {57, "Temperature Static Outlet Maximum", kMax, kTemperature},
    {61, "Temperature Static Outlet Minimum", kMin, kTemperature},
    {1, "Velocity Maximum", kMax, kVelocity},
    {2, "Velocity Minimum", kMin, kVelocity},
    {7, "Volumetric Flowrate Maximum", kMax, kVolumeFlow},
    {8, "Volumetric Flowrate Minimum", kMin, kVolumeFlow},
};

// A name identifies a type within one table only. "Pressure Drop Stagnation Maximum" is code 101
// here, 50 for pipes and 308 for general junctions.
const std::vector<ConstraintTypeRow> kControlValveTypes{
    {103, "Open Percentage Maximum", kMax, kPercent},
    {104, "Open Percentage Minimum", kMin, kPercent},
    {101, "Pressure Drop Stagnation Maximum", kMax, kPressureDifference},
    {102, "Pressure Drop Stagnation Minimum", kMin, kPressureDifference},
    {110, "Pressure Drop Static Maximum", kMax, kPressureDifference},
    {111, "Pressure Drop Static Minimum", kMin, kPressureDifference},
    {108, "Cv Valve Maximum", kMax, kNoUnit},
    {109, "Cv Valve Minimum", kMin, kNoUnit},
};

// Codes must stay within 201 to 225, the range that IsValidConstraint accepts for kind 17, or a
// set using them would not be listed as relevant. The speed limits carry the percent family, like
// the flow limits above them.
const std::vector<ConstraintTypeRow> kCompressorTypes{
    {210, "Pressure Static Maximum", kMax, kPressure},
    {211, "Pressure Static Minimum", kMin, kPressure},
    {205, "Pressure Rise Stagnation Maximum", kMax, kPressureDifference},
    {206, "Pressure Rise Stagnation Minimum", kMin, kPressureDifference},
    {224, "Pressure Rise Static Maximum", kMax, kPressureDifference},
    {225, "Pressure Rise Static Minimum", kMin, kPressureDifference},
    {212, "Power Maximum", kMax, kPower},
    {213, "Power Minimum", kMin, kPower},
    {218, "% Flow of BEP Maximum", kMax, kPercent},
    {219, "% Flow of BEP Minimum", kMin, kPercent},
    {222, "Speed Maximum", kMax, kPercent},
    {223, "Speed Minimum", kMin, kPercent},
};

// Code 302 has its direction at the front of the name and has no minimum partner. The rows serve
// several junction kinds at once, so IsValidConstraint decides by code which of them fits a given
// kind.
const std::vector<ConstraintTypeRow> kJunctionTypes{
    {306, "Mass Outflow Maximum", kMax, kMassFlow},
    {307, "Mass Outflow Minimum", kMin, kMassFlow},
    {302, "Maximum Shutoff Delta Pressure", kMax, kPressureDifference},
    {308, "Pressure Drop Stagnation Maximum", kMax, kPressureDifference},
    {309, "Pressure Drop Stagnation Minimum", kMin, kPressureDifference},
    {312, "Pressure Drop Static Maximum", kMax, kPressureDifference},
    {313, "Pressure Drop Static Minimum", kMin, kPressureDifference},
};

constexpr const char* kCountKey = "Number Constraint Sets";

// Lines are written with "\r\n", so a carriage return can be left at the end. It is dropped here
// so that it does not become part of the last field. False means that no line could be read.
bool readLine(std::istream& file, std::string& line) {
    bool tooLong = false;
    if (!platform::readBoundedLine(file, line, tooLong)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

// The type reads go through this one conversion from 1-based position to vector index. With 8
// rows, position 8 reads types_[7], while 0, 9 and negative positions give null. The pointer
// refers into types_ and must not be kept across InitializeConstraintTypes.
const ConstraintTypeRow* CConstraintManager::row(int16_t type) const {
    if (type < 1 || type > NumConstraintTypes()) return nullptr;
    return &types_[static_cast<size_t>(type - 1)];
}

int16_t CConstraintManager::ConstraintMinMax(int16_t type) const {
    const ConstraintTypeRow* r = row(type);
    return r ? r->MinMax : 0;
}

std::string CConstraintManager::ConstraintTypeName(int16_t type) const {
    const ConstraintTypeRow* r = row(type);
    return r ? r->Name : std::string();
}

// Turns a position into a code, the opposite way to GetConstrintIndexFromID. For pipes, 49 gives
// 1. The 0 for a bad position is a code that no row has and that IsValidConstraint rejects for
// every kind.
int16_t CConstraintManager::ConstraintType(int16_t type) const {
    const ConstraintTypeRow* r = row(type);
    return r ? r->Code : 0;
}

// No type applies to a closed object.
int16_t CConstraintManager::ConstraintValidClosed(int16_t /*type*/) const { return 0; }

int16_t CConstraintManager::ConstraintUnitType(int16_t type) const {
    const ConstraintTypeRow* r = row(type);
    return r ? r->UnitType : 0;
}

// The manager keeps ownership. Each set is a separate heap object, so the pointer survives growth
// of sets_ and the removal of other sets, but not DeleteConstraintSet on this one or ClearAllSets.
CConstraintSet* CConstraintManager::ConstraintSet(int16_t set) {
    if (set < 1 || set > NumConstraintSets()) return nullptr;
    return sets_[static_cast<size_t>(set - 1)].get();
}

const CConstraintSet* CConstraintManager::ConstraintSet(int16_t set) const {
    if (set < 1 || set > NumConstraintSets()) return nullptr;
    return sets_[static_cast<size_t>(set - 1)].get();
}

int16_t CConstraintManager::CreateConstraintSet(const std::string& SetName) {
    // Positions are int16_t, so 32767 sets is the most that can be numbered. The 0 returned beyond
    // that makes ConstraintSet answer null, which is what callers test for.
    if (sets_.size() >= 32767) return 0;
    auto set = std::make_unique<CConstraintSet>();
    set->SetName = SetName;
    set->SetLocalManager(this);
    sets_.push_back(std::move(set));
    return NumConstraintSets();
}

void CConstraintManager::DeleteConstraintSet(int16_t set) {
    // The check must come before the erase, because an iterator outside the sets would be
    // undefined behaviour. Positions held by a caller can be stale afterwards.
    if (set < 1 || set > NumConstraintSets()) return;
    sets_.erase(sets_.begin() + (set - 1));
}

// The cast cannot overflow, since CreateConstraintSet stops at 32767 sets. As names are not
// checked on creation, a second set of the same name is never found by this search.
int16_t CConstraintManager::GetConstraintSetIndex(const std::string& SetName) const {
    for (size_t i = 0; i < sets_.size(); ++i)
        if (sets_[i]->SetName == SetName) return static_cast<int16_t>(i + 1);
    return 0;
}

int16_t CConstraintManager::GetConstrintIndexFromID(int16_t TypeID) const {
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i].Code == TypeID) return static_cast<int16_t>(i + 1);
    return 0;
}

int16_t CConstraintManager::GetConstraintIndexFromName(const std::string& name) const {
    for (size_t i = 0; i < types_.size(); ++i)
        if (name == types_[i].Name) return static_cast<int16_t>(i + 1);
    return 0;
}

// Starts from 0, which is also the answer when there are no sets or all are empty.
int16_t CConstraintManager::GetMaxParamPerSet() const {
    int16_t most = 0;
    for (const auto& set : sets_) most = std::max(most, set->NumConstraintParams());
    return most;
}

// Replaces the whole table and leaves sets_ alone. The table has to be in place before parameters
// are added, because their codes and names are looked up in it.
void CConstraintManager::InitializeConstraintTypes(int16_t SetType) {
    switch (SetType) {
        case kPipeConstraintSetType: types_ = kPipeTypes; break;
        case kJunctionConstraintSetType: types_ = kJunctionTypes; break;
        case kControlValveConstraintSetType: types_ = kControlValveTypes; break;
        case kCompressorConstraintSetType: types_ = kCompressorTypes; break;
        default: break;
    }
}

// The position is stored with each name because filtering leaves gaps. If just the second of two
// sets is relevant, the list has one entry, and its position is 2, not 1.
std::vector<std::pair<std::string, int16_t>> CConstraintManager::LoadConstraintList(int16_t objectKind) const {
    std::vector<std::pair<std::string, int16_t>> list;
    // kAllConstraintSets is tested first because IsValidConstraint knows no such kind and would
    // answer false for it.
    for (size_t i = 0; i < sets_.size(); ++i)
        if (objectKind == kAllConstraintSets || IsRelevantConstraintSet(objectKind, *sets_[i]))
            list.emplace_back(sets_[i]->SetName, static_cast<int16_t>(i + 1));
    return list;
}

void CConstraintManager::WriteConstraintSet(int16_t SetIndex, std::ostream& file, int16_t NewSetNumber) const {
    const CConstraintSet* set = ConstraintSet(SetIndex);
    if (set == nullptr) return;
    const int16_t number = NewSetNumber != 0 ? NewSetNumber : SetIndex;
    // Commas in the name are replaced because the comma is the field separator: the reader must
    // find the parameter count right after the name. ReadConstraintSetsFromFile turns them back.
    file << "Constraint Set " << number << "= " << CommonStrings::ConvertCommasToDelimiter(set->SetName, {}, true)
         << "," << set->NumConstraintParams() << "\r\n";
    // The number of lines must equal the count in the head line, since the reader relies on that
    // count to find the next set.
    for (int16_t i = 1; i <= set->NumConstraintParams(); ++i) file << set->BuildData(i) << "\r\n";
}

// Works through the count line, then for each set a head line and its parameter lines. A zero or
// negative count reads no sets and is no error. Sets added before an early stop stay in the
// manager.
void CConstraintManager::ReadConstraintSetsFromFile(std::istream& file, int16_t& ErrFlag) {
    int16_t count = 0;
    int16_t status = 1;
    READMOD::ReadKeyedIntegerLine(file, kCountKey, count, status);
    if (status != 0) {
        ErrFlag = -1;
        return;
    }
    // Holds the outcome of the latest field read and lives across the sets. When a head line is
    // expected but absent, it decides between -1, after a failed field, and 0, for a section that
    // simply has fewer sets than announced.
    int16_t lastField = READMOD::kFieldRead;
    // The counter is wider than count, so that a count of 32767 still ends the loop instead of
    // overflowing an int16_t.
    for (int32_t n = 1; n <= count; ++n) {
        std::string line;
        if (!readLine(file, line) || line.compare(0, 10, "Constraint") != 0) {
            ErrFlag = lastField != READMOD::kFieldRead ? -1 : 0;
            return;
        }
        // The set number in front of the equals sign is ignored, and the set gets the next free
        // position. Without an equals sign the rest is empty, giving a set with an empty name and
        // no parameters.
        const size_t equals = line.find('=');
        const std::string rest = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        int32_t start = 1;
        std::string name;
        READMOD::ParseNextStringField(rest, start, 0, name, lastField, true);
        name = CommonStrings::ConvertDelimiterToCommas(name, true);
        int16_t params = 0;
        READMOD::ParseNextIntegerField(rest, start, 0, params, lastField);
        // The name is compared after its commas are restored, so it matches the form held in
        // memory. Sets added earlier from the same section count as duplicates too.
        if (CheckDupConstraintSetName(name)) {
            platform::Beep();
            platform::MsgBox("Constraint Set: " + name + " already exists.", platform::vbExclamation,
                             Version::Texts().AppTitle);
            // The parameter lines of the rejected set still have to be consumed. Otherwise the
            // first of them would be taken for the next head line and would end the section.
            std::string skipped;
            for (int32_t i = 1; i <= params; ++i)
                if (!readLine(file, skipped)) break;
            continue;
        }
        CConstraintSet* set = ConstraintSet(CreateConstraintSet(name));
        if (set == nullptr) break;
        for (int32_t i = 1; i <= params; ++i) {
            // The count may promise more than the file holds. With 30000 announced and one line
            // present, the loop ends after that line.
            if (file.peek() == std::char_traits<char>::eof()) break;
            set->ReadDataLine(file, lastField);
        }
    }
    ErrFlag = 0;
}

// Judges codes, not positions, so convert with ConstraintType first. The ranges are wider than the
// tables: 11 passes for pipes although no row has it.
bool CConstraintManager::IsValidConstraint(int16_t objectKind, int16_t ConstraintType) {
    // Both ends are included. Inside this method the parameter hides the member function of the
    // same name.
    const auto within = [ConstraintType](int16_t low, int16_t high) {
        return ConstraintType >= low && ConstraintType <= high;
    };
    switch (objectKind) {
        case -1: return within(1, 69);
        case 6:
        case 10:
        case 12:
        case 13:
        case 14:
        case 15:
        case 20:
        case 21: return ConstraintType == 301 || within(308, 313);
        case 8: return within(301, 303) || within(308, 313);
        case 9: return within(101, 111);
        case 16: return within(304, 307);
        case 17: return within(201, 225);
        default: return false;
    }
}

// Takes a code and must agree with the ranges in IsValidConstraint: 304 to 307 fit kind 16 alone,
// 302 and 303 kind 8 alone, and 301 and 308 to 313 several kinds.
std::string CConstraintManager::ValidJunctionType(int16_t ConstraintType) {
    if (ConstraintType >= 304 && ConstraintType <= 307) return COMPDATA::GetJunctionTypeName(16);
    if (ConstraintType == 302 || ConstraintType == 303) return COMPDATA::GetJunctionTypeName(8);
    if (ConstraintType == 301 || (ConstraintType >= 308 && ConstraintType <= 313)) return "Multiple";
    return {};
}

// The set's positions are turned into codes by this manager's table, so the set must belong to a
// manager with the same table. Position 1 is code 306 for junctions but 62 for pipes.
bool CConstraintManager::IsRelevantConstraintSet(int16_t objectKind, const CConstraintSet& localConstraintSet) const {
    for (int16_t i = 1; i <= localConstraintSet.NumConstraintParams(); ++i)
        if (IsValidConstraint(objectKind, ConstraintType(localConstraintSet.ConstraintIndex(i)))) return true;
    return false;
}

// Parameters travel by code and name, and the target finds its own position for them. The lookup
// uses this manager's table, not that of "from", so both need the same set type. Copies are
// appended, without a check for equal names.
void CConstraintManager::copySetsInto(const CConstraintManager& from, CConstraintManager& to) const {
    for (const auto& set : from.sets_) {
        CConstraintSet* copy = to.ConstraintSet(to.CreateConstraintSet(set->SetName));
        if (copy == nullptr) return;
        for (int16_t i = 1; i <= set->NumConstraintParams(); ++i) {
            const int16_t type = set->ConstraintIndex(i);
            copy->AddConstraintParam(ConstraintType(type), ConstraintTypeName(type), set->ConstraintValue(i),
                                     set->ConstraintUnits(i));
        }
    }
}

// The table comes first because adding the copied parameters needs it. Sets already in the other
// manager stay in front of the copies.
void CConstraintManager::StoreConstraintManager(CConstraintManager& OtherConstraintManager, int16_t SetType) const {
    OtherConstraintManager.InitializeConstraintTypes(SetType);
    copySetsInto(*this, OtherConstraintManager);
}

// The table is not touched and must already match the other manager's. Pointers to the former sets
// are invalid afterwards, and the argument must be a different manager, as the clearing comes
// first.
void CConstraintManager::RestoreConstraintManager(const CConstraintManager& OtherConstraintManager) {
    ClearAllSets();
    copySetsInto(OtherConstraintManager, *this);
}

// Has to run before sets are filled or read, as an empty table resolves no code. The model is
// const, yet the managers reached through OptimizationOf are changed.
void InitializeConstraintManagers(const Model& model) {
    OptimizationOf(model).PipeConstraintMgr.InitializeConstraintTypes(kPipeConstraintSetType);
    OptimizationOf(model).CompressorConstraintMgr.InitializeConstraintTypes(kCompressorConstraintSetType);
    OptimizationOf(model).ControlValveConstraintMgr.InitializeConstraintTypes(kControlValveConstraintSetType);
    OptimizationOf(model).JctConstraintMgr.InitializeConstraintTypes(kJunctionConstraintSetType);
}

// Only the sets go; the type tables remain, so new sets can be added without building the tables
// again.
void ClearConstraintSets(const Model& model) {
    OptimizationOf(model).PipeConstraintMgr.ClearAllSets();
    OptimizationOf(model).CompressorConstraintMgr.ClearAllSets();
    OptimizationOf(model).ControlValveConstraintMgr.ClearAllSets();
    OptimizationOf(model).JctConstraintMgr.ClearAllSets();
}

}  // namespace Optimization
