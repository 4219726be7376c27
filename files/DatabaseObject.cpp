// The database connection object and its one-line connection record.
#include "files/DatabaseObject.h"

#include <algorithm>
#include <fstream>
#include <ostream>

#include "files/ScenarioDifferences.h"
#include "foundation/CommonFiles.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "platform/LineReading.h"

namespace {

// Stands in for the description when a file cannot be opened or does not begin with a usable
// description line.
constexpr const char* kUntitledDatabase = "UNTITLED DATABASE";
constexpr const char* kOldCompressorHeading = "[Pump List]";
// The junction type whose library heading replaces the old compressor heading when a file is
// rewritten.
constexpr int16_t kCompressorType = 17;
// Upper end of the loops over junction types, which start at 1.
constexpr int16_t kLastJctTypeCode = 27;

// The heading is searched for in database files, the list name is shown to the user. The row
// number in the table below is the section number stored in connection records, so rows must not
// be moved; row 0 only fills the place.
struct SectionRow {
    const char* heading;
    const char* listName;
};

// Sections 1..21; section 2 has one heading per junction type.
constexpr SectionRow kSections[DatabaseSection::Count + 1] = {
    {"", ""},
    {"[Fluid List]", "Fluids"},
    {"Components", "Components"},
    {"[Pipe Material List]", "Pipe Materials"},
    {"[OUTPUT PREFERENCES]", "Output Control"},
    {"[WORKSPACE PREFERENCES]", "Workspace Preferences"},
    {"[TOOLBOX PREFERENCES]", "Toolbox Preferences"},
    {"[PARAMETER PREFERENCES]", "Parameter Preferences"},
    {"[UNIT PREFERENCES]", "Unit Preferences"},
    {"[MODEL DATA PREFERENCES]", "Model Data Preferences"},
    {"[VISUAL PREFERENCES]", "Visual Report Preferences"},
    {"[COMPONENT COST DATA]", "Junction/Component Costs"},
    {"[PIPE COST DATA]", "Pipe Material Costs"},
    {"[ADDITIONAL LOSS COST DATA]", "Fitting & Losses Costs"},
    {"[COST SCALE TABLES]", "Cost Scale Tables"},
    {"[ENERGY COST DATA]", "Energy Costs"},
    {"[INSULATION DATA]", "Insulation Materials"},
    {"UNDEFINED", ""},
    {"UNDEFINED", ""},
    {"UNDEFINED", ""},
    {"[ADDITIONAL LOSSES]", "Fitting & Losses"},
    {"[GRAPH PREFERENCES]", "Graph Preferences"},
};

bool inSectionRange(int16_t section) { return section >= 1 && section <= DatabaseSection::Count; }

// Components has one heading per junction type and is searched for separately. Sections 17 to 19
// hold only the filler text "UNDEFINED"; without this exclusion a line containing that word would
// count as a section. So 16 gives true, 18 gives false and 20 gives true again.
bool hasOwnHeading(int16_t section) {
    return inSectionRange(section) && section != DatabaseSection::Components && (section < 17 || section > 19);
}

// The file-name part of a path: the text after the last "\", "/" or ":".
std::string fileNamePart(const std::string& path) {
    // "C:\db\Plant.dat" gives "Plant.dat". A path without a separator is returned whole, and one
    // that ends in a separator gives an empty text.
    const auto cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Lines are read up to the line feed, so a file with Windows line ends leaves one carriage return
// that would spoil comparisons with a heading.
std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The lines of a file (deciphered when asked), or false when it cannot be opened as a regular file.
bool readFileLines(const std::string& path, bool enciphered, std::vector<std::string>& lines) {
    // Emptied before the checks, so a caller that ignores the result sees no lines instead of old
    // ones.
    lines.clear();
    if (!CommonStrings::IsStringDefined(path) || !platform::isRegularFile(path)) return false;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return false;
    try {
        if (enciphered) {
            for (;;) {
                int16_t status = 0;
                std::string line = READMOD::ReadEncipheredLine(file, 1, status);
                // Status 2 marks the end of the file; it is tested before storing, so the text
                // returned with it is not taken as a line.
                if (status == 2) break;
                lines.push_back(withoutCarriageReturn(line));
            }
        } else {
            std::string line;
            while (platform::readBoundedLine(file, line)) lines.push_back(withoutCarriageReturn(line));
        }
    } catch (const platform::LineTooLong&) {
        // What was read before the overlong line still names the sections.
    }
    // Also reached after an overlong line, so true means the file was opened, not that it was read
    // to its end.
    return true;
}

// The section of a heading line: the first of 1, 3..21 whose heading the line holds, else 2 when it holds
// the component heading of an offered junction type; 0 for none.
int16_t sectionOfLine(const std::string& line) {
    // Looks for the heading anywhere in the line and without regard to case, so text after the
    // closing bracket does no harm. This is looser than holdsHeading, which wants the whole
    // trimmed line to match.
    const std::string upper = TextBasics::upperCased(line);
    for (int16_t section = 1; section <= DatabaseSection::Count; ++section) {
        if (!hasOwnHeading(section)) continue;
        if (upper.find(TextBasics::upperCased(kSections[section].heading)) != std::string::npos) return section;
    }
    for (int16_t jctType = 1; jctType <= kLastJctTypeCode; ++jctType) {
        const std::string heading = CUSTOM::AvailableComponentHeading(jctType);
        if (!heading.empty() && upper.find(TextBasics::upperCased(heading)) != std::string::npos)
            return DatabaseSection::Components;
    }
    return 0;
}

// Starts at the second line because the first is the file's description, which must not pass for a
// heading.
bool holdsHeading(const std::vector<std::string>& lines, const std::string& heading) {
    for (size_t i = 1; i < lines.size(); ++i)
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmedView(lines[i]), heading)) return true;
    return false;
}

}  // namespace

