// One object kind's constraint types (a fixed table) and its named constraint sets.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "design/optimizer/CConstraintSet.h"

class Model;

namespace Optimization {

// Set types of the four tables: pipes, general junctions, control valves, compressors and fans.
inline constexpr int16_t kPipeConstraintSetType = -1;
inline constexpr int16_t kJunctionConstraintSetType = 0;
inline constexpr int16_t kControlValveConstraintSetType = 9;
inline constexpr int16_t kCompressorConstraintSetType = 17;

// The object kind that every set is relevant to in a list of sets.
inline constexpr int16_t kAllConstraintSets = -2;

// One constraint type: its code, name, direction (+1 maximum, -1 minimum) and the unit family of its limit
// (-1 none). No type applies to a closed object.
struct ConstraintTypeRow {
    int16_t Code;
    const char* Name;
    int16_t MinMax;
    int16_t UnitType;
};

class CConstraintManager {
public:
    CConstraintManager() = default;
    CConstraintManager(const CConstraintManager&) = delete;
    CConstraintManager& operator=(const CConstraintManager&) = delete;

    // Type table reads; a position outside 1..NumConstraintTypes answers 0 or the empty text.
    int16_t ConstraintMinMax(int16_t type) const;
    std::string ConstraintTypeName(int16_t type) const;
    int16_t ConstraintType(int16_t type) const;
    int16_t ConstraintValidClosed(int16_t type) const;
    int16_t ConstraintUnitType(int16_t type) const;
    int16_t NumConstraintTypes() const { return static_cast<int16_t>(types_.size()); }

    void ClearAllSets() { sets_.clear(); }
    // None outside 1..NumConstraintSets.
    CConstraintSet* ConstraintSet(int16_t set);
    const CConstraintSet* ConstraintSet(int16_t set) const;
    int16_t NumConstraintSets() const { return static_cast<int16_t>(sets_.size()); }
    // Appends an empty set of that name (unchecked) and answers its position.
    int16_t CreateConstraintSet(const std::string& SetName);
    // 0 (or any position outside the sets) does nothing; the later sets move up one.
    void DeleteConstraintSet(int16_t set);
    // The first set of exactly this name (case counts), 0 when none.
    int16_t GetConstraintSetIndex(const std::string& SetName) const;
    bool CheckDupConstraintSetName(const std::string& SetName) const { return GetConstraintSetIndex(SetName) != 0; }
    // The first type position with this code, 0 when none.
    int16_t GetConstrintIndexFromID(int16_t TypeID) const;
    // The first type position with exactly this name, 0 when none.
    int16_t GetConstraintIndexFromName(const std::string& name) const;
    int16_t GetMaxParamPerSet() const;

    // Builds the table of set type -1, 0, 9 or 17; any other type leaves the table as it is.
    void InitializeConstraintTypes(int16_t SetType);

    // The names of the sets relevant to the object kind (kAllConstraintSets: every set) with their positions,
    // in set order: what a list of sets shows.
    std::vector<std::pair<std::string, int16_t>> LoadConstraintList(int16_t objectKind) const;

    // The set's head line and parameter lines; the set is numbered NewSetNumber unless that is 0. Nothing for a
    // position outside the sets.
    void WriteConstraintSet(int16_t SetIndex, std::ostream& file, int16_t NewSetNumber) const;
    // Reads a set section from just behind its heading and adds its sets; a set whose name is already here is
    // warned about and skipped. ErrFlag -1 for a count line that does not fit or a section cut short after a
    // field error, else 0.
    void ReadConstraintSetsFromFile(std::istream& file, int16_t& ErrFlag);

    // Whether a type code may constrain an object of this kind (-1 pipe, else the junction type).
    static bool IsValidConstraint(int16_t objectKind, int16_t ConstraintType);
    // What the general junction dialog shows beside a type: the junction type it belongs to, "Multiple" or
    // nothing.
    static std::string ValidJunctionType(int16_t ConstraintType);
    // True as soon as one parameter's type is valid for the kind; never for an empty set.
    bool IsRelevantConstraintSet(int16_t objectKind, const CConstraintSet& localConstraintSet) const;

    // Copies this manager's sets into the other, whose table is built first for SetType.
    void StoreConstraintManager(CConstraintManager& OtherConstraintManager, int16_t SetType) const;
    // Replaces this manager's sets by copies of the other's.
    void RestoreConstraintManager(const CConstraintManager& OtherConstraintManager);

private:
    void copySetsInto(const CConstraintManager& from, CConstraintManager& to) const;
    const ConstraintTypeRow* row(int16_t type) const;

    std::vector<ConstraintTypeRow> types_;
    std::vector<std::unique_ptr<CConstraintSet>> sets_;
};

// Builds the four managers' tables in the order pipe, compressor, control valve, general junction.
void InitializeConstraintManagers(const Model& model);
// Empties the four managers' sets (a new model, or before another is opened).
void ClearConstraintSets(const Model& model);

}  // namespace Optimization
