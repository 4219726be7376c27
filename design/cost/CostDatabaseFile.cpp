/*
 * Reads and writes the text layout of a cost database: a description line, a [GENERAL] section of
 * key=value lines, then sections that each open with a record count. A section reader loads all
 * lines again from the top, finds its heading, cuts the counted records into fields and hands the
 * items to the manager's Add methods, so readers can share one stream in turn. WriteCostDatabase
 * produces the same layout, and the two directions must agree on headings, keys, field order and
 * the encoding of commas. ReadCostDatabase checks the header before it replaces what a manager
 * holds.
 */
#include "design/cost/CostDatabaseFile.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "design/cost/CostVocabulary.h"
#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/pipes/CPipeMaterial.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "files/databases/DatabasesState.h"
#include "model/pipes/PipesState.h"

namespace Optimization {

namespace {

constexpr const char* kGeneral = "[GENERAL]";
constexpr const char* kComponentCosts = "[COMPONENT COST DATA]";
constexpr const char* kPipeCosts = "[PIPE COST DATA]";
constexpr const char* kAddLossCosts = "[ADDITIONAL LOSS COST DATA]";
constexpr const char* kEnergyCosts = "[ENERGY COST DATA]";
constexpr const char* kScaleTables = "[COST SCALE TABLES]";
constexpr int16_t kKnowledgeBaseCategory = DatabaseCategory::KnowledgeBaseCost;

// The file's lines, read once per reader: a reader may be handed the file at any position, and every section
// search starts from the top.
std::vector<std::string> linesOf(std::istream& file) {
    // The previous reader may have run into the end of the file, and seekg does nothing on a
    // stream whose fail bit is set, so the state is cleared first.
    file.clear();
    file.seekg(0);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Files with Windows line ends keep a carriage return when getline splits only at the
        // newline. Left in place, it would end up in the last field of a record.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    // The loop ends by failing at the end of the file. Clearing that state hands the stream back
    // usable to the caller.
    file.clear();
    return lines;
}

bool isHeading(const std::string& line) { return TextBasics::trimmedView(line).rfind('[', 0) == 0; }

// The index of the first line after the heading; nothing when the file has no such section.
std::optional<size_t> findSection(const std::vector<std::string>& lines, const std::string& heading) {
    // The first matching heading wins. When the heading is the last line, the result equals
    // lines.size(), so callers must check it before they index with it.
    for (size_t i = 0; i < lines.size(); ++i)
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmedView(lines[i]), heading)) return i + 1;
    return std::nullopt;
}

// The key lines of a section (up to the next heading), keys in upper case.
std::optional<std::map<std::string, std::string>> sectionKeys(const std::vector<std::string>& lines,
                                                              const std::string& heading) {
    const std::optional<size_t> start = findSection(lines, heading);
    if (!start) return std::nullopt;
    std::map<std::string, std::string> keys;
    for (size_t i = *start; i < lines.size() && !isHeading(lines[i]); ++i) {
        // The split is at the first equals sign, so a value may hold further ones. For example,
        // "CostType = 10" gives the key COSTTYPE and the value "10".
        const size_t equals = lines[i].find('=');
        if (equals == std::string::npos) continue;
        const std::string key = TextBasics::upperCased(TextBasics::trimmedView(std::string_view(lines[i]).substr(0, equals)));
        // emplace does not overwrite, so the first of two lines with the same key counts.
        keys.emplace(key, TextBasics::trimmed(std::string_view(lines[i]).substr(equals + 1)));
    }
    return keys;
}