CDatabaseObject::CDatabaseObject() {
    // A factor of 1 leaves costs unchanged until a record or the user supplies another.
    userCostMultipliers_.fill(1.0f);
}

std::string CDatabaseObject::GetCategoryHeader(int16_t category) {
    switch (category) {
    case DatabaseCategory::Engineering: return "[ENGINEERING DATABASES]";
    case DatabaseCategory::Cost: return "[COST DATABASES]";
    case DatabaseCategory::EnergyCost: return "[ENERGY COST DATABASES]";
    default: return {};
    }
}

// Only table types 3 and 4 have a flag of their own, kept at places 1 and 2. Other types read as
// 1, and the setter ignores them, so a value set for type 5 still reads back as 1.
int16_t CDatabaseObject::ScaleTableFlag(int16_t tableType) const {
    if (tableType == 3) return scaleTableFlags_[1];
    if (tableType == 4) return scaleTableFlags_[2];
    return 1;
}

void CDatabaseObject::ScaleTableFlag(int16_t tableType, int16_t flag) {
    if (tableType == 3) scaleTableFlags_[1] = flag;
    if (tableType == 4) scaleTableFlags_[2] = flag;
}

int16_t CDatabaseObject::GetTempField(int16_t section) const {
    return inSectionRange(section) ? tempSectionFlags_[section] : int16_t{0};
}

// Sections out of range give "UNDEFINED". With the last character stripped, "[Fluid List]" becomes
// "[Fluid List".
std::string CDatabaseObject::GetDBSectionHeader(int16_t section, bool stripLastCharacter) {
    std::string heading = inSectionRange(section) ? kSections[section].heading : "UNDEFINED";
    if (stripLastCharacter && !heading.empty()) heading.pop_back();
    return heading;
}

