// The valve types' shared tables: multipliers by diameter, the open-percentage table and its look-ups from Cv,
// the constraint-set names and the piping geometry factor.
#include "model/valves/ValveTables.h"

#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JunctionList.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>

namespace ValveTables {

std::vector<std::string> TransientListingHead(const CJctCommon* parent, const JctExtendedTimeBlock& block,
                                              int16_t transientSpecialCondition) {
    std::vector<std::string> lines;
    lines.push_back((parent ? parent->NumberAndName(true, 1, false) : std::string("J0")) + " Transient Data:");
    if (transientSpecialCondition == 1) lines.emplace_back("Transient Special Condition set - transient data will be ignored");
    if (block.PctDependentValues == 1) lines.emplace_back("Dependent values are a percent of steady-state values");
    if (const std::string start = block.StartListingLine(); !start.empty()) lines.push_back(start);
    return lines;
}

bool TwoPipesInline(const CJctCommon& parent) {
    if (parent.NumberOfPipes() != 2) return false;
    const int16_t first = parent.PipeNumber(1);
    const int16_t second = parent.PipeNumber(2);
    return first != 0 && ((first > 0 && second < 0) || (first < 0 && second > 0));
}

void ResetTable(CRawDataSet& table, int32_t numYColumns) {
    table.ClearAllXYData();
    table.ResetNumYGroups(numYColumns);
    table.XUnits = "None";
    for (int32_t column = 1; column <= numYColumns; ++column) table.SetYUnits(column, "None");
}

void InsertRow(CRawDataSet& table, float x, const std::vector<float>& yValues) {
    if (yValues.empty()) return;
    const int32_t point = table.AddXYData(x, yValues[0], 1, -2);
    if (point < 1) return;
    for (size_t column = 1; column < yValues.size(); ++column)
        table.AddXYData(x, yValues[column], static_cast<int32_t>(column + 1), point);
}

float ValueFromCv(const CRawDataSet& table, float localCv, int32_t resultColumn) {
    if (table.NumValidYDataPoints(1) <= 1 || !(localCv > kSetAbove)) return kNoResult;
    std::vector<float> cv, result;
    for (int32_t point = 1; point <= table.NumDataPoints(); ++point) {
        const float c = table.YValue(point, 1);
        const float r = resultColumn == 0 ? table.XValue(point) : table.YValue(point, resultColumn);
        if (c > kSetAbove && r > kSetAbove) {
            cv.push_back(c);
            result.push_back(r);
        }
    }
    const size_t n = cv.size();
    if (n < 2) return kNoResult;
    if (CommonNumbers::IsWithinRatio(localCv, cv.front(), kLookupRatio)) return result.front();
    if (CommonNumbers::IsWithinRatio(localCv, cv.back(), kLookupRatio)) return result.back();
    size_t a = 0;  // rows a and a + 1, from 0
    if (localCv < cv.front()) {
        a = 0;
    } else if (localCv > cv.back()) {
        a = n - 2;
    } else {
        size_t j = 1;
        while (j < n && !(localCv < cv[j])) ++j;
        if (j == n) return kNoResult;
        a = j - 1;
    }
    // Two end rows of one Cv give no slope: the nearer end row answers.
    if (cv[a + 1] == cv[a]) return localCv < cv.front() ? result[a] : result[a + 1];
    return CommonNumbers::InterpolateLinear(localCv, cv[a], cv[a + 1], result[a], result[a + 1]);
}

PipingGeometry ComputePipingGeometry(float d, float D1, float D2, float dInches, float cv, float xt) {
    PipingGeometry g;
    g.Xtp = xt;
    if (D1 > 0.0f) {
        const float beta = d / D1;
        g.K1 = 0.5f * (1.0f - beta * beta) * (1.0f - beta * beta);
        g.KB1 = 1.0f - beta * beta * beta * beta;
    } else {
        g.K1 = 0.5f;
        g.KB1 = 1.0f;
    }
    if (D2 > 0.0f) {
        const float beta = d / D2;
        g.K2 = (1.0f - beta * beta) * (1.0f - beta * beta);
        g.KB2 = 1.0f - beta * beta * beta * beta;
    } else {
        g.K2 = 1.0f;
        g.KB2 = 1.0f;
    }
    g.K1 = std::max(g.K1, 0.0f);
    g.KB1 = std::max(g.KB1, 0.0f);
    g.K2 = std::max(g.K2, 0.0f);
    g.KB2 = std::max(g.KB2, 0.0f);
    g.SumK = g.K1 + g.K2 + g.KB1 - g.KB2;
    g.FP = 1.0f;
    if (!(g.SumK > 0.0f) || !(dInches > 0.0f)) return g;
    const float ratio = cv / (dInches * dInches);
    const float ratioSquared = ratio * ratio;
    g.FP = 1.0f / std::sqrt(1.0f + g.SumK / kN2 * ratioSquared);
    g.Xtp = (xt / (g.FP * g.FP)) / (1.0f + xt * (g.K1 + g.KB1) / kN5 * ratioSquared);
    return g;
}

}  // namespace ValveTables

// ---------------------------------------------------------------- loss multipliers

ValveLossMultiplierTable::ValveLossMultiplierTable() : LossMultipliers(std::make_shared<CRawDataSet>()) {
    ValveTables::ResetTable(*LossMultipliers, 8);
}

void ValveLossMultiplierTable::SetLossMultipliers(std::shared_ptr<CRawDataSet> table) {
    LossMultipliers = std::move(table);
    SetLossMultDiamUnitFactor();
}

