// The output language: language files read by group and by output table, and the language menu kept in step.
#include "ui/shell/CLanguage.h"

#include <fstream>

#include "files/OutputControl.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/canvas/TextMeasure.h"
#include "ui/shell/PRIMARY.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace {

// Ties a heading of the language file to a slot in groups_. The number is not the position in the
// list: "[Tank Info]" is the seventeenth entry but goes to slot 20.
struct GroupSection {
    const char* heading;
    int32_t group;
};
// In the order they are read.
constexpr GroupSection kGroupSections[] = {
    {"[Constraints]", 0},         {"[Cost Info]", 1},           {"[General]", 2},
    {"[Graph Info]", 3},          {"[HEX Info]", 4},            {"[Junction Status]", 5},
    {"[Junction Type]", 6},       {"[Optimization]", 7},        {"[Overall Values]", 8},
    {"[Pipe Specs]", 9},          {"[Pump Info]", 10},          {"[Solution Info]", 11},
    {"[Special Valve Info]", 12}, {"[System Checks]", 13},      {"[System Properties]", 14},
    {"[Valve Info]", 15},         {"[Tank Info]", 20},
};
// This group also supplies the words In, Out, Up and Down for the composed table headings, so it
// has to be loaded before the tables.
constexpr int32_t kGeneralGroup = 2;

// What a row's composed heading adds below the translated one.
enum class ComposedHeading { None, InOut, UpDown };

// Describes how one section of the language file fills one output catalogue. The pointer to member
// is applied to the files piece of a given model, so a single constant list serves different
// models.
struct TableSection {
    const char* heading;
    OutputParamCatalogue FilesModelModuleState::*table;
    int fields;               // 4: name, heading, label, description; 3: name, heading, description
    int16_t composedRow;      // the row whose heading carries the direction note, 0 none
    ComposedHeading composed;
};
// In the order they are read. The pipe table's row 39 is an ordinary parameter: only the junction table's
// connecting pipes (and the compressor table's undefined row at that place) carry the in/out note. Each names its
// catalogue within a model's files piece, so that the tables translated are those of the model handed at the time.
constexpr TableSection kTableSections[] = {
    {"[Junction Output]", &FilesModelModuleState::JctOutputParams, 4, 39, ComposedHeading::InOut},
    {"[Pump Summary]", &FilesModelModuleState::CompressorOutputParams, 4, 39, ComposedHeading::InOut},
    {"[HEX Summary]", &FilesModelModuleState::HeatExchOutputParams, 4, 0, ComposedHeading::None},
    {"[Valve Summary]", &FilesModelModuleState::ValveOutputParams, 4, 0, ComposedHeading::None},
    {"[Tank Summary]", &FilesModelModuleState::TankOutputParams, 4, 0, ComposedHeading::None},
    {"[Cost Report]", &FilesModelModuleState::CostReportOutputParams, 4, 0, ComposedHeading::None},
    {"[Pipe Optimization]", &FilesModelModuleState::OptPipeOutputParams, 4, 0, ComposedHeading::None},
    {"[HT Output]", &FilesModelModuleState::PipeHeatTransferOutputParams, 4, 0, ComposedHeading::None},
    {"[Pipe Output]", &FilesModelModuleState::PipeOutputParams, 4, 110, ComposedHeading::UpDown},
    {"[Internal Pipes]", &FilesModelModuleState::PipeSectionOutputParams, 3, 0, ComposedHeading::None},
};

// Indexed by language number. Entry 0 is empty because English needs no file, and the last index
// has to agree with kLastFixedLanguage.
constexpr const char* kFixedLanguageFiles[] = {"", "FRENCH.DAT", "SPANISH.DAT", "GERMAN.DAT",
                                               "ITALIAN.DAT", "JAPANESE.DAT", "CHINESE.DAT"};
// Reported for a fixed language as well as for the user file, both when the file can't be opened
// and when reading it throws.
constexpr const char* kOpeningStatus = "Opening user language file";