// The record lines of a counted section: as many as the count line says, ending early at the next heading or
// the end of the file. Nothing when the section or a readable count is missing.
std::vector<std::string> countedRecords(const std::vector<std::string>& lines, const std::string& heading) {
    const std::optional<size_t> start = findSection(lines, heading);
    if (!start || *start >= lines.size()) return {};
    const std::string& countLine = lines[*start];
    const size_t equals = countLine.find('=');
    // The count line must come directly after the heading. A blank line or any other key there
    // makes the whole section read as empty.
    if (equals == std::string::npos ||
        !TextBasics::equalsIgnoringCase(TextBasics::trimmedView(std::string_view(countLine).substr(0, equals)), "Number"))
        return {};
    const std::optional<double> count = CommonNumbers::plainWrittenNumber(TextBasics::trimmed(countLine.substr(equals + 1)));
    if (!count || *count < 1) return {};
    std::vector<std::string> records;
    // The count is compared as a double, so a huge written number cannot overflow an integer, and
    // the end of the lines still stops the loop. Blank lines are not skipped: each one uses up a
    // place in the count.
    for (size_t i = *start + 1; i < lines.size() && static_cast<double>(records.size()) < *count; ++i) {
        if (isHeading(lines[i])) break;
        records.push_back(lines[i]);
    }
    return records;
}

// Field readers of one record line; a field that does not read leaves the default.
class RecordFields {
public:
    // A cursor over one record: each read starts where the last one stopped, so the order of the
    // calls must be the order of the fields in the file. A field of no interest still has to be
    // read to get past it.
    explicit RecordFields(const std::string& line) : line_(line) {}
    std::string text() {
        std::string value;
        int16_t status = 0;
        READMOD::ParseNextStringField(line_, position_, 0, value, status, true);
        return CommonStrings::ConvertDelimiterToCommas(value, true);
    }
    int16_t integer(int16_t fallback = 0) {
        int16_t value = fallback, status = 0;
        READMOD::ParseNextIntegerField(line_, position_, 0, value, status);
        // The parser's status decides, not the value, so a field that really holds 0 is told apart
        // from one that could not be read.
        return status == READMOD::kFieldRead ? value : fallback;
    }
    int32_t longValue(int32_t fallback = 0) {
        int32_t value = fallback;
        int16_t status = 0;
        READMOD::ParseNextLongField(line_, position_, 0, value, status);
        return status == READMOD::kFieldRead ? value : fallback;
    }
    float single(float fallback = 0.0f) {
        float value = fallback;
        int16_t status = 0;
        READMOD::ParseNextSingleField(line_, position_, 0, value, status);
        // An infinity or NaN written in the file is treated like an unreadable field, which keeps
        // it out of later cost sums.
        return status == READMOD::kFieldRead && std::isfinite(value) ? value : fallback;
    }
    const std::string& line() const { return line_; }
    int32_t& position() { return position_; }

private:
    std::string line_;
    // Positions in the line count from 1, as the field parsers expect, and not from 0 as in
    // std::string.
    int32_t position_ = 1;
};

// The money factor of a reader: 1 unless the connected loading asks for dollars and the file holds monetary
// costs in a unit of its own.
double moneyFactor(const std::vector<std::string>& lines, const Units::UnitsModelModuleState* convertWith,
                   bool missingCostTypeIsMonetary, bool checkUnit, const std::string& fileName) {
    // Every way out that cannot convert gives 1, which leaves the amounts unchanged. With a factor
    // of 0.5, a written cost of 200 would be stored as 100.
    if (!convertWith) return 1.0;
    const auto keys = sectionKeys(lines, kGeneral);
    if (!keys) return 1.0;
    const auto costType = keys->find("COSTTYPE");
    // A CostType of 10 marks monetary costs. When the key is missing the caller decides: the pipe,
    // junction and additional loss readers assume money, the energy reader does not.
    const bool monetary = costType == keys->end() ? missingCostTypeIsMonetary
                                                  : CommonNumbers::ParseLong(costType->second) == 10;
    if (!monetary) return 1.0;
    const auto units = keys->find("MONETARYUNITS");
    const std::string unit = units == keys->end() ? std::string() : units->second;
    // Only the pipe reader asks for this check, so an unknown unit is reported once and not again
    // by the other sections of the same file. The readers that do not ask fall back to 1 in
    // silence.
    if (checkUnit && !Units::IsUnitInFamily(*convertWith, Units::MonetaryUnits, unit)) {
        platform::MsgBox("Error opening the following cost database:\r\n\r\n" + fileName + "\r\n\r\nThe monetary unit of " +
                             unit + " was not found in your unit database.",
                         platform::vbExclamation, Version::Texts().AppTitle);
        return 1.0;
    }
    if (!checkUnit && !Units::IsUnitInFamily(*convertWith, Units::MonetaryUnits, unit)) return 1.0;
    const double factor = Units::GetMonetaryFactorToDollars(*convertWith, unit);
    // A zero, negative or non-finite factor would wipe out or spoil each cost it multiplies, so it
    // is replaced by 1.
    return std::isfinite(factor) && factor > 0.0 ? factor : 1.0;
}

