// The pipe material library: record lines, merging of data sets read from several databases, defaults, and the
// tree operations.
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/ThermalProperties.h"

#include <algorithm>

#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PIPEMod.h"
#include "units/UnitsConversion.h"

// Keeps a tree of pipe materials, sizes and types in which each level holds its own copies of the
// friction and insulation sets that apply to it. Comma-separated record lines are read through
// RecordCursor, merged into a level with the source database and origin noted on each set, and
// passed down to the levels below. A new size or type is filled by replaying lines that its parent
// writes with BuildData, so writing and parsing must agree field for field. Set names are unique
// within a level, and indexes are 1-based with 0 for not found.
std::string GetDBSectionHeader(int16_t section) {
    switch (section) {
        case DBSection::PipeMaterials: return "[Pipe Material List]";
        case DBSection::InsulationData: return "[INSULATION DATA]";
        default: return {};
    }
}

// Ranks databases for chooseDefault. Without a registered list the number alone decides: 1 is the
// internal default, 2 the local user's, and anything else, 0 included, another user file.
DBSourceType DatabaseSourceType(int16_t database) {
    if (auto* databases = EngineeringDatabasesLink::get()) return databases->SourceType(database);
    if (database == 1) return DBSourceType::InternalDefault;
    if (database == 2) return DBSourceType::LocalUser;
    return DBSourceType::OtherUserFile;
}

namespace {

constexpr int32_t kComma = 0;
// Field 9 of a line stores one of these two numbers to tell the reader where the friction block
// starts. A non-cylindrical line has four more dimension fields, 10 to 13, so its block starts at
// 14.
constexpr int16_t kFirstFieldOfSimpleRecord = 10;
constexpr int16_t kFirstFieldOfNonCylinderRecord = 14;
// A friction set is name, model, value and units; an insulation set is name, database, thickness
// and units. Both take four fields, so the same arithmetic steps over either block.
constexpr int32_t kFieldsPerSet = 4;

bool defined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

// Undefined units give 0 feet, not the bare value, so 0 can mean a zero length or missing units.
float feetOf(float value, const std::string& units) {
    return defined(units) ? value * Units::GetLengthFactorToFeet(units) : 0.0f;
}

// Reads one record line field by field from a position; fields a line lacks read as 0 or empty.
class RecordCursor {
public:
    explicit RecordCursor(std::string_view line) : line_(line) {}

    // Counts from the start of the line whatever was read before. The reads below each move on
    // past their field, so consecutive reads must follow the field order.
    void moveToField(int32_t n) {
        start_ = 1;
        if (n > 1) {
            int16_t status = 0;
            READMOD::SkipFields(line_, kComma, n, status, start_);
        }
    }
    std::string text() {
        std::string value;
        int16_t status = 0;
        READMOD::ParseNextStringField(line_, start_, kComma, value, status, true);
        return value;
    }
    int16_t integer() {
        int16_t value = 0;
        int16_t status = 0;
        READMOD::ParseNextIntegerField(line_, start_, kComma, value, status);
        return value;
    }
    float single() {
        float value = 0;
        int16_t status = 0;
        READMOD::ParseNextSingleField(line_, start_, kComma, value, status);
        return value;
    }
    // Sets of four fields the rest of the line can still hold, so a damaged count cannot run past the line.
    int32_t setsLeft() const { return static_cast<int32_t>(READMOD::CountFieldsFrom(line_, start_) / kFieldsPerSet); }
    // A 1-based character position, not a field number; ParsePhysicalProperties subtracts 1 before
    // taking the substring.
    int32_t position() const { return start_; }

private:
    std::string_view line_;
    int32_t start_ = 1;
};

// The naming fields of a line and the level it speaks for, which is later stored on each set the
// line adds.
struct LineHead {
    int16_t geometry = 0;
    std::string material, size, type;
    int16_t origin = 0;
};

LineHead readHead(std::string_view line) {
    RecordCursor cursor(line);
    LineHead head;
    head.geometry = cursor.integer();
    head.material = cursor.text();
    head.size = cursor.text();
    head.type = cursor.text();
    // "0,Steel,," gives 0 for a material line, "0,Steel,4," gives 1 for a size line and
    // "0,Steel,4,40" gives 2 for a type line.
    head.origin = static_cast<int16_t>((head.size.empty() ? 0 : 1) + (head.type.empty() ? 0 : 1));
    return head;
}

// Below 1 means that the line has no friction block. Its insulation block then counts as absent
// too, because that position is derived from this one.
int16_t frictionDefaultField(std::string_view line) {
    RecordCursor cursor(line);
    cursor.moveToField(9);
    return cursor.integer();
}

// Field positions inside a record line, worked out from its friction block.
int32_t insulationBlockField(std::string_view line) {
    RecordCursor cursor(line);
    const int16_t f = frictionDefaultField(line);
    if (f < 1) return 0;
    cursor.moveToField(f + 1);
    const int32_t n = std::clamp<int32_t>(cursor.integer(), 0, cursor.setsLeft());
    // Steps over the friction default, the count and the sets. With f = 10 and two sets the result
    // is 10 + 2 + 8 = 20, the field that appendDataBlocks fills with 1; the insulation default
    // follows in 21 and its count in 22.
    return f + 2 + kFieldsPerSet * n;
}

// A level takes lines of its own rank and of the ranks above it, so a type refuses nothing.
bool levelIgnores(int16_t level, const LineHead& head) {
    if (level == MSTLevel::Material) return !head.size.empty() || !head.type.empty();
    if (level == MSTLevel::Size) return !head.type.empty();
    return false;
}

// The fields are emptied rather than taken out, since field 9 and the block positions count fields
// from the start of the line.
std::string emptiedSizeAndType(std::string_view line) {
    std::string result = CommonStrings::ClearDelimitedField(line, 3, kComma);
    return CommonStrings::ClearDelimitedField(result, 4, kComma);
}

// Default choice between the level's default D and a line's default N (see the library's rules).
enum class DefaultChoice { Keep, TakeLine, TakeFirst };

template <class Set>
int16_t positionOf(const std::vector<Set>& sets, const std::string& description) {
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].Description == description) return static_cast<int16_t>(i + 1);
    return 0;
}