void ValveLossMultiplierTable::SetLossMultDiamUnitFactor() {
    const bool defined = LossMultipliers && CommonStrings::IsStringDefined(LossMultipliers->XUnits);
    LossMultDiamUnitFactor = defined ? Units::GetLengthFactorFromFeet(LossMultipliers->XUnits) : 1.0f;
}

void ValveLossMultiplierTable::AddLossMultiplier(float Diam, float Multiplier, float LossActual,
                                                 float CdAMultiplierValue, float CdAActual, float FLMultiplierValue,
                                                 float FLActual, float IDMultiplierValue, float IDActual) {
    if (!LossMultipliers) LossMultipliers = std::make_shared<CRawDataSet>();
    if (LossMultipliers->NumYGroups() < 8) LossMultipliers->ResetNumYGroups(8);
    ValveTables::InsertRow(*LossMultipliers, Diam,
                           {Multiplier, LossActual, CdAMultiplierValue, CdAActual, FLMultiplierValue, FLActual,
                            IDMultiplierValue, IDActual});
}

void ValveLossMultiplierTable::ClearAllLossMultipliers(bool TerminateObject) {
    if (TerminateObject) {
        LossMultipliers.reset();
    } else {
        if (!LossMultipliers) LossMultipliers = std::make_shared<CRawDataSet>();
        ValveTables::ResetTable(*LossMultipliers, 8);
    }
    lossMultiplier_ = 1.0f;
    cdaMultiplier_ = 1.0f;
}

float ValveLossMultiplierTable::fromDiameter(float diamFt, int32_t column) {
    if (!LossMultipliers) return ValveTables::kNoResult;
    const float y = LossMultipliers->GetInterpolatedValue(LossMultDiamUnitFactor * diamFt, column, true);
    if (!(y >= ValveTables::kSetAbove)) return ValveTables::kNoResult;
    return y < 0.0f ? 0.0f : y;
}

// ---------------------------------------------------------------- open-percentage table

ValveOpenPctTable::ValveOpenPctTable() : OpenPctInfo(std::make_shared<CRawDataSet>()) {
    ValveTables::ResetTable(*OpenPctInfo, 3);
}

void ValveOpenPctTable::AddOpenPct(float Pct, float Cv, float Area, float Xt) {
    if (!OpenPctInfo) ClearAllOpenPctData(false);
    if (OpenPctInfo->NumYGroups() < 3) OpenPctInfo->ResetNumYGroups(3);
    ValveTables::InsertRow(*OpenPctInfo, Pct, {Cv, Area, Xt});
}

void ValveOpenPctTable::ClearAllOpenPctData(bool TerminateObject) {
    if (TerminateObject) {
        OpenPctInfo.reset();
        return;
    }
    if (!OpenPctInfo) OpenPctInfo = std::make_shared<CRawDataSet>();
    ValveTables::ResetTable(*OpenPctInfo, 3);
}

float ValveOpenPctTable::GetOpenPctFromCV(float LocalCV) const {
    return OpenPctInfo ? ValveTables::ValueFromCv(*OpenPctInfo, LocalCV, 0) : ValveTables::kNoResult;
}

float ValveOpenPctTable::GetAreaFromCV(float LocalCV) const {
    return OpenPctInfo ? ValveTables::ValueFromCv(*OpenPctInfo, LocalCV, 2) : ValveTables::kNoResult;
}

// ---------------------------------------------------------------- constraint-set names

std::string ValveConstraintNames::ConstraintName(int16_t Index) const {
    if (Index < 1 || Index > ConstraintCount()) return {};
    return names_[static_cast<size_t>(Index - 1)];
}

void ValveConstraintNames::AddConstraint(const std::string& Name) {
    if (Name.empty()) return;
    names_.push_back(TextBasics::trimmed(Name));
}

bool ValveConstraintNames::RemoveConstraint(const std::string&, int16_t ConstraintIndex) {
    if (ConstraintIndex >= 1 && ConstraintIndex <= ConstraintCount())
        names_.erase(names_.begin() + (ConstraintIndex - 1));
    return false;
}

void ValveConstraintNames::DeleteConstraint(int16_t Index) {
    if (Index < 1 || Index > ConstraintCount()) return;
    names_[static_cast<size_t>(Index - 1)] = names_.back();
    names_.pop_back();
}

void ValveConstraintNames::RenameConstraint(int16_t Index, const std::string& NewName) {
    if (Index >= 1 && Index <= ConstraintCount()) names_[static_cast<size_t>(Index - 1)] = NewName;
}

bool ValveConstraintNames::FindConstraint(const std::string& ConstraintName, int16_t& ConstraintIndex) const {
    const int16_t found = GetConstraintIndexForJunction(ConstraintName);
    if (found == 0) return false;
    ConstraintIndex = found;
    return true;
}

int16_t ValveConstraintNames::GetConstraintIndexForJunction(const std::string& ConstraintName) const {
    const auto found = std::find(names_.begin(), names_.end(), ConstraintName);
    return found == names_.end() ? 0 : static_cast<int16_t>(found - names_.begin() + 1);
}

void ValveConstraintNames::readConstraintNames(JctRecord::Reader& read) {
    int16_t count = 0;
    read.integer(count);
    ClearConstraints();
    const int32_t names = read.count(count);
    for (int32_t i = 0; i < names; ++i) {
        std::string name;
        read.listText(name);
        AddConstraint(name);
    }
}

std::string ValveConstraintNames::constraintNameFields() const {
    std::string r = JctRecord::field(int32_t{ConstraintCount()});
    for (const std::string& name : names_) r += JctRecord::listField(name);
    return r;
}