// The mode picks the source of the list: -2 takes the sections whose flag is not negative, leaving
// out the cost scale tables; -1 takes the headings found in the file; 0 takes sections 1 to 10
// without looking at anything. Other modes give an empty list. Each entry pairs the shown name
// with a number for the caller to identify it by.
std::vector<std::pair<std::string, int32_t>> CDatabaseObject::FillDBSections(int16_t mode, const std::string& fileName,
                                                                            bool showComponentTypes) const {
    std::vector<std::pair<std::string, int32_t>> entries;
    const std::string path = fileName.empty() ? FileName : fileName;
    // Without a file name there is nothing to search, so the fixed list of mode 0 is used.
    if (mode == -1 && !CommonStrings::IsStringDefined(path)) mode = 0;
    if (mode == -2) {
        for (int16_t section = 1; section <= DatabaseSection::Count; ++section)
            if (sectionFlags_[section] >= 0 && section != DatabaseSection::CostScaleTables)
                entries.emplace_back(GetDBListNames(section), section);
    } else if (mode == -1) {
        std::vector<std::string> lines;
        // The result is not needed: a file that cannot be opened leaves no lines, so no heading is
        // found and the list stays empty.
        readFileLines(path, DBCategory == DatabaseCategory::OutsideConstructionCost, lines);
        for (int16_t section = 1; section <= DatabaseSection::Count; ++section) {
            if (section == DatabaseSection::Components) {
                for (int16_t jctType = 1; jctType <= kLastJctTypeCode; ++jctType) {
                    const std::string heading = CUSTOM::AvailableComponentHeading(jctType);
                    if (heading.empty() || !holdsHeading(lines, heading)) continue;
                    // Without component types one entry stands for them all, so the first heading
                    // found ends the search.
                    if (!showComponentTypes) {
                        entries.emplace_back(GetDBListNames(section), section);
                        break;
                    }
                    // Component types are numbered from 200, type 17 as 217, which keeps them
                    // apart from the section numbers 1 to 21.
                    entries.emplace_back(GetDBListNames(section) + " - " + heading, 200 + jctType);
                }
            } else if (hasOwnHeading(section) && holdsHeading(lines, kSections[section].heading)) {
                entries.emplace_back(GetDBListNames(section), section);
            }
        }
    } else if (mode == 0) {
        for (int16_t section = 1; section <= 10; ++section) entries.emplace_back(GetDBListNames(section), section);
    }
    return entries;
}

int16_t CDatabaseObject::DBField(int16_t section) const {
    return inSectionRange(section) ? sectionFlags_[section] : int16_t{0};
}

void CDatabaseObject::DBField(int16_t section, int16_t flag) {
    if (inSectionRange(section)) sectionFlags_[section] = flag;
}

// Links a cost section to the engineering section whose items it prices; 0 means that it has no
// such counterpart.
int16_t CDatabaseObject::GetEngFieldFromCost(int16_t costSection) {
    switch (costSection) {
    case DatabaseSection::ComponentCosts: return DatabaseSection::Components;
    case DatabaseSection::PipeCosts: return DatabaseSection::PipeMaterials;
    case DatabaseSection::AddLossCosts: return DatabaseSection::AddLosses;
    default: return 0;
    }
}

bool CDatabaseObject::IsDBFieldConnected(int16_t section) const {
    return inSectionRange(section) && sectionFlags_[section] == SectionFlag::Connected;
}

// Counts the same two flags that BuildDBString writes as pairs, so the two must be changed
// together.
int16_t CDatabaseObject::NumberOfFieldsConnectedOrInactive() const {
    int16_t n = 0;
    for (int16_t section = 1; section <= DatabaseSection::Count; ++section)
        if (sectionFlags_[section] == SectionFlag::Connected || sectionFlags_[section] == SectionFlag::Inactive) ++n;
    return n;
}