std::string missingHeadingStatus(const std::string& heading) {
    return "Can't find " + heading + " language file heading";
}

// Files written on another system carry their own code page: text that is not UTF-8 is taken as Latin-1.
std::string fileText(std::string_view text) { return platform::canvas::toValidUtf8(TextBasics::trimmed(text)); }

// The English texts sit beside the translated ones in the same parameter and are not changed here,
// so a row can be restored from whatever state it is in. Three-field tables pass false because
// their label is not translated.
void restoreRow(COutputParam& p, bool withLabel) {
    p.OutputCtrlName = p.OutputCtrlNameENGLISH;
    p.HeaderText(p.HeaderTextENGLISH);
    if (withLabel) p.VRText = p.VRTextENGLISH;
    p.Description = p.DescriptionTextENGLISH;
}

void restoreTable(FilesModelModuleState& files, const TableSection& section) {
    OutputParamCatalogue& table = files.*section.table;
    for (int16_t row = 1; row <= table.size(); ++row) restoreRow(*table.param(row), section.fields == 4);
}

// The comma-separated fields of a table entry, trimmed; false unless the first `wanted` are all there and filled.
bool splitTableEntry(const std::string& value, int wanted, std::vector<std::string>& fields) {
    fields.clear();
    size_t start = 0;
    // With three fields wanted, "A, B, C, D" gives A, B and C and ignores the rest. "A, B" leaves
    // the loop with two fields and fails, and "A,,C" fails at the empty second field. After a
    // failure the vector may hold the first fields, so the caller must not use it.
    while (static_cast<int>(fields.size()) < wanted) {
        const size_t comma = value.find(',', start);
        const std::string field = TextBasics::trimmed(std::string_view(value).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start));
        if (field.empty()) return false;
        fields.push_back(fileText(field));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return static_cast<int>(fields.size()) == wanted;
}

}  // namespace

// Returns a reference into the settings record, not a copy, so the text changes when the setting
// does.
const std::string& CLanguage::UserFileName() const { return IOFILES::SettingsState().Language.UserFileName; }
void CLanguage::UserFileName(const std::string& name) { IOFILES::SettingsState().Language.UserFileName = name; }
int16_t CLanguage::OutputLanguage() const { return IOFILES::SettingsState().Language.OutputLanguage; }
void CLanguage::OutputLanguage(int16_t language) { IOFILES::SettingsState().Language.OutputLanguage = language; }

// English and numbers without a language give an empty name. The user language gives whatever name
// the settings hold, which may be empty too.
std::string CLanguage::LanguageFileName(int16_t language) const {
    if (language >= 1 && language <= kLastFixedLanguage) return kFixedLanguageFiles[language];
    if (language == kUserLanguage) return UserFileName();
    return {};
}

const CLanguage::Group* CLanguage::group(int32_t number) const {
    // Slots 16 to 19 exist in the array but no section fills them. They are refused here like
    // numbers outside the array.
    if (number < 0 || number >= kGroupSlots || (number > 15 && number < 20)) return nullptr;
    return &groups_[static_cast<size_t>(number)];
}

// Searches from entry 1 and compares exactly, so case counts and the first of two equal keys wins.
// The pointer leads into groups_ and is no longer good once the group is reloaded or cleared.
const std::string* CLanguage::FindLangText(int32_t number, const std::string& englishText) const {
    const Group* g = group(number);
    if (g == nullptr) return nullptr;
    for (int32_t i = 1; i <= g->count; ++i)
        if (g->keys[static_cast<size_t>(i)] == englishText) return &g->translations[static_cast<size_t>(i)];
    return nullptr;
}