// The line's sets must be merged before this is called, because a line's default is taken only if
// a set of that name is present. When both names have a set, the kind of database behind each
// decides first, then the origin or the database number.
template <class Set>
DefaultChoice chooseDefault(const std::vector<Set>& sets, const std::string& current, const std::string& line,
                            bool lineOutranksByOrigin) {
    if (current.empty() && line.empty()) return sets.empty() ? DefaultChoice::Keep : DefaultChoice::TakeFirst;
    if (current.empty()) {
        if (positionOf(sets, line) > 0) return DefaultChoice::TakeLine;
        return sets.empty() ? DefaultChoice::Keep : DefaultChoice::TakeFirst;
    }
    if (line.empty()) return DefaultChoice::Keep;
    const int16_t lineSet = positionOf(sets, line);
    if (lineSet == 0) return DefaultChoice::Keep;
    const int16_t currentSet = positionOf(sets, current);
    // A current default with no set behind it gives way to one that has a set.
    if (currentSet == 0) return DefaultChoice::TakeLine;
    // The database is that of the stored set, not of the line being merged. If the line's default
    // repeats a name first supplied by database 1, lineDB is 1 even when the line comes from
    // database 3.
    const int16_t currentDB = sets[currentSet - 1].SourceDBIndex;
    const int16_t lineDB = sets[lineSet - 1].SourceDBIndex;
    const DBSourceType e = DatabaseSourceType(currentDB);
    const DBSourceType g = DatabaseSourceType(lineDB);
    if (e == g) return lineOutranksByOrigin ? DefaultChoice::TakeLine : DefaultChoice::Keep;
    // With the fallback numbering, a current default from database 3 and a line set from database
    // 2 take the line, while 2 and 3 the other way round keep the current one.
    if (g == DBSourceType::LocalUser) return DefaultChoice::TakeLine;
    if (e == DBSourceType::LocalUser || g == DBSourceType::InternalDefault) return DefaultChoice::Keep;
    // Reached, for example, with a current default from database 1 and a line set from database 3
    // under the fallback numbering; 1 < 3, so the line is taken.
    return currentDB < lineDB ? DefaultChoice::TakeLine : DefaultChoice::Keep;
}

// The number of databases whose lines new sizes and types inherit; without a registered list every database
// the level's sets came from.
int16_t databaseCount(const MSTDataSets& level) {
    if (auto* databases = EngineeringDatabasesLink::get()) return databases->NumDatabases();
    // Sets from databases 1 and 3 give 3. Callers loop from 1 to this number and skip the empty
    // line that database 2 yields.
    int16_t highest = 0;
    for (const auto& set : level.frictionSets()) highest = std::max(highest, set.SourceDBIndex);
    for (const auto& set : level.insulationSets()) highest = std::max(highest, set.SourceDBIndex);
    return highest;
}

}  // namespace

// --- data sets of one level ---

int16_t MSTDataSets::NumFrictionDataSets(int16_t CheckDBIndex, int16_t Origin) const {
    // A negative database counts all sets and disregards Origin; the origin filter works only
    // together with a database number.
    if (CheckDBIndex < 0) return static_cast<int16_t>(friction_.size());
    return static_cast<int16_t>(std::count_if(friction_.begin(), friction_.end(), [&](const FrictionDataSet& s) {
        return s.SourceDBIndex == CheckDBIndex && (Origin == -1 || s.Origin == Origin);
    }));
}

int16_t MSTDataSets::NumInsulationDataSets(int16_t CheckDBIndex, int16_t Origin) const {
    if (CheckDBIndex < 0) return static_cast<int16_t>(insulation_.size());
    return static_cast<int16_t>(std::count_if(insulation_.begin(), insulation_.end(), [&](const InsulationDataSet& s) {
        return s.SourceDBIndex == CheckDBIndex && (Origin == -1 || s.Origin == Origin);
    }));
}