// Reads what BuildDBString writes: a count, that many section and flag pairs, description,
// category, source, parent description, file name and parent file name, then multipliers and scale
// table flags for a cost database. Section flags and the deleted mark are reset first, so nothing
// of an earlier record remains in them. A record without a comma is the older form and holds a
// description only.
void CDatabaseObject::ParseDBInfo(const std::string& record, const std::string& fileName) {
    sectionFlags_.fill(SectionFlag::Absent);
    sectionFlags_[0] = 0;
    DBDeletedFlag = false;
    std::string storedFileName = "None";
    if (record.find(',') == std::string::npos) {
        // The older form: its first 15 characters carry nothing that is used.
        Description = TextBasics::trimmed(record.size() > 15 ? record.substr(15) : std::string());
        DBCategory = DatabaseCategory::Engineering;
        DBSourceType = DatabaseSource::SharedList;
        DBParentDesc = "None";
        DBParentFileName = "None";
    } else {
        // Positions count from 1, and each read moves the position on. The status is carried from
        // read to read, so once the record has ended the later steps are passed over.
        int32_t position = 1;
        int16_t status = 0;
        int16_t count = 0;
        READMOD::ParseNextIntegerField(record, position, 0, count, status);
        // A negative count marks a deleted connection. BuildDBString writes no pairs after it, so
        // the count becomes 0 and reading goes on with the description.
        if (count < 0) {
            DBDeletedFlag = true;
            count = 0;
        }
        for (int16_t i = 0; i < count && status != READMOD::kPastEnd; ++i) {
            int16_t section = 0, flag = 0;
            READMOD::ParseNextIntegerField(record, position, 0, section, status);
            READMOD::ParseNextIntegerField(record, position, 0, flag, status);
            // A pair with an unknown section has been read already and is just not stored, so the
            // fields after it keep their places.
            if (inSectionRange(section)) sectionFlags_[section] = flag;
        }
        std::string text;
        // Leaves the target as it was when the record ends early, so a short record keeps the
        // values the object had. Commas inside a text are stored as a substitute character and
        // turned back here.
        auto nextText = [&](std::string& target) {
            if (status == READMOD::kPastEnd) return false;
            READMOD::ParseNextStringField(record, position, 0, text, status, true);
            if (status == READMOD::kPastEnd) return false;
            target = CommonStrings::ConvertDelimiterToCommas(text, true);
            return true;
        };
        auto nextInteger = [&](int16_t& target) {
            if (status != READMOD::kPastEnd) READMOD::ParseNextIntegerField(record, position, 0, target, status);
        };
        nextText(Description);
        nextInteger(DBCategory);
        nextInteger(DBSourceType);
        nextText(DBParentDesc);
        // Both descriptions are brought to the current title before the parent is looked up,
        // because the lookup goes by description.
        Description = CUSTOM::CurrentDatabaseDescription(Description);
        DBParentDesc = CUSTOM::CurrentDatabaseDescription(DBParentDesc);
        std::string storedParentFileName = "None";
        nextText(storedFileName);
        nextText(storedParentFileName);
        if (!CommonStrings::IsStringDefined(DBParentDesc)) {
            DBParentFileName = "None";
        } else {
            std::string found;
            // A parent is an engineering database, never the knowledge-base cost output: no scenarios asked.
            if (const DatabaseFileLookup* lookup = Link<DatabaseFileLookup>::get())
                found = lookup->GetDatabaseFileName(DBParentDesc, nullptr);
            // The record holds the parent's file name without its folder, so the name found by
            // description is preferred and the stored one is only the fallback.
            DBParentFileName = CommonStrings::IsStringDefined(found) ? found : storedParentFileName;
        }
        if (DBCategory == DatabaseCategory::Cost) {
            int16_t multipliers = 0;
            nextInteger(multipliers);
            // Multipliers beyond the array are still read, though not kept: the flag count follows
            // them, and stopping early would take a multiplier for it. The flags loop below may
            // stop at its array's end because nothing after it is read.
            for (int16_t i = 1; i <= multipliers && status != READMOD::kPastEnd; ++i) {
                float value = i <= NumUserCostMultipliers() ? userCostMultipliers_[i] : 1.0f;
                READMOD::ParseNextSingleField(record, position, 0, value, status);
                if (i <= NumUserCostMultipliers()) userCostMultipliers_[i] = value;
            }
            int16_t flags = 0;
            nextInteger(flags);
            for (int16_t i = 1; i <= flags && i <= NumScaleTableFlags() && status != READMOD::kPastEnd; ++i)
                READMOD::ParseNextIntegerField(record, position, 0, scaleTableFlags_[i], status);
        }
    }
    // A given file name wins over the stored one, and only then is the file searched for sections.
    // Flags from the record must be set before this, since the search changes absent sections
    // only.
    if (!fileName.empty()) {
        FileName = fileName;
        MarkSectionsInFile();
    } else {
        FileName = storedFileName;
    }
}

// Writes only connected and inactive sections; those merely present in the file are found again by
// MarkSectionsInFile. Two such sections give "2" followed by four numbers. The order of fields
// must stay in step with ParseDBInfo and with the slot numbers in BuildScenarioData.
std::string CDatabaseObject::BuildDBString() const {
    std::string pairs;
    int16_t count = 0;
    for (int16_t section = 1; section <= DatabaseSection::Count; ++section) {
        const int16_t flag = sectionFlags_[section];
        if (flag != SectionFlag::Connected && flag != SectionFlag::Inactive) continue;
        pairs += "," + std::to_string(section) + "," + std::to_string(flag);
        ++count;
    }
    // The pairs belong to the second choice only, so a deleted connection writes "-1" alone,
    // whatever its flags are.
    std::string text = DBDeletedFlag ? std::string("-1") : std::to_string(count) + pairs;
    // A comma inside the description would shift the fields behind it, so it is replaced before
    // writing.
    text += "," + CommonStrings::ConvertCommasToDelimiter(TextBasics::trimmed(Description));
    text += "," + std::to_string(DBCategory) + "," + std::to_string(DBSourceType);
    text += "," + CommonStrings::ConvertCommasToDelimiter(TextBasics::trimmed(DBParentDesc));
    // Folders are dropped, so the record does not depend on where the databases lie;
    // CheckDBFileName can find the file again by its description.
    text += "," + fileNamePart(FileName) + "," + fileNamePart(DBParentFileName);
    // The two lists carry their lengths in front, which lets a reader with shorter or longer
    // arrays still find the fields.
    if (DBCategory == DatabaseCategory::Cost) {
        text += "," + std::to_string(NumUserCostMultipliers());
        for (int16_t i = 1; i <= NumUserCostMultipliers(); ++i)
            text += "," + CommonNumbers::fileTextOfSingle(userCostMultipliers_[i]);
        text += "," + std::to_string(NumScaleTableFlags());
        for (int16_t i = 1; i <= NumScaleTableFlags(); ++i) text += "," + std::to_string(scaleTableFlags_[i]);
    }
    return text;
}

