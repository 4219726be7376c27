// CRawDataSet: points, lookups, solver copies, records and references of one X-Y table.
#include "foundation/CRawDataSet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Fields.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"

namespace {

// Records read their counts into 16-bit integers, so points, columns and references all stop at
// 32767.
constexpr int32_t kMaxCount = std::numeric_limits<int16_t>::max();

// The straight line through two stored single values, evaluated in double and returned as a single.
float lineThrough(float x0, float y0, float x1, float y1, float v) {
    const double dx = static_cast<double>(x1) - x0;
    // Two points with the same x have no slope; the first one's y is returned instead of dividing
    // by zero.
    if (dx == 0.0) return y0;
    // Nothing limits v to the two points: the line through (0, 10) and (10, 20) gives 25 at v =
    // 15. Callers that do not want extrapolation must stop before this call.
    return static_cast<float>(y0 + (static_cast<double>(v) - x0) * (static_cast<double>(y1) - y0) / dx);
}

// The two usable points that bracket a value: hi is the first usable point that reaches it and lo the usable
// point before hi; at the start of the data lo and hi become hi and the next usable point, past the end the
// last two usable points, and either case counts as extrapolation. With onlyHigh no lo is looked for.
struct Bracket {
    // Points are numbered from 1, so 0 in lo or hi means that there is no such point.
    int32_t lo = 0;
    int32_t hi = 0;
    bool extrapolated = false;
};

// Scans in stored order, so the result brackets the value only if the data runs in one direction.
// With x of 1, 2 and 4, all usable, 3 gives lo 2 and hi 3; 0.5 gives points 1 and 2, and 9 gives
// points 2 and 3, both marked as extrapolated.
template <class Usable, class Reaches>
Bracket findBracket(int32_t n, Usable usable, Reaches reaches, bool onlyHigh) {
    // The start is exclusive, which is why n + 1 is passed below to begin with the last point.
    auto usableBefore = [&](int32_t from) {
        for (int32_t i = from - 1; i >= 1; --i)
            if (usable(i)) return i;
        return int32_t{0};
    };
    Bracket b;
    for (int32_t i = 1; i <= n; ++i) {
        if (usable(i) && reaches(i)) {
            b.hi = i;
            break;
        }
    }
    if (b.hi > 0) {
        if (onlyHigh) return b;
        b.lo = usableBefore(b.hi);
        if (b.lo == 0) {
            // If hi is the only usable point, this loop finds nothing and lo stays 0; callers then
            // answer with that single point.
            for (int32_t i = b.hi + 1; i <= n; ++i) {
                if (usable(i)) {
                    b.lo = b.hi;
                    b.hi = i;
                    break;
                }
            }
            b.extrapolated = true;
        }
        return b;
    }
    // No point reaches the value. Both numbers stay 0 when the data has no usable point at all.
    b.hi = usableBefore(n + 1);
    if (b.hi > 0 && !onlyHigh) b.lo = usableBefore(b.hi);
    b.extrapolated = true;
    return b;
}

}  // namespace

// A new set already has one Y column with blank units, so column 1 can be written without a call
// to ResetNumYGroups.
CRawDataSet::CRawDataSet() : yUnits_(1) {}

// Point numbers start at 1. A number outside the data reads as 0, so a 0 alone does not show that
// the point exists.
float CRawDataSet::XValue(int32_t index) const {
    if (index < 1 || index > NumDataPoints()) return 0.0f;
    return x_[index - 1];
}

float CRawDataSet::YValue(int32_t index, int32_t column) const {
    if (index < 1 || index > NumDataPoints() || column < 1 || column > NumYGroups()) return 0.0f;
    return y_[index - 1][column - 1];
}

std::string CRawDataSet::YUnits(int32_t column) const {
    if (column < 1 || column > NumYGroups()) return {};
    return yUnits_[column - 1];
}

void CRawDataSet::SetYUnits(int32_t column, const std::string& units) {
    if (column < 1 || column > NumYGroups()) return;
    yUnits_[column - 1] = units;
}

// The manager refuses tag 0, so 0 can be read as "no such reference".
int16_t CRawDataSet::RefObject(int32_t index) const {
    if (index < 1 || index > NumRefObjects()) return 0;
    return refs_[index - 1].tag;
}

int16_t CRawDataSet::RefObjectScenarioNum(int32_t index) const {
    if (index < 1 || index > NumRefObjects()) return 0;
    return refs_[index - 1].scenario;
}

// The limit is the copy's own size, not the number of points: the copy is empty until
// SetupArraysInSolverUnits has run and again after the data is cleared.
float CRawDataSet::XDataSolver(int32_t index) const {
    if (index < 1 || index > static_cast<int32_t>(xSolver_.size())) return 0.0f;
    return xSolver_[index - 1];
}

// The row length is checked too, because ResetNumYGroups can change the set's columns while the
// copy keeps the shape it was made with.
float CRawDataSet::YDataSolver(int32_t index, int32_t column) const {
    if (index < 1 || index > static_cast<int32_t>(ySolver_.size()) || column < 1 ||
        column > static_cast<int32_t>(ySolver_[index - 1].size()))
        return 0.0f;
    return ySolver_[index - 1][column - 1];
}