// A negative database searches all of them. Callers subtract 1 from the result before indexing the
// vector.
int16_t MSTDataSets::FrictionDataSetIndex(std::string_view description, int16_t SourceDBIndex) const {
    for (size_t i = 0; i < friction_.size(); ++i)
        if ((SourceDBIndex < 0 || friction_[i].SourceDBIndex == SourceDBIndex) && friction_[i].Description == description)
            return static_cast<int16_t>(i + 1);
    return 0;
}

// With WithDatabaseName the text must carry the same " (database)" suffix that
// InsulationComboString shows, so a chosen entry can be turned back into an index. The suffix
// comes from the set's Database text, not from SourceDBIndex.
int16_t MSTDataSets::insulationSetIndex(std::string_view description, int16_t SourceDBIndex,
                                        bool WithDatabaseName) const {
    for (size_t i = 0; i < insulation_.size(); ++i) {
        if (SourceDBIndex >= 0 && insulation_[i].SourceDBIndex != SourceDBIndex) continue;
        const std::string name = WithDatabaseName
                                     ? insulation_[i].Description + InsulationDatabaseNameAppend(static_cast<int16_t>(i + 1))
                                     : insulation_[i].Description;
        if (name == description) return static_cast<int16_t>(i + 1);
    }
    return 0;
}

namespace {
// Gives null for an index out of range. The 0 that the searches return for not found therefore
// makes the getters below answer with empty text or 0 instead of reading outside the vector.
template <class Set>
const Set* setAt(const std::vector<Set>& sets, int16_t i) {
    return i >= 1 && i <= static_cast<int>(sets.size()) ? &sets[i - 1] : nullptr;
}
}  // namespace

std::string MSTDataSets::FrictionDescription(int16_t i) const {
    auto* s = setAt(friction_, i);
    return s ? s->Description : std::string{};
}
int16_t MSTDataSets::FrictionModel(int16_t i) const {
    auto* s = setAt(friction_, i);
    return s ? s->Model : int16_t{0};
}
float MSTDataSets::FrictionValue(int16_t i) const {
    auto* s = setAt(friction_, i);
    return s ? s->Value : 0.0f;
}
std::string MSTDataSets::FrictionValueUnits(int16_t i) const {
    auto* s = setAt(friction_, i);
    return s ? s->ValueUnits : std::string{};
}
int16_t MSTDataSets::FrictionSourceDBIndex(int16_t i) const {
    auto* s = setAt(friction_, i);
    return s ? s->SourceDBIndex : int16_t{0};
}
int16_t MSTDataSets::FrictionDataStructureOrigin(int16_t i) const {
    auto* s = setAt(friction_, i);
    return s ? s->Origin : int16_t{0};
}
std::string MSTDataSets::InsulationDescription(int16_t i) const {
    auto* s = setAt(insulation_, i);
    return s ? s->Description : std::string{};
}
std::string MSTDataSets::InsulationDatabase(int16_t i) const {
    auto* s = setAt(insulation_, i);
    return s ? s->Database : std::string{};
}
float MSTDataSets::InsulationThickness(int16_t i) const {
    auto* s = setAt(insulation_, i);
    return s ? s->Thickness : 0.0f;
}
std::string MSTDataSets::InsulationThicknessUnits(int16_t i) const {
    auto* s = setAt(insulation_, i);
    return s ? s->ThicknessUnits : std::string{};
}
float MSTDataSets::InsulationThicknessFeet(int16_t i) const {
    auto* s = setAt(insulation_, i);
    return s ? s->ThicknessFeet : 0.0f;
}
int16_t MSTDataSets::InsulationSourceDBIndex(int16_t i) const {
    auto* s = setAt(insulation_, i);
    return s ? s->SourceDBIndex : int16_t{0};
}
int16_t MSTDataSets::InsulationDataStructureOrigin(int16_t i) const {
    auto* s = setAt(insulation_, i);
    return s ? s->Origin : int16_t{0};
}
// Does not test the index: one out of range gives " ()", so a caller that wants the bare name must
// check first, as InsulationDataSetAndDatabaseDefault does.
std::string MSTDataSets::InsulationDatabaseNameAppend(int16_t i) const { return " (" + InsulationDatabase(i) + ")"; }

// Looks across all databases and origins, which is what keeps a name unique within a level.
bool MSTDataSets::IsDuplicateFrictionName(std::string_view name) const {
    return std::any_of(friction_.begin(), friction_.end(), [&](const auto& s) { return s.Description == name; });
}
bool MSTDataSets::IsDuplicateInsulationName(std::string_view name) const {
    return std::any_of(insulation_.begin(), insulation_.end(), [&](const auto& s) { return s.Description == name; });
}