// Merges or compares the record of a scenario with that of its parent, field by field, as the
// action asks. Both texts are walked side by side from their own positions, so the calls below
// must follow the order of the record. IsSameConnection uses the difference to test for equality.
std::string CDatabaseObject::BuildScenarioData(int16_t action, int32_t position, const std::string& scenarioText,
                                               int32_t parentPosition, const std::string& parentText,
                                               const std::string& scenarioName) {
    using namespace ScenarioDifferences;
    // A difference writes an unchanged group of section pairs as an empty count, not as "-" and the count:
    // otherwise a connection equal to its parent's would never read as unchanged, and every child scenario
    // would store every connection of its parent again. Rebuilding reads an empty count as the parent's.
    const int16_t walkAction = action == kDifference ? kCompare : action;
    RecordWalk walk(walkAction, 0, scenarioText, parentText, scenarioName);
    // Positions count from 1; a smaller value is taken as the start of the text.
    walk.scenarioPosition = std::max<int32_t>(position, 1);
    walk.parentPosition = std::max<int32_t>(parentPosition, 1);
    walk.countedList(1, 2);
    for (int16_t slot = 3; slot <= 8; ++slot) walk.field(slot);  // description .. parent file name
    // Only a cost database carries multipliers and scale-table flags; either side's category decides, so
    // that a category changed in the child still compares the parent's multipliers.
    auto isCost = [](const RecordWalk::SideField& field) {
        return field.status == READMOD::kFieldRead && CommonNumbers::ParseInteger(field.value) == DatabaseCategory::Cost;
    };
    // Slot 4 is the category, filled by the loop above. This test therefore has to come after that
    // loop and before the two lists that only a cost record has.
    if (isCost(walk.scenarioFields[4]) || isCost(walk.parentFields[4])) {
        walk.countedList(9, 1);
        walk.countedList(11, 1);
    }
    // Every merged field was appended after a comma: the record itself begins after the first.
    std::string& line = walk.result.line;
    return line.empty() ? line : line.substr(1);
}

// An unchanged field is written as empty, so two equal connections leave a difference made of
// commas alone.
bool CDatabaseObject::IsSameConnection(const std::string& scenarioText, const std::string& parentText) {
    return CommonStrings::IsRestOnlyCommas(
        BuildScenarioData(ScenarioDifferences::kDifference, 1, scenarioText, 1, parentText, std::string()), 1);
}

// An index out of range gives the neutral factor 1, so a caller can multiply by the result without
// checking.
float CDatabaseObject::UserCostMultiplier(int16_t index) const {
    return index >= 1 && index <= NumUserCostMultipliers() ? userCostMultipliers_[index] : 1.0f;
}

void CDatabaseObject::UserCostMultiplier(int16_t index, float value) {
    if (index >= 1 && index <= NumUserCostMultipliers()) userCostMultipliers_[index] = value;
}

// The section numbers for which SetTempField reports true on connecting: 4 to 10, 15, 17 to 19 and
// 21. Sections such as fluids (1) or pipe materials (3) are not among them.
bool CDatabaseObject::IsExclusiveSection(int16_t section) {
    return (section >= 4 && section <= 10) || section == 15 || (section >= 17 && section <= 19) || section == 21;
}