std::string CLanguage::GetLangString(int32_t number, const std::string& englishText, const std::string& xxxxText,
                                     const std::string& yyyyText, const std::string& zzzzText,
                                     const std::string& aaaaText) const {
    std::string text;
    if (OutputLanguage() <= kEnglish) {
        text = TextBasics::trimmed(englishText);
    } else if (group(number) == nullptr) {
        // No caller asks for a group outside the table; such a request has no text.
        text.clear();
    } else if (const std::string* found = FindLangText(number, englishText)) {
        // A translation that was found is used even when it is empty. English is the answer just
        // for a key that is absent.
        text = *found;
    } else {
        text = TextBasics::trimmed(englishText);
    }
    const std::pair<const char*, const std::string*> fills[] = {
        {"xxxx", &xxxxText}, {"yyyy", &yyyyText}, {"zzzz", &zzzzText}, {"aaaa", &aaaaText}};
    // The fills work one after another on the same text, so a replacement may itself contain a
    // later placeholder: "J yyyy" for xxxx and "7" for yyyy end as "J 7". An empty replacement
    // leaves its placeholder standing.
    for (const auto& [placeholder, replacement] : fills)
        if (!replacement->empty()) text = CommonStrings::ReplaceKeywordValue(text, placeholder, *replacement, false);
    return text;
}

std::string CLanguage::Translate(int16_t langGroup, const std::string& engString) const {
    return GetLangString(langGroup, engString);
}

void CLanguage::clearGroups() {
    for (Group& g : groups_) g = Group{};
}

void CLanguage::restoreEnglishTexts(FilesModelModuleState& files) {
    for (const TableSection& section : kTableSections) restoreTable(files, section);
}

// Reports and changes nothing. LoadLangGroup calls it and the load goes on, while
// fallBackToEnglish follows it with the reset. filePath_ has to be set before, since the message
// names it.
void CLanguage::showReadError(const std::string& status) const {
    platform::answerer().beep();
    platform::MsgBox("The following error occurred reading the file '" + filePath_ + "'\r\n" + status +
                         "\r\nEnglish will be used.",
                     platform::vbExclamation | platform::vbOKOnly, Version::Texts().AppTitle);
}

// Undoes a load that may have stopped halfway: the stored language number, the groups and the
// table texts go back to English together, so no mixture of languages remains.
void CLanguage::fallBackToEnglish(FilesModelModuleState& files, const std::string& status) {
    showReadError(status);
    OutputLanguage(kEnglish);
    clearGroups();
    restoreEnglishTexts(files);
}

void CLanguage::LoadLangGroup(std::istream& file, const std::string& heading, int32_t number) {
    Group& g = groups_[static_cast<size_t>(number)];
    // Emptied before the search, so a section that is missing leaves no texts of the language
    // loaded before.
    g = Group{};
    int32_t count = 0;
    // The section is gone through twice: this call gives the count that sizes the vectors, and
    // FindFileSection then places the stream at the heading so that the lines can be read here.
    READMOD::LoadFileSection(file, heading, count);
    if (count <= 0) {
        showReadError(missingHeadingStatus(heading));
        return;
    }
    int16_t status = READMOD::kSectionFound;
    READMOD::FindFileSection(file, heading, status);
    if (status != READMOD::kSectionFound) {
        showReadError(missingHeadingStatus(heading));
        return;
    }
    // One element more than the count, because entry 0 stays unused.
    g.keys.assign(static_cast<size_t>(count) + 1, std::string());
    g.translations.assign(static_cast<size_t>(count) + 1, std::string());
    // Only key lines make entries: a blank line between two entries must not push the last one out of the count.
    std::string line;
    int32_t read = 0;
    while (read < count && platform::readBoundedLine(file, line)) {
        // LoadLanguage opens the file in binary mode, so the carriage return is still at the end
        // of the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The next heading ends the section even when fewer than count entries were read.
        if (!line.empty() && line.front() == '[') break;
        const size_t equals = line.find('=');
        // Lines without "=" or with nothing before it have no key. They are passed over without
        // being counted.
        if (equals == std::string::npos || equals < 1) continue;
        ++read;
        // The key ends at the first "=", and later ones belong to the translation: "a=b=c" gives
        // the key "a" and the text "b=c".
        g.keys[static_cast<size_t>(read)] = fileText(std::string_view(line).substr(0, equals));
        g.translations[static_cast<size_t>(read)] = fileText(std::string_view(line).substr(equals + 1));
    }
    // The count may be higher than the number of entries read, so it is corrected and both vectors
    // are cut to match. FindLangText relies on that.
    g.count = read;
    g.keys.resize(static_cast<size_t>(read) + 1);
    g.translations.resize(static_cast<size_t>(read) + 1);
    // Reading the last section runs into the end of the file. The stream's error state is cleared
    // so that the next section can still be searched for.
    file.clear();
}