// Adds the sets this level does not have yet, then settles the default. False means only that the
// line belongs to a lower level, and sizes and materials then stop passing it down; a line without
// a friction block still returns true.
bool MSTDataSets::mergeFrictionSets(std::string_view line, int16_t SourceDBIndex) {
    const LineHead head = readHead(line);
    if (levelIgnores(level_, head)) return false;
    const int16_t f = frictionDefaultField(line);
    std::string lineDefault;
    if (f >= 1) {
        RecordCursor cursor(line);
        cursor.moveToField(f);
        lineDefault = cursor.text();
        const int32_t n = std::clamp<int32_t>(cursor.integer(), 0, cursor.setsLeft());
        for (int32_t k = 0; k < n; ++k) {
            FrictionDataSet set;
            set.Description = cursor.text();
            set.Model = cursor.integer();
            set.Value = cursor.single();
            set.ValueUnits = cursor.text();
            // The first line to bring a name keeps it, so the merge order decides whose values
            // stay. The test comes after all four fields are read, or the cursor would be out of
            // step for the next set.
            if (IsDuplicateFrictionName(set.Description)) continue;
            set.SourceDBIndex = SourceDBIndex;
            set.Origin = head.origin;
            friction_.push_back(std::move(set));
        }
    }
    const int16_t currentOrigin = CommonNumbers::ParseInteger(frictionDefaultOrigin_);
    // Origin breaks a tie only on levels that track it. If the current default has origin 0 and a
    // line of origin 1 names a set from the same kind of database, the line's default is taken.
    const bool outranks = tracksFrictionDefaultOrigin_ && head.origin > currentOrigin;
    switch (chooseDefault(friction_, frictionDefault_, lineDefault, outranks)) {
        case DefaultChoice::TakeLine:
            frictionDefault_ = lineDefault;
            if (tracksFrictionDefaultOrigin_) frictionDefaultOrigin_ = std::to_string(head.origin);
            break;
        case DefaultChoice::TakeFirst:
            frictionDefault_ = friction_.front().Description;
            // Records the origin of the chosen set, which may have come from an earlier line than
            // the one being merged.
            if (tracksFrictionDefaultOrigin_) frictionDefaultOrigin_ = std::to_string(friction_.front().Origin);
            break;
        case DefaultChoice::Keep: break;
    }
    return true;
}

// Follows the friction merge, except that origin has no say in choosing the default.
bool MSTDataSets::mergeInsulationSets(std::string_view line, int16_t SourceDBIndex) {
    const LineHead head = readHead(line);
    if (levelIgnores(level_, head)) return false;
    const int32_t block = insulationBlockField(line);
    std::string lineDefault;
    if (block >= 1) {
        RecordCursor cursor(line);
        // The field at block itself only marks the place; the default and the count come after it.
        cursor.moveToField(block + 1);
        lineDefault = cursor.text();
        const int32_t m = std::clamp<int32_t>(cursor.integer(), 0, cursor.setsLeft());
        for (int32_t k = 0; k < m; ++k) {
            InsulationDataSet set;
            set.Description = cursor.text();
            set.Database = cursor.text();
            set.Thickness = cursor.single();
            set.ThicknessUnits = cursor.text();
            if (IsDuplicateInsulationName(set.Description)) continue;
            // The feet value is not part of the record line, so it is derived here and must be
            // renewed wherever thickness or units change.
            set.ThicknessFeet = feetOf(set.Thickness, set.ThicknessUnits);
            set.SourceDBIndex = SourceDBIndex;
            set.Origin = head.origin;
            insulation_.push_back(std::move(set));
        }
    }
    switch (chooseDefault(insulation_, insulationDefault_, lineDefault, false)) {
        case DefaultChoice::TakeLine: insulationDefault_ = lineDefault; break;
        case DefaultChoice::TakeFirst: insulationDefault_ = insulation_.front().Description; break;
        case DefaultChoice::Keep: break;
    }
    return true;
}

// Changes the first set with the old name, whatever its database. A new name already used by
// another set is refused before anything is touched. Source database and origin stay, so the set
// is still written for the same database and level.
bool MSTDataSets::modifyFrictionSetHere(const std::string& oldName, const std::string& newName, float value,
                                        const std::string& units, int16_t model) {
    const int16_t i = FrictionDataSetIndex(oldName, -1);
    if (i == 0 || (newName != oldName && IsDuplicateFrictionName(newName))) return false;
    FrictionDataSet& set = friction_[i - 1];
    set.Description = newName;
    set.Value = value;
    set.ValueUnits = units;
    set.Model = model;
    // The default is stored by name, so it has to follow the rename or it would point to no set.
    if (frictionDefault_ == oldName) frictionDefault_ = newName;
    return true;
}

bool MSTDataSets::modifyInsulationSetHere(const std::string& oldName, const std::string& newName, float thickness,
                                          const std::string& units, const std::string& database) {
    const int16_t i = insulationSetIndex(oldName, -1, false);
    if (i == 0 || (newName != oldName && IsDuplicateInsulationName(newName))) return false;
    InsulationDataSet& set = insulation_[i - 1];
    set.Description = newName;
    set.Thickness = thickness;
    set.ThicknessUnits = units;
    set.Database = database;
    set.ThicknessFeet = feetOf(thickness, units);
    if (insulationDefault_ == oldName) insulationDefault_ = newName;
    return true;
}