// Reads the run of fields that pipe, junction, additional loss and energy records have in common.
// The caller must already have read everything before the name, since the cursor does not look for
// it. The factor k applies to the cost value alone, and the product is brought into the range of a
// float before it is stored.
void readCommonTail(RecordFields& f, NewCostItem& item, double k) {
    item.Name = f.text();
    item.CostID = f.longValue();
    item.IndependentUnits = f.text();
    item.DependentUnits = f.text();
    item.Dependent2Units = f.text();
    item.TableUsage = f.integer();
    item.CostValue = Units::singleInRange(f.single() * k);
    item.SizeTable = f.text();
    item.TimeTable = f.text();
}

std::string firstLineOf(const std::vector<std::string>& lines) { return lines.empty() ? std::string() : lines[0]; }

// A knowledge-base record of a category-4 file (pipe and junction sections).
std::shared_ptr<CCostItem> readKBaseRecord(RecordFields& f, const std::string& fileName, const std::string& firstLine,
                                           bool pipeReader) {
    auto item = std::make_shared<CCostItem>();
    // The reads below follow the record's layout one by one; a result that is dropped still moves
    // the cursor on.
    f.integer();  // the leading 0 of a knowledge-base record
    item->RefersToType = f.integer();
    f.integer();  // record version
    // Only junction records carry this extra field. Reading it for a pipe would shift all later
    // fields by one.
    if (item->RefersToType == RefersTo::Junction) item->JctType = f.integer();
    item->ObjTag = f.integer();
    item->CostIDValue = f.longValue();
    const std::string part1 = f.text(), part2 = f.text(), part3 = f.text();
    // The parts are joined by a bare comma here, while the ordinary pipe and junction records use
    // a comma and a space, so the two kinds of name do not compare equal as text.
    item->RefersToName = part1 + "," + part2 + "," + part3;
    const int16_t qualifiers = f.integer();
    // Each qualifier takes three fields: a count beyond what the record holds reads only what is there.
    const int64_t available = READMOD::CountFieldsFrom(f.line(), f.position()) / 3;
    for (int64_t q = 0; q < qualifiers && q < available; ++q) {
        // The id and the value go into locals first because C++ does not fix the order in which
        // call arguments are evaluated. Three reads inside the call could take the fields in the
        // wrong order.
        const int32_t id = f.longValue();
        const float value = f.single();
        item->AddQualifier(id, value, f.text());
    }
    // The second part of the reference decides what follows: "SingleItem" is followed by one
    // number, anything else by a whole data set that starts at the cursor.
    if (part2 == "SingleItem") {
        item->CostValue = f.single();
        item->TableUsage = 0;
    } else {
        auto table = std::make_shared<CRawDataSet>();
        table->ParseDataSetData(f.line(), f.position(), true);
        item->KBaseCost(table);
        // The cost comes from the table in this case, so the single value is marked as unset, and
        // TableUsage is 2 where a single item has 0.
        item->CostValue = kUnsetTime;
        item->TableUsage = 2;
    }
    item->IsKBaseCost = true;
    item->CostFileName = fileName;
    item->CostDBDesc = GetCostDatabaseDescription(fileName, firstLine);
    // Databases are counted from 1 and matched by description without regard to case. The first
    // match is kept, and with no match the item's index stays as it was constructed.
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d)
        if (TextBasics::equalsIgnoringCase(DatabasesState().Databases(d).Description, item->CostDBDesc)) {
            item->CostDBIndex = d;
            break;
        }
    if (pipeReader) item->JctType = 0;
    // Type, unit kind and use are not in the record: they are looked up from the cost id, so
    // CostIDValue must be set before these calls.
    item->CostType = GetCostIdCostType(item->CostIDValue);
    item->CostPer = GetCostIdUnitKind(item->CostIDValue);
    item->UsedByJct = IsCostIdUsedBy(item->CostIDValue, RefersTo::Junction);
    item->UsedByPipe = IsCostIdUsedBy(item->CostIDValue, RefersTo::Pipe);
    item->IndependentUnits = item->KBaseCost().XUnits;
    item->DependentUnits = item->KBaseCost().YUnits(1);
    return item;
}

