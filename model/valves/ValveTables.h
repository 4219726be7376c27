// The tables and lists every valve type shares: the loss multipliers by diameter, the open-percentage table
// with its look-ups from Cv, the constraint-set names, and the piping geometry factor of reducers at the valve
// ends (ANSI/ISA-75.01.01, IEC 60534-2-1, constants for Cv with diameters in inches).
#pragma once

#include "foundation/CRawDataSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctCommon;
class JctExtendedTimeBlock;
namespace JctRecord {
class Reader;
}

namespace ValveTables {

// The unset marker of kind 3 ("no result") and the kind-0 threshold above which a value counts as set.
inline constexpr float kNoResult = -0.9e30f;
inline constexpr float kSetAbove = -0.15e30f;
// pi and pi/4 as the loss formulas take them; feet to inches by division.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kQuarterPi = 0.785398175f;
inline constexpr float kFeetPerInch = 0.08333333f;
// ANSI/ISA-75.01.01 N2 and N5 for Cv with diameters in inches.
inline constexpr float kN2 = 890.0f;
inline constexpr float kN5 = 1000.0f;
// Ratio tolerances of the table look-ups and of the extended-time consistency checks.
inline constexpr double kLookupRatio = 0.99999;
inline constexpr double kConsistencyRatio = 0.999;

// Empties a table and gives it its columns, X and Y units "None".
void ResetTable(CRawDataSet& table, int32_t numYColumns);
// Inserts one row in ascending X (after equal X values) and fills its Y columns 1..n in order.
void InsertRow(CRawDataSet& table, float x, const std::vector<float>& yValues);

// The value that belongs to a Cv in the open-percentage table: resultColumn 0 the percent open (X), 2 the flow
// area. Rows whose Cv or result is unset are skipped; a Cv between two rows is interpolated, one outside the
// table extrapolated from the two end rows; kNoResult without two usable rows. Two end rows of equal Cv give the
// end row's value, never a division by zero.
float ValueFromCv(const CRawDataSet& table, float localCv, int32_t resultColumn);

// Reducers at the ends of a valve of inner diameter d between an inlet of diameter D1 and an outlet of D2
// (any one length unit; a diameter not above 0 counts as a plain entrance or exit).
struct PipingGeometry {
    float K1 = 0, KB1 = 0, K2 = 0, KB2 = 0;
    float SumK = 0;
    float FP = 1;
    float Xtp = 0;
};
// Fp and xTP for a valve of flow coefficient cv and pressure differential ratio factor xt; with no reducer
// loss (SumK not above 0) Fp is 1 and xTP is xt. dInches is d in inches.
PipingGeometry ComputePipingGeometry(float d, float D1, float D2, float dInches, float cv, float xt);

// Two pipes at the junction, one flowing in and one flowing out (neither number 0).
bool TwoPipesInline(const CJctCommon& parent);
// The opening lines of a valve's transient listing: the junction, the special-condition and percent notes and
// the start line.
std::vector<std::string> TransientListingHead(const CJctCommon* parent, const JctExtendedTimeBlock& block,
                                              int16_t transientSpecialCondition);

}  // namespace ValveTables

// The "Losses Change with Diameter" table: eight Y columns in pairs (multiplier, resulting value) of the loss,
// the CdA (Xt under a Cv loss), FL and valve diameter, looked up at the pipe diameter.
class ValveLossMultiplierTable {
public:
    ValveLossMultiplierTable();

    std::shared_ptr<CRawDataSet> LossMultipliers;
    // Factor from feet to the table's X units (1 while they are not defined).
    float LossMultDiamUnitFactor = 1.0f;

    // The current multipliers at the present diameter; each reads 1 while not positive.
    float LossMultiplierValue() const { return positiveOrOne(lossMultiplier_); }
    float CdAMultiplier() const { return positiveOrOne(cdaMultiplier_); }
    float FLMultiplier() const { return positiveOrOne(flMultiplier_); }
    float IDMultiplier() const { return positiveOrOne(idMultiplier_); }

    // Shares another table (and takes its units).
    void SetLossMultipliers(std::shared_ptr<CRawDataSet> table);
    void SetLossMultDiamUnitFactor();
    void AddLossMultiplier(float Diam, float Multiplier, float LossActual, float CdAMultiplierValue, float CdAActual,
                           float FLMultiplierValue, float FLActual, float IDMultiplierValue, float IDActual);
    // TerminateObject releases the table; in both cases the loss and CdA multipliers become 1.
    void ClearAllLossMultipliers(bool TerminateObject);

    // Diameter in feet; the column's value (0 for a negative one), or kNoResult without usable data.
    float GetLossMultiplierFromDiameter(float LocalDiamFt) { return fromDiameter(LocalDiamFt, 1); }
    float GetCdAMultiplierFromDiameter(float LocalDiamFt) { return fromDiameter(LocalDiamFt, 3); }
    float GetFLMultiplierFromDiameter(float LocalDiamFt) { return fromDiameter(LocalDiamFt, 5); }
    float GetIDMultiplierFromDiameter(float LocalDiamFt) { return fromDiameter(LocalDiamFt, 7); }

protected:
    static float positiveOrOne(float value) { return value > 0.0f ? value : 1.0f; }
    float lossMultiplier_ = 1.0f;
    float cdaMultiplier_ = 1.0f;
    float flMultiplier_ = 1.0f;
    float idMultiplier_ = 1.0f;

private:
    float fromDiameter(float diamFt, int32_t column);
};

// The open-percentage table: percent open against Cv (Y1), flow area (Y2) and Xt (Y3), kept in ascending
// percent so that interpolation along the opening holds.
class ValveOpenPctTable {
public:
    ValveOpenPctTable();

    std::shared_ptr<CRawDataSet> OpenPctInfo;

    void SetOpenPctInfo(std::shared_ptr<CRawDataSet> table) { OpenPctInfo = std::move(table); }
    void AddOpenPct(float Pct, float Cv, float Area, float Xt);
    // TerminateObject releases the table; otherwise it is emptied with three Y columns.
    void ClearAllOpenPctData(bool TerminateObject);
    float GetOpenPctFromCV(float LocalCV) const;
    float GetAreaFromCV(float LocalCV) const;
};

// The names of the optimization constraint sets attached to a valve, positions 1..NumConstraints.
class ValveConstraintNames {
public:
    int16_t ConstraintCount() const { return static_cast<int16_t>(names_.size()); }
    // The empty text outside 1..count.
    std::string ConstraintName(int16_t Index) const;
    // An empty name is ignored; the name is stored trimmed.
    void AddConstraint(const std::string& Name);
    void ClearConstraints() { names_.clear(); }
    // Removes position ConstraintIndex keeping the order; the name is not consulted. Returns false.
    bool RemoveConstraint(const std::string& ConstraintName, int16_t ConstraintIndex);
    // Moves the last name into position Index (order not kept).
    void DeleteConstraint(int16_t Index);
    void RenameConstraint(int16_t Index, const std::string& NewName);
    bool FindConstraint(const std::string& ConstraintName, int16_t& ConstraintIndex) const;
    int16_t GetConstraintIndexForJunction(const std::string& ConstraintName) const;
    const std::vector<std::string>& ConstraintNames() const { return names_; }
    // A record's count and names; they replace the list, so a record read again into one valve never doubles it.
    void readConstraintNames(JctRecord::Reader& read);
    // The count and the names as a record writes them.
    std::string constraintNameFields() const;

private:
    std::vector<std::string> names_;
};