// Works on this level only. With a database given, a set of that name from another one is left
// alone and the result is false.
bool MSTDataSets::removeFrictionSetHere(const std::string& description, int16_t SourceDBIndex) {
    const int16_t i = FrictionDataSetIndex(description, SourceDBIndex);
    if (i == 0) return false;
    friction_.erase(friction_.begin() + (i - 1));
    return true;
}

bool MSTDataSets::removeInsulationSetHere(const std::string& description, int16_t SourceDBIndex) {
    const int16_t i = insulationSetIndex(description, SourceDBIndex, false);
    if (i == 0) return false;
    insulation_.erase(insulation_.begin() + (i - 1));
    return true;
}

// Here -1 lets any database or origin through. Both kinds of set are tested because one line
// carries both, and either is reason enough to write it.
bool MSTDataSets::hasSelectedSets(int16_t BuildDBIndex, int16_t OriginMST) const {
    auto selected = [&](const auto& s) {
        return (BuildDBIndex == -1 || s.SourceDBIndex == BuildDBIndex) && (OriginMST == -1 || s.Origin == OriginMST);
    };
    return std::any_of(friction_.begin(), friction_.end(), selected) ||
           std::any_of(insulation_.begin(), insulation_.end(), selected);
}

// Starts with a comma, so it must directly follow field 9 or field 13. Its first field is then the
// one that field 9 points to, 10 or 14.
void MSTDataSets::appendDataBlocks(std::string& line, int16_t BuildDBIndex, int16_t OriginMST) const {
    auto selected = [&](const auto& s) {
        return (BuildDBIndex == -1 || s.SourceDBIndex == BuildDBIndex) && (OriginMST == -1 || s.Origin == OriginMST);
    };
    // Defaults are written whatever the filter, so a line can name a default whose set it does not
    // contain. That is a case chooseDefault has to handle when the line is merged.
    line += "," + CommonNumbers::NumberToFileText(frictionDefault_);
    // The count must use the same test as the loop, since the reader multiplies it by four to find
    // the insulation block.
    line += "," + std::to_string(std::count_if(friction_.begin(), friction_.end(), selected));
    for (const auto& s : friction_)
        if (selected(s))
            line += "," + s.Description + "," + std::to_string(s.Model) + "," + CommonNumbers::fileTextOfSingle(s.Value) +
                    "," + s.ValueUnits;
    // The 1 fills the field that insulationBlockField locates. With a start at 10 and no friction
    // sets, the default is in 10, the count 0 in 11 and this 1 in 12, matching 10 + 2 + 0.
    line += ",1," + CommonNumbers::NumberToFileText(insulationDefault_);
    line += "," + std::to_string(std::count_if(insulation_.begin(), insulation_.end(), selected));
    for (const auto& s : insulation_)
        if (selected(s))
            line += "," + s.Description + "," + s.Database + "," + CommonNumbers::fileTextOfSingle(s.Thickness) + "," +
                    s.ThicknessUnits;
}

namespace {

// Fields 1 to 9, and 10 to 13 for a non-cylindrical material, of a material or size line.
std::string headOfLine(int16_t geometry, const std::string& material, const std::string& size) {
    // The number of commas matters: the five after the size open the empty fields 4 to 8, so the
    // next value lands in field 9.
    std::string line = std::to_string(geometry) + "," + material + "," + size + ",,,,,";
    if (geometry == 0) return line + "," + std::to_string(kFirstFieldOfSimpleRecord);
    return line + "," + std::to_string(kFirstFieldOfNonCylinderRecord) + ",,,,";
}

}  // namespace

// --- type ---

void CPipeType::WallThickness(float value) {
    wallThickness_ = value;
    wallThicknessFeet_ = feetOf(wallThickness_, wallThicknessUnits_);
}

void CPipeType::WallThicknessUnits(const std::string& units) {
    wallThicknessUnits_ = units;
    wallThicknessFeet_ = feetOf(wallThickness_, wallThicknessUnits_);
}

// A type is the lowest level, so the change ends here, whereas a size or material repeats it
// downwards.
bool CPipeType::ModifyFrictionDataSet(const std::string& oldName, const std::string& newName, float value,
                                      const std::string& units, int16_t model) {
    return modifyFrictionSetHere(oldName, newName, value, units, model);
}

bool CPipeType::ModifyInsulationDataSet(const std::string& oldName, const std::string& newName, float thickness,
                                        const std::string& units, const std::string& database) {
    return modifyInsulationSetHere(oldName, newName, thickness, units, database);
}

bool CPipeType::RemoveFrictionDataSet(const std::string& description, int16_t SourceDBIndex) {
    return removeFrictionSetHere(description, SourceDBIndex);
}

bool CPipeType::RemoveInsulationDataSet(const std::string& description, int16_t SourceDBIndex) {
    return removeInsulationSetHere(description, SourceDBIndex);
}

std::string CPipeType::InsulationDataSetAndDatabaseDefault() const {
    const int16_t i = insulationSetIndex(InsulationDataSetDefault(), -1, false);
    return i > 0 ? InsulationDataSetDefault() + InsulationDatabaseNameAppend(i) : InsulationDataSetDefault();
}