float CRawDataSet::CvDataSolver(int32_t index, int32_t column) const {
    if (index < 1 || index > static_cast<int32_t>(cvSolver_.size()) || column < 1 ||
        column > static_cast<int32_t>(cvSolver_[index - 1].size()))
        return 0.0f;
    return cvSolver_[index - 1][column - 1];
}

// ---------------------------------------------------------------------------------------------
// Building and editing

int32_t CRawDataSet::AddXYData(float xDataPoint, float yDataPoint, int32_t column, int32_t addTo) {
    // addTo chooses the place: 0 appends, -2 inserts in ascending X, -1 rewrites the last point
    // and a positive number rewrites that point. The result is the number of the point written, or
    // 0 when nothing was changed.
    const int32_t n = NumDataPoints();
    const int32_t m = NumYGroups();
    int32_t index = 0;
    if (addTo == 0 || addTo == -2) {
        if (n >= kMaxCount) return 0;
        index = n + 1;
        if (addTo == -2) {
            // Searching from the end puts a new point behind those with the same X, so equal
            // values keep their order of entry: adding 2 to 1, 2, 2, 5 makes it point 4. If every
            // X is larger, the point goes first.
            index = 1;
            for (int32_t i = n; i >= 1; --i) {
                if (x_[i - 1] <= xDataPoint) {
                    index = i + 1;
                    break;
                }
            }
        }
        x_.insert(x_.begin() + (index - 1), xDataPoint);
        // X and Y must grow together. The new row has a 0 for each column, which stays until a
        // further call writes that column.
        y_.insert(y_.begin() + (index - 1), std::vector<float>(m, 0.0f));
    } else if (addTo == -1) {
        if (n == 0) return 0;
        index = n;
    } else {
        // Only 0, -1, -2 and an existing point's number name a place to write.
        if (addTo < 1 || addTo > n) return 0;
        index = addTo;
    }
    // X is overwritten even when an existing point is addressed, so a caller that fills further
    // columns has to pass the same X again.
    x_[index - 1] = xDataPoint;
    // A column outside the set leaves the Y values alone, but the point and its X are still
    // written and its number returned.
    if (column >= 1 && column <= m) y_[index - 1][column - 1] = yDataPoint;
    return index;
}

// Wipes every Y value and all Y units while the points keep their X, so the columns have to be set
// before values are entered. A count of 0 or less becomes 1.
void CRawDataSet::ResetNumYGroups(int32_t numYGroups) {
    const int32_t m = std::clamp<int32_t>(numYGroups, 1, kMaxCount);
    yUnits_.assign(m, std::string());
    for (auto& point : y_) point.assign(m, 0.0f);
}

// The copies are derived from the points and would be stale once those are replaced. AddXYData
// does not call this, so an edit reaches the solver lookups only when SetupArraysInSolverUnits
// runs again.
void CRawDataSet::discardSolverCopies() {
    xSolver_.clear();
    ySolver_.clear();
    cvSolver_.clear();
}

// The number of columns, the X units, the key and the references survive; only points, Y units and
// solver copies go.
void CRawDataSet::ClearAllXYData() {
    x_.clear();
    y_.clear();
    for (auto& units : yUnits_) units.clear();
    discardSolverCopies();
}

void CRawDataSet::CopyMeFrom(const CRawDataSet& other) {
    // Copying onto itself would clear the points before they are read.
    if (&other == this) return;
    // The solver copies are not taken over: the receiver's own are dropped below, and it needs
    // SetupArraysInSolverUnits before a solver lookup.
    RefKey = other.RefKey;
    RefObjType = other.RefObjType;
    TempObjIndex = other.TempObjIndex;
    ClearAllXYData();
    ResetNumYGroups(other.NumYGroups());
    XUnits = other.XUnits;
    for (int32_t j = 1; j <= other.NumYGroups(); ++j) SetYUnits(j, other.YUnits(j));
    for (int32_t i = 1; i <= other.NumDataPoints(); ++i) {
        // The first column appends the point, and the others then address it as the last one with
        // -1.
        AddXYData(other.XValue(i), other.YValue(i, 1), 1, 0);
        for (int32_t j = 2; j <= other.NumYGroups(); ++j) AddXYData(other.XValue(i), other.YValue(i, j), j, -1);
    }
    // Must be empty before the loop, so that the first AddRefObj takes over the other set's type
    // and none is refused for a mismatch.
    refs_.clear();
    for (int32_t k = 1; k <= other.NumRefObjects(); ++k)
        AddRefObj(other.RefObject(k), other.RefObjectScenarioNum(k), other.RefObjType);
}