// Writes the translated rows straight into the model's catalogues. The first missing heading ends
// it with false while earlier tables are already translated, so the caller has to put English
// back.
bool CLanguage::loadOutputTables(FilesModelModuleState& files, std::istream& file, std::string& status) {
    // The direction words come from the general group loaded before. If one is missing there,
    // GetLangString gives the English word.
    const std::string in = GetLangString(kGeneralGroup, "In");
    const std::string out = GetLangString(kGeneralGroup, "Out");
    const std::string up = GetLangString(kGeneralGroup, "Up");
    const std::string down = GetLangString(kGeneralGroup, "Down");
    std::vector<std::string> fields;
    for (const TableSection& section : kTableSections) {
        int32_t count = 0;
        // Makes this section the one that FindSectionValue searches in the row loop, so no other
        // section may be loaded until the rows are done.
        READMOD::LoadFileSection(file, section.heading, count);
        file.clear();
        if (count <= 0) {
            status = missingHeadingStatus(section.heading);
            return false;
        }
        OutputParamCatalogue& table = files.*section.table;
        int32_t hit = 0;
        for (int16_t row = 1; row <= table.size(); ++row) {
            COutputParam& p = *table.param(row);
            std::string value;
            std::string ignored;
            // Rows are looked up by their English name, since the current name may still come from
            // the language loaded before.
            READMOD::FindSectionValue(p.OutputCtrlNameENGLISH, hit, value, ignored);
            if (hit == 0 || !splitTableEntry(value, section.fields, fields)) {
                // A row that is absent or incomplete is set back to English as a whole. Leaving it
                // alone would keep the text of the previous language after a change from one
                // translation to another.
                restoreRow(p, section.fields == 4);
                continue;
            }
            p.OutputCtrlName = fields[0];
            // With "Entree" for In and "Sortie" for Out, the heading "Tuyaux" of a composed row
            // gets a second line reading "(+ =Entree, - = Sortie)".
            std::string heading = fields[1];
            if (row == section.composedRow && section.composed == ComposedHeading::InOut)
                heading += "\r\n(+ =" + in + ", - = " + out + ")";
            else if (row == section.composedRow && section.composed == ComposedHeading::UpDown)
                heading += "\r\n(" + up + ", " + down + ")";
            p.HeaderText(heading);
            if (section.fields == 4) {
                p.VRText = fields[2];
                p.Description = fields[3];
            } else {
                p.Description = fields[2];
            }
        }
    }
    return true;
}

bool CLanguage::ReadLanguageFile(const Model& model, std::istream& file, const std::string& path) {
    filePath_ = path;
    READMOD::IndexedHeadings headings(file);
    // Groups come before the tables, whose headings use the general group. A missing group costs
    // just its own texts, while a missing table section gives up the whole load.
    for (const GroupSection& section : kGroupSections) LoadLangGroup(file, section.heading, section.group);
    std::string status;
    if (!loadOutputTables(model.Files(), file, status)) {
        fallBackToEnglish(model.Files(), status);
        return false;
    }
    return true;
}