// Returns 0 when a line of the file equals the heading of an available component type, and -1
// otherwise. The headings are collected once up front so that they are not built again for each
// line.
int16_t CDatabaseObject::FindAnyComponentField(std::istream& file) {
    std::vector<std::string> headings;
    for (int16_t jctType = 1; jctType <= kLastJctTypeCode; ++jctType) {
        const std::string heading = CUSTOM::AvailableComponentHeading(jctType);
        if (!heading.empty()) headings.push_back(heading);
    }
    // An earlier read to the end leaves the stream in a failed state in which the seek would not
    // work, so the state is cleared first.
    file.clear();
    file.seekg(0);
    std::string line;
    try {
        while (platform::readBoundedLine(file, line)) {
            const std::string trimmed = TextBasics::trimmed(withoutCarriageReturn(line));
            for (const std::string& heading : headings)
                if (TextBasics::equalsIgnoringCase(trimmed, heading)) return 0;
        }
    } catch (const platform::LineTooLong&) {
    }
    // Also reached when an overlong line ends the search, so headings behind such a line are not
    // found.
    return -1;
}

// A section with a negative temporary flag cannot be changed here. The result depends only on the
// arguments: true says that an exclusive section was asked to be connected, whether or not the
// flag was stored.
bool CDatabaseObject::SetTempField(int16_t section, int16_t setting) {
    if (inSectionRange(section) && tempSectionFlags_[section] >= 0) tempSectionFlags_[section] = setting;
    return setting == SectionFlag::Connected && IsExclusiveSection(section);
}

// Keeps the file name while the description at the top of that file still equals this object's.
// Otherwise the file is looked up by description, and the name becomes "None" when nothing is
// found. The call changes FileName as well as returning it.
std::string CDatabaseObject::CheckDBFileName(const CScenarioManager* scenarios) {
    if (CommonStrings::IsStringDefined(FileName) && CUSTOM::ReadDatabaseDescription(FileName) == Description)
        return FileName;
    std::string found;
    if (const DatabaseFileLookup* lookup = Link<DatabaseFileLookup>::get())
        found = lookup->GetDatabaseFileName(Description, scenarios);
    FileName = found.empty() ? std::string("None") : found;
    return FileName;
}

// Begins an edit: SetTempField then works on this copy, and TransferTempFields makes it count.
// Without this call first, the transfer would overwrite the real flags with whatever an earlier
// edit left. Dropping an edit needs no step, as the real flags are untouched until the transfer.
void CDatabaseObject::InitTempFields() { tempSectionFlags_ = sectionFlags_; }

bool CDatabaseObject::TransferTempFields() {
    bool changed = false;
    for (int16_t section = 1; section <= DatabaseSection::Count; ++section) {
        // Compared before the copy on the next line; the other way round no change would ever be
        // seen.
        if (sectionFlags_[section] != tempSectionFlags_[section]) changed = true;
        sectionFlags_[section] = tempSectionFlags_[section];
    }
    return changed;
}

std::string CDatabaseObject::GetDBListNames(int16_t section) {
    return inSectionRange(section) ? kSections[section].listName : "";
}

// A database is valid when at least one section is known, when it bears the title of the local
// user database, or when its file is still empty: no line, a description only, or a description
// and one blank line. A file with more text but no known section is refused, as is one that cannot
// be opened.
bool CDatabaseObject::IsValidDBFile() const {
    for (int16_t section = 1; section <= DatabaseSection::Count; ++section)
        if (sectionFlags_[section] != SectionFlag::Absent) return true;
    if (TextBasics::upperCased(Description) == TextBasics::upperCased(Version::Texts().AppTitle) + " LOCAL USER DATABASE")
        return true;
    if (!CommonStrings::IsStringDefined(FileName)) return false;
    std::vector<std::string> lines;
    if (!readFileLines(FileName, DBCategory == DatabaseCategory::OutsideConstructionCost, lines)) return false;
    if (lines.size() <= 1) return true;
    return lines.size() == 2 && TextBasics::trimmed(lines[1]).empty();
}