void writeKey(std::ostream& file, const std::string& key, const std::string& value) { file << key << '=' << value << '\n'; }

}  // namespace

// --- the section readers ---

void CCostManager::ReadAllPipeMaterialCosts(const std::vector<CPipeMaterial>& MaterailsObj, int16_t NumMatsInObj,
                                            const std::string& CostDBFilename, std::istream& file,
                                            const Units::UnitsModelModuleState* ConvertCostsWith, int16_t DBType) {
    // This category is left before the stream is touched.
    if (DBType == DatabaseCategory::OutsideConstructionCost) return;
    const std::vector<std::string> lines = linesOf(file);
    // Knowledge-base amounts are taken as written, so no factor is worked out and no message about
    // the unit can appear for them.
    const double k = DBType == kKnowledgeBaseCategory
                         ? 1.0
                         : moneyFactor(lines, ConvertCostsWith, true, true, CostDBFilename);
    for (const std::string& line : countedRecords(lines, kPipeCosts)) {
        RecordFields f(line);
        if (DBType == kKnowledgeBaseCategory) {
            AddKBaseItem(readKBaseRecord(f, CostDBFilename, firstLineOf(lines), true));
            continue;
        }
        // The first field names the kind of object. A record of another kind is skipped, though it
        // still counts towards the section's number.
        if (f.integer() != RefersTo::Pipe) continue;
        NewCostItem item;
        item.CostFileName = CostDBFilename;
        item.RefersToType = RefersTo::Pipe;
        item.Material = f.text();
        item.MaterialSize = f.text();
        item.MaterialType = f.text();
        // The full reference is the three parts joined, such as "Steel, 2 inch, 40" for a
        // material, a size and a type.
        item.RefersToName = item.Material + ", " + item.MaterialSize + ", " + item.MaterialType;
        readCommonTail(f, item, k);
        // Only a result of 0 means that an item was appended, and only then is items_.back() the
        // one just read. GroupIndex counts from 1, hence the step down for the vector. After -1 or
        // -2 the parts would be written to the group of some earlier item.
        if (AddPipeMaterialCost(MaterailsObj, NumMatsInObj, item) == 0)
            groups_[static_cast<size_t>(items_.back()->GroupIndex - 1)]->RefersToParts = {
                item.Material, item.MaterialSize, item.MaterialType};
    }
}

void CCostManager::ReadAllJctCosts(const std::string& CostDBFilename, std::istream& file,
                                   const Units::UnitsModelModuleState* ConvertCostsWith, int16_t DBType) {
    if (DBType == DatabaseCategory::OutsideConstructionCost) return;
    const std::vector<std::string> lines = linesOf(file);
    const double k = DBType == kKnowledgeBaseCategory
                         ? 1.0
                         : moneyFactor(lines, ConvertCostsWith, true, false, CostDBFilename);
    for (const std::string& line : countedRecords(lines, kComponentCosts)) {
        RecordFields f(line);
        if (DBType == kKnowledgeBaseCategory) {
            AddKBaseItem(readKBaseRecord(f, CostDBFilename, firstLineOf(lines), false));
            continue;
        }
        if (f.integer() != RefersTo::Junction) continue;
        NewCostItem item;
        item.CostFileName = CostDBFilename;
        item.RefersToType = RefersTo::Junction;
        // Each declarator is completed before the next one starts, so part1 is sure to take the
        // first field and part2 the second.
        const std::string part1 = f.text(), part2 = f.text();
        item.RefersToName = part1 + ", " + part2;
        item.Material = f.text();
        item.MaterialSize = f.text();
        item.MaterialType = f.text();
        readCommonTail(f, item, k);
        AddJctCost(item);
        // The parts as read, so that a part holding a comma is written back as it was read.
        groups_[static_cast<size_t>(items_.back()->GroupIndex - 1)]->RefersToParts = {part1, part2};
    }
}