// Entries are sorted, so a place in the list is not a set index. Sets "B" from x and "A" from y
// give "A (y)|B (x)".
std::string CPipeType::InsulationComboString() const {
    std::vector<std::string> items;
    for (int16_t i = 1; i <= NumInsulationDataSets(); ++i)
        items.push_back(InsulationDescription(i) + InsulationDatabaseNameAppend(i));
    std::sort(items.begin(), items.end());
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += (i ? "|" : "") + items[i];
    return text;
}

std::string CPipeType::BuildData(int16_t BuildDBIndex, int16_t OriginMST) const {
    // Dimensions from the requested database are reason enough for a line, so such a type is
    // written even with no set selected, with both counts at 0.
    const bool ownDimensions = (IDUnits != "None" || ID > 0) && MSTSourceDBIndex == BuildDBIndex;
    if (!hasSelectedSets(BuildDBIndex, OriginMST) && !ownDimensions) return {};
    std::string line = std::to_string(MaterialGeometry) + "," + MaterialName + "," + SizeName + "," + Name + "," +
                       CommonNumbers::fileTextOfSingle(ID) + "," + IDUnits + "," +
                       CommonNumbers::fileTextOfSingle(wallThickness_) + "," + wallThicknessUnits_;
    // The pointer and the extra fields belong together: a 14 without the four dimensions would
    // make the reader miss the friction block.
    if (MaterialGeometry == 0) {
        line += "," + std::to_string(kFirstFieldOfSimpleRecord);
    } else {
        line += "," + std::to_string(kFirstFieldOfNonCylinderRecord) + "," + CommonNumbers::fileTextOfSingle(NonCylinder1) +
                "," + NonCylinder1Units + "," + CommonNumbers::fileTextOfSingle(NonCylinder2) + "," + NonCylinder2Units;
    }
    appendDataBlocks(line, BuildDBIndex, OriginMST);
    return line;
}

// --- size ---

int16_t CPipeSize::GetTypeIndex(std::string_view TypeName) const {
    // Both names are upper-cased and compared by IsSameScheduleName, while AddNewType and
    // RemoveType need the exact name.
    const std::string given = TextBasics::upperCased(TypeName);
    for (size_t i = 0; i < types_.size(); ++i)
        if (PIPEMod::IsSameScheduleName(given, TextBasics::upperCased(types_[i].Name))) return static_cast<int16_t>(i + 1);
    return 0;
}

// Returns the index of a type that already has exactly this name, otherwise builds one. At
// INT16_MAX types it returns 0, since a further index would not fit the return type.
int16_t CPipeSize::AddNewType(const std::string& TypeName) {
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i].Name == TypeName) return static_cast<int16_t>(i + 1);
    if (types_.size() >= static_cast<size_t>(INT16_MAX)) return 0;
    CPipeType type;
    // The names are copied because the type writes them into its own lines; Rename has to keep
    // these copies in step.
    type.Name = TypeName;
    type.MaterialName = MaterialName;
    type.SizeName = name_;
    type.MaterialGeometry = MaterialGeometry;
    // The size's own sets keep their origin; the inherited ones arrive with the size and type fields emptied,
    // so that they keep origin 0.
    const int16_t databases = databaseCount(*this);
    for (int16_t d = 1; d <= databases; ++d) {
        // A line has one origin for all its sets, so the sets are split into two lines. A single
        // line with the size name filled in would mark the material's sets as the size's own.
        const std::string own = BuildData(d, MSTLevel::Size);
        const std::string material = BuildData(d, MSTLevel::Material);
        const std::string inherited = material.empty() ? material : emptiedSizeAndType(material);
        if (!own.empty()) type.AddFrictionModels(own, d);
        if (!inherited.empty()) type.AddFrictionModels(inherited, d);
        if (!own.empty()) type.AddInsulationModels(own, d);
        if (!inherited.empty()) type.AddInsulationModels(inherited, d);
    }
    types_.push_back(std::move(type));
    return static_cast<int16_t>(types_.size());
}

// Types after the removed one move down by one, so indexes kept by a caller may no longer fit.
void CPipeSize::DeleteType(int16_t TypeIndex) {
    if (TypeIndex < 1 || TypeIndex > NumTypes()) return;
    types_.erase(types_.begin() + (TypeIndex - 1));
}