// Raises sections found in the file from absent to not connected. Flags already read from a
// record, such as connected or inactive, are kept. Without a file name all sections become absent,
// but a file that cannot be opened leaves the flags as they are.
void CDatabaseObject::MarkSectionsInFile() {
    if (!CommonStrings::IsStringDefined(FileName)) {
        sectionFlags_.fill(SectionFlag::Absent);
        sectionFlags_[0] = 0;
        return;
    }
    const bool enciphered = DBCategory == DatabaseCategory::OutsideConstructionCost;
    std::vector<std::string> lines;
    if (!readFileLines(FileName, enciphered, lines)) return;
    bool converted = false;
    for (const std::string& line : lines) {
        // Only lines that begin with a bracket can be headings here, which also spares data lines
        // the search through all headings.
        if (line.empty() || line[0] != '[') continue;
        int16_t section = sectionOfLine(line);
        if (line.find(kOldCompressorHeading) != std::string::npos) {
            // An older file: its compressors are found under the new heading once the file is rewritten. A file
            // that cannot be written still offers them, its old heading read as the compressor heading.
            if (!converted && !enciphered) ConvertPumpListHeadings();
            // Set whether or not the rewrite worked, since one call converts every old heading in
            // the file; a second would only repeat the work or the failure.
            converted = true;
            section = DatabaseSection::Components;
        }
        // Only an absent section is changed, so a heading that occurs twice or a section already
        // connected does no harm.
        if (section > 0 && sectionFlags_[section] == SectionFlag::Absent) sectionFlags_[section] = SectionFlag::NotConnected;
    }
}

// Replaces each line holding the old compressor heading and keeps the rest of the file byte for
// byte. The result is false when the file cannot be read or rewritten; nothing has been changed
// before the final step.
bool CDatabaseObject::ConvertPumpListHeadings() {
    if (!platform::isRegularFile(FileName)) return false;
    std::string content;
    {
        // The inner block closes the file before it is rewritten under the same name.
        std::ifstream file = platform::openRegularFile(FileName);
        if (!file) return false;
        content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (file.bad()) return false;
    }
    const std::string replacement = COMPDATA::GetJctLibraryHeading(kCompressorType);
    std::string converted;
    // Some room is added because the new heading may be longer than the old one; the text still
    // grows by itself if that is not enough.
    converted.reserve(content.size() + 64);
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        // The last line may lack a line feed; remembering this avoids adding one that the file did
        // not have.
        const bool lastLine = end == std::string::npos;
        if (lastLine) end = content.size();
        std::string line = content.substr(start, end - start);
        // The whole line is replaced, so its carriage return has to be noted and put back: "[Pump
        // List]" with a Windows line end keeps that line end.
        const bool carriageReturn = !line.empty() && line.back() == '\r';
        if (line.find(kOldCompressorHeading) != std::string::npos) line = replacement + (carriageReturn ? "\r" : "");
        converted += line;
        if (!lastLine) converted += '\n';
        start = end + 1;
    }
    // The writer reports the state of the stream, so a failed write is passed on instead of
    // counting as a finished file.
    return CommonFiles::RewriteFile(FileName, [&](std::ostream& out) {
        out << converted;
        return static_cast<bool>(out);
    });
}

namespace CUSTOM {

// The description is the first line of the file. The untitled name is returned when the file
// cannot be opened, when that line is blank or too long, or when it begins with a bracket and so
// is already a section heading.
std::string ReadDatabaseDescription(const std::string& path, bool enciphered) {
    if (!CommonStrings::IsStringDefined(path) || !platform::isRegularFile(path)) return kUntitledDatabase;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return kUntitledDatabase;
    std::string line;
    try {
        if (enciphered) {
            int16_t status = 0;
            line = READMOD::ReadEncipheredLine(file, 1, status);
            if (status == 2) line.clear();
        } else if (!platform::readBoundedLine(file, line)) {
            line.clear();
        }
    } catch (const platform::LineTooLong&) {
        return kUntitledDatabase;
    }
    line = TextBasics::trimmed(withoutCarriageReturn(line));
    if (line.empty() || line[0] == '[') return kUntitledDatabase;
    return CurrentDatabaseDescription(line);
}

// Replaces the former title of the internal database by the current one, ignoring case and outer
// blanks, so that older records still match. Other descriptions come back exactly as given, blanks
// included.
std::string CurrentDatabaseDescription(const std::string& description) {
    return TextBasics::equalsIgnoringCase(TextBasics::trimmed(description), kFormerInternalDatabaseTitle)
               ? std::string(kInternalDatabaseTitle)
               : description;
}

// An empty result means that the type is not offered. Callers must test for it before searching,
// because an empty text is contained in every line.
std::string AvailableComponentHeading(int16_t jctType) {
    return Version::IsJctTypeAvailable(jctType) ? COMPDATA::GetJctLibraryHeading(jctType) : std::string();
}

}  // namespace CUSTOM