void CCostManager::ReadAllAddLossCosts(const std::string& CostDBFilename, std::istream& file,
                                       const Units::UnitsModelModuleState* ConvertCostsWith, bool IsEncryptFile) {
    if (IsEncryptFile) return;
    const std::vector<std::string> lines = linesOf(file);
    const double k = moneyFactor(lines, ConvertCostsWith, true, false, CostDBFilename);
    for (const std::string& line : countedRecords(lines, kAddLossCosts)) {
        RecordFields f(line);
        if (f.integer() != RefersTo::Fitting) continue;
        NewCostItem item;
        item.CostFileName = CostDBFilename;
        item.RefersToType = RefersTo::Fitting;
        item.RefersToName = f.text();
        item.Material = f.text();
        item.MaterialSize = f.text();
        item.MaterialType = f.text();
        readCommonTail(f, item, k);
        AddAddLossCost(item);
    }
}

void CCostManager::ReadAllEnergyCosts(const std::string& CostDBFilename, std::istream& file,
                                      const Units::UnitsModelModuleState* ConvertCostsWith, bool IsEncryptFile) {
    if (IsEncryptFile) return;
    const std::vector<std::string> lines = linesOf(file);
    // A file without a CostType key is taken as not monetary here, so its amounts stay unconverted
    // even when the unit families are passed.
    const double k = moneyFactor(lines, ConvertCostsWith, false, false, CostDBFilename);
    for (const std::string& line : countedRecords(lines, kEnergyCosts)) {
        RecordFields f(line);
        if (f.integer() != RefersTo::Energy) continue;
        NewCostItem item;
        item.CostFileName = CostDBFilename;
        item.RefersToType = RefersTo::Energy;
        item.RefersToName = f.text();
        f.integer();  // the record version; the manager sets its own
        item.FormatType = f.integer(1);
        readCommonTail(f, item, k);
        // A record without times keeps kUnsetTime, so a missing time can be told from a start at
        // hour 0.
        item.StartTime = f.single(kUnsetTime);
        item.StopTime = f.single(kUnsetTime);
        AddEnergyCost(item);
    }
    // Durations are set once all records are in, because a group may gain items until the last
    // line. The loop covers each energy group of the manager, including those added from files
    // read earlier.
    for (const auto& group : groups_)
        if (group->RefersToType == RefersTo::Energy) group->SetCostDurationHrs();
}

void CCostManager::ReadAllScaleTables(const std::string& CostDBFilename, std::istream& file, bool IsEncryptFile,
                                      int16_t DBIndex) {
    if (IsEncryptFile) return;
    const std::vector<std::string> lines = linesOf(file);
    for (const std::string& line : countedRecords(lines, kScaleTables)) {
        RecordFields f(line);
        const std::string name = f.text();
        const int32_t type = f.integer();
        int32_t format = f.integer();
        // A format of 0 is raised to 1 before the call. The variable cannot be const, because
        // AddUpdateScaleTable takes the format by reference and may change it.
        if (format == 0) format = 1;
        auto data = std::make_shared<CRawDataSet>();
        data->ParseDataSetData(f.line(), f.position(), true);
        AddUpdateScaleTable(CostDBFilename, name, type, format, data);
    }
    // ReadCostDatabase passes 0 for a file opened on its own, while connected databases count from
    // 1. The check on field 14 avoids a transfer when the flag is already set.
    if (DatabasesState().Databases.IsPosition(DBIndex) && DatabasesState().Databases(DBIndex).DBField(14) != 1) {
        CDatabaseObject& db = DatabasesState().Databases(DBIndex);
        db.InitTempFields();
        db.SetTempField(14, 1);
        db.TransferTempFields();
    }
}

