// The section rewrite shared by every edit of a database file's item lists.
#include "model/pipes/DatabaseSectionRewrite.h"

#include <fstream>

#include "foundation/CommonFiles.h"
#include "foundation/Fields.h"
#include "foundation/TextBasics.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/ThermalProperties.h"
#include "platform/LineReading.h"

namespace {

using Lines = std::vector<std::string>;

bool isHeading(const std::string& trimmedLine) { return trimmedLine.starts_with("["); }

// The count of a "Number= n" line; false when the line is no count line or its value is no number.
bool readCountLine(const std::string& line, int32_t& count) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    if (TextBasics::trimmedView(std::string_view(line).substr(0, equals)) != "Number") return false;
    int32_t position = 1;
    int16_t status = 0;
    int32_t value = 0;
    READMOD::ParseNextLongField(TextBasics::trimmedView(std::string_view(line).substr(equals + 1)), position, 0,
                                value, status);
    if (status != READMOD::kFieldRead) return false;
    count = std::max<int32_t>(0, value);
    return true;
}

int32_t secondFieldAsLong(const std::string& line) {
    int32_t position = 1;
    int16_t status = 0;
    std::string first;
    READMOD::ParseNextStringField(line, position, 0, first, status, true);
    int32_t id = 0;
    READMOD::ParseNextLongField(line, position, 0, id, status);
    return status == READMOD::kFieldRead ? id : INT32_MIN;
}

bool matches(const CUSTOM::SectionEdit& edit, const std::string& line) {
    if (edit.MatchById) return secondFieldAsLong(line) == edit.Id;
    return TextBasics::equalsIgnoringCase(CUSTOM::DatabaseItemName(line), TextBasics::trimmed(edit.Name));
}

// The file's lines, trimmed; false when it exists but cannot be read whole.
bool readTrimmedLines(const std::string& path, bool missingIsEmpty, Lines& lines, std::string& failure) {
    lines.clear();
    if (missingIsEmpty && !path.empty() && !CommonFiles::FileExists(path)) return true;
    std::string reason;
    if (path.empty() || !platform::isRegularFile(path, &reason)) {
        failure = path.empty() ? "No database file." : reason;
        return false;
    }
    std::ifstream file = platform::openRegularFile(path);
    if (!file) {
        failure = "Could not open " + path + ".";
        return false;
    }
    std::string line;
    bool tooLong = false;
    while (platform::readBoundedLine(file, line, tooLong)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(TextBasics::trimmed(line));
    }
    if (tooLong || file.bad()) {
        failure = "Could not read " + path + ".";
        return false;
    }
    return true;
}

}  // namespace

namespace CUSTOM {

std::string DatabaseItemName(const std::string& line) {
    int32_t start = 1;
    int16_t status = 0;
    std::string name;
    READMOD::ParseNextStringField(line, start, 0, name, status, true);
    return TextBasics::trimmed(name);
}

SectionEditOutcome RewriteDatabaseSection(const std::string& path, const SectionEdit& edit) {
    SectionEditOutcome outcome;
    Lines old;
    if (!readTrimmedLines(path, edit.MissingFileIsEmpty, old, outcome.Failure)) return outcome;

    Lines out;
    out.reserve(old.size() + 4);
    size_t at = 0;
    while (at < old.size() && !TextBasics::equalsIgnoringCase(old[at], edit.Heading)) out.push_back(old[at++]);

    const bool adding = edit.Kind == SectionEditKind::Add;
    if (at == old.size()) {
        if (!adding) {
            outcome.Result = SectionEditResult::SectionMissing;
            outcome.Failure = "The file has no " + edit.Heading + " section.";
            return outcome;
        }
        if (!out.empty() && !out.back().empty()) out.push_back(" ");
        out.push_back(edit.Heading);
        out.push_back("Number= 1");
        out.push_back(edit.NewLine);
        if (edit.BlankLineAfter) out.push_back(" ");
    } else {
        out.push_back(old[at++]);
        int32_t count = 0;
        if (at == old.size() || !readCountLine(old[at], count)) {
            outcome.Result = SectionEditResult::CountMissing;
            outcome.Failure = "The " + edit.Heading + " section has no readable \"Number\" line.";
            return outcome;
        }
        ++at;
        Lines items;
        for (int32_t i = 0; i < count && at < old.size() && !isHeading(old[at]); ++i, ++at) {
            const std::string& line = old[at];
            if (adding || !matches(edit, line)) {
                items.push_back(line);
                continue;
            }
            ++outcome.Matched;
            switch (edit.Kind) {
                case SectionEditKind::Change: items.push_back(edit.NewLine); break;
                case SectionEditKind::Rename:
                    items.push_back(TextBasics::trimmed(edit.NewName) +
                                    line.substr(std::min(edit.Name.size(), line.size())));
                    break;
                default: break;  // a deletion leaves the line out
            }
        }
        if (!adding && edit.RequireMatch && outcome.Matched == 0) {
            outcome.Result = SectionEditResult::ItemMissing;
            outcome.Failure = "'" + (edit.MatchById ? std::to_string(edit.Id) : TextBasics::trimmed(edit.Name)) +
                              "' is not in the " + edit.Heading + " section of " + path + ".";
            return outcome;
        }
        if (adding) items.push_back(edit.NewLine);
        out.push_back("Number= " + std::to_string(items.size()));
        out.insert(out.end(), items.begin(), items.end());
        if (adding && edit.BlankLineAfter) out.push_back(" ");
        out.insert(out.end(), old.begin() + static_cast<std::ptrdiff_t>(at), old.end());
    }

    std::string failure;
    const bool written = CommonFiles::RewriteFile(
        path,
        [&](std::ostream& file) {
            for (const auto& line : out) file << line << '\n';
            return static_cast<bool>(file);
        },
        &failure);
    if (!written) {
        outcome.Result = SectionEditResult::WriteFailed;
        outcome.Failure = "Could not write " + path + (failure.empty() ? "." : ": " + failure + ".");
        return outcome;
    }
    outcome.Result = SectionEditResult::Done;
    return outcome;
}

}  // namespace CUSTOM

std::string DatabaseFileDescription(const std::string& path) {
    const std::string untitled = "UNTITLED DATABASE";
    if (path.empty() || !platform::isRegularFile(path)) return untitled;
    std::ifstream file = platform::openRegularFile(path);
    std::string line;
    bool tooLong = false;
    if (!file || !platform::readBoundedLine(file, line, tooLong)) return untitled;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '[') return untitled;
    return TextBasics::trimmed(line);
}

std::string EngineeringDatabases::Description(int16_t database) const {
    return DatabaseFileDescription(FileName(database));
}

void EngineeringDatabases::RebuildIndexes() const {
    ReadMaterialList();
    LoadInsulationLibrary();
}

int16_t FindConnectedDatabaseByDescription(const std::string& description) {
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    if (!databases) return 0;
    for (int16_t i = 1; i <= databases->NumDatabases(); ++i)
        if (TextBasics::equalsIgnoringCase(databases->Description(i), description)) return i;
    return 0;
}