void CLanguage::LoadLanguage(const Model& model) {
    if (OutputLanguage() == kEnglish) {
        clearGroups();
        restoreEnglishTexts(model.Files());
        return;
    }
    // Set before the file is opened, so that a failed open can name the path in its message.
    filePath_ = CommonFiles::ResolveStandardPath(LanguageFileName(OutputLanguage()), CommonFiles::kProgramFolder);
    std::ifstream file;
    // The name is tested as well as the path, because a number without a file gives an empty name.
    if (!LanguageFileName(OutputLanguage()).empty() && CommonFiles::FileExists(filePath_))
        file.open(filePath_, std::ios::binary);
    if (!file.is_open()) {
        fallBackToEnglish(model.Files(), kOpeningStatus);
        return;
    }
    try {
        ReadLanguageFile(model, file, filePath_);
    } catch (const std::exception&) {
        // A line past the reader's limit or an unreadable file: what was read is not trusted.
        fallBackToEnglish(model.Files(), kOpeningStatus);
    }
}

std::string CLanguage::GetUserLanguage() const {
    try {
        std::ifstream file =
            platform::openRegularFile(CommonFiles::ResolveStandardPath(UserFileName(), CommonFiles::kProgramFolder));
        if (!file.is_open()) return "User";
        int32_t count = 0;
        READMOD::LoadFileSection(file, "[Language Info]", count);
        if (count <= 0) return "User";
        int32_t index = 0;
        std::string value;
        std::string ignored;
        // A return of 0 means that the section has no such entry.
        if (READMOD::FindSectionValue("Language", index, value, ignored) == 0) return "User";
        return platform::canvas::toValidUtf8(CommonStrings::StripQuotes(value));
    } catch (const std::exception&) {
        return "User";
    }
}

// Settles which menu entries can be chosen and which language holds, then loads it and checks its
// entry. The tools are written with -1 for on and 0 for off.
void CLanguage::UpdateLanguage(const Model& model) {
    auto programFile = [](const std::string& name) {
        return CommonFiles::FileExists(CommonFiles::ResolveStandardPath(name, CommonFiles::kProgramFolder));
    };
    try {
        // English needs no file, so its entry is enabled without a test.
        PRIMARY::SetToolEnabled(kFirstLanguageTool, -1);
        PRIMARY::SetToolCheck(kFirstLanguageTool, 0);
        for (int16_t language = 1; language <= kLastFixedLanguage; ++language) {
            PRIMARY::SetToolEnabled(kFirstLanguageTool + language, programFile(kFixedLanguageFiles[language]) ? -1 : 0);
            PRIMARY::SetToolCheck(kFirstLanguageTool + language, 0);
        }
        // The user entry starts disabled and is enabled further down if its file is found.
        PRIMARY::SetToolEnabled(kUserLanguageTool, 0);
        PRIMARY::SetToolCheck(kUserLanguageTool, 0);
        if (!TextBasics::trimmed(UserFileName()).empty()) {
            if (programFile(UserFileName())) {
                PRIMARY::SetToolEnabled(kUserLanguageTool, -1);
                PRIMARY::SetToolCaption(kUserLanguageTool, GetUserLanguage());
                PRIMARY::SetToolCheck(kUserLanguageTool, 0);
            } else {
                OutputLanguage(kEnglish);
            }
        } else if (OutputLanguage() == kUserLanguage) {
            OutputLanguage(kEnglish);
        }
        // Loading comes before the check because a failed load changes the language number to
        // English. The number is read again afterwards, so the menu shows the language really in
        // force.
        LoadLanguage(model);
        const int16_t language = OutputLanguage();
        // Language 3 checks tool 1733. The user language, 99, has its own tool 1749 and can't be
        // reached by adding.
        PRIMARY::SetToolCheck(language == kUserLanguage ? kUserLanguageTool : kFirstLanguageTool + language, -1);
    } catch (const std::exception&) {
        // An exception in one of the steps ends in the same state as English chosen from the menu,
        // with its entry checked.
        OutputLanguage(kEnglish);
        clearGroups();
        restoreEnglishTexts(model.Files());
        PRIMARY::SetToolCheck(kFirstLanguageTool, -1);
    }
}

namespace SHELL {
CLanguage& Language() {
    // The one object keeps its loaded groups between calls, so a text asked for later doesn't read
    // the file again.
    static CLanguage language;
    return language;
}
}  // namespace SHELL