void CCostManager::ReadDBGlobalMultipliers(const std::string& CostDBFilename, std::istream& file) {
    const std::vector<std::string> lines = linesOf(file);
    const auto keys = sectionKeys(lines, kGeneral);
    if (!keys) return;
    // The new set starts as ten 1s, so a multiplier whose key is missing stays neutral. A file
    // without a [GENERAL] section gets no set at all.
    const int16_t set = AddGlobalMultiplierSet(CostDBFilename);
    for (int16_t m = 1; m <= kNumGlobalMultipliers; ++m) {
        // Number 7 is neither read here nor written by WriteCostDatabase. The two loops must skip
        // the same one.
        if (m == 7) continue;
        // sectionKeys stores its keys in upper case, so the header has to be raised as well or the
        // lookup would miss it.
        const auto value = keys->find(TextBasics::upperCased(GetGlobalMultiplierHeader(m, false)));
        if (value != keys->end()) SetGlobalMultiplierValue(m, set, CommonNumbers::ParseSingle(value->second, true));
    }
}

// --- the writers ---

void CCostManager::PrintAllCosts(std::ostream& file) const {
    static const std::pair<int16_t, const char*> kSections[] = {{RefersTo::Junction, kComponentCosts},
                                                                {RefersTo::Pipe, kPipeCosts},
                                                                {RefersTo::Fitting, kAddLossCosts},
                                                                {RefersTo::Energy, kEnergyCosts}};
    // The count must be written before the records, so the groups are gone through twice. Two pipe
    // groups with 3 and 2 items give "Number= 5" and should be followed by five lines, because
    // countedRecords relies on that number. Items that belong to no group, such as knowledge-base
    // items, are not counted or written.
    for (const auto& [kind, heading] : kSections) {
        int32_t count = 0;
        for (const auto& group : groups_)
            if (group->RefersToType == kind) count += group->NumberOfCostItems();
        if (count == 0) continue;
        file << '\n' << heading << '\n' << "Number= " << count << '\n';
        for (const auto& group : groups_)
            if (group->RefersToType == kind) group->PrintGroupCostItems(file);
    }
}

void CCostManager::PrintAllScaleTables(std::ostream& file) const {
    if (tables_.empty()) return;
    file << '\n' << kScaleTables << '\n' << "Number= " << tables_.size() << '\n';
    // Name, type, format and data set go out in the order in which ReadAllScaleTables takes them,
    // one table to a line.
    for (const ScaleTable& table : tables_)
        file << CommonStrings::ConvertCommasToDelimiter(table.name) << ',' << table.type << ',' << table.format << ','
             << table.data->BuildDataSetData(true) << '\n';
}

void WriteCostDatabase(std::ostream& file, const CostDatabaseHeader& header, const CCostManager& manager,
                       const std::string& fileName) {
    // The description has to fit on the first line, since that line alone is read back as the
    // description. Each line-break character becomes a space, so "A\r\nB" is written with two
    // spaces between the letters.
    std::string description = header.Description;
    for (char& c : description)
        if (c == '\r' || c == '\n') c = ' ';
    file << description << "\n\n" << kGeneral << '\n';
    writeKey(file, "DatabaseType", std::to_string(header.DatabaseType));
    writeKey(file, "CostType", std::to_string(header.CostType));
    writeKey(file, "Association", header.Association);
    const bool energy = header.DatabaseType == DatabaseCategory::EnergyCost;
    if (!energy) {
        writeKey(file, "EngDataFileName", header.EngDataFileName);
        writeKey(file, "EngDataDescription", header.EngDataDescription);
    }
    writeKey(file, "MonetaryUnits", header.MonetaryUnits);
    std::string placeholder;
    // Keys are read line by line, so line breaks in the notes are encoded to keep them on one
    // line. ReadCostDatabaseHeader decodes them again.
    writeKey(file, "Notes", CommonStrings::EncodeLineBreaks(header.Notes, placeholder));
    if (!energy) {
        const int16_t set = manager.GetGlobalMultiplierIndex(fileName);
        for (int16_t m = 1; m <= CCostManager::kNumGlobalMultipliers; ++m) {
            if (m == 7) continue;
            // A file with no set of its own gets 1 for each multiplier, and so does a value that
            // is zero, negative or not finite.
            const float value = set > 0 ? manager.GetGlobalMultiplierValue(m, set) : 1.0f;
            writeKey(file, CCostManager::GetGlobalMultiplierHeader(m, false),
                     value > 0.0f && std::isfinite(value) ? CommonNumbers::fileTextOfSingle(value) : "1");
        }
    }
    manager.PrintAllCosts(file);
    manager.PrintAllScaleTables(file);
}