// Replaces the points but keeps the columns and units as they are. Grid columns beyond the set's
// own Y columns are not stored, so the column count has to be right beforehand.
void CRawDataSet::TransferDataFromGrid(const RawDataGridSource& grid, int32_t xCol, int32_t numYCol, bool sortFlag) {
    x_.clear();
    y_.clear();
    discardSolverCopies();
    const int32_t rows = grid.Rows();
    // Row 0 is never read as data.
    for (int32_t row = 1; row < rows; ++row) {
        const std::string xText = grid.TextMatrix(row, xCol);
        // Without a numeric X the whole row is skipped, whatever its Y cells hold.
        if (!CommonNumbers::isNumericText(xText)) continue;
        const float x = CommonNumbers::ParseSingle(xText);
        // Stays 0 until the row's first numeric Y creates the point, so a row with X alone adds
        // nothing. Later cells use the returned number rather than "last point", because a sorted
        // insert may land in the middle.
        int32_t point = 0;
        for (int32_t col = xCol + 1; col <= xCol + numYCol; ++col) {
            const std::string yText = grid.TextMatrix(row, col);
            if (!CommonNumbers::isNumericText(yText)) continue;
            const float y = CommonNumbers::ParseSingle(yText);
            if (point == 0)
                point = AddXYData(x, y, col - xCol, sortFlag ? -2 : 0);
            else
                AddXYData(x, y, col - xCol, point);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Records

std::string CRawDataSet::BuildDataSetData(bool addRefKeyInfo) const {
    // Writes key, column count, point count, X units, the units of each column, then X and all Y
    // per point: one point (1, 10) without units is "RDS1,1,1,,,1,10". Without the key the text
    // begins with a comma, which ParseDataSetData steps over.
    std::string text = addRefKeyInfo ? RefKey : std::string();
    const int32_t m = NumYGroups();
    const int32_t n = NumDataPoints();
    text += "," + std::to_string(m) + "," + std::to_string(n) + "," + XUnits;
    for (int32_t j = 1; j <= m; ++j) text += "," + YUnits(j);
    for (int32_t i = 1; i <= n; ++i) {
        text += "," + CommonNumbers::fileTextOfSingle(XValue(i));
        for (int32_t j = 1; j <= m; ++j) text += "," + CommonNumbers::fileTextOfSingle(YValue(i, j));
    }
    return text;
}

void CRawDataSet::ParseDataSetData(const std::string& wholeLine, int32_t& iPos, bool readRefKeyInfo) {
    int16_t status = 0;
    if (readRefKeyInfo) {
        std::string key;
        READMOD::ParseNextStringField(wholeLine, iPos, 0, key, status, true);
        // Without a readable key nothing of the set has been changed yet.
        if (status != 0) return;
        // A blank key names no set: the set keeps "None", which it is written with and read back as.
        if (RefKey == "None" && !key.empty()) RefKey = key;
    } else {
        // iPos counts from 1, so the 2 set below is the position just behind a comma at
        // wholeLine[0].
        RefKey = "None";
        // Without key info the record's leading separator stands before the column count.
        if (iPos <= 1 && !wholeLine.empty() && wholeLine[0] == ',') iPos = 2;
    }
    // A damaged table must not shift the owner's fields that follow it: whatever stops the parse, the
    // position ends behind the fields the table's counts claim, or at the record's end when the counts
    // themselves do not read.
    const auto skipFields = [&](int64_t count) {
        // Capped by the fields that are left, so an exaggerated count cannot run on past the end
        // of the record.
        count = std::min<int64_t>(count, READMOD::CountFieldsFrom(wholeLine, iPos));
        std::string skipped;
        int16_t skipStatus = 0;
        for (int64_t k = 0; k < count; ++k) READMOD::ParseNextStringField(wholeLine, iPos, 0, skipped, skipStatus, false);
    };
    // Used when a count fails to read: the size of the table is then unknown, and the rest of the
    // record cannot be told apart from it.
    const auto toRecordEnd = [&] { skipFields(READMOD::CountFieldsFrom(wholeLine, iPos)); };
    int16_t m = 0;
    int16_t n = 0;
    READMOD::ParseNextIntegerField(wholeLine, iPos, 0, m, status);
    if (status != 0) return toRecordEnd();
    READMOD::ParseNextIntegerField(wholeLine, iPos, 0, n, status);
    if (status != 0) return toRecordEnd();
    // Every column has its units field in the record, so a column count beyond the fields left can only
    // come from a damaged record; holding it would let a few bytes of text claim a megabyte of columns.
    const int64_t available = READMOD::CountFieldsFrom(wholeLine, iPos);
    const int64_t columnsInRecord = std::clamp<int64_t>(m, 0, available);
    // One field for the X units, one per column for its units, and X plus the columns for each
    // point: 2 columns and 3 points make 1 + 2 + 3 * 3 = 12 fields.
    const int64_t tableFields = 1 + columnsInRecord + std::max<int64_t>(n, 0) * (1 + columnsInRecord);
    int64_t fieldsRead = 0;
    const auto skipRestOfTable = [&] { skipFields(tableFields - fieldsRead); };
    m = static_cast<int16_t>(std::min<int64_t>(m, available));
    ResetNumYGroups(m);
    // Read back because ResetNumYGroups raises a count of 0 or less to 1.
    m = NumYGroups();
    std::string text;
    // The status of the units fields is not looked at, since blank units are allowed.
    READMOD::ParseNextStringField(wholeLine, iPos, 0, text, status, true);
    ++fieldsRead;
    XUnits = text;
    for (int32_t j = 1; j <= m; ++j) {
        text.clear();
        READMOD::ParseNextStringField(wholeLine, iPos, 0, text, status, true);
        ++fieldsRead;
        SetYUnits(j, text);
    }
    // Points are appended to those already there, so the set has to be empty for the record to
    // become its whole data.
    for (int32_t i = 1; i <= n; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        READMOD::ParseNextSingleField(wholeLine, iPos, 0, x, status);
        // Counted before the status is checked, so that a field that failed to read is not skipped
        // a second time.
        ++fieldsRead;
        if (status != 0) return skipRestOfTable();
        READMOD::ParseNextSingleField(wholeLine, iPos, 0, y, status);
        ++fieldsRead;
        if (status != 0) return skipRestOfTable();
        // The point is added only after both X and its first Y have been read. If a later column
        // fails, the point stays with 0 in the columns not reached.
        if (AddXYData(x, y, 1, 0) == 0) return skipRestOfTable();
        for (int32_t j = 2; j <= m; ++j) {
            READMOD::ParseNextSingleField(wholeLine, iPos, 0, y, status);
            ++fieldsRead;
            if (status != 0) return skipRestOfTable();
            AddXYData(x, y, j, -1);
        }
    }
    // After a complete read the two counts agree and this skips nothing.
    skipRestOfTable();
}

// ---------------------------------------------------------------------------------------------
// Lookups

float CRawDataSet::forwardLookup(const Points& data, float v, int32_t column, bool allowExtrapolation, bool force,
                                 float* actualXUsed, bool* extrapolated) const {
    // Serves both the entered data and the solver copies; the caller chooses by the arrays it
    // passes.
    const int32_t n = static_cast<int32_t>(data.x.size());
    if (column < 1 || column > NumYGroups() || n == 0) return kNoResult;
    auto yOf = [&](int32_t i) {
        const auto& row = data.y[i - 1];
        // A row shorter than the column asked for counts as having no value there, which keeps the
        // index inside the row.
        return column <= static_cast<int32_t>(row.size()) ? row[column - 1] : kNoResult;
    };
    auto xOf = [&](int32_t i) { return data.x[i - 1]; };
    // A single point is a constant: its Y is returned for any v, and neither actualXUsed nor the
    // extrapolation flag is touched.
    if (n == 1) return yOf(1);

    // Points without a Y in this column are passed over, so a gap is bridged by its neighbours.
    // With force only hi is looked for, and the single-point branch below returns its Y: the next
    // point at or above v, or the last one when v is past the end.
    const Bracket b = findBracket(
        n, [&](int32_t i) { return isPresent(yOf(i)); }, [&](int32_t i) { return xOf(i) >= v; }, force);
    const int32_t lo = b.lo;
    const int32_t hi = b.hi;
    const bool isExtrapolated = b.extrapolated;
    if (extrapolated != nullptr && isExtrapolated) *extrapolated = true;

    if (lo == 0 && hi == 0) {
        if (actualXUsed != nullptr) *actualXUsed = kNoResult;
        return kNoResult;
    }
    if (lo == 0 || hi == 0) {
        const int32_t only = lo > 0 ? lo : hi;
        if (actualXUsed != nullptr) *actualXUsed = xOf(only);
        return yOf(only);
    }
    if (actualXUsed != nullptr) *actualXUsed = v;
    if (hi < n - 1 && xOf(hi) == v) {
        // Two points with the same X form a step, and on the step the mean of both sides is
        // returned: Y values of 10 and 20 give 15.
        if (xOf(hi + 1) == xOf(hi)) return static_cast<float>((static_cast<double>(yOf(hi)) + yOf(hi + 1)) / 2.0);
        return yOf(hi);
    }
    // Without extrapolation the value is held at the nearer end: for (1, 10) and (2, 20), v = 0
    // gives 10 and v = 3 gives 20. With extrapolation the line goes on and v = 3 gives 30.
    if (isExtrapolated && !allowExtrapolation) return v <= xOf(lo) ? yOf(lo) : yOf(hi);
    return lineThrough(xOf(lo), yOf(lo), xOf(hi), yOf(hi), v);
}

// Works in the units the data was entered in. The X that was used is left in ActualXValueUsed, so
// a caller that wants it must read it before the next lookup.
float CRawDataSet::GetInterpolatedValue(float independentValue, int32_t yDataColumn, bool allowExtrapolation,
                                        bool forceToNextHighest) {
    return forwardLookup(Points{x_, y_}, independentValue, yDataColumn, allowExtrapolation, forceToNextHighest,
                         &ActualXValueUsed, nullptr);
}

// Reads only the solver copies, so SetupArraysInSolverUnits must have run; before that there are
// no points and the answer is kNoResult.
float CRawDataSet::GetInterpolatedValueSolverUnits(float independentValue, int32_t yDataColumn,
                                                   bool allowExtrapolation, int32_t /*startIndex*/,
                                                   bool& dataWasExtrapolated, bool /*valveWithKData*/) const {
    // The flag is raised only when the value came from beyond the data; callers clear it before the call.
    return forwardLookup(Points{xSolver_, ySolver_}, independentValue, yDataColumn, allowExtrapolation, false,
                         nullptr, &dataWasExtrapolated);
}

// Has to run before SetupArraysInCvUnits, which builds on ySolver_ and whose result is discarded
// here.
void CRawDataSet::SetupArraysInSolverUnits(float baseAreaRatio, float steadyK) {
    discardSolverCopies();
    const int32_t n = NumDataPoints();
    const int32_t m = NumYGroups();
    // The copies start with the entered values, so whatever is not converted below keeps them.
    xSolver_ = x_;
    ySolver_ = y_;

    const RawDataUnitConverter* units = Link<RawDataUnitConverter>::get();
    // Without a linked converter, or with units it does not know, the family is negative and X
    // stays as entered.
    const int xFamily = units != nullptr ? units->FindUnitFamilyOfUnit(XUnits) : -1;
    if (xFamily >= 0) {
        const std::string base = units->BaseUnit(xFamily);
        const UnitConversionKind kind = units->ConversionKind(xFamily);
        // Pressure and temperature have conversions of their own; the other families need just one
        // factor.
        for (int32_t i = 0; i < n; ++i) {
            if (kind == UnitConversionKind::Pressure)
                xSolver_[i] = units->ConvertPressure(x_[i], XUnits, base);
            else if (kind == UnitConversionKind::Temperature)
                xSolver_[i] = units->ConvertTemperature(x_[i], XUnits, base);
            else
                xSolver_[i] = x_[i] * units->GetUnitConversionFactor(xFamily, XUnits, base);
        }
    }

    // Each column has its own units, so family, base and factor are looked up anew for each.
    for (int32_t j = 1; j <= m; ++j) {
        const std::string yUnits = YUnits(j);
        const int family =
            units != nullptr && CommonStrings::IsStringDefined(yUnits) ? units->FindUnitFamilyOfUnit(yUnits) : -1;
        const std::string base = family >= 0 ? units->BaseUnit(family) : std::string();
        float factor = family >= 0 ? units->GetUnitConversionFactor(family, yUnits, base) : 1.0f;
        const UnitConversionKind kind = family >= 0 ? units->ConversionKind(family) : UnitConversionKind::Factor;
        // An area ratio or K of 0 or less means that it does not apply. With a unit factor of 1, a
        // ratio of 2 and a K of 8 the factor becomes 1 / 4 * 8 = 2. Columns in pressure or
        // temperature units do not use the factor.
        if (baseAreaRatio > 0.0f) factor /= baseAreaRatio * baseAreaRatio;
        if (steadyK > 0.0f) factor *= steadyK;
        for (int32_t i = 0; i < n; ++i) {
            const float value = y_[i][j - 1];
            // Written as a negated comparison so that a NaN is skipped too. Skipped values stay in
            // the copy as entered.
            if (!(value > kConvertAbove)) continue;
            if (kind == UnitConversionKind::Pressure)
                ySolver_[i][j - 1] = units->ConvertPressure(value, yUnits, base);
            else if (kind == UnitConversionKind::Temperature)
                ySolver_[i][j - 1] = units->ConvertTemperature(value, yUnits, base);
            else
                ySolver_[i][j - 1] = value * factor;
        }
    }
    // The limits are the first and last X, not searched ones, so they are the true range only for
    // ascending data. A set without points leaves them as they were.
    if (n > 0) {
        MinXSolver = xSolver_.front();
        MaxXSolver = xSolver_.back();
    }
}

void CRawDataSet::SetupArraysInCvUnits(int32_t /*pipeIndex*/) {
    // A loss factor K and a flow coefficient go as Cv ~ 1/sqrt(K) through the same pipe; the pipe's
    // constant cancels in the interpolation of the valve branch, so 1/sqrt(K) is stored.
    cvSolver_ = ySolver_;
    for (auto& point : cvSolver_) {
        for (auto& value : point) {
            // A K of 4 becomes 0.5. A K of 0 would divide by zero and gets a very large
            // coefficient instead, while a negative K gets 0.
            if (value < 0.0f)
                value = 0.0f;
            else if (value == 0.0f)
                value = 1e10f;
            else
                value = static_cast<float>(1.0 / std::sqrt(static_cast<double>(value)));
        }
    }
}

float CRawDataSet::GetInterpolatedXValueFromY(float w, int32_t column, bool allowExtrapolation,
                                              int32_t /*startIndex*/, bool valveWithKData) const {
    // The reverse of the solver lookup: w is a Y value and the result is the X that belongs to it,
    // taken from the solver copies, which must have been set up.
    const int32_t n = static_cast<int32_t>(xSolver_.size());
    if (column < 1 || column > NumYGroups() || n == 0) return kNoResult;
    auto yOf = [&](int32_t i) {
        const auto& row = ySolver_[i - 1];
        return column <= static_cast<int32_t>(row.size()) ? row[column - 1] : kNoResult;
    };
    auto xOf = [&](int32_t i) { return xSolver_[i - 1]; };
    auto cvOf = [&](int32_t i) {
        if (i > static_cast<int32_t>(cvSolver_.size())) return 0.0f;
        const auto& row = cvSolver_[i - 1];
        return column <= static_cast<int32_t>(row.size()) ? row[column - 1] : 0.0f;
    };
    if (n == 1) return xOf(1);

    const double y1 = yOf(1);
    const double aw = std::fabs(static_cast<double>(w));
    // Accepts w within about 0.001 % of the first Y and with the same sign: 99.999 to 100.001 for
    // a Y of 100. A rounding error at the start of the curve therefore does not count as
    // extrapolation.
    if (((w >= 0) == (y1 >= 0)) && aw >= 0.99999 * std::fabs(y1) && aw <= std::fabs(y1) / 0.99999) return xOf(1);

    // The first two present Y values decide the direction for the whole curve, which has to run
    // one way for the search to find the right segment. Two equal values count as rising.
    bool falling = false;
    {
        int32_t found = 0;
        float first = 0.0f;
        for (int32_t i = 1; i <= n && found < 2; ++i) {
            if (!isPresent(yOf(i))) continue;
            if (found == 0) first = yOf(i);
            else falling = first > yOf(i);
            ++found;
        }
    }
    // On a falling curve a point reaches w once its Y is no larger. With Y of 100, 80 and 60 at X
    // of 1, 2 and 3, w = 70 is bracketed by points 2 and 3 and gives X = 2.5.
    const Bracket b = findBracket(
        n, [&](int32_t i) { return isPresent(xOf(i)); },
        [&](int32_t i) { return falling ? w >= yOf(i) : w <= yOf(i); }, false);
    const int32_t lo = b.lo;
    const int32_t hi = b.hi;
    const bool isExtrapolated = b.extrapolated;
    if (lo == 0 && hi == 0) return kNoResult;
    if (lo == 0 || hi == 0) return xOf(lo > 0 ? lo : hi);
    if (hi < n - 1 && yOf(hi) == w) {
        // On a flat stretch one Y belongs to a range of X, and the middle of the two points is
        // returned.
        if (yOf(hi + 1) == yOf(hi)) return static_cast<float>((static_cast<double>(xOf(hi)) + xOf(hi + 1)) / 2.0);
        return xOf(hi);
    }
    // Holds the result at the end the value lies beyond: on the falling curve above, w = 120 gives
    // X = 1 and w = 50 gives X = 3.
    if (isExtrapolated && !allowExtrapolation) {
        if (falling) return w >= yOf(lo) ? xOf(lo) : xOf(hi);
        return w <= yOf(lo) ? xOf(lo) : xOf(hi);
    }
    // The straight line serves all data except valve K data where w or one of the two Y values is
    // negative; only that case goes on to the coefficients below.
    if (!valveWithKData || (w >= 0 && yOf(lo) >= 0 && yOf(hi) >= 0))
        return lineThrough(yOf(lo), xOf(lo), yOf(hi), xOf(hi), w);

    // The coefficient goes with 1/sqrt(K), so it is scaled from a point with a positive K: K = 4
    // with 0.5 gives 0.5 * sqrt(4 / 16) = 0.25 for w = 16. A negative w gets 0, the same value
    // SetupArraysInCvUnits gives a negative K.
    double target = 0.0;
    if (w < 0)
        target = 0.0;
    else if (yOf(lo) > 0)
        target = cvOf(lo) * std::sqrt(static_cast<double>(yOf(lo)) / w);
    else if (yOf(hi) > 0)
        target = cvOf(hi) * std::sqrt(static_cast<double>(yOf(hi)) / w);
    // Needs the copy made by SetupArraysInCvUnits. Without it both coefficients read as 0 and
    // lineThrough returns the X of lo.
    return lineThrough(cvOf(lo), xOf(lo), cvOf(hi), xOf(hi), static_cast<float>(target));
}

float CRawDataSet::GetIntegratedValue(float s, float e, int32_t column) {
    // Sums trapezoids between s and e over the present points, in entered units. The points have
    // to be in ascending X for the strips to join up.
    const int32_t n = NumDataPoints();
    if (column < 1 || column > NumYGroups() || n == 0) return kNoResult;
    auto yOf = [&](int32_t i) { return y_[i - 1][column - 1]; };
    auto xOf = [&](int32_t i) { return x_[i - 1]; };
    if (n == 1) return yOf(1) * (e - s);

    int32_t k = 0;
    // Looks for the first present point beyond s; it closes the first strip.
    for (int32_t i = 1; i <= n; ++i) {
        if (xOf(i) > s && isPresent(yOf(i))) {
            k = i;
            break;
        }
    }
    if (k > 0) {
        // These lookups also overwrite ActualXValueUsed, so a value left there by an earlier
        // lookup is lost.
        const float ys = GetInterpolatedValue(s, column, true);
        // This strip runs up to point k even if e lies before it; the last strip then has a
        // negative width and takes the excess back. For (0, 0) and (10, 10) from 2 to 4 that is 48
        // - 42 = 6.
        float sum = (ys + yOf(k)) / 2.0f * (xOf(k) - s);
        for (int32_t i = k + 1; i <= n; ++i) {
            if (!isPresent(yOf(i))) continue;
            if (e < xOf(i)) {
                const float ye = GetInterpolatedValue(e, column, true);
                return sum + (ye + yOf(k)) / 2.0f * (e - xOf(k));
            }
            sum += (yOf(k) + yOf(i)) / 2.0f * (xOf(i) - xOf(k));
            // The interval ends exactly on a point, so no partial strip is left to add.
            if (xOf(i) == e) return sum;
            k = i;
        }
        // The data ended before e, or e lies before the only point beyond s; the extrapolated Y at
        // e closes the integral.
        const float ye = GetInterpolatedValue(e, column, true);
        return sum + (ye + yOf(k)) / 2.0f * (e - xOf(k));
    }
    // No present point lies beyond s. The mean of the last two present Y values is taken over the
    // whole width, the single one if there is just one, and 0 if there is none.
    int32_t a = 0;
    int32_t b = 0;
    for (int32_t i = n; i >= 1; --i) {
        if (!isPresent(yOf(i))) continue;
        if (a == 0) {
            a = i;
        } else {
            b = i;
            break;
        }
    }
    if (a == 0) return 0.0f;
    if (b == 0) return yOf(a) * (e - s);
    return (yOf(b) + yOf(a)) / 2.0f * (e - s);
}

float CRawDataSet::GetMinXValue() const {
    if (x_.empty()) return 0.0f;
    // Searched rather than taken from the first point, so unsorted data is handled as well.
    return *std::min_element(x_.begin(), x_.end());
}

float CRawDataSet::GetMaxXValue() const {
    if (x_.empty()) return 0.0f;
    return *std::max_element(x_.begin(), x_.end());
}

float CRawDataSet::GetIndependentAtMaxValue(int32_t column) const {
    const int32_t n = NumDataPoints();
    if (column < 1 || column > NumYGroups() || n == 0) return kNoResult;
    if (n == 1) return x_[0];
    float best = kNoResult;
    float result = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        // With equal maxima the later point wins: Y of 5, 9 and 9 at X of 1, 2 and 3 gives 3.
        if (y_[i][column - 1] >= best) {
            best = y_[i][column - 1];
            result = x_[i];
        }
    }
    return result;
}

int32_t CRawDataSet::NumValidYDataPoints(int32_t column) const {
    if (column < 1 || column > NumYGroups()) return 0;
    int32_t count = 0;
    for (const auto& point : y_)
        if (isPresent(point[column - 1])) ++count;
    return count;
}

bool CRawDataSet::YDataExists(int32_t column) const { return NumValidYDataPoints(column) > 0; }

bool CRawDataSet::YDataVaries(int32_t column) const {
    if (column < 1 || column > NumYGroups()) return false;
    // Comparing neighbours is enough, since a column whose neighbours are all equal is constant. A
    // missing value is compared like any other, so a gap in a constant column counts as variation.
    for (size_t i = 1; i < y_.size(); ++i)
        if (y_[i][column - 1] != y_[i - 1][column - 1]) return true;
    return false;
}

// Compares units and values exactly and point by point, so the same points in another order count
// as a change. Key and references are not looked at.
bool CRawDataSet::HasDataChanged(const CRawDataSet& other) const {
    if (other.NumDataPoints() != NumDataPoints() || other.XUnits != XUnits) return true;
    for (int32_t j = 1; j <= NumYGroups(); ++j)
        if (YUnits(j) != other.YUnits(j)) return true;
    for (int32_t i = 1; i <= NumDataPoints(); ++i) {
        if (XValue(i) != other.XValue(i)) return true;
        for (int32_t j = 1; j <= NumYGroups(); ++j)
            if (YValue(i, j) != other.YValue(i, j)) return true;
    }
    return false;
}

// Column 0 lists all columns; any other number lists that one alone.
std::string CRawDataSet::DataList(int32_t yColumn, bool leadingIndex, int32_t sepType, bool onlyValidData) const {
    const std::string sep = CommonStrings::GetSeparatorText(sepType);
    const int32_t firstColumn = yColumn == 0 ? 1 : yColumn;
    const int32_t lastColumn = yColumn == 0 ? NumYGroups() : yColumn;
    std::string text;
    int32_t listed = 0;
    for (int32_t i = 1; i <= NumDataPoints(); ++i) {
        if (onlyValidData) {
            // A point is left out only if none of the listed columns has a value for it.
            bool any = false;
            for (int32_t j = firstColumn; j <= lastColumn; ++j) any = any || isPresent(YValue(i, j));
            if (!any) continue;
        }
        // Counts the lines written, not the points, so the leading numbers have no gaps when
        // points are left out.
        ++listed;
        std::string line;
        if (leadingIndex) line += std::to_string(listed) + sep;
        line += CommonNumbers::textOfSingle(XValue(i));
        for (int32_t j = firstColumn; j <= lastColumn; ++j) {
            // The separator is written even where the value is missing, which keeps the following
            // columns in their places.
            line += sep;
            if (isPresent(YValue(i, j))) line += CommonNumbers::textOfSingle(YValue(i, j));
        }
        if (listed > 1) text += "\r\n";
        text += line;
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// References

int32_t CRawDataSet::AddRefObj(int16_t tag, int16_t scenario, int16_t type) {
    // All references of a set share one type. An empty set takes the type of its first reference;
    // after that another type is refused with 0.
    if (refs_.empty())
        RefObjType = type;
    else if (type != RefObjType)
        return 0;
    // A pair of tag and scenario is held once, and repeating it returns its existing number. The
    // removal of a single reference relies on this.
    for (size_t k = 0; k < refs_.size(); ++k)
        if (refs_[k].tag == tag && refs_[k].scenario == scenario) return static_cast<int32_t>(k + 1);
    if (refs_.size() >= static_cast<size_t>(kMaxCount)) return 0;
    refs_.push_back({tag, scenario});
    return static_cast<int32_t>(refs_.size());
}

void CRawDataSet::RemoveRefObj(int16_t tag, int16_t scenario) {
    // Scenario 0 stands for all scenarios and may remove several references.
    if (scenario == 0) {
        std::erase_if(refs_, [&](const Reference& r) { return r.tag == tag; });
        return;
    }
    for (auto it = refs_.begin(); it != refs_.end(); ++it) {
        if (it->tag == tag && it->scenario == scenario) {
            // The pair is unique, so the search can stop here. Later references move down by one
            // number.
            refs_.erase(it);
            return;
        }
    }
}

// Scenario 0 clears the whole list. RefObjType is left as it is until the next AddRefObj on the
// empty list replaces it.
void CRawDataSet::ClearAllReferences(int16_t scenarioNum) {
    if (scenarioNum == 0)
        refs_.clear();
    else
        std::erase_if(refs_, [&](const Reference& r) { return r.scenario == scenarioNum; });
}

// Keeps the references in step with a tree that lost one scenario: after deleting 2, references
// from 1, 2 and 3 become 1 and 2. It must run once per deletion, since a second call would take
// out the ones just moved down.
void CRawDataSet::DeleteAndShiftScenarioReferences(int16_t scenarioIndex) {
    // Runs backwards because erasing moves later references down, and those have already been
    // handled.
    for (int32_t k = NumRefObjects(); k >= 1; --k) {
        Reference& r = refs_[k - 1];
        if (r.scenario == scenarioIndex)
            refs_.erase(refs_.begin() + (k - 1));
        else if (r.scenario > scenarioIndex)
            --r.scenario;
    }
}

int32_t CRawDataSet::NumRefObjsFromScenario(int16_t scenario) const {
    return static_cast<int32_t>(std::count_if(refs_.begin(), refs_.end(),
                                              [&](const Reference& r) { return r.scenario == scenario; }));
}

std::string CRawDataSet::BuildDataSetReference(bool onlyIncludeScenariosWritten, int16_t numScenarios,
                                               const std::function<int16_t(int16_t)>& prunedIndex) const {
    std::string groups;
    int32_t groupCount = 0;
    // The test for s > 0 ends the loop if the 16-bit counter wraps after 32767. References from
    // scenarios above numScenarios are not written.
    for (int16_t s = 1; s <= numScenarios && s > 0; ++s) {
        int16_t written = s;
        if (onlyIncludeScenariosWritten) {
            // Without the function no scenario has a written number, so the record ends up with no
            // groups.
            written = prunedIndex ? prunedIndex(s) : 0;
            if (written <= 0) continue;
        }
        std::string tags;
        int32_t count = 0;
        for (const auto& r : refs_) {
            // References are matched by the scenario's own number, while the group carries the
            // written one: with scenario 3 written as 2, its tags appear under 2.
            if (r.scenario != s) continue;
            tags += "," + std::to_string(r.tag);
            ++count;
        }
        // A scenario without references gets no group, so the group count can be lower than the
        // number of scenarios.
        if (count == 0) continue;
        groups += "," + std::to_string(written) + "," + std::to_string(count) + tags;
        ++groupCount;
    }
    // The number of groups stands before them in the record, which is why they are collected
    // separately first.
    return RefKey + "," + std::to_string(RefObjType) + "," + std::to_string(groupCount) + groups;
}

void CRawDataSet::ParseDataSetReferences(const std::string& wholeLine, int32_t& iPos) {
    int16_t status = 0;
    std::string key;
    READMOD::ParseNextStringField(wholeLine, iPos, 0, key, status, true);
    // A set that already has a key keeps it; picking the set that belongs to the record is up to
    // the caller.
    if (RefKey == "None") RefKey = key;
    int16_t type = RefObjType;
    READMOD::ParseNextIntegerField(wholeLine, iPos, 0, type, status);
    // Set before any reference is added, since AddRefObj compares each one with this type.
    RefObjType = type;
    int16_t groups = 0;
    READMOD::ParseNextIntegerField(wholeLine, iPos, 0, groups, status);
    // In "RDS1,1,2,1,2,5,9,2,1,5" two groups follow the type 1: scenario 1 with tags 5 and 9, and
    // scenario 2 with tag 5, three references in all.
    for (int32_t g = 1; g <= groups; ++g) {
        int16_t scenario = 0;
        int16_t count = 0;
        READMOD::ParseNextIntegerField(wholeLine, iPos, 0, scenario, status);
        if (status == 1) return;
        READMOD::ParseNextIntegerField(wholeLine, iPos, 0, count, status);
        if (status == 1) return;
        for (int32_t k = 1; k <= count; ++k) {
            int16_t tag = 0;
            READMOD::ParseNextIntegerField(wholeLine, iPos, 0, tag, status);
            // Ends the parse in the middle of a group; the references added so far stay.
            if (status == 1) return;
            // A pair that occurs twice in the record is held once.
            AddRefObj(tag, scenario, RefObjType);
        }
    }
}