bool CPipeSize::RemoveType(const std::string& TypeName, int16_t SourceDBIndex) {
    for (size_t i = 0; i < types_.size(); ++i) {
        if (types_[i].Name != TypeName) continue;
        // AddNewType keeps names unique within a size, so a match from another database ends the
        // search.
        if (SourceDBIndex != -1 && types_[i].MSTSourceDBIndex != SourceDBIndex) return false;
        types_.erase(types_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

void CPipeSize::Rename(const std::string& NewName) {
    name_ = NewName;
    for (auto& type : types_) type.SizeName = NewName;
}

// The line's size name is not compared with this size, so the caller must pick the right one.
// Material and size lines go on to all types, while a line naming a type stops here.
void CPipeSize::AddFrictionModels(std::string_view DataLine, int16_t SourceDBIndex) {
    if (!mergeFrictionSets(DataLine, SourceDBIndex)) return;
    for (auto& type : types_) type.AddFrictionModels(DataLine, SourceDBIndex);
}

void CPipeSize::AddInsulationModels(std::string_view DataLine, int16_t SourceDBIndex) {
    if (!mergeInsulationSets(DataLine, SourceDBIndex)) return;
    for (auto& type : types_) type.AddInsulationModels(DataLine, SourceDBIndex);
}

// The result tells only whether this size was changed. A type that lacks the old name, or already
// uses the new one for another set, keeps its data without turning the result to false.
bool CPipeSize::ModifyFrictionDataSet(const std::string& oldName, const std::string& newName, float value,
                                      const std::string& units, int16_t model) {
    if (!modifyFrictionSetHere(oldName, newName, value, units, model)) return false;
    for (auto& type : types_) type.ModifyFrictionDataSet(oldName, newName, value, units, model);
    return true;
}

bool CPipeSize::ModifyInsulationDataSet(const std::string& oldName, const std::string& newName, float thickness,
                                        const std::string& units, const std::string& database) {
    if (!modifyInsulationSetHere(oldName, newName, thickness, units, database)) return false;
    for (auto& type : types_) type.ModifyInsulationDataSet(oldName, newName, thickness, units, database);
    return true;
}

// False can also mean that a type did not have the set; the size's own copy is gone by then.
bool CPipeSize::RemoveFrictionDataSet(const std::string& description, int16_t SourceDBIndex) {
    if (!removeFrictionSetHere(description, SourceDBIndex)) return false;
    bool all = true;
    // The call stands before "&& all" so that it still runs for the remaining types after one has
    // returned false.
    for (auto& type : types_) all = type.RemoveFrictionDataSet(description, SourceDBIndex) && all;
    return all;
}

bool CPipeSize::RemoveInsulationDataSet(const std::string& description, int16_t SourceDBIndex) {
    if (!removeInsulationSetHere(description, SourceDBIndex)) return false;
    bool all = true;
    for (auto& type : types_) all = type.RemoveInsulationDataSet(description, SourceDBIndex) && all;
    return all;
}

std::string CPipeSize::BuildData(int16_t BuildDBIndex, int16_t OriginMST) const {
    if (!hasSelectedSets(BuildDBIndex, OriginMST)) return {};
    std::string line = headOfLine(MaterialGeometry, MaterialName, name_);
    appendDataBlocks(line, BuildDBIndex, OriginMST);
    return line;
}

// --- material ---

int16_t CPipeMaterial::GetSizeIndex(std::string_view SizeName) const {
    // Case is ignored in this lookup, whereas AddNewSize and RemoveSize need the exact name.
    for (size_t i = 0; i < sizes_.size(); ++i)
        if (TextBasics::equalsIgnoringCase(sizes_[i].Name(), SizeName)) return static_cast<int16_t>(i + 1);
    return 0;
}

int16_t CPipeMaterial::AddNewSize(const std::string& SizeName) {
    for (size_t i = 0; i < sizes_.size(); ++i)
        if (sizes_[i].Name() == SizeName) return static_cast<int16_t>(i + 1);
    if (sizes_.size() >= static_cast<size_t>(INT16_MAX)) return 0;
    CPipeSize size;
    size.Name(SizeName);
    size.MaterialName = name_;
    size.MaterialGeometry = Geometry;
    const int16_t databases = databaseCount(*this);
    for (int16_t d = 1; d <= databases; ++d) {
        // One line per database is enough here: this level holds only sets of origin 0, and its
        // lines have an empty size field, so the origin survives the merge into the new size.
        const std::string line = BuildData(d, -1);
        if (line.empty()) continue;
        size.AddFrictionModels(line, d);
        size.AddInsulationModels(line, d);
    }
    sizes_.push_back(std::move(size));
    return static_cast<int16_t>(sizes_.size());
}

void CPipeMaterial::DeleteSize(int16_t SizeIndex) {
    if (SizeIndex < 1 || SizeIndex > NumSizes()) return;
    sizes_.erase(sizes_.begin() + (SizeIndex - 1));
}

// Types of the given database are removed even when the size itself came from another one; the
// size then stays and the result is false. With -1 the size goes with all its types.
bool CPipeMaterial::RemoveSize(const std::string& SizeName, int16_t SourceDBIndex) {
    for (size_t i = 0; i < sizes_.size(); ++i) {
        CPipeSize& size = sizes_[i];
        if (size.Name() != SizeName) continue;
        // Runs from the last type to the first, because a removal shifts those after it and a
        // rising loop would skip some.
        for (int16_t t = size.NumTypes(); t >= 1; --t) size.RemoveType(size.PipeType(t).Name, SourceDBIndex);
        if (SourceDBIndex != -1 && SourceDBIndex != size.MSTSourceDBIndex) return false;
        sizes_.erase(sizes_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

// Sizes and types each hold a copy of the material name for their own lines, so the change has to
// reach both levels.
void CPipeMaterial::Rename(const std::string& NewName) {
    name_ = NewName;
    for (auto& size : sizes_) {
        size.MaterialName = NewName;
        for (int16_t t = 1; t <= size.NumTypes(); ++t) size.PipeType(t).MaterialName = NewName;
    }
}

// Only a line without size and type passes the merge, so a size or type line given to the material
// changes nothing at any level.
void CPipeMaterial::AddFrictionModels(std::string_view DataLine, int16_t SourceDBIndex) {
    if (!mergeFrictionSets(DataLine, SourceDBIndex)) return;
    for (auto& size : sizes_) size.AddFrictionModels(DataLine, SourceDBIndex);
}

void CPipeMaterial::AddInsulationModels(std::string_view DataLine, int16_t SourceDBIndex) {
    if (!mergeInsulationSets(DataLine, SourceDBIndex)) return;
    for (auto& size : sizes_) size.AddInsulationModels(DataLine, SourceDBIndex);
}

// The thermal text is whatever follows the last insulation set. With the friction block at 10, two
// friction sets and one insulation set, the insulation block is at 20, its count in 22 and the
// text starts in field 20 + 3 + 4 = 27.
void CPipeMaterial::ParsePhysicalProperties(std::string_view DataLine, int16_t) {
    const int32_t block = insulationBlockField(DataLine);
    if (block < 1) return;
    RecordCursor cursor(DataLine);
    cursor.moveToField(block + 2);
    const int32_t m = std::clamp<int32_t>(cursor.integer(), 0, cursor.setsLeft());
    cursor.moveToField(block + 3 + kFieldsPerSet * m);
    const int32_t start = cursor.position();
    // Guards the substring: a position of 0 would wrap to a huge offset, and a line that ends with
    // its last set has nothing to add.
    if (start < 1 || start > static_cast<int32_t>(DataLine.size())) return;
    std::string rest(DataLine.substr(static_cast<size_t>(start - 1)));
    // A later database replaces the range and the raw data, but not a block it holds emptier than the kept one.
    if (!TextBasics::trimmed(rest).empty()) PhysicalPropertiesText = MergeMaterialThermalText(PhysicalPropertiesText, rest);
}

// The material is tried first, so if it lacks the set nothing below is changed, even where a size
// has one of that name.
bool CPipeMaterial::ModifyFrictionDataSet(const std::string& oldName, const std::string& newName, float value,
                                          const std::string& units, int16_t model) {
    if (!modifyFrictionSetHere(oldName, newName, value, units, model)) return false;
    for (auto& size : sizes_) size.ModifyFrictionDataSet(oldName, newName, value, units, model);
    return true;
}

bool CPipeMaterial::ModifyInsulationDataSet(const std::string& oldName, const std::string& newName, float thickness,
                                            const std::string& units, const std::string& database) {
    if (!modifyInsulationSetHere(oldName, newName, thickness, units, database)) return false;
    for (auto& size : sizes_) size.ModifyInsulationDataSet(oldName, newName, thickness, units, database);
    return true;
}

// As with sizes, false may come from a lower level after the material's own copy has been removed.
bool CPipeMaterial::RemoveFrictionDataSet(const std::string& description, int16_t SourceDBIndex) {
    if (!removeFrictionSetHere(description, SourceDBIndex)) return false;
    bool all = true;
    for (auto& size : sizes_) all = size.RemoveFrictionDataSet(description, SourceDBIndex) && all;
    return all;
}

bool CPipeMaterial::RemoveInsulationDataSet(const std::string& description, int16_t SourceDBIndex) {
    if (!removeInsulationSetHere(description, SourceDBIndex)) return false;
    bool all = true;
    for (auto& size : sizes_) all = size.RemoveInsulationDataSet(description, SourceDBIndex) && all;
    return all;
}

// The sets alone decide, so thermal text without a selected set gives no line. The text must come
// last, since ParsePhysicalProperties takes all that follows the insulation sets.
std::string CPipeMaterial::BuildData(int16_t BuildDBIndex, int16_t OriginMST) const {
    if (!hasSelectedSets(BuildDBIndex, OriginMST)) return {};
    std::string line = headOfLine(Geometry, name_, "");
    appendDataBlocks(line, BuildDBIndex, OriginMST);
    if (!PhysicalPropertiesText.empty()) line += "," + PhysicalPropertiesText;
    return line;
}

// Writes each set at the level it came from. A material set is also held by sizes and types, with
// origin 0, and the origin filter keeps those copies out of their lines. All size lines come
// before the first type line.
void CPipeMaterial::PrintAllElements(std::ostream& file, int16_t SourceDBIndex) const {
    auto put = [&](const std::string& line) {
        if (!line.empty()) file << line << "\n";
    };
    put(BuildData(SourceDBIndex, MSTLevel::Material));
    for (const auto& size : sizes_) put(size.BuildData(SourceDBIndex, MSTLevel::Size));
    for (const auto& size : sizes_)
        for (int16_t t = 1; t <= size.NumTypes(); ++t) put(size.PipeType(t).BuildData(SourceDBIndex, MSTLevel::Type));
}