bool ReadCostDatabaseHeader(std::istream& file, CostDatabaseHeader& header, std::string& errorText,
                            int16_t typeWhenMissing) {
    const std::vector<std::string> lines = linesOf(file);
    const auto keys = sectionKeys(lines, kGeneral);
    if (!keys) {
        errorText = "The file is not a cost database: it has no [GENERAL] section.";
        return false;
    }
    header.Description = TextBasics::trimmed(firstLineOf(lines));
    // The lambda returns a copy, so a temporary passed as the fallback cannot leave a dangling
    // reference behind.
    const auto get = [&](const char* key, const std::string& fallback) {
        const auto found = keys->find(key);
        return found == keys->end() ? fallback : found->second;
    };
    // The fallback type is turned into text so that a missing key and a written one go through the
    // same parsing.
    header.DatabaseType = CommonNumbers::ParseInteger(get("DATABASETYPE", std::to_string(typeWhenMissing)));
    // Three categories are accepted. On this failure the header already holds the new description
    // and type, so a caller should not go on using it.
    if (header.DatabaseType != DatabaseCategory::Cost && header.DatabaseType != DatabaseCategory::EnergyCost &&
        header.DatabaseType != kKnowledgeBaseCategory) {
        errorText = "The file is not a cost database: its DatabaseType is " + get("DATABASETYPE", "missing") + ".";
        return false;
    }
    header.CostType = CommonNumbers::ParseLong(get("COSTTYPE", "10"));
    header.Association = get("ASSOCIATION", "");
    header.EngDataFileName = get("ENGDATAFILENAME", "None");
    header.EngDataDescription = CUSTOM::CurrentDatabaseDescription(get("ENGDATADESCRIPTION", ""));
    header.MonetaryUnits = get("MONETARYUNITS", "");
    std::string placeholder;
    header.Notes = CommonStrings::DecodeLineBreaks(get("NOTES", ""), placeholder);
    errorText.clear();
    return true;
}

bool ReadCostDatabase(std::istream& file, const std::string& fileName, CCostManager& manager,
                      CostDatabaseHeader& header, std::string& errorText) {
    // The header is checked before Clear, so a file that is not a cost database leaves the
    // manager's contents as they were.
    if (!ReadCostDatabaseHeader(file, header, errorText)) return false;
    manager.Clear();
    if (header.DatabaseType == DatabaseCategory::EnergyCost) {
        manager.ReadAllEnergyCosts(fileName, file, nullptr, false);
    } else {
        // Null for the unit families keeps the amounts in the file's own unit, so a file that is
        // opened and saved again is not converted. Records are matched against the program's pipe
        // catalog, which must be loaded by now.
        manager.ReadAllPipeMaterialCosts(PipesState().PipeMaterials, PipesState().NumPipeMaterials, fileName, file, nullptr, header.DatabaseType);
        manager.ReadAllJctCosts(fileName, file, nullptr, header.DatabaseType);
        manager.ReadAllAddLossCosts(fileName, file, nullptr, false);
        manager.ReadDBGlobalMultipliers(fileName, file);
    }
    // Both kinds of database can carry scale tables, so this read stands outside the branch.
    manager.ReadAllScaleTables(fileName, file, false, 0);
    return true;
}

}  // namespace Optimization
